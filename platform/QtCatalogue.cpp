#include "platform/QtCatalogue.h"

#include "platform/Localised.h"
#include "platform/Machine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTranslator>

#include <memory>

namespace {

struct InUse
{
    QString code;
    std::unique_ptr<QTranslator> translator;
};

InUse &current()
{
    static InUse state;
    return state;
}

// The catalogue of the code, loaded; null where there is none to load.
std::unique_ptr<QTranslator> catalogueOf(const QString &code)
{
    if (code == QLatin1String("en") || !Localised::isPlainCode(code))
        return nullptr;
    const QString folder = Machine::current().qtTranslationsFolder();
    if (folder.isEmpty())
        return nullptr;
    // The exact file: QTranslator's own search would fall back to
    // "qtbase.qm" or another file of the folder.
    const QString path = QDir(folder).filePath(QStringLiteral("qtbase_%1.qm").arg(code));
    if (!QFileInfo(path).isFile())
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(path))
        return nullptr;
    return translator;
}

} // namespace

namespace QtCatalogue {

void use(const QString &languageCode)
{
    const QString code = languageCode.isEmpty() ? Localised::defaultLanguageCode() : languageCode;
    InUse &state = current();
    // Installing a catalogue relabels every widget Qt knows: only a change of
    // language is worth that.
    if (state.translator && code == state.code)
        return;
    std::unique_ptr<QTranslator> translator = catalogueOf(code);
    if (state.translator)
        QCoreApplication::removeTranslator(state.translator.get());
    state.translator = std::move(translator);
    state.code = state.translator ? code : QString();
    if (state.translator)
        QCoreApplication::installTranslator(state.translator.get());
}

} // namespace QtCatalogue
