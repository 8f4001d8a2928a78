import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ahorcado

// The rating service's prompt, shown when the service asks for it.
Dialog {
    id: dialog
    objectName: "ratingDialog"
    modal: true
    visible: true
    anchors.centerIn: parent
    width: Math.min(parent.width - 48, 420)
    title: App.rating.dialogTitle
    closePolicy: Popup.CloseOnEscape
    onRejected: App.rating.cancel()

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
        font.pixelSize: Theme.bodySize
        wrapMode: Text.WordWrap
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
                background: SolidButtonSkin {}
                palette.buttonText: Theme.label
                onClicked: modelData.act()
            }
        }
        Item { Layout.preferredWidth: 8 }
    }
}
