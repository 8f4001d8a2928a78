// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardScreen.h"
#include "TestContext.h"

#include <QStringList>

#include <memory>

// A game screen as small as can be: one word (its value), its hooks written down.
class TestBoard final : public BoardScreen
{
    Q_OBJECT
public:
    TestBoard(AppContext &context, QVariant value)
        : BoardScreen(context, std::move(value), {ScreenId::Game, QStringLiteral("Test"), false, ScaleRule::GameHeight})
    {
    }

    void initialize() override
    {
        BoardScreen::initialize();
        board()->setUpBoardContainers();
        board()->setUpBackButton();
        board()->setCategoryText(QStringLiteral("Animales"));
        board()->setHeadTexts(QStringLiteral("Partida: 0"), QStringLiteral("Récord: 0"));
        // The word has to be started before its board is built, since buildWordBoard takes no word
        // of its own.
        board()->startWord(value().toString());
        board()->buildWordBoard();
    }
    void created() override { layOutKeyboard(); }

    void onGameWon() override
    {
        hooks << QStringLiteral("won");
        playSound(Sound::Win);
    }
    void onGameLost() override
    {
        hooks << QStringLiteral("lost");
        playSound(Sound::Lose);
        showAnswer();
    }
    void showResult() override { hooks << QStringLiteral("result"); }
    void backAction() override { hooks << QStringLiteral("back"); }

    QStringList hooks;
};

// Test boards opened on the reference screen (800 x 1300, factor 1), a
// phone's (400 dp across), where the board stands as given.
struct BoardFixture : TestContext
{
    std::unique_ptr<TestBoard> open(const QString &word)
    {
        metrics.setSize(800, 1300);
        metrics.setDensityClass(320);
        auto board = std::make_unique<TestBoard>(context, word);
        board->initialize();
        board->created();
        return board;
    }
};
