// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>

// A letter key's face, painted once as a picture: a faint wash of chalk, its
// edge laid twice like a chalk line, and its letter in the chalk display face,
// every letter with a small wobble of its own so the keys look drawn by hand.
// A key never changes its look but for the press, so the pages show these
// pictures rather than drawing the outlines and the letter in every frame.
// Pure and safe on any thread (the drawings are painted on a thread of their own).
namespace KeyFace {

// The display face the letters are written in; the game registers it at
// start-up (Theme.displayFont names the same).
inline constexpr const char *fontFamily = "Cabin Sketch";

// The face of key `keyIndex` (0..32, key order) at `pixels`, pressed or not:
// premultiplied ARGB, clear outside the key. A null image for a key that does
// not exist or an empty size.
QImage draw(int keyIndex, QSize pixels, bool pressed);

} // namespace KeyFace
