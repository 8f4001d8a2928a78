// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Counters.h"
#include "FileSizeLimit.h"
#include "PersistentStore.h"
#include "Seeding.h"
#include "SmallDisk.h"
#include "StoreFormat.h"
#include "StoreKeys.h"
#include "StoreWriter.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

// Lets parse_data() declare a column of StoreValue and parse() fetch it, since QTest finds column
// types through the meta-type system.
Q_DECLARE_METATYPE(StoreValue)

namespace {

// 9223372036854775807, the value at which counts stop; rows in parse_data() expect it both as the
// shown and as the next count.
constexpr qint64 largest = std::numeric_limits<qint64>::max();

// A store with what a player has after a while: the seeded lists and played
// games, and with ownWords an own category of that many words.
void fillPlayedStore(PersistentStore &store, int games, int ownWords)
{
    // Filling is repeatable: limitsBothWays() fills two stores with the same arguments and expects
    // the same bytes from both.
    setWords(store);
    store.set(StoreKeys::gamesPlayed, games);
    // Without own words the store stays within 16384 bytes, which saveThatCannotComplete() checks;
    // the own list is what carries it past that size.
    if (ownWords == 0)
        return;
    QStringList words;
    for (int i = 0; i < ownWords; ++i)
        words.append(QStringLiteral("palabra %1").arg(i));
    // The list is stored straight under its title and not entered in ownCategoryNames, as these
    // tests need its size and content only.
    store.set(QStringLiteral("Mis palabras"), makeList(words));
}

// Everything in a directory but the store itself: temporary files left behind.
QStringList strayFiles(const QString &dir)
{
    // Hidden is needed because entryList() leaves out dot files unless asked, and a temporary file
    // may well be one. System adds entries that are no regular files.
    QStringList names = QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.removeAll(QStringLiteral("store.json"));
    // The file with which saveOnAFullDisk() uses up the space; it is the test's own and not a
    // leftover of a save.
    names.removeAll(QStringLiteral("filler"));
    return names;
}

// The answers the writer gave, as the UI thread hears them.
struct Answers
{
    explicit Answers(PersistentStore &store) : store(store)
    {
        QObject::connect(&store, &PersistentStore::saveFinished, &store, [this](const SaveResult &r) { got.append(r); });
    }
    // Once everything handed to the writer is on disk.
    SaveResult last()
    {
        store.flush();
        QCoreApplication::sendPostedEvents();
        return got.isEmpty() ? SaveResult{} : got.last();
    }
    PersistentStore &store;
    QList<SaveResult> got;
};

// While it lives, what happens to the game's files is logged.
struct FilesLogged
{
    // setFilterRules() replaces the rules set through it before, so the destructor's call takes
    // this one away again. The object must outlive both save() and flush(): a message announced
    // with ignoreMessage() that does not arrive fails the test.
    FilesLogged() { QLoggingCategory::setFilterRules(QStringLiteral("ahorcado.files.info=true")); }
    ~FilesLogged() { QLoggingCategory::setFilterRules(QString()); }
};

} // namespace

// The store's promises: presence, kinds that survive a restart, shared lists,
// what a save writes, and a damaged file that is set aside, never lost.
class tst_store : public QObject
{
    Q_OBJECT

