import QtQuick
import QtQuick.Controls
import Ahorcado

// Drawn once, out of sight beneath the pages, soon after start: one of each
// kind of thing the next screens draw (a list row with its picture, texts in
// both faces at the sizes of lists and bars, a chalk drawing), so that the
// first move to them finds the faces' glyphs, the pictures and the drawing
// programs made, rather than making them between the tap and its first frame.
// Nothing in it can be reached: no tap, no key, no screen reader; it goes
// once it has been drawn.
Item {
    id: rehearsal
    required property real unit

    enabled: false
    Accessible.ignored: true

    // Every letter and sign the game's texts use.
    readonly property string letters: "ABCDEFGHIJKLMNÑOPQRSTUVWXYZÁÉÍÓÚÜ abcdefghijklmnñopqrstuvwxyzáéíóúü 0123456789 ¿?¡!.,:;-()«»"

    Column {
        width: rehearsal.width
        CategoryRowDelegate {
            unit: rehearsal.unit
            picture: "image://drawing/icons/laender.svg"
            title: rehearsal.letters
            description: rehearsal.letters
            Accessible.ignored: true
        }
        Label {
            text: rehearsal.letters
            font.family: Theme.displayFont
            font.pixelSize: Theme.titleSize * rehearsal.unit
            Accessible.ignored: true
        }
        Label {
            text: rehearsal.letters
            font.pixelSize: Theme.bodySize * rehearsal.unit
            Accessible.ignored: true
        }
        Gallows {
            frame: 95
            width: 250 * rehearsal.unit
            height: 230 * rehearsal.unit
            Accessible.ignored: true
        }
    }

    // Drawn once the window has shown two frames since: the first may have
    // been under way already, the second was made with it.
    property int framesShown: 0
    Connections {
        target: rehearsal.Window.window
        function onFrameSwapped() {
            if (++rehearsal.framesShown === 2)
                rehearsal.destroy()
        }
    }
}
