// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The score screen of a two-player match, driven through its real page.
#include "GameHarness.h"

#include "HomeScreen.h"
#include "MatchResultScreen.h"
#include "PersistentStore.h"
#include "StoreKeys.h"
#include "WordEntryScreen.h"

#include <QRegularExpression>
#include <QTest>

class tst_MatchResult : public QObject
{
    Q_OBJECT
private slots:
    void texts_data();
    void texts();
    void layout();
    void layoutLying();
    void buttonsLeadOn_data();
    void buttonsLeadOn();
};

namespace {

void openResult(GameHarness &h)
{
    h.stack().replace<MatchResultScreen>();
    h.settle();
    QVERIFY(h.top<MatchResultScreen>());
}

QString textOf(GameHarness &h, const char *name)
{
    return h.item(QString::fromLatin1(name))->property("text").toString();
}

} // namespace

void tst_MatchResult::texts_data()
{
    QTest::addColumn<StoreValue>("won1");
    QTest::addColumn<StoreValue>("won2");
    QTest::addColumn<StoreValue>("games");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("player 2 found the first word") << StoreValue(0) << StoreValue(1) << StoreValue(1)
                                                   << QStringList{"0", "1", "1"};
    QTest::newRow("player 1 lost the second") << StoreValue(0) << StoreValue(1) << StoreValue(2)
                                              << QStringList{"0", "1", "2"};
    QTest::newRow("long match") << StoreValue(17) << StoreValue(23) << StoreValue(41)
                                << QStringList{"17", "23", "41"};
    // What an older file may hold: a number kept as text still reads whole.
    QTest::newRow("numbers as text") << StoreValue(u"3") << StoreValue(u"4 ") << StoreValue(u"8")
                                     << QStringList{"3", "4", "8"};
}

void tst_MatchResult::texts()
{
    QFETCH(StoreValue, won1);
    QFETCH(StoreValue, won2);
    QFETCH(StoreValue, games);
    QFETCH(QStringList, shown);
    GameHarness h;
    h.start();
    h.store().set(StoreKeys::matchWonPlayer1, won1);
    h.store().set(StoreKeys::matchWonPlayer2, won2);
    h.store().set(StoreKeys::matchGames, games);
    openResult(h);
    QCOMPARE(textOf(h, "lbl2"), QStringLiteral("Puntuación Jugador 1: ") + shown[0]);
    QCOMPARE(textOf(h, "lbl3"), QStringLiteral("Puntuación Jugador 2: ") + shown[1]);
    QCOMPARE(textOf(h, "lbl4"), QStringLiteral("Total partidas: ") + shown[2]);
}

void tst_MatchResult::layout()
{
    // The 16:9 phone held upright: everything stands as given, the lines
    // moved across onto the clips' centre line.
    GameHarness h(GameHarness::Setup{.size = {720, 1280}});
    h.start();
    openResult(h);
    const qreal s = 1280 / 1300.0;
    const auto rect = [&](const char *name) {
        QQuickItem *i = h.item(QString::fromLatin1(name));
        return QRectF(i->mapToScene(QPointF(0, 0)), i->size());
    };
    QCOMPARE(rect("lbl2"), QRectF(360 - 350 * s, 60 * s, 700 * s, 140 * s));
    QCOMPARE(rect("lbl3"), QRectF(360 - 350 * s, 250 * s, 700 * s, 140 * s));
    QCOMPARE(rect("lbl4"), QRectF(360 - 350 * s, 440 * s, 700 * s, 140 * s));
    QCOMPARE(rect("neueRunde"), QRectF(360 - 250 * s, 630 * s, 500 * s, 120 * s));
    QCOMPARE(rect("menueBtn"), QRectF(360 - 250 * s, 780 * s, 500 * s, 120 * s));
}

void tst_MatchResult::layoutLying()
{
    GameHarness h(GameHarness::Setup{.size = {1300, 800}});
    h.start();
    openResult(h);
    // Lying, the lines and the clips stand on one centre line, the clips a
    // finger high, and the lines take the width the screen has.
    for (const char *name : {"lbl2", "lbl3", "lbl4", "neueRunde", "menueBtn"}) {
        QQuickItem *i = h.item(QString::fromLatin1(name));
        QCOMPARE(i->mapToScene(QPointF(i->width() / 2, 0)).x(), 650.0);
    }
    QVERIFY(h.item("lbl2")->width() > 1300 * 0.8);
    QVERIFY(h.item("neueRunde")->height() * 160 / 320 >= 48);
    QVERIFY(h.item("menueBtn")->mapToScene(QPointF(0, h.item("menueBtn")->height())).y() <= 800);
}

void tst_MatchResult::buttonsLeadOn_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("toEntry");
    QTest::newRow("neueRunde") << "neueRunde" << true;
    QTest::newRow("menueBtn") << "menueBtn" << false;
}

void tst_MatchResult::buttonsLeadOn()
{
    QFETCH(QString, button);
    QFETCH(bool, toEntry);
    GameHarness h;
    h.start();
    h.store().set(StoreKeys::matchTurn, 1);
    openResult(h);
    QVERIFY(h.tap(button));
    QCOMPARE(h.stack().depth(), 1);
    if (toEntry) {
        QVERIFY(h.top<WordEntryScreen>());
        QCOMPARE(textOf(h, "lbl1"), QStringLiteral("Jugador 2"));
    } else {
        QVERIFY(h.top<HomeScreen>());
    }
}

QTEST_MAIN(tst_MatchResult)
#include "tst_matchresult.moc"
