#pragma once

#include "Screen.h"

// Two players: the score of the match after each word.
class ErgebnisMultiplayerView : public Screen
{
    Q_OBJECT
public:
    ErgebnisMultiplayerView(AppContext &context, QVariant value);
};
