// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordListFile.h"
#include "WordListTable.h"

#include "Categories.h"
#include "CategoryNames.h"
#include "PersistentStore.h"
#include "SaveResult.h"
#include "StoreKeys.h"
#include "StoreRoom.h"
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

// "; 1 columna más omitida", or nothing.
QString columnsOf(const Reading &reading)
{
    if (reading.columnsLeftOut == 0)
        return {};
    return QStringLiteral("; ") + counted(reading.columnsLeftOut, "columna más omitida", "columnas más omitidas");
}

Reading readText(QString text, QStringView baseName, Source source)
{
    Reading reading;
    reading.source = source;
    if (holdsControls(text)) {
        reading.failure = Failure::NotText;
        return reading;
    }
    // A byte-order mark that came through as a character.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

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

    const Pieces pieces = piecesOf(QStringView(text).sliced(start));
    reading.columnsLeftOut = pieces.columnsLeftOut;
    QSet<QString> seen;
    for (const QString &piece : pieces.pieces) {
        const QString word = piece.trimmed().normalized(QString::NormalizationForm_C);
        if (word.isEmpty())
            continue;
        if (const WordRule::Fault fault = WordRule::check(word); fault != WordRule::Fault::None) {
            ++reading.leftOut[size_t(reasonFor(fault))];
            continue;
        }
        const QString lowered = word.toLower();
        if (seen.contains(lowered)) {
            ++reading.leftOut[size_t(Reason::Repeated)];
            continue;
        }
        if (reading.words.size() >= maxWords) {
            ++reading.leftOut[size_t(Reason::OverLimit)];
            continue;
        }
        seen.insert(lowered);
        reading.words.append(word);
    }

    if (reading.words.isEmpty())
        reading.failure = Failure::NoWords;
    else if (reading.title.isEmpty())
        reading.failure = Failure::NoName;
    return reading;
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
    if (reading.failure != Failure::None)
        return reading;
    return readText(std::move(text), baseName, Source::File);
}

Reading readPasted(QStringView text)
{
    Reading reading;
    reading.source = Source::Clipboard;
    // The same bound as a file's, in the bytes it would take as one.
    if (text.size() > maxBytes || text.toUtf8().size() > maxBytes) {
        reading.failure = Failure::TooLarge;
        return reading;
    }
    return readText(text.toString(), pastedTitle, Source::Clipboard);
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
    if (StoreRoom::forNewCategory(store, name, reading.words) != StoreRoom::Verdict::Fits) {
        Reading refused = reading;
        refused.failure = Failure::NoRoom;
        outcome.message = failureMessage(refused);
        return outcome;
    }

    StoredList names = store.get(StoreKeys::ownCategoryNames).list();
    if (!names)
        names = makeList();
    names->append(name);
    store.set(StoreKeys::ownCategoryNames, names);
    store.set(name, makeList(reading.words));

    outcome.imported = true;
    outcome.name = name;
    outcome.message = summary(reading);
    outcome.words = int(reading.words.size());
    outcome.ticket = store.save();
    return outcome;
}

void takeBack(PersistentStore &store, const Outcome &outcome)
{
    if (!outcome.imported)
        return;
    // In place: every holder of the shared list sees it go.
    if (const StoredList names = store.get(StoreKeys::ownCategoryNames).list()) {
        const qsizetype at = names->lastIndexOf(outcome.name);
        if (at >= 0)
            names->removeAt(at);
    }
    store.remove(outcome.name);
}

QString unsavedMessage(const Outcome &outcome, DataFile::Fault fault)
{
    return QStringLiteral("No se guardó ninguna palabra: %1. La lista «%2» no se ha importado.")
        .arg(SaveFaults::cause(fault), outcome.name);
}

QString summary(const Reading &reading)
{
    QString line = counted(int(reading.words.size()), "palabra importada", "palabras importadas");
    if (const int left = reading.leftOutCount())
        line += QStringLiteral("; ") + counted(left, "descartada", "descartadas") + QStringLiteral(": ") + reasonsOf(reading);
    return line + columnsOf(reading);
}

QString failureMessage(const Reading &reading)
{
    const bool pasted = reading.source == Source::Clipboard;
    switch (reading.failure) {
    case Failure::None:
        break;
    case Failure::Missing:
        return QStringLiteral("No se encuentra el archivo.");
    case Failure::NotText:
        return pasted ? QStringLiteral("Lo pegado no es una lista de palabras.") : QStringLiteral("El archivo no es de texto.");
    case Failure::Unreadable:
        return QStringLiteral("No se puede leer el archivo.");
    case Failure::TooLarge:
        return pasted ? QStringLiteral("El texto pegado es demasiado grande: más de 1 MB.")
                      : QStringLiteral("El archivo es demasiado grande: más de 1 MB.");
    case Failure::Encoding:
        return QStringLiteral("El archivo no está en UTF-8 ni en UTF-16.");
    case Failure::NoWords:
        if (reading.leftOutCount() > 0)
            return QStringLiteral("Ninguna palabra válida; ") + counted(reading.leftOutCount(), "descartada", "descartadas")
                   + QStringLiteral(": ") + reasonsOf(reading) + columnsOf(reading) + u'.';
        return pasted ? QStringLiteral("El portapapeles no tiene ninguna palabra.")
                      : QStringLiteral("El archivo no tiene ninguna palabra.");
    case Failure::NoName:
        return QStringLiteral("La lista no tiene un nombre con letras.");
    case Failure::ReservedName:
        return QStringLiteral("El nombre «%1» no se puede usar.").arg(reading.title);
    case Failure::NoRoom:
        return StoreRoom::listRefusal() + u'.';
    }
    return {};
}

} // namespace WordListFile
