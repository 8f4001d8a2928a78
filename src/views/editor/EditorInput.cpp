// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorInput.h"

#include "CategoryNames.h"

#include <QGuiApplication>
#include <QInputMethod>

#include <algorithm>

namespace InputForm {

namespace {

// In points.
constexpr qreal margin = 16, top = 40, height = 56, gap = 16, font = 20, noticeFont = 16, padding = 12;

} // namespace

Layout layout(qreal u, qreal width)
{
    Layout f;
    const qreal side = height * u;
    // The form's column, centred on a window wider than it.
    const qreal column = std::min(width - 2 * margin * u, ScaleFit::formPoints * u);
    const QPointF origin((width - column) / 2, top * u);
    f.input = QRectF(origin, QSizeF(column - gap * u - side, side));
    f.save = QRectF(f.input.right() + gap * u, origin.y(), side, side);
    f.fontSize = font * u;
    f.noticeFontSize = noticeFont * u;
    f.padding = padding * u;
    f.notice = QRectF(origin.x(), f.input.bottom() + gap * u, f.save.right() - origin.x(), f.noticeFontSize * 1.5);
    return f;
}

QRectF placed(qreal u, QSizeF screen, qreal barHeight)
{
    const Layout f = layout(u, screen.width());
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
    return InputForm::layout(unit(), context().metrics.width());
}

QRectF EditorInputScreen::placedAt(qreal, QSizeF screen) const
{
    return InputForm::placed(unit(), screen, actionBarHeight());
}

void EditorInputScreen::save(const QString &typed)
{
    // Checked and stored as it looks: a blank text is no text, and names or
    // words that differ only in blanks are the same.
    const QString text = CategoryNames::normalised(typed);
    if (text.isEmpty())
        return;
    m_tried = text;
    submit(text);
}

void EditorInputScreen::refuse()
{
    refuse(QString());
}

void EditorInputScreen::refuse(const QString &reason)
{
    m_refused = m_tried;
    m_reason = reason;
    if (!m_noticeVisible) {
        m_noticeVisible = true;
        emit noticeVisibleChanged();
    }
    emit refused();
}

QString EditorInputScreen::noticeText() const
{
    return m_reason.isEmpty() ? QStringLiteral("Ya existe") : m_reason;
}

QString EditorInputScreen::spokenNotice() const
{
    if (!m_reason.isEmpty())
        return m_reason;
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
