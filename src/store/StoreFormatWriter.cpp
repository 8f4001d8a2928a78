// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The store's writer: keys in order, in pieces the writer thread hands on.
#include "StoreFormat.h"

#include <algorithm>
#include <cstring>

namespace StoreFormat {

namespace {

// The bytes of a file being written: a buffer and a pointer into it. Room is
// made once per string for its worst case; everything in between is plain
// stores through the pointer. Given a `write`, the buffer is handed on and
// reused whenever a piece is full; without one it grows to the whole file.
class Output
{
public:
    Output(qsizetype capacity, qsizetype pieceBytes, const std::function<bool(QByteArrayView)> *write)
        : m_pieceBytes(pieceBytes), m_write(write)
    {
        m_bytes.resize(std::max<qsizetype>(capacity, 64));
        m_w = m_bytes.data();
    }

    // At least n more bytes may be written through the pointer returned.
    char *room(qsizetype n)
    {
        const qsizetype used = m_w - m_bytes.constData();
        if (m_bytes.size() - used < n) {
            m_bytes.resize(std::max(m_bytes.size() * 2, used + n));
            m_w = m_bytes.data() + used;
        }
        return m_w;
    }
    void advance(char *to) { m_w = to; }
    void put(char c)
    {
        *room(1) = c;
        ++m_w;
    }
    void put(const char *bytes, qsizetype n)
    {
        std::memcpy(room(n), bytes, size_t(n));
        m_w += n;
    }

    // Hands on a full piece; false once `write` has refused one.
    bool pieceDone()
    {
        if (m_write && m_w - m_bytes.constData() >= m_pieceBytes)
            return handOn();
        return m_ok;
    }
    bool finish() { return m_write ? handOn() : m_ok; }
    QByteArray take()
    {
        m_bytes.truncate(m_w - m_bytes.constData());
        return std::move(m_bytes);
    }

private:
    bool handOn()
    {
        const QByteArrayView piece(m_bytes.constData(), m_w - m_bytes.constData());
        m_ok = m_ok && (piece.isEmpty() || (*m_write)(piece));
        m_w = m_bytes.data();
        return m_ok;
    }

