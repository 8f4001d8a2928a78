// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The word entry screen of a two-player match, driven through its real page.
#include "GameHarness.h"

#include "HomeScreen.h"
#include "MatchGameScreen.h"
#include "PersistentStore.h"
#include "StoreKeys.h"
#include "WordEntryScreen.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTest>

class tst_WordEntry : public QObject
{
    Q_OBJECT
private slots:
    void pastedAndInjectedTextIsFiltered();
    void tooShortWordIsRefused_data();
    void tooShortWordIsRefused();
    void enterPlaysAndCapitalsAreHandedOver();
    void wordIsMaskedUntilShown();
    void newMatchStartsAfresh();
};

namespace {

// Home, then the two-player button: the word entry of a new match.
void openEntry(GameHarness &h)
{
    h.start();
    QVERIFY(h.tap(QStringLiteral("twoPlayerButton")));
    QVERIFY(h.top<WordEntryScreen>());
}

QString fieldText(GameHarness &h)
{
    return h.item(QStringLiteral("txti1"))->property("text").toString();
}

} // namespace

void tst_WordEntry::pastedAndInjectedTextIsFiltered()
{
    GameHarness h;
    openEntry(h);
    h.type(QStringLiteral("Ma"));
    QCOMPARE(fieldText(h), QStringLiteral("Ma"));

    QGuiApplication::clipboard()->setText(QStringLiteral(" pá-ja 7ros ç"));
    QTest::keyClick(h.window(), Qt::Key_V, Qt::ControlModifier);
    h.settle();
    QCOMPARE(fieldText(h), QStringLiteral("Mapájaros"));
    h.type(QStringLiteral("!9 x"));
    QCOMPARE(fieldText(h), QStringLiteral("Mapájarosx"));
    h.type(QStringLiteral("y"));
    QCOMPARE(fieldText(h), QStringLiteral("Mapájarosx"));
    // Typed into a full word at its start: the new letter is the one cut.
    QTest::keyClick(h.window(), Qt::Key_Home);
    h.type(QStringLiteral("z"));
    QCOMPARE(fieldText(h), QStringLiteral("Mapájarosx"));

    // Text set past the validator, as an input method may commit it.
    h.item(QStringLiteral("txti1"))->setProperty("text", QStringLiteral("Ca sa 1"));
    QCOMPARE(fieldText(h), QStringLiteral("Casa"));
    QCOMPARE(h.top<WordEntryScreen>()->word(), QStringLiteral("Casa"));
}

void tst_WordEntry::tooShortWordIsRefused_data()
{
    QTest::addColumn<QString>("word");
    QTest::newRow("empty") << "";
    QTest::newRow("one letter") << "ñ";
    QTest::newRow("only refused characters") << "1 -";
}

void tst_WordEntry::tooShortWordIsRefused()
{
    QFETCH(QString, word);
    GameHarness h;
    openEntry(h);
    h.type(word);
    QVERIFY(h.tap(QStringLiteral("button1")));
    QVERIFY(h.top<WordEntryScreen>());
    QVERIFY(h.store().get(StoreKeys::matchTurn).equals(2));
    QCOMPARE(h.item(QStringLiteral("lbl1"))->property("text").toString(), QStringLiteral("Jugador 1"));

    // A later valid word plays as if the refused taps had not happened.
    h.type(QStringLiteral("ab"));
    QVERIFY(h.tap(QStringLiteral("button1")));
    QVERIFY(h.top<MatchGameScreen>());
    QVERIFY(h.store().get(StoreKeys::matchTurn).equals(1));
}

void tst_WordEntry::enterPlaysAndCapitalsAreHandedOver()
{
    GameHarness h;
    openEntry(h);
    h.type(QStringLiteral("MeSa"));
    QTest::keyClick(h.window(), Qt::Key_Return);
    h.settle();
    auto *game = h.top<MatchGameScreen>();
    QVERIFY(game);
    QCOMPARE(game->value().toString(), QStringLiteral("MeSa"));
    QVERIFY(h.store().get(StoreKeys::matchTurn).equals(1));
}

void tst_WordEntry::wordIsMaskedUntilShown()
{
    GameHarness h;
    openEntry(h);
    QQuickItem *field = h.item(QStringLiteral("txti1"));
    QQuickItem *toggle = h.item(QStringLiteral("showWordButton"));
    QVERIFY(field->hasActiveFocus());
    h.type(QStringLiteral("casa"));
    QCOMPARE(field->property("displayText").toString().contains(u'c'), false);
    QCOMPARE(toggle->property("text").toString(), QStringLiteral("Mostrar palabra"));
    QVERIFY(!toggle->property("checked").toBool());

    // A toggle: on while the word shows.
    QVERIFY(h.tap(toggle));
    QCOMPARE(field->property("displayText").toString(), QStringLiteral("casa"));
    QVERIFY(toggle->property("checked").toBool());
    QVERIFY(field->hasActiveFocus());

    QVERIFY(h.tap(toggle));
    QCOMPARE(field->property("displayText").toString().contains(u'c'), false);
    QVERIFY(!toggle->property("checked").toBool());
}

void tst_WordEntry::newMatchStartsAfresh()
{
    GameHarness h;
    openEntry(h);
    // A match left half-way, by the back button of the entry screen.
    h.store().set(StoreKeys::matchTurn, 1);
    h.store().set(StoreKeys::matchGames, 5);
    h.store().set(StoreKeys::matchWonPlayer1, 2);
    h.store().set(StoreKeys::matchWonPlayer2, 3);
    QVERIFY(h.tap(QStringLiteral("Back")));
    QVERIFY(h.top<HomeScreen>());
    QVERIFY(h.store().get(StoreKeys::matchTurn).equals(1));

    QVERIFY(h.tap(QStringLiteral("twoPlayerButton")));
    QCOMPARE(h.item(QStringLiteral("lbl1"))->property("text").toString(), QStringLiteral("Jugador 1"));
    QVERIFY(h.store().get(StoreKeys::matchTurn).equals(2));
    QVERIFY(h.store().get(StoreKeys::matchGames).equals(0));
    QVERIFY(h.store().get(StoreKeys::matchWonPlayer1).equals(0));
    QVERIFY(h.store().get(StoreKeys::matchWonPlayer2).equals(0));
}

QTEST_MAIN(tst_WordEntry)
#include "tst_wordentry.moc"
