// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Shapes
import Ahorcado.Ui

// The gallows clip: a chalk drawing whose look is a pure function of `frame`.
// Whoever owns the clip advances the frame; nothing here ticks by itself.
Item {
    id: root

    // Frames run from 1 to 96; 96 is the wiped board shown between games.
    property int frame: 96
    // True while the clip plays: the stage shown is still being drawn.
    property bool playing: false
    // False while the page slides in (ScreenPage.settled).
    property bool settled: true

    objectName: "galgenAni"
    implicitWidth: 250
    implicitHeight: 230

    Accessible.role: Accessible.Graphic
    Accessible.name: "Horca: " + view.stage + " de 10 fallos"

    // Chalk on the green board.
    readonly property color chalk: Theme.chalk
    readonly property real gallowsWidth: 6.5
    readonly property real figureWidth: 5
    readonly property real faceWidth: 2.6
    // The board shows through the grain of the chalk.
    property color boardColor: Theme.background
    readonly property color grainColor: Qt.rgba(boardColor.r, boardColor.g, boardColor.b, 0.4)

    function chalkAt(alpha: real): color {
        return Qt.rgba(chalk.r, chalk.g, chalk.b, alpha)
    }

    // Where each stage's drawing starts; a stage lasts until the frame before
    // the next one starts, and the last stage until the blank frame. The board
    // hands in the table its clip plays by.
    property list<int> stageStarts: [1, 10, 18, 28, 38, 47, 57, 67, 77, 86]
    readonly property int blankFrame: 96

    // Which stage frame `f` shows (0 on the blank frame).
    function stageAt(f: int): int {
        const frame = Math.max(1, Math.min(blankFrame, f))
        if (frame === blankFrame)
            return 0
        let k = stageStarts.length
        while (stageStarts[k - 1] > frame)
            --k
        return k
    }

    // How far the stroke of the stage frame `f` shows has grown, in (0, 1]
    // (0 on the blank frame). The last frame of a stage gives exactly 1, so
    // the drawing that stays on screen when the clip halts is the finished one.
    function progressAt(f: int): real {
        const k = stageAt(f)
        if (k === 0)
            return 0
        const frame = Math.max(1, f)
        const first = stageStarts[k - 1]
        const next = k < stageStarts.length ? stageStarts[k] : blankFrame
        return (frame - first + 1) / (next - first)
    }

    // Where the clip stands, as a whole: what a reader hears, the open eyes.
    Stages {
        id: view
        stage: root.stageAt(root.frame)
        progress: root.progressAt(root.frame)
        beamShare: root.beamShare
    }

    // The stages that stay as they are until the board is wiped: those before
    // the one being drawn, and that one too once the clip rests on its end (a
    // clip's start shows its first frame a moment before it plays).
    // The whole drawing, for the faint outline the board shows from a word's
    // first frame: the player sees what ten misses draw.
    Stages {
        id: whole
        stage: root.stageStarts.length
        progress: 1
        beamShare: root.beamShare
    }

    readonly property int steady: view.stage === 0 ? 0
                                  : !playing && view.progress >= 1 ? view.stage : view.stage - 1

    // The drawing is split in two: the steady stages, which change once a
    // stage, and the stages after them, stroked anew in every clip frame. On
    // the software renderer the steady stages are shown as a picture, so a
    // clip frame strokes only the few lines still growing.
    //
    // A picture shows one frame after the frame that draws it. So a picture
    // of more stages is made aside, hidden, while the one before stays in
    // sight and the stages it lacks are still stroked with the growing ones;
    // once it has been drawn the two swap. Hence two steady drawings: the one
    // in sight, and the one being made or idle.
    readonly property bool pictured: GraphicsInfo.api === GraphicsInfo.Software && settled
    property int shownDrawing: 0
    // How many stages the steady drawing in sight holds.
    property int shownStages: 0
    // How many stages each steady drawing holds; -1 for an idle one.
    property int held0: 0
    property int held1: -1

    function hold(index: int, stages: int) {
        if (index === 0)
            held0 = stages
        else
            held1 = stages
    }

    function heldBy(index: int): int {
        return index === 0 ? held0 : held1
    }

    function follow() {
        const other = 1 - shownDrawing
        if (!pictured || steady < shownStages) {
            // Drawn as it is (a wiped board has fewer stages than any
            // picture of it), and made a picture again once drawn.
            hold(shownDrawing, steady)
            shownStages = steady
            hold(other, -1)
        } else {
            // Nothing is drawn after the last stage: it stays as it is.
            hold(other, steady > shownStages && steady < stageStarts.length ? steady : -1)
        }
    }

    function pictureDrawn(index: int) {
        if (index === shownDrawing || heldBy(index) !== steady)
            return
        hold(shownDrawing, -1)
        shownDrawing = index
        shownStages = steady
    }

    onSteadyChanged: follow()
    onPicturedChanged: follow()
    Component.onCompleted: follow()

    // Board coordinates inside the 250 x 230 box. A line bows slightly
    // sideways by `bend`, which makes it look hand-drawn.
    readonly property Line ground: Line { from: Qt.point(14, 214); to: Qt.point(236, 216); bend: 1.6 }
    readonly property Line post: Line { from: Qt.point(60, 215); to: Qt.point(58, 18); bend: -2.2 }
    readonly property Line beamLine: Line { from: Qt.point(45, 20); to: Qt.point(188, 17); bend: 1.8 }
    readonly property Line braceLine: Line { from: Qt.point(59, 64); to: Qt.point(104, 19); bend: 1.2 }
    readonly property Line rope: Line { from: Qt.point(173, 18); to: Qt.point(172, 51); bend: 1.1 }
    readonly property point headCentre: Qt.point(172, 71)
    readonly property real headRadius: 20
    readonly property Line body: Line { from: Qt.point(172, 91); to: Qt.point(171, 150); bend: -1.4 }
    readonly property Line leftArm: Line { from: Qt.point(171, 104); to: Qt.point(141, 133); bend: 1.6 }
    readonly property Line rightArm: Line { from: Qt.point(171, 104); to: Qt.point(201, 132); bend: -1.6 }
    readonly property Line leftLeg: Line { from: Qt.point(171, 150); to: Qt.point(148, 195); bend: -1.8 }
    readonly property Line rightLeg: Line { from: Qt.point(171, 150); to: Qt.point(195, 194); bend: 1.8 }
    readonly property point leftEye: Qt.point(165, 68)
    readonly property point rightEye: Qt.point(179, 68)
    readonly property real eyeCross: 3.6

    readonly property real beamShare: length(beamLine) / (length(beamLine) + length(braceLine))

    function length(l: Line): real {
        return Math.hypot(l.to.x - l.from.x, l.to.y - l.from.y)
    }

    // Two decimals are plenty for a path. Not toFixed(): Qt 6.4's qmllint
    // reads memory it never set when a method is called on a typed number,
    // and now and then crashes on it.
    function num(v: real): string {
        return String(Math.round(v * 100) / 100)
    }

    // The first u of a bowed line as an SVG quadratic, shifted by (dx, dy).
    // Splitting the curve at u keeps the drawn part exactly on the final line.
    function lineSvg(l: Line, u: real, dx: real, dy: real, bendScale: real): string {
        return curveSvg(l.from.x, l.from.y, l.to.x, l.to.y, l.bend * bendScale, u, dx, dy)
    }

    function curveSvg(x0: real, y0: real, x1: real, y1: real, bend: real, u: real, dx: real, dy: real): string {
        if (u <= 0)
            return ""
        const len = Math.hypot(x1 - x0, y1 - y0)
        const cx = (x0 + x1) / 2 - (y1 - y0) / len * bend
        const cy = (y0 + y1) / 2 + (x1 - x0) / len * bend
        const qx = x0 + (cx - x0) * u, qy = y0 + (cy - y0) * u
        const a = (1 - u) * (1 - u), b = 2 * u * (1 - u), c = u * u
        const ex = a * x0 + b * cx + c * x1, ey = a * y0 + b * cy + c * y1
        return "M " + num(x0 + dx) + " " + num(y0 + dy)
                + " Q " + num(qx + dx) + " " + num(qy + dy)
                + " " + num(ex + dx) + " " + num(ey + dy) + " "
    }

    // The head as a growing, slightly wobbly circle that starts at the rope
    // and overshoots its start a little, like a circle drawn in one go.
    function headSvg(u: real, dx: real, dy: real, wobble: real): string {
        if (u <= 0)
            return ""
        // var throughout, and nothing declared inside the loop: Qt 6.4's
        // compiler cannot compile a loop that reads block-scoped names.
        var sweep = 2 * Math.PI * 1.05 * u
        var steps = Math.max(2, Math.ceil(56 * u))
        var d = ""
        for (var i = 0; i <= steps; ++i)
            d += headPointSvg(i, steps, sweep, u, dx, dy, wobble)
        return d
    }

    // Point i of the head's steps, starting a path on the first.
    function headPointSvg(i: int, steps: int, sweep: real, u: real, dx: real, dy: real, wobble: real): string {
        const t = i / steps
        const angle = -Math.PI / 2 + sweep * t
        const r = headRadius * (1 + wobble * Math.sin(2 * angle + 0.7)) - 1.3 * t * u
        const x = headCentre.x + dx + r * Math.cos(angle)
        const y = headCentre.y + dy + r * Math.sin(angle)
        return (i === 0 ? "M " : "L ") + num(x) + " " + num(y) + " "
    }

    function crossSvg(eye: point, u: real, dx: real, dy: real, bendScale: real): string {
        const e = eyeCross
        return curveSvg(eye.x - e, eye.y - e, eye.x + e, eye.y + e, 0.4 * bendScale,
                        Math.min(1, u * 2), dx, dy)
                + curveSvg(eye.x + e, eye.y - e, eye.x - e, eye.y + e, -0.4 * bendScale,
                           Math.max(0, u * 2 - 1), dx, dy)
    }

    function gallowsSvg(s: Stages, dx: real, dy: real, bendScale: real): string {
        return lineSvg(ground, s.ground, dx, dy, bendScale)
                + lineSvg(post, s.post, dx, dy, bendScale)
                + lineSvg(beamLine, s.beam, dx, dy, bendScale)
                + lineSvg(braceLine, s.brace, dx, dy, bendScale)
                + lineSvg(rope, s.rope, dx, dy, bendScale)
    }

    function figureSvg(s: Stages, dx: real, dy: real, bendScale: real, wobble: real): string {
        return headSvg(s.head, dx, dy, wobble)
                + lineSvg(body, s.body, dx, dy, bendScale)
                + lineSvg(leftArm, s.leftArm, dx, dy, bendScale)
                + lineSvg(rightArm, s.rightArm, dx, dy, bendScale)
                + lineSvg(leftLeg, s.leftLeg, dx, dy, bendScale)
                + lineSvg(rightLeg, s.lastLeg, dx, dy, bendScale)
    }

    function faceSvg(s: Stages, dx: real, dy: real, bendScale: real): string {
        return crossSvg(leftEye, s.leftCross, dx, dy, bendScale)
                + crossSvg(rightEye, s.rightCross, dx, dy, bendScale)
    }

    // The drawing is made for the native box and stretched to whatever size
    // the layout gives; it is vector work, so it stays sharp. Drawings 0 and
    // 1 are the steady ones, drawing 2 the growing stages over them.
    Repeater {
        model: 3

        Item {
            id: drawing
            required property int index
            readonly property bool isCurrent: index === 2
            readonly property int held: isCurrent ? 0 : root.heldBy(index)
            readonly property bool inSight: isCurrent || index === root.shownDrawing
            // A steady drawing holds the outline beneath its stages, so even
            // one of no stage is worth a picture.
            readonly property bool pictured: !isCurrent && root.pictured && held >= 0
            width: root.width
            height: root.height
            z: isCurrent ? 1 : 0

            Stages {
                id: stages
                first: drawing.isCurrent ? root.shownStages + 1 : 1
                stage: drawing.isCurrent ? view.stage : drawing.held + 1
                progress: drawing.isCurrent ? view.progress : 0
                beamShare: root.beamShare
            }

            // In the drawing's own place and size, so that its picture takes
            // in the box's stretch.
            Item {
                id: art
                visible: drawing.held >= 0 && (drawing.inSight || drawing.pictured)
                width: root.width
                height: root.height

                Item {
                    width: root.implicitWidth
                    height: root.implicitHeight
                    transform: Scale {
                        xScale: root.width / root.implicitWidth
                        yScale: root.height / root.implicitHeight
                    }

                    Shape {
                        anchors.fill: parent

                        // The outline of the whole gallows, under the steady stages:
                        // a faint trace the strokes are drawn over.
                        ChalkPass {
                            strokeColor: root.chalkAt(0.05)
                            strokeWidth: root.gallowsWidth + 4
                            PathSvg { path: drawing.isCurrent ? "" : root.gallowsSvg(whole, 0, 0, 1) }
                        }
                        ChalkPass {
                            strokeColor: root.chalkAt(0.16)
                            strokeWidth: root.gallowsWidth * 0.7
                            PathSvg { path: drawing.isCurrent ? "" : root.gallowsSvg(whole, 0, 0, 1) }
                        }
                        ChalkPass {
                            strokeColor: root.chalkAt(0.14)
                            strokeWidth: root.figureWidth * 0.7
                            PathSvg {
                                path: drawing.isCurrent ? "" : root.figureSvg(whole, 0, 0, 1, 0.03)
                                                                + root.faceSvg(whole, 0, 0, 1)
                            }
                        }

                        // Each stroke is laid several times: a wide faint dust halo, a thin
                        // offset second pass, the main line and its grain, for a rough edge.
                        ChalkPass {
                            strokeColor: root.chalkAt(0.08)
                            strokeWidth: root.gallowsWidth + 5
                            PathSvg { path: root.gallowsSvg(stages, 0, 0, 1) }
                        }
                        ChalkPass {
                            strokeColor: root.chalkAt(0.45)
                            strokeWidth: root.gallowsWidth * 0.55
                            PathSvg { path: root.gallowsSvg(stages, 1.5, 1.2, -0.8) }
                        }
                        ChalkPass {
                            strokeColor: root.chalkAt(0.92)
                            strokeWidth: root.gallowsWidth
                            PathSvg { path: root.gallowsSvg(stages, 0, 0, 1) }
                        }
                        GrainPass {
                            strokeColor: root.grainColor
                            strokeWidth: 1.3
                            PathSvg { path: root.gallowsSvg(stages, 2, 1.8, 1) }
                        }
                        GrainPass {
                            strokeColor: root.grainColor
                            strokeWidth: 1.1
                            dashOffset: 3
                            PathSvg { path: root.gallowsSvg(stages, -1.9, -2, 1) }
                        }

                        ChalkPass {
                            strokeColor: root.chalkAt(0.08)
                            strokeWidth: root.figureWidth + 5
                            PathSvg { path: root.figureSvg(stages, 0, 0, 1, 0.03) }
                        }
                        ChalkPass {
                            strokeColor: root.chalkAt(0.45)
                            strokeWidth: root.figureWidth * 0.55
                            PathSvg { path: root.figureSvg(stages, 1.3, 1.0, -0.8, -0.02) }
                        }
                        ChalkPass {
                            strokeColor: root.chalkAt(0.92)
                            strokeWidth: root.figureWidth
                            PathSvg { path: root.figureSvg(stages, 0, 0, 1, 0.03) }
                        }
                        GrainPass {
                            strokeColor: root.grainColor
                            strokeWidth: 1.1
                            PathSvg { path: root.figureSvg(stages, 1.5, 1.4, 1, 0.03) }
                        }
                        GrainPass {
                            strokeColor: root.grainColor
                            strokeWidth: 1
                            dashOffset: 5
                            PathSvg { path: root.figureSvg(stages, -1.4, -1.5, 1, 0.03) }
                        }

                        ChalkPass {
                            strokeColor: root.chalkAt(0.4)
                            strokeWidth: root.faceWidth * 0.6
                            PathSvg { path: root.faceSvg(stages, 0.7, 0.6, -1) }
                        }
                        ChalkPass {
                            strokeColor: root.chalkAt(0.92)
                            strokeWidth: root.faceWidth
                            PathSvg { path: root.faceSvg(stages, 0, 0, 1) }
                        }
                    }

                    // Open eyes appear with the finished head and give way to the
                    // crosses.
                    EyeDot {
                        color: root.chalkAt(0.9)
                        at: root.leftEye
                        shown: drawing.isCurrent && view.eyesOpen && view.leftCross === 0
                    }
                    EyeDot {
                        color: root.chalkAt(0.9)
                        at: root.rightEye
                        shown: drawing.isCurrent && view.eyesOpen && view.rightCross === 0
                    }
                }
            }

            // The steady drawing's picture. One not in sight is made hidden,
            // and swaps in once drawn.
            DrawnPicture {
                item: art
                allowed: drawing.pictured
                watched: drawing.held
                shown: drawing.inSight
                onDrawnChanged: if (drawn) root.pictureDrawn(drawing.index)
            }
        }
    }

    // The stages a drawing shows: from stage `first` on, those before
    // `stage` finished and `stage` itself grown to `progress`.
    component Stages: QtObject {
        property int first: 1
        property int stage
        property real progress
        property real beamShare

        // How much of stage k is drawn.
        function done(k: int): real {
            if (stage === 0 || k < first || k > stage)
                return 0
            return k < stage ? 1 : progress
        }

        // Stage 3 draws the beam and then its brace; stage 10 the second leg
        // and then the crossed-out eyes, each piece in proportion to its share.
        function part(k: int, from: real, to: real): real {
            return Math.max(0, Math.min(1, (done(k) - from) / (to - from)))
        }

        // Read as properties, not through done(): Qt 6.4's qmllint crashes,
        // now and then, on a call to an inline component's function.
        readonly property real ground: done(1)
        readonly property real post: done(2)
        readonly property real beam: part(3, 0, beamShare)
        readonly property real brace: part(3, beamShare, 1)
        readonly property real rope: done(4)
        readonly property real head: done(5)
        readonly property real body: done(6)
        readonly property real leftArm: done(7)
        readonly property real rightArm: done(8)
        readonly property real leftLeg: done(9)
        readonly property real lastLeg: part(10, 0, 0.7)
        readonly property real leftCross: part(10, 0.7, 0.85)
        readonly property real rightCross: part(10, 0.85, 1)
        readonly property bool eyesOpen: done(5) >= 1
    }

    component Line: QtObject {
        property point from
        property point to
        property real bend
    }

    component ChalkPass: ShapePath {
        fillColor: "transparent"
        capStyle: ShapePath.RoundCap
        joinStyle: ShapePath.RoundJoin
    }

    // Short broken dashes of board colour near the edges of each line: the
    // ragged grain of chalk dragged over a board.
    component GrainPass: ShapePath {
        fillColor: "transparent"
        strokeStyle: ShapePath.DashLine
        dashPattern: [0.6, 3, 1.2, 5.5, 0.4, 2.2, 2, 7, 0.8, 4]
        capStyle: ShapePath.FlatCap
    }

    component EyeDot: Rectangle {
        property point at
        property bool shown
        visible: shown
        x: at.x - width / 2
        y: at.y - height / 2
        width: 4.2
        height: 4.2
        radius: width / 2
    }
}
