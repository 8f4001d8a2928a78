// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Ahorcado.Ui
import Ahorcado.Views

// The statistics: the chart of games played, won and lost (StatisticsChart.qml)
// fills the first screenful as it always has; below it, reached by scrolling,
// each category played and the words that beat the player. The screen read
// the counts; the page draws them.
ScreenPage {
    id: page
    readonly property StatisticsScreen screen: frame as StatisticsScreen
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

    // A list below the chart: its heading, its lines, and one stop of Tab
    // that says it all; taking the focus brings it into view.
    component FiguresList: Item {
        id: list
        required property string heading
        required property list<statisticsLine> lines
        required property string empty
        required property string spoken
        width: below.width
        height: column.height
        activeFocusOnTab: true
        Accessible.role: Accessible.StaticText
        Accessible.name: list.spoken
        Accessible.focusable: true
        onActiveFocusChanged: if (activeFocus) area.show(list)
        FocusRing {}

        Column {
            id: column
            width: list.width
            spacing: 6 * page.unit
            Text {
                width: list.width
                text: list.heading
                color: Theme.accent
                font.family: Theme.displayFont
                font.pixelSize: Theme.titleSize * page.unit
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
            Text {
                width: list.width
                visible: list.lines.length === 0
                text: list.empty
                color: Theme.label
                font.family: Theme.textFont
                font.pixelSize: 16 * page.unit
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
            Repeater {
                model: list.lines
                delegate: Column {
                    id: line
                    required property statisticsLine modelData
                    width: list.width
                    Text {
                        width: line.width
                        text: line.modelData.title
                        color: Theme.label
                        font.family: Theme.textFont
                        font.pixelSize: Theme.bodySize * page.unit
                        wrapMode: Text.Wrap
                        Accessible.ignored: true
                    }
                    Text {
                        width: line.width
                        text: line.modelData.detail
                        color: Theme.chalk
                        opacity: 0.85
                        font.family: Theme.textFont
                        font.pixelSize: 16 * page.unit
                        wrapMode: Text.Wrap
                        Accessible.ignored: true
                    }
                }
            }
        }
    }

    Flickable {
        id: area
        objectName: "statisticsScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: chartRoom.height + below.height + 24 * page.unit
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollIndicator.vertical: ScrollIndicator { Accessible.ignored: true }

        // The chart taking the focus (on arrival, by Shift+Tab) shows it whole.
        Connections {
            target: page.Window.window
            function onActiveFocusItemChanged() {
                if (chart.item !== null && page.Window.activeFocusItem === chart.item)
                    area.contentY = 0
            }
        }

        // Scrolls just far enough that `item` is in view.
        function show(item: Item) {
            const top = item.mapToItem(area.contentItem, 0, 0).y
            if (top < area.contentY)
                area.contentY = top
            else if (top + item.height > area.contentY + area.height)
                area.contentY = Math.min(top + item.height - area.height, area.contentHeight - area.height)
        }

        Item {
            id: chartRoom
            width: area.width
            height: area.height
            Loader {
                id: chart
                anchors.centerIn: parent
                onLoaded: if (page.StackView.status === StackView.Active) page.arrive()
            }
        }

        Column {
            id: below
            y: chartRoom.height
            x: (area.width - width) / 2
            width: Math.min(area.width - 32 * page.unit, 640 * page.unit)
            spacing: 24 * page.unit

            FiguresList {
                objectName: "categoryFigures"
                heading: "Por categoría"
                lines: page.screen.categories
                empty: "Aún no hay partidas en ninguna categoría"
                spoken: page.screen.categoriesSummary
            }
            FiguresList {
                objectName: "lostWords"
                heading: "Palabras que se te resistieron"
                lines: page.screen.lostWords
                empty: "Ninguna por ahora"
                spoken: page.screen.lostWordsSummary
            }
        }
    }
}
