// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A long session through the real pages: many lost rounds in one category and
// a long word list typed into the editor. The stack stays as deep as in the
// first round, and every screen the player can no longer reach is gone, its
// page with it.
#include "GameHarness.h"
#include "PlayerSteps.h"

#include "CategoryChooserScreen.h"
#include "CategoryEditorScreen.h"
#include "GameScreen.h"
#include "HomeScreen.h"
#include "NewWordScreen.h"
#include "PersistentStore.h"
#include "RunResultScreen.h"
#include "Screen.h"
#include "ScreenStack.h"
#include "StoreKeys.h"
#include "WordChangeScreen.h"
#include "WordListScreen.h"

#include <QKeySequence>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <cmath>

using namespace std::chrono_literals;
using namespace PlayerSteps;

namespace {

// A screen and its page, watched until both are gone.
struct Watched
{
    QPointer<Screen> screen;
    QPointer<QQuickItem> page;
};

Watched watchTop(GameHarness &h)
{
    return {h.stack().top(), h.page()};
}

// The kinds on the stack, bottom first, by their identifiers.
QStringList shape(GameHarness &h)
{
    QStringList kinds;
    for (int i = 0; i < h.stack().depth(); ++i)
        kinds << h.stack().at(i)->objectName();
    return kinds;
}

} // namespace

class tst_longSession : public QObject
{
    Q_OBJECT

    // Which of these are still alive, by what they were.
    static QStringList alive(const QList<Watched> &watched)
    {
        QStringList left;
        for (const Watched &w : watched) {
            if (w.screen)
                left << QStringLiteral("screen ") + QString::fromLatin1(w.screen->metaObject()->className());
            if (w.page)
                left << QStringLiteral("page ") + w.page->objectName();
        }
        return left;
    }

private slots:
    void fortyLostRounds()
    {
        GameHarness h;
        h.start();
        QVERIFY(h.tap("playButton"));
        QVERIFY(h.top<CategoryChooserScreen>());
        // Forty draws spread over the animals, so the picker rarely repeats.
        QList<double> values;
        for (int i = 0; i < 97; ++i)
            values << std::fmod(0.05 + i * 0.618034, 1.0);
        h.random().setValues(values);

        QList<int> depths;
        QStringList words;
        for (int round = 1; round <= 40; ++round) {
            const Watched chooser = watchTop(h);
            QVERIFY(tapRow(h, "Animales"));
            QVERIFY(h.top<GameScreen>());
            // The game stands on the chooser that opened it.
            QCOMPARE(h.stack().at(0), chooser.screen.data());
            h.advance(800ms); // a draw the picker put off, if any
            const Watched game = watchTop(h);
            const QString word = loseWord(h);
            QVERIFY2(!word.startsWith(u'<'), qPrintable(word));
            words << word;
            h.advance(2500ms);

            QVERIFY(h.top<RunResultScreen>());
            QCOMPARE(shape(h), QStringList({"chooseGame", "VerlorenView"}));
            QCOMPARE(alive({game}), QStringList());
            const Watched result = watchTop(h);
            QVERIFY(h.tap("neueRunde"));

            QVERIFY(h.top<CategoryChooserScreen>());
            depths << h.stack().depth();
            QCOMPARE(h.pageCount(), 1);
            QCOMPARE(alive({chooser, result}), QStringList());
        }
        QCOMPARE(depths, QList<int>(40, 1));
        QCOMPARE(h.store().get(StoreKeys::gamesLost).number().value_or(0), qint64(40));
        // Real rounds: the picker went through the category.
        QVERIFY(QSet<QString>(words.cbegin(), words.cend()).size() > 30);
        QVERIFY(h.deepestStack() <= 2);
        QVERIFY(!h.stackRepeatedAKind());

        // The chooser is the last screen: the back key brings back nothing
        // of the rounds; it leads home, alone on the stack.
        const Watched last = watchTop(h);
        h.pressBack();
        QVERIFY(h.top<HomeScreen>());
        QCOMPARE(h.stack().depth(), 1);
        QCOMPARE(alive({last}), QStringList());
        QCOMPARE(h.pageCount(), 1);
    }

    void longWordList()
    {
        GameHarness h;
        h.start();
        h.store().set(StoreKeys::ownCategoryNames, makeList({QStringLiteral("Cosas")}));
        h.store().set(QStringLiteral("Cosas"), makeList({QStringLiteral("Ejemplo")}));
        QVERIFY(h.tap("categoriesButton"));
        const Watched editor = watchTop(h);
        QVERIFY(tapRow(h, "Cosas"));
        QVERIFY(h.top<WordListScreen>());

        QStringList words{"Ejemplo"};
        const QStringList added{"Sol", "Luna", "Nube", "Mar", "Rio", "Flor", "Roca", "Pino", "Lago", "Isla",
                                "Cielo", "Arena"};
        QList<Watched> gone;
        for (const QString &word : added) {
            gone << watchTop(h);
            QVERIFY(tapRow(h, "Añadir nueva palabra"));
            QVERIFY(h.top<NewWordScreen>());
            QCOMPARE(h.stack().depth(), 3);
            gone << watchTop(h);
            h.type(word);
            QVERIFY(h.tap("save"));
            words << word;

            QVERIFY(h.top<WordListScreen>());
            QCOMPARE(shape(h), QStringList({"editKategorien", "editWords"}));
            QCOMPARE(h.stack().at(0), editor.screen.data());
            QCOMPARE(h.pageCount(), 2);
            QCOMPARE(rowTitles(h), QStringList{"Añadir nueva palabra"} + words);
            QCOMPARE(alive(gone), QStringList());
        }

        const QList<std::pair<QString, QString>> changes{{"Ejemplo", "Bosque"}, {"Pino", "Roble"}, {"Arena", "Duna"}};
        for (const auto &[from, to] : changes) {
            gone << watchTop(h);
            QVERIFY(tapRow(h, from));
            QVERIFY(h.top<WordChangeScreen>());
            QCOMPARE(h.stack().depth(), 3);
            gone << watchTop(h);
            QTest::keySequence(h.window(), QKeySequence::SelectAll);
            h.type(to);
            QVERIFY(h.tap("save"));
            words.replace(words.indexOf(from), to);

            QVERIFY(h.top<WordListScreen>());
            QCOMPARE(shape(h), QStringList({"editKategorien", "editWords"}));
            QCOMPARE(h.pageCount(), 2);
            QCOMPARE(rowTitles(h), QStringList{"Añadir nueva palabra"} + words);
            QCOMPARE(alive(gone), QStringList());
        }
        QCOMPARE(*h.store().get(u"Cosas").list(), words);
        QCOMPARE(words.size(), 13);

        // Back to the category list, which takes its old place, then home.
        gone << watchTop(h) << editor;
        QVERIFY(h.tap("Back"));
        QVERIFY(h.top<CategoryEditorScreen>());
        QCOMPARE(h.stack().depth(), 1);
        QCOMPARE(alive(gone), QStringList());
        QVERIFY(h.tap("Back"));
        QVERIFY(h.top<HomeScreen>());
        QCOMPARE(h.stack().depth(), 1);
        QCOMPARE(h.pageCount(), 1);
        QVERIFY(h.deepestStack() <= 3);
        QVERIFY(!h.stackRepeatedAKind());
    }
};

QTEST_MAIN(tst_longSession)
#include "tst_long_session.moc"
