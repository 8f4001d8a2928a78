// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DailyGameScreen.h"
#include "DailySummaryScreen.h"
#include "GameHarness.h"
#include "PlayerSteps.h"
#include "StoreKeys.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace PlayerSteps;

namespace {

QDate day(const char *iso)
{
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

// Every key of the store but the word of the day's, as saved.
QJsonObject withoutTheDay(GameHarness &h)
{
    QJsonObject all = QJsonDocument::fromJson(h.store().serialize()).object();
    for (const QString &key : all.keys())
        if (key.startsWith(u"tageswort"))
            all.remove(key);
    return all;
}

// Misses `misses` times, then finds the word on the board.
QString winWith(GameHarness &h, int misses)
{
    BoardScreen *game = board(h);
    const QString word = game->board()->engine().word();
    QStringList wrong;
    for (const QString &key : game->board()->keyLetters())
        if (wrong.size() < misses && !word.contains(key.toLower()))
            wrong << key.toLower();
    return tapLetters(h, wrong) ? winWord(h) : QStringLiteral("<keys missing>");
}

// Plays the day the clock shows from the home screen: won with `misses`
// misses, or lost (misses < 0); then waits for the summary.
bool playToday(GameHarness &h, int misses)
{
    if (!h.tap("dailyButton") || !h.top<DailyGameScreen>())
        return false;
    if (misses < 0)
        loseWord(h);
    else
        winWith(h, misses);
    h.advance(BoardScreen::answerDelay);
    return h.top<DailySummaryScreen>() != nullptr;
}

bool toHome(GameHarness &h)
{
    return h.tap("Back") && h.top<Screen>() && h.stack().top()->id() == ScreenId::Home;
}

} // namespace

// The word of the day as the player meets it: its board, its summary, its
// one game a date over a clock the test sets, and what it leaves alone.
class tst_dailygame : public QObject
{
    Q_OBJECT

private slots:
    void aDayPlayedAndShared()
    {
        GameHarness h;
        h.start();
        const QJsonObject before = withoutTheDay(h);
        const int events = h.recordingRating()->significantEvents;

        QVERIFY(h.tap("dailyButton"));
        auto *game = h.top<DailyGameScreen>();
        QVERIFY(game);
        QCOMPARE(game->date(), day("2027-01-04"));
        QCOMPARE(text(h, QStringLiteral("categoryLbl")), QStringLiteral("Palabra del día"));
        QCOMPARE(text(h, QStringLiteral("roundLbl")), QStringLiteral("4/1/2027"));
        QCOMPARE(text(h, QStringLiteral("recordLbl")), QStringLiteral("Países"));
        QCOMPARE(game->board()->engine().word(), QStringLiteral("guadalupe"));
        QCOMPARE(h.recordingRating()->significantEvents, events + 1);

        QCOMPARE(winWith(h, 3), QStringLiteral("guadalupe"));
        QVERIFY(h.top<DailyGameScreen>()); // the found word stays a moment
        h.advance(BoardScreen::answerDelay);
        auto *summary = h.top<DailySummaryScreen>();
        QVERIFY(summary);
        QCOMPARE(text(h, QStringLiteral("tagLbl")), QStringLiteral("4 de enero de 2027"));
        QCOMPARE(text(h, QStringLiteral("ergebnisLbl")), QStringLiteral("Acertada con 3 fallos"));
        QCOMPARE(text(h, QStringLiteral("wortLbl")), QStringLiteral("La palabra del día era Guadalupe"));
        QCOMPARE(text(h, QStringLiteral("rachaLbl")), QStringLiteral("Racha: 1"));
        QCOMPARE(text(h, QStringLiteral("besteRachaLbl")), QStringLiteral("Mejor racha: 1"));
        QCOMPARE(text(h, QStringLiteral("fallosLbl")), QStringLiteral("■■■□□□□□□□"));
        QCOMPARE(h.focused()->objectName(), QStringLiteral("result"));

        QVERIFY(h.tap("compartir"));
        QCOMPARE(h.sharing().shared.size(), 1);
        const QByteArray shared = h.sharing().shared.first().text;
        QCOMPARE(shared, QByteArray("Ahorcado \xc2\xb7 Palabra del d\xc3\xad"
                                    "a 2027-01-04\n"
                                    "Acertada con 3 fallos \xc2\xb7 Racha: 1\n"
                                    "\xe2\x96\xa0\xe2\x96\xa0\xe2\x96\xa0\xe2\x96\xa1\xe2\x96\xa1\xe2\x96\xa1\xe2\x96\xa1\xe2\x96\xa1\xe2\x96\xa1\xe2\x96\xa1"));
        QVERIFY(!QString::fromUtf8(shared).contains(u"guadalupe", Qt::CaseInsensitive));
        QCOMPARE(text(h, QStringLiteral("notice")), QStringLiteral("Resultado copiado al portapapeles"));

        // The same day again: its summary, no second game, no second event.
        QVERIFY(toHome(h));
        QVERIFY(h.tap("dailyButton"));
        QVERIFY(h.top<DailySummaryScreen>());
        QCOMPARE(text(h, QStringLiteral("ergebnisLbl")), QStringLiteral("Acertada con 3 fallos"));
        QCOMPARE(h.recordingRating()->significantEvents, events + 1);

        // The single-player counters, records, used-word lists and word
        // lists are as they were.
        QCOMPARE(withoutTheDay(h), before);
    }

