#include "ownCategoryView.h"

#include "ScreenStack.h"

ownCategoryView::ownCategoryView(AppContext &context, QVariant value)
    : Screen(context, std::move(value), {QStringLiteral("Auto"), false, ScaleRule::GameHeight})
{
}
