// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardComposition.h"
#include "BoardLayout.h"
#include "Devices.h"
#include "KeyboardLayout.h"
#include "ScaleFit.h"
#include "WordBoardGeometry.h"

#include <QTest>

#include <algorithm>

Q_DECLARE_METATYPE(BoardComposition::Middle)
Q_DECLARE_METATYPE(BoardLayout::Arrangement)
Q_DECLARE_METATYPE(KeyboardLayout::KeySet)

class tst_geometry : public QObject
{
    Q_OBJECT
private slots:
    void keyboard_data();
    void keyboard();
    void keyboardFitsDevices_data();
    void keyboardFitsDevices();
    void keys();
    void plainKeyboard_data();
    void plainKeyboard();
    void plainKeys();
    void plainKeysOnEveryShape_data();
    void plainKeysOnEveryShape();
    void missedLineOnEveryShape_data();
    void missedLineOnEveryShape();
    void missedLineAsGiven();
    void boardReadsOnEveryShape_data() { missedLineOnEveryShape_data(); }
    void boardReadsOnEveryShape();
    void wordBoardAt1300();
    void givenShapeKeepsItsPositions_data();
    void givenShapeKeepsItsPositions();
    void arrangementFollowsTheShape_data();
    void arrangementFollowsTheShape();
    void composition_data();
    void composition();
    void largeScreensUpright_data();
    void largeScreensUpright();
    void halvesOnOneLevel_data() { arrangementFollowsTheShape_data(); }
    void halvesOnOneLevel();
    void nearSquareOnOneAxis_data();
    void nearSquareOnOneAxis();
};

void tst_geometry::keyboard_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("density");
    QTest::addColumn<qreal>("across"); // key scale as a multiple of s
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
        {0, u"A buchstabeA"},
        {5, u"F buchstabeF"},
        {25, u"Z buchstabeZ"},
        {26, u"Á buchstabeAStrichRechts"},
        {27, u"É buchstabeEStrichRechts"},
        {28, u"Ü buchstabeUE"},
        {29, u"Í buchstabeIStrichRechts"},
        {30, u"Ñ buchstabeNWelle"},
        {31, u"Ó buchstabeOStrichRechts"},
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

void tst_geometry::plainKeyboard_data()
{
    keyboard_data();
}

// The 27 plain keys are laid out by the 33 keys' rule: the same sizes, gaps
// and margin, six to a row, in five rows.
void tst_geometry::plainKeyboard()
{
    namespace KL = KeyboardLayout;
    QFETCH(int, height);
    QFETCH(int, density);
    const qreal s = height / 1300.0;
    const KL::Geometry full = KL::layout(height, density);
    const KL::Geometry plain = KL::layout(height, density, s, 0, KL::nativeKeySize, KL::KeySet::Plain);
    QCOMPARE(plain.keys.size(), KL::plainKeyCount);
    QCOMPARE(KL::rowCount(KL::KeySet::Plain), 5);
    QCOMPARE(plain.horizontalScale, full.horizontalScale);
    QCOMPARE(plain.verticalScale, full.verticalScale);
    QCOMPARE(plain.containerY, full.containerY);
    QCOMPARE(plain.containerWidth, full.containerWidth);
    for (int i = 0; i < KL::plainKeyCount; ++i)
        QCOMPARE(plain.keys.at(i), full.keys.at(i));
    // Row 5 (X Y Z) starts flush under S; the block is five rows high.
    QCOMPARE(plain.keys.at(24).x(), plain.keys.at(18).x());
    QCOMPARE(KL::rowsRect(plain).bottom(), full.keys.at(24).bottom());
}

