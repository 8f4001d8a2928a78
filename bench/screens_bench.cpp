// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Screen changes of the game, tapped from outside: the game walks through every
// move a player makes and, before each, prints where the tap goes; the runner
// (bench/screens.py) taps there through the X server and times the release to
// the first frame that shows the change, from the window's damage and pixels.
//
// Lines printed (coordinates are the screen's, whole pixels):
//   window ID
//   tap NAME DELAY_MS X Y W H [X Y W H ...]
//     the control to tap, then rectangles whose pixels may change without the
//     screen changing (the control's own press, a text cursor); DELAY_MS is
//     how long after the release the move is due (the wait after a lost game)
//   due NS
//     for a move due later: the CLOCK_MONOTONIC time at which its timer ran
//   end
//
// usage: bench_screens WIDTH HEIGHT
#include "Board.h"
#include "BoardScreen.h"
#include "FrameRecorder.h"
#include "GameApp.h"
#include "HangmanEngine.h"
#include "Launcher.h"
#include "MoveTrace.h"
#include "QmlModules.h"
#include "Scheduler.h"
#include "ScreenStack.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <functional>

namespace {

QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> queue{root};
    while (!queue.isEmpty()) {
        QQuickItem *item = queue.takeFirst();
        if (item->objectName() == name && item->isVisible())
            return item;
        queue.append(item->childItems());
    }
    return nullptr;
}

QChar base(const QString &letter)
{
    const QString d = letter.normalized(QString::NormalizationForm_D);
    return d.isEmpty() ? QChar() : d.at(0).toLower();
}

QString rectText(QQuickItem *item)
{
    const QPointF at = item->mapToGlobal(QPointF(0, 0));
    return QStringLiteral(" %1 %2 %3 %4").arg(qRound(at.x())).arg(qRound(at.y())).arg(qRound(item->width())).arg(qRound(item->height()));
}

// The game's timers, with the moment the wait after a lost game ends printed:
// Qt's coarse timers may run it some per cent early or late, so the runner
// times that move from here rather than from the tap.
class TimedScheduler final : public Scheduler
{
public:
    explicit TimedScheduler(std::unique_ptr<Scheduler> real) : m_real(std::move(real)) {}
    std::unique_ptr<TimerHandle> singleShot(std::chrono::milliseconds delay, Callback callback) override
    {
        if (delay != BoardScreen::answerDelay)
            return m_real->singleShot(delay, std::move(callback));
        return m_real->singleShot(delay, [callback = std::move(callback)] {
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::printf("due %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            std::fflush(stdout);
            MoveTrace::restart();
            callback();
        });
    }
    std::unique_ptr<TimerHandle> repeating(std::chrono::milliseconds interval, Callback callback) override
    {
        return m_real->repeating(interval, std::move(callback));
    }
    std::chrono::milliseconds now() const override { return m_real->now(); }

private:
    std::unique_ptr<Scheduler> m_real;
};

class Walk
{
public:
    Walk(GameApp &game, QQuickWindow *window)
        : m_game(game), m_window(window), m_stackView(findItem(window->contentItem(), QStringLiteral("screenStack")))
    {
        // Each step finds its control on the page on top, or plays what no
        // tap is measured for (the first nine misses, a typed word).
        auto tap = [this](const char *name, const char *control) {
            m_steps.push_back([=, this] { return tapOn(name, findItem(page(), QString::fromLatin1(control))); });
        };
        auto row = [this](const char *name, int index) {
            m_steps.push_back([=, this] { return tapOn(name, listRow(index)); });
        };
        tap("home>chooser", "playButton");
        row("chooser>game", 0);
        tap("game>chooser", "backBtn");
        row("chooser>game", 0);
        m_steps.push_back([this] { return loseGame("game>result"); });
        tap("result>chooser", "neueRunde");
        tap("chooser>home", "Back");
        tap("home>wordentry", "twoPlayerButton");
        m_steps.push_back([this] {
            if (QQuickItem *input = findItem(page(), QStringLiteral("txti1")))
                input->setProperty("text", QStringLiteral("casa"));
            return tapOn("wordentry>match", findItem(page(), QStringLiteral("button1")));
        });
        tap("match>home", "backBtn");
        tap("home>editor", "categoriesButton");
        row("editor>wordlist", 0);
        row("wordlist>newword", 0);
        tap("newword>wordlist", "Back");
        // The question before a list goes (or its words are put back), and
        // its "Cancelar": no move of the stack, a dialog over the list.
        m_steps.push_back([this] {
            QQuickItem *action = findItem(page(), QStringLiteral("borrarCategoria"));
            return dialogMove("wordlist>question", action ? action : findItem(page(), QStringLiteral("restaurarPalabras")), true);
        });
        m_steps.push_back([this] {
            return dialogMove("question>wordlist", shownControl(QStringLiteral("preguntaCancel")), false);
        });
        tap("wordlist>editor", "Back");
        tap("editor>home", "Back");
        tap("home>statistics", "statisticsButton");
        tap("statistics>home", "Back");
        tap("home>settings", "settingsButton");
        tap("settings>home", "Back");
        // The word of the day, lost, its summary and back home.
        tap("home>daily", "dailyButton");
        m_steps.push_back([this] { return loseGame("daily>summary"); });
        tap("summary>home", "Back");
    }

