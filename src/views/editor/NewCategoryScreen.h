// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Categories.h"
#include "EditorInput.h"
#include "StoreValue.h"

// Creates a category of the player's own, with one word to start from.
class NewCategoryScreen : public EditorInputScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++")
public:
    // The longest name the input takes.
    static constexpr int nameLength = Categories::maxNameLength;

    NewCategoryScreen(AppContext &context, QVariant value);
    void actionBarBack() override;

protected:
    void submit(const QString &name) override;

private:
    StoredList m_names;
};
