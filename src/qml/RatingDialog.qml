import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ahorcado

// The rating service's prompt, shown when the service asks for it. While it
// is open it owns the screen: taps and typed keys stop here, and the device's
// back key closes it as "No ahora" would.
Dialog {
    id: dialog
    objectName: "ratingDialog"
    modal: true
    visible: true
    // Keys go to the prompt, never to the board below it.
    focus: true
    anchors.centerIn: parent
    width: Math.min(parent.width - 48, 420)
    title: App.rating.dialogTitle
    closePolicy: Popup.NoAutoClose

    // The window's own back key is held off while a modal prompt is open;
    // this one, inside the prompt, is not.
    Shortcut {
        sequences: ["Esc", "Back"]
        onActivated: App.rating.later()
    }

    background: Rectangle { color: Theme.chromeColor; radius: 8; border.color: Theme.chalk; border.width: 2 }
    header: Label {
        text: dialog.title
        color: Theme.label
        font.family: Theme.displayFont
        font.pixelSize: 26
        padding: 16
    }

    contentItem: Label {
        objectName: "ratingMessage"
        text: App.rating.dialogMessage
        color: Theme.label
        font.family: Theme.textFont
        font.pixelSize: Theme.bodySize + 2
        wrapMode: Text.WordWrap
        topPadding: 4
        leftPadding: 16
        rightPadding: 16
        bottomPadding: 16
        Accessible.role: Accessible.Dialog
        Accessible.name: App.rating.dialogTitle + ": " + App.rating.dialogMessage
    }

    footer: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        Repeater {
            model: [
                { name: "rateButton", label: App.rating.rateLabel, act: function() { App.rating.rate() } },
                { name: "declineButton", label: App.rating.declineLabel, act: function() { App.rating.decline() } },
                { name: "laterButton", label: App.rating.laterLabel, act: function() { App.rating.later() } }
            ]
            delegate: Button {
                required property var modelData
                objectName: modelData.name
                text: modelData.label
                font.family: Theme.textFont
                font.pixelSize: Theme.bodySize
                Layout.bottomMargin: 12
                Layout.rightMargin: 4
                Accessible.role: Accessible.Button
                Accessible.name: modelData.label
                implicitWidth: Math.max(88, contentItem.implicitWidth + 32)
                implicitHeight: 48
                background: SolidButtonSkin {
                    chromeColor: Theme.background
                    border.color: Theme.chalk
                    border.width: 2
                }
                palette.buttonText: Theme.label
                onClicked: modelData.act()
            }
        }
        Item { Layout.preferredWidth: 8 }
    }
}