    void run()
    {
        std::printf("window %llu\n", static_cast<unsigned long long>(m_window->winId()));
        std::fflush(stdout);
        m_game.start();
        after(1500, [this] { next(); });
    }

private:
    QQuickItem *page() const { return m_stackView->property("currentItem").value<QQuickItem *>(); }

    // A control shown over the pages (in a dialog): anywhere in the window.
    QQuickItem *shownControl(const QString &name) const
    {
        for (QQuickItem *item : m_window->findChildren<QQuickItem *>(name))
            if (item->isVisible())
                return item;
        return nullptr;
    }

    QQuickItem *listRow(int index) const
    {
        QQuickItem *list = findItem(page(), QStringLiteral("myList"));
        QQuickItem *row = nullptr;
        if (list)
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index));
        return row;
    }

    void next()
    {
        if (m_step == m_steps.size()) {
            std::printf("end\n");
            std::fflush(stdout);
            finish(0);
        }
        if (!m_steps[m_step++]())
            return;
        // The move is done once its slide has run; the next tap waits a
        // little longer, as a player would, so nothing of it is left.
        PropertyWatch::when(m_stackView, "busy", true, [this] {
            PropertyWatch::when(m_stackView, "busy", false, [this] { after(700, [this] { next(); }); });
        });
    }

    bool tapOn(const char *name, QQuickItem *control, int delay = 0)
    {
        if (!control) {
            std::fprintf(stderr, "bench_screens: no control for %s\n", name);
            finish(1);
        }
        QString line = QStringLiteral("tap %1 %2").arg(QLatin1String(name)).arg(delay) + rectText(control)
                       + rectText(control);
        // A text field with the focus blinks its cursor.
        QQuickItem *focus = m_window->activeFocusItem();
        if (focus && focus != control && focus->inherits("QQuickTextInput"))
            line += rectText(focus);
        std::printf("%s\n", qPrintable(line));
        std::fflush(stdout);
        return true;
    }

    // A tap that opens (or closes) the page's question: the next tap waits
    // until it is open (or closed), and a little longer.
    bool dialogMove(const char *name, QQuickItem *control, bool opens)
    {
        QObject *question = page()->findChild<QObject *>(QStringLiteral("pregunta"));
        if (!question) {
            std::fprintf(stderr, "bench_screens: no question for %s\n", name);
            finish(1);
        }
        tapOn(name, control);
        PropertyWatch::when(question, opens ? "opened" : "visible", opens, [this] { after(700, [this] { next(); }); });
        return false;
    }

    // Nine misses played at once, then the tenth tapped: the result screen is
    // due 2500 ms after its release.
    bool loseGame(const char *name)
    {
        auto *screen = qobject_cast<BoardScreen *>(m_game.stack()->top());
        if (!screen) {
            std::fprintf(stderr, "bench_screens: no game screen\n");
            finish(1);
        }
        Board *board = screen->board();
        QString word;
        for (const QString &letter : board->engine().letters())
            word += base(letter);
        const QStringList keys = board->keyLetters();
        int tenth = -1;
        for (int i = 0; i < keys.size() && tenth < 0; ++i) {
            if (!board->isKeyShown(i) || word.contains(base(keys.at(i))))
                continue;
            if (board->engine().mistakes() < HangmanEngine::maxMistakes - 1)
                board->tapKey(i);
            else
                tenth = i;
        }
        if (tenth < 0) {
            std::fprintf(stderr, "bench_screens: no key left to miss with\n");
            finish(1);
        }
        const QString key = board->keyClipNames().at(tenth);
        // The ninth stage's clip plays out before the tap.
        after(1200, [this, key, name] {
            tapOn(name, findItem(page(), key), 2500);
            PropertyWatch::when(m_stackView, "busy", true, [this] {
                PropertyWatch::when(m_stackView, "busy", false, [this] { after(700, [this] { next(); }); });
            });
        });
        return false;
    }

    GameApp &m_game;
    QQuickWindow *m_window;
    QQuickItem *m_stackView;
    std::vector<std::function<bool()>> m_steps;
    size_t m_step = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    setDrawingDefaults(); // as the game does
    QApplication app(argc, argv);
    const int width = argc > 2 ? QByteArray(argv[1]).toInt() : 540;
    const int height = argc > 2 ? QByteArray(argv[2]).toInt() : 960;
    loadGameFonts();

    GameApp::Options options; // a store in memory only
    options.densityClass = width >= 1000 ? 480 : 240;
    GameApp::Services services = GameApp::systemServices(options);
    services.scheduler = std::make_unique<TimedScheduler>(std::move(services.scheduler));
    GameApp game(options, std::move(services));
    game.metrics()->setSize(width, height);
    game.prepareFirstScreen(app.devicePixelRatio()); // as the game does

    QQmlApplicationEngine engine;
    QQuickWindow *window = loadGameWindow(engine, QSize(width, height));
    if (!window)
        return 1;
    window->setPosition(0, 0);
    MoveTrace::install(window);

    Walk walk(game, window);
    walk.run();
    return app.exec();
}
