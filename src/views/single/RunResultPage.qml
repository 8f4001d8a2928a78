pragma ComponentBehavior: Bound

import QtQuick
import Ahorcado

// The end of a lost run: time, games won and the record, then the ways on.
ScreenPage {
    id: page
    required property RunResultScreen screen

    ResultLayout {
        width: page.width
        height: page.height
        screen: page.screen
    }
}
