import QtQuick
import QtQuick.Controls

ApplicationWindow {
    width: 540
    height: 960
    visible: true
    color: "#004D40"

    StackView {
        anchors.fill: parent
        initialItem: Page {
            Button {
                anchors.centerIn: parent
                text: "Jugar"
            }
        }
    }
}
