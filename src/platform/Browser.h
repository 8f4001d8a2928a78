// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>

// Opens an address in the device's web browser, outside the game.
class Browser
{
public:
    virtual ~Browser() = default;
    virtual void open(const QUrl &url) = 0;
};

class SystemBrowser final : public Browser
{
public:
    void open(const QUrl &url) override;
};
