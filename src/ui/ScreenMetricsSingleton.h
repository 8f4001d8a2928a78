// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ScreenMetrics.h"

#include <QtQml/qqml.h>

// In QML, the singleton ScreenMetrics: the metrics of the game's window, for
// the items that size themselves by it but belong to no screen (dialogs,
// skins). A wrapper, since Qt would make a singleton that has a default
// constructor with that instead of asking create().
struct ScreenMetricsSingleton
{
    Q_GADGET
    QML_FOREIGN(ScreenMetrics)
    QML_NAMED_ELEMENT(ScreenMetrics)
    QML_SINGLETON
public:
    static ScreenMetrics *create(QQmlEngine *, QJSEngine *);
};
