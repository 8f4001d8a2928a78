// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears of the board, and how the arrow keys move
// through the letter keys.
#include "BoardSpeech.h"
#include "KeyNavigation.h"
#include "KeyboardLayout.h"
#include "TestBoard.h"
#include "TestContext.h"

#include <QSignalSpy>
#include <QTest>

// Checks the Spanish sentences made for the word, a guess and the page title, and the key each
// move leads to. Most tests hand plain values from a table to BoardSpeech and KeyNavigation, with
// no board; the last one taps keys on a board and reads the same kind of sentence back from it. In
// a list of letters an empty string is a place not yet found, said as "hueco". The declarations
// let QTest carry the two enums through its table columns, and they have to stand at global scope,
// outside the namespace below.
Q_DECLARE_METATYPE(BoardSpeech::Guess::Outcome)
Q_DECLARE_METATYPE(KeyNavigation::Move)

namespace {

using Outcome = BoardSpeech::Guess::Outcome;
using Move = KeyNavigation::Move;

using Fixture = BoardFixture;

// The tables name keys by letter, so expected indices follow the layout's own order. fromUtf8
// matters for letters such as Ñ and Ú, which take two bytes in the source and would otherwise be
// read as two characters.
int key(const char *letter)
{
    return KeyboardLayout::indexOfLetter(QString::fromUtf8(letter));
}

} // namespace

class tst_speech : public QObject
{
    Q_OBJECT
private slots:
    // QTest pairs a slot with the "_data" slot of the same name and runs it once for each row
    // added there.
    void word_data();
    void word();
    void guess_data();
    void guess();
    void pageTitle_data();
    void pageTitle();
    void keyMoves_data();
    void keyMoves();
    void boardSaysEachGuess();
};

void tst_speech::word_data()
{
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("row");
    QTest::newRow("nothing found") << QStringList{"", "", "", ""} << "Palabra: hueco, hueco, hueco, hueco; 4 letras";
    QTest::newRow("first found") << QStringList{"G", "", "", ""} << "Palabra: G, hueco, hueco, hueco; 4 letras";
    QTest::newRow("accents") << QStringList{"M", "", "m", "á"} << "Palabra: M, hueco, m, á; 4 letras";
    // A single place takes the singular, "1 letra".
    QTest::newRow("one letter") << QStringList{""} << "Palabra: hueco; 1 letra";
}

// No "_" that a reader would skip or spell, by any punctuation setting.
void tst_speech::word()
{
    QFETCH(QStringList, shown);
    QFETCH(QString, row);
    QCOMPARE(BoardSpeech::wordRow(shown), row);
    QVERIFY(!BoardSpeech::word(shown).contains(u'_'));
}

// "misses" is the total after the guess, not the change: the hit passes 3 and still says "3 de 10
// fallos". "word" stays empty while the game is in play, since it is the finished word.
void tst_speech::guess_data()
{
    QTest::addColumn<QString>("letter");
    QTest::addColumn<bool>("hit");
    QTest::addColumn<int>("misses");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<QString>("said");

    QTest::newRow("a hit") << "G" << true << 3 << Outcome::InPlay << "" << QStringList{"G", "", "", ""}
                           << "G: acierto. 3 de 10 fallos. Palabra: G, hueco, hueco, hueco; 4 letras.";
    QTest::newRow("a miss") << "K" << false << 4 << Outcome::InPlay << "" << QStringList{"G", "", "", ""}
                            << "K: fallo. 4 de 10 fallos. Palabra: G, hueco, hueco, hueco; 4 letras.";
    // A win leaves out the count, so the 2 misses are not said. The board already holds the next
    // word, which is why the length said is 3 and not the 4 of Gato.
    QTest::newRow("won, the next word laid out")
        << "O" << true << 2 << Outcome::Won << "Gato" << QStringList{"", "", ""}
        << "O: acierto. ¡Acertaste! Gato. Nueva palabra: hueco, hueco, hueco; 3 letras.";
    // An empty board means no next word: the sentence ends with the word just found.
    QTest::newRow("won, nothing follows here") << "O" << true << 0 << Outcome::Won << "Gato" << QStringList{}
                                               << "O: acierto. ¡Acertaste! Gato.";
    // A loss keeps the count. The word is said in the case it was given, here "gato".
    QTest::newRow("lost") << "Ñ" << false << 10 << Outcome::Lost << "gato" << QStringList{}
                          << "Ñ: fallo. 10 de 10 fallos. Perdiste: la palabra era gato.";
}

