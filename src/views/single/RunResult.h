// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

// What a lost run hands its result screen.
struct RunResult
{
    Q_GADGET
    Q_PROPERTY(qint64 seconds MEMBER seconds FINAL)
    Q_PROPERTY(qint64 wordsWon MEMBER wordsWon FINAL)
    Q_PROPERTY(QString recordKey MEMBER recordKey FINAL)

public:
    qint64 seconds = 0;  // the run's time
    qint64 wordsWon = 0; // before the lost word
    QString recordKey;   // the category's record in the store
};
