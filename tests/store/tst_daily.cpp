// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Categories.h"
#include "CategoryStatistics.h"
#include "DailyRecord.h"
#include "DailyWord.h"
#include "PersistentStore.h"
#include "Seeding.h"
#include "StoreKeys.h"
#include "WordRule.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

QDate day(const char *iso)
{
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

// Plays the steps "2027-01-03 won 2" (found with two misses), "2027-01-04
// lost" (ten misses) and "2027-01-05 left" (the board left half-way).
void play(PersistentStore &store, const QStringList &steps)
{
    for (const QString &step : steps) {
        const QStringList parts = step.split(u' ');
        const DailyRecord::Begun game = DailyRecord::begin(store, QDate::fromString(parts.at(0), Qt::ISODate));
        if (parts.at(1) == u"won")
            DailyRecord::won(store, game, parts.at(2).toInt());
    }
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The word of the day and the rules of its streak, over a clock the test sets.
class tst_daily : public QObject
{
    Q_OBJECT

private slots:
    // The words of a few dates, pinned: a change to the function or the
    // built-in lists shows here.
    void wordOfTheDay_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("category");
        QTest::newRow("the first day") << day("2027-01-01") << "Micronesia"
                                       << "Laender";
        QTest::newRow("a Monday") << day("2027-01-04") << "Guadalupe"
                                  << "Laender";
        QTest::newRow("the year's last") << day("2027-12-31") << "Albinoni"
                                         << "Musiker";
        QTest::newRow("a leap day") << day("2028-02-29") << "caballo"
                                    << "Tiere";
        QTest::newRow("before the first") << day("2026-12-31") << "Owens"
                                          << "Sportler";
        QTest::newRow("years on") << day("2030-07-15") << "Yemen"
                                  << "Laender";
    }
    void wordOfTheDay()
    {
        QFETCH(QDate, date);
        QFETCH(QString, word);
        QFETCH(QString, category);
        QCOMPARE(DailyWord::of(date).word, word);
        QCOMPARE(DailyWord::of(date).categoryKey.toString(), category);
    }

    // Every word fits the board and is a built-in one; no word comes twice
    // in as many days as the pool holds, more than a year.
    void noRepeatWithinAYear()
    {
        const QList<DailyWord::Entry> &pool = DailyWord::pool();
        QVERIFY2(pool.size() >= 366, qPrintable(QString::number(pool.size())));
        for (const DailyWord::Entry &e : pool) {
            QCOMPARE(WordRule::check(e.word), WordRule::Fault::None);
            QVERIFY2(Categories::seededWords(e.categoryKey).contains(e.word), qPrintable(e.word));
        }
        for (const QDate start : {day("2027-01-01"), day("2026-03-15"), day("2031-12-31")}) {
            QSet<QString> seen;
            for (int d = 0; d < pool.size(); ++d)
                seen.insert(DailyWord::of(start.addDays(d)).word.toLower());
            QCOMPARE(seen.size(), pool.size());
        }
    }

    void streakRules_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<qint64>("streak");
        QTest::addColumn<qint64>("best");
        QTest::newRow("nothing played") << QStringList{} << day("2027-01-04") << qint64(0) << qint64(0);
        QTest::newRow("yesterday won") << QStringList{"2027-01-03 won 2", "2027-01-04 won 0"} << day("2027-01-04") << qint64(2) << qint64(2);
        QTest::newRow("won yesterday, today to play") << QStringList{"2027-01-03 won 2"} << day("2027-01-04") << qint64(1) << qint64(1);
        QTest::newRow("a day missed") << QStringList{"2027-01-02 won 2"} << day("2027-01-04") << qint64(0) << qint64(1);
        QTest::newRow("a gap, then won") << QStringList{"2027-01-01 won 1", "2027-01-03 won 9"} << day("2027-01-03") << qint64(1) << qint64(1);
        QTest::newRow("lost") << QStringList{"2027-01-02 won 1", "2027-01-03 won 1", "2027-01-04 lost"} << day("2027-01-04") << qint64(0) << qint64(2);
        QTest::newRow("left the board") << QStringList{"2027-01-03 won 1", "2027-01-04 left"} << day("2027-01-04") << qint64(0) << qint64(1);
        QTest::newRow("won after a loss") << QStringList{"2027-01-03 lost", "2027-01-04 won 3"} << day("2027-01-05") << qint64(1) << qint64(1);
        QTest::newRow("new year") << QStringList{"2026-12-30 won 0", "2026-12-31 won 0", "2027-01-01 won 5"} << day("2027-01-01") << qint64(3) << qint64(3);
        QTest::newRow("leap day") << QStringList{"2028-02-28 won 0", "2028-02-29 won 0", "2028-03-01 won 0"} << day("2028-03-01") << qint64(3) << qint64(3);
        // A clock set back plays the dates not yet played, and the streak
        // stands as it was: neither doubled by the wins nor reset by a loss.
        QTest::newRow("clock set back, won") << QStringList{"2027-01-03 won 0", "2027-01-04 won 0", "2027-01-02 won 0"} << day("2027-01-02") << qint64(2) << qint64(2);
        QTest::newRow("clock set back, lost") << QStringList{"2027-01-03 won 0", "2027-01-04 won 0", "2027-01-01 lost"} << day("2027-01-01") << qint64(2) << qint64(2);
        QTest::newRow("clock back, then on") << QStringList{"2027-01-03 won 0", "2027-01-04 won 0", "2027-01-02 won 0", "2027-01-05 won 0"} << day("2027-01-05") << qint64(3) << qint64(3);
        // A date far ahead: the days between were missed.
        QTest::newRow("far ahead") << QStringList{"2027-01-03 won 0", "2027-01-04 won 0"} << day("2031-06-01") << qint64(0) << qint64(2);
        QTest::newRow("far ahead, won") << QStringList{"2027-01-03 won 0", "2027-01-04 won 0", "2031-06-01 won 0"} << day("2031-06-01") << qint64(1) << qint64(2);
        QTest::newRow("far ahead, then back") << QStringList{"2027-01-04 won 0", "2031-06-01 won 0", "2027-01-05 won 0"} << day("2027-01-05") << qint64(1) << qint64(1);
    }
    void streakRules()
    {
        QFETCH(QStringList, steps);
        QFETCH(QDate, today);
        QFETCH(qint64, streak);
        QFETCH(qint64, best);
        PersistentStore store;
        play(store, steps);
        QCOMPARE(DailyRecord::streak(store, today), streak);
        QCOMPARE(DailyRecord::bestStreak(store), best);
    }

    // One game a date: a date begun is played, lost until it is won, and
    // keeps its result through a restart.
    void oneGameADate()
    {
        QTemporaryDir dir;
        {
            PersistentStore store(dir.path());
            QVERIFY(!DailyRecord::played(store, day("2027-01-04")));
            const DailyRecord::Begun game = DailyRecord::begin(store, day("2027-01-04"));
            QCOMPARE(DailyRecord::result(store, day("2027-01-04")), DailyRecord::lostMisses);
            store.flush();
            {
                // Ended here (the game killed, the board left): a day lost.
                PersistentStore reread(dir.path());
                QCOMPARE(DailyRecord::result(reread, day("2027-01-04")), DailyRecord::lostMisses);
            }
            DailyRecord::won(store, game, 3);
            store.flush();
        }
        PersistentStore store(dir.path());
        QCOMPARE(DailyRecord::result(store, day("2027-01-04")), 3);
        QVERIFY(!DailyRecord::played(store, day("2027-01-03")));
        QVERIFY(!DailyRecord::played(store, day("2027-01-05")));
        QCOMPARE(DailyRecord::lastPlayed(store), day("2027-01-04"));
        QCOMPARE(DailyRecord::streak(store, day("2027-01-04")), 1);
    }

    // Values the game did not write read safely: no count of misses is a
    // day lost, no date is no day played.
    void oddValues()
    {
        PersistentStore store;
        store.set(StoreKeys::dailyResult(u"2027-01-04"), QStringLiteral("viele"));
        store.set(StoreKeys::dailyResult(u"2027-01-05"), qint64(-3));
        store.set(StoreKeys::dailyResult(u"2027-01-06"), QStringLiteral("4"));
        store.set(StoreKeys::dailyLastPlayed, QStringLiteral("gestern"));
        store.set(StoreKeys::dailyStreak, QStringLiteral("-7"));
        QCOMPARE(DailyRecord::result(store, day("2027-01-04")), DailyRecord::lostMisses);
        QCOMPARE(DailyRecord::result(store, day("2027-01-05")), DailyRecord::lostMisses);
        QCOMPARE(DailyRecord::result(store, day("2027-01-06")), 4);
        QVERIFY(!DailyRecord::lastPlayed(store).isValid());
        QCOMPARE(DailyRecord::streak(store, day("2027-01-04")), 0);
        const DailyRecord::Begun game = DailyRecord::begin(store, day("2027-01-07"));
        DailyRecord::won(store, game, 0);
        QCOMPARE(DailyRecord::streak(store, day("2027-01-07")), 1);
    }

    // A store from before the word of the day opens as it was: reading the
    // day's record changes nothing. A store written now keeps the new keys
    // through a build that knows none of them: that reader keeps every key
    // it does not use, as this one does, and writes it back unchanged.
    void storeRoundTrip()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("store.json"));
        {
            PersistentStore before(dir.path());
            setWords(before);
            before.set(StoreKeys::gamesPlayed, 12);
            before.set(StoreKeys::record(u"Tiere"), 4);
            before.save();
            before.flush();
        }
        const QByteArray old = fileBytes(file);
        QVERIFY(!old.isEmpty());
        {
            PersistentStore store(dir.path());
            QVERIFY(!DailyRecord::played(store, day("2027-01-04")));
            QCOMPARE(DailyRecord::streak(store, day("2027-01-04")), 0);
            QCOMPARE(store.serialize(), old);
            store.flush();
        }
        QCOMPARE(fileBytes(file), old);

        {
            PersistentStore now(dir.path());
            play(now, {"2027-01-03 won 2", "2027-01-04 lost"});
            CategoryStatistics::countGame(now, u"Tiere", true);
            CategoryStatistics::noteLostWord(now, QStringLiteral("gato"), u"Tiere");
            now.save();
            now.flush();
        }
        {
            // The earlier build plays a single-player game and saves.
            PersistentStore earlier(dir.path());
            earlier.set(StoreKeys::gamesPlayed, 13);
            earlier.save();
            earlier.flush();
        }
        PersistentStore store(dir.path());
        QCOMPARE(DailyRecord::result(store, day("2027-01-03")), 2);
        QCOMPARE(DailyRecord::result(store, day("2027-01-04")), DailyRecord::lostMisses);
        QCOMPARE(DailyRecord::lastPlayed(store), day("2027-01-04"));
        QCOMPARE(DailyRecord::bestStreak(store), 1);
        QCOMPARE(store.get(StoreKeys::gamesPlayed).number(), 13);
        QCOMPARE(CategoryStatistics::of(store, u"Tiere").won, 1);
        QCOMPARE(CategoryStatistics::lostWords(store, 20).size(), 1);
    }
};

QTEST_GUILESS_MAIN(tst_daily)
#include "tst_daily.moc"
