// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
class ScreenMetrics;

// Whether the focus ring shows: from the moment the player moves the focus
// with a key (Tab, an arrow) until the next touch or click. A player who taps
// sees no ring; one who plays from a keyboard always sees where they are, also
// where the game has moved the focus for them (after a guess, on arrival).
class FocusHighlight : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged FINAL)
    // Pixels per point of the game's one scale, which the ring is sized in.
    Q_PROPERTY(qreal unit READ unit NOTIFY unitChanged FINAL)
public:
    // Sized by the game's screen when there is one (a lone board in a test
    // has none: one pixel a point). No default for `metrics`: Qt 6.4 makes a
    // singleton that can be made with no arguments that way and never asks
    // create() (qqmlprivate.h: a constructor wins over a factory), and the
    // ring would never follow the window's scale.
    explicit FocusHighlight(ScreenMetrics *metrics, QObject *parent = nullptr);
    ~FocusHighlight() override;
    // The singleton QML makes: sized by the game's window.
    static FocusHighlight *create(QQmlEngine *, QJSEngine *);

    bool shown() const { return m_shown; }
    qreal unit() const;

    // Whether a key moves the focus, and so turns the rings on.
    static bool movesFocus(int key);

signals:
    void shownChanged();
    void unitChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setShown(bool shown);

    QPointer<ScreenMetrics> m_metrics;
    bool m_shown = false;
};
