// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RatingService.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The platform's types the window binds to, named in the app's QML module:
// the platform library itself knows nothing of QML.
struct RatingServiceForeign
{
    Q_GADGET
    QML_FOREIGN(RatingService)
    QML_NAMED_ELEMENT(RatingService)
    QML_UNCREATABLE("made in C++")
};
