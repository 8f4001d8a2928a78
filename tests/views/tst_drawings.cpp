// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Drawings.h"

#include <QGuiApplication>
#include <QTest>

#include <memory>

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
        // The underline of a letter's place is made to be stretched (it says so).
        QTest::newRow("made to stretch") << "clips/img.svg" << QSize(210, 9) << QSize(210, 9);
        QTest::newRow("made to stretch, own size") << "clips/img.svg" << QSize() << QSize(70, 14);
        // A letter key's face comes at exactly the size asked.
        QTest::newRow("key") << "key/0" << QSize(67, 66) << QSize(67, 66);
        QTest::newRow("key, pressed") << "key/32/pressed" << QSize(213, 208) << QSize(213, 208);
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
        QTest::newRow("key past the last") << "key/33";
        QTest::newRow("key, not a number") << "key/+1";
        QTest::newRow("key, no number") << "key/";
        QTest::newRow("key, unknown form") << "key/1/lit";
        QTest::newRow("key, pressed and more") << "key/1/pressed/x";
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
        // Kept: a page made again finds it as the first one did.
        QCOMPARE(drawings.picture(QStringLiteral("buttons/Play.svg"), QSize(49, 49)).size(), QSize(49, 49));
        QCOMPARE(drawings.picture(QStringLiteral("test.svg"), QSize(300, 150)).size(), QSize(300, 150));
        QCOMPARE(drawings.servedPrepared(), 3);
        QCOMPARE(drawings.drawnOnRequest(), 1);
        // One size per file: the one at the old size went with the new request.
        QCOMPARE(drawings.picture(QStringLiteral("test.svg"), QSize(200, 100)).size(), QSize(200, 100));
        QCOMPARE(drawings.drawnOnRequest(), 2);

        // Later screens' pictures are drawn ahead as the first ones were,
        // and those already there are not drawn again.
        drawings.prepare({{QStringLiteral("buttons/Play.svg"), QSize(49, 49)}, {QStringLiteral("buttons/go.svg"), QSize(30, 30)}, {QStringLiteral("icons/tiere.svg"), QSize(75, 75)}});
        QCOMPARE(drawings.picture(QStringLiteral("icons/tiere.svg"), QSize(75, 75)).size(), QSize(75, 75));
        QCOMPARE(drawings.picture(QStringLiteral("buttons/go.svg"), QSize(30, 30)).size(), QSize(30, 30));
        QCOMPARE(drawings.picture(QStringLiteral("buttons/Play.svg"), QSize(49, 49)).size(), QSize(49, 49));
        QCOMPARE(drawings.servedPrepared(), 6);
        QCOMPARE(drawings.drawnOnRequest(), 2);
    }

    // Going away while pictures are still being drawn ahead neither hangs nor
    // touches what is gone.
    void endsWhileDrawing()
    {
        auto drawings = std::make_unique<Drawings>();
        std::vector<Drawings::Picture> many;
        for (int side = 100; side < 160; ++side)
            many.push_back({QStringLiteral("test.svg"), QSize(side * 2, side)});
        drawings->prepare(many);
        drawings.reset();
    }

    // Stopped (the process is ending) with key faces still waiting: a page
    // that asks for one draws it itself rather than waiting for ever, and
    // nothing is drawn ahead any more.
    void stoppedWhileDrawing()
    {
        Drawings drawings;
        std::vector<Drawings::Picture> faces;
        for (int i = 0; i < 33; ++i)
            faces.push_back({QStringLiteral("key/%1").arg(i), QSize(213, 208)});
        drawings.prepare(faces);
        drawings.stop();
        QCOMPARE(drawings.picture(QStringLiteral("key/32"), QSize(213, 208)).size(), QSize(213, 208));
        const int drawn = drawings.drawnOnRequest();
        drawings.prepare({{QStringLiteral("test.svg"), QSize(200, 100)}});
        QCOMPARE(drawings.picture(QStringLiteral("test.svg"), QSize(200, 100)).size(), QSize(200, 100));
        QCOMPARE(drawings.drawnOnRequest(), drawn + 1);
    }
};

QTEST_MAIN(tst_drawings)
#include "tst_drawings.moc"
