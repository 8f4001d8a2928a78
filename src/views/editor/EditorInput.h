// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QValidator>
#include <QtQmlIntegration/qqmlintegration.h>

#include "LetterFilter.h"
#include "Screen.h"

// Where the input screens put their form below the action bar, in points of
// our own scale (u pixels each): the input as wide as the form's column (the
// screen less its margins, on a tablet less) and the save picture right of
// it, the notice below.
namespace InputForm {

struct Layout
{
    QRectF input; // neueKategorie, neuesWort or deutschesWort
    QRectF save;
    QRectF notice; // vorhanden
    qreal fontSize = 0;
    qreal noticeFontSize = 0;
    qreal padding = 0;
};

// In the content area (below the action bar) of a screen this wide.
Layout layout(qreal u, qreal width);
// All of it on a full screen with an action bar of this height.
QRectF placed(qreal u, QSizeF screen, qreal barHeight);

} // namespace InputForm

// The pattern the three input screens share: one text input with a filter,
// the picture that saves, and the notice that a name or word is already there.
class EditorInputScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++")
    Q_PROPERTY(QRectF inputRect READ inputRect NOTIFY formChanged FINAL)
    Q_PROPERTY(QRectF saveRect READ saveRect NOTIFY formChanged FINAL)
    Q_PROPERTY(QRectF noticeRect READ noticeRect NOTIFY formChanged FINAL)
    Q_PROPERTY(qreal inputFontSize READ inputFontSize NOTIFY formChanged FINAL)
    Q_PROPERTY(qreal noticeFontSize READ noticeFontSize NOTIFY formChanged FINAL)
    Q_PROPERTY(qreal inputPadding READ inputPadding NOTIFY formChanged FINAL)
    Q_PROPERTY(QValidator *inputFilter READ inputFilter CONSTANT FINAL)
    Q_PROPERTY(QString initialText READ initialText NOTIFY initialTextChanged FINAL)
    Q_PROPERTY(bool noticeVisible READ noticeVisible NOTIFY noticeVisibleChanged FINAL)
    // What the notice shows: "Ya existe", or why else the text was refused.
    Q_PROPERTY(QString noticeText READ noticeText NOTIFY refused FINAL)
    // What a screen reader hears of the notice: the text that was refused.
    Q_PROPERTY(QString spokenNotice READ spokenNotice NOTIFY refused FINAL)
public:
    EditorInputScreen(AppContext &context, QVariant value, Frame frame, LetterFilter::Blank blank, int maxLength);

    QRectF inputRect() const { return form().input; }
    QRectF saveRect() const { return form().save; }
    QRectF noticeRect() const { return form().notice; }
    qreal inputFontSize() const { return form().fontSize; }
    qreal noticeFontSize() const { return form().noticeFontSize; }
    qreal inputPadding() const { return form().padding; }

    QValidator *inputFilter() { return &m_filter; }
    QString initialText() const { return m_initialText; }
    bool noticeVisible() const { return m_noticeVisible; }
    QString noticeText() const;
    QString spokenNotice() const;

    // A word still being composed by the on-screen keyboard goes into the input.
    Q_INVOKABLE void commitTyping();
    // The save picture, with the input's text as it stands.
    Q_INVOKABLE void save(const QString &text);

signals:
    void formChanged();
    void initialTextChanged();
    void noticeVisibleChanged();
    // Each refusal, also while the notice already shows: the page takes the
    // focus to the notice, so that a screen reader says it.
    void refused();

protected:
    QRectF placedAt(qreal s, QSizeF screen) const override;

    // A text to store, or to refuse with refuse(): trimmed, its inner runs of
    // blanks made one space, never blank.
    virtual void submit(const QString &text) = 0;
    // Shows the notice; it stays until the screen is left.
    void refuse();
    // The same, with why, when it is not that the text is there already (the
    // store has no room for it).
    void refuse(const QString &reason);
    void setInitialText(const QString &text);

private:
    InputForm::Layout form() const;

    LetterFilter m_filter;
    QString m_initialText;
    QString m_tried;   // the text of the last save
    QString m_refused; // the last one refused
    QString m_reason;  // why, when not "Ya existe"
    bool m_noticeVisible = false;
};
