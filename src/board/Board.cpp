// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Board.h"

#include "GallowsStages.h"
#include "RandomSource.h"

#include <algorithm>
#include <cmath>

namespace WB = WordBoardGeometry;

Board::Board(Scheduler &scheduler, Host &host, QObject *parent)
    : QObject(parent), m_host(host), m_engine(*this),
      m_gallows(scheduler, GallowsStages::frameCount, GallowsStages::stopFrames(), GallowsStages::blankFrame)
{
    m_keyShown.fill(true);
    m_letterShown.fill(false);
}

Board::~Board() = default;

// --- set-up ---------------------------------------------------------------

void Board::setPlan(const BoardLayout::Plan &plan)
{
    m_placement.setPlan(plan);
    emit slotsChanged();
    m_letterModel.placesChanged();
}

void Board::layOutKeyboard()
{
    m_placement.layOutKeyboard();
    m_shown.keyboard = true;
    m_keyModel.placesChanged();
    emit shownChanged();
    emit hintChanged();
}

void Board::relaidOut()
{
    // The game in play keeps everything but its places and sizes.
    if (m_shown.keyboard) {
        m_placement.layOutKeyboard();
        m_keyModel.placesChanged();
    }
    emit slotsChanged();
    m_letterModel.placesChanged();
}

void Board::stop()
{
    m_gallows.stop();
}

void Board::setLenientAccents(bool lenient)
{
    m_keySet = lenient ? KeyboardLayout::KeySet::Plain : KeyboardLayout::KeySet::Full;
    m_engine.setLenientAccents(lenient);
}

void Board::setHintSource(RandomSource *random)
{
    m_hintSource = random;
    emit hintChanged();
}

QList<int> Board::hiddenKeys() const
{
    // A character with no key (a space, ç) is never a hint.
    QList<int> keys;
    for (const QString &letter : m_engine.hiddenLetters()) {
        const int key = KeyboardLayout::indexOfLetter(letter, m_keySet);
        if (key >= 0 && isKeyShown(key) && !keys.contains(key))
            keys.append(key);
    }
    return keys;
}

bool Board::hintShown() const
{
    const auto shown = m_keyShown.begin(), end = shown + KeyboardLayout::count(m_keySet);
    return m_hintSource && m_shown.keyboard && std::any_of(shown, end, [](bool key) { return key; });
}

bool Board::hintOffered() const
{
    return m_hintSource && m_shown.keyboard && !m_lettersBlocked && m_engine.inPlay() && m_slotCount > 0
           && m_engine.mistakes() + 1 < HangmanEngine::maxMistakes && hiddenKeys().size() > 1;
}

void Board::takeHint()
{
    if (!hintOffered())
        return;
    const QList<int> keys = hiddenKeys();
    const int pick = std::clamp(int(std::floor(m_hintSource->next() * double(keys.size()))), 0, int(keys.size()) - 1);
    playKey(keys.at(pick), true);
}

void Board::setUpBoardContainers()
{
    m_shown.containers = true;
    emit shownChanged();
}

void Board::setUpBackButton()
{
    m_shown.backButton = true;
    m_backAttached = true;
    emit shownChanged();
}

void Board::setCategoryText(const QString &text)
{
    m_head.category = text;
    m_shown.categoryLabel = true;
    emit headChanged();
    emit shownChanged();
}

void Board::setHeadTexts(const QString &round, const QString &record)
{
    m_head.round = round;
    m_head.record = record;
    m_shown.headLabels = true;
    emit headChanged();
    emit shownChanged();
}

// --- the word -------------------------------------------------------------

void Board::startWord(const QString &word)
{
    m_engine.start(word);
    clearMissed();
}

void Board::clearMissed()
{
    if (m_missed.isEmpty())
        return;
    m_missed.clear();
    emit missedChanged();
}

QString Board::missedText() const
{
    return m_missed.isEmpty() ? QStringLiteral("Fallos:") : QStringLiteral("Fallos: ") + m_missed.join(u' ');
}

QString Board::missedAccessibleName() const
{
    return QStringLiteral("Fallos: ") + (m_missed.isEmpty() ? QStringLiteral("ninguno") : m_missed.join(QStringLiteral(", ")));
}

