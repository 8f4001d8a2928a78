// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ScaleFit.h"

#include <QObject>

// The device's full screen as the game sees it; the window keeps it current.
class ScreenMetrics : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int width READ width NOTIFY changed FINAL)
    Q_PROPERTY(int height READ height NOTIFY changed FINAL)
    Q_PROPERTY(int densityClass READ densityClass NOTIFY changed FINAL)
    // Pixels per point of the sizes that are the game's own (ScaleFit::pointPixels).
    Q_PROPERTY(qreal unit READ unit NOTIFY changed FINAL)
    // The same for the rows of the category lists (rowUnit()).
    Q_PROPERTY(qreal rowUnit READ rowUnit NOTIFY changed FINAL)
public:
    using QObject::QObject;
    ~ScreenMetrics() override;

    // The metrics of the game's window, which QML's singleton is; the game
    // names them once it has a window to size (null: none).
    static ScreenMetrics *window() { return s_window; }
    static void setWindow(ScreenMetrics *metrics) { s_window = metrics; }

    int width() const { return m_width; }
    int height() const { return m_height; }
    int densityClass() const { return m_density; }
    qreal unit() const;
    // The unit, lowered on a tall screen so that the rows of the ten built-in
    // categories show all at once under the action bar; never below a dp,
    // but for a little on a tablet or an opened foldable where that shows all ten.
    qreal rowUnit() const;

    Q_INVOKABLE void setSize(int width, int height)
    {
        if (width == m_width && height == m_height)
            return;
        m_width = width;
        m_height = height;
        emit changed();
    }
    void setDensityClass(int dpi)
    {
        m_density = dpi;
        emit changed();
    }

signals:
    void changed();

private:
    static ScreenMetrics *s_window;
    int m_width = 540;
    int m_height = 960;
    int m_density = ScaleFit::baselineDensity;
};
