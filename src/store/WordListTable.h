// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace WordListFile {

// What of the list's body may be words: the first column of a table, or
// every piece between separators of a plain list.
struct Pieces
{
    QStringList pieces;
    int columnsLeftOut = 0;
};

// Text as spreadsheet programs write it (CSV or TSV: quoted fields, a heading
// row, several columns) gives the words of its first column; any other text,
// every piece between line breaks, commas, semicolons and tabs.
Pieces piecesOf(QStringView body);

} // namespace WordListFile
