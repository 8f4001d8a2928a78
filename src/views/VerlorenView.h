#pragma once

#include "Screen.h"

// The end of a lost single-player run: time, games won and the record.
class VerlorenView : public Screen
{
    Q_OBJECT
public:
    VerlorenView(AppContext &context, QVariant value);
};