void tst_geometry::plainKeys()
{
    namespace KL = KeyboardLayout;
    const KL::KeySet plain = KL::KeySet::Plain;
    QStringList letters;
    for (int i = 0; i < KL::plainKeyCount; ++i)
        letters << KL::letter(i, plain);
    QCOMPARE(letters.join(QString()), QStringLiteral("ABCDEFGHIJKLMNÑOPQRSTUVWXYZ"));
    // Each plain key keeps its own face and clip among the 33.
    QCOMPARE(KL::fullIndex(14, plain), 30);
    QCOMPARE(KL::clipName(14, plain), QStringLiteral("buchstabeNWelle"));
    QCOMPARE(KL::fullIndex(15, plain), 14);
    QCOMPARE(KL::clipName(26, plain), QStringLiteral("buchstabeZ"));
    QCOMPARE(KL::fullIndex(27, plain), -1);
    QCOMPARE(KL::letter(27, plain), QString());

    // Typed accented letters, composed or as letter and mark, are their plain key.
    const std::pair<const char16_t *, int> typed[] = {
        {u"a", 0},
        {u"á", 0},
        {u"Á", 0},
        {u"é", 4},
        {u"í", 8},
        {u"ó", 15},
        {u"ú", 21},
        {u"ü", 21},
        {u"Ü", 21},
        {u"n", 13},
        {u"ñ", 14},
        {u"Ñ", 14},
    };
    for (const auto &[text, index] : typed)
        QCOMPARE(KL::indexOfLetter(QString::fromUtf16(text), plain), index);
    for (const char16_t *none : {u"ä", u"ç", u"à", u"1", u" ", u"", u"ab"})
        QCOMPARE(KL::indexOfLetter(QString::fromUtf16(none), plain), -1);
}

void tst_geometry::plainKeysOnEveryShape_data()
{
    arrangementFollowsTheShape_data();
}

// With the plain keys every shape is composed by the same rule and fits as
// with the 33, with thumb-sized keys. Five rows leave more height to the
// board: upright, the given positions would leave a band empty below the
// keys, so the keyboard goes to the bottom and the board is composed above.
void tst_geometry::plainKeysOnEveryShape()
{
    using A = BoardLayout::Arrangement;
    QFETCH(QSize, screen);
    QFETCH(int, density);
    QFETCH(A, arrangement);
    const BoardLayout::Plan p = BoardLayout::plan(screen, density, {KeyboardLayout::KeySet::Plain});
    QCOMPARE(p.keyboard.keys.size(), KeyboardLayout::plainKeyCount);
    QVERIFY(BoardLayout::fits(p, screen));
    const qreal dp = density / 160.0;
    const QSizeF key = p.keyboard.keys.first().size();
    QVERIFY(std::min(key.width(), key.height()) >= KeyboardLayout::thumbKeyPixels(density) - 1e-9);
    QVERIFY(p.board.backTarget.width() >= 48 * dp - 1e-9 && p.board.backTarget.height() >= 48 * dp - 1e-9);
    QVERIFY(BoardLayout::largestEmptyBand(p, screen) <= 0.15 * screen.height());
    // Upright the keyboard goes to the bottom; on the split phone lying, five
    // rows fit across the bottom, where six had to go to the corner.
    if (arrangement == A::Given)
        QCOMPARE(p.arrangement, A::Tall);
    else if (arrangement == A::Corner)
        QCOMPARE(p.arrangement, A::Compact);
    else
        QCOMPARE(p.arrangement, arrangement);
    if (p.arrangement != A::Halves && p.arrangement != A::Beside) {
        const qreal margin = BoardLayout::keyboardBottomMargin(p, screen);
        QVERIFY2(margin >= 8 * dp - 1e-9 && margin <= 0.1 * screen.height(), qPrintable(QString::number(margin / dp)));
    }
}

void tst_geometry::missedLineOnEveryShape_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("density");
    QTest::addColumn<KeyboardLayout::KeySet>("keys");
    // The shapes of the arrangement table, with either keyboard.
    using namespace Devices;
    const std::pair<const char *, Device> shapes[] = {
        {"small phone", smallPhone},
        {"16:9 phone", phone16x9},
        {"tablet", tablet},
        {"20:9 phone", phone20x9},
        {"cover screen", coverScreen},
        {"20:9 phone lying", phone20x9.lying()},
        {"tablet lying", tablet.lying()},
        {"foldable", foldable},
        {"small phone lying", smallPhone.lying()},
        {"phone split in two", splitPhone},
        {"split, lying", splitPhone.lying()},
        {"foldable lying", foldable.lying()},
    };
    for (const auto &[tag, device] : shapes) {
        const auto &[size, density] = device;
        QTest::addRow("%s, 33 keys", tag) << size << density << KeyboardLayout::KeySet::Full;
        QTest::addRow("%s, 27 keys", tag) << size << density << KeyboardLayout::KeySet::Plain;
    }
}

