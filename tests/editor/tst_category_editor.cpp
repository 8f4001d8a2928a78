// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CategoryChooserScreen.h"
#include "CategoryEditorScreen.h"
#include "CategoryNames.h"
#include "EditorSteps.h"
#include "HomeScreen.h"
#include "NewCategoryScreen.h"
#include "NewWordScreen.h"
#include "OwnCategoryScreen.h"
#include "PlayerSteps.h"
#include "Seeding.h"
#include "StoreFormat.h"
#include "StoreKeys.h"
#include "WordChangeScreen.h"
#include "WordListScreen.h"

#include <QAccessible>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace EditorSteps;

// The list of every category, the edit selection it hands to the word
// screens, and the screen that makes a new category.
class tst_category_editor : public QObject
{
    Q_OBJECT

    static QStringList titles(CategoryEditorScreen *screen)
    {
        // The titles in row order, so that a whole page can be compared with one QStringList and a
        // wrong order fails as well as a wrong name.
        QStringList out;
        for (const CategoryRow &row : screen->rows())
            out << row.title;
        return out;
    }

private slots:
    // The page's rows in order: ten built-in categories, the own ones as stored, then the row that
    // adds a category. That makes 10 + 0 + 1 = 11 rows at first and 10 + 2 + 1 = 13 once two own
    // names are there.
    void rows()
    {
        GameHarness h;
        QVERIFY(openEditor(h));
        QCOMPARE(h.top<CategoryEditorScreen>()->rows().size(), 11);

        // list() hands out the stored list itself, so appending to it changes the store without a
        // set(). The page is then left and opened again, and the rows are read from the screen on
        // top at that point.
        h.store().get(StoreKeys::ownCategoryNames).list()->append({"Tiere", "Mis cosas"});
        QVERIFY(h.tap("Back"));
        QVERIFY(h.tap("categoriesButton"));
        auto *screen = h.top<CategoryEditorScreen>();
        QCOMPARE(titles(screen), QStringList({"Países", "Animales", "Celebridad", "Marcas", "Alimento", "Ciudades",
                                              "Química", "Atletas", "Historietas", "Músicos", "Tiere", "Mis cosas",
                                              "Categoría separada"}));
        const CategoryRow first = screen->rows().at(0);
        QCOMPARE(first.description, QStringLiteral("Los países del mundo"));
        QCOMPARE(first.picture.toString(), QStringLiteral("image://drawing/icons/laender.svg"));
        // Own rows follow the ten built-in ones, so index 10 is "Tiere" and index 11 "Mis cosas".
        const CategoryRow own = screen->rows().at(11);
        QCOMPARE(own.description, QStringLiteral("Categoría separada: Mis cosas"));
        QCOMPARE(own.picture.toString(), QStringLiteral("image://drawing/icons/eigene.svg"));
        const CategoryRow last = screen->rows().at(12);
        QCOMPARE(last.description, QStringLiteral("Añade tu propia categoría"));
        QCOMPARE(last.picture.toString(), QStringLiteral("image://drawing/icons/eigene.svg"));

        // What the player and a screen reader meet on the page.
        QQuickItem *ownRow = row(h, 11);
        QVERIFY(ownRow);
        QCOMPARE(ownRow->property("title").toString(), QStringLiteral("Mis cosas"));
        QCOMPARE(ownRow->property("description").toString(), QStringLiteral("Categoría separada: Mis cosas"));
        QCOMPARE(QAccessible::queryAccessibleInterface(ownRow)->text(QAccessible::Name), QStringLiteral("Mis cosas"));
        QQuickItem *list = h.item("myList");
        // The space left under the list, 20 * 540 / 1080.0 = 10. Writing 1080.0 makes the expected
        // value a double, like the qreal it is compared with.
        QCOMPARE(list->parentItem()->height() - (list->y() + list->height()), 20 * 540 / 1080.0);
    }

