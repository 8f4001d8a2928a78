#pragma once

#include <QList>

// Uniform random numbers in [0, 1), injected so that tests fix the draws.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

class SystemRandomSource final : public RandomSource
{
public:
    double next() override;
};

// Hands out the given numbers in order, then starts over.
class FixedRandomSource final : public RandomSource
{
public:
    explicit FixedRandomSource(QList<double> values = {0.0}) : m_values(std::move(values)) {}
    void setValues(QList<double> values) { m_values = std::move(values); m_next = 0; }
    double next() override;

private:
    QList<double> m_values;
    qsizetype m_next = 0;
};
