#pragma once

#include <QImage>
#include <QQuickImageProvider>
#include <QSize>
#include <QString>

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

// The game's drawings (the SVG files under :/images) as pictures of the size
// a page asks for. Pages name them as image://drawing/<file>, e.g.
// image://drawing/buttons/Play.svg, with the item's size as sourceSize.
//
// The first screen's pictures can be drawn ahead, on a thread of their own,
// while the window is still being made; when the page asks for them they are
// ready, and start-up neither parses an SVG nor loads an image plugin.
class Drawings
{
public:
    struct Picture
    {
        QString file; // under :/images
        QSize size;   // in pixels, as the page will ask
    };

    static constexpr const char *providerName = "drawing";

    Drawings() = default;
    Drawings(const Drawings &) = delete;
    Drawings &operator=(const Drawings &) = delete;
    ~Drawings();

    // Starts drawing these; a second call while one runs is ignored.
    void prepare(std::vector<Picture> pictures);

    // The picture of `file` that fits `size` (keeping the drawing's
    // proportions; an empty size gives the drawing's own): the one drawn
    // ahead if there is one, waiting for it if it is under way, otherwise
    // drawn now. A null image for a file that is no drawing.
    QImage picture(const QString &file, QSize size);

    // How many pictures were handed out from those drawn ahead, and how many
    // had to be drawn when asked.
    int servedPrepared() const;
    int drawnOnRequest() const;

    static QImage draw(const QString &file, QSize size);

private:
    using Key = std::pair<QString, std::pair<int, int>>;
    static Key keyOf(const QString &file, QSize size) { return {file, {size.width(), size.height()}}; }

    mutable std::mutex m_mutex;
    std::condition_variable m_drawn;
    std::set<Key> m_pending;
    std::map<Key, QImage> m_prepared;
    int m_servedPrepared = 0;
    int m_drawnOnRequest = 0;
    std::thread m_thread;
};

// The QML engine's way in: image://drawing/<file>.
class DrawingProvider : public QQuickImageProvider
{
public:
    explicit DrawingProvider(Drawings &drawings)
        : QQuickImageProvider(QQuickImageProvider::Image), m_drawings(drawings)
    {
    }

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
    Drawings &m_drawings;
};