// The line of missed letters has a place of its own on every composition,
// clear of every other part and of the keys, inside the screen, as tall as
// its letters.
void tst_geometry::missedLineOnEveryShape()
{
    QFETCH(QSize, screen);
    QFETCH(int, density);
    QFETCH(KeyboardLayout::KeySet, keys);
    const BoardLayout::Plan p = BoardLayout::plan(screen, density, {keys});
    const BoardComposition::Text &missed = p.board.missed;
    QVERIFY(!missed.rect.isEmpty());
    QVERIFY(QRectF(QPointF(0, 0), QSizeF(screen)).contains(missed.rect));
    QVERIFY2(missed.rect.height() >= missed.fontSize - 1e-9, qPrintable(QString::number(missed.rect.height())));
    QCOMPARE(missed.minimumFontSize, std::min(missed.fontSize, 14 * density / 160.0));
    QList<QRectF> others = p.board.parts();
    others.removeOne(missed.rect);
    others << p.board.word.area << BoardLayout::keyboard(p);
    for (const QRectF &other : others)
        QVERIFY2(!missed.rect.intersects(other), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(other.x()).arg(other.y()).arg(other.width()).arg(other.height())));
}

// The board's texts are large enough to read at arm's length, and the
// gallows' strokes keep clear of the word's slots, so that none of them reads
// as one slot more.
void tst_geometry::boardReadsOnEveryShape()
{
    QFETCH(QSize, screen);
    QFETCH(int, density);
    QFETCH(KeyboardLayout::KeySet, keys);
    const qreal dp = density / 160.0;
    const BoardLayout::Plan p = BoardLayout::plan(screen, density, {keys});
    const BoardComposition::Parts &b = p.board;
    for (const auto &[name, text] : {std::pair{"category", b.category}, {"round", b.round}, {"record", b.record}, {"missed", b.missed}})
        QVERIFY2(text.fontSize / dp >= 14 - 1e-6, qPrintable(QStringLiteral("%1 at %2 dp").arg(QString::fromLatin1(name)).arg(text.fontSize / dp)));
    // Nor are they set smaller to fit a long text: a category's name longer
    // than the head has room for is cut.
    for (const auto &[name, text] : {std::pair{"category", b.category}, {"round", b.round}, {"record", b.record}, {"missed", b.missed}})
        QVERIFY2(text.minimumFontSize / dp >= 14 - 1e-6, name);
    QVERIFY2(b.word.fontSize / dp >= 14 - 1e-6, qPrintable(QString::number(b.word.fontSize / dp)));

    // Where the chalk reaches in the gallows' 250 x 230 box, its widest
    // strokes' halo included.
    const QRectF g = b.gallows;
    const qreal sx = g.width() / 250, sy = g.height() / 230;
    const QRectF strokes(g.left() + 8 * sx, g.top() + 11 * sy, 234 * sx, 211 * sy);
    for (const int count : {1, 5, 10}) {
        const QRectF row = b.word.slot(0, count) | b.word.slot(count - 1, count);
        const qreal apartX = std::max(strokes.left() - row.right(), row.left() - strokes.right());
        const qreal apartY = std::max(strokes.top() - row.bottom(), row.top() - strokes.bottom());
        QVERIFY2(std::max(apartX, apartY) >= 16 * dp - 1e-6,
                 qPrintable(QStringLiteral("%1 letters: %2 dp apart").arg(count).arg(std::max(apartX, apartY) / dp)));
    }
}

// Where the board stands as given, the line stands under the record, right
// of the gallows and clear above the letters.
void tst_geometry::missedLineAsGiven()
{
    namespace WB = WordBoardGeometry;
    const BoardComposition::Parts p = BoardComposition::given(1, 800, {2, 2});
    QCOMPARE(p.missed.rect, QRectF(300, 315, 490, 50));
    QCOMPARE(p.missed.fontSize, 40.0);
    QVERIFY(p.missed.rect.left() > p.gallows.right());
    QVERIFY(p.missed.rect.bottom() < WB::letterContainerY(1) + WB::letterLabel(1, 1).rect.y());
}

