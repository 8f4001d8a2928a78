// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every screen as a screen reader and a keyboard meet it: each control works
// through its accessible action as through a tap, each page is named for what
// it shows and starts with the focus on its first meaningful item, Tab goes
// round the controls in reading order, the ring shows where the focus is, and
// hint texts can be read.
#include "AccessibleEvents.h"
#include "Devices.h"
#include "GameHarness.h"
#include "PlayerSteps.h"

#include "BoardScreen.h"
#include "PersistentStore.h"
#include "SaveNotice.h"
#include "Screen.h"
#include "ScreenCatalog.h"
#include "ScreenMetrics.h"
#include "ScreenStack.h"
#include "StoreKeys.h"
#include "WordEntryScreen.h"

#include <QAccessible>
#include <QColor>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include <cmath>
#include <functional>
#include <tuple>

using namespace std::chrono_literals;
using namespace PlayerSteps;

namespace {

// Takes the player to a screen by the way they would go, from a fresh start.
bool reach(GameHarness &h, const QString &screen)
{
    h.start();
    const auto on = [&h](const char *id) { return h.stack().top() && h.stack().top()->objectName() == QLatin1String(id); };
    if (screen == u"tolvinka_esHomeView")
        return on("tolvinka_esHomeView");
    if (screen == u"chooseGame")
        return h.tap("playButton") && on("chooseGame");
    if (screen == u"gameView") {
        h.random().setValues({0.2});
        return h.tap("playButton") && tapRow(h, QStringLiteral("Animales")) && on("gameView");
    }
    if (screen == u"VerlorenView") {
        if (!reach(h, QStringLiteral("gameView")))
            return false;
        loseWord(h);
        h.advance(BoardScreen::answerDelay);
        return on("VerlorenView");
    }
    if (screen == u"zweispielerView")
        return h.tap("twoPlayerButton") && on("zweispielerView");
    if (screen == u"MultiplayerView") {
        if (!reach(h, QStringLiteral("zweispielerView")))
            return false;
        h.type(QStringLiteral("casa"));
        return h.tap("button1") && on("MultiplayerView");
    }
    if (screen == u"ErgebnisMultiplayerView") {
        if (!reach(h, QStringLiteral("MultiplayerView")))
            return false;
        winWord(h);
        return on("ErgebnisMultiplayerView");
    }
    if (screen == u"editKategorien")
        return h.tap("categoriesButton") && on("editKategorien");
    if (screen == u"addNewCategory")
        return h.tap("categoriesButton") && tapRow(h, QStringLiteral("Categoría separada")) && on("addNewCategory");
    if (screen == u"editWords")
        return h.tap("categoriesButton") && tapRow(h, QStringLiteral("Países")) && on("editWords");
    if (screen == u"addNewWord")
        return reach(h, QStringLiteral("editWords")) && h.tap(row(h, 0)) && on("addNewWord");
    if (screen == u"editTheWord")
        return reach(h, QStringLiteral("editWords")) && h.tap(row(h, 1)) && on("editTheWord");
    if (screen == u"StatistikView")
        return h.tap("statisticsButton") && h.showFrames() && on("StatistikView");
    if (screen == u"Einstellungen")
        return h.tap("settingsButton") && on("Einstellungen");
    if (screen == u"palabraDelDiaView")
        return h.tap("dailyButton") && on("palabraDelDiaView");
    if (screen == u"tagesZusammenfassungView") {
        if (!reach(h, QStringLiteral("palabraDelDiaView")))
            return false;
        loseWord(h);
        h.advance(BoardScreen::answerDelay);
        return on("tagesZusammenfassungView");
    }
    return false;
}

// The focus ring in an item, if it has one.
QQuickItem *ringOf(QQuickItem *item)
{
    // Null is let through and gives null, so the result of a lookup can be passed in unchecked.
    if (!item)
        return nullptr;
    // The class name of a type written in QML carries a generated suffix, so it is matched by its
    // beginning. Direct children are searched, not deeper ones: a ring nested further down would
    // count as missing.
    for (QQuickItem *child : item->childItems())
        if (QString::fromLatin1(child->metaObject()->className()).startsWith(u"FocusRing"))
            return child;
    return nullptr;
}

// Relative luminance from 0 for black to 1 for white; the three weights add up to 1. Alpha is
// ignored, so a translucent colour has to go through over() first.
double luminance(const QColor &c)
{
    // Undoes the sRGB curve, since the weights apply to linear light: a channel of 0.5 becomes
    // about 0.21. Very dark values take the straight part of the curve.
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The lighter colour goes on top of the fraction, so the order of the arguments does not matter.
// Equal colours give 1, black against white gives 1.05 / 0.05 = 21.
double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A colour with its alpha laid over an opaque one.
QColor over(const QColor &top, const QColor &below)
{
    // Each channel is mixed by the upper colour's alpha: white at 0.5 over black gives 0.5. The
    // result is opaque, so it can serve as the lower colour of another call, as
    // hintTextsCanBeRead() does with field and text.
    const double a = top.alphaF();
    return QColor::fromRgbF(top.redF() * a + below.redF() * (1 - a), top.greenF() * a + below.greenF() * (1 - a),
                            top.blueF() * a + below.blueF() * (1 - a));
}

// What is wrong for a reader going through an item and what lies in it: an
// item it can focus without a name, a part that says nothing (a scroll bar,
// an empty label), a control's words said again inside it, an action listed
// twice.
QStringList readerFaults(QAccessibleInterface *top)
{
    QStringList faults;
    const std::function<void(QAccessibleInterface *, const QString &)> walk = [&](QAccessibleInterface *a, const QString &path) {
        const QString name = a->text(QAccessible::Name);
        const QString here = path + u'/' + (a->object() ? a->object()->objectName() : QString()) + u'[' + QString::number(a->role(), 16) + u']';
        const QAccessible::State state = a->state();
        if (!state.invisible) {
            if (state.focusable && name.isEmpty())
                faults << here + QStringLiteral(": focusable, no name");
            // A part that says nothing: a scroll bar, an empty label.
            const bool container = a->role() == QAccessible::Pane || a->role() == QAccessible::ToolBar
                                   || a->role() == QAccessible::Client || a->role() == QAccessible::Grouping;
            if (name.isEmpty() && !container && !state.focusable && a->childCount() == 0)
                faults << here + QStringLiteral(": no name");
            // A control's words inside it are the control's name, said once.
            const QAccessibleInterface *up = a->parent();
            if (up && (up->role() == QAccessible::Button || up->role() == QAccessible::CheckBox) && !name.isEmpty()
                && name == up->text(QAccessible::Name))
                faults << here + QStringLiteral(": says its control's name again");
            if (QAccessibleActionInterface *actions = a->actionInterface()) {
                const QStringList names = actions->actionNames();
                if (QSet<QString>(names.cbegin(), names.cend()).size() != names.size())
                    faults << here + QStringLiteral(": actions ") + names.join(u',');
            }
        }
        for (int i = 0; i < a->childCount(); ++i)
            if (QAccessibleInterface *c = a->child(i))
                walk(c, here);
    };
    walk(top, QString());
    return faults;
}

// The opaque ground under the translucent field colours. It is a fixed value and not read from a
// page, so it has to follow the board if that is recoloured; the ring test samples the drawn
// picture instead.
const QColor boardColour(0x00, 0x4D, 0x40);

// The screens, their first meaningful item and their controls in reading
// order, for Tab to go round.
void addScreens()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("pageName");
    QTest::addColumn<QStringList>("readingOrder"); // the item the page starts on first
    const QStringList keys = [] {
        QStringList k;
        for (int i = 0; i < KeyboardLayout::keyCount; ++i)
            k << KeyboardLayout::clipName(i);
        return k;
    }();

    QTest::newRow("home") << "tolvinka_esHomeView"
                          << "Ahorcado"
                          << QStringList{"playButton", "twoPlayerButton", "statisticsButton", "categoriesButton",
                                         "settingsButton", "dailyButton", "fb"};
    QTest::newRow("chooser") << "chooseGame"
                             << "Seleccione una categoría"
                             << QStringList{"chooseGameInnerClass0", "Back"};
    QTest::newRow("game") << "gameView"
                          << "Animales, palabra de \\d+ letras"
                          << (QStringList{"status"} + keys + QStringList{"backBtn"});
    QTest::newRow("run result") << "VerlorenView"
                                << "Resultado: 0 palabras acertadas"
                                << QStringList{"result", "neueRunde", "menueBtn"};
    QTest::newRow("word entry") << "zweispielerView"
                                << "Introduce palabras"
                                << QStringList{"txti1", "showWordButton", "button1", "Back"};
    QTest::newRow("match game") << "MultiplayerView"
                                << "Jugador 2, palabra de 4 letras"
                                << (QStringList{"status"} + keys + QStringList{"backBtn"});
    QTest::newRow("match result") << "ErgebnisMultiplayerView"
                                  << "Resultado de la partida 1"
                                  << QStringList{"result", "neueRunde", "menueBtn"};
    QTest::newRow("category editor") << "editKategorien"
                                     << "Categorías"
                                     << QStringList{"editKategorienInnerClass0", "Back", "importar", "pegarLista"};
    QTest::newRow("new category") << "addNewCategory"
                                  << "Nueva categoría" << QStringList{"neueKategorie", "save", "Back"};
    QTest::newRow("word list") << "editWords"
                               << "Palabras de Países" << QStringList{"editWordsInnerClass0", "restaurarPalabras", "Back", "compartir"};
    QTest::newRow("new word") << "addNewWord"
                              << "Agregar palabra" << QStringList{"neuesWort", "save", "Back"};
    QTest::newRow("word change") << "editTheWord"
                                 << "Editar palabra: \\S+" << QStringList{"deutschesWort", "save", "Back", "borrarPalabra"};
    QTest::newRow("statistics") << "StatistikView"
                                << "Estadística" << QStringList{"columnchart1", "categoryFigures", "lostWords", "Back"};
    QTest::newRow("settings") << "Einstellungen"
                              << "Configuración" << QStringList{"soundAnAus", "tildesFlexibles", "pistas", "Back"};
    QTest::newRow("daily game") << "palabraDelDiaView"
                                << "Palabra del día, palabra de \\d+ letras"
                                << (QStringList{"status"} + keys + QStringList{"backBtn"});
    QTest::newRow("daily summary") << "tagesZusammenfassungView"
                                   << "Palabra del día" << QStringList{"result", "compartir", "Back"};
}

} // namespace

