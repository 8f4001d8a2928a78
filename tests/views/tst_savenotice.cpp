// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CategoryEditorScreen.h"
#include "GameHarness.h"
#include "GameScreen.h"
#include "SaveNotice.h"
#include "SmallDisk.h"
#include "StoreKeys.h"
#include "WordListScreen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using DataFile::Fault;

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QString diskFull = QStringLiteral("No se pudo guardar: el disco está lleno. Lo que cambies ahora se perderá al "
                                        "cerrar si no se libera espacio.");

} // namespace

// A save that fails is told in a line over the screen, once per run of
// failures, until a save succeeds; it never stops the game. An import that
// cannot be saved says so, and is not kept.
class tst_savenotice : public QObject
{
    Q_OBJECT
private slots:
    void oncePerRun_data();
    void oncePerRun();
    void fullDisk();
    void overTheGame();
    void ratingFileFails();
    void gameThatDoesNotSave();
};

void tst_savenotice::oncePerRun_data()
{
    // Steps: s = the store saved, S = its save failed (disk full), r / R the
    // same for the rating prompt's file, p = its save failed for want of
    // permission, n = a game that may not write its folder saved, d = the
    // player closes the line. shown: after each step, whether the line shows.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("shown");
    QTest::newRow("saved") << "ss"
                           << "--";
    QTest::newRow("one failure, then saved") << "Ss"
                                             << "x-";
    QTest::newRow("a run of failures") << "SSSs"
                                       << "xxx-";
    QTest::newRow("closed: not again in the run") << "SdSSsS"
                                                  << "x----x";
    QTest::newRow("both files fail, one is saved") << "SRsr"
                                                   << "xxx-";
    QTest::newRow("the rating file alone") << "Rsr"
                                           << "xx-";
    QTest::newRow("a folder that may not be written") << "nnS"
                                                      << "--x";
    QTest::newRow("closed while nothing shows") << "dS"
                                                << "-x";
    QTest::newRow("the cause changes in a run") << "Sp"
                                                << "xx";
}

// The rule of the line, step by step.
void tst_savenotice::oncePerRun()
{
    QFETCH(QString, steps);
    QFETCH(QString, shown);
    SaveNotice notice;
    int changes = 0;
    connect(&notice, &SaveNotice::textChanged, this, [&changes] { ++changes; });
    QString seen;
    for (QChar step : steps) {
        switch (step.unicode()) {
        case u's': notice.record(SaveNotice::File::Store, Fault::None); break;
        case u'S': notice.record(SaveNotice::File::Store, Fault::DiskFull); break;
        case u'p': notice.record(SaveNotice::File::Store, Fault::NoPermission); break;
        case u'r': notice.record(SaveNotice::File::Rating, Fault::None); break;
        case u'R': notice.record(SaveNotice::File::Rating, Fault::DiskFull); break;
        case u'n': notice.record(SaveNotice::File::Store, Fault::NotSaving); break;
        case u'd': notice.dismiss(); break;
        }
        seen += notice.text().isEmpty() ? u'-' : u'x';
    }
    QCOMPARE(seen, shown);
    if (steps == u"Sp")
        QCOMPARE(notice.text(), QStringLiteral("No se pudo guardar: no hay permiso para escribir en la carpeta de datos. "
                                               "Lo que cambies ahora se perderá al cerrar si no se da ese permiso."));
    else if (shown.contains(u'x'))
        QVERIFY(notice.text().isEmpty() || notice.text() == diskFull);
    QVERIFY(changes <= steps.size());
}

