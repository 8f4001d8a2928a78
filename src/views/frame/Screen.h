// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <chrono>
#include <functional>
#include <memory>

#include "AppContext.h"
#include "ScaleFit.h"
#include "ScreenId.h"

class TimerHandle;

// Base of every screen: its frame (title, action bar, scale factor), the one
// value it was opened with, and its life-cycle steps, which the stack calls in
// this order: constructed, initialize(), created(), addedToDisplay().
//
// The screen holds the state and the handlers; its QML page only binds to it
// and forwards taps. When the screen leaves the stack, leave() ends its timers
// at once, so nothing acts on a screen the player has left.
class Screen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++")
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(bool actionBarVisible READ actionBarVisible CONSTANT FINAL)
    Q_PROPERTY(QString pageName READ pageName CONSTANT FINAL)
    // The screen's identifier, its objectName, set once when it is made; a
    // final property of its own, so the page's binding to it compiles.
    Q_PROPERTY(QString identifier READ objectName CONSTANT FINAL)
    Q_PROPERTY(qreal scaleFactor READ scaleFactor NOTIFY scaleFactorChanged FINAL)
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged FINAL)
    // Pixels per device-independent point, and the action bar's height.
    Q_PROPERTY(qreal dp READ dp NOTIFY scaleFactorChanged FINAL)
    Q_PROPERTY(qreal actionBarHeight READ actionBarHeight NOTIFY unitChanged FINAL)
    // Pixels per point of the sizes that are the game's own (ScaleFit::pointPixels).
    Q_PROPERTY(qreal unit READ unit NOTIFY unitChanged FINAL)
    // The same for the category lists' rows (ScreenMetrics::rowUnit).
    Q_PROPERTY(qreal rowUnit READ rowUnit NOTIFY unitChanged FINAL)
    // What a screen reader calls the page: where the player is.
    Q_PROPERTY(QString spokenTitle READ spokenTitle NOTIFY spokenTitleChanged FINAL)
    // What just happened, for a screen reader to hear now: a confirmation, a
    // result. The page's announcer (ScreenPage) takes the focus with it each
    // time it is said, the same words again too; Qt 6.4 has no other way to
    // have a text said (QAccessibleAnnouncementEvent comes with Qt 6.8).
    Q_PROPERTY(QString announcement READ announcement NOTIFY announced FINAL)
public:
    static constexpr qreal actionBarPoints = ScaleFit::actionBarPoints;
    // The action bar's back arrow, as the bar draws it.
    static constexpr qreal backIconPoints = 32;
    static constexpr const char *backIconFile = "buttons/Back.svg";

    // How the screen scales what it places by hand (see ScaleFit::Rule).
    using ScaleRule = ScaleFit::Rule;

    struct Frame
    {
        ScreenId id;
        QString title;
        bool actionBar = false;
        ScaleRule scale = ScaleRule::None;
    };

    Screen(AppContext &context, QVariant value, Frame frame);
    ~Screen() override;

    QString title() const { return m_frame.title; }
    bool actionBarVisible() const { return m_frame.actionBar; }
    ScreenId id() const { return m_frame.id; }
    // The QML page that shows this screen, from the screen catalogue: its
    // file in the views module (home/HomePage).
    QString pageName() const;
    qreal scaleFactor() const { return m_scale; }
    ScaleRule scaleRule() const { return m_frame.scale; }
    qreal dp() const;
    qreal unit() const;
    qreal rowUnit() const;
    qreal actionBarHeight() const;
    bool isActive() const { return m_active; }
    const QVariant &value() const { return m_value; }
    // The value that opens a screen with a line for it to show and say on
    // arriving (a confirmation of what the screen before it did), and that
    // line again from such a value (empty for any other value).
    static QVariant valueWithNotice(const QString &line);
    static QString noticeIn(const QVariant &value);
    // The title the action bar shows; screens without one say what they show.
    virtual QString spokenTitle() const;
    QString announcement() const { return m_announcement; }

    virtual void initialize();
    virtual void created() {}
    virtual void addedToDisplay() {}

    // The device's back key: true when the screen handled it; otherwise the
    // stack's default (back) runs. Screens the catalogue marks so take it as
    // their back button.
    virtual bool backKey();

    // The action bar's back button.
    Q_INVOKABLE virtual void actionBarBack() {}

    // Called by the stack when the screen is removed.
    void leave();
    // Its page is gone: a screen the stack has let go of goes too.
    Q_INVOKABLE void pageGone();

signals:
    void scaleFactorChanged();
    void unitChanged();
    void activeChanged();
    void spokenTitleChanged();
    void announced();

protected:
    PersistentStore &store() const { return m_context.store; }
    ScreenStack &stack() const { return m_context.stack; }
    AppContext &context() const { return m_context; }
    // Has the page's announcer say this now. Said before the page is made, it
    // is what the page says on arriving, if the page takes its announcer as
    // its first item.
    void announce(const QString &text);

    // A timer that can only fire while this screen is on the stack.
    [[nodiscard]] std::unique_ptr<TimerHandle> startSingleShot(std::chrono::milliseconds delay, std::function<void()> callback);
    [[nodiscard]] std::unique_ptr<TimerHandle> startRepeating(std::chrono::milliseconds interval, std::function<void()> callback);

    // Subclasses drop their timer handles here.
    virtual void stopTimers() {}

    // What the screen places by hand at factor s on a full screen of this
    // size: the box around all of it, in screen pixels. Nothing by default.
    virtual QRectF placedAt(qreal s, QSizeF screen) const;
    // The factor for a full screen of this size: the rule's own factor,
    // lowered just enough that what the screen places fits.
    virtual qreal fittedScale(QSizeF screen);
    // Whether the layout made for the factor in force still fits the screen.
    virtual bool stillFits(QSizeF screen) const;
    // The factor changed after a turn of the device: lay out again.
    virtual void relaidOut() {}
    // Whether the factor is made afresh for every screen the device shows
    // (sizes of our own, and compositions that follow the shape), rather than
    // kept while what it places still fits.
    virtual bool followsShape() const { return m_frame.scale == ScaleRule::Density; }

private:
    void screenChanged();

    AppContext &m_context;
    QVariant m_value;
    Frame m_frame;
    qreal m_scale = 1.0;
    QString m_announcement;
    bool m_initialized = false;
    bool m_active = true;
};
