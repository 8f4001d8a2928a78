import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ahorcado

// One category row of the chooser: icon, title, description and the chevron.
ItemDelegate {
    id: row
    required property int index
    required property var modelData

    // The description line's text style: the list face, smaller and lighter.
    readonly property font myFontStyle: Qt.font({ family: Theme.textFont, pixelSize: 15 })

    objectName: "chooseGameInnerClass0"
    implicitHeight: 76
    padding: 0
    leftPadding: 14
    rightPadding: 10
    background: Rectangle {
        color: row.down ? Qt.rgba(1, 1, 1, 0.12) : "transparent"
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: 80
            height: 1
            color: Qt.rgba(1, 1, 1, 0.16)
        }
    }

    Accessible.role: Accessible.ListItem
    Accessible.name: modelData.highscoreName
    Accessible.description: modelData.highscoreNameDesc
    Accessible.onPressAction: row.clicked()

    contentItem: RowLayout {
        spacing: 14

        Image {
            objectName: "picture"
            source: row.modelData.picture
            Layout.preferredWidth: 52
            Layout.preferredHeight: 52
            sourceSize.width: 104
            sourceSize.height: 104
            fillMode: Image.PreserveAspectFit
            Accessible.ignored: true
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                objectName: "highscoreName"
                Layout.fillWidth: true
                text: row.modelData.highscoreName
                color: Theme.label
                font.family: Theme.textFont
                font.pixelSize: Theme.titleSize
                elide: Text.ElideRight
                Accessible.ignored: true
            }
            Label {
                objectName: "highscoreNameDesc"
                Layout.fillWidth: true
                text: row.modelData.highscoreNameDesc
                color: Qt.rgba(1, 1, 1, 0.7)
                font: row.myFontStyle
                elide: Text.ElideRight
                Accessible.ignored: true
            }
        }
        Image {
            objectName: "go"
            source: "qrc:/images/buttons/go.svg"
            Layout.preferredWidth: 28
            Layout.preferredHeight: 28
            sourceSize.width: 56
            sourceSize.height: 56
            fillMode: Image.PreserveAspectFit
            Accessible.ignored: true
        }
    }
}
