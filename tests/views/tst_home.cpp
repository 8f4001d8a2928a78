// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CategoryChooserScreen.h"
#include "GameHarness.h"
#include "HomeScreen.h"
#include "PlayerSteps.h"
#include "ScreenCatalog.h"
#include "ScreenStack.h"
#include "SoundPlayer.h"
#include "StoreKeys.h"
#include "WordEntryScreen.h"

#include <QDir>
#include <QFile>
#include <QQmlEngine>
#include <QTest>

// The home screen and the frame around every screen, through the real pages.
class tst_home : public QObject
{
    Q_OBJECT

private slots:
    // Tests and the accessibility tools find a screen and its page by the
    // screen's identifier; the catalogue names the page that shows it.
    void everyScreenAndPageCarryTheIdentifier()
    {
        GameHarness h;
        h.start();
        for (const CatalogEntry &entry : screenCatalog()) {
            h.stack().replace(entry.id, entry.sampleValue);
            h.settle();
            QCOMPARE(h.stack().top()->objectName(), entry.identifier);
            QVERIFY(h.page());
            QCOMPARE(h.page()->objectName(), entry.identifier);
            QVERIFY(h.page()->metaObject()->className() == entry.pageName()
                    || QString::fromLatin1(h.page()->metaObject()->className()).startsWith(entry.pageName() + u'_'));
        }
    }

    // The sounds' QML loads in the game's engine and plays, or, as here
    // without an audio output, reports none (and the console stays quiet).
    void soundEffectsLoad()
    {
        GameHarness h;
        h.start();
        bool made = false, canPlay = false, toldOutput = false;
        QtSoundPlayer player([&]() -> QObject * {
            QObject *effects = h.app().makeSoundEffects();
            made = effects && effects->parent() == h.window();
            canPlay = effects && effects->metaObject()->indexOfMethod("play(bool)") >= 0;
            toldOutput = effects && effects->property("hasOutput").isValid();
            return effects;
        });
        player.play(Sound::Win);
        QVERIFY(made);
        QVERIFY(canPlay);
        QVERIFY(toldOutput);
    }

    // A game that cannot have its data folder plays, and says at once, over
    // the home screen, that nothing will be kept; read, it stays away.
    void playingWithoutSavingSaysSo()
    {
        {
            GameHarness::Setup setup;
            setup.saving = false;
            GameHarness h(setup);
            h.start();
            QQuickItem *message = h.inWindow(QStringLiteral("unsavedNoticeMessage"));
            QVERIFY(message);
            QVERIFY(message->property("text").toString().contains(QDir::toNativeSeparators(h.dataDir())));
            QCOMPARE(h.focused(), message);
            QVERIFY(h.spokenFocus().startsWith(QStringLiteral("No se puede guardar en la carpeta de datos")));
            QVERIFY(h.top<HomeScreen>());
            QVERIFY(h.press(h.inWindow(QStringLiteral("unsavedNoticeOk"))));
            QVERIFY(!h.inWindow(QStringLiteral("unsavedNoticeMessage")));
            QVERIFY(h.app().unsavedNotice().isEmpty());
        }

        // A game that saves says nothing of the kind.
        GameHarness saving;
        saving.start();
        QVERIFY(!saving.inWindow(QStringLiteral("unsavedNoticeMessage")));
    }

