// The translation files as they ship: beside the program in the build tree,
// held against the list of every localised key with its English text.

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

namespace {

// The four language codes checked. For each, shipped() names a file translations/<code>.json, and
// all three language tests loop over this list. English is not in it: its texts come from the key
// list.
const QStringList kLanguages{QStringLiteral("nl"), QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};

// Reads a whole file as one JSON object. On failure it writes a message naming the path into
// *problem and returns an empty object. On success *problem is left untouched, so each caller
// passes an empty string, checks that it stays empty, and must not pass null.
QJsonObject readObject(const QString &path, QString *problem)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *problem = path + QStringLiteral(": cannot be read");
        return {};
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // A file that parses but holds an array or a scalar is refused as well, with the same message
    // naming the path.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        *problem = path + QStringLiteral(": not a JSON object: ") + error.errorString();
        return {};
    }
    return document.object();
}

QString shipped(const QString &code)
{
    // ARVELO_BUILD_DIR is a compile-time definition, so for "de" this gives <build
    // dir>/translations/de.json.
    return QDir(QStringLiteral(ARVELO_BUILD_DIR)).filePath(QStringLiteral("translations/%1.json").arg(code));
}

// Counts spaces only, not tabs. For an all-blank line of three spaces this gives 3, and so does
// trailingBlanks.
int leadingBlanks(QStringView line)
{
    int n = 0;
    while (n < line.size() && line.at(n) == QLatin1Char(' '))
        ++n;
    return n;
}

int trailingBlanks(QStringView line)
{
    int n = 0;
    // Walks back from the last character. The bound n < size stops an all-blank line from reading
    // past its start.
    while (n < line.size() && line.at(line.size() - 1 - n) == QLatin1Char(' '))
        ++n;
    return n;
}

// The mail addresses, web addresses and host names a text names.
QStringList addressesIn(const QString &text)
{
    // Static, so the pattern is compiled once across every call. It has three alternatives:
    // name@host with at least one dot part, an http or https link up to a blank or comma, and a
    // www host name starting at a word boundary.
    static const QRegularExpression address(
        QStringLiteral(R"([\w.+-]+@[\w-]+(\.[\w-]+)+|https?://[^\s,]+|\bwww(\.[\w-]+)+)"));
    QStringList found;
    for (auto it = address.globalMatch(text); it.hasNext();)
        found.append(it.next().captured(0));
    return found;
}

// What each line of a text must keep whatever the language: its blanks at
// either end; the number of lines is the number of entries.
struct LineShape
{
    int leading = 0;
    int trailing = 0;
    bool empty = false;
    // The defaulted == compares all three fields. eachLanguage relies on this to hold each line of
    // a translation against the English one.
    friend bool operator==(const LineShape &, const LineShape &) = default;
};

QList<LineShape> shapeOf(const QString &text)
{
    QList<LineShape> shape;
    // Splits on CR only, since CR is the line break in these texts. A text without CR gives one
    // shape. "a\r\rb" gives three, the middle one empty, and a trailing CR adds a last empty
    // shape.
    for (const QStringView line : QStringView(text).split(QLatin1Char('\r')))
        shape.append({leadingBlanks(line), trailingBlanks(line), line.isEmpty()});
    return shape;
}

QString describe(const QList<LineShape> &shape)
{
    QStringList parts;
    for (const LineShape &line : shape)
        parts.append(line.empty ? QStringLiteral("empty")
                                : QStringLiteral("%1<>%2").arg(line.leading).arg(line.trailing));
    // For example, "  Go\r" splits into "  Go" and "", giving "2 lines [2<>0 empty]".
    return QStringLiteral("%1 lines [%2]").arg(shape.size()).arg(parts.join(QLatin1Char(' ')));
}

} // namespace

// m_english, the English key list, is read once in initTestCase and used by every later test; if
// it fails to load, the other tests do not run.
class TestTranslations : public QObject
{
    Q_OBJECT

    QJsonObject m_english;

private Q_SLOTS:
    void initTestCase()
    {
        QString problem;
        // ARVELO_KEY_LIST is a compile-time path to the object of every key with its English text.
        m_english = readObject(QStringLiteral(ARVELO_KEY_LIST), &problem);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // A list that parses but holds 50 keys or fewer fails here, before any language is
        // compared against it.
        QVERIFY(m_english.size() > 50);
    }

    void eachLanguage_data()
    {
        QTest::addColumn<QString>("code");
        // One row per language, tagged with its code, so a failure names the language.
        for (const QString &code : kLanguages)
            QTest::newRow(qPrintable(code)) << code;
    }

