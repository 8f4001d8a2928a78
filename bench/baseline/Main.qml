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
                anchors.centerIn: parent
                text: "Jugar"
            }
        }
        pushEnter: Transition { XAnimator { from: stack.width; to: 0; duration: 260; easing.type: Easing.OutCubic } }
        pushExit: Transition { XAnimator { from: 0; to: -stack.width / 3; duration: 260; easing.type: Easing.OutCubic } }
    }

    Component {
        id: emptyPage
        Page {}
    }
}
