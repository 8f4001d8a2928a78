import QtQuick
import QtQuick.Controls
import Ahorcado

// Why a word list was not taken in, over whatever screen the player is on;
// nothing was stored. "Aceptar" or the back key closes it.
Dialog {
    id: dialog
    objectName: "importFailure"
    modal: true
    visible: true
    focus: true
    readonly property real dp: App.metrics.unit
    anchors.centerIn: parent
    width: Math.min(parent.width - 24 * dp, 420 * dp)
    title: "No se pudo importar"
    closePolicy: Popup.NoAutoClose

    onOpened: dialog.contentItem.forceActiveFocus()

    Shortcut {
        sequences: ["Esc", "Back"]
        onActivated: App.imports.dismissFailure()
    }

    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.5) }

    background: Rectangle { color: Theme.chromeColor; radius: 8 * dialog.dp; border.color: Theme.chalk; border.width: 2 * dialog.dp }
    header: Label {
        text: dialog.title
        color: Theme.label
        font.family: Theme.displayFont
        font.pixelSize: 26 * dialog.dp
        wrapMode: Text.WordWrap
        padding: 16 * dialog.dp
    }

    contentItem: Label {
        objectName: "importFailureMessage"
        text: App.imports.failure
        color: Theme.label
        font.family: Theme.textFont
        font.pixelSize: (Theme.bodySize + 2) * dialog.dp
        wrapMode: Text.Wrap
        topPadding: 4 * dialog.dp
        leftPadding: 16 * dialog.dp
        rightPadding: 16 * dialog.dp
        bottomPadding: 16 * dialog.dp
        activeFocusOnTab: true
        Accessible.role: Accessible.StaticText
        Accessible.name: dialog.title + ": " + App.imports.failure
        Accessible.focusable: true
        FocusRing { inside: true }
    }

    footer: Item {
        implicitHeight: 48 * dialog.dp + 12 * dialog.dp
        GameButton {
            id: ok
            objectName: "importFailureOk"
            anchors.right: parent.right
            anchors.rightMargin: 16 * dialog.dp
            anchors.top: parent.top
            text: "Aceptar"
            font.family: Theme.textFont
            font.pixelSize: Theme.bodySize * dialog.dp
            implicitWidth: Math.max(96 * dialog.dp, contentItem.implicitWidth + 32 * dialog.dp)
            implicitHeight: 48 * dialog.dp
            background: SolidButtonSkin {
                chromeColor: Theme.background
                border.color: Theme.chalk
                border.width: 2 * dialog.dp
            }
            contentItem: Label {
                text: ok.text
                font: ok.font
                color: Theme.label
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                Accessible.ignored: true
            }
            onClicked: App.imports.dismissFailure()
        }
    }
}