    // The lines "Compartir" hands on, to the byte.
    void sharedText_data()
    {
        QTest::addColumn<int>("misses"); // -1: not played
        QTest::addColumn<qint64>("streak");
        QTest::addColumn<QString>("text");
        QTest::newRow("three misses") << 3 << qint64(5)
                                      << "Ahorcado · Palabra del día 2027-01-04\nAcertada con 3 fallos · Racha: 5\n■■■□□□□□□□";
        QTest::newRow("one miss") << 1 << qint64(12)
                                  << "Ahorcado · Palabra del día 2027-01-04\nAcertada con 1 fallo · Racha: 12\n■□□□□□□□□□";
        QTest::newRow("none") << 0 << qint64(1)
                              << "Ahorcado · Palabra del día 2027-01-04\nAcertada sin fallos · Racha: 1\n□□□□□□□□□□";
        QTest::newRow("nine") << 9 << qint64(2)
                              << "Ahorcado · Palabra del día 2027-01-04\nAcertada con 9 fallos · Racha: 2\n■■■■■■■■■□";
        QTest::newRow("lost") << 10 << qint64(0)
                              << "Ahorcado · Palabra del día 2027-01-04\nNo acertada · Racha: 0\n■■■■■■■■■■";
    }
    void sharedText()
    {
        QFETCH(int, misses);
        QFETCH(qint64, streak);
        QFETCH(QString, text);
        QCOMPARE(QString::fromUtf8(DailySummaryScreen::sharedText(day("2027-01-04"), misses, streak)), text);
    }

    // Leaving the board, by its button or the device's back key, loses the
    // day: the button then opens its summary.
    void leavingLosesTheDay_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("back button") << false;
        QTest::newRow("back key") << true;
    }
    void leavingLosesTheDay()
    {
        QFETCH(bool, byKey);
        GameHarness h;
        h.start();
        h.clock().setToday(day("2027-01-03"));
        QVERIFY(playToday(h, 0));
        QVERIFY(toHome(h));
        h.clock().setToday(day("2027-01-04"));
        QVERIFY(h.tap("dailyButton"));
        QVERIFY(h.top<DailyGameScreen>());
        QVERIFY(tapLetters(h, {QStringLiteral("g")}));
        if (byKey)
            h.pressBack();
        else
            QVERIFY(h.tap("backBtn"));
        QCOMPARE(h.stack().top()->id(), ScreenId::Home);
        QVERIFY(h.tap("dailyButton"));
        QVERIFY(h.top<DailySummaryScreen>());
        QCOMPARE(text(h, QStringLiteral("ergebnisLbl")), QStringLiteral("No acertada"));
        QCOMPARE(text(h, QStringLiteral("wortLbl")), QStringLiteral("La palabra del día era Guadalupe"));
        QCOMPARE(text(h, QStringLiteral("rachaLbl")), QStringLiteral("Racha: 0"));
        QCOMPARE(text(h, QStringLiteral("besteRachaLbl")), QStringLiteral("Mejor racha: 1"));
        QCOMPARE(text(h, QStringLiteral("fallosLbl")), QStringLiteral("■■■■■■■■■■"));
    }

    // The clock moves on, back, and far ahead.
    void clockThatMoves()
    {
        GameHarness h;
        h.start();
        h.clock().setToday(day("2027-01-04"));
        QVERIFY(playToday(h, 2));
        QVERIFY(toHome(h));
        h.clock().setToday(day("2027-01-05"));
        QVERIFY(playToday(h, 0));
        QCOMPARE(text(h, QStringLiteral("rachaLbl")), QStringLiteral("Racha: 2"));
        QVERIFY(toHome(h));

        // Set back to a date played: that date's summary, the streak as it is.
        h.clock().setToday(day("2027-01-04"));
        QVERIFY(h.tap("dailyButton"));
        QVERIFY(h.top<DailySummaryScreen>());
        QCOMPARE(text(h, QStringLiteral("tagLbl")), QStringLiteral("4 de enero de 2027"));
        QCOMPARE(text(h, QStringLiteral("ergebnisLbl")), QStringLiteral("Acertada con 2 fallos"));
        QCOMPARE(text(h, QStringLiteral("rachaLbl")), QStringLiteral("Racha: 2"));
        QVERIFY(toHome(h));

        // Set back to a date not played: it plays, and neither a win nor a
        // loss moves the streak.
        h.clock().setToday(day("2027-01-02"));
        QVERIFY(playToday(h, 1));
        QCOMPARE(text(h, QStringLiteral("rachaLbl")), QStringLiteral("Racha: 2"));
        QCOMPARE(text(h, QStringLiteral("besteRachaLbl")), QStringLiteral("Mejor racha: 2"));
        QVERIFY(toHome(h));
        h.clock().setToday(day("2027-01-03"));
        QVERIFY(playToday(h, -1));
        QCOMPARE(text(h, QStringLiteral("rachaLbl")), QStringLiteral("Racha: 2"));
        QVERIFY(toHome(h));

        // The day after the last one played goes on with its streak.
        h.clock().setToday(day("2027-01-06"));
        QVERIFY(playToday(h, 0));
        QCOMPARE(text(h, QStringLiteral("rachaLbl")), QStringLiteral("Racha: 3"));
        QVERIFY(toHome(h));

        // Far ahead: the days between were missed.
        h.clock().setToday(day("2027-03-01"));
        QVERIFY(playToday(h, -1));
        QCOMPARE(text(h, QStringLiteral("rachaLbl")), QStringLiteral("Racha: 0"));
        QCOMPARE(text(h, QStringLiteral("besteRachaLbl")), QStringLiteral("Mejor racha: 3"));
    }
};

QTEST_MAIN(tst_dailygame)
#include "tst_dailygame.moc"
