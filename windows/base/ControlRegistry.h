#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include "platform/Exceptions.h"

// A window's controls by name, in the order they were registered. A
// control outside a set is registered under its name with index -1; the
// members of a control set under the set's name and their index. The
// registry does not own the controls: one that is destroyed is no longer
// found.
class ControlRegistry
{
public:
    // InvalidArgumentException when the name and index are taken, or the
    // control is null.
    void add(const QString &name, qint64 index, QObject *control);

    // The control, or null when none is registered under name and index.
    QObject *find(const QString &name, qint64 index = -1) const;

    // The control as a T (a subclass of T passes). NilObjectException when
    // there is none, or when it is of another class.
    template <typename T>
    T *get(const QString &name, qint64 index = -1) const
    {
        QObject *found = find(name, index);
        if (!found)
            throw NilObjectException(QStringLiteral("No control %1 in the window").arg(describe(name, index)));
        T *control = qobject_cast<T *>(found);
        if (!control) {
            throw NilObjectException(QStringLiteral("The control %1 is a %2, not a %3")
                                         .arg(describe(name, index), QString::fromLatin1(found->metaObject()->className()),
                                              QString::fromLatin1(T::staticMetaObject.className())));
        }
        return control;
    }

    // Registered controls, destroyed ones included, in registration order.
    qsizetype count() const { return m_controls.size(); }
    // Null for a destroyed control; OutOfBoundsException outside 0 to
    // count() - 1.
    QObject *at(qsizetype position) const;

    // "txtD1", or "lblMM(3)" for a set member.
    static QString describe(const QString &name, qint64 index);

private:
    // The controls in registration order, and where each name and index
    // stands among them: a window looks its controls up by name many times
    // while it opens.
    QList<QPointer<QObject>> m_controls;
    QHash<QPair<QString, qint64>, qsizetype> m_places;
};
