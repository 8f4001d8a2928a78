// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// A one-line Text's words painted once into a picture, in the Text's fitted
// font, alignment and elision, and shown as that picture until the words or
// the room change. On the software renderer a Text is drawn anew in every
// frame, and letters taller than 64 pixels from their outlines (Qt keeps no
// drawn letter that large): at 1440x3200 three such labels took a slide's
// frames past the display's pace. The Text itself stays, for its layout and
// for a screen reader, drawn transparent.
class PaintedText : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    // The Text painted: its words, font, fitted size, alignment and elision.
    Q_PROPERTY(QQuickItem *label READ label WRITE setLabel NOTIFY labelChanged FINAL)
    // What the Text would be drawn in (it is itself transparent).
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)
public:
    explicit PaintedText(QQuickItem *parent = nullptr);

    QQuickItem *label() const { return m_label; }
    void setLabel(QQuickItem *label);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);

    void paint(QPainter *painter) override;

signals:
    void labelChanged();
    void colorChanged();

private:
    QPointer<QQuickItem> m_label;
    QColor m_color;
};
