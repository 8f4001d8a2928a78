// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The lists' rows, the game's letter keys and its gallows as the window really
// shows them, frame by frame: on the software renderer a row or a key is drawn
// once into a picture, and no frame may show a row in sight without its face
// (its title, icon and arrow) or a key without its letter, neither the first
// frame of a page nor the frames after a press or a change of focus; a press
// shows in the first frame after it. The gallows' finished stages are a
// picture too, and none of them may vanish from a frame while the next grows;
// the board's texts look as they would drawn as they are.
#include "GameHarness.h"
#include "PlayerSteps.h"

#include "Board.h"
#include "BoardScreen.h"
#include "CategoryChooserScreen.h"
#include "CategoryEditorScreen.h"
#include "FrameClip.h"
#include "OwnCategoryScreen.h"
#include "ScreenId.h"
#include "ScreenStack.h"
#include "StoreKeys.h"

#include <QPixmap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdlib>

using namespace std::chrono_literals;

namespace {

// What the window put on the screen in its latest frame (on the offscreen
// platform, its backing store), after asking for one more frame.
QImage nextFrame(GameHarness &h)
{
    const int before = h.framesShown();
    h.window()->update();
    if (!h.waitForFrameAfter(before))
        return {};
    return h.window()->screen()->grabWindow(h.window()->winId()).toImage();
}

// The rows of the top page's list that lie wholly in sight, in the window's
// coordinates.
QList<QRect> rowsInSight(GameHarness &h)
{
    QList<QRect> rows;
    QQuickItem *list = h.item(QStringLiteral("myList"));
    if (!list)
        return rows;
    const QRectF shown = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
    auto *content = list->property("contentItem").value<QQuickItem *>();
    for (QQuickItem *row : content->childItems()) {
        if (!row->isVisible() || !row->objectName().endsWith(QLatin1String("InnerClass0")))
            continue;
        const QRectF r = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
        if (shown.contains(r))
            rows << r.toAlignedRect().intersected(QRect(QPoint(0, 0), h.window()->size()));
    }
    return rows;
}

// A row shows its face when light chalk (its title, its arrow) stands on it;
// the board, a pressed row's tint and the focus ring are darker or coloured.
bool faceShown(const QImage &frame, const QRect &row)
{
    for (int y = row.top(); y <= row.bottom(); ++y)
        for (int x = row.left(); x <= row.right(); ++x) {
            const QRgb p = frame.pixel(x, y);
            if (qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200)
                return true;
        }
    return false;
}

// How many points of picture `a` have no point like them in `b` at their
// place or a pixel away: a picture drawn a pixel off its item still matches.
int unlike(const QImage &a, const QImage &b)
{
    const auto close = [](QRgb p, QRgb q) {
        return std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))}) <= 48;
    };
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx)
                    found = b.valid(x + dx, y + dy) && close(a.pixel(x, y), b.pixel(x + dx, y + dy));
            n += !found;
        }
    return n;
}

// How bright the window shows a point, the three channels summed.
int brightness(const QImage &frame, QPoint at)
{
    const QRgb p = frame.pixel(at);
    return qRed(p) + qGreen(p) + qBlue(p);
}

// How much chalk a frame shows: how much lighter than the board its points
// are, summed (so a line's soft edge counts for what it covers).
qint64 chalk(const QImage &frame)
{
    const QRgb board = qRgb(0x00, 0x4D, 0x40);
    qint64 n = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const QRgb p = frame.pixel(x, y);
            n += std::max(0, qRed(p) + qGreen(p) + qBlue(p) - qRed(board) - qGreen(board) - qBlue(board));
        }
    return n;
}

// The game's letter keys in sight, in the window's coordinates.
QList<QRect> keysInSight(GameHarness &h)
{
    QList<QRect> keys;
    QQuickItem *board = h.item(QStringLiteral("_uiContainer"));
    if (!board)
        return keys;
    for (QQuickItem *key : board->childItems()) {
        if (key->isVisible() && !key->property("letter").toString().isEmpty())
            keys << key->mapRectToScene(QRectF(0, 0, key->width(), key->height())).toAlignedRect();
    }
    return keys;
}

