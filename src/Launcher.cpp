// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Launcher.h"

#include "CommandLine.h"
#include "Config.h"
#include "DataFile.h"
#include "GameApp.h"
#include "GameLock.h"
#include "PersistentStore.h"
#include "ProcessClock.h"
#include "QtTranslations.h"
#include "ScaleFit.h"
#include "ScreenCatalog.h"
#include "ScreenStack.h"
#include "SecretFieldAccessible.h"
#include "Termination.h"
#include "WordImport.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImageWriter>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QSize>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <mutex>
#include <optional>
#include <thread>

namespace {

int qmlWarnings = 0;
QtMessageHandler previousHandler = nullptr;

void countWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        ++qmlWarnings;
    if (previousHandler)
        previousHandler(type, context, message);
}

// Shows every screen once, one after the other, then quits.
void runSelfTest(ScreenStack &stack, QQuickWindow *window)
{
    auto entries = std::make_shared<std::vector<CatalogEntry>>(screenCatalog());
    auto next = std::make_shared<std::function<void(size_t)>>();
    *next = [&stack, window, entries, next](size_t index) {
        if (index == entries->size()) {
            std::fprintf(stdout, "self-test: %zu screens, %d warnings\n", entries->size(), qmlWarnings);
            QCoreApplication::exit(qmlWarnings == 0 && window ? 0 : 1);
            return;
        }
        const CatalogEntry &entry = entries->at(index);
        stack.replaceWith(entry.factory, entry.sampleValue);
        QTimer::singleShot(50, [next, index] { (*next)(index + 1); });
    };
    QTimer::singleShot(0, [next] { (*next)(0); });
}

// Encodes the whole picture first, then replaces the file, so that a full
// disk leaves no cut picture behind.
bool writeScreenshot(const QImage &image, const QString &path, QString *error)
{
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, suffix.isEmpty() ? QByteArrayLiteral("png") : suffix);
    if (!writer.write(image)) {
        *error = writer.errorString();
        return false;
    }
    return DataFile::replace(path, bytes, error);
}

