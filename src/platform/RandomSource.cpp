#include "RandomSource.h"

#include <QRandomGenerator>

double SystemRandomSource::next()
{
    return QRandomGenerator::global()->generateDouble();
}
