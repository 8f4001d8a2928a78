#pragma once

class QApplication;

// Runs the game as the command line asks: normally, as a self-test, for a
// screenshot or to report the time to the first frame. Returns the exit code.
int runGame(QApplication &app);

// Registers the game's two embedded font faces.
void loadGameFonts();
