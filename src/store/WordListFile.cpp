// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordListFile.h"

#include "Categories.h"
#include "CategoryNames.h"
#include "PersistentStore.h"
#include "StoreKeys.h"
#include "WordRule.h"

#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>

namespace WordListFile {

namespace {

constexpr QStringView headerWord = u"ahorcado";

// The text of the bytes, or why there is none.
Failure decode(QByteArrayView bytes, QString *text)
{
    auto utf16 = [&](QStringConverter::Encoding encoding) {
        const QByteArrayView body = bytes.sliced(2);
        if (body.size() % 2 != 0)
            return Failure::Encoding;
        QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
        *text = decoder(body);
        return decoder.hasError() || !text->isValidUtf16() ? Failure::Encoding : Failure::None;
    };
    if (bytes.startsWith("\xFF\xFE"))
        return utf16(QStringConverter::Utf16LE);
    if (bytes.startsWith("\xFE\xFF"))
        return utf16(QStringConverter::Utf16BE);

    QByteArrayView body = bytes;
    if (body.startsWith("\xEF\xBB\xBF"))
        body = body.sliced(3);
    // A zero byte is in no text of ours, whatever the encoding: UTF-16
    // without its mark, a picture, a program.
    if (body.contains('\0'))
        return Failure::NotText;
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    *text = decoder(body);
    return decoder.hasError() ? Failure::Encoding : Failure::None;
}

// Control characters other than the separators: not a text file.
bool holdsControls(QStringView text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0x7F || u == 0xFFFE || u == 0xFFFF)
            return true;
    }
    return false;
}

// A name as the new category screen's input would take it, pasted: letters
// and blanks only. Anything else parts words, so "animales_de_granja" reads
// "animales de granja".
QString nameFrom(QStringView raw)
{
    QString name = raw.toString().normalized(QString::NormalizationForm_C);
    for (QChar &c : name)
        if (!WordRule::isLetter(c))
            c = u' ';
    return CategoryNames::normalised(CategoryNames::normalised(name).left(Categories::maxNameLength));
}

// The title of a first line "# Ahorcado: <title>", or a null text.
QString headerTitle(QStringView line)
{
    QStringView rest = line.trimmed();
    if (!rest.startsWith(u'#'))
        return {};
    rest = rest.sliced(1).trimmed();
    if (!rest.startsWith(headerWord, Qt::CaseInsensitive))
        return {};
    rest = rest.sliced(headerWord.size()).trimmed();
    if (!rest.startsWith(u':'))
        return {};
    return rest.sliced(1).trimmed().toString();
}

bool isSeparator(QChar c)
{
    return c == u'\n' || c == u'\r' || c == u',' || c == u';' || c == u'\t';
}

Reason reasonFor(WordRule::Fault fault)
{
    switch (fault) {
    case WordRule::Fault::TooLong:
        return Reason::TooLong;
    case WordRule::Fault::Blank:
        return Reason::Blank;
    case WordRule::Fault::Sign:
    case WordRule::Fault::None:
        break;
    }
    return Reason::Sign;
}

QString counted(int n, const char *one, const char *many)
{
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n == 1 ? one : many));
}

QString reasonsOf(const Reading &reading)
{
    QStringList reasons;
    const auto &left = reading.leftOut;
    if (left[size_t(Reason::TooLong)])
        reasons << QStringLiteral("más de %1 letras").arg(WordRule::maxLetters);
    if (left[size_t(Reason::Sign)])
        reasons << QStringLiteral("signos");
    if (left[size_t(Reason::Blank)])
        reasons << QStringLiteral("espacios");
    if (const int n = left[size_t(Reason::Repeated)])
        reasons << (n == 1 ? QStringLiteral("repetida") : QStringLiteral("repetidas"));
    if (left[size_t(Reason::OverLimit)])
        reasons << QStringLiteral("más de %1 palabras").arg(maxWords);
    return reasons.join(QStringLiteral(", "));
}

} // namespace

int Reading::leftOutCount() const
{
    int n = 0;
    for (int count : leftOut)
        n += count;
    return n;
}

QByteArray exported(QStringView title, const QStringList &words)
{
    QString text = QStringLiteral("# Ahorcado: ") + title.toString() + u'\n';
    for (const QString &word : words)
        text += word + u'\n';
    return text.toUtf8();
}

QString fileName(QStringView title)
{
    QString name = title.toString();
    for (QChar &c : name)
        if (c.unicode() < 0x20 || QStringView(u"/\\:*?\"<>|").contains(c))
            c = u' ';
    // ".." or a name of dots alone would be read as a folder.
    while (CategoryNames::normalised(name).startsWith(u'.'))
        name = CategoryNames::normalised(name).mid(1);
    name = CategoryNames::normalised(name);
    return (name.isEmpty() ? QStringLiteral("palabras") : name) + QStringLiteral(".txt");
}

