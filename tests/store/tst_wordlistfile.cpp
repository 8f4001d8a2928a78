// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Categories.h"
#include "PersistentStore.h"
#include "StoreKeys.h"
#include "WordListFile.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using WordListFile::Failure;
using WordListFile::Reason;

namespace {

// Builds the UTF-16 input for read_data. The fresh encoder with WriteBom puts the byte order mark
// in front (FF FE for little endian, FE FF for big), and the reader takes UTF-16 for text only
// when that mark is there.
QByteArray utf16(const QString &text, QStringConverter::Encoding encoding)
{
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    // The encoder hands back a lazy result that refers to it; the conversion to QByteArray happens
    // in this return, while the encoder still exists.
    return encoder(text);
}

// Turns the counters of a reading into one string a table row can spell out, such as "blank:1
// sign:1". Counters at zero are skipped, so an empty string means that nothing was left out.
QString spokenReasons(const WordListFile::Reading &r)
{
    // Indexed by the value of Reason, so the order must follow that enum and there must be at
    // least reasonCount entries, or the loop below reads past the end.
    static const char *names[] = {"long", "blank", "sign", "repeated", "over"};
    QStringList out;
    for (int i = 0; i < WordListFile::reasonCount; ++i)
        if (r.leftOut[size_t(i)])
            out << QStringLiteral("%1:%2").arg(QLatin1String(names[i])).arg(r.leftOut[size_t(i)]);
    // Columns are counted apart from the reasons, because this counts whole columns and not words;
    // it comes last in the string.
    if (r.columnsLeftOut)
        out << QStringLiteral("columns:%1").arg(r.columnsLeftOut);
    return out.join(u' ');
}

// Gives an empty array for a file that cannot be opened as well as for an empty one. A caller
// comparing two results has to check that the first is not empty, or two missing files would count
// as equal.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The one import rule: what a file's bytes give, and what the store gains.
class tst_wordlistfile : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the private slots in the order declared here. A slot named like a test plus
    // _data is not a test itself but fills the table whose rows that test is run with, so the two
    // names must keep matching.
    void read_data();
    void read();
    void limits();
    void pasted_data();
    void pasted();
    void exportedText();
    void fileNames_data();
    void fileNames();
    void names_data();
    void names();
    void roundTrip();
    void refusedFilesLeaveTheStore_data();
    void refusedFilesLeaveTheStore();
    void summaries_data();
    void summaries();
};

