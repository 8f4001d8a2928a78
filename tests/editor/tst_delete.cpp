// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Categories.h"
#include "CategoryEditorScreen.h"
#include "EditorSteps.h"
#include "StoreKeys.h"
#include "WordChangeScreen.h"
#include "WordListScreen.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace EditorSteps;

namespace {

QStringList shownWords(GameHarness &h)
{
    QStringList out;
    if (auto *screen = h.top<WordListScreen>())
        for (const WordRow &row : screen->rows().mid(1))
            out << row.text;
    return out;
}

// What the store file holds, key by key.
QJsonObject onDisk(GameHarness &h)
{
    h.store().flush();
    QFile f(h.store().filePath());
    return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject();
}

QString dialogText(GameHarness &h, const char *part)
{
    QQuickItem *item = h.inWindow(QStringLiteral("pregunta") + QLatin1String(part));
    return item ? item->property("text").toString() : QStringLiteral("<none>");
}

} // namespace

// Deleting an own category and a word, undoing the word, restoring a
// built-in list: each asks where it says so, and the store keeps all else.
class tst_delete : public QObject
{
    Q_OBJECT
private slots:
    void deleteACategory_data();
    void deleteACategory();
    void keepACategory_data();
    void keepACategory();
    void builtInListsAreRestoredNotDeleted();
    void removeAWordAndUndo_data();
    void removeAWordAndUndo();
    void undoEndsWithTimeAndWithTheScreen();
    void nothingToRemoveWithoutAList();
};

void tst_delete::deleteACategory_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("words");
    QTest::addColumn<QString>("question");
    QTest::newRow("twelve words") << "Frutas" << 12 << "¿Borrar «Frutas» y sus 12 palabras?";
    QTest::newRow("one word") << "Frutas" << 1 << "¿Borrar «Frutas» y su palabra?";
    QTest::newRow("no word") << "Frutas" << 0 << "¿Borrar «Frutas»?";
    // Spelt like a built-in category's key: that category's record and used words are its own.
    QTest::newRow("named like a key") << "Tiere" << 2 << "¿Borrar «Tiere» y sus 2 palabras?";
}

// On "Borrar" the name, its list, record and used words go, from the file
// too; the other category and every other key stay as they were.
void tst_delete::deleteACategory()
{
    QFETCH(QString, name);
    QFETCH(int, words);
    QFETCH(QString, question);
    GameHarness h;
    h.start();
    QStringList list;
    for (int i = 0; i < words; ++i)
        list << QString(i + 1, u'a');
    const QString other = QStringLiteral("Verbos");
    h.store().set(StoreKeys::ownCategoryNames, makeList({other, name}));
    h.store().set(name, makeList(list));
    h.store().set(other, makeList({QStringLiteral("comer")}));
    h.store().set(StoreKeys::record(name), 3);
    h.store().set(StoreKeys::usedWords(name), makeList({QStringLiteral("nix")}));
    h.store().set(StoreKeys::record(other), 5);
    h.store().set(StoreKeys::record(u"Tiere"), 7);
    h.store().set(StoreKeys::usedWords(u"Tiere"), makeList({QStringLiteral("nix"), QStringLiteral("gato")}));
    h.store().save();
    QVERIFY(openList(h, name));
    QJsonObject before = onDisk(h);
    QVERIFY(h.tap("borrarCategoria"));
    QCOMPARE(dialogText(h, "Message"), question);
    QCOMPARE(dialogText(h, "Ok"), QStringLiteral("Borrar"));
    QCOMPARE(dialogText(h, "Cancel"), QStringLiteral("Cancelar"));
    // The message is said, in the dialog named by its title.
    QCOMPARE(h.spokenFocus(), question);
    QVERIFY(h.press(h.inWindow(QStringLiteral("preguntaOk"))));
    h.settle();

    QVERIFY(h.top<CategoryEditorScreen>());
    for (const CategoryRow &row : h.top<CategoryEditorScreen>()->rows())
        QVERIFY(row.title != name);
    QCOMPARE(*h.store().get(StoreKeys::ownCategoryNames).list(), QStringList{other});
    QJsonObject after = onDisk(h);
    QVERIFY(!after.contains(name));
    QCOMPARE(after.value(StoreKeys::ownCategoryNames.toString()).toVariant().toStringList(), QStringList{other});
    QVERIFY(!after.contains(StoreKeys::editSelectionName.toString()));
    QVERIFY(!after.contains(StoreKeys::editSelectionList.toString()));
    // Nothing else changed.
    for (const QString &gone : {name, StoreKeys::ownCategoryNames.toString(), StoreKeys::editSelectionName.toString(),
                                StoreKeys::editSelectionList.toString(), StoreKeys::record(name), StoreKeys::usedWords(name)})
        if (name != u"Tiere" || !gone.endsWith(u"Tiere") || gone == name)
            before.remove(gone);
    after.remove(StoreKeys::ownCategoryNames.toString());
    QCOMPARE(after, before);
    QCOMPARE(after.contains(StoreKeys::record(name)), name == u"Tiere");
}

