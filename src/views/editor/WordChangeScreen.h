// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include "EditorInput.h"
#include "StoreValue.h"

// Changes one word of the category being edited, in its place, or removes it.
// Opened with the word list's row of that word (a WordRow).
class WordChangeScreen : public EditorInputScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++")
    // False on a key without a list (its one row "Ejemplo" stands for none).
    Q_PROPERTY(bool removable READ removable CONSTANT FINAL)
public:
    WordChangeScreen(AppContext &context, QVariant value);

    bool removable() const { return m_compared != nullptr; }

    void created() override;
    void actionBarBack() override;
    // "Editar palabra: casa": the word it changes.
    QString spokenTitle() const override;

    // "Borrar palabra": the word leaves the list at once; the word list that
    // opens shows it gone and can put it back.
    Q_INVOKABLE void removeWord();

protected:
    void submit(const QString &word) override;

private:
    QString m_key;         // the key of the list being edited
    StoredList m_compared; // the list under that key
    QString m_old;         // the word of the chosen row
};
