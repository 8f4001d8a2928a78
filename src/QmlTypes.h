#pragma once

// The C++ types the pages bind to, made known to QML so that every page
// declares the exact type it is given and each binding is checked. The
// lower layers stay plain libraries; their types are named here, in the
// QML module. None of them is made from QML.

#include <QtQml/qqml.h>

#include "AppContext.h"
#include "Board.h"
#include "BoardScreen.h"
#include "CategoryChooserScreen.h"
#include "CategoryEditorScreen.h"
#include "EditorInput.h"
#include "FrameClip.h"
#include "GameScreen.h"
#include "HomeScreen.h"
#include "MatchGameScreen.h"
#include "MatchResultScreen.h"
#include "NewCategoryScreen.h"
#include "NewWordScreen.h"
#include "OwnCategoryScreen.h"
#include "RatingService.h"
#include "ResultScreen.h"
#include "RunResultScreen.h"
#include "Screen.h"
#include "ScreenStack.h"
#include "SettingsScreen.h"
#include "SinglePlayerScreen.h"
#include "StatisticsScreen.h"
#include "WordChangeScreen.h"
#include "WordEntryScreen.h"
#include "WordImport.h"
#include "WordListScreen.h"

struct ScreenForeign
{
    Q_GADGET
    QML_FOREIGN(Screen)
    QML_NAMED_ELEMENT(Screen)
    QML_UNCREATABLE("made in C++")
};

struct BoardScreenForeign
{
    Q_GADGET
    QML_FOREIGN(BoardScreen)
    QML_NAMED_ELEMENT(BoardScreen)
    QML_UNCREATABLE("made in C++")
};

struct ResultScreenForeign
{
    Q_GADGET
    QML_FOREIGN(ResultScreen)
    QML_NAMED_ELEMENT(ResultScreen)
    QML_UNCREATABLE("made in C++")
};

struct EditorInputScreenForeign
{
    Q_GADGET
    QML_FOREIGN(EditorInputScreen)
    QML_NAMED_ELEMENT(EditorInputScreen)
    QML_UNCREATABLE("made in C++")
};

struct SinglePlayerScreenForeign
{
    Q_GADGET
    QML_FOREIGN(SinglePlayerScreen)
    QML_NAMED_ELEMENT(SinglePlayerScreen)
    QML_UNCREATABLE("made in C++")
};

struct ScreenStackForeign
{
    Q_GADGET
    QML_FOREIGN(ScreenStack)
    QML_NAMED_ELEMENT(ScreenStack)
    QML_UNCREATABLE("made in C++")
};

struct ScreenMetricsForeign
{
    Q_GADGET
    QML_FOREIGN(ScreenMetrics)
    QML_NAMED_ELEMENT(ScreenMetrics)
    QML_UNCREATABLE("made in C++")
};

struct RatingServiceForeign
{
    Q_GADGET
    QML_FOREIGN(RatingService)
    QML_NAMED_ELEMENT(RatingService)
    QML_UNCREATABLE("made in C++")
};

struct BoardForeign
{
    Q_GADGET
    QML_FOREIGN(Board)
    QML_NAMED_ELEMENT(Board)
    QML_UNCREATABLE("made in C++")
};

struct FrameClipForeign
{
    Q_GADGET
    QML_FOREIGN(FrameClip)
    QML_NAMED_ELEMENT(FrameClip)
    QML_UNCREATABLE("made in C++")
};

struct HomeScreenForeign
{
    Q_GADGET
    QML_FOREIGN(HomeScreen)
    QML_NAMED_ELEMENT(HomeScreen)
    QML_UNCREATABLE("made in C++")
};

struct CategoryChooserScreenForeign
{
    Q_GADGET
    QML_FOREIGN(CategoryChooserScreen)
    QML_NAMED_ELEMENT(CategoryChooserScreen)
    QML_UNCREATABLE("made in C++")
};

struct GameScreenForeign
{
    Q_GADGET
    QML_FOREIGN(GameScreen)
    QML_NAMED_ELEMENT(GameScreen)
    QML_UNCREATABLE("made in C++")
};

struct OwnCategoryScreenForeign
{
    Q_GADGET
    QML_FOREIGN(OwnCategoryScreen)
    QML_NAMED_ELEMENT(OwnCategoryScreen)
    QML_UNCREATABLE("made in C++")
};

struct RunResultScreenForeign
{
    Q_GADGET
    QML_FOREIGN(RunResultScreen)
    QML_NAMED_ELEMENT(RunResultScreen)
    QML_UNCREATABLE("made in C++")
};

struct WordEntryScreenForeign
{
    Q_GADGET
    QML_FOREIGN(WordEntryScreen)
    QML_NAMED_ELEMENT(WordEntryScreen)
    QML_UNCREATABLE("made in C++")
};

struct MatchGameScreenForeign
{
    Q_GADGET
    QML_FOREIGN(MatchGameScreen)
    QML_NAMED_ELEMENT(MatchGameScreen)
    QML_UNCREATABLE("made in C++")
};

struct MatchResultScreenForeign
{
    Q_GADGET
    QML_FOREIGN(MatchResultScreen)
    QML_NAMED_ELEMENT(MatchResultScreen)
    QML_UNCREATABLE("made in C++")
};

struct CategoryEditorScreenForeign
{
    Q_GADGET
    QML_FOREIGN(CategoryEditorScreen)
    QML_NAMED_ELEMENT(CategoryEditorScreen)
    QML_UNCREATABLE("made in C++")
};

struct NewCategoryScreenForeign
{
    Q_GADGET
    QML_FOREIGN(NewCategoryScreen)
    QML_NAMED_ELEMENT(NewCategoryScreen)
    QML_UNCREATABLE("made in C++")
};

struct WordListScreenForeign
{
    Q_GADGET
    QML_FOREIGN(WordListScreen)
    QML_NAMED_ELEMENT(WordListScreen)
    QML_UNCREATABLE("made in C++")
};

struct NewWordScreenForeign
{
    Q_GADGET
    QML_FOREIGN(NewWordScreen)
    QML_NAMED_ELEMENT(NewWordScreen)
    QML_UNCREATABLE("made in C++")
};

struct WordChangeScreenForeign
{
    Q_GADGET
    QML_FOREIGN(WordChangeScreen)
    QML_NAMED_ELEMENT(WordChangeScreen)
    QML_UNCREATABLE("made in C++")
};

struct StatisticsScreenForeign
{
    Q_GADGET
    QML_FOREIGN(StatisticsScreen)
    QML_NAMED_ELEMENT(StatisticsScreen)
    QML_UNCREATABLE("made in C++")
};

struct SettingsScreenForeign
{
    Q_GADGET
    QML_FOREIGN(SettingsScreen)
    QML_NAMED_ELEMENT(SettingsScreen)
    QML_UNCREATABLE("made in C++")
};

struct WordImportForeign
{
    Q_GADGET
    QML_FOREIGN(WordImport)
    QML_NAMED_ELEMENT(WordImport)
    QML_UNCREATABLE("made in C++")
};
