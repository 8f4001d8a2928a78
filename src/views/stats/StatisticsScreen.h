#pragma once

#include "Screen.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

// One column of the chart: what it counts and how many.
struct StatisticsColumn
{
    Q_GADGET
    QML_VALUE_TYPE(statisticsColumn)
    Q_PROPERTY(QString name MEMBER name FINAL)
    // QML reads the count as a number.
    Q_PROPERTY(double count READ shownCount FINAL)

public:
    QString name;
    qint64 count = 0;

    double shownCount() const { return double(count); }

    friend bool operator==(const StatisticsColumn &, const StatisticsColumn &) = default;
};

// The chart of single-player games played, won and lost. The counts are read
// once, when the screen is made; nothing on it changes while it is shown.
class StatisticsScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++")
    // The chart's columns in order: played, won, lost.
    Q_PROPERTY(QList<StatisticsColumn> items READ items CONSTANT FINAL)
    // What a screen reader says for the chart.
    Q_PROPERTY(QString summary READ summary CONSTANT FINAL)
    // A value axis that labels whole numbers only, with room above the tallest column.
    Q_PROPERTY(double axisMax READ axisMax CONSTANT FINAL)
    Q_PROPERTY(int axisTickCount READ axisTickCount CONSTANT FINAL)
public:
    StatisticsScreen(AppContext &context, QVariant value);
    void actionBarBack() override;

    const QList<StatisticsColumn> &items() const { return m_items; }
    QString summary() const;
    double axisMax() const { return m_axisMax; }
    int axisTickCount() const { return m_axisTickCount; }

private:
    QList<StatisticsColumn> m_items;
    double m_axisMax = 0;
    int m_axisTickCount = 0;
};
