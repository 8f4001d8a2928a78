#include "gameView.h"

#include "ScreenStack.h"

gameView::gameView(AppContext &context, QVariant value)
    : Screen(context, std::move(value), {QStringLiteral("GameView"), false, ScaleRule::GameHeight})
{
}
