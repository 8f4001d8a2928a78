// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Ahorcado.Ui
import Ahorcado.Views

// The settings: the sound switch, centred below the action bar, and the play
// options' switches under it, where the screen puts them. The screen
// decides; the page shows its frames.
ScreenPage {
    id: page
    readonly property SettingsScreen screen: frame as SettingsScreen
    arrivalItem: soundAnAus

    Item {
        id: container
        objectName: "container"
        anchors.fill: parent

        // The sound switch, drawn as the two-frame switch clip.
        SettingSwitch {
            id: soundAnAus
            objectName: "soundAnAus"
            readonly property int frame: page.screen.soundFrame

            // The clip is there once the screen has set its frame.
            visible: frame > 0
            Place.rect: page.screen.toggleRect
            focus: true
            text: "Sonido"
            on: page.screen.soundOn
            onFlip: page.screen.toggleSound()

            indicator: Image {
                width: soundAnAus.width
                height: soundAnAus.height
                source: soundAnAus.frame === 1 ? "image://drawing/clips/soundAnAus_on.svg"
                                               : "image://drawing/clips/soundAnAus_off.svg"
                sourceSize.width: width
                sourceSize.height: height
            }
            contentItem: Item {}
        }

        // A play option: a setting switch as the sound's is, drawn as a
        // smaller switch with its name and what it does beside it; the
        // whole row takes the tap.
        component OptionSwitch: SettingSwitch {
            id: option
            required property string description
            required property rect r

            visible: page.screen.soundFrame > 0
            Place.rect: r
            Accessible.description: option.description

            indicator: Image {
                Place.rect: page.screen.optionSwitchRect
                source: option.on ? "image://drawing/clips/schalter_on.svg" : "image://drawing/clips/schalter_off.svg"
                sourceSize.width: Math.ceil(width)
                sourceSize.height: Math.ceil(height)
            }
            contentItem: Item {
                Text {
                    Place.rect: page.screen.optionNameRect
                    text: option.text
                    color: Theme.label
                    font.family: Theme.textFont
                    font.bold: true
                    font.pixelSize: TextFit.pixelSize(text, Theme.textFont, Math.max(1, page.screen.optionNameSize),
                                                      Math.max(1, page.screen.optionSmallestSize), width)
                    verticalAlignment: Text.AlignVCenter
                    Accessible.ignored: true
                }
                Text {
                    Place.rect: page.screen.optionTextRect
                    text: option.description
                    color: Theme.label
                    font.family: Theme.textFont
                    font.pixelSize: TextFit.pixelSize(text, Theme.textFont, Math.max(1, page.screen.optionTextSize),
                                                      Math.max(1, page.screen.optionSmallestSize), width)
                    verticalAlignment: Text.AlignVCenter
                    Accessible.ignored: true
                }
            }
        }

        OptionSwitch {
            objectName: "tildesFlexibles"
            text: page.screen.optionNames[0]
            description: page.screen.optionDescriptions[0]
            on: page.screen.lenientAccents
            r: page.screen.accentsRowRect
            onFlip: page.screen.toggleLenientAccents()
        }
        OptionSwitch {
            objectName: "pistas"
            text: page.screen.optionNames[1]
            description: page.screen.optionDescriptions[1]
            on: page.screen.hintsOn
            r: page.screen.hintsRowRect
            onFlip: page.screen.toggleHints()
        }
    }
}
