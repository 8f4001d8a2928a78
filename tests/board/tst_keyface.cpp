// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyFace.h"
#include "KeyboardLayout.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QTest>

#include <thread>

// The letter keys' faces as pictures: their size, clear corners, the wash
// inside the edge, the letter in the middle, the press, and the same picture
// every time.
class tst_keyface : public QObject
{
    Q_OBJECT

    static int alpha(const QImage &image, double fx, double fy)
    {
        return qAlpha(image.pixel(int(fx * image.width()), int(fy * image.height())));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QFontDatabase::addApplicationFont(QStringLiteral(DISPLAY_FONT)) >= 0);
        // The face the keys name is the one the game carries.
        QCOMPARE(QFontInfo(QFont(QString::fromLatin1(KeyFace::fontFamily))).family(), QString::fromLatin1(KeyFace::fontFamily));
    }

    void face_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QSize>("pixels");
        // The smallest key of the screen sizes (480 x 800) and the largest
        // (a 2560 x 1600 tablet), a wide key and a tall one.
        QTest::newRow("A, smallest phone") << 0 << QSize(67, 66);
        QTest::newRow("Ñ, smallest phone") << KeyboardLayout::indexOfLetter(QStringLiteral("Ñ")) << QSize(67, 66);
        QTest::newRow("I, large tablet") << KeyboardLayout::indexOfLetter(QStringLiteral("I")) << QSize(213, 208);
        QTest::newRow("W, large tablet") << KeyboardLayout::indexOfLetter(QStringLiteral("W")) << QSize(213, 208);
        QTest::newRow("Ú, wide") << 32 << QSize(120, 80);
        QTest::newRow("M, tall") << KeyboardLayout::indexOfLetter(QStringLiteral("M")) << QSize(80, 110);
    }
    void face()
    {
        QFETCH(int, index);
        QFETCH(QSize, pixels);
        QVERIFY(index >= 0);
        const QImage face = KeyFace::draw(index, pixels, false);
        const QImage pressed = KeyFace::draw(index, pixels, true);
        QCOMPARE(face.size(), pixels);
        QCOMPARE(pressed.size(), pixels);
        QCOMPARE(face.format(), QImage::Format_ARGB32_Premultiplied);

        for (const QImage *image : {&face, &pressed}) {
            // Clear outside the rounded edge.
            for (const QPoint corner : {QPoint(0, 0), QPoint(pixels.width() - 1, 0), QPoint(0, pixels.height() - 1), QPoint(pixels.width() - 1, pixels.height() - 1)})
                QCOMPARE(qAlpha(image->pixel(corner)), 0);
            // A faint wash between the edge and the letter.
            const int wash = alpha(*image, 0.16, 0.5);
            QVERIFY2(wash > 10 && wash < 100, qPrintable(QString::number(wash)));
            // The letter: chalk near the middle, all but opaque.
            int letter = 0;
            for (double fy = 0.3; fy < 0.75; fy += 0.02)
                for (double fx = 0.35; fx < 0.65; fx += 0.02)
                    letter = std::max(letter, alpha(*image, fx, fy));
            QVERIFY2(letter > 220, qPrintable(QString::number(letter)));
        }
        // The press brightens the wash: three times as much chalk.
        QVERIFY(alpha(pressed, 0.16, 0.5) > 2 * alpha(face, 0.16, 0.5));

        // The same picture every time, on any thread.
        QImage again;
        std::thread other([&] { again = KeyFace::draw(index, pixels, false); });
        other.join();
        QCOMPARE(again, face);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(again.constBits()), again.sizeInBytes()),
                 QByteArray(reinterpret_cast<const char *>(face.constBits()), face.sizeInBytes()));
    }

    void letters()
    {
        // Every key has a face of its own letter; there is none past the keys
        // or at no size.
        const QSize pixels(70, 70);
        QList<QImage> faces;
        for (int i = 0; i < KeyboardLayout::keyCount; ++i) {
            faces << KeyFace::draw(i, pixels, false);
            QVERIFY(!faces.last().isNull());
            QVERIFY(!faces.mid(0, i).contains(faces.last()));
        }
        QVERIFY(KeyFace::draw(-1, pixels, false).isNull());
        QVERIFY(KeyFace::draw(KeyboardLayout::keyCount, pixels, false).isNull());
        QVERIFY(KeyFace::draw(0, QSize(0, 70), false).isNull());
    }
};

QTEST_MAIN(tst_keyface)
#include "tst_keyface.moc"
