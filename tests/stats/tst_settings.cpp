// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardScreen.h"
#include "GameHarness.h"
#include "PersistentStore.h"
#include "SettingsScreen.h"
#include "StoreKeys.h"

#include <QAccessible>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

Q_DECLARE_METATYPE(StoreValue)

// The sound switch through its real page: the frame shown, the stored
// setting and when it reaches the disk.
class tst_settings : public QObject
{
    Q_OBJECT

    static SettingsScreen *openSettings(GameHarness &h)
    {
        h.start();
        if (!h.tap(QStringLiteral("settingsButton")))
            return nullptr;
        return h.top<SettingsScreen>();
    }

    // The frame on screen, the stored value and what a screen reader hears
    // agree. Once the switch has been used, it holds "ja" or "nein" only.
    static void verifyMirrors(GameHarness &h, SettingsScreen *screen, bool on, bool used = true)
    {
        const StoreValue stored = h.store().get(StoreKeys::soundOn);
        QCOMPARE(stored.equals(StoreKeys::soundOnValue), on);
        if (used)
            QVERIFY(stored.equals(on ? StoreKeys::soundOnValue : StoreKeys::soundOffValue));
        QCOMPARE(screen->soundFrame(), on ? 1 : 11);
        QQuickItem *clip = h.item(QStringLiteral("soundAnAus"));
        QVERIFY(clip);
        QCOMPARE(clip->property("frame").toInt(), on ? 1 : 11);
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(clip);
        QVERIFY(spoken);
        QCOMPARE(spoken->text(QAccessible::Name), QStringLiteral("Sonido"));
        QCOMPARE(spoken->role(), QAccessible::CheckBox);
        QVERIFY(spoken->state().checkable);
        QCOMPARE(bool(spoken->state().checked), on);
    }

