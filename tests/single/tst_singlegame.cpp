// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CategoryChooserScreen.h"
#include "GameHarness.h"
#include "GameScreen.h"
#include "KeyboardLayout.h"
#include "OwnCategoryScreen.h"
#include "RunResultScreen.h"
#include "StoreKeys.h"

#include <QPointer>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// Twenty animals, all playable; draw k/20 takes word k.
const QStringList animals{"gato", "perro", "vaca", "oveja", "cabra", "burro", "raton", "conejo", "pato", "gallo",
                          "zorro", "lobo", "oso", "tigre", "leon", "mono", "foca", "toro", "cerdo", "pavo"};

QList<double> draws(std::initializer_list<int> indices, int n = 20)
{
    QList<double> values;
    for (int i : indices)
        values << (i + 0.1) / n;
    return values;
}

qint64 counter(GameHarness &h, QStringView key)
{
    return h.store().get(key).number().value_or(0);
}

QStringList storedList(GameHarness &h, const QString &key)
{
    const StoredList list = h.store().get(key).list();
    return list ? *list : QStringList{"<none>"};
}

QString text(GameHarness &h, const char *name)
{
    QQuickItem *i = h.item(QString::fromLatin1(name));
    return i ? i->property("text").toString() : QStringLiteral("<missing>");
}

// Taps every letter of the word in play.
void win(SinglePlayerScreen *s)
{
    const QStringList letters = s->board()->engine().letters();
    for (const QString &l : letters)
        s->board()->tapKey(KeyboardLayout::indexOfLetter(l));
}

// Taps ten letters the word does not hold.
void lose(SinglePlayerScreen *s)
{
    const QStringList letters = s->board()->engine().letters();
    for (int i = 0; i < KeyboardLayout::keyCount && s->board()->engine().mistakes() < 10; ++i)
        if (!letters.contains(KeyboardLayout::letter(i).toLower()))
            s->board()->tapKey(i);
}

} // namespace

// The single-player run through the real pages, with a manual clock.
class tst_singleGame : public QObject
{
    Q_OBJECT

    // From the started home screen: the chooser, then the game on top of it.
    template<class S>
    static S *open(GameHarness &h, const QString &value, const QStringList &words, const QList<double> &values,
                   const QString &wordListKey = {})
    {
        h.store().set(wordListKey.isEmpty() ? StoreKeys::wordList(value) : wordListKey, makeList(words));
        h.random().setValues(values);
        if (!h.tap("playButton"))
            return nullptr;
        h.stack().open<S>(value);
        h.settle();
        return h.top<S>();
    }

private slots:
    void run_data()
    {
        QTest::addColumn<int>("wins");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<int>("played");
        QTest::addColumn<int>("lost");

        QTest::newRow("three wins then a loss") << 3 << "loss" << 4 << 1;
        QTest::newRow("back button after two wins") << 2 << "button" << 3 << 1;
        QTest::newRow("back key at the first word") << 0 << "key" << 1 << 1;
        QTest::newRow("back during the wait after a loss") << 1 << "loss, then back" << 2 << 1;
    }
    void run()
    {
        QFETCH(int, wins);
        QFETCH(QString, ending);
        QFETCH(int, played);
        QFETCH(int, lost);

        GameHarness h;
        h.start();
        h.store().set(StoreKeys::gamesWon, 10); // counters go on from what is stored
        auto *game = open<GameScreen>(h, "Tiere", animals, draws({0, 1, 2, 3, 4}));
        QVERIFY(game);
        const QPointer<Screen> opener = h.stack().at(0);
        for (int i = 0; i < wins; ++i)
            win(game);
        h.advance(3000ms);

        if (ending.startsWith(u"loss")) {
            lose(game);
            QCOMPARE(h.sound().played.count(Sound::Lose), 1);
        }
        if (ending == u"loss") {
            h.advance(2499ms);
            QVERIFY(h.top<GameScreen>());
            h.advance(1ms);
            QVERIFY(h.top<RunResultScreen>());
            QVERIFY(h.stack().top()->value().canConvert<RunResult>());
            const auto result = h.stack().top()->value().value<RunResult>();
            QCOMPARE(result.seconds, qint64(5)); // the wait after the loss counts
            QCOMPARE(result.wordsWon, qint64(wins));
            QCOMPARE(result.recordKey, StoreKeys::record(u"Tiere"));
            QCOMPARE(text(h, "lbl2"), QStringLiteral("Tiempo requerido: 5 segundo"));
        } else {
            if (ending == u"key") {
                // Twice before the stack has acted: one leave, counted once.
                h.stack().backKey();
                h.stack().backKey();
                h.settle();
            } else {
                QVERIFY(h.tap("backBtn"));
            }
            // A new chooser in the place of the one that opened the game.
            QVERIFY(h.top<CategoryChooserScreen>());
            QCOMPARE(h.stack().depth(), 1);
            QVERIFY(opener.isNull());
            h.advance(5000ms);
            QVERIFY(h.top<CategoryChooserScreen>());
            // Nothing of the game screen ticks on.
            QCOMPARE(h.scheduler().pendingCount(), 0);
        }
        QCOMPARE(counter(h, StoreKeys::gamesPlayed), played);
        QCOMPARE(counter(h, StoreKeys::gamesWon), wins ? 10 + wins : 10);
        QCOMPARE(counter(h, StoreKeys::gamesLost), lost);
        QCOMPARE(h.sound().played.count(Sound::Win), wins);
    }

