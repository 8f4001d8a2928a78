// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
