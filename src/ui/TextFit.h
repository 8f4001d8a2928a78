// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The size a Text's fitting (Text.Fit, Text.HorizontalFit) would find for its
// words, found by trying two sizes rather than every size Qt halves its way
// through. A font at a pixel size not yet used costs a font match and the
// loading of each of its letters: Qt's search made some six of them for each
// fitted label, 4 ms of the 14 ms a result page took to make on a phone. A
// Text given this size, with no fitting of its own, lays out once.
class TextFit : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // The largest whole pixel size from `largest` down to `smallest` at which
    // `text` (its lines split at "\n") in `family` goes across `width` and,
    // when `height` is above 0, down `height`, its lines `lineHeight` of a
    // line apart. Qt's own fitting gives `smallest` when even that is too
    // large, and so does this: the Text then elides or runs over as it would.
    // Both sizes are cut down to whole pixels.
    Q_INVOKABLE static int pixelSize(const QString &text, const QString &family, qreal largest, qreal smallest,
                                     qreal width, qreal height = 0, qreal lineHeight = 1);
};