class tst_access : public QObject
{
    Q_OBJECT
private slots:
    void arrivalAndTabOrder_data() { addScreens(); }
    void arrivalAndTabOrder();
    void pressEveryControl_data();
    void pressEveryControl();
    void ratingPrompt();
    void dialogsAsAReaderMeetsThem_data();
    void dialogsAsAReaderMeetsThem();
    void listRowsByArrows_data();
    void listRowsByArrows();
    void ringShowsWhereTheKeysAre_data();
    void ringShowsWhereTheKeysAre();
    void hintButtonOnEverySinglePlayerBoard();
    void hintTextsCanBeRead_data();
    void hintTextsCanBeRead();
    void controlNames_data();
    void controlNames();
    void everyItemNamedAndItsActionsOnce_data() { addScreens(); }
    void everyItemNamedAndItsActionsOnce();
    void confirmationsAreSaid_data();
    void confirmationsAreSaid();
    void statesTellTheTruth_data();
    void statesTellTheTruth();
    void lineOverTheScreen_data();
    void lineOverTheScreen();
};

// The page says where the player is and starts on its first meaningful item;
// Tab goes round every control in reading order and Shift+Tab back.
void tst_access::arrivalAndTabOrder()
{
    QFETCH(QString, screen);
    QFETCH(QString, pageName);
    QFETCH(QStringList, readingOrder);

    GameHarness h;
    QVERIFY(reach(h, screen));
    QVERIFY(QRegularExpression(QRegularExpression::anchoredPattern(pageName)).match(h.accessibleName(h.page())).hasMatch());
    QVERIFY(h.focused());
    QCOMPARE(h.focused()->objectName(), readingOrder.first());
    QVERIFY(!h.spokenFocus().isEmpty());

    QStringList forward, backward;
    for (int i = 0; i < readingOrder.size(); ++i) {
        h.key(Qt::Key_Tab);
        forward << (h.focused() ? h.focused()->objectName() : QStringLiteral("<none>"));
    }
    QCOMPARE(forward, readingOrder.mid(1) + readingOrder.first(1));
    for (int i = 0; i < readingOrder.size(); ++i) {
        h.key(Qt::Key_Backtab, Qt::ShiftModifier);
        backward.prepend(h.focused() ? h.focused()->objectName() : QStringLiteral("<none>"));
    }
    QCOMPARE(backward, readingOrder);
}

