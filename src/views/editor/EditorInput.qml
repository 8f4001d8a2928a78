// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Ahorcado.Ui
import Ahorcado.Views

// What the three input screens share: a text input that takes only the
// letters allowed (the screen's filter mends typed and pasted text alike),
// the picture that saves, and the notice shown once a text is refused.
Item {
    id: form
    required property EditorInputScreen screen
    property string inputName
    property string accessibleName
    property int inputMethodHints: Qt.ImhNone

    anchors.fill: parent

    function submit() {
        // A word still being composed by the on-screen keyboard counts too.
        form.screen.commitTyping()
        form.screen.save(input.text)
    }

    Component.onCompleted: {
        if (form.screen.initialText.length > 0)
            input.text = form.screen.initialText
        input.forceActiveFocus()
    }

    // Placed where the screen works out, across the screen.
    TextField {
        id: input
        objectName: form.inputName
        Place.rect: form.screen.inputRect
        focus: true
        validator: form.screen.inputFilter
        inputMethodHints: form.inputMethodHints
        placeholderText: form.accessibleName
        placeholderTextColor: Theme.placeholder
        color: Theme.label
        selectionColor: Theme.accent
        selectedTextColor: Theme.background
        font.family: Theme.textFont
        font.pixelSize: Math.max(1, form.screen.inputFontSize)
        leftPadding: form.screen.inputPadding
        rightPadding: leftPadding
        verticalAlignment: TextInput.AlignVCenter
        background: Rectangle {
            radius: 10 * form.screen.unit
            color: Qt.rgba(0, 0, 0, 0.18)
            border.width: input.activeFocus ? 2 : 1
            border.color: input.activeFocus ? Theme.accent : Qt.rgba(1, 1, 1, 0.45)
        }
        Accessible.role: Accessible.EditableText
        Accessible.name: form.accessibleName
        onAccepted: form.submit()
        FocusRing {}
    }

    Image {
        id: save
        objectName: "save"
        Place.rect: form.screen.saveRect
        source: "image://drawing/buttons/save.svg"
        sourceSize.width: width * 2
        sourceSize.height: height * 2
        scale: saveTap.pressed ? 0.92 : 1
        Accessible.role: Accessible.Button
        Accessible.name: "Guardar"
        function accessiblePressAction() { form.submit() }
        TapHandler {
            id: saveTap
            onTapped: form.submit()
        }
        activeFocusOnTab: true
        Keys.onSpacePressed: form.submit()
        Keys.onReturnPressed: form.submit()
        Keys.onEnterPressed: form.submit()
        FocusRing {}
    }

    Label {
        id: vorhanden
        objectName: "vorhanden"
        readonly property rect r: form.screen.noticeRect
        x: r.x; y: r.y; width: r.width; height: Math.max(r.height, implicitHeight)
        visible: form.screen.noticeVisible
        text: form.screen.noticeText
        wrapMode: Text.Wrap
        color: Theme.accent
        font.family: Theme.textFont
        font.pixelSize: Math.max(1, form.screen.noticeFontSize)
        verticalAlignment: Text.AlignVCenter
        // A refusal is said by taking the focus here; the typed text stays.
        activeFocusOnTab: visible
        Accessible.role: Accessible.StaticText
        Accessible.name: form.screen.spokenNotice
        Accessible.focusable: true
        FocusRing {}
    }

    Connections {
        target: form.screen
        function onRefused() { vorhanden.forceActiveFocus() }
    }
}
