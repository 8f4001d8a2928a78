// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HomeScreen.h"

#include "Browser.h"
#include "Clock.h"
#include "DailyRecord.h"
#include "DailyWord.h"
#include "PersistentStore.h"
#include "RatingService.h"
#include "ScreenStack.h"
#include "Seeding.h"
#include "StoreKeys.h"

#include <algorithm>

namespace HomeLayout {

namespace {

// Sizes in points. A wide button (the column's, the grid's): its size, the
// room inside it across, its icon and the caption's size.
constexpr QSizeF wideButton{300, 60};
constexpr qreal buttonPadding = 8, iconGap = 8, wideIcon = 36, wideFont = 24;
// The picture (twice as wide as tall) and the social picture.
constexpr qreal imageWidth = 360, smallestImage = 72, socialSize = 64;
// The gaps between the column's items: as meant, and at their tightest.
constexpr qreal gap = 14, tightGap = 8;
constexpr qreal margin = 16;
// Near-square: the buttons in two columns this far apart, under a line with
// the picture, at least a quarter of the screen's shorter side high, and the
// social picture this far beside it.
constexpr int gridColumns = 2;
constexpr qreal columnGap = 12, besideGap = 24, tallestImage = 200, pictureShare = 0.25;
// Lying: tiles with the icon above the caption, under a line with the
// picture and the social picture.
constexpr qreal tileWidth = 128, tileGap = 6, widestTileGap = 24, tilePadding = 4, tileEnd = 8;
constexpr qreal tileIcon = 48, tileIconGap = 6, tileFont = 18, captionLine = 1.4;
// The smallest caption a row of all the tiles may have.
constexpr qreal smallestTileFont = 12;
constexpr qreal rowMargin = 12, lineGap = 16;
// A near-square screen (a phone split in two, a foldable) is composed as a
// grid below this ratio of its longer side to its shorter.
constexpr qreal gridBelow = 1.3;

// The drawings, under :/images.
constexpr const char *imageFile = "test.svg";
constexpr std::array<const char *, buttonCount> iconFiles = {
    "buttons/Play.svg", "buttons/2spieler.svg", "buttons/statistik.svg", "icons/eigene.svg", "buttons/settings.svg",
    "buttons/tageswort.svg"};
// The social picture comes in three drawings; the screen's density picks one.
const char *socialFile(int densityClass)
{
    return densityClass >= 320 ? "buttons/fb360.svg" : densityClass >= 240 ? "buttons/fb240.svg"
                                                                           : "buttons/fb.svg";
}

// The caption's size in a room this wide: as meant, or smaller so that the
// widest caption fits.
qreal captionSize(qreal meant, qreal room)
{
    return std::min(meant, room / widestCaptionEms);
}

// A wide button's face: the icon beside the caption, which takes the rest.
void setButtonFace(Layout &l, qreal buttonWidth)
{
    l.iconSize = wideIcon;
    l.padding = buttonPadding;
    l.spacing = iconGap;
    l.fontSize = captionSize(wideFont, buttonWidth - 2 * buttonPadding - wideIcon - iconGap);
}

// The picture with the social picture beside it, on a line of the group
// this wide, from y down: the pair centred across.
void placePictures(Layout &l, qreal imageHeight, qreal width, qreal y)
{
    const QSizeF image(2 * imageHeight, imageHeight);
    const qreal lineW = image.width() + besideGap + socialSize;
    const qreal lineH = std::max(image.height(), socialSize);
    l.image = QRectF(QPointF((width - lineW) / 2, y + (lineH - image.height()) / 2), image);
    l.social = QRectF(QPointF(l.image.right() + besideGap, y + (lineH - socialSize) / 2), QSizeF(socialSize, socialSize));
}

// The column's gap and the picture's height for this much height: the
// picture gives way first, down to its smallest, then the gaps.
std::pair<qreal, qreal> columnRhythm(qreal free, qreal largestImage, int gaps)
{
    const qreal smallest = std::min(smallestImage, largestImage);
    if (free >= smallest + gaps * gap)
        return {gap, std::min(largestImage, free - gaps * gap)};
    return {std::max(tightGap, (free - smallest) / gaps), smallest};
}

// Upright: the picture, the six buttons and the social picture in a column.
// In points, on a screen of room points; every rect in the group.
Layout column(QSizeF room)
{
    Layout l;
    l.mode = Mode::Column;
    const QSizeF button(std::min(wideButton.width(), room.width() - 2 * margin), wideButton.height());
    const qreal largestImage = std::min(imageWidth, room.width() - 2 * margin) / 2;
    const auto [spacing, imageHeight] = columnRhythm(
        room.height() - 2 * margin - buttonCount * button.height() - socialSize, largestImage, buttonCount + 1);
    const QSizeF image(2 * imageHeight, imageHeight);
    const qreal across = std::max(image.width(), button.width());

    qreal y = 0;
    // spacing by copy: clang before 16 cannot capture a structured binding.
    const auto next = [&, spacing = spacing](QSizeF size) {
        const QRectF r(QPointF((across - size.width()) / 2, y), size);
        y += size.height() + spacing;
        return r;
    };
    l.image = next(image);
    for (QRectF &b : l.buttons)
        b = next(button);
    l.social = next(QSizeF(socialSize, socialSize));
    l.group = QRectF(0, 0, across, y - spacing);
    setButtonFace(l, button.width());
    return l;
}

// Near-square (a phone split in two, a foldable): the picture and the social
// picture on a line, over the buttons in two columns. The picture takes the
// height the buttons leave, a quarter of the shorter side at least.
Layout grid(QSizeF room)
{
    Layout l;
    l.mode = Mode::Grid;
    const qreal across = room.width() - 2 * margin;
    constexpr int rows = (buttonCount + gridColumns - 1) / gridColumns;
    const QSizeF button(std::min(wideButton.width(), (across - (gridColumns - 1) * columnGap) / gridColumns),
                        wideButton.height());
    const qreal free = room.height() - 2 * margin - lineGap - rows * button.height();
    const qreal spacing = std::clamp((free - pictureShare * std::min(room.width(), room.height())) / (rows - 1),
                                     tightGap, gap);
    const qreal largest = std::min(tallestImage, (across - besideGap - socialSize) / 2);
    const qreal imageHeight = std::clamp(free - (rows - 1) * spacing, std::min(smallestImage, largest), largest);
    const qreal buttonsW = gridColumns * button.width() + (gridColumns - 1) * columnGap;
    const qreal width = std::max(buttonsW, 2 * imageHeight + besideGap + socialSize);

    placePictures(l, imageHeight, width, 0);
    const qreal top = std::max(l.image.bottom(), l.social.bottom()) + lineGap;
    const qreal left = (width - buttonsW) / 2;
    for (int i = 0; i < buttonCount; ++i) {
        const int rowIndex = i / gridColumns, columnIndex = i % gridColumns;
        const QPointF at(left + columnIndex * (button.width() + columnGap), top + rowIndex * (button.height() + spacing));
        l.buttons[size_t(i)] = QRectF(at, button);
    }
    l.group = QRectF(0, 0, width, l.buttons.back().bottom());
    setButtonFace(l, button.width());
    return l;
}

// Lying: the six tiles in one row where their captions stay large enough,
// else in two rows of three, under the pictures' line.
Layout row(QSizeF room)
{
    Layout l;
    l.mode = Mode::Row;
    const qreal across = room.width() - 2 * rowMargin;
    const auto widthOf = [across](int perRow) { return std::min(tileWidth, (across - (perRow - 1) * tileGap) / perRow); };
    const int perRow = captionSize(tileFont, widthOf(buttonCount) - 2 * tilePadding) >= smallestTileFont
                           ? buttonCount
                           : (buttonCount + 1) / 2;
    const int rows = (buttonCount + perRow - 1) / perRow;
    const qreal tileW = widthOf(perRow);
    const qreal spacing = std::min(widestTileGap, (across - perRow * tileW) / (perRow - 1));
    l.fontSize = captionSize(tileFont, tileW - 2 * tilePadding);
    l.iconSize = tileIcon;
    l.padding = tilePadding;
    l.spacing = tileIconGap;
    const QSizeF tile(tileW, 2 * tileEnd + tileIcon + tileIconGap + captionLine * l.fontSize);

    // The picture takes the height the tiles leave, up to its largest.
    const qreal largest = std::min(tallestImage, (across - besideGap - socialSize) / 2);
    const qreal tilesH = rows * tile.height() + (rows - 1) * tileGap;
    const qreal imageH = std::clamp(room.height() - 2 * rowMargin - lineGap - tilesH,
                                    std::min(smallestImage, largest), largest);
    const qreal lineH = std::max(imageH, socialSize);
    const qreal tilesW = perRow * tileW + (perRow - 1) * spacing;
    const qreal width = std::max(2 * imageH + besideGap + socialSize, tilesW);

    placePictures(l, imageH, width, 0);
    const qreal left = (width - tilesW) / 2;
    for (int i = 0; i < buttonCount; ++i) {
        const int row = i / perRow;
        const QPointF at(left + (i % perRow) * (tileW + spacing), lineH + lineGap + row * (tile.height() + tileGap));
        l.buttons[size_t(i)] = QRectF(at, tile);
    }
    l.group = QRectF(0, 0, width, lineH + lineGap + tilesH);
    return l;
}

QRectF scaled(const QRectF &r, qreal s)
{
    return QRectF(r.topLeft() * s, r.size() * s);
}

} // namespace

Layout layout(qreal s, QSizeF screen)
{
    const QSizeF room = screen / s;
    const qreal longer = std::max(screen.width(), screen.height()), shorter = std::min(screen.width(), screen.height());
    Layout l = longer < gridBelow * shorter       ? grid(room)
               : screen.width() > screen.height() ? row(room)
                                                  : column(room);
    l.landscape = screen.width() > screen.height();
    // The group centred on the screen; everything else stands in it.
    const QSizeF group = l.group.size() * s;
    l.group = QRectF(QPointF((screen.width() - group.width()) / 2, (screen.height() - group.height()) / 2), group);
    l.image = scaled(l.image, s);
    for (QRectF &b : l.buttons)
        b = scaled(b, s);
    l.social = scaled(l.social, s);
    l.fontSize *= s;
    l.iconSize *= s;
    l.padding *= s;
    l.spacing *= s;
    return l;
}

QRectF placed(qreal s, QSizeF screen)
{
    const Layout l = layout(s, screen);
    const qreal m = (l.mode == Mode::Row ? rowMargin : margin) * s;
    return l.group.adjusted(-m, -m, m, m);
}

qreal factor(QSizeF screen, int densityClass)
{
    return ScaleFit::fittedRuleFactor(Screen::ScaleRule::Density, screen, densityClass,
                                      [screen](qreal s) { return placed(s, screen); });
}

} // namespace HomeLayout