// Every frame the window shows while it lives, as it showed it.
class FrameRecorder
{
public:
    explicit FrameRecorder(QQuickWindow *window)
    {
        m_connection = QObject::connect(
            window, &QQuickWindow::frameSwapped, window, [this, window] {
                m_frames << window->screen()->grabWindow(window->winId()).toImage();
            },
            Qt::DirectConnection);
    }
    ~FrameRecorder() { QObject::disconnect(m_connection); }
    const QList<QImage> &frames() const { return m_frames; }

private:
    QMetaObject::Connection m_connection;
    QList<QImage> m_frames;
};

} // namespace

class tst_rowlayers : public QObject
{
    Q_OBJECT

private slots:
    void everyRowInEveryFrame_data()
    {
        QTest::addColumn<QString>("list"); // "chooser", "editor" or "words"
        QTest::addColumn<QString>("step"); // what happens on it: "open", "press", "tab"
        QTest::newRow("chooser, its first frames") << "chooser"
                                                   << "open";
        QTest::newRow("editor, its first frames") << "editor"
                                                  << "open";
        QTest::newRow("word list, its first frames") << "words"
                                                     << "open";
        QTest::newRow("editor, a row pressed") << "editor"
                                               << "press";
        QTest::newRow("chooser, a row pressed") << "chooser"
                                                << "press";
        QTest::newRow("editor, the focus leaves the list") << "editor"
                                                           << "tab";
        QTest::newRow("word list, the focus leaves the list") << "words"
                                                              << "tab";
    }
    void everyRowInEveryFrame()
    {
        QFETCH(QString, list);
        QFETCH(QString, step);

        GameHarness h;
        h.start();
        QVERIFY(!nextFrame(h).isNull());
        FrameRecorder recorder(h.window());
        qsizetype before = 0; // the first frame after the step
        if (list == QLatin1String("words")) {
            h.stack().replace<CategoryEditorScreen>();
            h.settle();
            QVERIFY(!nextFrame(h).isNull());
            before = recorder.frames().size();
            QVERIFY(h.tap(QStringLiteral("editKategorienInnerClass0")));
        } else {
            before = recorder.frames().size();
            if (list == QLatin1String("chooser"))
                h.stack().replace<CategoryChooserScreen>();
            else
                h.stack().replace<CategoryEditorScreen>();
        }
        h.settle();

        QPoint pressedAt;
        if (step != QLatin1String("open")) {
            // The list has stood for a while before the player acts on it.
            for (int i = 0; i < 3; ++i)
                QVERIFY(!nextFrame(h).isNull());
            before = recorder.frames().size();
            if (step == QLatin1String("press")) {
                const QRect third = rowsInSight(h).value(2);
                QVERIFY(!third.isEmpty());
                pressedAt = third.center();
                QTest::mousePress(h.window(), Qt::LeftButton, Qt::NoModifier, pressedAt);
            } else {
                QVERIFY(h.focused() && h.focused()->objectName().endsWith(QLatin1String("InnerClass0")));
                h.key(Qt::Key_Tab);
                QVERIFY(h.focused() && !h.focused()->objectName().endsWith(QLatin1String("InnerClass0")));
            }
            h.settle();
        }
        for (int frame = 0; frame < 3; ++frame)
            QVERIFY(!nextFrame(h).isNull());

        // Once shown, each row in sight is moved as its picture on this renderer
        // (rows the list makes ahead, out of sight, may come a frame later).
        QQuickItem *view = h.item(QStringLiteral("myList"));
        const QRectF shown = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
        for (QQuickItem *row : view->property("contentItem").value<QQuickItem *>()->childItems()) {
            if (!row->isVisible() || !row->objectName().endsWith(QLatin1String("InnerClass0"))
                || !shown.contains(row->mapRectToScene(QRectF(0, 0, row->width(), row->height()))))
                continue;
            int pictures = 0;
            for (QQuickItem *part : row->findChildren<QQuickItem *>())
                pictures += part->property("drawn").toBool() && part->property("hideSource").toBool();
            QCOMPARE(pictures, 1);
        }

        // From the first frame after the step on.
        const QList<QRect> rows = rowsInSight(h);
        QVERIFY(rows.size() >= 4);
        for (qsizetype frame = before; frame < recorder.frames().size(); ++frame)
            for (int r = 0; r < rows.size(); ++r)
                QVERIFY2(faceShown(recorder.frames().at(frame), rows.at(r)),
                         qPrintable(QStringLiteral("row %1 missing in frame %2").arg(r).arg(frame - before)));
        // The picture shows the row as the row itself did: the right way up,
        // in the same place.
        if (step == QLatin1String("open")) {
            const QImage itself = recorder.frames().at(before);
            const QImage picture = recorder.frames().last();
            for (int r = 0; r < rows.size(); ++r) {
                int differing = 0;
                const QRect row = rows.at(r);
                for (int y = row.top(); y <= row.bottom(); ++y)
                    for (int x = row.left(); x <= row.right(); ++x) {
                        const QRgb a = itself.pixel(x, y), b = picture.pixel(x, y);
                        differing += std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                               std::abs(qBlue(a) - qBlue(b))})
                                     > 48;
                    }
                QVERIFY2(differing * 25 < row.width() * row.height(),
                         qPrintable(QStringLiteral("row %1: %2 pixels differ").arg(r).arg(differing)));
            }
        }
        if (!pressedAt.isNull())
            QTest::mouseRelease(h.window(), Qt::LeftButton, Qt::NoModifier, pressedAt);
    }

    void everyKeyInEveryFrame_data()
    {
        QTest::addColumn<bool>("press");
        QTest::newRow("the game's first frames") << false;
        QTest::newRow("a key pressed") << true;
    }
    void everyKeyInEveryFrame()
    {
        QFETCH(bool, press);

        GameHarness h;
        h.start();
        QVERIFY(!nextFrame(h).isNull());
        FrameRecorder recorder(h.window());
        qsizetype before = recorder.frames().size();
        h.stack().open(ScreenId::Game, QStringLiteral("Laender"));
        h.settle();
        const QList<QRect> keys = keysInSight(h);
        QCOMPARE(keys.size(), 33);

        // A point of the key's face clear of its letter and its edge.
        const QRect pressed = keys.at(10);
        const QPoint face(pressed.left() + pressed.width() / 5, pressed.center().y());
        int idle = 0;
        if (press) {
            for (int i = 0; i < 3; ++i)
                QVERIFY(!nextFrame(h).isNull());
            idle = brightness(recorder.frames().constLast(), face);
            before = recorder.frames().size();
            QTest::mousePress(h.window(), Qt::LeftButton, Qt::NoModifier, pressed.center());
            h.settle();
        }
        for (int frame = 0; frame < 3; ++frame)
            QVERIFY(!nextFrame(h).isNull());

        QVERIFY(recorder.frames().size() > before);
        for (qsizetype frame = before; frame < recorder.frames().size(); ++frame) {
            for (int k = 0; k < keys.size(); ++k)
                QVERIFY2(faceShown(recorder.frames().at(frame), keys.at(k)),
                         qPrintable(QStringLiteral("key %1 missing in frame %2").arg(k).arg(frame - before)));
            if (press)
                QVERIFY2(brightness(recorder.frames().at(frame), face) > idle + 20,
                         qPrintable(QStringLiteral("the press not shown in frame %1").arg(frame - before)));
        }
        if (press)
            QTest::mouseRelease(h.window(), Qt::LeftButton, Qt::NoModifier, pressed.center());
    }
    void gallowsInEveryFrame_data()
    {
        // How many misses are tapped before the clip plays out its stage: each
        // tap starts the next stage's clip at once.
        QTest::addColumn<QList<int>>("steps");
        // Whether the window shows a frame after each of the clip's frames.
        QTest::addColumn<bool>("seen");
        // Whether the window shows a frame after each miss.
        QTest::addColumn<bool>("frameAfterMiss");
        QTest::newRow("one miss at a time") << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1} << true << false;
        QTest::newRow("misses before a frame") << QList<int>{4, 6} << true << false;
        QTest::newRow("clips played unseen") << QList<int>{4, 6} << false << false;
        QTest::newRow("clips played unseen, each start seen") << QList<int>{4, 6} << false << true;
    }
    // Ten misses, each step's clip played out frame by frame: what a frame
    // shows of the gallows never loses what the clip had drawn before it,
    // and once the clip rests, the drawing shown through its picture is the
    // drawing itself.
    void gallowsInEveryFrame()
    {
        QFETCH(QList<int>, steps);
        QFETCH(bool, seen);
        QFETCH(bool, frameAfterMiss);

        GameHarness h;
        h.start();
        h.store().set(StoreKeys::wordList(u"Laender"), makeList({QStringLiteral("Chad")}));
        h.stack().open(ScreenId::Game, QStringLiteral("Laender"));
        h.advance(1s); // the board takes taps after its first second
        for (int i = 0; i < 3; ++i)
            QVERIFY(!nextFrame(h).isNull());
        BoardScreen *game = PlayerSteps::board(h);
        QQuickItem *gallows = h.item(QStringLiteral("galgenAni"));
        QVERIFY(game && gallows); // shown from the first miss on
        FrameClip *clip = game->board()->gallowsClip();
        const QRect area = gallows->mapRectToScene(QRectF(0, 0, gallows->width(), gallows->height())).toAlignedRect();

        FrameRecorder recorder(h.window());
        qint64 drawn = 0;
        const QStringList misses = QStringLiteral("b e f g i j k l m n").split(u' ');
        int stage = 0;
        for (int step : steps) {
            const qsizetype first = recorder.frames().size();
            for (int i = 0; i < step; ++i) {
                QVERIFY(PlayerSteps::tapLetters(h, {misses.at(stage++)}));
                QVERIFY(!frameAfterMiss || !nextFrame(h).isNull());
            }
            QVERIFY(clip->isPlaying());
            for (int tick = 0; clip->isPlaying() && tick < 40; ++tick) {
                h.advance(FrameClip::frameInterval);
                QVERIFY(!seen || !nextFrame(h).isNull());
            }
            QVERIFY(!clip->isPlaying());
            for (int i = 0; i < 4; ++i)
                QVERIFY(!nextFrame(h).isNull());
            // The open eyes give way to the crosses: a point or two less.
            for (qsizetype frame = first; frame < recorder.frames().size(); ++frame)
                QVERIFY2(chalk(recorder.frames().at(frame).copy(area)) * 100 >= drawn * 99,
                         qPrintable(QStringLiteral("stage %1, frame %2: a drawn line is missing").arg(stage).arg(frame - first)));
            const QImage pictured = recorder.frames().constLast().copy(area);
            drawn = chalk(pictured);

            gallows->setProperty("settled", false); // no pictures: the drawing itself
            for (int i = 0; i < 2; ++i)
                QVERIFY(!nextFrame(h).isNull());
            const QImage itself = recorder.frames().constLast().copy(area);
            gallows->setProperty("settled", true);
            const int apart = unlike(pictured, itself);
            QVERIFY2(apart * 200 < area.width() * area.height(),
                     qPrintable(QStringLiteral("stage %1: %2 points unlike the drawing").arg(stage).arg(apart)));
        }
        QCOMPARE(game->board()->engine().mistakes(), 10);
    }

    // Misses tapped as fast as the harness goes, each batch's clip played out
    // in one go, on a tall phone: once it rests, the finished stages shown
    // through their picture are the drawing itself. (How the window
    // orders its updates here once left the picture a stage behind in about
    // half the runs; three games make a miss of that unlikely.)
    void gallowsPictureAfterQuickMisses()
    {
        GameHarness h({.size = {1080, 2340}, .densityClass = 480});
        h.start();
        h.store().set(StoreKeys::wordList(u"Laender"), makeList({QStringLiteral("Congo")}));
        for (int game = 0; game < 3; ++game) {
            h.stack().open(ScreenId::Game, QStringLiteral("Laender"));
            h.settle();
            BoardScreen *board = PlayerSteps::board(h);
            QVERIFY(board);
            QQuickItem *gallows = h.item(QStringLiteral("galgenAni"));
            QVERIFY(gallows);
            const QRect area = gallows->mapRectToScene(QRectF(0, 0, gallows->width(), gallows->height())).toAlignedRect();
            PlayerSteps::tapInKeyOrder(h, board, true, 2);
            // Nine stages in two batches (the ninth is the last to be made a
            // picture), then the tenth. Compared from the ninth on: comparing
            // shows the gallows without pictures for a moment, and the next
            // batch would start from there.
            for (int misses : {4, 5, 1}) {
                PlayerSteps::tapInKeyOrder(h, board, false, misses);
                QVERIFY(h.showFrames());
                if (board->board()->engine().mistakes() < 9)
                    continue;
                const QImage pictured = nextFrame(h).copy(area);
                gallows->setProperty("settled", false);
                QVERIFY(h.showFrames());
                const QImage itself = nextFrame(h).copy(area);
                gallows->setProperty("settled", true);
                const int apart = unlike(pictured, itself);
                QVERIFY2(apart * 200 < area.width() * area.height(),
                         qPrintable(QStringLiteral("game %1, %2 misses: %3 points unlike the drawing")
                                        .arg(game)
                                        .arg(board->board()->engine().mistakes())
                                        .arg(apart)));
            }
        }
    }

    // The board's found letters stand as their pictures once the page
    // stands, and look as the texts themselves did: the board around their
    // letters too (a picture left uncleared shows black there).
    void boardTextsAsTheirPictures()
    {
        GameHarness h;
        h.start();
        h.store().set(StoreKeys::wordList(u"Laender"), makeList({QStringLiteral("Congo")}));
        QVERIFY(!nextFrame(h).isNull());
        FrameRecorder recorder(h.window());
        const qsizetype opened = recorder.frames().size(); // the page's first frame, texts as they are
        const int before = h.framesShown();
        h.stack().open(ScreenId::Game, QStringLiteral("Laender"));
        h.settle();
        QVERIFY(h.waitForFrameAfter(before));
        h.advance(1s); // the board takes taps after its first second
        for (int i = 0; i < 3; ++i)
            QVERIFY(!nextFrame(h).isNull());
        // The first frame after each letter is found shows the letter itself.
        QHash<QString, qsizetype> found;
        for (const QString &name : {QStringLiteral("wort1"), QStringLiteral("wort4")}) {
            QQuickItem *label = h.item(name);
            QVERIFY(label && !label->isVisible());
            QObject::connect(label, &QQuickItem::visibleChanged, label,
                             [&found, &recorder, name] { found.insert(name, recorder.frames().size()); });
        }
        QVERIFY(PlayerSteps::tapLetters(h, {QStringLiteral("c"), QStringLiteral("g")}));
        for (int i = 0; i < 4; ++i)
            QVERIFY(!nextFrame(h).isNull());
        const QRgb board = qRgb(0x00, 0x4D, 0x40);
        for (const QString &name : {QStringLiteral("wort1"), QStringLiteral("wort4")}) {
            QQuickItem *label = h.item(name);
            QVERIFY2(label && label->isVisible(), qPrintable(name));
            int pictures = 0;
            for (QQuickItem *item = label; item && item->parentItem() && pictures == 0; item = item->parentItem())
                for (QQuickItem *sibling : item->parentItem()->childItems())
                    pictures += sibling->property("item").value<QQuickItem *>() == item
                                && sibling->property("drawn").toBool();
            QVERIFY2(pictures == 1, qPrintable(name));
            const QRect area = label->mapRectToScene(QRectF(0, 0, label->width(), label->height())).toAlignedRect();
            const QImage itself = recorder.frames().at(found.value(name, opened)).copy(area);
            const QImage asPicture = recorder.frames().constLast().copy(area);
            QVERIFY2(chalk(itself) > 0, qPrintable(name));
            QVERIFY2(unlike(asPicture, itself) * 50 < area.width() * area.height(),
                     qPrintable(QStringLiteral("%1: %2 points unlike").arg(name).arg(unlike(asPicture, itself))));
            int darker = 0;
            for (int y = 0; y < asPicture.height(); ++y)
                for (int x = 0; x < asPicture.width(); ++x)
                    darker += qGreen(asPicture.pixel(x, y)) < qGreen(board) - 24;
            QVERIFY2(darker == 0, qPrintable(QStringLiteral("%1: %2 points darker than the board").arg(name).arg(darker)));
        }
    }

    // The head labels show in the page's first frame and are painted one a
    // frame after it; painted, they look as the texts themselves drawn: the
    // letters, the category's underline and the board around them (a
    // picture left uncleared shows black there), a long name set smaller
    // and cut short as the text is.
    void headLabelsAsTheirTexts_data()
    {
        QTest::addColumn<QString>("own");
        QTest::newRow("a built-in category") << QString();
        QTest::newRow("a long name of the player's own") << QStringLiteral("Animales de granja, de bosque, de selva, de río, de mar y de montaña alta");
    }
    void headLabelsAsTheirTexts()
    {
        QFETCH(QString, own);
        GameHarness h;
        h.start();
        h.store().set(StoreKeys::wordList(u"Laender"), makeList({QStringLiteral("Congo")}));
        if (!own.isEmpty()) {
            h.store().set(StoreKeys::ownCategoryNames, makeList({own}));
            h.store().set(own, makeList({QStringLiteral("Congo")}));
            h.store().set(StoreKeys::record(own), 123456789);
        }
        QVERIFY(!nextFrame(h).isNull());
        FrameRecorder recorder(h.window());
        const int before = h.framesShown();
        if (own.isEmpty())
            h.stack().open(ScreenId::Game, QStringLiteral("Laender"));
        else
            h.stack().open<OwnCategoryScreen>(own);
        h.settle();
        // The page's first frame, whether the settling drew it or it is on its way.
        QVERIFY(h.waitForFrameAfter(before));
        const QImage first = recorder.frames().constFirst();
        QQuickItem *board = h.item(QStringLiteral("board"));
        QVERIFY(board && board->property("headLabelsPainted").toBool());
        for (int frame = 0; frame < 3; ++frame)
            QVERIFY(!nextFrame(h).isNull());
        QCOMPARE(board->property("headLabelsDone").toInt(), 3);
        const QImage painted = nextFrame(h);
        board->setProperty("headLabelsPainted", false);
        const QImage asTexts = nextFrame(h);
        const QRgb boardColour = qRgb(0x00, 0x4D, 0x40);
        for (const QString &name : {QStringLiteral("categoryLbl"), QStringLiteral("roundLbl"), QStringLiteral("recordLbl")}) {
            QQuickItem *label = h.item(name);
            QVERIFY2(label && label->isVisible() && !label->property("text").toString().isEmpty(), qPrintable(name));
            const QRect area = label->mapRectToScene(QRectF(0, 0, label->width(), label->height())).toAlignedRect();
            QVERIFY2(chalk(first.copy(area)) > 0, qPrintable(name));
            const QImage itself = asTexts.copy(area);
            const QImage asPainted = painted.copy(area);
            QVERIFY2(chalk(itself) > 0, qPrintable(name));
            QVERIFY2(unlike(asPainted, itself) * 50 < area.width() * area.height(),
                     qPrintable(QStringLiteral("%1: %2 points unlike").arg(name).arg(unlike(asPainted, itself))));
            QVERIFY2(unlike(itself, asPainted) * 50 < area.width() * area.height(),
                     qPrintable(QStringLiteral("%1: %2 points missing").arg(name).arg(unlike(itself, asPainted))));
            // Where a text is cut short, its end.
            const QRect end(area.width() * 4 / 5, 0, area.width() - area.width() * 4 / 5, area.height());
            QVERIFY2(unlike(asPainted.copy(end), itself.copy(end)) * 50 < end.width() * end.height(),
                     qPrintable(QStringLiteral("%1: %2 points unlike at its end").arg(name).arg(unlike(asPainted.copy(end), itself.copy(end)))));
            int darker = 0;
            for (int y = 0; y < asPainted.height(); ++y)
                for (int x = 0; x < asPainted.width(); ++x)
                    darker += qGreen(asPainted.pixel(x, y)) < qGreen(boardColour) - 24;
            QVERIFY2(darker == 0, qPrintable(QStringLiteral("%1: %2 points darker than the board").arg(name).arg(darker)));
        }
    }

    // A head label that changes shows its new words in the first frame
    // after the change, though its words are painted: the round label once
    // a word is found.
    void changedLabelInTheFirstFrame()
    {
        GameHarness h;
        h.start();
        h.store().set(StoreKeys::wordList(u"Laender"), makeList({QStringLiteral("Congo"), QStringLiteral("Chad")}));
        h.random().setValues({0.2, 0.7});
        h.stack().open(ScreenId::Game, QStringLiteral("Laender"));
        h.advance(1s); // the board takes taps after its first second
        for (int i = 0; i < 3; ++i)
            QVERIFY(!nextFrame(h).isNull());
        QQuickItem *label = h.item(QStringLiteral("roundLbl"));
        QVERIFY(label);
        QQuickItem *painting = nullptr;
        for (QQuickItem *child : label->childItems())
            if (child->inherits("PaintedText"))
                painting = child;
        QVERIFY(painting && painting->isVisible());

        const QRect area = label->mapRectToScene(QRectF(0, 0, label->width(), label->height())).toAlignedRect();
        const QImage shown = nextFrame(h).copy(area);
        const QString text = label->property("text").toString();
        // Every letter of the word but one, then the last from the recording on.
        BoardScreen *game = PlayerSteps::board(h);
        QVERIFY(game);
        QStringList letters = game->board()->engine().letters();
        letters.removeDuplicates();
        const QString last = letters.takeLast();
        QVERIFY(PlayerSteps::tapLetters(h, letters));
        QCOMPARE(label->property("text").toString(), text);
        FrameRecorder recorder(h.window());
        qsizetype before = -1; // the frames shown before the text changed
        // The window's frames are made on this thread under the test platform.
        QObject::connect(
            h.window(), &QQuickWindow::beforeSynchronizing, label, [&] {
                if (before < 0 && label->property("text").toString() != text)
                    before = recorder.frames().size();
            },
            Qt::DirectConnection);
        QVERIFY(PlayerSteps::tapLetters(h, {last}));
        QVERIFY(label->property("text").toString() != text);
        for (int frame = 0; frame < 3; ++frame)
            QVERIFY(!nextFrame(h).isNull());
        // The new text as it is painted; the text itself may stand a pixel
        // away from it.
        const QImage changed = recorder.frames().constLast().copy(area);
        const int apart = unlike(shown, changed);
        QVERIFY(apart > 50);
        QVERIFY(before >= 0);
        for (qsizetype frame = before; frame < recorder.frames().size(); ++frame)
            QVERIFY2(unlike(recorder.frames().at(frame).copy(area), changed) * 4 < apart,
                     qPrintable(QStringLiteral("the old text in frame %1").arg(frame - before)));
    }
};

QTEST_MAIN(tst_rowlayers)
#include "tst_rowlayers.moc"
