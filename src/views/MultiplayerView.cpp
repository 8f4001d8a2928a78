#include "MultiplayerView.h"

#include "ScreenStack.h"

MultiplayerView::MultiplayerView(AppContext &context, QVariant value)
    : Screen(context, std::move(value), {QStringLiteral("Auto"), false, ScaleRule::GameHeight})
{
}
