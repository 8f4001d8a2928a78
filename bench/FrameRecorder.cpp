// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrameRecorder.h"

#include <QCoreApplication>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

FrameRecorder::FrameRecorder(QQuickWindow *window) : m_window(window)
{
    // Direct: on a threaded render loop the signal comes from the render thread.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [this] {
            std::lock_guard lock(m_lock);
            if (!m_recording)
                return;
            const qint64 now = m_clock.nsecsElapsed();
            m_intervals.push_back(double(now - m_last) / 1e6);
            m_last = now;
        },
        Qt::DirectConnection);
}

void FrameRecorder::start()
{
    std::lock_guard lock(m_lock);
    m_intervals.clear();
    m_clock.start();
    m_last = 0;
    m_recording = true;
}

void FrameRecorder::stop()
{
    std::lock_guard lock(m_lock);
    m_recording = false;
}

void FrameRecorder::print(const char *what) const
{
    std::lock_guard lock(m_lock);
    const QScreen *screen = m_window->screen();
    const double refresh = screen && screen->refreshRate() > 1 ? screen->refreshRate() : 60.0;
    std::printf("%s display-ms %.3f intervals-ms", what, 1000.0 / refresh);
    for (double ms : m_intervals)
        std::printf(" %.3f", ms);
    std::printf("\n");
    std::fflush(stdout);
}

PropertyWatch::PropertyWatch(QObject *object, QByteArray name, bool value, std::function<void()> then)
    : QObject(object), m_object(object), m_name(std::move(name)), m_value(value), m_then(std::move(then))
{
    const QMetaObject *meta = object->metaObject();
    const QMetaProperty property = meta->property(meta->indexOfProperty(m_name.constData()));
    connect(object, property.notifySignal(), this, metaObject()->method(metaObject()->indexOfSlot("check()")));
}

void PropertyWatch::when(QObject *object, const char *name, bool value, std::function<void()> then)
{
    if (object->property(name).toBool() == value) {
        then();
        return;
    }
    new PropertyWatch(object, name, value, std::move(then));
}

void PropertyWatch::check()
{
    if (!m_then || m_object->property(m_name.constData()).toBool() != m_value)
        return;
    auto then = std::move(m_then);
    m_then = nullptr;
    deleteLater();
    then();
}

QQuickItem *startPacer(QQmlEngine &engine, QQuickWindow *window)
{
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        Rectangle {
            width: 1; height: 1
            color: "#808080"
            NumberAnimation on opacity { from: 0.5; to: 0.6; duration: 1000; loops: Animation.Infinite }
        }
    )",
                      QUrl());
    auto *item = qobject_cast<QQuickItem *>(component.create());
    if (!item) {
        std::fprintf(stderr, "pacer: %s\n", qPrintable(component.errorString()));
        return nullptr;
    }
    item->setParentItem(window->contentItem());
    item->setZ(1e6);
    return item;
}

void finish(int code)
{
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(code);
}

void after(int ms, std::function<void()> then)
{
    QTimer::singleShot(ms, QCoreApplication::instance(), std::move(then));
}
