/*
 * Tests RWfiles, which reads and writes named files in the folder held by its static sFilePath,
 * and the TextFile and RegularFile code beneath it. Text is written as UTF-8 and read back
 * exactly, decoded by a byte-order mark or else as Windows-1252. Anything that is no regular file,
 * or is larger than RegularFile::kMaxBytes, is refused, and a failed write leaves the old file and
 * no other entry behind. FakeMachine and ScriptedDialogs capture the reports, isReportOf matches
 * each by place and position, and each scripted Cancel answers one report. init points sFilePath
 * at one temporary folder, and cleanup empties it for the next test.
 */
#include "app/RWfiles.h"
#include "ReportCheck.h"
#include "app/TextFile.h"
#include "platform/Exceptions.h"
#include "platform/RegularFile.h"
#include "support/FakeMachine.h"
#include "support/FileBytes.h"
#include "support/HostileFiles.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using FileBytes::bytesOf;
using FileBytes::putBytes;

// The message of the IOException that work throws; empty when none.
template <typename Work>
QString failureOf(Work work)
{
    // Only IOException is caught, so any other exception still ends the test; a work that throws
    // nothing gives an empty string.
    try {
        work();
    } catch (const IOException &error) {
        return error.message();
    }
    return QString();
}

// Files may grow to a few bytes only while one of these lives; a larger
// write then fails as on a full disk, whoever the test runs as.
class FileSizeLimit
{
public:
    // SIGXFSZ is ignored before the limit is lowered: a write past the limit would otherwise end
    // the process by the signal's default action, where now it fails with an error. Only the soft
    // limit changes; the hard one stays as saved.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit goes back before the old handler does, so no large write can meet the low limit
    // while the default action is in force again.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousSignal);
    }
    // A copy would restore the saved limit and handler a second time.
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    // The limits and the SIGXFSZ handler that were in force before construction.
    rlimit m_previous{};
    void (*m_previousSignal)(int) = nullptr;
};

} // namespace

class TestRWfiles : public QObject
{
    Q_OBJECT

private:
    // Created once for the whole class; cleanup empties it between tests rather than replacing it.
    QTemporaryDir m_folder;

    QString pathOf(const QString &name) const { return QDir(m_folder.path()).filePath(name); }

