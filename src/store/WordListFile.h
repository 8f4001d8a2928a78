// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

#include "DataFile.h"

class PersistentStore;

// A word list as it travels between players: UTF-8 text, a first line
// "# Ahorcado: <title>", then one word a line. Reading one back takes the
// words the word screens would take, and only ever adds a new category of the
// player's own: nothing already stored changes. Text as spreadsheets write it
// (CSV or TSV: quoted fields, a heading row, several columns) gives the words
// of its first column.
namespace WordListFile {

inline constexpr qint64 maxBytes = qint64(1024) * 1024;
inline constexpr int maxWords = 2000;

// The list's text, exactly as it is shared.
QByteArray exported(QStringView title, const QStringList &words);
// The name of the file it is saved as: the title and ".txt", with nothing a
// file system would read as a folder or a device.
QString fileName(QStringView title);

enum class Failure {
    None,
    Missing,
    NotText, // a directory, FIFO or device; or bytes no text holds
    Unreadable,
    TooLarge,     // more than maxBytes
    Encoding,     // neither UTF-8 nor UTF-16 with a byte-order mark
    NoWords,      // not one word the game takes
    NoName,       // neither the header nor the file's name gives one
    ReservedName, // a name the new category screen refuses outright
    NoRoom,       // the store has no room for another list this large
};

// Why words were left out, in the order the summary names them.
enum class Reason { TooLong,
                    Blank,
                    Sign,
                    Repeated,
                    OverLimit };
inline constexpr int reasonCount = 5;

// Where a list came from, for what the player is told about it.
enum class Source { File,
                    Clipboard };

struct Reading
{
    Failure failure = Failure::None;
    Source source = Source::File;
    QString title;     // the name asked for, before a clash is resolved
    QStringList words; // in the file's order, as written
    std::array<int, reasonCount> leftOut{};
    int columnsLeftOut = 0; // of a table: the columns beside the words that hold something

    int leftOutCount() const;
};

// The rule itself, on a file's bytes; baseName is its name less the folder
// and the extension, the title when the file has no header.
Reading read(QByteArrayView bytes, QStringView baseName);
// The same on a file as it was read from disk.
Reading read(const DataFile::ReadResult &file, QStringView baseName);
// The file at path: regular files only, never more than maxBytes.
Reading readFile(const QString &path);
// Text the player pasted; titled "Lista pegada" when it names no title.
Reading readPasted(QStringView text);
// The title of a pasted list that names none.
inline constexpr QStringView pastedTitle = u"Lista pegada";

struct Outcome
{
    bool imported = false; // in memory, and handed to the writer
    QString name;          // the new category, when imported
    QString message;       // what the player is told once it is saved
    int words = 0;
    quint64 ticket = 0; // the save that keeps it (PersistentStore::saveFinished)
};

// Stores what was read as a new category under the first free name of
// title, "title (2)", "title (3)" ..., appends it to the player's
// categories and saves; a failed reading, a name the new category screen
// refuses, or a list the store has no room for, stores nothing. The import
// is kept only once the save of its ticket succeeds: until then the player
// is told nothing of it.
Outcome add(PersistentStore &store, const Reading &reading);
// Takes back an import whose save failed, as if it had never come: what a
// restart would lose is not shown as taken in.
void takeBack(PersistentStore &store, const Outcome &outcome);
// What the player is told then, with why: "No se guardó ninguna palabra: el
// disco está lleno. La lista «Verbos» no se ha importado."
QString unsavedMessage(const Outcome &outcome, DataFile::Fault fault);

// "23 palabras importadas; 2 descartadas: más de 10 letras, signos; 1 columna más omitida".
QString summary(const Reading &reading);
// What the player is told when nothing came in.
QString failureMessage(const Reading &reading);

} // namespace WordListFile
