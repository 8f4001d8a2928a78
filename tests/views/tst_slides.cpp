// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pages' slides when screens are released: the player never sees a page
// pulled away mid-slide, nor a bare screen, and nothing is logged. Time for
// the animations moves only frame by frame, as the test says.
#include "GameHarness.h"
#include "PlayerSteps.h"

#include "CategoryChooserScreen.h"
#include "CategoryEditorScreen.h"
#include "GameScreen.h"
#include "HomeScreen.h"
#include "NewCategoryScreen.h"
#include "NewWordScreen.h"
#include "Screen.h"
#include "ScreenStack.h"
#include "WordListScreen.h"

#include <QAnimationDriver>
#include <QPointer>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// Animation time that moves one frame at a time.
class FrameClock : public QAnimationDriver
{
public:
    qint64 elapsed() const override { return m_time - m_origin; }
    void frame()
    {
        m_time += 16;
        advance();
    }

protected:
    // Kept running, so Qt never falls back to the wall clock between slides.
    // Qt still starts counting again once nothing animates, so the time so
    // far is set aside: the next animation's first step is one frame, not the
    // whole test's time (which would end an animation on the UI thread at once).
    void stop() override { m_origin = m_time; }

private:
    qint64 m_time = 0;
    qint64 m_origin = 0;
};

// Nothing on the screen but its background: no page in sight.
bool bare(const QImage &frame)
{
    const QRgb background = qRgb(0x00, 0x4D, 0x40);
    for (int y = 0; y < frame.height(); y += 8)
        for (int x = 0; x < frame.width(); x += 8)
            if ((frame.pixel(x, y) & 0xffffff) != (background & 0xffffff))
                return false;
    return true;
}

// The pictures the rows of the chooser's list are drawn into on this
// renderer: how many are in use, and how many of those are drawn.
struct PictureCount
{
    int used = 0;
    int drawn = 0;
};
void countRowPictures(QQuickItem *item, PictureCount &count, bool inRow = false)
{
    inRow = inRow || item->objectName().endsWith(QLatin1String("InnerClass0"));
    for (QQuickItem *child : item->childItems()) {
        if (inRow && child->property("drawn").isValid()) {
            count.used += child->property("used").toBool();
            count.drawn += child->property("drawn").toBool();
        }
        countRowPictures(child, count, inRow);
    }
}
PictureCount rowPictures(QQuickItem *page)
{
    PictureCount count;
    countRowPictures(page, count);
    return count;
}

} // namespace

class tst_slides : public QObject
{
    Q_OBJECT

    FrameClock *m_clock = nullptr;

    QQuickItem *stackView(GameHarness &h) const { return h.window()->findChild<QQuickItem *>(QStringLiteral("screenStack")); }

    // Shows `count` frames, or every frame until the slides have ended;
    // false if one of them showed a bare screen.
    bool frames(GameHarness &h, int count = -1)
    {
        for (int i = 0; i < (count < 0 ? 200 : count); ++i) {
            if (count < 0 && !stackView(h)->property("busy").toBool() && h.pageCount() == h.stack().depth()) {
                h.settle(); // the screens of the pages just gone
                return true;
            }
            m_clock->frame();
            h.settle();
            if (bare(h.window()->grabWindow()))
                return false;
        }
        return count >= 0;
    }

private slots:
    void initTestCase()
    {
        m_clock = new FrameClock;
        m_clock->install();
    }
    void releasedWhileSliding_data()
    {
        QTest::addColumn<QString>("start"); // a home button, then rows tapped
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("midSlide"); // left as soon as the last row's slide begins
        QTest::addColumn<QString>("leave"); // the control that leaves, or the back key
        // Mid-slide only the back key reaches the page: it is not yet where it shows.

        QTest::newRow("game, back key mid-slide") << "playButton" << QStringList{"Animales"} << true << "key";
        QTest::newRow("game, back button after the slide") << "playButton" << QStringList{"Animales"} << false << "backBtn";
        QTest::newRow("game, back key after the slide") << "playButton" << QStringList{"Animales"} << false << "key";
        QTest::newRow("new category, mid-slide") << "categoriesButton" << QStringList{"Categoría separada"} << true << "key";
        QTest::newRow("new word, mid-slide")
            << "categoriesButton" << QStringList{"Animales", "Añadir nueva palabra"} << true << "key";
        QTest::newRow("new word, after the slide")
            << "categoriesButton" << QStringList{"Animales", "Añadir nueva palabra"} << false << "Back";
    }
    void releasedWhileSliding()
    {
        QFETCH(QString, start);
        QFETCH(QStringList, rows);
        QFETCH(bool, midSlide);
        QFETCH(QString, leave);

        GameHarness h({.animated = true});
        h.start();
        QVERIFY(h.tap(start));
        QVERIFY(frames(h));
        // The screen that opens the last one and the last one, with their pages.
        QList<QPointer<QObject>> released;
        for (const QString &row : rows) {
            released = {h.stack().top(), h.page()};
            QVERIFY(PlayerSteps::tapRow(h, row));
            QVERIFY(frames(h, row == rows.last() && midSlide ? 0 : -1));
        }
        released << h.stack().top() << h.page();
        const int depthBefore = h.stack().depth();
        QCOMPARE(stackView(h)->property("busy").toBool(), midSlide);

        if (leave == u"key")
            h.pressBack();
        else
            QVERIFY(h.tap(leave));
        // The screens are released at once; the page beneath stays in sight
        // until the slide under way has ended.
        QCOMPARE(h.stack().depth(), depthBefore - 1);
        if (midSlide) {
            QVERIFY(released.at(0));
            QVERIFY(released.at(1));
        }

        QVERIFY2(frames(h), "a bare screen, or slides that never end");
        QCOMPARE(h.pageCount(), h.stack().depth());
        for (const QPointer<QObject> &o : released)
            QVERIFY2(o.isNull(), o ? o->metaObject()->className() : "");
    }

