// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HangmanEngine.h"

#include "AccentRule.h"

#include <QTextBoundaryFinder>

QStringList HangmanEngine::splitWord(const QString &word)
{
    // Composed form first, so that an accented letter typed as letter plus
    // mark is the same single character as the one on the key.
    const QString text = word.toLower().normalized(QString::NormalizationForm_C);
    QStringList characters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype from = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype to = finder.position();
        characters.append(text.mid(from, to - from));
        from = to;
    }
    return characters;
}

void HangmanEngine::start(const QString &word)
{
    m_word = word.toLower().normalized(QString::NormalizationForm_C);
    m_letters = splitWord(word);
    m_found = QList<bool>(m_letters.size(), false);
    m_foundCount = 0;
    m_mistakes = 0;
    // An empty word would count as found at the first tap; it is no game.
    m_inPlay = !m_letters.isEmpty();
}

void HangmanEngine::check(const QString &letter)
{
    play(letter, false);
}

void HangmanEngine::hint(const QString &letter)
{
    play(letter, true);
}

QStringList HangmanEngine::hiddenLetters() const
{
    QStringList hidden;
    for (int i = 0; i < m_letters.size(); ++i) {
        if (m_found.value(i))
            continue;
        const QString key = m_lenientAccents ? AccentRule::plainKey(m_letters.at(i)) : m_letters.at(i);
        if (!hidden.contains(key))
            hidden.append(key);
    }
    return hidden;
}

void HangmanEngine::play(const QString &letter, bool costsMiss)
{
    if (!m_inPlay)
        return;
    const QString lower = letter.toLower().normalized(QString::NormalizationForm_C);

    const QStringList uncovered = AccentRule::uncoveredBy(lower, m_lenientAccents);
    int hits = 0;
    for (int i = 0; i < m_letters.size(); ++i) {
        if (uncovered.contains(m_letters.at(i)) && !m_found.at(i)) {
            m_found[i] = true;
            m_listener.revealPosition(i);
            ++hits;
            ++m_foundCount;
        }
    }
    if (hits == 0 || costsMiss) {
        ++m_mistakes;
        m_listener.showGallowsStage(m_mistakes);
    }

    // Both are tested on every tap, the win first. The state is settled before
    // each call, since the screen may start the next word from inside it.
    if (m_foundCount == m_letters.size()) {
        m_inPlay = false;
        m_listener.onGameWon();
    }
    if (m_mistakes == maxMistakes) {
        m_inPlay = false;
        m_listener.onGameLost();
    }
}

void HangmanEngine::resetGame()
{
    m_mistakes = 0;
    m_foundCount = 0;
    m_word.clear();
    m_letters.clear();
    m_found.clear();
    m_inPlay = false;
}
