// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <optional>

// A word the change-word screen removed, as the word list it opens is handed
// it, so that the list can put it back where it stood.
struct RemovedWord
{
    QString word;
    int at = 0; // its place in the list

    QVariant value() const { return QVariant::fromValue(*this); }
    static std::optional<RemovedWord> from(const QVariant &value)
    {
        if (value.metaType() != QMetaType::fromType<RemovedWord>())
            return std::nullopt;
        return value.value<RemovedWord>();
    }
};
