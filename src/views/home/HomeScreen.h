// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Drawings.h"
#include "Screen.h"

#include <QRectF>
#include <QUrl>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <array>
#include <vector>

// Where the home screen puts its picture, six buttons and the social
// picture, at its factor s (pixels per point of our own scale, lowered to
// fit), composed for the shape: a column on an upright screen; on a
// near-square one (a phone split in two, a foldable) the picture and the
// social picture above the buttons in two columns; on a lying one the same
// line above a row of six tiles (two rows of three where one row would make
// their captions too small). Buttons keep a finger's height and their
// captions one size that fits the widest of them.
namespace HomeLayout {

inline constexpr int buttonCount = 6;
// The widest caption ("Palabra del día") in ems of the display face, with a
// hair to spare: the six captions share the size at which it fits.
inline constexpr qreal widestCaptionEms = 6.55;

enum class Mode { Column,
                  Grid,
                  Row };

struct Layout
{
    Mode mode = Mode::Column;
    bool landscape = false; // the screen is wider than tall

    QRectF group; // vgroup1, on the screen
    QRectF image; // myImage, in the group
    std::array<QRectF, buttonCount> buttons;
    QRectF social; // fb
    qreal fontSize = 0;
    qreal iconSize = 0;
    qreal padding = 0; // inside a button, across
    qreal spacing = 0; // between a button's icon and its caption
};

Layout layout(qreal s, QSizeF screen);
// The factor the home screen takes on this screen.
qreal factor(QSizeF screen, int densityClass);
// The group with the free margin round it.
QRectF placed(qreal s, QSizeF screen);

} // namespace HomeLayout

// The first screen and the hub every part of the game returns to.
class HomeScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++")
    Q_PROPERTY(bool landscape READ landscape NOTIFY layoutChanged FINAL)
    // The buttons are tiles in a row, the icon above the caption.
    Q_PROPERTY(bool tiles READ tiles NOTIFY layoutChanged FINAL)
    Q_PROPERTY(QRectF groupRect READ groupRect NOTIFY layoutChanged FINAL)
    Q_PROPERTY(QRectF imageRect READ imageRect NOTIFY layoutChanged FINAL)
    Q_PROPERTY(QVariantList buttonRects READ buttonRects NOTIFY layoutChanged FINAL)
    Q_PROPERTY(QRectF socialRect READ socialRect NOTIFY layoutChanged FINAL)
    Q_PROPERTY(qreal buttonFontSize READ buttonFontSize NOTIFY layoutChanged FINAL)
    Q_PROPERTY(qreal buttonIconSize READ buttonIconSize NOTIFY layoutChanged FINAL)
    Q_PROPERTY(qreal buttonPadding READ buttonPadding NOTIFY layoutChanged FINAL)
    Q_PROPERTY(qreal buttonSpacing READ buttonSpacing NOTIFY layoutChanged FINAL)
    Q_PROPERTY(QUrl imageSource READ imageSource CONSTANT FINAL)
    Q_PROPERTY(QUrl socialSource READ socialSource CONSTANT FINAL)
public:
    HomeScreen(AppContext &context, QVariant value);

    void created() override;

    Q_INVOKABLE void play();
    Q_INVOKABLE void twoPlayers();
    Q_INVOKABLE void statistics();
    Q_INVOKABLE void categories();
    Q_INVOKABLE void settings();
    // The word of the day: its game, or its summary once it was played.
    Q_INVOKABLE void dailyWord();
    Q_INVOKABLE void socialPage();

    bool landscape() const { return current().landscape; }
    bool tiles() const { return current().mode == HomeLayout::Mode::Row; }
    QRectF groupRect() const { return current().group; }
    QRectF imageRect() const { return current().image; }
    QVariantList buttonRects() const;
    QRectF socialRect() const { return current().social; }
    qreal buttonFontSize() const { return current().fontSize; }
    qreal buttonIconSize() const { return current().iconSize; }
    qreal buttonPadding() const { return current().padding; }
    qreal buttonSpacing() const { return current().spacing; }
    QUrl imageSource() const;
    QUrl socialSource() const;
    Q_INVOKABLE QUrl buttonIcon(int entry) const;

    // Every picture the home screen shows on this screen, at the size its
    // page asks for it, so that they can be drawn before the page exists.
    static std::vector<Drawings::Picture> pictures(const ScreenMetrics &metrics, qreal devicePixelRatio);

signals:
    void layoutChanged();

protected:
    QRectF placedAt(qreal s, QSizeF screen) const override { return HomeLayout::placed(s, screen); }

private:
    HomeLayout::Layout current() const;
};
