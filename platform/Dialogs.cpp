#include "platform/Dialogs.h"

#include <QDialog>

namespace {

std::function<int(QDialog &)> &runner()
{
    static std::function<int(QDialog &)> current;
    return current;
}

} // namespace

namespace Dialogs {

int exec(QDialog &dialog)
{
    // A copy, so that a runner may replace itself while it runs.
    const auto run = runner();
    return run ? run(dialog) : dialog.exec();
}

void setRunner(std::function<int(QDialog &)> replacement)
{
    runner() = std::move(replacement);
}

} // namespace Dialogs
