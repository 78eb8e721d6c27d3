#include "app/Pictures.h"

#include <QCoreApplication>
#include <QHash>

#include <array>
#include <initializer_list>

// A static library's resources are linked only when something refers to
// them; this is that reference. It must live outside any namespace.
static void initPictureResources()
{
    Q_INIT_RESOURCE(pictures);
}

namespace {

const QString kResourceFolder = QStringLiteral(":/pictures/");

struct State
{
    Pictures::Loader loader;
    QHash<QString, QPixmap> pixmaps;
    QHash<QString, QIcon> icons;
    bool cleanupRegistered = false;
};

State &state()
{
    static State s;
    return s;
}

QImage readResource(const QString &fileName)
{
    static const bool initialised = (initPictureResources(), true);
    Q_UNUSED(initialised);
    return QImage(kResourceFolder + fileName);
}

QImage load(const QString &fileName)
{
    State &s = state();
    // Pixmaps must go before the application does.
    if (!s.cleanupRegistered && QCoreApplication::instance()) {
        qAddPostRoutine(&Pictures::clearCache);
        s.cleanupRegistered = true;
    }
    return s.loader ? s.loader(fileName) : readResource(fileName);
}

QPixmap cachedPixmap(const QString &fileName)
{
    QPixmap &pic = state().pixmaps[fileName];
    if (pic.isNull())
        pic = QPixmap::fromImage(load(fileName));
    return pic;
}

// One icon from several files, one for each scale; files that give nothing
// are left out, and the icon is kept once any of them gave something.
QIcon cachedIcon(std::initializer_list<QString> fileNames)
{
    QIcon &pic = state().icons[*fileNames.begin()];
    if (pic.isNull()) {
        QIcon loaded;
        for (const QString &fileName : fileNames) {
            const QImage image = load(fileName);
            if (!image.isNull())
                loaded.addPixmap(QPixmap::fromImage(image));
        }
        pic = loaded;
    }
    return pic;
}

} // namespace

namespace Pictures {

QPixmap VariabelenTransp() { return cachedPixmap(QStringLiteral("Variabelen-Transp.gif")); }
QPixmap Web16x16() { return cachedPixmap(QStringLiteral("Web16x16.png")); }
QPixmap Mail16x16() { return cachedPixmap(QStringLiteral("Mail16x16.png")); }

QIcon nl()
{
    return cachedIcon({QStringLiteral("nl.png"), QStringLiteral("nl@2x.png"), QStringLiteral("nl@3x.png")});
}
QIcon us() { return cachedIcon({QStringLiteral("us.png")}); }
QIcon de() { return cachedIcon({QStringLiteral("de.png")}); }
QIcon fr() { return cachedIcon({QStringLiteral("fr.png")}); }
QIcon es() { return cachedIcon({QStringLiteral("es.png")}); }

QIcon flagOf(const QString &languageCode)
{
    struct Flag
    {
        const char *code;
        QIcon (*picture)();
    };
    static constexpr std::array<Flag, 4> kFlags{{
        {"nl", &nl},
        {"de", &de},
        {"fr", &fr},
        {"es", &es},
    }};
    for (const Flag &flag : kFlags) {
        if (languageCode == QLatin1String(flag.code))
            return flag.picture();
    }
    return us();
}

QSize flagSize() { return QSize(16, 11); }

void setLoader(Loader loader) { state().loader = std::move(loader); }

void clearCache()
{
    state().pixmaps.clear();
    state().icons.clear();
}

} // namespace Pictures
