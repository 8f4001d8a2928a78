// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultScreen.h"

#include "ScaleFit.h"
#include "ScreenStack.h"

#include <algorithm>

namespace ResultGeometry {

QRectF label(qreal s, int line)
{
    // 140 s high, 50 s apart; the first ends at 200 s.
    const qreal height = 140 * s;
    return QRectF(30 * s, 200 * s - height + line * (height + 50 * s), 700 * s, height);
}

QRectF newRound(qreal s, qreal centre)
{
    const QSizeF size = clipNativeSize * s;
    const QRectF last = label(s, 2);
    return QRectF(QPointF(centre - size.width() / 2, last.bottom() + 50 * s), size);
}

QRectF menu(qreal s, qreal centre)
{
    const QRectF above = newRound(s, centre);
    return above.translated(0, above.height() + 30 * s);
}

namespace {

// A line as given, moved across onto the clips' centre line: its text is
// centred in its box, and a box left of the centre set it off the axis.
QRectF centredLabel(qreal s, int line, qreal centre)
{
    const QRectF given = label(s, line);
    return given.translated(centre - given.center().x(), 0);
}

} // namespace

QRectF placed(qreal s, QSizeF screen)
{
    const qreal centre = screen.width() / 2;
    return centredLabel(s, 0, centre) | centredLabel(s, 2, centre) | newRound(s, centre) | menu(s, centre);
}

Layout given(qreal s, QSizeF screen, int densityClass)
{
    const qreal centre = screen.width() / 2;
    const qreal finger = ScaleFit::dpPixels(fingerPoints, densityClass);
    const auto reach = [finger](QRectF clip) {
        const qreal more = std::max(0.0, finger - clip.height()) / 2;
        return clip.adjusted(0, -more, 0, more);
    };
    return {s, {centredLabel(s, 0, centre), centredLabel(s, 1, centre), centredLabel(s, 2, centre)}, fontSize(s), reach(newRound(s, centre)), reach(menu(s, centre)), clipNativeSize.height() * s};
}

namespace {

// The column from the top, in units of s: the three lines' heights and the
// gaps below lbl2, lbl3, lbl4 and neueRunde, as given and at their tightest
// (the third line holds two lines of text on the run's result).
constexpr std::array<qreal, 3> givenLines{140, 140, 140}, tightLines{80, 80, 140};
constexpr std::array<qreal, 4> givenGaps{50, 50, 50, 30}, tightGaps{16, 16, 24, 20};
// The margin at the sides, as given, and at least this much above and below.
constexpr qreal sideMargin = 30, endMargin = 20;
// A tall screen's spare height spreads the column up to this many times its
// given gaps; the rest stays above and below it in equal parts.
constexpr qreal widestGaps = 2.5;
// The height of the phone the given layout was drawn for, in points.
constexpr qreal phoneHeight = ScaleFit::phonePoints * 16 / 9;

template<size_t n>
constexpr qreal sum(const std::array<qreal, n> &values)
{
    qreal total = 0;
    for (qreal v : values)
        total += v;
    return total;
}

} // namespace

Layout composed(QSizeF screen, int densityClass)
{
    const qreal w = screen.width(), h = screen.height();
    const qreal finger = ScaleFit::dpPixels(fingerPoints, densityClass);
    const qreal tight = sum(tightLines) + sum(tightGaps);
    const qreal full = sum(givenLines) + sum(givenGaps);
    const qreal clips = 2 * clipNativeSize.height();

    // As large as the phone shows it, grown with our own scale, as far as the
    // clips go across and the tightest column goes down.
    qreal s = ScaleFit::gameFactor(ScaleFit::pointPixels(screen, densityClass) * phoneHeight);
    s = std::min(s, w / (clipNativeSize.width() + 2 * sideMargin));
    s = std::min(s, h / (tight + clips + 2 * endMargin));
    const qreal clipHeight = std::max(clipNativeSize.height() * s, finger);
    if (clipHeight > clipNativeSize.height() * s)
        s = std::min(s, (h - 2 * clipHeight) / (tight + 2 * endMargin));

    // The column eases from its tightest to its given rhythm as the height allows.
    const qreal room = h - 2 * clipHeight - 2 * endMargin * s;
    const qreal t = std::clamp((room - tight * s) / ((full - tight) * s), 0.0, 1.0);
    std::array<qreal, 3> lines;
    std::array<qreal, 4> gaps;
    for (size_t i = 0; i < lines.size(); ++i)
        lines[i] = (tightLines[i] + t * (givenLines[i] - tightLines[i])) * s;
    for (size_t i = 0; i < gaps.size(); ++i)
        gaps[i] = (tightGaps[i] + t * (givenGaps[i] - tightGaps[i])) * s;
    const qreal spare = std::max(0.0, room - sum(lines) - sum(gaps));
    const qreal spread = std::min(spare, (widestGaps - 1) * sum(givenGaps) * s);
    for (size_t i = 0; i < gaps.size(); ++i)
        gaps[i] += spread * givenGaps[i] / sum(givenGaps);

    Layout l;
    l.scale = s;
    l.fontSize = fontSize(s);
    qreal y = endMargin * s + (spare - spread) / 2;
    for (size_t i = 0; i < lines.size(); ++i) {
        l.lines[i] = QRectF(sideMargin * s, y, w - 2 * sideMargin * s, lines[i]);
        y += lines[i] + gaps[i];
    }
    const QSizeF clip(clipHeight * clipNativeSize.width() / clipNativeSize.height(), clipHeight);
    l.newRound = QRectF(QPointF((w - clip.width()) / 2, y), clip);
    l.menu = l.newRound.translated(0, clipHeight + gaps[3]);
    l.clipHeight = clipHeight;
    return l;
}

Layout layout(QSizeF screen, int densityClass)
{
    if (!ScaleFit::givenShape(screen, densityClass))
        return composed(screen, densityClass);
    const qreal s = ScaleFit::fitting(ScaleFit::gameFactor(screen.height()), screen, [screen](qreal f) { return placed(f, screen); });
    return given(s, screen, densityClass);
}

} // namespace ResultGeometry

