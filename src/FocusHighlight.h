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
    // Pixels per device-independent point, which the ring is sized in.
    Q_PROPERTY(qreal dp READ dp NOTIFY dpChanged FINAL)
public:
    // Sized by the game's screen when there is one (a lone board in a test
    // has none: one pixel a point).
    explicit FocusHighlight(ScreenMetrics *metrics = nullptr, QObject *parent = nullptr);
    ~FocusHighlight() override;
    static FocusHighlight *create(QQmlEngine *, QJSEngine *);

    bool shown() const { return m_shown; }
    qreal dp() const;

    // Whether a key moves the focus, and so turns the rings on.
    static bool movesFocus(int key);

signals:
    void shownChanged();
    void dpChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setShown(bool shown);

    QPointer<ScreenMetrics> m_metrics;
    bool m_shown = false;
};
