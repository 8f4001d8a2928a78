// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The screen gallery: every screen of the game, a game in progress, a lost
// game showing its word, the longest word and the rating prompt, rendered to
// PNG from a store prepared here, on every shape of screen players have, with
// one contact sheet per size.
//
// usage: ahorcado_gallery OUTPUT_DIR
#include "BoardScreen.h"
#include "CategoryChooserScreen.h"
#include "CategoryEditorScreen.h"
#include "Devices.h"
#include "GameHarness.h"
#include "GameScreen.h"
#include "Launcher.h"
#include "MatchGameScreen.h"
#include "PlayerSteps.h"
#include "RemovedWord.h"
#include "SaveNotice.h"
#include "ScreenCatalog.h"
#include "StoreKeys.h"
#include "WordListScreen.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QPainter>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <cstdio>

using namespace std::chrono_literals;

namespace {

void prepare(PersistentStore &store)
{
    store.set(StoreKeys::gamesPlayed, 23);
    store.set(StoreKeys::gamesWon, 15);
    store.set(StoreKeys::gamesLost, 8);
    store.set(StoreKeys::record(u"Laender"), 4);
    const QString own = QStringLiteral("Mis palabras");
    store.get(StoreKeys::ownCategoryNames).list()->append(own);
    store.set(own, makeList({QStringLiteral("Ejemplo"), QStringLiteral("murciélago"), QStringLiteral("Guitarra")}));
    store.set(StoreKeys::editSelectionName, own);
    store.set(StoreKeys::editSelectionList, store.get(own));
    // Games by category, and words that were lost.
    store.set(StoreKeys::categoryPlayed(u"Laender"), 14);
    store.set(StoreKeys::categoryWon(u"Laender"), 10);
    store.set(StoreKeys::categoryPlayed(u"Tiere"), 6);
    store.set(StoreKeys::categoryWon(u"Tiere"), 4);
    store.set(StoreKeys::categoryPlayed(u"Mis palabras"), 3);
    store.set(StoreKeys::categoryWon(u"Mis palabras"), 1);
    store.set(StoreKeys::lostWords, makeList({"Liechtenstein", "Laender", "murciélago", "Mis palabras", "ornitorrinco", "Tiere",
                                              "Kirguistán", "Laender"}));
    // Yesterday's word of the day found with three misses, five days in a row.
    store.set(StoreKeys::dailyResult(u"2027-01-03"), 3);
    store.set(StoreKeys::dailyLastPlayed, QStringLiteral("2027-01-03"));
    store.set(StoreKeys::dailyStreak, 5);
    store.set(StoreKeys::dailyBestStreak, 12);
    store.set(StoreKeys::matchGames, 3);
    store.set(StoreKeys::matchWonPlayer1, 2);
    store.set(StoreKeys::matchWonPlayer2, 1);
    store.set(StoreKeys::matchTurn, 1);
}

// Until the file chooser's list named name has read its folder, which it
// does on a thread of its own.
void waitForFolder(GameHarness &h, const QString &name)
{
    const bool read = QTest::qWaitFor(
        [&] {
            const QQuickItem *list = h.inWindow(name);
            const QObject *model = list ? list->property("model").value<QObject *>() : nullptr;
            return model && model->property("status").toInt() == 1 && list->property("count").toInt() > 0; // FolderListModel.Ready
        },
        10000);
    if (!read)
        qWarning("gallery: the chooser %s never read its folder", qPrintable(name));
    h.showFrames();
}

// All of one size's pictures on one sheet, each under its name, so a
// screen can be compared with the others at a glance.
QImage contactSheet(const QList<std::pair<QString, QImage>> &shots)
{
    if (shots.isEmpty())
        return {};
    const QSize shot = shots.first().second.size();
    constexpr int columns = 6, cellWidth = 300, caption = 22, gap = 12;
    const int cellHeight = cellWidth * shot.height() / shot.width();
    const int rows = int((shots.size() + columns - 1) / columns);
    QImage sheet(columns * (cellWidth + gap) + gap, rows * (cellHeight + caption + gap) + gap, QImage::Format_RGB32);
    sheet.fill(QColor(40, 40, 40));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setPen(Qt::white);
    for (int i = 0; i < shots.size(); ++i) {
        const QRect cell(gap + (i % columns) * (cellWidth + gap), gap + (i / columns) * (cellHeight + caption + gap),
                         cellWidth, cellHeight);
        p.drawText(QRect(cell.x(), cell.y(), cellWidth, caption), Qt::AlignLeft | Qt::AlignVCenter, shots[i].first);
        p.drawImage(cell.translated(0, caption), shots[i].second);
    }
    return sheet;
}

// A folder for the file choosers, which show its path: the same path on
// every run, so that two galleries can be compared picture by picture. One
// gallery at a time has it; another waits.
class ChooserFolder
{
public:
    ChooserFolder()
    {
        m_lock.setStaleLockTime(0); // stale only once the run holding it has gone
        if (!m_lock.lock())
            qWarning("gallery: could not take %s", qPrintable(m_lock.fileName()));
        m_dir.removeRecursively(); // what a run that died left
        QDir().mkpath(m_dir.path());
    }
    ~ChooserFolder() { m_dir.removeRecursively(); }
    ChooserFolder(const ChooserFolder &) = delete;
    ChooserFolder &operator=(const ChooserFolder &) = delete;

    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    QLockFile m_lock{QDir::temp().filePath(QStringLiteral("ahorcado-gallery.lock"))};
    QDir m_dir{QDir::temp().filePath(QStringLiteral("ahorcado-gallery"))};
};

} // namespace

