// Renders an SVG drawing to PNG files, one for each pixel scale, at build
// time: the game then decodes a small PNG at start instead of parsing and
// drawing the SVG.
//
// usage: ahorcado_svg2png INPUT.svg WIDTH HEIGHT OUTPUT_DIR NAME SCALE...
//   writes OUTPUT_DIR/<SCALE>x/NAME.png at WIDTH*SCALE x HEIGHT*SCALE pixels.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 7) {
        std::fprintf(stderr, "usage: %s INPUT.svg WIDTH HEIGHT OUTPUT_DIR NAME SCALE...\n", argv[0]);
        return 2;
    }
    // No window is shown: the offscreen platform works on any build machine.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QString input = QString::fromLocal8Bit(argv[1]);
    QSvgRenderer renderer(input);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "svg2png: cannot read %s\n", argv[1]);
        return 1;
    }
    const int width = QByteArray(argv[2]).toInt();
    const int height = QByteArray(argv[3]).toInt();
    const QDir out(QString::fromLocal8Bit(argv[4]));
    const QString name = QString::fromLocal8Bit(argv[5]);
    if (width <= 0 || height <= 0 || name.isEmpty()) {
        std::fprintf(stderr, "svg2png: bad size or name\n");
        return 2;
    }
    for (int i = 6; i < argc; ++i) {
        const int scale = QByteArray(argv[i]).toInt();
        if (scale <= 0) {
            std::fprintf(stderr, "svg2png: bad scale %s\n", argv[i]);
            return 2;
        }
        // The same drawing Qt's SVG image reader makes at that size.
        QImage image(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter, QRectF(0, 0, image.width(), image.height()));
        painter.end();
        const QString dir = QStringLiteral("%1x").arg(scale);
        const QString file = out.filePath(dir + u'/' + name + QStringLiteral(".png"));
        // Quality 0 asks for the strongest compression: a smaller game, and
        // decoding is no slower.
        if (!out.mkpath(dir) || !image.save(file, "PNG", 0)) {
            std::fprintf(stderr, "svg2png: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
