#pragma once

#include "SinglePlayerScreen.h"

// A single-player run in a built-in category, opened with its category key.
class GameScreen : public SinglePlayerScreen
{
    Q_OBJECT
public:
    GameScreen(AppContext &context, QVariant value);
};
