// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveNotice.h"

#include "SaveResult.h"

#include <algorithm>

void SaveNotice::record(File file, DataFile::Fault fault)
{
    // A game that may not write its folder says so once, at the start
    // (GameApp::unsavedNotice); its saves are not failures of their own.
    if (fault == DataFile::Fault::NotSaving)
        return;
    const QString before = text();
    m_faults[size_t(file)] = fault;
    if (fault != DataFile::Fault::None)
        m_latest = fault;
    else if (!failing())
        m_dismissed = false; // the run of failures is over: the next one is told again
    update(before);
}

bool SaveNotice::failing() const
{
    return std::any_of(m_faults.begin(), m_faults.end(), [](DataFile::Fault f) { return f != DataFile::Fault::None; });
}

QString SaveNotice::text() const
{
    return failing() && !m_dismissed ? SaveFaults::notice(m_latest) : QString();
}

void SaveNotice::dismiss()
{
    const QString before = text();
    m_dismissed = failing();
    update(before);
}

void SaveNotice::update(const QString &before)
{
    if (text() != before)
        emit textChanged();
}
