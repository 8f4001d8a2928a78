#include "VerlorenView.h"

#include "ScreenStack.h"

VerlorenView::VerlorenView(AppContext &context, QVariant value)
    : Screen(context, std::move(value), {QStringLiteral("Ergebnis"), false, ScaleRule::GameHeight})
{
}
