// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game played as a blind player and a player with a keyboard alone play
// it: only keys on the window (Tab, the arrows, Return, Space, Escape, letters)
// and a screen reader's press, checking after each step what the reader says
// of the item with the focus.
#include "AccessibleEvents.h"
#include "GameHarness.h"
#include "PlayerSteps.h"

#include "BoardScreen.h"
#include "PersistentStore.h"
#include "ScreenStack.h"
#include "StoreKeys.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTest>

#include <functional>

using namespace std::chrono_literals;

namespace {

QString focusedName(GameHarness &h)
{
    return h.focused() ? h.focused()->objectName() : QStringLiteral("<none>");
}

// From the status, Tab goes to the next key still shown; the arrows then
// go round the keys until the letter's key has the focus.
bool focusKeyByArrows(GameHarness &h, const QString &letter)
{
    if (focusedName(h) == u"status")
        h.key(Qt::Key_Tab);
    for (int i = 0; i < KeyboardLayout::keyCount + 1; ++i) {
        if (focusedName(h).startsWith(u"buchstabe") && h.spokenFocus() == letter)
            return true;
        h.key(Qt::Key_Right);
    }
    return false;
}

QString letterKey(const QString &letter)
{
    return KeyboardLayout::clipName(KeyboardLayout::indexOfLetter(letter));
}

// The letters of the word, each once, in upper case as the keys show them.
QStringList lettersOf(const QString &word)
{
    QStringList letters;
    for (const QString &c : HangmanEngine::splitWord(word))
        if (!letters.contains(c.toUpper()))
            letters << c.toUpper();
    return letters;
}

// Ten letters that are not in the word.
QStringList missesFor(const QString &word)
{
    QStringList misses;
    for (int i = 0; i < KeyboardLayout::keyCount && misses.size() < 10; ++i)
        if (!HangmanEngine::splitWord(word).contains(KeyboardLayout::letter(i).toLower()))
            misses << KeyboardLayout::letter(i);
    return misses;
}

bool matches(const QString &text, const QString &pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

} // namespace

class tst_keys_and_reader : public QObject
{
    Q_OBJECT
private slots:
    void singlePlayerRun();
    void everyGuessIsHeard_data();
    void everyGuessIsHeard();
    void aHintIsHeard();
    void twoPlayerMatch();
    void editorRound();
};

// A won word played with the arrows and Space, a lost one half by keys and
// half by a screen reader's press, the result and the way on.
void tst_keys_and_reader::singlePlayerRun()
{
    GameHarness h;
    h.start();
    QCOMPARE(focusedName(h), QStringLiteral("playButton"));
    QCOMPARE(h.spokenFocus(), QStringLiteral("Jugar"));
    h.key(Qt::Key_Return);
    QCOMPARE(h.accessibleName(h.page()), QStringLiteral("Seleccione una categoría"));
    QCOMPARE(h.spokenFocus(), QStringLiteral("Países"));
    h.key(Qt::Key_Down);
    QCOMPARE(h.spokenFocus(), QStringLiteral("Animales"));
    h.random().setValues({0.1, 0.6});
    h.key(Qt::Key_Return);

    auto *game = h.top<BoardScreen>();
    QVERIFY(game);
    const QString word = game->board()->engine().word();
    const int length = int(game->board()->engine().letters().size());
    QCOMPARE(h.accessibleName(h.page()), QStringLiteral("Animales, palabra de %1 letras").arg(length));
    QCOMPARE(focusedName(h), QStringLiteral("status"));
    QVERIFY(h.spokenFocus().startsWith(u"Nueva palabra: hueco, "));
    // The keys are one move away, and the status one move back.
    h.key(Qt::Key_Tab);
    QCOMPARE(h.spokenFocus(), QStringLiteral("A"));
    h.key(Qt::Key_Down);
    QCOMPARE(h.spokenFocus(), QStringLiteral("G"));
    h.key(Qt::Key_Up);
    h.key(Qt::Key_Up);
    QCOMPARE(focusedName(h), QStringLiteral("status"));

    // The won word: each letter reached by the arrows from the status and
    // played with Space; the focus comes back to the status, which says it.
    const QStringList letters = lettersOf(word);
    for (int i = 0; i < letters.size(); ++i) {
        QVERIFY2(focusKeyByArrows(h, letters.at(i)), qPrintable(letters.at(i)));
        h.key(Qt::Key_Space);
        QCOMPARE(focusedName(h), QStringLiteral("status"));
        if (i + 1 < letters.size()) {
            QVERIFY2(matches(h.spokenFocus(), letters.at(i) + QStringLiteral(": acierto\\. 0 de 10 fallos\\. Palabra: .*; %1 letras\\.").arg(length)),
                     qPrintable(h.spokenFocus()));
            QVERIFY(!h.spokenFocus().contains(u'_'));
        }
    }
    const QString wonName = word.at(0).toUpper() + word.mid(1);
    QVERIFY2(matches(h.spokenFocus(), letters.last() + QStringLiteral(": acierto\\. ¡Acertaste! ") + wonName
                                          + QStringLiteral("\\. Nueva palabra: (hueco, )*hueco; \\d+ letras\\.")),
             qPrintable(h.spokenFocus()));

    // The next word on the same screen, lost: misses by Return on keys the
    // arrows reach, and by a screen reader's press on the key.
    const QString next = game->board()->engine().word();
    QVERIFY(next != word);
    QCOMPARE(game->board()->lastPlayedKey(), -1); // a new game looks from the first key
    const QStringList misses = missesFor(next);
    for (int i = 0; i < misses.size(); ++i) {
        if (i % 2 == 0) {
            QVERIFY(focusKeyByArrows(h, misses.at(i)));
            h.key(Qt::Key_Return);
        } else {
            QVERIFY(h.press(letterKey(misses.at(i))));
        }
        QCOMPARE(focusedName(h), QStringLiteral("status"));
        if (i + 1 < misses.size())
            QVERIFY2(h.spokenFocus().startsWith(misses.at(i) + QStringLiteral(": fallo. %1 de 10 fallos. Palabra: ").arg(i + 1)),
                     qPrintable(h.spokenFocus()));
    }
    QCOMPARE(h.spokenFocus(), misses.last() + QStringLiteral(": fallo. 10 de 10 fallos. Perdiste: la palabra era ") + next + u'.');

    // The result, said on arrival; Tab to the new round, Return.
    h.advance(BoardScreen::answerDelay);
    QCOMPARE(h.stack().top()->objectName(), QStringLiteral("VerlorenView"));
    QCOMPARE(h.accessibleName(h.page()), QStringLiteral("Resultado: 1 palabra acertada"));
    QCOMPARE(focusedName(h), QStringLiteral("result"));
    QVERIFY2(matches(h.spokenFocus(), QStringLiteral("Tiempo requerido: \\d+ segundos?\\. Partidas ganadas: 1\\. Récord actual: 1\\.")),
             qPrintable(h.spokenFocus()));
    h.key(Qt::Key_Tab);
    QCOMPARE(h.spokenFocus(), QStringLiteral("Nueva partida"));
    h.key(Qt::Key_Return);
    QCOMPARE(h.stack().top()->objectName(), QStringLiteral("chooseGame"));
    QCOMPARE(h.spokenFocus(), QStringLiteral("Países"));

    // Atrás by Tab and Space, home again on its first button.
    h.key(Qt::Key_Tab);
    QCOMPARE(h.spokenFocus(), QStringLiteral("Atrás"));
    h.key(Qt::Key_Space);
    QCOMPARE(h.stack().top()->objectName(), QStringLiteral("tolvinka_esHomeView"));
    QCOMPARE(h.spokenFocus(), QStringLiteral("Jugar"));
    QCOMPARE(h.store().get(StoreKeys::gamesWon).number().value_or(0), 1);
    QCOMPARE(h.store().get(StoreKeys::gamesLost).number().value_or(0), 1);
}

void tst_keys_and_reader::everyGuessIsHeard_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QStringList>("guesses");
    // The word is "casa": two hits among ten misses, the last one losing.
    const QStringList plain{"C", "B", "A", "D", "E", "F", "G", "H", "I", "J", "K", "L"};
    QTest::newRow("typed") << "typed" << plain;
    QTest::newRow("typed with a key focused") << "typed on a key" << plain;
    QTest::newRow("dead keys") << "typed" << QStringList{"C", "Á", "É", "A", "Í", "Ó", "Ú", "Ü", "Ñ", "B", "D", "E"};
    QTest::newRow("taps") << "tap" << plain;
    QTest::newRow("reader's presses") << "press" << plain;
    QTest::newRow("key controls") << "key control" << plain;
}

