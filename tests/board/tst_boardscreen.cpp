// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardScreen.h"
#include "Browser.h"
#include "GallowsStages.h"
#include "PersistentStore.h"
#include "RandomSource.h"
#include "RatingService.h"
#include "Scheduler.h"
#include "ScreenStack.h"
#include "StoreKeys.h"
#include "TestBoard.h"
#include "TestContext.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

namespace {

using Fixture = BoardFixture;

void tapLetters(BoardScreen &board, QStringView letters)
{
    for (const QChar c : letters)
        board.board()->tapKey(KeyboardLayout::indexOfLetter(QString(c)));
}

QStringList shownLetters(const BoardScreen &board)
{
    QStringList shown;
    for (int i = 0; i < WordBoardGeometry::letterLabelCount; ++i)
        shown << (board.board()->isLetterShown(i) ? board.board()->letterTexts().at(i) : QStringLiteral("."));
    return shown;
}

} // namespace

class tst_boardscreen : public QObject
{
    Q_OBJECT
private slots:
    void freshBoard();
    void revealCapitalisesFirstLetter();
    void longWordGetsNoBoard();
    void showAnswer_data();
    void showAnswer();
    void leavingDropsTheResult();
    void soundFollowsTheSwitch_data();
    void soundFollowsTheSwitch();
    void hiddenKeyTakesNoTap();
    void hardwareKeyboard();
    void blockedLetters();
    void backButtonAnswersOnce();
    void lenientKeys_data();
    void lenientKeys();
    void missedLettersInOrder();
    void hintChoiceAndCost_data();
    void hintChoiceAndCost();
    void hintLimits();
};

void tst_boardscreen::freshBoard()
{
    Fixture f;
    auto board = f.open(QStringLiteral("casa"));
    QCOMPARE(board->board()->slotCount(), 4);
    QCOMPARE(board->board()->letterTexts(), (QStringList{"c", "a", "s", "a", "", "", "", "", "", "", ""}));
    QCOMPARE(shownLetters(*board).join(QString()), QStringLiteral("..........."));
    QCOMPARE(board->board()->wordAccessibleName(), QStringLiteral("Palabra: hueco, hueco, hueco, hueco; 4 letras"));
    // The first miss plays stage 1 from frame 1.
    tapLetters(*board, u"B");
    QCOMPARE(board->board()->gallows().currentFrame(), 1);
    QVERIFY(board->board()->gallows().isPlaying());
    QVERIFY(!board->board()->isKeyShown(1));
    QCOMPARE(board->board()->placement()->keyboardX(), (800 - board->board()->placement()->keyboardWidth()) / 2);
}

void tst_boardscreen::revealCapitalisesFirstLetter()
{
    Fixture f;
    auto board = f.open(QStringLiteral("mamá"));
    tapLetters(*board, u"M");
    QCOMPARE(shownLetters(*board).mid(0, 4), (QStringList{"M", ".", "m", "."}));
    tapLetters(*board, u"Á");
    QCOMPARE(board->board()->wordAccessibleName(), QStringLiteral("Palabra: M, hueco, m, á; 4 letras"));
    tapLetters(*board, u"A");
    QCOMPARE(board->board()->wordAccessibleName(), QStringLiteral("Palabra: M, a, m, á; 4 letras"));
    QCOMPARE(board->hooks, QStringList{"won"});
}

void tst_boardscreen::longWordGetsNoBoard()
{
    Fixture f;
    auto board = f.open(QStringLiteral("sol"));
    board->board()->startWord(QStringLiteral("paralelepípedo"));
    board->board()->buildWordBoard();
    // The old word's slots and letters stay as they were.
    QCOMPARE(board->board()->slotCount(), 3);
    QCOMPARE(board->board()->letterTexts().mid(0, 4), (QStringList{"s", "o", "l", ""}));
}

void tst_boardscreen::showAnswer_data()
{
    QTest::addColumn<QString>("taps");
    QTest::addColumn<QString>("shown");
    QTest::newRow("first letter never guessed") << "OBDEFGHIJKL"
                                                << "casa";
    QTest::newRow("first letter guessed") << "CBDEFGHIJKL"
                                          << "Casa";
}

void tst_boardscreen::showAnswer()
{
    QFETCH(QString, taps);
    QFETCH(QString, shown);

    Fixture f;
    auto board = f.open(QStringLiteral("casa"));
    tapLetters(*board, taps);
    QCOMPARE(board->hooks, QStringList{"lost"});
    QCOMPARE(board->board()->engine().mistakes(), 10);

    // Every key gone, the whole word at once, nothing past its end.
    for (int i = 0; i < KeyboardLayout::keyCount; ++i)
        QVERIFY(!board->board()->isKeyShown(i));
    QCOMPARE(shownLetters(*board).mid(0, 4).join(QString()), shown);
    QCOMPARE(board->board()->letterTexts().mid(4), QStringList(7, QString()));

    f.scheduler.advance(2499ms);
    QCOMPARE(board->hooks, QStringList{"lost"});
    f.scheduler.advance(1ms);
    QCOMPARE(board->hooks, (QStringList{"lost", "result"}));
}

