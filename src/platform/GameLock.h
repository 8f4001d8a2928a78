#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <functional>

// One game per data directory: a lock file in it, taken before the store is
// read and held for the game's whole life, so that two copies never write
// their memories over each other. A lock left by a game that was killed is
// taken over.
class GameLock
{
public:
    enum class Outcome {
        Taken,
        HeldByRunningGame,
        Unavailable, // the directory does not allow a lock (read-only, missing)
    };

    explicit GameLock(const QString &directory);
    Outcome take();
    QString path() const { return m_path; }

private:
    QString m_path;
    QLockFile m_lock;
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
