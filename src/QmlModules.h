// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game's QML modules are static libraries: a program that loads the
// game's QML links ahorcado_qml_plugins and includes this in one of its files.
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(AhorcadoUiPlugin)
Q_IMPORT_QML_PLUGIN(AhorcadoBoardPlugin)
Q_IMPORT_QML_PLUGIN(AhorcadoViewsPlugin)
Q_IMPORT_QML_PLUGIN(AhorcadoPlugin)
