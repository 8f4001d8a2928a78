#include "ScreenCatalog.h"

#include "ErgebnisMultiplayerView.h"
#include "Einstellungen.h"
#include "MultiplayerView.h"
#include "StatistikView.h"
#include "StoreKeys.h"
#include "VerlorenView.h"
#include "addNewCategory.h"
#include "addNewWord.h"
#include "chooseGame.h"
#include "editKategorien.h"
#include "editTheWord.h"
#include "editWords.h"
#include "gameView.h"
#include "ownCategoryView.h"
#include "tolvinka_esHomeView.h"
#include "zweispielerView.h"

#include <QVariantMap>

std::vector<CatalogEntry> screenCatalog()
{
    const QVariantMap wordRow{{QStringLiteral("deutsch"), QStringLiteral("Ejemplo")}};
    const QVariantList result{0, 0, StoreKeys::record(u"Laender")};
    return {
        {QStringLiteral("tolvinka_esHomeView"), ScreenStack::make<tolvinka_esHomeView>(), {}},
        {QStringLiteral("chooseGame"), ScreenStack::make<chooseGame>(), {}},
        {QStringLiteral("gameView"), ScreenStack::make<gameView>(), QStringLiteral("Laender")},
        {QStringLiteral("ownCategoryView"), ScreenStack::make<ownCategoryView>(), QStringLiteral("Tiere")},
        {QStringLiteral("VerlorenView"), ScreenStack::make<VerlorenView>(), result},
        {QStringLiteral("zweispielerView"), ScreenStack::make<zweispielerView>(), {}},
        {QStringLiteral("MultiplayerView"), ScreenStack::make<MultiplayerView>(), QStringLiteral("Casa")},
        {QStringLiteral("ErgebnisMultiplayerView"), ScreenStack::make<ErgebnisMultiplayerView>(), {}},
        {QStringLiteral("editKategorien"), ScreenStack::make<editKategorien>(), {}},
        {QStringLiteral("addNewCategory"), ScreenStack::make<addNewCategory>(), {}},
        {QStringLiteral("editWords"), ScreenStack::make<editWords>(), {}},
        {QStringLiteral("addNewWord"), ScreenStack::make<addNewWord>(), {}},
        {QStringLiteral("editTheWord"), ScreenStack::make<editTheWord>(), wordRow},
        {QStringLiteral("StatistikView"), ScreenStack::make<StatistikView>(), {}},
        {QStringLiteral("Einstellungen"), ScreenStack::make<Einstellungen>(), {}},
    };
}
