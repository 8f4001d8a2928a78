#pragma once

// Turns SIGTERM and SIGINT into an orderly quit of the Qt event loop, so that
// the store is saved as when the window is closed.
void quitOnTerminationSignals();
