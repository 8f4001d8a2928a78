#pragma once

#include "Screen.h"

#include <QRectF>

#include <array>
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
    // The three lines, top first, and where they stand.
    Q_PROPERTY(QString firstLine READ firstLine NOTIFY textsChanged FINAL)
    Q_PROPERTY(QString secondLine READ secondLine NOTIFY textsChanged FINAL)
    Q_PROPERTY(QString thirdLine READ thirdLine NOTIFY textsChanged FINAL)
    Q_PROPERTY(QRectF firstLineRect READ firstLineRect NOTIFY geometryChanged FINAL)
    Q_PROPERTY(QRectF secondLineRect READ secondLineRect NOTIFY geometryChanged FINAL)
    Q_PROPERTY(QRectF thirdLineRect READ thirdLineRect NOTIFY geometryChanged FINAL)
    Q_PROPERTY(qreal labelFontSize READ labelFontSize NOTIFY geometryChanged FINAL)
    Q_PROPERTY(QRectF newRoundRect READ newRoundRect NOTIFY geometryChanged FINAL)
    Q_PROPERTY(QRectF menuRect READ menuRect NOTIFY geometryChanged FINAL)
    // Half the full screen width: the clips are centred on it.
    Q_PROPERTY(qreal h READ h NOTIFY geometryChanged FINAL)
    // The whole result in one text, as a screen reader says it on arrival.
    Q_PROPERTY(QString spokenResult READ spokenResult NOTIFY textsChanged FINAL)
    // Where the result stands: round the three lines.
    Q_PROPERTY(QRectF resultRect READ resultRect NOTIFY geometryChanged FINAL)
public:
    ResultScreen(AppContext &context, QVariant value, ScreenId id, const QString &title);

    QString firstLine() const { return m_lines[0]; }
    QString secondLine() const { return m_lines[1]; }
    QString thirdLine() const { return m_lines[2]; }
    QRectF firstLineRect() const { return ResultGeometry::label(scaleFactor(), 0); }
    QRectF secondLineRect() const { return ResultGeometry::label(scaleFactor(), 1); }
    QRectF thirdLineRect() const { return ResultGeometry::label(scaleFactor(), 2); }
    qreal labelFontSize() const { return ResultGeometry::fontSize(scaleFactor()); }
    QRectF newRoundRect() const { return ResultGeometry::newRound(scaleFactor(), h()); }
    QRectF menuRect() const { return ResultGeometry::menu(scaleFactor(), h()); }
    qreal h() const;
    QString spokenResult() const { return m_spokenResult; }
    QRectF resultRect() const { return firstLineRect() | secondLineRect() | thirdLineRect(); }
    // The page is named by its result.
    QString spokenTitle() const override;

    // The two button clips: another round, or the home screen.
    Q_INVOKABLE virtual void newRound() = 0;
    Q_INVOKABLE void menu();

signals:
    void geometryChanged();
    void textsChanged();

protected:
    void setLines(const QString &first, const QString &second, const QString &third);
    // What a screen reader hears: the page's name and the result in full.
    void setSpoken(const QString &title, const QString &result);

    QRectF placedAt(qreal s, QSizeF screen) const override { return ResultGeometry::placed(s, screen); }

private:
    std::array<QString, 3> m_lines;
    QString m_spokenTitle;
    QString m_spokenResult;
};