void tst_boardscreen::leavingDropsTheResult()
{
    Fixture f;
    auto board = f.open(QStringLiteral("sol"));
    tapLetters(*board, u"ABCDEFGHIJ");
    QCOMPARE(board->hooks, QStringList{"lost"});
    board->leave();
    f.scheduler.advance(5s);
    QCOMPARE(board->hooks, QStringList{"lost"});
    QCOMPARE(f.scheduler.pendingCount(), 0);
}

void tst_boardscreen::soundFollowsTheSwitch_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("heard");
    QTest::newRow("ja") << QVariant(QStringLiteral("ja")) << true;
    QTest::newRow("nein") << QVariant(QStringLiteral("nein")) << false;
    QTest::newRow("nothing stored") << QVariant() << false;
    QTest::newRow("Ja") << QVariant(QStringLiteral("Ja")) << false;
}

void tst_boardscreen::soundFollowsTheSwitch()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, heard);

    Fixture f;
    if (stored.isValid())
        f.store.set(StoreKeys::soundOn, stored.toString());
    auto board = f.open(QStringLiteral("a"));
    tapLetters(*board, u"A");
    auto lost = f.open(QStringLiteral("sol"));
    tapLetters(*lost, u"ABCDEFGHIJ");
    const QList<Sound> expected = heard ? QList<Sound>{Sound::Win, Sound::Lose} : QList<Sound>{};
    QCOMPARE(f.sound.played, expected);

    // Read at the moment it plays.
    f.store.set(StoreKeys::soundOn, StoreKeys::soundOnValue);
    f.sound.played.clear();
    auto next = f.open(QStringLiteral("a"));
    tapLetters(*next, u"A");
    QCOMPARE(f.sound.played, QList<Sound>{Sound::Win});
}

void tst_boardscreen::hiddenKeyTakesNoTap()
{
    Fixture f;
    auto board = f.open(QStringLiteral("casa"));
    tapLetters(*board, u"BB");
    QCOMPARE(board->board()->engine().mistakes(), 1);
    tapLetters(*board, u"AA");
    QCOMPARE(board->board()->engine().foundCount(), 2);
    // Neighbours stay.
    QVERIFY(board->board()->isKeyShown(2));
    QCOMPARE(board->board()->placement()->keyboardGeometry().keys.at(2).x(), board->board()->placement()->keyboardGeometry().keys.at(1).right() + 8);
}

void tst_boardscreen::hardwareKeyboard()
{
    Fixture f;
    auto board = f.open(QStringLiteral("mamá"));
    board->board()->typeText(QStringLiteral("m"));
    QVERIFY(!board->board()->isKeyShown(12));
    QCOMPARE(board->board()->engine().foundCount(), 2);
    board->board()->typeText(QStringLiteral("M")); // its key is gone
    board->board()->typeText(QStringLiteral("ä")); // no key for it
    board->board()->typeText(QStringLiteral("1"));
    QCOMPARE(board->board()->engine().mistakes(), 0);

    // A dead accent waits for its letter; a shift in between changes nothing.
    QVERIFY(board->board()->typeKey(Qt::Key_Dead_Acute, QString()));
    QVERIFY(!board->board()->typeKey(Qt::Key_Shift, QString()));
    QVERIFY(board->board()->typeKey(Qt::Key_A, QStringLiteral("a")));
    QVERIFY(!board->board()->isKeyShown(26));
    QVERIFY(board->board()->isKeyShown(0));
    QCOMPARE(board->board()->wordAccessibleName(), QStringLiteral("Palabra: M, hueco, m, á; 4 letras"));
    // An accent that makes no key's letter leaves the plain one.
    QVERIFY(board->board()->typeKey(Qt::Key_Dead_Tilde, QString()));
    QVERIFY(board->board()->typeKey(Qt::Key_X, QStringLiteral("x")));
    QVERIFY(!board->board()->isKeyShown(23));
    QVERIFY(!board->board()->typeKey(Qt::Key_Space, QStringLiteral(" ")));

    board->board()->typeText(QStringLiteral("a"));
    QCOMPARE(board->hooks, QStringList{"won"});
    // With the game over, typing does nothing.
    board->board()->typeText(QStringLiteral("b"));
    QVERIFY(board->board()->isKeyShown(1));
}