void Board::buildWordBoard()
{
    const QStringList &characters = m_engine.letters();
    if (characters.isEmpty() || characters.size() > WB::maxWordLength)
        return;
    m_slotCount = int(characters.size());
    for (int i = 0; i < WB::letterLabelCount; ++i) {
        m_letterText[size_t(i)] = i < characters.size() ? characters.at(i) : QString();
        m_letterShown[size_t(i)] = false;
    }
    // The slots are made anew for each word.
    m_placement.setSlotCount(m_slotCount);
    emit slotsChanged();
    emit lettersChanged();
    m_letterModel.placesChanged();
    m_letterModel.lettersChanged();
    if (m_guess.active)
        m_guess.nextWordLaidOut = true;
    setStatusText(BoardSpeech::newWord(shownPlaces()));
    emit hintChanged();
}

void Board::revealPosition(int position)
{
    if (position < 0 || position >= WB::letterLabelCount)
        return;
    // A revealed word begins with a capital.
    if (position == 0)
        m_letterText[0] = m_letterText[0].toUpper();
    m_letterShown[size_t(position)] = true;
    if (m_guess.active)
        ++m_guess.hits;
    emit lettersChanged();
    m_letterModel.lettersChanged();
}

void Board::onGameWon()
{
    noteEnd(BoardSpeech::Guess::Outcome::Won);
    m_host.gameWon();
}

void Board::onGameLost()
{
    noteEnd(BoardSpeech::Guess::Outcome::Lost);
    m_host.gameLost();
}

void Board::noteEnd(BoardSpeech::Guess::Outcome outcome)
{
    // Kept before the screen's own step, which may already start the next word.
    if (!m_guess.active)
        return;
    m_guess.outcome = outcome;
    m_guess.misses = m_engine.mistakes();
    m_guess.word = wholeWord();
}

QString Board::wholeWord() const
{
    // As the places show it, the first letter a capital once found; a word
    // too long for the board is told as the engine holds it.
    const QStringList &characters = m_engine.letters();
    if (characters.size() != m_slotCount)
        return m_engine.word();
    QString word;
    for (int i = 0; i < m_slotCount; ++i)
        word += m_letterText[size_t(i)];
    return word;
}

void Board::showAnswer()
{
    hideAllKeys();
    m_letterShown.fill(true);
    emit lettersChanged();
    m_letterModel.lettersChanged();
}

void Board::hideAllLetters()
{
    m_letterShown.fill(false);
    emit lettersChanged();
    m_letterModel.lettersChanged();
}

// --- keys -----------------------------------------------------------------

void Board::hideKey(int index)
{
    if (!isKeyShown(index))
        return;
    m_keyShown[size_t(index)] = false;
    m_keyModel.shownChanged(index);
    emit keysChanged();
}

void Board::showAllKeys()
{
    // A new game: the next letter is looked for from the first key again.
    m_lastPlayedKey = -1;
    m_keyShown.fill(true);
    m_keyModel.shownChanged(-1);
    emit keysChanged();
    emit hintChanged();
}

void Board::hideAllKeys()
{
    m_keyShown.fill(false);
    m_keyModel.shownChanged(-1);
    emit keysChanged();
    emit hintChanged();
}

void Board::tapKey(int index)
{
    if (!m_shown.keyboard || m_lettersBlocked || !m_engine.inPlay() || !isKeyShown(index))
        return;
    playKey(index, false);
}

void Board::playKey(int index, bool hint)
{
    // A key tapped (or a hint taken) while the word just found shows plays
    // the next word at once.
    setWinNotice(QString());
    const QString letter = KeyboardLayout::letter(index, m_keySet);
    m_lastPlayedKey = index;
    m_guess = GuessTrace{};
    m_guess.active = true;
    hideKey(index);
    if (hint)
        m_engine.hint(letter);
    else
        m_engine.check(letter);
    m_guess.active = false;
    if (m_guess.hits == 0) {
        m_missed.append(letter);
        emit missedChanged();
    }

    // Told once the screen has had its say: a won word may already have
    // made way for the next one.
    BoardSpeech::Guess told;
    told.letter = letter;
    told.hint = hint;
    told.hit = m_guess.hits > 0;
    told.outcome = m_guess.outcome;
    told.finishedWord = m_guess.word;
    const bool inPlay = m_guess.outcome == BoardSpeech::Guess::Outcome::InPlay;
    told.misses = inPlay ? m_engine.mistakes() : m_guess.misses;
    if ((inPlay && m_slotCount > 0) || m_guess.nextWordLaidOut)
        told.board = shownPlaces();
    setStatusText(BoardSpeech::guess(told));
    emit hintChanged();
    emit guessPlayed();
}

