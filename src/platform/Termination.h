// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// Every way the game is ended from outside goes through its last save:
// SIGTERM, SIGINT, SIGHUP (the desktop session ends) and SIGQUIT become an
// orderly quit of the Qt event loop, as closing the window is.

// Catches the four signals from here on; one that comes before the event
// loop runs waits for it. Call it first thing in main.
void catchTerminationSignals();

// Each caught signal quits the event loop (catching them first if need be).
void quitOnTerminationSignals();

// While it lives, an exit() runs last() first, on this thread. Qt's X11
// platform (or Xlib under it, on the render thread) ends the process that
// way, past the event loop, when the display goes away.
class BeforeExit
{
public:
    explicit BeforeExit(std::function<void()> last);
    ~BeforeExit();
    BeforeExit(const BeforeExit &) = delete;
    BeforeExit &operator=(const BeforeExit &) = delete;
};
