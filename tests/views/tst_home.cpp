#include "GameHarness.h"
#include "StoreKeys.h"
#include "chooseGame.h"
#include "tolvinka_esHomeView.h"
#include "zweispielerView.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>

// The home screen and the frame around every screen, through the real pages.
class tst_home : public QObject
{
    Q_OBJECT

private slots:
    // Set for each test function: Qt drops it after every one.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void startUp()
    {
        GameHarness h;
        h.start();
        QVERIFY(h.top<tolvinka_esHomeView>());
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
        h.app().theDeactivateHandler();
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
        QVERIFY(h.top<zweispielerView>());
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
        QVERIFY(h.top<tolvinka_esHomeView>());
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
        QVERIFY(h.top<tolvinka_esHomeView>());

        QVERIFY(h.tap("playButton"));
        QVERIFY(h.top<chooseGame>());
        QQuickItem *bar = h.item("actionBar");
        QQuickItem *fill = h.item("actionBarFill");
        QVERIFY(bar && fill);
        QCOMPARE(fill->y(), qreal(inset));
        QCOMPARE(fill->height(), bar->height() - 2 * inset);

        QVERIFY(h.tap("Back"));
        QVERIFY(h.top<tolvinka_esHomeView>());
        QCOMPARE(h.stack().depth(), 1);
    }

    // The build renders the home screen's drawings to PNG for each pixel
    // scale; the page picks the set by the screen's pixel ratio, so one set
    // missing a picture, or drawn at the wrong size, shows only on phones.
    void picturesForEveryPixelScale()
    {
        const QStringList names = QDir(QStringLiteral(":/pictures/1x")).entryList(QDir::Files);
        QVERIFY(names.contains(QStringLiteral("test.png")));
        for (int scale = 2; scale <= 4; ++scale) {
            const QString dir = QStringLiteral(":/pictures/%1x/").arg(scale);
            QCOMPARE(QDir(dir).entryList(QDir::Files), names);
            for (const QString &name : names) {
                const QSize base = QImage(QStringLiteral(":/pictures/1x/") + name).size();
                QVERIFY2(!base.isEmpty(), qPrintable(name));
                QCOMPARE(QImage(dir + name).size(), base * scale);
            }
        }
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
