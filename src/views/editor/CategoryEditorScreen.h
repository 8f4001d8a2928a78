// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

#include "CategoryRow.h"
#include "FileChooser.h"
#include "Screen.h"
#include "WordImport.h"

// The category editor's list of every category: the ten built-in ones, the
// player's own ones, and a last row that makes a new one.
class CategoryEditorScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++")
    Q_PROPERTY(QList<CategoryRow> rows READ rows NOTIFY rowsChanged FINAL)
    // Where the platform's own picker opens, where there is one.
    Q_PROPERTY(QUrl pickFolder READ pickFolder CONSTANT FINAL)
    // The game's file chooser for "Importar".
    Q_PROPERTY(FileChooser *chooser READ chooser CONSTANT FINAL)
    // Where the list chosen or pasted goes in.
    Q_PROPERTY(WordImport *imports READ imports CONSTANT FINAL)
public:
    CategoryEditorScreen(AppContext &context, QVariant value);

    void initialize() override;
    void actionBarBack() override;

    const CategoryRows &rows() const { return m_rows; }
    QUrl pickFolder() const;
    FileChooser *chooser() { return &m_chooser; }
    WordImport *imports() const { return context().imports; }

    // The player chose the row at index.
    Q_INVOKABLE void choose(int index);
    // "Importar": the game's file chooser, or the platform's own picker.
    Q_INVOKABLE void importFromFile();

signals:
    void rowsChanged();
    // The page opens the platform's picker.
    void systemPickerAsked();

private:
    // Makes the list under key the one the word screens edit.
    void openForEditing(const QString &key);

    CategoryRows m_rows;
    FileChooser m_chooser{FileChooser::Mode::Open, QStringLiteral("Importar una lista")};
};
