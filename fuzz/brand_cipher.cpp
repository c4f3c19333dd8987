// Enciphered brand configuration: the file is deciphered in memory with the
// demo pass phrase (as start-up does) and read into the option maps.
#include "foundation/config/BrandConfiguration.h"
#include "fuzz/FuzzSupport.h"
#include "platform/crypto/Crypto.h"

#include <QDir>
#include <QFile>

namespace {
QByteArray g_pass;
QString g_file;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zanfuzz::ensureApplication(false);
    // The demo settings hold the demo pass phrase; the environment may override it.
    g_pass = ConfigPassPhrase(zanfuzz::source(QStringLiteral("data/config")));
    zanfuzz::check(!g_pass.isEmpty(), "no demo pass phrase in data/config/Zan.ini");
    zanfuzz::check(zan::crypto::Rc4Available(), "RC4 is not available");
    g_file = QDir(zanfuzz::tempFolder()).filePath(QStringLiteral("ZanTavioAhu.cfg"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = zanfuzz::bytesOf(data, size);
    {
        QFile f(g_file);
        zanfuzz::check(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size(),
                       "cannot write the input file");
    }
    QByteArray plain;
    QString error;
    const int ok = DecipherFile(g_file, plain, g_pass, &error);
    zanfuzz::check(ok == 1 || ok == 0, "DecipherFile returned neither 1 nor 0");
    if (ok == 1) {
        zanfuzz::check(plain.size() == bytes.size(), "the deciphered text has another length");
        QByteArray again;
        zanfuzz::check(zan::crypto::Rc4Md5(g_pass, plain, again) && again == bytes,
                       "enciphering the deciphered text does not give the file back");
        BrandConfigFailure why = BrandConfigFailure::None;
        ReadBrandConfiguration(plain, &why);
    } else {
        zanfuzz::check(plain.isEmpty(), "a failed decipher left text behind");
    }
    theConfigNumbers.clear();
    theConfigStrings.clear();
    thePrintOfferOptions.clear();
    theMenuItemsToDelete.clear();
    theSizeDialogHiddenControls.clear();
    return 0;
}
