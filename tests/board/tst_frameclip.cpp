// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrameClip.h"
#include "GallowsStages.h"
#include "PlatformDoubles.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

class tst_frameclip : public QObject
{
    Q_OBJECT
private slots:
    void stage_data();
    void stage();
    void playsAt24FramesASecond();
    void nextStageCutsIn();
};

void tst_frameclip::stage_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("halt");

    QTest::newRow("0 wiped board") << 0 << 96 << 96;
    const int firsts[] = {1, 10, 18, 28, 38, 47, 57, 67, 77, 86};
    const int halts[] = {9, 17, 27, 37, 46, 56, 66, 76, 85, 95};
    for (int k = 1; k <= 10; ++k)
        QTest::addRow("stage %d", k) << k << firsts[k - 1] << halts[k - 1];
}

void tst_frameclip::stage()
{
    QFETCH(int, stage);
    QFETCH(int, first);
    QFETCH(int, halt);

    ManualScheduler scheduler;
    FrameClip clip(scheduler, GallowsStages::frameCount, GallowsStages::stopFrames(), GallowsStages::blankFrame);
    GallowsStages::show(clip, stage);
    QCOMPARE(clip.currentFrame(), first);
    QCOMPARE(clip.isPlaying(), stage != 0);

    // One frame short of its end it still plays; then it halts by itself
    // and keeps showing the drawing reached.
    const int ticks = halt - first;
    if (ticks > 0) {
        scheduler.advance(FrameClip::frameInterval * (ticks - 1));
        QCOMPARE(clip.currentFrame(), halt - 1);
        QVERIFY(clip.isPlaying());
    }
    scheduler.advance(FrameClip::frameInterval);
    QCOMPARE(clip.currentFrame(), halt);
    QVERIFY(!clip.isPlaying());
    scheduler.advance(5s);
    QCOMPARE(clip.currentFrame(), halt);
    // A still clip has no timer running.
    QCOMPARE(scheduler.pendingCount(), 0);
}

void tst_frameclip::playsAt24FramesASecond()
{
    ManualScheduler scheduler;
    FrameClip clip(scheduler, 200, {}, 1);
    QSignalSpy frames(&clip, &FrameClip::currentFrameChanged);
    clip.gotoAndPlay(1);
    scheduler.advance(1s);
    QCOMPARE(clip.currentFrame(), 25);
    QCOMPARE(frames.count(), 24);
}

void tst_frameclip::nextStageCutsIn()
{
    // A second miss before the first stage has finished drawing.
    ManualScheduler scheduler;
    FrameClip clip(scheduler, GallowsStages::frameCount, GallowsStages::stopFrames(), GallowsStages::blankFrame);
    GallowsStages::show(clip, 1);
    scheduler.advance(FrameClip::frameInterval * 3);
    QCOMPARE(clip.currentFrame(), 4);
    GallowsStages::show(clip, 2);
    QCOMPARE(clip.currentFrame(), 10);
    scheduler.advance(2s);
    QCOMPARE(clip.currentFrame(), 17);

    // A won game wipes the board at once, even mid-stage.
    GallowsStages::show(clip, 3);
    scheduler.advance(FrameClip::frameInterval);
    GallowsStages::show(clip, 0);
    QCOMPARE(clip.currentFrame(), 96);
    QVERIFY(!clip.isPlaying());
    QCOMPARE(scheduler.pendingCount(), 0);
}

QTEST_APPLESS_MAIN(tst_frameclip)
#include "tst_frameclip.moc"
