// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ResultScreen.h"
#include "RunResult.h"

// The end of a lost single-player run: time, games won and the record.
// Opened with a RunResult.
class RunResultScreen : public ResultScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++")
public:
    RunResultScreen(AppContext &context, QVariant value);

    void created() override;
    void newRound() override;

private:
    qint64 m_recordWhenNone = 0; // shown when the store holds no record
};
