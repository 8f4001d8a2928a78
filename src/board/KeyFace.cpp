// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyFace.h"

#include "KeyboardLayout.h"
#include "ThemeColors.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace {

// The same wobble for a letter every time: a value in -1..1 for each of the
// drawing's places n, from the letter's first code unit.
struct Jitter
{
    double seed;
    double operator()(int n) const
    {
        const double v = std::sin(seed * 12.9898 + n * 78.233) * 43758.5453;
        return (v - std::floor(v)) * 2 - 1;
    }
};

// A rounded box whose sides bow a little, corner by corner, moved by (dx, dy).
QPainterPath outline(double width, double height, double dx, double dy, double bow, const Jitter &jitter)
{
    const double side = std::min(width, height);
    const double inset = std::max(2.0, side * 0.06);
    const double l = inset + dx, t = inset + dy;
    const double r = width - inset + dx, b = height - inset + dy;
    const double c = side * 0.2;
    const double w = bow * side;
    QPainterPath path(QPointF(l + c, t));
    path.quadTo((l + r) / 2, t - w * jitter(1), r - c, t);
    path.quadTo(r, t, r, t + c);
    path.quadTo(r + w * jitter(2), (t + b) / 2, r, b - c);
    path.quadTo(r, b, r - c, b);
    path.quadTo((l + r) / 2, b + w * jitter(3), l + c, b);
    path.quadTo(l, b, l, b - c);
    path.quadTo(l - w * jitter(4), (t + b) / 2, l, t + c);
    path.quadTo(l, t, l + c, t);
    return path;
}

QColor chalk(double alpha) { return QColor::fromRgbF(0.96f, 0.96f, 0.93f, float(alpha)); }

} // namespace

QImage KeyFace::draw(int keyIndex, QSize pixels, bool pressed)
{
    if (keyIndex < 0 || keyIndex >= KeyboardLayout::keyCount || pixels.isEmpty())
        return {};
    const QString letter = KeyboardLayout::letter(keyIndex);
    const Jitter jitter{letter.isEmpty() ? 0.0 : double(letter.at(0).unicode())};
    const double w = pixels.width(), h = pixels.height();
    const double side = std::min(w, h);
    const double line = std::max(1.5, side * 0.035);

    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    // The edge, and a second one a little off it, bowing the other way.
    const QPainterPath edge = outline(w, h, 0, 0, 0.02, jitter);
    const double shift = line * 0.5;
    const QPainterPath offset = outline(w, h, shift * jitter(5), shift * jitter(6), -0.015, jitter);

    // The wash; under the finger it is three times as bright.
    painter.fillPath(edge, chalk(pressed ? 0.28 : 0.09));
    QPen pen(chalk(0.3), line * 0.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.strokePath(offset, pen);
    pen.setColor(chalk(0.75));
    pen.setWidthF(line);
    painter.strokePath(edge, pen);

    // The letter, centred below a strip left for its accent or tilde, and
    // turned a little about its box's centre. Laid out as a text line, so it
    // stands where a line of text of that face centred in that box does.
    QFont font(QString::fromLatin1(fontFamily));
    font.setPixelSize(std::max(1, int(std::lround(side * 0.56))));
    QTextLayout layout(letter, font);
    QTextOption centred(Qt::AlignHCenter);
    layout.setTextOption(centred);
    layout.beginLayout();
    QTextLine text = layout.createLine();
    text.setLineWidth(w);
    layout.endLayout();
    const double top = h * 0.06;
    const QPointF centre(w / 2, top + (h - top) / 2);
    painter.translate(centre);
    painter.rotate(jitter(7) * 3);
    painter.translate(-centre);
    painter.setPen(ThemeColors::chalk());
    layout.draw(&painter, QPointF(0, top + (h - top - text.height()) / 2));
    painter.end();
    return image;
}
