import QtQuick
import Ahorcado

// The hangman board of a game screen: head, gallows, word row and keyboard,
// in the five containers of the board, front to back in this order. Every
// place and size comes from the screen object; this file only draws.
Item {
    id: board

    required property QtObject screen
    readonly property real s: screen ? screen.scaleFactor : 1
    // Only a board screen has a board to show.
    readonly property bool hasBoard: screen !== null && screen.keyRects !== undefined

    function px(size) { return Math.max(1, Math.round(size)) }

    objectName: "board"
    focus: true
    // A hardware keyboard plays too: letters, and accents put on by dead keys.
    Keys.onPressed: (event) => {
        if (board.hasBoard && board.screen.typeKey(event.key, event.text))
            event.accepted = true
    }
    Component.onCompleted: forceActiveFocus()

    Loader {
        anchors.fill: parent
        active: board.hasBoard
        sourceComponent: content
    }

    component BoardLabel: Text {
        color: Theme.label
        font.family: Theme.displayFont
        elide: Text.ElideRight
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    // A head label; the screen has cut it to the room it has.
    component HeadLabel: BoardLabel {
        property rect r
        x: r.x; y: r.y; width: r.width; height: r.height
    }

    Component {
        id: content

        Item {
            id: boardContent
            readonly property QtObject screen: board.screen

            Item {
                objectName: "_bgContainer"
                width: board.width
                visible: screen.containersShown

                Image {
                    objectName: "backBtn"
                    readonly property rect r: screen.backButtonRect
                    x: r.x; y: r.y; width: r.width; height: r.height
                    visible: screen.backButtonShown
                    source: "qrc:/images/clips/backBtn.svg"
                    sourceSize.width: Math.ceil(width)
                    sourceSize.height: Math.ceil(height)
                    Accessible.role: Accessible.Button
                    Accessible.name: "Atrás"
                    Accessible.onPressAction: screen.tapBackButton()
                    TapHandler { onTapped: screen.tapBackButton() }
                }

                HeadLabel {
                    objectName: "categoryLbl"
                    r: screen.categoryLabelRect
                    visible: screen.categoryLabelShown
                    text: screen.categoryText
                    font.pixelSize: board.px(screen.categoryFontSize)
                    font.underline: true
                }
            }

            Item {
                objectName: "_strichContainer"
                y: screen.strichContainerY
                width: board.width
                visible: screen.containersShown

                Repeater {
                    model: screen.letterRects
                    delegate: Text {
                        required property int index
                        required property rect modelData
                        objectName: "wort" + (index + 1)
                        x: modelData.x; y: modelData.y; width: modelData.width; height: modelData.height
                        // A label past the end of the word shows nothing, and is not there.
                        visible: screen.letterVisible[index] && text !== ""
                        text: screen.letterTexts[index]
                        color: Theme.label
                        font.family: Theme.displayFont
                        font.pixelSize: board.px(screen.letterFontSize)
                        // The word row speaks for its letters.
                        Accessible.ignored: true
                    }
                }
            }

            Item {
                objectName: "_galgenaniContainer"
                y: screen.galgenaniContainerY
                width: board.width
                visible: screen.containersShown

                HeadLabel {
                    objectName: "roundLbl"
                    r: screen.roundLabelRect
                    visible: screen.headLabelsShown
                    text: screen.roundText
                    font.pixelSize: board.px(screen.headFontSize)
                }
                HeadLabel {
                    objectName: "recordLbl"
                    r: screen.recordLabelRect
                    visible: screen.headLabelsShown
                    text: screen.recordText
                    font.pixelSize: board.px(screen.headFontSize)
                }
                Gallows {
                    readonly property rect r: screen.gallowsRect
                    x: r.x; y: r.y; width: r.width; height: r.height
                    visible: screen.gallowsShown
                    frame: screen.gallowsClip.currentFrame
                    stageStarts: screen.gallowsStageStarts
                    boardColor: Theme.background
                }
            }

            Item {
                objectName: "_wortContainer"
                y: screen.wortContainerY
                width: board.width
                visible: screen.containersShown

                Repeater {
                    model: screen.slotRects
                    delegate: Image {
                        required property rect modelData
                        objectName: "img"
                        x: modelData.x; y: modelData.y; width: modelData.width; height: modelData.height
                        source: "qrc:/images/clips/img.svg"
                        sourceSize.width: Math.ceil(width)
                        sourceSize.height: Math.ceil(height)
                        fillMode: Image.Stretch
                    }
                }
            }

            // What a screen reader says of the word: revealed letters and blanks.
            Item {
                objectName: "wordRow"
                readonly property rect r: screen.wordRowRect
                x: r.x; y: r.y; width: r.width; height: r.height
                visible: screen.containersShown && screen.slotCount > 0
                Accessible.role: Accessible.StaticText
                Accessible.name: screen.wordAccessibleName
            }

            Item {
                objectName: "_uiContainer"
                x: screen.keyboardX
                y: screen.keyboardY
                width: screen.keyboardWidth
                height: screen.keyboardHeight
                visible: screen.keyboardShown

                Repeater {
                    model: screen.keyRects
                    delegate: LetterKey {
                        required property int index
                        required property rect modelData
                        objectName: screen.keyClipNames[index]
                        letter: screen.keyLetters[index]
                        x: modelData.x; y: modelData.y; width: modelData.width; height: modelData.height
                        visible: screen.keyVisible[index]
                        onTapped: screen.tapKey(index)
                    }
                }
            }

            BoardLabel {
                objectName: "message"
                readonly property rect r: screen.messageRect
                x: r.x; y: r.y; width: r.width
                visible: text !== ""
                text: screen.message
                font.pixelSize: board.px(screen.messageFontSize)
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
