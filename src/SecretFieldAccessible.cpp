// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SecretFieldAccessible.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace {

constexpr const char *nameProperty = "secretFieldName";
constexpr const char *descriptionProperty = "secretFieldDescription";

QAccessibleInterface *factory(const QString &, QObject *object)
{
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item || object->metaObject()->indexOfProperty(nameProperty) < 0)
        return nullptr;
    return new SecretFieldAccessible(item);
}

} // namespace

SecretFieldAccessible::SecretFieldAccessible(QQuickItem *field) : m_field(field) {}

void SecretFieldAccessible::install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // Factories are asked newest first: this one before Qt Quick's.
    QAccessible::installFactory(&factory);
}

bool SecretFieldAccessible::isValid() const
{
    return !m_field.isNull();
}

QObject *SecretFieldAccessible::object() const
{
    return m_field;
}

QWindow *SecretFieldAccessible::window() const
{
    return m_field ? m_field->window() : nullptr;
}

QAccessibleInterface *SecretFieldAccessible::parent() const
{
    // The nearest item above it that a reader knows of, as Qt Quick's own
    // interfaces find theirs; the window when there is none.
    for (QQuickItem *p = m_field ? m_field->parentItem() : nullptr; p; p = p->parentItem()) {
        if (p->window() && p == p->window()->contentItem())
            break;
        if (QAccessibleInterface *a = QAccessible::queryAccessibleInterface(p); a && a->role() != QAccessible::NoRole)
            return a;
    }
    return m_field && m_field->window() ? QAccessible::queryAccessibleInterface(m_field->window()) : nullptr;
}

QString SecretFieldAccessible::text(QAccessible::Text t) const
{
    if (!m_field)
        return {};
    switch (t) {
    case QAccessible::Name: return m_field->property(nameProperty).toString();
    case QAccessible::Description: return m_field->property(descriptionProperty).toString();
    case QAccessible::Value: return shown();
    default: return {};
    }
}

QRect SecretFieldAccessible::rect() const
{
    if (!m_field || !m_field->window())
        return {};
    const QRectF inScene = m_field->mapRectToScene(QRectF(0, 0, m_field->width(), m_field->height()));
    return QRect(m_field->window()->mapToGlobal(inScene.topLeft().toPoint()), inScene.size().toSize());
}

QAccessible::State SecretFieldAccessible::state() const
{
    QAccessible::State s;
    if (!m_field)
        return s;
    s.focusable = true;
    s.editable = true;
    s.focused = m_field->hasActiveFocus();
    s.invisible = !m_field->isVisible() || !m_field->window() || !m_field->window()->isVisible();
    s.disabled = !m_field->isEnabled();
    s.passwordEdit = m_field->property("echoMode").toInt() != 0; // TextInput.Normal is 0
    return s;
}

void *SecretFieldAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

QString SecretFieldAccessible::shown() const
{
    return m_field ? m_field->property("displayText").toString() : QString();
}

void SecretFieldAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !m_field)
        return;
    *startOffset = m_field->property("selectionStart").toInt();
    *endOffset = m_field->property("selectionEnd").toInt();
}

int SecretFieldAccessible::selectionCount() const
{
    if (!m_field)
        return 0;
    return m_field->property("selectionStart").toInt() != m_field->property("selectionEnd").toInt() ? 1 : 0;
}

int SecretFieldAccessible::cursorPosition() const
{
    return m_field ? m_field->property("cursorPosition").toInt() : 0;
}

void SecretFieldAccessible::setCursorPosition(int position)
{
    if (m_field)
        m_field->setProperty("cursorPosition", position);
}

QString SecretFieldAccessible::text(int startOffset, int endOffset) const
{
    return shown().mid(startOffset, endOffset - startOffset);
}

int SecretFieldAccessible::characterCount() const
{
    return int(shown().size());
}

QRect SecretFieldAccessible::characterRect(int) const
{
    return {};
}

QString SecretFieldAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = offset;
    *endOffset = offset;
    return {};
}

QStringList SecretFieldAccessible::actionNames() const
{
    return {QAccessibleActionInterface::setFocusAction()};
}

void SecretFieldAccessible::doAction(const QString &actionName)
{
    if (m_field && actionName == QAccessibleActionInterface::setFocusAction())
        m_field->forceActiveFocus(Qt::OtherFocusReason);
}
