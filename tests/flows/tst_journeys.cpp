// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One player's life with the game, played through the real pages from the
// first start: a single-player run, a two-player match, a category of their
// own, the statistics and the sound switch, and restarts of the app. Each test
// goes on from where the one before left the game, on the same data.
#include "GameHarness.h"
#include "PlayerSteps.h"

#include "BoardScreen.h"
#include "CategoryChooserScreen.h"
#include "CategoryEditorScreen.h"
#include "GameScreen.h"
#include "HomeScreen.h"
#include "MatchGameScreen.h"
#include "MatchResultScreen.h"
#include "NewCategoryScreen.h"
#include "NewWordScreen.h"
#include "OwnCategoryScreen.h"
#include "PersistentStore.h"
#include "RunResultScreen.h"
#include "ScreenStack.h"
#include "SettingsScreen.h"
#include "StatisticsScreen.h"
#include "StoreKeys.h"
#include "WordChangeScreen.h"
#include "WordEntryScreen.h"
#include "WordListScreen.h"

#include <QAccessible>
#include <QBarSeries>
#include <QBarSet>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

namespace {

using namespace PlayerSteps;

// A missing key, or one that holds no number, gives -1, so it cannot pass for a counter that
// stands at 0.
qint64 number(GameHarness &h, QStringView key)
{
    return h.store().get(key).number().value_or(-1);
}

// Always in the order played, won, lost. In the totals compared below, the first is the sum of the
// other two.
QList<qint64> counters(GameHarness &h)
{
    return {number(h, StoreKeys::gamesPlayed), number(h, StoreKeys::gamesWon), number(h, StoreKeys::gamesLost)};
}

// The marker keeps a key without a list apart from a key whose list is empty.
QStringList storedList(GameHarness &h, QStringView key)
{
    const StoredList list = h.store().get(key).list();
    return list ? *list : QStringList{QStringLiteral("<none>")};
}

} // namespace

// Qt Test runs private slots only, so oneLongSession is the single test it starts. The steps are
// plain private functions that share m_dir and m_h and rely on the counters, records and
// categories left by the steps before them.
class tst_journeys : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed first, while the directory it works on still
    // exists.
    std::unique_ptr<GameHarness> m_h;

    // Every harness gets the same directory, which is what makes a new one a restart of the app
    // and not a first start.
    GameHarness::Setup onOurData() const { return GameHarness::Setup{.dataDir = m_dir.path()}; }

private slots:
    // One long session as a player lives it, step by step: each step starts
    // where the one before ended, on one data directory, so the session ends
    // at its first failure instead of failing on in the steps after it.
    void oneLongSession()
    {
        QVERIFY(m_dir.isValid());
        // Built only once the directory is known to be valid. This one harness serves the first
        // four steps; the last step ends it.
        m_h = std::make_unique<GameHarness>(onOurData());
        using Step = void (tst_journeys::*)();
        // The order is part of the test: the totals run from 4 games after the first step to 7
        // after the own category and 9 after the silent run, and a step moved or left out would
        // shift those that follow.
        for (Step step : {&tst_journeys::firstStartSinglePlayerRun, &tst_journeys::twoPlayerMatchOfThreeWords,
                          &tst_journeys::ownCategoryMadeAndPlayed, &tst_journeys::statisticsThenSoundOff,
                          &tst_journeys::restartKeepsWhatWasSaved}) {
            (this->*step)();
            // A failed QVERIFY or QCOMPARE returns only from the step it stands in, so the loop
            // has to ask for itself whether to go on.
            if (QTest::currentTestFailed())
                return;
            // However the player went, the stack kept its bound.
            if (m_h) {
                // Checked after the first four steps; the last one has reset m_h by the time it
                // returns.
                QVERIFY(m_h->deepestStack() <= ScreenStack::maxDepth);
                QVERIFY(!m_h->stackRepeatedAKind());
            }
        }
    }

