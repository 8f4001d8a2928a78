// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CategoryStatistics.h"
#include "GameHarness.h"
#include "KeyboardLayout.h"
#include "PersistentStore.h"
#include "PlayerSteps.h"
#include "StatisticsScreen.h"
#include "StoreKeys.h"

#include <QAccessible>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include <algorithm>
#include <cmath>
#include <limits>

Q_DECLARE_METATYPE(StoreValue)

// The statistics screen through its real page: what the counters show and
// what the chart draws.
class tst_statistics : public QObject
{
    Q_OBJECT

private slots:
    // The axis in whole numbers to the largest count, its labels short and
    // in Spanish, so that none runs into the next.
    void axisLabels_data()
    {
        QTest::addColumn<quint64>("count");
        QTest::addColumn<QString>("label");
        QTest::newRow("0") << quint64(0) << "0";
        QTest::newRow("9999") << quint64(9999) << "9999";
        QTest::newRow("10000") << quint64(10000) << "10.000";
        QTest::newRow("999999") << quint64(999999) << "999.999";
        QTest::newRow("one million") << quint64(1000000) << "1 millón";
        QTest::newRow("2.5 million") << quint64(2500000) << "2,5 millones";
        QTest::newRow("rounded to one million") << quint64(1049999) << "1 millón";
        QTest::newRow("rounded up") << quint64(1050000) << "1,1 millones";
        QTest::newRow("to the next unit") << quint64(999950000) << "mil millones";
        QTest::newRow("2^31") << quint64(2147483648) << "2,1 mil millones";
        QTest::newRow("3e9") << quint64(3000000000) << "3 mil millones";
        QTest::newRow("a billón") << quint64(1000000000000) << "1 billón";
        QTest::newRow("mil billones") << quint64(1000000000000000) << "mil billones";
        QTest::newRow("2^63 - 1") << quint64(std::numeric_limits<qint64>::max()) << "9,2 trillones";
        QTest::newRow("2^64 - 1") << std::numeric_limits<quint64>::max() << "18,4 trillones";
    }
    void axisLabels()
    {
        QFETCH(quint64, count);
        QFETCH(QString, label);
        QCOMPARE(ChartAxis::compact(count), label);
    }

    void axisScale_data()
    {
        QTest::addColumn<qint64>("tallest");
        QTest::addColumn<quint64>("step");
        QTest::addColumn<int>("intervals");
        QTest::newRow("none") << qint64(0) << quint64(1) << 5;
        QTest::newRow("one") << qint64(1) << quint64(1) << 2;
        QTest::newRow("24") << qint64(24) << quint64(10) << 4;
        QTest::newRow("3e9") << qint64(3000000000) << quint64(1000000000) << 4;
        QTest::newRow("2^63 - 1") << std::numeric_limits<qint64>::max() << quint64(5000000000000000000) << 3;
    }
    void axisScale()
    {
        QFETCH(qint64, tallest);
        QFETCH(quint64, step);
        QFETCH(int, intervals);
        const ChartAxis::Scale scale = ChartAxis::scale(tallest);
        QCOMPARE(scale.step, step);
        QCOMPARE(scale.intervals, intervals);
        // Room above the tallest column, counted without wrapping.
        QVERIFY(tallest == 0 || (long double)scale.top() >= 1.3L * (long double)tallest);
    }

    void showsTheStoredCounters_data()
    {
        QTest::addColumn<StoreValue>("played");
        QTest::addColumn<StoreValue>("won");
        QTest::addColumn<StoreValue>("lost");
        QTest::addColumn<QList<qint64>>("shown");

        const StoreValue missing;
        QTest::newRow("never played") << missing << missing << missing << QList<qint64>{0, 0, 0};
        QTest::newRow("zero") << StoreValue(0) << StoreValue(0) << StoreValue(0) << QList<qint64>{0, 0, 0};
        QTest::newRow("negative") << StoreValue(-4) << StoreValue(u"-2") << StoreValue(-1) << QList<qint64>{0, 0, 0};
        QTest::newRow("empty text") << StoreValue(u"") << StoreValue(u"") << StoreValue(u" ") << QList<qint64>{0, 0, 0};
        QTest::newRow("not a number") << StoreValue(u"abc") << StoreValue(u"x7") << StoreValue(makeList({u"3"_qs}))
                                      << QList<qint64>{0, 0, 0};
        QTest::newRow("leading number in text") << StoreValue(u"12 partidas") << StoreValue(u"7.9") << StoreValue(u"+3")
                                                << QList<qint64>{12, 7, 3};
        // Each column is its own counter: played is not won plus lost.
        QTest::newRow("played on its own") << StoreValue(9) << StoreValue(3) << StoreValue(2) << QList<qint64>{9, 3, 2};
        QTest::newRow("fewer played than won") << StoreValue(1) << StoreValue(5) << StoreValue(4) << QList<qint64>{1, 5, 4};
        QTest::newRow("large") << StoreValue(123456789) << StoreValue(98765) << StoreValue(0)
                               << QList<qint64>{123456789, 98765, 0};
        QTest::newRow("beyond 2^31") << StoreValue(qint64(3000000000)) << StoreValue(qint64(2147483648)) << StoreValue(1)
                                     << QList<qint64>{3000000000, 2147483648, 1};
        constexpr qint64 largest = std::numeric_limits<qint64>::max();
        QTest::newRow("largest") << StoreValue(largest) << StoreValue(largest - 1) << StoreValue(0)
                                 << QList<qint64>{largest, largest - 1, 0};
    }

