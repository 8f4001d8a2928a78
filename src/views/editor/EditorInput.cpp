#include "EditorInput.h"

#include <QGuiApplication>
#include <QInputMethod>

#include <algorithm>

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
                                     LetterFilter::Blank blank, int maxLength)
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
    m_tried = text;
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
    m_refused = m_tried;
    if (!m_noticeVisible) {
        m_noticeVisible = true;
        emit noticeVisibleChanged();
    }
    emit refused();
}

QString EditorInputScreen::spokenNotice() const
{
    return m_refused.isEmpty() ? QStringLiteral("Ya existe")
                               : QStringLiteral("Ya existe: %1. Escribe otro.").arg(m_refused);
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
