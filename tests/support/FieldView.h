#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QString>
#include <QtTest>

// What a text field shows of a text longer than itself, seen in its
// picture as the user sees it (the field without the focus draws no cursor).
namespace FieldView {

// Whether the field shows the start of its text: the same picture as after
// the user's Home key, which it presses. Saves the picture first as name in
// the test program's folder, when a name is given.
inline bool showsItsStart(QLineEdit &field, const QString &name = QString())
{
    const QImage shown = field.grab().toImage();
    if (!name.isEmpty())
        shown.save(QDir(QCoreApplication::applicationDirPath()).filePath(name));
    QTest::keyClick(&field, Qt::Key_Home);
    return field.grab().toImage() == shown;
}

// Whether the text is wider than the field: its end, after the user's End
// key, shows another picture than its start. Presses Home and End.
inline bool overflows(QLineEdit &field)
{
    QTest::keyClick(&field, Qt::Key_Home);
    const QImage start = field.grab().toImage();
    QTest::keyClick(&field, Qt::Key_End);
    return field.grab().toImage() != start;
}

} // namespace FieldView
