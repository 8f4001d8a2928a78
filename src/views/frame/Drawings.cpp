#include "Drawings.h"

#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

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

} // namespace

Drawings::~Drawings()
{
    if (m_thread.joinable())
        m_thread.join();
}

void Drawings::prepare(std::vector<Picture> pictures)
{
    if (m_thread.joinable())
        return;
    {
        std::lock_guard lock(m_mutex);
        for (const Picture &p : pictures)
            m_pending.insert(keyOf(p.file, p.size));
    }
    m_thread = std::thread([this, pictures = std::move(pictures)] {
        for (const Picture &p : pictures) {
            QImage image = draw(p.file, p.size);
            std::lock_guard lock(m_mutex);
            m_prepared[keyOf(p.file, p.size)] = std::move(image);
            m_pending.erase(keyOf(p.file, p.size));
            m_drawn.notify_all();
        }
    });
}

QImage Drawings::picture(const QString &file, QSize size)
{
    const Key key = keyOf(file, size);
    {
        std::unique_lock lock(m_mutex);
        m_drawn.wait(lock, [this, &key] { return m_pending.count(key) == 0; });
        const auto found = m_prepared.find(key);
        if (found != m_prepared.end()) {
            QImage image = std::move(found->second);
            m_prepared.erase(found);
            ++m_servedPrepared;
            return image;
        }
        // Drawn ahead at another size (the window changed meanwhile): no
        // longer wanted.
        for (auto it = m_prepared.begin(); it != m_prepared.end();)
            it = it->first.first == file ? m_prepared.erase(it) : std::next(it);
        ++m_drawnOnRequest;
    }
    return draw(file, size);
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
    // Only the game's own drawings: the name cannot climb out of :/images.
    if (file.isEmpty() || file.contains(QLatin1String("..")) || !file.endsWith(QLatin1String(".svg")))
        return {};
    QSvgRenderer renderer(QStringLiteral(":/images/") + file);
    if (!renderer.isValid())
        return {};
    QImage image(fitted(renderer.defaultSize(), size), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

QImage DrawingProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    QImage image = m_drawings.picture(id, requestedSize);
    if (size)
        *size = image.size();
    return image;
}
