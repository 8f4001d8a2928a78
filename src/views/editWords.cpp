#include "editWords.h"

#include "ScreenStack.h"
#include "editKategorien.h"

editWords::editWords(AppContext &context, QVariant value)
    : Screen(context, std::move(value), {QStringLiteral("Palabras"), true, ScaleRule::ListWidth})
{
}

void editWords::actionBarBack()
{
    stack().replace<editKategorien>();
}

bool editWords::backKey()
{
    stack().replace<editKategorien>();
    return true;
}