HomeScreen::HomeScreen(AppContext &context, QVariant value)
    : Screen(context, std::move(value), {ScreenId::Home, QStringLiteral("HomeView"), false, ScaleRule::Density})
{
    connect(this, &Screen::scaleFactorChanged, this, &HomeScreen::layoutChanged);
    connect(&context.metrics, &ScreenMetrics::changed, this, &HomeScreen::layoutChanged);
}

HomeLayout::Layout HomeScreen::current() const
{
    return HomeLayout::layout(scaleFactor(), QSizeF(context().metrics.width(), context().metrics.height()));
}

QVariantList HomeScreen::buttonRects() const
{
    QVariantList rects;
    for (const QRectF &r : current().buttons)
        rects.append(r);
    return rects;
}

QUrl HomeScreen::imageSource() const
{
    return Drawings::url(QLatin1String(HomeLayout::imageFile));
}

QUrl HomeScreen::socialSource() const
{
    return Drawings::url(QLatin1String(HomeLayout::socialFile(context().metrics.densityClass())));
}

QUrl HomeScreen::buttonIcon(int entry) const
{
    if (entry < 0 || entry >= HomeLayout::buttonCount)
        return {};
    return Drawings::url(QLatin1String(HomeLayout::iconFiles[size_t(entry)]));
}

