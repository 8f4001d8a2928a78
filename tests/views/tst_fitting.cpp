// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardLayout.h"
#include "CategoryChooserScreen.h"
#include "Devices.h"
#include "EditorInput.h"
#include "GameScreen.h"
#include "HomeScreen.h"
#include "MatchResultScreen.h"
#include "NewCategoryScreen.h"
#include "ResultScreen.h"
#include "RunResultScreen.h"
#include "Screen.h"
#include "SettingsScreen.h"
#include "TestContext.h"
#include "WordEntryScreen.h"

#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// A kind of screen: how to make one, the factor it asks for before fitting,
// and what it places by hand at a factor.
struct Kind
{
    // Names the data rows, but also picks out the game: screens_data() and screens() compare it
    // with "game", so renaming that entry changes what is expected of it.
    const char *name;
    bool specified; // its rule is the game's own (height, width), not ours (density)
    std::function<std::unique_ptr<Screen>(AppContext &)> make;
    // An empty rectangle means that nothing is placed by hand, as for the list.
    std::function<QRectF(qreal s, QSizeF screen, int density)> placed;
    // The factor before fitting; by default the rule's own.
    std::function<qreal(QSizeF screen, int density)> wanted = {};
};

// The action bar's height in pixels, following the same pixels per point as the forms, so that the
// room left for them and the bar change together.
qreal barHeight(QSizeF screen, int density)
{
    return Screen::actionBarPoints * ScaleFit::pointPixels(screen, density);
}

// Built once and kept for the whole run, so screens() can hold a reference to an entry. Data rows
// store an entry's index, which screens_data() takes from this same list.
const QList<Kind> &kinds()
{
    static const QList<Kind> all{
        {"game", true, [](AppContext &c) { return std::make_unique<GameScreen>(c, QStringLiteral("Laender")); },
         [](qreal s, QSizeF screen, int density) { return BoardLayout::placedAsGiven(screen, density, s); }},
        {"input", true, [](AppContext &c) { return std::make_unique<NewCategoryScreen>(c, QVariant()); },
         [](qreal, QSizeF screen, int density) {
             // The factor is ignored here: the form is placed by pixels per point, so its
             // rectangle is the same whatever factor is passed in.
             return InputForm::placed(ScaleFit::pointPixels(screen, density), screen, barHeight(screen, density));
         }},
        {"settings", true, [](AppContext &c) { return std::make_unique<SettingsScreen>(c, QVariant()); },
         [](qreal s, QSizeF screen, int density) { return SettingsScreen::toggleRect(s, screen, barHeight(screen, density)); },
         [](QSizeF screen, int density) {
             // Upright on a phone as given; elsewhere that size in our own scale.
             return ScaleFit::givenShape(screen, density) ? screen.width() / 800
                                                          : ScaleFit::pointPixels(screen, density) * 360 / 800;
         }},
        {"list", true, [](AppContext &c) { return std::make_unique<CategoryChooserScreen>(c, QVariant()); },
         [](qreal, QSizeF, int) { return QRectF(); }},
        {"home", false, [](AppContext &c) { return std::make_unique<HomeScreen>(c, QVariant()); },
         [](qreal s, QSizeF screen, int) { return HomeLayout::placed(s, screen); }},
        {"word entry", false, [](AppContext &c) { return std::make_unique<WordEntryScreen>(c, QVariant()); },
         [](qreal s, QSizeF screen, int density) {
             // The bar's height is taken off the screen before the form is laid out, and is handed
             // over as well.
             const qreal bar = barHeight(screen, density);
             return WordEntryLayout::placed(s, QSizeF(screen.width(), screen.height() - bar), bar);
         }},
    };
    return all;
}

// How a screen's factor must compare with the wanted one: equal to it, strictly below it, or
// merely not above it.
enum Expect { Exact,
              Lowered,
              Fitted };

