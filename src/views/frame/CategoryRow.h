// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

// One row of a category list, the chooser's and the editor's alike: what the
// shared row delegate draws (its picture, its title and the second line) and
// which category it stands for. The pages read it as a typed value, so a
// misspelt field is a qmllint warning.
struct CategoryRow
{
    Q_GADGET
    QML_VALUE_TYPE(categoryRow)
    Q_PROPERTY(QUrl picture MEMBER picture FINAL)
    Q_PROPERTY(QString title MEMBER title FINAL)
    Q_PROPERTY(QString description MEMBER description FINAL)

public:
    enum class Kind {
        BuiltIn, // one of the ten categories of the game; key is its key
        Own,     // one of the player's; key is its list's, empty when its name has none
        New,     // the row that makes a new category; no key
    };

    QUrl picture;
    QString title;
    QString description;
    Kind kind = Kind::New;
    QString key;

    friend bool operator==(const CategoryRow &, const CategoryRow &) = default;
};

using CategoryRows = QList<CategoryRow>;

// The pictures of a row, in points of the game's own scale: the category's
// picture and the arrow at the right end (the row delegate draws them so).
namespace RowPictures {
inline constexpr qreal iconPoints = 50;
inline constexpr qreal arrowPoints = 30;
inline constexpr const char *arrowFile = "buttons/go.svg";
} // namespace RowPictures