void tst_delete::keepACategory_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("tap") << "tap";
    QTest::newRow("reader") << "reader";
    QTest::newRow("back key") << "back";
}

// "Cancelar", by a tap, a screen reader's press or the back key, changes
// nothing and leaves the player on the list, on the action that asked.
void tst_delete::keepACategory()
{
    QFETCH(QString, how);
    GameHarness h;
    h.start();
    h.store().set(StoreKeys::ownCategoryNames, makeList({QStringLiteral("Frutas")}));
    h.store().set(u"Frutas", makeList({QStringLiteral("pera")}));
    QVERIFY(openList(h, QStringLiteral("Frutas")));
    const QByteArray before = h.store().serialize();
    QVERIFY(h.press(QStringLiteral("borrarCategoria")));
    QQuickItem *cancel = h.inWindow(QStringLiteral("preguntaCancel"));
    QVERIFY(cancel);
    if (how == u"tap")
        QVERIFY(h.tap(cancel));
    else if (how == u"reader")
        QVERIFY(h.press(cancel));
    else
        h.key(Qt::Key_Escape);
    h.settle();
    QVERIFY(!h.inWindow(QStringLiteral("preguntaMessage")));
    QVERIFY(h.top<WordListScreen>());
    QCOMPARE(h.focused()->objectName(), QStringLiteral("borrarCategoria"));
    QCOMPARE(h.store().serialize(), before);
}

// A built-in list offers no deletion; "Restaurar palabras" asks, then puts
// its words back in the very list the edit selection holds, and saves.
void tst_delete::builtInListsAreRestoredNotDeleted()
{
    GameHarness h;
    QVERIFY(openList(h, QStringLiteral("Animales")));
    QVERIFY(!h.item(QStringLiteral("borrarCategoria"))->isVisible());
    const StoredList animals = h.store().get(StoreKeys::wordList(u"Tiere")).list();
    animals->removeFirst();
    animals->append(QStringLiteral("ornitorrinco"));
    (*animals)[3] = QStringLiteral("Perrito");
    h.store().set(StoreKeys::record(u"Tiere"), 4);
    h.stack().replace(ScreenId::WordList);
    h.settle();

    QVERIFY(h.tap("restaurarPalabras"));
    QCOMPARE(dialogText(h, "Message"),
             QStringLiteral("¿Volver a las 50 palabras con que viene «Animales»? Las palabras añadidas o cambiadas se pierden."));
    QCOMPARE(dialogText(h, "Ok"), QStringLiteral("Restaurar"));
    QVERIFY(h.tap(h.inWindow(QStringLiteral("preguntaOk"))));
    h.settle();
    QCOMPARE(*animals, Categories::seededWords(u"Tiere"));
    QCOMPARE(shownWords(h), Categories::seededWords(u"Tiere"));
    QCOMPARE(h.store().get(StoreKeys::editSelectionList).list(), animals);
    QVERIFY(h.store().get(StoreKeys::record(u"Tiere")).equals(4));
    QCOMPARE(h.top<WordListScreen>()->notice(), QStringLiteral("Palabras restauradas"));
    QCOMPARE(onDisk(h).value(StoreKeys::wordList(u"Tiere")).toVariant().toStringList(), Categories::seededWords(u"Tiere"));
}

void tst_delete::removeAWordAndUndo_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("own") << "Frutas";
    QTest::newRow("built-in") << "Animales";
}