    void showsTheStoredCounters()
    {
        QFETCH(StoreValue, played);
        QFETCH(StoreValue, won);
        QFETCH(StoreValue, lost);
        QFETCH(QList<qint64>, shown);

        GameHarness h;
        h.start();
        h.store().set(StoreKeys::gamesPlayed, played);
        h.store().set(StoreKeys::gamesWon, won);
        h.store().set(StoreKeys::gamesLost, lost);
        QVERIFY(h.tap(QStringLiteral("statisticsButton")));
        auto *screen = h.top<StatisticsScreen>();
        QVERIFY(screen);
        QVERIFY(h.showFrames()); // the chart is made once the page has been shown

        const QStringList columnNames{u"Total partidas"_qs, u"Partidas ganó"_qs, u"Partidas perdido"_qs};
        const QList<StatisticsColumn> items = screen->items();
        QCOMPARE(items.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(items.at(i).name, columnNames.at(i));
            QCOMPARE(items.at(i).count, shown.at(i));
        }

        // What the page draws: the columns in order, their names and the spoken summary.
        QQuickItem *chart = h.item(QStringLiteral("columnchart1"));
        QVERIFY(chart);
        QVERIFY(chart->isVisible() && chart->width() > 0 && chart->height() > 0);
        QAbstractSeries *series = nullptr;
        QVERIFY(QMetaObject::invokeMethod(chart, "series", Q_RETURN_ARG(QAbstractSeries *, series), Q_ARG(int, 0)));
        auto *columns = qobject_cast<QBarSeries *>(series);
        QVERIFY(columns);
        QCOMPARE(columns->count(), 1);
        const QBarSet *bars = columns->barSets().constFirst();
        QCOMPARE(bars->count(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(bars->at(i), double(shown.at(i)));
        // Each value, and every tick, in the page's own labels, as the axis writes them.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(h.item(QStringLiteral("value%1").arg(i))->property("text").toString(),
                     ChartAxis::compact(quint64(shown.at(i))));
        QCOMPARE(screen->axisLabels().size(), screen->axisTickCount());
        QCOMPARE(screen->axisLabels().first(), QStringLiteral("0"));
        auto *axis = qobject_cast<QBarCategoryAxis *>(columns->attachedAxes().value(0));
        QVERIFY(axis);
        // A narrow screen breaks the names into lines; they still read the same.
        QStringList shownNames = axis->categories();
        for (QString &name : shownNames)
            name.replace(u"<br>"_qs, u" "_qs).remove(QRegularExpression(u"<[^>]*>"_qs));
        QCOMPARE(shownNames, columnNames);

        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(chart);
        QVERIFY(spoken);
        QCOMPARE(spoken->role(), QAccessible::Chart);
        QCOMPARE(spoken->text(QAccessible::Name),
                 QStringLiteral("Total partidas: %1, Partidas ganó: %2, Partidas perdido: %3")
                     .arg(shown.at(0))
                     .arg(shown.at(1))
                     .arg(shown.at(2)));

        // Whole-number ticks only, with room above the tallest column for its label.
        const double top = screen->axisMax();
        const int intervals = screen->axisTickCount() - 1;
        QVERIFY(intervals >= 2 && intervals <= 6);
        QCOMPARE(std::fmod(top / intervals, 1.0), 0.0);
        QVERIFY(top > double(*std::max_element(shown.cbegin(), shown.cend())));

        // Leaving while the page is still up must not trouble its bindings.
        QVERIFY(h.tap(QStringLiteral("Back")));
        QVERIFY(h.item(QStringLiteral("statisticsButton")));
    }

    // Each column's value is drawn above it, on the board: the tallest
    // column leaves room for its label inside the plot, on the shortest
    // charts phones and tablets give.
    void valuesStandAboveTheirColumns_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("density");
        QTest::addColumn<QList<qint64>>("counts");
        const std::pair<QSize, int> devices[] = {
            {{480, 800}, 240}, {{800, 480}, 240}, {{2340, 1080}, 480}, {{1080, 1200}, 480}, {{2560, 1600}, 320}};
        const QList<qint64> counts[] = {{24, 15, 8}, {1, 1, 0}, {100, 0, 99}, {49, 48, 1}, {std::numeric_limits<qint64>::max(), 3000000000, 0}};
        for (const auto &[size, density] : devices)
            for (const QList<qint64> &c : counts)
                QTest::addRow("%dx%d@%d %lld-%lld-%lld", size.width(), size.height(), density, c[0], c[1], c[2])
                    << size << density << c;
    }

