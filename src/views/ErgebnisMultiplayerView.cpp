#include "ErgebnisMultiplayerView.h"

#include "ScreenStack.h"

ErgebnisMultiplayerView::ErgebnisMultiplayerView(AppContext &context, QVariant value)
    : Screen(context, std::move(value), {QStringLiteral("Ergebnis"), false, ScaleRule::GameHeight})
{
}