// Phones small to tall, split in two, foldables and tablets, upright and lying.
void addShapes()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("density");
    using namespace Devices;
    const Device devices[] = {
        smallPhone,
        phone16x9,
        narrowPhone16x9,
        hdPhone16x9,
        tallPhone,
        phone20x9,
        largePhone20x9,
        splitPhone,
        foldable,
        tablet160,
        tablet4x3,
        tablet,
    };
    for (const auto &[size, density] : devices)
        for (const QSize shape : {size, size.transposed()})
            QTest::addRow("%dx%d@%d", shape.width(), shape.height(), density) << shape << density;
}

// A dp is one pixel at density 160, so 72 pixels at density 240 are 48 dp, the least accepted
// below for something to be touched.
qreal inDp(qreal pixels, int density)
{
    return pixels * 160 / density;
}

} // namespace

// Lets the enum travel through a test data column and be fetched again by QFETCH.
Q_DECLARE_METATYPE(Expect)

class tst_fitting : public QObject
{
    Q_OBJECT
private slots:
    void rule_data();
    void rule();
    void screens_data();
    void screens();
    void ourScale_data();
    void ourScale();
    void givenShape_data();
    void givenShape();
    // Qt Test pairs a slot with its rows by the _data suffix, so both compositions need a slot of
    // their own even though they share the rows.
    void resultComposition_data() { addShapes(); }
    void resultComposition();
    void homeComposition_data() { addShapes(); }
    void homeComposition();
};

// In "too wide" the right edge lies at 10 + 700s, which is 850 at the wanted 1.2; it meets 720 at
// s = 710 / 700. In "too tall" 2000s meets 1600 at 0.8. "Placed off the left" starts at -10s,
// outside for every positive factor, so only 0 is left.
void tst_fitting::rule_data()
{
    // What is placed at factor s: fixed pixels plus pixels per unit of s.
    QTest::addColumn<QRectF>("fixed");
    QTest::addColumn<QRectF>("perFactor");
    QTest::addColumn<qreal>("wanted");
    QTest::addColumn<qreal>("expected");

    // On a 720 x 1600 screen.
    QTest::newRow("fits: the rule's factor") << QRectF(10, 0, 0, 0) << QRectF(0, 0, 700, 1000) << 1.0 << 1.0;
    QTest::newRow("fits exactly") << QRectF(20, 0, 0, 0) << QRectF(0, 0, 700, 0) << 1.0 << 1.0;
    QTest::newRow("too wide") << QRectF(10, 0, 0, 0) << QRectF(0, 0, 700, 0) << 1.2 << 710.0 / 700;
    QTest::newRow("too tall") << QRectF() << QRectF(0, 0, 100, 2000) << 1.0 << 0.8;
    QTest::newRow("too wide and tall") << QRectF() << QRectF(0, 10, 1440, 1590) << 1.0 << 0.5;
    QTest::newRow("placed off the left") << QRectF() << QRectF(-10, 0, 100, 100) << 1.0 << 0.0;
    QTest::newRow("nothing placed") << QRectF() << QRectF() << 1.7 << 1.7;
}

void tst_fitting::rule()
{
    QFETCH(QRectF, fixed);
    QFETCH(QRectF, perFactor);
    QFETCH(qreal, wanted);
    QFETCH(qreal, expected);
    const QSizeF screen(720, 1600);
    const auto placedAt = [&](qreal s) {
        // A zero size per factor stands for a screen that places nothing; its wanted factor must
        // then come back unchanged, even 1.7.
        if (perFactor.isNull())
            return QRectF();
        return QRectF(fixed.x() + perFactor.x() * s, fixed.y() + perFactor.y() * s,
                      fixed.width() + perFactor.width() * s, fixed.height() + perFactor.height() * s);
    };
    const qreal s = ScaleFit::fitting(wanted, screen, placedAt);
    // The tolerance would also accept a factor a hair too large, so a lowered one is checked again
    // below by whether its rectangle really fits.
    QVERIFY2(qAbs(s - expected) <= 1e-9, qPrintable(QString::number(s, 'g', 17)));
    if (expected == wanted)
        QCOMPARE(s, wanted); // to the last bit
    else
        QVERIFY(ScaleFit::fits(placedAt(s), screen));
}

