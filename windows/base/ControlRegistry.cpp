/*
 * Keeps each control in a list of guarded pointers and maps every name-and-index pair to that
 * control's position in the list. Lookups by name go through the hash, and lookups by position go
 * straight to the list.
 */
#include "windows/base/ControlRegistry.h"

void ControlRegistry::add(const QString &name, qint64 index, QObject *control)
{
    if (!control)
        throw InvalidArgumentException(QStringLiteral("No control to register as %1").arg(describe(name, index)));
    const QPair<QString, qint64> key(name, index);
    if (m_places.contains(key))
        throw InvalidArgumentException(QStringLiteral("%1 is registered already").arg(describe(name, index)));
    // The position is the list's size before the append, so the hash entry names the slot the next
    // line fills: the third control added is stored at 2.
    m_places.insert(key, m_controls.size());
    m_controls.append(control);
}

QObject *ControlRegistry::find(const QString &name, qint64 index) const
{
    const auto place = m_places.constFind(qMakePair(name, index));
    // data() gives null once a control has been destroyed, so a dead control's entry answers like
    // an unregistered name.
    return place == m_places.constEnd() ? nullptr : m_controls.at(*place).data();
}

QObject *ControlRegistry::at(qsizetype position) const
{
    if (position < 0 || position >= m_controls.size())
        throw OutOfBoundsException(QStringLiteral("No control at %1 of %2").arg(position).arg(m_controls.size()));
    return m_controls.at(position);
}

QString ControlRegistry::describe(const QString &name, qint64 index)
{
    return index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
}
