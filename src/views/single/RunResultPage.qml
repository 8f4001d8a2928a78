pragma ComponentBehavior: Bound

import QtQuick
import Ahorcado

// The end of a lost run: time, games won and the record, then the ways on.
ScreenPage {
    id: page
    required property RunResultScreen screen
    arrivalItem: results.resultItem

    ResultLayout {
        id: results
        width: page.width
        height: page.height
        screen: page.screen
        settled: page.settled
    }
}