void tst_speech::guess()
{
    QFETCH(QString, letter);
    QFETCH(bool, hit);
    QFETCH(int, misses);
    QFETCH(Outcome, outcome);
    QFETCH(QString, word);
    QFETCH(QStringList, board);
    QFETCH(QString, said);
    BoardSpeech::Guess g;
    g.letter = letter;
    g.hit = hit;
    g.misses = misses;
    g.outcome = outcome;
    g.finishedWord = word;
    g.board = board;
    QCOMPARE(BoardSpeech::guess(g), said);
}

void tst_speech::pageTitle_data()
{
    QTest::addColumn<QString>("who");
    QTest::addColumn<int>("letters");
    QTest::addColumn<QString>("title");
    QTest::newRow("a category") << "Países" << 5 << "Países, palabra de 5 letras";
    QTest::newRow("one letter") << "Jugador 2" << 1 << "Jugador 2, palabra de 1 letra";
    // A blank name counts as no name, so the title starts with the word's length and takes a
    // capital.
    QTest::newRow("no title (a blank)") << " " << 4 << "Palabra de 4 letras";
    // Zero letters leaves the length out, rather than saying "palabra de 0 letras".
    QTest::newRow("no word yet") << "Animales" << 0 << "Animales";
    QTest::newRow("nothing at all") << "" << 0 << "Ahorcado";
}

void tst_speech::pageTitle()
{
    QFETCH(QString, who);
    QFETCH(int, letters);
    QFETCH(QString, title);
    QCOMPARE(BoardSpeech::pageTitle(who, letters), title);
}

// In "from", -1 means no key is chosen yet; in "to", that the move leads nowhere. Next and
// Previous go round at the ends, while Up and Down stop at the top and bottom rows.
void tst_speech::keyMoves_data()
{
    QTest::addColumn<QString>("hidden"); // letters no longer shown
    QTest::addColumn<int>("from");
    QTest::addColumn<Move>("move");
    QTest::addColumn<int>("to");

    // Rows of six: A-F, G-L, M-R, S-X, Y Z Á É Ü Í, Ñ Ó Ú.
    QTest::newRow("next in the row") << "" << key("A") << Move::Next << key("B");
    QTest::newRow("next, on to the next row") << "" << key("F") << Move::Next << key("G");
    QTest::newRow("next, past the end, round") << "" << key("Ú") << Move::Next << key("A");
    QTest::newRow("previous, round") << "" << key("A") << Move::Previous << key("Ú");
    QTest::newRow("next skips a used key") << "B" << key("A") << Move::Next << key("C");
    // The starting key may itself be gone, but its place still counts: from the used B the move
    // goes on to C, not back to A.
    QTest::newRow("next from a used key") << "B" << key("B") << Move::Next << key("C");
    QTest::newRow("down, the same column") << "" << key("C") << Move::Down << key("I");
    QTest::newRow("up, the same column") << "" << key("I") << Move::Up << key("C");
    // Í is sixth in its row and the row below has three keys, so the move lands on that row's last
    // one.
    QTest::newRow("down to the short last row") << "" << key("Í") << Move::Down << key("Ú");
    // H and J both stand next to the missing I; the one on the left is expected.
    QTest::newRow("down, a used key below: the nearest") << "I" << key("C") << Move::Down << key("H");
    // With G to L gone the whole row is passed over and the column kept: C and O are both third in
    // their rows.
    QTest::newRow("down, a row all used: the one below it") << "GHIJKL" << key("C") << Move::Down << key("O");
    QTest::newRow("up from the top row: nowhere") << "" << key("C") << Move::Up << -1;
    QTest::newRow("down from the bottom row: nowhere") << "" << key("Ó") << Move::Down << -1;
    // First takes no account of where the move starts: from M it goes to the first key still
    // shown, C.
    QTest::newRow("first") << "AB" << key("M") << Move::First << key("C");
    QTest::newRow("last") << "Ú" << key("M") << Move::Last << key("Ó");
    QTest::newRow("no key yet: next is the first") << "A" << -1 << Move::Next << key("B");
    QTest::newRow("no key yet: previous is the last") << "" << -1 << Move::Previous << key("Ú");
    QTest::newRow("no key shown") << "ABCDEFGHIJKLMNOPQRSTUVWXYZÁÉÜÍÑÓÚ" << key("A") << Move::Next << -1;
}

