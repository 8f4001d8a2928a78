pragma ComponentBehavior: Bound

import QtQuick
import QtCharts
import Ahorcado

// The statistics: one column for each of games played, won and lost, in
// chalk on the green board. The screen read the counts; the page draws them.
ScreenPage {
    id: page
    required property StatisticsScreen screen
    arrivalItem: columnchart1

    readonly property list<statisticsColumn> items: page.screen.items
    // The chart takes the columns' names and heights as lists of their own.
    // On a narrow screen each name takes two lines, so none is cut short.
    function columnNames(): list<string> {
        const names = []
        for (let i = 0; i < items.length; ++i)
            names.push(wide ? items[i].name : "<center>" + items[i].name.replace(" ", "<br>") + "</center>")
        return names
    }
    function columnHeights(): list<real> {
        const heights = []
        for (let i = 0; i < items.length; ++i)
            heights.push(items[i].count)
        return heights
    }
    readonly property bool wide: width > 700 * unit
    readonly property real labelSize: (wide ? 20 : 18) * unit
    function faintChalk(alpha: real): color { return Qt.rgba(Theme.chalk.r, Theme.chalk.g, Theme.chalk.b, alpha) }
    readonly property font valueFont: Qt.font({ family: Theme.displayFont, pixelSize: labelSize + 6 * unit, bold: true })

    ChartView {
        id: columnchart1
        objectName: "columnchart1"
        anchors.centerIn: parent
        width: Math.min(parent.width - 16 * page.unit, 960 * page.unit)
        height: Math.min(parent.height - 24 * page.unit, Math.max(width * 1.35, 320 * page.unit))

        antialiasing: true
        backgroundColor: "transparent"
        plotAreaColor: Qt.rgba(1, 1, 1, 0.04)
        backgroundRoundness: 0
        dropShadowEnabled: false
        legend.visible: false
        animationOptions: ChartView.NoAnimation
        margins { left: 8 * page.unit; right: 16 * page.unit; top: 24 * page.unit; bottom: 8 * page.unit }

        Accessible.role: Accessible.Chart
        Accessible.name: page.screen.summary
        // The chart is what the screen shows: a reader starts on its summary.
        activeFocusOnTab: true
        Accessible.focusable: true
        FocusRing {}

        BarSeries {
            barWidth: 0.62
            labelsVisible: true
            labelsPosition: AbstractBarSeries.LabelsOutsideEnd
            // Whole counts in full, never in exponent form.
            labelsPrecision: 18

            axisX: BarCategoryAxis {
                categories: page.columnNames()
                labelsColor: Theme.chalk
                labelsFont { family: Theme.textFont; pixelSize: page.labelSize }
                // The chart underestimates the two-line names; there is room for them whole.
                truncateLabels: false
                color: page.faintChalk(0.7)
                gridVisible: false
            }
            axisY: ValuesAxis {
                min: 0
                max: page.screen.axisMax
                tickCount: page.screen.axisTickCount
                labelFormat: "%d"
                minorGridVisible: false
                labelsColor: Theme.chalk
                labelsFont { family: Theme.textFont; pixelSize: page.labelSize - 2 * page.unit }
                color: page.faintChalk(0.7)
                gridLineColor: page.faintChalk(0.18)
            }

            BarSet {
                label: "Partidas"
                values: page.columnHeights()
                color: Qt.rgba(1.0, 0.835, 0.31, 0.85)
                borderColor: Theme.chalk
                borderWidth: 2 * page.unit
                labelColor: Theme.label
                labelFont: page.valueFont
            }
        }

        // The chart draws no label on an empty column; a player still wants to read its 0.
        Repeater {
            model: page.items
            delegate: Text {
                required property statisticsColumn modelData
                required property int index
                readonly property rect area: columnchart1.plotArea
                visible: modelData.count === 0
                x: area.x + area.width * (index + 0.5) / page.items.length - width / 2
                y: area.y + area.height - height - 4 * page.unit
                text: "0"
                color: Theme.label
                font: page.valueFont
                Accessible.ignored: true
            }
        }
    }
}
