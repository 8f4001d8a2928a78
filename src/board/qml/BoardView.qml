// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound

import QtQuick
import Ahorcado.Ui
import Ahorcado.Board

// The hangman board of a game screen: head, gallows, word row and keyboard,
// in the five containers of the board, front to back in this order. Every
// place and size comes from the Board object; this file only draws.
Item {
    id: view

    required property Board board
    readonly property BoardPlacement placement: board.placement
    // Its page's (ScreenPage.settled).
    property bool settled: true
    // The board's texts are moved as pictures only where pictures are drawn.
    readonly property bool pictured: GraphicsInfo.api === GraphicsInfo.Software
    // There the head labels' words are painted once (PaintedText); a test
    // turns it off to see the texts drawn as they are. The page's first
    // frame draws them as they are, where little of them is in sight while
    // the page slides in (a painting is painted whole), and they are painted
    // one a frame after it.
    property bool headLabelsPainted: pictured
    property int headLabelsDone: 0
    readonly property int headLabelCount: 3
    FrameWait {
        item: view
        running: view.headLabelsPainted && view.headLabelsDone < view.headLabelCount
        onFrameShown: ++view.headLabelsDone
    }
    // Once the page stands, its pictures are drawn a stage a frame rather
    // than all in the frame after the slide (the gallows first, then the
    // found letters' and the message's pictures are made), so that no frame
    // draws them all at once.
    property int pictureStage: 0
    readonly property int lastPictureStage: 1
    onSettledChanged: view.pictureStage = 0
    FrameWait {
        id: stages
        item: view
        running: view.pictured && view.settled && view.pictureStage < view.lastPictureStage
        onFrameShown: {
            ++view.pictureStage
            // It asks for its frames itself: nothing else may be drawing.
            if (view.pictureStage < view.lastPictureStage)
                view.Window.window?.update()
        }
        onRunningChanged: if (running) view.Window.window?.update()
    }

    function px(size: real): real { return Math.max(1, Math.round(size)) }

    objectName: "board"
    focus: true
    // A hardware keyboard plays too: letters, and accents put on by dead keys.
    Keys.onPressed: (event) => {
        if (view.board.typeKey(event.key, event.text))
            event.accepted = true
    }
    Component.onCompleted: forceActiveFocus()

    // Where a screen reader starts on the page, and goes after each guess.
    readonly property Item statusItem: status.current
    Connections {
        target: view.board
        function onGuessPlayed() { status.say() }
    }

    // The focus goes to the key a move reaches from key `from`; none, it stays.
    function moveFrom(from: int, move: int): bool {
        const to = view.board.keyAfterMove(from, move)
        const key = to >= 0 ? keys.itemAt(to) : null
        if (key === null)
            return false
        key.forceActiveFocus()
        return true
    }

    component BoardLabel: Text {
        color: Theme.label
        font.family: Theme.displayFont
        elide: Text.ElideRight
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        // A label with nothing to say (the match has no category) is not there.
        Accessible.ignored: text.length === 0
    }

    // A head label across the room it has, set smaller down to its floor
    // before a long text is ever cut short. Where its words are painted, the
    // text itself is only laid out and read.
    component HeadLabel: BoardLabel {
        id: headLabel
        property textPlace place
        // Which of the head labels it is, in the order they are painted.
        required property int paintOrder
        readonly property bool painted: view.headLabelsPainted && view.headLabelsDone > paintOrder
        // Its size, and the floor it may be set smaller down to.
        property int largest: view.px(place.fontSize)
        property int smallest: view.px(place.minimumFontSize)
        Place.rect: place.rect
        font.pixelSize: TextFit.pixelSize(text, Theme.displayFont, largest, smallest, width)
        color: painted ? "transparent" : Theme.label
        Repeater {
            model: headLabel.painted ? 1 : 0
            delegate: Component {
                PaintedText {
                    width: headLabel.width
                    height: headLabel.height
                    label: headLabel
                    color: Theme.label
                    Accessible.ignored: true
                }
            }
        }
    }

    // The software renderer draws letters this large from their outlines in
    // every frame; once the page stands, the board's texts are moved as
    // pictures, each drawn anew when it changes.
    component TextPicture: DrawnPicture {
        property int stage: 0
        allowed: view.settled && view.pictureStage >= stage
    }
    // A text's picture beside its text, made with the page where pictures
    // are drawn.
    component PictureOf: Repeater {
        id: pictureOf
        required property Item of
        // What it shows, followed: the text's own words.
        property string words: (pictureOf.of as Text)?.text ?? ""
        property int stage: 0
        model: view.pictured ? 1 : 0
        delegate: Component {
            TextPicture {
                item: pictureOf.of
                watched: pictureOf.words
                stage: pictureOf.stage
            }
        }
    }

    Item {
        id: boardContent
        anchors.fill: parent

        Item {
            objectName: "_bgContainer"
            width: view.width
            visible: view.board.shown.containers

            // The button takes taps on its whole rectangle; its drawing
            // may be smaller inside it.
            Item {
                objectName: "backBtn"
                Place.rect: view.placement.head.backTarget
                visible: view.board.shown.backButton
                Accessible.role: Accessible.Button
                Accessible.name: "Atrás"
                function accessiblePressAction() { view.board.tapBackButton() }
                TapHandler { onTapped: view.board.tapBackButton() }
                activeFocusOnTab: true
                Keys.onSpacePressed: view.board.tapBackButton()
                Keys.onReturnPressed: view.board.tapBackButton()
                Keys.onEnterPressed: view.board.tapBackButton()
                FocusRing {}

                Image {
                    Place.rect: view.placement.head.backDrawing
                    source: "image://drawing/clips/backBtn.svg"
                    sourceSize.width: Math.ceil(width)
                    sourceSize.height: Math.ceil(height)
                    Accessible.ignored: true
                }
            }

            HeadLabel {
                id: categoryLbl
                objectName: "categoryLbl"
                paintOrder: 0
                place: view.placement.head.category
                visible: view.board.shown.categoryLabel
                text: view.board.headTexts.category
                font.underline: true
                horizontalAlignment: place.centred ? Text.AlignHCenter : Text.AlignLeft
            }
        }

        Item {
            objectName: "_strichContainer"
            y: view.placement.containers.letters
            width: view.width
            visible: view.board.shown.containers

            Repeater {
                id: letterLabels
                model: view.board.letters
                delegate: Text {
                    required property int index
                    required text
                    required property rect rect
                    required property bool shown
                    objectName: "wort" + (index + 1)
                    Place.rect: rect
                    // A label past the end of the word shows nothing, and is not there.
                    visible: shown && text !== ""
                    color: Theme.label
                    font.family: Theme.displayFont
                    font.pixelSize: view.px(view.placement.word.letterFontSize)
                    // Composed, each letter stands centred on its slot.
                    horizontalAlignment: view.placement.word.centred ? Text.AlignHCenter : Text.AlignLeft
                    // The word row speaks for its letters.
                    Accessible.ignored: true
                }
            }
            // Found letters stay until the word ends: each is moved as a
            // picture once drawn. These are made after the labels (at the
            // last stage); the count only keeps a picture from asking for a
            // label that is not there.
            Repeater {
                model: view.pictured && view.pictureStage >= view.lastPictureStage ? view.board.letters : null
                delegate: TextPicture {
                    required property int index
                    readonly property Text label: letterLabels.count > index ? letterLabels.itemAt(index) as Text : null
                    item: label
                    watched: label ? label.text : ""
                }
            }
        }

        Item {
            objectName: "_galgenaniContainer"
            y: view.placement.containers.gallows
            width: view.width
            visible: view.board.shown.containers

            HeadLabel {
                id: roundLbl
                objectName: "roundLbl"
                paintOrder: 1
                place: view.placement.head.round
                visible: view.board.shown.headLabels
                text: view.board.headTexts.round
                horizontalAlignment: view.placement.head.centred ? Text.AlignHCenter : Text.AlignLeft
            }
            HeadLabel {
                id: recordLbl
                objectName: "recordLbl"
                paintOrder: 2
                place: view.placement.head.record
                visible: view.board.shown.headLabels
                text: view.board.headTexts.record
                // Set as the round's label is.
                largest: view.px(view.placement.head.round.fontSize)
                smallest: view.px(view.placement.head.round.minimumFontSize)
                horizontalAlignment: view.placement.head.centred ? Text.AlignHCenter : Text.AlignLeft
            }
            // The letters missed so far, in the order played; its place is
            // kept from the first frame, so the first miss moves nothing.
            BoardLabel {
                id: missedLbl
                objectName: "fallos"
                readonly property textPlace place: view.placement.gallows.missed
                Place.rect: place.rect
                visible: view.board.shown.containers && view.board.slotCount > 0
                text: view.board.missedText
                // Where narrow it may wrap, and is fitted to the lines' length.
                font.pixelSize: TextFit.pixelSize(text, Theme.displayFont, view.px(place.fontSize),
                                                  view.px(place.minimumFontSize),
                                                  place.lines > 1 ? 0.8 * width * place.lines : width)
                wrapMode: place.lines > 1 ? Text.WordWrap : Text.NoWrap
                maximumLineCount: place.lines
                elide: Text.ElideNone
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: view.placement.head.centred ? Text.AlignHCenter : Text.AlignLeft
                Accessible.name: view.board.missedAccessibleName
            }
            PictureOf { of: missedLbl; stage: view.lastPictureStage }
            Gallows {
                // On whole pixels of the board.
                Place.rect: view.placement.gallows.picture
                frame: view.board.gallowsClip.currentFrame
                playing: view.board.gallowsClip.playing
                stageStarts: view.board.gallowsStageStarts
                boardColor: Theme.background
                settled: view.settled
            }
            // The word just found, for a moment, where the gallows was wiped.
            // It takes no taps: a key under it plays the next word.
            BoardLabel {
                id: winNotice
                objectName: "winNotice"
                Place.rect: view.placement.gallows.rect
                visible: text !== ""
                text: view.board.winNotice.replace(" ", "\n")
                color: Theme.accent
                font.pixelSize: TextFit.pixelSize(text, Theme.displayFont, view.px(view.placement.head.round.fontSize * 1.6),
                                                  view.px(view.placement.head.round.minimumFontSize), width, height)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideNone
                Accessible.name: view.board.winNotice
            }
        }

        Item {
            objectName: "_wortContainer"
            y: view.placement.containers.word
            width: view.width
            visible: view.board.shown.containers

            Repeater {
                model: view.placement.word.slotRects
                delegate: Image {
                    required property rect modelData
                    objectName: "img"
                    Place.rect: modelData
                    source: "image://drawing/clips/img.svg"
                    sourceSize.width: Math.ceil(width)
                    sourceSize.height: Math.ceil(height)
                    fillMode: Image.Stretch
                }
            }
        }

        // What a screen reader says of the word: revealed letters and blanks.
        Item {
            objectName: "wordRow"
            Place.rect: view.placement.word.row
            visible: view.board.shown.containers && view.board.slotCount > 0
            Accessible.role: Accessible.StaticText
            Accessible.name: view.board.wordAccessibleName
        }

        // What a screen reader says after each guess: the focus comes here
        // (a reader speaks only what has the focus), also when it is here
        // already, as after a typed letter. The next letter is one move
        // away: Tab, Down or Right to the next key still shown after the one
        // just played, Left to the one before it.
        SpokenStatus {
            id: status
            objectName: "status"
            Place.rect: view.placement.word.row
            visible: view.board.shown.containers
            text: view.board.statusText
            Keys.onTabPressed: (event) => { event.accepted = view.moveFrom(view.board.lastPlayedKey, Board.Next) }
            Keys.onDownPressed: view.moveFrom(view.board.lastPlayedKey, Board.Next)
            Keys.onRightPressed: view.moveFrom(view.board.lastPlayedKey, Board.Next)
            Keys.onLeftPressed: view.moveFrom(view.board.lastPlayedKey, Board.Previous)
        }

        Item {
            objectName: "_uiContainer"
            Place.rect: view.placement.keyboard.rect
            visible: view.board.shown.keyboard

            Repeater {
                id: keys
                model: view.board.keys
                delegate: LetterKey {
                    id: letterKey
                    required property string clipName
                    required property rect rect
                    required property bool shown
                    objectName: clipName
                    Place.rect: rect
                    visible: shown
                    onTapped: view.board.tapKey(index)
                    // The arrows go through the keys as a grid.
                    Keys.onLeftPressed: view.moveFrom(letterKey.index, Board.Previous)
                    Keys.onRightPressed: view.moveFrom(letterKey.index, Board.Next)
                    // Up from the top row goes back to the status.
                    Keys.onUpPressed: if (!view.moveFrom(letterKey.index, Board.Up)) status.current.forceActiveFocus()
                    Keys.onDownPressed: view.moveFrom(letterKey.index, Board.Down)
                    Keys.onPressed: (event) => {
                        if (event.key === Qt.Key_Home)
                            event.accepted = view.moveFrom(letterKey.index, Board.First)
                        else if (event.key === Qt.Key_End)
                            event.accepted = view.moveFrom(letterKey.index, Board.Last)
                        else
                            event.accepted = false
                    }
                }
            }
        }

        // "Pistas": a letter for a miss, where the keys' last row leaves room.
        GameButton {
            id: pistaBtn
            objectName: "pistaBtn"
            Place.rect: view.placement.keyboard.hint
            visible: view.board.hintShown
            enabled: view.board.hintOffered
            text: "Pista"
            padding: 0
            onClicked: view.board.takeHint()
            contentItem: Text {
                text: pistaBtn.text
                color: Theme.label
                opacity: pistaBtn.enabled ? 1 : 0.45
                font.family: Theme.displayFont
                font.pixelSize: TextFit.pixelSize(text, Theme.displayFont, Math.max(1, 0.5 * pistaBtn.height), 1,
                                                  0.8 * pistaBtn.width)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                Accessible.ignored: true
            }
            background: Rectangle {
                radius: height / 4
                color: pistaBtn.down ? Qt.rgba(1, 1, 1, 0.15) : "transparent"
                border.color: Theme.chalk
                border.width: Math.max(2, Math.round(height / 24))
                opacity: pistaBtn.enabled ? 0.9 : 0.35
            }
        }

        BoardLabel {
            id: message
            objectName: "message"
            // Its height is its text's own.
            readonly property rect r: view.placement.message.rect
            x: r.x; y: r.y; width: r.width
            visible: text !== ""
            text: view.board.message
            font.pixelSize: view.px(view.placement.message.fontSize)
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            horizontalAlignment: Text.AlignHCenter
        }
        PictureOf { of: message; stage: view.lastPictureStage }
    }
}
