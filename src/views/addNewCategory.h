#pragma once

#include "Screen.h"

// Creates a category of the player's own.
class addNewCategory : public Screen
{
    Q_OBJECT
public:
    addNewCategory(AppContext &context, QVariant value);
    void actionBarBack() override;
    bool backKey() override;
};
