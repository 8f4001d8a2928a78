#include "Screen.h"

#include "Scheduler.h"

Screen::Screen(AppContext &context, QVariant value, Frame frame)
    : m_context(context), m_value(std::move(value)), m_frame(std::move(frame))
{
}

Screen::~Screen() = default;

QString Screen::pageName() const
{
    // QML types start with a capital: the page carries the class name raised.
    QString name = QString::fromLatin1(metaObject()->className());
    if (!name.isEmpty())
        name[0] = name.at(0).toUpper();
    return name;
}

void Screen::initialize()
{
    // Computed once from the full screen of this moment; turning the device
    // later does not change it.
    const ScreenMetrics &m = m_context.metrics;
    switch (m_frame.scale) {
    case ScaleRule::None: m_scale = 1.0; break;
    case ScaleRule::GameHeight: m_scale = m.height() / 1300.0; break;
    case ScaleRule::InputWidth: m_scale = m.width() / 800.0; break;
    case ScaleRule::ListWidth: m_scale = m.width() / 1080.0; break;
    }
    emit scaleFactorChanged();
}

void Screen::leave()
{
    if (!m_active)
        return;
    m_active = false;
    stopTimers();
    emit activeChanged();
}

std::unique_ptr<TimerHandle> Screen::startSingleShot(std::chrono::milliseconds delay, std::function<void()> callback)
{
    return m_context.scheduler.singleShot(delay, [this, cb = std::move(callback)] {
        if (m_active)
            cb();
    });
}

std::unique_ptr<TimerHandle> Screen::startRepeating(std::chrono::milliseconds interval, std::function<void()> callback)
{
    return m_context.scheduler.repeating(interval, [this, cb = std::move(callback)] {
        if (m_active)
            cb();
    });
}
