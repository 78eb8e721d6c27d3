#include "support/UntrustedCertificate.h"

#include <QFile>
#include <QProcess>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// One minute for openssl, far past its usual run time.
constexpr int kPatientMs = 60000;

} // namespace

UntrustedCertificate UntrustedCertificate::make()
{
    UntrustedCertificate made;
    if (!QSslSocket::supportsSsl()) {
        made.skipReason = QStringLiteral("No TLS backend");
        return made;
    }
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (openssl.isEmpty()) {
        made.skipReason = QStringLiteral("The openssl command is not installed (scripts/install-deps.sh)");
        return made;
    }
    QTemporaryDir dir;
    if (!dir.isValid()) {
        made.failure = QStringLiteral("No temporary folder: ") + dir.errorString();
        return made;
    }
    const QString certPath = dir.filePath(QStringLiteral("cert.pem"));
    const QString keyPath = dir.filePath(QStringLiteral("key.pem"));
    QProcess process;
    process.start(openssl, {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                            QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                            QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                            QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                            QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                            QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-keyout"), keyPath,
                            QStringLiteral("-out"), certPath});
    // A timeout and a nonzero exit both report openssl's standard error.
    if (!process.waitForFinished(kPatientMs) || process.exitCode() != 0) {
        made.failure = QStringLiteral("openssl failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
        return made;
    }
    const QList<QSslCertificate> certificates = QSslCertificate::fromPath(certPath);
    QFile keyFile(keyPath);
    // The PEM must hold exactly one certificate.
    if (certificates.size() != 1 || !keyFile.open(QIODevice::ReadOnly)) {
        made.failure = QStringLiteral("openssl made no certificate and key");
        return made;
    }
    made.certificate = certificates.first();
    // A null key means the file did not parse as an EC private key in PEM form.
    made.key = QSslKey(&keyFile, QSsl::Ec);
    if (made.key.isNull())
        made.failure = QStringLiteral("The key openssl made does not read");
    return made;
}
