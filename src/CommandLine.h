// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

// What the command line of the game asks for.
struct CommandLine
{
    QString dataDir; // empty: the platform's app data location
    QSize windowSize{540, 960};
    std::optional<int> densityClass; // empty: from the screen
    bool selfTest = false;
    QString screenshotFile;
    bool reportFirstFrame = false;
    // A word list to take in: --import FILE, or the file alone, as a
    // desktop's "Open with" passes it.
    QString importFile;

    // Parses the arguments (the program name first). On a fault returns
    // nothing and fills error with one line for the player.
    static std::optional<CommandLine> parse(const QStringList &arguments, QString *error);
};

// The screen density class nearest to a measured density.
int densityClassFor(double dotsPerInch);