void tst_access::pressEveryControl_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
    // "=<screen>": that screen is now on top, a new one; otherwise the
    // effect named.
    QTest::addColumn<QString>("effect");

    QTest::newRow("home: play") << "tolvinka_esHomeView"
                                << "playButton"
                                << "=chooseGame";
    QTest::newRow("home: two players") << "tolvinka_esHomeView"
                                       << "twoPlayerButton"
                                       << "=zweispielerView";
    QTest::newRow("home: statistics") << "tolvinka_esHomeView"
                                      << "statisticsButton"
                                      << "=StatistikView";
    QTest::newRow("home: categories") << "tolvinka_esHomeView"
                                      << "categoriesButton"
                                      << "=editKategorien";
    QTest::newRow("home: settings") << "tolvinka_esHomeView"
                                    << "settingsButton"
                                    << "=Einstellungen";
    QTest::newRow("home: social page") << "tolvinka_esHomeView"
                                       << "fb"
                                       << "browser";
    QTest::newRow("chooser: back") << "chooseGame"
                                   << "Back"
                                   << "=tolvinka_esHomeView";
    QTest::newRow("chooser: a row") << "chooseGame"
                                    << "chooseGameInnerClass0"
                                    << "=gameView";
    QTest::newRow("game: back") << "gameView"
                                << "backBtn"
                                << "=chooseGame";
    QTest::newRow("game: a key") << "gameView"
                                 << "buchstabeE"
                                 << "played";
    QTest::newRow("run result: new round") << "VerlorenView"
                                           << "neueRunde"
                                           << "=chooseGame";
    QTest::newRow("run result: menu") << "VerlorenView"
                                      << "menueBtn"
                                      << "=tolvinka_esHomeView";
    QTest::newRow("word entry: back") << "zweispielerView"
                                      << "Back"
                                      << "=tolvinka_esHomeView";
    QTest::newRow("word entry: show") << "zweispielerView"
                                      << "showWordButton"
                                      << "shown";
    QTest::newRow("word entry: play") << "zweispielerView"
                                      << "button1"
                                      << "=MultiplayerView";
    QTest::newRow("match game: back") << "MultiplayerView"
                                      << "backBtn"
                                      << "=tolvinka_esHomeView";
    QTest::newRow("match game: a key") << "MultiplayerView"
                                       << "buchstabeE"
                                       << "played";
    QTest::newRow("match result: new round") << "ErgebnisMultiplayerView"
                                             << "neueRunde"
                                             << "=zweispielerView";
    QTest::newRow("match result: menu") << "ErgebnisMultiplayerView"
                                        << "menueBtn"
                                        << "=tolvinka_esHomeView";
    QTest::newRow("category editor: back") << "editKategorien"
                                           << "Back"
                                           << "=tolvinka_esHomeView";
    QTest::newRow("category editor: a row") << "editKategorien"
                                            << "editKategorienInnerClass0"
                                            << "=editWords";
    QTest::newRow("category editor: import") << "editKategorien"
                                             << "importar"
                                             << "dialog importDialog";
    QTest::newRow("category editor: paste") << "editKategorien"
                                            << "pegarLista"
                                            << "=editWords";
    QTest::newRow("new category: back") << "addNewCategory"
                                        << "Back"
                                        << "=editKategorien";
    QTest::newRow("new category: save") << "addNewCategory"
                                        << "save"
                                        << "=editKategorien";
    QTest::newRow("word list: back") << "editWords"
                                     << "Back"
                                     << "=editKategorien";
    QTest::newRow("word list: a row") << "editWords"
                                      << "editWordsInnerClass0"
                                      << "=addNewWord";
    QTest::newRow("word list: share") << "editWords"
                                      << "compartir"
                                      << "dialog saveDialog";
    QTest::newRow("word list: restore") << "editWords"
                                        << "restaurarPalabras"
                                        << "dialog pregunta";
    QTest::newRow("new word: back") << "addNewWord"
                                    << "Back"
                                    << "=editWords";
    QTest::newRow("new word: save") << "addNewWord"
                                    << "save"
                                    << "=editWords";
    QTest::newRow("word change: back") << "editTheWord"
                                       << "Back"
                                       << "=editWords";
    QTest::newRow("word change: save") << "editTheWord"
                                       << "save"
                                       << "=editWords";
    QTest::newRow("word change: remove") << "editTheWord"
                                         << "borrarPalabra"
                                         << "=editWords";
    QTest::newRow("statistics: back") << "StatistikView"
                                      << "Back"
                                      << "=tolvinka_esHomeView";
    QTest::newRow("settings: back") << "Einstellungen"
                                    << "Back"
                                    << "=tolvinka_esHomeView";
    QTest::newRow("settings: sound") << "Einstellungen"
                                     << "soundAnAus"
                                     << "sound off";
    QTest::newRow("home: word of the day") << "tolvinka_esHomeView"
                                           << "dailyButton"
                                           << "=palabraDelDiaView";
    QTest::newRow("daily game: back") << "palabraDelDiaView"
                                      << "backBtn"
                                      << "=tolvinka_esHomeView";
    QTest::newRow("daily game: a key") << "palabraDelDiaView"
                                       << "buchstabeE"
                                       << "played";
    QTest::newRow("daily summary: back") << "tagesZusammenfassungView"
                                         << "Back"
                                         << "=tolvinka_esHomeView";
    QTest::newRow("daily summary: share") << "tagesZusammenfassungView"
                                          << "compartir"
                                          << "shared";
    QTest::newRow("settings: accents") << "Einstellungen"
                                       << "tildesFlexibles"
                                       << "accents on";
    QTest::newRow("settings: hints") << "Einstellungen"
                                     << "pistas"
                                     << "hints on";
}