// On a real disk that fills up: the line comes and is said, an import says
// it was not saved and keeps nothing, and once space is back the line goes
// and the same list comes in.
void tst_savenotice::fullDisk()
{
    SmallDisk disk;
    if (disk.skipReason())
        QSKIP(disk.skipReason());
    GameHarness h({.dataDir = disk.path()});
    h.start();
    h.store().save();
    h.settle();
    QVERIFY(!h.inWindow(QStringLiteral("saveFailure")));
    const QString storeFile = QDir(disk.path()).filePath(QStringLiteral("store.json"));
    QVERIFY(QFile::exists(storeFile));

    QVERIFY(disk.fill(512));
    QVERIFY(h.tap("categoriesButton")); // the editor's list, which does not save
    h.store().save();
    h.settle();
    QQuickItem *line = h.inWindow(QStringLiteral("saveFailureMessage"));
    QVERIFY(line);
    QCOMPARE(line->property("text").toString(), diskFull);
    QTRY_COMPARE_WITH_TIMEOUT(h.focused(), line, 5000); // taken once, so that a screen reader says it
    QCOMPARE(h.spokenFocus(), diskFull);
    const QByteArray before = readAll(storeFile);

    // An import now: not taken in, and the player is told why.
    QTemporaryDir lists;
    const QString file = lists.filePath(QStringLiteral("aves.txt"));
    QVERIFY(writeFile(file, "loro\npato\ngarza\n"));
    Screen *top = h.stack().top();
    h.app().imports()->importPath(file);
    h.settle();
    const QString unsaved = QStringLiteral("No se guardó ninguna palabra: el disco está lleno. La lista «aves» no se ha importado.");
    QCOMPARE(h.app().imports()->failure(), unsaved);
    QQuickItem *failure = h.inWindow(QStringLiteral("importFailureMessage"));
    QVERIFY(failure);
    QCOMPARE(h.focused(), failure);
    QCOMPARE(h.stack().top(), top);
    QVERIFY(!h.store().has(u"aves"));
    QVERIFY(!h.store().get(StoreKeys::ownCategoryNames).list()->contains(QStringLiteral("aves")));
    QCOMPARE(readAll(storeFile), before);
    QVERIFY(h.press(h.inWindow(QStringLiteral("importFailureOk"))));
    h.settle();
    // A paste the same way.
    h.sharing().clipboard = QStringLiteral("sol\nluna\n");
    QVERIFY(h.press(QStringLiteral("pegarLista")));
    QCOMPARE(h.app().imports()->failure(),
             QStringLiteral("No se guardó ninguna palabra: el disco está lleno. La lista «Lista pegada» no se ha importado."));
    QVERIFY(!h.store().has(u"Lista pegada"));
    QCOMPARE(readAll(storeFile), before);
    QVERIFY(h.press(h.inWindow(QStringLiteral("importFailureOk"))));
    h.settle();

    // Still failing: the line stays, and is not said again.
    QVERIFY(h.inWindow(QStringLiteral("saveFailureMessage")));
    h.store().save();
    h.settle();
    QVERIFY(h.inWindow(QStringLiteral("saveFailureMessage")));

    // Space is back: the next save goes through, the line goes.
    QVERIFY(disk.free());
    h.store().save();
    h.settle();
    QVERIFY(!h.inWindow(QStringLiteral("saveFailureMessage")));
    h.app().imports()->importPath(file);
    h.settle();
    auto *list = h.top<WordListScreen>();
    QVERIFY(list);
    QCOMPARE(list->notice(), QStringLiteral("3 palabras importadas"));
    h.store().flush();
    QVERIFY(readAll(storeFile).contains("\"aves\":[\"loro\",\"pato\",\"garza\"]"));

    // Closed by the player: not shown again in that run, told again in the next.
    QVERIFY(disk.fill(512));
    h.store().save();
    h.settle();
    QVERIFY(h.press(h.inWindow(QStringLiteral("saveFailureClose"))));
    QVERIFY(!h.inWindow(QStringLiteral("saveFailureMessage")));
    h.store().save();
    h.settle();
    QVERIFY(!h.inWindow(QStringLiteral("saveFailureMessage")));
    QVERIFY(disk.free());
    h.store().save();
    h.settle();
    QVERIFY(disk.fill(512));
    h.store().save();
    h.settle();
    QVERIFY(h.inWindow(QStringLiteral("saveFailureMessage")));
    QVERIFY(disk.free());
}

