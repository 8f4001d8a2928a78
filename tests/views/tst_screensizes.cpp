#include "BoardScreen.h"
#include "MatchResultScreen.h"
#include "GameHarness.h"
#include "KeyboardLayout.h"
#include "StoreKeys.h"
#include "RunResultScreen.h"
#include "NewCategoryScreen.h"
#include "CategoryChooserScreen.h"
#include "CategoryEditorScreen.h"
#include "WordChangeScreen.h"
#include "WordListScreen.h"
#include "GameScreen.h"
#include "OwnCategoryScreen.h"
#include "HomeScreen.h"
#include "WordEntryScreen.h"

#include <QTest>
#include <QtQuickTest/quicktest.h>

using namespace std::chrono_literals;

namespace {

QRectF onScreen(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Every visible named item of the top page, its header included.
QList<QQuickItem *> namedItems(GameHarness &h)
{
    QList<QQuickItem *> found;
    QList<QQuickItem *> queue{h.page()};
    while (!queue.isEmpty()) {
        QQuickItem *i = queue.takeFirst();
        if (!i || !i->isVisible())
            continue;
        if (!i->objectName().isEmpty())
            found.append(i);
        queue.append(i->childItems());
    }
    return found;
}

// Nothing named leaves the window, and no named text is cut short.
void verifyInside(GameHarness &h)
{
    QVERIFY(QQuickTest::qWaitForPolish(h.window()));
    const QRectF window(QPointF(0, 0), QSizeF(h.window()->size()));
    const QList<QQuickItem *> items = namedItems(h);
    QVERIFY(items.size() > 3);
    for (QQuickItem *i : items) {
        const QRectF r = onScreen(i);
        QVERIFY2(r.left() >= -0.01 && r.top() >= -0.01 && r.right() <= window.right() + 0.01
                     && r.bottom() <= window.bottom() + 0.01,
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5").arg(i->objectName()).arg(r.x()).arg(r.y())
                                .arg(r.width()).arg(r.height())));
        if (i->property("truncated").toBool())
            QFAIL(qPrintable(i->objectName() + QStringLiteral(" is cut short")));
        if (i->inherits("QQuickText"))
            QVERIFY2(i->property("contentWidth").toReal() <= i->width() + 0.5,
                     qPrintable(i->objectName() + QStringLiteral(" runs out of its box: ")
                                + i->property("text").toString()));
    }
}

// The board's head, gallows, word row and keyboard keep apart, and every
// key is large enough for a thumb.
void verifyBoard(GameHarness &h, int density)
{
    QList<QList<QQuickItem *>> parts(4);
    for (const char *name : {"backBtn", "categoryLbl", "roundLbl", "recordLbl"})
        parts[0] << h.item(QString::fromLatin1(name));
    parts[1] << h.item(QStringLiteral("galgenAni"));
    for (int k = 1; k <= 10; ++k)
        parts[2] << h.item(QStringLiteral("wort%1").arg(k));
    parts[2] << h.items(QStringLiteral("img"));
    for (int i = 0; i < KeyboardLayout::keyCount; ++i)
        parts[3] << h.item(KeyboardLayout::clipName(i));
    for (const QList<QQuickItem *> &part : parts)
        for (QQuickItem *i : part)
            QVERIFY(i);

    for (int a = 0; a < parts.size(); ++a)
        for (int b = a + 1; b < parts.size(); ++b)
            for (QQuickItem *x : parts[a])
                for (QQuickItem *y : parts[b])
                    QVERIFY2(!onScreen(x).intersects(onScreen(y)),
                             qPrintable(x->objectName() + QStringLiteral(" overlaps ") + y->objectName()));

    for (QQuickItem *key : parts[3]) {
        const qreal points = std::min(key->width(), key->height()) * 160 / density;
        QVERIFY2(points >= KeyboardLayout::thumbKeyPoints - 1e-6,
                 qPrintable(key->objectName() + QStringLiteral(": %1 points").arg(points)));
    }
}

// Taps letters that are in the word (hits) or not, as many as asked.
void tapLetters(BoardScreen *board, bool hits, int count)
{
    for (int i = 0; i < KeyboardLayout::keyCount && count > 0; ++i) {
        const bool inWord = board->board()->engine().my_str().contains(KeyboardLayout::letter(i).toLower());
        if (inWord == hits && board->board()->isKeyShown(i)) {
            board->board()->tapKey(i);
            --count;
        }
    }
}

// The screens phones and tablets have, upright and lying.
void addDevices()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("density");
    const std::pair<QSize, int> devices[] = {
        {{480, 800}, 240},  {{540, 960}, 240},   {{720, 1280}, 320},  {{720, 1600}, 320},  {{1080, 2340}, 480},
        {{1440, 3200}, 560}, {{800, 1280}, 160}, {{1200, 1920}, 240}, {{1536, 2048}, 320}, {{1768, 2208}, 420},
    };
    for (const auto &[size, density] : devices) {
        QTest::addRow("%dx%d@%d", size.width(), size.height(), density) << size << density;
        QTest::addRow("%dx%d@%d", size.height(), size.width(), density) << size.transposed() << density;
    }
}

} // namespace