    void startUp()
    {
        GameHarness h;
        h.start();
        QVERIFY(h.top<HomeScreen>());
        QCOMPARE(h.keepAwake().holds, 1);
        QCOMPARE(h.recordingRating()->calls,
                 QStringList({"initialize", "events:7", "store:es.ahorcado.juego", "debug:0", "auto:1", "launched"}));
        QCOMPARE(h.rating().dialogTitle(), QStringLiteral("Revisión"));
        QCOMPARE(h.rating().dialogMessage(), QStringLiteral("App opinión? Sería muy feliz."));
        QCOMPARE(h.rating().laterLabel(), QStringLiteral("No ahora"));

        // The buttons, in order, each named for a screen reader.
        const QStringList names{"playButton", "twoPlayerButton", "statisticsButton", "categoriesButton", "settingsButton"};
        const QStringList captions{"Jugar", "Dos jugadores", "Estadística", "Categorías", "Configuración"};
        qreal lastY = -1;
        for (int i = 0; i < names.size(); ++i) {
            QQuickItem *button = h.item(names.at(i));
            QVERIFY2(button, qPrintable(names.at(i)));
            QCOMPARE(button->property("text").toString(), captions.at(i));
            const qreal y = button->mapToScene(QPointF()).y();
            QVERIFY(y > lastY);
            lastY = y;
        }
        QVERIFY(h.item("myImage"));

        // Seeded in memory, nothing written until the game goes to the background.
        QCOMPARE(h.store().get(StoreKeys::wordList(u"Laender")).list()->size(), 164);
        h.store().flush();
        QVERIFY(!QFile::exists(h.store().filePath()));
        h.app().saveOnDeactivate();
        h.store().flush();
        QVERIFY(PersistentStore(h.dataDir()).get(StoreKeys::wordList(u"Musiker")).list());
    }

    void twoPlayerButtonStartsAMatch()
    {
        GameHarness h;
        h.start();
        h.store().set(StoreKeys::matchWonPlayer1, 4);
        h.store().set(StoreKeys::matchTurn, 1);
        QVERIFY(h.tap("twoPlayerButton"));
        QVERIFY(h.top<WordEntryScreen>());
        QCOMPARE(h.stack().depth(), 1);
        QVERIFY(h.store().get(StoreKeys::matchGames).equals(qint64(0)));
        QVERIFY(h.store().get(StoreKeys::matchWonPlayer1).equals(qint64(0)));
        QVERIFY(h.store().get(StoreKeys::matchWonPlayer2).equals(qint64(0)));
        QVERIFY(h.store().get(StoreKeys::matchTurn).equals(qint64(2)));
        h.store().flush();
        QVERIFY(!QFile::exists(h.store().filePath()));
    }

    void socialPageOpensTheBrowser()
    {
        GameHarness h;
        h.start();
        QVERIFY(h.tap("fb"));
        QCOMPARE(h.browser().opened, QList<QUrl>({QUrl(QStringLiteral("https://social.test/ahorcado"))}));
        QVERIFY(h.top<HomeScreen>());
    }

    void backAndTheActionBar_data()
    {
        QTest::addColumn<int>("density");
        QTest::addColumn<int>("inset");
        QTest::newRow("320 dpi") << 320 << 2;
        QTest::newRow("240 dpi") << 240 << 1;
    }
    void backAndTheActionBar()
    {
        QFETCH(int, density);
        QFETCH(int, inset);
        GameHarness h({.densityClass = density});
        h.start();
        h.pressBack(); // nothing below the home screen
        QVERIFY(h.top<HomeScreen>());

        QVERIFY(h.tap("playButton"));
        QVERIFY(h.top<CategoryChooserScreen>());
        QQuickItem *bar = h.item("actionBar");
        QQuickItem *fill = h.item("actionBarFill");
        QVERIFY(bar && fill);
        QCOMPARE(fill->y(), qreal(inset));
        QCOMPARE(fill->height(), bar->height() - 2 * inset);

        QVERIFY(h.tap("Back"));
        QVERIFY(h.top<HomeScreen>());
        QCOMPARE(h.stack().depth(), 1);
    }

