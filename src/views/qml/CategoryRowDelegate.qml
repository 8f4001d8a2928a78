import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ahorcado

// One row of a list of the game: an icon, a title, a second line and the
// picture `go` at the right end. Icon and second line are left out when empty;
// a highlighted row (one that adds rather than opens) shows its title in the accent colour.
ItemDelegate {
    id: row
    property url picture
    property string title
    property string description
    // The second line's text style: smaller and lighter than the title.
    readonly property font myFontStyle: Qt.font({ family: Theme.textFont, pixelSize: 15 })

    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: description.length > 0 ? 78 : 62
    leftPadding: 16
    rightPadding: 10
    text: title

    contentItem: RowLayout {
        spacing: 14

        Image {
            visible: row.picture.toString().length > 0
            source: row.picture
            Layout.preferredWidth: 50
            Layout.preferredHeight: 50
            // Drawn at its shown size (the window's pixel ratio is applied on
            // top), so a moving list blits the picture instead of scaling it
            // in every frame.
            sourceSize.width: 50
            sourceSize.height: 50
            fillMode: Image.PreserveAspectFit
            Accessible.ignored: true
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3

            Label {
                Layout.fillWidth: true
                text: row.title
                color: row.highlighted ? Theme.accent : Theme.label
                font.family: Theme.textFont
                font.pixelSize: Theme.titleSize
                elide: Text.ElideRight
                Accessible.ignored: true
            }
            Label {
                Layout.fillWidth: true
                visible: row.description.length > 0
                text: row.description
                color: Theme.label
                opacity: 0.72
                font: row.myFontStyle
                elide: Text.ElideRight
                Accessible.ignored: true
            }
        }
        Image {
            objectName: "go"
            source: "qrc:/images/buttons/go.svg"
            Layout.preferredWidth: 30
            Layout.preferredHeight: 30
            sourceSize.width: 30
            sourceSize.height: 30
            Accessible.ignored: true
        }
    }

    background: Rectangle {
        color: row.pressed ? Qt.rgba(1, 1, 1, 0.14) : row.visualFocus ? Qt.rgba(1, 1, 1, 0.08) : "transparent"
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: 16
            height: 1
            color: Theme.chalk
            opacity: 0.16
        }
    }

    Accessible.role: Accessible.ListItem
    Accessible.name: title
    Accessible.description: description
}