// One row per rule of the reader: input bytes, the file's base name, then what must come out. The
// failure is kept as an int so that a row can write 0 for a reading that succeeds; leftOut is in
// the form spokenReasons gives.
void tst_wordlistfile::read_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("baseName");
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("leftOut");

    const QString animals = QStringLiteral("# Ahorcado: Animales del mar\nballena\npulpo\nmerluza\n");
    const QStringList sea{"ballena", "pulpo", "merluza"};
    // The return type is spelled out because a plain lambda would return QTestData by value, and
    // that type cannot be copied.
    auto row = [](const char *tag) -> QTestData & { return QTest::newRow(tag); };

    // Encodings: UTF-8 with or without its mark, UTF-16 only with one.
    row("utf-8") << animals.toUtf8() << "x" << 0 << "Animales del mar" << sea << "";
    row("utf-8 with mark") << QByteArray("\xEF\xBB\xBF") + animals.toUtf8() << "x" << 0 << "Animales del mar" << sea << "";
    row("utf-16 le") << utf16(animals, QStringConverter::Utf16LE) << "x" << 0 << "Animales del mar" << sea << "";
    row("utf-16 be") << utf16(animals, QStringConverter::Utf16BE) << "x" << 0 << "Animales del mar" << sea << "";
    row("utf-16 le accents") << utf16(QStringLiteral("ñandú\nCÓNDOR\n"), QStringConverter::Utf16LE) << "aves" << 0 << "aves"
                             << QStringList{"ñandú", "CÓNDOR"} << "";
    // The length is passed because the text holds NUL bytes and would otherwise end at the first
    // one. Without a mark the bytes are not tried as UTF-16, and the NULs make them fail as text.
    row("utf-16 without mark") << QByteArray("p\0a\0t\0o\0", 8) << "x" << int(Failure::NotText) << "" << QStringList{} << "";
    // After the two bytes of the mark come three more, which is one and a half UTF-16 units.
    row("utf-16 odd length") << QByteArray("\xFF\xFEp\0a", 5) << "x" << int(Failure::Encoding) << "" << QStringList{} << "";
    // The unit D800 is the first half of a surrogate pair, but a plain "p" follows in place of the
    // second half.
    row("utf-16 lone surrogate") << QByteArray("\xFF\xFE\x00\xD8p\0", 6) << "x" << int(Failure::Encoding) << "" << QStringList{} << "";
    // F1 opens a four-byte UTF-8 sequence, and the "o" after it cannot continue one, so the bytes
    // are refused and not guessed to be Latin-1.
    row("latin-1") << QByteArray("ni\xF1o\nle\xF3n\n") << "x" << int(Failure::Encoding) << "" << QStringList{} << "";
    // The first byte, 89, is invalid UTF-8 too, yet NotText is expected: the NUL and control bytes
    // decide before the encoding does.
    row("binary") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16) << "x" << int(Failure::NotText) << "" << QStringList{} << "";
    row("control characters") << QByteArray("gato\x07perro\n") << "x" << int(Failure::NotText) << "" << QStringList{} << "";
    // A reading without words still carries its title, here taken from the base name.
    row("empty") << QByteArray() << "x" << int(Failure::NoWords) << "x" << QStringList{} << "";
    row("only the header") << QByteArray("# Ahorcado: Nada\n") << "x" << int(Failure::NoWords) << "Nada" << QStringList{} << "";

    // Separators: lines (any line end), commas, semicolons, tabs, mixed.
    row("crlf lines") << QByteArray("gato\r\nperro\r\n") << "casa" << 0 << "casa" << QStringList{"gato", "perro"} << "";
    row("old mac lines") << QByteArray("gato\rperro") << "casa" << 0 << "casa" << QStringList{"gato", "perro"} << "";
    row("commas") << QByteArray("gato, perro ,loro") << "casa" << 0 << "casa" << QStringList{"gato", "perro", "loro"} << "";
    // Empty cells between separators vanish without being counted as left out.
    row("semicolons and tabs") << QByteArray("gato;perro\tloro;;\t\n") << "casa" << 0 << "casa"
                               << QStringList{"gato", "perro", "loro"} << "";

    // The header: case and blanks aside; only as the first line.
    row("header loosely written") << QByteArray("  #ahorcado :  Frutas \npera\n") << "x" << 0 << "Frutas" << QStringList{"pera"} << "";
    row("no header: base name") << QByteArray("pera\nuva\n") << "  mis   frutas " << 0 << "mis frutas"
                                << QStringList{"pera", "uva"} << "";
    // Without the word Ahorcado after the sign, the line is an ordinary entry. It has both a "#"
    // and a blank but is counted once, as a sign: signs go before blanks.
    row("other first line is a word") << QByteArray("# Frutas\npera\n") << "f" << 0 << "f" << QStringList{"pera"} << "sign:1";
    row("header later is a word") << QByteArray("pera\n# Ahorcado: Frutas\n") << "f" << 0 << "f" << QStringList{"pera"} << "sign:1";
    // Digits are dropped from a title, so "2024" leaves nothing and the base name steps in, with
    // its underscores turned into blanks.
    row("empty header title: base name") << QByteArray("# Ahorcado: 2024\npera\n") << "frutas_de_invierno" << 0
                                         << "frutas de invierno" << QStringList{"pera"} << "";
    // The digit and the punctuation go, and the gap they leave closes up to a single blank.
    row("title with signs") << QByteArray("# Ahorcado: Semana 3: verbos!\ncomer\n") << "x" << 0 << "Semana verbos"
                            << QStringList{"comer"} << "";
    // Forty letters have to stay above Categories::maxNameLength, or this row no longer shows a
    // cut.
    row("title cut to the name length") << QByteArray("# Ahorcado: ") + QByteArray(40, 'a') + "\npera\n"
                                        << "x" << 0
                                        << QString(Categories::maxNameLength, u'a') << QStringList{"pera"} << "";
    // Neither the header nor the base name gives a usable title. The words are still reported next
    // to the failure.
    row("no name at all") << QByteArray("pera\n") << "2024" << int(Failure::NoName) << "" << QStringList{"pera"} << "";

    // Words: the word screens' rule, duplicates once.
    row("too long") << QByteArray("murcielagos\nmurcielago\n") << "x" << 0 << "x" << QStringList{"murcielago"} << "long:1";
    // Ten letters but eleven bytes in UTF-8, so the length must be counted after decoding.
    row("ten letters with accents") << QByteArray("hipopótamo\n") << "x" << 0 << "x" << QStringList{"hipopótamo"} << "";
    // CC 83 is the combining tilde U+0303. It has to be joined with the "n" before the letters are
    // checked and compared, so that the result equals a typed "ñ".
    row("decomposed accents compose") << QByteArray("nin\xCC\x83o\n") << "x" << 0 << "x" << QStringList{"niño"} << "";
    row("two words") << QByteArray("oso pardo\noso\n") << "x" << 0 << "x" << QStringList{"oso"} << "blank:1";
    row("digits and marks") << QByteArray("gato1\nc@sa\n¿qué?\nluz\n") << "x" << 0 << "x" << QStringList{"luz"} << "sign:3";
    // These are letters to Unicode, but not on the game's keyboard, so they count as signs.
    row("letters the keyboard lacks") << QByteArray("façade\nstraße\nκόσμος\nçà\nsol\n") << "x" << 0 << "x" << QStringList{"sol"}
                                      << "sign:4";
    // The first spelling met is the one kept. Of five entries two stay and three are repeated;
    // "Árbol" and "árbol" show that ignoring case also covers accented letters.
    row("duplicates ignoring case") << QByteArray("Gato\ngato\nGATO\nÁrbol\nárbol\n") << "x" << 0 << "x"
                                    << QStringList{"Gato", "Árbol"} << "repeated:3";
    row("kept as written, trimmed") << QByteArray("  EspaÑa \t\n") << "x" << 0 << "x" << QStringList{"EspaÑa"} << "";
    row("nothing usable") << QByteArray("12345\nuno dos\n") << "x" << int(Failure::NoWords) << "x" << QStringList{}
                          << "blank:1 sign:1";
    // Hostile: a path or a key as the title is only ever a name.
    row("path in the title") << QByteArray("# Ahorcado: ../../etc/passwd\nsol\n") << "x" << 0 << "etc passwd"
                             << QStringList{"sol"} << "";
    row("nul inside utf-8") << QByteArray("sol\0luna", 8) << "x" << int(Failure::NotText) << "" << QStringList{} << "";

    // Spreadsheets: the first column holds the words, the others are left aside.
    const QStringList pets{"perro", "gato"};
    // The mark, the quotes and the heading row all disappear without being counted; what is
    // reported is the one further column, "Pista".
    row("spreadsheet export") << QByteArray("\xEF\xBB\xBF\"Palabra\";\"Pista\"\r\n\"perro\";\"Ladra, y mucho\"\r\n\"gato\";\"Maúlla\"\r\n")
                              << "x" << 0 << "x" << pets << "columns:1";
    row("one quoted column") << QByteArray("\"perro\"\r\n\"gato\"\r\n") << "x" << 0 << "x" << pets << "";
    row("doubled quotes") << QByteArray("\"perro\",\"dice \"\"guau\"\"\"\n\"gato\",\"\"\"miau\"\"\"\n") << "x" << 0 << "x" << pets
                          << "columns:1";
    // The separators within quotes must not split the cell. If they did, the rows would have
    // uneven numbers of cells and be read as a list.
    row("separators inside quotes") << QByteArray("perro;\"uno; dos, tres\"\ngato;\"\t\"\n") << "x" << 0 << "x" << pets << "columns:1";
    row("line breaks inside quotes") << QByteArray("Palabra\tPista\r\nperro\t\"ladra\r\nmucho\"\r\ngato\t\"maúlla\nfuerte\"\n") << "x" << 0
                                     << "x" << pets << "columns:1";
    // The quoted cell stays one entry with a line break inside, and that break counts as a blank
    // in the word.
    row("a line break in the word") << QByteArray("\"oso\npardo\";x\ngato;y\n") << "x" << 0 << "x" << QStringList{"gato"}
                                    << "blank:1 columns:1";
    // The third column is filled in the first row and empty in the second. One filled cell is
    // enough for a column to count, so the result is two.
    row("tabs, pasted from a sheet") << QByteArray("perro\tladra\tfácil\r\ngato\tmaúlla\t\r\n") << "x" << 0 << "x" << pets
                                     << "columns:2";
    row("an empty column is not counted") << QByteArray("perro;\ngato;\n") << "x" << 0 << "x" << pets << "";
    // Both rows have two cells, which makes this a table: "lobo" and "tigre" are a second column
    // and are not taken as words. Compare the next row, where one line is shorter and the commas
    // separate words again.
    row("rows of two words are a table") << QByteArray("perro, lobo\ngato, tigre\n") << "x" << 0 << "x" << pets << "columns:1";
    row("uneven rows are a list") << QByteArray("perro, lobo\ngato\n") << "x" << 0 << "x" << QStringList{"perro", "lobo", "gato"} << "";
    // A single row could be either; it is taken as a list, since reading it as a table would lose
    // all but its first word.
    row("one quoted row is a list") << QByteArray("\"perro\",\"gato\",\"loro\"\n") << "x" << 0 << "x"
                                    << QStringList{"perro", "gato", "loro"} << "";
    // The quote is never closed, so quoting is given up and the lines are read as they stand. The
    // stray quote then makes "\"perro" an entry with a sign.
    row("an open quote is a list") << QByteArray("\"perro\ngato\n") << "x" << 0 << "x" << QStringList{"gato"} << "sign:1";
    row("title, then a table") << QByteArray("# Ahorcado: Mascotas\r\nPalabra,Pista\r\nperro,x\r\ngato,y\r\n") << "x" << 0
                               << "Mascotas" << pets << "columns:1";
    // Unlike other single rows, one that starts with a heading is not a list of words. With no
    // rows under it there is nothing to import, and no column is counted either.
    row("heading alone") << QByteArray("Palabra;Pista\n") << "x" << int(Failure::NoWords) << "x" << QStringList{} << "";
    row("a heading later is a word") << QByteArray("perro\nPalabra\n") << "x" << 0 << "x" << QStringList{"perro", "Palabra"} << "";
    // A heading is recognised in Spanish and English, singular and plural, whatever its case,
    // accents, quotes or outer blanks.
    for (const char *heading : {"palabra", "PALABRAS", "Palábra", "Word", "words", " \"Palabras\" "})
        row(qPrintable(QStringLiteral("heading %1").arg(QLatin1String(heading)))) << QByteArray(heading) + "\nperro\ngato\n"
                                                                                  << "x" << 0
                                                                                  << "x" << pets << "";
}

