// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenStack.h"

#include "CatalogEntry.h"
#include "LeaveApp.h"
#include "Screen.h"

#include <algorithm>

ScreenStack::ScreenStack(const std::vector<CatalogEntry> &catalog, QObject *parent) : QObject(parent), m_catalog(catalog) {}

const CatalogEntry &ScreenStack::entry(ScreenId id) const
{
    return m_catalog.at(size_t(id));
}

ScreenStack::~ScreenStack()
{
    for (Screen *s : m_screens)
        s->leave();
    qDeleteAll(m_screens);
    qDeleteAll(m_retired);
}

void ScreenStack::back()
{
    request(Operation::Back, {}, {});
}

void ScreenStack::backKey()
{
    Screen *screen = top();
    if (screen && !screen->backKey())
        back();
}

void ScreenStack::request(Operation operation, Factory factory, QVariant value)
{
    m_queue.push_back({operation, std::move(factory), std::move(value)});
    if (!m_processingPosted) {
        m_processingPosted = true;
        // A posted call, never a direct one: the asking handler finishes first.
        QMetaObject::invokeMethod(this, &ScreenStack::processQueue, Qt::QueuedConnection);
    }
}

Screen *ScreenStack::build(const Request &request)
{
    Q_ASSERT(m_context);
    Screen *screen = request.factory(*m_context, request.value);
    screen->setParent(this);
    return screen;
}

void ScreenStack::processQueue()
{
    m_processingPosted = false;
    // Requests made by a screen's life-cycle steps join the end of the queue.
    while (!m_queue.empty()) {
        Request next = std::move(m_queue.front());
        m_queue.erase(m_queue.begin());

        // A lone screen has nothing beneath it to go back to: one that took
        // the home screen's place leads home, as its back button does; the
        // home screen itself steps aside where the platform expects it.
        if (next.operation == Operation::Back && m_screens.size() == 1 && top()->metaObject() != m_rootKind)
            next = Request{Operation::Replace, m_rootFactory, {}};

        switch (next.operation) {
        case Operation::Back:
            if (m_screens.size() <= 1) {
                leaveToBackground();
            } else {
                Screen *leaving = m_screens.back();
                m_screens.pop_back();
                retire(leaving);
                emit depthChanged();
                movePages(Operation::Back, nullptr, m_pageDepth - 1);
            }
            break;
        case Operation::Open:
        case Operation::Replace: {
            Screen *screen = build(next);
            if (!m_rootKind) {
                m_rootKind = screen->metaObject();
                m_rootFactory = next.factory;
            }
            const int below = keptBelow(*screen, next.operation);
            // The top one first, as the player sees them go.
            while (depth() > below) {
                Screen *leaving = m_screens.back();
                m_screens.pop_back();
                retire(leaving);
            }
            m_screens.push_back(screen);
            Q_ASSERT_X(withinBound(), "ScreenStack", "more than maxDepth screens, or two of one kind");
            screen->initialize();
            screen->created();
            emit depthChanged();
            movePages(next.operation, screen, below);
            screen->addedToDisplay();
            break;
        }
        }
    }
}

void ScreenStack::movePages(Operation operation, Screen *screen, int below)
{
    const PageMove move{operation, screen, below};
    if (!m_pageMoves.empty() || (m_pagesSliding && below < m_pageDepth - 1))
        m_pageMoves.push_back(move);
    else
        makePageMove(move);
}

void ScreenStack::makePageMove(const PageMove &move)
{
    switch (move.operation) {
    case Operation::Back:
        m_pageDepth = std::max(0, m_pageDepth - 1);
        emit wentBack();
        break;
    case Operation::Open:
        m_pageDepth = move.below + 1;
        emit opened(move.screen, move.below);
        break;
    case Operation::Replace:
        m_pageDepth = move.below + 1;
        emit replaced(move.screen, move.below);
        break;
    }
}

void ScreenStack::setPagesSliding(bool sliding)
{
    m_pagesSliding = sliding;
    if (!sliding && !m_pageMoves.empty())
        emit movesMayGoOn();
}

void ScreenStack::carryOnMoves()
{
    // A move may set the pages sliding again: the rest wait for that slide.
    while (!m_pageMoves.empty() && !m_pagesSliding) {
        const PageMove move = m_pageMoves.front();
        m_pageMoves.pop_front();
        makePageMove(move);
    }
}

int ScreenStack::keptBelow(const Screen &incoming, Operation operation) const
{
    int below = depth();
    if (operation == Operation::Replace && below > 0)
        --below;
    const QMetaObject *kind = incoming.metaObject();
    for (int i = 0; i < below; ++i)
        if (m_screens[size_t(i)]->metaObject() == kind)
            return i;
    return kind == m_rootKind ? 0 : below;
}

bool ScreenStack::withinBound() const
{
    if (depth() > maxDepth)
        return false;
    for (size_t i = 0; i < m_screens.size(); ++i)
        for (size_t j = i + 1; j < m_screens.size(); ++j)
            if (m_screens[i]->metaObject() == m_screens[j]->metaObject())
                return false;
    return true;
}

void ScreenStack::retire(Screen *screen)
{
    screen->leave();
    if (m_hostAttached)
        m_retired.push_back(screen);
    else
        screen->deleteLater();
}

void ScreenStack::release(QObject *screen)
{
    const auto it = std::find(m_retired.begin(), m_retired.end(), screen);
    if (it == m_retired.end())
        return; // still on the stack, or never handed to a page
    m_retired.erase(it);
    screen->deleteLater();
}

void ScreenStack::open(ScreenId id, QVariant value)
{
    request(Operation::Open, entry(id).factory, std::move(value));
}

void ScreenStack::replace(ScreenId id, QVariant value)
{
    request(Operation::Replace, entry(id).factory, std::move(value));
}

void ScreenStack::askReadAhead()
{
    QMetaObject::invokeMethod(this, &ScreenStack::readAheadDue, Qt::QueuedConnection);
}

QStringList ScreenStack::pageNames() const
{
    QStringList names;
    for (const CatalogEntry &entry : m_catalog)
        names.append(entry.page);
    return names;
}
