#include "zweispielerView.h"

#include "ScreenStack.h"
#include "tolvinka_esHomeView.h"

zweispielerView::zweispielerView(AppContext &context, QVariant value)
    : Screen(context, std::move(value), {QStringLiteral("Introduce palabras"), true, ScaleRule::None})
{
}

void zweispielerView::actionBarBack()
{
    stack().replace<tolvinka_esHomeView>();
}
