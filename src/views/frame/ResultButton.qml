import QtQuick
import QtQuick.Controls
import Ahorcado

// A result screen's clip: the chalk bar picture (500 x 120) with its caption
// written over the free right part, drawn `drawnHeight` high in the middle
// of the button, which may reach further for a finger.
GameButton {
    id: button
    property url source
    property string caption
    property real drawnHeight: height

    readonly property real nativeWidth: 500
    readonly property real nativeHeight: 120
    readonly property real s: drawnHeight / nativeHeight
    // The picture, centred in the button.
    readonly property rect drawn: Qt.rect((width - nativeWidth * s) / 2, (height - drawnHeight) / 2, nativeWidth * s, drawnHeight)

    width: nativeWidth
    height: nativeHeight
    padding: 0
    // Reached by Tab; a tap takes no focus.
    focusPolicy: Qt.TabFocus
    text: caption

    background: Item {
        Image {
            x: button.drawn.x; y: button.drawn.y; width: button.drawn.width; height: button.drawn.height
            source: button.source
            sourceSize.width: width
            sourceSize.height: height
            opacity: button.down ? 0.7 : 1
        }
    }
    contentItem: Item {
        Text {
            // The picture keeps its left 30 % for its drawing; the rest, inside
            // the bar's rounded end, is the caption's.
            x: button.drawn.x + button.drawn.width * 0.31
            y: button.drawn.y
            width: button.drawn.width * 0.6
            height: button.drawn.height
            text: button.caption
            color: Theme.chalk
            font.family: Theme.displayFont
            font.pixelSize: 56 * button.s
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            opacity: button.down ? 0.7 : 1
        }
    }

    Accessible.role: Accessible.Button
    Accessible.name: caption
}