    // Every key of the program and no other, each a text of its own.
    void eachLanguage()
    {
        QFETCH(QString, code);
        QString problem;
        const QJsonObject texts = readObject(shipped(code), &problem);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));

        QStringList missing;
        // Keys are checked in both directions: missing ones first, then ones not in the list. Each
        // check gathers every offender before failing, so one run reports them all.
        for (const QString &key : m_english.keys()) {
            if (!texts.contains(key))
                missing.append(key);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not translated: ") + missing.join(QStringLiteral(", "))));
        QStringList unknown;
        for (const QString &key : texts.keys()) {
            if (!m_english.contains(key))
                unknown.append(key);
        }
        QVERIFY2(unknown.isEmpty(), qPrintable(QStringLiteral("no such key: ") + unknown.join(QStringLiteral(", "))));

        for (auto it = texts.begin(); it != texts.end(); ++it) {
            const QString where = code + QLatin1Char(' ') + it.key();
            QVERIFY2(it.value().isString(), qPrintable(where + QStringLiteral(": not a text")));
            const QString text = it.value().toString();
            const QString english = m_english.value(it.key()).toString();
            // A text of only blanks counts as empty.
            QVERIFY2(!text.trimmed().isEmpty(), qPrintable(where + QStringLiteral(": empty")));
            // The program shows CR as a line break; a LF or tab would be a
            // fault of the file.
            QVERIFY2(!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\t')),
                     qPrintable(where + QStringLiteral(": LF or tab")));
            // The shapes must match line for line. For example, English "Save " against
            // "Speichern" fails with "1 lines [0<>0], English 1 lines [0<>1]".
            const QList<LineShape> want = shapeOf(english);
            const QList<LineShape> have = shapeOf(text);
            QVERIFY2(have == want, qPrintable(where + QStringLiteral(": ") + describe(have)
                                             + QStringLiteral(", English ") + describe(want)));
            // The count of '&' must match exactly, so dropping or doubling one fails.
            QCOMPARE(text.count(QLatin1Char('&')), english.count(QLatin1Char('&')));
            // Every address in the English text must appear verbatim. The count check below then
            // stops a translation from adding another.
            for (const QString &address : addressesIn(english))
                QVERIFY2(text.contains(address), qPrintable(where + QStringLiteral(" lacks ") + address));
            QCOMPARE(addressesIn(text).size(), addressesIn(english).size());
        }
    }

    // Each language's own name in every language, so the language menu
    // reads the same whatever is chosen.
    void languageNames_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        QTest::newRow("English") << "MyBaseWindow.kEnglish" << "English";
        QTest::newRow("German") << "MyBaseWindow.kGerman" << "Deutsch";
        QTest::newRow("French") << "MyBaseWindow.kFrench" << QString::fromUtf8("Français");
        QTest::newRow("Dutch") << "MyBaseWindow.kDutch" << "Nederlands";
        QTest::newRow("Spanish") << "ArveloMain.kEspagnol" << QString::fromUtf8("Español");
    }

    void languageNames()
    {
        QFETCH(QString, key);
        QFETCH(QString, name);
        // Each file must carry the exact name, so fr.json's MyBaseWindow.kGerman must read
        // "Deutsch". A missing key gives an empty string and fails as a mismatch.
        for (const QString &code : kLanguages) {
            QString problem;
            const QJsonObject texts = readObject(shipped(code), &problem);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            QCOMPARE(texts.value(key).toString(), name);
        }
    }

    // The header line of the materials file stays one line of the same
    // fields, whatever the language.
    void materialsFileHeader()
    {
        const QString key = QStringLiteral("EditMaterial.kFirstMaterialLine");
        // Fields are counted by a plain comma split, ignoring any quoting, and English must give
        // 7.
        const qsizetype fields = m_english.value(key).toString().split(QLatin1Char(',')).size();
        QCOMPARE(fields, 7);
        for (const QString &code : kLanguages) {
            QString problem;
            const QJsonObject texts = readObject(shipped(code), &problem);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            const QString header = texts.value(key).toString();
            // No CR, so the header stays a single line.
            QVERIFY2(!header.contains(QLatin1Char('\r')), qPrintable(code));
            QCOMPARE(header.split(QLatin1Char(',')).size(), fields);
            // With no double quote anywhere, the plain comma split above is the real field count.
            QVERIFY(!header.contains(QLatin1Char('"')));
        }
    }
};

// GUI-less main: only JSON files are read, and no widget is made.
QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