    // Everything in the folder, pipes, devices and sockets included.
    QStringList entries() const
    {
        // Hidden and System are needed for broken links, pipes and sockets to be listed; sorting
        // by name makes the lists compare in a fixed order.
        return QDir(m_folder.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    }

private Q_SLOTS:
    // sFilePath is static, so every RWfiles made in a test reads and writes in this folder.
    void init()
    {
        QVERIFY(m_folder.isValid());
        RWfiles::sFilePath = m_folder.path();
    }

    void cleanup()
    {
        RWfiles::sFilePath.clear();
        // Owner rights come back first, because a row that made the folder read-only would
        // otherwise stop its entries from being removed.
        QFile::setPermissions(m_folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // A link to a folder goes, not what it leads to.
        for (const QString &name : entries())
            HostileFiles::remove(pathOf(name));
    }

    void writtenAndReadBackByteForByte_data()
    {
        QTest::addColumn<QString>("text");
        // Line ends of each kind are kept as given: the texts are compared byte for byte, so
        // neither side may convert them.
        QTest::newRow("empty") << QString();
        QTest::newRow("CR LF, final line end") << QStringLiteral("Name,Code\r\nSteel,1\r\n");
        QTest::newRow("CR LF, no final line end") << QStringLiteral("Name,Code\r\nSteel,1");
        QTest::newRow("mixed line ends") << QStringLiteral("a\rb\nc\r\n\r\n");
        QTest::newRow("beyond ASCII") << QStringLiteral("Größe µm – 5 €\n日本");
    }

    void writtenAndReadBackByteForByte()
    {
        QFETCH(QString, text);
        RWfiles files;
        QVERIFY(files.SaveFile(text, QStringLiteral("MatList.csv")));
        QCOMPARE(bytesOf(pathOf(QStringLiteral("MatList.csv"))), text.toUtf8());
        QCOMPARE(files.ReadFile(QStringLiteral("MatList.csv")), text);
        // FileExists is true after reading an existing file, even one that is empty.
        QVERIFY(files.FileExists);
    }

    void missingFileReadsEmptyAndCreatesNothing()
    {
        putBytes(pathOf(QStringLiteral("Arvelo.ini")), "{}");
        RWfiles files;
        files.ReadFile(QStringLiteral("Arvelo.ini"));
        // The first read sets FileExists, so the false after the second read shows that each read
        // sets it anew.
        QVERIFY(files.FileExists);

        QCOMPARE(files.ReadFile(QStringLiteral("MatList.csv")), QString());
        QVERIFY(!files.FileExists);
        // Reading a missing name leaves the folder holding only the file put there.
        QCOMPARE(QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("Arvelo.ini")});
    }

    void finalSeparatorMakesNoDifference()
    {
        // Written through the path with a final '/' and read through the one without, both must
        // name the same file.
        RWfiles::sFilePath = m_folder.path() + QLatin1Char('/');
        RWfiles files;
        QVERIFY(files.SaveFile(QStringLiteral("x"), QStringLiteral("Arvelo.ini")));
        RWfiles::sFilePath = m_folder.path();
        QCOMPARE(files.ReadFile(QStringLiteral("Arvelo.ini")), QStringLiteral("x"));
    }

    void shorterTextReplacesLongerFileWhole()
    {
        // 4098 bytes replaced by 2: the file must end after those 2, with no tail of the old
        // content.
        putBytes(pathOf(QStringLiteral("Arvelo.ini")), QByteArray(4096, 'x') + "\r\n");
        RWfiles files;
        QVERIFY(files.SaveFile(QStringLiteral("{}"), QStringLiteral("Arvelo.ini")));
        QCOMPARE(bytesOf(pathOf(QStringLiteral("Arvelo.ini"))), QByteArrayLiteral("{}"));
    }

    void byteOrderMarkDropped()
    {
        // Only the three-byte UTF-8 mark is dropped; the CR LF after the text stays.
        putBytes(pathOf(QStringLiteral("MatList.csv")), "\xEF\xBB\xBFName\r\n");
        RWfiles files;
        QCOMPARE(files.ReadFile(QStringLiteral("MatList.csv")), QStringLiteral("Name\r\n"));
    }

    // Nothing a file holds is lost in reading: a byte-order mark decides
    // UTF-8 or UTF-16, and text that is not valid UTF-8 was written in
    // Windows-1252, whose five undefined bytes keep their own values.
    void encodingDecidedByMarkElseWindows1252_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("UTF-8") << QByteArray("Gr\xC3\xB6\xC3\x9F" "e \xE2\x82\xAC") << QStringLiteral("Größe €");
        QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBFgeh\xC3\xA4rtet") << QStringLiteral("gehärtet");
        // The length is given because the bytes hold zeros. After the mark come five UTF-16 units,
        // N, ä, CR, LF and €, low byte first here and high byte first in the next row.
        QTest::newRow("UTF-16 LE mark") << QByteArray("\xFF\xFEN\0\xE4\0\r\0\n\0\xAC\x20", 12)
                                        << QStringLiteral("Nä\r\n€");
        QTest::newRow("UTF-16 BE mark") << QByteArray("\xFE\xFF\0N\0\xE4\0\r\0\n\x20\xAC", 12)
                                        << QStringLiteral("Nä\r\n€");
        // Byte E4 does not start valid UTF-8 here, so the whole file is read as Windows-1252, in
        // which it is ä.
        QTest::newRow("Windows-1252") << QByteArray("Edelstahl geh\xE4rtet,1.4301,193,215\r\n")
                                      << QStringLiteral("Edelstahl gehärtet,1.4301,193,215\r\n");
        // Bytes 80 to 9F are where Windows-1252 differs from Latin-1; the expected text gives the
        // characters they must become.
        QTest::newRow("Windows-1252 beyond Latin-1")
            << QByteArray("\x80 \x93x\x94 \x9F \x8A") << QStringLiteral("€ “x” Ÿ Š");
        // French text often holds a no-break space before ":" or a unit.
        QTest::newRow("no-break space") << QByteArray("Acier tremp\xE9\xA0: 25\xA0mm")
                                        << QStringLiteral("Acier tremp\u00E9\u00A0: 25\u00A0mm");
        QTest::newRow("undefined bytes kept")
            << QByteArray("\x81\x8D\x8F\x90\x9D")
            << QString(QList<QChar>{QChar(0x81), QChar(0x8D), QChar(0x8F), QChar(0x90), QChar(0x9D)}.data(), 5);
        // One invalid byte decides for the whole file: the valid pair C3 A4 then reads as the two
        // characters Ã and ¤.
        QTest::newRow("valid UTF-8 beside an invalid byte")
            << QByteArray("\xC3\xA4 \xE4") << QStringLiteral("Ã¤ ä");
        // A sequence cut off by the end of the file counts as invalid, so C3 alone reads as Ã.
        QTest::newRow("UTF-8 cut short at the end") << QByteArray("a\xC3") << QStringLiteral("aÃ");
        // A mark the text behind it does not follow reads as no mark.
        QTest::newRow("UTF-8 mark, an invalid byte behind it")
            << QByteArray("\xEF\xBB\xBF{\"Note\": \"\xA9\"}") << QStringLiteral("ï»¿{\"Note\": \"©\"}");
        // Five bytes cannot be UTF-16, so the mark is not taken as one, and every byte reads as
        // one Windows-1252 character, the zero included.
        QTest::newRow("UTF-16 mark, an odd byte at the end")
            << QByteArray("\xFF\xFEN\0A", 5) << QString(QList<QChar>{u'ÿ', u'þ', u'N', QChar(0), u'A'}.data(), 5);
        // D800 opens a surrogate pair that never closes, so the text is not UTF-16 and falls back
        // in the same way.
        QTest::newRow("UTF-16 mark, a lone surrogate")
            << QByteArray("\xFE\xFF\xD8\x00", 4) << QStringLiteral("þÿØ") + QChar(0);
    }