// Where the game keeps its data: a screenshot shows a first start, and never
// touches the player's own files, in a directory of its own (made here); the
// self-test plays with a store that never reaches the disk (none). Empty
// optional when the screenshot's directory could not be made.
std::optional<QString> chooseDataDir(const CommandLine &line, std::optional<QTemporaryDir> &shotDir)
{
    if (line.selfTest)
        return QString();
    if (!line.screenshotFile.isEmpty() && line.dataDir.isEmpty()) {
        shotDir.emplace(QDir(QDir::tempPath()).filePath(QStringLiteral("ahorcado-screenshot-XXXXXX")));
        if (!shotDir->isValid()) {
            std::fprintf(stderr, "ahorcado: cannot make a data directory for the screenshot: %s\n",
                         qPrintable(shotDir->errorString()));
            return std::nullopt;
        }
        return shotDir->path();
    }
    return !line.dataDir.isEmpty() ? line.dataDir : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// One game per data directory, decided before the store is read: takes the
// lock, or hands the game that holds it what this one was asked for. An exit
// code when this copy is to end; otherwise it plays, without saving where
// whether another copy runs cannot be known.
std::optional<int> lockDataDir(GameLock &lock, const CommandLine &line, GameApp::Options &options)
{
    const GameLock::Outcome outcome = lock.take();
    if (outcome == GameLock::Outcome::Taken) {
        // Whatever saves were cut short left is nobody's now.
        for (const char *name : {"store.json", "rating.json"})
            DataFile::removeLeftoverTemporaries(QDir(options.dataDir).filePath(QLatin1String(name)));
        return std::nullopt;
    }
    // Held, or no lock to be had: a game that answers over the bus runs.
    // It reads the file to import itself; it may have another working directory.
    const QString file = line.importFile.isEmpty() ? QString() : QFileInfo(line.importFile).absoluteFilePath();
    const bool raised = file.isEmpty() ? BringToFront::ask(options.dataDir) : BringToFront::handOver(options.dataDir, file);
    if (outcome == GameLock::Outcome::HeldByRunningGame || raised) {
        std::fprintf(stderr, "ahorcado: the game is already running with the data directory %s%s\n",
                     qPrintable(QDir::toNativeSeparators(options.dataDir)),
                     !raised          ? (file.isEmpty() ? "" : "; the word list could not be handed to it")
                     : file.isEmpty() ? "; it has been brought to the front"
                                      : "; it has been handed the word list");
        return raised ? 0 : 1;
    }
    // Whether another copy runs cannot be known: play, but write nothing
    // over what such a copy may be writing.
    std::fprintf(stderr, "ahorcado: playing without saving: %s\n", qPrintable(lock.problem()));
    options.saving = false;
    return std::nullopt;
}

// Sets the game's data directory up, made and locked: an exit code when
// this copy is not to play.
std::optional<int> setUpDataDir(const CommandLine &line, GameApp::Options &options, std::optional<QTemporaryDir> &shotDir,
                                std::optional<GameLock> &lock)
{
    const std::optional<QString> dataDir = chooseDataDir(line, shotDir);
    if (!dataDir)
        return 2;
    options.dataDir = *dataDir;
    if (options.dataDir.isEmpty())
        return std::nullopt;
    QDir().mkpath(options.dataDir);
    lock.emplace(options.dataDir);
    return lockDataDir(*lock, line, options);
}

// A copy started later over the same data directory brings this one to the
// front, or hands it a word list to take in.
void serveLaterCopies(GameApp &game, QQuickWindow *window, const QString &dataDir)
{
    BringToFront::serve(
        dataDir, window,
        [window] {
            window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
            window->show();
            window->raise();
            window->requestActivate();
        },
        [&game](const QString &file) { game.imports()->importPath(file); });
}

// At the first frame that was started after the home page exists: reports
// the time to it, writes the screenshot of it, or both, then quits.
void quitAtFirstFrame(ScreenStack &stack, QQuickWindow *window, const QString &shot, bool report)
{
    auto done = std::make_shared<bool>(false);
    auto homeReady = std::make_shared<bool>(false);
    QObject::connect(&stack, &ScreenStack::depthChanged, window, [homeReady, window] {
        *homeReady = true;
        window->update();
    });
    auto synced = std::make_shared<bool>(false);
    QObject::connect(
        window, &QQuickWindow::afterSynchronizing, window, [homeReady, synced] {
            if (*homeReady)
                *synced = true;
        },
        Qt::DirectConnection);
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [window, shot, report, done, synced] {
        if (*done || !*synced)
            return;
        *done = true;
        if (report)
            std::fprintf(stdout, "first-frame-ms %.1f\n", msSinceProcessStart());
        int code = 0;
        if (!shot.isEmpty()) {
            QString error;
            if (!writeScreenshot(window->grabWindow(), shot, &error)) {
                std::fprintf(stderr, "ahorcado: cannot write the screenshot %s: %s\n",
                             qPrintable(QDir::toNativeSeparators(shot)), qPrintable(error));
                code = 2;
            }
        }
        std::fflush(stdout);
        QMetaObject::invokeMethod(
            qApp, [code] { QCoreApplication::exit(code); }, Qt::QueuedConnection);
    });
}

} // namespace

void setDrawingDefaults()
{
    // The scene graph packs small pictures into one shared texture as large
    // as the window rounded up to powers of two: 1024 x 1024 pixels (4 MiB)
    // on a small phone, 2048 x 4096 (32 MiB) on a large one. The game's few
    // small pictures need far less; whatever does not fit gets a texture of
    // its own.
    if (!qEnvironmentVariableIsSet("QSG_ATLAS_WIDTH") && !qEnvironmentVariableIsSet("QSG_ATLAS_HEIGHT")) {
        qputenv("QSG_ATLAS_WIDTH", "512");
        qputenv("QSG_ATLAS_HEIGHT", "512");
    }
#ifdef __GLIBC__
    // glibc gives each thread that allocates an arena of its own, and keeps
    // what a thread freed for that thread: the scene graph's, the drawing
    // programs' and the pictures' threads each held a few hundred KB to 1 MiB
    // that the others could not use (3 MiB in all on the home screen). The
    // main thread keeps its own arena and the others share one. (Handing
    // large blocks back to the system at once as well saved 1 MiB after a
    // game, and cost the moves a millisecond or two of fresh pages.)
    if (!qEnvironmentVariable("GLIBC_TUNABLES").contains(QLatin1String("malloc")))
        mallopt(M_ARENA_MAX, 2);
#endif
}

