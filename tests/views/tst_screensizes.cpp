// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardScreen.h"
#include "CategoryChooserScreen.h"
#include "CategoryEditorScreen.h"
#include "Devices.h"
#include "GameHarness.h"
#include "GameScreen.h"
#include "HomeScreen.h"
#include "KeyboardLayout.h"
#include "MatchGameScreen.h"
#include "MatchResultScreen.h"
#include "NewCategoryScreen.h"
#include "NewWordScreen.h"
#include "OwnCategoryScreen.h"
#include "RunResultScreen.h"
#include "Screen.h"
#include "ScreenCatalog.h"
#include "SettingsScreen.h"
#include "StoreKeys.h"
#include "WordChangeScreen.h"
#include "WordEntryScreen.h"
#include "WordListScreen.h"

#include <QAccessible>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QMap>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include <algorithm>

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
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5").arg(i->objectName()).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
        if (i->property("truncated").toBool())
            QFAIL(qPrintable(i->objectName() + QStringLiteral(" is cut short: ") + i->property("text").toString()));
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
    QList<QList<QQuickItem *>> parts(5);
    for (const char *name : {"backBtn", "categoryLbl", "roundLbl", "recordLbl"})
        parts[0] << h.item(QString::fromLatin1(name));
    parts[1] << h.item(QStringLiteral("galgenAni"));
    for (int k = 1; k <= 10; ++k)
        parts[2] << h.item(QStringLiteral("wort%1").arg(k));
    parts[2] << h.items(QStringLiteral("img"));
    for (const QString &key : h.top<BoardScreen>()->board()->keyClipNames())
        parts[3] << h.item(key);
    parts[4] << h.item(QStringLiteral("fallos"));
    if (QQuickItem *hint = h.item(QStringLiteral("pistaBtn")); hint && hint->isVisible())
        parts.append({hint});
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

// What a finger needs: the control's own rectangle, in dp.
void verifyTarget(GameHarness &h, const QString &name, int density)
{
    QQuickItem *i = h.item(name);
    QVERIFY2(i && i->isVisible(), qPrintable(name + QStringLiteral(" is not shown")));
    const qreal points = std::min(i->width(), i->height()) * 160 / density;
    QVERIFY2(points >= 48 - 1e-6, qPrintable(name + QStringLiteral(": %1 dp").arg(points)));
}

// Every text of the top page, named or not, shows whole: none is cut short,
// runs out of its box, or (in an input) scrolls its start out of view.
void verifyNoTextCut(GameHarness &h)
{
    QList<QQuickItem *> queue{h.page()};
    QSet<QQuickItem *> outOfSight;
    while (!queue.isEmpty()) {
        QQuickItem *i = queue.takeFirst();
        if (!i || !i->isVisible() || outOfSight.contains(i))
            continue;
        queue.append(i->childItems());
        // A list shows only the rows within its edges, and makes those beyond
        // them in idle time, where one may stand half-made: those are not read.
        if (i->inherits("QQuickFlickable") && i->clip()) {
            auto *content = i->property("contentItem").value<QQuickItem *>();
            for (QQuickItem *row : content ? content->childItems() : QList<QQuickItem *>())
                if (!onScreen(row).intersects(onScreen(i)))
                    outOfSight.insert(row);
        }
        if (!i->inherits("QQuickText"))
            continue;
        const QString what = i->property("text").toString();
        QVERIFY2(!i->property("truncated").toBool(), qPrintable(QStringLiteral("cut short: ") + what));
        QVERIFY2(i->property("contentWidth").toReal() <= i->width() + 0.5,
                 qPrintable(QStringLiteral("out of its box: ") + what));
    }
}

// The field and what stands beside it span the form's column, centred: the
// screen less margins of our own scale, or on a wider window the form's
// measure; the field is the widest of them.
void verifySpansWidth(GameHarness &h, const QString &field, const QStringList &beside, QSize size, int density)
{
    QQuickItem *input = h.item(field);
    QVERIFY(input);
    QRectF row = onScreen(input);
    for (const QString &name : beside) {
        QQuickItem *i = h.item(name);
        QVERIFY(i);
        const QRectF r = onScreen(i);
        if (r.top() < onScreen(input).bottom() && r.bottom() > onScreen(input).top()) {
            row |= r;
            QVERIFY2(r.width() < onScreen(input).width(), qPrintable(name + QStringLiteral(" is wider than ") + field));
        }
    }
    const qreal left = row.left(), right = size.width() - row.right();
    const qreal unit = ScaleFit::pointPixels(size, density);
    // Margins no wider than ours, or than what the measure leaves.
    const qreal measure = ScaleFit::formPoints * unit;
    const qreal margin = std::max(16 * unit, (size.width() - measure) / 2);
    QVERIFY2(qAbs(left - right) <= 1 && left <= margin + 0.5 && row.width() <= measure + 1,
             qPrintable(QStringLiteral("%1: margins %2 and %3, %4 px wide (the measure %5)")
                            .arg(field)
                            .arg(left)
                            .arg(right)
                            .arg(row.width())
                            .arg(measure)));
}

// Neither above nor below the content does a third of the height stay empty.
void verifyNoEmptyThird(GameHarness &h, const QStringList &names, QSize size)
{
    QRectF content;
    for (const QString &name : names) {
        QQuickItem *i = h.item(name);
        QVERIFY(i);
        content |= onScreen(i);
    }
    QVERIFY2(content.top() <= size.height() / 3.0 && size.height() - content.bottom() <= size.height() / 3.0,
             qPrintable(QStringLiteral("content from %1 to %2").arg(content.top()).arg(content.bottom())));
}

// A text typed into the focused input stands whole in it, where the field
// is wide enough for it at all.
void verifyTypedInView(GameHarness &h, const QString &field, const QString &typed)
{
    QQuickItem *input = h.item(field);
    QVERIFY(input);
    QCOMPARE(input->property("text").toString(), typed);
    const qreal room = input->width() - input->property("leftPadding").toReal() - input->property("rightPadding").toReal();
    QVERIFY2(input->property("contentWidth").toReal() <= room + 0.5,
             qPrintable(QStringLiteral("%1 of %2 pixels").arg(input->property("contentWidth").toReal()).arg(room)));
}