// "Borrar palabra" takes the word out at once; the list shows it gone and
// "Deshacer" puts it back in its place. Of two equal words the first goes.
void tst_delete::removeAWordAndUndo()
{
    QFETCH(QString, title);
    GameHarness h;
    h.start();
    h.store().set(StoreKeys::ownCategoryNames, makeList({QStringLiteral("Frutas")}));
    h.store().set(u"Frutas", makeList({QStringLiteral("pera"), QStringLiteral("uva"), QStringLiteral("kiwi"), QStringLiteral("uva")}));
    QVERIFY(openList(h, title));
    const QStringList words = shownWords(h);
    const StoredList stored = h.store().get(StoreKeys::editSelectionList).list();
    QVERIFY(tapRow(h, 2));
    QVERIFY(h.top<WordChangeScreen>());
    QVERIFY(h.tap("borrarPalabra"));
    h.settle();

    QVERIFY(h.top<WordListScreen>());
    QStringList less = words;
    less.removeAt(1);
    QCOMPARE(shownWords(h), less);
    QCOMPARE(*stored, less);
    QCOMPARE(h.store().get(StoreKeys::editSelectionList).list(), stored);
    const QString removed = words.at(1);
    QCOMPARE(h.focused()->objectName(), QStringLiteral("listNotice"));
    QCOMPARE(h.spokenFocus(), QStringLiteral("«%1» borrada").arg(removed));
    const QString key = h.store().get(StoreKeys::editSelectionName).text();
    QCOMPARE(onDisk(h).value(key).toVariant().toStringList(), less);

    QVERIFY(h.press(QStringLiteral("deshacer")));
    QCOMPARE(shownWords(h), words);
    QCOMPARE(*stored, words);
    QCOMPARE(onDisk(h).value(key).toVariant().toStringList(), words);
    QVERIFY(!h.item(QStringLiteral("deshacer"))->isVisible());
    QCOMPARE(h.top<WordListScreen>()->notice(), QStringLiteral("«%1» recuperada").arg(removed));
}

// "Deshacer" goes after a few seconds, and its timer with a list the
// player has left.
void tst_delete::undoEndsWithTimeAndWithTheScreen()
{
    GameHarness h;
    QVERIFY(openList(h, QStringLiteral("Animales")));
    QVERIFY(tapRow(h, 1));
    QVERIFY(h.tap("borrarPalabra"));
    h.settle();
    QVERIFY(h.item(QStringLiteral("deshacer"))->isVisible());
    h.key(Qt::Key_Tab);
    QCOMPARE(h.focused()->objectName(), QStringLiteral("deshacer"));
    h.advance(WordListScreen::undoTime - std::chrono::milliseconds(1));
    QVERIFY(h.top<WordListScreen>()->undoable());
    h.advance(std::chrono::milliseconds(1));
    QVERIFY(!h.top<WordListScreen>()->undoable());
    QVERIFY(!h.item(QStringLiteral("deshacer"))->isVisible());
    QCOMPARE(h.focused()->objectName(), QStringLiteral("listNotice"));

    QVERIFY(tapRow(h, 1));
    QVERIFY(h.tap("borrarPalabra"));
    h.settle();
    const int pending = h.scheduler().pendingCount();
    QVERIFY(pending > 0);
    h.pressBack();
    QVERIFY(h.top<CategoryEditorScreen>());
    QCOMPARE(h.scheduler().pendingCount(), pending - 1);
}

// A category whose list is missing shows "Ejemplo", which stands for no
// word: there is nothing to remove, and no button offers it.
void tst_delete::nothingToRemoveWithoutAList()
{
    GameHarness h;
    h.start();
    h.store().set(StoreKeys::ownCategoryNames, makeList({QStringLiteral("Frutas")}));
    QVERIFY(openList(h, QStringLiteral("Frutas")));
    QCOMPARE(shownWords(h), QStringList{"Ejemplo"});
    QVERIFY(tapRow(h, 1));
    QVERIFY(h.top<WordChangeScreen>());
    QVERIFY(!h.item(QStringLiteral("borrarPalabra"))->isVisible());
}

QTEST_MAIN(tst_delete)
#include "tst_delete.moc"
