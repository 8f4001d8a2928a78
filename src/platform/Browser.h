#pragma once

#include <QList>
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

class RecordingBrowser final : public Browser
{
public:
    void open(const QUrl &url) override { opened.append(url); }
    QList<QUrl> opened;
};