void tst_geometry::wordBoardAt1300()
{
    namespace WB = WordBoardGeometry;
    const qreal s = 1;
    // Containers on the screen.
    QCOMPARE(WB::letterContainerY(s), 438.0);
    QCOMPARE(WB::gallowsContainerY(s), 105.0);
    QCOMPARE(WB::slotContainerY(s), 443.0);
    QCOMPARE(WB::uiContainerY(s), 1.0);

    QCOMPARE(WB::backButton(s), QRectF(20, 10, 72, 72));
    // Centred on the back button (46), then 22 down.
    QCOMPARE(WB::categoryLabel(s).rect, QRectF(300, 23, 500, 90));
    QCOMPARE(WB::categoryLabel(s).fontSize, 65.0);
    QCOMPARE(WB::roundLabel(s).rect, QRectF(300, 30, 400, 80));
    QCOMPARE(WB::recordLabel(s).rect, QRectF(300, 130, 400, 80));
    QCOMPARE(WB::roundLabel(s).rect.y() + WB::gallowsContainerY(s), 135.0);
    QCOMPARE(WB::recordLabel(s).rect.y() + WB::gallowsContainerY(s), 235.0);
    QCOMPARE(WB::recordLabel(s).fontSize, 60.0);
    QCOMPARE(WB::gallows(s), QRectF(30, 30, 250, 230));
    QCOMPARE(WB::gallows(s).y() + WB::gallowsContainerY(s), 135.0);

    // Slots side by side from 10, native height; letters 8 right of theirs.
    QCOMPARE(WB::slot(s, 0), QRectF(10, 0, 70, 14));
    QCOMPARE(WB::slot(s, 3), QRectF(220, 0, 70, 14));
    QCOMPARE(WB::letterLabel(s, 1).rect, QRectF(18, -70, 70, 80));
    QCOMPARE(WB::letterLabel(s, 4).rect, QRectF(228, -70, 70, 80));
    QCOMPARE(WB::letterLabel(s, 1).rect.y() + WB::letterContainerY(s), 368.0);
    QCOMPARE(WB::letterLabel(s, 1).fontSize, 70.0);

    // The slot scales across only.
    QCOMPARE(WB::slot(0.5, 2), QRectF(75, 0, 35, 14));
}

void tst_geometry::givenShapeKeepsItsPositions_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("density");
    QTest::newRow("540x960@240") << QSize(540, 960) << 240;
    QTest::newRow("720x1280@320") << QSize(720, 1280) << 320;
    QTest::newRow("1080x1920@480") << QSize(1080, 1920) << 480;
}

// On the 16:9 phone every part stands where the board's own geometry puts it
// for the screen's factor; only the back button's rectangle round its drawing
// is larger, and the head labels reach to the screen's edge.
void tst_geometry::givenShapeKeepsItsPositions()
{
    namespace WB = WordBoardGeometry;
    QFETCH(QSize, screen);
    QFETCH(int, density);
    const qreal s = screen.height() / 1300.0;
    const BoardLayout::Plan p = BoardLayout::plan(screen, density);
    QCOMPARE(p.arrangement, BoardLayout::Arrangement::Given);
    QCOMPARE(p.scale, s);
    QCOMPARE(p.letterContainerY, WB::letterContainerY(s));
    QCOMPARE(p.gallowsContainerY, WB::gallowsContainerY(s));
    QCOMPARE(p.slotContainerY, WB::slotContainerY(s));

    const BoardComposition::Parts &b = p.board;
    QCOMPARE(b.backButton, WB::backButton(s));
    QVERIFY(b.backTarget.contains(b.backButton));
    QCOMPARE(b.backTarget.width(), 48 * density / 160.0);
    QCOMPARE(b.category.rect.topLeft(), WB::categoryLabel(s).rect.topLeft());
    QCOMPARE(b.category.rect.height(), WB::categoryLabel(s).rect.height());
    QCOMPARE(b.category.rect.right(), screen.width() - 10 * s);
    QCOMPARE(b.category.fontSize, WB::categoryLabel(s).fontSize);
    QCOMPARE(b.round.rect.topLeft(), WB::roundLabel(s).rect.topLeft() + QPointF(0, WB::gallowsContainerY(s)));
    QCOMPARE(b.record.rect.topLeft(), WB::recordLabel(s).rect.topLeft() + QPointF(0, WB::gallowsContainerY(s)));
    QCOMPARE(b.gallows, WB::gallows(s).translated(0, WB::gallowsContainerY(s)));
    for (const int count : {1, 4, 10}) {
        for (int i = 0; i < count; ++i)
            QCOMPARE(b.word.slot(i, count), WB::slot(s, i).translated(0, WB::slotContainerY(s)));
        for (int k = 1; k <= WB::letterLabelCount; ++k)
            QCOMPARE(b.word.letter(k, count), WB::letterLabel(s, k).rect.translated(0, WB::letterContainerY(s)));
    }
    QCOMPARE(b.word.fontSize, WB::letterLabel(s, 1).fontSize);

    const KeyboardLayout::Geometry keys = KeyboardLayout::layout(screen.height(), density);
    QCOMPARE(p.keyboard.keys, keys.keys);
    QCOMPARE(p.keyboardOrigin, QPointF((screen.width() - keys.containerWidth) / 2, s));
    QCOMPARE(p.message.rect, QRectF(20 * s, 493 * s, screen.width() - 40 * s, 120 * s));
}

