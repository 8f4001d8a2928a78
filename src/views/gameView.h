#pragma once

#include "SinglePlayerScreen.h"

// A single-player run in a built-in category, opened with its category key.
class gameView : public SinglePlayerScreen
{
    Q_OBJECT
public:
    gameView(AppContext &context, QVariant value);
};
