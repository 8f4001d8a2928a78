// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// A word the change-word screen removed, as the word list it opens is handed
// it, so that the list can put it back where it stood.
struct RemovedWord
{
    QString word;
    int at = 0; // its place in the list

    QVariant value() const { return QVariantMap{{QStringLiteral("borrada"), word}, {QStringLiteral("en"), at}}; }
    static std::optional<RemovedWord> from(const QVariant &value)
    {
        const QVariantMap map = value.toMap();
        if (!map.contains(QStringLiteral("borrada")))
            return std::nullopt;
        return RemovedWord{map.value(QStringLiteral("borrada")).toString(), map.value(QStringLiteral("en")).toInt()};
    }
};
