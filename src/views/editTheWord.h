#pragma once

#include "Screen.h"

// Changes one word of the category being edited.
class editTheWord : public Screen
{
    Q_OBJECT
public:
    editTheWord(AppContext &context, QVariant value);
    void actionBarBack() override;
    bool backKey() override;
};
