// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardPlacement.h"

#include <algorithm>
#include <cmath>

namespace {

TextPlace textPlace(const BoardComposition::Text &text, qreal containerY = 0)
{
    return {text.rect.translated(0, -containerY), text.fontSize, text.minimumFontSize, text.lines, text.centred};
}

// To the nearest whole number, a half upwards, as QML's Math.round.
qreal roundedUp(qreal v)
{
    return v < 0.5 && v >= -0.5 ? std::copysign(0.0, v) : std::floor(v + 0.5);
}

} // namespace

void BoardPlacement::setPlan(const BoardLayout::Plan &plan)
{
    m_plan = plan;
    emit placesChanged();
    emit wordChanged();
    emit keyboardChanged();
}

void BoardPlacement::layOutKeyboard()
{
    // Laid out for the screen the factor was made for.
    m_keyboard = m_plan.keyboard;
    emit keyboardChanged();
}

void BoardPlacement::setSlotCount(int count)
{
    m_slotCount = count;
    emit wordChanged();
}

ContainerPlaces BoardPlacement::containers() const
{
    return {m_plan.letterContainerY, m_plan.gallowsContainerY, m_plan.slotContainerY};
}

HeadPlaces BoardPlacement::head() const
{
    const BoardComposition::Parts &b = m_plan.board;
    const qreal gallowsY = m_plan.gallowsContainerY;
    return {b.backTarget, b.backButton.translated(-b.backTarget.topLeft()), textPlace(b.category),
            textPlace(b.round, gallowsY), textPlace(b.record, gallowsY), b.labelsCentred};
}

GallowsPlaces BoardPlacement::gallows() const
{
    const qreal y = m_plan.gallowsContainerY;
    const QRectF rect = m_plan.board.gallows.translated(0, -y);
    const QRectF picture(roundedUp(rect.x()), roundedUp(y + rect.y()) - y, rect.width(), rect.height());
    return {rect, picture, textPlace(m_plan.board.missed, y)};
}

WordPlaces BoardPlacement::word() const
{
    const BoardComposition::WordRow &w = m_plan.board.word;
    WordPlaces places;
    for (int i = 0; i < m_slotCount; ++i)
        places.slotRects.append(w.slot(i, m_slotCount).translated(0, -m_plan.slotContainerY));
    places.letterFontSize = w.fontSize;
    places.centred = w.centred;
    // From the top of the letters to the bottom of the slots.
    const QRectF first = w.slot(0, m_slotCount);
    places.row = QRectF(first.x(), w.letterY, std::max<qreal>(m_slotCount * w.pitch, 1), first.bottom() - w.letterY);
    return places;
}

KeyboardPlaces BoardPlacement::keyboard() const
{
    qreal bottom = 0;
    for (const QRectF &r : m_keyboard.keys)
        bottom = std::max(bottom, r.bottom());
    return {QRectF(m_plan.keyboardOrigin, QSizeF(m_keyboard.containerWidth, bottom)), m_plan.board.hint};
}

TextPlace BoardPlacement::message() const
{
    return textPlace(m_plan.message);
}

QRectF BoardPlacement::letterRect(int position) const
{
    return m_plan.board.word.letter(position + 1, m_slotCount).translated(0, -m_plan.letterContainerY);
}