void tst_wordlistfile::read()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, baseName);
    QFETCH(int, failure);
    QFETCH(QString, title);
    QFETCH(QStringList, words);
    QFETCH(QString, leftOut);

    const WordListFile::Reading r = WordListFile::read(bytes, baseName);
    QCOMPARE(int(r.failure), failure);
    // Bytes that could not be decoded give no reading to compare. NoWords and NoName go on, since
    // their title, words and counts are still expected to be filled in.
    if (failure == int(Failure::NotText) || failure == int(Failure::Encoding))
        return;
    QCOMPARE(r.title, title);
    QCOMPARE(r.words, words);
    QCOMPARE(spokenReasons(r), leftOut);
}

void tst_wordlistfile::limits()
{
    // 2,000 words are taken; the rest are counted as left out.
    QByteArray many;
    // Spells i in base 26 with the letters a to z, padded to four: 0 gives "aaaa", 1 "aaab", 26
    // "aaba". The words are all different and short, so none is dropped as repeated or too long
    // and the limit alone is tested.
    auto word = [](int i) {
        QString w;
        for (int n = i; w.size() < 4 || n > 0; n /= 26)
            w.prepend(QChar(u'a' + n % 26));
        return w;
    };
    for (int i = 0; i < WordListFile::maxWords + 5; ++i)
        many += word(i).toUtf8() + '\n';
    const WordListFile::Reading r = WordListFile::read(many, u"muchas");
    QCOMPARE(r.failure, Failure::None);
    QCOMPARE(r.words.size(), WordListFile::maxWords);
    // The words kept are the first ones in file order, so the last of them has index maxWords - 1.
    QCOMPARE(r.words.last(), word(WordListFile::maxWords - 1));
    QCOMPARE(r.leftOut[size_t(Reason::OverLimit)], 5);

    // 1 MiB is read, one byte more is not, from memory or from disk.
    QByteArray full(WordListFile::maxBytes, ' ');
    // Five bytes replace five, which keeps the size at exactly maxBytes; the blanks that fill the
    // rest give no words.
    full.replace(0, 5, "sol\n\n");
    QCOMPARE(WordListFile::read(full, u"x").words, QStringList{"sol"});
    full.append(' ');
    QCOMPARE(WordListFile::read(full, u"x").failure, Failure::TooLarge);
    QTemporaryDir dir;
    const QString big = dir.filePath(QStringLiteral("big.txt"));
    QFile f(big);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(full), full.size());
    // Closing writes out what QFile still buffers, so that readFile meets the full size.
    f.close();
    QCOMPARE(WordListFile::readFile(big).failure, Failure::TooLarge);
}

