// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Frame pacing of the game: the time between swapped frames while (a) the
// chooser's list scrolls after a swipe, (b) a game page slides in over the
// chooser and (c) the gallows clip plays its last stage (ten frames, the
// whole figure on the board). One line per part, read by bench/frames.py.
//
// usage: bench_frames WIDTH HEIGHT
#include "Board.h"
#include "BoardScreen.h"
#include "FrameRecorder.h"
#include "GameApp.h"
#include "HangmanEngine.h"
#include "Launcher.h"
#include "PersistentStore.h"
#include "QmlModules.h"
#include "ScreenStack.h"
#include "StoreKeys.h"

#include <QApplication>
#include <QMouseEvent>
#include <QQmlApplicationEngine>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> queue{root};
    while (!queue.isEmpty()) {
        QQuickItem *item = queue.takeFirst();
        if (item->objectName() == name)
            return item;
        queue.append(item->childItems());
    }
    return nullptr;
}

// The base letter of a key or of a letter of the word: "Á" and "á" give "a".
QChar base(const QString &letter)
{
    const QString d = letter.normalized(QString::NormalizationForm_D);
    return d.isEmpty() ? QChar() : d.at(0).toLower();
}

class Bench
{
public:
    Bench(GameApp &game, QQmlEngine &engine, QQuickWindow *window)
        : m_game(game), m_engine(engine), m_window(window), m_recorder(window),
          m_stackView(findItem(window->contentItem(), QStringLiteral("screenStack")))
    {
    }

    // Home, then the chooser, then the three parts one after the other.
    void run()
    {
        m_game.start();
        after(800, [this] {
            QMetaObject::invokeMethod(m_game.stack()->top(), "play");
            afterSlide([this] { after(300, [this] { scroll(); }); });
        });
    }

private:
    // A quick upward swipe over the list, then the flick running out.
    void scroll()
    {
        QQuickItem *list = findItem(currentPage(), QStringLiteral("myList"));
        if (!list)
            return fail("no list on the chooser");
        const QPointF from = list->mapToScene(QPointF(list->width() / 2, list->height() * 0.8));
        const qreal step = list->height() * 0.04;
        m_recorder.start();
        m_pressTime.start();
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        auto moves = std::make_shared<int>(0);
        auto *timer = new QTimer(m_window);
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, m_window, [=, this] {
            ++*moves;
            const QPointF at = from - QPointF(0, step * *moves);
            if (*moves <= 10) {
                send(QEvent::MouseMove, at, Qt::NoButton);
                return;
            }
            timer->deleteLater();
            send(QEvent::MouseButtonRelease, at - QPointF(0, step), Qt::LeftButton);
            if (!list->property("moving").toBool())
                return fail("the swipe did not scroll the list");
            PropertyWatch::when(list, "moving", false, [=, this] {
                after(100, [=, this] {
                    m_recorder.stop();
                    m_recorder.print("scroll");
                    QMetaObject::invokeMethod(list, "positionViewAtBeginning");
                    after(300, [this] { slide(); });
                });
            });
        });
        timer->start(16);
    }

    // A tap on the first row: the game page slides in from the right.
    void slide()
    {
        m_recorder.start();
        QMetaObject::invokeMethod(m_game.stack()->top(), "choose", Q_ARG(int, 0));
        afterSlide([this] {
            after(100, [this] {
                m_recorder.stop();
                m_recorder.print("slide");
                after(300, [this] { missUpToLastStage(); });
            });
        });
    }

    // Nine misses, each stage played out, then the tenth measured.
    void missUpToLastStage()
    {
        auto *screen = qobject_cast<BoardScreen *>(m_game.stack()->top());
        if (!screen)
            return fail("no game screen");
        const int misses = screen->board()->engine().mistakes();
        if (misses == HangmanEngine::maxMistakes - 1) {
            m_pacer.reset(startPacer(m_engine, m_window));
            after(300, [this, screen] {
                m_recorder.start();
                if (!miss(screen))
                    return;
                PropertyWatch::when(screen->board()->gallowsClip(), "playing", false, [this] {
                    after(100, [this] {
                        m_recorder.stop();
                        m_recorder.print("clip");
                        finish(0);
                    });
                });
            });
            return;
        }
        if (!miss(screen))
            return;
        PropertyWatch::when(screen->board()->gallowsClip(), "playing", false, [this] { after(50, [this] { missUpToLastStage(); }); });
    }

    // Taps a key whose letter is not in the word.
    bool miss(BoardScreen *screen)
    {
        QString word;
        for (const QString &letter : screen->board()->engine().letters())
            word += base(letter);
        const QStringList keys = screen->board()->keyLetters();
        for (int i = 0; i < keys.size(); ++i) {
            if (!screen->board()->isKeyShown(i) || word.contains(base(keys.at(i))))
                continue;
            const int before = screen->board()->engine().mistakes();
            screen->board()->tapKey(i);
            if (screen->board()->engine().mistakes() == before + 1)
                return true;
        }
        fail("no key left to miss with");
        return false;
    }

    // Once the stack view has started and finished its transition.
    void afterSlide(std::function<void()> then)
    {
        PropertyWatch::when(m_stackView, "busy", true, [this, then] {
            PropertyWatch::when(m_stackView, "busy", false, then);
        });
    }

    QQuickItem *currentPage() const { return m_stackView->property("currentItem").value<QQuickItem *>(); }

    void send(QEvent::Type type, QPointF at, Qt::MouseButton button)
    {
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, m_window->mapToGlobal(at), button, buttons, Qt::NoModifier);
        event.setTimestamp(ulong(m_pressTime.elapsed()) + 1000);
        QCoreApplication::sendEvent(m_window, &event);
    }

    void fail(const char *why)
    {
        std::fprintf(stderr, "bench_frames: %s\n", why);
        finish(1);
    }

    GameApp &m_game;
    QQmlEngine &m_engine;
    QQuickWindow *m_window;
    FrameRecorder m_recorder;
    QQuickItem *m_stackView;
    QElapsedTimer m_pressTime;
    std::unique_ptr<QQuickItem> m_pacer;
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
    GameApp game(options, GameApp::systemServices(options));
    game.metrics()->setSize(width, height);

    // A player with many categories of their own, so the chooser scrolls on
    // the tallest screen too.
    QStringList own;
    for (int i = 1; i <= 60; ++i)
        own.append(QStringLiteral("Mi categoría %1").arg(i));
    game.store().set(StoreKeys::ownCategoryNames, makeList(own));

    QQmlApplicationEngine engine;
    QQuickWindow *window = loadGameWindow(engine, QSize(width, height));
    if (!window)
        return 1;

    Bench bench(game, engine, window);
    bench.run();
    return app.exec();
}