int Board::keyAfterMove(int from, KeyMove move) const
{
    const int keys = KeyboardLayout::count(m_keySet);
    return KeyNavigation::target(m_placement.keyboardGeometry().keys, QList<bool>(m_keyShown.begin(), m_keyShown.begin() + keys), from,
                                 KeyNavigation::Move(int(move)));
}

void Board::typeText(const QString &text)
{
    const int index = KeyboardLayout::indexOfLetter(text, m_keySet);
    if (index >= 0)
        tapKey(index);
}

bool Board::typeKey(int key, const QString &text)
{
    // The marks Spanish keyboards put on a letter with a dead key.
    static constexpr std::pair<int, char16_t> deadMarks[] = {
        {Qt::Key_Dead_Acute, u'\u0301'},
        {Qt::Key_Dead_Diaeresis, u'\u0308'},
        {Qt::Key_Dead_Tilde, u'\u0303'},
    };
    for (const auto &[dead, mark] : deadMarks) {
        if (key == dead) {
            m_pendingDeadKey = key;
            return true;
        }
    }
    if (text.isEmpty())
        return false; // a modifier on its own keeps a waiting accent

    QString typed = text;
    if (m_pendingDeadKey != 0) {
        for (const auto &[dead, mark] : deadMarks) {
            if (m_pendingDeadKey != dead)
                continue;
            const QString composed = (text + QChar(mark)).normalized(QString::NormalizationForm_C);
            if (composed.size() == 1)
                typed = composed;
        }
        m_pendingDeadKey = 0;
    }
    if (KeyboardLayout::indexOfLetter(typed, m_keySet) < 0)
        return false;
    typeText(typed);
    return true;
}

void Board::tapBackButton()
{
    if (!m_shown.backButton || !m_backAttached)
        return;
    m_backAttached = false;
    m_host.backTapped();
}

void Board::setLettersBlocked(bool blocked)
{
    m_lettersBlocked = blocked;
    emit hintChanged();
}

// --- gallows, message ----------------------------------------------

void Board::showGallowsStage(int stage)
{
    // The wiped gallows of a won word: the next word has missed nothing yet.
    if (stage == 0)
        clearMissed();
    GallowsStages::show(m_gallows, stage);
}

void Board::setMessage(const QString &text)
{
    if (text == m_message)
        return;
    m_message = text;
    emit messageChanged();
    // A notice across the board is what the status says too.
    if (!text.isEmpty())
        setStatusText(text);
}

void Board::setWinNotice(const QString &text)
{
    if (text == m_winNotice)
        return;
    m_winNotice = text;
    emit winNoticeChanged();
}

void Board::setStatusText(const QString &text)
{
    if (text == m_statusText)
        return;
    m_statusText = text;
    emit statusTextChanged();
}

// --- what the page reads ----------------------------------------------------

QStringList Board::letterTexts() const
{
    return QStringList(m_letterText.begin(), m_letterText.end());
}

QString Board::letterText(int position) const
{
    return position >= 0 && position < WB::letterLabelCount ? m_letterText[size_t(position)] : QString();
}

QVariantList Board::letterVisible() const
{
    return QVariantList(m_letterShown.begin(), m_letterShown.end());
}

bool Board::isLetterShown(int position) const
{
    return position >= 0 && position < WB::letterLabelCount && m_letterShown[size_t(position)];
}

bool Board::isKeyShown(int index) const
{
    return index >= 0 && index < KeyboardLayout::count(m_keySet) && m_keyShown[size_t(index)];
}

QStringList Board::shownPlaces() const
{
    QStringList shown;
    for (int i = 0; i < m_slotCount; ++i)
        shown.append(m_letterShown[size_t(i)] ? m_letterText[size_t(i)] : QString());
    return shown;
}

QString Board::wordAccessibleName() const
{
    return BoardSpeech::wordRow(shownPlaces());
}

QStringList Board::keyLetters() const
{
    QStringList letters;
    for (int i = 0; i < KeyboardLayout::count(m_keySet); ++i)
        letters.append(KeyboardLayout::letter(i, m_keySet));
    return letters;
}

QStringList Board::keyClipNames() const
{
    QStringList names;
    for (int i = 0; i < KeyboardLayout::count(m_keySet); ++i)
        names.append(KeyboardLayout::clipName(i, m_keySet));
    return names;
}

QVariantList Board::keyVisible() const
{
    return QVariantList(m_keyShown.begin(), m_keyShown.begin() + KeyboardLayout::count(m_keySet));
}

QList<int> Board::gallowsStageStarts() const
{
    return QList<int>(GallowsStages::firstFrames.begin(), GallowsStages::firstFrames.end());
}
