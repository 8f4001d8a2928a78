#include "Einstellungen.h"

#include "ScreenStack.h"
#include "tolvinka_esHomeView.h"

Einstellungen::Einstellungen(AppContext &context, QVariant value)
    : Screen(context, std::move(value), {QStringLiteral("Configuración"), true, ScaleRule::InputWidth})
{
}

void Einstellungen::actionBarBack()
{
    stack().replace<tolvinka_esHomeView>();
}
