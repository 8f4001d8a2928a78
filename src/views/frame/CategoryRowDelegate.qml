// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Ahorcado.Ui

// One row of a list of the game: an icon, a title, a second line and the
// picture `go` at the right end. Icon and second line are left out when empty;
// a highlighted row (one that adds rather than opens) shows its title in the accent colour.
// A title or second line too long for one line goes on over the next (a
// long own name over three), and the row grows to hold it.
ItemDelegate {
    id: row
    property url picture
    property string title
    property string description
    // Pixels per point of our own scale: rows are sized in points.
    property real unit: 1
    // False while the row's page slides in (ScreenPage.settled).
    property bool settled: true
    // The second line's text style: smaller and lighter than the title. Set
    // part by part: Qt.font() makes a script object of every font field in
    // each row, which on a list page made a collection of the script heap
    // between the tap and its first frame.
    property font myFontStyle
    myFontStyle.family: Theme.textFont
    myFontStyle.pixelSize: 15 * unit

    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: Math.max((description.length > 0 ? 78 : 62) * unit, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 16 * unit
    rightPadding: 10 * unit
    topPadding: 8 * unit
    bottomPadding: 8 * unit
    text: title

    // Placed by hand rather than laid out, so that a row knows its wrapped
    // height the moment it is made and the list never scrolls by a stale one.
    component RowFace: Item {
        id: face
        required property url picture
        required property string title
        required property string description
        required property bool highlighted
        required property real unit
        required property font descriptionFont
        readonly property bool iconShown: String(picture).length > 0
        readonly property real textX: iconShown ? 64 * unit : 0
        readonly property real textWidth: width - textX - 44 * unit

        implicitHeight: Math.max(iconShown ? 50 * unit : 0, titleText.implicitHeight
                                 + (descriptionText.visible ? 3 * unit + descriptionText.implicitHeight : 0))

        // The icons are bare motifs (the home screen shows one beside its
        // other icons); in a list each stands on a tile a shade above the board.
        Rectangle {
            visible: face.iconShown
            y: (face.height - height) / 2
            width: 50 * face.unit
            height: 50 * face.unit
            radius: width * 0.19
            color: Theme.buttonChromeColor

            Image {
                anchors.fill: parent
                source: face.picture
                // The size the picture was drawn ahead at, known before the
                // anchors size the image: asked once, at that size.
                sourceSize.width: 50 * face.unit
                sourceSize.height: 50 * face.unit
                fillMode: Image.PreserveAspectFit
                Accessible.ignored: true
            }
        }
        Label {
            id: titleText
            x: face.textX
            y: (face.height - face.implicitHeight) / 2
            width: face.textWidth
            text: face.title
            color: face.highlighted ? Theme.accent : Theme.label
            font.family: Theme.textFont
            font.pixelSize: Theme.titleSize * face.unit
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            Accessible.ignored: true
        }
        Label {
            id: descriptionText
            x: face.textX
            y: titleText.y + titleText.implicitHeight + 3 * face.unit
            width: face.textWidth
            visible: face.description.length > 0
            text: face.description
            color: Theme.label
            opacity: 0.72
            font: face.descriptionFont
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            Accessible.ignored: true
        }
        Image {
            objectName: "go"
            x: face.width - width
            y: (face.height - height) / 2
            source: "image://drawing/buttons/go.svg"
            width: 30 * face.unit
            height: 30 * face.unit
            sourceSize.width: width
            sourceSize.height: height
            Accessible.ignored: true
        }
    }

    contentItem: RowFace {
        picture: row.picture
        title: row.title
        description: row.description
        highlighted: row.highlighted
        unit: row.unit
        descriptionFont: row.myFontStyle
    }

    background: Rectangle {
        color: row.pressed ? Qt.rgba(1, 1, 1, 0.14) : row.visualFocus ? Qt.rgba(1, 1, 1, 0.08) : "transparent"
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: 16 * row.unit
            height: Math.max(1, Math.round(row.unit))
            color: Theme.chalk
            opacity: 0.16
        }
    }

    // The software renderer draws each row's text and pictures again in every
    // frame a list scrolls or slides; there the face (icon, texts, the arrow)
    // is drawn once into a picture as large as the row and then moved as one
    // (about 1 MB a row on a large phone). The background, which follows a
    // press and the focus, and the focus ring stay outside the picture and are
    // drawn as they are, so a press or a focus change never waits for it.
    // Graphics cards need no picture: there it is not even made. Nor is it
    // made while the page slides in, where it would not be used: the rows of
    // a page made by a tap are then no dearer to make than the page needs.
    Loader {
        id: picture
        function make() {
            if (picture.status === Loader.Null && row.settled && GraphicsInfo.api === GraphicsInfo.Software)
                picture.setSource("RowPicture.qml", { row: row })
        }
        Component.onCompleted: picture.make()
        Connections {
            target: row
            function onSettledChanged() { picture.make() }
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
