// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardLayout.h"

#include "ScaleFit.h"
#include "WordBoardGeometry.h"

#include <algorithm>

namespace BC = BoardComposition;
namespace KL = KeyboardLayout;
namespace WB = WordBoardGeometry;

namespace BoardLayout {

namespace {

// Kept free along the screen's edges, in dp.
constexpr qreal edgePoints = 8;
// Below the keyboard at the bottom of a tall screen: a share of the height,
// at least 8 dp; and never more than the largest share the screen may leave
// under it.
constexpr qreal tallBottomShare = 0.05;
constexpr qreal largestBottomShare = 0.10;
// No band across the screen stays empty that is taller than this share.
constexpr qreal largestBandShare = 0.15;
// A composed board's parts stand at most this share of the height apart:
// just under the band that may stay empty.
constexpr qreal largestGapShare = 0.14;
// At the bottom, the keyboard takes at most this share of the height (tall
// screens) or this one (where the board is composed compactly).
constexpr qreal tallKeyboardShare = 0.55;
constexpr qreal compactKeyboardShare = 0.8;
// Lying, the keyboard keeps at least this share of the height free above
// and below it.
constexpr qreal besideMarginShare = 0.04;
// Where the board must share a screen too small for halves, the composition
// that comes nearest to both of these wins.
constexpr qreal wantedGallowsShare = 0.3;
constexpr qreal wantedLetterPoints = 32;
// The hint's button is a thumb's size at least.
constexpr qreal hintPoints = 48;
// Upright on a screen at least this many dp across (a foldable opened, a
// tablet), the board and the keyboard stand on one centre line: the keys at
// most this large, the gallows at least wantedGallowsShare of the height,
// margins of this many of the window's points round them, and the parts no
// more than this share of the height apart, so the word row stays near
// the gallows.
constexpr qreal largeScreenPoints = 600;
constexpr qreal largestKeyPoints = 72;
constexpr qreal columnMarginPoints = 16;
constexpr qreal columnGapShare = 0.02;

struct Screen
{
    QSizeF size;
    int density = ScaleFit::baselineDensity;
    qreal dp = 1;
    qreal unit = 1; // a point of the window's own scale
    qreal thumb = 0;
    qreal edge = 0;
    Options options;

