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

QRectF SettingsScreen::optionRow(int row, qreal s, QSizeF screen, qreal barHeight, qreal dp)
{
    const QRectF toggle = toggleRect(s, screen, barHeight);
    const qreal width = std::min(screen.width() - 2 * std::max(30 * s, 8 * dp), 600 * s);
    const qreal height = std::max(110 * s, 56 * dp);
    const qreal top = toggle.bottom() + 40 * s;
    return QRectF(screen.width() / 2 - width / 2, top + row * (height + 20 * s), width, height);
}

qreal SettingsScreen::dp() const
{
    return context().metrics.densityClass() / 160.0;
}

QRectF SettingsScreen::shownOptionRow(int row) const
{
    return optionRow(row, scaleFactor(), QSizeF(context().metrics.width(), context().metrics.height()), 0, dp());
}

QRectF SettingsScreen::optionSwitchRect() const
{
    // The switch's drawing at the row's left, 2:1, centred down the row.
    const QRectF row = shownOptionRow(0);
    const QSizeF drawing(std::min(row.height(), 80 * scaleFactor()) * 2, std::min(row.height(), 80 * scaleFactor()));
    return QRectF(QPointF(0, (row.height() - drawing.height()) / 2), drawing);
}

QRectF SettingsScreen::optionNameRect() const
{
    // The name over what the option does, the two lines centred down the row.
    const QRectF row = shownOptionRow(0);
    const qreal x = optionSwitchRect().right() + 24 * scaleFactor();
    const qreal lines = 1.3 * (optionNameSize() + optionTextSize());
    return QRectF(x, (row.height() - lines) / 2, std::max<qreal>(1, row.width() - x), 1.3 * optionNameSize());
}

QRectF SettingsScreen::optionTextRect() const
{
    const QRectF name = optionNameRect();
    return QRectF(name.x(), name.bottom(), name.width(), 1.3 * optionTextSize());
}

qreal SettingsScreen::optionSmallestSize() const
{
    return std::min(optionTextSize(), 12 * dp());
}

QRectF SettingsScreen::placedAt(qreal s, QSizeF screen) const
{
    QRectF placed = toggleRect(s, screen, actionBarHeight());
    for (int row = 0; row < optionCount; ++row)
        placed |= optionRow(row, s, screen, actionBarHeight(), dp());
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
