// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Screen.h"

// The settings: the sound switch. Its clip shows frame 1 while sound is on
// and frame 11 while it is off, and always mirrors the stored setting.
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

    // A tap on the switch: flips the setting in memory; the next save point writes it.
    Q_INVOKABLE void toggleSound();

signals:
    void soundFrameChanged();
    void layoutChanged();

protected:
    QRectF placedAt(qreal s, QSizeF screen) const override;
    // The given factor on the 16:9 upright phone; elsewhere the switch keeps
    // the size it has there, in points of our own scale.
    qreal fittedScale(QSizeF screen) override;
    bool followsShape() const override { return true; }

private:
    void showFrame(int frame);

    int m_frame = 0;
};