void tst_wordlistfile::pasted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("words");
    // Rows with a message leave title and words empty, because pasted() returns before it compares
    // them.
    QTest::addColumn<QString>("message"); // empty: taken in

    QTest::newRow("cells of a sheet") << QStringLiteral("Palabra\tPista\r\nperro\tladra\r\ngato\tmaúlla\r\n") << "Lista pegada"
                                      << QStringList{"perro", "gato"} << "";
    QTest::newRow("a shared list") << QStringLiteral("# Ahorcado: Verbos\ncomer\nbeber\n") << "Verbos" << QStringList{"comer", "beber"}
                                   << "";
    // U+FEFF is the byte order mark as a character. Left in place it would spoil the first word.
    QTest::newRow("a mark before it") << QStringLiteral("\uFEFFsol") << "Lista pegada" << QStringList{"sol"} << "";
    QTest::newRow("nothing") << QString() << "" << QStringList{} << "El portapapeles no tiene ninguna palabra.";
    QTest::newRow("blanks") << QStringLiteral(" \n\t\n") << "" << QStringList{} << "El portapapeles no tiene ninguna palabra.";
    // "12" falls under signs and "uno dos" under blanks. The message names signs first, although
    // the counters hold blanks before signs.
    QTest::newRow("no word") << QStringLiteral("12\nuno dos") << "" << QStringList{}
                             << "Ninguna palabra válida; 2 descartadas: signos, espacios.";
    QTest::newRow("control characters") << QStringLiteral("sol\x01luna") << "" << QStringList{}
                                        << "Lo pegado no es una lista de palabras.";
    // The limit is in bytes, not characters: 524,289 letters of two UTF-8 bytes each make
    // 1,048,578 bytes, just over 1 MiB.
    QTest::newRow("too large") << QString(WordListFile::maxBytes / 2 + 1, u'ñ') << "" << QStringList{}
                               << "El texto pegado es demasiado grande: más de 1 MB.";
}

