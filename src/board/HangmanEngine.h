#pragma once

#include <QString>
#include <QStringList>

// What the engine tells the board and the screen while a game is played.
class HangmanListener
{
public:
    virtual void revealPosition(int position) = 0;
    virtual void showGallowsStage(int stage) = 0;
    virtual void onGameWon() = 0;
    virtual void onGameLost() = 0;

protected:
    ~HangmanListener() = default;
};

// The logic of one hangman game: one hidden word, one letter at a time, hits
// revealed and misses counted through the listener. It draws nothing itself.
class HangmanEngine
{
public:
    static constexpr int maxMistakes = 10;

    explicit HangmanEngine(HangmanListener &listener) : m_listener(listener) {}

    // Starts a game on the word, held in lower case and split into its
    // characters (an accented letter is one position).
    void start(const QString &word);
    // One tapped letter, in upper case as a key hands it over.
    void check(const QString &letter);
    void resetGame();

    const QString &my_str() const { return m_str; }
    const QStringList &my_array() const { return m_array; }
    int checkAllNumber() const { return m_checkAllNumber; }
    int countMistakes() const { return m_countMistakes; }

    // True from the start of a game until it is won or lost.
    bool inPlay() const { return m_inPlay; }

    // The word as positions: lower case, composed (NFC), one text per character.
    static QStringList splitWord(const QString &word);

private:
    HangmanListener &m_listener;
    QString m_str;
    QStringList m_array;
    int m_checkAllNumber = 0;
    int m_countMistakes = 0;
    bool m_inPlay = false;
};
