#pragma once

#include "Screen.h"

// Adds a word to the category being edited.
class addNewWord : public Screen
{
    Q_OBJECT
public:
    addNewWord(AppContext &context, QVariant value);
    void actionBarBack() override;
    bool backKey() override;
};
