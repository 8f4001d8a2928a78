// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PersistentStore.h"
#include "Scheduler.h"
#include "Screen.h"
#include "ScreenStack.h"
#include "StoreKeys.h"
#include "TestContext.h"

#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

namespace {

QStringList journal;

// A screen that records its life and what it saw of the store when it began.
class Probe : public Screen
{
    Q_OBJECT
public:
    Probe(AppContext &c, QVariant v) : Screen(c, std::move(v), {ScreenId::Home, QStringLiteral("Probe"), true, ScaleRule::ListWidth})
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
    void startTick()
    {
        tick = startRepeating(1000ms, [this] { ++ticks; });
    }
    void stopTimers() override
    {
        journal << QStringLiteral("leave ") + value().toString();
        tick.reset();
    }

    QString seen;
    bool handlesBack = false;
    int ticks = 0;
    std::unique_ptr<TimerHandle> tick;
};

// Kinds of screen, named by a letter; H is opened first and so is the root.
class ProbeH : public Probe
{
    Q_OBJECT public : using Probe::Probe;
};
class ProbeA : public Probe
{
    Q_OBJECT public : using Probe::Probe;
};
class ProbeB : public Probe
{
    Q_OBJECT public : using Probe::Probe;
};
class ProbeC : public Probe
{
    Q_OBJECT public : using Probe::Probe;
};
class ProbeD : public Probe
{
    Q_OBJECT public : using Probe::Probe;
};

ScreenStack::Factory kind(QChar letter)
{
    switch (letter.unicode()) {
    case 'H': return ScreenStack::make<ProbeH>();
    case 'A': return ScreenStack::make<ProbeA>();
    case 'B': return ScreenStack::make<ProbeB>();
    case 'C': return ScreenStack::make<ProbeC>();
    default: return ScreenStack::make<ProbeD>();
    }
}

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The stack's screens by their values, bottom first.
QString values(const ScreenStack &stack)
{
    QStringList v;
    for (int i = 0; i < stack.depth(); ++i)
        v << stack.at(i)->value().toString();
    return v.join(u' ');
}

// Builds the stack from the home screen: "H A B" opens A and B on top of it;
// "A B" has the home screen replaced by A first, as its buttons do.
void build(ScreenStack &stack, const QString &shown)
{
    const QStringList v = shown.split(u' ', Qt::SkipEmptyParts);
    stack.openWith(kind(u'H'), QStringLiteral("H"));
    for (qsizetype i = 0; i < v.size(); ++i) {
        if (i == 0 && v[i] != u"H")
            stack.replaceWith(kind(v[i].at(0)), v[i]);
        else if (i > 0)
            stack.openWith(kind(v[i].at(0)), v[i]);
    }
    settle();
}

// Opens five kinds on top of each other, one more than the bound.
int overflow()
{
    TestContext doubles;
    build(doubles.stack, QStringLiteral("H A B C D"));
    return 0;
}

} // namespace

