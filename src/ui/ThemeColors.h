// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The look's colours, written once: chalk on a green board. What C++ paints
// (the keys' letters) takes them from here, and so does the QML theme
// (Theme.qml), which every page reads them from.
class ThemeColors : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor background READ background CONSTANT FINAL)
    Q_PROPERTY(QColor label READ label CONSTANT FINAL)
    Q_PROPERTY(QColor chalk READ chalk CONSTANT FINAL)
    Q_PROPERTY(QColor accent READ accent CONSTANT FINAL)
    Q_PROPERTY(QColor focusRingEdge READ focusRingEdge CONSTANT FINAL)
    Q_PROPERTY(QColor chrome READ chrome CONSTANT FINAL)
    Q_PROPERTY(QColor buttonChrome READ buttonChrome CONSTANT FINAL)
public:
    using QObject::QObject;

    // The board.
    static QColor background() { return QColor(0x00, 0x4D, 0x40); }
    // Texts on it.
    static QColor label() { return QColor(0xFF, 0xFF, 0xFF); }
    // What is drawn on it: the gallows, the keys' letters, lines and borders.
    static QColor chalk() { return QColor(0xF5, 0xF5, 0xEE); }
    // What stands out, the focus ring among it.
    static QColor accent() { return QColor(0xFF, 0xD5, 0x4F); }
    // The lines along the focus ring's edges.
    static QColor focusRingEdge() { return QColor(0x00, 0x21, 0x1B); }
    // The bars and the dialogs, and the buttons.
    static QColor chrome() { return QColor(0x00, 0x69, 0x5C); }
    static QColor buttonChrome() { return QColor(0x00, 0x79, 0x6B); }
};
