// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QUrl>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

// The game's drawings (the SVG files under :/images) as pictures of the size
// a page asks for. Pages name them as image://drawing/<file>, e.g.
// image://drawing/buttons/Play.svg, with the item's size as sourceSize. The
// letter keys' faces are here too: key/<index> and key/<index>/pressed.
//
// Pictures can be drawn ahead, on a thread of their own: the first screen's
// while the window is still being made, the next screens' while the first one
// shows. When a page asks for them they are ready, and its first frame
// neither parses an SVG nor loads an image plugin. A picture is kept once
// drawn, at the last size asked for its file, so a page made again finds it
// too; the set is the game's own drawings, so it stays as large as it is.
class QQmlImageProviderBase;

class Drawings
{
public:
    struct Picture
    {
        QString file; // under :/images
        QSize size;   // in pixels, as the page will ask
    };

    static constexpr const char *providerName = "drawing";
    // The QML engine's way in (image://drawing/<file>), for the engine to own.
    QQmlImageProviderBase *makeProvider();
    // How a page names the drawing of `file`.
    static QUrl url(const QString &file);
    // The size a page asks for when its image item is `size` big: cut to
    // whole pixels (as a sourceSize bound to the item's size is), times the
    // device's pixel ratio. Pictures drawn ahead are drawn at this size.
    static QSize askedSize(QSizeF size, qreal devicePixelRatio)
    {
        return QSize(int(size.width()), int(size.height())) * devicePixelRatio;
    }

    Drawings() = default;
    Drawings(const Drawings &) = delete;
    Drawings &operator=(const Drawings &) = delete;
    ~Drawings();

    // Stops the drawing thread, after the picture under way; what was still
    // waiting is drawn when asked. Nothing is drawn ahead after this.
    void stop();

    // Draws these on the drawing thread, in this order, after any still
    // waiting; those already drawn at that size are left as they are, and one
    // still waiting at another size gives way.
    void prepare(std::vector<Picture> pictures);

    // The picture of `file` that fits `size` (keeping the drawing's
    // proportions; an empty size gives the drawing's own): the one kept if
    // there is one, waiting for it if it is under way, otherwise drawn now.
    // A null image for a file that is no drawing.
    QImage picture(const QString &file, QSize size);

    // How many pictures were handed out from those kept, and how many had to
    // be drawn when asked.
    int servedPrepared() const;
    int drawnOnRequest() const;

    static QImage draw(const QString &file, QSize size);

private:
    using Key = std::pair<QString, std::pair<int, int>>;
    static Key keyOf(const QString &file, QSize size) { return {file, {size.width(), size.height()}}; }
    // Keeps `image` as the one picture of its file.
    void keep(const Key &key, QImage image);
    void drawAhead();

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Picture> m_queue;
    std::set<Key> m_pending; // queued or being drawn
    std::map<Key, QImage> m_kept;
    bool m_stopping = false;
    int m_servedPrepared = 0;
    int m_drawnOnRequest = 0;
    std::thread m_thread;
};
