#pragma once

#include "Screen.h"

// A single-player run in a built-in category.
class gameView : public Screen
{
    Q_OBJECT
public:
    gameView(AppContext &context, QVariant value);
};