    QByteArray m_bytes;
    char *m_w = nullptr;
    qsizetype m_pieceBytes;
    const std::function<bool(QByteArrayView)> *m_write;
    bool m_ok = true;
};

// Appends text as a JSON string in UTF-8.
void appendString(Output &out, const QString &text)
{
    char *w = out.room(text.size() * 6 + 2); // the worst case: every unit escaped
    *w++ = '"';
    const char16_t *p = reinterpret_cast<const char16_t *>(text.constData());
    const char16_t *end = p + text.size();
    static const char hex[] = "0123456789abcdef";
    auto escapeUnit = [&w](char16_t c) {
        *w++ = '\\';
        *w++ = 'u';
        *w++ = hex[(c >> 12) & 0xf];
        *w++ = hex[(c >> 8) & 0xf];
        *w++ = hex[(c >> 4) & 0xf];
        *w++ = hex[c & 0xf];
    };
    while (p != end) {
        const char16_t c = *p++;
        if (c < 0x80) {
            if (c >= 0x20 && c != u'"' && c != u'\\') {
                *w++ = char(c);
                continue;
            }
            switch (c) {
            case u'"':
                *w++ = '\\';
                *w++ = '"';
                break;
            case u'\\':
                *w++ = '\\';
                *w++ = '\\';
                break;
            case u'\n':
                *w++ = '\\';
                *w++ = 'n';
                break;
            case u'\t':
                *w++ = '\\';
                *w++ = 't';
                break;
            case u'\r':
                *w++ = '\\';
                *w++ = 'r';
                break;
            default: escapeUnit(c);
            }
        } else if (c < 0x800) {
            *w++ = char(0xc0 | (c >> 6));
            *w++ = char(0x80 | (c & 0x3f));
        } else if (QChar::isHighSurrogate(c) && p != end && QChar::isLowSurrogate(*p)) {
            const char32_t u = QChar::surrogateToUcs4(c, *p++);
            *w++ = char(0xf0 | (u >> 18));
            *w++ = char(0x80 | ((u >> 12) & 0x3f));
            *w++ = char(0x80 | ((u >> 6) & 0x3f));
            *w++ = char(0x80 | (u & 0x3f));
        } else if (QChar::isSurrogate(c)) {
            escapeUnit(c); // half a pair has no UTF-8 form; JSON keeps it as an escape
        } else {
            *w++ = char(0xe0 | (c >> 12));
            *w++ = char(0x80 | ((c >> 6) & 0x3f));
            *w++ = char(0x80 | (c & 0x3f));
        }
    }
    *w++ = '"';
    out.advance(w);
}

using Entry = Snapshot::value_type;

// Keys in order, so that equal stores give equal files.
std::vector<const Entry *> sortedEntries(const Snapshot &snapshot)
{
    std::vector<const Entry *> order;
    order.reserve(snapshot.size());
    for (const auto &entry : snapshot)
        order.push_back(&entry);
    std::sort(order.begin(), order.end(), [](const Entry *a, const Entry *b) { return a->first < b->first; });
    return order;
}

// About the bytes an entry takes in the file.
qsizetype estimateOf(const Entry &entry)
{
    qsizetype bytes = entry.first.size() + 8;
    if (const auto *list = std::get_if<QStringList>(&entry.second))
        for (const QString &word : *list)
            bytes += word.size() + 4;
    else if (const auto *raw = std::get_if<RawJson>(&entry.second))
        bytes += raw->text.size();
    else if (const auto *text = std::get_if<QString>(&entry.second))
        bytes += text->size();
    return bytes + bytes / 4;
}

// "key":value, handing on pieces as they fill; false once one was refused.
bool writeEntry(Output &out, const Entry &entry)
{
    const auto &[key, value] = entry;
    appendString(out, key);
    out.put(':');
    if (const auto *text = std::get_if<QString>(&value)) {
        appendString(out, *text);
    } else if (const auto *number = std::get_if<qint64>(&value)) {
        const QByteArray digits = QByteArray::number(*number);
        out.put(digits.constData(), digits.size());
    } else if (const auto *list = std::get_if<QStringList>(&value)) {
        out.put('[');
        for (qsizetype i = 0; i < list->size(); ++i) {
            if (i)
                out.put(',');
            appendString(out, list->at(i));
            if (!out.pieceDone())
                return false;
        }
        out.put(']');
    } else {
        const QByteArray &raw = std::get<RawJson>(value).text; // back exactly as it came
        out.put(raw.constData(), raw.size());
    }
    return out.pieceDone();
}

// The whole object, handing on pieces as they fill.
bool writeEntries(Output &out, const std::vector<const Entry *> &order)
{
    out.put('{');
    for (size_t i = 0; i < order.size(); ++i) {
        if (i)
            out.put(',');
        if (!writeEntry(out, *order[i]))
            return false;
    }
    out.put('}');
    return true;
}

} // namespace

QByteArray serialize(const Snapshot &snapshot)
{
    const std::vector<const Entry *> order = sortedEntries(snapshot);
    qsizetype estimate = 2;
    for (const Entry *entry : order)
        estimate += estimateOf(*entry);
    Output out(estimate, 0, nullptr);
    writeEntries(out, order);
    return out.take();
}

bool serialize(const Snapshot &snapshot, qsizetype pieceBytes, const std::function<bool(QByteArrayView)> &write)
{
    pieceBytes = std::max<qsizetype>(pieceBytes, 1);
    const std::vector<const Entry *> order = sortedEntries(snapshot);
    // One buffer, handed on as it fills.
    Output out(pieceBytes + pieceBytes / 4, pieceBytes, &write);
    return writeEntries(out, order) && out.finish();
}

void Cost::add(const QString &key, const SnapshotValue &value)
{
    addKey(key.size());
    if (const auto *text = std::get_if<QString>(&value)) {
        addText(text->size());
    } else if (const auto *list = std::get_if<QStringList>(&value)) {
        for (const QString &word : *list)
            addWord(word.size());
        addList();
    } else if (const auto *raw = std::get_if<RawJson>(&value)) {
        addRaw(raw->text.size());
    }
}

Cost costOf(const Snapshot &snapshot)
{
    Cost cost;
    for (const auto &[key, value] : snapshot)
        cost.add(key, value);
    return cost;
}

} // namespace StoreFormat
