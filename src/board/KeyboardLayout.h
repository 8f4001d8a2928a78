#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

// The 33 letter keys and where setDPI puts them: a pure function of the
// full screen height, the screen's density class and the key's native size.
namespace KeyboardLayout {

inline constexpr int keyCount = 33;
inline constexpr int rowLength = 6;

// A key's drawing before scaling. Chosen so that the scaled keyboard fits a
// 540 x 960 phone and a 1280 x 800 tablet and the scaled keys come out about
// square (the layout stretches them wider than tall).
inline constexpr QSizeF nativeKeySize{54, 68};

// The letter a key hands to the engine ("A" ... "Z", "Á", "É", "Ü", "Í", "Ñ",
// "Ó", "Ú"), and the key's clip name ("buchstabeA" ...), by key order 0..32.
QString letter(int index);
QString clipName(int index);
// The key of a typed or handed-over letter, case aside; -1 if there is none.
int indexOfLetter(const QString &text);

struct Geometry
{
    qreal scale = 1;              // the screen's factor, full height / 1300
    qreal horizontalScale = 1;    // of a key
    qreal verticalScale = 1;
    QList<QRectF> keys;           // in the keyboard container, key order
    qreal containerY = 0;         // on the screen
    qreal containerWidth = 0;     // the right edge of row 1
};

Geometry layout(int screenHeight, int densityClass, QSizeF nativeKey = nativeKeySize);

} // namespace KeyboardLayout