    static QByteArray readFile(const QString &path)
    {
        // A file that cannot be opened reads as empty, so a missing file shows up as a mismatch
        // wherever the expected bytes are not empty.
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        // The file is closed when the function returns, which puts the bytes on disk before a
        // store is opened on them. A failing QVERIFY leaves only this helper; the calling test
        // goes on.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

private slots:
    void presence()
    {
        // Made without a directory, since this test needs memory only.
        PersistentStore store;
        QVERIFY(store.get(StoreKeys::soundOn).isNothing());
        QVERIFY(!store.has(StoreKeys::soundOn));
        store.set(StoreKeys::soundOn, StoreKeys::soundOffValue);
        // An empty list is a value of its own: the key is present and the list can be fetched,
        // unlike a key that was not set.
        store.set(StoreKeys::ownCategoryNames, makeList());
        QVERIFY(store.has(StoreKeys::soundOn));
        QVERIFY(!store.get(StoreKeys::ownCategoryNames).isNothing());
        QVERIFY(store.get(StoreKeys::ownCategoryNames).list()->isEmpty());
    }

    void kindsSurviveARestart()
    {
        QTemporaryDir dir;
        {
            // The inner scope ends the first store before the second reads. There is no flush
            // here, so closing the store has to bring the save to disk by itself.
            PersistentStore store(dir.path());
            store.set(StoreKeys::matchTurn, 2);
            store.set(StoreKeys::soundOn, StoreKeys::soundOnValue);
            // "gato" stands here twice on purpose: order and duplicates must come back as they
            // were, so a list may not be turned into a set on the way.
            store.set(StoreKeys::wordList(u"Tiere"), makeList({QStringLiteral("gato"), QStringLiteral("Ñandú"), QStringLiteral("gato")}));
            store.set(StoreKeys::ownCategoryNames, makeList());
            store.save();
        }
        PersistentStore again(dir.path());
        QVERIFY(again.get(StoreKeys::matchTurn).equals(qint64(2)));
        // The number 2 and the text "2" are different values; a file that wrote both alike would
        // lose the kind.
        QVERIFY(!again.get(StoreKeys::matchTurn).equals(u"2"));
        QVERIFY(again.get(StoreKeys::soundOn).equals(StoreKeys::soundOnValue));
        QCOMPARE(*again.get(StoreKeys::wordList(u"Tiere")).list(),
                 QStringList({QStringLiteral("gato"), QStringLiteral("Ñandú"), QStringLiteral("gato")}));
        // An empty list must come back as a list and not as nothing.
        QVERIFY(again.get(StoreKeys::ownCategoryNames).isList());
    }

    void aListIsSharedBetweenKeys()
    {
        QTemporaryDir dir;
        PersistentStore store(dir.path());
        const QString key = StoreKeys::wordList(u"Comics");
        store.set(key, makeList({QStringLiteral("Tintín")}));
        // Stores what get() returned under a second key, so both keys lead to one list. The change
        // through the second key and the one through the first then add up: Tintín becomes
        // Asterix, and Mafalda follows it.
        store.set(StoreKeys::editSelectionList, store.get(key));
        store.get(StoreKeys::editSelectionList).list()->append(QStringLiteral("Mafalda"));
        (*store.get(key).list())[0] = QStringLiteral("Asterix");
        QCOMPARE(*store.get(key).list(), QStringList({QStringLiteral("Asterix"), QStringLiteral("Mafalda")}));
        // Compares the two handles and not the words, so two equal copies would fail.
        QCOMPARE(store.get(key).list(), store.get(StoreKeys::editSelectionList).list());

        // A change made in place reaches the disk with the next save, no set needed.
        store.save();
        // The first store is still alive when the second one reads, so the save has to be brought
        // to disk explicitly.
        store.flush();
        PersistentStore again(dir.path());
        QCOMPARE(again.get(key).list()->size(), 2);
        QCOMPARE(again.get(StoreKeys::editSelectionList).list()->at(0), QStringLiteral("Asterix"));
    }

    void onlyASaveWrites()
    {
        QTemporaryDir dir;
        {
            // Closing the store is part of the trial: it may finish the save already asked for,
            // but must not take in the value set after it.
            PersistentStore store(dir.path());
            store.set(StoreKeys::gamesWon, 3);
            store.save();
            store.set(StoreKeys::gamesLost, 1); // set after the last save point
        }
        PersistentStore again(dir.path());
        QVERIFY(again.get(StoreKeys::gamesWon).equals(qint64(3)));
        QVERIFY(again.get(StoreKeys::gamesLost).isNothing());
    }

    void aSaveWritesEveryKey()
    {
        QTemporaryDir dir;
        PersistentStore store(dir.path());
        store.set(StoreKeys::gamesWon, 1);
        store.save();
        // gamesWon is not touched between the two saves, yet must be in the second file: a save
        // replaces the whole store and does not write only what changed.
        store.set(StoreKeys::gamesPlayed, 4);
        store.set(StoreKeys::soundOn, StoreKeys::soundOffValue);
        store.save();
        store.flush();
        const QJsonObject onDisk = QJsonDocument::fromJson(readFile(store.filePath())).object();
        // QJsonObject::keys() returns the keys sorted, so the expected list is in that order and
        // not in the order of the set() calls.
        QCOMPARE(onDisk.keys(), QStringList({StoreKeys::gamesPlayed.toString(), StoreKeys::gamesWon.toString(),
                                             StoreKeys::soundOn.toString()}));
    }

    void unreadableFileIsSetAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("garbage") << QByteArray("{\"soundAn\": \"ja\", trunc");
        // This row and the next are valid JSON, but the outermost value is no object, and a store
        // must be one.
        QTest::newRow("array") << QByteArray("[1, 2, 3]");
        QTest::newRow("text") << QByteArray("\"ja\"");
        QTest::newRow("empty") << QByteArray("");
        // The byte E1 opens a three-byte sequence in UTF-8, and the quote after it cannot continue
        // one.
        QTest::newRow("invalid UTF-8") << QByteArray("{\"soundAn\": \"j\xe1\"}");
        // The two size rows stay empty here and get their content in the test, which knows them by
        // their tag. A tag changed here must be changed there too, or the row silently becomes a
        // second "empty".
        QTest::newRow("over 64 MiB") << QByteArray();
        QTest::newRow("over 2 million entries") << QByteArray();
    }
    void unreadableFileIsSetAside()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(QStringLiteral("store.json"));
        // Blanks after the object are valid JSON, so nothing but the size can get this file
        // refused: the 16 bytes of the object come on top of a full maxFileSize.
        if (QByteArray(QTest::currentDataTag()) == "over 64 MiB") // a valid store, only too large
            content = "{\"soundAn\":\"ja\"}" + QByteArray(PersistentStore::maxFileSize, ' ');
        if (QByteArray(QTest::currentDataTag()) == "over 2 million entries") { // 8 MB: small, but too many words
            QByteArray words;
            // Each word takes four bytes, two quotes, the letter and the comma; the 16 spare bytes
            // are slack.
            words.reserve(4 * StoreFormat::Limits{}.entries + 16);
            // The loop alone makes as many words as the limit allows, and the closing "a" added
            // below makes one more, so the file is over the limit however keys are counted.
            for (qint64 i = 0; i < StoreFormat::Limits{}.entries; ++i)
                words.append("\"a\",");
            content = "{\"soundAn\":\"ja\",\"a\":[" + words + "\"a\"]}";
        }
        writeFile(path, content);

