// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QList>
#include <QRect>
#include <QString>

// What a screen reader is told, as Qt's bridge to it (AT-SPI) is told: while
// one lives, the accessibility layer is on and every event the game sends is
// kept, with what the object said of itself at that moment (the bridge reads
// a changed check state from the object when the event comes, so the state
// recorded here is the one the reader hears). One at a time.
class AccessibleEvents
{
public:
    struct Event
    {
        QAccessible::Event type;
        const QObject *object = nullptr; // to tell one item from another, never followed
        QString objectName;              // of the item, empty for a child without one
        QString name;                    // its accessible name then
        QAccessible::Role role = QAccessible::NoRole;
        QAccessible::State changed; // for a state change: which states changed
        QAccessible::State state;   // the object's state then
        // Where it stood: a reader takes two items of one role, name and
        // place for one and the same, and a focus moving between them for
        // no move at all.
        QRect rect;
    };

    AccessibleEvents();
    ~AccessibleEvents();
    AccessibleEvents(const AccessibleEvents &) = delete;
    AccessibleEvents &operator=(const AccessibleEvents &) = delete;

    void clear() { m_events.clear(); }
    const QList<Event> &events() const { return m_events; }
    // The focus events, in order, and what each one said.
    QList<Event> focusEvents() const;
    QStringList spokenFocus() const;
    // The changes of the check state, as (object, checked then).
    QList<Event> checkedChanges() const;

private:
    static void record(QAccessibleEvent *event);
    QList<Event> m_events;
    QAccessible::UpdateHandler m_previous = nullptr;
};
