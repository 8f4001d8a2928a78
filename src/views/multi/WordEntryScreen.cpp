// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordEntryScreen.h"

#include "PersistentStore.h"
#include "ScreenStack.h"
#include "StoreKeys.h"

#include <algorithm>

namespace WordEntryLayout {

namespace {

// In points: the free margin round the column, the eye button (square), the
// gap beside the input, and each row's height with the gap above it.
constexpr qreal margin = 16;
constexpr qreal eye = 56, besideGap = 8;
// The input's text: as meant, or smaller in a narrow input, so that the
// placeholder ("Palabra secreta") and the longest word, hidden as dots,
// fit in this many ems with the spacing and the padding.
constexpr qreal fieldFont = 24, fieldEms = 11;
struct Row
{
    qreal gap, height;
};
struct Rhythm
{
    Row title, instruction, hint, field, button;
    qreal titleFont, textFont, hintFont;
};
constexpr Rhythm upright{{0, 64}, {8, 40}, {4, 28}, {22, 60}, {16, 64}, 48, 28, 18};
// Lying, the lines are set closer and the play button stands beside the input.
constexpr Rhythm lying{{0, 52}, {2, 34}, {0, 24}, {12, 60}, {0, 0}, 40, 26, 16};
// The play button beside the input: this wide, or this share of the width.
constexpr qreal lyingPlayWidth = 150, lyingPlayShare = 0.3, lyingMargin = 12;

constexpr qreal height(const Rhythm &r)
{
    return r.title.gap + r.title.height + r.instruction.gap + r.instruction.height + r.hint.gap + r.hint.height
           + r.field.gap + r.field.height + r.button.gap + r.button.height;
}

} // namespace

Layout layout(qreal s, QSizeF content, qreal barHeight)
{
    Layout l;
    const bool wide = content.width() > content.height() + barHeight;
    const Rhythm &r = wide ? lying : upright;
    const qreal m = (wide ? lyingMargin : margin) * s;
    // The form's column, centred on a window wider than it.
    const qreal width = std::min(content.width() - 2 * margin * s, ScaleFit::formPoints * s);
    const qreal x = (content.width() - width) / 2;
    // A quarter of the free height above, three quarters below.
    qreal y = std::max(m, (content.height() - height(r) * s) / 4);
    const auto next = [&](Row row, qreal rowWidth) {
        y += row.gap * s;
        const QRectF line(x, y, rowWidth, row.height * s);
        y += row.height * s;
        return line;
    };
    l.player = next(r.title, width);
    l.instruction = next(r.instruction, width);
    l.hint = next(r.hint, width);
    const qreal playWidth = std::min(lyingPlayWidth * s, lyingPlayShare * width);
    const qreal beside = (eye + besideGap) * s + (wide ? playWidth + besideGap * s : 0);
    l.input = next(r.field, width - beside);
    l.showWord = QRectF(l.input.right() + besideGap * s, l.input.y(), eye * s, l.input.height());
    l.play = wide ? QRectF(l.showWord.right() + besideGap * s, l.input.y(), playWidth, l.input.height())
                  : next(r.button, width);
    l.titleFont = r.titleFont * s;
    l.textFont = r.textFont * s;
    l.hintFont = r.hintFont * s;
    l.fieldFont = std::min(fieldFont * s, l.input.width() / fieldEms);
    return l;
}

QRectF placed(qreal s, QSizeF content, qreal barHeight)
{
    const Layout l = layout(s, content, barHeight);
    const qreal below = (l.play.y() > l.input.y() ? margin : lyingMargin) * s;
    return (l.player | l.play | l.input).adjusted(-margin * s, -below, margin * s, below).translated(0, barHeight);
}

} // namespace WordEntryLayout

WordEntryScreen::WordEntryScreen(AppContext &context, QVariant value)
    : Screen(context, std::move(value), {ScreenId::WordEntry, QStringLiteral("Introduce palabras"), true, ScaleRule::Density})
{
    connect(this, &Screen::scaleFactorChanged, this, &WordEntryScreen::layoutChanged);
    connect(&context.metrics, &ScreenMetrics::changed, this, &WordEntryScreen::layoutChanged);
}

WordEntryLayout::Layout WordEntryScreen::current() const
{
    const ScreenMetrics &m = context().metrics;
    return WordEntryLayout::layout(scaleFactor(), QSizeF(m.width(), m.height() - actionBarHeight()), actionBarHeight());
}

QRectF WordEntryScreen::placedAt(qreal s, QSizeF screen) const
{
    const qreal bar = actionBarHeight();
    return WordEntryLayout::placed(s, QSizeF(screen.width(), screen.height() - bar), bar);
}

QString WordEntryScreen::filtered(const QString &text)
{
    return LetterFilter::lettersOf(text, LetterFilter::Blank::Refused).left(maxWordLength);
}

void WordEntryScreen::created()
{
    // The marker names who typed the last word; the other one types now.
    m_playerText = store().get(StoreKeys::matchTurn).equals(1) ? QStringLiteral("Jugador 2") : QStringLiteral("Jugador 1");
    m_instructionText = QStringLiteral("Introduce palabras");
    m_hintText = QStringLiteral("(un máximo de 10 caracteres)");
    emit labelsChanged();
}

void WordEntryScreen::actionBarBack()
{
    stack().replace(ScreenId::Home);
}

void WordEntryScreen::setWord(const QString &text)
{
    const QString word = filtered(text);
    if (word == m_word)
        return;
    m_word = word;
    emit wordChanged();
}

void WordEntryScreen::toggleWordShown()
{
    m_wordShown = !m_wordShown;
    emit wordShownChanged();
}

void WordEntryScreen::play()
{
    // One word per screen: a second tap before the screen has gone must not
    // flip the turn again.
    if (m_word.size() <= 1 || m_accepted)
        return;
    m_accepted = true;
    const StoreValue turn = store().get(StoreKeys::matchTurn);
    // Set only: no two-player screen saves.
    store().set(StoreKeys::matchTurn, turn.equals(2) ? 1 : turn.equals(1) ? 2
                                                                          : 1);
    stack().replace(ScreenId::MatchGame, m_word);
}

QString WordEntryScreen::inputDescription() const
{
    return QStringLiteral("Hasta %1 letras, sin espacios").arg(maxWordLength);
}
