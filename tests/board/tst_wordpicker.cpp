// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PersistentStore.h"
#include "PlatformDoubles.h"
#include "WordPicker.h"

#include <QTest>

namespace {

// Checks how WordPicker chooses a word and keeps the list of those already played. Run joins the
// picker to a store in memory, a fixed series of random draws and a host that counts the calls it
// gets. A test calls draw() or drawDeferred(), then compares the host's counts and the stored list
// with what it expects. In these tests a draw ends with a word accepted, with another draw put off
// until later, or with the picker stopped because nothing can be played.
const QString usedKey = QStringLiteral("succeededPrueba");

// Stands in for the game and starts no timer: a draw put off stays put off until the test calls
// drawDeferred() itself.
struct RecordingHost : WordPicker::Host
{
    QStringList taken;
    int boards = 0;
    int deferrals = 0;
    int stops = 0;
    void takeWord(const QString &word) override { taken << word; }
    void wordAccepted() override { ++boards; }
    void drawLater(std::chrono::milliseconds delay) override
    {
        // On a mismatch QCOMPARE returns from this function, so the deferral is not counted
        // either.
        QCOMPARE(delay.count(), 800);
        ++deferrals;
    }
    void noWordToPlay() override { ++stops; }
};

// A picker over an in-memory store with fixed draws.
struct Run
{
    Run(const QStringList &words, const QStringList &used, int bound, const QList<double> &draws)
        : random(draws), picker(store, random, host, usedKey, bound)
    {
        // With no used words the key is left unset, so the picker has to create the list itself.
        if (!used.isEmpty())
            store.set(usedKey, makeList(used));
        picker.setWords(words);
    }
    // A key never written reads as an empty list, which lets a test see that nothing was stored.
    QStringList used() const
    {
        const StoredList list = store.get(usedKey).list();
        return list ? *list : QStringList();
    }
    // The word whose board was built last, if any.
    QString boardWord() const { return host.boards ? picker.currentWord() : QString(); }

    PersistentStore store;
    FixedRandomSource random;
    RecordingHost host;
    // Members are built in the order they are declared, so the picker comes last, after the store,
    // draws and host it is given.
    WordPicker picker;
};

// numbered(3) gives Palabra0, Palabra1 and Palabra2, so a word's number is also its index.
QStringList numbered(int count, int from = 0)
{
    QStringList words;
    for (int i = from; i < from + count; ++i)
        words << QStringLiteral("Palabra%1").arg(i);
    return words;
}

// Takes a copy, so the caller's list keeps its capitals.
QStringList lowered(QStringList words)
{
    for (QString &w : words)
        w = w.toLower();
    return words;
}

// The entry that opens a stored list and is left after a cut. Being an entry like the others, it
// makes a category word that reads "nix" count as used.
const QString nix = QStringLiteral("nix");

} // namespace

class tst_WordPicker : public QObject
{
    Q_OBJECT
private slots:
    void draw_data();
    void draw();
    void deferredDrawPlaysTheWordLater_data();
    void deferredDrawPlaysTheWordLater();
    void stopsOnACategoryWithoutPlayableWords_data();
    void stopsOnACategoryWithoutPlayableWords();
};

