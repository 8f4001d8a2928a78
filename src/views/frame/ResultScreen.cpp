#include "ResultScreen.h"

#include "ScreenStack.h"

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

QRectF placed(qreal s, QSizeF screen)
{
    const qreal centre = screen.width() / 2;
    return label(s, 0) | label(s, 2) | newRound(s, centre) | menu(s, centre);
}

} // namespace ResultGeometry

ResultScreen::ResultScreen(AppContext &context, QVariant value, ScreenId id, const QString &title)
    : Screen(context, std::move(value), {id, title, false, ScaleRule::GameHeight})
{
    connect(this, &Screen::scaleFactorChanged, this, &ResultScreen::geometryChanged);
    connect(&context.metrics, &ScreenMetrics::changed, this, &ResultScreen::geometryChanged);
}

qreal ResultScreen::h() const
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