    // Each row opens its own list, even when an older store holds a name that
    // reads like a built-in title or like the last row.
    void choosingARow_data()
    {
        // With the three own names the test stores, rows 0 to 9 are built-in, 10 to 12 are own and
        // 13 is the last row. The expected key is what the edit selection must name after the tap.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("key");
        QTest::newRow("first built-in") << 0 << "WoerterLaender";
        QTest::newRow("last built-in") << 9 << "WoerterMusiker";
        // An own category's list lies under its bare name, a built-in one's under a "Woerter" key.
        // So row 10 must lead to "Tiere" and row 1, titled "Animales", to "WoerterTiere".
        QTest::newRow("named like a category key") << 10 << "Tiere";
        QTest::newRow("built-in with a clashing own name") << 1 << "WoerterTiere";
        // Rows 1 and 11 both read "Animales", so a choice made by title would open the wrong one
        // of the two lists.
        QTest::newRow("own name like a built-in title") << 11 << "Animales";
        QTest::newRow("own name like the last row") << 12 << "Categoría separada";
    }
    void choosingARow()
    {
        QFETCH(int, row);
        QFETCH(QString, key);
        GameHarness h;
        h.start();
        h.store().set(StoreKeys::ownCategoryNames, makeList({"Tiere", "Animales", "Categoría separada"}));
        // Gives the three own names a list each, under the name itself, so that the lookup of the
        // chosen key below finds one. fromUtf8 is needed for the accented name.
        for (const char *name : {"Tiere", "Animales", "Categoría separada"})
            h.store().set(QString::fromUtf8(name), makeList({QStringLiteral("Propia")}));
        // A selection left from before, which the word list must not show.
        h.store().set(StoreKeys::editSelectionName, StoreKeys::wordList(u"Chemie"));
        QVERIFY(h.tap("categoriesButton"));

        QVERIFY(tapRow(h, row));
        QVERIFY(h.top<WordListScreen>());
        // The category list stays on the stack beneath the word list.
        QCOMPARE(h.stack().depth(), 2);
        QVERIFY(h.store().get(StoreKeys::editSelectionName).equals(key));
        const StoredList list = h.store().get(key).list();
        QVERIFY(list);
        QCOMPARE(h.store().get(StoreKeys::editSelectionList).list(), list); // the very list, not a copy
        // The word list puts its add row at index 0, so it has one row more than the list has
        // words, and the first word is at index 1.
        const QList<WordRow> rows = h.top<WordListScreen>()->rows();
        QCOMPARE(rows.size(), list->size() + 1);
        QCOMPARE(rows.at(1).text, list->first());

        // Chosen, not saved.
        h.store().flush();
        // flush() goes first so that a save the choice had asked for would be on disk by now. The
        // missing file then shows that none was asked for.
        QVERIFY(!QFile::exists(h.store().filePath()));
    }

