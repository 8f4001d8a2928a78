// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveResult.h"

namespace SaveFaults {

QString cause(DataFile::Fault fault)
{
    using DataFile::Fault;
    switch (fault) {
    case Fault::None:
        break;
    case Fault::DiskFull:
        return QStringLiteral("el disco está lleno");
    case Fault::NoPermission:
        return QStringLiteral("no hay permiso para escribir en la carpeta de datos");
    case Fault::ReadOnly:
        return QStringLiteral("la carpeta de datos es de solo lectura");
    case Fault::TooLarge:
        return QStringLiteral("los datos pasan del tamaño que el juego puede leer");
    case Fault::Failed:
        return QStringLiteral("falló la escritura en el disco");
    case Fault::NotSaving:
        return QStringLiteral("el juego no puede usar su carpeta de datos");
    }
    return {};
}

QString notice(DataFile::Fault fault)
{
    using DataFile::Fault;
    // What the player can do about it, where there is something.
    QString remedy;
    switch (fault) {
    case Fault::None:
        return {};
    case Fault::DiskFull:
        remedy = QStringLiteral(" si no se libera espacio");
        break;
    case Fault::NoPermission:
        remedy = QStringLiteral(" si no se da ese permiso");
        break;
    case Fault::TooLarge:
        remedy = QStringLiteral(" si no borras alguna lista");
        break;
    case Fault::Failed:
        remedy = QStringLiteral(" si el fallo sigue");
        break;
    case Fault::ReadOnly:
    case Fault::NotSaving:
        break;
    }
    return QStringLiteral("No se pudo guardar: %1. Lo que cambies ahora se perderá al cerrar%2.").arg(cause(fault), remedy);
}

} // namespace SaveFaults
