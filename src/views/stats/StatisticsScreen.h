#pragma once

#include "Screen.h"

#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

// The chart of single-player games played, won and lost. The counts are read
// once, when the screen is made; nothing on it changes while it is shown.
class StatisticsScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++")
    // The chart's columns in order: maps of winLostName (text) and winRounds (number).
    Q_PROPERTY(QVariantList items READ items CONSTANT FINAL)
    // What a screen reader says for the chart.
    Q_PROPERTY(QString summary READ summary CONSTANT FINAL)
    // A value axis that labels whole numbers only, with room above the tallest column.
    Q_PROPERTY(double axisMax READ axisMax CONSTANT FINAL)
    Q_PROPERTY(int axisTickCount READ axisTickCount CONSTANT FINAL)
public:
    StatisticsScreen(AppContext &context, QVariant value);
    void actionBarBack() override;

    QVariantList items() const { return m_items; }
    QString summary() const;
    double axisMax() const { return m_axisMax; }
    int axisTickCount() const { return m_axisTickCount; }

private:
    QVariantList m_items;
    double m_axisMax = 0;
    int m_axisTickCount = 0;
};
