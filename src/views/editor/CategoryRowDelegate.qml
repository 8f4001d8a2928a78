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
    // Pixels per device-independent point: rows are sized in points.
    property real dp: 1
    // The second line's text style: smaller and lighter than the title.
    readonly property font myFontStyle: Qt.font({ family: Theme.textFont, pixelSize: 15 * dp })

    width: ListView.view ? ListView.view.width : implicitWidth
    // The software renderer draws each row's text and pictures again in every
    // frame a list scrolls or slides; as a layer the row is drawn once and then
    // moved as one picture (about 1 MB a row on a large phone). Graphics cards
    // keep what they drew, so there the row is drawn as it is.
    // A layer drawn once does not follow a change inside it (the software
    // renderer draws it again only when the row is resized), so the row with
    // the focus, whose ring comes and goes, is drawn as it is.
    layer.enabled: GraphicsInfo.api === GraphicsInfo.Software && !row.activeFocus
    implicitHeight: (description.length > 0 ? 78 : 62) * dp
    leftPadding: 16 * dp
    rightPadding: 10 * dp
    text: title

    contentItem: RowLayout {
        spacing: 14 * row.dp

        Image {
            visible: String(row.picture).length > 0
            source: row.picture
            Layout.preferredWidth: 50 * row.dp
            Layout.preferredHeight: 50 * row.dp
            sourceSize.width: 50 * row.dp
            sourceSize.height: 50 * row.dp
            fillMode: Image.PreserveAspectFit
            Accessible.ignored: true
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3 * row.dp

            Label {
                Layout.fillWidth: true
                text: row.title
                color: row.highlighted ? Theme.accent : Theme.label
                font.family: Theme.textFont
                font.pixelSize: Theme.titleSize * row.dp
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
            Layout.preferredWidth: 30 * row.dp
            Layout.preferredHeight: 30 * row.dp
            sourceSize.width: 30 * row.dp
            sourceSize.height: 30 * row.dp
            Accessible.ignored: true
        }
    }

    background: Rectangle {
        color: row.pressed ? Qt.rgba(1, 1, 1, 0.14) : row.visualFocus ? Qt.rgba(1, 1, 1, 0.08) : "transparent"
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: 16 * row.dp
            height: Math.max(1, Math.round(row.dp))
            color: Theme.chalk
            opacity: 0.16
        }
    }

    Accessible.role: Accessible.ListItem
    Accessible.name: title
    Accessible.description: description

    // A list is one stop of the Tab key; the arrows go from row to row (the
    // list moves its current row, which takes the focus), Space, Enter and
    // Return open the row.
    focusPolicy: Qt.NoFocus
    Keys.onReturnPressed: row.clicked()
    Keys.onEnterPressed: row.clicked()
    FocusRing { inside: true }
}