    void valuesStandAboveTheirColumns()
    {
        QFETCH(QSize, size);
        QFETCH(int, density);
        QFETCH(QList<qint64>, counts);
        GameHarness h({.size = size, .densityClass = density});
        h.start();
        h.store().set(StoreKeys::gamesPlayed, counts[0]);
        h.store().set(StoreKeys::gamesWon, counts[1]);
        h.store().set(StoreKeys::gamesLost, counts[2]);
        QVERIFY(h.tap(QStringLiteral("statisticsButton")));
        QVERIFY(h.showFrames());
        QQuickItem *chart = h.item(QStringLiteral("columnchart1"));
        QVERIFY(chart);
        QVERIFY(QQuickTest::qWaitForPolish(h.window()));
        QAbstractSeries *series = nullptr;
        QVERIFY(QMetaObject::invokeMethod(chart, "series", Q_RETURN_ARG(QAbstractSeries *, series), Q_ARG(int, 0)));
        auto *columns = qobject_cast<QBarSeries *>(series);
        QVERIFY(columns);

        const QRectF plot = chart->property("plotArea").toRectF();
        QVERIFY(plot.height() > 0);
        // Each value label above its column and inside the plot; the axis'
        // labels left of it, one above the other without touching.
        for (int i = 0; i < 3; ++i) {
            QQuickItem *label = h.item(QStringLiteral("value%1").arg(i));
            QVERIFY(label);
            const QRectF shown = label->mapRectToItem(chart, label->boundingRect());
            QPointF top;
            QVERIFY(QMetaObject::invokeMethod(chart, "mapToPosition", Q_RETURN_ARG(QPointF, top),
                                              Q_ARG(QPointF, QPointF(i, double(counts[i]))), Q_ARG(QAbstractSeries *, series)));
            QVERIFY2(shown.top() >= plot.top() && shown.bottom() <= top.y() + 0.5,
                     qPrintable(QStringLiteral("value %1 at %2..%3, plot from %4, column top %5")
                                    .arg(i)
                                    .arg(shown.top())
                                    .arg(shown.bottom())
                                    .arg(plot.top())
                                    .arg(top.y())));
            QVERIFY(shown.left() >= plot.left() - 1 && shown.right() <= plot.right() + 1);
        }
        QRectF below;
        for (QQuickItem *child : chart->childItems()) {
            const QString text = child->property("text").toString();
            if (!child->objectName().isEmpty() || !h.top<StatisticsScreen>()->axisLabels().contains(text))
                continue;
            const QRectF r = child->mapRectToItem(chart, child->boundingRect());
            QVERIFY2(r.left() >= 0 && r.right() <= plot.left(),
                     qPrintable(QStringLiteral("%1 at %2..%3, plot from %4").arg(text).arg(r.left()).arg(r.right()).arg(plot.left())));
            QVERIFY(!r.intersects(below));
            below = r;
        }
    }

