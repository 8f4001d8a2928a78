// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <variant>

// A stored list is shared, not copied: every reader gets the list itself,
// so a change through one key is seen through every key that names it.
using StoredList = std::shared_ptr<QStringList>;

inline StoredList makeList(QStringList words = {}) { return std::make_shared<QStringList>(std::move(words)); }

// A value found on disk that the game does not use as such (true, null, an
// object, a list holding more than texts, a number beyond a whole 64-bit
// one): its JSON text exactly as read, written back unchanged.
struct RawJson
{
    QByteArray text;
    bool isNumber() const { return !text.isEmpty() && (text.front() == '-' || (text.front() >= '0' && text.front() <= '9')); }
    bool operator==(const RawJson &) const = default;
};

// One value of the store: nothing, a text, a whole number, a shared list of
// texts, or something else found on disk that we keep untouched.
class StoreValue
{
public:
    StoreValue() = default;
    StoreValue(const QString &text) : m_value(text) {}
    StoreValue(QStringView text) : m_value(text.toString()) {}
    StoreValue(const char16_t *text) : m_value(QString::fromUtf16(text)) {}
    StoreValue(qint64 number) : m_value(number) {}
    StoreValue(int number) : m_value(qint64(number)) {}
    StoreValue(StoredList list) : m_value(list ? Value(std::move(list)) : Value()) {}
    StoreValue(RawJson raw) : m_value(std::move(raw)) {}

    bool isNothing() const { return std::holds_alternative<std::monostate>(m_value); }
    bool isText() const { return std::holds_alternative<QString>(m_value); }
    bool isNumber() const { return std::holds_alternative<qint64>(m_value); }
    bool isList() const { return std::holds_alternative<StoredList>(m_value); }
    bool isForeign() const { return std::holds_alternative<RawJson>(m_value); }

    // Safe readers: a value of another kind reads as empty, never crashes.
    QString text() const { return isText() ? std::get<QString>(m_value) : QString(); }
    std::optional<qint64> number() const
    {
        return isNumber() ? std::optional<qint64>(std::get<qint64>(m_value)) : std::nullopt;
    }
    StoredList list() const { return isList() ? std::get<StoredList>(m_value) : StoredList(); }
    RawJson raw() const { return isForeign() ? std::get<RawJson>(m_value) : RawJson(); }

    // Compare as stored: a text with a text, a number with a number.
    bool equals(QStringView text) const { return isText() && std::get<QString>(m_value) == text; }
    bool equals(qint64 number) const { return isNumber() && std::get<qint64>(m_value) == number; }

private:
    using Value = std::variant<std::monostate, QString, qint64, StoredList, RawJson>;
    Value m_value;
};
