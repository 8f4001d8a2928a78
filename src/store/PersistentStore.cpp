#include "PersistentStore.h"
#include "StoreWriter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString fileName = QStringLiteral("store.json");

StoreValue fromJson(const QJsonValue &json)
{
    if (json.isString())
        return json.toString();
    if (json.isDouble()) {
        const double d = json.toDouble();
        const auto n = qint64(d);
        if (double(n) == d)
            return n;
        return StoreValue::foreign(json);
    }
    if (json.isArray()) {
        const QJsonArray array = json.toArray();
        QStringList words;
        words.reserve(array.size());
        for (const QJsonValue &item : array) {
            if (!item.isString())
                return StoreValue::foreign(json); // keep it as found
            words.append(item.toString());
        }
        return makeList(std::move(words));
    }
    return StoreValue::foreign(json);
}

QJsonValue toJson(const StoreValue &value)
{
    if (value.isText())
        return value.text();
    if (const auto n = value.number())
        return double(*n);
    if (const StoredList list = value.list())
        return QJsonArray::fromStringList(*list);
    return value.raw();
}

} // namespace

PersistentStore::PersistentStore(const QString &directory, QObject *parent) : QObject(parent)
{
    if (directory.isEmpty())
        return;
    QDir().mkpath(directory);
    m_filePath = QDir(directory).filePath(fileName);
    load();
    if (m_writable)
        m_writer = std::make_unique<StoreWriter>(m_filePath);
}

PersistentStore::~PersistentStore() = default; // the writer finishes what is pending

void PersistentStore::load()
{
    QFile file(m_filePath);
    if (!file.exists()) {
        m_writable = true;
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        // Unreadable for now (permissions): never overwrite what we cannot read.
        m_writable = false;
        return;
    }
    const QByteArray bytes = file.readAll();
    file.close();

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error == QJsonParseError::NoError && document.isObject()) {
        const QJsonObject object = document.object();
        for (auto it = object.begin(); it != object.end(); ++it)
            m_values.insert(it.key(), fromJson(it.value()));
        m_writable = true;
        return;
    }

    // Not a store we understand: move it aside for the player and start empty.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = m_filePath + QStringLiteral(".unreadable-") + stamp;
    for (int n = 1; QFileInfo::exists(aside); ++n)
        aside = m_filePath + QStringLiteral(".unreadable-") + stamp + u'-' + QString::number(n);
    if (QFile::rename(m_filePath, aside)) {
        m_setAsidePath = aside;
        m_writable = true;
    } else {
        m_writable = false; // keep the only copy rather than write over it
    }
}

StoreValue PersistentStore::get(QStringView key) const
{
    return m_values.value(key.toString());
}

void PersistentStore::set(QStringView key, const StoreValue &value)
{
    m_values.insert(key.toString(), value);
}

QByteArray PersistentStore::serialize() const
{
    QJsonObject object;
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) {
        if (!it.value().isNothing())
            object.insert(it.key(), toJson(it.value()));
    }
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

void PersistentStore::save()
{
    if (m_writer)
        m_writer->write(serialize());
}

void PersistentStore::flush()
{
    if (m_writer)
        m_writer->flush();
}