void tst_WordPicker::draw_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("used"); // empty: no list stored yet
    QTest::addColumn<int>("bound");
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<QString>("board"); // the word put in play, or none
    QTest::addColumn<QStringList>("usedAfter");
    QTest::addColumn<bool>("deferred");

    const QStringList three{QStringLiteral("Casa"), QStringLiteral("Perro"), QStringLiteral("Gato")};
    const QStringList four{QStringLiteral("Uno"), QStringLiteral("Dos"), QStringLiteral("Tres"), QStringLiteral("Cuatro")};
    const QStringList forty = numbered(40);
    const QStringList fifteen = numbered(15);

    QTest::newRow("first draw creates the list") << three << QStringList() << 3 << QList<double>{0.0}
                                                 << "casa" << QStringList{nix, "casa"} << false;
    // The index is the draw times the number of words, rounded: 0.9 * 3 = 2.7 gives 3, one past
    // the last index, and that takes the last word.
    QTest::newRow("index N takes the last word") << three << QStringList() << 3 << QList<double>{0.9}
                                                 << "gato" << QStringList{nix, "gato"} << false;
    // 0.125 * 4 = 0.5, which rounds to index 1, "Dos".
    QTest::newRow("a half rounds up") << four << QStringList() << 3 << QList<double>{0.125}
                                      << "dos" << QStringList{nix, "dos"} << false;
    // 0.124 * 4 = 0.496, which rounds to index 0, "Uno".
    QTest::newRow("below a half rounds down") << four << QStringList() << 3 << QList<double>{0.124}
                                              << "uno" << QStringList{nix, "uno"} << false;
    QTest::newRow("capitals are recorded in lower case") << QStringList{"ÁRBOL", "Mesa"} << QStringList() << 3
                                                         << QList<double>{0.0} << "árbol" << QStringList{nix, "árbol"} << false;
    // The comparison is made in lower case, accents included, so ÁRBOL matches the stored "árbol".
    // Two entries are more than the bound of 1, and the list is cut back to "nix".
    QTest::newRow("a used word in capitals is used") << QStringList{"ÁRBOL", "Mesa"} << QStringList{nix, "árbol"} << 1
                                                     << QList<double>{0.0} << QString() << QStringList{nix} << true;

    // 40 words: with 27 entries a used word is drawn again at once, with 28 it resets.
    const QStringList used27 = QStringList{nix} + lowered(numbered(26));
    const QStringList used28 = QStringList{nix} + lowered(numbered(27));
    // "nix" and 26 words make 27 entries, 13 fewer than the words. Draw 0.0 gives the used
    // Palabra0, then 0.75 * 40 = 30 gives a word not yet played.
    QTest::newRow("40 words, 27 entries: drawn again at once") << forty << used27 << 3 << QList<double>{0.0, 0.75}
                                                               << "palabra30" << used27 + QStringList{"palabra30"} << false;
    // One entry more leaves a gap of 12, and the second draw is not played in this call. The
    // 15-word rows below have the same gap of 12.
    QTest::newRow("40 words, 28 entries: reset and wait") << forty << used28 << 3 << QList<double>{0.0, 0.75}
                                                          << QString() << QStringList{nix} << true;

    // Small lists reset whenever a used word comes up; the bound decides the cut.
    const QStringList used3{nix, "palabra0", "palabra1"};
    // Three entries are not more than the bound of 3, so the list stays whole, but the draw is
    // still put off.
    QTest::newRow("15 words, 3 entries, bound 3: kept") << fifteen << used3 << 3 << QList<double>{0.0}
                                                        << QString() << used3 << true;
    QTest::newRow("15 words, 3 entries, bound 1: cut") << fifteen << used3 << 1 << QList<double>{0.0}
                                                       << QString() << QStringList{nix} << true;
    // 0.9 * 2 = 1.8 rounds to 2 and takes the last word, "Mar", which is used. The cut makes both
    // words playable again; with a bound of 3 the same list stops the picker, as a later test
    // shows.
    QTest::newRow("two words all recorded, bound 1: cut") << QStringList{"Sol", "Mar"} << QStringList{nix, "sol", "mar"} << 1
                                                          << QList<double>{0.9} << QString() << QStringList{nix} << true;

    // Draw 0.0 lands on "Nix", which matches the list's opening entry. The 0.9 that would give
    // "Casa" is left for the deferred draw.
    QTest::newRow("a word reading nix is never played") << QStringList{"Nix", "Casa"} << QStringList() << 3
                                                        << QList<double>{0.0, 0.9} << QString() << QStringList{nix} << true;
}

void tst_WordPicker::draw()
{
    QFETCH(QStringList, words);
    QFETCH(QStringList, used);
    QFETCH(int, bound);
    QFETCH(QList<double>, draws);
    QFETCH(QString, board);
    QFETCH(QStringList, usedAfter);
    QFETCH(bool, deferred);

    Run run(words, used, bound, draws);
    run.picker.draw();

    QCOMPARE(run.boardWord(), board);
    QCOMPARE(run.host.boards, board.isEmpty() ? 0 : 1);
    QCOMPARE(run.used(), usedAfter);
    QCOMPARE(run.host.deferrals, deferred ? 1 : 0);
    // The flag tells how the draw ended, not what it met on the way: with 27 entries a used word
    // comes up first, yet the flag is false because a fresh one followed.
    QCOMPARE(run.picker.drewUsedWord(), deferred);
    QCOMPARE(run.host.stops, 0);
    // A refused word still becomes the current word while the draw waits.
    if (deferred)
        QVERIFY(!run.picker.currentWord().isEmpty());
}

