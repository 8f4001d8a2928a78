// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CategoryEditorScreen.h"
#include "EditorSteps.h"
#include "Sharing.h"
#include "StoreKeys.h"
#include "WordListScreen.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

using namespace EditorSteps;

namespace {

bool writeFile(const QString &path, const QByteArray &bytes = "sol\n")
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QStringList rowTitles(GameHarness &h, const QString &name)
{
    QStringList titles;
    QQuickItem *list = chooserList(h, name);
    for (int i = 0; list && i < list->property("count").toInt(); ++i) {
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, i), Q_ARG(int, 4));
        QQuickItem *item = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, i));
        titles << (item ? item->property("title").toString() : QString());
    }
    return titles;
}

QString textOf(GameHarness &h, const QString &name)
{
    QQuickItem *item = h.inWindow(name);
    return item ? item->property("text").toString() : QStringLiteral("<none>");
}

} // namespace

// The game's own file chooser, for taking a list in and saving one: what it
// shows, where it starts, and how a failed save is told.
class tst_filechooser : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void startsInDocumentsOrHome();
    void showsListsAndFolders();
    void coversAPhoneAndIsWorkedWithoutTouch();
    void workedByKeysAlone();
    void savesUnderANameAndAsksBeforeReplacing();
    void failedSavesSayWhereAndWhy_data();
    void failedSavesSayWhereAndWhy();

private:
    QTemporaryDir m_home;
};

// A home of its own, without a documents folder at first.
void tst_filechooser::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral(".config"))));
}

// The documents folder where it is there, else home; never a missing folder.
void tst_filechooser::startsInDocumentsOrHome()
{
    const QString documents = m_home.filePath(QStringLiteral("Documents"));
    QDir(documents).removeRecursively();
    QCOMPARE(PickedFile::startFolder(), QDir::homePath());
    GameHarness h;
    QVERIFY(openEditor(h));
    QVERIFY(h.press(QStringLiteral("importar")));
    QCOMPARE(h.top<CategoryEditorScreen>()->chooser()->folderPath(), QDir::toNativeSeparators(QDir::homePath()));

    QVERIFY(QDir().mkpath(documents));
    QCOMPARE(PickedFile::startFolder(), documents);
    QVERIFY(openList(h, QStringLiteral("Animales")) || (h.pressBack(), openList(h, QStringLiteral("Animales"))));
    QVERIFY(h.press(QStringLiteral("compartir")));
    QCOMPARE(h.top<WordListScreen>()->saver()->folderPath(), QDir::toNativeSeparators(documents));
}

// Every readable list and every folder, or every file; folders first; up
// to the folder above; a folder's row goes into it.
void tst_filechooser::showsListsAndFolders()
{
    QTemporaryDir dir;
    for (const char *name : {"b.txt", "a.CSV", "c.tsv", "foto.png", "notas"})
        QVERIFY(writeFile(dir.filePath(QLatin1String(name))));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Clase")));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("Clase/verbos.txt"))));

    GameHarness h;
    QVERIFY(openEditor(h));
    QVERIFY(h.press(QStringLiteral("importar")));
    // The editor, and its chooser with it, goes once a list is taken in.
    QPointer<FileChooser> chooser = h.top<CategoryEditorScreen>()->chooser();
    chooser->choose(QUrl::fromLocalFile(dir.path()), true);
    h.settle();
    // The folder is read on a thread: wait for what it shows.
    QTRY_COMPARE_WITH_TIMEOUT(rowTitles(h, QStringLiteral("importDialog")), (QStringList{"Clase", "a.CSV", "b.txt", "c.tsv"}), 10000);
    QCOMPARE(h.accessibleDescription(chooserRow(h, QStringLiteral("importDialog"), QStringLiteral("Clase"))), QStringLiteral("Carpeta"));

    QVERIFY(h.press(h.inWindow(QStringLiteral("importDialogAll"))));
    QCOMPARE(textOf(h, QStringLiteral("importDialogAll")), QStringLiteral("Solo listas"));
    QTRY_COMPARE_WITH_TIMEOUT(rowTitles(h, QStringLiteral("importDialog")),
                              (QStringList{"Clase", "a.CSV", "b.txt", "c.tsv", "foto.png", "notas"}), 10000);
    QVERIFY(h.press(h.inWindow(QStringLiteral("importDialogAll"))));

    QVERIFY(h.tap(chooserRow(h, QStringLiteral("importDialog"), QStringLiteral("Clase"))));
    QCOMPARE(chooser->folderPath(), QDir::toNativeSeparators(dir.filePath(QStringLiteral("Clase"))));
    QTRY_COMPARE_WITH_TIMEOUT(rowTitles(h, QStringLiteral("importDialog")), QStringList{"verbos.txt"}, 10000);
    QQuickItem *up = h.inWindow(QStringLiteral("importDialogUp"));
    QCOMPARE(h.accessibleName(up), QStringLiteral("Carpeta superior"));
    QVERIFY(h.press(up));
    QCOMPARE(chooser->folderPath(), QDir::toNativeSeparators(dir.path()));

    // A reader's press on a file's row takes it in.
    QVERIFY(h.press(chooserRow(h, QStringLiteral("importDialog"), QStringLiteral("b.txt"))));
    h.settle();
    QVERIFY(!chooser || !chooser->shown());
    QVERIFY(h.top<WordListScreen>());
    QCOMPARE(h.store().get(StoreKeys::editSelectionName).text(), QStringLiteral("b"));
}

