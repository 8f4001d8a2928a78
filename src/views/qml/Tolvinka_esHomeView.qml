import QtQuick
import QtQuick.Controls
import Ahorcado

// The home screen: the game's picture, the five ways into the game and the
// social page. A column when the device is upright, a row when it lies.
ScreenPage {
    id: page

    readonly property var entries: [
        { name: "playButton", text: "Jugar", icon: "Play", act: function() { page.screen.play() } },
        { name: "twoPlayerButton", text: "Dos jugadores", icon: "2spieler", act: function() { page.screen.twoPlayers() } },
        { name: "statisticsButton", text: "Estadística", icon: "statistik", act: function() { page.screen.statistics() } },
        { name: "categoriesButton", text: "Categorías", icon: "eigene", act: function() { page.screen.categories() } },
        { name: "settingsButton", text: "Configuración", icon: "settings", act: function() { page.screen.settings() } }
    ]
    // The pictures are PNGs the build renders from the SVG drawings at 1 to 4
    // times the size they are shown at; the screen's pixel ratio picks the set.
    readonly property string pictures: "qrc:/pictures/" + Math.min(4, Math.max(1, Math.ceil(Screen.devicePixelRatio))) + "x/"
    readonly property int iconSize: landscape ? 72 : 44
    // Lying, the five tiles share what the two pictures leave, so the row
    // fits a tablet; on a small phone turned sideways it scrolls.
    readonly property int buttonWidth: landscape
        ? Math.max(120, Math.min(170, (width - 32 - myImage.w - 96 - 6 * vgroup1.spacing) / 5))
        : Math.min(width - 64, 420)
    readonly property int buttonHeight: landscape ? 150 : 68

    Flickable {
        id: area
        objectName: "homeScroll"
        anchors.fill: parent
        contentWidth: Math.max(width, vgroup1.width + 32)
        contentHeight: Math.max(height, vgroup1.height + 32)
        flickableDirection: page.landscape ? Flickable.HorizontalFlick : Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollIndicator.vertical: ScrollIndicator { Accessible.ignored: true }
        ScrollIndicator.horizontal: ScrollIndicator { Accessible.ignored: true }

        Grid {
            id: vgroup1
            objectName: "vgroup1"
            // The group is a column in "portrait" and a row in "landscape".
            readonly property string state: page.landscape ? "landscape" : "portrait"
            columns: page.landscape ? children.length : 1
            spacing: page.landscape ? 20 : 14
            horizontalItemAlignment: Grid.AlignHCenter
            verticalItemAlignment: Grid.AlignVCenter
            x: Math.max(16, (area.width - width) / 2)
            y: Math.max(16, (area.height - height) / 2)

            Image {
                id: myImage
                objectName: "myImage"
                source: page.pictures + "test.png"
                readonly property real w: page.landscape ? Math.min(320, page.width * 0.3) : Math.min(page.width - 48, 480)
                width: w
                height: w / 2
                sourceSize.width: width
                sourceSize.height: height
                fillMode: Image.PreserveAspectFit
                Accessible.role: Accessible.Graphic
                Accessible.name: "Ahorcado"
            }

            Repeater {
                model: page.entries
                delegate: Button {
                    id: button
                    required property var modelData
                    objectName: modelData.name
                    width: page.buttonWidth
                    height: page.buttonHeight
                    text: modelData.text
                    icon.source: page.pictures + modelData.icon + "-" + page.iconSize + ".png"
                    icon.color: "transparent"
                    icon.width: page.iconSize
                    icon.height: page.iconSize
                    display: page.landscape ? AbstractButton.TextUnderIcon : AbstractButton.TextBesideIcon
                    font.family: Theme.displayFont
                    font.pixelSize: page.landscape ? 19 : 28
                    horizontalPadding: page.landscape ? 4 : 12
                    palette.buttonText: Theme.label
                    background: SolidButtonSkin {}
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData.text
                    onClicked: modelData.act()
                }
            }

            Image {
                id: fb
                objectName: "fb"
                source: page.pictures + "fb-" + width + ".png"
                width: page.landscape ? 96 : 80
                height: width
                sourceSize.width: width
                sourceSize.height: height
                Accessible.role: Accessible.Link
                Accessible.name: "Página social"
                Accessible.onPressAction: page.screen.socialPage()
                TapHandler { onTapped: page.screen.socialPage() }
            }
        }
    }
}
