// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls

ApplicationWindow {
    width: 540
    height: 960
    visible: true
    color: "#004D40"

    // The frame benchmark's baseline: a slide to an empty page, made like the game's.
    function slideToEmpty() { stack.push(emptyPage) }

    StackView {
        id: stack
        objectName: "screenStack"
        anchors.fill: parent
        initialItem: Page {
            Button {
                objectName: "push"
                anchors.centerIn: parent
                text: "Jugar"
                // The screen benchmark's baseline: a page of the game page's
                // make-up, pushed and popped with StackView's own transitions.
                onClicked: stack.push(stockPage)
            }
        }
        pushEnter: Transition { XAnimator { from: stack.width; to: 0; duration: 260; easing.type: Easing.OutCubic } }
        pushExit: Transition { XAnimator { from: 0; to: -stack.width / 3; duration: 260; easing.type: Easing.OutCubic } }
        popEnter: Transition { XAnimator { from: -stack.width / 3; to: 0; duration: 260; easing.type: Easing.OutCubic } }
        popExit: Transition { XAnimator { from: 0; to: stack.width; duration: 260; easing.type: Easing.OutCubic } }
    }

    Component {
        id: emptyPage
        Page {}
    }

    // A title, a word row and 33 letter buttons: what a game page shows.
    Component {
        id: stockPage
        Page {
            header: ToolBar {
                ToolButton {
                    objectName: "pop"
                    text: "Atrás"
                    onClicked: stack.pop()
                }
                Label {
                    anchors.centerIn: parent
                    text: "Países"
                }
            }
            Column {
                anchors.centerIn: parent
                spacing: 24
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 8
                    Repeater {
                        model: 8
                        Label { required property int index; text: "_"; font.pixelSize: 32 }
                    }
                }
                Grid {
                    columns: 7
                    spacing: 4
                    Repeater {
                        model: ["A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q",
                                "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "Á", "É", "Ü", "Í", "Ñ", "Ó", "Ú"]
                        Button { required property string modelData; text: modelData; width: 64; height: 64 }
                    }
                }
            }
        }
    }
}