// Pasted text follows the file's rule, under a title of its own.
void tst_wordlistfile::pasted()
{
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(QStringList, words);
    QFETCH(QString, message);

    PersistentStore store;
    // The default title is taken beforehand, so a list pasted without a header has to be given a
    // number.
    store.set(StoreKeys::ownCategoryNames, makeList({QStringLiteral("Lista pegada")}));
    store.set(QStringLiteral("Lista pegada"), makeList({QStringLiteral("Ejemplo")}));
    const QByteArray before = store.serialize();
    const WordListFile::Reading r = WordListFile::readPasted(text);
    // A failed reading is passed to add() as well. It must refuse it, word the message and leave
    // the store byte for byte as it was.
    const WordListFile::Outcome outcome = WordListFile::add(store, r);
    if (!message.isEmpty()) {
        QVERIFY(!outcome.imported);
        QCOMPARE(outcome.message, message);
        QCOMPARE(store.serialize(), before);
        return;
    }
    QCOMPARE(r.title, title);
    QCOMPARE(r.words, words);
    QVERIFY(outcome.imported);
    // A second pasted list is numbered.
    QCOMPARE(outcome.name, title == u"Lista pegada" ? QStringLiteral("Lista pegada (2)") : title);
    QCOMPARE(*store.get(outcome.name).list(), words);
}

