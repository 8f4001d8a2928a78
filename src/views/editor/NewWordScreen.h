// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include "EditorInput.h"
#include "StoreValue.h"

// Adds a word to the end of the category being edited.
class NewWordScreen : public EditorInputScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++")
public:
    // Longer words would be dropped from the list when the category is played.

    NewWordScreen(AppContext &context, QVariant value);
    void actionBarBack() override;

protected:
    void submit(const QString &word) override;

private:
    QString m_key;          // the key of the list being edited
    StoredList m_compared;  // the list under that key
    StoredList m_selection; // the same list, as the editor handed it over
};