// A screen reader's press does what a tap does, once.
void tst_access::pressEveryControl()
{
    QFETCH(QString, screen);
    QFETCH(QString, control);
    QFETCH(QString, effect);

    GameHarness h;
    QVERIFY(reach(h, screen));
    // What the inputs save, and the word to play.
    if (h.item(QStringLiteral("neueKategorie")))
        h.type(QStringLiteral("Cosas"));
    else if (h.item(QStringLiteral("neuesWort")))
        h.type(QStringLiteral("x"));
    else if (h.item(QStringLiteral("deutschesWort"))) {
        h.key(Qt::Key_Backspace); // the word may fill the field
        h.type(QStringLiteral("x"));
    } else if (h.item(QStringLiteral("txti1")))
        h.type(QStringLiteral("casa"));
    h.sharing().clipboard = QStringLiteral("sol\nluna"); // what "Pegar lista" takes
    Screen *before = h.stack().top();
    QSignalSpy opened(&h.stack(), &ScreenStack::opened);
    QSignalSpy replaced(&h.stack(), &ScreenStack::replaced);
    const QStringList wordsBefore = [&h] {
        const StoredList l = h.store().get(StoreKeys::wordList(u"Laender")).list();
        return l ? *l : QStringList();
    }();

    QQuickItem *item = h.item(control);
    QVERIFY2(item, qPrintable(control));
    QVERIFY(h.press(item));

    if (effect.startsWith(u'=')) {
        QVERIFY(h.stack().top());
        QCOMPARE(h.stack().top()->objectName(), effect.mid(1));
        QVERIFY(h.stack().top() != before);
        // Once, not twice (a list taken in shows over a fresh editor list: two moves).
        QCOMPARE(opened.count() + replaced.count(), control == u"pegarLista" ? 2 : 1);
    } else if (effect == u"browser") {
        QCOMPARE(h.browser().opened.size(), 1);
    } else if (effect == u"shown") {
        auto *entry = h.top<WordEntryScreen>();
        QVERIFY(entry && entry->wordShown());
    } else if (effect == u"played") {
        BoardScreen *game = h.top<BoardScreen>();
        QVERIFY(game);
        QCOMPARE(game->board()->lastPlayedKey(), 4);
        QVERIFY(!game->board()->isKeyShown(4));
        QCOMPARE(game->board()->engine().mistakes() + game->board()->engine().foundCount() > 0, true);
        // The key has gone; the focus with it, to the status.
        QCOMPARE(h.focused()->objectName(), QStringLiteral("status"));
        QVERIFY(h.spokenFocus().startsWith(u"E: "));
    } else if (effect.startsWith(u"dialog ")) {
        // The file dialog opens, once; the shared list went out before it.
        QObject *dialog = h.page()->findChild<QObject *>(effect.mid(7));
        QVERIFY(dialog);
        QVERIFY(dialog->property("visible").toBool());
        QCOMPARE(h.sharing().shared.size(), control == u"compartir" ? 1 : 0);
        QMetaObject::invokeMethod(dialog, "reject");
    } else if (effect == u"shared") {
        QCOMPARE(h.sharing().shared.size(), 1);
        QCOMPARE(h.focused()->objectName(), QStringLiteral("notice"));
    } else if (effect == u"sound off") {
        QVERIFY(h.store().get(StoreKeys::soundOn).equals(StoreKeys::soundOffValue));
    } else if (effect == u"accents on") {
        QVERIFY(h.store().get(StoreKeys::lenientAccents).equals(StoreKeys::soundOnValue));
    } else if (effect == u"hints on") {
        QVERIFY(h.store().get(StoreKeys::hintsOn).equals(StoreKeys::soundOnValue));
    } else {
        QFAIL(qPrintable(effect));
    }
    // An input saves its text once: the list grew by one word at most.
    if (screen == u"addNewWord" && control == u"save") {
        const StoredList l = h.store().get(StoreKeys::wordList(u"Laender")).list();
        QCOMPARE(l ? l->size() : -1, wordsBefore.size() + 1);
    }
}

// The prompt opens on its question, Tab goes to its three choices, each
// works through the accessible action, and the focus comes back to the list.
void tst_access::ratingPrompt()
{
    const QList<QPair<QString, const char *>> choices{
        {QStringLiteral("rateButton"), SIGNAL(chosenRate())},
        {QStringLiteral("declineButton"), SIGNAL(chosenDecline())},
        {QStringLiteral("laterButton"), SIGNAL(chosenLater())},
    };
    for (const auto &[name, chosen] : choices) {
        GameHarness h;
        h.recordingRating()->met = true;
        QVERIFY(reach(h, QStringLiteral("chooseGame")));
        QVERIFY(h.rating().dialogVisible());
        QCOMPARE(h.focused()->objectName(), QStringLiteral("ratingMessage"));
        QCOMPARE(h.spokenFocus(), QStringLiteral("App opinión? Sería muy feliz."));
        QStringList order;
        for (int i = 0; i < 4; ++i) {
            h.key(Qt::Key_Tab);
            order << h.focused()->objectName();
        }
        QCOMPARE(order, (QStringList{"rateButton", "declineButton", "laterButton", "ratingMessage"}));

        QSignalSpy spy(&h.rating(), chosen);
        QVERIFY(h.press(h.inWindow(name)));
        QCOMPARE(spy.count(), 1);
        QVERIFY(!h.rating().dialogVisible());
        QCOMPARE(h.focused()->objectName(), QStringLiteral("chooseGameInnerClass0"));
    }
}

void tst_access::dialogsAsAReaderMeetsThem_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message"); // the item the focus goes to
    QTest::addColumn<QString>("ok");      // the button that closes it
    QTest::newRow("rating prompt") << "rating"
                                   << "Revisión"
                                   << "ratingMessage"
                                   << "laterButton";
    QTest::newRow("list refused") << "import"
                                  << "No se pudo importar"
                                  << "importFailureMessage"
                                  << "importFailureOk";
    QTest::newRow("nothing kept") << "unsaved"
                                  << "No se guardará nada"
                                  << "unsavedNoticeMessage"
                                  << "unsavedNoticeOk";
}

