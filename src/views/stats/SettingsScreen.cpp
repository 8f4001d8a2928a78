// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsScreen.h"

#include "PersistentStore.h"
#include "ScreenStack.h"
#include "StoreKeys.h"

#include <algorithm>

SettingsScreen::SettingsScreen(AppContext &context, QVariant value)
    : Screen(context, std::move(value), {ScreenId::Settings, QStringLiteral("Configuración"), true, ScaleRule::InputWidth})
{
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

} // namespace

QRectF SettingsScreen::optionRow(int row, qreal s, QSizeF screen, qreal barHeight, qreal u)
{
    const QRectF toggle = toggleRect(s, screen, barHeight);
    const qreal width = std::min(screen.width() - 2 * margin * u, rowWidth * u);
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
                             : ScaleFit::pointPixels(screen, density) * ScaleFit::phonePoints / 800;
    return ScaleFit::fitting(wanted, screen, [this, screen](qreal s) { return placedAt(s, screen); });
}