// The stack carries out requests after the asking handler, in order, keeps
// one screen of each kind, and the device's back key goes to the top screen
// before the default.
class tst_stack : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        journal.clear();
    }

    void requestsWaitForTheHandler()
    {
        TestContext doubles;
        ScreenStack &stack = doubles.stack;
        build(stack, QStringLiteral("H"));
        journal.clear();

        // Like the category editor: ask for a screen, then set what it must read.
        stack.openWith(kind(u'A'), QStringLiteral("A"));
        doubles.store.set(StoreKeys::editSelectionName, QStringLiteral("WoerterTiere"));
        stack.replaceWith(kind(u'B'), QStringLiteral("B"));
        QCOMPARE(journal, QStringList());
        QCOMPARE(stack.depth(), 1);

        settle();
        QCOMPARE(journal, QStringList({"construct A", "initialize A", "created A", "added A",
                                       "construct B", "leave A", "initialize B", "created B", "added B"}));
        QCOMPARE(values(stack), QStringLiteral("H B"));
        auto *top = qobject_cast<Probe *>(stack.top());
        QCOMPARE(top->seen, QStringLiteral("WoerterTiere"));
        QCOMPARE(top->scaleFactor(), doubles.metrics.width() / 1080.0);
    }

    // A screen of a kind already on the stack stands where the older one
    // stood; the older one and everything above it leave, the top first,
    // after the new one is made and before it reads the store.
    void oneScreenOfEachKind_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<QString>("incoming");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("left");

        QTest::newRow("open, a new kind") << "A B" << false << "C"
                                          << "A B C"
                                          << "";
        QTest::newRow("open, a kind beneath") << "A B C" << false << "B2"
                                              << "A B2"
                                              << "C B";
        QTest::newRow("open, the top's kind") << "A B" << false << "B2"
                                              << "A B2"
                                              << "B";
        QTest::newRow("open, the bottom's kind") << "A B C" << false << "A2"
                                                 << "A2"
                                                 << "C B A";
        QTest::newRow("replace, a new kind") << "A B" << true << "C"
                                             << "A C"
                                             << "B";
        QTest::newRow("replace, the kind beneath") << "A B" << true << "A2"
                                                   << "A2"
                                                   << "B A";
        QTest::newRow("replace, the top's kind") << "A B" << true << "B2"
                                                 << "A B2"
                                                 << "B";
        QTest::newRow("replace, a kind two beneath") << "A B C" << true << "A2"
                                                     << "A2"
                                                     << "C B A";
        QTest::newRow("replace, the only screen") << "A" << true << "B"
                                                  << "B"
                                                  << "A";
        // The home screen was at the bottom before anything replaced it.
        QTest::newRow("replaced by home") << "A B" << true << "H2"
                                          << "H2"
                                          << "B A";
        QTest::newRow("home opened") << "A B" << false << "H2"
                                     << "H2"
                                     << "B A";
        QTest::newRow("home on home") << "H" << true << "H2"
                                      << "H2"
                                      << "H";
        QTest::newRow("on top of home") << "H A" << false << "B"
                                        << "H A B"
                                        << "";
    }
    void oneScreenOfEachKind()
    {
        QFETCH(QString, before);
        QFETCH(bool, replace);
        QFETCH(QString, incoming);
        QFETCH(QString, after);
        QFETCH(QString, left);

        TestContext doubles;
        ScreenStack &stack = doubles.stack;
        build(stack, before);
        QCOMPARE(values(stack), before);
        QList<QPointer<Screen>> screens;
        for (int i = 0; i < stack.depth(); ++i)
            screens << stack.at(i);
        journal.clear();

        QSignalSpy opened(&stack, &ScreenStack::opened);
        QSignalSpy replaced(&stack, &ScreenStack::replaced);
        if (replace)
            stack.replaceWith(kind(incoming.at(0)), incoming);
        else
            stack.openWith(kind(incoming.at(0)), incoming);
        settle();

        QCOMPARE(values(stack), after);
        QStringList expected{QStringLiteral("construct ") + incoming};
        const QStringList leaving = left.split(u' ', Qt::SkipEmptyParts);
        for (const QString &v : leaving)
            expected << QStringLiteral("leave ") + v;
        expected << QStringLiteral("initialize ") + incoming << QStringLiteral("created ") + incoming
                 << QStringLiteral("added ") + incoming;
        QCOMPARE(journal, expected);

        // The window is told how many pages stay beneath the new one.
        QSignalSpy &told = replace ? replaced : opened;
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().at(1).toInt(), stack.depth() - 1);
        QCOMPARE((replace ? opened : replaced).size(), 0);

        // Without a window, the released screens are destroyed at once.
        for (const QPointer<Screen> &screen : screens)
            QCOMPARE(screen.isNull(), leaving.contains(before.split(u' ').at(screens.indexOf(screen))));
    }

    void backKeyGoesToTheTopScreen()
    {
        TestContext doubles;
        ScreenStack &stack = doubles.stack;
        build(stack, QStringLiteral("H A B"));
        auto *top = qobject_cast<Probe *>(stack.top());
        top->handlesBack = true;
        stack.backKey();
        settle();
        QCOMPARE(values(stack), QStringLiteral("H A B"));

        top->handlesBack = false;
        stack.backKey();
        settle();
        QCOMPARE(values(stack), QStringLiteral("H A"));
    }

    // After a screen took an older one's place, the back key finds no stale
    // screen beneath it.
    void backKeyFindsNoStaleScreen()
    {
        TestContext doubles;
        ScreenStack &stack = doubles.stack;
        build(stack, QStringLiteral("A B C"));
        stack.replaceWith(kind(u'A'), QStringLiteral("A2"));
        settle();
        QCOMPARE(values(stack), QStringLiteral("A2"));
        stack.backKey();
        settle();
        QCOMPARE(stack.depth(), 1);
        QVERIFY(qobject_cast<ProbeH *>(stack.top()));
    }

    // The back key's default on a lone screen: a screen that took the home
    // screen's place leads to a new home screen, which is alone again; on
    // the home screen the game steps aside and the stack stays.
    void backKeyOnALoneScreen_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("left"); // the screens that went
        QTest::addColumn<bool>("newHome");
        QTest::newRow("home") << "H"
                              << "" << false;
        QTest::newRow("in home's place") << "A"
                                         << "A" << true;
        QTest::newRow("on top of home") << "H A"
                                        << "A" << false;
        QTest::newRow("on top of one in home's place") << "A B"
                                                       << "B" << false;
    }
    void backKeyOnALoneScreen()
    {
        QFETCH(QString, before);
        QFETCH(QString, left);
        QFETCH(bool, newHome);

        TestContext doubles;
        ScreenStack &stack = doubles.stack;
        build(stack, before);
        Screen *bottom = stack.at(0);
        journal.clear();
        QSignalSpy replaced(&stack, &ScreenStack::replaced);
        QSignalSpy wentBack(&stack, &ScreenStack::wentBack);
        stack.backKey();
        settle();

        QCOMPARE(journal.filter(QStringLiteral("leave ")), left.isEmpty() ? QStringList() : QStringList{"leave " + left});
        QVERIFY(qobject_cast<ProbeH *>(stack.at(0)) || !newHome);
        QCOMPARE(replaced.size(), newHome ? 1 : 0);
        QCOMPARE(wentBack.size(), before.contains(u' ') ? 1 : 0);
        if (newHome) {
            QCOMPARE(stack.depth(), 1);
            QVERIFY(stack.top() != bottom);
            QCOMPARE(journal.first(), QStringLiteral("construct ")); // the home screen takes no value
        } else {
            QCOMPARE(stack.top(), bottom);
        }
    }

    void aLeavingScreenTakesItsTimersAlong()
    {
        TestContext doubles;
        ScreenStack &stack = doubles.stack;
        build(stack, QStringLiteral("H A"));
        QPointer<Probe> game = qobject_cast<Probe *>(stack.top());
        game->startTick();
        doubles.scheduler.advance(2s);
        QCOMPARE(game->ticks, 2);

        stack.replaceWith(kind(u'B'), QStringLiteral("result"));
        settle();
        QVERIFY(game.isNull()); // destroyed, and its stopwatch with it
        doubles.scheduler.advance(5s);
        QCOMPARE(doubles.scheduler.pendingCount(), 0);
    }

    // Deeper than any journey goes is a fault the debug build stops at.
    void depthIsBounded()
    {
#ifdef QT_NO_DEBUG
        QSKIP("the bound is asserted in debug builds only");
#else
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TST_STACK_OVERFLOW"), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QVERIFY2(child.readAllStandardError().contains("more than maxDepth"), "not the stack's own assertion");
#endif
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("TST_STACK_OVERFLOW"))
        return overflow();
    tst_stack test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_stack.moc"