private:
    void firstStartSinglePlayerRun()
    {
        GameHarness &h = *m_h;
        h.start();
        QVERIFY(h.top<HomeScreen>());
        QCOMPARE(text(h, "playButton"), QStringLiteral("Jugar"));

        QVERIFY(h.tap("playButton"));
        QVERIFY(h.top<CategoryChooserScreen>());
        QCOMPARE(text(h, "actionBarTitle"), QStringLiteral("Seleccione una categoría"));
        // The first start has filled in the ten categories.
        const QStringList builtIn{"Países", "Animales", "Celebridad", "Marcas", "Alimento",
                                  "Ciudades", "Química", "Atletas", "Historietas", "Músicos"};
        QCOMPARE(rowTitles(h), builtIn);

        // Four different animals (of the 49 of ten letters or fewer).
        h.random().setValues({0.1, 0.3, 0.5, 0.7});
        // The random values are set before this tap because the game screen draws its first word
        // on opening. Three won words and one lost use up all four.
        QVERIFY(tapRow(h, "Animales"));
        QVERIFY(h.top<GameScreen>());
        QCOMPARE(text(h, "categoryLbl"), QStringLiteral("Animales"));
        QCOMPARE(text(h, "roundLbl"), QStringLiteral("Partida: 0"));
        QCOMPARE(text(h, "recordLbl"), QStringLiteral("Récord: 0"));

        QStringList played;
        for (int won = 1; won <= 3; ++won) {
            // One second for each won word makes the three seconds of play that the result screen
            // counts later.
            h.advance(1s);
            played << winWord(h);
            QCOMPARE(text(h, "roundLbl"), QStringLiteral("Partida: %1").arg(won));
            // The label keeps the record from before this run, even as the stored one climbs to 3.
            QCOMPARE(text(h, "recordLbl"), QStringLiteral("Récord: 0"));
            // The keys are back for the next word after a win, whereas after the loss below none
            // is left showing.
            QCOMPARE(keysShown(h), 33);
        }
        QCOMPARE(h.sound().played, QList<Sound>(3, Sound::Win));
        // The store files this category under "Tiere", not under the title on the screen, and its
        // used words likewise.
        QCOMPARE(number(h, StoreKeys::record(u"Tiere")), 3);

        const QString last = loseWord(h);
        played << last;
        QCOMPARE(keysShown(h), 0);
        // No letter of it was found, so all of it is in small letters.
        QCOMPARE(shownWord(h), last);
        QCOMPARE(h.sound().played.last(), Sound::Lose);
        // Stopping one millisecond short and then adding it pins the wait to 2500 ms exactly.
        h.advance(2499ms);
        QVERIFY(h.top<GameScreen>());
        h.advance(1ms);
        QVERIFY(h.top<RunResultScreen>());
        // Three seconds of play and the two ticks of the wait after the loss.
        QCOMPARE(text(h, "lbl2"), QStringLiteral("Tiempo requerido: 5 segundo"));
        QCOMPARE(text(h, "lbl3"), QStringLiteral("Partidas ganó: 3"));
        QCOMPARE(text(h, "lbl4"), QStringLiteral("Récord actual: \n3"));

        QVERIFY(h.tap("menueBtn"));
        QVERIFY(h.top<HomeScreen>());
        QCOMPARE(counters(h), QList<qint64>({4, 3, 1}));
        // The list of used words begins with the entry "nix", followed by the words in the order
        // they were played, the lost one included.
        QCOMPARE(storedList(h, StoreKeys::usedWords(u"Tiere")), QStringList{"nix"} + played);
        // A set drops duplicates, so equal sizes mean that no word came twice.
        QCOMPARE(played.size(), QSet<QString>(played.cbegin(), played.cend()).size());
    }

    void twoPlayerMatchOfThreeWords()
    {
        GameHarness &h = *m_h;
        QVERIFY(h.top<HomeScreen>());
        // The match keeps its own scores. These counters are taken now to show at the end that it
        // left the single-player ones alone.
        const QList<qint64> singlePlayer = counters(h);
        // The run before left three wins and a loss in this list.
        h.sound().played.clear();

        struct Turn
        {
            QString typer, word, guesser;
            bool won;
            QString scores;
        };
        // The scores are player 1, player 2 and games so far. Only a guesser who finds the word
        // scores: player 2 gets a point in the first game and the third, and the lost second game
        // gives nobody one, not even the player who typed the word. The two swap roles after each
        // game.
        const Turn turns[] = {
            {"Jugador 1", "Casa", "Jugador 2", true, "0 1 1"},
            {"Jugador 2", "Mesa", "Jugador 1", false, "0 1 2"},
            {"Jugador 1", "Ñandú", "Jugador 2", true, "0 2 3"},
        };
        QVERIFY(h.tap("twoPlayerButton"));
        int game = 0;
        for (const Turn &turn : turns) {
            ++game;
            QVERIFY(h.top<WordEntryScreen>());
            QCOMPARE(text(h, "lbl1"), turn.typer);
            // Typing goes to whatever has the focus, so the input must hold it without being
            // tapped first.
            QVERIFY(h.item("txti1")->hasActiveFocus());
            h.type(turn.word);
            QVERIFY(h.tap("button1"));
            QVERIFY(h.top<MatchGameScreen>());
            QCOMPARE(text(h, "roundLbl"), turn.guesser);
            QCOMPARE(text(h, "recordLbl"), QStringLiteral("Partida: %1").arg(game));

            if (turn.won) {
                QCOMPARE(winWord(h), turn.word.toLower());
            } else {
                QCOMPARE(loseWord(h), turn.word.toLower());
                QCOMPARE(shownWord(h), turn.word.toLower());
                // A lost game shows its word for this long before the result opens; after a won
                // one the test needs no such wait.
                h.advance(2500ms);
            }
            QVERIFY(h.top<MatchResultScreen>());
            const QStringList scores = turn.scores.split(u' ');
            QCOMPARE(text(h, "lbl2"), QStringLiteral("Puntuación Jugador 1: ") + scores[0]);
            QCOMPARE(text(h, "lbl3"), QStringLiteral("Puntuación Jugador 2: ") + scores[1]);
            QCOMPARE(text(h, "lbl4"), QStringLiteral("Total partidas: ") + scores[2]);
            // The first two results lead on to the next word, the third back to the menu.
            QVERIFY(h.tap(game < 3 ? "neueRunde" : "menueBtn"));
        }
        QVERIFY(h.top<HomeScreen>());
        QCOMPARE(h.sound().played, QList<Sound>({Sound::Win, Sound::Lose, Sound::Win}));
        QCOMPARE(counters(h), singlePlayer);
        QCOMPARE(number(h, StoreKeys::record(u"Tiere")), 3);
    }

    void ownCategoryMadeAndPlayed()
    {
        GameHarness &h = *m_h;
        QVERIFY(h.top<HomeScreen>());
        const QList<qint64> before = counters(h);

        QVERIFY(h.tap("categoriesButton"));
        QVERIFY(h.top<CategoryEditorScreen>());
        // The ten built-in categories and the row that adds one.
        QCOMPARE(rowTitles(h).size(), 11);
        QVERIFY(tapRow(h, "Categoría separada"));
        QVERIFY(h.top<NewCategoryScreen>());
        QVERIFY(h.item("neueKategorie")->hasActiveFocus());
        h.type("Frutas");
        QVERIFY(h.tap("save"));
        QVERIFY(h.top<CategoryEditorScreen>());
        // The new category goes in ahead of the add row, which stays last. That puts "Frutas" at
        // row 10.
        QCOMPARE(rowTitles(h).mid(9), QStringList({"Músicos", "Frutas", "Categoría separada"}));

        QVERIFY(tapRow(h, "Frutas"));
        QVERIFY(h.top<WordListScreen>());
        // Here the example is a real stored word of the new category, which is why a word can be
        // added after it and why it can itself be changed below.
        QCOMPARE(rowTitles(h), QStringList({"Añadir nueva palabra", "Ejemplo"}));
        QVERIFY(tapRow(h, "Añadir nueva palabra"));
        QVERIFY(h.top<NewWordScreen>());
        QVERIFY(h.item("neuesWort")->hasActiveFocus());
        h.type("Manzana");
        QVERIFY(h.tap("save"));
        QVERIFY(h.top<WordListScreen>());
        QCOMPARE(rowTitles(h), QStringList({"Añadir nueva palabra", "Ejemplo", "Manzana"}));

        QVERIFY(tapRow(h, "Ejemplo"));
        QVERIFY(h.top<WordChangeScreen>());
        QCOMPARE(text(h, "deutschesWort"), QStringLiteral("Ejemplo"));
        QVERIFY(h.item("deutschesWort")->hasActiveFocus());
        // With everything selected, the typing replaces "Ejemplo" instead of adding to it.
        QTest::keySequence(h.window(), QKeySequence::SelectAll);
        h.type("Pera");
        QVERIFY(h.tap("save"));
        QVERIFY(h.top<WordListScreen>());
        QCOMPARE(rowTitles(h), QStringList({"Añadir nueva palabra", "Pera", "Manzana"}));
        QCOMPARE(storedList(h, u"Frutas"), QStringList({"Pera", "Manzana"}));

        QVERIFY(h.tap("Back"));
        QVERIFY(h.top<CategoryEditorScreen>());
        QVERIFY(h.tap("Back"));
        QVERIFY(h.top<HomeScreen>());

        // Played from the chooser: its two words only. The third draw finds
        // both played, starts the category afresh and draws again a moment later.
        QVERIFY(h.tap("playButton"));
        QVERIFY(h.top<CategoryChooserScreen>());
        QCOMPARE(rowTitles(h).last(), QStringLiteral("Frutas"));
        QCOMPARE(row(h, 10)->property("description").toString(), QStringLiteral("Categoría separada:Frutas"));
        // With two words, 0.1 picks "Pera" and 0.9 "Manzana". The third value belongs to the draw
        // that finds nothing unplayed, the fourth to the repeated draw, which picks "Pera" again.
        h.random().setValues({0.1, 0.9, 0.1, 0.1});
        QVERIFY(tapRow(h, "Frutas"));
        QVERIFY(h.top<OwnCategoryScreen>());
        QCOMPARE(text(h, "categoryLbl"), QStringLiteral("Frutas"));
        QCOMPARE(winWord(h), QStringLiteral("pera"));
        QCOMPARE(winWord(h), QStringLiteral("manzana"));
        // The list is already cleared at this point, but the next word only comes after the 800 ms
        // below.
        QCOMPARE(storedList(h, StoreKeys::usedWords(u"Frutas")), QStringList{"nix"});
        h.advance(800ms);
        QCOMPARE(board(h)->board()->engine().word(), QStringLiteral("pera"));
        QCOMPARE(storedList(h, StoreKeys::usedWords(u"Frutas")), QStringList({"nix", "pera"}));
        QCOMPARE(text(h, "roundLbl"), QStringLiteral("Partida: 2"));

        // Leaving counts the game in play as lost.
        h.pressBack();
        QVERIFY(h.top<CategoryChooserScreen>());
        // Two won words and the one abandoned, so {4, 3, 1} becomes {7, 5, 2}.
        QCOMPARE(counters(h), QList<qint64>({before[0] + 3, before[1] + 2, before[2] + 1}));
        QCOMPARE(number(h, StoreKeys::record(u"Frutas")), 2);
        QVERIFY(h.tap("Back"));
        QVERIFY(h.top<HomeScreen>());
    }

    void statisticsThenSoundOff()
    {
        GameHarness &h = *m_h;
        QVERIFY(h.top<HomeScreen>());

        // The single-player games so far, and none of the match.
        QVERIFY(h.tap("statisticsButton"));
        QVERIFY(h.top<StatisticsScreen>());
        QVERIFY(h.showFrames());
        QQuickItem *chart = h.item("columnchart1");
        QVERIFY(chart && chart->isVisible());
        QAbstractSeries *series = nullptr;
        // QQuickItem has no series method of its own, so the chart's is called by name through the
        // meta-object. If the call fails, or there is no series, the checks here stop the step
        // before anything is read from it.
        QVERIFY(QMetaObject::invokeMethod(chart, "series", Q_RETURN_ARG(QAbstractSeries *, series), Q_ARG(int, 0)));
        auto *columns = qobject_cast<QBarSeries *>(series);
        QVERIFY(columns && columns->count() == 1);
        const QBarSet *bars = columns->barSets().first();
        // One set with three bars: played, won and lost.
        QCOMPARE(QList<qreal>({bars->at(0), bars->at(1), bars->at(2)}), QList<qreal>({7, 5, 2}));
        QCOMPARE(QAccessible::queryAccessibleInterface(chart)->text(QAccessible::Name),
                 QStringLiteral("Total partidas: 7, Partidas ganó: 5, Partidas perdido: 2"));
        QVERIFY(h.tap("Back"));

        QVERIFY(h.tap("settingsButton"));
        QVERIFY(h.top<SettingsScreen>());
        QQuickItem *sound = h.item("soundAnAus");
        QVERIFY(sound->property("checked").toBool());
        QVERIFY(h.tap(sound));
        QVERIFY(!sound->property("checked").toBool());
        // The switch changes the value in the store at once. Whether it outlives the app depends
        // on a later save, as the restarts show.
        QCOMPARE(h.store().get(StoreKeys::soundOn).text(), StoreKeys::soundOffValue.toString());
        QVERIFY(h.tap("Back"));

        // A won and a lost game, both silent.
        h.sound().played.clear();
        QVERIFY(h.tap("playButton"));
        h.random().setValues({0.2, 0.4});
        QVERIFY(tapRow(h, "Animales"));
        QVERIFY(h.top<GameScreen>());
        QCOMPARE(text(h, "recordLbl"), QStringLiteral("Récord: 3"));
        // Which animals come up does not matter here; the check only turns down a result that
        // begins with '<'.
        QVERIFY(!winWord(h).startsWith(u'<'));
        QCOMPARE(text(h, "roundLbl"), QStringLiteral("Partida: 1"));
        QVERIFY(!loseWord(h).startsWith(u'<'));
        h.advance(2500ms);
        QVERIFY(h.top<RunResultScreen>());
        QCOMPARE(h.sound().played, QList<Sound>());
        // This run won a single word, which must not lower the record of 3.
        QCOMPARE(text(h, "lbl4"), QStringLiteral("Récord actual: \n3"));
        QVERIFY(h.tap("menueBtn"));
        // One win and one loss on top of {7, 5, 2}.
        QCOMPARE(counters(h), QList<qint64>({9, 6, 3}));
    }

    void restartKeepsWhatWasSaved()
    {
        // The app ends without going to the background: what the game
        // screens and the editor saved is there, and the sound switch too,
        // since the games saved after it was turned off.
        m_h.reset();
        {
            // Each start has a block of its own, so that one harness is gone before the next opens
            // the same directory.
            GameHarness h(onOurData());
            h.start();
            QCOMPARE(counters(h), QList<qint64>({9, 6, 3}));
            QCOMPARE(number(h, StoreKeys::record(u"Tiere")), 3);
            QCOMPARE(storedList(h, u"Frutas"), QStringList({"Pera", "Manzana"}));
            QVERIFY(h.tap("playButton"));
            QCOMPARE(rowTitles(h).last(), QStringLiteral("Frutas"));
            h.random().setValues({0.1});
            QVERIFY(tapRow(h, "Frutas"));
            QVERIFY(h.top<OwnCategoryScreen>());
            QCOMPARE(text(h, "recordLbl"), QStringLiteral("Récord: 2"));
            // Leaving the game just begun counts as a loss and is saved, which turns {9, 6, 3}
            // into the {10, 6, 4} found at the next start.
            QVERIFY(h.tap("backBtn"));
            QVERIFY(h.tap("Back"));

            // Turned on, and the app ends at once: nothing saved it.
            QVERIFY(h.tap("settingsButton"));
            QVERIFY(!h.item("soundAnAus")->property("checked").toBool());
            QVERIFY(h.tap("soundAnAus"));
            QCOMPARE(h.store().get(StoreKeys::soundOn).text(), StoreKeys::soundOnValue.toString());
            QVERIFY(h.tap("Back"));
        }
        {
            GameHarness h(onOurData());
            h.start();
            // The sound is off again although the store held it as on when the app ended. The lost
            // game was saved before the switch was touched, so it survived and the switch did not.
            QCOMPARE(h.store().get(StoreKeys::soundOn).text(), StoreKeys::soundOffValue.toString());
            QCOMPARE(counters(h), QList<qint64>({10, 6, 4}));
            QVERIFY(h.tap("settingsButton"));
            QVERIFY(!h.item("soundAnAus")->property("checked").toBool());
            QVERIFY(h.tap("soundAnAus"));
            // This time the app goes to the background before it ends.
            h.app().saveOnDeactivate();
        }
        {
            GameHarness h(onOurData());
            h.start();
            QVERIFY(h.tap("settingsButton"));
            // The same tap as in the block before, but the save on deactivation came after it, so
            // this time the value is kept.
            QVERIFY(h.item("soundAnAus")->property("checked").toBool());
            QCOMPARE(h.store().get(StoreKeys::soundOn).text(), StoreKeys::soundOnValue.toString());
        }
    }
};

// The moc file included below is needed because a class with Q_OBJECT is declared in this source
// file and not in a header.
QTEST_MAIN(tst_journeys)
#include "tst_journeys.moc"