    // A store from elsewhere with an own category named like one of the
    // game's own keys: it reads as having no list, so neither playing it nor
    // editing it changes any key but the edit selection that a choice sets.
    void ownCategoryNamedLikeAGameKey_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("the names list") << "ownCategoryNames";
        QTest::newRow("the sound setting") << "soundAn";
        QTest::newRow("a built-in list") << "WoerterTiere";
        QTest::newRow("a used-word list") << "succeededMis cosas";
    }
    // Takes the same oddly named category through play and through both ways of editing, then
    // compares the store with its state before the game started, first in memory and then as read
    // back from disk.
    void ownCategoryNamedLikeAGameKey()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        {
            // The braces end this store before another one opens the same directory.
            PersistentStore elsewhere(dir.path());
            setWords(elsewhere);
            elsewhere.set(StoreKeys::ownCategoryNames, makeList({QStringLiteral("Mis cosas"), name}));
            elsewhere.set(QStringLiteral("Mis cosas"), makeList({QStringLiteral("Sol")}));
            // Gives the other own category used words, so the "succeeded" case has a real entry
            // beside it that a mix-up could damage.
            elsewhere.set(StoreKeys::usedWords(u"Mis cosas"), makeList({QStringLiteral("nix"), QStringLiteral("sol")}));
            elsewhere.save();
        }
        // Each key as it is written to the file.
        auto keys = [](const PersistentStore &store) {
            QMap<QString, QByteArray> out;
            // Entries are serialized one at a time, so the comparison is by key and by bytes,
            // whatever order the snapshot has. The two edit selection keys are left out because
            // choosing a row sets them.
            for (const auto &entry : store.snapshot())
                if (entry.first != StoreKeys::editSelectionList && entry.first != StoreKeys::editSelectionName)
                    out.insert(entry.first, StoreFormat::serialize({entry}));
            return out;
        };
        // Taken from disk before the harness exists, so a change made while the game starts would
        // show up too.
        const QMap<QString, QByteArray> before = keys(PersistentStore(dir.path()));

        GameHarness h(GameHarness::Setup{.dataDir = dir.path()});
        h.start();
        QVERIFY(h.tap("playButton"));
        // Qualified because this file pulls in EditorSteps, whose tapRow takes an index. The one
        // for the chooser is given the row's name.
        QVERIFY(PlayerSteps::tapRow(h, name));
        QVERIFY(h.top<OwnCategoryScreen>());
        QCOMPARE(h.top<OwnCategoryScreen>()->board()->message(),
                 QStringLiteral("No hay palabras para jugar en esta categoría"));
        QVERIFY(h.tap("backBtn"));
        QVERIFY(h.top<CategoryChooserScreen>());
        QVERIFY(h.tap("Back"));

        QVERIFY(h.tap("categoriesButton"));
        // "Mis cosas" is own row 10, so the category under test is row 11.
        QVERIFY(tapRow(h, 11));
        QVERIFY(h.top<WordListScreen>());
        QCOMPARE(h.top<WordListScreen>()->rows().size(), 2); // the add row and the example of a key without a list
        QVERIFY(tapRow(h, 0));
        QVERIFY(h.top<NewWordScreen>());
        h.type("Luna");
        QVERIFY(h.tap("save"));
        // Still on the same screen after saving: the word was not taken, as there is no list to
        // put it in.
        QVERIFY(h.top<NewWordScreen>());
        h.pressBack();
        // Row 1 is the example, which opens the screen for changing a word instead of the one for
        // adding. Its save must be turned down in the same way.
        QVERIFY(tapRow(h, 1));
        QVERIFY(h.top<WordChangeScreen>());
        h.type("Luna");
        QVERIFY(h.tap("save"));
        QVERIFY(h.top<WordChangeScreen>());

        QCOMPARE(keys(h.store()), before);
        // Saves on purpose: without a fresh write, the comparison below might only read back the
        // file the test itself had made.
        h.store().save();
        h.store().flush();
        QCOMPARE(keys(PersistentStore(dir.path())), before);
    }

    // Checks the order within a choice: the word list reads the edit selection, so the name and
    // the list must both be in the store before that screen is made.
    void editSelectionIsSetBeforeTheWordListOpens()
    {
        GameHarness h;
        QVERIFY(openEditor(h));
        h.store().set(StoreKeys::editSelectionName, StoreKeys::wordList(u"Chemie"));
        auto *screen = h.top<CategoryEditorScreen>();
        // Called directly instead of tapping the row, so that the test can look at the state
        // before the event loop has carried out the request.
        screen->choose(1);
        // Within the handler's turn: both entries set, the word list only asked for.
        QCOMPARE(h.stack().top(), screen);
        QVERIFY(h.stack().hasPendingRequests());
        QVERIFY(h.store().get(StoreKeys::editSelectionName).equals(StoreKeys::wordList(u"Tiere")));
        QCOMPARE(h.store().get(StoreKeys::editSelectionList).list(), h.store().get(StoreKeys::wordList(u"Tiere")).list());
        // Lets the pending request run. The word list that opens must show the new selection and
        // not the "Chemie" one set above.
        h.settle();
        QCOMPARE(h.top<WordListScreen>()->rows().at(1).text,
                 h.store().get(StoreKeys::wordList(u"Tiere")).list()->first());
    }

    void lastRowOpensTheNewCategoryScreen()
    {
        GameHarness h;
        QVERIFY(openEditor(h));
        // A marker no row would set. If it is still there afterwards, and no list has been set,
        // the last row left the edit selection alone.
        h.store().set(StoreKeys::editSelectionName, QStringLiteral("kept"));
        // Without own categories the last row comes right after the ten built-in ones, at index
        // 10.
        QVERIFY(tapRow(h, 10));
        QVERIFY(h.top<NewCategoryScreen>());
        QCOMPARE(h.stack().depth(), 2);
        QVERIFY(h.store().get(StoreKeys::editSelectionName).equals(u"kept"));
        QVERIFY(h.store().get(StoreKeys::editSelectionList).isNothing());
        // The input is ready for typing at once.
        h.type("Cosas");
        QCOMPARE(inputText(h, "neueKategorie"), QStringLiteral("Cosas"));
    }

    // Names are checked and stored trimmed, with one space between words;
    // taken ones, case aside, are refused with the notice, blank ones ignored.
    void newCategory_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stored"); // empty: nothing stored
        QTest::addColumn<bool>("notice");
        QTest::newRow("new") << "Mis Cosas"
                             << "Mis Cosas" << false;
        QTest::newRow("spaces around") << "  Mis Cosas "
                                       << "Mis Cosas" << false;
        QTest::newRow("inner run of spaces") << "Mis   Cosas"
                                             << "Mis Cosas" << false;
        QTest::newRow("blanks only") << "   "
                                     << "" << false;
        // Free to use although it is part of a built-in key: that category's title is "Animales"
        // and its list lies under "WoerterTiere".
        QTest::newRow("a category key") << "Tiere"
                                        << "Tiere" << false;
        QTest::newRow("own name in capitals") << "VIEJOS AMIGOS"
                                              << "" << true;
        // Refused because spacing is tidied before the comparison: " Viejos  amigos" becomes
        // "Viejos amigos", which differs from the stored name in nothing.
        QTest::newRow("own name, other spacing") << " Viejos  amigos"
                                                 << "" << true;
        // Ignoring case has to work beyond ASCII: "árboles" clashes with the stored "Árboles".
        QTest::newRow("own name, accented capital") << "árboles"
                                                    << "" << true;
        QTest::newRow("built-in title") << "aNIMALES"
                                        << "" << true;
        QTest::newRow("built-in title, trailing space") << "Animales "
                                                        << "" << true;
        QTest::newRow("the last row's title") << "categoría separada"
                                              << "" << true;
        // Own lists share the store with the game's settings, so a name that matches a setting's
        // key, even in other capitals, is refused.
        QTest::newRow("a fixed key") << "SOUNDAN"
                                     << "" << true;
        QTest::newRow("a fixed key, spaces around") << " soundAn  "
                                                    << "" << true;
        QTest::newRow("an edit selection key") << "ausgewaehlteEditKategorie"
                                               << "" << true;
        QTest::newRow("a word list key") << "WoerterTiere"
                                         << "" << true;
        QTest::newRow("a record key") << "aktuellerrekord"
                                      << "" << true;
        // No category "Mis Cosas" exists in this test, so the refusal cannot depend on a used-word
        // list already being there.
        QTest::newRow("a used-word key") << "Succeeded Mis Cosas"
                                         << "" << true;
    }
    void newCategory()
    {
        QFETCH(QString, name);
        QFETCH(QString, stored);
        QFETCH(bool, notice);
        GameHarness h;
        h.start();
        h.store().get(StoreKeys::ownCategoryNames).list()->append({"Viejos amigos", "Árboles"});
        // What the store holds under the raw name beforehand: a list for "WoerterTiere", for
        // example, but nothing for "aNIMALES".
        const StoreValue before = h.store().get(name);
        QVERIFY(h.tap("categoriesButton"));
        // Ten built-in rows and two own ones put the last row at index 12.
        QVERIFY(tapRow(h, 12));
        QVERIFY(h.top<NewCategoryScreen>());
        QVERIFY(!noticeShown(h));

        h.type(name);
        QCOMPARE(inputText(h, "neueKategorie"), name);
        QVERIFY(h.tap("save"));
        h.store().flush();
        const StoredList names = h.store().get(StoreKeys::ownCategoryNames).list();

        // Refused and ignored names share this branch. Both leave the screen open, the input as
        // typed and the names list unchanged, and they differ only in the notice.
        if (stored.isEmpty()) {
            QVERIFY(h.top<NewCategoryScreen>());
            QCOMPARE(noticeShown(h), notice);
            QCOMPARE(inputText(h, "neueKategorie"), name);
            QCOMPARE(*names, QStringList({"Viejos amigos", "Árboles"}));
            // A refused name must neither create an entry under that key nor remove one that was
            // there.
            QVERIFY(h.store().get(name).isNothing() == before.isNothing());
            QVERIFY(!QFile::exists(h.store().filePath()));
            // An empty save afterwards does nothing, and a notice stays.
            clearInput(h, "neueKategorie");
            QVERIFY(h.tap("save"));
            QVERIFY(h.top<NewCategoryScreen>());
            QCOMPARE(noticeShown(h), notice);
            return;
        }
        // From here on the tidied form counts: typing "  Mis Cosas " must give the key, the row
        // title and the description of "Mis Cosas".
        name = stored;

        // A new list in the place of the old one; the new-category screen is gone.
        QVERIFY(h.top<CategoryEditorScreen>());
        QCOMPARE(h.stack().depth(), 1);
        QCOMPARE(names->last(), name);
        QCOMPARE(*h.store().get(name).list(), QStringList({"Ejemplo"}));
        // A second store reads the same directory. The test never calls save(), so finding the
        // name and its list here proves that making a category saves by itself.
        PersistentStore onDisk(h.dataDir());
        QCOMPARE(onDisk.get(StoreKeys::ownCategoryNames).list()->last(), name);
        QCOMPARE(*onDisk.get(name).list(), QStringList({"Ejemplo"}));

        // Shown as the last own row; its word list holds the one example.
        auto *list = h.top<CategoryEditorScreen>();
        // Skips the ten built-in rows and the two earlier own ones, which leaves the new category
        // and the last row.
        QCOMPARE(titles(list).mid(12), QStringList({name, "Categoría separada"}));
        QCOMPARE(list->rows().at(12).description,
                 QStringLiteral("Categoría separada: ") + name);
        QVERIFY(tapRow(h, 12));
        const QList<WordRow> words = h.top<WordListScreen>()->rows();
        QCOMPARE(words.size(), 2);
        QCOMPARE(words.at(0).text, QStringLiteral("Añadir nueva palabra"));
        QCOMPARE(words.at(1).text, QStringLiteral("Ejemplo"));
    }

    // Saves with the input never touched, on a store without own categories. No notice appears,
    // since an empty name counts as blank and not as taken.
    void emptyNameIsIgnored()
    {
        GameHarness h;
        QVERIFY(openEditor(h));
        QVERIFY(tapRow(h, 10));
        QVERIFY(h.tap("save"));
        QVERIFY(h.top<NewCategoryScreen>());
        QVERIFY(!noticeShown(h));
        QVERIFY(h.store().get(StoreKeys::ownCategoryNames).list()->isEmpty());
    }

    void nameTakesOnlyItsLetters_data()
    {
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // The digit, the hyphen and the exclamation mark are dropped while the space stays, so "Mi
        // casa-2!" ends as "Mi casa".
        QTest::newRow("typed") << false << "Mi casa-2!"
                               << "Mi casa";
        QTest::newRow("pasted") << true << "Mi casa-2 ñandú\t"
                                << "Mi casa ñandú";
        // An "e" followed by the combining accent U+0301 must come out as the single letter "é". A
        // filter that looked at letters before composing them would drop the accent.
        QTest::newRow("pasted, decomposed accent") << true << QString::fromUtf8("Cafe\xCC\x81") << "Café";
        // The input holds 30 characters, so the pasted text is cut in the middle of its last word,
        // after "treint".
        QTest::newRow("pasted, too long") << true << "Una categoria de mas de treinta letras"
                                          << "Una categoria de mas de treint";
    }
    void nameTakesOnlyItsLetters()
    {
        QFETCH(bool, pasted);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        GameHarness h;
        QVERIFY(openEditor(h));
        QVERIFY(tapRow(h, 10));
        // Typing brings the characters one by one and pasting brings them in one go, so both ways
        // into the input are tried.
        if (pasted)
            paste(h, text);
        else
            h.type(text);
        QCOMPARE(inputText(h, "neueKategorie"), shown);
    }

    void backLeadsToTheTable_data()
    {
        QTest::addColumn<bool>("key");
        QTest::newRow("action bar") << false;
        QTest::newRow("back key") << true;
    }
    void backLeadsToTheTable()
    {
        QFETCH(bool, key);
        GameHarness h;
        QVERIFY(openEditor(h));
        QVERIFY(tapRow(h, 10));
        // The cast to void gives both branches of the conditional the same type and drops the
        // result of tap(). A tap that failed would show in the check of the top screen that
        // follows.
        key ? h.pressBack() : void(h.tap("Back"));
        QVERIFY(h.top<CategoryEditorScreen>());
        QCOMPARE(h.stack().depth(), 1); // a new list in the old one's place
        key ? h.pressBack() : void(h.tap("Back"));
        QVERIFY(h.top<HomeScreen>());
        // The home screen also takes the place of the one before it, so going back leaves no pile
        // of old screens.
        QCOMPARE(h.stack().depth(), 1);
    }
};

// Provides main(), which runs the private slots in the order they are declared. A slot named like
// a test with "_data" added is not a test itself: it fills the rows that the test then runs with,
// once per row.
QTEST_MAIN(tst_category_editor)
#include "tst_category_editor.moc"