// On a phone it covers the window; it opens on its list, named with the
// chooser's title; the keys and a reader's press work it; Escape and
// "Cancelar" close it and leave everything as it was.
void tst_filechooser::coversAPhoneAndIsWorkedWithoutTouch()
{
    GameHarness h({.size = QSize(480, 800), .densityClass = 240});
    QVERIFY(openEditor(h));
    QVERIFY(h.press(QStringLiteral("importar")));
    QQuickItem *list = chooserList(h, QStringLiteral("importDialog"));
    QVERIFY(list);
    QQuickItem *popup = list;
    while (popup->parentItem() && popup->parentItem() != h.window()->contentItem() && !popup->inherits("QQuickPopupItem"))
        popup = popup->parentItem();
    QCOMPARE(popup->size(), QSizeF(480, 800));
    // A reader hears a dialog, its title, then the list or its first row.
    QCOMPARE(QAccessible::queryAccessibleInterface(popup)->role(), QAccessible::Dialog);
    QVERIFY(h.focused() == list || h.focused()->parentItem() == list->property("contentItem").value<QQuickItem *>());
    QStringList context;
    for (QAccessibleInterface *i = QAccessible::queryAccessibleInterface(h.focused()); i; i = i->parent())
        context.prepend(i->text(QAccessible::Name));
    QVERIFY2(context.contains(u"Importar una lista"), qPrintable(context.join(u'|')));
    h.key(Qt::Key_Escape);
    QVERIFY(!h.top<CategoryEditorScreen>()->chooser()->shown());
    QVERIFY(h.top<CategoryEditorScreen>());

    QVERIFY(h.press(QStringLiteral("importar")));
    QVERIFY(chooserList(h, QStringLiteral("importDialog")));
    QVERIFY(h.press(h.inWindow(QStringLiteral("importDialogCancel"))));
    QVERIFY(!h.top<CategoryEditorScreen>()->chooser()->shown());
    QCOMPARE(h.stack().depth(), 1);
}

