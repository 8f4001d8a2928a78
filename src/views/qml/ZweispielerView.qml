import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Shapes
import Ahorcado

// Word entry of a two-player match: the player whose turn it is types the
// secret word, masked unless they ask to see it, and hands it over.
ScreenPage {
    id: page

    // Opening the screen puts the cursor in the field, keyboard up.
    StackView.onActivated: txti1.forceActiveFocus()

    Flickable {
        id: area
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, column.implicitHeight + 48)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            width: Math.min(area.width - 48, 520)
            x: (area.width - width) / 2
            // High on the screen, so the device's keyboard leaves it in sight.
            y: Math.max(24, (area.height - implicitHeight) / 4)
            spacing: 14

            Label {
                id: lbl1
                objectName: "lbl1"
                Layout.fillWidth: true
                text: page.screen.lbl1
                color: Theme.accent
                font.family: Theme.displayFont
                font.pixelSize: 56
                horizontalAlignment: Text.AlignHCenter
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Label {
                id: lbl2
                objectName: "lbl2"
                Layout.fillWidth: true
                text: page.screen.lbl2
                color: Theme.label
                font.family: Theme.displayFont
                font.pixelSize: 32
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Label {
                id: lbl3
                objectName: "lbl3"
                Layout.fillWidth: true
                text: page.screen.lbl3
                color: Theme.label
                opacity: 0.8
                font.family: Theme.textFont
                font.pixelSize: 20
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 10
                spacing: 10

                TextField {
                    id: txti1
                    objectName: "txti1"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 64
                    focus: true
                    validator: page.screen.validator
                    echoMode: page.screen.wordShown ? TextInput.Normal : TextInput.Password
                    // No suggestions: they would learn and show the secret word.
                    inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhSensitiveData
                    font.family: Theme.textFont
                    font.pixelSize: 32
                    font.letterSpacing: 2
                    color: Theme.label
                    placeholderText: "Palabra secreta"
                    placeholderTextColor: Qt.rgba(1, 1, 1, 0.45)
                    selectionColor: Theme.accent
                    selectedTextColor: Theme.background
                    leftPadding: 16
                    rightPadding: 16
                    background: Rectangle {
                        radius: 10
                        color: Qt.rgba(1, 1, 1, 0.08)
                        border.width: txti1.activeFocus ? 3 : 2
                        border.color: txti1.activeFocus ? Theme.accent : Theme.chalk
                    }
                    Accessible.role: Accessible.EditableText
                    Accessible.name: "Palabra secreta"
                    Accessible.passwordEdit: echoMode === TextInput.Password
                    // The filter sees every change, also text that came in
                    // past the validator (an input method, a paste).
                    onTextChanged: {
                        page.screen.word = text
                        if (text !== page.screen.word)
                            text = page.screen.word
                    }
                    onAccepted: page.screen.button1_clickHandler()
                }

                ToolButton {
                    id: showWordButton
                    objectName: "showWordButton"
                    Layout.preferredWidth: 64
                    Layout.preferredHeight: 64
                    focusPolicy: Qt.NoFocus
                    text: page.screen.wordShown ? "Ocultar palabra" : "Mostrar palabra"
                    display: AbstractButton.IconOnly
                    background: SolidButtonSkin {}
                    contentItem: Item {
                        // A chalk eye; struck through while the word is hidden.
                        Shape {
                            anchors.centerIn: parent
                            width: 40
                            height: 40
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
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    onClicked: page.screen.toggleWordShown()
                }
            }

            Button {
                id: button1
                objectName: "button1"
                Layout.fillWidth: true
                Layout.preferredHeight: 68
                Layout.topMargin: 8
                text: "Jugar"
                icon.source: "qrc:/images/buttons/Play.svg"
                icon.color: "transparent"
                icon.width: 44
                icon.height: 44
                focusPolicy: Qt.NoFocus
                font.family: Theme.displayFont
                font.pixelSize: 30
                palette.buttonText: Theme.label
                background: SolidButtonSkin {}
                Accessible.role: Accessible.Button
                Accessible.name: "Jugar"
                onClicked: page.screen.button1_clickHandler()
            }
        }
    }
}
