// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyboardLayout.h"

#include "AccentRule.h"
#include "ScaleFit.h"

#include <algorithm>
#include <array>

namespace KeyboardLayout {

namespace {

struct Key
{
    const char16_t *letter;
    const char16_t *clip;
};

constexpr std::array<Key, keyCount> keys{{
    {u"A", u"buchstabeA"},
    {u"B", u"buchstabeB"},
    {u"C", u"buchstabeC"},
    {u"D", u"buchstabeD"},
    {u"E", u"buchstabeE"},
    {u"F", u"buchstabeF"},
    {u"G", u"buchstabeG"},
    {u"H", u"buchstabeH"},
    {u"I", u"buchstabeI"},
    {u"J", u"buchstabeJ"},
    {u"K", u"buchstabeK"},
    {u"L", u"buchstabeL"},
    {u"M", u"buchstabeM"},
    {u"N", u"buchstabeN"},
    {u"O", u"buchstabeO"},
    {u"P", u"buchstabeP"},
    {u"Q", u"buchstabeQ"},
    {u"R", u"buchstabeR"},
    {u"S", u"buchstabeS"},
    {u"T", u"buchstabeT"},
    {u"U", u"buchstabeU"},
    {u"V", u"buchstabeV"},
    {u"W", u"buchstabeW"},
    {u"X", u"buchstabeX"},
    {u"Y", u"buchstabeY"},
    {u"Z", u"buchstabeZ"},
    {u"\u00C1", u"buchstabeAStrichRechts"},
    {u"\u00C9", u"buchstabeEStrichRechts"},
    {u"\u00DC", u"buchstabeUE"},
    {u"\u00CD", u"buchstabeIStrichRechts"},
    {u"\u00D1", u"buchstabeNWelle"},
    {u"\u00D3", u"buchstabeOStrichRechts"},
    {u"\u00DA", u"buchstabeUStrichRechts"},
}};

// Each later row starts below one named key of the row above: A, L, R, X, É.
constexpr std::array<int, 5> rowAnchors{0, 11, 17, 23, 27};

// The plain keys by their place among the 33: A to N, Ñ, O to Z.
constexpr std::array<int, plainKeyCount> plainKeys{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13,
                                                   30, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};

} // namespace

int count(KeySet set)
{
    return set == KeySet::Plain ? plainKeyCount : keyCount;
}

int fullIndex(int index, KeySet set)
{
    if (index < 0 || index >= count(set))
        return -1;
    return set == KeySet::Plain ? plainKeys[size_t(index)] : index;
}

QString letter(int index, KeySet set)
{
    const int full = fullIndex(index, set);
    return full >= 0 ? QString::fromUtf16(keys[size_t(full)].letter) : QString();
}

QString clipName(int index, KeySet set)
{
    const int full = fullIndex(index, set);
    return full >= 0 ? QString::fromUtf16(keys[size_t(full)].clip) : QString();
}

int indexOfLetter(const QString &text, KeySet set)
{
    // Compared in lower case, as the engine compares: a dotless ı is not I.
    QString lower = text.normalized(QString::NormalizationForm_C).toLower();
    if (set == KeySet::Plain)
        lower = AccentRule::plainKey(lower);
    for (int i = 0; i < count(set); ++i)
        if (lower == letter(i, set).toLower())
            return i;
    return -1;
}

int rowCount(KeySet set)
{
    return (count(set) + rowLength - 1) / rowLength;
}

Geometry layout(int screenHeight, int densityClass, QSizeF nativeKey)
{
    return layout(screenHeight, densityClass, ScaleFit::gameFactor(screenHeight), 0, nativeKey);
}

Geometry layout(int screenHeight, int densityClass, qreal s, qreal minKey, QSizeF nativeKey, KeySet set)
{
    Geometry g;
    g.scale = s;
    if (screenHeight <= 500) {
        g.horizontalScale = s + 1 * s;
        g.verticalScale = s + 0.78 * s;
    } else if (densityClass < 200 && screenHeight >= 1200) {
        g.horizontalScale = s + 0.9 * s;
        g.verticalScale = s + 0.6 * s;
    } else {
        g.horizontalScale = s + 1 * s;
        g.verticalScale = s + 0.55 * s;
    }
    const QSizeF size(std::max(nativeKey.width() * g.horizontalScale, minKey),
                      std::max(nativeKey.height() * g.verticalScale, minKey));

    // Row 1 stands 55 s below the letter labels' container (438 s).
    const qreal firstRowY = 438 * s + 55 * s;
    const int keysInSet = count(set);
    g.keys.reserve(keysInSet);
    for (int i = 0; i < keysInSet; ++i) {
        const int row = i / rowLength;
        qreal x, y;
        if (i % rowLength == 0) {
            x = rowStart; // a fixed margin, not scaled
            if (row == 0) {
                y = firstRowY;
            } else {
                // Every key of a row stands as high as the others: the
                // plain keys' rows start below the row's first key.
                const int anchorIndex = set == KeySet::Full ? rowAnchors[size_t(row - 1)] : (row - 1) * rowLength;
                const QRectF &anchor = g.keys.at(anchorIndex);
                y = anchor.y() + anchor.height() + 12 * s;
            }
        } else {
            const QRectF &previous = g.keys.at(i - 1);
            x = previous.x() + previous.width() + 8 * s;
            y = previous.y();
        }
        g.keys.append(QRectF(QPointF(x, y), size));
    }
    g.containerY = 1 * s;
    const QRectF &f = g.keys.at(rowLength - 1);
    g.containerWidth = f.x() + f.width();
    return g;
}

QRectF rowsRect(const Geometry &g)
{
    if (g.keys.isEmpty())
        return {};
    const QRectF &first = g.keys.first();
    return QRectF(first.x(), first.y(), g.containerWidth - first.x(), g.keys.last().bottom() - first.y());
}

} // namespace KeyboardLayout
