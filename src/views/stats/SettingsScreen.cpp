// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsScreen.h"

#include "PersistentStore.h"
#include "ScreenStack.h"
#include "StoreKeys.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <limits>

SettingsScreen::SettingsScreen(AppContext &context, QVariant value)
    : Screen(context, std::move(value), {ScreenId::Settings, QStringLiteral("Configuración"), true, ScaleRule::InputWidth})
{
    // shownToggleRect is worked out from the factor and the screen size at each read, so a change
    // of either must signal, or the page keeps the old rectangle.
    connect(this, &Screen::scaleFactorChanged, this, &SettingsScreen::layoutChanged);
    connect(&context.metrics, &ScreenMetrics::changed, this, &SettingsScreen::layoutChanged);
}

void SettingsScreen::actionBarBack()
{
    stack().replace(ScreenId::Home);
}

void SettingsScreen::addedToDisplay()
{
    // Anything but "ja", a missing setting included, means sound is off.
    showFrame(store().get(StoreKeys::soundOn).equals(StoreKeys::soundOnValue) ? onFrame : offFrame);
    m_lenientAccents = store().get(StoreKeys::lenientAccents).equals(StoreKeys::soundOnValue);
    m_hintsOn = store().get(StoreKeys::hintsOn).equals(StoreKeys::soundOnValue);
    emit optionsChanged();
}

bool SettingsScreen::toggled(QStringView key)
{
    const bool on = !store().get(key).equals(StoreKeys::soundOnValue);
    store().set(key, on ? StoreKeys::soundOnValue : StoreKeys::soundOffValue);
    return on;
}

void SettingsScreen::toggleLenientAccents()
{
    m_lenientAccents = toggled(StoreKeys::lenientAccents);
    emit optionsChanged();
}

void SettingsScreen::toggleHints()
{
    m_hintsOn = toggled(StoreKeys::hintsOn);
    emit optionsChanged();
}

void SettingsScreen::toggleSound()
{
    if (store().get(StoreKeys::soundOn).equals(StoreKeys::soundOnValue)) {
        showFrame(offFrame);
        store().set(StoreKeys::soundOn, StoreKeys::soundOffValue);
    } else {
        store().set(StoreKeys::soundOn, StoreKeys::soundOnValue);
        showFrame(onFrame);
    }
}

void SettingsScreen::showFrame(int frame)
{
    // The frame starts at 0, which is neither on nor off, so the first call signals for either
    // setting.
    if (frame == m_frame)
        return;
    m_frame = frame;
    emit soundFrameChanged();
}

QRectF SettingsScreen::toggleRect(qreal s, QSizeF screen, qreal barHeight)
{
    const QSizeF toggle(300 * s, 150 * s);
    return QRectF(QPointF(screen.width() / 2 - toggle.width() / 2, barHeight + 70 * s), toggle);
}

QRectF SettingsScreen::shownToggleRect() const
{
    // Bar height 0, because the page measures from below the bar; placedAt measures on the whole
    // screen and adds it.
    return toggleRect(scaleFactor(), QSizeF(context().metrics.width(), context().metrics.height()), 0);
}

namespace {

// An option's row, in points: at most this wide, this high, this far apart
// from the next; the switch's drawing (2:1) at its left, then the two lines.
constexpr qreal rowWidth = ScaleFit::formPoints, rowHeight = 56, rowGap = 8, margin = 16;
constexpr qreal switchHeight = 36, switchGap = 16, lineHeight = 1.3;
// The smallest either line is set, where a row is too narrow for it: 14 dp
// beside a room of 200 dp for the lines, less on a window narrower still.
constexpr qreal smallestPoints = 14, readingRoom = 200;

// The widest of the options' lines at their full sizes, in pixels at u pixels
// a point, in the page's face (Theme.textFont), the names bold.
qreal widestLines(qreal u)
{
    // Without a window system (the pure layout's tests) there are no fonts
    // to measure: the rows then take the whole measure.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return std::numeric_limits<qreal>::infinity();
    QFont name(QStringLiteral("Cabin"));
    name.setPixelSize(std::max(1, int(SettingsScreen::optionNamePoints * u)));
    name.setBold(true);
    QFont text = name;
    text.setBold(false);
    text.setPixelSize(std::max(1, int(SettingsScreen::optionTextPoints * u)));
    qreal widest = 0;
    for (const QString &line : SettingsScreen::optionNames())
        widest = std::max(widest, QFontMetricsF(name).horizontalAdvance(line));
    for (const QString &line : SettingsScreen::optionDescriptions())
        widest = std::max(widest, QFontMetricsF(text).horizontalAdvance(line));
    return widest;
}

} // namespace

