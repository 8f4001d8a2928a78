#include "StoreFormat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <limits>

namespace StoreFormat {

namespace {

// Appends text as a JSON string in UTF-8, straight into the buffer: one
// allocation per save rather than one per word.
void appendString(QByteArray &out, const QString &text)
{
    const qsizetype start = out.size();
    out.resize(start + text.size() * 6 + 2); // the worst case: every unit escaped
    char *w = out.data() + start;
    *w++ = '"';
    const char16_t *p = reinterpret_cast<const char16_t *>(text.constData());
    const char16_t *end = p + text.size();
    static const char hex[] = "0123456789abcdef";
    while (p != end) {
        const char16_t c = *p++;
        if (c < 0x80) {
            if (c >= 0x20 && c != u'"' && c != u'\\') {
                *w++ = char(c);
                continue;
            }
            *w++ = '\\';
            switch (c) {
            case u'"': *w++ = '"'; break;
            case u'\\': *w++ = '\\'; break;
            case u'\n': *w++ = 'n'; break;
            case u'\t': *w++ = 't'; break;
            case u'\r': *w++ = 'r'; break;
            default:
                *w++ = 'u'; *w++ = '0'; *w++ = '0';
                *w++ = hex[(c >> 4) & 0xf];
                *w++ = hex[c & 0xf];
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
        } else {
            const char16_t unit = QChar::isSurrogate(c) ? char16_t(0xfffd) : c; // a lone half cannot be written
            *w++ = char(0xe0 | (unit >> 12));
            *w++ = char(0x80 | ((unit >> 6) & 0x3f));
            *w++ = char(0x80 | (unit & 0x3f));
        }
    }
    *w++ = '"';
    out.resize(w - out.constData());
}

// A small reader for exactly what the writer above produces, plus the JSON
// escapes and blanks a hand-edited file may hold. Anything else gives up, and
// the general JSON reader takes over.
class Reader
{
public:
    explicit Reader(const QByteArray &bytes) : p(bytes.constData()), end(bytes.constData() + bytes.size()) {}

    bool readObject(QHash<QString, StoreValue> &values)
    {
        skipBlanks();
        if (!take('{'))
            return false;
        skipBlanks();
        if (take('}'))
            return atEnd();
        for (;;) {
            QString key;
            skipBlanks();
            if (!readString(key))
                return false;
            skipBlanks();
            if (!take(':'))
                return false;
            skipBlanks();
            StoreValue value;
            if (!readValue(value))
                return false;
            values.insert(key, value);
            skipBlanks();
            if (take(','))
                continue;
            if (take('}'))
                return atEnd();
            return false;
        }
    }

private:
    bool atEnd()
    {
        skipBlanks();
        return p == end;
    }
    void skipBlanks()
    {
        while (p != end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t'))
            ++p;
    }
    bool take(char c)
    {
        if (p != end && *p == c) {
            ++p;
            return true;
        }
        return false;
    }

    bool readValue(StoreValue &value)
    {
        if (p == end)
            return false;
        if (*p == '"') {
            QString text;
            if (!readString(text))
                return false;
            value = text;
            return true;
        }
        if (*p == '[') {
            ++p;
            QStringList words;
            skipBlanks();
            if (take(']')) {
                value = makeList();
                return true;
            }
            for (;;) {
                skipBlanks();
                QString word;
                if (!readString(word))
                    return false;
                words.append(std::move(word));
                skipBlanks();
                if (take(','))
                    continue;
                if (take(']'))
                    break;
                return false;
            }
            value = makeList(std::move(words));
            return true;
        }
        if (*p == '-' || (*p >= '0' && *p <= '9')) {
            const bool negative = take('-');
            qint64 n = 0;
            const char *digits = p;
            while (p != end && *p >= '0' && *p <= '9') {
                const int d = *p - '0';
                if (n > (std::numeric_limits<qint64>::max() - d) / 10)
                    return false;
                n = n * 10 + d;
                ++p;
            }
            if (p == digits || (p != end && (*p == '.' || *p == 'e' || *p == 'E')))
                return false;
            value = negative ? -n : n;
            return true;
        }
        return false; // true, false, null, objects: the general reader keeps them
    }

    bool readString(QString &text)
    {
        if (!take('"'))
            return false;
        const char *start = p;
        while (p != end && *p != '"' && *p != '\\' && static_cast<unsigned char>(*p) >= 0x20)
            ++p;
        if (p != end && *p == '"') {
            text = QString::fromUtf8(start, p - start);
            ++p;
            return true;
        }
        // Escapes: slower, and rare.
        text = QString::fromUtf8(start, p - start);
        QByteArray run;
        while (p != end && *p != '"') {
            if (static_cast<unsigned char>(*p) < 0x20)
                return false;
            if (*p != '\\') {
                run.append(*p++);
                continue;
            }
            text.append(QString::fromUtf8(run));
            run.clear();
            if (++p == end)
                return false;
            switch (*p++) {
            case '"': text.append(u'"'); break;
            case '\\': text.append(u'\\'); break;
            case '/': text.append(u'/'); break;
            case 'b': text.append(u'\b'); break;
            case 'f': text.append(u'\f'); break;
            case 'n': text.append(u'\n'); break;
            case 'r': text.append(u'\r'); break;
            case 't': text.append(u'\t'); break;
            case 'u': {
                if (end - p < 4)
                    return false;
                bool ok = false;
                const ushort unit = QByteArray(p, 4).toUShort(&ok, 16);
                if (!ok)
                    return false;
                text.append(QChar(unit));
                p += 4;
                break;
            }
            default: return false;
            }
        }
        if (!take('"'))
            return false;
        text.append(QString::fromUtf8(run));
        return true;
    }

    const char *p;
    const char *end;
};

StoreValue fromJson(const QJsonValue &json)
{
    if (json.isString())
        return json.toString();
    if (json.isDouble()) {
        const double d = json.toDouble();
        if (d >= -9.0e15 && d <= 9.0e15 && double(qint64(d)) == d)
            return qint64(d);
        return StoreValue::foreign(json);
    }
    if (json.isArray()) {
        const QJsonArray array = json.toArray();
        QStringList words;
        words.reserve(array.size());
        for (const QJsonValue &item : array) {
            if (!item.isString())
                return StoreValue::foreign(json); // kept as found
            words.append(item.toString());
        }
        return makeList(std::move(words));
    }
    return StoreValue::foreign(json);
}

} // namespace

QByteArray serialize(Snapshot snapshot)
{
    std::sort(snapshot.begin(), snapshot.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QByteArray out;
    qsizetype estimate = 2;
    for (const auto &[key, value] : snapshot) {
        estimate += key.size() + 8;
        if (const auto *list = std::get_if<QStringList>(&value))
            for (const QString &word : *list)
                estimate += word.size() + 4;
    }
    out.reserve(estimate + estimate / 4);
    out.append('{');
    bool first = true;
    for (const auto &[key, value] : snapshot) {
        if (!first)
            out.append(',');
        first = false;
        appendString(out, key);
        out.append(':');
        if (const auto *text = std::get_if<QString>(&value)) {
            appendString(out, *text);
        } else if (const auto *number = std::get_if<qint64>(&value)) {
            out.append(QByteArray::number(*number));
        } else if (const auto *list = std::get_if<QStringList>(&value)) {
            out.append('[');
            for (qsizetype i = 0; i < list->size(); ++i) {
                if (i)
                    out.append(',');
                appendString(out, list->at(i));
            }
            out.append(']');
        } else {
            // A value of another kind found on disk goes back as it came.
            const QByteArray wrapped = QJsonDocument(QJsonArray{std::get<QJsonValue>(value)}).toJson(QJsonDocument::Compact);
            out.append(wrapped.mid(1, wrapped.size() - 2));
        }
    }
    out.append('}');
    return out;
}

bool parse(const QByteArray &bytes, QHash<QString, StoreValue> &values)
{
    Reader reader(bytes);
    if (reader.readObject(values))
        return true;
    values.clear();

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it)
        values.insert(it.key(), fromJson(it.value()));
    return true;
}

} // namespace StoreFormat
