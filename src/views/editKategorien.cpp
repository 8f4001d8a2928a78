#include "editKategorien.h"

#include "ScreenStack.h"
#include "tolvinka_esHomeView.h"

editKategorien::editKategorien(AppContext &context, QVariant value)
    : Screen(context, std::move(value), {QStringLiteral("Categorías"), true, ScaleRule::ListWidth})
{
}

void editKategorien::actionBarBack()
{
    stack().replace<tolvinka_esHomeView>();
}

bool editKategorien::backKey()
{
    stack().replace<tolvinka_esHomeView>();
    return true;
}
