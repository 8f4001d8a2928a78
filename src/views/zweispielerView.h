#pragma once

#include "Screen.h"

#include <QValidator>

// Keeps only the letters a secret word may hold and at most ten of them, so a
// typed or pasted word always gets a board.
class SecretWordValidator : public QValidator
{
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString &input, int &position) const override;
};

// Two players: one types the word the other will guess, hidden from the
// guesser's eyes unless the typer asks to see it.
class zweispielerView : public Screen
{
    Q_OBJECT
    Q_PROPERTY(QString lbl1 READ lbl1 NOTIFY labelsChanged)
    Q_PROPERTY(QString lbl2 READ lbl2 NOTIFY labelsChanged)
    Q_PROPERTY(QString lbl3 READ lbl3 NOTIFY labelsChanged)
    Q_PROPERTY(QString word READ word WRITE setWord NOTIFY wordChanged)
    Q_PROPERTY(bool wordShown READ wordShown NOTIFY wordShownChanged)
    Q_PROPERTY(QValidator *validator READ validator CONSTANT)
public:
    zweispielerView(AppContext &context, QVariant value);

    static constexpr int maxWordLength = 10;
    // The allowed letters of the text, in order.
    static QString letters(const QString &text);
    // The same, cut to the longest word.
    static QString filtered(const QString &text);

    void created() override;
    void actionBarBack() override;

    QString lbl1() const { return m_lbl1; }
    QString lbl2() const { return m_lbl2; }
    QString lbl3() const { return m_lbl3; }
    QString word() const { return m_word; }
    // Every change of the input passes here, so nothing but allowed letters
    // ever reaches the game, whatever way they came into the field.
    void setWord(const QString &text);
    bool wordShown() const { return m_wordShown; }
    QValidator *validator() { return &m_validator; }

    Q_INVOKABLE QString filterWord(const QString &text) const { return filtered(text); }
    Q_INVOKABLE void toggleWordShown();
    // The play button, and the Enter key in the input.
    Q_INVOKABLE void button1_clickHandler();

signals:
    void labelsChanged();
    void wordChanged();
    void wordShownChanged();

private:
    QString m_lbl1;
    QString m_lbl2;
    QString m_lbl3;
    QString m_word;
    bool m_wordShown = false;
    bool m_accepted = false;
    SecretWordValidator m_validator;
};