// The tallest band across [left, right) of the screen that none of these
// reaches into.
qreal largestBand(QList<QRectF> parts, qreal height, qreal left, qreal right)
{
    parts.removeIf([&](const QRectF &r) { return r.right() <= left || r.left() >= right; });
    std::sort(parts.begin(), parts.end(), [](const QRectF &a, const QRectF &b) { return a.top() < b.top(); });
    qreal reached = 0, largest = 0;
    for (const QRectF &r : parts) {
        largest = std::max(largest, r.top() - reached);
        reached = std::max(reached, r.bottom());
    }
    return std::max(largest, height - reached);
}

// Where a lying screen is too small for what the board should have there:
// six thumb-sized keys leave the board less than ten 32-dp letters need
// (800 x 480 at 240), or a strip too narrow for a gallows 30 % of the height
// (a 400 x 360 dp window, the keyboard in its corner). There the 27 plain
// keys fit along the bottom, which leaves the letters a little smaller.
struct Shortfall
{
    QSize size;
    int density;
    qreal gallowsShare;
    qreal letterPoints;
    int keys = KeyboardLayout::keyCount;
};
constexpr qreal wantedGallows = 0.3, wantedLetters = 32;
const Shortfall shortfalls[] = {
    {{800, 480}, 240, wantedGallows, 24},
    {{1200, 1080}, 480, 0.24, wantedLetters},
    {{800, 480}, 240, wantedGallows, 24, KeyboardLayout::plainKeyCount},
    {{1200, 1080}, 480, 0.29, 28, KeyboardLayout::plainKeyCount},
    {{1170, 1080}, 420, wantedGallows, 28, KeyboardLayout::plainKeyCount},
};

// The board composed for the shape: the keyboard at the bottom with a
// margin under it, or centred in the right half with the board in the left
// one; no band across the screen left empty that is taller than 15 % of it
// (the keyboard's block counted as taken, its keys there or gone); a back
// button of at least 48 dp; lying, a large gallows and large letters.
void verifyComposition(GameHarness &h, BoardScreen *game, QSize size, int density)
{
    const qreal dp = density / 160.0;
    const QRectF window(QPointF(0, 0), QSizeF(size));
    QRectF keys;
    for (const QString &key : game->board()->keyClipNames())
        keys |= onScreen(h.item(key));
    QList<QRectF> board;
    for (const char *name : {"backBtn", "roundLbl", "recordLbl", "galgenAni", "wordRow", "fallos"}) {
        QQuickItem *i = h.item(QString::fromLatin1(name));
        QVERIFY2(i && i->isVisible(), name);
        board << onScreen(i);
    }
    if (!h.item(QStringLiteral("categoryLbl"))->property("text").toString().trimmed().isEmpty())
        board << onScreen(h.item(QStringLiteral("categoryLbl")));

    const qreal band = largestBand(board + QList<QRectF>{keys}, size.height(), 0, size.width());
    QVERIFY2(band <= 0.15 * size.height() + 0.5, qPrintable(QStringLiteral("an empty band of %1 %").arg(100 * band / size.height())));

    const QRectF back = onScreen(h.item(QStringLiteral("backBtn")));
    QVERIFY2(back.width() >= 48 * dp - 0.01 && back.height() >= 48 * dp - 0.01,
             qPrintable(QStringLiteral("back button %1 x %2 dp").arg(back.width() / dp).arg(back.height() / dp)));
    QVERIFY(window.contains(back));
    for (const char *name : {"categoryLbl", "roundLbl", "recordLbl"})
        QVERIFY2(!back.intersects(onScreen(h.item(QString::fromLatin1(name)))), name);

    using BoardLayout::Arrangement;
    const Arrangement arrangement = game->board()->placement()->plan().arrangement;
    if (arrangement == Arrangement::Halves) {
        // The board in the left half, the keyboard centred in the right one.
        for (const QRectF &part : board)
            QVERIFY2(part.right() <= size.width() / 2.0 + 0.5, qPrintable(QString::number(part.right())));
        QVERIFY2(qAbs(keys.center().x() - 0.75 * size.width()) <= 1,
                 qPrintable(QStringLiteral("keyboard centred at %1").arg(keys.center().x() / size.width())));
        const qreal left = largestBand(board, size.height(), 0, size.width() / 2.0);
        QVERIFY2(left <= 0.15 * size.height() + 0.5, qPrintable(QStringLiteral("%1 % empty on the left").arg(100 * left / size.height())));
        // The two at one height.
        QRectF all;
        for (const QRectF &part : board)
            all |= part;
        QVERIFY2(qAbs(keys.center().y() - all.center().y()) <= 0.1 * size.height(),
                 qPrintable(QStringLiteral("keys at %1, board at %2").arg(keys.center().y()).arg(all.center().y())));
    } else if (arrangement != Arrangement::Beside) {
        const qreal margin = size.height() - keys.bottom();
        QVERIFY2(margin >= 8 * dp - 0.5 && margin <= 0.1 * size.height() + 0.5,
                 qPrintable(QStringLiteral("%1 dp under the keys").arg(margin / dp)));
    }

    if (arrangement == Arrangement::Column) {
        // The gallows, the word row and the keys on the screen's centre line.
        for (const char *name : {"galgenAni", "wordRow"})
            QVERIFY2(qAbs(onScreen(h.item(QString::fromLatin1(name))).center().x() - size.width() / 2.0) <= 1, name);
        QVERIFY(qAbs(keys.center().x() - size.width() / 2.0) <= 1);
    }

    if (size.width() > size.height()) {
        qreal gallowsShare = wantedGallows, letterPoints = wantedLetters;
        for (const Shortfall &f : shortfalls)
            if (f.size == size && f.density == density && f.keys == game->board()->keyClipNames().size())
                gallowsShare = f.gallowsShare, letterPoints = f.letterPoints;
        const qreal gallows = onScreen(h.item(QStringLiteral("galgenAni"))).height() / size.height();
        QVERIFY2(gallows >= gallowsShare, qPrintable(QStringLiteral("gallows %1 % of the height").arg(100 * gallows)));
        const qreal letters = h.item(QStringLiteral("wort1"))->property("font").value<QFont>().pixelSize() / dp;
        QVERIFY2(letters >= letterPoints - 0.5, qPrintable(QStringLiteral("letters of %1 dp").arg(letters)));
    }
}

