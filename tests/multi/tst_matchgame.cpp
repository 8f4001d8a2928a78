// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A two-player match played through the real pages: word entry, game on the
// board and the result screen, in turns.
#include "GameHarness.h"

#include "HomeScreen.h"
#include "MatchGameScreen.h"
#include "MatchResultScreen.h"
#include "PersistentStore.h"
#include "StoreKeys.h"
#include "WordEntryScreen.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace std::chrono_literals;

class tst_MatchGame : public QObject
{
    Q_OBJECT
private slots:
    void matchOfThreeWords();
    void leavingTheGame_data();
    void leavingTheGame();
    void statisticsAndDiskUntouched();
};

namespace {

QString textOf(GameHarness &h, const QString &name)
{
    QQuickItem *i = h.item(name);
    return i ? i->property("text").toString() : QStringLiteral("<missing %1>").arg(name);
}

// From the entry screen: type the word and hand it over.
void playWord(GameHarness &h, const QString &word)
{
    QVERIFY(h.top<WordEntryScreen>());
    h.type(word);
    QVERIFY(h.tap(QStringLiteral("button1")));
    QVERIFY(h.top<MatchGameScreen>());
}

// Taps the keys of the letters, as the guesser would.
void tapLetters(GameHarness &h, const QString &letters)
{
    auto *game = h.top<MatchGameScreen>();
    QVERIFY(game);
    const QStringList keys = game->board()->keyLetters();
    const QStringList clips = game->board()->keyClipNames();
    for (const QChar c : letters) {
        const qsizetype k = keys.indexOf(QString(c).toUpper());
        QVERIFY2(k >= 0, qPrintable(QString(c)));
        QVERIFY2(h.tap(clips.at(k)), qPrintable(clips.at(k)));
    }
}

const QString tenMisses = QStringLiteral("BJKÑPQVWXZ");

} // namespace

void tst_MatchGame::matchOfThreeWords()
{
    struct Step
    {
        QString word;
        QString typer;   // named on the entry screen
        QString guesser; // named in the game's head
        QString letters; // what the guesser taps
        bool won;
        QStringList scores; // player 1, player 2, games
    };
    const Step steps[] = {
        {"Casa", "Jugador 1", "Jugador 2", "CAS", true, {"0", "1", "1"}},
        {"Mesa", "Jugador 2", "Jugador 1", tenMisses, false, {"0", "1", "2"}},
        {"Ñandú", "Jugador 1", "Jugador 2", "ÑANDÚ", true, {"0", "2", "3"}},
        {"Pez", "Jugador 2", "Jugador 1", "PEZ", true, {"1", "2", "4"}},
    };

    GameHarness h;
    h.start();
    QVERIFY(h.tap(QStringLiteral("twoPlayerButton")));
    int round = 0;
    for (const Step &step : steps) {
        ++round;
        const QByteArray where = "game " + QByteArray::number(round);
        QCOMPARE(textOf(h, "lbl1"), step.typer);
        playWord(h, step.word);
        QCOMPARE(textOf(h, "roundLbl"), step.guesser);
        QCOMPARE(textOf(h, "recordLbl"), QStringLiteral("Partida: %1").arg(round));
        QCOMPARE(textOf(h, "categoryLbl"), QString());

        h.sound().played.clear();
        tapLetters(h, step.letters);
        if (step.won) {
            // Away on the winning tap.
            QVERIFY2(h.top<MatchResultScreen>(), where);
            QCOMPARE(h.sound().played, QList<Sound>{Sound::Win});
        } else {
            // The whole word shows, no key is left, and the result waits.
            auto *game = h.top<MatchGameScreen>();
            QVERIFY2(game, where);
            QCOMPARE(h.sound().played, QList<Sound>{Sound::Lose});
            for (int i = 0; i < step.word.size(); ++i)
                QVERIFY(h.item(QStringLiteral("wort%1").arg(i + 1))->isVisible());
            for (int k = 0; k < game->board()->keyLetters().size(); ++k)
                QVERIFY(!game->board()->isKeyShown(k));
            h.advance(2499ms);
            QVERIFY2(h.top<MatchGameScreen>(), where);
            h.advance(1ms);
            QVERIFY2(h.top<MatchResultScreen>(), where);
        }
        QCOMPARE(textOf(h, "lbl2"), QStringLiteral("Puntuación Jugador 1: ") + step.scores[0]);
        QCOMPARE(textOf(h, "lbl3"), QStringLiteral("Puntuación Jugador 2: ") + step.scores[1]);
        QCOMPARE(textOf(h, "lbl4"), QStringLiteral("Total partidas: ") + step.scores[2]);
        QCOMPARE(h.stack().depth(), 1);
        QVERIFY(h.tap(QStringLiteral("neueRunde")));
    }
    QCOMPARE(textOf(h, "lbl1"), QStringLiteral("Jugador 1"));
}

