#include "HangmanEngine.h"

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
    m_str = word.toLower().normalized(QString::NormalizationForm_C);
    m_array = splitWord(word);
    m_checkAllNumber = 0;
    m_countMistakes = 0;
    // An empty word would count as found at the first tap; it is no game.
    m_inPlay = !m_array.isEmpty();
}

void HangmanEngine::check(const QString &letter)
{
    if (!m_inPlay)
        return;
    const QString lower = letter.toLower().normalized(QString::NormalizationForm_C);

    int hits = 0;
    for (int i = 0; i < m_array.size(); ++i) {
        if (m_array.at(i) == lower) {
            m_listener.revealPosition(i);
            ++hits;
            ++m_checkAllNumber;
        }
    }
    if (hits == 0) {
        ++m_countMistakes;
        m_listener.showGallowsStage(m_countMistakes);
    }

    // Both are tested on every tap, the win first. The state is settled before
    // each call, since the screen may start the next word from inside it.
    if (m_checkAllNumber == m_array.size()) {
        m_inPlay = false;
        m_listener.onGameWon();
    }
    if (m_countMistakes == maxMistakes) {
        m_inPlay = false;
        m_listener.onGameLost();
    }
}

void HangmanEngine::resetGame()
{
    m_countMistakes = 0;
    m_checkAllNumber = 0;
    m_str.clear();
    m_array.clear();
    m_inPlay = false;
}
