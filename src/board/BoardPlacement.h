// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardLayout.h"
#include "KeyboardLayout.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QRectF>
#include <QtQmlIntegration/qqmlintegration.h>

// The layout values the board's page reads, one a part of the board. Each
// rectangle is in the container its part is drawn in (BoardView.qml).

// A text's place: its rectangle, its size, the floor it may be set smaller
// down to before it is cut short, the lines it may take, and whether it
// stands centred in its rectangle (where not said otherwise by its part).
struct TextPlace
{
    Q_GADGET
    QML_VALUE_TYPE(textPlace)
    Q_PROPERTY(QRectF rect MEMBER rect FINAL)
    Q_PROPERTY(qreal fontSize MEMBER fontSize FINAL)
    Q_PROPERTY(qreal minimumFontSize MEMBER minimumFontSize FINAL)
    Q_PROPERTY(int lines MEMBER lines FINAL)
    Q_PROPERTY(bool centred MEMBER centred FINAL)

public:
    QRectF rect;
    qreal fontSize = 0;
    qreal minimumFontSize = 0;
    int lines = 1;
    bool centred = false;

    friend bool operator==(const TextPlace &, const TextPlace &) = default;
};

// The containers' y on the screen: the letters', the gallows' and the word's
// slots'.
struct ContainerPlaces
{
    Q_GADGET
    QML_VALUE_TYPE(containerPlaces)
    Q_PROPERTY(qreal letters MEMBER letters FINAL)
    Q_PROPERTY(qreal gallows MEMBER gallows FINAL)
    Q_PROPERTY(qreal word MEMBER word FINAL)

public:
    qreal letters = 0;
    qreal gallows = 0;
    qreal word = 0;

    friend bool operator==(const ContainerPlaces &, const ContainerPlaces &) = default;
};

// The head: the back button (the rectangle that takes the tap, and its
// drawing inside it) and the category label, on the screen; the round and
// record labels, in the gallows' container, centred or not.
struct HeadPlaces
{
    Q_GADGET
    QML_VALUE_TYPE(headPlaces)
    Q_PROPERTY(QRectF backTarget MEMBER backTarget FINAL)
    Q_PROPERTY(QRectF backDrawing MEMBER backDrawing FINAL)
    Q_PROPERTY(TextPlace category MEMBER category FINAL)
    Q_PROPERTY(TextPlace round MEMBER round FINAL)
    Q_PROPERTY(TextPlace record MEMBER record FINAL)
    Q_PROPERTY(bool centred MEMBER centred FINAL)

public:
    QRectF backTarget;
    QRectF backDrawing; // in backTarget
    TextPlace category;
    TextPlace round;
    TextPlace record;
    bool centred = false;

    friend bool operator==(const HeadPlaces &, const HeadPlaces &) = default;
};

// The gallows and the missed letters' line, in the gallows' container. The
// picture stands on whole pixels of the screen, so that the picture the
// software renderer shows of it lies on the pixels it was drawn for.
struct GallowsPlaces
{
    Q_GADGET
    QML_VALUE_TYPE(gallowsPlaces)
    Q_PROPERTY(QRectF rect MEMBER rect FINAL)
    Q_PROPERTY(QRectF picture MEMBER picture FINAL)
    Q_PROPERTY(TextPlace missed MEMBER missed FINAL)

public:
    QRectF rect;
    QRectF picture;
    TextPlace missed;

    friend bool operator==(const GallowsPlaces &, const GallowsPlaces &) = default;
};

// The word row of the word in play: its slots, in theirs; the letters' size
// and whether each stands centred on its slot; and, on the screen, the row
// from the letters' top to the slots' bottom.
struct WordPlaces
{
    Q_GADGET
    QML_VALUE_TYPE(wordPlaces)
    Q_PROPERTY(QList<QRectF> slotRects MEMBER slotRects FINAL)
    Q_PROPERTY(qreal letterFontSize MEMBER letterFontSize FINAL)
    Q_PROPERTY(bool centred MEMBER centred FINAL)
    Q_PROPERTY(QRectF row MEMBER row FINAL)

public:
    QList<QRectF> slotRects;
    qreal letterFontSize = 0;
    bool centred = false;
    QRectF row;

    friend bool operator==(const WordPlaces &, const WordPlaces &) = default;
};

// The keys' container and the hint's button, on the screen.
struct KeyboardPlaces
{
    Q_GADGET
    QML_VALUE_TYPE(keyboardPlaces)
    Q_PROPERTY(QRectF rect MEMBER rect FINAL)
    Q_PROPERTY(QRectF hint MEMBER hint FINAL)

public:
    QRectF rect;
    QRectF hint;

    friend bool operator==(const KeyboardPlaces &, const KeyboardPlaces &) = default;
};

// Where the board's parts stand: the plan made for the screen's shape, the
// keyboard as laid out last, and the word row of the word in play.
class BoardPlacement : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++")
    Q_PROPERTY(ContainerPlaces containers READ containers NOTIFY placesChanged FINAL)
    Q_PROPERTY(HeadPlaces head READ head NOTIFY placesChanged FINAL)
    Q_PROPERTY(GallowsPlaces gallows READ gallows NOTIFY placesChanged FINAL)
    Q_PROPERTY(WordPlaces word READ word NOTIFY wordChanged FINAL)
    Q_PROPERTY(KeyboardPlaces keyboard READ keyboard NOTIFY keyboardChanged FINAL)
    // The text across the board, where the keys stand.
    Q_PROPERTY(TextPlace message READ message NOTIFY placesChanged FINAL)

public:
    using QObject::QObject;

    // The plan the board is placed by, made for the full screen's shape.
    void setPlan(const BoardLayout::Plan &plan);
    // The keys as the plan in force lays them out.
    void layOutKeyboard();
    // The word in play has this many slots.
    void setSlotCount(int count);

    ContainerPlaces containers() const;
    HeadPlaces head() const;
    GallowsPlaces gallows() const;
    WordPlaces word() const;
    KeyboardPlaces keyboard() const;
    TextPlace message() const;

    // How board and keyboard share the screen, as laid out last.
    const BoardLayout::Plan &plan() const { return m_plan; }
    qreal scaleFactor() const { return m_plan.scale; }
    const KeyboardLayout::Geometry &keyboardGeometry() const { return m_keyboard; }
    qreal keyboardX() const { return m_plan.keyboardOrigin.x(); }
    qreal keyboardWidth() const { return m_keyboard.containerWidth; }
    QRectF hintRect() const { return m_plan.board.hint; }
    // Label k - 1 of the row, in the letters' container.
    QRectF letterRect(int position) const;

signals:
    void placesChanged();
    void wordChanged();
    void keyboardChanged();

private:
    BoardLayout::Plan m_plan;
    KeyboardLayout::Geometry m_keyboard; // laid out by layOutKeyboard
    int m_slotCount = 0;
};