    // Every way home leaves the new home screen alone on the stack: the
    // back key then finds nothing stale beneath it.
    void backKeyOnAHomeReachedFrom_data()
    {
        QTest::addColumn<QStringList>("steps");
        const QStringList game{"tap:playButton", "row:Animales"};
        const QStringList match{"tap:twoPlayerButton", "type:Casa", "tap:button1"};
        QTest::newRow("chooser") << QStringList{"tap:playButton", "tap:Back"};
        // Alone on the stack, a screen takes the back key home as its back button does.
        QTest::newRow("chooser, back key") << QStringList{"tap:playButton", "key"};
        QTest::newRow("game, back button") << game + QStringList{"tap:backBtn", "tap:Back"};
        QTest::newRow("game, back key") << game + QStringList{"key", "tap:Back"};
        QTest::newRow("lost game, Menú") << game + QStringList{"lose", "wait:2500", "tap:menueBtn"};
        QTest::newRow("lost game, Nueva partida") << game + QStringList{"lose", "wait:2500", "tap:neueRunde", "tap:Back"};
        QTest::newRow("lost game, back key") << game + QStringList{"lose", "wait:2500", "key", "tap:Back"};
        QTest::newRow("lost game, next chooser, back key")
            << game + QStringList{"lose", "wait:2500", "tap:neueRunde", "key"};
        QTest::newRow("word entry") << QStringList{"tap:twoPlayerButton", "tap:Back"};
        QTest::newRow("word entry, back key") << QStringList{"tap:twoPlayerButton", "key"};
        QTest::newRow("two-player game") << match + QStringList{"tap:backBtn"};
        QTest::newRow("two-player game, back key") << match + QStringList{"key"};
        QTest::newRow("match result") << match + QStringList{"win", "tap:menueBtn"};
        QTest::newRow("match result, back key") << match + QStringList{"win", "key"};
        QTest::newRow("match result, next word") << match + QStringList{"win", "tap:neueRunde", "tap:Back"};
        QTest::newRow("match result, next word, back key") << match + QStringList{"win", "tap:neueRunde", "key"};
        QTest::newRow("editor") << QStringList{"tap:categoriesButton", "key"};
        QTest::newRow("new category")
            << QStringList{"tap:categoriesButton", "row:Categoría separada", "type:Cosas", "tap:save", "tap:Back"};
        QTest::newRow("new word")
            << QStringList{"tap:categoriesButton", "row:Animales", "row:Añadir nueva palabra", "type:Yak", "tap:save",
                           "tap:Back", "tap:Back"};
        QTest::newRow("changed word")
            << QStringList{"tap:categoriesButton", "row:Animales", "row:ardilla", "key", "key", "key"};
        QTest::newRow("statistics") << QStringList{"tap:statisticsButton", "tap:Back"};
        QTest::newRow("statistics, back key") << QStringList{"tap:statisticsButton", "key"};
        QTest::newRow("settings") << QStringList{"tap:settingsButton", "tap:Back"};
        QTest::newRow("settings, back key") << QStringList{"tap:settingsButton", "key"};
    }
    void backKeyOnAHomeReachedFrom()
    {
        QFETCH(QStringList, steps);
        GameHarness h;
        h.start();
        for (const QString &step : steps) {
            const QString verb = step.section(u':', 0, 0);
            const QString arg = step.section(u':', 1);
            bool done = true;
            if (verb == u"tap")
                done = h.tap(arg);
            else if (verb == u"row")
                done = PlayerSteps::tapRow(h, arg);
            else if (verb == u"type")
                h.type(arg);
            else if (verb == u"win")
                done = !PlayerSteps::winWord(h).startsWith(u'<');
            else if (verb == u"lose")
                done = !PlayerSteps::loseWord(h).startsWith(u'<');
            else if (verb == u"wait")
                h.advance(std::chrono::milliseconds(arg.toInt()));
            else if (verb == u"key")
                h.pressBack();
            QVERIFY2(done, qPrintable(step));
        }
        auto *home = h.top<HomeScreen>();
        QVERIFY(home);
        QCOMPARE(h.stack().depth(), 1);
        QCOMPARE(h.pageCount(), 1);

        h.pressBack();
        QCOMPARE(h.stack().top(), home);
        QCOMPARE(h.pageCount(), 1);
        QVERIFY(h.deepestStack() <= ScreenStack::maxDepth);
        QVERIFY(!h.stackRepeatedAKind());
    }

    void buttonsFormARowInLandscape()
    {
        GameHarness h({.size = QSize(1280, 800)});
        h.start();
        const qreal y = h.item("playButton")->mapToScene(QPointF()).y();
        for (const char *name : {"twoPlayerButton", "statisticsButton", "categoriesButton", "settingsButton"})
            QCOMPARE(h.item(QString::fromLatin1(name))->mapToScene(QPointF()).y(), y);
        QCOMPARE(h.item("vgroup1")->property("state").toString(), QStringLiteral("landscape"));
    }
};

QTEST_MAIN(tst_home)
#include "tst_home.moc"
