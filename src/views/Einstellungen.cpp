#include "Einstellungen.h"

#include "PersistentStore.h"
#include "ScreenStack.h"
#include "StoreKeys.h"
#include "tolvinka_esHomeView.h"

Einstellungen::Einstellungen(AppContext &context, QVariant value)
    : Screen(context, std::move(value), {QStringLiteral("Configuración"), true, ScaleRule::InputWidth})
{
}

void Einstellungen::actionBarBack()
{
    stack().replace<tolvinka_esHomeView>();
}

void Einstellungen::addedToDisplay()
{
    // Anything but "ja", a missing setting included, means sound is off.
    showFrame(store().get(StoreKeys::soundOn).equals(StoreKeys::soundOnValue) ? onFrame : offFrame);
}

void Einstellungen::toggleSound()
{
    if (store().get(StoreKeys::soundOn).equals(StoreKeys::soundOnValue)) {
        showFrame(offFrame);
        store().set(StoreKeys::soundOn, StoreKeys::soundOffValue);
    } else {
        store().set(StoreKeys::soundOn, StoreKeys::soundOnValue);
        showFrame(onFrame);
    }
}

void Einstellungen::showFrame(int frame)
{
    if (frame == m_frame)
        return;
    m_frame = frame;
    emit soundAnAusFrameChanged();
}

QRectF Einstellungen::toggleRect(qreal s, QSizeF screen, qreal barHeight)
{
    const QSizeF toggle(300 * s, 150 * s);
    return QRectF(QPointF(screen.width() / 2 - toggle.width() / 2, barHeight + 70 * s), toggle);
}

QRectF Einstellungen::placedAt(qreal s, QSizeF screen) const
{
    return toggleRect(s, screen, actionBarHeight());
}
