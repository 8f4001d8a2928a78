// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardComposition.h"

#include "ScaleFit.h"
#include "WordBoardGeometry.h"

#include <algorithm>

namespace WB = WordBoardGeometry;

namespace BoardComposition {

namespace {

// The given proportions, per unit of the factor.
constexpr qreal categoryHeight = 90, categoryFont = 65;
constexpr qreal labelHeight = 80, labelFont = 60, labelStep = 100; // record 100 below round
constexpr qreal labelsWidth = 400;
// The line of missed letters: smaller than the head's labels, as it holds up
// to ten letters.
constexpr qreal missedHeight = 50, missedFont = 40;
constexpr qreal letterFont = 70;
// A letter's box is 80/70 of its font, its top 75/70 of the font above its slot.
constexpr qreal letterBox = 80.0 / 70, letterRise = 75.0 / 70;
// Between the parts.
constexpr qreal partGap = 12;
// Composed, a letter is set this much larger than its slot is wide: the
// widest glyph of the face (m) still keeps clear of its neighbours.
constexpr qreal letterGrowth = 1.1;
// The back button's drawing, composed, in the window's points (its circle
// inside the 48 that take the tap, as the action bar's arrow is).
constexpr qreal backDrawingPoints = 40;
// Above the gallows, round and record keep this share of the width between them.
constexpr qreal labelsApart = 0.08;
// Between the word's slots and the gallows' chalk, at least; and how far in
// of its box's width the gallows' chalk starts at the left, and down from
// its top.
constexpr qreal strayPoints = 16, strokeInset = 8.0 / 250, strokeTop = 11.0 / 230;
// Standing beside everything, the gallows takes at most this share of the width.
constexpr qreal gallowsShare = 0.35;
// How wide, in ems of the board's face, the longest of the game's own
// category texts ("Palabra del día") and the longest round or record label
// ("Partida: 12345") are: the head keeps room for them at their smallest.
constexpr qreal categoryEms = 6.45, labelEms = 6.2;
constexpr qreal gallowsAspect = WB::gallowsNativeSize.height() / WB::gallowsNativeSize.width();

qreal smallestText(qreal font, qreal dp)
{
    return std::min(font, smallestTextPoints * dp);
}

qreal rowHeight(qreal font)
{
    return letterRise * font + WB::slotNativeSize.height();
}

struct Head
{
    qreal drawing; // back button drawing's side
    qreal target;  // its tappable side
    qreal height;  // of the head's row
};

// The back button has the size of the window's other back buttons, however
// large the texts beside it are set.
Head headAt(qreal u, Points points)
{
    const qreal target = touchPoints * points.unit;
    return {backDrawingPoints * points.unit, target, std::max(categoryHeight * u, target)};
}

// The letters for slots of this pitch: as large as the slot allows; where
// height is short, no smaller than given (or than the slot, if narrower).
qreal largestLetter(qreal pitch)
{
    return letterGrowth * pitch;
}

qreal smallestLetter(qreal pitch, qreal u)
{
    return std::min(letterGrowth * pitch, letterFont * u);
}

// The smallest form of the board at factor u in the middle's arrangement:
// the gallows at its given size, the letters at theirs (or their slot's),
// the word row in a column wordWidth wide.
QRectF smallestForm(Middle middle, const QRectF &area, qreal u, Points points, qreal wordWidth)
{
    const Head head = headAt(u, points);
    const qreal gap = partGap * u;
    const QSizeF gallows = WB::gallowsNativeSize * u;
    const qreal pitch = area.width() / WB::maxWordLength;
    qreal width = 0, height = 0;
    switch (middle) {
    case Middle::Given: // never composed: taken as the labels above
    case Middle::LabelsAbove:
        width = std::max(gallows.width(), head.target);
        height = head.height + labelHeight * u + gallows.height() + missedHeight * u
                 + rowHeight(smallestLetter(pitch, u)) + 4 * gap;
        break;
    case Middle::LabelsBeside:
        width = gallows.width() + gap + labelsWidth * u;
        height = head.height + std::max(gallows.height(), (labelStep + labelHeight + missedHeight) * u + gap)
                 + rowHeight(smallestLetter(pitch, u)) + 2 * gap;
        break;
    case Middle::Column:
        width = std::max(gallows.width(), head.target + gap + labelEms * smallestText(labelFont * u, points.dp));
        height = head.height + gallows.height() + missedHeight * u
                 + rowHeight(smallestLetter(wordWidth / WB::maxWordLength, u)) + 3 * gap;
        break;
    case Middle::Corner: // composed by composeCorner
    case Middle::GallowsBeside: {
        const qreal column = area.width() - gallows.width() - gap;
        width = gallows.width() + gap + head.target;
        height = std::max(gallows.height(), head.height + missedHeight * u + 2 * gap
                                                + rowHeight(smallestLetter(column / WB::maxWordLength, u)));
        break;
    }
    }
    return QRectF(area.topLeft(), QSizeF(width, height));
}

// The head along the top of a strip: the back button at its left, the
// category label from there on to the strip's right end.
void placeHead(Parts &p, const Head &head, qreal x, qreal y, qreal right, qreal u, qreal dp)
{
    const qreal gap = partGap * u;
    p.backTarget = QRectF(x, y + (head.height - head.target) / 2, head.target, head.target);
    const qreal inset = (head.target - head.drawing) / 2;
    p.backButton = QRectF(p.backTarget.x() + inset, p.backTarget.y() + inset, head.drawing, head.drawing);
    const qreal labelX = p.backTarget.right() + gap;
    const qreal height = std::min(categoryHeight * u, head.height);
    p.category = {QRectF(labelX, y + (head.height - height) / 2, std::max<qreal>(1, right - labelX), height),
                  categoryFont * u, smallestText(categoryFont * u, dp)};
}

void placeWord(Parts &p, qreal x, qreal y, qreal pitch, qreal font)
{
    WordRow &w = p.word;
    w.pitch = pitch;
    w.fontSize = font;
    w.letterY = y;
    w.letterHeight = letterBox * font;
    w.slotY = y + letterRise * font;
    w.slotHeight = WB::slotNativeSize.height();
    w.letterInset = 0;
    w.centred = true;
    w.area = QRectF(x, y, pitch * WB::maxWordLength, rowHeight(font));
}

// Where the board is set small, the line keeps the smallest readable size:
// its box is a quarter taller than its letters, room enough for them.
Text missedLine(const QRectF &rect, qreal u, qreal dp, int lines = 1)
{
    const qreal font = std::max(missedFont * u, smallestTextPoints * dp);
    return {rect, font, std::min(font, smallestTextPoints * dp), lines};
}

// Where a stack of parts has height to spare, each space between them grows
// by the same amount, until it is maxGap; the head stays at the top.
qreal extraGap(qreal spare, int spaces, qreal gap, qreal maxGap)
{
    return spare <= 0 ? 0 : std::min(spare / spaces, std::max<qreal>(0, maxGap - gap));
}

// What each middle is composed from: the area, the factor and what follows
// from it.
struct Setting
{
    QRectF area;
    qreal u = 1;
    qreal dp = 1;
    qreal maxGap = 0;
    qreal wordWidth = 0; // of the word row, in a column
    Head head;
    qreal gap = 0; // between the parts, before any extra

