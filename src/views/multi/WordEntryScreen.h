// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LetterFilter.h"
#include "Screen.h"
#include "WordBoardGeometry.h"

#include <QValidator>
#include <QtQmlIntegration/qqmlintegration.h>

// Where the word entry screen puts its column below the action bar, at its
// factor s (pixels per point of our own scale, lowered to fit): the player,
// the instruction, the hint, the input with the eye beside it and the play
// button, high on the screen, so the device's keyboard leaves them in sight.
// The input spans the width less the margins and what stands beside it; on
// a lying screen the play button stands beside it too, to leave the lines
// above room.
namespace WordEntryLayout {

struct Layout
{
    QRectF player, instruction, hint, input, showWord, play; // in the content area
    qreal titleFont = 0, textFont = 0, hintFont = 0, fieldFont = 0;
};

// In a content area (below an action bar of this height) of this size.
Layout layout(qreal s, QSizeF content, qreal barHeight);
// The column with the free margin round it, on the screen.
QRectF placed(qreal s, QSizeF content, qreal barHeight);

} // namespace WordEntryLayout

// Two players: one types the word the other will guess, hidden from the
// guesser's eyes unless the typer asks to see it.
class WordEntryScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++")
    Q_PROPERTY(QRectF playerRect READ playerRect NOTIFY layoutChanged FINAL)
    Q_PROPERTY(QRectF instructionRect READ instructionRect NOTIFY layoutChanged FINAL)
    Q_PROPERTY(QRectF hintRect READ hintRect NOTIFY layoutChanged FINAL)
    Q_PROPERTY(QRectF inputRect READ inputRect NOTIFY layoutChanged FINAL)
    Q_PROPERTY(QRectF showWordRect READ showWordRect NOTIFY layoutChanged FINAL)
    Q_PROPERTY(QRectF playRect READ playRect NOTIFY layoutChanged FINAL)
    Q_PROPERTY(qreal titleFont READ titleFont NOTIFY layoutChanged FINAL)
    Q_PROPERTY(qreal textFont READ textFont NOTIFY layoutChanged FINAL)
    Q_PROPERTY(qreal hintFont READ hintFont NOTIFY layoutChanged FINAL)
    Q_PROPERTY(qreal fieldFont READ fieldFont NOTIFY layoutChanged FINAL)
    Q_PROPERTY(QString playerText READ playerText NOTIFY labelsChanged FINAL)
    Q_PROPERTY(QString instructionText READ instructionText NOTIFY labelsChanged FINAL)
    Q_PROPERTY(QString hintText READ hintText NOTIFY labelsChanged FINAL)
    Q_PROPERTY(QString word READ word WRITE setWord NOTIFY wordChanged FINAL)
    Q_PROPERTY(bool wordShown READ wordShown NOTIFY wordShownChanged FINAL)
    Q_PROPERTY(QValidator *validator READ validator CONSTANT FINAL)
    // What a screen reader adds to the input's name: how much it takes.
    Q_PROPERTY(QString inputDescription READ inputDescription CONSTANT FINAL)
public:
    WordEntryScreen(AppContext &context, QVariant value);

    static constexpr int maxWordLength = WordBoardGeometry::maxWordLength;
    // The same, cut to the longest word.
    static QString filtered(const QString &text);

    void created() override;
    void actionBarBack() override;

    QString playerText() const { return m_playerText; }
    QString instructionText() const { return m_instructionText; }
    QString hintText() const { return m_hintText; }
    QString word() const { return m_word; }
    // Every change of the input passes here, so nothing but allowed letters
    // ever reaches the game, whatever way they came into the field.
    void setWord(const QString &text);
    bool wordShown() const { return m_wordShown; }
    QString inputDescription() const;
    QValidator *validator() { return &m_validator; }

    QRectF playerRect() const { return current().player; }
    QRectF instructionRect() const { return current().instruction; }
    QRectF hintRect() const { return current().hint; }
    QRectF inputRect() const { return current().input; }
    QRectF showWordRect() const { return current().showWord; }
    QRectF playRect() const { return current().play; }
    qreal titleFont() const { return current().titleFont; }
    qreal textFont() const { return current().textFont; }
    qreal hintFont() const { return current().hintFont; }
    qreal fieldFont() const { return current().fieldFont; }

    Q_INVOKABLE void toggleWordShown();
    // The play button, and the Enter key in the input.
    Q_INVOKABLE void play();

signals:
    void layoutChanged();
    void labelsChanged();
    void wordChanged();
    void wordShownChanged();

protected:
    QRectF placedAt(qreal s, QSizeF screen) const override;

private:
    WordEntryLayout::Layout current() const;

    QString m_playerText;
    QString m_instructionText;
    QString m_hintText;
    QString m_word;
    bool m_wordShown = false;
    bool m_accepted = false;
    LetterFilter m_validator{LetterFilter::Blank::Refused, maxWordLength};
};
