// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SinglePlayerScreen.h"

#include "Categories.h"
#include "CategoryStatistics.h"
#include "Counters.h"
#include "PersistentStore.h"
#include "Scheduler.h"
#include "ScreenStack.h"
#include "SoundPlayer.h"
#include "StoreKeys.h"
#include "WordBoardGeometry.h"

SinglePlayerScreen::SinglePlayerScreen(AppContext &context, QVariant value, Frame frame, Variant variant)
    : BoardScreen(context, std::move(value), std::move(frame)),
      m_variant(variant),
      m_category(this->value().toString()),
      m_picker(context.store, context.random, *this, StoreKeys::usedWords(m_category), variant.resetBound)
{
}

SinglePlayerScreen::~SinglePlayerScreen() = default;

void SinglePlayerScreen::initialize()
{
    BoardScreen::initialize();
    board()->setUpBoardContainers();

    const QString &v = m_category;
    m_wordListKey = m_variant.wordListKey(v);
    m_recordKey = StoreKeys::record(v);
    m_categoryTitle = m_variant.title(v);
    m_roundCaption = QStringLiteral("Partida:");
    m_recordCaption = QStringLiteral("Récord:");

    board()->setUpBackButton();
    board()->setCategoryText(m_categoryTitle);

    // Words the board cannot show (too long, or empty) leave the stored list
    // for good; the list is changed in place, so every key that names it sees
    // the change.
    QStringList words;
    if (const StoredList stored = Categories::wordList(store(), m_wordListKey)) {
        stored->removeIf([](const QString &w) { return !WordPicker::fitsBoard(w); });
        words = *stored;
        store().set(m_wordListKey, stored);
    }
    store().save();
    m_picker.setWords(words);

    // The stopwatch counts the whole run. It is read off the clock rather
    // than ticked every second, so a resting game wakes nothing.
    m_runStart = context().scheduler.now();

    m_record = Counters::shown(store().get(m_recordKey));
    board()->setHeadTexts(m_roundCaption + u' ' + QString::number(m_wordsWon),
                          m_recordCaption + u' ' + QString::number(m_record));

    // A category with no word to play begins no game, so counts none.
    if (m_picker.canDraw())
        countUp(StoreKeys::gamesPlayed);
    m_picker.draw();
}

void SinglePlayerScreen::created()
{
    BoardScreen::created();
    layOutKeyboard();
}

void SinglePlayerScreen::onGameWon()
{
    // Kept for the notice after the steps, which begin the next word.
    const QString found = board()->engine().word().toUpper();
    ++m_wordsWon;
    const qint64 won = Counters::incremented(store().get(StoreKeys::gamesWon));
    if (m_picker.canDraw())
        countUp(StoreKeys::gamesPlayed); // the next game begins
    board()->setHeadTexts(m_roundCaption + u' ' + QString::number(m_wordsWon),
                          m_recordCaption + u' ' + QString::number(m_record));
    board()->engine().resetGame();
    store().set(StoreKeys::gamesWon, won);
    CategoryStatistics::countGame(store(), m_category, true);
    store().save();
    playSound(Sound::Win);
    board()->hideAllLetters();
    board()->showAllKeys();
    board()->showGallowsStage(0);
    if (m_wordsWon > m_record) {
        store().set(m_recordKey, qint64(m_wordsWon));
        store().save();
    }
    m_picker.draw();
    // The word just found stays in sight a moment, over the wiped gallows,
    // while the next word's slots are already there.
    board()->setWinNotice(QStringLiteral("¡Acertaste! ") + found);
    m_winNotice = startSingleShot(winNoticeTime, [this] {
        m_firedNotice = std::move(m_winNotice);
        board()->setWinNotice(QString());
    });
}

void SinglePlayerScreen::onGameLost()
{
    m_lost = true;
    m_result.wordsWon = m_wordsWon;
    CategoryStatistics::countGame(store(), m_category, false);
    CategoryStatistics::noteLostWord(store(), m_word, m_category);
    countUp(StoreKeys::gamesLost);
    playSound(Sound::Lose);
    showAnswer();
}

void SinglePlayerScreen::showResult()
{
    if (m_leaving)
        return;
    m_leaving = true;
    RunResult result = m_result;
    result.seconds = elapsedSeconds();
    result.recordKey = m_recordKey;
    stack().replace(ScreenId::RunResult, QVariant::fromValue(result));
}

void SinglePlayerScreen::backAction()
{
    leaveToChooser();
}

bool SinglePlayerScreen::backKey()
{
    leaveToChooser();
    return true;
}

void SinglePlayerScreen::leaveToChooser()
{
    // One leave counts once; a word already lost at its tenth miss is not
    // counted again when the player leaves during the wait after it; and
    // with no word to play there is no game to lose.
    if (m_leaving)
        return;
    m_leaving = true;
    if (!m_lost && !m_noWord) {
        CategoryStatistics::countGame(store(), m_category, false);
        countUp(StoreKeys::gamesLost);
    }
    stack().replace(ScreenId::CategoryChooser);
}

void SinglePlayerScreen::stopTimers()
{
    BoardScreen::stopTimers();
    m_deferredDraw.reset();
    m_firedDraw.reset();
    m_winNotice.reset();
    m_firedNotice.reset();
}

qint64 SinglePlayerScreen::elapsedSeconds() const
{
    return (context().scheduler.now() - m_runStart).count() / 1000;
}

qint64 SinglePlayerScreen::countUp(QStringView key)
{
    const qint64 next = Counters::incremented(store().get(key));
    store().set(key, next);
    store().save();
    return next;
}

void SinglePlayerScreen::takeWord(const QString &word)
{
    m_word = word;
    board()->startWord(word);
}

void SinglePlayerScreen::wordAccepted()
{
    board()->buildWordBoard();
    board()->setLettersBlocked(false);
}

void SinglePlayerScreen::drawLater(std::chrono::milliseconds delay)
{
    // Taps would be judged against the refused word: none until the next one.
    board()->setLettersBlocked(true);
    m_deferredDraw = startSingleShot(delay, [this] {
        // The firing timer stays alive until its callback has returned.
        m_firedDraw = std::move(m_deferredDraw);
        m_picker.drawDeferred();
    });
}

void SinglePlayerScreen::noWordToPlay()
{
    m_noWord = true; // no game in play: leaving loses nothing
    board()->hideAllKeys();
    board()->setMessage(QStringLiteral("No hay palabras para jugar en esta categoría"));
}
