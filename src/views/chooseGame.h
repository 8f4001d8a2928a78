#pragma once

#include "Screen.h"

// The category chooser: every category, built-in ones first; a row opens its game.
class chooseGame : public Screen
{
    Q_OBJECT
public:
    chooseGame(AppContext &context, QVariant value);
    void actionBarBack() override;
};
