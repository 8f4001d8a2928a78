// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardScreen.h"
#include "Browser.h"
#include "Launcher.h"
#include "PersistentStore.h"
#include "RandomSource.h"
#include "RatingService.h"
#include "Scheduler.h"
#include "ScreenStack.h"
#include "TestBoard.h"
#include "TestContext.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {

// The board drawn in a window of the device's size, bound to a board screen.
struct Page : TestContext
{
    std::unique_ptr<TestBoard> screen;
    QQmlApplicationEngine engine;
    QQuickWindow *window = nullptr;

    Page(QSize size, const QString &word)
    {
        metrics.setSize(size.width(), size.height());
        metrics.setDensityClass(240);
        screen = std::make_unique<TestBoard>(context, word);
        screen->initialize();
        screen->created();

        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.setInitialProperties({{QStringLiteral("screen"), QVariant::fromValue<QObject *>(screen.get())},
                                     {QStringLiteral("width"), size.width()},
                                     {QStringLiteral("height"), size.height()}});
        engine.loadData(R"(
            import QtQuick
            import Ahorcado.Ui
            import Ahorcado.Board
            Window {
                id: w
                required property QtObject screen
                visible: true
                color: Theme.background
                BoardView { anchors.fill: parent; board: w.screen.board }
            })");
        window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        if (window)
            QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    // By objectName, through the visual tree.
    QList<QQuickItem *> items(const QString &name) const
    {
        QList<QQuickItem *> found;
        QList<QQuickItem *> queue{window->contentItem()};
        while (!queue.isEmpty()) {
            QQuickItem *i = queue.takeFirst();
            if (i->objectName() == name)
                found.append(i);
            queue.append(i->childItems());
        }
        return found;
    }
    QQuickItem *item(const QString &name) const
    {
        const QList<QQuickItem *> all = window ? items(name) : QList<QQuickItem *>();
        return all.isEmpty() ? nullptr : all.first();
    }
    void tap(QQuickItem *i) const
    {
        const QPointF centre = i->mapToScene(QPointF(i->width() / 2, i->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }
    QString accessibleName(QQuickItem *i) const
    {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(i);
        return a ? a->text(QAccessible::Name) : QString();
    }
};

} // namespace

class tst_boardpage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        loadGameFonts();
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    }
    void itemsInPlace_data();
    void itemsInPlace();
    void tapsAndTyping();
    void backButtonTakesItsWholeRectangle_data();
    void backButtonTakesItsWholeRectangle();
};

void tst_boardpage::itemsInPlace_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("phone") << QSize(540, 960);
    QTest::newRow("tablet") << QSize(1280, 800);
}

void tst_boardpage::itemsInPlace()
{
    QFETCH(QSize, size);
    Page page(size, QStringLiteral("casa"));
    QVERIFY(page.window);

    // The five containers, front to back in this order.
    const QStringList order{"_bgContainer", "_strichContainer", "_galgenaniContainer", "_wortContainer", "_uiContainer"};
    QQuickItem *first = page.item(order.first());
    QVERIFY(first);
    QList<QQuickItem *> siblings = first->parentItem()->childItems();
    QStringList names;
    for (QQuickItem *i : siblings)
        if (order.contains(i->objectName()))
            names << i->objectName();
    QCOMPARE(names, order);

    QCOMPARE(page.items(QStringLiteral("img")).size(), 4);
    const QRectF screenRect(QPointF(0, 0), QSizeF(size));
    for (int i = 0; i < KeyboardLayout::keyCount; ++i) {
        QQuickItem *key = page.item(KeyboardLayout::clipName(i));
        QVERIFY2(key && key->isVisible(), qPrintable(KeyboardLayout::clipName(i)));
        QCOMPARE(page.accessibleName(key), KeyboardLayout::letter(i));
        QVERIFY(screenRect.contains(key->mapRectToScene(key->boundingRect())));
    }
    QQuickItem *back = page.item(QStringLiteral("backBtn"));
    QVERIFY(back && back->isVisible());
    QCOMPARE(page.accessibleName(back), QStringLiteral("Atrás"));
    QCOMPARE(page.item(QStringLiteral("categoryLbl"))->property("text").toString(), QStringLiteral("Animales"));
    QQuickItem *row = page.item(QStringLiteral("wordRow"));
    QVERIFY(row->isVisible() && row->width() > 0 && row->height() > 0);
    QCOMPARE(page.accessibleName(row), QStringLiteral("Palabra: hueco, hueco, hueco, hueco; 4 letras"));
    // The gallows' outline stands in its place from the first frame.
    QQuickItem *gallows = page.item(QStringLiteral("galgenAni"));
    QVERIFY(gallows->isVisible());
    QCOMPARE(page.accessibleName(gallows), QStringLiteral("Horca: 0 de 10 fallos"));
}