void tst_fitting::screens_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("density");
    QTest::addColumn<Expect>("expect");

    struct Case
    {
        Device device;
        bool asGiven; // the screens' own factors fit it, upright and lying
        bool tall;    // taller than the game's geometry: it is lowered upright
    };
    const Case devices[] = {
        {Devices::smallPhone, false, false},
        {Devices::phone16x9, true, false},
        {Devices::hdPhone16x9, false, false},
        {Devices::tallPhone, false, true},
        {Devices::phone20x9, false, true},
        {Devices::largePhone20x9, false, true},
        {Devices::tablet160, true, false},
        {Devices::tablet240, true, false},
        {Devices::tablet4x3, true, false},
        {Devices::foldable, true, false},
    };
    for (int k = 0; k < kinds().size(); ++k) {
        const Kind &kind = kinds().at(k);
        for (const Case &d : devices) {
            const int density = d.device.densityClass;
            for (const bool lying : {false, true}) {
                const QSize size = lying ? d.device.size.transposed() : d.device.size;
                Expect expect = Fitted;
                if (kind.specified && d.asGiven)
                    expect = Exact;
                else if (d.tall && !lying && QByteArray(kind.name) == "game")
                    expect = Lowered;
                QTest::addRow("%s %dx%d@%d", kind.name, size.width(), size.height(), density)
                    << k << size << density << expect;
            }
        }
    }
}

void tst_fitting::screens()
{
    QFETCH(int, kind);
    QFETCH(QSize, size);
    QFETCH(int, density);
    QFETCH(Expect, expect);
    const Kind &k = kinds().at(kind);

    // The size and density are set before the screen is made, so it meets this row's device from
    // the start. The context is declared first and therefore outlives the screen made from it.
    TestContext t;
    t.metrics.setSize(size.width(), size.height());
    t.metrics.setDensityClass(density);
    std::unique_ptr<Screen> screen = k.make(t.context);
    screen->initialize();
    const qreal s = screen->scaleFactor();
    // Only the settings bring their own formula. Its two branches meet on a 16:9 phone: at 1080 x
    // 1920 and density 480, 1080 / 800 and 3 x 360 / 800 both give 1.35.
    const qreal wanted = k.wanted ? k.wanted(size, density) : ScaleFit::ruleFactor(screen->scaleRule(), size, density);

    if (QByteArray(k.name) == "game") {
        // The game's factor comes with the plan of board and keyboard; a
        // board composed for the screen's shape sets its texts at the
        // factor the device has upright or lower, to fit the room the
        // composition gives it.
        const BoardLayout::Plan plan = BoardLayout::plan(size, density);
        QCOMPARE(s, plan.scale);
        QVERIFY(BoardLayout::fits(plan, size));
        // A composed plan ends the test here, so the row's expectation and the rectangle checks
        // below apply only to the given arrangement. The bound uses the longer side whichever way
        // the device is held: 1600 / 1300, about 1.23, for 720 x 1600.
        if (plan.arrangement != BoardLayout::Arrangement::Given) {
            const qreal upright = std::max(size.width(), size.height()) / 1300.0;
            QVERIFY2(s <= upright, qPrintable(QString::number(s)));
            return;
        }
    }

    switch (expect) {
    case Exact: QCOMPARE(s, wanted); break;
    case Lowered: QVERIFY2(s < wanted, qPrintable(QString::number(s))); break;
    case Fitted: QVERIFY(s <= wanted); break;
    }

    // The factor must fit, and if it was lowered, one larger by a billionth must not, which makes
    // it the largest that fits. For the list and the input form, whose rectangles don't depend on
    // the factor, both cannot hold at once, so those two must come at exactly the wanted factor.
    QVERIFY(ScaleFit::fits(k.placed(s, size, density), size));
    // Lowered no further than it must be.
    if (s < wanted)
        QVERIFY(!ScaleFit::fits(k.placed(s * (1 + 1e-9), size, density), size));
}

