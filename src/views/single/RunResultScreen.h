#pragma once

#include "ResultScreen.h"

// The end of a lost single-player run: time, games won and the record.
// Opened with the result list [seconds, games won, record key].
class RunResultScreen : public ResultScreen
{
    Q_OBJECT
    Q_PROPERTY(QString lbl2 READ lbl2 NOTIFY textsChanged)
    Q_PROPERTY(QString lbl3 READ lbl3 NOTIFY textsChanged)
    Q_PROPERTY(QString lbl4 READ lbl4 NOTIFY textsChanged)
public:
    RunResultScreen(AppContext &context, QVariant value);

    void created() override;

    QString lbl2() const { return m_lbl2; }
    QString lbl3() const { return m_lbl3; }
    QString lbl4() const { return m_lbl4; }

    // The two button clips.
    Q_INVOKABLE void neueRunde();
    Q_INVOKABLE void menue();

signals:
    void textsChanged();

private:
    QString m_lbl2, m_lbl3, m_lbl4;
    qint64 rekord = 0; // shown when the store holds no record
};
