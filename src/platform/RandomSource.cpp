#include "RandomSource.h"

#include <QRandomGenerator>

double SystemRandomSource::next()
{
    return QRandomGenerator::global()->generateDouble();
}

double FixedRandomSource::next()
{
    if (m_values.isEmpty())
        return 0.0;
    const double value = m_values.at(m_next % m_values.size());
    ++m_next;
    return value;
}
