// Built into a folder without the network module beside it: the update
// check still runs its course (the day of the request is kept) but asks no
// server and shows nothing, and the program goes on as before.
#include "app/MySettings.h"
#include "app/ReleaseFile.h"
#include "platform/NetworkModule.h"
#include "platform/UrlConnection.h"
#include "support/AppTestMain.h"
#include "support/FakeMachine.h"
#include "support/LoopbackHttpServer.h"
#include "support/ScriptedDialogs.h"
#include "model/ResultTextFieldStiffness.h"
#include "windows/base/ColouredPushButton.h"
#include "windows/main/ArveloMain.h"
#include "windows/main/OpenedMainWindow.h"

#include <QAction>
#include <QSignalSpy>
#include <QtTest>

#include <optional>

namespace {

using namespace OpenedMainWindow;

const QString kToday = QStringLiteral("2024-03-15");

} // namespace

class TestUpdateCheckWithoutModule : public QObject
{
    Q_OBJECT

private:
    std::optional<FakeMachine> m_machine;
    // A newer release: with the module, the user would be asked to go to
    // the download page.
    LoopbackHttpServer m_server{[](const QByteArray &, const QByteArray &) { return HttpAnswer::status(200, "2.3.0"); }};

    void putStart(const QString &lastCheck, int period)
    {
        QJsonObject settings = laterStart();
        settings.insert(QStringLiteral("LastCheckForUpdate"), lastCheck);
        settings.insert(QStringLiteral("UpdateCheckPeriod"), period);
        putSettings(settings);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(!QFileInfo::exists(
            QDir(QCoreApplication::applicationDirPath()).filePath(NetworkModule::fileName())));
        QVERIFY(m_server.listen());
        ReleaseFile::setUrl(m_server.url(QStringLiteral("/Releases/ReleaseArvelo.txt")));
    }

    void init()
    {
        m_machine.emplace();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void cleanup() { m_machine.reset(); }

    void requestEndsInAnError()
    {
        UrlConnection connection;
        QSignalSpy contents(&connection, &UrlConnection::ContentReceived);
        QSignalSpy errors(&connection, &UrlConnection::Error);
        connection.send(QStringLiteral("GET"), ReleaseFile::url(), std::chrono::seconds(10));
        // From the event loop, as every outcome.
        QVERIFY(connection.isBusy());
        QVERIFY(errors.isEmpty());
        QTRY_COMPARE(errors.count(), 1);
        QVERIFY(!connection.isBusy());
        QVERIFY(contents.isEmpty());
        QCOMPARE(errors.first().at(0).toString(), ReleaseFile::url());
        QCOMPARE(errors.first().at(1).value<UrlConnection::Failure>(), UrlConnection::Failure::ConnectionFailed);
        QVERIFY2(errors.first().at(2).toString().contains(NetworkModule::fileName()),
                 qPrintable(errors.first().at(2).toString()));
        QVERIFY(m_server.requests().isEmpty());
    }

    void checkDoesNothing_data()
    {
        QTest::addColumn<bool>("scheduled");
        QTest::newRow("asked for in the Help menu") << false;
        QTest::newRow("scheduled at the opening") << true;
    }

    void checkDoesNothing()
    {
        QFETCH(bool, scheduled);
        // Due at the opening, or never scheduled and asked for.
        putStart(scheduled ? QStringLiteral("2024-01-10") : QStringLiteral("2020-01-01"), scheduled ? 30 : 99999);

        ScriptedDialogs dialogs;
        auto window = open();
        if (!scheduled)
            window->HelpCheckforUpdate()->trigger();
        QCOMPARE(MySettings::getInstance().LastCheckForUpdate, kToday);
        QTRY_VERIFY(!window->myURLConnection()->isBusy());

        QVERIFY(dialogs.shown().isEmpty());
        QVERIFY(m_machine->openedUrls.isEmpty());
        QVERIFY(m_server.requests().isEmpty());
        // The window goes on: a calculation still works.
        window->cmdCalculate()->click();
        QVERIFY(!window->ResultCx()->text().isEmpty());
        QVERIFY(window->close());
        QCOMPARE(storedSettings().value(QStringLiteral("LastCheckForUpdate")), QJsonValue(kToday));
    }
};

ARVELO_APP_TEST_MAIN(TestUpdateCheckWithoutModule)
#include "tst_updatecheckwithoutmodule.moc"
