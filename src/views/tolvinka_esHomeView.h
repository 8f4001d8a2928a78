#pragma once

#include "Screen.h"

// The first screen and the hub every part of the game returns to.
class tolvinka_esHomeView : public Screen
{
    Q_OBJECT
public:
    tolvinka_esHomeView(AppContext &context, QVariant value);

    void created() override;

    Q_INVOKABLE void play();
    Q_INVOKABLE void twoPlayers();
    Q_INVOKABLE void statistics();
    Q_INVOKABLE void categories();
    Q_INVOKABLE void settings();
    Q_INVOKABLE void socialPage();
};
