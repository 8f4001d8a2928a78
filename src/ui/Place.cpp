// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Place.h"

Place::Place(QObject *attachee)
    : QObject(attachee), m_item(qobject_cast<QQuickItem *>(attachee))
{
}

void Place::setRect(const QRectF &rect)
{
    // Set even when unchanged: the first rectangle may be the empty one.
    m_rect = rect;
    if (m_item) {
        m_item->setX(rect.x());
        m_item->setY(rect.y());
        m_item->setWidth(rect.width());
        m_item->setHeight(rect.height());
    }
    emit rectChanged();
}
