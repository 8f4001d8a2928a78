#include "addNewCategory.h"

#include "ScreenStack.h"
#include "editKategorien.h"

addNewCategory::addNewCategory(AppContext &context, QVariant value)
    : Screen(context, std::move(value), {QStringLiteral("Nueva categoría"), true, ScaleRule::InputWidth})
{
}

void addNewCategory::actionBarBack()
{
    stack().replace<editKategorien>();
}

bool addNewCategory::backKey()
{
    stack().replace<editKategorien>();
    return true;
}
