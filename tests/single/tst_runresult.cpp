// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CategoryChooserScreen.h"
#include "GameHarness.h"
#include "HomeScreen.h"
#include "RunResultScreen.h"
#include "StoreKeys.h"

#include <QAccessible>
#include <QTest>

// The result screen of a lost run through its real page.
class tst_runresult : public QObject
{
    Q_OBJECT

    static void openResult(GameHarness &h, const RunResult &result)
    {
        h.start();
        h.stack().replace<RunResultScreen>(QVariant::fromValue(result));
        h.settle();
        QVERIFY(h.top<RunResultScreen>());
    }
    static QString text(GameHarness &h, const char *name)
    {
        QQuickItem *i = h.item(QString::fromLatin1(name));
        return i ? i->property("text").toString() : QStringLiteral("<missing>");
    }

private slots:
    void texts_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("won");
        QTest::addColumn<QVariant>("record"); // as stored; invalid: nothing stored
        QTest::addColumn<QString>("recordShown");

        QTest::newRow("never won") << 12 << 0 << QVariant() << "0";
        QTest::newRow("five wins beat 3") << 95 << 5 << QVariant(5) << "5";
        QTest::newRow("two wins under 7") << 1 << 2 << QVariant(7) << "7";
        QTest::newRow("unreadable record") << 300 << 0 << QVariant(QStringLiteral("x")) << "0";
    }
    void texts()
    {
        QFETCH(int, seconds);
        QFETCH(int, won);
        QFETCH(QVariant, record);
        QFETCH(QString, recordShown);

        GameHarness h;
        const QString key = StoreKeys::record(u"Tiere");
        h.start();
        if (record.typeId() == QMetaType::Int)
            h.store().set(key, record.toInt());
        else if (record.isValid())
            h.store().set(key, record.toString());
        openResult(h, {seconds, won, key});

        QCOMPARE(text(h, "lbl2"), QStringLiteral("Tiempo requerido: %1 segundo").arg(seconds));
        QCOMPARE(text(h, "lbl3"), QStringLiteral("Partidas ganó: %1").arg(won));
        QCOMPARE(text(h, "lbl4"), QStringLiteral("Récord actual: \n") + recordShown);
    }

    void layout()
    {
        GameHarness h;
        openResult(h, {3, 1, StoreKeys::record(u"Laender")});
        const qreal s = 960 / 1300.0;
        const char *labels[] = {"lbl2", "lbl3", "lbl4"};
        for (int i = 0; i < 3; ++i) {
            QQuickItem *l = h.item(QString::fromLatin1(labels[i]));
            QCOMPARE(l->y(), (60 + 190 * i) * s);
            QCOMPARE(l->x(), 270 - 350 * s); // on the clips' centre line
            QCOMPARE(l->width(), 700 * s);
            QCOMPARE(l->height(), 140 * s);
        }
        // The clips' pictures stand as given; at 320 dpi they are drawn
        // lower than a finger, so each control reaches 48 dp round its picture.
        QQuickItem *neue = h.item("neueRunde");
        QQuickItem *menu = h.item("menueBtn");
        const auto picture = [](QQuickItem *clip) {
            QQuickItem *drawn = clip->property("background").value<QQuickItem *>()->childItems().value(0);
            return drawn ? drawn->mapRectToScene(QRectF(0, 0, drawn->width(), drawn->height())) : QRectF();
        };
        QCOMPARE(picture(neue), QRectF(270 - 250 * s, 630 * s, 500 * s, 120 * s));
        QCOMPARE(picture(menu), QRectF(270 - 250 * s, 630 * s + 120 * s + 30 * s, 500 * s, 120 * s));
        for (QQuickItem *clip : {neue, menu}) {
            const QRectF own = clip->mapRectToScene(QRectF(0, 0, clip->width(), clip->height()));
            QCOMPARE(own.height(), 48 * 2.0);
            QCOMPARE(own.center(), picture(clip).center());
        }
        QCOMPARE(GameHarness::accessibleName(neue), QStringLiteral("Nueva partida"));
        QCOMPARE(GameHarness::accessibleName(menu), QStringLiteral("Menú"));
    }

    void buttons_data()
    {
        QTest::addColumn<QString>("clip");
        QTest::addColumn<bool>("toChooser");
        QTest::newRow("Nueva partida") << "neueRunde" << true;
        QTest::newRow("Menú") << "menueBtn" << false;
    }
    void buttons()
    {
        QFETCH(QString, clip);
        QFETCH(bool, toChooser);
        GameHarness h;
        openResult(h, {3, 1, StoreKeys::record(u"Laender")});
        QVERIFY(h.tap(clip));
        QCOMPARE(h.stack().depth(), 1);
        if (toChooser)
            QVERIFY(h.top<CategoryChooserScreen>());
        else
            QVERIFY(h.top<HomeScreen>());
    }
};

QTEST_MAIN(tst_runresult)
#include "tst_runresult.moc"
