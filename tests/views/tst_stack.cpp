#include "Browser.h"
#include "PersistentStore.h"
#include "RandomSource.h"
#include "RatingService.h"
#include "Scheduler.h"
#include "Screen.h"
#include "ScreenStack.h"
#include "SoundPlayer.h"
#include "StoreKeys.h"
#include "TestContext.h"

#include <QPointer>
#include <QTest>

using namespace std::chrono_literals;

namespace {

QStringList journal;

// A screen that records its life and what it saw of the store when it began.
class Probe : public Screen
{
    Q_OBJECT
public:
    Probe(AppContext &c, QVariant v) : Screen(c, std::move(v), {QStringLiteral("Probe"), true, ScaleRule::ListWidth})
    {
        journal << QStringLiteral("construct ") + value().toString();
    }
    void initialize() override
    {
        Screen::initialize();
        seen = store().get(StoreKeys::editSelectionName).text();
        journal << QStringLiteral("initialize ") + value().toString();
    }
    void created() override { journal << QStringLiteral("created ") + value().toString(); }
    void addedToDisplay() override { journal << QStringLiteral("added ") + value().toString(); }
    bool backKey() override { return handlesBack; }
    void startTick() { tick = startRepeating(1000ms, [this] { ++ticks; }); }
    void stopTimers() override { tick.reset(); }

    QString seen;
    bool handlesBack = false;
    int ticks = 0;
    std::unique_ptr<TimerHandle> tick;
};

} // namespace

// The stack carries out requests after the asking handler, in order, and the
// device's back key goes to the top screen before the default.
class tst_stack : public QObject
{
    Q_OBJECT

    TestContext doubles;
    PersistentStore &store = doubles.store;
    ManualScheduler &clock = doubles.scheduler;
    ScreenMetrics &metrics = doubles.metrics;
    ScreenStack &stack = doubles.stack;

    Probe *top() { return qobject_cast<Probe *>(stack.top()); }
    static void settle() { QCoreApplication::sendPostedEvents(); QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

private slots:
    void init()
    {
        journal.clear();
    }
    void cleanup()
    {
        while (stack.depth() > 1) {
            stack.back();
            settle();
        }
    }

    void requestsWaitForTheHandler()
    {
        stack.open<Probe>(QStringLiteral("first"));
        settle();
        journal.clear();

        // Like the category editor: ask for a screen, then set what it must read.
        stack.open<Probe>(QStringLiteral("second"));
        store.set(StoreKeys::editSelectionName, QStringLiteral("WoerterTiere"));
        stack.replace<Probe>(QStringLiteral("third"));
        QCOMPARE(journal, QStringList());
        QCOMPARE(stack.depth(), 1);

        settle();
        QCOMPARE(journal, QStringList({"construct second", "initialize second", "created second", "added second",
                                       "construct third", "initialize third", "created third", "added third"}));
        QCOMPARE(stack.depth(), 2);
        QCOMPARE(top()->value().toString(), QStringLiteral("third"));
        QCOMPARE(top()->seen, QStringLiteral("WoerterTiere"));
        QCOMPARE(top()->scaleFactor(), metrics.width() / 1080.0);
    }

    void backKeyGoesToTheTopScreen()
    {
        stack.open<Probe>(QStringLiteral("below"));
        stack.open<Probe>(QStringLiteral("top"));
        settle();
        const int depth = stack.depth();
        top()->handlesBack = true;
        stack.backKey();
        settle();
        QCOMPARE(stack.depth(), depth);

        top()->handlesBack = false;
        stack.backKey();
        settle();
        QCOMPARE(stack.depth(), depth - 1);
        QCOMPARE(top()->value().toString(), QStringLiteral("below"));
    }

    void aLeavingScreenTakesItsTimersAlong()
    {
        stack.open<Probe>(QStringLiteral("game"));
        settle();
        QPointer<Probe> game = top();
        game->startTick();
        clock.advance(2s);
        QCOMPARE(game->ticks, 2);

        stack.replace<Probe>(QStringLiteral("result"));
        settle();
        QVERIFY(game.isNull()); // destroyed, and its stopwatch with it
        clock.advance(5s);
        QCOMPARE(clock.pendingCount(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_stack)
#include "tst_stack.moc"
