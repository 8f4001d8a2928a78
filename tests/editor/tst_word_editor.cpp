// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CategoryEditorScreen.h"
#include "EditorSteps.h"
#include "NewWordScreen.h"
#include "StoreKeys.h"
#include "WordChangeScreen.h"
#include "WordListScreen.h"

#include <QFile>
#include <QTest>

using namespace EditorSteps;

// The word list of the category being edited, and the screens that add and
// change its words through the list the editor handed over.
class tst_word_editor : public QObject
{
    Q_OBJECT

    // The editor with one own category "Cosas" holding words, its word list open.
    static bool openWords(GameHarness &h, const QStringList &words)
    {
        // Both keys are set after the start and before the tap, so they are in the store by the
        // time the editor opens.
        h.start();
        h.store().set(StoreKeys::ownCategoryNames, makeList({QStringLiteral("Cosas")}));
        h.store().set(u"Cosas", makeList(words));
        // Rows 0 to 9 are the ten built-in categories, so the first own category is row 10. The
        // chain stops at the first step that fails, and the caller's QVERIFY then ends the test.
        return h.tap("categoriesButton") && tapRow(h, 10) && h.top<WordListScreen>();
    }

    // Reads the texts from the rows of the screen, not from the items drawn. The result is empty
    // when another screen is on top. Row 0 is the add row, so tests that want only the words take
    // mid(1).
    static QStringList shown(GameHarness &h)
    {
        QStringList out;
        if (auto *screen = h.top<WordListScreen>())
            for (const WordRow &row : screen->rows())
                out << row.text;
        return out;
    }

    // True means only that the save button was tapped, not that the word was accepted. A refused
    // word leaves NewWordScreen on top, so callers check the screen or the list afterwards.
    static bool addWord(GameHarness &h, const QString &word)
    {
        if (!tapRow(h, 0) || !h.top<NewWordScreen>())
            return false;
        h.type(word);
        return h.tap("save");
    }

