// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Browser.h"

#include <QDesktopServices>

void SystemBrowser::open(const QUrl &url)
{
    // Only web addresses leave the game; anything else is not ours to open.
    if (url.scheme() == u"https" || url.scheme() == u"http")
        QDesktopServices::openUrl(url);
}
