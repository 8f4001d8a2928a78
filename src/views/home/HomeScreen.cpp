#include "HomeScreen.h"

#include "Browser.h"
#include "PersistentStore.h"
#include "ScreenStack.h"
#include "Seeding.h"
#include "StoreKeys.h"

#include <algorithm>

namespace HomeLayout {

namespace {

// Sizes in points.
struct Look
{
    QSizeF image, button, social;
    qreal spacing, fontSize, iconSize;
};
constexpr qreal margin = 16;
constexpr Look column{{360, 180}, {300, 60}, {64, 64}, 14, 24, 36};
constexpr Look row{{200, 100}, {112, 136}, {64, 64}, 16, 18, 56};

} // namespace

Layout layout(qreal s, QSizeF screen)
{
    Layout l;
    l.landscape = screen.width() > screen.height();
    const Look &look = l.landscape ? row : column;
    l.fontSize = look.fontSize * s;
    l.iconSize = look.iconSize * s;

    // The picture, the five buttons and the social picture, in this order.
    std::array<QSizeF, buttonCount + 2> sizes;
    sizes.fill(look.button * s);
    sizes.front() = look.image * s;
    sizes.back() = look.social * s;
    const qreal spacing = look.spacing * s;
    qreal along = 0, across = 0;
    for (const QSizeF &size : sizes) {
        along += (l.landscape ? size.width() : size.height()) + spacing;
        across = std::max(across, l.landscape ? size.height() : size.width());
    }
    along -= spacing;
    const QSizeF group = l.landscape ? QSizeF(along, across) : QSizeF(across, along);
    l.group = QRectF(QPointF((screen.width() - group.width()) / 2, (screen.height() - group.height()) / 2), group);

    std::array<QRectF, buttonCount + 2> placedItems;
    qreal at = 0;
    for (size_t i = 0; i < sizes.size(); ++i) {
        const QSizeF &size = sizes[i];
        // Each item centred across the group.
        placedItems[i] = l.landscape ? QRectF(QPointF(at, (across - size.height()) / 2), size)
                                     : QRectF(QPointF((across - size.width()) / 2, at), size);
        at += (l.landscape ? size.width() : size.height()) + spacing;
    }
    l.image = placedItems.front();
    std::copy(placedItems.begin() + 1, placedItems.end() - 1, l.buttons.begin());
    l.social = placedItems.back();
    return l;
}

QRectF placed(qreal s, QSizeF screen)
{
    const qreal m = margin * s;
    return layout(s, screen).group.adjusted(-m, -m, m, m);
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

void HomeScreen::socialPage()
{
    context().browser.open(context().socialPage);
}