int main(int argc, char *argv[])
{
    setDrawingDefaults(); // as the game does
    // Letters drawn anew each time rather than from FreeType's cache: what
    // the cache holds for a font depends on what was drawn before and when
    // Qt's font cache let it go (a timer), and with it the largest texts'
    // edge pixels, so two galleries of one build would differ there more
    // often (a few glyph edges still may).
    qputenv("QT_NO_FT_CACHE", "1");
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("gallery");
    QDir().mkpath(out);
    int shots = 0;

    // Small and 16:9 phones, the tall phones sold today upright and lying, a
    // phone split in two, a foldable and a tablet, all three upright and lying.
    using namespace Devices;
    const Device devices[] = {
        smallPhone,
        phone16x9,
        tallPhone,
        phone20x9,
        phone20x9.lying(),
        splitPhone,
        splitPhone.lying(),
        foldable,
        foldable.lying(),
        tablet,
        tablet.lying(),
    };
    for (const Device &device : devices) {
        const QString tag = QStringLiteral("%1x%2").arg(device.size.width()).arg(device.size.height());
        GameHarness h({.size = device.size, .densityClass = device.densityClass});
        h.start();
        prepare(h.store());
        QList<double> draws; // many different draws, so the picker always finds an unused word
        for (int i = 1; i <= 97; ++i)
            draws.append(std::fmod(i * 0.6180339887, 1.0));
        h.random().setValues(draws);

        QList<std::pair<QString, QImage>> taken;
        auto shoot = [&](const QString &name) {
            // Shown as a player sees it once the page is still: what a page
            // makes after its first frames (the statistics' chart, the texts'
            // pictures, the head labels painted one a frame) is there, however
            // many frames came while the steps before were carried out.
            const QString file = QStringLiteral("%1/%2-%3.png").arg(out, tag, name);
            if (!h.showFramesUntilStill())
                std::fprintf(stderr, "gallery: %s never came to rest\n", qPrintable(file));
            // Layered items (the list rows on the software renderer) draw
            // their layer in one frame and show it in the next.
            h.window()->grabWindow();
            const QImage picture = h.window()->grabWindow();
            if (!picture.save(file))
                std::fprintf(stderr, "could not write %s\n", qPrintable(file));
            taken.append({name, picture});
            ++shots;
        };

        int n = 0;
        for (const CatalogEntry &entry : screenCatalog()) {
            h.stack().replaceWith(entry.factory, entry.sampleValue);
            h.settle();
            shoot(QStringLiteral("%1-%2").arg(++n, 2, 10, QChar(u'0')).arg(entry.identifier));
        }

        // The rating prompt over the chooser.
        h.stack().replace<CategoryChooserScreen>();
        h.settle();
        h.rating().showDialog();
        shoot(QStringLiteral("20-rating-dialog"));
        h.rating().cancel();

        // A game in progress, then lost with its word shown.
        h.stack().open<GameScreen>(QStringLiteral("Laender"));
        h.settle();
        if (auto *board = h.top<BoardScreen>()) {
            PlayerSteps::tapInKeyOrder(h, board, true, 2);
            PlayerSteps::tapInKeyOrder(h, board, false, 4);
            shoot(QStringLiteral("21-game-in-progress"));
            PlayerSteps::tapInKeyOrder(h, board, false, 6);
            shoot(QStringLiteral("22-game-lost"));
            h.advance(3s);
            shoot(QStringLiteral("23-after-the-loss"));
        }

        // The longest word the board takes, half found.
        h.stack().replace<MatchGameScreen>(QStringLiteral("Mauritania"));
        h.settle();
        if (auto *board = h.top<BoardScreen>()) {
            PlayerSteps::tapInKeyOrder(h, board, true, 3);
            PlayerSteps::tapInKeyOrder(h, board, false, 3);
            shoot(QStringLiteral("24-longest-word"));
        }

        // The focus ring where the keys have moved the focus: a home button,
        // a letter key, the status after a guess, the action bar's back
        // button and a list row.
        h.stack().replace(ScreenId::Home);
        h.settle();
        h.key(Qt::Key_Tab);
        shoot(QStringLiteral("25-keys-home"));
        h.stack().replace<GameScreen>(QStringLiteral("Tiere"));
        h.settle();
        h.key(Qt::Key_Tab);
        h.key(Qt::Key_Down);
        h.key(Qt::Key_Right);
        shoot(QStringLiteral("26-keys-letter"));
        h.key(Qt::Key_Space);
        shoot(QStringLiteral("27-keys-status"));
        h.stack().replace<CategoryChooserScreen>();
        h.settle();
        h.key(Qt::Key_Down);
        shoot(QStringLiteral("28-keys-row"));
        h.key(Qt::Key_Tab);
        shoot(QStringLiteral("29-keys-back"));

        // A word list taken in from a file, with the line that says what came
        // in, and one refused.
        {
            QTemporaryDir files;
            const QString list = files.filePath(QStringLiteral("granja.txt"));
            QFile f(list);
            if (f.open(QIODevice::WriteOnly))
                f.write("# Ahorcado: Animales de la granja\nvaca\ncerdo\ngallina\noveja\ncaballo\nconejo\npato\n"
                        "burro\ncabra\nvaca\nhipopótamo\ngallo 2\n");
            f.close();
            h.app().imports()->importPath(list);
            shoot(QStringLiteral("30-imported-list"));
            h.app().imports()->importPath(files.filePath(QStringLiteral("falta.txt")));
            shoot(QStringLiteral("31-import-refused"));
            h.app().imports()->dismissFailure();
        }

        // "Tildes flexibles": the 27 plain keys, a word with its accents found.
        h.store().set(StoreKeys::lenientAccents, StoreKeys::soundOnValue);
        h.stack().replace<MatchGameScreen>(QStringLiteral("Canción"));
        h.settle();
        if (auto *board = h.top<BoardScreen>()) {
            for (const char *letter : {"O", "N", "W", "K"})
                board->board()->typeText(QString::fromLatin1(letter));
            shoot(QStringLiteral("32-lenient-accents"));
        }
        h.store().set(StoreKeys::lenientAccents, StoreKeys::soundOffValue);

        // "Pistas": the hint's button among the keys, after a miss and a hint.
        h.store().set(StoreKeys::hintsOn, StoreKeys::soundOnValue);
        h.stack().replace<GameScreen>(QStringLiteral("Tiere"));
        h.settle();
        if (auto *board = h.top<BoardScreen>()) {
            PlayerSteps::tapInKeyOrder(h, board, false, 1);
            board->board()->takeHint();
            shoot(QStringLiteral("33-hint"));
        }
        h.store().set(StoreKeys::hintsOn, StoreKeys::soundOffValue);

        // A word just removed, with "Deshacer"; the questions before an own
        // category goes and before a built-in list is restored.
        h.stack().replace(ScreenId::WordList, RemovedWord{QStringLiteral("Guitarra"), 2}.value());
        h.settle();
        shoot(QStringLiteral("34-word-removed"));
        if (auto *list = h.top<WordListScreen>()) {
            list->askToDelete();
            shoot(QStringLiteral("35-delete-question"));
            list->answer(false);
        }
        h.store().set(StoreKeys::editSelectionName, StoreKeys::wordList(u"Tiere"));
        h.stack().replace(ScreenId::WordList);
        h.settle();
        if (auto *list = h.top<WordListScreen>()) {
            list->askToRestore();
            shoot(QStringLiteral("36-restore-question"));
            list->answer(false);
        }

        // The file choosers: a folder of a teacher's lists, then saving one.
        {
            const ChooserFolder files;
            QDir(files.path()).mkdir(QStringLiteral("Curso 2026"));
            for (const char *name : {"animales de la granja.txt", "palabras excel.csv", "verbos.tsv", "notas.odt"}) {
                QFile f(files.filePath(QLatin1String(name)));
                if (f.open(QIODevice::WriteOnly))
                    f.write("sol\n");
            }
            h.stack().replace<CategoryEditorScreen>();
            h.settle();
            if (auto *editor = h.top<CategoryEditorScreen>()) {
                editor->importFromFile();
                editor->chooser()->choose(QUrl::fromLocalFile(files.path()), true);
                waitForFolder(h, QStringLiteral("importDialogFiles"));
                shoot(QStringLiteral("37-import-chooser"));
                editor->chooser()->cancel();
            }
            h.stack().replace<WordListScreen>();
            h.settle();
            if (auto *list = h.top<WordListScreen>()) {
                list->share();
                list->saver()->choose(QUrl::fromLocalFile(files.path()), true);
                waitForFolder(h, QStringLiteral("saveDialogFiles"));
                shoot(QStringLiteral("38-save-chooser"));
                list->saver()->cancel();
            }
        }

        // Over a game: the line that says saves fail, and the one that says a
        // list came and waits for the game's end.
        h.stack().replace<GameScreen>(QStringLiteral("Tiere"));
        h.settle();
        h.app().saveNotice()->record(SaveNotice::File::Store, DataFile::Fault::DiskFull);
        shoot(QStringLiteral("40-save-failure"));
        {
            QTemporaryDir files;
            const QString list = files.filePath(QStringLiteral("aves.txt"));
            QFile f(list);
            if (f.open(QIODevice::WriteOnly))
                f.write("loro\npato\n");
            f.close();
            h.app().imports()->importPath(list);
            shoot(QStringLiteral("41-list-waiting"));
        }
        h.app().saveNotice()->record(SaveNotice::File::Store, DataFile::Fault::None);
        h.stack().replace(ScreenId::Home);
        h.settle();

        // A word just found: it shows a moment over the wiped gallows.
        h.stack().replace<GameScreen>(QStringLiteral("Laender"));
        h.settle();
        if (PlayerSteps::board(h)) {
            PlayerSteps::winWord(h);
            shoot(QStringLiteral("46-word-found"));
        }

        // The statistics below the chart: each category and the lost words.
        h.stack().replace(ScreenId::Statistics);
        h.settle();
        h.showFrames();
        if (QQuickItem *area = h.item(QStringLiteral("statisticsScroll"))) {
            area->setProperty("contentY", area->property("contentHeight").toReal() - area->height());
            shoot(QStringLiteral("45-statistics-below"));
        }

        const QString sheet = QStringLiteral("%1/%2-sheet.png").arg(out, tag);
        if (!contactSheet(taken).save(sheet))
            std::fprintf(stderr, "could not write %s\n", qPrintable(sheet));
    }
    std::printf("%d pictures in %s\n", shots, qPrintable(out));
    return 0;
}
