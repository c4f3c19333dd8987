/*
 * Hashes with MD5 and runs RC4 through OpenSSL, with both algorithms held by one shared Context
 * that is built on first use and lasts until the process ends. Rc4Md5 chains the two operations:
 * the digest from Md5 becomes the key of Rc4. The operations clear their result first, fill it
 * only on success, and report a failure through fail, which also empties OpenSSL's error queue.
 */
#include "platform/crypto/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

#include <algorithm>
#include <climits>

namespace zan::crypto {

namespace {

// One library context for the process, with the default provider (MD5) and
// the legacy provider (RC4), and the two algorithms fetched once.
class Context {
public:
    // A function-local static is constructed once, even when threads race for it. A failed load is
    // therefore remembered and not tried again.
    static Context& instance() {
        static Context c;
        return c;
    }

    // The Context keeps ownership of both algorithms: callers must not free them, and must test
    // for null, which means unavailable.
    EVP_MD* md5() const { return md5_; }
    EVP_CIPHER* rc4() const { return rc4_; }
    const QString& failure() const { return failure_; }

    // Released in reverse order of dependence: algorithms, then their providers, then the library
    // context that holds them.
    ~Context() {
        EVP_CIPHER_free(rc4_);
        EVP_MD_free(md5_);
        if (legacy_) OSSL_PROVIDER_unload(legacy_);
        if (default_) OSSL_PROVIDER_unload(default_);
        OSSL_LIB_CTX_free(ctx_);
    }

    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

private:
    Context() {
        ctx_ = OSSL_LIB_CTX_new();
        if (!ctx_) {
            failure_ = QStringLiteral("cannot create a cryptography library context");
            return;
        }
        // Loading any provider explicitly turns off OpenSSL's automatic fallback to the default
        // one, so both are loaded by name.
        default_ = OSSL_PROVIDER_load(ctx_, "default");
        if (default_) md5_ = EVP_MD_fetch(ctx_, "MD5", nullptr);
        legacy_ = OSSL_PROVIDER_load(ctx_, "legacy");
        if (legacy_) rc4_ = EVP_CIPHER_fetch(ctx_, "RC4", nullptr);
        // Without RC4, md5_ stays usable, since Md5 tests only its own algorithm.
        if (!md5_)
            failure_ = QStringLiteral("MD5 is not available");
        else if (!rc4_)
            failure_ =
                QStringLiteral("RC4 is not available (the OpenSSL legacy provider could not be loaded)");
        // A failed load leaves entries in the thread's error queue, which later OpenSSL callers
        // could take for their own.
        ERR_clear_error();
    }

    OSSL_LIB_CTX* ctx_ = nullptr;
    OSSL_PROVIDER* default_ = nullptr;
    OSSL_PROVIDER* legacy_ = nullptr;
    EVP_MD* md5_ = nullptr;
    EVP_CIPHER* rc4_ = nullptr;
    QString failure_;
};

bool fail(QString* error, const QString& text) {
    if (error) *error = text;
    ERR_clear_error();
    return false;
}

} // namespace

bool Md5(const QByteArray& data, QByteArray& digest, QString* error) {
    digest.clear();
    Context& c = Context::instance();
    if (!c.md5()) return fail(error, c.failure());
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_MD_CTX* md = EVP_MD_CTX_new();
    // The chain stops at the first failing step. The length check comes before the copy of 16
    // bytes below.
    const bool ok = md && EVP_DigestInit_ex2(md, c.md5(), nullptr) == 1 &&
                    EVP_DigestUpdate(md, data.constData(), static_cast<size_t>(data.size())) == 1 &&
                    EVP_DigestFinal_ex(md, out, &len) == 1 && len == 16;
    EVP_MD_CTX_free(md);
    if (!ok) return fail(error, QStringLiteral("MD5 hashing failed"));
    digest = QByteArray(reinterpret_cast<const char*>(out), 16);
    // Rc4Md5 uses this digest as a key, so the stack copy is wiped; the copy in digest is left to
    // the caller.
    OPENSSL_cleanse(out, sizeof out);
    return true;
}

// output is cleared before input is read, so the two must be different objects.
bool Rc4(const QByteArray& key, const QByteArray& input, QByteArray& output, QString* error) {
    output.clear();
    Context& c = Context::instance();
    if (!c.rc4()) return fail(error, c.failure());
    if (key.isEmpty() || key.size() > 256) return fail(error, QStringLiteral("invalid RC4 key length"));
    EVP_CIPHER_CTX* cx = EVP_CIPHER_CTX_new();
    // Initialised in two steps: the cipher alone, then the key length, then the key. Given
    // together, the key would be read at the cipher's default length of 16 bytes.
    bool ok = cx && EVP_CipherInit_ex2(cx, c.rc4(), nullptr, nullptr, 1, nullptr) == 1 &&
              EVP_CIPHER_CTX_set_key_length(cx, static_cast<int>(key.size())) == 1 &&
              EVP_CipherInit_ex2(cx, nullptr, reinterpret_cast<const unsigned char*>(key.constData()),
                                 nullptr, 1, nullptr) == 1;
    QByteArray out(input.size(), Qt::Uninitialized);
    // Blocks of at most INT_MAX bytes: the library counts in int.
    qsizetype done = 0;
    // The cipher state carries over between calls, so the split doesn't show in the result. An
    // input of 3 GiB takes three passes of 1073741823 bytes and a fourth of 3; an empty one takes
    // none and still succeeds.
    while (ok && done < input.size()) {
        const int chunk = static_cast<int>(std::min<qsizetype>(input.size() - done, INT_MAX / 2));
        int len = 0;
        ok = EVP_CipherUpdate(cx, reinterpret_cast<unsigned char*>(out.data()) + done, &len,
                              reinterpret_cast<const unsigned char*>(input.constData()) + done, chunk) == 1 &&
             len == chunk;
        done += chunk;
    }
    // A stream cipher holds no bytes back, so any output at the end counts as a failure.
    int tail = 0;
    ok = ok && EVP_CipherFinal_ex(cx, reinterpret_cast<unsigned char*>(out.data()) + done, &tail) == 1 &&
         tail == 0;
    EVP_CIPHER_CTX_free(cx);
    if (!ok) return fail(error, QStringLiteral("RC4 processing failed"));
    output = std::move(out);
    return true;
}

bool Rc4Md5(const QByteArray& passPhrase, const QByteArray& input, QByteArray& output, QString* error) {
    output.clear();
    if (passPhrase.isEmpty()) return fail(error, QStringLiteral("no pass phrase"));
    QByteArray key;
    if (!Md5(passPhrase, key, error)) return false;
    const bool ok = Rc4(key, input, output, error);
    // The derived key is overwritten whether or not Rc4 succeeded.
    key.fill('\0');
    return ok;
}

bool Rc4Available() {
    return Context::instance().rc4() != nullptr;
}

} // namespace zan::crypto
