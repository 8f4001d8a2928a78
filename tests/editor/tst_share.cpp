// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorSteps.h"

#include "Categories.h"
#include "CategoryChooserScreen.h"
#include "GameScreen.h"
#include "NewCategoryScreen.h"
#include "OwnCategoryScreen.h"
#include "PersistentStore.h"
#include "PlayerSteps.h"
#include "RunResultScreen.h"
#include "Seeding.h"
#include "StoreKeys.h"
#include "WordListFile.h"
#include "WordListScreen.h"

#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

using namespace EditorSteps;

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A file dragged from a file manager and let go over the window.
bool drop(GameHarness &h, const QList<QUrl> &files)
{
    QMimeData data;
    data.setUrls(files);
    const QPoint at(h.window()->width() / 2, h.window()->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(h.window(), &enter);
    const bool accepted = enter.isAccepted();
    QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(h.window(), &dropped);
    h.settle();
    return accepted;
}

// From the editor's list, "Importar" and a file of these bytes picked in its chooser.
WordListScreen *importThroughDialog(GameHarness &h, const QString &fileName, const QByteArray &bytes)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(fileName);
    auto *editor = h.top<CategoryEditorScreen>();
    if (!editor || !writeFile(file, bytes) || !h.press(QStringLiteral("importar")))
        return nullptr;
    if (!pickInChooser(h, editor->chooser(), QStringLiteral("importDialog"), file))
        return nullptr;
    return h.top<WordListScreen>();
}

QStringList wordsOf(WordListScreen *screen)
{
    QStringList words;
    const QList<WordRow> rows = screen->rows();
    for (int i = 1; i < rows.size(); ++i)
        words << rows.at(i).text;
    return words;
}

} // namespace

// A list shared from its word list, and lists taken in through the editor's
// action, a file dropped on the window and the command line's way in.
class tst_share : public QObject
{
    Q_OBJECT
private slots:
    void shareAList_data();
    void shareAList();
    void importThroughTheEditor();
    void importThroughThePlatformPicker();
    void dropAFile();
    void refusedFileChangesNothing_data();
    void refusedFileChangesNothing();
    void importDuringAGame_data();
    void importDuringAGame();
    void importASpreadsheet();
    void pasteAList();
    void refusedPaste_data();
    void refusedPaste();
    void playAtOnce_data();
    void playAtOnce();
    void noRoomInTheStore_data();
    void noRoomInTheStore();
};

void tst_share::shareAList_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("built-in") << "Países";
    QTest::newRow("own") << "Frutas";
}

// "Compartir" hands the list's exact text on and offers to keep it as a file.
void tst_share::shareAList()
{
    QFETCH(QString, title);
    GameHarness h;
    const QStringList fruits{"pera", "Manzana", "kiwi"};
    h.store().set(StoreKeys::ownCategoryNames, makeList({QStringLiteral("Frutas")}));
    h.store().set(QStringLiteral("Frutas"), makeList(fruits));
    QVERIFY(openList(h, title));
    const QStringList words = title == u"Frutas" ? fruits : Categories::seededWords(u"Laender");
    const QByteArray expected = WordListFile::exported(title, words);

    QVERIFY(h.press(QStringLiteral("compartir")));
    QCOMPARE(h.sharing().shared.size(), 1);
    QCOMPARE(h.sharing().shared.first().text, expected);
    QCOMPARE(h.sharing().shared.first().fileName, title + QStringLiteral(".txt"));
    QCOMPARE(h.item(QStringLiteral("listNotice"))->property("text").toString(), QStringLiteral("Lista copiada al portapapeles"));

    // The chooser offers the name of the list; saved where the player went.
    FileChooser *saver = h.top<WordListScreen>()->saver();
    QVERIFY(saver->shown() && h.inWindow(QStringLiteral("saveDialogFiles")));
    QCOMPARE(h.inWindow(QStringLiteral("saveDialogName"))->property("text").toString(), title + QStringLiteral(".txt"));
    QTemporaryDir dir;
    saver->choose(QUrl::fromLocalFile(dir.path()), true);
    h.settle();
    QVERIFY(h.press(h.inWindow(QStringLiteral("saveDialogOk"))));
    const QString file = dir.filePath(title + QStringLiteral(".txt"));
    QCOMPARE(readAll(file), expected);
    QCOMPARE(h.item(QStringLiteral("listNotice"))->property("text").toString(),
             QStringLiteral("Lista guardada en ") + QDir::toNativeSeparators(file));
}