void tst_wordlistfile::exportedText()
{
    // The format is the header line, then one word per line, each ended by a newline, in UTF-8
    // without a mark. The literal is split after B1 because the "a" that follows would be read as
    // another hex digit.
    QCOMPARE(WordListFile::exported(u"Países", {QStringLiteral("España"), QStringLiteral("Perú"), QStringLiteral("Chad")}),
             QByteArray("# Ahorcado: Pa\xC3\xADses\nEspa\xC3\xB1"
                        "a\nPer\xC3\xBA\nChad\n"));
    QCOMPARE(WordListFile::exported(u"Vacía", {}), QByteArray("# Ahorcado: Vac\xC3\xAD"
                                                              "a\n"));
}

void tst_wordlistfile::fileNames_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("file");
    QTest::newRow("built-in") << "Países"
                              << "Países.txt";
    QTest::newRow("with a suffix") << "Frutas (2)"
                                   << "Frutas (2).txt";
    // Dots and slashes must not survive, or the title could lead out of the chosen directory.
    QTest::newRow("a path") << "../a/b"
                            << "a b.txt";
    // A title with no usable character falls back to a fixed name, so there is never a file called
    // just ".txt".
    QTest::newRow("nothing left") << "/"
                                  << "palabras.txt";
}

void tst_wordlistfile::fileNames()
{
    QFETCH(QString, title);
    QFETCH(QString, file);
    QCOMPARE(WordListFile::fileName(title), file);
}

// A name taken gets the next free number; one that stands for a key of the
// game is refused; nothing stored before is touched either way.
void tst_wordlistfile::names_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("own");
    QTest::addColumn<QString>("name"); // empty: refused

    QTest::newRow("free") << "Frutas" << QStringList{} << "Frutas";
    // Names are compared without regard to case, but the new list keeps the spelling of its own
    // title.
    QTest::newRow("own name, other case") << "frutas" << QStringList{"Frutas"} << "frutas (2)";
    QTest::newRow("next number") << "Frutas" << QStringList{"Frutas", "Frutas (2)"} << "Frutas (3)";
    // The lowest free number is taken, not one more than the highest.
    QTest::newRow("gap") << "Frutas" << QStringList{"Frutas", "Frutas (3)"} << "Frutas (2)";
    // Titles of the built-in categories count as taken even though the store holds nothing under
    // them.
    QTest::newRow("built-in title") << "Animales" << QStringList{} << "Animales (2)";
    QTest::newRow("last row's title") << "Categoría separada" << QStringList{} << "Categoría separada (2)";
    // A list is stored under its own name as the key, so a title equal to a key of the game would
    // overwrite that setting. No number is added in this case; the import is refused.
    QTest::newRow("fixed key") << "soundAn" << QStringList{} << "";
    QTest::newRow("fixed key, other case") << "OWNCATEGORYNAMES" << QStringList{} << "";
    QTest::newRow("a key's prefix") << "Woerter Tiere" << QStringList{} << "";
}