// A dialog, as a reader meets it: it is named by its title, which a reader
// says on coming in, the focus comes to its message, everything in it is
// named once, and its button closes it through the reader's press.
void tst_access::dialogsAsAReaderMeetsThem()
{
    QFETCH(QString, dialog);
    QFETCH(QString, title);
    QFETCH(QString, message);
    QFETCH(QString, ok);

    AccessibleEvents events;
    GameHarness::Setup setup;
    setup.saving = dialog != u"unsaved";
    GameHarness h(setup);
    if (dialog == u"rating") {
        h.recordingRating()->met = true;
        QVERIFY(reach(h, QStringLiteral("chooseGame")));
    } else if (dialog == u"import") {
        QVERIFY(reach(h, QStringLiteral("editKategorien")));
        h.sharing().clipboard = QStringLiteral("1234");
        QVERIFY(h.press(QStringLiteral("pegarLista")));
    } else {
        h.start();
    }
    QQuickItem *text = h.inWindow(message);
    QVERIFY(text);
    QCOMPARE(h.focused(), text);
    QVERIFY(!events.spokenFocus().isEmpty());
    QCOMPARE(events.spokenFocus().constLast(), h.accessibleName(text));
    QVERIFY(!h.accessibleName(text).isEmpty());
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(text);
    while (box && box->role() != QAccessible::Dialog)
        box = box->parent();
    QVERIFY(box);
    QCOMPARE(box->text(QAccessible::Name), title);
    const QStringList faults = readerFaults(box);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    // The title is said once, by the dialog: nothing in it says it again.
    int titled = 0;
    const std::function<void(QAccessibleInterface *)> count = [&](QAccessibleInterface *a) {
        titled += a->text(QAccessible::Name).startsWith(title) ? 1 : 0;
        for (int i = 0; i < a->childCount(); ++i)
            count(a->child(i));
    };
    for (int i = 0; i < box->childCount(); ++i)
        count(box->child(i));
    QCOMPARE(titled, 0);

    QVERIFY(h.press(h.inWindow(ok)));
    QVERIFY(!h.inWindow(message));
}

void tst_access::listRowsByArrows_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("rowName");
    QTest::newRow("chooser") << "chooseGame"
                             << "chooseGameInnerClass0";
    QTest::newRow("category editor") << "editKategorien"
                                     << "editKategorienInnerClass0";
    QTest::newRow("word list") << "editWords"
                               << "editWordsInnerClass0";
}

// Down and Up go from row to row, the list keeping the row in sight, and
// Return opens the row as a tap would.
void tst_access::listRowsByArrows()
{
    QFETCH(QString, screen);
    QFETCH(QString, rowName);

    GameHarness h;
    QVERIFY(reach(h, screen));
    QQuickItem *list = h.item(QStringLiteral("myList"));
    QVERIFY(list);
    const int count = list->property("count").toInt();
    // An empty or very short list would let the loop below pass with little or nothing tried.
    QVERIFY(count >= 10);
    // Begins with row 0, which has the focus on arrival, so that spoken.at(i) belongs to row i and
    // the size ends up equal to count.
    QStringList spoken{h.spokenFocus()};
    for (int i = 1; i < count; ++i) {
        h.key(Qt::Key_Down);
        // The list moves its rows when it is polished, so their places are measured after that;
        // before it they could still be the old ones.
        QVERIFY(QQuickTest::qWaitForPolish(h.window()));
        QQuickItem *focused = h.focused();
        QCOMPARE(focused->objectName(), rowName);
        // The rows share one object name, so the index tells which of them has the focus.
        QCOMPARE(focused->property("index").toInt(), i);
        // In the list's own coordinates the visible part runs from 0 to its height. Half a pixel
        // is allowed on either side for fractional positions.
        const QRectF inList = focused->mapRectToItem(list, QRectF(0, 0, focused->width(), focused->height()));
        QVERIFY2(inList.top() >= -0.5 && inList.bottom() <= list->height() + 0.5, qPrintable(QString::number(i)));
        spoken << h.spokenFocus();
    }
    QCOMPARE(spoken.size(), count);
    // No row may be silent to a screen reader.
    QCOMPARE(spoken.count(QString()), 0);
    h.key(Qt::Key_Down); // the last row stays
    QCOMPARE(h.focused()->property("index").toInt(), count - 1);
    // With 10 rows the focus is on index 9 here, and Up takes it to 8, where the row has to say
    // the same as it did on the way down.
    h.key(Qt::Key_Up);
    QCOMPARE(h.focused()->property("index").toInt(), count - 2);
    QCOMPARE(h.spokenFocus(), spoken.at(count - 2));

    // Return on the row opens it, as a tap on it does.
    Screen *before = h.stack().top();
    h.key(Qt::Key_Return);
    QVERIFY(h.stack().top() != before);
}

void tst_access::ringShowsWhereTheKeysAre_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("tabs"); // to reach the control from the page's first item
    QTest::addColumn<QSize>("size");
    const QSize phone = GameHarness::Setup{}.size, tablet = Devices::tablet.size;
    QTest::newRow("home button") << "tolvinka_esHomeView" << 1 << phone;
    QTest::newRow("action bar back") << "chooseGame" << 1 << phone;
    QTest::newRow("list row") << "chooseGame" << 2 << phone;
    QTest::newRow("game back") << "gameView" << 34 << phone;
    QTest::newRow("letter key") << "gameView" << 1 << phone;
    QTest::newRow("status") << "gameView" << 35 << phone;
    QTest::newRow("result button") << "VerlorenView" << 1 << phone;
    QTest::newRow("field") << "zweispielerView" << 4 << phone;
    QTest::newRow("eye") << "zweispielerView" << 1 << phone;
    QTest::newRow("save") << "addNewCategory" << 1 << phone;
    QTest::newRow("switch") << "Einstellungen" << 4 << phone;
    QTest::newRow("option switch") << "Einstellungen" << 1 << phone;
    QTest::newRow("home button on a tablet") << "tolvinka_esHomeView" << 1 << tablet;
    QTest::newRow("letter key on a tablet") << "gameView" << 1 << tablet;
    QTest::newRow("list row on a tablet") << "chooseGame" << 2 << tablet;
}

