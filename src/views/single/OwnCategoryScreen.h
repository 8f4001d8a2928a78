// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SinglePlayerScreen.h"

// A single-player run in one of the player's own categories, opened with its
// name, which is also the key of its word list.
class OwnCategoryScreen : public SinglePlayerScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++")
public:
    OwnCategoryScreen(AppContext &context, QVariant value);
};
