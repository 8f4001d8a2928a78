// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Browser.h"
#include "FileSizeLimit.h"
#include "PlatformDoubles.h"
#include "RatingService.h"
#include "Scheduler.h"
#include "SoundPlayer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

#include <sys/stat.h>

using namespace std::chrono_literals;

// What the sound player is handed in place of the QML sound effects.
class FakeEffects : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasOutput MEMBER hasOutput CONSTANT)
public:
    // The player receives a plain QObject pointer, so it has to reach hasOutput and play() by name
    // through the meta-object. Renaming either one here would cut the player off from the double.
    explicit FakeEffects(bool output) : hasOutput(output) {}
    // True stands for a win and false for a loss, in the order played.
    Q_INVOKABLE void play(bool won) { played.append(won); }
    bool hasOutput;
    QList<bool> played;
};

// The manual clock that every timer test relies on, and the rating prompt's
// conditions and memory.
class tst_platform : public QObject
{
    Q_OBJECT

    static QByteArray readFile(const QString &path)
    {
        // A file that cannot be opened gives an empty array, the same as an empty file. Tests that
        // compare contents first make sure that theirs is not empty.
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    // The effects are made with the first sound, once; without an output, or
    // once their owner has deleted them, the player stays silent.
    void soundEffectsMadeWithTheFirstSound()
    {
        int made = 0;
        // The QPointer turns null when the object is deleted, so the test can see the end of the
        // effects without owning them.
        QPointer<FakeEffects> effects;
        QtSoundPlayer player([&]() -> QObject * {
            ++made;
            effects = new FakeEffects(true);
            return effects;
        });
        QCOMPARE(made, 0);
        player.play(Sound::Win);
        player.play(Sound::Lose);
        QCOMPARE(made, 1);
        QCOMPARE(effects->played, QList<bool>({true, false}));
        // The player has to notice that its object is gone. The count staying at 1 shows that it
        // does not build new effects for the next sound either.
        delete effects.data(); // the engine went first
        player.play(Sound::Win);
        QCOMPARE(made, 1);
    }
    void noSoundWithoutAnOutput()
    {
        QPointer<FakeEffects> effects;
        QtSoundPlayer silent([&]() -> QObject * { return effects = new FakeEffects(false); });
        silent.play(Sound::Win);
        // No event loop runs in this test, so the object must really be deleted within play(); a
        // deleteLater() still waiting would leave the pointer set.
        QVERIFY(!effects); // let go at once
        // A factory may also return null. There is nothing to compare afterwards: the test passes
        // if play() returns.
        QtSoundPlayer nothing([]() -> QObject * { return nullptr; });
        nothing.play(Sound::Lose);
    }

    void manualClockFiresInTimeOrder()
    {
        ManualScheduler clock;
        QStringList fired;
        // The handles are kept in variables because a timer lives only as long as its handle.
        auto late = clock.singleShot(2500ms, [&] { fired << QStringLiteral("late"); });
        auto tick = clock.repeating(1000ms, [&] { fired << QStringLiteral("tick"); });
        auto early = clock.singleShot(800ms, [&] { fired << QStringLiteral("early"); });
        // Started in the order late, tick, early, the timers must fire by due time: 800, 1000,
        // 2000 and 2500 ms. The next tick would come at 3000 ms, beyond the 2600 advanced.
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
        // The reset destroys the timer while its callback is still running, so the clock must not
        // touch that timer afterwards. One run at 10 ms adds 1 and the other timer adds 10 at 15
        // ms, making 11; a repeating timer left alive would have brought it to 20.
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
        QTRY_COMPARE_WITH_TIMEOUT(fired, 1, 10000);
        // Had it not dropped itself, it would fire again at its next tick:
        // a second timer of the same interval, started after the first fired,
        // fires no sooner than that tick.
        int later = 0;
        auto witness = scheduler.singleShot(1ms, [&] { ++later; });
        QTRY_COMPARE_WITH_TIMEOUT(later, 1, 10000);
        QCoreApplication::processEvents();
        QCOMPARE(fired, 1);
    }

    void ratingConditions()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("rating.json"));
        RecordingBrowser browser;
        {
            // The block ends the life of the first service before the second one opens the same
            // file, as a restart of the app would.
            LocalRatingService rating(file, QStringLiteral("https://store.test/app?id=%1"), browser);
            QVERIFY(!rating.isSupported());
            rating.initialize();
            rating.setEventsUntilPrompt(3);
            rating.setStoreIdentifier(QStringLiteral("es.juego&x"));
            rating.setAutomaticPrompt(true);
            QSignalSpy shown(&rating, &RatingService::dialogShown);
            // With a threshold of 3, two events are not enough. The third meets the conditions,
            // and the automatic prompt opens the dialog once.
            rating.significantEvent();
            rating.significantEvent();
            QVERIFY(!rating.conditionsMet());
            rating.significantEvent();
            QVERIFY(rating.conditionsMet());
            QCOMPARE(shown.count(), 1);
            QVERIFY(rating.dialogVisible());

            // Later sets the count back to 0 and closes the dialog. The two events after it are
            // saved and are the 2 that the next service reads.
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
        // The automatic prompt is not switched on for this service, so the test opens the dialog
        // itself before it rates.
        again.showDialog();
        again.rate();
        // The & of the identifier must arrive as %26. Left as it is, it would end the id parameter
        // and the store would be asked for es.juego.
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
        // The threshold is 1, so without the refusal the first of these events would already meet
        // the conditions again.
        for (int i = 0; i < 20; ++i)
            rating.significantEvent();
        QVERIFY(!rating.conditionsMet());
        QVERIFY(browser.opened.isEmpty());
    }
    // Counts at the largest number stay there; nothing overflows.
    void ratingCountsStopAtTheLargest()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("rating.json"));
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // 1e300 does not fit into an int and has to be cut to the largest one while loading.
            // The launches already stand at that number, so adding one more would overflow.
            f.write(R"({"events": 1e300, "launches": 2147483647, "rated": false, "declined": false})");
        }
        RecordingBrowser browser;
        LocalRatingService rating(file, QStringLiteral("https://store.test/%1"), browser);
        rating.initialize();
        rating.launched();
        rating.significantEvent();
        QCOMPARE(rating.events(), std::numeric_limits<int>::max());
        const QJsonObject state = QJsonDocument::fromJson(readFile(file)).object();
        // toInt() gives 0 for a number outside the range of int, so this also fails if a larger
        // value was written.
        QCOMPARE(state.value(QStringLiteral("launches")).toInt(), std::numeric_limits<int>::max());
    }

    // A state file that is not a regular file is neither read nor replaced:
    // a FIFO would block the start, /dev/zero would be read for ever.
    void ratingFileThatIsNotRegular_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << QStringLiteral("fifo");
        QTest::newRow("link to /dev/zero") << QStringLiteral("zero");
        QTest::newRow("directory") << QStringLiteral("dir");
    }
    void ratingFileThatIsNotRegular()
    {
        // The odd entry is made before the service starts, so initialize() is the first to meet
        // it, and the counts that follow would each be a reason to replace it.
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("rating.json"));
        if (kind == u"fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        else if (kind == u"zero")
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), file));
        else
            QVERIFY(QDir().mkdir(file));
        RecordingBrowser browser;
        LocalRatingService rating(file, QStringLiteral("https://store.test/%1"), browser);
        rating.initialize();
        rating.setEventsUntilPrompt(2);
        rating.launched();
        rating.significantEvent();
        rating.significantEvent();
        QVERIFY(rating.conditionsMet()); // counted in memory
        const QFileInfo after(file);
        // Each kind is recognised by what it must still be. The FIFO has no test of its own in
        // QFileInfo and is known by being neither file, directory nor link.
        QVERIFY(kind == u"fifo"   ? !after.isFile() && !after.isDir() && !after.isSymLink()
                : kind == u"zero" ? after.isSymLink() && after.symLinkTarget() == QStringLiteral("/dev/zero")
                                  : after.isDir());
        // One entry means that no temporary file was left beside it. QDir::System is needed here,
        // as Qt does not list a FIFO without it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).size(), 1);
    }

    // A count that cannot be written keeps the old file and is written with the next one.
    void ratingSaveThatCannotComplete()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("rating.json"));
        RecordingBrowser browser;
        LocalRatingService rating(file, QStringLiteral("https://store.test/%1"), browser);
        rating.initialize();
        rating.launched();
        // launched() has already saved, so there is an old content that the failing write could
        // damage.
        const QByteArray before = readFile(file);
        QVERIFY(!before.isEmpty());
        {
            // The limit holds while this object lives, so just the one save inside the block
            // fails; the state does not fit into so small a file.
            const FileSizeLimit full(10);
            rating.significantEvent();
        }
        QCOMPARE(readFile(file), before);
        // The directory must hold the old file alone, with no half-written temporary one next to
        // it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"rating.json"}));
        rating.significantEvent();
        // The event whose save failed was still counted in memory, so the next save writes 2 and
        // not 1.
        QCOMPARE(QJsonDocument::fromJson(readFile(file)).object().value(QStringLiteral("events")).toInt(), 2);
    }
};

// No window is needed, but the Qt timer test needs an event loop, which the core application made
// here provides.
QTEST_GUILESS_MAIN(tst_platform)
#include "tst_platform.moc"
