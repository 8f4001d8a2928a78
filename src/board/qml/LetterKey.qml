import QtQuick
import QtQuick.Shapes
import Ahorcado

// One letter key: its letter in the chalk display face on a chalk-drawn key.
// The drawing follows the size the layout gives it. A hidden key keeps its
// place and takes no taps.
Item {
    id: key

    required property string letter
    signal tapped()

    Accessible.role: Accessible.Button
    Accessible.name: letter
    Accessible.onPressAction: key.tapped()

    // Reached by Tab; Space, Enter and Return play it like a tap. A played
    // key hides itself, and the board takes the focus on to its status.
    activeFocusOnTab: true
    Keys.onSpacePressed: key.tapped()
    Keys.onReturnPressed: key.tapped()
    Keys.onEnterPressed: key.tapped()
    FocusRing {}

    // A small wobble of its own for every letter, so the keys look drawn by
    // hand one by one rather than stamped.
    readonly property real seed: letter.length > 0 ? letter.charCodeAt(0) : 0
    function jitter(n: int): real {
        const v = Math.sin(seed * 12.9898 + n * 78.233) * 43758.5453
        return (v - Math.floor(v)) * 2 - 1
    }

    readonly property real line: Math.max(1.5, Math.min(width, height) * 0.035)

    // The key's two outlines at its size, worked out in one go: a change of
    // size rebuilds each once (no path is drawn for a key not yet sized).
    readonly property var outlines: drawOutlines(width, height)
    function drawOutlines(w, h) {
        if (w <= 0 || h <= 0)
            return { edge: "", offset: "" }
        const shift = Math.max(1.5, Math.min(w, h) * 0.035) * 0.5 // half the line
        return { edge: outline(w, h, 0, 0, 0.02),
                 offset: outline(w, h, shift * jitter(5), shift * jitter(6), -0.015) }
    }

    // A rounded box whose sides bow a little, corner by corner.
    function outline(width, height, dx, dy, bow) {
        const inset = Math.max(2, Math.min(width, height) * 0.06)
        const l = inset + dx, t = inset + dy
        const r = width - inset + dx, b = height - inset + dy
        const c = Math.min(width, height) * 0.2
        const w = bow * Math.min(width, height)
        function n(v) { return v.toFixed(2) }
        return "M " + n(l + c) + " " + n(t)
                + " Q " + n((l + r) / 2) + " " + n(t - w * jitter(1)) + " " + n(r - c) + " " + n(t)
                + " Q " + n(r) + " " + n(t) + " " + n(r) + " " + n(t + c)
                + " Q " + n(r + w * jitter(2)) + " " + n((t + b) / 2) + " " + n(r) + " " + n(b - c)
                + " Q " + n(r) + " " + n(b) + " " + n(r - c) + " " + n(b)
                + " Q " + n((l + r) / 2) + " " + n(b + w * jitter(3)) + " " + n(l + c) + " " + n(b)
                + " Q " + n(l) + " " + n(b) + " " + n(l) + " " + n(b - c)
                + " Q " + n(l - w * jitter(4)) + " " + n((t + b) / 2) + " " + n(l) + " " + n(t + c)
                + " Q " + n(l) + " " + n(t) + " " + n(l + c) + " " + n(t)
    }

    // The key's face: a faint wash of chalk. Under the finger a second wash
    // lies beneath it, drawn as it is (never in the picture), so a press shows
    // in the very next frame; the two together are as bright as one wash of
    // 0.28, and the edge and the letter still lie over both.
    readonly property color wash: Qt.rgba(0.96, 0.96, 0.93, 0.09)
    readonly property color pressWash: Qt.rgba(0.96, 0.96, 0.93, 1 - 0.72 / 0.91)
    Shape {
        visible: tap.pressed
        width: key.width
        height: key.height
        ShapePath {
            strokeColor: "transparent"
            fillColor: key.pressWash
            PathSvg { path: key.outlines.edge }
        }
    }

    // The software renderer strokes every path and draws the turned letter
    // anew in each frame the key moves (a page slide): there the key is drawn
    // once into a picture and moved as that picture. Graphics cards keep the
    // paths' geometry anyway, so they draw the key directly.
    Item {
        id: drawing
        width: key.width
        height: key.height

        Shape {
            width: key.width
            height: key.height
            ShapePath {
                strokeColor: "transparent"
                fillColor: key.wash
                PathSvg { path: key.outlines.edge }
            }
            // Its edge, laid twice with a small offset like a chalk line.
            ShapePath {
                strokeColor: Qt.rgba(0.96, 0.96, 0.93, 0.3)
                strokeWidth: key.line * 0.6
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.RoundJoin
                PathSvg { path: key.outlines.offset }
            }
            ShapePath {
                strokeColor: Qt.rgba(0.96, 0.96, 0.93, 0.75)
                strokeWidth: key.line
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.RoundJoin
                PathSvg { path: key.outlines.edge }
            }
        }

        Text {
            // Room above the capital for its accent or tilde.
            y: key.height * 0.06
            width: key.width
            height: key.height - y
            text: key.letter
            color: Theme.chalk
            font.family: Theme.displayFont
            font.pixelSize: Math.max(1, Math.round(Math.min(key.width, key.height) * 0.56))
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            rotation: key.jitter(7) * 3
            Accessible.ignored: true
        }
    }
    DrawnPicture {
        item: drawing
    }

    TapHandler {
        id: tap
        onTapped: key.tapped()
    }
}
