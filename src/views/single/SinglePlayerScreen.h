// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardScreen.h"
#include "RunResult.h"
#include "WordPicker.h"

#include <QtQmlIntegration/qqmlintegration.h>

#include <memory>

class TimerHandle;

// A single-player run: one word after another from one category until a word
// is lost or the player leaves, with the run's record and the statistics.
// GameScreen (built-in categories) and OwnCategoryScreen (the player's own) are
// this screen with a different Variant.
class SinglePlayerScreen : public BoardScreen, private WordPicker::Host
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++")
public:
    // What sets the two screens apart.
    struct Variant
    {
        QString (*wordListKey)(const QString &value); // store key of the word list
        QString (*title)(const QString &value);       // the category shown in the head
        int resetBound;                               // of the used-word list
    };

    // How long the word just found shows after a win.
    static constexpr std::chrono::milliseconds winNoticeTime{1500};

    SinglePlayerScreen(AppContext &context, QVariant value, Frame frame, Variant variant);
    ~SinglePlayerScreen() override;

    void initialize() override;
    void created() override;
    bool backKey() override;

    int wordsWon() const { return m_wordsWon; }
    qint64 record() const { return m_record; }
    // Whole seconds since the run began: the stopwatch's count.
    qint64 elapsedSeconds() const;
    const WordPicker &picker() const { return m_picker; }

protected:
    void onGameWon() override;
    void onGameLost() override;
    void showResult() override;
    void backAction() override;
    void stopTimers() override;
    QString spokenPlayer() const override { return m_categoryTitle; }

private:
    // The word picker's side of the screen.
    void takeWord(const QString &word) override;
    void wordAccepted() override;
    void drawLater(std::chrono::milliseconds delay) override;
    void noWordToPlay() override;

    // A statistics counter one up by the counter rule, set and saved.
    qint64 countUp(QStringView key);
    void leaveToChooser();

    Variant m_variant;
    QString m_category;    // the value: a category key or an own category's name
    QString m_wordListKey; // store keys of its word list and its record
    QString m_recordKey;
    QString m_roundCaption; // "Partida:" and "Récord:", before their numbers
    QString m_recordCaption;
    QString m_categoryTitle; // shown in the head
    QString m_word;          // in play, as its list writes it
    int m_wordsWon = 0;
    qint64 m_record = 0;
    std::chrono::milliseconds m_runStart{0};
    RunResult m_result; // for the result screen
    WordPicker m_picker;

    std::unique_ptr<TimerHandle> m_deferredDraw;
    std::unique_ptr<TimerHandle> m_firedDraw; // kept until the next one fires
    std::unique_ptr<TimerHandle> m_winNotice; // hides the word just found
    std::unique_ptr<TimerHandle> m_firedNotice;
    bool m_lost = false;    // the tenth miss: the result screen follows
    bool m_leaving = false; // asked the stack to leave this screen
    bool m_noWord = false;  // the category has no word left to play
};