// The ring shows round the control the keys reached, at 3:1 or more against
// the board, and goes with the next tap; the control itself looks as before
// inside it (no light square over the back button's arrow). Its band is as
// thick as the window's scale makes three points, as large as its control on
// a tablet.
void tst_access::ringShowsWhereTheKeysAre()
{
    QFETCH(QString, screen);
    QFETCH(int, tabs);
    QFETCH(QSize, size);

    GameHarness h({.size = size});
    QVERIFY(reach(h, screen));
    for (int i = 0; i < tabs; ++i)
        h.key(Qt::Key_Tab);
    QQuickItem *control = h.focused();
    QVERIFY(control);
    QQuickItem *ring = ringOf(control);
    QVERIFY2(ring, qPrintable(control->objectName()));
    QVERIFY(ring->isVisible());
    const QColor ringColour = ring->property("colour").value<QColor>();
    const QColor edgeColour = ring->property("edgeColour").value<QColor>();

    QVERIFY(QQuickTest::qWaitForPolish(h.window()));
    // The page's texts stand as their pictures by now (DrawnPicture), in
    // both of the pictures compared.
    QVERIFY(h.showFrames(3));
    const QImage withRing = h.window()->grabWindow();
    // A touch (here beside the window, where it meets nothing) hides the
    // ring; the focus stays.
    QTest::mouseClick(h.window(), Qt::LeftButton, Qt::NoModifier, QPoint(-4, -4));
    h.settle();
    QCOMPARE(h.focused(), control);
    QVERIFY(!ring->isVisible());
    const QImage without = h.window()->grabWindow();

    const qreal ratio = withRing.devicePixelRatio();
    const QRect inside = control->mapRectToScene(QRectF(0, 0, control->width(), control->height()))
                             .toAlignedRect()
                             .adjusted(2, 2, -2, -2);
    const QRect around = ring->mapRectToScene(QRectF(0, 0, ring->width(), ring->height())).toAlignedRect();
    const auto region = [ratio](const QImage &image, const QRect &r) {
        return image.copy(QRect(r.topLeft() * ratio, r.size() * ratio));
    };
    QVERIFY(region(withRing, around) != region(without, around));
    if (!ring->property("inside").toBool())
        QCOMPARE(region(withRing, inside), region(without, inside));

    // What the ring lies on, in the picture without it: its accent band or
    // the dark lines along it stand out at 3:1 or more there, and the ring
    // itself is drawn in those two tones.
    const qreal across = ring->property("band").toReal() + 2 * ring->property("edge").toReal();
    const QRectF r = ring->mapRectToScene(QRectF(0, 0, ring->width(), ring->height()));
    const QList<QPointF> onBand{{r.center().x(), r.top() + across / 2}, {r.center().x(), r.bottom() - across / 2}, {r.left() + across / 2, r.center().y()}, {r.right() - across / 2, r.center().y()}};
    int sampled = 0;
    for (const QPointF &p : onBand) {
        const QPoint at = (p * ratio).toPoint();
        if (!without.rect().contains(at))
            continue;
        ++sampled;
        const QColor below = without.pixelColor(at);
        QVERIFY2(std::max(contrast(ringColour, below), contrast(edgeColour, below)) >= 3.0, qPrintable(below.name()));
        QCOMPARE(withRing.pixelColor(at), ringColour);
    }
    QVERIFY(sampled >= 2);

    // Across the band where it crosses the ring's middle, top or bottom.
    const int column = int(r.center().x() * ratio);
    int thickest = 0;
    for (const qreal from : {r.top(), r.bottom() - across}) {
        int thick = 0;
        for (int y = int(from * ratio); y < int((from + across) * ratio + 1); ++y)
            thick += withRing.rect().contains(column, y) && withRing.pixelColor(column, y) == ringColour ? 1 : 0;
        thickest = std::max(thickest, thick);
    }
    const qreal unit = h.app().metrics()->unit();
    QVERIFY2(std::abs(thickest - std::max(2.0, 3 * unit) * ratio) <= ratio + 0.5,
             qPrintable(QStringLiteral("a band of %1 pixels at %2 pixels a point").arg(thickest).arg(unit)));
}

void tst_access::hintTextsCanBeRead_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("hint");
    QTest::newRow("secret word") << "zweispielerView"
                                 << "txti1"
                                 << "Palabra secreta";
    QTest::newRow("new category") << "addNewCategory"
                                  << "neueKategorie"
                                  << "Nueva categoría";
    QTest::newRow("new word") << "addNewWord"
                              << "neuesWort"
                              << "Nueva palabra";
}

// A field's hint text is 4.5:1 or more against the field on the board; the
// secret word's field says what it is and how much it takes.
void tst_access::hintTextsCanBeRead()
{
    QFETCH(QString, screen);
    QFETCH(QString, field);
    QFETCH(QString, hint);

    GameHarness h;
    QVERIFY(reach(h, screen));
    QQuickItem *input = h.item(field);
    QVERIFY(input);
    QCOMPARE(input->property("placeholderText").toString(), hint);
    auto *background = input->property("background").value<QQuickItem *>();
    QVERIFY(background);
    const QColor fill = over(background->property("color").value<QColor>(), boardColour);
    const QColor text = over(input->property("placeholderTextColor").value<QColor>(), fill);
    QVERIFY2(contrast(text, fill) >= 4.5, qPrintable(QString::number(contrast(text, fill))));

    if (field == u"txti1") {
        // Named while it hides the word too, the word itself never told:
        // dots while hidden, the word once shown.
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(input);
        h.type(QStringLiteral("casa"));
        QVERIFY(a->state().passwordEdit);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Palabra secreta"));
        QCOMPARE(a->text(QAccessible::Description), QStringLiteral("Hasta 10 letras, sin espacios"));
        QAccessibleTextInterface *text = a->textInterface();
        QVERIFY(text);
        QCOMPARE(text->characterCount(), 4);
        QVERIFY(!text->text(0, 4).contains(u'c'));
        QVERIFY(!a->text(QAccessible::Value).contains(u'c'));
        QCOMPARE(text->cursorPosition(), 4);
        QVERIFY(h.press("showWordButton"));
        QVERIFY(!a->state().passwordEdit);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Palabra secreta"));
        QCOMPARE(text->text(0, 4), QStringLiteral("casa"));
        // It stands where the page shows it, inside the page, as its child.
        QAccessibleInterface *page = QAccessible::queryAccessibleInterface(h.page());
        QCOMPARE(a->parent(), page);
        bool found = false;
        for (int i = 0; i < page->childCount(); ++i)
            found = found || page->child(i) == a;
        QVERIFY(found);
    } else {
        QCOMPARE(h.accessibleName(input), hint);
    }
}