// On the keyboard as the game lays it out.
void tst_speech::keyMoves()
{
    QFETCH(QString, hidden);
    QFETCH(int, from);
    QFETCH(Move, move);
    QFETCH(int, to);
    // A move up or down depends on where the keys lie, so the test takes real positions. The rows
    // of six in the table hold for this size.
    const KeyboardLayout::Geometry g = KeyboardLayout::layout(1300, 320);
    QList<bool> shown(KeyboardLayout::keyCount, true);
    for (const QChar c : hidden)
        shown[KeyboardLayout::indexOfLetter(QString(c))] = false;
    QCOMPARE(KeyNavigation::target(g.keys, shown, from, move), to);
}

// The board says each guess once it has played out, and the word row and the
// status never show "_".
void tst_speech::boardSaysEachGuess()
{
    Fixture f;
    auto game = f.open(QStringLiteral("gato"));
    Board *b = game->board();
    QCOMPARE(b->statusText(), QStringLiteral("Nueva palabra: hueco, hueco, hueco, hueco; 4 letras."));
    QCOMPARE(game->spokenTitle(), QStringLiteral("Palabra de 4 letras"));
    // The spy is set up after the game opens, so it counts just the guesses tapped below. The
    // checks follow the taps without a wait: here a guess has played out by the time tapKey
    // returns.
    QSignalSpy played(b, &Board::guessPlayed);

    b->tapKey(key("G"));
    QCOMPARE(played.count(), 1);
    QCOMPARE(b->lastPlayedKey(), key("G"));
    QCOMPARE(b->statusText(), QStringLiteral("G: acierto. 0 de 10 fallos. Palabra: G, hueco, hueco, hueco; 4 letras."));
    b->tapKey(key("K"));
    QCOMPARE(b->statusText(), QStringLiteral("K: fallo. 1 de 10 fallos. Palabra: G, hueco, hueco, hueco; 4 letras."));
    QCOMPARE(b->wordAccessibleName(), QStringLiteral("Palabra: G, hueco, hueco, hueco; 4 letras"));

    // A used key takes no second guess, and says nothing.
    b->tapKey(key("K"));
    // Still 2, one for G and one for the first K.
    QCOMPARE(played.count(), 2);

    // These are the letters left in "gato", so the O wins. No next word follows in this game, and
    // the sentence stops after the word.
    b->tapKey(key("A"));
    b->tapKey(key("T"));
    b->tapKey(key("O"));
    QCOMPARE(game->hooks, QStringList{QStringLiteral("won")});
    QCOMPARE(b->statusText(), QStringLiteral("O: acierto. ¡Acertaste! Gato."));

    // A lost word names itself, as the board shows it.
    auto lost = f.open(QStringLiteral("sol"));
    for (const char *miss : {"A", "B", "C", "D", "E", "F", "G", "H", "I"})
        lost->board()->tapKey(key(miss));
    QCOMPARE(lost->board()->statusText(), QStringLiteral("I: fallo. 9 de 10 fallos. Palabra: hueco, hueco, hueco; 3 letras."));
    lost->board()->tapKey(key("J"));
    QCOMPARE(lost->board()->statusText(), QStringLiteral("J: fallo. 10 de 10 fallos. Perdiste: la palabra era sol."));
}

QTEST_MAIN(tst_speech)
#include "tst_speech.moc"
