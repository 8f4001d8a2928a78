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
    function columnCounts(): list<real> {
        const heights = []
        for (let i = 0; i < items.length; ++i)
            heights.push(items[i].count)
        return heights
    }
    readonly property bool wide: width > 700 * unit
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
            model: page.screen.axisLabels
            delegate: Text {
                required property string modelData
                text: modelData
                font: page.axisFont
            }
        }
    }
    readonly property real axisLabelWidth: axisMeasure.implicitWidth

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
        margins { left: page.axisLabelWidth + 16 * page.unit; right: 16 * page.unit; top: 24 * page.unit; bottom: 8 * page.unit }

        Accessible.role: Accessible.Chart
        Accessible.name: page.screen.summary
        // The chart is what the screen shows: a reader starts on its summary.
        activeFocusOnTab: true
        Accessible.focusable: true
        FocusRing {}

        BarSeries {
            barWidth: 0.62
            // The values are drawn by the page, as the chart would round them.
            labelsVisible: false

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
                labelsVisible: false
                minorGridVisible: false
                color: page.faintChalk(0.7)
                gridLineColor: page.faintChalk(0.18)
            }

            BarSet {
                label: "Partidas"
                values: page.columnCounts()
                color: Qt.rgba(1.0, 0.835, 0.31, 0.85)
                borderColor: Theme.chalk
                borderWidth: 2 * page.unit
            }
        }

        // The axis' labels, each beside its tick.
        Repeater {
            model: page.screen.axisLabels
            delegate: Text {
                required property string modelData
                required property int index
                readonly property rect area: columnchart1.plotArea
                x: area.x - width - 8 * page.unit
                y: area.y + area.height * (1 - index / (page.screen.axisTickCount - 1)) - height / 2
                text: modelData
                color: Theme.chalk
                font: page.axisFont
                Accessible.ignored: true
            }
        }

        // Each column's count above it, an empty column's 0 included.
        Repeater {
            model: page.screen.valueLabels
            delegate: Text {
                required property string modelData
                required property int index
                readonly property rect area: columnchart1.plotArea
                objectName: "value" + index
                // As wide as its column's share of the plot: a long count is set smaller, never into the next.
                width: area.width / page.screen.valueLabels.length - 4 * page.unit
                x: area.x + area.width * (index + 0.5) / page.screen.valueLabels.length - width / 2
                y: area.y + area.height * (1 - page.screen.columnHeights[index]) - height - 4 * page.unit
                text: modelData
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 10 * page.unit
                color: Theme.label
                font: page.valueFont
                Accessible.ignored: true
            }
        }
    }
}
