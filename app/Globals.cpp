/*
 * Reports failures through a chain of fall-backs. First comes the full report, written to the
 * system log and shown in a caution dialog that can mail it. If that fails, a short caution dialog
 * is tried, and if that fails too, the text goes to stderr and the log. reportDepth is shared by
 * every report and keeps a failure raised while a dialog waits from opening a dialog of its own.
 * The mail helpers build a mailto link whose query is percent-encoded; the rest are small shared
 * utilities.
 */
#include "app/Globals.h"

#include "app/App.h"
#include "app/LinkOpener.h"
#include "app/MainWindowAccess.h"
#include "app/MakerConstants.h"
#include "app/MyMessageBox.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Machine.h"

#include <QApplication>
#include <QFontDatabase>
#include <QTextCursor>
#include <QTextEdit>
#include <QUrl>

#include <cstdio>
#include <optional>

namespace {

const QString kLineEnd = QStringLiteral("\n");
// Line ends inside a mailto query are written as percent-encoded CR LF.
const QString kMailLineEnd = QStringLiteral("%0D%0A");

// Reports in progress; a report never opens a second one inside it.
int reportDepth = 0;

QString reportHead(const QString &typeName, const QString &location)
{
    return QStringLiteral("An exception of type ") + typeName + QStringLiteral(" in:") + kLineEnd
        + QLatin1Char('\'') + location + QLatin1Char('\'') + QStringLiteral(" was caught.") + kLineEnd + kLineEnd;
}

QString positionLine(qint64 position)
{
    return QStringLiteral("Position: ") + QString::number(position) + kLineEnd;
}

// The whole report when the machine can tell its part, else what is known.
QString reportAsFarAsKnown(const QString &typeName, const QString &location, qint64 position) noexcept
{
    try {
        // CreateSystemLogMessage asks the machine and the main window; if either throws, only the
        // head and the position line remain.
        return reportHead(typeName, location) + Globals::CreateSystemLogMessage(position);
    } catch (...) {
        return reportHead(typeName, location) + positionLine(position);
    }
}

// Where a failure goes when no dialog can show it.
void writeLastResort(const QString &text, bool alsoToLog) noexcept
{
    // stderr is written and flushed first, so the text is already out before the log is tried.
    std::fputs(text.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    if (!alsoToLog)
        return;
    try {
        Machine::current().logError(text);
    } catch (...) {
        std::fputs("Arvelo: the system log refused the report above.\n", stderr);
    }
}

QString mailSubject(const QString &text)
{
    return Globals::mailText(text).replace(QLatin1Char(' '), QStringLiteral("%20"));
}

QString mailBodyOfReport(const QString &report)
{
    return Globals::mailText(report).replace(kLineEnd, kMailLineEnd) + kMailLineEnd;
}

bool report(const QString &typeName, const QString &location, qint64 position) noexcept
{
    // Only the outermost report may show dialogs; a nested one writes out and answers false.
    if (reportDepth > 0) {
        writeLastResort(reportAsFarAsKnown(typeName, location, position), true);
        return false;
    }
    ++reportDepth;
    // The destructor lowers the depth on every way out, including returns after a swallowed
    // exception.
    const struct Leave
    {
        ~Leave() { --reportDepth; }
    } leave;

    QString text;
    bool logged = false;
    std::optional<MyMessageBox> box;
    try {
        text = reportHead(typeName, location) + Globals::CreateSystemLogMessage(position);
        Machine::current().logError(text);
        // Once logged, the last resort below skips the log so that the same report is not written
        // there twice.
        logged = true;
        box.emplace();
        const QString mailCaption = QStringLiteral("Mail ") + Maker::kWebDomain;
        // The answer "Yes" means the mail button; the report is then mail-encoded, with each "\n"
        // turned into %0D%0A.
        if (box->ShowMsg(text, QStringLiteral("CautionIcon"), mailCaption, true, QString()) == QStringLiteral("Yes"))
            Globals::SendMail(mailBodyOfReport(text));
        return true;
    } catch (...) {
        // The report failed; its fall-back message follows.
    }
    try {
        // The box already exists when ShowMsg itself threw, and it is reused for the fall-back.
        if (!box)
            box.emplace();
        box->ShowMsg(QStringLiteral("An unknown error occurred in") + location, QStringLiteral("CautionIcon"),
                     QStringLiteral("OK"));
        return true;
    } catch (...) {
        // Not even the fall-back could be shown.
    }
    // text is empty when building the report failed, so it is rebuilt as far as possible; it goes
    // to the log only if logging above never succeeded.
    writeLastResort(text.isEmpty() ? reportAsFarAsKnown(typeName, location, position) : text, !logged);
    return false;
}

} // namespace

namespace Globals {

bool HandleException(const std::exception_ptr &error, const QString &location, qint64 position) noexcept
{
    QString typeName;
    try {
        // Finding the type name may itself throw; the report then goes on with an empty name.
        typeName = Type(error);
    } catch (...) {
        // The report goes on without the type's name.
    }
    return report(typeName, location, position);
}

bool HandleException(const std::exception &error, const QString &location, qint64 position) noexcept
{
    return report(Type(error), location, position);
}

void reportOrRethrow(const QString &location, qint64 position)
{
    // The bare throw rethrows the exception being handled, so this must run inside a catch block;
    // with none active, std::terminate is called.
    if (!HandleException(std::current_exception(), location, position))
        throw;
}

QString CreateSystemLogMessage(qint64 position)
{
    return QStringLiteral("OS version: ") + Machine::current().osVersion() + kLineEnd + MainWindowAccess::title()
        + kLineEnd + positionLine(position);
}

void SendMail(const QString &body) noexcept
{
    try {
        // Only the subject is encoded here, with blanks turned into %20 on top of mailText: "a
        // b&c" gives "a%20b%26c".
        const QString link = QStringLiteral("mailto:") + Maker::kMailAddress + QStringLiteral("?subject=")
            + mailSubject(App::LatestVersion()) + QStringLiteral("&body=Hi ") + Maker::kContactFirstName
            + QLatin1Char(',') + kMailLineEnd + kMailLineEnd + body + kMailLineEnd + kMailLineEnd
            + QStringLiteral("Kind Regards,") + kMailLineEnd;
        LinkOpener::open(QUrl(link));
        return;
    } catch (...) {
        const QString message =
            QStringLiteral("An exception of type ") + Type(std::current_exception()) + QStringLiteral(" was caught.");
        try {
            // A message box needs a QApplication; without one requireObject throws, and the
            // message goes to stderr and the log instead.
            requireObject(qobject_cast<QApplication *>(QCoreApplication::instance()), "QApplication");
            QMessageBox box;
            box.setTextFormat(Qt::PlainText);
            box.setText(message);
            box.setStandardButtons(QMessageBox::Ok);
            Dialogs::exec(box);
        } catch (...) {
            writeLastResort(message + kLineEnd, true);
        }
    }
}

QString mailText(const QString &text)
{
    QString encoded;
    encoded.reserve(text.size());
    // '%' is encoded as well, so text that already holds escapes is escaped again: "50%" gives
    // "50%25", and "a+b" gives "a%2Bb".
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'%': encoded += QStringLiteral("%25"); break;
        case u'&': encoded += QStringLiteral("%26"); break;
        case u'#': encoded += QStringLiteral("%23"); break;
        case u'+': encoded += QStringLiteral("%2B"); break;
        default: encoded += c;
        }
    }
    return encoded;
}

