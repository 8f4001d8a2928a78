// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DataFile.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <array>

// The line over the current screen that says the game's files are not being
// saved, and why. It comes with the first failed save of a run of failures
// (of the store or of the rating prompt's file), once, and goes when every
// file that failed has been saved again; the player may close it before.
// It never stops the game, which tries again at each save.
class SaveNotice : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in GameApp")
    // What the notice says; empty while it is not shown.
    Q_PROPERTY(QString text READ text NOTIFY textChanged FINAL)
public:
    enum class File { Store,
                      Rating };

    using QObject::QObject;

    // What became of a save of file.
    void record(File file, DataFile::Fault fault);

    QString text() const;
    // The player has read it: hidden until a save succeeds and another fails.
    Q_INVOKABLE void dismiss();

signals:
    void textChanged();

private:
    bool failing() const;
    void update(const QString &before);

    std::array<DataFile::Fault, 2> m_faults{DataFile::Fault::None, DataFile::Fault::None};
    DataFile::Fault m_latest = DataFile::Fault::None;
    bool m_dismissed = false;
};