void tst_geometry::arrangementFollowsTheShape_data()
{
    using A = BoardLayout::Arrangement;
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("density");
    QTest::addColumn<A>("arrangement");
    QTest::newRow("small phone") << QSize(480, 800) << 240 << A::Given;
    QTest::newRow("16:9 phone") << QSize(540, 960) << 240 << A::Given;
    QTest::newRow("tablet") << QSize(1600, 2560) << 320 << A::Column;
    QTest::newRow("4:3 tablet") << QSize(1536, 2048) << 320 << A::Column;
    QTest::newRow("tablet, 160") << QSize(800, 1280) << 160 << A::Column;
    QTest::newRow("tablet, 240") << QSize(1200, 1920) << 240 << A::Column;
    QTest::newRow("a little taller than 16:9") << QSize(720, 1300) << 320 << A::Given;
    QTest::newRow("20:9 phone") << QSize(1080, 2340) << 480 << A::Tall;
    QTest::newRow("cover screen") << QSize(904, 2316) << 400 << A::Tall;
    QTest::newRow("20:9 phone lying") << QSize(2340, 1080) << 480 << A::Halves;
    QTest::newRow("16:9 phone lying") << QSize(1280, 720) << 320 << A::Halves;
    QTest::newRow("tablet lying") << QSize(2560, 1600) << 320 << A::Halves;
    QTest::newRow("foldable") << QSize(1768, 2208) << 420 << A::Column;
    QTest::newRow("small phone lying") << QSize(800, 480) << 240 << A::Beside;
    QTest::newRow("phone split in two") << QSize(1080, 1200) << 480 << A::Compact;
    QTest::newRow("phone split in two, 420") << QSize(1080, 1170) << 420 << A::Compact;
    QTest::newRow("phone split in two, lying") << QSize(1200, 1080) << 480 << A::Corner;
}

// Which composition a shape gets; every one fits its screen with thumb-sized
// keys and the window's back button, the board clear of the keyboard.
void tst_geometry::arrangementFollowsTheShape()
{
    QFETCH(QSize, screen);
    QFETCH(int, density);
    QFETCH(BoardLayout::Arrangement, arrangement);
    const BoardLayout::Plan p = BoardLayout::plan(screen, density);
    QCOMPARE(p.arrangement, arrangement);
    QVERIFY(BoardLayout::fits(p, screen));
    const qreal dp = density / 160.0;
    const QSizeF key = p.keyboard.keys.first().size();
    QVERIFY2(std::min(key.width(), key.height()) >= KeyboardLayout::thumbKeyPixels(density) - 1e-9,
             qPrintable(QString::number(std::min(key.width(), key.height()) / dp)));
    // The back button has the size of the window's other screens' (the
    // action bar's 48 points of the window's scale), whatever the board's
    // factor.
    const qreal unit = ScaleFit::pointPixels(screen, density);
    QCOMPARE(p.board.backTarget.size(), QSizeF(48 * unit, 48 * unit));
    QVERIFY(p.board.backTarget.contains(p.board.backButton));
    QVERIFY(BoardLayout::largestEmptyBand(p, screen) <= 0.15 * screen.height());
    if (arrangement != BoardLayout::Arrangement::Halves && arrangement != BoardLayout::Arrangement::Beside) {
        const qreal margin = BoardLayout::keyboardBottomMargin(p, screen);
        QVERIFY2(margin >= 8 * dp - 1e-9 && margin <= 0.1 * screen.height(), qPrintable(QString::number(margin / dp)));
    }
}

