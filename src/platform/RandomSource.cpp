// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RandomSource.h"

#include <QRandomGenerator>

double SystemRandomSource::next()
{
    return QRandomGenerator::global()->generateDouble();
}
