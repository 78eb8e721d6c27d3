#include "windows/base/ControlRegistry.h"

void ControlRegistry::add(const QString &name, qint64 index, QObject *control)
{
    if (!control)
        throw InvalidArgumentException(QStringLiteral("No control to register as %1").arg(describe(name, index)));
    for (const Entry &entry : m_entries) {
        if (entry.name == name && entry.index == index)
            throw InvalidArgumentException(QStringLiteral("%1 is registered already").arg(describe(name, index)));
    }
    m_entries.append(Entry{name, index, control});
}

QObject *ControlRegistry::find(const QString &name, qint64 index) const
{
    for (const Entry &entry : m_entries) {
        if (entry.name == name && entry.index == index)
            return entry.control;
    }
    return nullptr;
}

QObject *ControlRegistry::at(qsizetype position) const
{
    if (position < 0 || position >= m_entries.size())
        throw OutOfBoundsException(QStringLiteral("No control at %1 of %2").arg(position).arg(m_entries.size()));
    return m_entries.at(position).control;
}

QString ControlRegistry::describe(const QString &name, qint64 index)
{
    return index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
}
