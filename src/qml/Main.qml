import QtQuick
import QtQuick.Controls
import Ahorcado

// The window stands for the device's full screen. Its StackView mirrors the
// game's screen stack: one page per screen object.
ApplicationWindow {
    id: window
    required property int deviceWidth
    required property int deviceHeight

    width: deviceWidth
    height: deviceHeight
    visible: true
    title: "Ahorcado"
    color: Theme.background
    font.family: Theme.textFont

    // A turn of the device changes width and height one after the other; the
    // game hears of the new screen once, whole.
    onWidthChanged: metricsSync.restart()
    onHeightChanged: metricsSync.restart()
    Timer {
        id: metricsSync
        interval: 0
        onTriggered: App.metrics.setSize(window.width, window.height)
    }

    function pageUrl(screen) { return Qt.resolvedUrl(screen.pageName + ".qml") }

    StackView {
        id: stackView
        objectName: "screenStack"
        Accessible.role: Accessible.LayeredPane
        Accessible.name: "Pantallas"
        anchors.fill: parent
        focus: true
        // The rating prompt owns the screen while it is open: no tap and no
        // key reaches a screen, not even one opened under the prompt.
        enabled: !App.rating.dialogVisible
        onEnabledChanged: if (enabled) forceActiveFocus()

        readonly property int slide: 260
        pushEnter: Transition { XAnimator { from: stackView.width; to: 0; duration: stackView.slide; easing.type: Easing.OutCubic } }
        pushExit: Transition { XAnimator { from: 0; to: -stackView.width / 3; duration: stackView.slide; easing.type: Easing.OutCubic } }
        popEnter: Transition { XAnimator { from: -stackView.width / 3; to: 0; duration: stackView.slide; easing.type: Easing.OutCubic } }
        popExit: Transition { XAnimator { from: 0; to: stackView.width; duration: stackView.slide; easing.type: Easing.OutCubic } }
        // A screen that replaces itself slides away to the left.
        replaceEnter: Transition { XAnimator { from: stackView.width; to: 0; duration: stackView.slide; easing.type: Easing.OutCubic } }
        replaceExit: Transition { XAnimator { from: 0; to: -stackView.width; duration: stackView.slide; easing.type: Easing.OutCubic } }
    }

    // Pages now say when a removed screen may go.
    Component.onCompleted: App.stack.setHostAttached(true)

    Connections {
        target: App.stack
        function onOpened(screen) {
            // The first screen is simply there; later ones slide in.
            stackView.push(window.pageUrl(screen), { screen: screen },
                           App.animated && stackView.depth > 0 ? StackView.PushTransition : StackView.Immediate)
        }
        function onReplaced(screen) {
            if (stackView.depth === 0)
                stackView.push(window.pageUrl(screen), { screen: screen }, StackView.Immediate)
            else
                stackView.replace(window.pageUrl(screen), { screen: screen },
                                  App.animated ? StackView.ReplaceTransition : StackView.Immediate)
        }
        function onWentBack() {
            stackView.pop(App.animated ? StackView.PopTransition : StackView.Immediate)
        }
    }

    // The device's back key; on the desktop, Escape.
    Shortcut {
        sequences: ["Esc", "Back"]
        onActivated: App.stack.backKey()
    }

    // Made only when the rating service asks, so start-up does not pay for it.
    Loader {
        active: App.rating.dialogVisible
        anchors.fill: parent
        sourceComponent: RatingDialog {}
    }
}