        PersistentStore store(dir.path());
        // Several rows hold a readable soundAn before the damage or the excess. It must not be
        // taken from them: a file counts whole or not at all.
        QVERIFY(store.get(StoreKeys::soundOn).isNothing());
        // Only the start of the name is compared, because what follows the dash is not fixed.
        QVERIFY(store.setAsidePath().startsWith(path + QStringLiteral(".unreadable-")));
        QCOMPARE(readFile(store.setAsidePath()), content);

        // After setting the file aside the store has to be usable at once and to save under the
        // usual name.
        store.set(StoreKeys::soundOn, StoreKeys::soundOnValue);
        store.save();
        store.flush();
        QVERIFY(PersistentStore(dir.path()).get(StoreKeys::soundOn).equals(StoreKeys::soundOnValue));
        QCOMPARE(readFile(store.setAsidePath()), content); // the damaged file stays as it was
    }

    // Whatever the reader takes, it takes exactly as JSON; everything else
    // makes the file unreadable rather than read half-right.
    void readerAcceptsExactlyJson_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("store") << QByteArray(R"({"a": ["x", "y"], "b": 3, "c": "t"})") << true;
        QTest::newRow("blanks around") << QByteArray(" \r\n\t{}\n") << true;
        QTest::newRow("byte-order mark at the start") << QByteArray("\xef\xbb\xbf{}") << true;
        // Only at byte 0 is the mark skipped; after a blank it is a stray character outside any
        // text.
        QTest::newRow("byte-order mark after a blank") << QByteArray(" \xef\xbb\xbf{}") << false;
        QTest::newRow("every escape") << QByteArray("{\"a\": \"\\\"\\\\\\/\\b\\f\\n\\r\\t\\u00e9\\uD83D\\uDE00\"}") << true;
        // Half a surrogate pair is accepted as an escape, because JSON's grammar allows any four
        // hex digits. The same half as raw bytes is refused in the row "encoded surrogate", since
        // UTF-8 has no form for it.
        QTest::newRow("lone surrogate escape") << QByteArray(R"({"a": "\udc00"})") << true;
        QTest::newRow("nested values") << QByteArray(R"({"a": {"b": [true, false, null, -1.5e-3, {}]}})") << true;
        QTest::newRow("leading zero") << QByteArray(R"({"a": 007})") << false;
        // A number conversion that tolerates a 0x prefix would take "0x41" as four good
        // characters, so each one must be checked to be a hex digit.
        QTest::newRow("hex escape") << QByteArray(R"({"a": "\u0x41"})") << false;
        QTest::newRow("short escape") << QByteArray(R"({"a": "\u41"})") << false;
        QTest::newRow("unknown escape") << QByteArray(R"({"a": "\a"})") << false;
        QTest::newRow("raw tab in a text") << QByteArray("{\"a\": \"\t\"}") << false;
        QTest::newRow("stray continuation byte") << QByteArray("{\"a\": \"\x80\"}") << false;
        // C0 AF would be a two-byte spelling of "/", which UTF-8 allows in one byte only.
        QTest::newRow("overlong encoding") << QByteArray("{\"a\": \"\xc0\xaf\"}") << false;
        QTest::newRow("encoded surrogate") << QByteArray("{\"a\": \"\xed\xa0\x80\"}") << false;
        // Decodes to 0x110000, one past the last code point, U+10FFFF.
        QTest::newRow("beyond Unicode") << QByteArray("{\"a\": \"\xf4\x90\x80\x80\"}") << false;
        QTest::newRow("cut sequence") << QByteArray("{\"a\": \"\xc3\"}") << false;
        QTest::newRow("fraction without digits") << QByteArray(R"({"a": 1.})") << false;
        QTest::newRow("plus sign") << QByteArray(R"({"a": +1})") << false;
        QTest::newRow("trailing comma") << QByteArray(R"({"a": [1,]})") << false;
        QTest::newRow("single quotes") << QByteArray(R"({'a': 1})") << false;
        QTest::newRow("two objects") << QByteArray(R"({} {})") << false;
        // A reader that calls itself for each bracket without a bound would run out of stack here;
        // it must refuse the depth instead of crashing.
        QTest::newRow("nested too deep") << "{\"a\": " + QByteArray(100000, '[') + QByteArray(100000, ']') + "}" << false;
    }
    void readerAcceptsExactlyJson()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        QHash<QString, StoreValue> values;
        QCOMPARE(StoreFormat::parse(bytes, values), accepted);
        // On refusal the caller's map must be empty, so that values read before the error cannot
        // be mistaken for a store.
        if (!accepted)
            QVERIFY(values.isEmpty());
    }

    // Nothing is changed by reading and writing back: big numbers keep their
    // digits, a U+FEFF inside a text or key stays, values of other kinds go
    // back as they came.
    void writtenBackUnchanged_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // This is 2^53 + 1. Passed through a double it would come back as 9007199254740992.
        QTest::newRow("beyond 2^53") << QByteArray(R"({"n":9007199254740993})");
        QTest::newRow("largest whole number") << QByteArray(R"({"n":9223372036854775807})");
        // Ten times the largest qint64, so its digits can survive only if the number is kept as
        // text.
        QTest::newRow("beyond 64 bits") << QByteArray(R"({"n":92233720368547758070})");
        QTest::newRow("beyond a double") << QByteArray(R"({"n":1e400})");
        // The closing zero must stay; reading the number and printing it again would give 2.5.
        QTest::newRow("fraction") << QByteArray(R"({"n":2.50})");
        // Two keys that look alike on screen. A decoder that drops U+FEFF would merge them, and
        // one of the two values would be lost.
        QTest::newRow("U+FEFF in a key") << QByteArray("{\"soundAn\":\"ja\",\"\xef\xbb\xbfsoundAn\":\"nein\"}");
        QTest::newRow("U+FEFF in a text") << QByteArray("{\"a\":[\"\xef\xbb\xbfx\"]}");
        // It has to go back as an escape, because UTF-8 cannot hold it.
        QTest::newRow("lone surrogate") << QByteArray(R"({"a":"\udc00"})");
        QTest::newRow("control character") << QByteArray(R"({"a":"\u0001"})");
        // A list with anything but texts in it is no word list and is kept as it stands, down to
        // the blank inside the braces.
        QTest::newRow("other kinds") << QByteArray(R"({"a":[1, "x", {"b": null}],"b":true,"c":{ }})");
    }
    void writtenBackUnchanged()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("store.json")), bytes);
        {
            PersistentStore store(dir.path());
            // Were the file set aside, the save below would write a different store, and the
            // comparison would fail without showing the cause.
            QVERIFY(store.setAsidePath().isEmpty());
            store.save();
        }
        QCOMPARE(readFile(dir.filePath(QStringLiteral("store.json"))), bytes);
    }

    // A save goes out in pieces: joined, they are the whole file at any
    // piece size, and the first piece refused ends it.
    void piecesMakeTheWholeFile()
    {
        QStringList words;
        // Each round adds four words that are awkward to cut: two-byte letters, characters that
        // need an escape, a lone surrogate and a character outside the basic plane.
        for (int i = 0; i < 500; ++i)
            words << QStringLiteral("ñandú %1").arg(i) << QStringLiteral("a\"b\\c\n") << QString(QChar(0xd800))
                  << QStringLiteral("\U0001F600");
        const StoreFormat::Snapshot snapshot = {
            {QStringLiteral("palabras"), words},
            {QStringLiteral("jugadas"), qint64(42)},
            {QStringLiteral("grande"), RawJson{"1e400"}},
            {QStringLiteral("nombre"), QStringLiteral("José")},
        };
        const QByteArray whole = StoreFormat::serialize(snapshot);
        // From one byte a piece to 1 MiB, which is more than this whole snapshot, so both many
        // cuts and none at all are covered.
        for (const qsizetype pieceBytes : {1, 7, 4096, 1 << 20}) {
            QByteArray joined;
            int pieces = 0;
            QVERIFY(StoreFormat::serialize(snapshot, pieceBytes, [&](QByteArrayView piece) {
                joined.append(piece);
                ++pieces;
                return true;
            }));
            QCOMPARE(joined, whole);
            // Shows that the output really was divided. The bound stops at 1000, so a writer that
            // hands out whole words still passes at 1 byte: there are 2000 words.
            QVERIFY(pieces >= std::min<qsizetype>(whole.size() / pieceBytes, 1000));
        }
        int offered = 0;
        // The callback accepts the first piece (1 < 2) and refuses the second (2 < 2 is false).
        // serialize() must then return false and offer no third piece, so offered stays at 2.
        QVERIFY(!StoreFormat::serialize(snapshot, 64, [&](QByteArrayView) { return ++offered < 2; }));
        QCOMPARE(offered, 2);
    }

    // One bound both ways, at its edge: the writer writes a store exactly at
    // a limit and the reader takes it; one over, the writer keeps the old
    // file and the reader sets such a file aside. Each limit is set from what
    // the store measures, so the test writes a few KB, not 64 MiB.
    void limitsBothWays_data()
    {
        QTest::addColumn<QString>("limit");
        QTest::addColumn<int>("over"); // how far the store is beyond the limit
        for (const char *limit : {"bytes", "entries", "memory"}) {
            QTest::addRow("%s, at the limit", limit) << QString::fromLatin1(limit) << 0;
            QTest::addRow("%s, one over", limit) << QString::fromLatin1(limit) << 1;
        }
    }
    void limitsBothWays()
    {
        QFETCH(QString, limit);
        QFETCH(int, over);
        PersistentStore measured;
        fillPlayedStore(measured, 12, 30);
        const StoreFormat::Snapshot snapshot = measured.snapshot();
        const QByteArray bytes = StoreFormat::serialize(snapshot);
        const StoreFormat::Cost cost = StoreFormat::costOf(snapshot);
        StoreFormat::Limits limits;
        if (limit == u"bytes")
            limits.bytes = bytes.size() - over;
        else if (limit == u"entries")
            limits.entries = cost.entries() - over;
        else
            limits.memory = cost.memory() - over;

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("store.json"));
        {
            PersistentStore old(dir.path());
            old.set(StoreKeys::gamesPlayed, 11);
            old.save();
        }
        const QByteArray before = readFile(path);
        {
            PersistentStore store(dir.path(), limits);
            Answers answers(store);
            QVERIFY(store.get(StoreKeys::gamesPlayed).equals(qint64(11)));
            fillPlayedStore(store, 12, 30);
            store.save();
            QCOMPARE(answers.last().fault, over ? DataFile::Fault::TooLarge : DataFile::Fault::None);
            QCOMPARE(readFile(path), over ? before : bytes);
            QCOMPARE(strayFiles(dir.path()), QStringList());
        }

        QTemporaryDir other;
        writeFile(other.filePath(QStringLiteral("store.json")), bytes);
        const PersistentStore read(other.path(), limits);
        QCOMPARE(read.setAsidePath().isEmpty(), !over);
        QCOMPARE(read.get(StoreKeys::gamesPlayed).equals(qint64(12)), !over);
        if (!over)
            QCOMPARE(read.serialize(), bytes);
    }

    // A save that cannot complete changes nothing on disk, leaves no
    // temporary file, and the next save writes what memory holds. The kernel
    // refuses every byte past N, as on a full disk: in the flush of Qt's
    // buffered tail for the seeded store, in write() itself past 16 KB.
    void saveThatCannotComplete_data()
    {
        QTest::addColumn<int>("ownWords"); // 3000: beyond Qt's write buffer; 40000: several of the writer's pieces
        QTest::addColumn<qint64>("limit"); // bytes of the new file that reach the disk
        QTest::addColumn<bool>("fromEnd"); // counted back from the new file's size
        QTest::newRow("seeded, no byte") << 0 << qint64(0) << false;
        QTest::newRow("seeded, one block") << 0 << qint64(4096) << false;
        QTest::newRow("seeded, the last byte") << 0 << qint64(1) << true;
        QTest::newRow("large, no byte") << 3000 << qint64(0) << false;
        QTest::newRow("large, past the write buffer") << 3000 << qint64(20000) << false;
        QTest::newRow("large, the last byte") << 3000 << qint64(1) << true;
        QTest::newRow("in pieces, the second piece") << 40000 << qint64(StoreWriter::pieceBytes + 1000) << false;
        QTest::newRow("in pieces, the last byte") << 40000 << qint64(1) << true;
    }
    void saveThatCannotComplete()
    {
        QFETCH(int, ownWords);
        QFETCH(qint64, limit);
        QFETCH(bool, fromEnd);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("store.json"));
        {
            PersistentStore store(dir.path());
            fillPlayedStore(store, 12, ownWords);
            store.save();
        }
        const QByteArray before = readFile(path);

        PersistentStore store(dir.path());
        Answers answers(store);
        store.set(StoreKeys::gamesPlayed, 13);
        const QByteArray after = store.serialize();
        QCOMPARE(after.size() > 16384, ownWords > 0);
        QCOMPARE(after.size() > 2 * StoreWriter::pieceBytes, ownWords > 3000);
        {
            // The cause is named, however the write stopped short.
            const FilesLogged logged;
            QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("store.json not saved: .*File too large$")));
            const FileSizeLimit full(fromEnd ? after.size() - limit : limit);
            store.save();
            store.flush();
        }
        // Told as a full disk, whichever step found it.
        const SaveResult failed = answers.last();
        QCOMPARE(failed.fault, DataFile::Fault::DiskFull);
        QVERIFY(failed.error.endsWith(u"File too large"));
        QCOMPARE(readFile(path), before);
        QCOMPARE(strayFiles(dir.path()), QStringList());
        QVERIFY(store.get(StoreKeys::gamesPlayed).equals(qint64(13))); // play goes on from memory

        store.save();
        QVERIFY(answers.last().saved());
        QCOMPARE(readFile(path), after);
        QCOMPARE(strayFiles(dir.path()), QStringList());
    }

    // The same on a real file system that fills up: a small tmpfs, which
    // needs root to mount.
    void saveOnAFullDisk()
    {
        SmallDisk disk;
        if (disk.skipReason())
            QSKIP(disk.skipReason());
        const QString path = QDir(disk.path()).filePath(QStringLiteral("store.json"));
        PersistentStore store(disk.path());
        Answers answers(store);
        setWords(store);
        store.set(StoreKeys::gamesPlayed, 12);
        store.save();
        QVERIFY(answers.last().saved());
        const QByteArray before = readFile(path);
        QVERIFY(before.size() > 8000);

        // Fill the disk, bar less than the store needs.
        QVERIFY(disk.fill());
        store.set(StoreKeys::gamesPlayed, 13);
        {
            const FilesLogged logged;
            QTest::ignoreMessage(QtInfoMsg,
                                 QRegularExpression(QStringLiteral("store.json not saved: .*No space left on device$")));
            store.save();
            store.flush();
        }
        QCOMPARE(answers.last().fault, DataFile::Fault::DiskFull);
        QCOMPARE(readFile(path), before);
        QCOMPARE(strayFiles(disk.path()), QStringList());

        QVERIFY(disk.free()); // space is back
        store.save();
        QVERIFY(answers.last().saved());
        QVERIFY(PersistentStore(disk.path()).get(StoreKeys::gamesPlayed).equals(qint64(13)));
        QCOMPARE(strayFiles(disk.path()), QStringList());
    }

    // Each save is answered on the UI thread, after save() has returned its
    // ticket; saves that piled up are answered by the newest. A store kept in
    // memory by design counts as saved; one that may not write its file says so.
    void savesAreAnswered()
    {
        QTemporaryDir dir;
        PersistentStore store(dir.path());
        Answers answers(store);
        const quint64 first = store.save();
        QVERIFY(answers.got.isEmpty()); // never at once
        store.flush();
        const quint64 second = store.save();
        const quint64 third = store.save();
        QVERIFY(first < second && second < third);
        QVERIFY(answers.last().saved());
        QVERIFY(!answers.got.isEmpty() && answers.got.size() <= 3);
        QCOMPARE(answers.got.first().ticket, first);
        QCOMPARE(answers.got.last().ticket, third);
        for (qsizetype i = 1; i < answers.got.size(); ++i)
            QVERIFY(answers.got.at(i - 1).ticket < answers.got.at(i).ticket);

        PersistentStore memory;
        Answers fromMemory(memory);
        QCOMPARE(memory.save(), quint64(1));
        QVERIFY(fromMemory.last().saved());

        store.stopSaving();
        const quint64 unsaved = store.save();
        const SaveResult answer = answers.last();
        QCOMPARE(answer.ticket, unsaved);
        QCOMPARE(answer.fault, DataFile::Fault::NotSaving);
    }

    // A folder that may not be written is told apart from a full disk; as
    // root, a file system mounted read-only is the way to have one.
    void readOnlyFolder()
    {
        SmallDisk disk;
        if (disk.skipReason())
            QSKIP(disk.skipReason());
        PersistentStore store(disk.path());
        Answers answers(store);
        store.set(StoreKeys::gamesPlayed, 1);
        store.save();
        QVERIFY(answers.last().saved());
        QVERIFY(disk.setReadOnly(true));
        store.set(StoreKeys::gamesPlayed, 2);
        {
            const FilesLogged logged;
            QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("store.json not saved: .*")));
            store.save();
            QCOMPARE(answers.last().fault, DataFile::Fault::ReadOnly);
        }
        QCOMPARE(SaveFaults::notice(DataFile::Fault::ReadOnly),
                 QStringLiteral("No se pudo guardar: la carpeta de datos es de solo lectura. Lo que cambies ahora se "
                                "perderá al cerrar."));
    }

    void unexpectedKindsAreKeptAndReadSafely()
    {
        QTemporaryDir dir;
        writeFile(QDir(dir.path()).filePath(QStringLiteral("store.json")),
                  R"({"gewonneneRundenInsgesamt": {"x": 1}, "verloreneRundenInsgesamt": 2.75,
                      "WoerterTiere": ["gato", 3], "soundAn": true, "gespielteRundenInsgesamt": null})");
        PersistentStore store(dir.path());
        QVERIFY(store.setAsidePath().isEmpty());
        // An object is no number and shows as 0, while 2.75 loses its fraction and shows as 2.
        QCOMPARE(Counters::shown(store.get(StoreKeys::gamesWon)), 0);
        QCOMPARE(Counters::shown(store.get(StoreKeys::gamesLost)), 2);
        // One number among the words makes the value no list, so the handle is null; callers have
        // to check it before use.
        QVERIFY(!store.get(StoreKeys::wordList(u"Tiere")).list());
        QVERIFY(!store.get(StoreKeys::soundOn).equals(StoreKeys::soundOnValue));
        // A null in the file counts like a missing value, so the first increment gives 1.
        QCOMPARE(Counters::incremented(store.get(StoreKeys::gamesPlayed)), 1);

        store.save();
        store.flush();
        const QJsonObject onDisk = QJsonDocument::fromJson(readFile(store.filePath())).object();
        // The mixed list goes back with both entries, the 3 included, though it could not be read
        // as a list.
        QCOMPARE(onDisk.value(QStringLiteral("WoerterTiere")).toArray().size(), 2);
        QVERIFY(onDisk.value(QStringLiteral("soundAn")).isBool());
    }

    void parse_data()
    {
        // Shown is the count as displayed and next the count after one more game: shown plus 1,
        // except where shown is already the largest number.
        QTest::addColumn<StoreValue>("value");
        QTest::addColumn<qint64>("shown");
        QTest::addColumn<qint64>("next");
        QTest::newRow("nothing") << StoreValue() << qint64(0) << qint64(1);
        QTest::newRow("number") << StoreValue(4) << qint64(4) << qint64(5);
        QTest::newRow("zero") << StoreValue(0) << qint64(0) << qint64(1);
        QTest::newRow("negative") << StoreValue(-3) << qint64(0) << qint64(1);
        QTest::newRow("text number") << StoreValue(u"7") << qint64(7) << qint64(8);
        QTest::newRow("fraction dropped") << StoreValue(u"3.9") << qint64(3) << qint64(4);
        // Blanks in front are skipped and reading stops at the first character that does not
        // belong to the number, which gives 12.
        QTest::newRow("leading number") << StoreValue(u"  12 partidas") << qint64(12) << qint64(13);
        QTest::newRow("negative text") << StoreValue(u"-2") << qint64(0) << qint64(1);
        QTest::newRow("not a number") << StoreValue(u"muchas") << qint64(0) << qint64(1);
        QTest::newRow("empty text") << StoreValue(u"") << qint64(0) << qint64(1);
        QTest::newRow("list") << StoreValue(makeList({QStringLiteral("5")})) << qint64(0) << qint64(1);
        // Nothing overflows: counts stop at the largest number.
        QTest::newRow("largest") << StoreValue(largest) << largest << largest;
        // The increment starts from the shown 0 and not from the stored number, so next is 1.
        QTest::newRow("smallest") << StoreValue(std::numeric_limits<qint64>::min()) << qint64(0) << qint64(1);
        QTest::newRow("text beyond 64 bits") << StoreValue(u"99999999999999999999") << largest << largest;
        QTest::newRow("kept fraction") << StoreValue(RawJson{"2.75"}) << qint64(2) << qint64(3);
        QTest::newRow("kept exponent") << StoreValue(RawJson{"1.5e3"}) << qint64(1500) << qint64(1501);
        QTest::newRow("kept small exponent") << StoreValue(RawJson{"9e-1"}) << qint64(0) << qint64(1);
        QTest::newRow("kept 2^63") << StoreValue(RawJson{"9223372036854775808"}) << largest << largest;
        // Cutting the fraction gives exactly the largest number; a double would round the whole to
        // 2^63, which no longer fits.
        QTest::newRow("kept 2^63 as a fraction") << StoreValue(RawJson{"9223372036854775807.9"}) << largest << largest;
        QTest::newRow("kept beyond a double") << StoreValue(RawJson{"1e400"}) << largest << largest;
        // The exponent itself is beyond 64 bits, so it cannot simply be converted. With digits
        // other than zero in front the count stops at the largest; in the next row the zero stays
        // zero whatever the exponent.
        QTest::newRow("kept huge exponent") << StoreValue(RawJson{"1e99999999999999999999"}) << largest << largest;
        QTest::newRow("kept zero, huge exponent") << StoreValue(RawJson{"0e99999999999999999999"}) << qint64(0) << qint64(1);
        QTest::newRow("kept far below zero") << StoreValue(RawJson{"-1e400"}) << qint64(0) << qint64(1);
        QTest::newRow("kept object") << StoreValue(RawJson{"{\"n\": 5}"}) << qint64(0) << qint64(1);
    }
    void parse()
    {
        QFETCH(StoreValue, value);
        QFETCH(qint64, shown);
        QFETCH(qint64, next);
        QCOMPARE(Counters::shown(value), shown);
        QCOMPARE(Counters::incremented(value), next);
    }
};

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_store)
#include "tst_store.moc"