// Tab goes round every control of the chooser; the arrows move through its
// rows and Return takes the file, as a tap does.
void tst_filechooser::workedByKeysAlone()
{
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath(QStringLiteral("aves.txt")), "loro\npato\n"));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("peces.txt")), "atun\n"));
    GameHarness h;
    QVERIFY(openEditor(h));
    QVERIFY(h.press(QStringLiteral("importar")));
    QPointer<FileChooser> chooser = h.top<CategoryEditorScreen>()->chooser(); // goes with the editor
    chooser->choose(QUrl::fromLocalFile(dir.path()), true);
    h.settle();
    QVERIFY(chooserRow(h, QStringLiteral("importDialog"), QStringLiteral("peces.txt")));
    QQuickItem *list = h.inWindow(QStringLiteral("importDialogFiles"));
    list->forceActiveFocus();
    QStringList round;
    for (int i = 0; i < 4; ++i) {
        h.key(Qt::Key_Tab);
        round << h.focused()->objectName();
    }
    QCOMPARE(round, (QStringList{"importDialogAll", "importDialogCancel", "importDialogUp", "importDialogRow"}));
    QCOMPARE(h.spokenFocus(), QStringLiteral("aves.txt"));
    h.key(Qt::Key_Down);
    QCOMPARE(h.spokenFocus(), QStringLiteral("peces.txt"));
    h.key(Qt::Key_Return);
    h.settle();
    QVERIFY(!chooser || !chooser->shown());
    QVERIFY(h.top<WordListScreen>());
    QCOMPARE(h.store().get(StoreKeys::editSelectionName).text(), QStringLiteral("peces"));
}

// The name offered is the list's; one without an ending gets ".txt"; a file
// that is there is replaced only on a second press of "Reemplazar".
void tst_filechooser::savesUnderANameAndAsksBeforeReplacing()
{
    QTemporaryDir dir;
    GameHarness h;
    QVERIFY(openList(h, QStringLiteral("Animales")));
    QVERIFY(h.press(QStringLiteral("compartir")));
    FileChooser *saver = h.top<WordListScreen>()->saver();
    saver->choose(QUrl::fromLocalFile(dir.path()), true);
    h.settle();
    QQuickItem *field = h.inWindow(QStringLiteral("saveDialogName"));
    QCOMPARE(h.focused(), field);
    QCOMPARE(h.spokenFocus(), QStringLiteral("Nombre del archivo"));
    field->setProperty("text", QString());
    h.type(QStringLiteral("granja"));
    QVERIFY(h.press(h.inWindow(QStringLiteral("saveDialogOk"))));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("granja.txt"))));

    QVERIFY(writeFile(dir.filePath(QStringLiteral("Animales.txt")), "antes\n"));
    QVERIFY(h.press(QStringLiteral("compartir")));
    saver->choose(QUrl::fromLocalFile(dir.path()), true);
    h.settle();
    QVERIFY(h.press(h.inWindow(QStringLiteral("saveDialogOk"))));
    QCOMPARE(textOf(h, QStringLiteral("saveDialogNotice")), QStringLiteral("Ya existe «Animales.txt». Pulsa «Reemplazar» para guardar encima."));
    QCOMPARE(h.focused()->objectName(), QStringLiteral("saveDialogNotice"));
    QCOMPARE(textOf(h, QStringLiteral("saveDialogOk")), QStringLiteral("Reemplazar"));
    QFile kept(dir.filePath(QStringLiteral("Animales.txt")));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("antes\n"));
    kept.close();
    QVERIFY(h.press(h.inWindow(QStringLiteral("saveDialogOk"))));
    QVERIFY(!saver->shown());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QVERIFY(kept.readAll().startsWith("# Ahorcado: Animales\n"));
}

void tst_filechooser::failedSavesSayWhereAndWhy_data()
{
    QTest::addColumn<QString>("target"); // under a fresh folder
    QTest::addColumn<QString>("why");
    QTest::newRow("no folder") << "falta/lista.txt"
                               << "no existe la carpeta";
    QTest::newRow("a folder of that name") << "carpeta"
                                           << "ya hay una carpeta con ese nombre";
}

// "No se pudo guardar en /ruta: <por qué>", and nothing is said to be saved.
void tst_filechooser::failedSavesSayWhereAndWhy()
{
    QFETCH(QString, target);
    QFETCH(QString, why);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("carpeta")));
    GameHarness h;
    QVERIFY(openList(h, QStringLiteral("Animales")));
    const QString path = dir.filePath(target);
    h.top<WordListScreen>()->saveTo(QUrl::fromLocalFile(path));
    QCOMPARE(h.top<WordListScreen>()->notice(), QStringLiteral("No se pudo guardar en %1: %2").arg(QDir::toNativeSeparators(path), why));
}

QTEST_MAIN(tst_filechooser)
#include "tst_filechooser.moc"
