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

// The drawings, under :/images.
constexpr const char *imageFile = "test.svg";
constexpr std::array<const char *, buttonCount> iconFiles = {
    "buttons/Play.svg", "buttons/2spieler.svg", "buttons/statistik.svg", "icons/eigene.svg", "buttons/settings.svg"};
// The social picture comes in three drawings; the screen's density picks one.
const char *socialFile(int densityClass)
{
    return densityClass >= 320 ? "buttons/fb360.svg" : densityClass >= 240 ? "buttons/fb240.svg" : "buttons/fb.svg";
}

QUrl drawingUrl(const char *file)
{
    return QUrl(QStringLiteral("image://%1/%2").arg(QLatin1String(Drawings::providerName), QLatin1String(file)));
}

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
    return HomeLayout::drawingUrl(HomeLayout::imageFile);
}

QUrl HomeScreen::socialSource() const
{
    return HomeLayout::drawingUrl(HomeLayout::socialFile(context().metrics.densityClass()));
}

QUrl HomeScreen::buttonIcon(int entry) const
{
    if (entry < 0 || entry >= HomeLayout::buttonCount)
        return {};
    return HomeLayout::drawingUrl(HomeLayout::iconFiles[size_t(entry)]);
}

std::vector<Drawings::Picture> HomeScreen::pictures(const ScreenMetrics &metrics, qreal devicePixelRatio)
{
    using namespace HomeLayout;
    const QSizeF screen(metrics.width(), metrics.height());
    const Layout l = layout(HomeLayout::factor(screen, metrics.densityClass()), screen);
    // A page asks for its item's size cut to whole pixels, times the
    // device's pixel ratio.
    const auto pixels = [devicePixelRatio](QSizeF size) {
        return QSize(int(size.width()), int(size.height())) * devicePixelRatio;
    };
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

void HomeScreen::socialPage()
{
    context().browser.open(context().socialPage);
}