void tst_wordlistfile::names()
{
    QFETCH(QString, title);
    QFETCH(QStringList, own);
    QFETCH(QString, name);

    PersistentStore store;
    // A setting unrelated to word lists, checked at the end to show that the import left it alone.
    store.set(StoreKeys::soundOn, StoreKeys::soundOnValue);
    store.set(StoreKeys::ownCategoryNames, makeList(own));
    for (const QString &n : own)
        store.set(n, makeList({QStringLiteral("Ejemplo")}));
    const QByteArray before = store.serialize();

    const WordListFile::Reading r = WordListFile::read("# Ahorcado: " + title.toUtf8() + "\nsol\nluna\n", u"x");
    const WordListFile::Outcome outcome = WordListFile::add(store, r);
    if (name.isEmpty()) {
        QVERIFY(!outcome.imported);
        QCOMPARE(outcome.message, QStringLiteral("El nombre «%1» no se puede usar.").arg(title));
        QCOMPARE(store.serialize(), before);
        return;
    }
    QVERIFY(outcome.imported);
    QCOMPARE(outcome.name, name);
    // The new name goes to the end, and the names before it keep their order.
    QCOMPARE(*store.get(StoreKeys::ownCategoryNames).list(), own + QStringList{name});
    QCOMPARE(*store.get(name).list(), (QStringList{"sol", "luna"}));
    for (const QString &n : own)
        QCOMPARE(*store.get(n).list(), QStringList{"Ejemplo"});
    QVERIFY(store.get(StoreKeys::soundOn).equals(StoreKeys::soundOnValue));
}

// Shared, then taken in again: the same words in the same order under the
// same title, numbered while the first is there.
void tst_wordlistfile::roundTrip()
{
    QTemporaryDir dir;
    PersistentStore store(dir.path());
    // Neither sorted nor in one case, so sorting, folding or dropping accents anywhere on the way
    // would show.
    const QStringList words{"Zorro", "ñu", "águila", "Búho", "koala"};
    store.set(StoreKeys::ownCategoryNames, makeList({QStringLiteral("Mis animales")}));
    store.set(QStringLiteral("Mis animales"), makeList(words));

    const QString file = dir.filePath(WordListFile::fileName(u"Mis animales"));
    QVERIFY(DataFile::replace(file, WordListFile::exported(u"Mis animales", words)));
    const WordListFile::Outcome first = WordListFile::add(store, WordListFile::readFile(file));
    QVERIFY(first.imported);
    QCOMPARE(first.name, QStringLiteral("Mis animales (2)"));
    QCOMPARE(*store.get(first.name).list(), words);
    QCOMPARE(first.message, QStringLiteral("5 palabras importadas"));

    // A built-in list comes back as the player's own, under its title.
    const StoredList countries = makeList(Categories::seededWords(u"Laender"));
    // Words over ten letters would be left out on import and the comparison below would fail, so
    // they are removed first. The const is on the handle; the list behind it can still be changed.
    countries->removeIf([](const QString &w) { return w.size() > 10; });
    const WordListFile::Outcome second
        = WordListFile::add(store, WordListFile::read(WordListFile::exported(u"Países", *countries), u"Países"));
    QCOMPARE(second.name, QStringLiteral("Países (2)"));
    QCOMPARE(*store.get(second.name).list(), *countries);

    // And it reached the disk.
    store.flush();
    // The test never calls save() itself, so add() followed by flush() has to be enough for a
    // second store on the same directory to find the list.
    PersistentStore again(dir.path());
    QCOMPARE(*again.get(first.name).list(), words);
}

void tst_wordlistfile::refusedFilesLeaveTheStore_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << "missing"
                             << "No se encuentra el archivo.";
    QTest::newRow("directory") << "directory"
                               << "El archivo no es de texto.";
    // Opening a fifo without a writer blocks, and /dev/zero in the next row never ends, so both
    // have to be refused before anything is read from them, or the test would hang.
    QTest::newRow("fifo") << "fifo"
                          << "El archivo no es de texto.";
    QTest::newRow("device") << "device"
                            << "El archivo no es de texto.";
    QTest::newRow("unreadable") << "unreadable"
                                << "No se puede leer el archivo.";
    QTest::newRow("too large") << "large"
                               << "El archivo es demasiado grande: más de 1 MB.";
    QTest::newRow("latin-1") << "latin1"
                             << "El archivo no está en UTF-8 ni en UTF-16.";
    QTest::newRow("binary") << "binary"
                            << "El archivo no es de texto.";
    // "murcielagos" is too long by one letter. "3 osos" has a digit and a blank but is counted
    // once, under signs.
    QTest::newRow("no word") << "nowords"
                             << "Ninguna palabra válida; 2 descartadas: más de 10 letras, signos.";
    QTest::newRow("key as name") << "key"
                                 << "El nombre «ausgewaehlteEditKategorie» no se puede usar.";
}

