// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

// A screen the game is tried on: its full size in pixels, upright, and its
// density class.
struct Device
{
    QSize size;
    int densityClass;

    // The same screen turned on its side.
    constexpr Device lying() const { return {size.transposed(), densityClass}; }
};

// The screens players have, each written once for the tests and the gallery:
// phones small to tall, a cover screen, a phone split in two, tablets and a
// foldable.
namespace Devices {

inline constexpr Device smallPhone{{480, 800}, 240};
inline constexpr Device phone16x9{{540, 960}, 240};
// A 16:9 phone only 270 dp wide: too narrow for six thumb-sized keys a row.
inline constexpr Device narrowPhone16x9{{540, 960}, 320};
inline constexpr Device hdPhone16x9{{720, 1280}, 320};
inline constexpr Device tallPhone{{720, 1600}, 320};
inline constexpr Device phone20x9{{1080, 2340}, 480};
inline constexpr Device largePhone20x9{{1440, 3200}, 560};
inline constexpr Device coverScreen{{904, 2316}, 400};
inline constexpr Device splitPhone{{1080, 1200}, 480};
inline constexpr Device splitPhone420{{1080, 1170}, 420};
inline constexpr Device tablet160{{800, 1280}, 160};
inline constexpr Device tablet240{{1200, 1920}, 240};
inline constexpr Device tablet4x3{{1536, 2048}, 320};
inline constexpr Device foldable{{1768, 2208}, 420};
inline constexpr Device tablet{{1600, 2560}, 320};

// The ones every screen must fit, small to large (all but the narrow
// phone), each tried upright and lying.
inline constexpr Device all[] = {
    smallPhone,
    phone16x9,
    hdPhone16x9,
    tallPhone,
    phone20x9,
    largePhone20x9,
    coverScreen,
    splitPhone,
    splitPhone420,
    tablet160,
    tablet240,
    tablet4x3,
    foldable,
    tablet,
};

} // namespace Devices
