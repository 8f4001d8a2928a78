// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DataFile.h"

#include <QString>

// What became of a save of one of the game's files, as the UI thread hears
// of it.
struct SaveResult
{
    // Saves are numbered as they are asked for; saves that pile up while one
    // is written collapse into the newest, so a result answers for every save
    // up to its ticket.
    quint64 ticket = 0;
    DataFile::Fault fault = DataFile::Fault::None;
    QString error; // the log's line; empty when saved

    bool saved() const { return fault == DataFile::Fault::None; }
    bool answers(quint64 asked) const { return ticket >= asked; }
};

// What the player is told of a failed save, in Spanish.
namespace SaveFaults {

// Why, as a clause: "el disco está lleno".
QString cause(DataFile::Fault fault);
// The whole line of the notice over the screen: "No se pudo guardar: el
// disco está lleno. Lo que cambies ahora se perderá al cerrar si no se libera
// espacio."
QString notice(DataFile::Fault fault);

} // namespace SaveFaults
