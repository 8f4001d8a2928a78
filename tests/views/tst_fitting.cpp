#include "BoardLayout.h"
#include "EditorInput.h"
#include "SettingsScreen.h"
#include "MatchResultScreen.h"
#include "ResultScreen.h"
#include "Screen.h"
#include "TestContext.h"
#include "RunResultScreen.h"
#include "NewCategoryScreen.h"
#include "CategoryChooserScreen.h"
#include "GameScreen.h"
#include "HomeScreen.h"
#include "WordEntryScreen.h"

#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// A kind of screen: how to make one, and what it places by hand at a factor.
struct Kind
{
    const char *name;
    bool specified; // its rule is the game's own (height, width), not ours (density)
    std::function<std::unique_ptr<Screen>(AppContext &)> make;
    std::function<QRectF(qreal s, QSizeF screen, int density)> placed;
};

qreal barHeight(int density)
{
    return Screen::actionBarPoints * density / 160.0;
}

const QList<Kind> &kinds()
{
    static const QList<Kind> all{
        {"game", true, [](AppContext &c) { return std::make_unique<GameScreen>(c, QStringLiteral("Laender")); },
         [](qreal s, QSizeF screen, int density) { return BoardLayout::placedAsGiven(screen, density, s); }},
        {"single result", true,
         [](AppContext &c) {
             return std::make_unique<RunResultScreen>(c, QVariantList{8, 2, QStringLiteral("aktuellerRekordLaender")});
         },
         [](qreal s, QSizeF screen, int) { return ResultGeometry::placed(s, screen); }},
        {"match result", true, [](AppContext &c) { return std::make_unique<MatchResultScreen>(c, QVariant()); },
         [](qreal s, QSizeF screen, int) { return ResultGeometry::placed(s, screen); }},
        {"input", true, [](AppContext &c) { return std::make_unique<NewCategoryScreen>(c, QVariant()); },
         [](qreal s, QSizeF screen, int density) {
             return InputForm::placed(s, density / 160.0, screen, barHeight(density));
         }},
        {"settings", true, [](AppContext &c) { return std::make_unique<SettingsScreen>(c, QVariant()); },
         [](qreal s, QSizeF screen, int density) { return SettingsScreen::toggleRect(s, screen, barHeight(density)); }},
        {"list", true, [](AppContext &c) { return std::make_unique<CategoryChooserScreen>(c, QVariant()); },
         [](qreal, QSizeF, int) { return QRectF(); }},
        {"home", false, [](AppContext &c) { return std::make_unique<HomeScreen>(c, QVariant()); },
         [](qreal s, QSizeF screen, int) { return HomeLayout::placed(s, screen); }},
        {"word entry", false, [](AppContext &c) { return std::make_unique<WordEntryScreen>(c, QVariant()); },
         [](qreal s, QSizeF screen, int density) {
             const qreal bar = barHeight(density);
             return WordEntryLayout::placed(s, QSizeF(screen.width(), screen.height() - bar), bar);
         }},
    };
    return all;
}

enum Expect { Exact, Lowered, Fitted };

} // namespace

Q_DECLARE_METATYPE(Expect)

class tst_fitting : public QObject
{
    Q_OBJECT
private slots:
    void rule_data();
    void rule();
    void screens_data();
    void screens();
};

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
        if (perFactor.isNull())
            return QRectF();
        return QRectF(fixed.x() + perFactor.x() * s, fixed.y() + perFactor.y() * s,
                      fixed.width() + perFactor.width() * s, fixed.height() + perFactor.height() * s);
    };
    const qreal s = ScaleFit::fitting(wanted, screen, placedAt);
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

    struct Device
    {
        QSize size;
        int density;
        bool asGiven; // the screens' own factors fit it, upright and lying
        bool tall;    // taller than the game's geometry: it is lowered upright
    };
    const Device devices[] = {
        {{480, 800}, 240, false, false},   {{540, 960}, 240, true, false},    {{720, 1280}, 320, false, false},
        {{720, 1600}, 320, false, true},   {{1080, 2340}, 480, false, true},  {{1440, 3200}, 560, false, true},
        {{800, 1280}, 160, true, false},   {{1200, 1920}, 240, true, false},  {{1536, 2048}, 320, true, false},
        {{1768, 2208}, 420, true, false},
    };
    for (int k = 0; k < kinds().size(); ++k) {
        const Kind &kind = kinds().at(k);
        for (const Device &d : devices) {
            for (const bool lying : {false, true}) {
                const QSize size = lying ? d.size.transposed() : d.size;
                Expect expect = Fitted;
                if (kind.specified && d.asGiven)
                    expect = Exact;
                else if (d.tall && !lying && (QByteArray(kind.name) == "game" || QByteArray(kind.name).endsWith("result")))
                    expect = Lowered;
                QTest::addRow("%s %dx%d@%d", kind.name, size.width(), size.height(), d.density)
                    << k << size << d.density << expect;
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

    TestContext t;
    t.metrics.setSize(size.width(), size.height());
    t.metrics.setDensityClass(density);
    std::unique_ptr<Screen> screen = k.make(t.context);
    screen->initialize();
    const qreal s = screen->scaleFactor();
    const qreal wanted = ScaleFit::ruleFactor(screen->scaleRule(), size, density);

    if (QByteArray(k.name) == "game") {
        // The game's factor comes with the plan of board and keyboard; a
        // board composed for the screen's shape sets its texts at the
        // factor the device has upright or lower, to fit the room the
        // composition gives it.
        const BoardLayout::Plan plan = BoardLayout::plan(size, density);
        QCOMPARE(s, plan.scale);
        QVERIFY(BoardLayout::fits(plan, size));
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

    QVERIFY(ScaleFit::fits(k.placed(s, size, density), size));
    // Lowered no further than it must be.
    if (s < wanted)
        QVERIFY(!ScaleFit::fits(k.placed(s * (1 + 1e-9), size, density), size));
}

QTEST_GUILESS_MAIN(tst_fitting)
#include "tst_fitting.moc"
