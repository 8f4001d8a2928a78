#pragma once

#include "Sharing.h"

#include <QList>

// Keeps what the game shared instead of handing it to the clipboard or the
// share sheet.
class RecordingSharing final : public Sharing
{
public:
    struct Shared
    {
        QString title;
        QString fileName;
        QByteArray text;
    };

    void share(const QString &title, const QString &fileName, const QByteArray &text) override
    {
        shared.append({title, fileName, text});
    }
    bool offersSaving() const override { return saving; }
    QString sharedNotice() const override { return QStringLiteral("Lista copiada al portapapeles"); }

    QList<Shared> shared;
    bool saving = true; // as on the desktop
};
