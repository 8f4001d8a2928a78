// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

// Puts an item where a layout value says, in one binding:
// `Place.rect: board.placement.back.target` stands for x, y, width and
// height bound to the rectangle's four numbers. The screens work every
// place out in C++; the pages hand each item its rectangle whole. It sets
// the four as the rectangle changes and takes no binding away: a type that
// binds its own width or height gives it as an implicit size instead.
class Place : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("an attached property only")
    QML_ATTACHED(Place)
    Q_PROPERTY(QRectF rect READ rect WRITE setRect NOTIFY rectChanged FINAL)
public:
    explicit Place(QObject *attachee);

    static Place *qmlAttachedProperties(QObject *attachee) { return new Place(attachee); }

    QRectF rect() const { return m_rect; }
    void setRect(const QRectF &rect);

signals:
    void rectChanged();

private:
    QPointer<QQuickItem> m_item;
    QRectF m_rect;
};