    // A slide's first frame already shows the page coming in: its own start
    // is the screen as it stood, which a frame would show again for nothing.
    void firstFrameMoves()
    {
        GameHarness h({.animated = true});
        h.start();
        QVERIFY(frames(h));
        // The home screen's right edge, away from its buttons.
        const QImage before = h.window()->grabWindow();
        const QRect edge(before.width() * 9 / 10, 0, before.width() / 10, before.height());
        QVERIFY(h.tap("playButton"));
        const QImage first = h.window()->grabWindow(); // no animation time has passed
        QVERIFY(stackView(h)->property("busy").toBool());
        QVERIFY(first.copy(edge) != before.copy(edge));
        QVERIFY(frames(h));
    }

    // The player leaves quickly twice: both moves are shown, in order, and
    // the stack and the window agree at the end.
    void movesWaitInOrder()
    {
        GameHarness h({.animated = true});
        h.start();
        QVERIFY(h.tap("categoriesButton"));
        QVERIFY(frames(h));
        QVERIFY(PlayerSteps::tapRow(h, "Categoría separada"));
        h.pressBack(); // a new category list in the old one's place: waits
        h.pressBack(); // home, behind it
        QVERIFY(h.top<HomeScreen>());
        QCOMPARE(h.stack().depth(), 1);
        QCOMPARE(h.pageCount(), 2);

        QVERIFY(frames(h));
        QCOMPARE(h.pageCount(), 1);
        QCOMPARE(h.page()->property("screen").value<QObject *>(), h.stack().top());
    }
    // A page's rows are drawn as they are while the page slides in (a
    // picture made in the slide's first frame would be drawn on top of the
    // row, in the frame that costs most already), as pictures once it
    // stands, and let their pictures go once the page is covered.
    void rowPicturesWaitForTheSlide()
    {
        GameHarness h({.animated = true});
        h.start();
        QVERIFY(frames(h));
        QVERIFY(h.tap("playButton"));
        QPointer<QQuickItem> chooser = h.page();
        QVERIFY(chooser && chooser->objectName() == QLatin1String("chooseGame"));
        QVERIFY(frames(h, 1));
        QVERIFY(stackView(h)->property("busy").toBool());
        QCOMPARE(rowPictures(chooser).used, 0);

        QVERIFY(frames(h));
        QVERIFY(frames(h, 3));
        const PictureCount standing = rowPictures(chooser);
        QVERIFY(standing.used >= 4);
        QCOMPARE(standing.drawn, standing.used);

        QVERIFY(PlayerSteps::tapRow(h, "Animales"));
        QVERIFY(frames(h, 1));
        // The slide out moves the pictures (a row the tap scrolled into
        // sight may still be drawn as it is).
        QVERIFY(rowPictures(chooser).drawn >= 4);
        QVERIFY(frames(h));
        QVERIFY(chooser && !chooser->isVisible());
        QCOMPARE(rowPictures(chooser).used, 0);
    }
};

QTEST_MAIN(tst_slides)
#include "tst_slides.moc"