void tst_access::controlNames_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("names"); // objectName=what a reader calls it
    QTest::newRow("home") << "tolvinka_esHomeView"
                          << QStringList{"playButton=Jugar", "twoPlayerButton=Dos jugadores", "statisticsButton=Estadística",
                                         "categoriesButton=Categorías", "settingsButton=Configuración", "fb=Página social"};
    QTest::newRow("chooser") << "chooseGame" << QStringList{"Back=Atrás", "myList=Categorías", "chooseGameInnerClass0=Países"};
    QTest::newRow("game") << "gameView"
                          << QStringList{"backBtn=Atrás", "categoryLbl=Animales", "roundLbl=Partida: 0", "recordLbl=Récord: 0",
                                         "buchstabeA=A", "buchstabeNWelle=Ñ", "buchstabeUE=Ü"};
    QTest::newRow("run result") << "VerlorenView" << QStringList{"neueRunde=Nueva partida", "menueBtn=Menú"};
    QTest::newRow("word entry") << "zweispielerView"
                                << QStringList{"Back=Atrás", "lbl1=Jugador 1", "txti1=Palabra secreta",
                                               "showWordButton=Mostrar palabra", "button1=Jugar"};
    QTest::newRow("match game") << "MultiplayerView" << QStringList{"backBtn=Atrás", "roundLbl=Jugador 2", "recordLbl=Partida: 1"};
    QTest::newRow("match result") << "ErgebnisMultiplayerView" << QStringList{"neueRunde=Nueva partida", "menueBtn=Menú"};
    QTest::newRow("category editor") << "editKategorien"
                                     << QStringList{"Back=Atrás", "myList=Categorías", "importar=Importar", "pegarLista=Pegar lista",
                                                    "editKategorienInnerClass0=Países"};
    QTest::newRow("new category") << "addNewCategory"
                                  << QStringList{"Back=Atrás", "neueKategorie=Nueva categoría", "save=Guardar"};
    QTest::newRow("word list") << "editWords"
                               << QStringList{"Back=Atrás", "compartir=Compartir", "myList=Palabras",
                                              "editWordsInnerClass0=Añadir nueva palabra"};
    QTest::newRow("new word") << "addNewWord" << QStringList{"Back=Atrás", "neuesWort=Nueva palabra", "save=Guardar"};
    QTest::newRow("word change") << "editTheWord" << QStringList{"Back=Atrás", "deutschesWort=Palabra", "save=Guardar"};
    QTest::newRow("statistics") << "StatistikView" << QStringList{"Back=Atrás"};
    QTest::newRow("settings") << "Einstellungen" << QStringList{"Back=Atrás", "soundAnAus=Sonido"};
}

// What a reader calls each control of each screen, as a reader meets it.
void tst_access::controlNames()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, names);
    AccessibleEvents reader;
    GameHarness h;
    QVERIFY(reach(h, screen));
    for (const QString &pair : names) {
        const QString objectName = pair.section(u'=', 0, 0);
        QQuickItem *item = h.item(objectName);
        QVERIFY2(item, qPrintable(objectName));
        QCOMPARE(h.accessibleName(item), pair.section(u'=', 1));
    }
}

// What a reader finds going through a page: every item it can focus has a
// name, no action is listed twice, and a list's scroll bar is named or not
// there at all.
void tst_access::everyItemNamedAndItsActionsOnce()
{
    QFETCH(QString, screen);
    // As a reader meets it: the controls name their parts once it is on.
    AccessibleEvents reader;
    GameHarness h;
    QVERIFY(reach(h, screen));
    QVERIFY(h.showFrames());
    QAccessibleInterface *page = QAccessible::queryAccessibleInterface(h.page());
    QVERIFY(page);
    const QStringList faults = readerFaults(page);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void tst_access::confirmationsAreSaid_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("typed"); // into the screen's input first
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("said"); // what a reader hears then, as a pattern
    QTest::newRow("word added") << "addNewWord"
                                << "yak"
                                << "save"
                                << "Palabra añadida: yak";
    QTest::newRow("word changed") << "editTheWord"
                                  << "x"
                                  << "save"
                                  << "Palabra cambiada: \\S*x";
    QTest::newRow("category added") << "addNewCategory"
                                    << "Cosas"
                                    << "save"
                                    << "Categoría añadida: Cosas";
    QTest::newRow("list copied") << "editWords"
                                 << ""
                                 << "compartir"
                                 << "Lista copiada al portapapeles";
    QTest::newRow("list pasted") << "editKategorien"
                                 << ""
                                 << "pegarLista"
                                 << "2 palabras importadas";
}

// What a control did is said, as a focus event on a line that shows it,
// whatever the control: also the same words a second time.
void tst_access::confirmationsAreSaid()
{
    QFETCH(QString, screen);
    QFETCH(QString, typed);
    QFETCH(QString, control);
    QFETCH(QString, said);

    AccessibleEvents events;
    GameHarness h;
    QVERIFY(reach(h, screen));
    h.sharing().saving = false; // no file dialog after the copy
    h.sharing().clipboard = QStringLiteral("sol\nluna\n");
    if (screen == u"editTheWord")
        h.key(Qt::Key_Backspace); // the word may fill the field
    if (!typed.isEmpty())
        h.type(typed);
    const int rounds = control == u"compartir" ? 2 : 1;
    AccessibleEvents::Event before{};
    for (int i = 0; i < rounds; ++i) {
        events.clear();
        QVERIFY(h.press(h.inWindow(control)));
        const QStringList spoken = events.spokenFocus();
        QVERIFY2(!spoken.isEmpty(), "nothing said");
        QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(said)).match(spoken.last()).hasMatch(),
                 qPrintable(spoken.join(u" | ")));
        QCOMPARE(h.spokenFocus(), spoken.last());
        // The same words again reach the reader as a move to another item,
        // not one it takes for the item it is on.
        const AccessibleEvents::Event now = events.focusEvents().constLast();
        if (i > 0)
            QVERIFY(now.object != before.object && (now.rect != before.rect || now.name != before.name));
        before = now;
    }
}

void tst_access::statesTellTheTruth_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("setting"); // the screen's property the control shows
    QTest::addColumn<QString>("way");
    const QList<std::tuple<const char *, const char *, const char *>> controls{
        {"Einstellungen", "soundAnAus", "soundOn"},
        {"Einstellungen", "tildesFlexibles", "lenientAccents"},
        {"Einstellungen", "pistas", "hintsOn"},
        {"zweispielerView", "showWordButton", "wordShown"},
    };
    for (const auto &[screen, control, setting] : controls)
        for (const char *way : {"tap", "Space", "Return", "press", "toggle"})
            QTest::addRow("%s, %s", control, way) << screen << control << setting << way;
}

