#pragma once

#include "Screen.h"

// Two players: one types the word the other will guess.
class zweispielerView : public Screen
{
    Q_OBJECT
public:
    zweispielerView(AppContext &context, QVariant value);
    void actionBarBack() override;
};