// Before the first miss the gallows' place is no hole: the faint outline of
// the whole drawing shows there, the post on its left and the figure on its
// right, and a reader hears it counted from nought.
void verifyGallowsOutline(GameHarness &h)
{
    QQuickItem *gallows = h.item(QStringLiteral("galgenAni"));
    QVERIFY(gallows && gallows->isVisible());
    QCOMPARE(gallows->property("frame").toInt(), 96); // the wiped board
    QCOMPARE(QQuickTest::qWaitForPolish(h.window()), true);
    QVERIFY(h.showFrames());
    const QImage frame = h.window()->screen()->grabWindow(h.window()->winId()).toImage();
    const QRect area = onScreen(gallows).toAlignedRect() & frame.rect();
    QVERIFY(!area.isEmpty());
    const QRgb board = qRgb(0x00, 0x4D, 0x40);
    const auto inkShare = [&](const QRect &r) {
        qint64 ink = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QRgb p = frame.pixel(x, y);
                ink += qRed(p) + qGreen(p) + qBlue(p) > qRed(board) + qGreen(board) + qBlue(board) + 40;
            }
        return qreal(ink) / (r.width() * r.height());
    };
    const QRect left(area.left(), area.top(), area.width() / 2, area.height());
    const QRect right(left.right() + 1, area.top(), area.width() - left.width(), area.height());
    for (const QRect &half : {left, right})
        QVERIFY2(inkShare(half) >= 0.02, qPrintable(QStringLiteral("%1 % ink").arg(100 * inkShare(half))));
    QCOMPARE(QAccessible::queryAccessibleInterface(gallows)->text(QAccessible::Name), QStringLiteral("Horca: 0 de 10 fallos"));
}

// Taps letters that are in the word (hits) or not, as many as asked.
void tapLetters(BoardScreen *board, bool hits, int count)
{
    const KeyboardLayout::KeySet keys = board->board()->keySet();
    for (int i = 0; i < KeyboardLayout::count(keys) && count > 0; ++i) {
        const bool inWord = board->board()->engine().word().contains(KeyboardLayout::letter(i, keys).toLower());
        if (inWord == hits && board->board()->isKeyShown(i)) {
            board->board()->tapKey(i);
            --count;
        }
    }
}

// The screens phones and tablets have, upright and lying: small, 16:9 and
// tall phones, a cover screen, a phone split in two, tablets and a foldable.
void addDevices()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("density");
    for (const auto &[size, density] : Devices::all) {
        QTest::addRow("%dx%d@%d", size.width(), size.height(), density) << size << density;
        QTest::addRow("%dx%d@%d", size.height(), size.width(), density) << size.transposed() << density;
    }
}

// The same, and a 16:9 phone only 270 dp wide: too narrow for six thumb-sized
// keys a row, but every other screen still has to hold on it.
void addAllShapes()
{
    addDevices();
    const auto &[narrow, density] = Devices::narrowPhone16x9;
    QTest::addRow("%dx%d@%d", narrow.width(), narrow.height(), density) << narrow << density;
    QTest::addRow("%dx%d@%d", narrow.height(), narrow.width(), density) << narrow.transposed() << density;
}

} // namespace

// Every screen kind fits every phone and tablet, upright and lying.
class tst_screenSizes : public QObject
{
    Q_OBJECT
private slots:
    void everyScreenFits_data() { addDevices(); }
    void everyScreenFits();
    void headTextsReadWhole_data();
    void headTextsReadWhole();
    void turningAGameInPlay_data();
    void turningAGameInPlay();
    void listsEndAtTheirMargin_data();
    void listsEndAtTheirMargin();
    void ourScreensAreComposed_data() { addAllShapes(); }
    void ourScreensAreComposed();
    void turningKeepsWhatWasDone_data();
    void turningKeepsWhatWasDone();
    void oneScalePerWindow_data() { addDevices(); }
    void oneScalePerWindow();
    void nextScreensDrawnAhead_data() { addAllShapes(); }
    void fileChoosersFit_data() { addAllShapes(); }
    void fileChoosersFit();
    void nextScreensDrawnAhead();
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
    QCOMPARE(game->board()->engine().word(), QStringLiteral("mauritania"));
    verifyGallowsOutline(h);
    // The first miss moves nothing: the missed letters' line has its place.
    const auto boardPlaces = [&] {
        QList<QRectF> places;
        for (const char *name : {"fallos", "galgenAni", "wordRow", "roundLbl", "recordLbl", "_uiContainer"})
            places << onScreen(h.item(QString::fromLatin1(name)));
        return places;
    };
    QVERIFY(QQuickTest::qWaitForPolish(h.window()));
    const QList<QRectF> placesAtStart = boardPlaces();
    tapLetters(game, true, 2);
    tapLetters(game, false, 2);
    h.settle();
    QVERIFY(QQuickTest::qWaitForPolish(h.window()));
    QCOMPARE(boardPlaces(), placesAtStart);
    verifyInside(h);
    verifyBoard(h, density);
    verifyComposition(h, game, size, density);
    tapLetters(game, false, 8);
    h.settle();
    QCOMPARE(game->board()->engine().mistakes(), 10);
    verifyInside(h); // the whole word shown, and ten letters missed
    verifyComposition(h, game, size, density);

    // "Tildes flexibles": the 27 plain keys, composed by the same rule, with
    // the widest letters missed.
    h.store().set(StoreKeys::lenientAccents, StoreKeys::soundOnValue);
    h.store().set(StoreKeys::wordList(u"Laender"), makeList({QStringLiteral("Azerbaiyán")}));
    h.stack().replace<GameScreen>(QStringLiteral("Laender"));
    h.settle();
    game = h.top<GameScreen>();
    QVERIFY(game);
    QCOMPARE(game->board()->keyClipNames().size(), KeyboardLayout::plainKeyCount);
    for (const QChar c : u"MWQOAZ")
        game->board()->typeText(QString(c));
    h.settle();
    verifyInside(h);
    verifyBoard(h, density);
    verifyComposition(h, game, size, density);
    h.store().set(StoreKeys::lenientAccents, StoreKeys::soundOffValue);

    // "Pistas": the hint's button at the category's row's end, clear of the
    // rest, a thumb's size; the category's longest title still whole.
    h.store().set(StoreKeys::hintsOn, StoreKeys::soundOnValue);
    h.store().set(StoreKeys::wordList(u"Comics"), makeList({QStringLiteral("Mauritania")}));
    h.stack().replace<GameScreen>(QStringLiteral("Comics"));
    h.settle();
    game = h.top<GameScreen>();
    QVERIFY(game && game->board()->hintShown());
    verifyTarget(h, QStringLiteral("pistaBtn"), density);
    QVERIFY(h.tap(QStringLiteral("pistaBtn")));
    h.settle();
    QCOMPARE(game->board()->engine().mistakes(), 1);
    verifyInside(h);
    verifyNoTextCut(h);
    verifyBoard(h, density);
    verifyComposition(h, game, size, density);
    h.store().set(StoreKeys::hintsOn, StoreKeys::soundOffValue);