// The editor's "Importar" picks a file; its words open as the new category's,
// with the line that says what came in, which a screen reader hears first.
// Where the platform picks files itself, "Importar" opens its picker, made
// when first asked and anew each time; what it picks is taken in.
void tst_share::importThroughThePlatformPicker()
{
    GameHarness h;
    h.sharing().picksFiles = true;
    QVERIFY(openEditor(h));
    const auto picker = [&h] { return h.window()->findChild<QObject *>(QStringLiteral("systemImportDialog")); };
    QVERIFY(!picker());

    QVERIFY(h.press(QStringLiteral("importar")));
    QVERIFY(picker());
    QTRY_VERIFY_WITH_TIMEOUT(picker()->property("visible").toBool(), 5000);
    QVERIFY(!h.top<CategoryEditorScreen>()->chooser()->shown());
    QVERIFY(QMetaObject::invokeMethod(picker(), "reject"));
    QTRY_VERIFY_WITH_TIMEOUT(!picker()->property("visible").toBool(), 5000);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("semana.txt"));
    QVERIFY(writeFile(file, "# Ahorcado: Verbos\ncomer, beber\n"));
    QVERIFY(h.press(QStringLiteral("importar")));
    QTRY_VERIFY_WITH_TIMEOUT(picker() && picker()->property("visible").toBool(), 5000);
    // As the platform's picker answers: the file chosen, then accepted.
    QVERIFY(picker()->setProperty("selectedFile", QUrl::fromLocalFile(file)));
    QVERIFY(QMetaObject::invokeMethod(picker(), "accepted"));
    QTRY_VERIFY_WITH_TIMEOUT(h.top<WordListScreen>(), 5000);
    QCOMPARE(wordsOf(h.top<WordListScreen>()), (QStringList{"comer", "beber"}));
}

void tst_share::importThroughTheEditor()
{
    GameHarness h;
    QVERIFY(openEditor(h));
    auto *list = importThroughDialog(h, QStringLiteral("semana.txt"),
                                     "# Ahorcado: Verbos\ncomer, beber, dormir\ncorrer\nCOMER\nescribiendo\nleer2\n");
    QVERIFY(list);
    QCOMPARE(wordsOf(list), (QStringList{"comer", "beber", "dormir", "correr"}));
    const QString line = QStringLiteral("4 palabras importadas; 3 descartadas: más de 10 letras, signos, repetida");
    QCOMPARE(list->notice(), line);
    QCOMPARE(h.focused()->objectName(), QStringLiteral("listNotice"));
    QCOMPARE(h.spokenFocus(), line);
    QCOMPARE(h.store().get(StoreKeys::editSelectionName).text(), QStringLiteral("Verbos"));
    QCOMPARE(h.store().get(StoreKeys::editSelectionList).list(), h.store().get(u"Verbos").list());

    // A word added now lands in the new list, and the line has done its work.
    QVERIFY(tapRow(h, 0));
    h.type(QStringLiteral("nadar"));
    QVERIFY(h.tap("save"));
    QCOMPARE(*h.store().get(u"Verbos").list(), (QStringList{"comer", "beber", "dormir", "correr", "nadar"}));
    // The new list says what was added instead.
    QCOMPARE(h.top<WordListScreen>()->notice(), QStringLiteral("Palabra añadida: nadar"));
    QCOMPARE(h.spokenFocus(), QStringLiteral("Palabra añadida: nadar"));

    // Back leads to the editor's list, which shows the new category.
    h.pressBack();
    auto *editor = h.top<CategoryEditorScreen>();
    QVERIFY(editor);
    QCOMPARE(editor->rows().at(10).title, QStringLiteral("Verbos"));
    QVERIFY(h.stack().depth() <= ScreenStack::maxDepth);

    // Saved: the next start finds it.
    h.store().flush();
    PersistentStore again(h.dataDir());
    QCOMPARE(*again.get(StoreKeys::ownCategoryNames).list(), QStringList{"Verbos"});
}

