// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

class Browser;
class Clock;
class PersistentStore;
class RandomSource;
class RatingService;
class Scheduler;
class ScreenStack;
class Sharing;
class SoundPlayer;

// The device's full screen as the game sees it; the window keeps it current.
class ScreenMetrics : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++")
    Q_PROPERTY(int width READ width NOTIFY changed FINAL)
    Q_PROPERTY(int height READ height NOTIFY changed FINAL)
    Q_PROPERTY(int densityClass READ densityClass NOTIFY changed FINAL)
    // Pixels per point of the sizes that are the game's own (ScaleFit::pointPixels).
    Q_PROPERTY(qreal unit READ unit NOTIFY changed FINAL)
    // The same for the rows of the category lists (rowUnit()).
    Q_PROPERTY(qreal rowUnit READ rowUnit NOTIFY changed FINAL)
public:
    using QObject::QObject;

    int width() const { return m_width; }
    int height() const { return m_height; }
    int densityClass() const { return m_density; }
    qreal unit() const;
    // The unit, lowered on a tall screen so that the rows of the ten built-in
    // categories show all at once under the action bar; never below a dp.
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
    int m_width = 540;
    int m_height = 960;
    int m_density = 160;
};

// Everything a screen may reach: the store, the stack and the platform services.
struct AppContext
{
    PersistentStore &store;
    ScreenStack &stack;
    Scheduler &scheduler;
    RandomSource &random;
    SoundPlayer &sound;
    RatingService &rating;
    Browser &browser;
    Sharing &sharing;
    Clock &clock;
    ScreenMetrics &metrics;
    QUrl socialPage;
};
