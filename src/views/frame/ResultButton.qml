import QtQuick
import QtQuick.Controls
import Ahorcado

// A result screen's clip: the chalk bar picture (500 x 120) with its caption
// written over the free right part. `s` scales it as a whole.
AbstractButton {
    id: button
    property url source
    property string caption
    property real s: 1

    readonly property real nativeWidth: 500
    readonly property real nativeHeight: 120

    width: nativeWidth * s
    height: nativeHeight * s
    padding: 0
    // Reached by Tab; a tap takes no focus.
    focusPolicy: Qt.TabFocus
    text: caption

    background: Image {
        source: button.source
        sourceSize.width: button.width
        sourceSize.height: button.height
        opacity: button.down ? 0.7 : 1
    }
    contentItem: Item {
        Text {
            // The picture keeps its left 30 % for its drawing; the rest, inside
            // the bar's rounded end, is the caption's.
            x: button.width * 0.31
            width: button.width * 0.6
            height: button.height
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
    // Qt 6.4's buttons advertise the press action but do nothing on it.
    Accessible.onPressAction: button.clicked()
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()
    FocusRing {}
}
