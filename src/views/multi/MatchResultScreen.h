#pragma once

#include "ResultScreen.h"

// Two players: the score of the match after each word.
class MatchResultScreen : public ResultScreen
{
    Q_OBJECT
    Q_PROPERTY(QString lbl2 READ lbl2 NOTIFY textsChanged)
    Q_PROPERTY(QString lbl3 READ lbl3 NOTIFY textsChanged)
    Q_PROPERTY(QString lbl4 READ lbl4 NOTIFY textsChanged)
public:
    MatchResultScreen(AppContext &context, QVariant value);

    void created() override;

    QString lbl2() const { return m_lbl2; }
    QString lbl3() const { return m_lbl3; }
    QString lbl4() const { return m_lbl4; }

    // The two clips: the next word of the match, or the end of it.
    Q_INVOKABLE void neueRunde_clickHandler();
    Q_INVOKABLE void menueBtn_clickHandler();

signals:
    void textsChanged();

private:
    QString m_lbl2;
    QString m_lbl3;
    QString m_lbl4;
};