void tst_geometry::composition_data()
{
    using M = BoardComposition::Middle;
    QTest::addColumn<QRectF>("area");
    QTest::addColumn<qreal>("wanted");
    QTest::addColumn<qreal>("dp");
    QTest::addColumn<M>("middle");
    QTest::addColumn<bool>("lowered");
    QTest::newRow("above the keys of a tall phone") << QRectF(24, 24, 1032, 1142) << 1.504 << 3.0 << M::LabelsAbove << false;
    // With the missed letters' line under it, the gallows has more room beside the labels.
    QTest::newRow("a lying phone's left half") << QRectF(24, 43, 1122, 994) << 1.504 << 3.0 << M::LabelsBeside << false;
    QTest::newRow("a low, wide half") << QRectF(20, 36, 1118, 832) << 1.259 << 2.5 << M::LabelsBeside << false;
    // The head, the missed letters' line and the word row share 98 dp.
    QTest::newRow("a strip over the keys") << QRectF(24, 24, 1032, 294) << 0.923 << 3.0 << M::GallowsBeside << true;
    QTest::newRow("a narrow column") << QRectF(12, 19, 332, 442) << 0.615 << 1.5 << M::LabelsAbove << false;
    QTest::newRow("a narrow column, large texts") << QRectF(12, 19, 332, 442) << 1.5 << 1.5 << M::LabelsAbove << true;
    QTest::newRow("a foldable's half, height to spare") << QRectF(21, 88, 842, 2032) << 1.698 << 2.625 << M::LabelsAbove
                                                        << false;
}

// A board composed into an area: everything inside it and apart, the head at
// its top, the gallows in its own proportions and never below its given
// size, the word row across the area with its letters as large as their
// slots allow, centred on them, and no space between parts over maxGap.
void tst_geometry::composition()
{
    namespace BC = BoardComposition;
    QFETCH(QRectF, area);
    QFETCH(qreal, wanted);
    QFETCH(qreal, dp);
    QFETCH(BC::Middle, middle);
    QFETCH(bool, lowered);
    const qreal maxGap = 0.14 * area.height();
    const BC::Parts p = BC::compose(area, wanted, {dp, dp}, maxGap);
    QCOMPARE(p.middle, middle);
    QCOMPARE(p.scale < wanted, lowered);
    QVERIFY(p.scale <= wanted);
    const qreal u = p.scale;

    const QRectF inside = area.adjusted(-1e-6, -1e-6, 1e-6, 1e-6);
    QVERIFY(inside.contains(p.bounds()));
    const QList<QRectF> parts = p.parts() + QList<QRectF>{p.word.area};
    for (int a = 0; a < parts.size(); ++a)
        for (int b = a + 1; b < parts.size(); ++b)
            QVERIFY2(!parts[a].intersects(parts[b]), qPrintable(QStringLiteral("parts %1 and %2").arg(a).arg(b)));

    QCOMPARE(std::min(p.backTarget.top(), p.category.rect.top()), area.top());
    QVERIFY(p.backTarget.width() >= 48 * dp && p.backTarget.height() >= 48 * dp);
    QVERIFY(p.backTarget.contains(p.backButton));
    QCOMPARE(p.category.minimumFontSize, std::min(p.category.fontSize, 14 * dp));
    QCOMPARE(p.round.minimumFontSize, std::min(p.round.fontSize, 14 * dp));

    QVERIFY(p.gallows.height() >= 230 * u - 1e-6);
    QVERIFY(qAbs(p.gallows.height() / p.gallows.width() - 230.0 / 250) < 1e-9);

    const BC::WordRow &w = p.word;
    QVERIFY(w.area.width() <= area.width() + 1e-6);
    QVERIFY(w.fontSize <= 1.1 * w.pitch + 1e-9);
    QVERIFY(w.fontSize >= std::min(1.1 * w.pitch, 70 * u) - 1e-9);
    QVERIFY(w.centred);
    for (const int count : {3, 10}) {
        QCOMPARE(w.slot(0, count).left() + w.slot(count - 1, count).right(), 2 * w.area.center().x());
        for (int k = 1; k <= count; ++k)
            QCOMPARE(w.letter(k, count).left(), w.slot(k - 1, count).left());
        QVERIFY(w.letter(1, count).bottom() > w.slot(0, count).top()); // the letter stands on its slot
    }

    QList<QRectF> stack = parts;
    std::sort(stack.begin(), stack.end(), [](const QRectF &a, const QRectF &b) { return a.top() < b.top(); });
    qreal reached = stack.first().bottom();
    for (const QRectF &r : stack) {
        QVERIFY2(r.top() - reached <= maxGap + 1e-6, qPrintable(QString::number(r.top() - reached)));
        reached = std::max(reached, r.bottom());
    }
}

