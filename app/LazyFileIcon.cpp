/*
 * Gives a QIcon whose engine holds picture files by size and decodes a file only when a pixmap it
 * serves is first asked for. The engine sorts its files by width once. Every request picks a file
 * through fileFor, loads it through a cache keyed by path, and scales it to actualSize when its
 * size differs. paint and actualSize make the same choice, so a drawn icon and its reported size
 * agree.
 */
#include "app/LazyFileIcon.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace {

class Engine : public QIconEngine
{
public:
    explicit Engine(QList<LazyFileIcon::File> files)
        : m_files(std::move(files))
    {
        // Sorted by width so that fileFor's first match is the smallest one large enough; files of
        // equal width keep no set order, since std::sort is not stable.
        std::sort(m_files.begin(), m_files.end(), [](const auto &a, const auto &b) {
            return a.size.width() < b.size.width();
        });
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const LazyFileIcon::File *file = fileFor(size);
        if (!file)
            return QPixmap();
        QPixmap picture = load(*file);
        // A file that could not be read gives a null pixmap, and one of exactly the asked size
        // needs no scaling.
        if (picture.isNull() || picture.size() == size)
            return picture;
        // Scales to actualSize rather than to size, so the file's aspect ratio is kept: a 64x32
        // file asked for at 32x32 becomes 32x16.
        return picture.scaled(actualSize(size, QIcon::Normal, QIcon::Off), Qt::KeepAspectRatio,
                              Qt::SmoothTransformation);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const LazyFileIcon::File *file = fileFor(size);
        if (!file)
            return QSize();
        QSize actual = file->size;
        // Only shrinks: a file smaller than asked, which is the largest one when none is large
        // enough, keeps its own size.
        if (actual.width() > size.width() || actual.height() > size.height())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const auto &file : m_files)
            sizes.append(file.size);
        return sizes;
    }

    bool isNull() override { return m_files.isEmpty(); }

    QString key() const override { return QStringLiteral("LazyFileIcon"); }

    // The copy starts with the same files and with what has been loaded so far.
    QIconEngine *clone() const override { return new Engine(*this); }

private:
    // The smallest file at least as large as asked for, else the largest.
    const LazyFileIcon::File *fileFor(const QSize &size) const
    {
        if (m_files.isEmpty())
            return nullptr;
        for (const auto &file : m_files) {
            // Both sides must fit, so with widths sorted, a wide but short file is passed over for
            // a later one.
            if (file.size.width() >= size.width() && file.size.height() >= size.height())
                return &file;
        }
        return &m_files.last();
    }

    QPixmap load(const LazyFileIcon::File &file)
    {
        auto cached = m_loaded.constFind(file.path);
        if (cached != m_loaded.constEnd())
            return cached.value();
        QPixmap picture(file.path);
        // Failed reads are not cached, so a file that cannot be read is tried again at each
        // request.
        if (!picture.isNull())
            m_loaded.insert(file.path, picture);
        return picture;
    }

    QList<LazyFileIcon::File> m_files;
    QHash<QString, QPixmap> m_loaded;
};

} // namespace

namespace LazyFileIcon {

QIcon make(const QList<File> &files)
{
    return QIcon(new Engine(files));
}

} // namespace LazyFileIcon
