// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HangmanEngine.h"

#include <QTest>

namespace {

// Writes every call as a short token, so one string shows their order:
// r<pos> reveal, i<stage> gallows, W won, L lost.
class Log final : public HangmanListener
{
public:
    void revealPosition(int position) override { calls << QStringLiteral("r%1").arg(position); }
    void showGallowsStage(int stage) override { calls << QStringLiteral("i%1").arg(stage); }
    void onGameWon() override { calls << QStringLiteral("W"); }
    void onGameLost() override { calls << QStringLiteral("L"); }
    QStringList calls;
};

} // namespace

class tst_engine : public QObject
{
    Q_OBJECT
private slots:
    void game_data();
    void game();
    void startIsAFreshGame();
};

void tst_engine::game_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("taps"); // letters as keys hand them over
    QTest::addColumn<QString>("calls");
    QTest::addColumn<int>("revealed");
    QTest::addColumn<int>("misses");

    QTest::newRow("casa: one tap, two positions") << "casa"
                                                  << "A"
                                                  << "r1 r3" << 2 << 0;
    QTest::newRow("casa: third tap wins") << "casa"
                                          << "CAS"
                                          << "r0 r1 r3 r2 W" << 4 << 0;
    QTest::newRow("mamá: A is not Á") << "mamá"
                                      << "A"
                                      << "r1" << 1 << 0;
    QTest::newRow("mamá: Á is not A") << "mamá"
                                      << "Á"
                                      << "r3" << 1 << 0;
    QTest::newRow("mamá: all three letters") << "mamá"
                                             << "MAÁ"
                                             << "r0 r2 r1 r3 W" << 4 << 0;
    QTest::newRow("mamá typed as a plus accent") << QString::fromUtf16(u"mama\u0301") << "MAÁ"
                                                 << "r0 r2 r1 r3 W" << 4 << 0;
    QTest::newRow("MESA plays as mesa") << "MESA"
                                        << "MESA"
                                        << "r0 r1 r2 r3 W" << 4 << 0;
    QTest::newRow("U is not Ü") << "pingüino"
                                << "U"
                                << "i1" << 0 << 1;
    QTest::newRow("nine misses keep playing") << "casa"
                                              << "BDEFGHIJK"
                                              << "i1 i2 i3 i4 i5 i6 i7 i8 i9" << 0 << 9;
    QTest::newRow("tenth miss loses in the same tap") << "casa"
                                                      << "BDEFGHIJKL"
                                                      << "i1 i2 i3 i4 i5 i6 i7 i8 i9 i10 L" << 0 << 10;
    QTest::newRow("a miss between hits") << "casa"
                                         << "CBAS"
                                         << "r0 i1 r1 r3 r2 W" << 4 << 1;
    QTest::newRow("one letter, won by it") << "a"
                                           << "A"
                                           << "r0 W" << 1 << 0;
    QTest::newRow("nothing after a win") << "a"
                                         << "AB"
                                         << "r0 W" << 1 << 0;
    QTest::newRow("nothing after a loss") << "sol"
                                          << "ABCDEFGHIJK"
                                          << "i1 i2 i3 i4 i5 i6 i7 i8 i9 i10 L" << 0 << 10;
    QTest::newRow("a space can never be found") << "la casa"
                                                << "LACS"
                                                << "r0 r1 r4 r6 r3 r5" << 6 << 0;
    QTest::newRow("ç has no key") << "ça"
                                  << "AC"
                                  << "r1 i1" << 1 << 1;
}

void tst_engine::game()
{
    QFETCH(QString, word);
    QFETCH(QString, taps);
    QFETCH(QString, calls);
    QFETCH(int, revealed);
    QFETCH(int, misses);

    Log log;
    HangmanEngine engine(log);
    engine.start(word);
    for (const QChar c : taps)
        engine.check(QString(c));

    QCOMPARE(log.calls.join(u' '), calls);
    QCOMPARE(engine.foundCount(), revealed);
    QCOMPARE(engine.mistakes(), misses);
    QCOMPARE(engine.word(), word.toLower().normalized(QString::NormalizationForm_C));
    QCOMPARE(engine.letters().join(QString()), engine.word());
}

void tst_engine::startIsAFreshGame()
{
    Log log;
    HangmanEngine engine(log);
    engine.start(QStringLiteral("Ñandú"));
    QCOMPARE(engine.letters(), (QStringList{"ñ", "a", "n", "d", "ú"}));
    engine.check(QStringLiteral("B"));
    engine.check(QStringLiteral("Ñ"));
    QVERIFY(engine.inPlay());

    engine.resetGame();
    QVERIFY(!engine.inPlay());
    QCOMPARE(engine.word(), QString());
    QVERIFY(engine.letters().isEmpty());
    QCOMPARE(engine.foundCount(), 0);
    QCOMPARE(engine.mistakes(), 0);
    // With no game in play a tap does nothing (no empty word is "found").
    log.calls.clear();
    engine.check(QStringLiteral("A"));
    QVERIFY(log.calls.isEmpty());

    engine.start(QStringLiteral("Sol"));
    engine.check(QStringLiteral("S"));
    QCOMPARE(log.calls, QStringList{"r0"});
    QCOMPARE(engine.mistakes(), 0);
}

QTEST_APPLESS_MAIN(tst_engine)
#include "tst_engine.moc"
