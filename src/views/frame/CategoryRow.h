#pragma once

#include <QString>
#include <QVariantMap>

// One row of a category list as the shared row delegate draws it: its
// picture, its title and the second line.
inline QVariantMap categoryRow(const QString &picture, const QString &title, const QString &description)
{
    return {{QStringLiteral("picture"), picture},
            {QStringLiteral("highscoreName"), title},
            {QStringLiteral("highscoreNameDesc"), description}};
}
