// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include "DataFile.h"

// Hands a word list on to other apps and takes one in from the clipboard,
// and reads and writes the files the player picks: on the desktop the
// clipboard and the file dialog, on Android the share sheet and the
// document picker.
class Sharing
{
public:
    virtual ~Sharing() = default;

    // The list goes out: its text (and, where the platform takes one, a file
    // of that name holding it; with no name, the text alone).
    virtual void share(const QString &title, const QString &fileName, const QByteArray &text) = 0;
    // Whether the player is offered to save the list as a file besides.
    virtual bool offersSaving() const = 0;
    // What the player is told once the list has gone out.
    virtual QString sharedNotice() const = 0;
    // The text on the clipboard, for "Pegar lista"; empty when it holds none.
    virtual QString clipboardText() const = 0;
    // Whether files are picked with the platform's own picker (Android's
    // documents) rather than the game's file chooser.
    virtual bool picksFilesItself() const = 0;
};

// The platform's own.
class SystemSharing final : public Sharing
{
public:
    void share(const QString &title, const QString &fileName, const QByteArray &text) override;
    bool offersSaving() const override;
    QString sharedNotice() const override;
    QString clipboardText() const override;
    bool picksFilesItself() const override;
};

namespace PickedFile {

// A file the player picked or dropped (a local file, or a document of
// Android's picker): regular files only, never more than maxBytes.
DataFile::ReadResult read(const QUrl &file, qint64 maxBytes);
// Writes a file the player chose to save to; whole or not at all. Where it
// fails, why gets the player's reason in Spanish: "no existe la carpeta".
bool write(const QUrl &file, const QByteArray &bytes, QString *why = nullptr);
// Where the player's files are offered first: the documents folder where
// there is one, else the home folder; never a folder that is not there.
QString startFolder();
// Its name less the folder and the extension.
QString baseName(const QUrl &file);

} // namespace PickedFile