void tst_MatchGame::leavingTheGame_data()
{
    QTest::addColumn<bool>("byBackKey");
    QTest::addColumn<bool>("afterLosing");
    QTest::newRow("back button while playing") << false << false;
    QTest::newRow("back key while playing") << true << false;
    QTest::newRow("back button while the word shows") << false << true;
    QTest::newRow("back key while the word shows") << true << true;
}

void tst_MatchGame::leavingTheGame()
{
    QFETCH(bool, byBackKey);
    QFETCH(bool, afterLosing);
    GameHarness h;
    h.start();
    QVERIFY(h.tap(QStringLiteral("twoPlayerButton")));
    playWord(h, QStringLiteral("Casa"));
    tapLetters(h, afterLosing ? tenMisses : QStringLiteral("CB"));
    h.advance(1200ms);
    QVERIFY(h.top<MatchGameScreen>());

    if (byBackKey)
        h.pressBack();
    else
        QVERIFY(h.tap(QStringLiteral("backBtn")));
    QVERIFY(h.top<HomeScreen>());
    QCOMPARE(h.stack().depth(), 1);
    // The game stays counted, nothing else was written, and the wait of a
    // lost word ends with the screen.
    h.advance(5000ms);
    QVERIFY(h.top<HomeScreen>());
    QVERIFY(h.store().get(StoreKeys::matchGames).equals(1));
    QVERIFY(h.store().get(StoreKeys::matchWonPlayer1).equals(0));
    QVERIFY(h.store().get(StoreKeys::matchWonPlayer2).equals(0));
    QVERIFY(h.store().get(StoreKeys::matchTurn).equals(1));
}

void tst_MatchGame::statisticsAndDiskUntouched()
{
    GameHarness h;
    h.start();
    h.store().set(StoreKeys::gamesPlayed, 7);
    h.store().set(StoreKeys::gamesWon, 4);
    h.store().set(StoreKeys::gamesLost, 3);
    const QString file = h.store().filePath();
    QVERIFY(!QFile::exists(file));

    QVERIFY(h.tap(QStringLiteral("twoPlayerButton")));
    for (int game = 0; game < 3; ++game) {
        playWord(h, QStringLiteral("Sol"));
        tapLetters(h, game == 1 ? tenMisses : QStringLiteral("SOL"));
        h.advance(2500ms);
        QVERIFY(h.tap(QStringLiteral("neueRunde")));
    }
    playWord(h, QStringLiteral("Luna"));
    h.pressBack();
    QVERIFY(h.top<HomeScreen>());

    QVERIFY(h.store().get(StoreKeys::gamesPlayed).equals(7));
    QVERIFY(h.store().get(StoreKeys::gamesWon).equals(4));
    QVERIFY(h.store().get(StoreKeys::gamesLost).equals(3));
    h.store().flush();
    QVERIFY(!QFile::exists(file));
}

QTEST_MAIN(tst_MatchGame)
#include "tst_matchgame.moc"
