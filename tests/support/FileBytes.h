#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QtTest>

// A test's files as bytes: put in place and read back whole.
namespace FileBytes {

// What bytesOf gives for a file that is missing or cannot be read: never
// empty, so that it cannot pass for a file left empty.
inline const QByteArray kUnreadable = QByteArrayLiteral("<missing or unreadable>");

// Writes the bytes to the file at path, its folder made first: the whole
// file, or at its end with QIODevice::Append. Fails the test when it cannot.
inline void putBytes(const QString &path, const QByteArray &bytes, QIODevice::OpenMode mode = QIODevice::WriteOnly)
{
    QVERIFY2(QDir().mkpath(QFileInfo(path).path()), qPrintable(path));
    QFile file(path);
    QVERIFY2(file.open(mode), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The whole file; kUnreadable when it is missing or cannot be read.
inline QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : kUnreadable;
}

} // namespace FileBytes
