// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaintedText.h"

#include <QFontMetricsF>
#include <QJSValue>
#include <QMetaProperty>
#include <QPainter>

#include <cmath>

PaintedText::PaintedText(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &QQuickItem::widthChanged, this, [this] { update(); });
    connect(this, &QQuickItem::heightChanged, this, [this] { update(); });
}

void PaintedText::setLabel(QQuickItem *label)
{
    if (label == m_label)
        return;
    if (m_label)
        disconnect(m_label, nullptr, this, nullptr);
    m_label = label;
    if (label) {
        // Painted anew when what it reads changes; the Text's type is Qt's
        // private one, so its properties are reached by name.
        const QMetaMethod repaint = metaObject()->method(metaObject()->indexOfSlot("update()"));
        for (const char *name : {"text", "fontInfo", "elide", "effectiveHorizontalAlignment"}) {
            const QMetaProperty property = label->metaObject()->property(label->metaObject()->indexOfProperty(name));
            if (property.hasNotifySignal())
                connect(label, property.notifySignal(), this, repaint);
        }
    }
    update();
    emit labelChanged();
}

void PaintedText::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
    emit colorChanged();
}

void PaintedText::paint(QPainter *painter)
{
    if (!m_label)
        return;
    QFont font = m_label->property("font").value<QFont>();
    // The size the Text fitted its words to, where it fits them.
    const int fitted = m_label->property("fontInfo").value<QJSValue>().property(QStringLiteral("pixelSize")).toInt();
    if (fitted > 0)
        font.setPixelSize(fitted);
    const QString text = m_label->property("text").toString();
    const auto elide = Qt::TextElideMode(m_label->property("elide").toInt());
    const QString shown = elide == Qt::ElideNone ? text : QFontMetricsF(font).elidedText(text, elide, width());
    const int alignment = m_label->property("effectiveHorizontalAlignment").toInt() | Qt::AlignTop | Qt::TextSingleLine;
    // The underline drawn as a Text draws it: whole rows of pixels, as many
    // as its thickness reaches, beginning on the row Qt Quick begins it on,
    // rather than a line smoothed across rows.
    const bool underline = font.underline();
    font.setUnderline(false);
    painter->setFont(font);
    painter->setPen(m_color);
    QRectF drawn;
    painter->drawText(QRectF(0, 0, width(), height()), alignment, shown, &drawn);
    if (underline) {
        const QFontMetricsF metrics(font);
        painter->setRenderHint(QPainter::Antialiasing, false);
        const int top = int(std::floor(drawn.y() + metrics.ascent() + metrics.underlinePos() + 1));
        const int rows = int(std::ceil(metrics.lineWidth()));
        painter->fillRect(QRectF(drawn.x(), top, drawn.width(), rows), m_color);
    }
}
