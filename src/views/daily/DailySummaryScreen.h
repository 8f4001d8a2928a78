// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Screen.h"

#include <QByteArray>
#include <QDate>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// The summary of a day's word, opened with its date (2027-01-04): after the
// day's game, and whenever the home screen's button is tapped again that
// day. Whether it was found and with how many misses, the word, the streak,
// the best streak, and "Compartir", which hands on three lines that never
// give the word away.
class DailySummaryScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++")
    Q_PROPERTY(QString dateText READ dateText CONSTANT FINAL)
    Q_PROPERTY(QString resultText READ resultText CONSTANT FINAL)
    Q_PROPERTY(QString wordText READ wordText CONSTANT FINAL)
    Q_PROPERTY(QString streakText READ streakText CONSTANT FINAL)
    Q_PROPERTY(QString bestStreakText READ bestStreakText CONSTANT FINAL)
    // The misses as ten squares, filled for each miss (all ten: not found).
    Q_PROPERTY(QString missesText READ missesText CONSTANT FINAL)
    // What the screen reader hears on arrival: all of the above.
    Q_PROPERTY(QString spokenResult READ spokenResult CONSTANT FINAL)
    // Whether the date was played: only then is there a result to share.
    Q_PROPERTY(bool played READ played CONSTANT FINAL)
    // Said once the result has gone out; empty before.
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged FINAL)
    // Whether the layout stands in two columns (a lying screen).
    Q_PROPERTY(bool wide READ wide NOTIFY layoutChanged FINAL)
public:
    DailySummaryScreen(AppContext &context, QVariant value);

    void actionBarBack() override;

    QDate date() const { return m_date; }
    QString dateText() const;
    QString resultText() const;
    QString wordText() const;
    QString streakText() const;
    QString bestStreakText() const;
    QString missesText() const;
    QString spokenResult() const;
    QString notice() const { return m_notice; }
    bool played() const { return m_misses.has_value(); }
    bool wide() const;

    // The three lines "Compartir" hands on, as UTF-8.
    static QByteArray sharedText(QDate date, std::optional<int> misses, qint64 streak);
    QByteArray sharedText() const { return sharedText(m_date, m_misses, m_streak); }

    Q_INVOKABLE void share();

signals:
    void noticeChanged();
    void layoutChanged();

private:
    QDate m_date;
    QString m_word;
    std::optional<int> m_misses; // nothing: the date was not played
    qint64 m_streak = 0;
    qint64 m_bestStreak = 0;
    QString m_notice;
};