    // Both result screens with long texts.
    h.store().set(StoreKeys::record(u"Laender"), 98765);
    h.stack().replace<RunResultScreen>(QVariant::fromValue(RunResult{86399, 4321, StoreKeys::record(u"Laender")}));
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

    // The word of the day on its board, lost, and its summary: a day of a
    // word of ten letters ("Micronesia").
    h.stack().replace(ScreenId::DailyGame, QStringLiteral("2027-01-01"));
    h.settle();
    auto *daily = h.top<BoardScreen>();
    QVERIFY(daily && daily->id() == ScreenId::DailyGame);
    tapLetters(daily, true, 2);
    tapLetters(daily, false, 2);
    h.settle();
    verifyInside(h);
    verifyBoard(h, density);
    verifyComposition(h, daily, size, density);
    tapLetters(daily, false, 8);
    h.advance(BoardScreen::answerDelay);
    QCOMPARE(h.stack().top()->id(), ScreenId::DailySummary);
    verifyInside(h);
}

void tst_screenSizes::headTextsReadWhole_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("density");
    QTest::addColumn<QString>("category"); // an own category's name; empty: a two-player game
    QTest::addRow("own category, 20:9 phone lying") << QSize(2340, 1080) << 480 << QStringLiteral("Animales del mundo");
    QTest::addRow("own category, 16:9 phone") << QSize(540, 960) << 240 << QStringLiteral("Animales del mundo");
    QTest::addRow("25 letters, 20:9 phone") << QSize(1080, 2340) << 480 << QStringLiteral("Comidas típicas de España");
    QTest::addRow("25 letters, 16:9 phone") << QSize(720, 1280) << 320 << QStringLiteral("Comidas típicas de España");
    QTest::addRow("29 letters, small phone") << QSize(480, 800) << 240 << QStringLiteral("Animales salvajes de la selva");
    QTest::addRow("29 letters, split phone") << QSize(1080, 1200) << 480 << QStringLiteral("Animales salvajes de la selva");
    QTest::addRow("two players, split phone") << QSize(1080, 1200) << 480 << QString();
    QTest::addRow("two players, lying split phone") << QSize(1200, 1080) << 480 << QString();
    QTest::addRow("two players, small phone") << QSize(480, 800) << 240 << QString();
}