// Each change of a control's state reaches a screen reader as an event that
// says the new state, both ways, however the player made it; the state
// asked afterwards is the same.
void tst_access::statesTellTheTruth()
{
    QFETCH(QString, screen);
    QFETCH(QString, control);
    QFETCH(QString, setting);
    QFETCH(QString, way);

    AccessibleEvents events;
    GameHarness h;
    QVERIFY(reach(h, screen));
    QQuickItem *item = h.item(control);
    QVERIFY(item);
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(item);
    QVERIFY(a && a->state().checkable);
    Screen *s = h.stack().top();
    for (int i = 0; i < 4; ++i) {
        const bool before = s->property(qPrintable(setting)).toBool();
        QCOMPARE(bool(a->state().checked), before);
        item->forceActiveFocus();
        events.clear();
        if (way == u"tap")
            QVERIFY(h.tap(item));
        else if (way == u"Space")
            h.key(Qt::Key_Space);
        else if (way == u"Return")
            h.key(Qt::Key_Return);
        else if (way == u"press")
            QVERIFY(h.press(item));
        else
            QVERIFY(h.doAccessibleAction(item, QAccessibleActionInterface::toggleAction()));
        h.settle();
        const bool after = s->property(qPrintable(setting)).toBool();
        QCOMPARE(after, !before);
        QList<AccessibleEvents::Event> changes = events.checkedChanges();
        QVERIFY2(!changes.isEmpty(), "no event");
        for (const AccessibleEvents::Event &e : changes) {
            QCOMPARE(e.object, item);
            QCOMPARE(bool(e.state.checked), after);
        }
        QCOMPARE(bool(a->state().checked), after);
    }
}

void tst_access::lineOverTheScreen_data()
{
    QTest::addColumn<QString>("closing"); // how the player closes the line
    QTest::newRow("a screen reader's press") << "press";
    QTest::newRow("Tab, then Return") << "tab";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("a letter typed: played on the board, the line stays") << "letter";
}

// The line that says saves fail takes the focus once, as it comes, and says
// itself; Tab reaches its "Cerrar"; it closes by the accessible action, by
// the keys or by Escape (which does not leave the screen), and the focus goes
// back to where it was.
void tst_access::lineOverTheScreen()
{
    QFETCH(QString, closing);
    GameHarness h;
    QVERIFY(reach(h, QStringLiteral("gameView")));
    QQuickItem *before = h.focused();
    QVERIFY(before);
    h.app().saveNotice()->record(SaveNotice::File::Store, DataFile::Fault::DiskFull);
    h.settle();
    const QString line = QStringLiteral("No se pudo guardar: el disco está lleno. Lo que cambies ahora se perderá al "
                                        "cerrar si no se libera espacio.");
    QTRY_COMPARE_WITH_TIMEOUT(h.focused()->objectName(), QStringLiteral("saveFailureMessage"), 5000);
    QCOMPARE(h.spokenFocus(), line);
    Screen *game = h.stack().top();
    if (closing == u"press") {
        QVERIFY(h.press(h.inWindow(QStringLiteral("saveFailureClose"))));
    } else if (closing == u"tab") {
        h.key(Qt::Key_Tab);
        QCOMPARE(h.focused()->objectName(), QStringLiteral("saveFailureClose"));
        QCOMPARE(h.spokenFocus(), QStringLiteral("Cerrar"));
        h.key(Qt::Key_Return);
    } else if (closing == u"letter") {
        auto *board = h.top<BoardScreen>();
        const int a = int(board->board()->keyLetters().indexOf(QStringLiteral("A")));
        QVERIFY(board->board()->isKeyShown(a));
        h.key(Qt::Key_A);
        QVERIFY(!board->board()->isKeyShown(a));
        QVERIFY(h.inWindow(QStringLiteral("saveFailureMessage")));
        QCOMPARE(h.focused()->objectName(), QStringLiteral("status")); // which says the guess
        return;
    } else {
        h.key(Qt::Key_Escape);
    }
    h.settle();
    QVERIFY(!h.inWindow(QStringLiteral("saveFailure")));
    QVERIFY(h.app().saveNotice()->text().isEmpty());
    QCOMPARE(h.stack().top(), game);
    QCOMPARE(h.focused(), before);
}

// With "Pistas" on, every board of one player has the hint's button, named
// "Pista" to a screen reader, whose press takes a hint once; the two-player
// board, where the word's owner is in the room, has none.
void tst_access::hintButtonOnEverySinglePlayerBoard()
{
    int boards = 0;
    for (const CatalogEntry &entry : screenCatalog()) {
        GameHarness h;
        h.start();
        h.store().set(StoreKeys::hintsOn, StoreKeys::soundOnValue);
        h.random().setValues({0.1, 0.3, 0.5, 0.7, 0.9});
        // The own category of the sample, with a word to play.
        if (entry.id == ScreenId::OwnCategory)
            h.store().set(entry.sampleValue.toString(), makeList({QStringLiteral("camello")}));
        h.stack().replaceWith(entry.factory, entry.sampleValue);
        h.settle();
        auto *game = h.top<BoardScreen>();
        if (!game)
            continue;
        ++boards;
        const bool offered = entry.id != ScreenId::MatchGame;
        QCOMPARE(game->board()->hintShown(), offered);
        QQuickItem *button = h.item(QStringLiteral("pistaBtn"));
        QVERIFY(button);
        QCOMPARE(button->isVisible(), offered);
        if (!offered)
            continue;
        QCOMPARE(h.accessibleName(button), QStringLiteral("Pista"));
        const int before = game->board()->engine().mistakes();
        QVERIFY2(game->board()->hintOffered(), qPrintable(entry.identifier));
        QVERIFY(h.press(button));
        h.settle();
        QCOMPARE(game->board()->engine().mistakes(), before + 1);
        QVERIFY(h.spokenFocus().startsWith(u"Pista: "));
    }
    QVERIFY(boards >= 4); // built-in, own category, the word of the day, two players
}

// Supplies main() with an application object and runs the class above. The moc file is included
// after it because a class with Q_OBJECT in a source file needs its generated code in the same
// unit.
QTEST_MAIN(tst_access)
#include "tst_access.moc"
