// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DataFile.h"

#include <QObject>
#include <QString>
#include <QUrl>

class Browser;

// The app-rating prompt: counts significant events and, when its conditions
// are met, asks the player to rate the game. The window draws its dialog.
class RatingService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool dialogVisible READ dialogVisible NOTIFY dialogVisibleChanged FINAL)
    Q_PROPERTY(QString dialogTitle READ dialogTitle NOTIFY textsChanged FINAL)
    Q_PROPERTY(QString dialogMessage READ dialogMessage NOTIFY textsChanged FINAL)
    Q_PROPERTY(QString rateLabel READ rateLabel NOTIFY textsChanged FINAL)
    Q_PROPERTY(QString declineLabel READ declineLabel NOTIFY textsChanged FINAL)
    Q_PROPERTY(QString laterLabel READ laterLabel NOTIFY textsChanged FINAL)
public:
    enum class Choice { Rate,
                        Decline,
                        Later };
    Q_ENUM(Choice)

    using QObject::QObject;

    virtual void initialize() = 0;
    virtual void setEventsUntilPrompt(int events) = 0;
    virtual void setStoreIdentifier(const QString &identifier) = 0;
    virtual void setDebugMode(bool on) = 0;
    virtual void setAutomaticPrompt(bool on) = 0;
    virtual void launched() = 0;
    virtual bool isSupported() const = 0;
    virtual void significantEvent() = 0;
    virtual bool conditionsMet() const = 0;

    void setDialogTitle(const QString &title);
    void setDialogMessage(const QString &message);
    void setButtonLabels(const QString &rate, const QString &decline, const QString &later);
    void showDialog();

    bool dialogVisible() const { return m_dialogVisible; }
    QString dialogTitle() const { return m_title; }
    QString dialogMessage() const { return m_message; }
    QString rateLabel() const { return m_rate; }
    QString declineLabel() const { return m_decline; }
    QString laterLabel() const { return m_later; }

    // The dialog's buttons, and closing it without a choice.
    void choose(Choice choice);
    Q_INVOKABLE void rate() { choose(Choice::Rate); }
    Q_INVOKABLE void decline() { choose(Choice::Decline); }
    Q_INVOKABLE void later() { choose(Choice::Later); }
    Q_INVOKABLE void cancel();

signals:
    void dialogVisibleChanged();
    void textsChanged();
    // The five outcomes of the dialog; the game takes no action on them.
    void dialogShown();
    void dialogCancelled();
    void chosenRate();
    void chosenLater();
    void chosenDecline();
    // Each write of what the service keeps (its counts, the player's
    // answer): DataFile::Fault::None when it reached the disk.
    void stateSaved(DataFile::Fault fault);

protected:
    virtual void recordChoice(Choice choice) = 0;

private:
    bool m_dialogVisible = false;
    QString m_title, m_message, m_rate, m_decline, m_later;
};

// The service the game uses: its counts live in a small file of its own in
// the data directory, apart from the game's store.
class LocalRatingService final : public RatingService
{
    Q_OBJECT
public:
    // storePageTemplate holds %1 for the store identifier.
    LocalRatingService(QString stateFile, QString storePageTemplate, Browser &browser, QObject *parent = nullptr);

    void initialize() override;
    void setEventsUntilPrompt(int events) override { m_threshold = events; }
    void setStoreIdentifier(const QString &identifier) override { m_storeId = identifier; }
    void setDebugMode(bool on) override { m_debug = on; }
    void setAutomaticPrompt(bool on) override { m_automatic = on; }
    void launched() override;
    bool isSupported() const override { return m_initialized; }
    void significantEvent() override;
    bool conditionsMet() const override;

    int events() const { return m_events; }
    bool rated() const { return m_rated; }
    bool declined() const { return m_declined; }
    QUrl storePage() const;
    // Counts in memory from now on; what the file holds is still read.
    void stopSaving() { m_saving = false; }

protected:
    void recordChoice(Choice choice) override;

private:
    void persist();

    QString m_stateFile;
    QString m_storePageTemplate;
    Browser &m_browser;
    bool m_initialized = false;
    int m_threshold = 7;
    QString m_storeId;
    bool m_debug = false;
    bool m_automatic = false;
    int m_events = 0;
    int m_launches = 0;
    bool m_rated = false;
    bool m_declined = false;
    bool m_saving = true;
};
