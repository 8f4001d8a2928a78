// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CategoryRow.h"
#include "Drawings.h"
#include "Screen.h"

#include <QtQmlIntegration/qqmlintegration.h>

#include <vector>

// The category chooser: the ten built-in categories, then the player's own;
// a row opens its category's game on top of the chooser.
class CategoryChooserScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++")
    Q_PROPERTY(QList<CategoryRow> rows READ rows NOTIFY rowsChanged FINAL)
public:
    CategoryChooserScreen(AppContext &context, QVariant value);

    void initialize() override;
    void actionBarBack() override;

    const CategoryRows &rows() const { return m_rows; }

    // The pictures the chooser's page asks for on a screen of these metrics:
    // drawn ahead while the home screen shows, since the chooser comes next.
    static std::vector<Drawings::Picture> pictures(const ScreenMetrics &metrics, qreal devicePixelRatio);

    // A tap on the row at index.
    Q_INVOKABLE void choose(int index);

signals:
    void rowsChanged();

private:
    CategoryRows m_rows;
};