void tst_wordlistfile::refusedFilesLeaveTheStore()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);

    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("lista.txt"));
    // Holds path by reference and closes the file on return, so the bytes are on disk before
    // readFile opens it.
    auto write = [&path](const QByteArray &bytes) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    // The kind "missing" matches no branch, so nothing is created at path.
    if (kind == u"directory")
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("lista.txt")));
    else if (kind == u"fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == u"device")
        path = QStringLiteral("/dev/zero");
    else if (kind == u"unreadable") {
        QVERIFY(write("sol\n"));
        // Write permission alone leaves the owner unable to read. Root is not bound by it, hence
        // the skip below.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        if (::geteuid() == 0)
            QSKIP("root reads every file");
    } else if (kind == u"large")
        QVERIFY(write(QByteArray(WordListFile::maxBytes + 1, 'a')));
    else if (kind == u"latin1")
        QVERIFY(write("ni\xF1o\n"));
    else if (kind == u"binary")
        QVERIFY(write(QByteArray("\x7F"
                                 "ELF\x02\x01\x01\0\0\0",
                                 10)));
    else if (kind == u"nowords")
        QVERIFY(write("murcielagos\n3 osos\n"));
    else if (kind == u"key")
        QVERIFY(write("# Ahorcado: ausgewaehlteEditKategorie\nsol\n"));

    const QString storeDir = dir.filePath(QStringLiteral("data"));
    {
        // The block ends the first store before its file is read, so that before holds the final
        // state on disk.
        PersistentStore store(storeDir);
        store.set(StoreKeys::ownCategoryNames, makeList({QStringLiteral("Frutas")}));
        store.set(QStringLiteral("Frutas"), makeList({QStringLiteral("pera")}));
        store.save();
        store.flush();
    }
    const QByteArray before = readAll(storeDir + QStringLiteral("/store.json"));
    // readAll also returns nothing when it fails, and the comparison at the end would then prove
    // nothing.
    QVERIFY(!before.isEmpty());
    {
        // This store is loaded from the file and destroyed before the last check, so a write made
        // while it closes would be noticed too.
        PersistentStore store(storeDir);
        const QByteArray inMemory = store.serialize();
        const WordListFile::Outcome outcome = WordListFile::add(store, WordListFile::readFile(path));
        QVERIFY(!outcome.imported);
        QCOMPARE(outcome.message, message);
        QCOMPARE(store.serialize(), inMemory);
    }
    QCOMPARE(readAll(storeDir + QStringLiteral("/store.json")), before);
}

void tst_wordlistfile::summaries_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("summary");
    QTest::newRow("all in") << QByteArray("sol\nluna\n") << "2 palabras importadas";
    QTest::newRow("one") << QByteArray("sol\n") << "1 palabra importada";
    // Number agrees in both halves: "importada" and "descartada", and the reason itself is
    // singular for one word.
    QTest::newRow("one left out") << QByteArray("sol\nSOL\n") << "1 palabra importada; 1 descartada: repetida";
    QTest::newRow("a column left aside") << QByteArray("Palabra;Pista\nsol;x\nluna;y\n") << "2 palabras importadas; 1 columna más omitida";
    QTest::newRow("columns left aside") << QByteArray("sol;x;1\nluna;y;2\nSOL;z;3\n")
                                        << "2 palabras importadas; 1 descartada: repetida; 2 columnas más omitidas";
    // Five entries go: one too long, one with a sign, one with a blank and "sol" twice more. A
    // reason is named once however many words it cost, and takes the plural for the two repeats.
    QTest::newRow("every reason")
        << QByteArray("sol\nmurcielagos\nc@sa\noso pardo\nsol\nsol\n")
        << "1 palabra importada; 5 descartadas: más de 10 letras, signos, espacios, repetidas";
}

void tst_wordlistfile::summaries()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, summary);
    QCOMPARE(WordListFile::summary(WordListFile::read(bytes, u"x")), summary);
}

// Provides main() with a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(tst_wordlistfile)
#include "tst_wordlistfile.moc"
