#pragma once

#include "ScreenStack.h"

#include <QString>
#include <QVariant>
#include <vector>

// Every screen of the game with a value it can be opened with, so that the
// self-test and the screen gallery can show each one.
struct CatalogEntry
{
    QString name;
    ScreenStack::Factory factory;
    QVariant sampleValue;
};

std::vector<CatalogEntry> screenCatalog();
