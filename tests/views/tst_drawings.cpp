#include "Drawings.h"

#include <QGuiApplication>
#include <QTest>

// The game's drawings as pictures: the size they come in, what is refused,
// and pictures drawn ahead against those drawn when asked.
class tst_drawings : public QObject
{
    Q_OBJECT

private slots:
    void sizes_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<QSize>("given");
        // test.svg is drawn at 600 x 300, Play.svg at 96 x 96.
        QTest::newRow("own size") << "test.svg" << QSize() << QSize(600, 300);
        QTest::newRow("wide into a square") << "test.svg" << QSize(100, 100) << QSize(100, 50);
        QTest::newRow("wide into a tall box") << "test.svg" << QSize(50, 400) << QSize(50, 25);
        QTest::newRow("width only") << "test.svg" << QSize(301, 0) << QSize(301, 151);
        QTest::newRow("height only") << "buttons/Play.svg" << QSize(0, 49) << QSize(49, 49);
        QTest::newRow("larger than drawn") << "buttons/Play.svg" << QSize(991, 991) << QSize(991, 991);
    }
    void sizes()
    {
        QFETCH(QString, file);
        QFETCH(QSize, asked);
        QFETCH(QSize, given);
        const QImage image = Drawings::draw(file, asked);
        QCOMPARE(image.size(), given);
        // Something is drawn, on a clear ground.
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        bool painted = false;
        for (int y = 0; y < image.height() && !painted; ++y)
            for (int x = 0; x < image.width() && !painted; ++x)
                painted = image.pixelColor(x, y).alpha() > 0;
        QVERIFY(painted);
    }

    void onlyTheGamesDrawings_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("missing") << "buttons/none.svg";
        QTest::newRow("not a drawing") << "README.md";
        QTest::newRow("out of the folder") << "../qt/qml/Ahorcado/Main.qml";
        QTest::newRow("out of the folder, as svg") << "../images/test.svg";
        QTest::newRow("empty") << "";
    }
    void onlyTheGamesDrawings()
    {
        QFETCH(QString, file);
        QVERIFY(Drawings::draw(file, QSize(40, 40)).isNull());
        Drawings drawings;
        QVERIFY(drawings.picture(file, QSize(40, 40)).isNull());
    }

    void drawnAheadOrWhenAsked()
    {
        Drawings drawings;
        drawings.prepare({{QStringLiteral("test.svg"), QSize(200, 100)}, {QStringLiteral("buttons/Play.svg"), QSize(49, 49)}});
        // Asked at once: it waits for the picture under way rather than drawing it twice.
        QCOMPARE(drawings.picture(QStringLiteral("buttons/Play.svg"), QSize(49, 49)).size(), QSize(49, 49));
        QCOMPARE(drawings.servedPrepared(), 1);
        // Asked at another size (the window changed): drawn then, at that size.
        QCOMPARE(drawings.picture(QStringLiteral("test.svg"), QSize(300, 150)).size(), QSize(300, 150));
        QCOMPARE(drawings.drawnOnRequest(), 1);
        // A picture drawn ahead is handed out once; the page's cache keeps it after that.
        QCOMPARE(drawings.picture(QStringLiteral("buttons/Play.svg"), QSize(49, 49)).size(), QSize(49, 49));
        QCOMPARE(drawings.servedPrepared(), 1);
        QCOMPARE(drawings.drawnOnRequest(), 2);
        // The one drawn ahead at the old size was let go with the new request.
        QCOMPARE(drawings.picture(QStringLiteral("test.svg"), QSize(200, 100)).size(), QSize(200, 100));
        QCOMPARE(drawings.servedPrepared(), 1);
    }
};

QTEST_MAIN(tst_drawings)
#include "tst_drawings.moc"
