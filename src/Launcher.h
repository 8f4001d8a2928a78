#pragma once

class QApplication;
class QQmlApplicationEngine;
class QQuickWindow;
class QSize;

// Runs the game as the command line asks: normally, as a self-test, for a
// screenshot or to report the time to the first frame. Returns the exit code.
int runGame(QApplication &app);

// Registers the game's two embedded font faces.
void loadGameFonts();

// Loads the game's window into engine for a screen of the given size;
// null if it could not be made.
QQuickWindow *loadGameWindow(QQmlApplicationEngine &engine, QSize size);