void tst_fitting::ourScale_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("density");
    QTest::addColumn<qreal>("growth"); // pixels per point over pixels per dp

    QTest::newRow("16:9 phone") << QSize(1080, 1920) << 480 << 1.0;
    QTest::newRow("the same lying") << QSize(1920, 1080) << 480 << 1.0;
    QTest::newRow("small phone: never below a dp") << QSize(480, 800) << 240 << 1.0;
    QTest::newRow("wide phone") << QSize(1440, 3200) << 560 << 1440 / 3.5 / 360;
    QTest::newRow("split in two") << QSize(1080, 1200) << 480 << 1.0;
    QTest::newRow("near-square, below the cap") << QSize(1080, 1170) << 420 << 1080 / 2.625 / 360;
    QTest::newRow("small tablet: at the cap") << QSize(1200, 1920) << 320 << 1.25;
    QTest::newRow("foldable: at the cap") << QSize(1768, 2208) << 420 << 1.25;
    QTest::newRow("large tablet lying: at the cap") << QSize(2560, 1600) << 320 << 1.25;
}

void tst_fitting::ourScale()
{
    QFETCH(QSize, size);
    QFETCH(int, density);
    QFETCH(qreal, growth);
    // Growth times the pixels in a dp: 1.0 x 480 / 160 is 3 pixels per point. The Density rule
    // must give the same number, so screens using it keep in step with whatever is measured in
    // points.
    QCOMPARE(ScaleFit::pointPixels(size, density), growth * density / 160);
    QCOMPARE(ScaleFit::ruleFactor(Screen::ScaleRule::Density, size, density), growth * density / 160);
}

// The shape must be upright, close to 16:9 and no wider than a phone. 854 / 480 is 1.779 against
// 1.778 and passes, 15:9 and 20:9 do not. 1080 x 1920 is accepted at density 480, 360 dp wide, but
// refused at 240, where it is 720 dp wide.
void tst_fitting::givenShape_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("density");
    QTest::addColumn<bool>("given");

    QTest::newRow("540x960") << QSize(540, 960) << 240 << true;
    QTest::newRow("720x1280") << QSize(720, 1280) << 320 << true;
    QTest::newRow("1080x1920") << QSize(1080, 1920) << 480 << true;
    QTest::newRow("480x854, nearly 16:9") << QSize(480, 854) << 240 << true;
    QTest::newRow("lying") << QSize(960, 540) << 240 << false;
    QTest::newRow("15:9") << QSize(480, 800) << 240 << false;
    QTest::newRow("20:9") << QSize(1080, 2400) << 480 << false;
    QTest::newRow("16:9 tablet") << QSize(1080, 1920) << 240 << false;
}

void tst_fitting::givenShape()
{
    QFETCH(QSize, size);
    QFETCH(int, density);
    QFETCH(bool, given);
    QCOMPARE(ScaleFit::givenShape(size, density), given);
}