void tst_geometry::largeScreensUpright_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("density");
    QTest::addColumn<KeyboardLayout::KeySet>("keys");
    QTest::addColumn<bool>("hint");
    // Foldables opened and tablets, from 4:3 to 16:10.
    using namespace Devices;
    const std::pair<const char *, Device> shapes[] = {
        {"foldable", foldable},
        {"tablet", tablet},
        {"tablet, 160", tablet160},
        {"tablet, 240", tablet240},
        {"4:3 tablet", tablet4x3},
    };
    for (const auto &[tag, device] : shapes) {
        const auto &[size, density] = device;
        QTest::addRow("%s, 33 keys", tag) << size << density << KeyboardLayout::KeySet::Full << false;
        QTest::addRow("%s, 27 keys and the hint", tag) << size << density << KeyboardLayout::KeySet::Plain << true;
        QTest::addRow("%s, 33 keys and the hint", tag) << size << density << KeyboardLayout::KeySet::Full << true;
    }
}

// Upright, a screen of 600 dp across or more is composed for itself: the
// head, a gallows of 30 % of the height or more, the word row just under it
// and the keys of 44 to 72 dp stand on one centre line, with margins of the
// window's own scale round them and no band across the screen left empty
// that is taller than 15 % of it.
void tst_geometry::largeScreensUpright()
{
    QFETCH(QSize, screen);
    QFETCH(int, density);
    QFETCH(KeyboardLayout::KeySet, keys);
    QFETCH(bool, hint);
    const qreal dp = density / 160.0, h = screen.height();
    const BoardLayout::Plan p = BoardLayout::plan(screen, density, {keys, hint});
    QCOMPARE(p.arrangement, BoardLayout::Arrangement::Column);
    QVERIFY(BoardLayout::fits(p, screen));
    const BoardComposition::Parts &b = p.board;
    QCOMPARE(b.hint.isEmpty(), !hint);

    const qreal centre = screen.width() / 2.0;
    const QRectF keyboard = BoardLayout::keyboard(p);
    for (const auto &[name, part] : {std::pair{"head", b.head()}, {"gallows", b.gallows}, {"word row", b.word.area}, {"keys", keyboard}})
        QVERIFY2(qAbs(part.center().x() - centre) <= 1, qPrintable(QStringLiteral("%1 centred at %2").arg(QString::fromLatin1(name)).arg(part.center().x())));
    QVERIFY2(b.gallows.height() >= 0.3 * h - 1e-6, qPrintable(QStringLiteral("gallows %1 %").arg(100 * b.gallows.height() / h)));
    const qreal under = b.word.area.top() - b.gallows.bottom();
    QVERIFY2(under >= 0 && under <= 0.08 * h, qPrintable(QStringLiteral("word row %1 % under the gallows").arg(100 * under / h)));
    QVERIFY(keyboard.top() >= b.word.area.bottom());
    for (const QRectF &key : p.keyboard.keys) {
        const qreal side = std::min(key.width(), key.height()) / dp, longer = std::max(key.width(), key.height()) / dp;
        QVERIFY2(side >= 44 - 1e-6 && longer <= 72 + 1e-6, qPrintable(QStringLiteral("keys of %1 x %2 dp").arg(key.width() / dp).arg(key.height() / dp)));
    }
    QVERIFY2(BoardLayout::largestEmptyBand(p, screen) <= 0.15 * h,
             qPrintable(QStringLiteral("an empty band of %1 %").arg(100 * BoardLayout::largestEmptyBand(p, screen) / h)));
    // Margins of 16 of the window's points at least, alike on either side.
    const qreal unit = ScaleFit::pointPixels(screen, density);
    const QRectF all = b.head() | b.gallows | b.word.area | keyboard;
    QVERIFY2(all.left() >= 16 * unit - 1e-6 && all.top() >= 16 * unit - 1e-6 && qAbs(all.left() - (screen.width() - all.right())) <= 1,
             qPrintable(QStringLiteral("margins %1, %2 and %3 of %4").arg(all.left()).arg(screen.width() - all.right()).arg(all.top()).arg(unit)));
    QVERIFY2(qAbs(all.top() - (h - all.bottom())) <= 1, qPrintable(QStringLiteral("%1 above, %2 below").arg(all.top()).arg(h - all.bottom())));
}