void tst_boardscreen::lenientKeys_data()
{
    QTest::addColumn<bool>("lenient");
    QTest::addColumn<int>("keys");
    QTest::addColumn<QString>("afterA"); // the board after the keys the test plays

    QTest::newRow("off: today's 33 keys") << false << 33 << "Palabra: hueco, hueco, á, hueco; 4 letras";
    QTest::newRow("on: 27 plain keys") << true << 27 << "Palabra: hueco, a, á, u; 4 letras";
}

// "Tildes flexibles" from the store: 27 keys, and typed accented letters and
// dead keys played as their plain key; off, the game is today's.
void tst_boardscreen::lenientKeys()
{
    QFETCH(bool, lenient);
    QFETCH(int, keys);
    QFETCH(QString, afterA);
    Fixture f;
    f.store.set(StoreKeys::lenientAccents, lenient ? StoreKeys::soundOnValue : StoreKeys::soundOffValue);
    auto board = f.open(QStringLiteral("Ñaáu"));
    Board &b = *board->board();
    QCOMPARE(b.lenientAccents(), lenient);
    QCOMPARE(b.placement()->keyboardGeometry().keys.size(), keys);
    QCOMPARE(b.keys()->rowCount(), keys);
    QCOMPARE(b.keyLetters().size(), keys);

    // A dead acute and a: á's own key (not a), or A, which finds a and á.
    QVERIFY(b.typeKey(Qt::Key_Dead_Acute, QString()));
    QVERIFY(b.typeKey(Qt::Key_A, QStringLiteral("a")));
    QCOMPARE(b.engine().mistakes(), 0);
    QCOMPARE(b.isKeyShown(0), !lenient);
    // ü typed: Ü's key, a miss; or U, which finds u.
    QVERIFY(b.typeKey(Qt::Key_Dead_Diaeresis, QString()));
    QVERIFY(b.typeKey(Qt::Key_U, QStringLiteral("u")));
    QCOMPARE(b.engine().mistakes(), lenient ? 0 : 1);
    QCOMPARE(b.wordAccessibleName(), afterA);
    // A dead tilde and n is Ñ, never N.
    QVERIFY(b.typeKey(Qt::Key_Dead_Tilde, QString()));
    QVERIFY(b.typeKey(Qt::Key_N, QStringLiteral("n")));
    QVERIFY(b.isKeyShown(KeyboardLayout::indexOfLetter(QStringLiteral("N"), b.keySet())));
    QVERIFY(!b.isKeyShown(KeyboardLayout::indexOfLetter(QStringLiteral("Ñ"), b.keySet())));
    if (lenient) {
        QCOMPARE(board->hooks, QStringList{"won"});
        QCOMPARE(b.letterTexts().mid(0, 4), (QStringList{"Ñ", "a", "á", "u"})); // as written
    }
}

void tst_boardscreen::missedLettersInOrder()
{
    Fixture f;
    auto board = f.open(QStringLiteral("casa"));
    Board &b = *board->board();
    QSignalSpy changed(&b, &Board::missedChanged);
    QCOMPARE(b.missedText(), QStringLiteral("Fallos:"));
    QCOMPARE(b.missedAccessibleName(), QStringLiteral("Fallos: ninguno"));
    tapLetters(*board, u"WCKAX");
    QCOMPARE(b.missedLetters(), (QStringList{"W", "K", "X"}));
    QCOMPARE(b.missedText(), QStringLiteral("Fallos: W K X"));
    QCOMPARE(b.missedAccessibleName(), QStringLiteral("Fallos: W, K, X"));
    QCOMPARE(changed.count(), 3);
    // The wiped gallows of a won word, and each new word, start with none.
    b.showGallowsStage(0);
    QCOMPARE(b.missedText(), QStringLiteral("Fallos:"));
    tapLetters(*board, u"B");
    b.startWord(QStringLiteral("sol"));
    QVERIFY(b.missedLetters().isEmpty());
}

void tst_boardscreen::hintChoiceAndCost_data()
{
    QTest::addColumn<double>("draw");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("status");

    // "gatas" after the miss of B: the hidden letters G, A, T, S, chosen by the draw.
    QTest::newRow("first") << 0.0 << "G"
                           << "G...."
                           << "Pista: G. 2 de 10 fallos. Palabra: G, hueco, hueco, hueco, hueco; 5 letras.";
    QTest::newRow("second, in both places") << 0.25 << "A"
                                            << ".a.a."
                                            << "Pista: A. 2 de 10 fallos. Palabra: hueco, a, hueco, a, hueco; 5 letras.";
    QTest::newRow("last") << 0.99 << "S"
                          << "....s"
                          << "Pista: S. 2 de 10 fallos. Palabra: hueco, hueco, hueco, hueco, s; 5 letras.";
}

