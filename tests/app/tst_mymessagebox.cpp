/*
 * Checks MyMessageBox::ShowMsg in its three forms. The first takes the message, icon name and
 * action caption; the second adds nullptr to get a "Don't show again" button; the third adds a
 * flag for a second button and its caption and returns "Yes" or the cancel answer. ScriptedDialogs
 * queues the answers to the boxes in order and records what each shown box held. Button captions
 * follow the box's Language, read from translation files in the folder given to Localised.
 */
#include "app/MyMessageBox.h"
#include "platform/Localised.h"
#include "support/FakeMachine.h"
#include "support/ScriptedDialogs.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kOk = QStringLiteral("OK");

} // namespace

class TestMyMessageBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Puts back the translations folder and default locale that captionsInTheBoxLanguage changes,
    // so that later slots see English captions.
    void cleanup()
    {
        Localised::setTranslationsFolder(QString());
        QLocale::setDefault(QLocale::c());
    }

    void iconByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QMessageBox::Icon>("icon");
        // Only the exact names map to icons; "None" gives no icon.
        QTest::newRow("caution") << QStringLiteral("CautionIcon") << QMessageBox::Warning;
        QTest::newRow("question") << QStringLiteral("QuestionIcon") << QMessageBox::Question;
        QTest::newRow("stop") << QStringLiteral("StopIcon") << QMessageBox::Critical;
        QTest::newRow("note") << QStringLiteral("NoteIcon") << QMessageBox::Information;
        QTest::newRow("none") << QStringLiteral("None") << QMessageBox::NoIcon;
        // A misspelt, differently cased or empty name falls back to Information rather than
        // failing.
        QTest::newRow("misspelt") << QStringLiteral("CautonIcon") << QMessageBox::Information;
        QTest::newRow("other case") << QStringLiteral("cautionicon") << QMessageBox::Information;
        QTest::newRow("empty") << QString() << QMessageBox::Information;
    }

    void iconByName()
    {
        QFETCH(QString, name);
        QFETCH(QMessageBox::Icon, icon);
        ScriptedDialogs dialogs;
        dialogs.click(kOk);
        MyMessageBox box;
        box.ShowMsg(QStringLiteral("Material saved."), name, kOk);
        QCOMPARE(dialogs.shown().size(), 1);
        const ShownDialog &shown = dialogs.shown().at(0);
        QCOMPARE(shown.icon, icon);
        QCOMPARE(shown.text, QStringLiteral("Material saved."));
        QCOMPARE(shown.buttons, QStringList{kOk});
        QCOMPARE(shown.title, QString());
    }

    void messageIsPlainText()
    {
        ScriptedDialogs dialogs;
        Qt::TextFormat format = Qt::RichText;
        // The answer reads the format from the live box, then rejects it to close it.
        dialogs.answer([&format](QDialog &dialog) {
            format = static_cast<QMessageBox &>(dialog).textFormat();
            dialog.reject();
            return dialog.result();
        });
        MyMessageBox box;
        box.ShowMsg(QStringLiteral("<b>D1</b> is missing"), QStringLiteral("NoteIcon"), kOk);
        // Markup in the message is shown literally, tags and all.
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(dialogs.shown().at(0).text, QStringLiteral("<b>D1</b> is missing"));
    }

    void question_data()
    {
        QTest::addColumn<bool>("showSecond");
        QTest::addColumn<QString>("secondCaption");
        QTest::addColumn<QString>("press"); // a caption, or "<escape>", "<close>"
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("answer");

        const QString mail = QStringLiteral("Mail example.org");
        const QString cancel = QStringLiteral("Cancel");
        const QString yes = QStringLiteral("Yes");
        // The first button answers "Yes" whatever its caption says.
        QTest::newRow("action of any caption") << true << QString() << mail << QStringList{mail, cancel} << yes;
        QTest::newRow("default second caption") << true << QString() << cancel << QStringList{mail, cancel}
                                                << cancel;
        // The second button answers "Cancel" even when it is captioned otherwise.
        QTest::newRow("own second caption answers Cancel")
            << true << QStringLiteral("Later") << QStringLiteral("Later") << QStringList{mail, QStringLiteral("Later")}
            << cancel;
        QTest::newRow("one button") << false << QString() << kOk << QStringList{kOk} << yes;
        // Escape and the close box answer Cancel, even when the box has no Cancel button.
        QTest::newRow("escape") << true << QString() << QStringLiteral("<escape>") << QStringList{kOk, cancel}
                                << cancel;
        QTest::newRow("escape, one button") << false << QString() << QStringLiteral("<escape>") << QStringList{kOk}
                                            << cancel;
        QTest::newRow("close box") << true << QString() << QStringLiteral("<close>") << QStringList{kOk, cancel}
                                   << cancel;
    }

    void question()
    {
        QFETCH(bool, showSecond);
        QFETCH(QString, secondCaption);
        QFETCH(QString, press);
        QFETCH(QStringList, buttons);
        QFETCH(QString, answer);

        ScriptedDialogs dialogs;
        if (press == QStringLiteral("<escape>"))
            dialogs.escape();
        else if (press == QStringLiteral("<close>"))
            dialogs.answer([](QDialog &dialog) {
                dialog.close();
                return dialog.result();
            });
        else
            dialogs.click(press);
        MyMessageBox box;
        // The action caption is the first expected button, so the escape and close rows use OK.
        const QString caption = buttons.first();
        QCOMPARE(box.ShowMsg(QStringLiteral("Open the download page?"), QStringLiteral("QuestionIcon"), caption,
                             showSecond, secondCaption),
                 answer);
        QCOMPARE(dialogs.shown().at(0).buttons, buttons);
        QCOMPARE(dialogs.shown().at(0).icon, QMessageBox::Question);
    }

    void dontShowAgainSilencesOnlyItsForm()
    {
        ScriptedDialogs dialogs;
        MyMessageBox box;
        const QString message = QStringLiteral("The list is sorted by name.");
        const QStringList buttons{kOk, QStringLiteral("Don't show again")};

        // Neither the action button nor Escape silences the box.
        dialogs.click(kOk).escape().reject();
        // The three queued answers are used one per showing, in order.
        for (int i = 0; i < 3; ++i)
            box.ShowMsg(message, QStringLiteral("NoteIcon"), kOk, nullptr);
        QCOMPARE(dialogs.shown().size(), 3);
        QCOMPARE(dialogs.shown().at(0).buttons, buttons);

        dialogs.click(QStringLiteral("Don't show again"));
        // This showing is answered with Don't show again, so the next call of the same form shows
        // nothing and the count stays at 4.
        box.ShowMsg(message, QStringLiteral("NoteIcon"), kOk, nullptr);
        box.ShowMsg(message, QStringLiteral("NoteIcon"), kOk, nullptr);
        QCOMPARE(dialogs.shown().size(), 4);

        // The other forms of the same box still show; a new box starts afresh.
        dialogs.click(kOk).click(kOk).click(kOk);
        box.ShowMsg(message, QStringLiteral("NoteIcon"), kOk);
        // The five-argument form without a second button answers "Yes" for the action button.
        QCOMPARE(box.ShowMsg(message, QStringLiteral("NoteIcon"), kOk, false, QString()), QStringLiteral("Yes"));
        MyMessageBox other;
        other.ShowMsg(message, QStringLiteral("NoteIcon"), kOk, nullptr);
        // Four earlier showings plus these three make 7; only the silenced form of the first box
        // was skipped.
        QCOMPARE(dialogs.shown().size(), 7);
    }

    void captionsInTheBoxLanguage()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QFile nl(folder.filePath(QStringLiteral("nl.json")));
        QVERIFY(nl.open(QIODevice::WriteOnly));
        // Translations are looked up by keys of the form class.constant, in a file named after the
        // language.
        nl.write(R"({"MyMessageBox.kCancel": "Annuleren",
                     "MyMessageBox.kDontShowAgain": "Niet meer tonen"})");
        nl.close();
        Localised::setTranslationsFolder(folder.path());

        ScriptedDialogs dialogs;
        // Four answers, one per showing below: Annuleren for the question, a reject for the box
        // with Don't show again, then OK twice.
        dialogs.click(QStringLiteral("Annuleren")).reject().click(kOk).click(kOk);
        MyMessageBox box;
        box.Language = QStringLiteral("nl");
        // The second button's answer comes back in the box's language, not as "Cancel".
        QCOMPARE(box.ShowMsg(QStringLiteral("?"), QStringLiteral("QuestionIcon"), kOk, true, QString()),
                 QStringLiteral("Annuleren"));
        box.ShowMsg(QStringLiteral("!"), QStringLiteral("NoteIcon"), kOk, nullptr);
        QCOMPARE(dialogs.shown().at(1).buttons, (QStringList{kOk, QStringLiteral("Niet meer tonen")}));

        // Never set: the default locale's language; English for any other.
        MyMessageBox unset;
        QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
        // unset was made before the default locale became Dutch, so the language is found when the
        // box is shown, not when it is made.
        unset.ShowMsg(QStringLiteral("!"), QStringLiteral("NoteIcon"), kOk, nullptr);
        QCOMPARE(dialogs.shown().at(2).buttons, (QStringList{kOk, QStringLiteral("Niet meer tonen")}));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        MyMessageBox german;
        // German has no translation file in the folder, so the captions stay English.
        german.ShowMsg(QStringLiteral("!"), QStringLiteral("NoteIcon"), kOk, nullptr);
        QCOMPARE(dialogs.shown().at(3).buttons, (QStringList{kOk, QStringLiteral("Don't show again")}));
    }

    void failureIsReportedAtItsPosition_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("positionLine");
        QTest::newRow("form 1") << 1 << QStringLiteral("Position: 30\n");
        QTest::newRow("form 2") << 2 << QStringLiteral("Position: 30\n");
        QTest::newRow("form 3") << 3 << QStringLiteral("Position: 20\n");
    }

    void failureIsReportedAtItsPosition()
    {
        QFETCH(int, form);
        QFETCH(QString, positionLine);
        FakeMachine machine;
        ScriptedDialogs dialogs;
        // The first box fails with an error, and the report of it is a second box, answered with
        // Cancel.
        dialogs.throwError().click(QStringLiteral("Cancel"));
        MyMessageBox box;
        const QString message = QStringLiteral("Saved.");
        // Form 2 must return an empty string when its showing fails.
        if (form == 1)
            box.ShowMsg(message, QStringLiteral("NoteIcon"), kOk, nullptr);
        else if (form == 2)
            QCOMPARE(box.ShowMsg(message, QStringLiteral("NoteIcon"), kOk, true, QString()), QString());
        else
            box.ShowMsg(message, QStringLiteral("NoteIcon"), kOk);

        QCOMPARE(dialogs.shown().size(), 2);
        const QString report = dialogs.shown().at(1).text;
        // The report begins with the exception type and the method name, the same for all three
        // forms.
        QVERIFY(report.startsWith(
            QStringLiteral("An exception of type RuntimeException in:\n'MyMessageBox.ShowMsg' was caught.\n")));
        // Its last line gives the position, which is what tells the forms apart.
        QVERIFY2(report.endsWith(positionLine), qPrintable(report));
    }
};

QTEST_MAIN(TestMyMessageBox)
#include "tst_mymessagebox.moc"
