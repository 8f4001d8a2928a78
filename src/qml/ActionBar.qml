import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ahorcado

// The bar at the top of the screens that show one: back button and title.
ToolBar {
    id: bar
    property string title
    signal back()

    objectName: "actionBar"
    implicitHeight: 56
    background: SolidActionBarSkin {}

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 12
        spacing: 8

        ToolButton {
            objectName: "Back"
            Layout.preferredWidth: 48
            Layout.preferredHeight: 48
            icon.source: "qrc:/images/buttons/Back.svg"
            icon.width: 32
            icon.height: 32
            icon.color: "transparent"
            display: AbstractButton.IconOnly
            text: "Atrás"
            Accessible.role: Accessible.Button
            Accessible.name: "Atrás"
            onClicked: bar.back()
        }
        Label {
            objectName: "actionBarTitle"
            Layout.fillWidth: true
            text: bar.title
            color: Theme.label
            font.family: Theme.displayFont
            font.pixelSize: Theme.titleSize
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            Accessible.role: Accessible.TitleBar
            Accessible.name: bar.title
        }
    }
}