    // Each category played and the words lost, as a run's games leave them:
    // two wins and a loss in one category, a game left half-way in another,
    // and the word of the day, which counts in none.
    void figuresByCategoryAndLostWords()
    {
        using namespace PlayerSteps;
        GameHarness h;
        h.start();
        h.store().set(StoreKeys::wordList(u"Laender"), makeList({"Chile", "Peru", "Cuba", "Malta", "Francia", "Italia", "Grecia",
                                                                 "Suecia", "Noruega", "Polonia"}));
        h.store().set(StoreKeys::wordList(u"Tiere"), makeList({"gato"}));
        h.random().setValues({0.05, 0.35, 0.65, 0.95});

        QVERIFY(h.tap("playButton") && tapRow(h, QStringLiteral("Países")));
        const QString first = winWord(h);
        const QString second = winWord(h);
        const QString lost = board(h)->board()->engine().word();
        QCOMPARE(loseWord(h), lost);
        QVERIFY2(first != second && second != lost, qPrintable(first + u' ' + second + u' ' + lost));
        h.advance(BoardScreen::answerDelay);
        QVERIFY(h.tap("neueRunde") && tapRow(h, QStringLiteral("Animales")));
        QVERIFY(tapLetters(h, {QStringLiteral("g")}));
        QVERIFY(h.tap("backBtn"));
        QVERIFY(h.tap("Back"));
        QVERIFY(h.tap("dailyButton"));
        loseWord(h);
        h.advance(BoardScreen::answerDelay);
        QVERIFY(h.tap("Back"));

        QVERIFY(h.tap("statisticsButton"));
        auto *screen = h.top<StatisticsScreen>();
        QVERIFY(screen);
        const QList<StatisticsLine> expected{{QStringLiteral("Países"), QStringLiteral("3 jugadas · 2 ganadas · 67 % · récord 2")},
                                             {QStringLiteral("Animales"), QStringLiteral("1 jugada · 0 ganadas · 0 % · récord 0")}};
        QCOMPARE(screen->categories(), expected);
        // The word lost at its tenth miss, as its list writes it; the one
        // left half-way and the day's are not among them.
        QCOMPARE(screen->lostWords().size(), 1);
        QCOMPARE(screen->lostWords().first().title.toLower(), lost);
        QCOMPARE(screen->lostWords().first().detail, QStringLiteral("Países"));

        // The chart stays where it stood; the lists are below it, a Tab away.
        QVERIFY(h.showFrames());
        QQuickItem *chart = h.item(QStringLiteral("columnchart1"));
        QQuickItem *figures = h.item(QStringLiteral("categoryFigures"));
        QVERIFY(chart && figures);
        QCOMPARE(h.focused(), chart);
        QVERIFY(figures->mapToScene(QPointF(0, 0)).y() >= h.window()->height() - 1);
        h.key(Qt::Key_Tab);
        QCOMPARE(h.focused(), figures);
        QVERIFY(QQuickTest::qWaitForPolish(h.window()));
        const QRectF shown = figures->mapRectToScene(QRectF(0, 0, figures->width(), figures->height()));
        QVERIFY2(shown.top() >= 0 && shown.bottom() <= h.window()->height(),
                 qPrintable(QStringLiteral("%1..%2").arg(shown.top()).arg(shown.bottom())));
        QVERIFY(h.spokenFocus().startsWith(QStringLiteral("Por categoría. Países: 3 jugadas, 2 ganadas, 67 %, récord 2.")));
    }

    // The lost words: newest first, the last 50 kept, 20 shown.
    void lostWordsAreBounded()
    {
        PersistentStore store;
        for (int i = 1; i <= 60; ++i)
            CategoryStatistics::noteLostWord(store, QStringLiteral("palabra%1").arg(i), i % 2 ? u"Tiere" : u"Mis cosas");
        QCOMPARE(store.get(StoreKeys::lostWords).list()->size(), 2 * CategoryStatistics::lostWordsKept);
        const QList<CategoryStatistics::LostWord> all = CategoryStatistics::lostWords(store, 100);
        QCOMPARE(all.size(), CategoryStatistics::lostWordsKept);
        QCOMPARE(all.first().word, QStringLiteral("palabra60"));
        QCOMPARE(all.first().category, QStringLiteral("Mis cosas"));
        QCOMPARE(all.last().word, QStringLiteral("palabra11"));
        QCOMPARE(all.last().category, QStringLiteral("Tiere"));
        QCOMPARE(CategoryStatistics::lostWords(store, StatisticsScreen::lostWordsShown).size(), 20);

        // A list the game did not write: its odd end is dropped, never read as a pair.
        store.set(StoreKeys::lostWords, makeList({"gato", "Tiere", "perro"}));
        QCOMPARE(CategoryStatistics::lostWords(store, 20).size(), 1);
        CategoryStatistics::noteLostWord(store, QStringLiteral("vaca"), u"Tiere");
        QCOMPARE(*store.get(StoreKeys::lostWords).list(), QStringList({"vaca", "Tiere", "gato", "Tiere"}));
    }

    void winRate_data()
    {
        QTest::addColumn<qint64>("played");
        QTest::addColumn<qint64>("won");
        QTest::addColumn<int>("rate");
        QTest::newRow("none") << qint64(0) << qint64(0) << -1;
        QTest::newRow("two of three") << qint64(3) << qint64(2) << 67;
        QTest::newRow("one of three") << qint64(3) << qint64(1) << 33;
        QTest::newRow("all") << qint64(7) << qint64(7) << 100;
        // Counters set by hand may disagree: never above 100.
        QTest::newRow("more won than played") << qint64(2) << qint64(5) << 100;
        QTest::newRow("largest") << std::numeric_limits<qint64>::max() << std::numeric_limits<qint64>::max() / 2 << 50;
    }
    void winRate()
    {
        QFETCH(qint64, played);
        QFETCH(qint64, won);
        QFETCH(int, rate);
        QCOMPARE((CategoryStatistics::Figures{played, won, 0}.winRate()), rate);
    }
};

QTEST_MAIN(tst_statistics)
#include "tst_statistics.moc"
