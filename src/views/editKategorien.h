#pragma once

#include "Screen.h"

// The category editor's list of every category.
class editKategorien : public Screen
{
    Q_OBJECT
public:
    editKategorien(AppContext &context, QVariant value);
    void actionBarBack() override;
    bool backKey() override;
};
