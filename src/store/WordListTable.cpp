// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordListTable.h"

#include <QList>

namespace WordListFile {

namespace {

bool isSeparator(QChar c)
{
    return c == u'\n' || c == u'\r' || c == u',' || c == u';' || c == u'\t';
}

// The first column's heading in a spreadsheet, in lower case without accents.
bool isHeading(QStringView field)
{
    QString plain;
    for (QChar c : field.trimmed().toString().normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            plain += c.toLower();
    return plain == u"palabra" || plain == u"palabras" || plain == u"word" || plain == u"words";
}

// The field separator of a table: the one used most on its first line
// outside quotes (a tab before a semicolon before a comma), or none.
struct Separator
{
    QChar c;
    int kinds = 0; // how many of the three the line uses
};

Separator separatorOf(QStringView body)
{
    static constexpr char16_t candidates[] = {u'\t', u';', u','};
    int counts[3] = {};
    bool quoted = false;
    for (QChar c : body) {
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && (c == u'\n' || c == u'\r')) {
            if (counts[0] + counts[1] + counts[2] > 0)
                break;
        } else if (!quoted)
            for (int i = 0; i < 3; ++i)
                if (c == candidates[i])
                    ++counts[i];
    }
    Separator separator;
    int best = 0;
    for (int i = 0; i < 3; ++i) {
        if (counts[i] > 0)
            ++separator.kinds;
        if (counts[i] > best) {
            best = counts[i];
            separator.c = QChar(candidates[i]);
        }
    }
    return separator;
}

struct Table
{
    QList<QStringList> rows; // blank rows left out
    bool quoted = false;     // some field was in quotes
    bool closed = true;      // every quote was closed
};

// Text as spreadsheet programs write it: fields parted by separator (none:
// one column), a field in double quotes may hold separators, line breaks and
// doubled quotes; rows end with LF, CRLF or CR.
Table tableOf(QStringView body, QChar separator)
{
    Table table;
    QStringList fields;
    QString field;
    bool inQuotes = false;
    bool fieldQuoted = false;
    auto endField = [&] {
        fields.append(field);
        field.clear();
        fieldQuoted = false;
    };
    auto endRow = [&] {
        endField();
        if (fields.size() > 1 || !fields.first().trimmed().isEmpty())
            table.rows.append(fields);
        fields.clear();
    };
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QChar c = body.at(i);
        if (inQuotes) {
            if (c != u'"')
                field += c;
            else if (i + 1 < body.size() && body.at(i + 1) == u'"')
                field += body.at(++i);
            else
                inQuotes = false;
        } else if (c == u'"' && !fieldQuoted && field.trimmed().isEmpty()) {
            field.clear();
            inQuotes = fieldQuoted = table.quoted = true;
        } else if (!separator.isNull() && c == separator) {
            endField();
        } else if (c == u'\n' || c == u'\r') {
            if (c == u'\r' && i + 1 < body.size() && body.at(i + 1) == u'\n')
                ++i;
            endRow();
        } else {
            field += c;
        }
    }
    endRow();
    table.closed = !inQuotes;
    return table;
}

} // namespace

Pieces piecesOf(QStringView body)
{
    Pieces out;
    const Separator separator = separatorOf(body);
    const Table table = tableOf(body, separator.c);
    const bool heading = !table.rows.isEmpty() && isHeading(table.rows.first().first());
    // Two rows or more of as many fields, parted one way: a table even without quotes or heading.
    bool even = table.rows.size() >= 2 && separator.kinds == 1;
    for (const QStringList &row : table.rows)
        even = even && row.size() == table.rows.first().size() && row.size() >= 2;
    if (table.closed && (table.quoted || heading || even)) {
        const qsizetype first = heading ? 1 : 0;
        if (!heading && table.rows.size() == 1)
            return {table.rows.first(), 0}; // one row of words, not a table
        QList<bool> filled;
        for (qsizetype r = first; r < table.rows.size(); ++r) {
            const QStringList &row = table.rows.at(r);
            out.pieces.append(row.first());
            if (filled.size() < row.size())
                filled.resize(row.size());
            for (qsizetype c = 1; c < row.size(); ++c)
                filled[c] = filled[c] || !row.at(c).trimmed().isEmpty();
        }
        out.columnsLeftOut = int(filled.count(true));
        return out;
    }
    qsizetype start = 0;
    for (qsizetype i = 0; i <= body.size(); ++i) {
        if (i == body.size() || isSeparator(body.at(i))) {
            out.pieces.append(body.sliced(start, i - start).toString());
            start = i + 1;
        }
    }
    return out;
}

} // namespace WordListFile
