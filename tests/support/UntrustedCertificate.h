#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QString>

// A certificate for 127.0.0.1 that nobody trusts, with its key, made anew
// by the openssl command, for a TLS server that a client must refuse.
struct UntrustedCertificate
{
    QSslCertificate certificate;
    QSslKey key;
    QString skipReason; // the machine cannot make one: no TLS backend, no openssl
    QString failure;    // making one failed

    static UntrustedCertificate make();
};

// In a test function: skips or fails when the certificate could not be made.
#define REQUIRE_CERTIFICATE(made)                                                                                     \
    do {                                                                                                              \
        if (!(made).skipReason.isEmpty())                                                                             \
            QSKIP(qPrintable((made).skipReason));                                                                     \
        QVERIFY2((made).failure.isEmpty(), qPrintable((made).failure));                                               \
    } while (false)