    static QJsonObject storedOnDisk(const QString &dir)
    {
        QFile file(dir + QStringLiteral("/store.json"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object();
    }

private slots:
    void frameFollowsEveryTap_data()
    {
        QTest::addColumn<StoreValue>("stored");
        QTest::addColumn<bool>("opensOn");

        QTest::newRow("on") << StoreValue(u"ja") << true;
        QTest::newRow("off") << StoreValue(u"nein") << false;
        QTest::newRow("missing") << StoreValue() << false;
        QTest::newRow("other case") << StoreValue(u"Ja") << false;
        QTest::newRow("empty") << StoreValue(u"") << false;
        QTest::newRow("a number") << StoreValue(1) << false;
    }

    void frameFollowsEveryTap()
    {
        QFETCH(StoreValue, stored);
        QFETCH(bool, opensOn);

        GameHarness h;
        h.start();
        h.store().set(StoreKeys::soundOn, stored);
        QVERIFY(h.tap(QStringLiteral("settingsButton")));
        SettingsScreen *screen = h.top<SettingsScreen>();
        QVERIFY(screen);
        verifyMirrors(h, screen, opensOn, false);
        if (QTest::currentTestFailed())
            return;

        // From anything but "ja" the first tap turns sound on.
        bool on = opensOn;
        for (int tap = 1; tap <= 5; ++tap) {
            QVERIFY(h.tap(QStringLiteral("soundAnAus")));
            on = !on;
            verifyMirrors(h, screen, on);
            if (QTest::currentTestFailed())
                return;
        }

        // Leaving while the page is still up must not trouble its bindings.
        QVERIFY(h.tap(QStringLiteral("Back")));
        QVERIFY(h.item(QStringLiteral("settingsButton")));
    }

    // Every way to the switch flips it once, and what a screen reader hears
    // follows: a key, a screen reader's press or toggle, and taps between them.
    void everyWayFlipsItOnce_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("space") << "space";
        QTest::newRow("return") << "return";
        QTest::newRow("enter") << "enter";
        QTest::newRow("accessible press") << "press";
        QTest::newRow("accessible toggle") << "toggle";
    }

    void everyWayFlipsItOnce()
    {
        QFETCH(QString, way);
        GameHarness h;
        SettingsScreen *screen = openSettings(h);
        QVERIFY(screen);
        QQuickItem *clip = h.item(QStringLiteral("soundAnAus"));
        QVERIFY(clip->hasActiveFocus());
        const auto use = [&] {
            if (way == u"space")
                h.key(Qt::Key_Space);
            else if (way == u"return")
                h.key(Qt::Key_Return);
            else if (way == u"enter")
                h.key(Qt::Key_Enter);
            else
                QVERIFY(GameHarness::doAccessibleAction(clip, way == u"press" ? QAccessibleActionInterface::pressAction()
                                                                              : QAccessibleActionInterface::toggleAction()));
            h.settle();
        };
        bool on = true;
        for (int round = 0; round < 3; ++round) {
            use();
            on = !on;
            verifyMirrors(h, screen, on);
            if (QTest::currentTestFailed())
                return;
            QVERIFY(h.tap(clip));
            on = !on;
            verifyMirrors(h, screen, on);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Upright on a 16:9 phone the switch is 300 x 150 times width / 800, 70
    // times that below the action bar; every other shape keeps that size
    // in our own scale, grown on a tablet, never as wide as the width rule
    // makes it on a lying phone.
    void placedAndScaled_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("density");
        QTest::addColumn<qreal>("points"); // the switch's width, in dp
        QTest::newRow("16:9 phone") << QSize(540, 960) << 240 << 135.0;
        QTest::newRow("16:9 phone, small") << QSize(540, 960) << 320 << 101.25;
        QTest::newRow("phone lying") << QSize(2340, 1080) << 480 << 135.0;
        QTest::newRow("tablet") << QSize(1280, 800) << 320 << 150.0;
        QTest::newRow("tablet upright") << QSize(800, 1280) << 320 << 150.0;
        QTest::newRow("large tablet: grown a quarter at most") << QSize(1600, 2560) << 320 << 168.75;
    }

    void placedAndScaled()
    {
        QFETCH(QSize, size);
        QFETCH(int, density);
        QFETCH(qreal, points);
        GameHarness h({.size = size, .densityClass = density});
        QVERIFY(openSettings(h));

        const qreal width = points * density / 160;
        QQuickItem *clip = h.item(QStringLiteral("soundAnAus"));
        QQuickItem *bar = h.item(QStringLiteral("actionBar"));
        QVERIFY(clip && bar);
        const QRectF onScreen = clip->mapRectToScene(QRectF(0, 0, clip->width(), clip->height()));
        const double barBottom = bar->mapToScene(QPointF(0, bar->height())).y();
        QCOMPARE(onScreen.width(), width);
        QCOMPARE(onScreen.height(), width / 2);
        QCOMPARE(onScreen.left(), (size.width() - width) / 2);
        QCOMPARE(onScreen.top(), barBottom + width * 70 / 300);
    }

    // The play options' switches: off with no entry, each tap, key or screen
    // reader's action flips the entry between "ja" and "nein", and a screen
    // reader hears the name, what the option does and its state.
    void optionSwitches_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("tildes flexibles") << "tildesFlexibles" << StoreKeys::lenientAccents.toString()
                                          << "Tildes flexibles" << QString::fromUtf8("La A descubre también la Á");
        QTest::newRow("pistas") << "pistas" << StoreKeys::hintsOn.toString() << "Pistas"
                                << "Una letra a cambio de un fallo";
    }

    void optionSwitches()
    {
        QFETCH(QString, control);
        QFETCH(QString, key);
        QFETCH(QString, name);
        QFETCH(QString, description);
        GameHarness h;
        QVERIFY(openSettings(h));
        QQuickItem *option = h.item(control);
        QVERIFY(option && option->isVisible());
        const auto verify = [&](bool on) {
            const StoreValue stored = h.store().get(key);
            QCOMPARE(stored.equals(StoreKeys::soundOnValue), on);
            QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(option);
            QVERIFY(spoken);
            QCOMPARE(spoken->text(QAccessible::Name), name);
            QCOMPARE(spoken->text(QAccessible::Description), description);
            QCOMPARE(spoken->role(), QAccessible::CheckBox);
            QVERIFY(spoken->state().checkable);
            QCOMPARE(bool(spoken->state().checked), on);
            QCOMPARE(option->property("checked").toBool(), on);
        };
        verify(false);
        QVERIFY(!h.store().has(key)); // nothing is written until the player chooses
        bool on = false;
        for (const QString way : {"tap", "press", "toggle", "tap", "space"}) {
            if (way == u"tap") {
                QVERIFY(h.tap(option));
            } else if (way == u"space") {
                option->forceActiveFocus();
                h.key(Qt::Key_Space);
            } else {
                QVERIFY(GameHarness::doAccessibleAction(option, way == u"press" ? QAccessibleActionInterface::pressAction()
                                                                                : QAccessibleActionInterface::toggleAction()));
            }
            h.settle();
            on = !on;
            verify(on);
            QVERIFY(h.store().get(key).equals(on ? StoreKeys::soundOnValue : StoreKeys::soundOffValue));
            if (QTest::currentTestFailed())
                return;
        }
        // The sound is left as it was.
        QVERIFY(h.store().get(StoreKeys::soundOn).equals(StoreKeys::soundOnValue));
    }

    // A game begun after "Tildes flexibles" is switched on plays with the 27
    // plain keys; switched off again, with the 33.
    void gamesFollowTheAccentsSwitch()
    {
        GameHarness h;
        QVERIFY(openSettings(h));
        for (const auto &[keys, category] : {std::pair{27, "Tiere"}, std::pair{33, "Laender"}}) {
            QVERIFY(h.tap(QStringLiteral("tildesFlexibles")));
            h.stack().open(ScreenId::Game, QString::fromLatin1(category));
            h.settle();
            BoardScreen *game = h.top<BoardScreen>();
            QVERIFY(game);
            QCOMPARE(game->board()->keys()->rowCount(), keys);
            QCOMPARE(h.item(QStringLiteral("buchstabeNWelle")) != nullptr, true);
            QCOMPARE(h.item(QStringLiteral("buchstabeAStrichRechts")) != nullptr, keys == 33);
            h.stack().replace(ScreenId::Settings);
            h.settle();
        }
    }

    // The switch only sets; going to the background is what writes it.
    void reachesTheDiskWhenTheAppGoesToTheBackground()
    {
        GameHarness h;
        SettingsScreen *screen = openSettings(h);
        QVERIFY(screen);
        h.app().saveOnDeactivate();
        h.store().flush();
        QCOMPARE(storedOnDisk(h.dataDir()).value(StoreKeys::soundOn.toString()).toString(), QStringLiteral("ja"));

        QVERIFY(h.tap(QStringLiteral("soundAnAus")));
        h.store().flush();
        QCOMPARE(storedOnDisk(h.dataDir()).value(StoreKeys::soundOn.toString()).toString(), QStringLiteral("ja"));

        h.app().saveOnDeactivate();
        h.store().flush();
        QCOMPARE(storedOnDisk(h.dataDir()).value(StoreKeys::soundOn.toString()).toString(), QStringLiteral("nein"));
        const PersistentStore nextRun(h.dataDir());
        QVERIFY(nextRun.get(StoreKeys::soundOn).equals(StoreKeys::soundOffValue));
    }
};

QTEST_MAIN(tst_settings)
#include "tst_settings.moc"
