// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordBoardGeometry.h"

namespace WordBoardGeometry {

QRectF backButton(qreal s)
{
    const qreal scale = s - 0.4 * s;
    return QRectF(20 * s, 10 * s, backButtonNativeSize.width() * scale, backButtonNativeSize.height() * scale);
}

TextBox categoryLabel(qreal s)
{
    // Centred on the back button, then moved down a little.
    const QRectF back = backButton(s);
    const qreal height = 90 * s;
    return {QRectF(300 * s, back.y() + back.height() / 2 - height / 2 + 22 * s, 500 * s, height), 65 * s};
}

TextBox roundLabel(qreal s)
{
    return {QRectF(300 * s, 30 * s, 400 * s, 80 * s), 60 * s};
}

TextBox recordLabel(qreal s)
{
    const QRectF round = roundLabel(s).rect;
    return {QRectF(300 * s, round.y() + round.height() + 20 * s, 400 * s, 80 * s), 60 * s};
}

QRectF gallows(qreal s)
{
    return QRectF(30 * s, 30 * s, gallowsNativeSize.width() * s, gallowsNativeSize.height() * s);
}

QRectF slot(qreal s, int i)
{
    const qreal w = slotNativeSize.width() * s;
    return QRectF(10 * s + w * i, 0, w, slotNativeSize.height());
}

TextBox letterLabel(qreal s, int k)
{
    const qreal w = slotNativeSize.width() * s;
    return {QRectF(18 * s + w * (k - 1), -70 * s, w, 80 * s), 70 * s};
}

TextBox message(qreal s)
{
    return {QRectF(20 * s, 493 * s, 0, 120 * s), 50 * s};
}

} // namespace WordBoardGeometry
