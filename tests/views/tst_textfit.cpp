// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The size the game gives a fitted text is the one Qt's own fitting finds,
// for one line and several, across and down, at the floor and above it, in
// both of the game's faces; and a bold text in the plain face, which has no
// bold of its own, is as bold large as small.
#include "Launcher.h"
#include "TextFit.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include <memory>

namespace {

struct Case
{
    QString text;
    QString family;
    qreal largest;
    qreal smallest;
    qreal width;
    qreal height = 0; // 0: only across
    qreal lineHeight = 1;
};

} // namespace

Q_DECLARE_METATYPE(Case)

class TextFitTest : public QObject
{
    Q_OBJECT

private:
    QQmlEngine m_engine;
    std::unique_ptr<QQmlComponent> m_text;

    // What a Text fitting by itself settles on.
    int qtFitted(const Case &c)
    {
        std::unique_ptr<QObject> text(m_text->createWithInitialProperties({
            {QStringLiteral("text"), c.text},
            {QStringLiteral("family"), c.family},
            {QStringLiteral("largest"), c.largest},
            {QStringLiteral("smallest"), c.smallest},
            {QStringLiteral("width"), c.width},
            {QStringLiteral("height"), c.height > 0 ? c.height : 10000},
            {QStringLiteral("both"), c.height > 0},
            {QStringLiteral("lineHeight"), c.lineHeight},
        }));
        if (!text)
            qFatal("%s", qPrintable(m_text->errorString()));
        return text->property("fitted").toInt();
    }

    // The share of a line's box its letters cover, drawn as a Text draws
    // them, in `font` at `pixelSize`.
    static qreal ink(QFont font, int pixelSize, const QString &text)
    {
        font.setPixelSize(pixelSize);
        const QFontMetricsF metrics(font);
        QImage image(qCeil(metrics.horizontalAdvance(text)) + 4, qCeil(metrics.height()) + 4, QImage::Format_Grayscale8);
        image.fill(0);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QPointF(2, 2 + metrics.ascent()), text);
        painter.end();
        qint64 sum = 0;
        for (int y = 0; y < image.height(); ++y) {
            const uchar *line = image.constScanLine(y);
            for (int x = 0; x < image.width(); ++x)
                sum += line[x];
        }
        return qreal(sum) / (255.0 * pixelSize * metrics.horizontalAdvance(text));
    }

private slots:
    void initTestCase()
    {
        loadGameFonts();
        m_text = std::make_unique<QQmlComponent>(&m_engine);
        m_text->setData(R"(
            import QtQuick
            Text {
                property string family
                property real largest
                property real smallest
                property bool both
                readonly property int fitted: fontInfo.pixelSize
                font.family: family
                font.pixelSize: Math.floor(largest)
                minimumPixelSize: smallest
                fontSizeMode: both ? Text.Fit : Text.HorizontalFit
            })",
                        QUrl());
        QVERIFY2(m_text->isReady(), qPrintable(m_text->errorString()));
    }

    void sameAsQt_data()
    {
        QTest::addColumn<Case>("fit");
        const QString chalk = QStringLiteral("Cabin Sketch");
        const QString plain = QStringLiteral("Cabin");
        QTest::newRow("fits as it is") << Case{"Menú", chalk, 41, 8, 221.5};
        QTest::newRow("too wide") << Case{"Nueva partida", chalk, 41, 8, 221.5};
        QTest::newRow("too wide, large") << Case{"Nueva partida", chalk, 82, 8, 443.1};
        QTest::newRow("too wide, plain face") << Case{"Tiempo requerido: 125 segundos", plain, 40, 8, 300};
        QTest::newRow("too tall") << Case{"Partidas", chalk, 88, 8, 2000, 60, 0.9};
        QTest::newRow("two lines, too tall") << Case{"Récord actual:\n12", chalk, 44, 8, 517, 80, 0.9};
        QTest::newRow("two lines, too wide") << Case{"Récord actual del jugador:\n12", chalk, 44, 8, 200, 400, 0.9};
        QTest::newRow("lines wider apart") << Case{"Uno\nDos\nTres", chalk, 60, 8, 400, 150, 1.3};
        QTest::newRow("below the floor") << Case{"Un nombre de categoría larguísimo", chalk, 40, 15, 120};
        QTest::newRow("floor above the size") << Case{"Palabra", chalk, 10, 20, 5};
        QTest::newRow("no text") << Case{"", chalk, 40, 8, 10};
        QTest::newRow("no room") << Case{"Animales", chalk, 40, 8, 0};
        // Sizes worked out from the screen are seldom whole pixels.
        QTest::newRow("sizes between pixels") << Case{"Seleccione una categoría", chalk, 19.8, 13.7, 180};
        QTest::newRow("sizes between pixels, fits") << Case{"Ronda 3", chalk, 19.8, 13.7, 180};
        // Every width a head label may have, a pixel apart in steps.
        for (int width = 40; width <= 640; width += 13)
            QTest::addRow("round label %d px", width) << Case{"Ronda 12", chalk, 64, 10, qreal(width)};
        for (int height = 20; height <= 200; height += 9)
            QTest::addRow("result line %d px high", height) << Case{"Partidas ganó: 7", chalk, 88, 8, 1000, qreal(height), 0.9};
    }
    void sameAsQt()
    {
        QFETCH(Case, fit);
        QCOMPARE(TextFit::pixelSize(fit.text, fit.family, fit.largest, fit.smallest, fit.width, fit.height, fit.lineHeight),
                 qtFitted(fit));
    }

    // Qt draws a face's missing bold by thickening its letters only up to
    // 64 pixels unless told otherwise: a settings option's name on a tablet
    // came out regular beside its bold self on a phone. Sizes on both sides
    // of that line, and of the one above which letters are drawn from their
    // outlines rather than kept.
    void boldAtEverySize_data()
    {
        QTest::addColumn<int>("pixelSize");
        for (int size : {20, 40, 63, 64, 70, 100, 140})
            QTest::addRow("%d px", size) << size;
    }
    void boldAtEverySize()
    {
        QFETCH(int, pixelSize);
        const QString text = QStringLiteral("Tildes flexibles");
        QFont plain(QStringLiteral("Cabin"));
        QFont bold = plain;
        bold.setBold(true);
        const qreal regularInk = ink(plain, pixelSize, text);
        const qreal boldInk = ink(bold, pixelSize, text);
        QVERIFY2(boldInk > 1.15 * regularInk,
                 qPrintable(QStringLiteral("bold covers %1, regular %2").arg(boldInk).arg(regularInk)));
    }
};

QTEST_MAIN(TextFitTest)
#include "tst_textfit.moc"
