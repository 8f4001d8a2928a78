// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Drawings.h"
#include "Screen.h"

#include <QRectF>

#include <QSizeF>
#include <QtQmlIntegration/qqmlintegration.h>
#include <array>
#include <vector>

// What the two result screens place by hand: three lines of text and the two
// clips. On the 16:9 phone held upright they stand as given, at the factor s
// (full height / 1300), the lines' boxes moved onto the clips' centre line. On every other shape the whole is composed on one centre line, as
// large as that phone shows it grown with the one scale of our own sizes,
// spread over the height and never with a clip lower than a finger.
namespace ResultGeometry {

inline constexpr QSizeF clipNativeSize{500, 120};
inline constexpr qreal fingerPoints = 48;

// The labels lbl2, lbl3 and lbl4 (line 0, 1, 2) and their font size.
QRectF label(qreal s, int line);
inline qreal fontSize(qreal s) { return 60 * s; }
// The clips neueRunde and menueBtn, centred on the axis x = centre.
QRectF newRound(qreal s, qreal centre);
QRectF menu(qreal s, qreal centre);
// All of it, on a full screen of this size.
QRectF placed(qreal s, QSizeF screen);

struct Layout
{
    qreal scale = 0; // the factor the lines are set at
    std::array<QRectF, 3> lines;
    qreal fontSize = 0;
    // The clips' own rectangles, a finger high at least, and the height of
    // the picture drawn centred in each.
    QRectF newRound, menu;
    qreal clipHeight = 0;
};

// As given, at the factor s, with the clips centred on the screen; a clip
// drawn lower than a finger keeps its place and its picture, in a taller
// rectangle round it.
Layout given(qreal s, QSizeF screen, int densityClass);
// On one centre line, for any shape.
Layout composed(QSizeF screen, int densityClass);
// The one a full screen of this size shows: given on the 16:9 upright phone
// (at its factor, lowered to fit), composed everywhere else.
Layout layout(QSizeF screen, int densityClass);

} // namespace ResultGeometry

// The frame both result screens share: their geometry, laid out afresh for
// the full screen as it stands, so that turning the device composes it anew.
class ResultScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++")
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
    Q_PROPERTY(qreal clipHeight READ clipHeight NOTIFY geometryChanged FINAL)
    // Half the full screen width: the clips are centred on it.
    Q_PROPERTY(qreal clipCentreX READ clipCentreX NOTIFY geometryChanged FINAL)
    // The whole result in one text, as a screen reader says it on arrival.
    Q_PROPERTY(QString spokenResult READ spokenResult NOTIFY textsChanged FINAL)
    // Where the result stands: round the three lines.
    Q_PROPERTY(QRectF resultRect READ resultRect NOTIFY geometryChanged FINAL)
public:
    ResultScreen(AppContext &context, QVariant value, ScreenId id, const QString &title);

    // The clips' pictures as the result pages ask for them on a screen of
    // these metrics: drawn ahead while a game shows, since a result comes next.
    static std::vector<Drawings::Picture> pictures(const ScreenMetrics &metrics, qreal devicePixelRatio);

    QString firstLine() const { return m_lines[0]; }
    QString secondLine() const { return m_lines[1]; }
    QString thirdLine() const { return m_lines[2]; }
    QRectF firstLineRect() const { return current().lines[0]; }
    QRectF secondLineRect() const { return current().lines[1]; }
    QRectF thirdLineRect() const { return current().lines[2]; }
    qreal labelFontSize() const { return current().fontSize; }
    QRectF newRoundRect() const { return current().newRound; }
    QRectF menuRect() const { return current().menu; }
    qreal clipHeight() const { return current().clipHeight; }
    qreal clipCentreX() const;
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
    qreal fittedScale(QSizeF screen) override;
    bool followsShape() const override { return true; }

private:
    ResultGeometry::Layout current() const;

    std::array<QString, 3> m_lines;
    QString m_spokenTitle;
    QString m_spokenResult;
};
