// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccentRule.h"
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
    void accentRule_data();
    void accentRule();
    void lenientGame_data();
    void lenientGame();
    void hint_data();
    void hint();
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

void tst_engine::accentRule_data()
{
    QTest::addColumn<QString>("guessed");
    QTest::addColumn<QStringList>("lenient");
    QTest::addColumn<QString>("plainKey"); // of the guessed letter typed

    QTest::newRow("a") << "a" << QStringList{"a", "á"} << "a";
    QTest::newRow("e") << "e" << QStringList{"e", "é"} << "e";
    QTest::newRow("i") << "i" << QStringList{"i", "í"} << "i";
    QTest::newRow("o") << "o" << QStringList{"o", "ó"} << "o";
    QTest::newRow("u: ú and ü") << "u" << QStringList{"u", "ú", "ü"} << "u";
    QTest::newRow("n is not ñ") << "n" << QStringList{"n"} << "n";
    QTest::newRow("ñ is its own") << "ñ" << QStringList{"ñ"} << "ñ";
    QTest::newRow("a consonant") << "k" << QStringList{"k"} << "k";
    QTest::newRow("á typed") << "á" << QStringList{"á"} << "a";
    QTest::newRow("ü typed") << "ü" << QStringList{"ü"} << "u";
    QTest::newRow("ú typed") << "ú" << QStringList{"ú"} << "u";
    QTest::newRow("à has no key") << "à" << QStringList{"à"} << "à";
}

void tst_engine::accentRule()
{
    QFETCH(QString, guessed);
    QFETCH(QStringList, lenient);
    QFETCH(QString, plainKey);
    QCOMPARE(AccentRule::uncoveredBy(guessed, true), lenient);
    // Strict, a letter is only itself.
    QCOMPARE(AccentRule::uncoveredBy(guessed, false), QStringList{guessed});
    QCOMPARE(AccentRule::plainKey(guessed), plainKey);
}

// Words as the lists hold them, capitals and accents, played with the plain
// keys: each plain vowel finds its accented forms, and Ñ stays apart from N.
void tst_engine::lenientGame_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("taps");
    QTest::addColumn<QString>("calls");
    QTest::addColumn<int>("misses");

    QTest::newRow("turrón: O finds ó") << "turrón"
                                       << "TURNO"
                                       << "r0 r1 r2 r3 r5 r4 W" << 0;
    QTest::newRow("Etiopía: I finds i and í") << "Etiopía"
                                              << "I"
                                              << "r2 r5" << 0;
    QTest::newRow("pingüino: U finds ü") << "pingüino"
                                         << "U"
                                         << "r4" << 0;
    QTest::newRow("Ámsterdam: A finds Á and a") << QString::fromUtf16(u"Ámsterdam") << "A"
                                                << "r0 r7" << 0;
    QTest::newRow("MAMÁ in capitals") << QString::fromUtf16(u"MAMÁ") << "MA"
                                      << "r0 r2 r1 r3 W" << 0;
    QTest::newRow("café, é typed as e and accent") << QString::fromUtf16(u"café") << "E"
                                                   << "r3" << 0;
    QTest::newRow("España: N is not Ñ") << QString::fromUtf16(u"España") << "N"
                                        << "i1" << 1;
    QTest::newRow("España: Ñ finds ñ") << QString::fromUtf16(u"España") << QString::fromUtf16(u"Ñ")
                                       << "r4" << 0;
    QTest::newRow("niño: N finds only n") << QString::fromUtf16(u"niño") << "N"
                                          << "r0" << 0;
}

void tst_engine::lenientGame()
{
    QFETCH(QString, word);
    QFETCH(QString, taps);
    QFETCH(QString, calls);
    QFETCH(int, misses);

    Log log;
    HangmanEngine engine(log);
    engine.setLenientAccents(true);
    engine.start(word);
    for (const QChar c : taps)
        engine.check(QString(c));
    QCOMPARE(log.calls.join(u' '), calls);
    QCOMPARE(engine.mistakes(), misses);
    // The places keep the letters as written.
    QCOMPARE(engine.letters().join(QString()), word.toLower().normalized(QString::NormalizationForm_C));
}

// A hint uncovers every place of its letter and costs a miss; the game is
// then won or lost as after a tap.
void tst_engine::hint_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("lenient");
    QTest::addColumn<QString>("taps");
    QTest::addColumn<QString>("hinted");
    QTest::addColumn<QString>("calls"); // of the hint
    QTest::addColumn<QStringList>("hiddenAfter");

    QTest::newRow("casa: A in both places") << "casa" << false << "C"
                                            << "A"
                                            << "r1 r3 i1" << QStringList{"s"};
    QTest::newRow("after two misses") << "sol" << false << "BD"
                                      << "O"
                                      << "r1 i3" << QStringList{"s", "l"};
    QTest::newRow("the last letter wins") << "casa" << false << "CS"
                                          << "A"
                                          << "r1 r3 i1 W" << QStringList{};
    QTest::newRow("the tenth miss loses") << "sol" << false << "ABCDEFGHI"
                                          << "L"
                                          << "r2 i10 L" << QStringList{"s", "o"};
    QTest::newRow("lenient: A finds a and á") << "mamá" << true << "M"
                                              << "A"
                                              << "r1 r3 i1 W" << QStringList{};
    QTest::newRow("strict: a and á apart") << "mamá" << false << "M"
                                           << "A"
                                           << "r1 i1" << QStringList{"á"};
}

void tst_engine::hint()
{
    QFETCH(QString, word);
    QFETCH(bool, lenient);
    QFETCH(QString, taps);
    QFETCH(QString, hinted);
    QFETCH(QString, calls);
    QFETCH(QStringList, hiddenAfter);

    Log log;
    HangmanEngine engine(log);
    engine.setLenientAccents(lenient);
    engine.start(word);
    for (const QChar c : taps)
        engine.check(QString(c));
    const int misses = engine.mistakes();
    log.calls.clear();
    engine.hint(hinted);
    QCOMPARE(log.calls.join(u' '), calls);
    QCOMPARE(engine.mistakes(), misses + 1);
    QCOMPARE(engine.hiddenLetters(), hiddenAfter);
}

QTEST_APPLESS_MAIN(tst_engine)
#include "tst_engine.moc"
