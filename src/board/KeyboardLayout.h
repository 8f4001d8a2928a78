// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ScaleFit.h"

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

// The letter keys and where the board lays them out: a pure function of the
// full screen height, the screen's density class and the key's native size.
// There are 33 keys, or 27 where accents are lenient (the plain vowels stand
// for their accented forms): A to Z with Ñ after N, as on a Spanish keyboard.
namespace KeyboardLayout {

inline constexpr int keyCount = 33;
inline constexpr int plainKeyCount = 27;
inline constexpr int rowLength = 6;

enum class KeySet {
    Full,  // A to Z, then Á, É, Ü, Í, Ñ, Ó, Ú
    Plain, // A to N, Ñ, O to Z
};

// How many keys the set has.
int count(KeySet set);
// A key of the set by its place in the 33 keys (its face and clip).
int fullIndex(int index, KeySet set);

// A key's drawing before scaling. Chosen so that the scaled keyboard fits a
// 540 x 960 phone and a 1280 x 800 tablet and the scaled keys come out about
// square (the layout stretches them wider than tall).
inline constexpr QSizeF nativeKeySize{54, 68};

// The smallest key a thumb hits reliably, in device-independent points, and
// in pixels at a density class.
inline constexpr qreal thumbKeyPoints = 44;
inline qreal thumbKeyPixels(int densityClass) { return ScaleFit::dpPixels(thumbKeyPoints, densityClass); }
// The first key of every row stands this far into the container, unscaled.
inline constexpr qreal rowStart = 10;

// The letter a key hands to the engine ("A" ... "Z", "Á", "É", "Ü", "Í", "Ñ",
// "Ó", "Ú"), and the key's clip name ("buchstabeA" ...), by key order 0..32
// (0..26 of the plain keys).
QString letter(int index, KeySet set = KeySet::Full);
QString clipName(int index, KeySet set = KeySet::Full);
// The key of a typed or handed-over letter, case aside; -1 if there is none.
// Among the plain keys an accented vowel is its plain one's (á, ü: A, U).
int indexOfLetter(const QString &text, KeySet set = KeySet::Full);

struct Geometry
{
    qreal scale = 1;           // the screen's factor, full height / 1300
    qreal horizontalScale = 1; // of a key
    qreal verticalScale = 1;
    QList<QRectF> keys;       // in the keyboard container, key order
    qreal containerY = 0;     // on the screen
    qreal containerWidth = 0; // the right edge of row 1

    friend bool operator==(const Geometry &, const Geometry &) = default;
};

// For the screen's own factor, full height / 1300.
Geometry layout(int screenHeight, int densityClass, QSizeF nativeKey = nativeKeySize);
// For a given factor, with no key narrower or lower than minKey pixels; the
// key's scale still follows the screen height and density as above. The
// plain keys are laid out by the same rule, in five rows.
Geometry layout(int screenHeight, int densityClass, qreal scale, qreal minKey, QSizeF nativeKey = nativeKeySize,
                KeySet set = KeySet::Full);

// How many rows the set's keys take.
int rowCount(KeySet set);

// The block of the rows in the container: from row 1's top to the last
// row's bottom, across row 1.
QRectF rowsRect(const Geometry &g);

} // namespace KeyboardLayout
