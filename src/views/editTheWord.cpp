#include "editTheWord.h"

#include "ScreenStack.h"
#include "editWords.h"

editTheWord::editTheWord(AppContext &context, QVariant value)
    : Screen(context, std::move(value), {QStringLiteral("Editar palabra"), true, ScaleRule::InputWidth})
{
}

void editTheWord::actionBarBack()
{
    stack().replace<editWords>();
}

bool editTheWord::backKey()
{
    stack().replace<editWords>();
    return true;
}
