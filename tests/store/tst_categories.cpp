#include "Categories.h"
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

        const BuiltInCategory *category = Categories::byKey(key);
        QVERIFY(category);
        QCOMPARE(category->seededCount, count);
        const QStringList words = Categories::seededWords(key);
        QCOMPARE(words.size(), count);

        const QString keyboard = QStringLiteral("abcdefghijklmnopqrstuvwxyzáéüíñóú");
        QSet<QString> seen;
        QSet<QChar> extrasUsed;
        int minLength = 100, maxLength = 0, elevens = 0;
        for (const QString &word : words) {
            QCOMPARE(word, word.normalized(QString::NormalizationForm_C));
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
        QCOMPARE(elevens, longest == 11 ? 1 : 0);
        QCOMPARE(extrasUsed.size(), extraLetters.size());
    }

    void tableOrderAndLookups()
    {
        QStringList keys;
        for (const BuiltInCategory &c : Categories::builtIn())
            keys << c.key.toString();
        QCOMPARE(keys, QStringList({"Laender", "Tiere", "Promis", "Marken", "Nahrung", "Staedte", "Chemie",
                                    "Sportler", "Comics", "Musiker"}));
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
        QVERIFY(!QFile::exists(store.filePath()));
    }

    void presentKeysAreLeftAlone()
    {
        PersistentStore store;
        const QString tiere = StoreKeys::wordList(u"Tiere");
        store.set(StoreKeys::soundOn, StoreKeys::soundOffValue);
        store.set(tiere, makeList({QStringLiteral("gato"), QStringLiteral("unicornio")}));
        store.set(StoreKeys::wordList(u"Comics"), makeList());
        const StoredList names = makeList({QStringLiteral("Mis cosas")});
        store.set(StoreKeys::ownCategoryNames, names);

        setWords(store);
        QVERIFY(store.get(StoreKeys::soundOn).equals(StoreKeys::soundOffValue));
        QCOMPARE(*store.get(tiere).list(), QStringList({QStringLiteral("gato"), QStringLiteral("unicornio")}));
        QVERIFY(store.get(StoreKeys::wordList(u"Comics")).list()->isEmpty());
        QCOMPARE(store.get(StoreKeys::ownCategoryNames).list(), names);
        QCOMPARE(store.get(StoreKeys::wordList(u"Chemie")).list()->size(), 86);

        // A second run changes nothing: the very same lists stay.
        const StoredList chemie = store.get(StoreKeys::wordList(u"Chemie")).list();
        setWords(store);
        QCOMPARE(store.get(StoreKeys::wordList(u"Chemie")).list(), chemie);
    }
};

QTEST_GUILESS_MAIN(tst_categories)
#include "tst_categories.moc"