    Screen(QSizeF s, int d, Options o)
        : size(s), density(d), dp(ScaleFit::dp(d)), unit(ScaleFit::pointPixels(s, d)), thumb(KL::thumbKeyPixels(d)),
          edge(ScaleFit::dpPixels(edgePoints, d)), options(o)
    {
    }
    BC::Points points() const { return {dp, unit}; }
    KL::KeySet keys() const { return options.keys; }
    qreal w() const { return size.width(); }
    qreal h() const { return size.height(); }
};

// The keys at factor t, never smaller than a thumb, with row 1 at the
// container's top.
KL::Geometry keysAt(const Screen &screen, qreal t)
{
    KL::Geometry g = KL::layout(int(screen.h()), screen.density, t, screen.thumb, KL::nativeKeySize, screen.keys());
    const qreal firstRow = g.keys.first().y();
    for (QRectF &key : g.keys)
        key.translate(0, -firstRow);
    return g;
}

// The largest keys up to factor wanted whose rows fit into room.
KL::Geometry keysWithin(const Screen &screen, qreal wanted, QSizeF room)
{
    const qreal t = ScaleFit::fitting(wanted, room, [&](qreal f) {
        return QRectF(QPointF(0, 0), KL::rowsRect(keysAt(screen, f)).size());
    });
    return keysAt(screen, t);
}

qreal smallestKey(const KL::Geometry &g)
{
    if (g.keys.isEmpty())
        return 0;
    const QSizeF key = g.keys.first().size();
    return std::min(key.width(), key.height());
}

// The container's place that puts the keys' rows with their centre across at
// x and their top at y.
QPointF originFor(const KL::Geometry &g, qreal centreX, qreal top)
{
    const QRectF rows = KL::rowsRect(g);
    return QPointF(centreX - rows.width() / 2 - rows.x(), top - rows.y());
}

// The composed board's containers stand at the top of what they hold.
void placeContainers(Plan &p)
{
    const BC::Parts &b = p.board;
    p.letterContainerY = b.word.letterY;
    p.gallowsContainerY = std::min({b.gallows.top(), b.round.rect.top(), b.record.rect.top(), b.missed.rect.top()});
    p.slotContainerY = b.word.slotY;
}

// Over the keys, where they stand.
BC::Text messageOverKeys(const Plan &p, const Screen &screen)
{
    const QRectF keys = keyboard(p);
    const WB::TextBox m = WB::message(p.scale);
    return {QRectF(keys.x(), keys.y(), keys.width(), m.rect.height()), m.fontSize,
            std::min(m.fontSize, BC::smallestTextPoints * screen.dp)};
}

qreal givenFactor(QSizeF size, int density, Options options)
{
    return ScaleFit::fitting(ScaleFit::gameFactor(size.height()), size,
                             [&](qreal f) { return placedAsGiven(size, density, f, options); });
}

qreal givenFactor(const Screen &screen)
{
    return givenFactor(screen.size, screen.density, screen.options);
}

// A composed board sets its texts as large as the given board has them with
// the device held upright, and no larger than on the 16:9 phone the board
// was drawn for (360 x 640 points) at the window's own scale, in which the
// window's other screens set theirs; lowered where the room it is composed
// into is smaller. Turning the device keeps them as they were.
qreal composedFactor(const Screen &screen)
{
    constexpr qreal phoneHeightPoints = ScaleFit::phonePoints * 16 / 9;
    const qreal upright = givenFactor(QSizeF(std::min(screen.w(), screen.h()), std::max(screen.w(), screen.h())),
                                      screen.density, screen.options);
    return std::min(upright, screen.unit * phoneHeightPoints / ScaleFit::gameHeight);
}

// The given composition: the board where its geometry puts it, the keyboard
// under it and centred, its keys raised towards thumb size as far as the
// screen has room for them.
Plan givenPlan(const Screen &screen)
{
    const qreal s = givenFactor(screen);
    const qreal firstRow = WB::uiContainerY(s) + WB::letterContainerY(s) + 55 * s;
    const int rows = KL::rowCount(screen.keys());
    const qreal across = (screen.w() - KL::rowStart - (KL::rowLength - 1) * 8 * s) / KL::rowLength;
    const qreal down = (screen.h() - firstRow - (rows - 1) * 12 * s) / rows;
    Plan p;
    p.arrangement = Arrangement::Given;
    p.scale = s;
    p.board = BC::given(s, screen.w(), screen.points());
    p.keyboard = KL::layout(int(screen.h()), screen.density, s, std::min({screen.thumb, across, down}), KL::nativeKeySize,
                            screen.keys());
    p.keyboardOrigin = QPointF((screen.w() - p.keyboard.containerWidth) / 2, WB::uiContainerY(s));
    const WB::TextBox m = WB::message(s);
    p.message = {QRectF(m.rect.x(), m.rect.y(), std::max<qreal>(1, screen.w() - 2 * m.rect.x()), m.rect.height()),
                 m.fontSize, std::min(m.fontSize, BC::smallestTextPoints * screen.dp)};
    p.letterContainerY = WB::letterContainerY(s);
    p.gallowsContainerY = WB::gallowsContainerY(s);
    p.slotContainerY = WB::slotContainerY(s);
    return p;
}

// The keyboard across the bottom with this margin under it, the board
// composed into the height above.
Plan atTheBottom(const Screen &screen, Arrangement arrangement, const KL::Geometry &keys, qreal bottomMargin,
                 qreal wanted)
{
    Plan p;
    p.arrangement = arrangement;
    p.keyboard = keys;
    const QRectF rows = KL::rowsRect(keys);
    p.keyboardOrigin = originFor(keys, screen.w() / 2, screen.h() - bottomMargin - rows.height());
    const qreal rowGap = 12 * keys.scale;
    const qreal top = screen.edge;
    const QRectF area(screen.edge, top, screen.w() - 2 * screen.edge,
                      std::max<qreal>(1, keyboard(p).top() - rowGap - top));
    p.board = BC::compose(area, wanted, screen.points(), largestGapShare * screen.h());
    p.scale = p.board.scale;
    p.message = messageOverKeys(p, screen);
    placeContainers(p);
    return p;
}

Plan tallPlan(const Screen &screen)
{
    const KL::Geometry keys = keysWithin(screen, ScaleFit::gameFactor(screen.h()),
                                         QSizeF(screen.w() - 2 * screen.edge, tallKeyboardShare * screen.h()));
    const qreal margin = std::clamp(tallBottomShare * screen.h(), edgePoints * screen.dp,
                                    largestBottomShare * screen.h());
    // The texts as large as the given board's, which the width bounds.
    return atTheBottom(screen, Arrangement::Tall, keys, margin, composedFactor(screen));
}

Plan compactPlan(const Screen &screen)
{
    const KL::Geometry keys = keysWithin(screen, ScaleFit::gameFactor(screen.h()),
                                         QSizeF(screen.w() - 2 * screen.edge, compactKeyboardShare * screen.h()));
    return atTheBottom(screen, Arrangement::Compact, keys, edgePoints * screen.dp, composedFactor(screen));
}

// The keyboard centred in the right half (or in as much of the right as six
// thumb-sized keys need), as large as the keys would be upright; the board
// composed into the rest.
// The factor at which the keys are thumb-sized, and so the smallest
// keyboard there is.
qreal thumbFactor(const Screen &screen)
{
    return screen.thumb / (2 * KL::nativeKeySize.width());
}

Plan besidePlan(const Screen &screen)
{
    const qreal narrowest = KL::rowsRect(keysAt(screen, thumbFactor(screen))).width() + 2 * screen.edge;
    const qreal column = std::max(screen.w() / 2, narrowest);
    const qreal margin = std::max(screen.edge, besideMarginShare * screen.h());

    Plan p;
    p.arrangement = column <= screen.w() / 2 ? Arrangement::Halves : Arrangement::Beside;
    p.keyboard = keysWithin(screen, ScaleFit::gameFactor(std::max(screen.w(), screen.h())),
                            QSizeF(column - 2 * screen.edge, screen.h() - 2 * margin));
    const QRectF rows = KL::rowsRect(p.keyboard);
    p.keyboardOrigin = originFor(p.keyboard, screen.w() - column / 2, (screen.h() - rows.height()) / 2);
    const QRectF area(screen.edge, margin, screen.w() - column - 2 * screen.edge, screen.h() - 2 * margin);
    p.board = BC::compose(area, composedFactor(screen), screen.points(), largestGapShare * screen.h());
    p.scale = p.board.scale;
    p.message = messageOverKeys(p, screen);
    placeContainers(p);
    return p;
}

Plan cornerPlan(const Screen &screen)
{
    Plan p;
    p.arrangement = Arrangement::Corner;
    p.keyboard = keysAt(screen, thumbFactor(screen));
    const QRectF rows = KL::rowsRect(p.keyboard);
    p.keyboardOrigin = originFor(p.keyboard, screen.w() - screen.edge - rows.width() / 2,
                                 screen.h() - screen.edge - rows.height());
    const QRectF keys = keyboard(p);
    const qreal rowGap = 12 * p.keyboard.scale;
    const QRectF top(screen.edge, screen.edge, screen.w() - 2 * screen.edge,
                     std::max<qreal>(1, keys.top() - rowGap - screen.edge));
    const QRectF side(screen.edge, top.bottom() + rowGap, std::max<qreal>(1, keys.left() - 2 * screen.edge),
                      std::max<qreal>(1, screen.h() - screen.edge - top.bottom() - rowGap));
    p.board = BC::composeCorner(top, side, composedFactor(screen), screen.points(), largestGapShare * screen.h());
    p.scale = p.board.scale;
    p.message = messageOverKeys(p, screen);
    placeContainers(p);
    return p;
}

bool holdsGallows(const Plan &p, const Screen &screen)
{
    return p.board.gallows.height() >= wantedGallowsShare * screen.h() - 1e-6;
}

// The board composed above a keyboard of key factor t, the head, the
// gallows, the word row and the keys on the screen's centre line, and the
// whole centred in the screen's height.
Plan columnAt(const Screen &screen, qreal t)
{
    const qreal margin = columnMarginPoints * screen.unit;
    Plan p;
    p.arrangement = Arrangement::Column;
    p.keyboard = keysAt(screen, t);
    const qreal rowGap = 12 * p.keyboard.scale;
    const qreal below = KL::rowsRect(p.keyboard).height() + rowGap;
    QRectF area(margin, margin, screen.w() - 2 * margin, std::max<qreal>(1, screen.h() - 2 * margin - below));
    // The word row as wide as the keys under it.
    const qreal wordWidth = KL::rowsRect(p.keyboard).width();
    const auto composed = [&] {
        return BC::composeColumn(area, wordWidth, composedFactor(screen), screen.points(), columnGapShare * screen.h());
    };
    p.board = composed();
    // What the board leaves under its word row goes half above it and half
    // under the keys.
    if (const qreal spare = area.bottom() - p.board.word.area.bottom(); spare > 1e-6) {
        area.adjust(0, spare / 2, 0, -spare / 2);
        p.board = composed();
    }
    p.keyboardOrigin = originFor(p.keyboard, screen.w() / 2, p.board.word.area.bottom() + rowGap);
    p.scale = p.board.scale;
    p.message = messageOverKeys(p, screen);
    placeContainers(p);
    return p;
}

// The largest keys up to 72 dp that still leave the gallows its share of the
// height.
Plan columnPlan(const Screen &screen)
{
    const qreal side = largestKeyPoints * screen.dp;
    const qreal within = ScaleFit::fitting(ScaleFit::gameFactor(screen.h()), QSizeF(side, side), [&](qreal f) {
        return QRectF(QPointF(0, 0), keysAt(screen, f).keys.first().size());
    });
    const qreal across = screen.w() - 2 * columnMarginPoints * screen.unit;
    const qreal largest = keysWithin(screen, within, QSizeF(across, screen.h())).scale;
    const auto holds = [&](const Plan &p) { return fits(p, screen.size) && holdsGallows(p, screen); };
    if (Plan p = columnAt(screen, largest); holds(p))
        return p;
    qreal low = thumbFactor(screen), high = largest;
    for (int i = 0; i < 40 && high - low > 1e-6 * high; ++i) {
        const qreal middle = (low + high) / 2;
        (holds(columnAt(screen, middle)) ? low : high) = middle;
    }
    return columnAt(screen, low);
}

// How near a composition comes to a gallows of 30 % of the height and
// letters of 32 dp: the lesser of the two shares it reaches.
qreal nearness(const Plan &p, const Screen &screen)
{
    return std::min(p.board.gallows.height() / (wantedGallowsShare * screen.h()),
                    p.board.word.fontSize / (wantedLetterPoints * screen.dp));
}

bool givenHolds(const Plan &p, const Screen &screen)
{
    const qreal margin = keyboardBottomMargin(p, screen.size);
    return smallestKey(p.keyboard) >= screen.thumb - 1e-6 && margin >= edgePoints * screen.dp - 1e-6
           && margin <= largestBottomShare * screen.h() + 1e-6
           && largestEmptyBand(p, screen.size) <= largestBandShare * screen.h() + 1e-6;
}

// The hint's button in the keyboard's last row, over its last two places,
// which no key takes (the row holds three keys): laid out with the keys on
// every shape, at least 48 dp high, reaching into the gaps round the row
// where the keys are lower.
Plan withHint(Plan p, const Screen &screen)
{
    const QList<QRectF> &keys = p.keyboard.keys;
    const qsizetype lastRow = (keys.size() - 1) / KL::rowLength * KL::rowLength;
    if (!screen.options.hint || keys.size() - lastRow > KL::rowLength - 2)
        return p;
    const QRectF &from = keys.at(KL::rowLength - 2), &to = keys.at(KL::rowLength - 1), &row = keys.at(lastRow);
    const qreal height = std::max(row.height(), hintPoints * screen.dp);
    p.board.hint = QRectF(from.x(), row.center().y() - height / 2, to.right() - from.x(), height)
                       .translated(p.keyboardOrigin);
    return p;
}

} // namespace

Plan plan(QSizeF size, int densityClass, Options options)
{
    const Screen screen(size, densityClass, options);
    if (size.height() >= size.width() && size.width() >= largeScreenPoints * screen.dp) {
        Plan column = withHint(columnPlan(screen), screen);
        if (fits(column, size) && holdsGallows(column, screen))
            return column;
    }
    Plan given = withHint(givenPlan(screen), screen);
    if (size.height() >= givenShapeFrom * size.width()) {
        if (givenHolds(given, screen))
            return given;
        const Plan tall = withHint(tallPlan(screen), screen);
        return fits(tall, size) ? tall : given;
    }

    Plan beside = withHint(besidePlan(screen), screen);
    if (beside.arrangement == Arrangement::Halves && fits(beside, size))
        return beside;
    // Too narrow for halves.
    const Plan *best = nullptr;
    const Plan others[] = {beside, withHint(compactPlan(screen), screen), withHint(cornerPlan(screen), screen)};
    for (const Plan &p : others)
        if (fits(p, size) && (!best || nearness(p, screen) > nearness(*best, screen) + 1e-9))
            best = &p;
    return best ? *best : given;
}

QRectF placedAsGiven(QSizeF screen, int densityClass, qreal s, Options options)
{
    Plan p;
    p.scale = s;
    p.board = BC::given(s, screen.width(), {ScaleFit::dp(densityClass), ScaleFit::pointPixels(screen, densityClass)});
    p.keyboard = KL::layout(int(screen.height()), densityClass, s, 0, KL::nativeKeySize, options.keys);
    p.keyboardOrigin = QPointF((screen.width() - p.keyboard.containerWidth) / 2, WB::uiContainerY(s));
    return p.board.bounds() | keyboard(p);
}

QRectF keyboard(const Plan &plan)
{
    QRectF keys;
    for (const QRectF &k : plan.keyboard.keys)
        keys |= k;
    return keys.translated(plan.keyboardOrigin);
}

qreal keyboardBottomMargin(const Plan &plan, QSizeF screen)
{
    return screen.height() - keyboard(plan).bottom();
}

qreal largestEmptyBand(const Plan &plan, QSizeF screen)
{
    const BC::Parts &b = plan.board;
    QList<QRectF> parts = b.parts();
    parts << b.word.area << keyboard(plan);
    std::sort(parts.begin(), parts.end(), [](const QRectF &a, const QRectF &c) { return a.top() < c.top(); });
    qreal reached = 0, largest = 0;
    for (const QRectF &r : parts) {
        largest = std::max(largest, r.top() - reached);
        reached = std::max(reached, r.bottom());
    }
    return std::max(largest, screen.height() - reached);
}

bool fits(const Plan &plan, QSizeF screen)
{
    const BC::Parts &b = plan.board;
    const QRectF keys = keyboard(plan);
    if (!ScaleFit::fits(b.bounds() | keys, screen))
        return false;
    QList<QRectF> parts = b.parts();
    parts << b.word.area;
    return std::none_of(parts.begin(), parts.end(), [&](const QRectF &r) { return r.intersects(keys); });
}

} // namespace BoardLayout
