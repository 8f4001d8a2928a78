#include "WordEntryScreen.h"

#include "PersistentStore.h"
#include "ScreenStack.h"
#include "StoreKeys.h"

#include <algorithm>

namespace WordEntryLayout {

namespace {

// In points: the column's width, the free margin round it, and each row's
// height with the gap above it.
constexpr qreal width = 400;
constexpr qreal margin = 24;
constexpr qreal eye = 60;
struct Row { qreal gap, height; };
constexpr Row title{0, 64}, instruction{8, 40}, hint{4, 28}, field{22, 60}, button{16, 64};
constexpr qreal columnHeight = title.gap + title.height + instruction.gap + instruction.height + hint.gap
                               + hint.height + field.gap + field.height + button.gap + button.height;

} // namespace

Layout layout(qreal s, QSizeF content)
{
    Layout l;
    const qreal x = (content.width() - width * s) / 2;
    // A quarter of the free height above, three quarters below.
    qreal y = std::max(margin * s, (content.height() - columnHeight * s) / 4);
    const auto next = [&](Row row, qreal rowX = -1, qreal rowWidth = -1) {
        y += row.gap * s;
        const QRectF r(rowX < 0 ? x : rowX, y, rowWidth < 0 ? width * s : rowWidth, row.height * s);
        y += row.height * s;
        return r;
    };
    l.player = next(title);
    l.instruction = next(instruction);
    l.hint = next(hint);
    l.input = next(field, x, (width - eye - 10) * s);
    l.showWord = QRectF(l.input.right() + 10 * s, l.input.y(), eye * s, eye * s);
    l.play = next(button);
    l.titleFont = 48 * s;
    l.textFont = 28 * s;
    l.hintFont = 18 * s;
    return l;
}

QRectF placed(qreal s, QSizeF content, qreal barHeight)
{
    const Layout l = layout(s, content);
    const qreal m = margin * s;
    return (l.player | l.play).adjusted(-m, -m, m, m).translated(0, barHeight);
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
    return WordEntryLayout::layout(scaleFactor(), QSizeF(m.width(), m.height() - actionBarHeight()));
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
    store().set(StoreKeys::matchTurn, turn.equals(2) ? 1 : turn.equals(1) ? 2 : 1);
    stack().replace(ScreenId::MatchGame, m_word);
}

QString WordEntryScreen::inputDescription() const
{
    const QString limit = QStringLiteral("hasta %1 letras, sin espacios").arg(maxWordLength);
    return m_wordShown ? limit.at(0).toUpper() + limit.mid(1) : QStringLiteral("Palabra secreta, ") + limit;
}