Reading read(QByteArrayView bytes, QStringView baseName)
{
    Reading reading;
    if (bytes.size() > maxBytes) {
        reading.failure = Failure::TooLarge;
        return reading;
    }
    QString text;
    reading.failure = decode(bytes, &text);
    if (reading.failure == Failure::None && holdsControls(text))
        reading.failure = Failure::NotText;
    if (reading.failure != Failure::None)
        return reading;

    // The first line may name the list; the rest is words.
    qsizetype start = 0;
    const qsizetype firstEnd = [&text] {
        for (qsizetype i = 0; i < text.size(); ++i)
            if (text.at(i) == u'\n' || text.at(i) == u'\r')
                return i;
        return text.size();
    }();
    const QString header = headerTitle(QStringView(text).left(firstEnd));
    if (!header.isNull())
        start = firstEnd;
    reading.title = nameFrom(header);
    if (reading.title.isEmpty())
        reading.title = nameFrom(baseName);

    QSet<QString> seen;
    auto take = [&](QStringView piece) {
        const QString word = piece.trimmed().toString().normalized(QString::NormalizationForm_C);
        if (word.isEmpty())
            return;
        if (const WordRule::Fault fault = WordRule::check(word); fault != WordRule::Fault::None) {
            ++reading.leftOut[size_t(reasonFor(fault))];
            return;
        }
        const QString lowered = word.toLower();
        if (seen.contains(lowered)) {
            ++reading.leftOut[size_t(Reason::Repeated)];
            return;
        }
        if (reading.words.size() >= maxWords) {
            ++reading.leftOut[size_t(Reason::OverLimit)];
            return;
        }
        seen.insert(lowered);
        reading.words.append(word);
    };
    for (qsizetype i = start; i <= text.size(); ++i) {
        if (i == text.size() || isSeparator(text.at(i))) {
            take(QStringView(text).sliced(start, i - start));
            start = i + 1;
        }
    }

    if (reading.words.isEmpty())
        reading.failure = Failure::NoWords;
    else if (reading.title.isEmpty())
        reading.failure = Failure::NoName;
    return reading;
}

Reading read(const DataFile::ReadResult &file, QStringView baseName)
{
    Reading reading;
    switch (file.status) {
    case DataFile::ReadStatus::Read:
        return read(QByteArrayView(file.bytes), baseName);
    case DataFile::ReadStatus::Missing:
        reading.failure = Failure::Missing;
        break;
    case DataFile::ReadStatus::NotRegular:
        reading.failure = Failure::NotText;
        break;
    case DataFile::ReadStatus::TooLarge:
        reading.failure = Failure::TooLarge;
        break;
    case DataFile::ReadStatus::Failed:
        reading.failure = Failure::Unreadable;
        break;
    }
    return reading;
}

Reading readFile(const QString &path)
{
    return read(DataFile::readRegular(path, maxBytes), QFileInfo(path).completeBaseName());
}

Outcome add(PersistentStore &store, const Reading &reading)
{
    Outcome outcome;
    if (reading.failure != Failure::None) {
        outcome.message = failureMessage(reading);
        return outcome;
    }
    if (CategoryNames::check(reading.title, store) == CategoryNames::Verdict::GameKey) {
        Reading refused = reading;
        refused.failure = Failure::ReservedName;
        outcome.message = failureMessage(refused);
        return outcome;
    }
    QString name = reading.title;
    for (int n = 2; CategoryNames::check(name, store) == CategoryNames::Verdict::Taken; ++n)
        name = QStringLiteral("%1 (%2)").arg(reading.title).arg(n);

    StoredList names = store.get(StoreKeys::ownCategoryNames).list();
    if (!names)
        names = makeList();
    names->append(name);
    store.set(StoreKeys::ownCategoryNames, names);
    store.set(name, makeList(reading.words));
    store.save();

    outcome.imported = true;
    outcome.name = name;
    outcome.message = summary(reading);
    return outcome;
}

QString summary(const Reading &reading)
{
    QString line = counted(int(reading.words.size()), "palabra importada", "palabras importadas");
    if (const int left = reading.leftOutCount())
        line += QStringLiteral("; ") + counted(left, "descartada", "descartadas") + QStringLiteral(": ") + reasonsOf(reading);
    return line;
}

QString failureMessage(const Reading &reading)
{
    switch (reading.failure) {
    case Failure::None:
        break;
    case Failure::Missing:
        return QStringLiteral("No se encuentra el archivo.");
    case Failure::NotText:
        return QStringLiteral("El archivo no es de texto.");
    case Failure::Unreadable:
        return QStringLiteral("No se puede leer el archivo.");
    case Failure::TooLarge:
        return QStringLiteral("El archivo es demasiado grande: más de 1 MB.");
    case Failure::Encoding:
        return QStringLiteral("El archivo no está en UTF-8 ni en UTF-16.");
    case Failure::NoWords:
        if (reading.leftOutCount() > 0)
            return QStringLiteral("Ninguna palabra válida; ") + counted(reading.leftOutCount(), "descartada", "descartadas")
                   + QStringLiteral(": ") + reasonsOf(reading) + u'.';
        return QStringLiteral("El archivo no tiene ninguna palabra.");
    case Failure::NoName:
        return QStringLiteral("La lista no tiene un nombre con letras.");
    case Failure::ReservedName:
        return QStringLiteral("El nombre «%1» no se puede usar.").arg(reading.title);
    }
    return {};
}

} // namespace WordListFile