// A head text reaches across the width that is free, is set smaller before
// it is ever cut short, and stands at its full size wherever there is room.
void tst_screenSizes::headTextsReadWhole()
{
    QFETCH(QSize, size);
    QFETCH(int, density);
    QFETCH(QString, category);
    GameHarness h({.size = size, .densityClass = density});
    h.start();
    QStringList labels{QStringLiteral("roundLbl"), QStringLiteral("recordLbl")};
    if (category.isEmpty()) {
        h.store().set(StoreKeys::matchGames, 12344);
        h.stack().replace<MatchGameScreen>(QStringLiteral("Mauritania"));
    } else {
        h.store().set(StoreKeys::ownCategoryNames, makeList({category}));
        h.store().set(category, makeList({QStringLiteral("Mauritania")}));
        h.store().set(StoreKeys::record(category), 12345);
        h.stack().open<OwnCategoryScreen>(category);
        labels << QStringLiteral("categoryLbl");
    }
    h.settle();
    QVERIFY(QQuickTest::qWaitForPolish(h.window()));
    if (category.isEmpty())
        QCOMPARE(h.item(QStringLiteral("recordLbl"))->property("text").toString(), QStringLiteral("Partida: 12345"));

    for (const QString &name : labels) {
        QQuickItem *label = h.item(name);
        QVERIFY(label && label->isVisible());
        const QString text = label->property("text").toString();
        QFont font = label->property("font").value<QFont>();
        const qreal natural = QFontMetricsF(font).horizontalAdvance(text);
        // The floor it may be set smaller down to.
        font.setPixelSize(label->property("smallest").toInt());
        const qreal smallest = QFontMetricsF(font).horizontalAdvance(text);
        // Cut short only where it does not fit even at its smallest size.
        QVERIFY2(!label->property("truncated").toBool() || smallest > label->width(),
                 qPrintable(name + QStringLiteral(" cut short: ") + text));
        if (natural <= label->width())
            QVERIFY2(qAbs(label->property("contentWidth").toReal() - natural) <= 1,
                     qPrintable(name + QStringLiteral(" set smaller with room to spare: ") + text));
    }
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
    const BoardLayout::Plan plan = game->board()->placement()->plan();
    const auto state = [&] {
        return QVariantList{game->board()->engine().word(), game->board()->engine().foundCount(), game->board()->engine().mistakes(),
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
    QCOMPARE(!(game->board()->placement()->plan() == plan), laidOutAgain);
    // Composed for the new shape, the texts keep the size they had.
    QCOMPARE(game->scaleFactor(), factor);
    verifyInside(h);
    verifyBoard(h, density);

    // The game goes on where it was.
    tapLetters(game, false, 1);
    QCOMPARE(game->board()->engine().mistakes(), 5);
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

    // The list ends 20 x s above the screen's bottom (s = width / 1080), or
    // above the row of actions under it, and draws no row past its own edge.
    QQuickItem *view = h.item(QStringLiteral("myList"));
    QVERIFY(view);
    QVERIFY(view->clip());
    const QRectF area = onScreen(view);
    const QQuickItem *footer = h.page()->property("footer").value<QQuickItem *>();
    if (QQuickItem *actions = h.item(QStringLiteral("listActions")); actions && !actions->property("vertical").toBool())
        footer = actions;
    const qreal end = footer && footer->isVisible() ? onScreen(footer).top() : size.height();
    QCOMPARE(area.bottom(), end - 20 * size.width() / 1080.0);

    // The last row scrolls fully into view and answers a tap. Rows holding
    // a second line are taller: the list knows the end's true place once it
    // has made the rows there.
    for (int pass = 0; pass < 2; ++pass) {
        QMetaObject::invokeMethod(view, "positionViewAtEnd");
        h.settle();
        QVERIFY(QQuickTest::qWaitForPolish(h.window()));
    }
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

// The screens whose sizes are ours, and the result screens, composed for the
// shape: every control a finger taps at least 48 dp, no text cut, the input
// fields across the screen, the home captions in one size, the result
// screens on one centre line away from the 16:9 phone, and no third of the
// height left empty.
void tst_screenSizes::ourScreensAreComposed()
{
    QFETCH(QSize, size);
    QFETCH(int, density);
    GameHarness h({.size = size, .densityClass = density});
    h.start();
    const qreal dp = density / 160.0;
    const bool roomy = std::min(size.width(), size.height()) / dp >= 320;

    // Home: six buttons and the social picture, captions in one size.
    verifyInside(h);
    verifyNoTextCut(h);
    const QStringList buttons{"playButton", "twoPlayerButton", "statisticsButton", "categoriesButton", "settingsButton", "dailyButton"};
    for (const QString &name : buttons + QStringList{"fb"})
        verifyTarget(h, name, density);
    qreal captionSize = -1;
    for (const QString &name : buttons) {
        const QList<QQuickItem *> texts = h.item(name)->findChildren<QQuickItem *>();
        auto caption = std::find_if(texts.begin(), texts.end(), [](QQuickItem *i) { return i->inherits("QQuickText"); });
        QVERIFY(caption != texts.end());
        const qreal px = (*caption)->property("font").value<QFont>().pixelSize();
        if (captionSize < 0)
            captionSize = px;
        QCOMPARE(px, captionSize);
    }
    QVERIFY2(captionSize / dp >= 12, qPrintable(QStringLiteral("captions of %1 dp").arg(captionSize / dp)));
    verifyNoEmptyThird(h, buttons + QStringList{"myImage", "fb"}, size);

    // The three lists, with an own category of 25 letters and one of 30.
    const QStringList own{QStringLiteral("Animales del mundo entero"), QStringLiteral("Supercalifragilisticoespialid")};
    h.store().set(StoreKeys::ownCategoryNames, makeList(own));
    for (const QString &name : own)
        h.store().set(name, makeList({QStringLiteral("Ejemplo"), QStringLiteral("murciélago")}));
    h.store().set(StoreKeys::editSelectionName, own.first());
    h.store().set(StoreKeys::editSelectionList, h.store().get(own.first()));
    const std::pair<ScreenId, const char *> lists[] = {{ScreenId::CategoryChooser, "chooseGameInnerClass0"},
                                                       {ScreenId::CategoryEditor, "editKategorienInnerClass0"},
                                                       {ScreenId::WordList, "editWordsInnerClass0"}};
    QList<qreal> rowHeights;
    for (const auto &[id, rowName] : lists) {
        h.stack().replace(id);
        h.settle();
        QQuickItem *list = h.item(QStringLiteral("myList"));
        QVERIFY(list);
        QVERIFY(QRectF(QPointF(0, 0), QSizeF(size)).contains(onScreen(list)));
        if (id != ScreenId::WordList) {
            const QList<QQuickItem *> rows = h.items(QString::fromLatin1(rowName));
            QVERIFY(!rows.isEmpty());
            rowHeights << rows.first()->height();
        }
        // An upright tablet's chooser, and an opened foldable's, shows the
        // ten built-in categories at once.
        if (id == ScreenId::CategoryChooser && size.height() > size.width() && size.width() / dp >= 600) {
            // The list makes its rows in idle time: wait for them.
            const auto whole = [&, rowName = rowName] {
                int n = 0;
                for (QQuickItem *row : h.items(QString::fromLatin1(rowName)))
                    n += row->isVisible() && onScreen(list).adjusted(0, -0.5, 0, 0.5).contains(onScreen(row));
                return n;
            };
            QTRY_VERIFY2_WITH_TIMEOUT(whole() >= 10, qPrintable(QStringLiteral("%1 rows in sight").arg(whole())), 10000);
        }
        for (int end : {0, 1}) {
            QMetaObject::invokeMethod(list, end ? "positionViewAtEnd" : "positionViewAtBeginning");
            QVERIFY(QQuickTest::qWaitForPolish(h.window()));
            verifyNoTextCut(h);
            verifyTarget(h, QStringLiteral("Back"), density);
            if (id == ScreenId::WordList)
                verifyTarget(h, QStringLiteral("compartir"), density);
            if (id == ScreenId::CategoryEditor) {
                verifyTarget(h, QStringLiteral("importar"), density);
                verifyTarget(h, QStringLiteral("pegarLista"), density);
            }
            // The rows in sight: the list makes those beyond its edges in idle
            // time, and one of them may stand half-made, unsized, out of sight.
            int inSight = 0;
            for (QQuickItem *row : h.items(QString::fromLatin1(rowName))) {
                if (!row->isVisible() || !onScreen(row).intersects(onScreen(list)))
                    continue;
                ++inSight;
                QVERIFY2(std::min(row->width(), row->height()) / dp >= 48, qPrintable(row->property("title").toString()));
            }
            QVERIFY(inSight > 0);
        }
    }

    // The chooser's and the editor's rows at one scale.
    QCOMPARE(rowHeights.size(), 2);
    QVERIFY2(std::max(rowHeights[0], rowHeights[1]) <= 1.25 * std::min(rowHeights[0], rowHeights[1]),
             qPrintable(QStringLiteral("rows of %1 and %2 px").arg(rowHeights[0]).arg(rowHeights[1])));

    // The word list after an import: the longest line it says, whole, over the list.
    h.stack().replace(ScreenId::WordList, QStringLiteral("2000 palabras importadas; 1234 descartadas: más de 10 letras, "
                                                         "signos, espacios, repetidas, más de 2000 palabras"));
    h.settle();
    QVERIFY(QQuickTest::qWaitForPolish(h.window()));
    verifyNoTextCut(h);
    verifyTarget(h, QStringLiteral("compartir"), density);
    verifyTarget(h, QStringLiteral("jugar"), density);
    {
        const QRectF line = onScreen(h.item(QStringLiteral("listNotice")));
        const QRectF list = onScreen(h.item(QStringLiteral("myList")));
        QVERIFY(QRectF(QPointF(0, 0), QSizeF(size)).contains(line));
        QVERIFY(line.bottom() <= list.top() + 0.5);
        QVERIFY2(list.height() >= size.height() / 3.0, qPrintable(QStringLiteral("list %1 px high").arg(list.height())));
    }

    // The three input screens, with a name typed in.
    const std::pair<ScreenId, const char *> inputs[] = {
        {ScreenId::NewCategory, "neueKategorie"}, {ScreenId::NewWord, "neuesWort"}, {ScreenId::WordChange, "deutschesWort"}};
    for (const auto &[id, field] : inputs) {
        h.stack().replace(id, catalogEntry(id).sampleValue);
        h.settle();
        verifyInside(h);
        verifyNoTextCut(h); // the placeholder too
        for (const QString &name : {QString::fromLatin1(field), QStringLiteral("save"), QStringLiteral("Back")})
            verifyTarget(h, name, density);
        verifySpansWidth(h, QString::fromLatin1(field), {QStringLiteral("save")}, size, density);
    }
    h.stack().replace(ScreenId::NewCategory);
    h.settle();
    h.type(QStringLiteral("Animales del mundo"));
    if (roomy)
        verifyTypedInView(h, QStringLiteral("neueKategorie"), QStringLiteral("Animales del mundo"));

    // The settings' switches, each row apart from the others.
    h.stack().replace<SettingsScreen>();
    h.settle();
    verifyInside(h);
    verifyNoTextCut(h);
    const QStringList switches{"soundAnAus", "tildesFlexibles", "pistas"};
    for (const QString &name : switches + QStringList{"Back"})
        verifyTarget(h, name, density);
    for (int a = 0; a < switches.size(); ++a)
        for (int b = a + 1; b < switches.size(); ++b)
            QVERIFY(!onScreen(h.item(switches[a])).intersects(onScreen(h.item(switches[b]))));
    // The options' names and what they do read at arm's length, where the
    // window is a phone's width at least.
    for (const char *name : {"tildesFlexibles", "pistas"})
        for (QQuickItem *text : h.item(QString::fromLatin1(name))->findChildren<QQuickItem *>())
            if (text->inherits("QQuickText") && size.width() / dp >= 320)
                QVERIFY2(text->property("font").value<QFont>().pixelSize() / dp >= 14 - 1e-6,
                         qPrintable(text->property("text").toString()));
    // The options, from their switches to their longest line's end, stand on
    // the sound switch's centre line, where they are narrower than the screen
    // less its margins (there their lines are set smaller to fit).
    if (onScreen(h.item(QStringLiteral("pistas"))).left() > 16 * ScaleFit::pointPixels(size, density) + 1) {
        QRectF options;
        for (const char *name : {"tildesFlexibles", "pistas"}) {
            QQuickItem *row = h.item(QString::fromLatin1(name));
            options |= QRectF(onScreen(row).topLeft(), QSizeF(1, 1));
            for (QQuickItem *text : row->findChildren<QQuickItem *>())
                if (text->inherits("QQuickText"))
                    options |= QRectF(onScreen(text).topLeft(), QSizeF(text->property("contentWidth").toReal(), 1));
        }
        const qreal axis = onScreen(h.item(QStringLiteral("soundAnAus"))).center().x();
        QVERIFY2(qAbs(options.center().x() - axis) <= 2 * dp,
                 qPrintable(QStringLiteral("options from %1 to %2, the sound switch's centre at %3")
                                .arg(options.left())
                                .arg(options.right())
                                .arg(axis)));
    }

    // Word entry, its placeholder and a word typed in.
    h.stack().replace<WordEntryScreen>();
    h.settle();
    verifyInside(h);
    verifyNoTextCut(h);
    for (const char *name : {"txti1", "showWordButton", "button1", "Back"})
        verifyTarget(h, QString::fromLatin1(name), density);
    verifySpansWidth(h, QStringLiteral("txti1"), {QStringLiteral("showWordButton"), QStringLiteral("button1")}, size, density);
    h.type(QStringLiteral("Mauritania"));
    verifyTypedInView(h, QStringLiteral("txti1"), QStringLiteral("Mauritania"));

    // The day's summary with long figures, and the line that says it was shared.
    h.store().set(StoreKeys::dailyStreak, 99999);
    h.store().set(StoreKeys::dailyBestStreak, 123456);
    h.store().set(StoreKeys::dailyLastPlayed, QStringLiteral("2027-01-04"));
    h.store().set(StoreKeys::dailyResult(u"2027-01-04"), 9);
    h.stack().replace(ScreenId::DailySummary, QStringLiteral("2027-01-04"));
    h.settle();
    QVERIFY(h.tap("compartir"));
    verifyInside(h);
    verifyNoTextCut(h);
    verifyTarget(h, QStringLiteral("compartir"), density);
    verifyTarget(h, QStringLiteral("Back"), density);
    verifyNoEmptyThird(h, {"tagLbl", "ergebnisLbl", "wortLbl", "rachaLbl", "besteRachaLbl", "fallosLbl", "compartir", "notice"}, size);

    // Both result screens with their longest texts.
    h.store().set(StoreKeys::record(u"Laender"), 98765);
    h.store().set(StoreKeys::matchWonPlayer1, 12345);
    h.store().set(StoreKeys::matchWonPlayer2, 67890);
    h.store().set(StoreKeys::matchGames, 80235);
    for (const bool run : {true, false}) {
        if (run)
            h.stack().replace<RunResultScreen>(QVariant::fromValue(RunResult{86399, 4321, StoreKeys::record(u"Laender")}));
        else
            h.stack().replace<MatchResultScreen>();
        h.settle();
        verifyInside(h);
        verifyNoTextCut(h);
        verifyTarget(h, QStringLiteral("neueRunde"), density);
        verifyTarget(h, QStringLiteral("menueBtn"), density);
        const QStringList parts{"lbl2", "lbl3", "lbl4", "neueRunde", "menueBtn"};
        verifyNoEmptyThird(h, parts, size);
        if (ScaleFit::givenShape(size, density))
            continue; // the lines stand at the left as given
        for (const QString &name : parts) {
            const QRectF r = onScreen(h.item(name));
            QVERIFY2(qAbs(r.center().x() - size.width() / 2.0) <= 0.5, qPrintable(name));
        }
    }
}

// Every screen of one window sizes the same kind of control alike, within a
// quarter: the back buttons (the action bar's and the boards'), the lists'
// rows, the action bar's title, and the screens' main buttons (home's six
// where they are bars, the results' two, the word entry's play button).
void tst_screenSizes::oneScalePerWindow()
{
    QFETCH(QSize, size);
    QFETCH(int, density);
    GameHarness h({.size = size, .densityClass = density});
    h.start();
    h.store().set(StoreKeys::ownCategoryNames, makeList({QStringLiteral("Mis palabras")}));
    h.store().set(QStringLiteral("Mis palabras"), makeList({QStringLiteral("camello")}));

    // Each kind: what was measured, in pixels, and where.
    QMap<QString, QList<std::pair<qreal, QString>>> kinds;
    const auto measure = [&](const QString &kind, qreal pixels, const QString &where) {
        QVERIFY2(pixels > 0, qPrintable(where));
        kinds[kind].append({pixels, where});
    };
    // A row's title: the text that says it.
    const auto titleSize = [](QQuickItem *row) {
        for (QQuickItem *text : row->findChildren<QQuickItem *>())
            if (text->inherits("QQuickText") && text->property("text") == row->property("title"))
                return qreal(text->property("font").value<QFont>().pixelSize());
        return qreal(0);
    };
    for (const CatalogEntry &entry : screenCatalog()) {
        h.stack().replaceWith(entry.factory, entry.sampleValue);
        h.settle();
        QVERIFY(QQuickTest::qWaitForPolish(h.window()));
        const QString screen = entry.identifier;
        if (QQuickItem *back = h.item(QStringLiteral("Back")); back && back->isVisible()) {
            measure(QStringLiteral("back button"), std::min(back->width(), back->height()), screen);
            QQuickItem *title = h.item(QStringLiteral("actionBarTitle"));
            QVERIFY(title);
            measure(QStringLiteral("bar title"), title->property("font").value<QFont>().pixelSize(), screen);
        }
        if (QQuickItem *back = h.item(QStringLiteral("backBtn")); back && back->isVisible())
            measure(QStringLiteral("back button"), std::min(back->width(), back->height()), screen);
        for (QQuickItem *row : h.items(screen + QStringLiteral("InnerClass0")))
            if (row->isVisible())
                measure(QStringLiteral("list row's title"), titleSize(row), screen);
        // The lying home screen's tiles (the icon above the caption) are a
        // kind of their own, on that screen alone.
        const auto *home = h.top<HomeScreen>();
        for (const char *name : {"playButton", "twoPlayerButton", "statisticsButton", "categoriesButton",
                                 "settingsButton", "dailyButton", "button1"})
            if (QQuickItem *button = h.item(QString::fromLatin1(name)); button && button->isVisible() && !(home && home->tiles()))
                measure(QStringLiteral("main button"), button->height(), screen + u'.' + QString::fromLatin1(name));
        for (const char *name : {"neueRunde", "menueBtn"})
            if (QQuickItem *clip = h.item(QString::fromLatin1(name)); clip && clip->isVisible())
                measure(QStringLiteral("main button"), clip->property("drawnHeight").toReal(),
                        screen + u'.' + QString::fromLatin1(name));
    }

    QCOMPARE(kinds.size(), 4);
    for (auto k = kinds.cbegin(); k != kinds.cend(); ++k) {
        const auto [least, most] = std::minmax_element(k->cbegin(), k->cend());
        QVERIFY2(most->first <= 1.25 * least->first + 1e-6,
                 qPrintable(QStringLiteral("%1: %2 dp on %3, %4 dp on %5")
                                .arg(k.key())
                                .arg(least->first * 160 / density)
                                .arg(least->second)
                                .arg(most->first * 160 / density)
                                .arg(most->second)));
    }
}

void tst_screenSizes::turningKeepsWhatWasDone_data()
{
    QTest::addColumn<QString>("screen");
    for (const char *screen : {"zweispielerView", "addNewCategory", "Einstellungen", "VerlorenView"})
        QTest::newRow(screen) << QString::fromLatin1(screen);
}

// Turning the device composes the screen anew for its shape and keeps what
// the player typed and chose; turning it back gives the first composition.
void tst_screenSizes::turningKeepsWhatWasDone()
{
    QFETCH(QString, screen);
    const QSize upright(1080, 1920);
    const int density = 480;
    GameHarness h({.size = upright, .densityClass = density});
    h.start();
    h.store().set(StoreKeys::ownCategoryNames, makeList({QStringLiteral("Cosas")}));
    QVariant value;
    if (screen == u"VerlorenView")
        value = QVariant::fromValue(RunResult{61, 3, StoreKeys::record(u"Tiere")});
    for (const CatalogEntry &entry : screenCatalog())
        if (entry.identifier == screen)
            h.stack().replace(entry.id, value);
    h.settle();
    QCOMPARE(h.stack().top()->objectName(), screen);

    // What the player does there, and what must stay of it.
    QStringList controls;
    std::function<QVariantList()> state;
    if (screen == u"zweispielerView") {
        h.type(QStringLiteral("Gato"));
        QVERIFY(h.tap(QStringLiteral("showWordButton")));
        controls = {"txti1", "showWordButton", "button1", "Back"};
        state = [&] {
            auto *entry = h.top<WordEntryScreen>();
            return QVariantList{h.item(QStringLiteral("txti1"))->property("text"), entry->word(), entry->wordShown(),
                                h.item(QStringLiteral("txti1"))->hasActiveFocus()};
        };
    } else if (screen == u"addNewCategory") {
        h.type(QStringLiteral("cosas"));
        QVERIFY(h.tap(QStringLiteral("save")));
        controls = {"neueKategorie", "save", "Back"};
        state = [&] {
            return QVariantList{h.item(QStringLiteral("neueKategorie"))->property("text"),
                                h.item(QStringLiteral("vorhanden"))->isVisible(), h.stack().depth()};
        };
    } else if (screen == u"Einstellungen") {
        QVERIFY(h.tap(QStringLiteral("soundAnAus")));
        controls = {"soundAnAus", "Back"};
        state = [&] {
            return QVariantList{h.top<SettingsScreen>()->soundFrame(), h.store().get(StoreKeys::soundOn).text()};
        };
    } else {
        controls = {"neueRunde", "menueBtn"};
        state = [&] {
            return QVariantList{h.item(QStringLiteral("lbl2"))->property("text"), h.item(QStringLiteral("lbl4"))->property("text")};
        };
    }
    const QVariantList before = state();
    const auto placesNow = [&] {
        QList<QRectF> places;
        for (const char *name : {"lbl2", "neueRunde", "txti1", "neueKategorie", "soundAnAus"})
            if (QQuickItem *i = h.item(QString::fromLatin1(name)))
                places << onScreen(i);
        return places;
    };
    QVERIFY(QQuickTest::qWaitForPolish(h.window()));
    const QList<QRectF> firstPlaces = placesNow();

    for (const QSize shape : {upright.transposed(), upright}) {
        h.window()->resize(shape);
        QTRY_COMPARE(h.app().metrics()->width(), shape.width());
        h.settle();
        QVERIFY(QQuickTest::qWaitForPolish(h.window()));
        QCOMPARE(h.stack().top()->objectName(), screen);
        QCOMPARE(state(), before);
        verifyInside(h);
        verifyNoTextCut(h);
        for (const QString &name : controls)
            verifyTarget(h, name, density);
        if (screen == u"VerlorenView" && shape != upright)
            for (const char *name : {"lbl2", "lbl3", "lbl4", "neueRunde", "menueBtn"})
                QCOMPARE(onScreen(h.item(QString::fromLatin1(name))).center().x(), shape.width() / 2.0);
    }
    QCOMPARE(placesNow(), firstPlaces);
}

// The file choosers cover a phone's window, stand whole on any screen,
// and every control in them takes a finger; no text is cut.
void tst_screenSizes::fileChoosersFit()
{
    QFETCH(QSize, size);
    QFETCH(int, density);
    GameHarness h({.size = size, .densityClass = density});
    h.start();
    const qreal dp = density / 160.0;
    const QRectF window(QPointF(0, 0), QSizeF(size));
    for (const bool saving : {false, true}) {
        h.stack().replace(saving ? ScreenId::WordList : ScreenId::CategoryEditor);
        h.settle();
        QVERIFY(h.press(h.item(QString::fromLatin1(saving ? "compartir" : "importar"))));
        QVERIFY(QQuickTest::qWaitForPolish(h.window()));
        const QString name = QString::fromLatin1(saving ? "saveDialog" : "importDialog");
        QQuickItem *files = h.inWindow(name + QStringLiteral("Files"));
        QVERIFY(files);
        QQuickItem *popup = files;
        while (popup->parentItem() && !popup->inherits("QQuickPopupItem"))
            popup = popup->parentItem();
        const QRectF box = onScreen(popup);
        QVERIFY(window.contains(box));
        if (std::min(size.width(), size.height()) / dp < 600) // a phone
            QCOMPARE(box.size(), window.size());
        QVERIFY2(onScreen(files).height() >= box.height() / 4, qPrintable(QStringLiteral("list %1 px high").arg(files->height())));
        QStringList controls{"Up", "All", "Cancel"};
        if (saving)
            controls << QStringLiteral("Name") << QStringLiteral("Ok");
        for (const QString &part : controls) {
            QQuickItem *control = h.inWindow(name + part);
            QVERIFY2(control, qPrintable(part));
            QVERIFY2(box.contains(onScreen(control)), qPrintable(part));
            QVERIFY2(std::min(control->width(), control->height()) / dp >= 48 - 1e-6, qPrintable(part));
        }
        QList<QQuickItem *> queue{popup};
        while (!queue.isEmpty()) {
            QQuickItem *i = queue.takeFirst();
            if (!i->isVisible())
                continue;
            queue.append(i->childItems());
            if (i->inherits("QQuickText"))
                QVERIFY2(!i->property("truncated").toBool() && i->property("contentWidth").toReal() <= i->width() + 0.5,
                         qPrintable(i->property("text").toString()));
        }
        h.key(Qt::Key_Escape);
    }
}

QTEST_MAIN(tst_screenSizes)
#include "tst_screensizes.moc"

// While the home screen shows, the chooser's, a game's and the result's
// pictures are drawn ahead at the sizes their pages then ask for, so that the
// moves draw none of them.
void tst_screenSizes::nextScreensDrawnAhead()
{
    QFETCH(QSize, size);
    QFETCH(int, density);
    GameHarness h({.size = size, .densityClass = density});
    h.start();
    QTRY_VERIFY(h.window()->property("readAheadNext").toInt() > 0);
    QVERIFY(h.tap("playButton"));
    QVERIFY(h.top<CategoryChooserScreen>());
    h.settle();
    QQuickItem *back = h.inWindow("Back");
    QVERIFY(back);
    const QList<QQuickItem *> rows = h.items("chooseGameInnerClass0");
    QVERIFY(!rows.isEmpty());
    for (QQuickItem *row : rows) {
        for (QQuickItem *image : row->findChildren<QQuickItem *>()) {
            if (image->inherits("QQuickImage"))
                QTRY_COMPARE(image->property("status").toInt(), 1); // Image.Ready
        }
    }
    QCOMPARE(h.app().drawings().drawnOnRequest(), 0);

    // A game: its back button and every key. Only the letters' underline,
    // whose size follows the word, and a key's pressed face, each drawn as
    // the finger comes, are drawn then.
    QQuickItem *first = nullptr;
    for (QQuickItem *row : rows)
        first = row->property("index").toInt() == 0 ? row : first;
    QVERIFY(h.tap(first));
    auto *game = h.top<GameScreen>();
    QVERIFY(game);
    h.settle();
    QQuickItem *key = h.item(QStringLiteral("buchstabeA"));
    QVERIFY(key);
    const QPoint at = key->mapToScene(QPointF(key->width() / 2, key->height() / 2)).toPoint();
    QTest::mousePress(h.window(), Qt::LeftButton, Qt::NoModifier, at);
    h.settle();
    QTest::mouseRelease(h.window(), Qt::LeftButton, Qt::NoModifier, at);
    h.settle();
    QVERIFY(h.app().drawings().drawnOnRequest() <= 2);
    const int drawnForTheGame = h.app().drawings().drawnOnRequest();

    h.stack().replace<RunResultScreen>(QVariant::fromValue(RunResult{61, 3, StoreKeys::record(u"Laender")}));
    h.settle();
    QVERIFY(h.top<RunResultScreen>());
    for (const char *name : {"neueRunde", "menueBtn"}) {
        QQuickItem *button = h.item(name);
        QVERIFY(button);
        for (QQuickItem *image : button->findChildren<QQuickItem *>()) {
            if (image->inherits("QQuickImage"))
                QTRY_COMPARE(image->property("status").toInt(), 1);
        }
    }
    QCOMPARE(h.app().drawings().drawnOnRequest(), drawnForTheGame);
}