void tst_fitting::resultComposition()
{
    QFETCH(QSize, size);
    QFETCH(int, density);
    const ResultGeometry::Layout l = ResultGeometry::layout(size, density);
    const QRectF screen(QPointF(0, 0), QSizeF(size));

    QRectF all = l.newRound | l.menu;
    for (const QRectF &line : l.lines)
        all |= line;
    QVERIFY(screen.contains(all));
    // Top to bottom, apart.
    QVERIFY(l.lines[0].bottom() <= l.lines[1].top() && l.lines[1].bottom() <= l.lines[2].top());
    QVERIFY(l.lines[2].bottom() <= l.newRound.top() && l.newRound.bottom() <= l.menu.top());
    // A finger's clips, a phone's texts at least.
    QVERIFY2(inDp(l.newRound.height(), density) >= 48 && inDp(l.menu.height(), density) >= 48,
             qPrintable(QString::number(inDp(l.newRound.height(), density))));
    QVERIFY2(inDp(l.fontSize, density) >= 20, qPrintable(QString::number(inDp(l.fontSize, density))));
    // Neither above nor below a third of the height stays empty.
    QVERIFY(all.top() <= size.height() / 3.0 && size.height() - all.bottom() <= size.height() / 3.0);

    // One centre line on every shape: the lines' texts are centred in their
    // boxes, so equal margins at both sides.
    for (const QRectF &r : {l.lines[0], l.lines[1], l.lines[2], l.newRound, l.menu})
        QVERIFY2(inDp(qAbs(r.center().x() - size.width() / 2.0), density) < 1e-6, qPrintable(QString::number(r.center().x())));
    if (ScaleFit::givenShape(size, density)) {
        // As given, the lines' boxes moved across onto the centre line.
        const qreal s = size.height() / 1300.0;
        QCOMPARE(l.scale, s);
        QCOMPARE(l.lines[1].size(), ResultGeometry::label(s, 1).size());
        QCOMPARE(l.lines[1].top(), ResultGeometry::label(s, 1).top());
        QCOMPARE(l.newRound.center(), ResultGeometry::newRound(s, size.width() / 2.0).center());
        QCOMPARE(l.clipHeight, 120 * s);
        return;
    }
    // The lines as wide as the screen less its margins.
    QCOMPARE(l.lines[0].width(), size.width() - 60 * l.scale);
    QCOMPARE(l.newRound.size(), QSizeF(500, 120) * (l.clipHeight / 120));
}

void tst_fitting::homeComposition()
{
    QFETCH(QSize, size);
    QFETCH(int, density);
    const qreal s = HomeLayout::factor(size, density);
    const HomeLayout::Layout l = HomeLayout::layout(s, size);

    QVERIFY(ScaleFit::fits(HomeLayout::placed(s, size), size));
    const qreal ratio = qMax(size.width(), size.height()) / qreal(qMin(size.width(), size.height()));
    const HomeLayout::Mode mode = ratio < 1.3                    ? HomeLayout::Mode::Grid
                                  : size.width() > size.height() ? HomeLayout::Mode::Row
                                                                 : HomeLayout::Mode::Column;
    QCOMPARE(l.mode, mode);
    QCOMPARE(l.landscape, size.width() > size.height());

    // Buttons a finger's size, apart, and captions of 12 dp at least in which
    // the widest caption fits.
    for (size_t i = 0; i < l.buttons.size(); ++i) {
        const QRectF &b = l.buttons[i];
        QVERIFY2(inDp(qMin(b.width(), b.height()), density) >= 48, qPrintable(QString::number(i)));
        if (i > 0)
            QVERIFY(!b.intersects(l.buttons[i - 1]));
        const qreal room = b.width() - 2 * l.padding - (mode == HomeLayout::Mode::Row ? 0 : l.iconSize + l.spacing);
        QVERIFY(l.fontSize * HomeLayout::widestCaptionEms <= room + 1e-9);
    }
    QVERIFY2(inDp(l.fontSize, density) >= 12, qPrintable(QString::number(inDp(l.fontSize, density))));
    QVERIFY(inDp(l.social.width(), density) >= 48);
    // Nothing overlaps, and no third of the screen stays empty on any side.
    for (const QRectF &b : l.buttons)
        QVERIFY(!b.intersects(l.image) && !b.intersects(l.social));
    QVERIFY(!l.image.intersects(l.social));
    // On a near-square screen the picture is no thumbnail: a quarter of the
    // shorter side high at least.
    if (mode == HomeLayout::Mode::Grid)
        QVERIFY2(l.image.height() >= std::min(size.width(), size.height()) / 4.0,
                 qPrintable(QStringLiteral("picture %1 px high").arg(l.image.height())));
    const QRectF g = l.group;
    QVERIFY2(g.top() <= size.height() / 3.0 && g.left() <= size.width() / 3.0,
             qPrintable(QStringLiteral("group at %1,%2").arg(g.left()).arg(g.top())));
}

// These tests show no window, so a core application without a display is enough.
QTEST_GUILESS_MAIN(tst_fitting)
#include "tst_fitting.moc"
