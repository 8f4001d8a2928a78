#pragma once

#include <QString>
#include <QStringList>
#include <QValidator>

#include "Screen.h"

// Keeps a text input to the letters a name or word may hold, and to its
// longest length. It mends an edit rather than refusing it, so a pasted text
// loses only the characters that do not belong.
class InputFilter : public QValidator
{
    Q_OBJECT
public:
    enum class Blank { Refused, Allowed };

    InputFilter(Blank blank, int maxLength, QObject *parent = nullptr);

    // A text filled in by the game is taken as it stands, even if it holds
    // more than the player could type; only an edit of it is filtered.
    void setUntouched(const QString &text) { m_untouched = text; }

    State validate(QString &input, int &pos) const override;

private:
    bool allowed(QChar c) const;
    QString lettersOf(QStringView text) const;

    bool m_blank;
    int m_maxLength;
    QString m_untouched;
};

// The pattern the three input screens share: one text input with a filter,
// the picture that saves, and the notice that a name or word is already there.
class EditorInputScreen : public Screen
{
    Q_OBJECT
    Q_PROPERTY(QValidator *inputFilter READ inputFilter CONSTANT)
    Q_PROPERTY(QString initialText READ initialText NOTIFY initialTextChanged)
    Q_PROPERTY(bool noticeVisible READ noticeVisible NOTIFY noticeVisibleChanged)
public:
    EditorInputScreen(AppContext &context, QVariant value, Frame frame, InputFilter::Blank blank, int maxLength);

    QValidator *inputFilter() { return &m_filter; }
    QString initialText() const { return m_initialText; }
    bool noticeVisible() const { return m_noticeVisible; }

    // The save picture, with the input's text exactly as it stands.
    Q_INVOKABLE void save(const QString &text);

    // Present means equal to one of words when both are put in lower case.
    static bool presentIn(const QString &text, const QStringList &words);

signals:
    void initialTextChanged();
    void noticeVisibleChanged();

protected:
    // A non-empty text to store, or to refuse with refuse().
    virtual void submit(const QString &text) = 0;
    // Shows the notice; it stays until the screen is left.
    void refuse();
    void setInitialText(const QString &text);

private:
    InputFilter m_filter;
    QString m_initialText;
    bool m_noticeVisible = false;
};
