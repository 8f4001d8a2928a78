// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleEvents.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

AccessibleEvents *current = nullptr;

QPlatformAccessibility *platformAccessibility()
{
    QPlatformIntegration *integration = QGuiApplicationPrivate::platformIntegration();
    return integration ? integration->accessibility() : nullptr;
}

} // namespace

AccessibleEvents::AccessibleEvents()
{
    Q_ASSERT(!current);
    current = this;
    m_previous = QAccessible::installUpdateHandler(&AccessibleEvents::record);
    // As a screen reader turns it on: without it Qt sends nothing.
    if (QPlatformAccessibility *a = platformAccessibility())
        a->setActive(true);
}

AccessibleEvents::~AccessibleEvents()
{
    if (QPlatformAccessibility *a = platformAccessibility())
        a->setActive(false);
    QAccessible::installUpdateHandler(m_previous);
    current = nullptr;
}

void AccessibleEvents::record(QAccessibleEvent *event)
{
    if (!current)
        return;
    Event e{event->type(), event->object(), {}, {}, QAccessible::NoRole, {}, {}, {}};
    if (e.object)
        e.objectName = e.object->objectName();
    if (QAccessibleInterface *a = event->accessibleInterface()) {
        e.name = a->text(QAccessible::Name);
        e.role = a->role();
        e.state = a->state();
        e.rect = a->rect();
        if (!e.object && a->object()) {
            e.object = a->object();
            e.objectName = e.object->objectName();
        }
    }
    if (event->type() == QAccessible::StateChanged)
        e.changed = static_cast<QAccessibleStateChangeEvent *>(event)->changedStates();
    current->m_events.append(e);
}

QList<AccessibleEvents::Event> AccessibleEvents::focusEvents() const
{
    QList<Event> focus;
    for (const Event &e : m_events)
        if (e.type == QAccessible::Focus)
            focus.append(e);
    return focus;
}

QStringList AccessibleEvents::spokenFocus() const
{
    QStringList spoken;
    for (const Event &e : focusEvents())
        spoken.append(e.name);
    return spoken;
}

QList<AccessibleEvents::Event> AccessibleEvents::checkedChanges() const
{
    QList<Event> changes;
    for (const Event &e : m_events)
        if (e.type == QAccessible::StateChanged && e.changed.checked)
            changes.append(e);
    return changes;
}
