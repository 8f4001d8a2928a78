// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Ahorcado.Ui
import Ahorcado.Views

// The day's summary: the result, the word, the streaks and "Compartir". One
// column upright; lying, the lines beside the misses and the button. The
// area scrolls should a window ever be smaller than both.
ScreenPage {
    id: page
    readonly property DailySummaryScreen screen: frame as DailySummaryScreen
    arrivalItem: result

    readonly property bool wide: page.screen.wide
    readonly property real margin: 12 * page.unit
    readonly property real gap: 16 * page.unit
    // On a short window the texts give way a little before the area scrolls.
    readonly property real textScale: Math.max(0.8, Math.min(1, area.height / page.unit / (wide ? 280 : 420)))
    readonly property real columnWidth: wide ? Math.min((page.width - 2 * margin - gap) / 2, 420 * page.unit)
                                             : Math.min(page.width - 2 * margin, 480 * page.unit)
    // The height the lines leave is shared out between them, so that the
    // summary spreads over a tall screen rather than sitting in its middle.
    readonly property real linesHeight: tagLbl.height + ergebnisLbl.height + wortLbl.height + rachaLbl.height
                                        + besteRachaLbl.height
    readonly property real spare: area.height - 2 * margin - linesHeight - (wide ? 0 : gap + side.height)
    readonly property real lineGap: Math.max(8 * page.unit, Math.min(40 * page.unit, spare / (wide ? 6 : 8)))

    component Line: Text {
        width: page.columnWidth
        color: Theme.label
        font.family: Theme.textFont
        font.pixelSize: Theme.bodySize * page.textScale * page.unit
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Flickable {
        id: area
        objectName: "summaryScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, content.height + 2 * page.margin)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        // What a screen reader says on arrival: the whole summary. First, so
        // that Tab goes on from it to the button.
        Item {
            id: result
            objectName: "result"
            x: content.x + lines.x
            y: content.y + lines.y
            width: lines.width
            height: lines.height
            activeFocusOnTab: true
            Accessible.role: Accessible.StaticText
            Accessible.name: page.screen.spokenResult
            Accessible.focusable: true
            FocusRing {}
        }

        Grid {
            id: content
            columns: page.wide ? 2 : 1
            columnSpacing: page.gap
            rowSpacing: page.gap
            verticalItemAlignment: Grid.AlignVCenter
            anchors.centerIn: parent

            Column {
                id: lines
                spacing: page.lineGap

                Line {
                    id: tagLbl
                    objectName: "tagLbl"
                    text: page.screen.dateText
                    color: Theme.accent
                }
                Line {
                    id: ergebnisLbl
                    objectName: "ergebnisLbl"
                    text: page.screen.resultText
                    font.family: Theme.displayFont
                    font.pixelSize: 30 * page.textScale * page.unit
                }
                Line {
                    id: wortLbl
                    objectName: "wortLbl"
                    text: page.screen.wordText
                }
                Line {
                    id: rachaLbl
                    objectName: "rachaLbl"
                    text: page.screen.streakText
                    font.family: Theme.displayFont
                    font.pixelSize: 26 * page.textScale * page.unit
                }
                Line {
                    id: besteRachaLbl
                    objectName: "besteRachaLbl"
                    text: page.screen.bestStreakText
                }
            }

            Column {
                id: side
                spacing: 12 * page.unit

                Line {
                    objectName: "fallosLbl"
                    text: page.screen.missesText
                    // Ten squares on one line, set smaller where the column is narrow.
                    wrapMode: Text.NoWrap
                    font.pixelSize: TextFit.pixelSize(text, Theme.textFont, 26 * page.textScale * page.unit,
                                                      Theme.fittedFloor, width)
                    // The result says it in words.
                    Accessible.ignored: true
                }
                GameButton {
                    id: compartir
                    objectName: "compartir"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(page.columnWidth, 260 * page.unit)
                    height: 52 * page.unit
                    visible: page.screen.played
                    text: "Compartir"
                    font.family: Theme.displayFont
                    font.pixelSize: 24 * page.textScale * page.unit
                    background: SolidButtonSkin {}
                    contentItem: Text {
                        text: compartir.text
                        font: compartir.font
                        color: Theme.label
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    onClicked: page.screen.share()
                }
                Line {
                    id: notice
                    objectName: "notice"
                    visible: text.length > 0
                    text: page.screen.notice
                    color: Theme.accent
                    font.pixelSize: 16 * page.unit
                    // Said as the result went out; Tab passes it while it is hidden.
                    activeFocusOnTab: true
                    Accessible.focusable: true
                    onTextChanged: if (text.length > 0) notice.forceActiveFocus()
                    FocusRing {}
                }
            }
        }

    }
}