// However a letter is played, the reader is told what it did: a focus event
// on the status, on another item than the one before, named by the guess,
// the misses and the word, and at the end the lost word.
void tst_keys_and_reader::everyGuessIsHeard()
{
    QFETCH(QString, way);
    QFETCH(QStringList, guesses);

    AccessibleEvents events;
    GameHarness h;
    h.start();
    QVERIFY(h.tap("twoPlayerButton"));
    h.type(QStringLiteral("casa"));
    QVERIFY(h.tap("button1"));
    auto *game = h.top<BoardScreen>();
    QVERIFY(game);
    const Board &board = *game->board();

    int misses = 0;
    for (const QString &letter : guesses) {
        if (way == u"typed on a key") {
            h.key(Qt::Key_Tab);
            QVERIFY(focusedName(h).startsWith(u"buchstabe"));
        }
        if (way == u"key control")
            QVERIFY(focusKeyByArrows(h, letter));
        const QObject *before = h.focused();
        events.clear();
        const QString key = letterKey(letter);
        if (way.startsWith(u"typed")) {
            // An accent comes by a dead key, then its letter.
            const QString parts = letter.normalized(QString::NormalizationForm_D);
            const QChar mark = parts.size() > 1 ? parts.at(1) : QChar();
            const Qt::Key dead = mark == QChar(0x301)   ? Qt::Key_Dead_Acute
                                 : mark == QChar(0x308) ? Qt::Key_Dead_Diaeresis
                                 : mark == QChar(0x303) ? Qt::Key_Dead_Tilde
                                                        : Qt::Key_unknown;
            if (dead != Qt::Key_unknown) {
                // As a keyboard sends it: a key without a text.
                QKeyEvent press(QEvent::KeyPress, dead, Qt::NoModifier);
                QKeyEvent release(QEvent::KeyRelease, dead, Qt::NoModifier);
                QCoreApplication::sendEvent(h.window(), &press);
                QCoreApplication::sendEvent(h.window(), &release);
            }
            h.type(parts.left(1).toLower());
        } else if (way == u"tap") {
            QVERIFY(h.tap(key));
        } else if (way == u"press") {
            QVERIFY(h.press(key));
        } else {
            h.key(Qt::Key_Space);
        }
        QVERIFY2(!board.isKeyShown(KeyboardLayout::indexOfLetter(letter)), qPrintable(letter));
        const bool hit = QStringLiteral("CAS").contains(letter);
        misses += hit ? 0 : 1;

        const QList<AccessibleEvents::Event> focus = events.focusEvents();
        QCOMPARE(focus.size(), 1);
        QCOMPARE(focus.first().objectName, QStringLiteral("status"));
        QVERIFY2(focus.first().object != before, qPrintable(letter));
        // Not one a reader takes for the item before it: another place or name.
        if (QAccessibleInterface *was = QAccessible::queryAccessibleInterface(const_cast<QObject *>(before)))
            QVERIFY(was->rect() != focus.first().rect || was->text(QAccessible::Name) != focus.first().name);
        QCOMPARE(focus.first().object, h.focused());
        QCOMPARE(focus.first().name, board.statusText());
        QVERIFY2(focus.first().name.startsWith(letter + (hit ? QStringLiteral(": acierto. ") : QStringLiteral(": fallo. "))
                                               + QStringLiteral("%1 de 10 fallos. ").arg(misses)),
                 qPrintable(focus.first().name));
    }
    QCOMPARE(misses, 10);
    QVERIFY2(events.spokenFocus().constLast().endsWith(QStringLiteral("10 de 10 fallos. Perdiste: la palabra era Casa.")),
             qPrintable(events.spokenFocus().constLast()));
    // The status is found once by a reader going through the page.
    QAccessibleInterface *page = QAccessible::queryAccessibleInterface(h.page());
    QVERIFY(page);
    int statusItems = 0;
    const std::function<void(QAccessibleInterface *)> count = [&](QAccessibleInterface *a) {
        if (a->object() && a->object()->objectName() == u"status")
            ++statusItems;
        for (int i = 0; i < a->childCount(); ++i)
            if (QAccessibleInterface *c = a->child(i))
                count(c);
    };
    count(page);
    QCOMPARE(statusItems, 1);
}

