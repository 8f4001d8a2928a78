// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RatingService.h"

#include "Browser.h"
#include "DataFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <cmath>
#include <limits>

void RatingService::setDialogTitle(const QString &title)
{
    m_title = title;
    emit textsChanged();
}

void RatingService::setDialogMessage(const QString &message)
{
    m_message = message;
    emit textsChanged();
}

void RatingService::setButtonLabels(const QString &rate, const QString &decline, const QString &later)
{
    m_rate = rate;
    m_decline = decline;
    m_later = later;
    emit textsChanged();
}

void RatingService::showDialog()
{
    if (m_dialogVisible)
        return;
    m_dialogVisible = true;
    emit dialogVisibleChanged();
    emit dialogShown();
}

void RatingService::choose(Choice choice)
{
    if (!m_dialogVisible)
        return;
    m_dialogVisible = false;
    emit dialogVisibleChanged();
    recordChoice(choice);
    switch (choice) {
    case Choice::Rate: emit chosenRate(); break;
    case Choice::Decline: emit chosenDecline(); break;
    case Choice::Later: emit chosenLater(); break;
    }
}

void RatingService::cancel()
{
    if (!m_dialogVisible)
        return;
    m_dialogVisible = false;
    emit dialogVisibleChanged();
    emit dialogCancelled();
}

LocalRatingService::LocalRatingService(QString stateFile, QString storePageTemplate, Browser &browser, QObject *parent)
    : RatingService(parent), m_stateFile(std::move(stateFile)), m_storePageTemplate(std::move(storePageTemplate)),
      m_browser(browser)
{
}

namespace {

// A count as stored, kept within what the service counts in.
int storedCount(const QJsonValue &value)
{
    const double n = value.toDouble(0);
    return n >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : n >= 1 ? int(n)
                                                                                           : 0;
}

int plusOne(int n)
{
    return n < std::numeric_limits<int>::max() ? n + 1 : n;
}

// The keys of the object that json, known to be one valid JSON object, holds
// at its top level, in their order, repeated ones as often as they come.
QStringList topLevelKeys(QByteArrayView json)
{
    QStringList keys;
    int depth = 0;
    bool expectKey = false;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '"') {
            const qsizetype start = i;
            for (++i; i < json.size() && json[i] != '"'; ++i)
                if (json[i] == '\\')
                    ++i;
            if (depth == 1 && expectKey) {
                // The key as JSON reads it, escapes and all.
                const QByteArray quoted = "[" + json.sliced(start, i - start + 1).toByteArray() + "]";
                keys.append(QJsonDocument::fromJson(quoted).array().at(0).toString());
                expectKey = false;
            }
        } else if (c == '{' || c == '[') {
            ++depth;
            expectKey = depth == 1 && c == '{';
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == ',' && depth == 1) {
            expectKey = true;
        }
    }
    return keys;
}

// Whether the state holds what the service writes: its known keys each of
// its kind (counts whole numbers of 0 or more, answers true or false), none
// of them twice. Other keys are left to a later build.
bool wellFormed(const QJsonObject &state, QByteArrayView json)
{
    for (const char *count : {"events", "launches"}) {
        const QJsonValue v = state.value(QLatin1String(count));
        if (v.isUndefined())
            continue;
        const double n = v.toDouble(-1);
        if (!v.isDouble() || n < 0 || n != std::floor(n))
            return false;
    }
    for (const char *answer : {"rated", "declined"}) {
        const QJsonValue v = state.value(QLatin1String(answer));
        if (!v.isUndefined() && !v.isBool())
            return false;
    }
    const QStringList keys = topLevelKeys(json);
    return QSet<QString>(keys.begin(), keys.end()).size() == keys.size();
}

} // namespace

void LocalRatingService::initialize()
{
    m_initialized = true;
    if (m_stateFile.isEmpty())
        return;
    // Its own small file; a damaged one only means counting from zero again.
    const DataFile::ReadResult file = DataFile::readRegular(m_stateFile, qint64(64) * 1024);
    if (file.status == DataFile::ReadStatus::NotRegular || file.status == DataFile::ReadStatus::Failed) {
        qCInfo(lcFiles, "%s is not a readable regular file: the rating prompt counts in memory", qPrintable(m_stateFile));
        m_stateFile.clear(); // neither read nor replaced
        return;
    }
    if (file.status == DataFile::ReadStatus::Missing)
        return; // first run: nothing counted yet
    const QJsonDocument document = QJsonDocument::fromJson(file.bytes);
    if (file.status == DataFile::ReadStatus::TooLarge || !document.isObject()
        || !wellFormed(document.object(), file.bytes)) {
        // Damaged (cut short, a known key of another kind, a key twice): what
        // the player answered is lost with it, and asking again someone who
        // may have rated or declined is worse than never asking.
        m_declined = true;
        const QString aside = DataFile::setAside(m_stateFile);
        if (aside.isEmpty()) {
            qCInfo(lcFiles, "%s is damaged and cannot be moved: the rating prompt counts in memory", qPrintable(m_stateFile));
            m_stateFile.clear();
        } else {
            qCInfo(lcFiles, "%s is damaged: set aside as %s; the prompt is not shown", qPrintable(m_stateFile),
                   qPrintable(aside));
        }
        return;
    }
    const QJsonObject state = document.object();
    m_events = storedCount(state.value(QStringLiteral("events")));
    m_launches = storedCount(state.value(QStringLiteral("launches")));
    m_rated = state.value(QStringLiteral("rated")).toBool();
    m_declined = state.value(QStringLiteral("declined")).toBool();
}

void LocalRatingService::launched()
{
    m_launches = plusOne(m_launches);
    persist();
}

void LocalRatingService::significantEvent()
{
    m_events = plusOne(m_events);
    persist();
    if (m_automatic && conditionsMet())
        showDialog();
}

bool LocalRatingService::conditionsMet() const
{
    if (!m_initialized)
        return false;
    if (m_debug)
        return true;
    return !m_rated && !m_declined && m_events >= m_threshold;
}

QUrl LocalRatingService::storePage() const
{
    return QUrl(m_storePageTemplate.arg(QString::fromLatin1(QUrl::toPercentEncoding(m_storeId))));
}

void LocalRatingService::recordChoice(Choice choice)
{
    switch (choice) {
    case Choice::Rate:
        m_rated = true;
        m_browser.open(storePage());
        break;
    case Choice::Decline:
        m_declined = true;
        break;
    case Choice::Later:
        m_events = 0; // ask again after as many events as the first time
        break;
    }
    persist();
}

void LocalRatingService::persist()
{
    if (m_stateFile.isEmpty() || !m_saving)
        return;
    QJsonObject state{{QStringLiteral("events"), m_events},
                      {QStringLiteral("launches"), m_launches},
                      {QStringLiteral("rated"), m_rated},
                      {QStringLiteral("declined"), m_declined}};
    QString error;
    DataFile::Fault fault = DataFile::Fault::None;
    if (!DataFile::replace(m_stateFile, QJsonDocument(state).toJson(QJsonDocument::Compact), &error, &fault))
        qCInfo(lcFiles, "%s", qPrintable(error)); // the counts stay in memory; the next change tries again
    emit stateSaved(fault);
}