// Where the board and the keyboard stand side by side, they stand at one
// height: their middles no more than 10 % of the height apart.
void tst_geometry::halvesOnOneLevel()
{
    QFETCH(QSize, screen);
    QFETCH(int, density);
    for (const KeyboardLayout::KeySet keys : {KeyboardLayout::KeySet::Full, KeyboardLayout::KeySet::Plain}) {
        const BoardLayout::Plan p = BoardLayout::plan(screen, density, {keys});
        if (p.arrangement != BoardLayout::Arrangement::Halves && p.arrangement != BoardLayout::Arrangement::Beside)
            continue;
        const qreal apart = BoardLayout::keyboard(p).center().y() - (p.board.bounds() | p.board.word.area).center().y();
        QVERIFY2(qAbs(apart) <= 0.1 * screen.height(), qPrintable(QStringLiteral("%1 % apart").arg(100 * apart / screen.height())));
    }
}

void tst_geometry::nearSquareOnOneAxis_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("density");
    QTest::addColumn<KeyboardLayout::KeySet>("keys");
    for (const auto &[size, density] : {std::pair{QSize(1080, 1200), 480}, {QSize(1080, 1170), 420}}) {
        for (const QSize shape : {size, size.transposed()}) {
            QTest::addRow("%dx%d, 33 keys", shape.width(), shape.height()) << shape << density << KeyboardLayout::KeySet::Full;
            QTest::addRow("%dx%d, 27 keys", shape.width(), shape.height()) << shape << density << KeyboardLayout::KeySet::Plain;
        }
    }
}

// A phone split in two composes its board round one axis. Round the
// keyboard in the corner, the back button, the gallows right under it, the
// missed letters and the labels stand one under the other on the side
// strip's centre line; over the keys, the missed letters stand centred over
// the word beside the gallows.
void tst_geometry::nearSquareOnOneAxis()
{
    using M = BoardComposition::Middle;
    QFETCH(QSize, screen);
    QFETCH(int, density);
    QFETCH(KeyboardLayout::KeySet, keys);
    const BoardLayout::Plan p = BoardLayout::plan(screen, density, {keys});
    const BoardComposition::Parts &b = p.board;
    QVERIFY(b.middle == M::Corner || b.middle == M::GallowsBeside);
    QVERIFY(b.labelsCentred);
    if (b.middle == M::Corner) {
        const qreal axis = b.gallows.center().x();
        for (const QRectF &part : {b.backTarget, b.missed.rect, b.category.rect, b.round.rect, b.record.rect})
            QVERIFY2(qAbs(part.center().x() - axis) <= 1, qPrintable(QString::number(part.center().x() - axis)));
        QVERIFY(b.category.centred);
        QVERIFY(b.gallows.top() >= b.backTarget.bottom());
        for (const QRectF &text : {b.missed.rect, b.category.rect, b.round.rect, b.record.rect})
            QVERIFY(text.top() >= b.gallows.bottom());
    } else {
        QCOMPARE(b.missed.rect.center().x(), b.word.area.center().x());
        QVERIFY(b.gallows.left() > b.word.area.right());
    }
}

QTEST_APPLESS_MAIN(tst_geometry)
#include "tst_geometry.moc"