QString Type(const std::exception &error)
{
    return exceptionTypeName(error);
}

QString Type(const std::exception_ptr &error)
{
    return exceptionTypeName(error);
}

void Add(qint64 &variable, qint64 amount)
{
    qint64 sum = 0;
    // The builtin reports whether the exact sum fits in qint64; when it does not, for example the
    // maximum plus 1, variable is left unchanged and the exception is thrown.
    if (__builtin_add_overflow(variable, amount, &sum))
        throw OutOfBoundsException(QStringLiteral("Globals.Add: %1 + %2 overflows").arg(variable).arg(amount));
    variable = sum;
}

bool FontAvailable(const QString &name)
{
    return QFontDatabase::families().contains(name);
}

void toBold(const QString &text, QTextEdit *area)
{
    requireObject(area, "toBold: text area");
    // The search runs over the plain text; when text is not found, nothing changes.
    const qsizetype start = area->toPlainText().indexOf(text, 0, Qt::CaseInsensitive);
    if (start < 0)
        return;
    QTextCursor cursor(area->document());
    cursor.setPosition(int(start));
    // The span has the length of the trimmed text but starts where the untrimmed text matched, so
    // "ab " bolds two characters.
    cursor.setPosition(int(start + text.trimmed().size()), QTextCursor::KeepAnchor);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.mergeCharFormat(bold);
}

} // namespace Globals
