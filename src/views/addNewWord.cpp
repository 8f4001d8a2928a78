#include "addNewWord.h"

#include "ScreenStack.h"
#include "editWords.h"

addNewWord::addNewWord(AppContext &context, QVariant value)
    : Screen(context, std::move(value), {QStringLiteral("Agregar palabra"), true, ScaleRule::InputWidth})
{
}

void addNewWord::actionBarBack()
{
    stack().replace<editWords>();
}

bool addNewWord::backKey()
{
    stack().replace<editWords>();
    return true;
}