    void encodingDecidedByMarkElseWindows1252()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        putBytes(pathOf(QStringLiteral("MatList.csv")), bytes);
        RWfiles files;
        // The decoded text, whatever encoding the bytes had.
        QCOMPARE(files.ReadFile(QStringLiteral("MatList.csv")), text);
        // Written again, the text is UTF-8 without a mark.
        QVERIFY(files.SaveFile(text, QStringLiteral("MatList.csv")));
        QCOMPARE(bytesOf(pathOf(QStringLiteral("MatList.csv"))), text.toUtf8());
    }

    void failedWriteReportedOldContentSurvives_data()
    {
        QTest::addColumn<QString>("cause");
        // The position each report of RWfiles.SaveFile must carry: 10 where the folder stops the
        // write, 30 where the size limit does.
        QTest::addColumn<qint64>("position");
        QTest::newRow("read-only folder") << QStringLiteral("read-only") << qint64(10);
        QTest::newRow("disk full") << QStringLiteral("full") << qint64(30);
    }

    void failedWriteReportedOldContentSurvives()
    {
        QFETCH(QString, cause);
        QFETCH(qint64, position);
        // Root passes permission checks, so when the test runs as root only the size-limit row can
        // show a failure.
        if (cause == QStringLiteral("read-only") && geteuid() == 0)
            QSKIP("Permissions do not stop root; the disk-full row covers the failure.");
        const QByteArray old = "{\n    \"Language\": \"nl\"\n}\n";
        putBytes(pathOf(QStringLiteral("Arvelo.ini")), old);
        FakeMachine machine;
        ScriptedDialogs dialogs;
        // One Cancel for the one report the failed write must give.
        dialogs.click(kReportCancel);
        RWfiles files;
        const QString text = QStringLiteral("{ \"Language\": \"de\", \"FirstStart\": false }");
        // Starts true, so a branch that never saved would fail the check below.
        bool written = true;
        if (cause == QStringLiteral("read-only")) {
            // The owner may read and enter the folder but not write in it; Arvelo.ini keeps its
            // own rights.
            QVERIFY(QFile::setPermissions(m_folder.path(), QFile::ReadOwner | QFile::ExeOwner));
            written = files.SaveFile(text, QStringLiteral("Arvelo.ini"));
        } else {
            // With 16 bytes allowed, the 41 bytes of text cannot be written. The 25 old bytes
            // already in the file are not affected, and the limit lasts only through SaveFile.
            const FileSizeLimit limit(16);
            written = files.SaveFile(text, QStringLiteral("Arvelo.ini"));
        }
        QVERIFY(!written);
        QCOMPARE(dialogs.shown().size(), 1);
        QVERIFY2(isReportOf(dialogs.shown().at(0), QStringLiteral("RWfiles.SaveFile"), position),
                 qPrintable(dialogs.shown().at(0).text));
        // The old bytes are intact and, hidden entries included, nothing else was left in the
        // folder.
        QCOMPARE(bytesOf(pathOf(QStringLiteral("Arvelo.ini"))), old);
        QCOMPARE(QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("Arvelo.ini")});
    }

    void unreadableFileReportedAt20()
    {
        // A folder under the file's name cannot be read as text: the read gives empty text and one
        // report at position 20.
        QVERIFY(QDir(m_folder.path()).mkdir(QStringLiteral("Arvelo.ini")));
        FakeMachine machine;
        ScriptedDialogs dialogs;
        dialogs.click(kReportCancel);
        RWfiles files;
        QCOMPARE(files.ReadFile(QStringLiteral("Arvelo.ini")), QString());
        QCOMPARE(dialogs.shown().size(), 1);
        QVERIFY(isReportOf(dialogs.shown().at(0), QStringLiteral("RWfiles.ReadFile"), 20));
    }

    // What is no regular file, or is far larger than any of the program's,
    // is never opened: one report at the first reading, nothing at the
    // next, and no write replaces it for the rest of the run.
    void onlyRegularFilesWithinTheCapAreRead_data() { HostileFiles::addRows(); }

    void onlyRegularFilesWithinTheCapAreRead()
    {
        QFETCH(HostileFiles::Kind, kind);
        const QString path = pathOf(QStringLiteral("MatList.csv"));
        const HostileFiles::Placed hostile(kind, path);
        QVERIFY(hostile.made());
        FakeMachine machine;
        ScriptedDialogs dialogs;
        // Two Cancels: one for the first read's report and one for the refused save.
        dialogs.click(kReportCancel).click(kReportCancel);
        RWfiles files;

        QCOMPARE(files.ReadFile(QStringLiteral("MatList.csv")), QString());
        QCOMPARE(dialogs.shown().size(), 1);
        QVERIFY2(isReportOf(dialogs.shown().at(0), QStringLiteral("RWfiles.ReadFile"), 20),
                 qPrintable(dialogs.shown().at(0).text));
        // The refusal is remembered: the same name read again gives empty text with no second
        // report.
        QCOMPARE(files.ReadFile(QStringLiteral("MatList.csv")), QString());
        QCOMPARE(dialogs.shown().size(), 1);

        QVERIFY(!files.SaveFile(QStringLiteral("Name\r\n"), QStringLiteral("MatList.csv")));
        QCOMPARE(dialogs.shown().size(), 2);
        // The save is refused too, with its own report at position 10.
        QVERIFY2(isReportOf(dialogs.shown().at(1), QStringLiteral("RWfiles.SaveFile"), 10),
                 qPrintable(dialogs.shown().at(1).text));
        // Whatever was placed is unchanged, and nothing opened it to read.
        QCOMPARE(hostile.now(), hostile.asMade());
        QCOMPARE(hostile.readersSeen(), 0);
    }

    // The largest file read is 4 MiB; replaced by a regular file, a name
    // refused before reads again.
    void fileAtTheCapIsRead()
    {
        const QString path = pathOf(QStringLiteral("MatList.csv"));
        // A folder comes first, so the name is refused once before a regular file takes its place.
        QVERIFY(HostileFiles::make(HostileFiles::Kind::Folder, path));
        FakeMachine machine;
        ScriptedDialogs dialogs;
        dialogs.click(kReportCancel);
        RWfiles files;
        QCOMPARE(files.ReadFile(QStringLiteral("MatList.csv")), QString());
        QCOMPARE(dialogs.shown().size(), 1);

        HostileFiles::remove(path);
        // Exactly 4 MiB, 4194304 bytes, is at the cap and must be read whole, though the name was
        // refused before.
        const QByteArray full(4 * 1024 * 1024, 'x');
        putBytes(path, full);
        // Every byte is 'x', so the text read converts back to the same bytes.
        QCOMPARE(files.ReadFile(QStringLiteral("MatList.csv")).toLatin1(), full);
        QVERIFY(files.SaveFile(QStringLiteral("Name\r\n"), QStringLiteral("MatList.csv")));
        QCOMPARE(bytesOf(path), QByteArrayLiteral("Name\r\n"));
        // Neither the read nor the save added a report to the one the folder caused.
        QCOMPARE(dialogs.shown().size(), 1);
    }

    // A write replaces a regular file, or makes one where nothing is, and
    // nothing else, wherever the name's links lead: what lies there stays as
    // it was, the write is reported as failed, and nothing is left behind.
    void writesReplaceOnlyRegularFiles_data() { HostileFiles::addRows(); }

    void writesReplaceOnlyRegularFiles()
    {
        QFETCH(HostileFiles::Kind, kind);
        const QString path = pathOf(QStringLiteral("MatList.csv"));
        const HostileFiles::Placed hostile(kind, path);
        QVERIFY(hostile.made());
        const QStringList before = entries();
        // Only the regular file over 4 MiB may be replaced: it is too large to read, yet a write
        // may replace it.
        const bool regular = kind == HostileFiles::Kind::OverFourMiB;
        FakeMachine machine;
        ScriptedDialogs dialogs;
        if (!regular)
            dialogs.click(kReportCancel);
        RWfiles files;

        QCOMPARE(files.SaveFile(QStringLiteral("Name\r\n"), QStringLiteral("MatList.csv")), regular);
        if (regular) {
            QVERIFY(dialogs.shown().isEmpty());
            QCOMPARE(bytesOf(path), QByteArrayLiteral("Name\r\n"));
        } else {
            QCOMPARE(dialogs.shown().size(), 1);
            QVERIFY2(isReportOf(dialogs.shown().at(0), QStringLiteral("RWfiles.SaveFile"), 10),
                     qPrintable(dialogs.shown().at(0).text));
            // TextFile::write is called directly to see the message that RWfiles turns into its
            // report.
            QCOMPARE(failureOf([&] { TextFile::write(path, QStringLiteral("Name\r\n")); }),
                     QStringLiteral("\"%1\" is no regular file, so it is not replaced.").arg(path));
            QCOMPARE(hostile.now(), hostile.asMade());
        }
        // The same entries as before the write, so no temporary file is left.
        QCOMPARE(entries(), before);
        QCOMPARE(hostile.readersSeen(), 0);
    }

    // The name is judged again as the file is put in place.
    void nameGivenToAPipeWhileWritingIsLeftAlone()
    {
        const QString path = pathOf(QStringLiteral("MatList.csv"));
        {
            // The writer exists before the pipe does, so the name must be judged again when the
            // file is put in place, not only when writing began.
            TextFile::Writer writer(path);
            // mkfifo returns 0 when the pipe was made; 0600 gives the owner read and write rights.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            QVERIFY_THROWS_EXCEPTION(IOException, writer.writeAll(QStringLiteral("Name\r\n")));
        }
        // The writer was destroyed at the end of the block, and the name still leads to the pipe,
        // with no other entry beside it.
        QCOMPARE(HostileFiles::describe(path), QStringLiteral("pipe"));
        QCOMPARE(entries(), QStringList{QStringLiteral("MatList.csv")});
    }

    // A file that grows past the cap while it is read is refused under its
    // own name: reported once, and not written over, though it goes on
    // growing.
    void fileGrownWhileReadRefusedUnderItsName()
    {
        const QString path = pathOf(QStringLiteral("MatList.csv"));
        putBytes(path, "Name\r\n");
        // Opened while the file holds 6 bytes; appending kMaxBytes then makes it 4194310 bytes,
        // past the cap, before it is read.
        RegularFile file(path);
        putBytes(path, QByteArray(RegularFile::kMaxBytes, 'x'), QIODevice::Append);
        QCOMPARE(failureOf([&] { file.readAll(); }),
                 QStringLiteral("\"%1\" has grown larger than 4194304 bytes, so it is not read.").arg(path));
        // More is appended after the refusal, so grown records the file as it now stands and later
        // shows that no write touched it.
        putBytes(path, "Steel\r\n", QIODevice::Append);
        const QString grown = HostileFiles::describe(path);
        FakeMachine machine;
        ScriptedDialogs dialogs;
        dialogs.click(kReportCancel);
        RWfiles files;

        // The refusal made through file holds for a new RWfiles: the read gives empty text without
        // any report.
        QCOMPARE(files.ReadFile(QStringLiteral("MatList.csv")), QString());
        QVERIFY(dialogs.shown().isEmpty());
        // The save is refused and gives the one report expected.
        QVERIFY(!files.SaveFile(QStringLiteral("Name\r\n"), QStringLiteral("MatList.csv")));
        QCOMPARE(dialogs.shown().size(), 1);
        QCOMPARE(failureOf([&] { TextFile::write(path, QStringLiteral("Name\r\n")); }),
                 QStringLiteral("\"%1\" was not read, so it is not replaced.").arg(path));
        QCOMPARE(HostileFiles::describe(path), grown);
    }

    // A read that fails after the file was opened names the file.
    void failedReadNamesTheFile()
    {
        // Reading a process's own memory at its start fails, with nothing
        // read and nothing changed.
        const QString path = pathOf(QStringLiteral("MatList.csv"));
        // The link leads to the memory of whichever process reads it, here the test itself.
        // Opening succeeds and only the read fails, so the report carries position 30 rather than
        // 20.
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), path));
        FakeMachine machine;
        ScriptedDialogs dialogs;
        dialogs.click(kReportCancel);
        RWfiles files;

        QCOMPARE(files.ReadFile(QStringLiteral("MatList.csv")), QString());
        QCOMPARE(dialogs.shown().size(), 1);
        QVERIFY2(isReportOf(dialogs.shown().at(0), QStringLiteral("RWfiles.ReadFile"), 30),
                 qPrintable(dialogs.shown().at(0).text));
        // The text after the prefix comes from the system, so only the start is compared.
        const QString failure = failureOf([&] { TextFile::read(path); });
        QVERIFY2(failure.startsWith(QStringLiteral("Cannot read \"%1\": ").arg(path)), qPrintable(failure));
    }

    // No file is written that the program would refuse to read: the old one
    // stays as it was and the write is reported as failed.
    void neverWritesWhatItWouldNotRead_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("written");
        // cap is 4194304 bytes. At the cap the text is written; one character over, it is not.
        // 2097153 copies of é, two UTF-8 bytes each, make 4194306 bytes, over the cap although the
        // text has fewer characters.
        const qsizetype cap = RegularFile::kMaxBytes;
        QTest::newRow("at the cap") << QString(cap, QLatin1Char('x')) << true;
        QTest::newRow("one byte over") << QString(cap + 1, QLatin1Char('x')) << false;
        QTest::newRow("over only as UTF-8") << QString(cap / 2 + 1, QChar(0xE9)) << false;
    }

    void neverWritesWhatItWouldNotRead()
    {
        QFETCH(QString, text);
        QFETCH(bool, written);
        const QByteArray old = "Name\r\nSteel\r\n";
        putBytes(pathOf(QStringLiteral("MatList.csv")), old);
        FakeMachine machine;
        ScriptedDialogs dialogs;
        // A report, and so a Cancel, comes only when the write is refused.
        if (!written)
            dialogs.click(kReportCancel);
        RWfiles files;

        QCOMPARE(files.SaveFile(text, QStringLiteral("MatList.csv")), written);
        if (written) {
            // Text written at the cap is read back whole, so the write and the read agree on the
            // limit.
            QCOMPARE(files.ReadFile(QStringLiteral("MatList.csv")), text);
            QVERIFY(dialogs.shown().isEmpty());
        } else {
            QCOMPARE(dialogs.shown().size(), 1);
            QVERIFY2(isReportOf(dialogs.shown().at(0), QStringLiteral("RWfiles.SaveFile"), 30),
                     qPrintable(dialogs.shown().at(0).text));
            // A refused write leaves the 13 old bytes as they were.
            QCOMPARE(bytesOf(pathOf(QStringLiteral("MatList.csv"))), old);
        }
        QCOMPARE(entries(), QStringList{QStringLiteral("MatList.csv")});
    }

    void emptyFolderIsNeverTheWorkingDirectory()
    {
        QTemporaryDir working;
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(working.path()));
        putBytes(QDir(working.path()).filePath(QStringLiteral("Arvelo.ini")), "{\"Language\": \"nl\"}");
        // sFilePath is empty while the current directory holds Arvelo.ini: RWfiles must not fall
        // back to that directory.
        RWfiles::sFilePath.clear();
        FakeMachine machine;
        ScriptedDialogs dialogs;
        dialogs.click(kReportCancel);
        RWfiles files;

        // The read gives empty text, FileExists false and no report, as for a missing file.
        QCOMPARE(files.ReadFile(QStringLiteral("Arvelo.ini")), QString());
        QVERIFY(!files.FileExists);
        QVERIFY(dialogs.shown().isEmpty());
        // The save fails, with a report at position 0 that is checked below.
        QVERIFY(!files.SaveFile(QStringLiteral("{}"), QStringLiteral("Arvelo.ini")));

        // The old current directory comes back before any check, so a failing check cannot leave
        // the process in a folder that is removed when working goes out of scope.
        QDir::setCurrent(before);
        QCOMPARE(dialogs.shown().size(), 1);
        QVERIFY(isReportOf(dialogs.shown().at(0), QStringLiteral("RWfiles.SaveFile"), 0));
        // The file in the working directory keeps its content.
        QCOMPARE(bytesOf(QDir(working.path()).filePath(QStringLiteral("Arvelo.ini"))),
                 QByteArrayLiteral("{\"Language\": \"nl\"}"));
    }

    void moveFileOld()
    {
        QTemporaryDir newFolder;
        putBytes(pathOf(QStringLiteral("MatList.csv")), "Name\r\n");
        RWfiles files;
        // The source folder is given with a final '/'; the file leaves it and appears in newFolder
        // with its bytes.
        files.MoveFileOld(m_folder.path() + QLatin1Char('/'), newFolder.path(), QStringLiteral("MatList.csv"));
        QVERIFY(!QFile::exists(pathOf(QStringLiteral("MatList.csv"))));
        QCOMPARE(bytesOf(QDir(newFolder.path()).filePath(QStringLiteral("MatList.csv"))), QByteArrayLiteral("Name\r\n"));
        // Nothing to move is no error.
        files.MoveFileOld(m_folder.path() + QLatin1Char('/'), newFolder.path(), QStringLiteral("Arvelo.ini"));
    }
};

// QTEST_MAIN, unlike the GUI-less variant, makes an application object that can hold dialogs such
// as the reports.
QTEST_MAIN(TestRWfiles)
#include "tst_rwfiles.moc"
