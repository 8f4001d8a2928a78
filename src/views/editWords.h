#pragma once

#include "Screen.h"

// The words of the category chosen in the editor.
class editWords : public Screen
{
    Q_OBJECT
public:
    editWords(AppContext &context, QVariant value);
    void actionBarBack() override;
    bool backKey() override;
};
