// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DailyGameScreen.h"

#include "Categories.h"
#include "Clock.h"
#include "DailyWord.h"
#include "PersistentStore.h"
#include "ScreenStack.h"
#include "SoundPlayer.h"

DailyGameScreen::DailyGameScreen(AppContext &context, QVariant value)
    : BoardScreen(context, std::move(value), {ScreenId::DailyGame, QStringLiteral("Palabra del día"), false, ScaleRule::GameHeight})
{
}

void DailyGameScreen::initialize()
{
    BoardScreen::initialize();
    board()->setUpBoardContainers();

    QDate date = QDate::fromString(value().toString(), Qt::ISODate);
    if (!date.isValid())
        date = context().clock.today();
    const DailyWord::Entry &entry = DailyWord::of(date);

    board()->setUpBackButton();
    board()->setCategoryText(QStringLiteral("Palabra del día"));
    const BuiltInCategory *category = Categories::byKey(entry.categoryKey);
    // The date in figures, as short as the single-player head's texts.
    board()->setHeadTexts(date.toString(QStringLiteral("d/M/yyyy")), category ? category->title.toString() : QString());

    if (DailyRecord::played(store(), date)) {
        // Played already (a second tap on its way here): its summary, not a second game.
        m_game.date = date;
        m_leaving = true;
        board()->hideAllKeys();
        stack().replace(ScreenId::DailySummary, DailyWord::isoDate(date));
        return;
    }
    m_game = DailyRecord::begin(store(), date);
    board()->startWord(entry.word);
    board()->buildWordBoard();
}

void DailyGameScreen::created()
{
    BoardScreen::created();
    layOutKeyboard();
}

void DailyGameScreen::onGameWon()
{
    DailyRecord::won(store(), m_game, board()->engine().mistakes());
    playSound(Sound::Win);
    // The found word stays a moment on the board, as a lost one does.
    showAnswer();
}

void DailyGameScreen::onGameLost()
{
    // Already counted as lost when it began.
    playSound(Sound::Lose);
    showAnswer();
}

void DailyGameScreen::showResult()
{
    if (m_leaving)
        return;
    m_leaving = true;
    stack().replace(ScreenId::DailySummary, DailyWord::isoDate(m_game.date));
}

void DailyGameScreen::leaveToHome()
{
    // The day was lost from the first moment; nothing more to count.
    if (m_leaving)
        return;
    m_leaving = true;
    stack().replace(ScreenId::Home);
}
