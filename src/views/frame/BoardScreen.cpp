// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardScreen.h"

#include "PersistentStore.h"
#include "Scheduler.h"
#include "StoreKeys.h"

#include <cmath>

BoardScreen::BoardScreen(AppContext &context, QVariant value, Frame frame, Hints hints)
    : Screen(context, std::move(value), std::move(frame)), m_board(context.scheduler, *this),
      m_options(playOptions(context.store))
{
    m_board.setLenientAccents(m_options.keys == KeyboardLayout::KeySet::Plain);
    m_options.hint = m_options.hint && hints == Hints::Offered;
    if (m_options.hint)
        m_board.setHintSource(&context.random);
    // Every place follows the plan made with the factor.
    connect(this, &Screen::scaleFactorChanged, this, &BoardScreen::place);
    // Each new word has a length of its own.
    connect(&m_board, &Board::slotsChanged, this, &Screen::spokenTitleChanged);
    connect(&m_board, &Board::headChanged, this, &Screen::spokenTitleChanged);
}

QString BoardScreen::spokenTitle() const
{
    return BoardSpeech::pageTitle(spokenPlayer(), int(m_board.engine().letters().size()));
}

BoardScreen::~BoardScreen() = default;

void BoardScreen::place()
{
    m_board.setPlan(m_plan);
}

BoardLayout::Options BoardScreen::playOptions(const PersistentStore &store)
{
    BoardLayout::Options options;
    if (store.get(StoreKeys::lenientAccents).equals(StoreKeys::soundOnValue))
        options.keys = KeyboardLayout::KeySet::Plain;
    options.hint = store.get(StoreKeys::hintsOn).equals(StoreKeys::soundOnValue);
    return options;
}

std::vector<Drawings::Picture> BoardScreen::pictures(const ScreenMetrics &metrics, qreal devicePixelRatio,
                                                     BoardLayout::Options options)
{
    const BoardLayout::Plan plan = BoardLayout::plan(QSizeF(metrics.width(), metrics.height()), metrics.densityClass(), options);
    // The board's images ask for their size rounded up to whole pixels.
    const auto pixels = [devicePixelRatio](QSizeF size) {
        return Drawings::askedSize(QSizeF(std::ceil(size.width()), std::ceil(size.height())), devicePixelRatio);
    };
    std::vector<Drawings::Picture> list;
    list.push_back({QStringLiteral("clips/backBtn.svg"), pixels(plan.board.backButton.size())});
    // The pressed faces are drawn as the finger comes, each once (a fraction
    // of a millisecond): ahead they would double what is kept, 6 MiB on a large tablet.
    for (qsizetype i = 0; i < plan.keyboard.keys.size(); ++i)
        list.push_back({QStringLiteral("key/%1").arg(KeyboardLayout::fullIndex(int(i), options.keys)),
                        pixels(plan.keyboard.keys.at(i).size())});
    return list;
}

qreal BoardScreen::fittedScale(QSizeF screen)
{
    m_plan = BoardLayout::plan(screen, context().metrics.densityClass(), m_options);
    return m_plan.scale;
}

bool BoardScreen::stillFits(QSizeF screen) const
{
    // The composition follows the screen's shape: a turn of the device that
    // calls for another plan lays the board out again.
    return BoardLayout::plan(screen, context().metrics.densityClass(), m_options) == m_plan;
}

void BoardScreen::relaidOut()
{
    place();
    m_board.relaidOut();
}

void BoardScreen::showAnswer()
{
    m_board.showAnswer();
    m_answerTimer = startSingleShot(answerDelay, [this] { showResult(); });
}

void BoardScreen::playSound(Sound sound)
{
    if (store().get(StoreKeys::soundOn).equals(StoreKeys::soundOnValue))
        context().sound.play(sound);
}

void BoardScreen::stopTimers()
{
    m_answerTimer.reset();
    m_board.stop();
}