// A hint uncovers every place of one still-hidden letter, chosen by the
// random source among them, and costs a miss: the gallows' next stage; its
// key goes, and the missed letters stay the letters missed.
void tst_boardscreen::hintChoiceAndCost()
{
    QFETCH(double, draw);
    QFETCH(QString, letter);
    QFETCH(QString, shown);
    QFETCH(QString, status);
    Fixture f;
    f.store.set(StoreKeys::hintsOn, StoreKeys::soundOnValue);
    auto board = f.open(QStringLiteral("gatas"));
    Board &b = *board->board();
    QVERIFY(b.hintShown());
    tapLetters(*board, u"B");
    QVERIFY(b.hintOffered());
    f.random.setValues({draw});
    QSignalSpy played(&b, &Board::guessPlayed);
    b.takeHint();
    QCOMPARE(played.count(), 1);
    QCOMPARE(shownLetters(*board).join(QString()).left(5), shown);
    QCOMPARE(b.engine().mistakes(), 2);
    QCOMPARE(b.gallows().currentFrame(), GallowsStages::firstFrames[1]); // stage 2
    QVERIFY(!b.isKeyShown(KeyboardLayout::indexOfLetter(letter)));
    QCOMPARE(b.lastPlayedKey(), KeyboardLayout::indexOfLetter(letter));
    QCOMPARE(b.missedLetters(), QStringList{"B"});
    QCOMPARE(b.statusText(), status);
    QVERIFY(board->hooks.isEmpty());
}

void tst_boardscreen::hintLimits()
{
    {
        // Off, there is none.
        Fixture f;
        auto board = f.open(QStringLiteral("gato"));
        QVERIFY(!board->board()->hintShown());
        QVERIFY(!board->board()->hintOffered());
        board->board()->takeHint();
        QCOMPARE(board->board()->engine().mistakes(), 0);
        QVERIFY(board->board()->placement()->hintRect().isEmpty());
    }
    Fixture f;
    f.store.set(StoreKeys::hintsOn, StoreKeys::soundOnValue);
    auto board = f.open(QStringLiteral("gato"));
    Board &b = *board->board();
    QVERIFY(!b.placement()->hintRect().isEmpty());
    QSignalSpy offered(&b, &Board::hintChanged);
    // Eight misses leave room for a hint's; the ninth does not.
    tapLetters(*board, u"BCDEFHIJ");
    QCOMPARE(b.engine().mistakes(), 8);
    QVERIFY(b.hintOffered());
    tapLetters(*board, u"K");
    QVERIFY(!b.hintOffered());
    QVERIFY(offered.count() > 0);
    b.takeHint();
    QCOMPARE(b.engine().mistakes(), 9);
    QCOMPARE(shownLetters(*board).join(QString()).left(4), QStringLiteral("...."));

    // With one letter left to find, none is offered.
    Fixture g;
    g.store.set(StoreKeys::hintsOn, StoreKeys::soundOnValue);
    auto other = g.open(QStringLiteral("casa"));
    tapLetters(*other, u"CS");
    QVERIFY(!other->board()->hintOffered());
    other->board()->takeHint();
    QCOMPARE(other->board()->engine().mistakes(), 0);
    QVERIFY(other->hooks.isEmpty());
    // Nor once the game is over, nor while letters are blocked.
    tapLetters(*other, u"A");
    QCOMPARE(other->hooks, QStringList{"won"});
    QVERIFY(!other->board()->hintOffered());
    other->board()->startWord(QStringLiteral("sol"));
    other->board()->buildWordBoard();
    other->board()->showAllKeys();
    QVERIFY(other->board()->hintOffered());
    other->board()->setLettersBlocked(true);
    QVERIFY(!other->board()->hintOffered());
    // A lost word's keys go, and the button with them.
    QVERIFY(other->board()->hintShown());
    other->board()->showAnswer();
    QVERIFY(!other->board()->hintShown());
    QVERIFY(other->board()->hintsOn());
}

void tst_boardscreen::blockedLetters()
{
    Fixture f;
    auto board = f.open(QStringLiteral("casa"));
    board->board()->setLettersBlocked(true);
    board->board()->tapKey(0);
    board->board()->typeText(QStringLiteral("c"));
    QVERIFY(board->board()->isKeyShown(0));
    QVERIFY(board->board()->isKeyShown(2));
    QCOMPARE(board->board()->engine().foundCount(), 0);
    board->board()->setLettersBlocked(false);
    board->board()->typeText(QStringLiteral("c"));
    QCOMPARE(board->board()->engine().foundCount(), 1);
}

void tst_boardscreen::backButtonAnswersOnce()
{
    Fixture f;
    auto board = f.open(QStringLiteral("casa"));
    board->board()->tapBackButton();
    board->board()->tapBackButton();
    QCOMPARE(board->hooks, QStringList{"back"});
}

QTEST_GUILESS_MAIN(tst_boardscreen)
#include "tst_boardscreen.moc"