// Over a game the line stops nothing: its own "Cerrar" closes it and the
// focus goes back to the board, and a tap anywhere else on it goes through.
void tst_savenotice::overTheGame()
{
    SmallDisk disk;
    if (disk.skipReason())
        QSKIP(disk.skipReason());
    GameHarness h({.dataDir = disk.path(), .size = {480, 800}});
    h.start();
    h.store().set(StoreKeys::wordList(u"Tiere"), makeList({QStringLiteral("Zorro")}));
    QVERIFY(disk.fill(512));
    h.stack().replace(ScreenId::CategoryChooser);
    h.settle();
    h.stack().open<GameScreen>(QStringLiteral("Tiere")); // saves as it opens
    h.settle();
    auto *game = h.top<GameScreen>();
    QVERIFY(game);
    QQuickItem *banner = h.inWindow(QStringLiteral("saveFailure"));
    QVERIFY(banner);
    QTRY_COMPARE_WITH_TIMEOUT(h.focused(), h.inWindow(QStringLiteral("saveFailureMessage")), 5000);
    // Inside the screen, its button a finger's size.
    QVERIFY(h.showFrames()); // the column of lines is laid out for a frame
    const QRectF onScreen = banner->mapRectToScene(QRectF(0, 0, banner->width(), banner->height()));
    QVERIFY(QRectF(0, 0, 480, 800).contains(onScreen));
    QQuickItem *close = h.inWindow(QStringLiteral("saveFailureClose"));
    QVERIFY(close->width() >= 48 * h.app().metrics()->unit() - 0.5 && close->height() >= 48 * h.app().metrics()->unit() - 0.5);

    QVERIFY(h.tap(close));
    QVERIFY(!h.inWindow(QStringLiteral("saveFailure")));
    QCOMPARE(h.top<GameScreen>(), game);
    QCOMPARE(h.focused()->objectName(), QStringLiteral("status")); // back where the game had it

    // Told again (space came and went): a tap on the line reaches what lies
    // under it, here the back button, which leaves the game as always.
    QVERIFY(disk.free());
    h.store().save();
    h.settle();
    QVERIFY(disk.fill(512));
    h.store().save();
    h.settle();
    banner = h.inWindow(QStringLiteral("saveFailure"));
    QVERIFY(banner);
    QVERIFY(h.showFrames());
    QQuickItem *back = h.item(QStringLiteral("backBtn"));
    QVERIFY(back);
    const QPointF middle = back->mapToScene(QPointF(back->width() / 2, back->height() / 2));
    QVERIFY(banner->contains(banner->mapFromScene(middle)));
    QTest::mouseClick(h.window(), Qt::LeftButton, Qt::NoModifier, middle.toPoint());
    h.settle();
    QVERIFY(!h.top<GameScreen>());
    QVERIFY(disk.free());
}
// The rating prompt's file on a full disk is told the same way.
void tst_savenotice::ratingFileFails()
{
    SmallDisk disk;
    if (disk.skipReason())
        QSKIP(disk.skipReason());
    GameHarness h({.dataDir = disk.path(), .realRating = true});
    h.start();
    h.store().save();
    h.settle();
    QVERIFY(!h.inWindow(QStringLiteral("saveFailure")));
    QVERIFY(disk.fill(0));
    h.rating().significantEvent();
    h.settle();
    QVERIFY(h.inWindow(QStringLiteral("saveFailureMessage")));
    QCOMPARE(h.app().saveNotice()->text(), diskFull);
    QVERIFY(disk.free());
    h.rating().significantEvent();
    h.settle();
    QVERIFY(!h.inWindow(QStringLiteral("saveFailureMessage")));
}

// A game that could not have its data folder says so once at the start; its
// saves are no failures of their own, but an import still says it is not kept.
void tst_savenotice::gameThatDoesNotSave()
{
    GameHarness h;
    h.start();
    h.store().stopSaving();
    QVERIFY(h.tap("categoriesButton"));
    h.store().save();
    h.settle();
    QVERIFY(h.app().saveNotice()->text().isEmpty());
    h.sharing().clipboard = QStringLiteral("sol\nluna\n");
    QVERIFY(h.press(QStringLiteral("pegarLista")));
    QCOMPARE(h.app().imports()->failure(), QStringLiteral("No se guardó ninguna palabra: el juego no puede usar su carpeta "
                                                          "de datos. La lista «Lista pegada» no se ha importado."));
    QVERIFY(h.top<CategoryEditorScreen>());
    QVERIFY(!h.store().has(u"Lista pegada"));
}

QTEST_MAIN(tst_savenotice)
#include "tst_savenotice.moc"
