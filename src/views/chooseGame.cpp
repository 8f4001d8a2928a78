#include "chooseGame.h"

#include "ScreenStack.h"
#include "tolvinka_esHomeView.h"

chooseGame::chooseGame(AppContext &context, QVariant value)
    : Screen(context, std::move(value), {QStringLiteral("Seleccione una categoría"), true, ScaleRule::ListWidth})
{
}

void chooseGame::actionBarBack()
{
    stack().replace<tolvinka_esHomeView>();
}
