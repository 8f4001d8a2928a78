// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LetterFilter.h"
#include "NewCategoryScreen.h"
#include "WordBoardGeometry.h"

#include <QTest>

// The one letter filter of the word entry (no blanks, ten letters) and the
// editor (blanks in a category's name, thirty letters; words as in the entry).
class tst_LetterFilter : public QObject
{
    Q_OBJECT

private slots:
    void filtered_data();
    void filtered();
    void editKeepsTheCursorAndCutsWhatWasJustTyped_data();
    void editKeepsTheCursorAndCutsWhatWasJustTyped();
    void textFilledInByTheGameStandsAsItIs();
};

using Blank = LetterFilter::Blank;
Q_DECLARE_METATYPE(LetterFilter::Blank)

namespace {
constexpr int word = WordBoardGeometry::maxWordLength;
constexpr int name = NewCategoryScreen::nameLength;
} // namespace

void tst_LetterFilter::filtered_data()
{
    QTest::addColumn<Blank>("blank");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("kept");
    QTest::newRow("plain") << Blank::Refused << word << "Casa"
                           << "Casa";
    QTest::newRow("spanish letters") << Blank::Refused << word << "ÁáÉéÍíÑñÓóÚúÜü"
                                     << "ÁáÉéÍíÑñÓó";
    QTest::newRow("space digit hyphen") << Blank::Refused << word << "ca sa-12"
                                        << "casa";
    QTest::newRow("other accents") << Blank::Refused << word << "çàöÀ"
                                   << "";
    QTest::newRow("decomposed accent") << Blank::Refused << word << QString::fromUtf8("n\u0303and\u00fa") << "ñandú";
    QTest::newRow("cut at ten") << Blank::Refused << word << "abcdefghijkl"
                                << "abcdefghij";
    QTest::newRow("cut counts kept letters") << Blank::Refused << word << "a b c d e f g h i j k"
                                             << "abcdefghij";
    QTest::newRow("name keeps blanks") << Blank::Allowed << name << "Mi casa-2 ñandú\t"
                                       << "Mi casa ñandú";
    QTest::newRow("name, decomposed accent") << Blank::Allowed << name << QString::fromUtf8("Cafe\xCC\x81") << "Café";
    QTest::newRow("name cut at thirty") << Blank::Allowed << name << "Una categoria de mas de treinta letras"
                                        << "Una categoria de mas de treint";
}

void tst_LetterFilter::filtered()
{
    QFETCH(Blank, blank);
    QFETCH(int, maxLength);
    QFETCH(QString, input);
    QFETCH(QString, kept);
    const LetterFilter filter(blank, maxLength);
    QCOMPARE(filter.filtered(input), kept);
    // An edit ends the same way, wherever the cursor stood.
    QString edited = input;
    int pos = int(edited.size());
    QCOMPARE(filter.validate(edited, pos), QValidator::Acceptable);
    QCOMPARE(edited, kept);
    QCOMPARE(pos, int(kept.size()));
}

void tst_LetterFilter::editKeepsTheCursorAndCutsWhatWasJustTyped_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("pos");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("keptPos");
    // A paste into the middle of "abcdefghi": what it brought ends at the cursor.
    QTest::newRow("paste in the middle") << "abc12xyzdefghi" << 8 << "abcxdefghi" << 4;
    QTest::newRow("refused characters before the cursor") << "a-b" << 2 << "ab" << 1;
    QTest::newRow("cursor beyond the end") << "abc" << 9 << "abc" << 3;
}

void tst_LetterFilter::editKeepsTheCursorAndCutsWhatWasJustTyped()
{
    QFETCH(QString, input);
    QFETCH(int, pos);
    QFETCH(QString, kept);
    QFETCH(int, keptPos);
    const LetterFilter filter(Blank::Refused, word);
    QCOMPARE(filter.validate(input, pos), QValidator::Acceptable);
    QCOMPARE(input, kept);
    QCOMPARE(pos, keptPos);
}

void tst_LetterFilter::textFilledInByTheGameStandsAsItIs()
{
    LetterFilter filter(Blank::Refused, word);
    const QString stored = QStringLiteral("Dos palabras-y-mas-de-diez");
    filter.setUntouched(stored);
    QString text = stored;
    int pos = 3;
    QCOMPARE(filter.validate(text, pos), QValidator::Acceptable);
    QCOMPARE(text, stored);
    // An edit of it is filtered.
    text = stored + u'!';
    pos = int(text.size());
    filter.validate(text, pos);
    QCOMPARE(text, QStringLiteral("Dospalabra"));
}

QTEST_GUILESS_MAIN(tst_LetterFilter)
#include "tst_letterfilter.moc"
