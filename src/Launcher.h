// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QApplication;
class QQmlApplicationEngine;
class QQuickWindow;
class QSize;

// Runs the game as the command line asks: normally, as a self-test, for a
// screenshot or to report the time to the first frame. Returns the exit code.
int runGame(QApplication &app);

// Sets how the game's window draws and how its threads take memory, before
// the application is made: a setting given in the environment is left as it
// is.
void setDrawingDefaults();

// Registers the game's two embedded font faces, and lets Qt draw the
// plain face bold at every size.
void loadGameFonts();

// Loads the game's window into engine for a screen of the given size;
// null if it could not be made.
QQuickWindow *loadGameWindow(QQmlApplicationEngine &engine, QSize size);
