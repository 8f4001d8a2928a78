#pragma once

#include <QList>

#include <memory>

enum class Sound { Win, Lose };

// Plays the game's short sounds once from their start.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    virtual void play(Sound sound) = 0;
};

// Qt Multimedia; silent where the machine has no audio output.
class QtSoundPlayer final : public SoundPlayer
{
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;
    void play(Sound sound) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// Remembers what was played, for tests.
class RecordingSoundPlayer final : public SoundPlayer
{
public:
    void play(Sound sound) override { played.append(sound); }
    QList<Sound> played;
};
