#include "GameHarness.h"
#include "PersistentStore.h"
#include "StatisticsScreen.h"
#include "StoreKeys.h"

#include <QAccessible>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QRegularExpression>
#include <QFontMetricsF>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include <algorithm>
#include <cmath>

Q_DECLARE_METATYPE(StoreValue)

// The statistics screen through its real page: what the counters show and
// what the chart draws.
class tst_statistics : public QObject
{
    Q_OBJECT

private slots:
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
        QVERIFY(columns->isLabelsVisible());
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
                     .arg(shown.at(0)).arg(shown.at(1)).arg(shown.at(2)));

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
        const QList<qint64> counts[] = {{24, 15, 8}, {1, 1, 0}, {100, 0, 99}, {49, 48, 1}};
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
        h.settle();
        QQuickItem *chart = h.item(QStringLiteral("columnchart1"));
        QVERIFY(chart);
        QVERIFY(QQuickTest::qWaitForPolish(h.window()));
        QAbstractSeries *series = nullptr;
        QVERIFY(QMetaObject::invokeMethod(chart, "series", Q_RETURN_ARG(QAbstractSeries *, series), Q_ARG(int, 0)));
        auto *columns = qobject_cast<QBarSeries *>(series);
        QVERIFY(columns);

        const QRectF plot = chart->property("plotArea").toRectF();
        QVERIFY(plot.height() > 0);
        const qreal tallest = double(*std::max_element(counts.cbegin(), counts.cend()));
        QPointF top;
        QVERIFY(QMetaObject::invokeMethod(chart, "mapToPosition", Q_RETURN_ARG(QPointF, top),
                                          Q_ARG(QPointF, QPointF(0, tallest)), Q_ARG(QAbstractSeries *, series)));
        const QFontMetricsF label(columns->barSets().constFirst()->labelFont());
        QVERIFY2(top.y() - plot.top() >= label.height(),
                 qPrintable(QStringLiteral("%1 px above the column, its label is %2 px high")
                                .arg(top.y() - plot.top()).arg(label.height())));
    }
};

QTEST_MAIN(tst_statistics)
#include "tst_statistics.moc"