void tst_boardpage::tapsAndTyping()
{
    Page page(QSize(540, 960), QStringLiteral("casa"));
    QQuickItem *c = page.item(QStringLiteral("buchstabeC"));
    const QPointF where = c->mapToScene(QPointF(c->width() / 2, c->height() / 2));
    page.tap(c);
    QVERIFY(!c->isVisible());
    QVERIFY(page.item(QStringLiteral("wort1"))->isVisible());
    QCOMPARE(page.item(QStringLiteral("wort1"))->property("text").toString(), QStringLiteral("C"));
    QCOMPARE(page.accessibleName(page.item(QStringLiteral("wordRow"))), QStringLiteral("Palabra: C, hueco, hueco, hueco; 4 letras"));

    // Where the hidden key stood nothing answers.
    QTest::mouseClick(page.window, Qt::LeftButton, Qt::NoModifier, where.toPoint());
    QCOMPARE(page.screen->board()->engine().mistakes(), 0);

    // Keys typed on a hardware keyboard, a dead accent included.
    QTest::keyClick(page.window, Qt::Key_B, Qt::NoModifier);
    QVERIFY(!page.item(QStringLiteral("buchstabeB"))->isVisible());
    QCOMPARE(page.accessibleName(page.item(QStringLiteral("galgenAni"))), QStringLiteral("Horca: 1 de 10 fallos"));
    QKeyEvent dead(QEvent::KeyPress, Qt::Key_Dead_Acute, Qt::NoModifier, QString());
    QCoreApplication::sendEvent(page.window, &dead);
    QTest::keyClick(page.window, Qt::Key_A, Qt::NoModifier);
    QVERIFY(!page.item(QStringLiteral("buchstabeAStrichRechts"))->isVisible());
    QVERIFY(page.item(QStringLiteral("buchstabeA"))->isVisible());
    QCOMPARE(page.screen->board()->engine().mistakes(), 2);

    page.tap(page.item(QStringLiteral("backBtn")));
    page.tap(page.item(QStringLiteral("backBtn")));
    QCOMPARE(page.screen->hooks.count(QStringLiteral("back")), 1);
}

void tst_boardpage::backButtonTakesItsWholeRectangle_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("given"); // the 16:9 phone the board was drawn for
    QTest::newRow("16:9 phone") << QSize(540, 960) << true;
    QTest::newRow("lying") << QSize(1280, 800) << false;
}

// The button the screen reader reports is at least 48 dp square and takes a
// tap anywhere in it; on the 16:9 phone its drawing stays where it was
// drawn, at the size it was drawn.
void tst_boardpage::backButtonTakesItsWholeRectangle()
{
    QFETCH(QSize, size);
    QFETCH(bool, given);
    Page page(size, QStringLiteral("casa"));
    QQuickItem *back = page.item(QStringLiteral("backBtn"));
    QVERIFY(back);
    const qreal dp = page.metrics.densityClass() / 160.0;
    const QRectF target = back->mapRectToScene(QRectF(0, 0, back->width(), back->height()));
    QVERIFY2(target.width() >= 48 * dp && target.height() >= 48 * dp,
             qPrintable(QStringLiteral("%1 x %2 dp").arg(target.width() / dp).arg(target.height() / dp)));
    QVERIFY(QRectF(QPointF(0, 0), QSizeF(size)).contains(target));

    QQuickItem *drawing = nullptr;
    for (QQuickItem *child : back->childItems())
        if (child->inherits("QQuickImage"))
            drawing = child;
    QVERIFY(drawing);
    const QRectF drawn = drawing->mapRectToScene(QRectF(0, 0, drawing->width(), drawing->height()));
    QVERIFY(target.contains(drawn));
    if (given)
        QCOMPARE(drawn, WordBoardGeometry::backButton(size.height() / 1300.0));

    // Near the rectangle's corner, off the drawing where that is smaller.
    const QPointF corner = target.bottomRight() - QPointF(2, 2);
    QTest::mouseClick(page.window, Qt::LeftButton, Qt::NoModifier, corner.toPoint());
    QCOMPARE(page.screen->hooks.count(QStringLiteral("back")), 1);
}

QTEST_MAIN(tst_boardpage)
#include "QmlModules.h"
#include "tst_boardpage.moc"
