// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CategoryChooserScreen.h"
#include "GameHarness.h"
#include "GameScreen.h"
#include "OwnCategoryScreen.h"
#include "StoreKeys.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>
#include <QtQuickTest/quicktest.h>

// The category chooser through its real page.
class tst_categorychooser : public QObject
{
    Q_OBJECT

    // Opens the chooser from the home screen with these user categories.
    static void openChooser(GameHarness &h, const QStringList &own)
    {
        h.start();
        h.store().set(StoreKeys::ownCategoryNames, makeList(own));
        QVERIFY(h.tap("playButton"));
        QVERIFY(h.top<CategoryChooserScreen>());
        // The page lays out its content when the window polishes.
        QVERIFY(QQuickTest::qWaitForPolish(h.window()));
    }

    // The row at index, scrolled into view.
    static QQuickItem *row(GameHarness &h, int index)
    {
        QQuickItem *list = h.item("myList");
        if (!list)
            return nullptr;
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 2 /* Contain */));
        h.settle();
        for (QQuickItem *r : h.items("chooseGameInnerClass0"))
            if (r->property("index").toInt() == index && r->isVisible())
                return r;
        return nullptr;
    }

private slots:
    void rows()
    {
        GameHarness h;
        openChooser(h, {QStringLiteral("Tiere"), QStringLiteral("Mis cosas")});
        QQuickItem *list = h.item("myList");
        QVERIFY(list);
        QCOMPARE(list->property("count").toInt(), 12);

        const QStringList titles{"Países", "Animales", "Celebridad", "Marcas", "Alimento", "Ciudades",
                                 "Química", "Atletas", "Historietas", "Músicos", "Tiere", "Mis cosas"};
        for (int i = 0; i < titles.size(); ++i) {
            QQuickItem *r = row(h, i);
            QVERIFY2(r, qPrintable(titles.at(i)));
            QCOMPARE(GameHarness::accessibleName(r), titles.at(i));
            QCOMPARE(r->property("modelData").value<CategoryRow>().title, titles.at(i));
        }
        const CategoryRow first = row(h, 0)->property("modelData").value<CategoryRow>();
        QCOMPARE(first.description, QStringLiteral("Los países del mundo"));
        QCOMPARE(first.picture.toString(), QStringLiteral("image://drawing/icons/laender.svg"));
        const CategoryRow own = row(h, 10)->property("modelData").value<CategoryRow>();
        QCOMPARE(own.description, QStringLiteral("Categoría separada:Tiere"));
        QCOMPARE(own.picture.toString(), QStringLiteral("image://drawing/icons/eigene.svg"));

        // The list stops 20 x s above the bottom of the screen (s = 540 / 1080).
        QQuickItem *group = h.item("vgroup1");
        const qreal bottom = group->mapToScene(QPointF(0, group->height())).y();
        QCOMPARE(bottom, 960 - 20 * 0.5);
    }

    void eachRowOpensItsCategory_data()
    {
        QTest::addColumn<QStringList>("own");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("builtIn");
        QTest::addColumn<QString>("value");

        QTest::newRow("Países") << QStringList() << 0 << true << "Laender";
        QTest::newRow("Músicos") << QStringList() << 9 << true << "Musiker";
        QTest::newRow("user Tiere") << QStringList{"Tiere"} << 10 << false << "Tiere";
        QTest::newRow("built-in title of a user row") << QStringList{"Mis cosas", "Animales"} << 11 << false << "Animales";
        QTest::newRow("built-in row beside it") << QStringList{"Animales"} << 1 << true << "Tiere";
    }
    void eachRowOpensItsCategory()
    {
        QFETCH(QStringList, own);
        QFETCH(int, index);
        QFETCH(bool, builtIn);
        QFETCH(QString, value);

        GameHarness h;
        openChooser(h, own);
        QVERIFY(h.tap(row(h, index)));

        // One game on top of the chooser, of the row's own kind.
        QCOMPARE(h.stack().depth(), 2);
        QVERIFY(qobject_cast<CategoryChooserScreen *>(h.stack().at(0)));
        if (builtIn)
            QVERIFY(h.top<GameScreen>());
        else
            QVERIFY(h.top<OwnCategoryScreen>());
        QCOMPARE(h.stack().top()->value().toString(), value);
    }

    void rating_data()
    {
        QTest::addColumn<bool>("supported");
        QTest::addColumn<bool>("met");
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<int>("events");

        QTest::newRow("conditions met") << true << true << true << 1;
        QTest::newRow("not yet") << true << false << false << 1;
        QTest::newRow("unsupported") << false << true << false << 0;
    }
    void rating()
    {
        QFETCH(bool, supported);
        QFETCH(bool, met);
        QFETCH(bool, dialog);
        QFETCH(int, events);

        GameHarness h;
        h.recordingRating()->supported = supported;
        h.recordingRating()->met = met;
        openChooser(h, {});
        QCOMPARE(h.rating().dialogVisible(), dialog);
        if (dialog)
            h.rating().later();

        QVERIFY(h.tap(row(h, 2)));
        QCOMPARE(h.recordingRating()->significantEvents, events);
        QVERIFY(h.top<GameScreen>());
    }

    // While the prompt is open nothing under it takes input, typed letters
    // included; the back key closes it as "No ahora" does and leaves the
    // screen under it as it was.
    void ratingPromptOwnsTheScreen()
    {
        GameHarness h;
        h.recordingRating()->met = true;
        openChooser(h, {});
        QVERIFY(h.rating().dialogVisible());
        h.stack().open<GameScreen>(QStringLiteral("Laender"));
        h.settle();
        auto *game = h.top<GameScreen>();
        QVERIFY(game);
        QVERIFY(h.rating().dialogVisible());

        QString wrong;
        for (const QString &letter : game->board()->keyLetters())
            if (wrong.size() < 10 && !game->board()->engine().word().contains(letter.toLower()))
                wrong += letter.toLower();
        QCOMPARE(wrong.size(), 10);
        h.type(wrong);
        h.advance(std::chrono::seconds(3));
        QCOMPARE(game->board()->engine().mistakes(), 0);
        QVERIFY(game->board()->keyVisible().indexOf(false) < 0);
        // A tap on a key lands on the prompt's shade.
        QVERIFY(h.tap("buchstabeA"));
        QVERIFY(game->board()->isKeyShown(0));
        QCOMPARE(game->board()->engine().mistakes() + game->board()->engine().foundCount(), 0);

        QSignalSpy later(&h.rating(), &RatingService::chosenLater);
        h.pressBack();
        QCOMPARE(later.count(), 1);
        QVERIFY(!h.rating().dialogVisible());
        QCOMPARE(h.top<GameScreen>(), game);
        QCOMPARE(h.stack().depth(), 2);

        // The board plays again once the prompt has gone.
        h.type(wrong.left(1));
        QCOMPARE(game->board()->engine().mistakes(), 1);
    }

    // The prompt is read apart from the board: what lies beneath it shows at
    // no more than 0.65 of its brightness while it is open.
    void ratingPromptDimsTheScreen()
    {
        GameHarness h({.size = QSize(540, 960), .densityClass = 240});
        openChooser(h, {});
        const auto brightness = [&] {
            h.settle();
            h.window()->grabWindow(); // the rows' layers show in the next frame
            const QImage shot = h.window()->grabWindow();
            // The strip along the bottom edge, well clear of the centred prompt.
            double sum = 0;
            int n = 0;
            for (int y = shot.height() - 60; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x, ++n)
                    sum += QColor(shot.pixel(x, y)).lightnessF();
            return sum / n;
        };
        const double open = [&] {
            h.rating().showDialog();
            return brightness();
        }();
        QVERIFY(h.rating().dialogVisible());
        h.rating().later();
        QVERIFY(!h.rating().dialogVisible());
        const double shut = brightness();
        QVERIFY2(open <= 0.65 * shut, qPrintable(QStringLiteral("%1 under the prompt, %2 without").arg(open).arg(shut)));
    }
};

QTEST_MAIN(tst_categorychooser)
#include "tst_categorychooser.moc"
