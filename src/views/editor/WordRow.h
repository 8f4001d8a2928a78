// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaType>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

// One row of the word list: its text, and its place in the category's list
// (-1 for the add row). The add row also carries a second text, which the
// list does not show. A chosen word's row is what the word change screen is
// opened with.
struct WordRow
{
    Q_GADGET
    QML_VALUE_TYPE(wordRow)
    Q_PROPERTY(QString text MEMBER text FINAL)

public:
    QString text;
    int index = -1;
    QString hint;

    friend bool operator==(const WordRow &, const WordRow &) = default;
};
