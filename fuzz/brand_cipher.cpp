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
    // The cipher itself, keyed by the input's first bytes: a key of 1 to 256
    // bytes round-trips, any other length is refused with nothing written.
    const int keyLength = int(size > 0 ? data[0] : 0) + (size > 1 ? data[1] % 3 : 0);
    const QByteArray key = bytes.mid(2, keyLength), text = bytes.mid(2 + keyLength);
    QByteArray once, twice;
    const bool keyed = zan::crypto::Rc4(key, text, once);
    zanfuzz::check(keyed == (key.size() >= 1 && key.size() <= 256),
                   "a key length is taken or refused wrongly");
    if (keyed) {
        zanfuzz::check(once.size() == text.size() && zan::crypto::Rc4(key, once, twice) && twice == text,
                       "RC4 twice does not give the text back");
    } else {
        zanfuzz::check(once.isEmpty(), "a refused key left output behind");
    }
    const bool phrased = zan::crypto::Rc4Md5(key, text, once);
    zanfuzz::check(phrased == !key.isEmpty(), "a pass phrase is taken or refused wrongly");
    ClearBrandConfiguration();
    return 0;
}