// A hint plays a letter, and is heard as a guess is.
void tst_keys_and_reader::aHintIsHeard()
{
    AccessibleEvents events;
    GameHarness h;
    h.store().set(StoreKeys::hintsOn, StoreKeys::soundOnValue);
    h.start();
    h.random().setValues({0.2, 0.5});
    QVERIFY(h.tap("playButton"));
    QVERIFY(PlayerSteps::tapRow(h, QStringLiteral("Animales")));
    auto *game = h.top<BoardScreen>();
    QVERIFY(game);
    const QObject *before = h.focused();
    events.clear();
    QVERIFY(h.press(QStringLiteral("pistaBtn")));
    const QList<AccessibleEvents::Event> focus = events.focusEvents();
    QCOMPARE(focus.size(), 1);
    QCOMPARE(focus.first().objectName, QStringLiteral("status"));
    QVERIFY(focus.first().object != before);
    QCOMPARE(focus.first().name, game->board()->statusText());
    QVERIFY2(matches(focus.first().name, QStringLiteral("Pista: \\w\\. 1 de 10 fallos\\. Palabra: .*")), qPrintable(focus.first().name));
}

// Two words of a match: typed in the field, one found with letters typed on a
// hardware keyboard, one lost through a screen reader's presses.
void tst_keys_and_reader::twoPlayerMatch()
{
    GameHarness h;
    h.start();
    h.key(Qt::Key_Tab);
    QCOMPARE(h.spokenFocus(), QStringLiteral("Dos jugadores"));
    h.key(Qt::Key_Space);
    QCOMPARE(focusedName(h), QStringLiteral("txti1"));
    QCOMPARE(PlayerSteps::text(h, "lbl1"), QStringLiteral("Jugador 1"));
    h.type(QStringLiteral("sol"));
    h.key(Qt::Key_Tab);
    QCOMPARE(h.spokenFocus(), QStringLiteral("Mostrar palabra"));
    QVERIFY(!QAccessible::queryAccessibleInterface(h.focused())->state().checked);
    h.key(Qt::Key_Space);
    // A toggle: the same name, now on.
    QCOMPARE(h.spokenFocus(), QStringLiteral("Mostrar palabra"));
    QVERIFY(QAccessible::queryAccessibleInterface(h.focused())->state().checked);
    h.key(Qt::Key_Tab);
    QCOMPARE(h.spokenFocus(), QStringLiteral("Jugar"));
    h.key(Qt::Key_Return);

    QCOMPARE(h.stack().top()->objectName(), QStringLiteral("MultiplayerView"));
    QCOMPARE(h.accessibleName(h.page()), QStringLiteral("Jugador 2, palabra de 3 letras"));
    QCOMPARE(h.spokenFocus(), QStringLiteral("Nueva palabra: hueco, hueco, hueco; 3 letras."));
    h.type(QStringLiteral("s"));
    QCOMPARE(h.spokenFocus(), QStringLiteral("S: acierto. 0 de 10 fallos. Palabra: S, hueco, hueco; 3 letras."));
    h.type(QStringLiteral("x"));
    QCOMPARE(h.spokenFocus(), QStringLiteral("X: fallo. 1 de 10 fallos. Palabra: S, hueco, hueco; 3 letras."));
    h.type(QStringLiteral("ol"));

    // Found: the result screen at once, saying the word and the score.
    QCOMPARE(h.stack().top()->objectName(), QStringLiteral("ErgebnisMultiplayerView"));
    QCOMPARE(h.accessibleName(h.page()), QStringLiteral("Resultado de la partida 1"));
    QCOMPARE(h.spokenFocus(), QStringLiteral("Jugador 2 acertó la palabra sol. Puntuación Jugador 1: 0. "
                                             "Puntuación Jugador 2: 1. Total partidas: 1."));
    h.key(Qt::Key_Tab);
    QCOMPARE(h.spokenFocus(), QStringLiteral("Nueva partida"));
    h.key(Qt::Key_Space);

    QCOMPARE(PlayerSteps::text(h, "lbl1"), QStringLiteral("Jugador 2"));
    QCOMPARE(focusedName(h), QStringLiteral("txti1"));
    h.type(QStringLiteral("mar"));
    h.key(Qt::Key_Return); // Return in the field plays the word too
    QCOMPARE(h.accessibleName(h.page()), QStringLiteral("Jugador 1, palabra de 3 letras"));
    const QStringList misses = missesFor(QStringLiteral("mar"));
    for (const QString &miss : misses)
        QVERIFY(h.press(letterKey(miss)));
    QCOMPARE(h.spokenFocus(), misses.last() + QStringLiteral(": fallo. 10 de 10 fallos. Perdiste: la palabra era mar."));
    h.advance(BoardScreen::answerDelay);
    QCOMPARE(h.spokenFocus(), QStringLiteral("Jugador 1 no acertó la palabra mar. Puntuación Jugador 1: 0. "
                                             "Puntuación Jugador 2: 1. Total partidas: 2."));
    QVERIFY(h.press(QStringLiteral("menueBtn")));
    QCOMPARE(h.stack().top()->objectName(), QStringLiteral("tolvinka_esHomeView"));
}