    void recordPassedWhileTheHeadKeepsTheOld()
    {
        GameHarness h;
        h.start();
        h.store().set(StoreKeys::record(u"Tiere"), 2);
        auto *game = open<GameScreen>(h, "Tiere", animals, draws({5, 6, 7, 8, 9}));
        QVERIFY(game);
        const QList<qint64> records{2, 2, 3, 4};
        for (int i = 0; i < 4; ++i) {
            win(game);
            QCOMPARE(counter(h, StoreKeys::record(u"Tiere")), records.at(i));
        }
        QCOMPARE(text(h, "roundLbl"), QStringLiteral("Partida: 4"));
        QCOMPARE(text(h, "recordLbl"), QStringLiteral("Récord: 2"));
    }

    // Words the board cannot show leave the stored list for good, through
    // every key that names it: longer than ten letters, or empty.
    void unshowableWordsLeaveTheStoredList_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("too long") << QStringList{"Hipopotamos", "Rinocerontes", "Gato", "Ornitorrinco", "Perro"}
                                  << QStringList{"Gato", "Perro"};
        QTest::newRow("empty") << QStringList{"", "Gato", "", "Perro", ""} << QStringList{"Gato", "Perro"};
    }
    void unshowableWordsLeaveTheStoredList()
    {
        QFETCH(QStringList, words);
        QFETCH(QStringList, kept);
        GameHarness h;
        h.start();
        const StoredList list = makeList(words);
        h.store().set(StoreKeys::wordList(u"Tiere"), list);
        h.store().set(StoreKeys::editSelectionList, list);
        h.random().setValues({0.0});
        h.stack().open<GameScreen>(QStringLiteral("Tiere"));
        h.settle();
        QVERIFY(h.top<GameScreen>());
        QCOMPARE(storedList(h, StoreKeys::wordList(u"Tiere")), kept);
        QCOMPARE(storedList(h, StoreKeys::editSelectionList.toString()), kept);
        QCOMPARE(h.top<GameScreen>()->board()->engine().word(), QStringLiteral("gato"));
        QCOMPARE(h.top<GameScreen>()->board()->engine().letters().size(), 4);
    }

    void categoryKeys_data()
    {
        QTest::addColumn<bool>("own");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("wordListKey");
        QTest::addColumn<QString>("title");

        QTest::newRow("user Tiere") << true << "Tiere"
                                    << "Tiere"
                                    << "Animales";
        QTest::newRow("user Chemie") << true << "Chemie"
                                     << "Chemie"
                                     << "Chemie";
        QTest::newRow("user Mis cosas") << true << "Mis cosas"
                                        << "Mis cosas"
                                        << "Mis cosas";
        QTest::newRow("built-in Chemie") << false << "Chemie"
                                         << "WoerterChemie"
                                         << "Química";
    }
    void categoryKeys()
    {
        QFETCH(bool, own);
        QFETCH(QString, value);
        QFETCH(QString, wordListKey);
        QFETCH(QString, title);

        GameHarness h;
        h.start();
        SinglePlayerScreen *game = own ? static_cast<SinglePlayerScreen *>(open<OwnCategoryScreen>(h, value, {"Ejemplo"}, {0.0}, wordListKey))
                                       : open<GameScreen>(h, value, {"Ejemplo"}, {0.0}, wordListKey);
        QVERIFY(game);
        QCOMPARE(text(h, "categoryLbl"), title);
        QCOMPARE(text(h, "roundLbl"), QStringLiteral("Partida: 0"));
        QCOMPARE(text(h, "recordLbl"), QStringLiteral("Récord: 0"));
        QCOMPARE(game->board()->engine().word(), QStringLiteral("ejemplo"));
        QCOMPARE(storedList(h, StoreKeys::usedWords(value)), (QStringList{"nix", "ejemplo"}));

        win(game);
        QCOMPARE(counter(h, StoreKeys::record(value)), 1);
    }

    // A one-word category: each game after the first waits 800 ms, and the
    // keys take no taps meanwhile.
    void deferredDrawBlocksTheLetters()
    {
        GameHarness h;
        h.start();
        auto *game = open<OwnCategoryScreen>(h, "Sol", {"Sol"}, {0.5}, "Sol");
        QVERIFY(game);
        for (const char *key : {"buchstabeS", "buchstabeO", "buchstabeL"})
            QVERIFY(h.tap(QString::fromLatin1(key)));
        QCOMPARE(game->wordsWon(), 1);
        QCOMPARE(storedList(h, StoreKeys::usedWords(u"Sol")), QStringList{"nix"});

        QVERIFY(h.tap("buchstabeA")); // a miss, were it judged
        QVERIFY(h.tap("buchstabeS")); // a hit, were it judged
        QVERIFY(game->board()->isKeyShown(KeyboardLayout::indexOfLetter(QStringLiteral("A"))));
        h.advance(799ms);
        QCOMPARE(storedList(h, StoreKeys::usedWords(u"Sol")), QStringList{"nix"});
        h.advance(1ms);
        QCOMPARE(storedList(h, StoreKeys::usedWords(u"Sol")), (QStringList{"nix", "sol"}));
        QCOMPARE(game->board()->engine().foundCount(), 0);
        QCOMPARE(game->board()->engine().mistakes(), 0);

        for (const char *key : {"buchstabeS", "buchstabeO", "buchstabeL"})
            QVERIFY(h.tap(QString::fromLatin1(key)));
        QCOMPARE(game->wordsWon(), 2);

        // Leaving while the next draw waits: it never comes.
        h.pressBack();
        QVERIFY(h.top<CategoryChooserScreen>());
        h.advance(1000ms);
        QCOMPARE(storedList(h, StoreKeys::usedWords(u"Sol")), QStringList{"nix"});
        QCOMPARE(h.scheduler().pendingCount(), 0);
    }

    void unplayableCategory_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("used");
        QTest::addColumn<int>("wins");     // before the category runs dry
        QTest::addColumn<bool>("backKey"); // leaving by the device's key, not the button

        QTest::newRow("no words") << QStringList() << QStringList() << 0 << false;
        QTest::newRow("only long words") << QStringList{"Ornitorrinco"} << QStringList() << 0 << true;
        QTest::newRow("two words, both played") << QStringList{"Sol", "Mar"} << QStringList{"nix", "sol", "mar"} << 0
                                                << false;
        QTest::newRow("the last word won") << QStringList{"Sol", "Mar"} << QStringList{"nix", "sol"} << 1 << false;
        QTest::newRow("the last word won, back key") << QStringList{"Sol", "Mar"} << QStringList{"nix", "sol"} << 1
                                                     << true;
    }
    void unplayableCategory()
    {
        QFETCH(QStringList, words);
        QFETCH(QStringList, used);
        QFETCH(int, wins);
        QFETCH(bool, backKey);

        GameHarness h;
        h.start();
        // Counters from earlier runs stay as they were.
        h.store().set(StoreKeys::gamesPlayed, 7);
        h.store().set(StoreKeys::gamesWon, 4);
        h.store().set(StoreKeys::gamesLost, 3);
        if (!used.isEmpty())
            h.store().set(StoreKeys::usedWords(u"Tiere"), makeList(used));
        auto *game = open<GameScreen>(h, "Tiere", words, {0.9});
        QVERIFY(game);
        for (int i = 0; i < wins; ++i)
            win(game);

        QQuickItem *message = h.item("message");
        QVERIFY(message && message->isVisible());
        QCOMPARE(game->board()->message(), QStringLiteral("No hay palabras para jugar en esta categoría"));
        for (int i = 0; i < KeyboardLayout::keyCount; ++i)
            QVERIFY(!game->board()->isKeyShown(i));
        const QStringList usedNow = storedList(h, StoreKeys::usedWords(u"Tiere"));
        h.advance(5000ms);
        QCOMPARE(storedList(h, StoreKeys::usedWords(u"Tiere")), usedNow);
        QCOMPARE(h.scheduler().pendingCount(), 0); // nothing left to fire: no redraw every 800 ms

        if (backKey)
            h.pressBack();
        else
            QVERIFY(h.tap("backBtn"));
        QVERIFY(h.top<CategoryChooserScreen>());
        // Only the games that could start count: the won ones, none lost.
        QCOMPARE(counter(h, StoreKeys::gamesPlayed), 7 + wins);
        QCOMPARE(counter(h, StoreKeys::gamesWon), 4 + wins);
        QCOMPARE(counter(h, StoreKeys::gamesLost), 3);
    }

    // After a win the word just found shows over the wiped gallows for a
    // moment, while the next word's slots already stand; it goes by itself,
    // at the next tap (which plays the next word), or with the screen.
    void theWinIsSeen_data()
    {
        QTest::addColumn<QString>("then");
        QTest::newRow("it goes by itself") << "wait";
        QTest::newRow("a tap plays on") << "tap";
        QTest::newRow("the screen is left") << "leave";
    }
    void theWinIsSeen()
    {
        QFETCH(QString, then);
        GameHarness h;
        h.start();
        auto *game = open<GameScreen>(h, "Tiere", animals, draws({0, 1}));
        QVERIFY(game);
        QCOMPARE(game->board()->engine().word(), QStringLiteral("gato"));
        win(game);
        h.settle();
        QQuickItem *notice = h.item(QStringLiteral("winNotice"));
        QVERIFY(notice && notice->isVisible());
        QCOMPARE(h.accessibleName(notice), QStringLiteral("¡Acertaste! GATO"));
        QCOMPARE(game->board()->winNotice(), QStringLiteral("¡Acertaste! GATO"));
        // The steps went as they go: the next word is in play, its slots built.
        QCOMPARE(game->board()->engine().word(), QStringLiteral("perro"));
        QCOMPARE(game->board()->slotCount(), 5);
        QCOMPARE(game->wordsWon(), 1);
        QVERIFY(h.spokenFocus().contains(u"¡Acertaste! Gato."));

        if (then == u"wait") {
            h.advance(SinglePlayerScreen::winNoticeTime - 1ms);
            QVERIFY(notice->isVisible());
            h.advance(1ms);
            QVERIFY(!notice->isVisible());
        } else if (then == u"tap") {
            const int p = KeyboardLayout::indexOfLetter(QStringLiteral("p"));
            QVERIFY(h.tap(KeyboardLayout::clipName(p)));
            QVERIFY(!notice->isVisible());
            QVERIFY(game->board()->isLetterShown(0)); // the P of "perro"
            h.advance(SinglePlayerScreen::winNoticeTime);
            QVERIFY(!notice->isVisible());
        } else {
            const int pending = h.scheduler().pendingCount();
            QVERIFY(h.tap("backBtn"));
            QVERIFY(h.scheduler().pendingCount() < pending);
            h.advance(SinglePlayerScreen::winNoticeTime);
            QVERIFY(h.top<CategoryChooserScreen>());
        }
    }
};

QTEST_MAIN(tst_singleGame)
#include "tst_singlegame.moc"
