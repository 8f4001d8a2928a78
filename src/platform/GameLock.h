// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QLockFile;

// One game per data directory: the kernel's advisory lock on game.lock, taken
// before the store is read and held on an open descriptor for the game's
// whole life, so that two copies never write their memories over each other.
// The kernel lets go of it when the process ends, however it ends, so a file
// left by a killed game, another machine or another user never keeps the
// next game out.
class GameLock
{
public:
    enum class Outcome {
        Taken,
        HeldByRunningGame,
        Unavailable, // no lock can be had here (see problem()); no running game was seen either
    };

    explicit GameLock(const QString &directory);
    ~GameLock(); // removes the file while still holding it, then lets go
    GameLock(const GameLock &) = delete;
    GameLock &operator=(const GameLock &) = delete;

    Outcome take();
    QString path() const { return m_path; }
    // After Unavailable: one clause for the player, naming the file, what
    // went wrong and what to do about it.
    QString problem() const { return m_problem; }

private:
    QString m_path;
    QString m_problem;
    int m_fd = -1;
    std::unique_ptr<QLockFile> m_fallback; // where there is no flock
};

// On the desktop a second start asks the running game to come to the front,
// over the session bus where there is one.
namespace BringToFront {

// Serves the requests for the game over directory as long as owner lives:
// to come to the front, and to take in a word list from a file.
void serve(const QString &directory, QObject *owner, std::function<void()> toFront,
           std::function<void(const QString &)> importFile = {});

// Asks the game running over directory; true when it answered.
bool ask(const QString &directory);

// Hands the game running over directory a word list to take in (an
// absolute path) and brings it to the front; true when it answered.
bool handOver(const QString &directory, const QString &file);

} // namespace BringToFront