// Every screen kind fits every phone and tablet, upright and lying.
class tst_screenSizes : public QObject
{
    Q_OBJECT
private slots:
    void everyScreenFits_data() { addDevices(); }
    void everyScreenFits();
    void turningAGameInPlay_data();
    void turningAGameInPlay();
    void listsEndAtTheirMargin_data();
    void listsEndAtTheirMargin();
};

void tst_screenSizes::everyScreenFits()
{
    QFETCH(QSize, size);
    QFETCH(int, density);
    GameHarness h({.size = size, .densityClass = density});
    h.start();
    verifyInside(h); // the home screen
    // Its pictures were drawn ahead, each at the size the page then asked
    // for (rows before this one may have left some in Qt's picture cache).
    QCOMPARE(h.app().drawings().drawnOnRequest(), 0);
    for (const char *name : {"myImage", "fb"}) {
        QQuickItem *picture = h.item(name);
        QVERIFY(picture);
        QCOMPARE(picture->property("status").toInt(), 1); // Image.Ready
    }

    // A game of the longest word, two letters found and two missed, then lost.
    h.store().set(StoreKeys::wordList(u"Laender"), makeList({QStringLiteral("Mauritania")}));
    h.random().setValues({0.2});
    h.stack().open<GameScreen>(QStringLiteral("Laender"));
    h.settle();
    auto *game = h.top<GameScreen>();
    QVERIFY(game);
    QCOMPARE(game->board()->engine().my_str(), QStringLiteral("mauritania"));
    tapLetters(game, true, 2);
    tapLetters(game, false, 2);
    h.settle();
    verifyInside(h);
    verifyBoard(h, density);
    tapLetters(game, false, 8);
    h.settle();
    QCOMPARE(game->board()->engine().countMistakes(), 10);
    verifyInside(h); // the whole word shown

    // Both result screens with long texts.
    h.store().set(StoreKeys::record(u"Laender"), 98765);
    h.stack().replace<RunResultScreen>(QVariantList{86399, 4321, StoreKeys::record(u"Laender")});
    h.settle();
    QVERIFY(h.top<RunResultScreen>());
    verifyInside(h);
    h.store().set(StoreKeys::matchWonPlayer1, 12345);
    h.store().set(StoreKeys::matchWonPlayer2, 67890);
    h.store().set(StoreKeys::matchGames, 80235);
    h.stack().replace<MatchResultScreen>();
    h.settle();
    QVERIFY(h.top<MatchResultScreen>());
    verifyInside(h);

    // The word entry screen.
    h.stack().replace<WordEntryScreen>();
    h.settle();
    QVERIFY(h.top<WordEntryScreen>());
    verifyInside(h);
}

void tst_screenSizes::turningAGameInPlay_data()
{
    QTest::addColumn<QSize>("from");
    QTest::addColumn<int>("density");
    QTest::addColumn<bool>("laidOutAgain");
    QTest::newRow("20:9 phone, upright to lying") << QSize(1080, 2340) << 480 << true;
    QTest::newRow("20:9 phone, lying to upright") << QSize(2340, 1080) << 480 << true;
    // Lying, the tablet has the board and keyboard side by side; upright,
    // the given composition.
    QTest::newRow("tablet, lying to upright") << QSize(1280, 800) << 160 << true;
}