void tst_WordPicker::deferredDrawPlaysTheWordLater_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("bound");
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<QStringList>("played"); // word of each game, "-" for a deferral

    // The single word is used as soon as it is played. The next draw finds two entries, over the
    // bound of 1, cuts the list and waits; the deferred draw then plays the word again.
    QTest::newRow("one-word user category") << QStringList{"Ejemplo"} << 1 << QList<double>{0.3}
                                            << QStringList{"ejemplo", "-", "ejemplo", "-", "ejemplo"};
    QTest::newRow("nix is skipped") << QStringList{"Nix", "Casa"} << 3 << QList<double>{0.0, 0.9}
                                    << QStringList{"-", "casa"};
}

void tst_WordPicker::deferredDrawPlaysTheWordLater()
{
    QFETCH(QStringList, words);
    QFETCH(int, bound);
    QFETCH(QList<double>, draws);
    QFETCH(QStringList, played);

    Run run(words, {}, bound, draws);
    QStringList seen;
    // One step: a draw (at the start or after a won game), or the deferred
    // draw when its timer fires after a reset.
    const auto step = [&](bool deferredFires) {
        // The host's counts only grow, so comparing them before and after tells what this one step
        // did.
        const int boards = run.host.boards;
        const int deferrals = run.host.deferrals;
        if (deferredFires)
            run.picker.drawDeferred();
        else
            run.picker.draw();
        // Each step adds exactly one entry, "?" if it neither put off a draw nor built one board.
        // The loop below therefore ends even when the picker misbehaves, and the comparison shows
        // where.
        if (run.host.deferrals > deferrals)
            seen << QStringLiteral("-");
        else if (run.host.boards == boards + 1)
            seen << run.picker.currentWord();
        else
            seen << QStringLiteral("?");
    };
    step(false);
    // After a "-" the next step plays the part of the timer; after a word it is the draw that
    // follows a won game.
    while (seen.size() < played.size())
        step(seen.last() == u"-");

    QCOMPARE(seen, played);
    // Just the last word is left beside "nix", since the cut before it removed the earlier ones.
    QCOMPARE(run.used(), (QStringList{nix, played.last()}));
}

void tst_WordPicker::stopsOnACategoryWithoutPlayableWords_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("used");
    QTest::addColumn<int>("bound");

    QTest::newRow("empty list") << QStringList() << QStringList() << 3;
    QTest::newRow("only nix") << QStringList{"NIX"} << QStringList() << 1;
    QTest::newRow("only empty words") << QStringList{"", ""} << QStringList() << 1;
    // Both words are used and three entries do not exceed the bound of 3, so no cut would free
    // them. Waiting would change nothing, and the picker stops instead.
    QTest::newRow("two words recorded, bound 3") << QStringList{"Sol", "Mar"} << QStringList{nix, "sol", "mar"} << 3;
    QTest::newRow("one word recorded, bound 3") << QStringList{"Sol"} << QStringList{nix, "sol"} << 3;
    // Far from a reset, with every entry used: would draw again for ever.
    QTest::newRow("twenty copies of a used word") << QStringList(20, QStringLiteral("Casa")) << QStringList{nix, "casa"} << 3;
}

void tst_WordPicker::stopsOnACategoryWithoutPlayableWords()
{
    QFETCH(QStringList, words);
    QFETCH(QStringList, used);
    QFETCH(int, bound);

    // The draws reach both words of a two-word list: 0.0 gives index 0, 0.5 gives 1, and 0.99
    // rounds to 2, which takes the last word.
    Run run(words, used, bound, {0.0, 0.5, 0.99});
    run.picker.draw();

    QCOMPARE(run.host.stops, 1);
    QVERIFY(run.picker.stopped());
    QCOMPARE(run.host.deferrals, 0);
    QCOMPARE(run.host.boards, 0);
    // Stopping leaves the store as it was: where no list existed, none is created.
    QCOMPARE(run.used(), used);
}

// The picker runs here without windows or fonts, so a core application is enough.
QTEST_GUILESS_MAIN(tst_WordPicker)
#include "tst_wordpicker.moc"
