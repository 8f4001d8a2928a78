// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Drawings.h"

#include "KeyFace.h"

#include <QFile>
#include <QPainter>
#include <QQuickImageProvider>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The largest size of the drawing's proportions within `wanted`; a side left
// at 0 follows the other one.
QSize fitted(QSize own, QSize wanted)
{
    if (own.isEmpty() || (wanted.width() <= 0 && wanted.height() <= 0))
        return own;
    const qreal byWidth = wanted.width() > 0 ? qreal(wanted.width()) / own.width() : 0;
    const qreal byHeight = wanted.height() > 0 ? qreal(wanted.height()) / own.height() : 0;
    const qreal ratio = byWidth > 0 && byHeight > 0 ? std::min(byWidth, byHeight) : std::max(byWidth, byHeight);
    return QSize(std::max(1, int(std::lround(own.width() * ratio))), std::max(1, int(std::lround(own.height() * ratio))));
}

// A letter key's face, key/<index> or key/<index>/pressed, at exactly `size`.
QImage keyFace(const QString &file, QSize size)
{
    const QStringList parts = file.split(QLatin1Char('/'));
    if (parts.size() > 3 || (parts.size() == 3 && parts[2] != QLatin1String("pressed")))
        return {};
    const QString &number = parts.value(1);
    if (number.isEmpty() || number.size() > 2 || !std::all_of(number.begin(), number.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return {};
    return KeyFace::draw(number.toInt(), size, parts.size() == 3);
}

// The drawings whose thread runs. Qt's X11 platform ends the process with
// exit() when the display goes away, and the exit handlers end what text
// drawing relies on while a key's letter may be under way on that thread. So
// the thread first draws a small letter, which makes what text drawing needs
// on it, and only then registers the handler that stops the threads: exit
// handlers run last registered first, so the threads stop before any of that
// ends (and after the last save, which start-up registers later).
std::mutex liveMutex;
std::set<Drawings *> live;

void stopAllAtExit()
{
    std::lock_guard lock(liveMutex);
    for (Drawings *drawings : live)
        drawings->stop();
}

} // namespace

Drawings::~Drawings()
{
    stop();
    std::lock_guard lock(liveMutex);
    live.erase(this);
}

void Drawings::stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        // Nobody waits for what will not be drawn: a page asking draws it itself.
        m_queue.clear();
        m_pending.clear();
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void Drawings::prepare(std::vector<Picture> pictures)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping)
            return;
        for (Picture &p : pictures) {
            const Key key = keyOf(p.file, p.size);
            if (m_kept.count(key) || !m_pending.insert(key).second)
                continue;
            // One still waiting at another size (the window changed since) is no longer wanted.
            for (auto it = m_queue.begin(); it != m_queue.end();) {
                if (it->file == p.file) {
                    m_pending.erase(keyOf(it->file, it->size));
                    it = m_queue.erase(it);
                } else {
                    ++it;
                }
            }
            m_queue.push_back(std::move(p));
        }
        if (m_queue.empty())
            return;
        if (!m_thread.joinable()) {
            {
                std::lock_guard liveLock(liveMutex);
                live.insert(this);
            }
            m_thread = std::thread([this] { drawAhead(); });
        }
    }
    m_changed.notify_all();
}

void Drawings::drawAhead()
{
    static const bool stoppedAtExit = [] {
        KeyFace::draw(0, QSize(8, 8), false);
        return std::atexit(stopAllAtExit) == 0;
    }();
    Q_UNUSED(stoppedAtExit);
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_stopping)
            return;
        const Picture next = std::move(m_queue.front());
        m_queue.pop_front();
        lock.unlock();
        QImage image = draw(next.file, next.size);
        lock.lock();
        const Key key = keyOf(next.file, next.size);
        keep(key, std::move(image));
        m_pending.erase(key);
        m_changed.notify_all();
    }
}

void Drawings::keep(const Key &key, QImage image)
{
    for (auto it = m_kept.begin(); it != m_kept.end();)
        it = it->first.first == key.first && it->first != key ? m_kept.erase(it) : std::next(it);
    m_kept[key] = std::move(image);
}

QImage Drawings::picture(const QString &file, QSize size)
{
    const Key key = keyOf(file, size);
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this, &key] { return m_pending.count(key) == 0; });
        const auto found = m_kept.find(key);
        if (found != m_kept.end()) {
            ++m_servedPrepared;
            return found->second;
        }
        ++m_drawnOnRequest;
    }
    QImage image = draw(file, size);
    std::lock_guard lock(m_mutex);
    keep(key, image);
    return image;
}

QUrl Drawings::url(const QString &file)
{
    return QUrl(QStringLiteral("image://%1/%2").arg(QLatin1String(providerName), file));
}

int Drawings::servedPrepared() const
{
    std::lock_guard lock(m_mutex);
    return m_servedPrepared;
}

int Drawings::drawnOnRequest() const
{
    std::lock_guard lock(m_mutex);
    return m_drawnOnRequest;
}

QImage Drawings::draw(const QString &file, QSize size)
{
    if (file.startsWith(QLatin1String("key/")))
        return keyFace(file, size);
    // Only the game's own drawings: the name cannot climb out of :/images.
    if (file.isEmpty() || file.contains(QLatin1String("..")) || !file.endsWith(QLatin1String(".svg")))
        return {};
    QFile svg(QStringLiteral(":/images/") + file);
    if (!svg.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = svg.readAll();
    QSvgRenderer renderer(text);
    if (!renderer.isValid())
        return {};
    // A drawing made to be stretched (a letter's underline) fills the size
    // asked; the others keep their proportions.
    const bool stretched = text.contains("preserveAspectRatio=\"none\"") && !size.isEmpty();
    QImage image(stretched ? size : fitted(renderer.defaultSize(), size), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

namespace {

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

QImage DrawingProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    QImage image = m_drawings.picture(id, requestedSize);
    if (size)
        *size = image.size();
    return image;
}

} // namespace

QQmlImageProviderBase *Drawings::makeProvider()
{
    return new DrawingProvider(*this);
}