// A file dropped anywhere, on any screen, is taken in the same way; what is
// not a local file is not taken at all.
void tst_share::dropAFile()
{
    GameHarness h;
    h.start();
    QVERIFY(!drop(h, {QUrl(QStringLiteral("https://example.test/lista.txt"))}));
    QCOMPARE(h.stack().top()->objectName(), QStringLiteral("tolvinka_esHomeView"));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Países.txt"));
    QVERIFY(writeFile(file, WordListFile::exported(u"Países", {QStringLiteral("Chile"), QStringLiteral("Perú")})));
    QVERIFY(drop(h, {QUrl(QStringLiteral("https://example.test/x.txt")), QUrl::fromLocalFile(file)}));
    auto *list = h.top<WordListScreen>();
    QVERIFY(list);
    QCOMPARE(wordsOf(list), (QStringList{"Chile", "Perú"}));
    QCOMPARE(h.store().get(StoreKeys::editSelectionName).text(), QStringLiteral("Países (2)"));
    QCOMPARE(h.stack().at(0)->objectName(), QStringLiteral("editKategorien"));

    // The same file again: another category, numbered on.
    QVERIFY(drop(h, {QUrl::fromLocalFile(file)}));
    QCOMPARE(h.store().get(StoreKeys::editSelectionName).text(), QStringLiteral("Países (3)"));
    QCOMPARE(h.stack().depth(), 2);
}

void tst_share::refusedFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1A\n\0\0", 10) << "El archivo no es de texto.";
    QTest::newRow("no word") << QByteArray("1 2 3\n") << "Ninguna palabra válida; 1 descartada: signos.";
    QTest::newRow("missing") << QByteArray() << "No se encuentra el archivo.";
}

// One clear message over the screen, nothing stored, the player stays where
// they were; "Aceptar" closes it, by a tap or a screen reader's press.
void tst_share::refusedFileChangesNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    GameHarness h;
    QVERIFY(openList(h, QStringLiteral("Animales")));
    h.store().save();
    h.store().flush();
    const QString storeFile = h.store().filePath();
    const QByteArray before = readAll(storeFile);
    const QByteArray inMemory = h.store().serialize();
    Screen *top = h.stack().top();

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("lista.txt"));
    if (!bytes.isEmpty())
        QVERIFY(writeFile(file, bytes));
    QVERIFY(drop(h, {QUrl::fromLocalFile(file)}));

    QCOMPARE(h.app().imports()->failure(), message);
    QQuickItem *text = h.inWindow(QStringLiteral("importFailureMessage"));
    QVERIFY(text);
    QCOMPARE(text->property("text").toString(), message);
    QCOMPARE(h.focused(), text);
    QCOMPARE(h.spokenFocus(), message);
    QCOMPARE(h.stack().top(), top);
    QVERIFY(h.press(h.inWindow(QStringLiteral("importFailureOk"))));
    QVERIFY(!h.inWindow(QStringLiteral("importFailureMessage")));
    QCOMPARE(h.stack().top(), top);

    QCOMPARE(h.store().serialize(), inMemory);
    h.store().flush();
    QCOMPARE(readAll(storeFile), before);
}

void tst_share::importDuringAGame_data()
{
    QTest::addColumn<bool>("lose"); // lose the run and leave its result; else leave the board by the back key
    QTest::newRow("left") << false;
    QTest::newRow("lost") << true;
}

