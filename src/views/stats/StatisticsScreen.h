// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Screen.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

// One column of the chart: what it counts and how many.
struct StatisticsColumn
{
    Q_GADGET
    QML_VALUE_TYPE(statisticsColumn)
    Q_PROPERTY(QString name MEMBER name FINAL)
    // QML reads the count as a number: the chart draws the columns in doubles.
    Q_PROPERTY(double count READ shownCount FINAL)

public:
    QString name;
    qint64 count = 0;

    double shownCount() const { return double(count); }

    friend bool operator==(const StatisticsColumn &, const StatisticsColumn &) = default;
};

// A line of the lists below the chart: what it is about, and what it says.
struct StatisticsLine
{
    Q_GADGET
    QML_VALUE_TYPE(statisticsLine)
    Q_PROPERTY(QString title MEMBER title FINAL)
    Q_PROPERTY(QString detail MEMBER detail FINAL)

public:
    QString title;
    QString detail;

    friend bool operator==(const StatisticsLine &, const StatisticsLine &) = default;
};

// The value axis of the chart, in whole numbers up to the largest count the
// store holds (2^63 - 1), and counts written short for the chart.
namespace ChartAxis {

struct Scale
{
    quint64 step = 1;  // between ticks: 1, 2 or 5 times a power of ten
    int intervals = 5; // ticks less one
    quint64 top() const { return step * quint64(intervals); }
};

// Room above the tallest column for its label, whole-number ticks.
Scale scale(qint64 tallest);

// A count as the chart writes it: in full up to 9999, grouped with points up
// to a million ("250.000"), then in Spanish words with one decimal at most
// ("3 millones", "2,5 mil millones", "9,2 trillones").
QString compact(quint64 n);

} // namespace ChartAxis

// The chart of single-player games played, won and lost, and below it each
// category played (games, wins, win rate, record) and the last words lost.
// Everything is read once, when the screen is made; nothing on it changes
// while it is shown.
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
    // The axis' tick labels from 0 up, and each column's value label and
    // height as a part of the axis.
    Q_PROPERTY(QStringList axisLabels READ axisLabels CONSTANT FINAL)
    Q_PROPERTY(QStringList valueLabels READ valueLabels CONSTANT FINAL)
    Q_PROPERTY(QList<qreal> columnHeights READ columnHeights CONSTANT FINAL)
    // Below the chart: each category played, and the last words lost, newest first.
    Q_PROPERTY(QList<StatisticsLine> categories READ categories CONSTANT FINAL)
    Q_PROPERTY(QList<StatisticsLine> lostWords READ lostWords CONSTANT FINAL)
    // What a screen reader says for each of the two lists.
    Q_PROPERTY(QString categoriesSummary READ categoriesSummary CONSTANT FINAL)
    Q_PROPERTY(QString lostWordsSummary READ lostWordsSummary CONSTANT FINAL)
public:
    // The lost words shown.
    static constexpr int lostWordsShown = 20;

    StatisticsScreen(AppContext &context, QVariant value);
    void actionBarBack() override;

    const QList<StatisticsColumn> &items() const { return m_items; }
    QString summary() const;
    double axisMax() const { return m_axisMax; }
    int axisTickCount() const { return m_axisTickCount; }
    QStringList axisLabels() const { return m_axisLabels; }
    QStringList valueLabels() const { return m_valueLabels; }
    QList<qreal> columnHeights() const { return m_columnHeights; }
    const QList<StatisticsLine> &categories() const { return m_categories; }
    const QList<StatisticsLine> &lostWords() const { return m_lostWords; }
    QString categoriesSummary() const;
    QString lostWordsSummary() const;

private:
    QList<StatisticsColumn> m_items;
    double m_axisMax = 0;
    int m_axisTickCount = 0;
    QStringList m_axisLabels;
    QStringList m_valueLabels;
    QList<qreal> m_columnHeights;
    QList<StatisticsLine> m_categories;
    QList<StatisticsLine> m_lostWords;
};
