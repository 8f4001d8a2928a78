// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Ahorcado.Ui
import Ahorcado.Views

// The home screen: the game's picture, the six ways into the game and the
// social page. A column when the device is upright, a row when it lies; the
// screen works out every place and size.
ScreenPage {
    id: page
    readonly property HomeScreen screen: frame as HomeScreen

    readonly property bool lying: page.screen.landscape
    readonly property bool tiles: page.screen.tiles
    arrivalItem: playButton

    // A button's face: the icon beside the caption, or above it on a tile.
    // The screen sets the six captions in one size that fits the widest.
    component TileContent: Item {
        id: tile
        property url icon
        property string text
        property font font
        property real spacing
        property real iconSize
        property bool above
        // Beside the icon the caption has the rest of the tile; the pair is
        // centred by the width the caption's text takes.
        readonly property real captionRoom: above ? width : width - iconSize - spacing

        Image {
            id: glyph
            source: tile.icon
            width: tile.iconSize
            height: tile.iconSize
            sourceSize.width: width
            sourceSize.height: height
            x: tile.above ? (tile.width - width) / 2 : (tile.width - width - tile.spacing - caption.contentWidth) / 2
            y: tile.above ? (tile.height - height - tile.spacing - caption.height) / 2 : (tile.height - height) / 2
        }
        // A plain Text: the style's Label adds only colours set here anyway.
        Text {
            id: caption
            text: tile.text
            font: tile.font
            color: Theme.label
            // Drawn from the font's glyphs at their size, not as distance
            // fields: the first frame then computes no field for each of the
            // captions' letters, a third of its drawing time. The captions
            // never turn or grow.
            renderType: Text.NativeRendering
            horizontalAlignment: tile.above ? Text.AlignHCenter : Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            width: tile.captionRoom
            height: tile.font.pixelSize * 1.4
            x: tile.above ? 0 : glyph.x + glyph.width + tile.spacing
            y: tile.above ? glyph.y + glyph.height + tile.spacing : (tile.height - height) / 2
        }
        // The software renderer draws letters this large from their outlines
        // in every frame; once the page stands, the caption is moved as a
        // picture instead.
        DrawnPicture {
            item: caption
            allowed: page.settled
        }
    }

    // One of the six ways into the game, at the place the screen gives
    // the `entry`th button.
    component HomeButton: GameButton {
        id: button
        required property int entry
        readonly property real size: page.screen.buttonFontSize
        Place.rect: page.screen.buttonRects[entry]
        font.family: Theme.displayFont
        font.pixelSize: Math.max(1, size)
        // At these sizes the outlines need no hinting, and reading a glyph
        // unhinted costs a fraction of it (twice over: to lay the caption out
        // and to draw it).
        font.hintingPreference: Font.PreferNoHinting
        horizontalPadding: page.screen.buttonPadding
        verticalPadding: 0
        spacing: page.screen.buttonSpacing
        background: SolidButtonSkin {}
        contentItem: TileContent {
            icon: page.screen.buttonIcon(button.entry)
            text: button.text
            font: button.font
            spacing: button.spacing
            iconSize: page.screen.buttonIconSize
            above: page.tiles
        }
        Accessible.role: Accessible.Button
        Accessible.name: button.text
    }

    Flickable {
        id: area
        objectName: "homeScroll"
        anchors.fill: parent
        // The screen makes the group fit; should a window ever be smaller,
        // the area scrolls.
        contentWidth: Math.max(width, vgroup1.x + vgroup1.width)
        contentHeight: Math.max(height, vgroup1.y + vgroup1.height)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Item {
            id: vgroup1
            objectName: "vgroup1"
            // The group is a column in "portrait" and a row in "landscape".
            readonly property string state: page.lying ? "landscape" : "portrait"
            Place.rect: page.screen.groupRect

            Image {
                id: myImage
                objectName: "myImage"
                Place.rect: page.screen.imageRect
                source: page.screen.imageSource
                sourceSize.width: width
                sourceSize.height: height
                fillMode: Image.PreserveAspectFit
                Accessible.role: Accessible.Graphic
                Accessible.name: "Ahorcado"
            }

            HomeButton { id: playButton; entry: 0; objectName: "playButton"; text: "Jugar"; onClicked: page.screen.play() }
            HomeButton { entry: 1; objectName: "twoPlayerButton"; text: "Dos jugadores"; onClicked: page.screen.twoPlayers() }
            HomeButton { entry: 2; objectName: "statisticsButton"; text: "Estadística"; onClicked: page.screen.statistics() }
            HomeButton { entry: 3; objectName: "categoriesButton"; text: "Categorías"; onClicked: page.screen.categories() }
            HomeButton { entry: 4; objectName: "settingsButton"; text: "Configuración"; onClicked: page.screen.settings() }
            HomeButton { entry: 5; objectName: "dailyButton"; text: "Palabra del día"; onClicked: page.screen.dailyWord() }

            Image {
                id: fb
                objectName: "fb"
                Place.rect: page.screen.socialRect
                source: page.screen.socialSource
                sourceSize.width: width
                sourceSize.height: height
                Accessible.role: Accessible.Link
                Accessible.name: "Página social"
                function accessiblePressAction() { page.screen.socialPage() }
                TapHandler { onTapped: page.screen.socialPage() }
                activeFocusOnTab: true
                Keys.onSpacePressed: page.screen.socialPage()
                Keys.onReturnPressed: page.screen.socialPage()
                Keys.onEnterPressed: page.screen.socialPage()
                FocusRing {}
            }
        }
    }
}