// A list that comes in during a game waits, told by a line that does not
// stop the game, until the player has left the board and its result: every
// game still ends won, lost or left, and played = won + lost holds.
void tst_share::importDuringAGame()
{
    QFETCH(bool, lose);
    GameHarness h;
    h.start();
    h.store().set(StoreKeys::gamesPlayed, 7);
    h.store().set(StoreKeys::gamesWon, 4);
    h.store().set(StoreKeys::gamesLost, 3);
    h.store().set(StoreKeys::wordList(u"Tiere"), makeList({QStringLiteral("Gato"), QStringLiteral("Perro"), QStringLiteral("Oso")}));
    h.random().setValues({0.0, 0.5, 0.9});
    h.stack().replace(ScreenId::CategoryChooser);
    h.settle();
    h.stack().open<GameScreen>(QStringLiteral("Tiere"));
    h.settle();
    QPointer<Screen> game = h.stack().top();
    QVERIFY(h.top<GameScreen>());

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("aves.txt"));
    QVERIFY(writeFile(file, "loro\npato\n"));
    h.app().imports()->importPath(file);
    QVERIFY(QFile::remove(file)); // read as it came
    h.settle();
    QCOMPARE(h.stack().top(), game.data());
    QVERIFY(!h.store().has(u"aves"));
    const QString notice = QStringLiteral("Lista recibida: se abrirá al terminar la partida");
    QQuickItem *line = h.inWindow(QStringLiteral("listWaitingMessage"));
    QVERIFY(line);
    QCOMPARE(line->property("text").toString(), notice);
    QCOMPARE(h.focused(), line); // said once, as it comes
    QCOMPARE(h.spokenFocus(), notice);

    // The game goes on as if nothing came: a word won, the next in play.
    QVERIFY(PlayerSteps::winWord(h) != QStringLiteral("<keys missing>"));
    h.advance(std::chrono::seconds(1));
    QCOMPARE(h.stack().top(), game.data());

    if (lose) {
        PlayerSteps::loseWord(h);
        h.advance(std::chrono::seconds(3));
        QVERIFY(h.top<RunResultScreen>()); // the result is shown, the list still waits
        QVERIFY(h.inWindow(QStringLiteral("listWaitingMessage")));
        QVERIFY(h.tap("menueBtn"));
    } else {
        h.pressBack();
    }
    auto *list = h.top<WordListScreen>();
    QVERIFY(list);
    QCOMPARE(wordsOf(list), (QStringList{"loro", "pato"}));
    QVERIFY(!h.inWindow(QStringLiteral("listWaitingMessage")));
    QVERIFY(!game);

    const auto counter = [&h](QStringView key) { return h.store().get(key).number().value_or(-1); };
    QCOMPARE(counter(StoreKeys::gamesPlayed), 9);
    QCOMPARE(counter(StoreKeys::gamesWon), 5);
    QCOMPARE(counter(StoreKeys::gamesLost), 4);
    QCOMPARE(counter(StoreKeys::gamesPlayed), counter(StoreKeys::gamesWon) + counter(StoreKeys::gamesLost));
    h.advance(std::chrono::seconds(5));
    QVERIFY(h.top<WordListScreen>());
    QCOMPARE(h.scheduler().pendingCount(), 0);
}

// A spreadsheet's export, as a teacher saves one: its words, not its
// heading or its second column.
void tst_share::importASpreadsheet()
{
    GameHarness h;
    QVERIFY(openEditor(h));
    auto *list = importThroughDialog(h, QStringLiteral("palabras excel.csv"),
                                     "\xEF\xBB\xBF\"Palabra\";\"Pista\"\r\n\"perro\";\"ladra; y mucho\"\r\n\"gato\";\"maúlla\"\r\n");
    QVERIFY(list);
    QCOMPARE(wordsOf(list), (QStringList{"perro", "gato"}));
    QCOMPARE(list->notice(), QStringLiteral("2 palabras importadas; 1 columna más omitida"));
    QCOMPARE(h.store().get(StoreKeys::editSelectionName).text(), QStringLiteral("palabras excel"));
}

// "Pegar lista" takes the clipboard in by the same rule: a list copied with
// "Compartir" comes back under its title, other text as "Lista pegada".
void tst_share::pasteAList()
{
    GameHarness h;
    QVERIFY(openList(h, QStringLiteral("Animales")));
    QVERIFY(h.press(QStringLiteral("compartir")));
    QVERIFY(h.press(h.inWindow(QStringLiteral("saveDialogCancel"))));
    h.pressBack();
    QVERIFY(h.top<CategoryEditorScreen>());

    QVERIFY(h.press(QStringLiteral("pegarLista")));
    auto *list = h.top<WordListScreen>();
    QVERIFY(list);
    QCOMPARE(h.store().get(StoreKeys::editSelectionName).text(), QStringLiteral("Animales (2)"));
    QStringList animals = Categories::seededWords(u"Tiere");
    animals.removeIf([](const QString &w) { return w.size() > 10; });
    QCOMPARE(wordsOf(list), animals);
    QCOMPARE(h.focused()->objectName(), QStringLiteral("listNotice"));

    h.sharing().clipboard = QStringLiteral("Palabra\tPista\r\nsol\tbrilla\r\nluna\tde noche\r\n");
    h.pressBack();
    QVERIFY(h.press(QStringLiteral("pegarLista")));
    QVERIFY(h.top<WordListScreen>());
    QCOMPARE(wordsOf(h.top<WordListScreen>()), (QStringList{"sol", "luna"}));
    QCOMPARE(h.top<WordListScreen>()->notice(), QStringLiteral("2 palabras importadas; 1 columna más omitida"));
    h.sharing().clipboard = QStringLiteral("cielo");
    h.pressBack();
    QVERIFY(h.press(QStringLiteral("pegarLista")));
    QCOMPARE(h.store().get(StoreKeys::editSelectionName).text(), QStringLiteral("Lista pegada (2)"));
    QCOMPARE(*h.store().get(StoreKeys::ownCategoryNames).list(),
             (QStringList{"Animales (2)", "Lista pegada", "Lista pegada (2)"}));

    h.store().flush();
    PersistentStore again(h.dataDir());
    QCOMPARE(*again.get(u"Lista pegada").list(), (QStringList{"sol", "luna"}));
}