void loadGameFonts()
{
    static std::once_flag loaded;
    std::call_once(loaded, [] {
        // Cabin comes in one weight, and Qt thickens its letters for bold
        // only up to 64 pixels: above that a tablet's bold names came out
        // regular. Thickened by the same share of the size, they read as
        // bold as on a phone.
        if (!qEnvironmentVariableIsSet("QT_NO_SYNTHESIZED_BOLD_LIMIT"))
            qputenv("QT_NO_SYNTHESIZED_BOLD_LIMIT", "1");
        static constexpr const char *fonts[] = {":/fonts/CabinSketch-Regular.ttf", ":/fonts/Cabin-Regular.otf"};
        for (const char *font : fonts)
            QFontDatabase::addApplicationFont(QString::fromLatin1(font));
        // The system's font list, which the first text reads.
        QFontDatabase::families();
    });
}

int runGame(QApplication &app)
{
    QString error;
    const auto line = CommandLine::parse(app.arguments(), &error);
    if (!line) {
        std::fprintf(stderr, "ahorcado: %s\n", qPrintable(error));
        return 2;
    }

    if (line->selfTest)
        previousHandler = qInstallMessageHandler(countWarnings);
    quitOnTerminationSignals();
    installQtTranslations(app);
    // The font database reads the system's whole font configuration when the
    // fonts are registered, some 8 ms; that runs beside the making of the
    // window, which lays out no text (the first page does, after the join).
    std::jthread fonts(loadGameFonts);

    GameApp::Options options;
    // Both outlive the game object, whose end writes the last save.
    std::optional<QTemporaryDir> shotDir;
    std::optional<GameLock> lock;
    if (const std::optional<int> code = setUpDataDir(*line, options, shotDir, lock))
        return *code;
    options.densityClass = line->densityClass.value_or(
        app.primaryScreen() ? densityClassFor(app.primaryScreen()->physicalDotsPerInch()) : ScaleFit::baselineDensity);
    options.animated = !line->selfTest;
    options.socialPage = QUrl(QString::fromUtf8(Config::socialPage));

    GameApp game(options, GameApp::systemServices(options));
    game.metrics()->setSize(line->windowSize.width(), line->windowSize.height());
    // Meanwhile the window is made, which takes far longer.
    game.prepareFirstScreen(app.devicePixelRatio());

    QQmlApplicationEngine engine;
    QQuickWindow *window = loadGameWindow(engine, line->windowSize);
    fonts.join();
    if (!window)
        return 1;

    game.start();
    if (!options.dataDir.isEmpty())
        serveLaterCopies(game, window, options.dataDir);
    if (!line->importFile.isEmpty())
        game.imports()->importPath(line->importFile);
    if (line->reportFirstFrame || !line->screenshotFile.isEmpty())
        quitAtFirstFrame(*game.stack(), window, line->screenshotFile, line->reportFirstFrame);
    if (line->selfTest)
        runSelfTest(*game.stack(), window);

    // Qt's X11 platform ends the process with exit() when the display goes
    // away, past the event loop and its aboutToQuit.
    const BeforeExit lastSave([&game] { game.saveBeforeLeaving(); });
    return app.exec();
}

QQuickWindow *loadGameWindow(QQmlApplicationEngine &engine, QSize size)
{
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.setInitialProperties({{QStringLiteral("deviceWidth"), size.width()}, {QStringLiteral("deviceHeight"), size.height()}});
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Ahorcado/qml/Main.qml")));
    // After Qt Quick is loaded, so that its interface comes first.
    SecretFieldAccessible::install();
    return engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
}
