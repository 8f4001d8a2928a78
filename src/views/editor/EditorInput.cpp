#include "EditorInput.h"

#include <QGuiApplication>
#include <QInputMethod>

#include <algorithm>

namespace {

// The accented letters a Spanish name or word may hold, besides a to z.
constexpr QStringView accented = u"ÁáÉéÍíÑñÓóÚúÜü";

} // namespace

InputFilter::InputFilter(Blank blank, int maxLength, QObject *parent)
    : QValidator(parent), m_blank(blank == Blank::Allowed), m_maxLength(maxLength)
{
}

bool InputFilter::allowed(QChar c) const
{
    const char16_t u = c.unicode();
    if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z'))
        return true;
    if (u == u' ')
        return m_blank;
    return accented.contains(c);
}

QString InputFilter::lettersOf(QStringView text) const
{
    // A pasted "a" with a combining accent becomes the one letter "á".
    const QString composed = text.toString().normalized(QString::NormalizationForm_C);
    QString kept;
    kept.reserve(composed.size());
    for (QChar c : composed)
        if (allowed(c))
            kept.append(c);
    return kept;
}

QValidator::State InputFilter::validate(QString &input, int &pos) const
{
    if (!m_untouched.isNull() && input == m_untouched)
        return Acceptable;

    pos = qBound(0, pos, int(input.size()));
    QString before = lettersOf(QStringView(input).left(pos));
    QString after = lettersOf(QStringView(input).mid(pos));
    // Too long: what was typed or pasted last ends before the cursor, so the
    // room runs out there first.
    qsizetype excess = before.size() + after.size() - m_maxLength;
    if (excess > 0) {
        const qsizetype cut = qMin(excess, before.size());
        before.chop(cut);
        after.chop(excess - cut);
    }
    input = before + after;
    pos = int(before.size());
    return Acceptable;
}

namespace InputForm {

Layout layout(qreal s, qreal dp, qreal width)
{
    Layout f;
    const qreal height = std::max(44 * dp, 64 * s);
    const qreal gap = 24 * s;
    const qreal rowWidth = 350 * s + gap + height;
    const QPointF origin((width - rowWidth) / 2, std::max(24 * dp, 90 * s));
    f.input = QRectF(origin, QSizeF(350 * s, height));
    f.save = QRectF(f.input.right() + gap, origin.y(), height, height);
    f.fontSize = std::max(16 * dp, 30 * s);
    f.noticeFontSize = std::max(14 * dp, 26 * s);
    f.padding = 14 * s;
    f.notice = QRectF(origin.x(), f.input.bottom() + 26 * s, rowWidth, f.noticeFontSize * 1.5);
    return f;
}

QRectF placed(qreal s, qreal dp, QSizeF screen, qreal barHeight)
{
    const Layout f = layout(s, dp, screen.width());
    return (f.input | f.save | f.notice).translated(0, barHeight);
}

} // namespace InputForm

EditorInputScreen::EditorInputScreen(AppContext &context, QVariant value, Frame frame,
                                     InputFilter::Blank blank, int maxLength)
    : Screen(context, std::move(value), std::move(frame)), m_filter(blank, maxLength)
{
    connect(this, &Screen::scaleFactorChanged, this, &EditorInputScreen::formChanged);
    connect(&context.metrics, &ScreenMetrics::changed, this, &EditorInputScreen::formChanged);
}

InputForm::Layout EditorInputScreen::form() const
{
    return InputForm::layout(scaleFactor(), dp(), context().metrics.width());
}

QRectF EditorInputScreen::placedAt(qreal s, QSizeF screen) const
{
    return InputForm::placed(s, dp(), screen, actionBarHeight());
}

void EditorInputScreen::save(const QString &text)
{
    if (text.isEmpty())
        return;
    submit(text);
}

bool EditorInputScreen::presentIn(const QString &text, const QStringList &words)
{
    const QString lowered = text.toLower();
    for (const QString &word : words)
        if (word.toLower() == lowered)
            return true;
    return false;
}

void EditorInputScreen::refuse()
{
    if (m_noticeVisible)
        return;
    m_noticeVisible = true;
    emit noticeVisibleChanged();
}

void EditorInputScreen::setInitialText(const QString &text)
{
    m_initialText = text;
    m_filter.setUntouched(text);
    emit initialTextChanged();
}

void EditorInputScreen::commitTyping()
{
    QGuiApplication::inputMethod()->commit();
}