void tst_share::refusedPaste_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << QString() << "El portapapeles no tiene ninguna palabra.";
    QTest::newRow("no word") << QStringLiteral("https://example.test/x") << "Ninguna palabra válida; 1 descartada: signos.";
}

// A clipboard without a list says so over the editor and stores nothing.
void tst_share::refusedPaste()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, message);
    GameHarness h;
    QVERIFY(openEditor(h));
    const QByteArray before = h.store().serialize();
    h.sharing().clipboard = clipboard;
    QVERIFY(h.press(QStringLiteral("pegarLista")));
    QCOMPARE(h.app().imports()->failure(), message);
    QVERIFY(h.inWindow(QStringLiteral("importFailureMessage")));
    QVERIFY(h.top<CategoryEditorScreen>());
    QCOMPARE(h.store().serialize(), before);
}

void tst_share::playAtOnce_data()
{
    QTest::addColumn<bool>("pasted");
    QTest::newRow("imported") << false;
    QTest::newRow("pasted") << true;
}

// The list an import or a paste opens plays at once, as the chooser starts a
// game; leaving the game leads to the chooser. Other word lists offer no game.
void tst_share::playAtOnce()
{
    QFETCH(bool, pasted);
    GameHarness h;
    QVERIFY(openList(h, QStringLiteral("Animales")));
    QVERIFY(!h.item(QStringLiteral("jugar"))->isVisible());
    h.pressBack();
    if (pasted) {
        h.sharing().clipboard = QStringLiteral("# Ahorcado: Aves\nloro\npato\ngarza\n");
        QVERIFY(h.press(QStringLiteral("pegarLista")));
    } else {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Aves.tsv"));
        QVERIFY(writeFile(file, "loro\tverde\npato\tnada\ngarza\tblanca\n"));
        h.app().imports()->importPath(file);
        h.settle();
    }
    QVERIFY(h.top<WordListScreen>());
    QQuickItem *play = h.item(QStringLiteral("jugar"));
    QVERIFY(play && play->isVisible());
    QCOMPARE(h.accessibleName(play), QStringLiteral("Jugar"));
    const int events = h.recordingRating()->significantEvents;

    QVERIFY(pasted ? h.press(play) : h.tap(play));
    auto *game = h.top<OwnCategoryScreen>();
    QVERIFY(game);
    QCOMPARE(game->value().toString(), QStringLiteral("Aves"));
    QCOMPARE(h.recordingRating()->significantEvents, events + 1);
    h.advance(std::chrono::seconds(1));
    QVERIFY(QStringList({"loro", "pato", "garza"}).contains(h.store().get(StoreKeys::usedWords(u"Aves")).list()->last()));

    h.pressBack();
    QVERIFY(h.top<CategoryChooserScreen>());
    QVERIFY(h.stack().depth() <= ScreenStack::maxDepth);
}

void tst_share::noRoomInTheStore_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("limit"); // "categories": 500 of the player's own already; "bytes": the file's limit near
    QTest::newRow("a new category, at 500") << "category"
                                            << "categories";
    QTest::newRow("an import, at 500") << "import"
                                       << "categories";
    QTest::newRow("a paste, at 500") << "paste"
                                     << "categories";
    QTest::newRow("a new category, the file full") << "category"
                                                   << "bytes";
    QTest::newRow("an import, the file full") << "import"
                                              << "bytes";
    QTest::newRow("a new word, the file full") << "word"
                                               << "bytes";
    QTest::newRow("a built-in list restored, the file full") << "restore"
                                                             << "bytes";
}

