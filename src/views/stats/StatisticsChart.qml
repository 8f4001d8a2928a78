// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound

import QtQuick
import QtCharts
import Ahorcado.Ui
import Ahorcado.Views

// The statistics' chart: one column for each of games played, won and lost,
// in chalk on the green board. Made by the statistics page once the page has
// been shown (StatisticsPage.qml).
ChartView {
    id: chart
    objectName: "columnchart1"
    width: Math.min(room.width - 16 * chart.unit, 960 * chart.unit)
    height: Math.min(room.height - 24 * chart.unit, Math.max(width * 1.35, 320 * chart.unit))

    // The page's: its screen, its unit, the room it has for the chart and
    // whether it is wide.
    required property StatisticsScreen screen
    required property real unit
    required property size room
    required property bool wide

    readonly property list<statisticsColumn> items: chart.screen.items
    // The chart takes the columns' names and heights as lists of their own.
    // On a narrow screen each name takes two lines, so none is cut short.
    function columnNames(): list<string> {
        const names = []
        for (let i = 0; i < items.length; ++i)
            names.push(wide ? items[i].name : "<center>" + items[i].name.replace(" ", "<br>") + "</center>")
        return names
    }
    function columnCounts(): list<real> {
        const heights = []
        for (let i = 0; i < items.length; ++i)
            heights.push(items[i].count)
        return heights
    }
    readonly property real labelSize: (wide ? 20 : 18) * unit
    function faintChalk(alpha: real): color { return Qt.rgba(Theme.chalk.r, Theme.chalk.g, Theme.chalk.b, alpha) }
    readonly property font valueFont: Qt.font({ family: Theme.displayFont, pixelSize: labelSize + 6 * unit, bold: true })
    readonly property font axisFont: Qt.font({ family: Theme.textFont, pixelSize: labelSize - 2 * unit })

    // The axis' labels are the page's own (the chart's would write counts
    // beyond 2^31 wrongly): room for the widest of them left of the plot.
    Column {
        id: axisMeasure
        visible: false
        Repeater {
            model: chart.screen.axisLabels
            delegate: Text {
                required property string modelData
                text: modelData
                font: chart.axisFont
            }
        }
    }
    readonly property real axisLabelWidth: axisMeasure.implicitWidth

    antialiasing: true
    backgroundColor: "transparent"
    plotAreaColor: Qt.rgba(1, 1, 1, 0.04)
    backgroundRoundness: 0
    dropShadowEnabled: false
    legend.visible: false
    animationOptions: ChartView.NoAnimation
    margins { left: chart.axisLabelWidth + 16 * chart.unit; right: 16 * chart.unit; top: 24 * chart.unit; bottom: 8 * chart.unit }

    Accessible.role: Accessible.Chart
    Accessible.name: chart.screen.summary
    // The chart is what the screen shows: a reader starts on its summary.
    activeFocusOnTab: true
    Accessible.focusable: true
    FocusRing {}

    BarSeries {
        barWidth: 0.62
        // The values are drawn by the page, as the chart would round them.
        labelsVisible: false

        axisX: BarCategoryAxis {
            categories: chart.columnNames()
            labelsColor: Theme.chalk
            labelsFont { family: Theme.textFont; pixelSize: chart.labelSize }
            // The chart underestimates the two-line names; there is room for them whole.
            truncateLabels: false
            color: chart.faintChalk(0.7)
            gridVisible: false
        }
        axisY: ValuesAxis {
            min: 0
            max: chart.screen.axisMax
            tickCount: chart.screen.axisTickCount
            labelsVisible: false
            minorGridVisible: false
            color: chart.faintChalk(0.7)
            gridLineColor: chart.faintChalk(0.18)
        }

        BarSet {
            label: "Partidas"
            values: chart.columnCounts()
            color: Qt.rgba(1.0, 0.835, 0.31, 0.85)
            borderColor: Theme.chalk
            borderWidth: 2 * chart.unit
        }
    }

    // The axis' labels, each beside its tick.
    Repeater {
        model: chart.screen.axisLabels
        delegate: Text {
            required property string modelData
            required property int index
            readonly property rect area: chart.plotArea
            x: area.x - width - 8 * chart.unit
            y: area.y + area.height * (1 - index / (chart.screen.axisTickCount - 1)) - height / 2
            text: modelData
            color: Theme.chalk
            font: chart.axisFont
            Accessible.ignored: true
        }
    }

    // Each column's count above it, an empty column's 0 included.
    Repeater {
        model: chart.screen.valueLabels
        delegate: Text {
            required property string modelData
            required property int index
            readonly property rect area: chart.plotArea
            objectName: "value" + index
            // As wide as its column's share of the plot: a long count is set smaller, never into the next.
            width: area.width / chart.screen.valueLabels.length - 4 * chart.unit
            x: area.x + area.width * (index + 0.5) / chart.screen.valueLabels.length - width / 2
            y: area.y + area.height * (1 - chart.screen.columnHeights[index]) - height - 4 * chart.unit
            text: modelData
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10 * chart.unit
            color: Theme.label
            font: chart.valueFont
            Accessible.ignored: true
        }
    }
}
