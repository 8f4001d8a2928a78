// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int installQtTranslations(QCoreApplication &app)
{
    // Every text the player meets is Spanish, whatever the device's language.
    const QLocale spanish(QLocale::Spanish, QLocale::Spain);
    const QString folders[] = {QLibraryInfo::path(QLibraryInfo::TranslationsPath), QStringLiteral(":/translations")};
    int loaded = 0;
    for (const char *catalogue : {"qtbase", "qtdeclarative"}) {
        auto *translator = new QTranslator(&app);
        bool found = false;
        for (const QString &folder : folders)
            if ((found = translator->load(spanish, QLatin1String(catalogue), QStringLiteral("_"), folder)))
                break;
        if (found && QCoreApplication::installTranslator(translator))
            ++loaded;
        else
            delete translator;
    }
    return loaded;
}
