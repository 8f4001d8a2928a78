#pragma once

#include "Screen.h"

// A single-player run in one of the player's own categories.
class ownCategoryView : public Screen
{
    Q_OBJECT
public:
    ownCategoryView(AppContext &context, QVariant value);
};
