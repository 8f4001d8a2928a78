#include "KeyboardLayout.h"
#include "WordBoardGeometry.h"

#include <QTest>

class tst_geometry : public QObject
{
    Q_OBJECT
private slots:
    void keyboard_data();
    void keyboard();
    void keyboardFitsDevices_data();
    void keyboardFitsDevices();
    void keys();
    void wordBoardAt1300();
};

void tst_geometry::keyboard_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("density");
    QTest::addColumn<qreal>("across");  // key scale as a multiple of s
    QTest::addColumn<qreal>("down");

    QTest::newRow("1300 at 320") << 1300 << 320 << 2.0 << 1.55;
    QTest::newRow("500 at 320") << 500 << 320 << 2.0 << 1.78;
    QTest::newRow("500 at 120") << 500 << 120 << 2.0 << 1.78;
    QTest::newRow("480 at 160") << 480 << 160 << 2.0 << 1.78;
    QTest::newRow("1200 at 160") << 1200 << 160 << 1.9 << 1.6;
    QTest::newRow("1920 at 120") << 1920 << 120 << 1.9 << 1.6;
    QTest::newRow("1200 at 240") << 1200 << 240 << 2.0 << 1.55;
    QTest::newRow("1199 at 160") << 1199 << 160 << 2.0 << 1.55;
    QTest::newRow("1200 at 200") << 1200 << 200 << 2.0 << 1.55;
    QTest::newRow("501 at 160") << 501 << 160 << 2.0 << 1.55;
}

void tst_geometry::keyboard()
{
    QFETCH(int, height);
    QFETCH(int, density);
    QFETCH(qreal, across);
    QFETCH(qreal, down);

    const qreal s = height / 1300.0;
    const KeyboardLayout::Geometry g = KeyboardLayout::layout(height, density);
    QCOMPARE(g.keys.size(), KeyboardLayout::keyCount);
    QCOMPARE(g.horizontalScale, across * s);
    QCOMPARE(g.verticalScale, down * s);
    const qreal w = KeyboardLayout::nativeKeySize.width() * across * s;
    const qreal h = KeyboardLayout::nativeKeySize.height() * down * s;

    for (int i = 0; i < KeyboardLayout::keyCount; ++i) {
        const int row = i / 6, column = i % 6;
        const QRectF &key = g.keys.at(i);
        QCOMPARE(key.size(), QSizeF(w, h));
        // Rows start at a fixed 10; the gaps grow with the screen.
        QCOMPARE(key.x(), 10 + column * (w + 8 * s));
        QCOMPARE(key.y(), 493 * s + row * (h + 12 * s));
    }
    QCOMPARE(g.containerY, s);
    QCOMPARE(g.containerWidth, g.keys.at(5).right());
    // Row 6 (Ñ Ó Ú) starts flush under Y.
    QCOMPARE(g.keys.at(30).x(), g.keys.at(24).x());
}

void tst_geometry::keyboardFitsDevices_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("density");
    QTest::newRow("phone 540x960") << QSize(540, 960) << 240;
    QTest::newRow("tablet 1280x800") << QSize(1280, 800) << 160;
    QTest::newRow("tablet upright 800x1280") << QSize(800, 1280) << 160;
    QTest::newRow("small 320x480") << QSize(320, 480) << 120;
    QTest::newRow("reference 800x1300") << QSize(800, 1300) << 320;
}

void tst_geometry::keyboardFitsDevices()
{
    QFETCH(QSize, screen);
    QFETCH(int, density);
    const KeyboardLayout::Geometry g = KeyboardLayout::layout(screen.height(), density);
    QVERIFY2(g.containerWidth <= screen.width(), qPrintable(QString::number(g.containerWidth)));
    QVERIFY2(g.containerY + g.keys.last().bottom() <= screen.height(),
             qPrintable(QString::number(g.containerY + g.keys.last().bottom())));
}

void tst_geometry::keys()
{
    const std::pair<int, const char16_t *> expected[] = {
        {0, u"A buchstabeA"}, {5, u"F buchstabeF"}, {25, u"Z buchstabeZ"},
        {26, u"Á buchstabeAStrichRechts"}, {27, u"É buchstabeEStrichRechts"}, {28, u"Ü buchstabeUE"},
        {29, u"Í buchstabeIStrichRechts"}, {30, u"Ñ buchstabeNWelle"}, {31, u"Ó buchstabeOStrichRechts"},
        {32, u"Ú buchstabeUStrichRechts"},
    };
    for (const auto &[index, text] : expected)
        QCOMPARE(KeyboardLayout::letter(index) + u' ' + KeyboardLayout::clipName(index), QString::fromUtf16(text));

    QCOMPARE(KeyboardLayout::indexOfLetter(QStringLiteral("c")), 2);
    QCOMPARE(KeyboardLayout::indexOfLetter(QStringLiteral("á")), 26);
    QCOMPARE(KeyboardLayout::indexOfLetter(QString::fromUtf16(u"u\u0308")), 28);
    QCOMPARE(KeyboardLayout::indexOfLetter(QStringLiteral("Ñ")), 30);
    for (const char16_t *none : {u"ä", u"ç", u"ı", u"1", u" ", u"", u"ab"})
        QCOMPARE(KeyboardLayout::indexOfLetter(QString::fromUtf16(none)), -1);
}

void tst_geometry::wordBoardAt1300()
{
    namespace WB = WordBoardGeometry;
    const qreal s = 1;
    // Containers on the screen.
    QCOMPARE(WB::strichContainerY(s), 438.0);
    QCOMPARE(WB::galgenaniContainerY(s), 105.0);
    QCOMPARE(WB::wortContainerY(s), 443.0);
    QCOMPARE(WB::uiContainerY(s), 1.0);

    QCOMPARE(WB::backButton(s), QRectF(20, 10, 72, 72));
    // Centred on the back button (46), then 22 down.
    QCOMPARE(WB::categoryLabel(s).rect, QRectF(300, 23, 500, 90));
    QCOMPARE(WB::categoryLabel(s).fontSize, 65.0);
    QCOMPARE(WB::roundLabel(s).rect, QRectF(300, 30, 400, 80));
    QCOMPARE(WB::recordLabel(s).rect, QRectF(300, 130, 400, 80));
    QCOMPARE(WB::roundLabel(s).rect.y() + WB::galgenaniContainerY(s), 135.0);
    QCOMPARE(WB::recordLabel(s).rect.y() + WB::galgenaniContainerY(s), 235.0);
    QCOMPARE(WB::recordLabel(s).fontSize, 60.0);
    QCOMPARE(WB::gallows(s), QRectF(30, 30, 250, 230));
    QCOMPARE(WB::gallows(s).y() + WB::galgenaniContainerY(s), 135.0);

    // Slots side by side from 10, native height; letters 8 right of theirs.
    QCOMPARE(WB::slot(s, 0), QRectF(10, 0, 70, 14));
    QCOMPARE(WB::slot(s, 3), QRectF(220, 0, 70, 14));
    QCOMPARE(WB::letterLabel(s, 1).rect, QRectF(18, -70, 70, 80));
    QCOMPARE(WB::letterLabel(s, 4).rect, QRectF(228, -70, 70, 80));
    QCOMPARE(WB::letterLabel(s, 1).rect.y() + WB::strichContainerY(s), 368.0);
    QCOMPARE(WB::letterLabel(s, 1).fontSize, 70.0);

    // The slot scales across only.
    QCOMPARE(WB::slot(0.5, 2), QRectF(75, 0, 35, 14));
}

QTEST_APPLESS_MAIN(tst_geometry)
#include "tst_geometry.moc"
