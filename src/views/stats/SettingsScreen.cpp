// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsScreen.h"

#include "PersistentStore.h"
#include "ScreenStack.h"
#include "StoreKeys.h"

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

QRectF SettingsScreen::placedAt(qreal s, QSizeF screen) const
{
    return toggleRect(s, screen, actionBarHeight());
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