// Whatever would take the store past its limits is refused before it is
// made, with a line that says so; the store stays byte for byte as it was.
void tst_share::noRoomInTheStore()
{
    QFETCH(QString, way);
    QFETCH(QString, limit);
    GameHarness::Setup setup;
    QTemporaryDir data;
    setup.dataDir = data.path();
    StoredList names = makeList();
    if (limit == u"categories") {
        // As many as the game takes, each with a word: far inside the file's limit.
        PersistentStore store(data.path());
        for (int i = 0; i < 500; ++i) {
            names->append(QStringLiteral("Lista %1").arg(i));
            store.set(names->last(), makeList({QStringLiteral("sol")}));
        }
        store.set(StoreKeys::ownCategoryNames, names);
        setWords(store);
        store.save();
    } else {
        PersistentStore store(data.path());
        setWords(store);
        store.set(StoreKeys::ownCategoryNames, makeList());
        store.set(StoreKeys::wordList(u"Tiere"), makeList({QStringLiteral("Gato")}));
        // As the editor's choice of the list sets it, so that choosing it takes no room.
        const QString chosen = StoreKeys::wordList(way == u"restore" ? u"Tiere" : u"Laender");
        store.set(StoreKeys::editSelectionName, chosen);
        store.set(StoreKeys::editSelectionList, store.get(chosen));
        setup.limits.bytes = store.serialize().size() + 12; // room for a short word, not for a list
        store.save();
    }
    GameHarness h(setup);
    QVERIFY(openEditor(h));
    // The way to the input, which changes what the editor's choice sets.
    if (way == u"category") {
        const CategoryRows rows = h.top<CategoryEditorScreen>()->rows();
        QVERIFY(tapRow(h, int(rows.size()) - 1));
        QVERIFY(h.top<NewCategoryScreen>());
    } else if (way == u"word") {
        QVERIFY(tapRow(h, 0)); // Países
        QVERIFY(tapRow(h, 0)); // "Añadir nueva palabra"
    } else if (way == u"restore") {
        QVERIFY(tapRow(h, 1)); // Animales, cut to one word
    }
    h.store().save();
    h.settle();
    const QString storeFile = h.store().filePath();
    const QByteArray before = readAll(storeFile);
    QVERIFY(!before.isEmpty());
    const QByteArray inMemory = h.store().serialize();
    QVERIFY(!h.inWindow(QStringLiteral("saveFailure"))); // the store as it is still fits

    const QString lists = QStringLiteral("No caben más listas: borra alguna para hacer sitio");
    if (way == u"category") {
        h.type(QStringLiteral("Verbos"));
        QVERIFY(h.tap("save"));
        QVERIFY(h.top<NewCategoryScreen>());
        QVERIFY(noticeShown(h));
        QCOMPARE(h.item(QStringLiteral("vorhanden"))->property("text").toString(), lists);
        QCOMPARE(h.focused()->objectName(), QStringLiteral("vorhanden"));
        QCOMPARE(h.spokenFocus(), lists);
    } else if (way == u"word") {
        h.type(QStringLiteral("Ornitorrin"));
        QVERIFY(h.tap("save"));
        QVERIFY(noticeShown(h));
        QCOMPARE(h.spokenFocus(), QStringLiteral("No caben más palabras: borra alguna lista para hacer sitio"));
    } else if (way == u"restore") {
        auto *list = h.top<WordListScreen>();
        QVERIFY(list);
        list->askToRestore();
        list->answer(true);
        h.settle();
        QCOMPARE(list->notice(), QStringLiteral("No caben más palabras: borra alguna lista para hacer sitio"));
        QCOMPARE(wordsOf(list), QStringList{QStringLiteral("Gato")});
    } else {
        if (way == u"paste") {
            h.sharing().clipboard = QStringLiteral("comer\nbeber\ndormir\n");
            QVERIFY(h.press(QStringLiteral("pegarLista")));
        } else {
            QTemporaryDir dir;
            const QString file = dir.filePath(QStringLiteral("verbos.txt"));
            QVERIFY(writeFile(file, "comer\nbeber\ndormir\n"));
            h.app().imports()->importPath(file);
            h.settle();
        }
        QCOMPARE(h.app().imports()->failure(), lists + u'.');
        QCOMPARE(h.focused()->objectName(), QStringLiteral("importFailureMessage"));
        QVERIFY(h.top<CategoryEditorScreen>());
    }
    QCOMPARE(h.store().serialize(), inMemory);
    h.store().save();
    h.settle();
    QCOMPARE(readAll(storeFile), before);
}

QTEST_MAIN(tst_share)
#include "tst_share.moc"
