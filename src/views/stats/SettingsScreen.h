// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Screen.h"

#include <QStringList>

// The settings: the sound switch, and under it the switches of the play
// options ("Tildes flexibles", "Pistas"), each with its name and what it does. The
// sound clip shows frame 1 while sound is on and frame 11 while it is off;
// every switch always mirrors its stored setting.
class SettingsScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++")
    // 0 until the screen is on display, then 1 (on) or 11 (off).
    Q_PROPERTY(int soundFrame READ soundFrame NOTIFY soundFrameChanged FINAL)
    Q_PROPERTY(bool soundOn READ soundOn NOTIFY soundFrameChanged FINAL)
    // Where the switch stands in the content area below the action bar (toggleRect).
    Q_PROPERTY(QRectF toggleRect READ shownToggleRect NOTIFY layoutChanged FINAL)
    // The play options, off unless their store entry holds "ja".
    Q_PROPERTY(bool lenientAccents READ lenientAccents NOTIFY optionsChanged FINAL)
    Q_PROPERTY(bool hintsOn READ hintsOn NOTIFY optionsChanged FINAL)
    // The rows of the option switches, below the bar, and within a row the
    // switch's drawing and the two lines beside it, with their font sizes.
    Q_PROPERTY(QRectF accentsRowRect READ accentsRowRect NOTIFY layoutChanged FINAL)
    Q_PROPERTY(QRectF hintsRowRect READ hintsRowRect NOTIFY layoutChanged FINAL)
    Q_PROPERTY(QRectF optionSwitchRect READ optionSwitchRect NOTIFY layoutChanged FINAL)
    Q_PROPERTY(QRectF optionNameRect READ optionNameRect NOTIFY layoutChanged FINAL)
    Q_PROPERTY(QRectF optionTextRect READ optionTextRect NOTIFY layoutChanged FINAL)
    Q_PROPERTY(qreal optionNameSize READ optionNameSize NOTIFY layoutChanged FINAL)
    Q_PROPERTY(qreal optionTextSize READ optionTextSize NOTIFY layoutChanged FINAL)
    Q_PROPERTY(qreal optionSmallestSize READ optionSmallestSize NOTIFY layoutChanged FINAL)
    // The options' names and what they do, a row each.
    Q_PROPERTY(QStringList optionNames READ optionNames CONSTANT FINAL)
    Q_PROPERTY(QStringList optionDescriptions READ optionDescriptions CONSTANT FINAL)
public:
    static constexpr int onFrame = 1;
    static constexpr int offFrame = 11;

    SettingsScreen(AppContext &context, QVariant value);
    void actionBarBack() override;
    void addedToDisplay() override;

    int soundFrame() const { return m_frame; }
    bool soundOn() const { return m_frame == onFrame; }

    // The toggle on a full screen at factor s: 300 x 150 times the factor,
    // centred across, 70 times the factor below the action bar. The one
    // place of the rule: the fitting and the page both use it.
    static QRectF toggleRect(qreal s, QSizeF screen, qreal barHeight);
    // The toggle as the page places it, below the bar, at the factor in force.
    QRectF shownToggleRect() const;

    // Option row `row` (from 0) under the toggle, on a full screen at factor
    // s: sized in points of the window's scale (u pixels each), as wide as the
    // switches and their lines take, up to the screen less its margins and the
    // form's measure, centred, a little apart from the next.
    static QRectF optionRow(int row, qreal s, QSizeF screen, qreal barHeight, qreal u);
    static constexpr int optionCount = 2;
    // The switch's name and what it does, in points: as large as the lists'
    // titles and descriptions read.
    static constexpr qreal optionNamePoints = 20, optionTextPoints = 16;
    static QStringList optionNames();
    static QStringList optionDescriptions();

    bool lenientAccents() const { return m_lenientAccents; }
    bool hintsOn() const { return m_hintsOn; }
    QRectF accentsRowRect() const { return shownOptionRow(0); }
    QRectF hintsRowRect() const { return shownOptionRow(1); }
    QRectF optionSwitchRect() const;
    QRectF optionNameRect() const;
    QRectF optionTextRect() const;
    qreal optionNameSize() const { return optionNamePoints * unit(); }
    qreal optionTextSize() const { return optionTextPoints * unit(); }
    qreal optionSmallestSize() const;

    // A tap on the switch: flips the setting in memory; the next save point writes it.
    Q_INVOKABLE void toggleSound();
    // The same for "Tildes flexibles"; games begun after it play by it.
    Q_INVOKABLE void toggleLenientAccents();
    // And for "Pistas".
    Q_INVOKABLE void toggleHints();

signals:
    void soundFrameChanged();
    void optionsChanged();
    void layoutChanged();

protected:
    QRectF placedAt(qreal s, QSizeF screen) const override;
    // The given factor on the 16:9 upright phone; elsewhere the switch keeps
    // the size it has there, in points of our own scale.
    qreal fittedScale(QSizeF screen) override;
    bool followsShape() const override { return true; }

private:
    void showFrame(int frame);
    QRectF shownOptionRow(int row) const;
    // Flips an option's entry: "ja" or "nein".
    bool toggled(QStringView key);

    int m_frame = 0;
    bool m_lenientAccents = false;
    bool m_hintsOn = false;
};
