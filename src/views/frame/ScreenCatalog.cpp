// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenCatalog.h"

#include "BoardScreen.h"
#include "CategoryChooserScreen.h"
#include "CategoryEditorScreen.h"
#include "DailyGameScreen.h"
#include "DailySummaryScreen.h"
#include "GameScreen.h"
#include "HomeScreen.h"
#include "MatchGameScreen.h"
#include "MatchResultScreen.h"
#include "NewCategoryScreen.h"
#include "NewWordScreen.h"
#include "OwnCategoryScreen.h"
#include "ResultScreen.h"
#include "RunResultScreen.h"
#include "SettingsScreen.h"
#include "StatisticsScreen.h"
#include "StoreKeys.h"
#include "WordChangeScreen.h"
#include "WordEntryScreen.h"
#include "WordListScreen.h"

namespace {

std::vector<CatalogEntry> makeCatalog()
{
    using S = ScreenStack;
    const QVariant wordRow = QVariant::fromValue(WordRow{QStringLiteral("Ejemplo"), -1, {}});
    const QVariant result = QVariant::fromValue(RunResult{0, 0, StoreKeys::record(u"Laender")});
    const QString day = QStringLiteral("2027-01-04"), dayBefore = QStringLiteral("2027-01-03");
    return {
        {ScreenId::Home, QStringLiteral("tolvinka_esHomeView"), QStringLiteral("home/HomePage"), S::make<HomeScreen>(), {}},
        {ScreenId::CategoryChooser, QStringLiteral("chooseGame"), QStringLiteral("single/CategoryChooserPage"), S::make<CategoryChooserScreen>(), {}},
        {ScreenId::Game, QStringLiteral("gameView"), QStringLiteral("single/GamePage"), S::make<GameScreen>(), QStringLiteral("Laender")},
        {ScreenId::OwnCategory, QStringLiteral("ownCategoryView"), QStringLiteral("single/OwnCategoryPage"), S::make<OwnCategoryScreen>(), QStringLiteral("Tiere")},
        {ScreenId::RunResult, QStringLiteral("VerlorenView"), QStringLiteral("single/RunResultPage"), S::make<RunResultScreen>(), result},
        {ScreenId::WordEntry, QStringLiteral("zweispielerView"), QStringLiteral("multi/WordEntryPage"), S::make<WordEntryScreen>(), {}},
        {ScreenId::MatchGame, QStringLiteral("MultiplayerView"), QStringLiteral("multi/MatchGamePage"), S::make<MatchGameScreen>(), QStringLiteral("Casa")},
        {ScreenId::MatchResult, QStringLiteral("ErgebnisMultiplayerView"), QStringLiteral("multi/MatchResultPage"), S::make<MatchResultScreen>(), {}},
        {ScreenId::CategoryEditor, QStringLiteral("editKategorien"), QStringLiteral("editor/CategoryEditorPage"), S::make<CategoryEditorScreen>(), {}, BackKey::BackButton},
        {ScreenId::NewCategory, QStringLiteral("addNewCategory"), QStringLiteral("editor/NewCategoryPage"), S::make<NewCategoryScreen>(), {}, BackKey::BackButton},
        {ScreenId::WordList, QStringLiteral("editWords"), QStringLiteral("editor/WordListPage"), S::make<WordListScreen>(), {}, BackKey::BackButton},
        {ScreenId::NewWord, QStringLiteral("addNewWord"), QStringLiteral("editor/NewWordPage"), S::make<NewWordScreen>(), {}, BackKey::BackButton},
        {ScreenId::WordChange, QStringLiteral("editTheWord"), QStringLiteral("editor/WordChangePage"), S::make<WordChangeScreen>(), wordRow, BackKey::BackButton},
        {ScreenId::Statistics, QStringLiteral("StatistikView"), QStringLiteral("stats/StatisticsPage"), S::make<StatisticsScreen>(), {}},
        {ScreenId::Settings, QStringLiteral("Einstellungen"), QStringLiteral("stats/SettingsPage"), S::make<SettingsScreen>(), {}},
        {ScreenId::DailyGame, QStringLiteral("palabraDelDiaView"), QStringLiteral("daily/DailyGamePage"), S::make<DailyGameScreen>(), day, BackKey::BackButton},
        {ScreenId::DailySummary, QStringLiteral("tagesZusammenfassungView"), QStringLiteral("daily/DailySummaryPage"), S::make<DailySummaryScreen>(), dayBefore, BackKey::BackButton},
    };
}

} // namespace

const std::vector<CatalogEntry> &screenCatalog()
{
    static const std::vector<CatalogEntry> catalog = makeCatalog();
    return catalog;
}

const CatalogEntry &catalogEntry(ScreenId id)
{
    // The table lists the screens in the enum's order.
    return screenCatalog().at(size_t(id));
}

std::vector<Drawings::Picture> firstScreenPictures(const ScreenMetrics &metrics, qreal devicePixelRatio)
{
    return HomeScreen::pictures(metrics, devicePixelRatio);
}

std::vector<Drawings::Picture> nextScreensPictures(const ScreenMetrics &metrics, qreal devicePixelRatio,
                                                   const PersistentStore &store)
{
    std::vector<Drawings::Picture> next = CategoryChooserScreen::pictures(metrics, devicePixelRatio);
    for (auto &&more : {BoardScreen::pictures(metrics, devicePixelRatio, BoardScreen::playOptions(store)),
                        ResultScreen::pictures(metrics, devicePixelRatio)}) {
        for (const Drawings::Picture &p : more)
            next.push_back(p);
    }
    return next;
}
