#pragma once

#include "Screen.h"

#include <QRectF>
#include <QSizeF>

// What the two result screens place by hand, at their factor s: three
// centred lines at the left and the two clips centred across the screen.
namespace ResultGeometry {

inline constexpr QSizeF clipNativeSize{500, 120};

// The labels lbl2, lbl3 and lbl4 (line 0, 1, 2) and their font size.
QRectF label(qreal s, int line);
inline qreal fontSize(qreal s) { return 60 * s; }
// The clips neueRunde and menueBtn, centred on the axis x = centre.
QRectF newRound(qreal s, qreal centre);
QRectF menu(qreal s, qreal centre);
// All of it, on a full screen of this size.
QRectF placed(qreal s, QSizeF screen);

} // namespace ResultGeometry

// The frame both result screens share: their geometry, centred on half the
// full screen width as it stands.
class ResultScreen : public Screen
{
    Q_OBJECT
    Q_PROPERTY(QRectF lbl2Rect READ lbl2Rect NOTIFY geometryChanged)
    Q_PROPERTY(QRectF lbl3Rect READ lbl3Rect NOTIFY geometryChanged)
    Q_PROPERTY(QRectF lbl4Rect READ lbl4Rect NOTIFY geometryChanged)
    Q_PROPERTY(qreal labelFontSize READ labelFontSize NOTIFY geometryChanged)
    Q_PROPERTY(QRectF neueRundeRect READ neueRundeRect NOTIFY geometryChanged)
    Q_PROPERTY(QRectF menueBtnRect READ menueBtnRect NOTIFY geometryChanged)
    // Half the full screen width: the clips are centred on it.
    Q_PROPERTY(qreal h READ h NOTIFY geometryChanged)
public:
    ResultScreen(AppContext &context, QVariant value, ScreenId id, const QString &title);

    QRectF lbl2Rect() const { return ResultGeometry::label(scaleFactor(), 0); }
    QRectF lbl3Rect() const { return ResultGeometry::label(scaleFactor(), 1); }
    QRectF lbl4Rect() const { return ResultGeometry::label(scaleFactor(), 2); }
    qreal labelFontSize() const { return ResultGeometry::fontSize(scaleFactor()); }
    QRectF neueRundeRect() const { return ResultGeometry::newRound(scaleFactor(), h()); }
    QRectF menueBtnRect() const { return ResultGeometry::menu(scaleFactor(), h()); }
    qreal h() const;

signals:
    void geometryChanged();

protected:
    QRectF placedAt(qreal s, QSizeF screen) const override { return ResultGeometry::placed(s, screen); }
};
