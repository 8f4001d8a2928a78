#pragma once

#include "Screen.h"

// The chart of single-player games played, won and lost.
class StatistikView : public Screen
{
    Q_OBJECT
public:
    StatistikView(AppContext &context, QVariant value);
    void actionBarBack() override;
};
