#pragma once

#include "Screen.h"

// The settings: the sound switch.
class Einstellungen : public Screen
{
    Q_OBJECT
public:
    Einstellungen(AppContext &context, QVariant value);
    void actionBarBack() override;
};
