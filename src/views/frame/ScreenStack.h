// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <deque>
#include <functional>
#include <vector>

#include "AppContext.h"
#include "ScreenId.h"

class Screen;
struct CatalogEntry;

// The stack of full-screen screens. Requests (open on top, replace, back) are
// queued and carried out after the handler that made them has returned, in
// the order made; the new screen reads its value and the store only then.
// The window's StackView mirrors it through the signals, each page move in
// the order the stack made them. A move that takes pages from beneath the
// top waits while the pages slide: one of them may still be in sight, and
// the page above it is hidden at once when its slide is broken off, so the
// screen would stand bare for a moment. Later moves wait behind it.
//
// The stack holds at most one screen of each kind. A screen opened or put in
// place of the top one while an older screen of its kind lies beneath stands
// where that older one stood: the stack is cut back to just below it, and it
// and everything above it are released. Nothing the player could still reach
// in a useful way is lost: the screens above an older one of the same kind
// were reached from it, and the new one shows the store as it is now. The
// screen the stack began with (the home screen) is its root: whatever
// replaced it took its place at the bottom, so a move to its kind cuts back
// to the bottom. A long session thus stays as deep as its first round. Back
// on a lone screen that is not the root leads to a new root screen.
class ScreenStack : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++")
    Q_PROPERTY(int depth READ depth NOTIFY depthChanged FINAL)
    Q_PROPERTY(Screen *top READ top NOTIFY depthChanged FINAL)
    // Every screen's page, in the catalogue's order: the window reads their
    // types ahead, while nothing moves, so that no move has to.
    Q_PROPERTY(QStringList pageNames READ pageNames CONSTANT FINAL)
public:
    using Factory = std::function<Screen *(AppContext &, QVariant)>;

    // The deepest journey is the editor's three screens (categories, words,
    // one word); debug builds stop at anything beyond this bound.
    static constexpr int maxDepth = 4;

    // Opens screens by their id in the catalogue it is given (screenCatalog()),
    // one entry an id, in the ids' order.
    explicit ScreenStack(const std::vector<CatalogEntry> &catalog, QObject *parent = nullptr);
    ~ScreenStack() override;

    void setContext(AppContext *context) { m_context = context; }

    template<class S>
    void open(const QVariant &value = {}) { request(Operation::Open, make<S>(), value); }
    template<class S>
    void replace(const QVariant &value = {}) { request(Operation::Replace, make<S>(), value); }
    // A screen by its id in the screen catalogue.
    void open(ScreenId id, QVariant value = {});
    void replace(ScreenId id, QVariant value = {});
    void openWith(Factory factory, QVariant value = {}) { request(Operation::Open, std::move(factory), std::move(value)); }
    void replaceWith(Factory factory, QVariant value = {}) { request(Operation::Replace, std::move(factory), std::move(value)); }
    void back();

    // The device's back key: the top screen handles it or gets the default.
    Q_INVOKABLE void backKey();

    int depth() const { return int(m_screens.size()); }
    Screen *top() const { return m_screens.empty() ? nullptr : m_screens.back(); }
    Screen *at(int index) const { return m_screens.at(size_t(index)); }
    bool hasPendingRequests() const { return !m_queue.empty(); }
    // A screen's row in the catalogue.
    const CatalogEntry &entry(ScreenId id) const;
    QStringList pageNames() const;
    // Asks for readAheadDue in a turn of the event loop of its own. Not a
    // QML Timer: one started while a frame is being drawn upsets the
    // window's animation driver.
    Q_INVOKABLE void askReadAhead();

    // With a window attached, a removed screen lives until its page is gone
    // (it may still be sliding away); the page then calls release().
    Q_INVOKABLE void setHostAttached(bool attached) { m_hostAttached = attached; }
    Q_INVOKABLE void release(QObject *screen);
    // Whether the window's pages are sliding. When they stop with page moves
    // waiting, movesMayGoOn asks for a turn of the event loop to carry them
    // out in (carryOnMoves): not inside the window's step that ends a slide.
    Q_INVOKABLE void setPagesSliding(bool sliding);
    Q_INVOKABLE void carryOnMoves();

    template<class S>
    static Factory make()
    {
        return [](AppContext &c, QVariant v) -> Screen * { return new S(c, std::move(v)); };
    }

signals:
    void depthChanged();
    // What the window mirrors: a page pushed on top, the top page replaced,
    // the top page removed. `below` is how many pages stay beneath the new
    // one; the pages from there up to the top are gone with the screens
    // they showed.
    void opened(Screen *screen, int below);
    void replaced(Screen *screen, int below);
    void wentBack();
    void movesMayGoOn();
    void readAheadDue();

private:
    enum class Operation { Open,
                           Replace,
                           Back };
    struct Request
    {
        Operation operation;
        Factory factory;
        QVariant value;
    };

    // What the window is to do with its pages: `below` as the signals give it.
    struct PageMove
    {
        Operation operation;
        QPointer<Screen> screen; // none for Back
        int below;
    };

    void request(Operation operation, Factory factory, QVariant value);
    void movePages(Operation operation, Screen *screen, int below);
    void makePageMove(const PageMove &move);
    void processQueue();
    Screen *build(const Request &request);
    int keptBelow(const Screen &incoming, Operation operation) const;
    bool withinBound() const;
    void retire(Screen *screen);

    const std::vector<CatalogEntry> &m_catalog;
    AppContext *m_context = nullptr;
    const QMetaObject *m_rootKind = nullptr;
    Factory m_rootFactory; // makes a new screen of the root's kind
    std::vector<Screen *> m_screens;
    std::vector<Screen *> m_retired;
    std::vector<Request> m_queue;
    std::deque<PageMove> m_pageMoves; // waiting for the pages to stop sliding
    int m_pageDepth = 0;              // the window's pages, as moved so far
    bool m_pagesSliding = false;
    bool m_processingPosted = false;
    bool m_hostAttached = false;
};
