// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextFit.h"

#include <QFont>
#include <QGuiApplication>
#include <QPointF>
#include <QSizeF>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace {

// How far the text reaches, laid out as a Text lays out a plain text drawn
// by Qt (design metrics, no wrapping): its widest line, and the bottom of its
// last line with each line `lineHeight` of its height below the one before.
QSizeF extent(const QString &text, const QString &family, int pixelSize, qreal lineHeight)
{
    QFont font = QGuiApplication::font();
    font.setFamilies({family});
    font.setPixelSize(pixelSize);
    QString laidOut = text;
    laidOut.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(laidOut, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal width = 0;
    qreal y = 0;
    qreal bottom = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Lines are not wrapped: any width lays the line out whole.
        line.setLineWidth(1e6);
        line.setPosition(QPointF(0, y));
        width = std::max(width, line.naturalTextWidth());
        bottom = y + line.height();
        y += line.height() * lineHeight;
    }
    layout.endLayout();
    return {width, bottom};
}

} // namespace

int TextFit::pixelSize(const QString &text, const QString &family, qreal largestSize, qreal smallestSize,
                       qreal width, qreal height, qreal lineHeight)
{
    const int largest = int(largestSize);
    const int smallest = std::min(int(smallestSize), largest);
    if (text.isEmpty() || width <= 0 || largest <= smallest)
        return largest;
    auto fits = [&](QSizeF e) { return e.width() <= width && (height <= 0 || e.height() <= height); };
    const QSizeF full = extent(text, family, largest, lineHeight);
    if (fits(full))
        return largest;
    // Letters drawn by Qt grow in proportion to their size, so the size that
    // fits across is the largest one scaled down. Line heights are whole
    // pixels: where the height bounds it, the size may be a pixel off either way.
    const qreal across = width / full.width();
    const qreal down = height > 0 ? height / full.height() : across;
    int size = std::clamp(int(std::floor(largest * std::min(across, down))), smallest, largest - 1);
    while (size > smallest && !fits(extent(text, family, size, lineHeight)))
        --size;
    if (down < across) {
        while (size + 1 < largest && fits(extent(text, family, size + 1, lineHeight)))
            ++size;
    }
    return size;
}