// A new category, a new word refused as already there and one accepted, by
// keys alone; Escape goes back as the device's back key.
void tst_keys_and_reader::editorRound()
{
    GameHarness h;
    h.start();
    for (int i = 0; i < 3; ++i)
        h.key(Qt::Key_Tab);
    QCOMPARE(h.spokenFocus(), QStringLiteral("Categorías"));
    h.key(Qt::Key_Return);
    QCOMPARE(h.accessibleName(h.page()), QStringLiteral("Categorías"));
    QCOMPARE(h.spokenFocus(), QStringLiteral("Países"));
    while (h.spokenFocus() != u"Categoría separada") {
        const QString before = h.spokenFocus();
        h.key(Qt::Key_Down);
        QVERIFY2(h.spokenFocus() != before, qPrintable(before));
    }
    QCOMPARE(h.accessibleDescription(h.focused()), QStringLiteral("Añade tu propia categoría"));
    h.key(Qt::Key_Return);

    QCOMPARE(h.accessibleName(h.page()), QStringLiteral("Nueva categoría"));
    QCOMPARE(h.spokenFocus(), QStringLiteral("Nueva categoría"));
    h.type(QStringLiteral("Cosas"));
    h.key(Qt::Key_Return);

    // A new editor on top, saying what was added; the new category last
    // among the player's own, Down from there.
    QCOMPARE(h.stack().top()->objectName(), QStringLiteral("editKategorien"));
    QCOMPARE(h.spokenFocus(), QStringLiteral("Categoría añadida: Cosas"));
    h.key(Qt::Key_Down);
    QCOMPARE(h.spokenFocus(), QStringLiteral("Países"));
    while (h.spokenFocus() != u"Cosas") {
        const QString before = h.spokenFocus();
        h.key(Qt::Key_Down);
        QVERIFY2(h.spokenFocus() != before, qPrintable(before));
    }
    QCOMPARE(h.accessibleDescription(h.focused()), QStringLiteral("Categoría separada: Cosas"));
    h.key(Qt::Key_Space);

    QCOMPARE(h.accessibleName(h.page()), QStringLiteral("Palabras de Cosas"));
    QCOMPARE(h.spokenFocus(), QStringLiteral("Añadir nueva palabra"));
    h.key(Qt::Key_Down);
    QCOMPARE(h.spokenFocus(), QStringLiteral("Ejemplo"));
    h.key(Qt::Key_Up);
    h.key(Qt::Key_Return);

    // The word already there: refused, said by the focus on the notice, the
    // typed text kept.
    QCOMPARE(h.spokenFocus(), QStringLiteral("Nueva palabra"));
    h.type(QStringLiteral("ejemplo"));
    h.key(Qt::Key_Tab);
    QCOMPARE(h.spokenFocus(), QStringLiteral("Guardar"));
    h.key(Qt::Key_Space);
    QCOMPARE(focusedName(h), QStringLiteral("vorhanden"));
    QCOMPARE(h.spokenFocus(), QStringLiteral("Ya existe: ejemplo. Escribe otro."));
    QCOMPARE(PlayerSteps::text(h, "neuesWort"), QStringLiteral("ejemplo"));
    h.key(Qt::Key_Backtab, Qt::ShiftModifier);
    h.key(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusedName(h), QStringLiteral("neuesWort"));
    // Refused again after a change: said again.
    h.type(QStringLiteral("s"));
    h.key(Qt::Key_Backspace);
    h.key(Qt::Key_Return);
    QCOMPARE(focusedName(h), QStringLiteral("vorhanden"));

    h.key(Qt::Key_Backtab, Qt::ShiftModifier);
    h.key(Qt::Key_Backtab, Qt::ShiftModifier);
    for (int i = 0; i < 7; ++i)
        h.key(Qt::Key_Backspace);
    h.type(QStringLiteral("Perro"));
    h.key(Qt::Key_Return);
    QCOMPARE(h.stack().top()->objectName(), QStringLiteral("editWords"));
    QCOMPARE(h.spokenFocus(), QStringLiteral("Palabra añadida: Perro"));
    h.key(Qt::Key_Down);
    QCOMPARE(h.spokenFocus(), QStringLiteral("Añadir nueva palabra"));
    h.key(Qt::Key_Down);
    h.key(Qt::Key_Down);
    QCOMPARE(h.spokenFocus(), QStringLiteral("Perro"));
    const StoredList words = h.store().get(u"Cosas").list();
    QVERIFY(words);
    QCOMPARE(*words, (QStringList{"Ejemplo", "Perro"}));

    // Escape is the device's back key: this screen takes it as its back button.
    h.key(Qt::Key_Escape);
    QCOMPARE(h.stack().top()->objectName(), QStringLiteral("editKategorien"));
    QCOMPARE(h.spokenFocus(), QStringLiteral("Países"));
    h.key(Qt::Key_Escape);
    QCOMPARE(h.stack().top()->objectName(), QStringLiteral("tolvinka_esHomeView"));
    QCOMPARE(h.spokenFocus(), QStringLiteral("Jugar"));
}

QTEST_MAIN(tst_keys_and_reader)
#include "tst_keys_and_reader.moc"
