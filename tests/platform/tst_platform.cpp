#include "Browser.h"
#include "RatingService.h"
#include "Scheduler.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

// The manual clock that every timer test relies on, and the rating prompt's
// conditions and memory.
class tst_platform : public QObject
{
    Q_OBJECT

private slots:
    void manualClockFiresInTimeOrder()
    {
        ManualScheduler clock;
        QStringList fired;
        auto late = clock.singleShot(2500ms, [&] { fired << QStringLiteral("late"); });
        auto tick = clock.repeating(1000ms, [&] { fired << QStringLiteral("tick"); });
        auto early = clock.singleShot(800ms, [&] { fired << QStringLiteral("early"); });
        clock.advance(2600ms);
        QCOMPARE(fired, QStringList({"early", "tick", "tick", "late"}));
        QCOMPARE(clock.pendingCount(), 1); // only the repeating one can fire again
    }

    void droppingTheHandleCancels()
    {
        ManualScheduler clock;
        int fired = 0;
        std::unique_ptr<TimerHandle> handle = clock.singleShot(100ms, [&] { ++fired; });
        handle.reset();
        clock.advance(1s);
        QCOMPARE(fired, 0);

        // A callback may drop its own timer, and the next one still runs.
        std::unique_ptr<TimerHandle> self;
        self = clock.repeating(10ms, [&] { ++fired; self.reset(); });
        auto other = clock.singleShot(15ms, [&] { fired += 10; });
        clock.advance(100ms);
        QCOMPARE(fired, 11);
    }

    void qtTimerMayDropItselfWhileFiring()
    {
        QtScheduler scheduler;
        int fired = 0;
        std::unique_ptr<TimerHandle> self;
        self = scheduler.repeating(1ms, [&] { ++fired; self.reset(); });
        QTRY_COMPARE_WITH_TIMEOUT(fired, 1, 1000);
        QTest::qWait(20);
        QCOMPARE(fired, 1);
    }

    void ratingConditions()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("rating.json"));
        RecordingBrowser browser;
        {
            LocalRatingService rating(file, QStringLiteral("https://store.test/app?id=%1"), browser);
            QVERIFY(!rating.isSupported());
            rating.initialize();
            rating.setEventsUntilPrompt(3);
            rating.setStoreIdentifier(QStringLiteral("es.juego&x"));
            rating.setAutomaticPrompt(true);
            QSignalSpy shown(&rating, &RatingService::dialogShown);
            rating.significantEvent();
            rating.significantEvent();
            QVERIFY(!rating.conditionsMet());
            rating.significantEvent();
            QVERIFY(rating.conditionsMet());
            QCOMPARE(shown.count(), 1);
            QVERIFY(rating.dialogVisible());

            rating.later(); // asks again after as many events as before
            QVERIFY(!rating.dialogVisible());
            QVERIFY(!rating.conditionsMet());
            rating.significantEvent();
            rating.significantEvent();
        }
        // The counts live in the service's own file, across starts.
        LocalRatingService again(file, QStringLiteral("https://store.test/app?id=%1"), browser);
        again.initialize();
        again.setEventsUntilPrompt(3);
        again.setStoreIdentifier(QStringLiteral("es.juego&x"));
        QCOMPARE(again.events(), 2);
        again.significantEvent();
        QVERIFY(again.conditionsMet());
        again.showDialog();
        again.rate();
        QCOMPARE(browser.opened, QList<QUrl>({QUrl(QStringLiteral("https://store.test/app?id=es.juego%26x"))}));
        QVERIFY(!again.conditionsMet());
    }

    void declinedNeverAsksAgain()
    {
        RecordingBrowser browser;
        LocalRatingService rating(QString(), QStringLiteral("https://store.test/%1"), browser);
        rating.initialize();
        rating.setEventsUntilPrompt(1);
        rating.significantEvent();
        rating.showDialog();
        rating.decline();
        for (int i = 0; i < 20; ++i)
            rating.significantEvent();
        QVERIFY(!rating.conditionsMet());
        QVERIFY(browser.opened.isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_platform)
#include "tst_platform.moc"