QStringList SettingsScreen::optionNames()
{
    return {QStringLiteral("Tildes flexibles"), QStringLiteral("Pistas")};
}

QStringList SettingsScreen::optionDescriptions()
{
    return {QStringLiteral("La A descubre también la Á"), QStringLiteral("Una letra a cambio de un fallo")};
}

QRectF SettingsScreen::optionRow(int row, qreal s, QSizeF screen, qreal barHeight, qreal u)
{
    const QRectF toggle = toggleRect(s, screen, barHeight);
    // As wide as the switch and the widest line take (a pixel over, so that
    // the fitted sizes stay whole), so that the rows stand on the sound
    // switch's centre line; narrower on a narrow screen.
    const qreal content = std::ceil((2 * switchHeight + switchGap) * u + widestLines(u)) + 1;
    const qreal width = std::min({screen.width() - 2 * margin * u, rowWidth * u, content});
    const qreal top = toggle.bottom() + 40 * s;
    return QRectF(screen.width() / 2 - width / 2, top + row * (rowHeight + rowGap) * u, width, rowHeight * u);
}

QRectF SettingsScreen::shownOptionRow(int row) const
{
    return optionRow(row, scaleFactor(), QSizeF(context().metrics.width(), context().metrics.height()), 0, unit());
}

QRectF SettingsScreen::optionSwitchRect() const
{
    // The switch's drawing at the row's left, centred down the row.
    const QRectF row = shownOptionRow(0);
    const qreal height = switchHeight * unit();
    return QRectF(QPointF(0, (row.height() - height) / 2), QSizeF(2 * height, height));
}

QRectF SettingsScreen::optionNameRect() const
{
    // The name over what the option does, the two lines centred down the row.
    const QRectF row = shownOptionRow(0);
    const qreal x = optionSwitchRect().right() + switchGap * unit();
    const qreal lines = lineHeight * (optionNameSize() + optionTextSize());
    return QRectF(x, (row.height() - lines) / 2, std::max<qreal>(1, row.width() - x), lineHeight * optionNameSize());
}

QRectF SettingsScreen::optionTextRect() const
{
    const QRectF name = optionNameRect();
    return QRectF(name.x(), name.bottom(), name.width(), lineHeight * optionTextSize());
}

qreal SettingsScreen::optionSmallestSize() const
{
    const qreal room = optionNameRect().width() / dp();
    return std::min(optionTextSize(), smallestPoints * dp() * std::min(1.0, room / readingRoom));
}

QRectF SettingsScreen::placedAt(qreal s, QSizeF screen) const
{
    QRectF placed = toggleRect(s, screen, actionBarHeight());
    for (int row = 0; row < optionCount; ++row)
        placed |= optionRow(row, s, screen, actionBarHeight(), unit());
    return placed;
}

qreal SettingsScreen::fittedScale(QSizeF screen)
{
    const int density = context().metrics.densityClass();
    // Upright on a phone the width rule comes to 360 points / 800; other
    // shapes keep that size in our own scale.
    const qreal wanted = ScaleFit::givenShape(screen, density)
                             ? ScaleFit::ruleFactor(scaleRule(), screen, density)
                             : ScaleFit::pointPixels(screen, density) * ScaleFit::phonePoints / ScaleFit::inputWidth;
    return ScaleFit::fitting(wanted, screen, [this, screen](qreal s) { return placedAt(s, screen); });
}