std::vector<Drawings::Picture> HomeScreen::pictures(const ScreenMetrics &metrics, qreal devicePixelRatio)
{
    using namespace HomeLayout;
    const QSizeF screen(metrics.width(), metrics.height());
    const Layout l = layout(HomeLayout::factor(screen, metrics.densityClass()), screen);
    const auto pixels = [devicePixelRatio](QSizeF size) { return Drawings::askedSize(size, devicePixelRatio); };
    std::vector<Drawings::Picture> list;
    list.push_back({QLatin1String(imageFile), pixels(l.image.size())});
    for (const char *icon : iconFiles)
        list.push_back({QLatin1String(icon), pixels(QSizeF(l.iconSize, l.iconSize))});
    list.push_back({QLatin1String(socialFile(metrics.densityClass())), pixels(l.social.size())});
    return list;
}

void HomeScreen::created()
{
    // Every new home screen makes sure the built-in lists are in the store.
    setWords(store());
}

void HomeScreen::play()
{
    stack().replace(ScreenId::CategoryChooser);
}

void HomeScreen::twoPlayers()
{
    // A new match; set only, the next save point writes it.
    store().set(StoreKeys::matchGames, 0);
    store().set(StoreKeys::matchWonPlayer1, 0);
    store().set(StoreKeys::matchWonPlayer2, 0);
    store().set(StoreKeys::matchTurn, 2);
    stack().replace(ScreenId::WordEntry);
}

void HomeScreen::statistics()
{
    stack().replace(ScreenId::Statistics);
}

void HomeScreen::categories()
{
    stack().replace(ScreenId::CategoryEditor);
}

void HomeScreen::settings()
{
    stack().replace(ScreenId::Settings);
}

void HomeScreen::dailyWord()
{
    // The date is read once, here: the screen opened shows this day, also
    // should midnight pass on the way.
    const QDate today = context().clock.today();
    const QString date = DailyWord::isoDate(today);
    if (DailyRecord::played(store(), today)) {
        stack().replace(ScreenId::DailySummary, date);
        return;
    }
    // A game begun, as a category chosen is: one event for the rating prompt.
    RatingService &rating = context().rating;
    if (rating.isSupported())
        rating.significantEvent();
    stack().replace(ScreenId::DailyGame, date);
}

void HomeScreen::socialPage()
{
    context().browser.open(context().socialPage);
}
