// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import Ahorcado.Ui
import Ahorcado.Views

// Word entry of a two-player match: the player whose turn it is types the
// secret word, masked unless they ask to see it, and hands it over.
ScreenPage {
    id: page
    readonly property WordEntryScreen screen: frame as WordEntryScreen

    // Opening the screen puts the cursor in the field, keyboard up.
    arrivalItem: txti1

    readonly property real titleFont: Math.max(1, page.screen.titleFont)
    readonly property real textFont: Math.max(1, page.screen.textFont)
    readonly property real hintFont: Math.max(1, page.screen.hintFont)
    readonly property real fieldFont: Math.max(1, page.screen.fieldFont)

    // Every place and size comes from the screen, which makes them fit.
    Item {
        id: column
        anchors.fill: parent

        Label {
            id: lbl1
            objectName: "lbl1"
            Place.rect: page.screen.playerRect
            text: page.screen.playerText
            color: Theme.accent
            font.family: Theme.displayFont
            font.pixelSize: TextFit.pixelSize(text, Theme.displayFont, page.titleFont, Theme.fittedFloor, width, height)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Label {
            id: lbl2
            objectName: "lbl2"
            Place.rect: page.screen.instructionRect
            text: page.screen.instructionText
            color: Theme.label
            font.family: Theme.displayFont
            font.pixelSize: TextFit.pixelSize(text, Theme.displayFont, page.textFont, Theme.fittedFloor, width, height)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Label {
            id: lbl3
            objectName: "lbl3"
            Place.rect: page.screen.hintRect
            text: page.screen.hintText
            color: Theme.label
            opacity: 0.8
            font.family: Theme.textFont
            font.pixelSize: TextFit.pixelSize(text, Theme.textFont, page.hintFont, Theme.fittedFloor, width, height)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        TextField {
            id: txti1
            objectName: "txti1"
            Place.rect: page.screen.inputRect
            focus: true
            validator: page.screen.validator
            echoMode: page.screen.wordShown ? TextInput.Normal : TextInput.Password
            // No suggestions: they would learn and show the secret word.
            inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhSensitiveData
            font.family: Theme.textFont
            font.pixelSize: page.fieldFont
            font.letterSpacing: page.fieldFont / 16
            color: Theme.label
            placeholderText: "Palabra secreta"
            placeholderTextColor: Theme.placeholder
            selectionColor: Theme.accent
            selectedTextColor: Theme.background
            leftPadding: page.fieldFont / 2
            rightPadding: page.fieldFont / 2
            verticalAlignment: TextInput.AlignVCenter
            background: Rectangle {
                radius: height / 6
                color: Qt.rgba(1, 1, 1, 0.08)
                border.width: txti1.activeFocus ? 3 : 2
                border.color: txti1.activeFocus ? Theme.accent : Theme.chalk
            }
            // What a screen reader hears of the field, hidden or not: Qt 6.4
            // names no field that hides its text, so the game's own interface
            // (SecretFieldAccessible) tells it, with the hidden word as dots.
            readonly property string secretFieldName: "Palabra secreta"
            readonly property string secretFieldDescription: page.screen.inputDescription
            Accessible.role: Accessible.EditableText
            FocusRing {}
            // The filter sees every change, also text that came in
            // past the validator (an input method, a paste).
            onTextChanged: {
                page.screen.word = text
                if (text !== page.screen.word)
                    text = page.screen.word
            }
            onAccepted: page.screen.play()
        }

        GameButton {
            id: showWordButton
            objectName: "showWordButton"
            Place.rect: page.screen.showWordRect
            // Reached by Tab; a tap leaves the focus, and the device's
            // keyboard, in the field.
            focusPolicy: Qt.TabFocus
            // A toggle, on while the word shows: a reader hears its state
            // change, where a new name would go unsaid.
            text: "Mostrar palabra"
            checkable: true
            checked: page.screen.wordShown
            display: AbstractButton.IconOnly
            background: SolidButtonSkin {}
            contentItem: Item {
                // A chalk eye; struck through while the word is hidden.
                Shape {
                    anchors.centerIn: parent
                    width: 40
                    height: 40
                    scale: showWordButton.height / 64
                    ShapePath {
                        strokeColor: Theme.chalk
                        strokeWidth: 3
                        fillColor: "transparent"
                        capStyle: ShapePath.RoundCap
                        startX: 3; startY: 20
                        PathQuad { x: 37; y: 20; controlX: 20; controlY: 2 }
                        PathQuad { x: 3; y: 20; controlX: 20; controlY: 38 }
                    }
                    ShapePath {
                        strokeColor: "transparent"
                        fillColor: Theme.chalk
                        PathAngleArc { centerX: 20; centerY: 20; radiusX: 6; radiusY: 6; startAngle: 0; sweepAngle: 360 }
                    }
                    ShapePath {
                        strokeColor: page.screen.wordShown ? "transparent" : Theme.accent
                        strokeWidth: 4
                        fillColor: "transparent"
                        capStyle: ShapePath.RoundCap
                        startX: 6; startY: 35
                        PathLine { x: 34; y: 5 }
                    }
                }
            }
            onClicked: page.screen.toggleWordShown()
        }

        GameButton {
            id: button1
            objectName: "button1"
            Place.rect: page.screen.playRect
            text: "Jugar"
            icon.source: "image://drawing/buttons/Play.svg"
            icon.color: "transparent"
            icon.width: height * 0.65
            icon.height: height * 0.65
            focusPolicy: Qt.TabFocus
            font.family: Theme.displayFont
            font.pixelSize: page.textFont
            palette.buttonText: Theme.label
            background: SolidButtonSkin {}
            Accessible.role: Accessible.Button
            Accessible.name: "Jugar"
            onClicked: page.screen.play()
        }
    }
}