void tst_screenSizes::turningAGameInPlay()
{
    QFETCH(QSize, from);
    QFETCH(int, density);
    QFETCH(bool, laidOutAgain);
    GameHarness h({.size = from, .densityClass = density});
    h.start();
    h.store().set(StoreKeys::wordList(u"Laender"), makeList({QStringLiteral("Mauritania")}));
    h.random().setValues({0.2});
    h.stack().open<GameScreen>(QStringLiteral("Laender"));
    h.settle();
    auto *game = h.top<GameScreen>();
    QVERIFY(game);
    tapLetters(game, true, 3);
    tapLetters(game, false, 4);
    h.advance(1s);

    const qreal factor = game->scaleFactor();
    const auto state = [&] {
        return QVariantList{game->board()->engine().my_str(), game->board()->engine().checkAllNumber(), game->board()->engine().countMistakes(),
                            game->board()->keyVisible(), game->board()->letterVisible(), game->board()->letterTexts(),
                            game->board()->gallows().currentFrame(), game->board()->roundText(), game->board()->recordText(),
                            game->board()->categoryText(), h.store().get(StoreKeys::gamesPlayed).number().value_or(-1)};
    };
    const QVariantList before = state();

    h.window()->resize(from.transposed());
    QTRY_COMPARE(h.app().metrics()->width(), from.height());
    QCOMPARE(h.app().metrics()->height(), from.width());
    h.settle();

    QCOMPARE(h.top<GameScreen>(), game);
    QCOMPARE(state(), before);
    QCOMPARE(game->scaleFactor() != factor, laidOutAgain);
    verifyInside(h);
    verifyBoard(h, density);

    // The game goes on where it was.
    tapLetters(game, false, 1);
    QCOMPARE(game->board()->engine().countMistakes(), 5);
}

void tst_screenSizes::listsEndAtTheirMargin_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("density");
    QTest::addColumn<QString>("list");
    for (const char *list : {"chooseGame", "editKategorien", "editWords"}) {
        QTest::addRow("%s, small phone", list) << QSize(480, 800) << 240 << QString::fromLatin1(list);
        QTest::addRow("%s, 20:9 phone lying", list) << QSize(2340, 1080) << 480 << QString::fromLatin1(list);
    }
}

void tst_screenSizes::listsEndAtTheirMargin()
{
    QFETCH(QSize, size);
    QFETCH(int, density);
    QFETCH(QString, list);
    GameHarness h({.size = size, .densityClass = density});
    h.start();
    const QString own = QStringLiteral("Mis palabras");
    h.store().set(StoreKeys::ownCategoryNames, makeList({own}));
    QStringList words;
    for (int i = 1; i <= 30; ++i)
        words << QStringLiteral("palabra%1").arg(i);
    h.store().set(own, makeList(words));
    h.store().set(StoreKeys::editSelectionName, own);
    h.store().set(StoreKeys::editSelectionList, h.store().get(own));
    if (list == u"chooseGame")
        h.stack().replace<CategoryChooserScreen>();
    else if (list == u"editKategorien")
        h.stack().replace<CategoryEditorScreen>();
    else
        h.stack().replace<WordListScreen>();
    h.settle();
    QVERIFY(QQuickTest::qWaitForPolish(h.window()));

    // The list ends 20 x s above the screen's bottom (s = width / 1080) and
    // draws no row past its own edge.
    QQuickItem *view = h.item(QStringLiteral("myList"));
    QVERIFY(view);
    QVERIFY(view->clip());
    const QRectF area = onScreen(view);
    QCOMPARE(area.bottom(), size.height() - 20 * size.width() / 1080.0);

    // The last row scrolls fully into view and answers a tap.
    QMetaObject::invokeMethod(view, "positionViewAtEnd");
    h.settle();
    QVERIFY(QQuickTest::qWaitForPolish(h.window()));
    const int last = view->property("count").toInt() - 1;
    QQuickItem *row = nullptr;
    QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, last));
    QVERIFY(row);
    const QRectF r = onScreen(row);
    QVERIFY2(r.top() >= area.top() - 0.5 && r.bottom() <= area.bottom() + 0.5,
             qPrintable(QStringLiteral("row %1..%2 in list %3..%4").arg(r.top()).arg(r.bottom()).arg(area.top()).arg(area.bottom())));
    QVERIFY(h.tap(row));
    if (list == u"chooseGame")
        QCOMPARE(h.top<OwnCategoryScreen>() ? h.stack().top()->value().toString() : QString(), own);
    else if (list == u"editKategorien")
        QVERIFY(h.top<NewCategoryScreen>());
    else
        QVERIFY(h.top<WordChangeScreen>());
}

QTEST_MAIN(tst_screenSizes)
#include "tst_screensizes.moc"
