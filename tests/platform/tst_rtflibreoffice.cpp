/*
 * Writes a QTextDocument with RtfWriter and checks the result through an external reader.
 * LibreOffice, run headless, converts the saved RTF to UTF-8 text and to HTML. The text must come
 * back exactly, and the bold runs found in the HTML must be the three titles in order.
 * initTestCase finds soffice and a temporary folder, which holds the RTF, the converted files and
 * a private LibreOffice profile. convert is the only place the process runs.
 */
#include "platform/RtfWriter.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QtTest>

// A saved document as a word processor reads it: LibreOffice, headless,
// turns the RTF into plain text and into HTML, and finds the text and the
// bold runs the program wrote. Without LibreOffice this test fails: the
// test command installs it (libreoffice-writer-nogui).
namespace {

// Each conversion gets this long; a first start builds the profile.
constexpr int kConversionMs = 75000;

const QString kEmoji = QString::fromUtf8("\xF0\x9F\x98\x80");

QString documentText()
{
    return QString::fromUtf8("Material:\n"
                             "Acier tremp\xC3\xA9 {\\rtf1 x} a\\b\n"
                             "\tE\t= 210 GPa\n"
                             "Input:\n"
                             "Price: 5 \xE2\x82\xAC ")
        + kEmoji
        + QString::fromUtf8("\n"
                            "\n"
                            "Results:\n"
                            "Stra\xC3\x9F" "e Material: plain\n"
                            "Arvelo - 2.2.0 ");
}

const QStringList kTitles{QStringLiteral("Material:"), QStringLiteral("Input:"), QStringLiteral("Results:")};

} // namespace

class TestRtfLibreOffice : public QObject
{
    Q_OBJECT

private:
    // Holds document.rtf, each converted document.<extension> and the LibreOffice profile, and
    // lives as long as the test object.
    QTemporaryDir m_dir;
    // Path of soffice as found on PATH; initTestCase fails the test when it is empty.
    QString m_soffice;

    // Converts the file into the format; the converted file's bytes.
    QByteArray convert(const QString &rtfPath, const QString &format, const QString &extension)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        // A profile of its own inside the temporary folder keeps the conversion apart from any
        // user's settings or running instance; it is passed as a file URL. The output goes to the
        // same folder, named after the input's base name.
        process.start(m_soffice,
                      {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("profile"))).toString(),
                       QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
                       format, QStringLiteral("--outdir"), m_dir.path(), rtfPath});
        if (!process.waitForFinished(kConversionMs)) {
            // On a time-out the process is killed and given five more seconds to end. The empty
            // result then makes the caller's check fail.
            process.kill();
            process.waitForFinished(5000);
            qWarning("soffice did not finish in %d ms: %s", kConversionMs, process.readAll().constData());
            return {};
        }
        QFile out(m_dir.filePath(QStringLiteral("document.") + extension));
        // Because the channels are merged, readAll in the warning shows both the standard output
        // and the error output of soffice.
        if (process.exitCode() != 0 || !out.open(QIODevice::ReadOnly)) {
            qWarning("soffice failed (%d): %s", process.exitCode(), process.readAll().constData());
            return {};
        }
        return out.readAll();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        QVERIFY2(!m_soffice.isEmpty(),
                 "soffice is missing: install libreoffice-writer-nogui (scripts/install-deps.sh does)");
    }

    void readBack()
    {
        QTextDocument document;
        document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 12));
        QTextCursor cursor(&document);
        cursor.insertText(documentText());
        for (const QString &title : kTitles) {
            // Each title is made bold at its first occurrence in the text.
            const int start = int(documentText().indexOf(title));
            cursor.setPosition(start);
            cursor.setPosition(start + int(title.size()), QTextCursor::KeepAnchor);
            QTextCharFormat bold;
            bold.setFontWeight(QFont::Bold);
            cursor.mergeCharFormat(bold);
        }

        const QString rtfPath = m_dir.filePath(QStringLiteral("document.rtf"));
        {
            QFile file(rtfPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // tst_rtfwriter checks that the writer's output is pure ASCII, so converting it to
            // Latin-1 keeps it byte for byte.
            file.write(RtfWriter::fromDocument(document).toLatin1());
        }
        // A copy beside the test, to be looked at.
        QFile::remove(QCoreApplication::applicationDirPath() + QStringLiteral("/rtfwriter-sample.rtf"));
        // QFile::copy does not overwrite an existing file, hence the remove first. The copy's
        // result does not affect the test.
        QFile::copy(rtfPath, QCoreApplication::applicationDirPath() + QStringLiteral("/rtfwriter-sample.rtf"));

        const QByteArray text = convert(rtfPath, QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("txt"));
        QVERIFY(!text.isEmpty());
        QString read = QString::fromUtf8(text);
        // The UTF-8 text export may begin with a byte order mark and end its lines with CR LF.
        // Both are normalised before comparing, and the export adds one final line end.
        if (read.startsWith(QChar(0xFEFF)))
            read.remove(0, 1);
        read.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QCOMPARE(read, documentText() + QLatin1Char('\n'));

        const QByteArray html = convert(rtfPath, QStringLiteral("html"), QStringLiteral("html"));
        QVERIFY(!html.isEmpty());
        // The pattern is non-greedy and matches across line ends, so each bold element is captured
        // on its own even when the HTML wraps it. fromHtml resolves entities, and trimmed drops
        // the surrounding whitespace.
        static const QRegularExpression boldRun(QStringLiteral("<b>(.*?)</b>"),
                                                QRegularExpression::DotMatchesEverythingOption);
        QStringList boldRuns;
        for (const QRegularExpressionMatch &match : boldRun.globalMatch(QString::fromUtf8(html)))
            boldRuns.append(QTextDocumentFragment::fromHtml(match.captured(1)).toPlainText().trimmed());
        QCOMPARE(boldRuns, kTitles);
    }
};

QTEST_MAIN(TestRtfLibreOffice)
#include "tst_rtflibreoffice.moc"
