#pragma once

#include "BoardScreen.h"

#include <QStringList>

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
        setUpBoardContainers();
        setUpBackButton();
        setCategoryText(QStringLiteral("Animales"));
        setHeadTexts(QStringLiteral("Partida: 0"), QStringLiteral("Récord: 0"));
        startWord(value().toString());
        buildWordBoard();
    }
    void created() override { setDPI(); }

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
    void loadVerlorenView() override { hooks << QStringLiteral("result"); }
    void backAction() override { hooks << QStringLiteral("back"); }

    using BoardScreen::setLettersBlocked;
    using BoardScreen::startWord;
    using BoardScreen::buildWordBoard;

    QStringList hooks;
};
