// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Categories.h"
#include "CategoryNames.h"
#include "PersistentStore.h"
#include "Seeding.h"
#include "StoreKeys.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>

// The ten built-in lists as shipped, and the first-run seeding.
class tst_categories : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this table with builtInLists() by the _data suffix and runs that function once
    // per row. Each accented letter may stand only once in extraLetters, because the test compares
    // the string's length with the size of a set.
    void builtInLists_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("shortest");
        QTest::addColumn<int>("longest");
        QTest::addColumn<QString>("extraLetters");
        QTest::newRow("Laender") << "Laender" << 164 << 4 << 11 << "áéíñóú";
        QTest::newRow("Tiere") << "Tiere" << 50 << 4 << 11 << "áñóúü";
        QTest::newRow("Promis") << "Promis" << 95 << 3 << 11 << "";
        QTest::newRow("Marken") << "Marken" << 114 << 2 << 10 << "é";
        QTest::newRow("Nahrung") << "Nahrung" << 53 << 3 << 9 << "íñóú";
        QTest::newRow("Staedte") << "Staedte" << 118 << 4 << 10 << "áéíóú";
        QTest::newRow("Chemie") << "Chemie" << 86 << 3 << 10 << "íñóú";
        QTest::newRow("Sportler") << "Sportler" << 44 << 3 << 10 << "";
        QTest::newRow("Comics") << "Comics" << 40 << 3 << 9 << "á";
        QTest::newRow("Musiker") << "Musiker" << 83 << 3 << 9 << "";
    }
    void builtInLists()
    {
        QFETCH(QString, key);
        QFETCH(int, count);
        QFETCH(int, shortest);
        QFETCH(int, longest);
        QFETCH(QString, extraLetters);

        // The pointer is checked before seededCount is read through it, since a failed QVERIFY
        // returns from the test function.
        const BuiltInCategory *category = Categories::byKey(key);
        QVERIFY(category);
        // The row's count is held against both the number declared in the category table and the
        // length of the list itself, so changing a list means changing all of them.
        QCOMPARE(category->seededCount, count);
        const QStringList words = Categories::seededWords(key);
        QCOMPARE(words.size(), count);

        // The letters a word may hold, compared in lower case: a to z and seven accented ones. A
        // space, hyphen or digit in a word fails the test.
        const QString keyboard = QStringLiteral("abcdefghijklmnopqrstuvwxyzáéüíñóú");
        QSet<QString> seen;
        QSet<QChar> extrasUsed;
        // The start values lie outside the expected lengths, so the first word replaces both. An
        // empty list would leave 100 and 0 and match no row.
        int minLength = 100, maxLength = 0, elevens = 0;
        for (const QString &word : words) {
            // Composed form keeps one letter in one QChar. An é written as e plus a combining
            // accent would count as two in size() and fail the keyboard check.
            QCOMPARE(word, word.normalized(QString::NormalizationForm_C));
            // Duplicates are looked for without regard to case, so "Gato" and "gato" in one list
            // would clash.
            QVERIFY2(!seen.contains(word.toLower()), qPrintable(word + QStringLiteral(" twice")));
            seen.insert(word.toLower());
            minLength = qMin(minLength, int(word.size()));
            maxLength = qMax(maxLength, int(word.size()));
            elevens += word.size() == 11 ? 1 : 0;
            for (const QChar c : word.toLower()) {
                QVERIFY2(keyboard.contains(c), qPrintable(word));
                if (c.unicode() > 127) {
                    QVERIFY2(extraLetters.contains(c), qPrintable(word));
                    extrasUsed.insert(c);
                }
            }
        }
        QCOMPARE(minLength, shortest);
        QCOMPARE(maxLength, longest);
        // A list whose longest word has 11 letters may hold just one such word. Laender expects 1,
        // while Marken, with a longest of 10, expects 0.
        QCOMPARE(elevens, longest == 11 ? 1 : 0);
        // The loop has shown that every accented letter used is in extraLetters. Equal sizes then
        // prove the reverse, that each listed letter occurs in some word.
        QCOMPARE(extrasUsed.size(), extraLetters.size());
    }

    // The rule for a new own category's name, as the new category screen and
    // an import apply it: what the name becomes and whether it is taken.
    void ownCategoryName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("normalised");
        QTest::addColumn<int>("verdict");
        const int accepted = int(CategoryNames::Verdict::Accepted), blank = int(CategoryNames::Verdict::Blank),
                  taken = int(CategoryNames::Verdict::Taken), gameKey = int(CategoryNames::Verdict::GameKey);
        QTest::newRow("plain") << "Mis Cosas"
                               << "Mis Cosas" << accepted;
        QTest::newRow("empty") << ""
                               << "" << blank;
        // The no-break space counts as white space too, so nothing is left of this name.
        QTest::newRow("blanks only") << " \t \u00a0 "
                                     << "" << blank;
        // Outer white space goes and each inner run becomes one space: the space, no-break space
        // and two more spaces between the words shrink to a single one.
        QTest::newRow("around and inside") << "\t Mis \u00a0  Cosas\n"
                                           << "Mis Cosas" << accepted;
        // The match with "Viejos amigos" ignores case, yet the normalised name keeps the capitals
        // as typed.
        QTest::newRow("own name, other spacing") << "viejos   AMIGOS "
                                                 << "viejos AMIGOS" << taken;
        QTest::newRow("own name stored with odd spacing") << "Raros"
                                                          << "Raros" << taken;
        QTest::newRow("built-in title, trailing space") << "Animales "
                                                        << "Animales" << taken;
        QTest::newRow("built-in title, other case") << "  química"
                                                    << "química" << taken;
        QTest::newRow("the last row") << "Categoría  separada"
                                      << "Categoría separada" << taken;
        // The verdict falls on the normalised name: with its trailing space this would not equal
        // the key.
        QTest::newRow("a fixed key") << "ownCategoryNames "
                                     << "ownCategoryNames" << gameKey;
        QTest::newRow("a prefix") << " succeeded x"
                                  << "succeeded x" << gameKey;
        QTest::newRow("the day's streak") << "TageswortSerie"
                                          << "TageswortSerie" << gameKey;
        QTest::newRow("a day's result") << "tageswortErgebnis 2027"
                                        << "tageswortErgebnis 2027" << gameKey;
        QTest::newRow("a category's games") << "partiengespielt Tiere"
                                            << "partiengespielt Tiere" << gameKey;
        QTest::newRow("the lost words") << "verloreneWoerter"
                                        << "verloreneWoerter" << gameKey;
        // A built-in category's key is free as a name, unlike its title. An own list is stored
        // under the bare name, here "Tiere", and a built-in one under a prefixed key such as
        // "WoerterTiere", so the two don't meet.
        QTest::newRow("a category key") << "Tiere"
                                        << "Tiere" << accepted;
    }
    void ownCategoryName()
    {
        QFETCH(QString, name);
        QFETCH(QString, normalised);
        QFETCH(int, verdict);
        QCOMPARE(CategoryNames::normalised(name), normalised);
        // The second name is stored with stray spaces, so the "Raros" row passes only if stored
        // names are normalised for the comparison as well.
        const QStringList own{QStringLiteral("Viejos amigos"), QStringLiteral(" Raros  ")};
        QCOMPARE(int(CategoryNames::check(name, own)), verdict);
    }

    // Which names can never own a word list: those that stand for a key of
    // the game's own, exactly as keys compare.
    void gameKeysHaveNoOwnList_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("gameKey");
        QTest::newRow("names list") << "ownCategoryNames" << true;
        QTest::newRow("sound") << "soundAn" << true;
        QTest::newRow("lenient accents") << "tildenFlexibel" << true;
        QTest::newRow("hints") << "hinweiseAn" << true;
        QTest::newRow("edit selection") << "ausgewaehlteEditKategorieName" << true;
        QTest::newRow("a built-in list") << "WoerterTiere" << true;
        // Prefixes count as well as whole keys: whatever follows "succeeded", here an own
        // category's name, the result belongs to the game.
        QTest::newRow("a used-word list") << "succeededMis cosas" << true;
        QTest::newRow("a record") << "aktuellerRekordTiere" << true;
        QTest::newRow("the last day played") << "tageswortZuletztGespielt" << true;
        QTest::newRow("a day's result") << "tageswortErgebnis2027-01-04" << true;
        QTest::newRow("a category's wins") << "partienGewonnenTiere" << true;
        QTest::newRow("the lost words") << "verloreneWoerter" << true;
        // Differs from "soundAn" only in case and is therefore a separate key.
        QTest::newRow("other case") << "soundan" << false;
        QTest::newRow("a category key") << "Tiere" << false;
        QTest::newRow("an own name") << "Mis cosas" << false;
    }
    void gameKeysHaveNoOwnList()
    {
        QFETCH(QString, name);
        QFETCH(bool, gameKey);
        QCOMPARE(CategoryNames::isGameKey(name), gameKey);
        // An own category's name serves unchanged as the key of its word list. A game key yields
        // an empty string instead, as a list stored there would share the entry with the game's
        // own value.
        QCOMPARE(CategoryNames::wordListKey(name), gameKey ? QString() : name);
    }

    void tableOrderAndLookups()
    {
        QStringList keys;
        for (const BuiltInCategory &c : Categories::builtIn())
            keys << c.key.toString();
        // Compares order as well as content, so moving a row in the built-in table fails here.
        QCOMPARE(keys, QStringList({"Laender", "Tiere", "Promis", "Marken", "Nahrung", "Staedte", "Chemie",
                                    "Sportler", "Comics", "Musiker"}));
        // The result is dereferenced unchecked, which relies on the comparison above having found
        // "Promis" in the table.
        QCOMPARE(Categories::byKey(u"Promis")->icon, u"business");
    }

    void firstStartSeedsEverything()
    {
        QTemporaryDir dir;
        PersistentStore store(dir.path());
        setWords(store);
        QVERIFY(store.get(StoreKeys::soundOn).equals(StoreKeys::soundOnValue));
        QVERIFY(store.get(StoreKeys::ownCategoryNames).list()->isEmpty());
        for (const BuiltInCategory &c : Categories::builtIn())
            QCOMPARE(store.get(c.wordListKey()).list()->size(), c.seededCount);
        // Seeding only sets: nothing reaches the disk until a save point.
        store.flush();
        // Checked after the flush, so that a write still waiting would have created the file by
        // now.
        QVERIFY(!QFile::exists(store.filePath()));
    }

    void presentKeysAreLeftAlone()
    {
        PersistentStore store;
        const QString tiere = StoreKeys::wordList(u"Tiere");
        // The opposite of the value seeding would set, so an overwrite would show.
        store.set(StoreKeys::soundOn, StoreKeys::soundOffValue);
        store.set(tiere, makeList({QStringLiteral("gato"), QStringLiteral("unicornio")}));
        // An empty list still counts as present and must not be filled again.
        store.set(StoreKeys::wordList(u"Comics"), makeList());
        const StoredList names = makeList({QStringLiteral("Mis cosas")});
        store.set(StoreKeys::ownCategoryNames, names);

        setWords(store);
        QVERIFY(store.get(StoreKeys::soundOn).equals(StoreKeys::soundOffValue));
        QCOMPARE(*store.get(tiere).list(), QStringList({QStringLiteral("gato"), QStringLiteral("unicornio")}));
        QVERIFY(store.get(StoreKeys::wordList(u"Comics")).list()->isEmpty());
        // Compares the list handles rather than the words, so even an equal copy put in its place
        // would fail.
        QCOMPARE(store.get(StoreKeys::ownCategoryNames).list(), names);
        // Seeding decides key by key: Chemie was not set above and gets its 86 words although
        // other keys were present.
        QCOMPARE(store.get(StoreKeys::wordList(u"Chemie")).list()->size(), 86);

        // A second run changes nothing: the very same lists stay.
        const StoredList chemie = store.get(StoreKeys::wordList(u"Chemie")).list();
        setWords(store);
        QCOMPARE(store.get(StoreKeys::wordList(u"Chemie")).list(), chemie);
    }
};

// Runs the tests on a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_categories)
#include "tst_categories.moc"
