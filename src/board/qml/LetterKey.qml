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

    // A small wobble of its own for every letter, so the keys look drawn by
    // hand one by one rather than stamped.
    readonly property real seed: letter.length > 0 ? letter.charCodeAt(0) : 0
    function jitter(n: int): real {
        const v = Math.sin(seed * 12.9898 + n * 78.233) * 43758.5453
        return (v - Math.floor(v)) * 2 - 1
    }

    readonly property real inset: Math.max(2, Math.min(width, height) * 0.06)
    readonly property real line: Math.max(1.5, Math.min(width, height) * 0.035)
    readonly property real corner: Math.min(width, height) * 0.2

    // A rounded box whose sides bow a little, corner by corner.
    function outline(dx, dy, bow) {
        const l = inset + dx, t = inset + dy
        const r = width - inset + dx, b = height - inset + dy
        const c = corner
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

    Shape {
        anchors.fill: parent
        // The key's face: a faint wash of chalk, brighter under the finger.
        ShapePath {
            strokeColor: "transparent"
            fillColor: tap.pressed ? Qt.rgba(0.96, 0.96, 0.93, 0.28) : Qt.rgba(0.96, 0.96, 0.93, 0.09)
            PathSvg { path: key.outline(0, 0, 0.02) }
        }
        // Its edge, laid twice with a small offset like a chalk line.
        ShapePath {
            strokeColor: Qt.rgba(0.96, 0.96, 0.93, 0.3)
            strokeWidth: key.line * 0.6
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: key.outline(key.line * 0.5 * key.jitter(5), key.line * 0.5 * key.jitter(6), -0.015) }
        }
        ShapePath {
            strokeColor: Qt.rgba(0.96, 0.96, 0.93, 0.75)
            strokeWidth: key.line
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: key.outline(0, 0, 0.02) }
        }
    }

    Text {
        anchors.fill: parent
        // Room above the capital for its accent or tilde.
        anchors.topMargin: key.height * 0.06
        text: key.letter
        color: Theme.chalk
        font.family: Theme.displayFont
        font.pixelSize: Math.max(1, Math.round(Math.min(key.width, key.height) * 0.56))
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        rotation: key.jitter(7) * 3
        Accessible.ignored: true
    }

    TapHandler {
        id: tap
        onTapped: key.tapped()
    }
}
