// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ScreenId.h"
#include "ScreenStack.h"

#include <QString>
#include <QVariant>

// A screen's row in the screen catalogue (ScreenCatalog.h): its identifier
// (the objectName its screen object and its page carry), the QML page that
// shows it, how it is made, and a value it can be opened with, so that the
// self-test and the screen gallery can show each one.
struct CatalogEntry
{
    ScreenId id;
    QString identifier;
    // The page, by its file in the views module without ".qml" (home/HomePage).
    QString page;
    ScreenStack::Factory factory;
    QVariant sampleValue;
    BackKey backKey = BackKey::StackDefault;

    // The page's type (HomePage).
    QString pageName() const { return page.section(u'/', -1); }
};
