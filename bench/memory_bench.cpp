// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Resident memory over a long session, in one run: after 10, 50 and 200
// rounds of the lost-game cycle (choose a category, lose the word, "Nueva
// partida"), then after 10 and 100 words saved in the editor, all through the
// real window and pages. The game's clock is the manual one, so the 2.5 s
// wait after each lost game costs no time.
//
// usage: bench_memory [ROUNDS] [WORDS] (defaults 200 and 100, each at least 10)
#include "GameHarness.h"
#include "PlayerSteps.h"

#include "CategoryChooserScreen.h"
#include "CategoryEditorScreen.h"
#include "GameScreen.h"
#include "HomeScreen.h"
#include "Launcher.h"
#include "RunResultScreen.h"
#include "ScreenStack.h"
#include "WordListScreen.h"

#include <QApplication>
#include <QFile>
#include <QQuickItem>

#include <cmath>
#include <cstdio>

using namespace std::chrono_literals;
using namespace PlayerSteps;

namespace {

int warnings = 0;

void countWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg) {
        ++warnings;
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

double residentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

int itemsIn(QQuickItem *item)
{
    int n = 1;
    for (QQuickItem *child : item->childItems())
        n += itemsIn(child);
    return n;
}

struct Sample
{
    const char *what;
    int count;
    double rss;
    int items;
    int depth;
};

Sample sample(GameHarness &h, const char *what, int count)
{
    // Let released pages and screens go, as a pause between moves would.
    for (int i = 0; i < 5; ++i)
        h.settle();
    return {what, count, residentMiB(), itemsIn(h.window()->contentItem()), h.stack().depth()};
}

bool fail(const char *step, int n)
{
    std::fprintf(stderr, "stopped: %s (%d)\n", step, n);
    return false;
}

// From the chooser: a lost game in one category and "Nueva partida", n times.
bool lostRounds(GameHarness &h, int n)
{
    for (int i = 0; i < n; ++i) {
        if (!tapRow(h, QStringLiteral("Animales")) || !h.top<GameScreen>())
            return fail("open the game", i);
        h.advance(800ms); // a draw the picker put off, if any
        if (loseWord(h).startsWith(u'<'))
            return fail("lose the word", i);
        h.advance(2500ms);
        if (!h.top<RunResultScreen>() || !h.tap(QStringLiteral("neueRunde")) || !h.top<CategoryChooserScreen>())
            return fail("Nueva partida", i);
    }
    return true;
}

// From the word list: n new words, each saved.
bool savedWords(GameHarness &h, int n, int &made)
{
    for (int i = 0; i < n; ++i, ++made) {
        // Names of letters only, all different: Pal + two letters.
        const QString word = QStringLiteral("Pal") + QChar(u'a' + made / 26) + QChar(u'a' + made % 26);
        if (!h.tap(row(h, 0)))
            return fail("open the new word", i);
        h.type(word);
        if (!h.tap(QStringLiteral("save")) || !h.top<WordListScreen>())
            return fail("save the word", i);
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    setDrawingDefaults(); // as the game does
    QApplication app(argc, argv);
    qInstallMessageHandler(countWarnings);
    const int rounds = argc > 1 ? QByteArray(argv[1]).toInt() : 200;
    const int words = argc > 2 ? QByteArray(argv[2]).toInt() : 100;
    if (rounds < 10 || words < 10) {
        std::fprintf(stderr, "usage: bench_memory [ROUNDS] [WORDS], each at least 10\n");
        return 2;
    }

    GameHarness h; // a store in a fresh directory, saved as the game saves
    h.start();
    QList<double> values;
    for (int i = 0; i < 97; ++i)
        values << std::fmod(0.05 + i * 0.618034, 1.0);
    h.random().setValues(values);

    QList<Sample> samples;
    if (!h.tap(QStringLiteral("playButton")))
        return 1;
    int played = 0;
    for (int at : {10, 50, rounds}) {
        if (at <= played || at > rounds)
            continue;
        if (!lostRounds(h, at - played))
            return 1;
        played = at;
        samples << sample(h, "lost-game cycle, rounds", at);
    }
    const qsizetype firstWords = samples.size();

    int made = 0;
    if (!h.tap(QStringLiteral("Back")) || !h.tap(QStringLiteral("categoriesButton"))
        || !tapRow(h, QStringLiteral("Categoría separada"))) {
        fail("open the new category", 0);
        return 1;
    }
    h.type(QStringLiteral("Lista"));
    if (!h.tap(QStringLiteral("save")) || !tapRow(h, QStringLiteral("Lista")) || !h.top<WordListScreen>()) {
        fail("open the word list", 0);
        return 1;
    }
    if (!savedWords(h, 10, made))
        return 1;
    samples << sample(h, "editor, saved words", 10);
    if (!savedWords(h, words - 10, made))
        return 1;
    samples << sample(h, "editor, saved words", words);

    std::printf("Resident memory over a long session (one run, platform %s)\n",
                qPrintable(QGuiApplication::platformName()));
    std::printf("%-26s %6s %10s %8s %6s %8s\n", "", "after", "RSS MiB", "items", "depth", "ratio");
    for (qsizetype i = 0; i < samples.size(); ++i) {
        const Sample &s = samples.at(i);
        const Sample &base = samples.at(i < firstWords ? 0 : firstWords);
        std::printf("%-26s %6d %10.1f %8d %6d %8.3f\n", s.what, s.count, s.rss, s.items, s.depth, s.rss / base.rss);
    }
    std::printf("warnings logged: %d; goal: each ratio at most 1.02\n", warnings);
    return 0;
}
