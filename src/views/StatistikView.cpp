#include "StatistikView.h"

#include "ScreenStack.h"
#include "tolvinka_esHomeView.h"

StatistikView::StatistikView(AppContext &context, QVariant value)
    : Screen(context, std::move(value), {QStringLiteral("Estadística"), true, ScaleRule::None})
{
}

void StatistikView::actionBarBack()
{
    stack().replace<tolvinka_esHomeView>();
}
