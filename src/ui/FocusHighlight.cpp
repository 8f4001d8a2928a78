// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FocusHighlight.h"

#include "ScreenMetrics.h"

#include <QCoreApplication>
#include <QKeyEvent>

FocusHighlight::FocusHighlight(ScreenMetrics *metrics, QObject *parent) : QObject(parent), m_metrics(metrics)
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
    if (metrics)
        connect(metrics, &ScreenMetrics::changed, this, &FocusHighlight::unitChanged);
}

FocusHighlight::~FocusHighlight() = default;

FocusHighlight *FocusHighlight::create(QQmlEngine *, QJSEngine *)
{
    return new FocusHighlight(ScreenMetrics::window());
}

qreal FocusHighlight::unit() const
{
    return m_metrics ? m_metrics->unit() : 1.0;
}

bool FocusHighlight::movesFocus(int key)
{
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

bool FocusHighlight::eventFilter(QObject *watched, QEvent *event)
{
    // Letters typed into a field or onto the board leave the rings as they
    // are: only a move of the focus turns them on.
    switch (event->type()) {
    case QEvent::KeyPress:
        if (movesFocus(static_cast<QKeyEvent *>(event)->key()))
            setShown(true);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        setShown(false);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void FocusHighlight::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    emit shownChanged();
}