    Setting(const QRectF &a, qreal factor, Points points, qreal m, qreal w)
        : area(a), u(factor), dp(points.dp), maxGap(m), wordWidth(w), head(headAt(factor, points)), gap(partGap * factor)
    {
    }
    qreal smallestGallows() const { return WB::gallowsNativeSize.height() * u; }
    // The round or record label in a box, at its given size.
    Text label(const QRectF &rect) const
    {
        return {rect, labelFont * u, smallestText(labelFont * u, dp)};
    }
    Parts started() const
    {
        Parts p;
        p.scale = u;
        return p;
    }
};

struct GallowsAndLetters
{
    qreal gallows = 0; // the gallows' height
    qreal font = 0;    // the word's letters'
};

// The gallows takes the height the fixed parts and the word row leave in
// room, no more than cap; where that is less than its given size the letters
// give way first, down to their smallest, for a middle at least least high.
GallowsAndLetters gallowsAndLetters(const Setting &s, qreal room, qreal cap, qreal least, qreal pitch)
{
    qreal font = largestLetter(pitch);
    qreal gallows = std::min(room - rowHeight(font), cap);
    if (gallows < s.smallestGallows()) {
        font = std::clamp((room - least - WB::slotNativeSize.height()) / letterRise, smallestLetter(pitch, s.u), font);
        gallows = std::max(s.smallestGallows(), std::min(room - rowHeight(font), cap));
    }
    return {gallows, font};
}

// The head, the round and record labels side by side, the gallows centred
// under them, the missed letters and the word row, one under the other.
Parts labelsAbove(const Setting &s)
{
    Parts p = s.started();
    const QRectF &area = s.area;
    const qreal u = s.u, gap = s.gap;
    const qreal pitch = area.width() / WB::maxWordLength;
    const qreal fixed = s.head.height + labelHeight * u + missedHeight * u + 4 * gap;
    const auto [gallows, font] = gallowsAndLetters(s, area.height() - fixed, area.width() * gallowsAspect,
                                                   s.smallestGallows(), pitch);
    const qreal extra = extraGap(area.height() - fixed - gallows - rowHeight(font), 4, gap, s.maxGap);
    qreal y = area.y();
    placeHead(p, s.head, area.x(), y, area.right(), u, s.dp);
    y += s.head.height + gap + extra;
    // Side by side, with room between them to read as two.
    const qreal half = (area.width() - std::max(gap, labelsApart * area.width())) / 2;
    p.round = s.label(QRectF(area.x(), y, half, labelHeight * u));
    p.record = s.label(QRectF(area.right() - half, y, half, labelHeight * u));
    p.labelsCentred = true;
    y += labelHeight * u + gap + extra;
    const qreal width = gallows / gallowsAspect;
    p.gallows = QRectF(area.center().x() - width / 2, y, width, gallows);
    y += gallows + gap + extra;
    p.missed = missedLine(QRectF(area.x(), y, area.width(), missedHeight * u), u, s.dp);
    y += missedHeight * u + gap + extra;
    placeWord(p, area.x(), y, pitch, font);
    return p;
}

// The head, then the gallows at the left with the round, record and missed
// letters' lines right of it, then the word row.
Parts labelsBeside(const Setting &s)
{
    Parts p = s.started();
    const QRectF &area = s.area;
    const qreal u = s.u, gap = s.gap;
    const qreal pitch = area.width() / WB::maxWordLength;
    const qreal fixed = s.head.height + 2 * gap;
    const qreal labels = (labelStep + labelHeight + missedHeight) * u + gap;
    const auto [gallows, font] = gallowsAndLetters(s, area.height() - fixed,
                                                   (area.width() - gap - labelsWidth * u) * gallowsAspect,
                                                   std::max(s.smallestGallows(), labels), pitch);
    const qreal middleHeight = std::max(gallows, labels);
    const qreal extra = extraGap(area.height() - fixed - middleHeight - rowHeight(font), 2, gap, s.maxGap);
    qreal y = area.y();
    placeHead(p, s.head, area.x(), y, area.right(), u, s.dp);
    y += s.head.height + gap + extra;
    p.gallows = QRectF(area.x(), y, gallows / gallowsAspect, gallows);
    const qreal labelX = p.gallows.right() + gap;
    const qreal labelWidth = std::max<qreal>(1, area.right() - labelX);
    p.round = s.label(QRectF(labelX, y, labelWidth, labelHeight * u));
    p.record = s.label(QRectF(labelX, y + labelStep * u, labelWidth, labelHeight * u));
    p.missed = missedLine(QRectF(labelX, p.record.rect.bottom() + gap, labelWidth, missedHeight * u), u, s.dp);
    y += middleHeight + gap + extra;
    placeWord(p, area.x(), y, pitch, font);
    return p;
}

// The head along the area's top from x to right, the round and record
// labels one above the other at its right end.
void placeHeadWithLabels(Parts &p, const Setting &s, qreal x, qreal right)
{
    const Head &head = s.head;
    const qreal y = s.area.y();
    const qreal half = head.height / 2;
    const qreal size = std::min(labelFont * s.u, half * labelFont / labelHeight);
    // The labels take two fifths of the head's row: no wider than their
    // given box, and no narrower than the longest of them at its smallest.
    const qreal labelWidth = std::clamp(0.4 * (right - x - head.target - s.gap),
                                        std::min(labelEms * smallestText(size, s.dp), labelsWidth * s.u),
                                        labelsWidth * s.u);
    placeHead(p, head, x, y, right - labelWidth - s.gap, s.u, s.dp);
    p.round = {QRectF(right - labelWidth, y, labelWidth, half), size, smallestText(size, s.dp)};
    p.record = {QRectF(right - labelWidth, y + half, labelWidth, half), size, smallestText(size, s.dp)};
}

// The gallows at the right, as tall as the area; the head and the word row
// share what is left of the width, the round and record labels one above
// the other at the head's right end.
Parts gallowsBeside(const Setting &s)
{
    Parts p = s.started();
    const QRectF &area = s.area;
    const qreal u = s.u, gap = s.gap;
    const Head &head = s.head;
    // It leaves the head room for the category's and the labels' names at
    // their smallest, beside the back button.
    const qreal headRoom = head.target + 2 * gap + categoryEms * smallestText(categoryFont * u, s.dp)
                           + labelEms * smallestText(std::min(labelFont * u, head.height / 2 * labelFont / labelHeight), s.dp);
    const qreal gallows = std::min({area.height(), area.width() * gallowsShare * gallowsAspect,
                                    (area.width() - strayPoints * s.dp - headRoom) * gallowsAspect});
    const qreal gallowsWidth = gallows / gallowsAspect;
    p.gallows = QRectF(area.right() - gallowsWidth, area.y() + (area.height() - gallows) / 2, gallowsWidth, gallows);
    // The word's last slot keeps 16 dp from the gallows' nearest chalk
    // (its ground starts 8/250 of the way in), or it reads as one slot more.
    const qreal columnRight = p.gallows.left() - std::max(gap, strayPoints * s.dp - strokeInset * gallowsWidth);
    const qreal column = columnRight - area.x();
    const qreal pitch = column / WB::maxWordLength;
    const qreal missed = missedHeight * u;
    const qreal room = area.height() - head.height - missed - 2 * gap - WB::slotNativeSize.height();
    const qreal font = std::clamp(room / letterRise, smallestLetter(pitch, u), largestLetter(pitch));
    const qreal extra = extraGap(area.height() - head.height - missed - 2 * gap - rowHeight(font), 2, gap, s.maxGap);
    placeHeadWithLabels(p, s, area.x(), columnRight);
    // The missed letters centred over the word, on its centre line.
    p.labelsCentred = true;
    qreal y = area.y() + head.height + gap + extra;
    p.missed = missedLine(QRectF(area.x(), y, column, missed), u, s.dp);
    y += missed + gap + extra;
    placeWord(p, area.x(), y, pitch, font);
    return p;
}

// One under the other on the area's centre line: the head with the round
// and record labels at its right end, the gallows, the missed letters and
// the word row, as wide as the setting has it.
Parts column(const Setting &s)
{
    Parts p = s.started();
    const QRectF &area = s.area;
    const qreal u = s.u, gap = s.gap;
    const qreal pitch = std::min(s.wordWidth, area.width()) / WB::maxWordLength;
    const qreal fixed = s.head.height + missedHeight * u + 3 * gap;
    const auto [gallows, font] = gallowsAndLetters(s, area.height() - fixed, area.width() * gallowsAspect,
                                                   s.smallestGallows(), pitch);
    const qreal extra = extraGap(area.height() - fixed - gallows - rowHeight(font), 3, gap, s.maxGap);
    placeHeadWithLabels(p, s, area.x(), area.right());
    // Centred, as the missed letters are, which stand on the centre line.
    p.labelsCentred = true;
    qreal y = area.y() + s.head.height + gap + extra;
    const qreal width = gallows / gallowsAspect;
    p.gallows = QRectF(area.center().x() - width / 2, y, width, gallows);
    y += gallows + gap + extra;
    p.missed = missedLine(QRectF(area.x(), y, area.width(), missedHeight * u), u, s.dp);
    y += missedHeight * u + gap + extra;
    placeWord(p, area.center().x() - pitch * WB::maxWordLength / 2, y, pitch, font);
    return p;
}

Parts composeAt(Middle middle, const QRectF &area, qreal u, Points points, qreal maxGap, qreal wordWidth)
{
    const Setting setting(area, u, points, maxGap, wordWidth);
    Parts p;
    switch (middle) {
    case Middle::Given: // never composed: taken as the labels above
    case Middle::LabelsAbove: p = labelsAbove(setting); break;
    case Middle::LabelsBeside: p = labelsBeside(setting); break;
    case Middle::Corner: // composed by composeCorner
    case Middle::GallowsBeside: p = gallowsBeside(setting); break;
    case Middle::Column: p = column(setting); break;
    }
    p.middle = middle;
    return p;
}

// Down a strip: the category, round and record labels, then the gallows.
QRectF smallestSide(const QRectF &side, qreal u)
{
    const QSizeF gallows = WB::gallowsNativeSize * u;
    return QRectF(side.topLeft(),
                  QSizeF(gallows.width(),
                         (categoryHeight + 2 * labelHeight + 2 * missedHeight) * u + gallows.height() + 4 * partGap * u));
}

} // namespace

qreal WordRow::startX(int count) const
{
    if (!centred || count <= 0)
        return area.x();
    return area.center().x() - std::min(count, WB::maxWordLength) * pitch / 2;
}

QRectF WordRow::slot(int i, int count) const
{
    return QRectF(startX(count) + pitch * i, slotY, pitch, slotHeight);
}

QRectF WordRow::letter(int k, int count) const
{
    return QRectF(startX(count) + letterInset + pitch * (k - 1), letterY, pitch, letterHeight);
}

QList<QRectF> Parts::parts() const
{
    return {backTarget, category.rect, round.rect, record.rect, missed.rect, gallows};
}

QRectF Parts::head() const
{
    return backTarget | category.rect | round.rect | record.rect;
}

QRectF Parts::bounds() const
{
    return head() | hint | missed.rect | gallows | word.area;
}

Parts given(qreal s, qreal screenWidth, Points points)
{
    const qreal dp = points.dp;
    Parts p;
    p.middle = Middle::Given;
    p.scale = s;
    p.backButton = WB::backButton(s);
    // The drawing stays as given; the tap is taken on a square of at least
    // 48 points round it, kept inside the screen.
    const qreal side = touchPoints * points.unit;
    p.backTarget = p.backButton;
    if (p.backButton.width() < side || p.backButton.height() < side) {
        p.backTarget = QRectF(p.backButton.center().x() - side / 2, p.backButton.center().y() - side / 2, side, side);
        p.backTarget.moveTo(std::max<qreal>(0, p.backTarget.x()), std::max<qreal>(0, p.backTarget.y()));
    }

    // The head labels stand where given and reach to the screen's edge.
    const qreal room = screenWidth - 10 * s;
    const auto reaching = [&](WB::TextBox box, qreal y) {
        box.rect.translate(0, y);
        box.rect.setWidth(std::max<qreal>(1, room - box.rect.x()));
        return Text{box.rect, box.fontSize, smallestText(box.fontSize, dp)};
    };
    const qreal gy = WB::gallowsContainerY(s);
    p.category = reaching(WB::categoryLabel(s), 0);
    p.round = reaching(WB::roundLabel(s), gy);
    p.record = reaching(WB::recordLabel(s), gy);
    p.gallows = WB::gallows(s).translated(0, gy);
    // Under the record, right of the gallows, above the letters.
    const qreal missedTop = p.record.rect.bottom();
    p.missed = missedLine(QRectF(p.record.rect.x(), missedTop, p.record.rect.width(),
                                 std::min(missedHeight * s, WB::letterContainerY(s) + WB::letterLabel(s, 1).rect.y()
                                                                - missedTop - 3 * s)),
                          s, dp);

    WordRow &w = p.word;
    const WB::TextBox first = WB::letterLabel(s, 1);
    const QRectF firstSlot = WB::slot(s, 0);
    w.pitch = firstSlot.width();
    w.slotY = WB::slotContainerY(s);
    w.slotHeight = firstSlot.height();
    w.letterY = first.rect.y() + WB::letterContainerY(s);
    w.letterHeight = first.rect.height();
    w.fontSize = first.fontSize;
    w.letterInset = first.rect.x() - firstSlot.x();
    w.centred = false;
    const QRectF last = WB::letterLabel(s, WB::maxWordLength).rect.translated(0, WB::letterContainerY(s));
    w.area = QRectF(QPointF(firstSlot.x(), w.letterY), QPointF(last.right(), w.slotY + w.slotHeight));
    return p;
}

namespace {

Parts composeFitted(Middle middle, const QRectF &area, qreal wordWidth, qreal wanted, Points points, qreal maxGap)
{
    const QSizeF within(area.right(), area.bottom());
    const qreal u = ScaleFit::fitting(wanted, within,
                                      [&](qreal f) { return smallestForm(middle, area, f, points, wordWidth); });
    return composeAt(middle, area, u, points, maxGap, wordWidth);
}

} // namespace

Parts compose(const QRectF &area, qreal wanted, Points points, qreal maxGap, Middle middle)
{
    return composeFitted(middle, area, area.width(), wanted, points, maxGap);
}

Parts composeColumn(const QRectF &area, qreal wordWidth, qreal wanted, Points points, qreal maxGap)
{
    return composeFitted(Middle::Column, area, wordWidth, wanted, points, maxGap);
}

Parts compose(const QRectF &area, qreal wanted, Points points, qreal maxGap)
{
    // The middle that gives the gallows the most room, the labels above it first.
    Parts best;
    for (const Middle middle : {Middle::LabelsAbove, Middle::LabelsBeside, Middle::GallowsBeside}) {
        const Parts p = compose(area, wanted, points, maxGap, middle);
        const bool fits = p.scale > 0 && ScaleFit::fits(p.bounds(), QSizeF(area.right(), area.bottom()))
                          && p.bounds().left() >= area.left() - 1e-6 && p.bounds().top() >= area.top() - 1e-6;
        if (fits && (best.scale <= 0 || p.gallows.height() > best.gallows.height() + 1e-6))
            best = p;
    }
    return best.scale > 0 ? best : compose(area, wanted, points, maxGap, Middle::GallowsBeside);
}

Parts composeCorner(const QRectF &top, const QRectF &side, qreal wanted, Points points, qreal maxGap)
{
    const qreal u = ScaleFit::fitting(wanted, QSizeF(side.right(), side.bottom()),
                                      [&](qreal f) { return smallestSide(side, f); });
    Parts p;
    p.middle = Middle::Corner;
    p.scale = u;
    const qreal dp = points.dp;
    const Head head = headAt(u, points);
    const qreal gap = partGap * u;

    // Along the top: the back button over the side strip, on its centre
    // line, then the word row as large as the strip lets its letters be.
    p.backTarget = QRectF(std::max(top.x(), side.center().x() - head.target / 2), top.y(), head.target, head.target);
    const qreal inset = (head.target - head.drawing) / 2;
    p.backButton = p.backTarget.adjusted(inset, inset, -inset, -inset);
    const qreal rowX = p.backTarget.right() + gap;
    const qreal pitch = (top.right() - rowX) / WB::maxWordLength;
    const qreal font = std::max<qreal>(
        1, std::min(largestLetter(pitch), (top.height() - WB::slotNativeSize.height()) / letterRise));
    placeWord(p, rowX, top.y() + std::max<qreal>(0, (top.height() - rowHeight(font)) / 2), pitch, font);

    // Down the side, on its centre line: the gallows as large as the strip
    // allows, right under the back button and beside the keys' top, then
    // the missed letters (the strip is narrow: they may take two lines), the
    // category and the round and record labels.
    // The gallows' chalk keeps 16 dp under the word's slots (it starts 11/230
    // of its box down), or its beam reads as one slot more.
    const qreal slotsEnd = p.word.slotY + p.word.slotHeight + strayPoints * dp;
    const qreal room = side.bottom() - std::max(side.y(), slotsEnd);
    const qreal texts = (categoryHeight + 2 * labelHeight + 2 * missedHeight) * u;
    const qreal gallows = std::max(std::min(side.width() * gallowsAspect, room - texts - 4 * gap),
                                   WB::gallowsNativeSize.height() * u);
    qreal y = std::max(side.y(), slotsEnd - strokeTop * gallows);
    const qreal extra = extraGap(side.bottom() - y - texts - 4 * gap - gallows, 4, gap, maxGap);
    const qreal width = gallows / gallowsAspect;
    p.gallows = QRectF(side.center().x() - width / 2, y, width, gallows);
    y += gallows + gap + extra;
    p.missed = missedLine(QRectF(side.x(), y, side.width(), 2 * missedHeight * u), u, dp, 2);
    y += 2 * missedHeight * u + gap + extra;
    p.category = {QRectF(side.x(), y, side.width(), categoryHeight * u), categoryFont * u,
                  smallestText(categoryFont * u, dp), 1, true};
    y += categoryHeight * u + gap + extra;
    const qreal labelSize = labelFont * u;
    p.round = {QRectF(side.x(), y, side.width(), labelHeight * u), labelSize, smallestText(labelSize, dp)};
    y += labelHeight * u + gap + extra;
    p.record = {QRectF(side.x(), y, side.width(), labelHeight * u), labelSize, smallestText(labelSize, dp)};
    p.labelsCentred = true;
    return p;
}

} // namespace BoardComposition
