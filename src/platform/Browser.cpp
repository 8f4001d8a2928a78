#include "Browser.h"

#include <QDesktopServices>

void SystemBrowser::open(const QUrl &url)
{
    // Only web addresses leave the game; anything else is not ours to open.
    if (url.scheme() == u"https" || url.scheme() == u"http")
        QDesktopServices::openUrl(url);
}