ResultScreen::ResultScreen(AppContext &context, QVariant value, ScreenId id, const QString &title)
    : Screen(context, std::move(value), {id, title, false, ScaleRule::GameHeight})
{
    connect(this, &Screen::scaleFactorChanged, this, &ResultScreen::geometryChanged);
    connect(&context.metrics, &ScreenMetrics::changed, this, &ResultScreen::geometryChanged);
}

qreal ResultScreen::fittedScale(QSizeF screen)
{
    return ResultGeometry::layout(screen, context().metrics.densityClass()).scale;
}

std::vector<Drawings::Picture> ResultScreen::pictures(const ScreenMetrics &metrics, qreal devicePixelRatio)
{
    const qreal height = ResultGeometry::layout(QSizeF(metrics.width(), metrics.height()), metrics.densityClass()).clipHeight;
    const qreal width = height * ResultGeometry::clipNativeSize.width() / ResultGeometry::clipNativeSize.height();
    const QSize size = Drawings::askedSize(QSizeF(width, height), devicePixelRatio);
    return {{QStringLiteral("clips/neueRunde.svg"), size}, {QStringLiteral("clips/menueBtn.svg"), size}};
}

ResultGeometry::Layout ResultScreen::current() const
{
    const ScreenMetrics &m = context().metrics;
    return ResultGeometry::layout(QSizeF(m.width(), m.height()), m.densityClass());
}

qreal ResultScreen::clipCentreX() const
{
    return context().metrics.width() / 2.0;
}

void ResultScreen::setLines(const QString &first, const QString &second, const QString &third)
{
    m_lines = {first, second, third};
    emit textsChanged();
}

void ResultScreen::setSpoken(const QString &title, const QString &result)
{
    m_spokenTitle = title;
    m_spokenResult = result;
    emit textsChanged();
    emit spokenTitleChanged();
}

QString ResultScreen::spokenTitle() const
{
    return m_spokenTitle.isEmpty() ? Screen::spokenTitle() : m_spokenTitle;
}

void ResultScreen::menu()
{
    stack().replace(ScreenId::Home);
}