    // The row counts the add row too: the first word is row 1. As in addWord, true says nothing
    // about whether the change was accepted.
    static bool changeWord(GameHarness &h, int row, const QString &word)
    {
        if (!tapRow(h, row) || !h.top<WordChangeScreen>())
            return false;
        // The input starts with the stored word, so without clearing it the typed text would be
        // joined to the old word.
        clearInput(h, "deutschesWort");
        h.type(word);
        return h.tap("save");
    }

private slots:
    void rows_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("rows");
        // "Sol" and "sol" both appear: the list shows what is stored, in stored order, and merges
        // nothing that differs in case alone.
        QTest::newRow("words in order") << QStringList{"Sol", "Luna", "sol"}
                                        << QStringList{"Añadir nueva palabra", "Sol", "Luna", "sol"};
        QTest::newRow("empty list") << QStringList{} << QStringList{"Añadir nueva palabra"};
    }
    void rows()
    {
        QFETCH(QStringList, words);
        QFETCH(QStringList, rows);
        GameHarness h;
        QVERIFY(openWords(h, words));
        QCOMPARE(shown(h), rows);
        // The add row's second text is carried, never shown.
        QQuickItem *add = row(h, 0);
        QCOMPARE(add->property("title").toString(), QStringLiteral("Añadir nueva palabra"));
        QCOMPARE(add->property("description").toString(), QString());
        QCOMPARE(h.top<WordListScreen>()->rows().at(0).hint,
                 QStringLiteral("Añada fácilmente sus propias palabras!"));
    }

    // Adds and changes go through the one list that the category's key and
    // the edit selection share, so none of them is lost.
    void changesAddUp()
    {
        GameHarness h;
        QVERIFY(openWords(h, {"Sol", "Luna"}));
        QVERIFY(changeWord(h, 1, "Estrella"));
        QCOMPARE(shown(h), QStringList({"Añadir nueva palabra", "Estrella", "Luna"}));
        QVERIFY(addWord(h, "Nube"));
        QVERIFY(addWord(h, "Ñu"));

        QVERIFY(h.top<WordListScreen>());
        const QStringList expected{"Estrella", "Luna", "Nube", "Ñu"};
        QCOMPARE(shown(h).mid(1), expected);
        const StoredList list = h.store().get(u"Cosas").list();
        QCOMPARE(*list, expected);
        // This compares the two handles themselves, not the words behind them as the line above
        // does.
        QCOMPARE(h.store().get(StoreKeys::editSelectionList).list(), list);
        h.store().flush();
        // A second store on the same directory has only the file to read from, so this shows that
        // the flush wrote the words and not just that memory holds them.
        QCOMPARE(*PersistentStore(h.dataDir()).get(u"Cosas").list(), expected);

        // Every accepted word put a new list in the place of the old one.
        QCOMPARE(h.stack().depth(), 2);
        QVERIFY(qobject_cast<CategoryEditorScreen *>(h.stack().at(0)));
        QVERIFY(h.tap("Back"));
        QVERIFY(h.top<CategoryEditorScreen>());
        QCOMPARE(h.stack().depth(), 1);
    }

    // Row 4 is the second "Gato", at index 3 of the list, yet the change lands on index 1. The
    // word is looked up by its text from the front, not by the row that was tapped.
    void changeTakesTheEarlierOfTwoEqualWords()
    {
        GameHarness h;
        QVERIFY(openWords(h, {"uno", "Gato", "dos", "Gato"}));
        QVERIFY(changeWord(h, 4, "Perro"));
        QCOMPARE(*h.store().get(u"Cosas").list(), QStringList({"uno", "Perro", "dos", "Gato"}));
        QCOMPARE(shown(h).mid(1), QStringList({"uno", "Perro", "dos", "Gato"}));
    }

    // Words are compared without regard to case but with their accents: "CASA" meets "Casa" and
    // "árbol" meets "Árbol", while "Arbol" is a new word. A changed word is compared with its own
    // old text too, so saving it as it was is refused.
    void presentWordsAreRefused_data()
    {
        QTest::addColumn<bool>("change");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("refused");
        QTest::newRow("new, other case") << false << "CASA" << true;
        QTest::newRow("new, accented capital") << false << "árbol" << true;
        QTest::newRow("new, one letter") << false << "a" << false;
        QTest::newRow("new, other accent") << false << "Arbol" << false;
        QTest::newRow("change, unchanged") << true << "Casa" << true;
        QTest::newRow("change, case alone") << true << "cASA" << true;
        QTest::newRow("change, to a word there") << true << "ÁRBOL" << true;
        QTest::newRow("change, new") << true << "Cosa" << false;
    }
    void presentWordsAreRefused()
    {
        QFETCH(bool, change);
        QFETCH(QString, word);
        QFETCH(bool, refused);
        GameHarness h;
        QVERIFY(openWords(h, {"Árbol", "Casa"}));
        // Row 2 is "Casa", the second word after the add row.
        QVERIFY(change ? changeWord(h, 2, word) : addWord(h, word));

        // Flushed in both cases, so that the file can tell them apart: the keys set by openWords
        // alone do not bring it into being, an accepted word does.
        h.store().flush();
        if (refused) {
            QVERIFY(change ? bool(h.top<WordChangeScreen>()) : bool(h.top<NewWordScreen>()));
            QVERIFY(noticeShown(h));
            // The refused text stays in the input, where the player can correct it.
            QCOMPARE(inputText(h, change ? "deutschesWort" : "neuesWort"), word);
            QCOMPARE(*h.store().get(u"Cosas").list(), QStringList({"Árbol", "Casa"}));
            QVERIFY(!QFile::exists(h.store().filePath()));
        } else {
            QVERIFY(h.top<WordListScreen>());
            // A change keeps the word's place in the list, while a new word goes to the end.
            QCOMPARE(*h.store().get(u"Cosas").list(),
                     change ? QStringList({"Árbol", word}) : QStringList({"Árbol", "Casa", word}));
            QVERIFY(QFile::exists(h.store().filePath()));
        }
    }

    // The null string clears the input and types nothing before the save. Unlike a word already
    // present, an empty one brings no notice; the screen just stays open.
    void emptyWordIsIgnored()
    {
        GameHarness h;
        QVERIFY(openWords(h, {"Casa"}));
        QVERIFY(changeWord(h, 1, QString()));
        QVERIFY(h.top<WordChangeScreen>());
        QVERIFY(!noticeShown(h));
        QCOMPARE(*h.store().get(u"Cosas").list(), QStringList({"Casa"}));
    }

    // A category whose key holds no list shows one example word, and neither
    // input screen stores, opens or notices anything for it.
    void keyWithoutAList_data()
    {
        QTest::addColumn<bool>("change");
        QTest::newRow("new word") << false;
        QTest::newRow("change") << true;
    }
    void keyWithoutAList()
    {
        QFETCH(bool, change);
        GameHarness h;
        h.start();
        h.store().set(StoreKeys::ownCategoryNames, makeList({QStringLiteral("Perdida")}));
        QVERIFY(h.tap("categoriesButton"));
        QVERIFY(tapRow(h, 10));
        QCOMPARE(shown(h), QStringList({"Añadir nueva palabra", "Ejemplo"}));

        QVERIFY(change ? changeWord(h, 1, "Casa") : addWord(h, "Casa"));
        QVERIFY(change ? bool(h.top<WordChangeScreen>()) : bool(h.top<NewWordScreen>()));
        QVERIFY(!noticeShown(h));
        // The key must still be absent, not hold an empty list or the example word.
        QVERIFY(h.store().get(u"Perdida").isNothing());
        h.store().flush();
        QVERIFY(!QFile::exists(h.store().filePath()));
    }

    // Letters are kept, accents included; spaces, digits and punctuation are dropped, and ten
    // letters is the limit. "Electricidad" has twelve and loses its last two.
    void wordTakesOnlyItsLetters_data()
    {
        QTest::addColumn<bool>("change");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("typed") << false << false << "Mi casa-2"
                               << "Micasa";
        QTest::newRow("typed, too long") << false << false << "Electricidad"
                                         << "Electricid";
        QTest::newRow("pasted") << false << true << " Ñandú, 3 "
                                << "Ñandú";
        QTest::newRow("pasted, too long") << true << true << "Murciélagos y más"
                                          << "Murciélago";
    }
    void wordTakesOnlyItsLetters()
    {
        QFETCH(bool, change);
        QFETCH(bool, pasted);
        QFETCH(QString, text);
        // Within this test the fetched column hides the helper function of the same name.
        QFETCH(QString, shown);
        GameHarness h;
        QVERIFY(openWords(h, {"Casa"}));
        QVERIFY(tapRow(h, change ? 1 : 0));
        const QString name = change ? "deutschesWort" : "neuesWort";
        clearInput(h, name);
        if (pasted)
            paste(h, text);
        else
            h.type(text);
        QCOMPARE(inputText(h, name), shown);
    }

    // "Bielorrusia" has eleven letters, one over the limit, so the limit cuts what is typed or
    // pasted but not the word the screen starts with.
    void changeStartsFromTheWordAsStored()
    {
        // Longer than a player may type: shown whole, and refused unchanged.
        GameHarness h;
        QVERIFY(openWords(h, {"Bielorrusia"}));
        QVERIFY(tapRow(h, 1));
        QCOMPARE(inputText(h, "deutschesWort"), QStringLiteral("Bielorrusia"));
        QVERIFY(h.tap("save"));
        QVERIFY(noticeShown(h));
        QCOMPARE(*h.store().get(u"Cosas").list(), QStringList({"Bielorrusia"}));
    }

    void backLeadsToTheTable_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("key");
        QTest::newRow("new word, action bar") << 0 << false;
        QTest::newRow("new word, back key") << 0 << true;
        QTest::newRow("change, action bar") << 1 << false;
        QTest::newRow("change, back key") << 1 << true;
    }
    void backLeadsToTheTable()
    {
        QFETCH(int, row);
        QFETCH(bool, key);
        GameHarness h;
        QVERIFY(openWords(h, {"Casa"}));
        QVERIFY(tapRow(h, row));
        // The editor, the word list and the input screen.
        QCOMPARE(h.stack().depth(), 3);
        // Both arms of the conditional must be void, hence the cast that drops the result of tap.
        // A tap that missed shows up in the screen check that follows.
        key ? h.pressBack() : void(h.tap("Back"));
        QVERIFY(h.top<WordListScreen>());
        QCOMPARE(h.stack().depth(), 2);
        key ? h.pressBack() : void(h.tap("Back"));
        QVERIFY(h.top<CategoryEditorScreen>());
        QCOMPARE(h.stack().depth(), 1);
    }
};

QTEST_MAIN(tst_word_editor)
#include "tst_word_editor.moc"
