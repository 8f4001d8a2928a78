// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ahorcado.Ui
import Ahorcado.Views

// The bar at the top of the screens that show one: back button and the
// screen's title, sized in points of our own scale (`unit` pixels each); its
// back button is the screen's. A title too long for the bar is set smaller
// before it is ever cut.
ToolBar {
    id: bar
    required property Screen frame
    // The screen's own actions, made by its page, after the title.
    property list<Item> actions
    readonly property string title: frame.title
    readonly property real unit: frame.unit
    // Its page's (ScreenPage.settled).
    property bool settled: true

    objectName: "actionBar"
    implicitHeight: frame.actionBarHeight
    background: SolidActionBarSkin {}

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 4 * bar.unit
        anchors.rightMargin: 12 * bar.unit
        spacing: 8 * bar.unit

        GameButton {
            id: back
            objectName: "Back"
            Layout.preferredWidth: 48 * bar.unit
            Layout.preferredHeight: 48 * bar.unit
            icon.source: "image://drawing/buttons/Back.svg"
            icon.width: 32 * bar.unit
            icon.height: 32 * bar.unit
            icon.color: "transparent"
            display: AbstractButton.IconOnly
            text: "Atrás"
            // The style's own focus look hides the arrow; the ring does not.
            background: Rectangle {
                radius: width / 2
                color: Qt.rgba(1, 1, 1, back.down ? 0.2 : back.hovered ? 0.08 : 0)
            }
            Accessible.role: Accessible.Button
            Accessible.name: "Atrás"
            onClicked: bar.frame.actionBarBack()
        }
        Label {
            id: titleLabel
            objectName: "actionBarTitle"
            Layout.fillWidth: true
            text: bar.title
            color: Theme.label
            font.family: Theme.displayFont
            // Set smaller, down to a floor, before a long title is cut short.
            font.pixelSize: TextFit.pixelSize(text, Theme.displayFont, Theme.titleSize * bar.unit, 15 * bar.unit, width)
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            Accessible.role: Accessible.TitleBar
            Accessible.name: bar.title
        }
        Row {
            id: trailing
            spacing: 8 * bar.unit
            Layout.alignment: Qt.AlignVCenter
            Component.onCompleted: {
                for (let i = 0; i < bar.actions.length; ++i)
                    bar.actions[i].parent = trailing
            }
        }
    }
    // The software renderer draws letters this large from their outlines in
    // every frame; once the page stands, the title is moved as a picture.
    DrawnPicture {
        item: titleLabel
        allowed: bar.settled
        place: Qt.point(row.x + titleLabel.x, row.y + titleLabel.y)
    }
}
