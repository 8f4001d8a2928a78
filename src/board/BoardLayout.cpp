#include "BoardLayout.h"

#include "ScaleFit.h"
#include "WordBoardGeometry.h"

#include <algorithm>

namespace WB = WordBoardGeometry;
namespace KL = KeyboardLayout;

namespace BoardLayout {

namespace {

// Beside the board the keyboard keeps this much free round it (times the
// screen's factor) and takes at most this share of the width.
constexpr qreal sideMargin = 20;
constexpr qreal keyboardShare = 0.6;

// What the board places at factor s that must fit whole: the back button,
// the round and record labels, the gallows and a word row of 10 letters.
// The category label is cut to the room it has instead.
QRectF boardPartsAt(qreal s)
{
    const qreal gy = WB::galgenaniContainerY(s);
    QRectF r = WB::backButton(s);
    r |= WB::roundLabel(s).rect.translated(0, gy);
    r |= WB::recordLabel(s).rect.translated(0, gy);
    r |= WB::gallows(s).translated(0, gy);
    r |= WB::letterLabel(s, 1).rect.translated(0, WB::strichContainerY(s));
    r |= WB::letterLabel(s, WB::maxWordLength).rect.translated(0, WB::strichContainerY(s));
    r |= WB::slot(s, 0).translated(0, WB::wortContainerY(s));
    r |= WB::slot(s, WB::maxWordLength - 1).translated(0, WB::wortContainerY(s));
    return r;
}

QRectF placed(const Plan &plan, QSizeF screen)
{
    return head(plan, screen) | gallows(plan) | wordRow(plan) | keyboard(plan, screen);
}

// The keyboard under the board at factor s, its keys raised towards thumb
// size as far as the screen has room for them.
Plan stacked(QSizeF screen, int densityClass, qreal s)
{
    const qreal firstRow = WB::uiContainerY(s) + WB::strichContainerY(s) + 55 * s;
    const qreal across = (screen.width() - KL::rowStart - 5 * 8 * s) / 6;
    const qreal down = (screen.height() - firstRow - 5 * 12 * s) / 6;
    Plan p;
    p.scale = s;
    p.keyboard = KL::layout(int(screen.height()), densityClass, s,
                            std::min({KL::thumbKeyPixels(densityClass), across, down}));
    return p;
}

qreal smallestKey(const Plan &plan)
{
    if (plan.keyboard.keys.isEmpty())
        return 0;
    const QSizeF key = plan.keyboard.keys.first().size();
    return std::min(key.width(), key.height());
}

} // namespace

Plan plan(QSizeF screen, int densityClass)
{
    // Under the board, as the geometry says, with the factor fitted.
    const qreal s0 = screen.height() / 1300.0;
    const qreal s = ScaleFit::fitting(s0, screen, [&](qreal f) { return placedAsGiven(screen, densityClass, f); });
    const Plan under = stacked(screen, densityClass, s);
    const qreal thumb = KL::thumbKeyPixels(densityClass);
    if (smallestKey(under) >= thumb || screen.width() <= screen.height())
        return under;

    // Lying too low for thumb-sized keys under the board: the keys as large
    // as the height lets them be, beside it.
    const qreal margin = sideMargin * s0;
    const int height = int(screen.height());
    const auto rowsAt = [&](qreal t) {
        const KL::Geometry g = KL::layout(height, densityClass, t, thumb);
        return QRectF(0, margin, g.containerWidth, KL::rowsRect(g).height());
    };
    const qreal t = ScaleFit::fitting(screen.height() / 500.0,
                                      QSizeF(screen.width() * keyboardShare, screen.height() - margin), rowsAt);
    Plan beside;
    beside.arrangement = Arrangement::SideBySide;
    beside.keyboard = KL::layout(height, densityClass, t, thumb);
    // Beside the board the rows start at the container's top.
    const qreal firstRow = beside.keyboard.keys.first().y();
    for (QRectF &key : beside.keyboard.keys)
        key.translate(0, -firstRow);
    const QSizeF room(screen.width() - beside.keyboard.containerWidth - margin, screen.height());
    beside.scale = ScaleFit::fitting(s0, room, boardPartsAt);
    return fits(beside, screen) && smallestKey(beside) > smallestKey(under) ? beside : under;
}

QRectF placedAsGiven(QSizeF screen, int densityClass, qreal s)
{
    Plan p;
    p.scale = s;
    p.keyboard = KL::layout(int(screen.height()), densityClass, s, 0);
    return placed(p, screen);
}

QPointF keyboardOrigin(const Plan &plan, QSizeF screen)
{
    const qreal width = plan.keyboard.containerWidth;
    if (plan.arrangement == Arrangement::Stacked)
        return QPointF((screen.width() - width) / 2, WB::uiContainerY(plan.scale));
    const qreal boardRight = boardPartsAt(plan.scale).right();
    const QRectF rows = KL::rowsRect(plan.keyboard);
    return QPointF(boardRight + (screen.width() - boardRight - width) / 2, (screen.height() - rows.height()) / 2);
}

qreal boardWidth(const Plan &plan, QSizeF screen)
{
    return plan.arrangement == Arrangement::Stacked ? screen.width() : keyboardOrigin(plan, screen).x();
}

QRectF headLabel(const Plan &plan, QSizeF screen, QRectF label)
{
    const qreal room = boardWidth(plan, screen) - label.x() - 10 * plan.scale;
    label.setWidth(std::max<qreal>(1, std::min(label.width(), room)));
    return label;
}

QRectF head(const Plan &plan, QSizeF screen)
{
    const qreal s = plan.scale;
    const qreal gy = WB::galgenaniContainerY(s);
    return WB::backButton(s) | headLabel(plan, screen, WB::categoryLabel(s).rect)
           | headLabel(plan, screen, WB::roundLabel(s).rect).translated(0, gy)
           | headLabel(plan, screen, WB::recordLabel(s).rect).translated(0, gy);
}

QRectF gallows(const Plan &plan)
{
    return WB::gallows(plan.scale).translated(0, WB::galgenaniContainerY(plan.scale));
}

QRectF wordRow(const Plan &plan)
{
    const qreal s = plan.scale;
    return WB::letterLabel(s, 1).rect.translated(0, WB::strichContainerY(s))
           | WB::letterLabel(s, WB::maxWordLength).rect.translated(0, WB::strichContainerY(s))
           | WB::slot(s, 0).translated(0, WB::wortContainerY(s))
           | WB::slot(s, WB::maxWordLength - 1).translated(0, WB::wortContainerY(s));
}

QRectF keyboard(const Plan &plan, QSizeF screen)
{
    QRectF keys;
    for (const QRectF &k : plan.keyboard.keys)
        keys |= k;
    return keys.translated(keyboardOrigin(plan, screen));
}

bool fits(const Plan &plan, QSizeF screen)
{
    if (!ScaleFit::fits(placed(plan, screen), screen))
        return false;
    // Beside the board, the keyboard keeps clear of it.
    return plan.arrangement == Arrangement::Stacked
           || boardPartsAt(plan.scale).right() <= keyboard(plan, screen).left();
}

} // namespace BoardLayout
