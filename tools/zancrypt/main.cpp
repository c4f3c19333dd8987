// zancrypt: enciphers (or deciphers: RC4 is symmetric) a brand configuration
// file with a pass phrase, RC4 keyed by the MD5 of the pass phrase's bytes.
//
//   zancrypt --pass-file FILE      IN OUT   pass phrase = first line of FILE
//   zancrypt --pass-env VAR        IN OUT   pass phrase = environment variable VAR
//   zancrypt --pass-settings INI   IN OUT   pass phrase = [Security] ConfigPassPhrase of INI
//
// The pass phrase is never taken from the command line, where other users
// can read it, and never printed.
#include "platform/crypto/Crypto.h"
#include "platform/fileio/AtomicFile.h"
#include "platform/profile/Profile.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdio>
#include <cstring>

namespace {

int usage() {
    std::fprintf(stderr, "usage: zancrypt --pass-file FILE | --pass-env VAR | --pass-settings INI  IN OUT\n");
    return 2;
}

int failure(const QString& text) {
    std::fprintf(stderr, "zancrypt: %s\n", qPrintable(text));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) return usage();
    const char* mode = argv[1];
    const QString source = QString::fromLocal8Bit(argv[2]);
    const QString in = QString::fromLocal8Bit(argv[3]);
    const QString out = QString::fromLocal8Bit(argv[4]);

    QByteArray pass;
    if (std::strcmp(mode, "--pass-file") == 0) {
        QFile f(source);
        if (!f.open(QIODevice::ReadOnly))
            return failure(QStringLiteral("cannot read the pass-phrase file %1").arg(source));
        pass = f.readAll();
        const qsizetype eol = pass.indexOf('\n');
        if (eol >= 0) pass.truncate(eol);
        if (pass.endsWith('\r')) pass.chop(1);
    } else if (std::strcmp(mode, "--pass-env") == 0) {
        pass = qgetenv(argv[2]);
    } else if (std::strcmp(mode, "--pass-settings") == 0) {
        if (!QFile::exists(source))
            return failure(QStringLiteral("cannot read the settings file %1").arg(source));
        pass = zan::Profile(source)
                   .GetProfileString(QStringLiteral("Security"), QStringLiteral("ConfigPassPhrase"))
                   .toUtf8();
    } else {
        return usage();
    }
    if (pass.isEmpty()) return failure(QStringLiteral("no pass phrase given"));

    QFile input(in);
    if (!input.open(QIODevice::ReadOnly)) return failure(QStringLiteral("cannot read %1").arg(in));
    const QByteArray plain = input.readAll();
    if (input.error() != QFileDevice::NoError) return failure(QStringLiteral("cannot read %1").arg(in));

    QByteArray result;
    QString error;
    const bool ok = zan::crypto::Rc4Md5(pass, plain, result, &error);
    pass.fill('\0');
    if (!ok) return failure(error);
    if (!zan::WriteFileAtomically(out, result, nullptr, zan::NewFileMode::Private))
        return failure(QStringLiteral("cannot write %1").arg(out));
    return 0;
}
