// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Ahorcado

// The statistics: the chart of games played, won and lost (StatisticsChart.qml).
// The screen read the counts; the chart draws them.
ScreenPage {
    id: page
    required property StatisticsScreen screen
    arrivalItem: chart.item as Item

    // Qt Charts paints a chart on this thread, into a picture as large as
    // the chart, which would hold back the tap's first frame by as much
    // again as the rest of the page. So the chart is made once the page has
    // been shown, while it is still sliding in.
    FrameWait {
        item: page
        running: chart.status === Loader.Null
        onDone: chart.setSource("StatisticsChart.qml", {
            screen: page.screen,
            unit: Qt.binding(() => page.unit),
            room: Qt.binding(() => Qt.size(chart.parent.width, chart.parent.height)),
            wide: Qt.binding(() => page.width > 700 * page.unit)
        })
    }
    Loader {
        id: chart
        anchors.centerIn: parent
        onLoaded: if (page.StackView.status === StackView.Active) page.arrive()
    }
}
