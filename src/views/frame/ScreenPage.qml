import QtQuick
import QtQuick.Controls
import Ahorcado

// The frame every screen page shares: the green background and, for screens
// that show one, the action bar. The screen object holds the state.
Page {
    id: page
    required property QtObject screen
    readonly property real s: screen ? screen.scaleFactor : 1
    // Pixels per device-independent point, for what the page sizes itself.
    readonly property real dp: screen ? screen.dp : 1
    readonly property bool landscape: width > height

    objectName: screen ? screen.objectName : ""
    padding: 0
    // Screens without a bar keep a technical title; readers hear the game's name.
    Accessible.role: Accessible.Pane
    Accessible.name: screen && screen.actionBarVisible ? screen.title : "Ahorcado"
    background: Rectangle { color: Theme.background }
    // The screen object outlives its page, never the other way round.
    Component.onDestruction: App.stack.release(screen)
    // Only screens that show an action bar make one.
    header: Loader {
        active: page.screen !== null && page.screen.actionBarVisible
        visible: active
        sourceComponent: ActionBar {
            title: page.screen.title
            dp: page.dp
            implicitHeight: page.screen.actionBarHeight
            onBack: page.screen.actionBarBack()
        }
    }
}
