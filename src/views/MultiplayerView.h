#pragma once

#include "Screen.h"

// Two players: the typed word played on the board.
class MultiplayerView : public Screen
{
    Q_OBJECT
public:
    MultiplayerView(AppContext &context, QVariant value);
};
