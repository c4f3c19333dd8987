/*
 * Checks MD5 and RC4 against fixed vectors, then RC4 keyed by an MD5 digest, and last the input
 * that is refused. The functions report success by their return value and write the bytes to an
 * output argument, so both are checked. RC4 combines the data with a key stream by XOR, so the
 * same call serves to encrypt and to decrypt.
 */
#include "platform/crypto/Crypto.h"

#include <gtest/gtest.h>

using namespace zan::crypto;

namespace {
// fromHex skips characters that are not hex digits, so a typing slip in a vector shows up only as
// a mismatch.
QByteArray hex(const char* h) {
    return QByteArray::fromHex(h);
}
} // namespace

TEST(Crypto, Md5KnownVectors) {
    // RFC 1321, appendix A.5.
    struct Case {
        const char* input;
        const char* digest;
    };
    // The last input has 80 bytes and so runs over MD5's 64-byte block; the first is padding
    // alone.
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const Case& c : cases) {
        QByteArray d;
        ASSERT_TRUE(Md5(QByteArray(c.input), d)) << c.input;
        EXPECT_EQ(d.toHex(), QByteArray(c.digest)) << c.input;
    }
}

TEST(Crypto, Rc4KnownVectors) {
    ASSERT_TRUE(Rc4Available());
    struct Case {
        QByteArray key, plain, cipher;
    };
    // With a plain text of zero bytes the output is the key stream itself. Those zeros need an
    // explicit length, since a literal would end at the first one.
    const Case cases[] = {
        {"Key", "Plaintext", hex("bbf316e8d940af0ad3")},
        {"Wiki", "pedia", hex("1021bf0420")},
        {"Secret", "Attack at dawn", hex("4543cb48deea40ac797757fb1333")},
        // RFC 6229: 40-bit and 128-bit keys, key stream at offset 0.
        {hex("0102030405"), QByteArray(16, '\0'), hex("b2396305f03dc027ccc3524a0a1118a8")},
        {hex("0102030405060708090a0b0c0d0e0f10"), QByteArray(16, '\0'),
         hex("9ac7cc9a609d1ef7b2932899cde41b97")},
    };
    for (const Case& c : cases) {
        QByteArray out;
        ASSERT_TRUE(Rc4(c.key, c.plain, out));
        EXPECT_EQ(out.toHex(), c.cipher.toHex()) << c.key.toHex().constData();
        QByteArray back;
        ASSERT_TRUE(Rc4(c.key, out, back));
        EXPECT_EQ(back, c.plain);
    }
}

TEST(Crypto, Rc4KeyedByTheMd5OfThePassPhrase) {
    // The key is the whole 16-byte MD5 digest of the pass phrase's bytes.
    const QByteArray pass = "TavioDemo-Phrase2026";
    const QByteArray plain = "[KEY]\r\nBRAND_REG=Tavio\r\n";
    QByteArray out;
    ASSERT_TRUE(Rc4Md5(pass, plain, out));
    // 24 bytes in and 24 out: nothing is padded or put in front.
    EXPECT_EQ(out.toHex(), QByteArray("d7121036980008d1fdfb2010b2a24529c0f248d6426780b9"));
    QByteArray key, viaKey;
    ASSERT_TRUE(Md5(pass, key));
    ASSERT_TRUE(Rc4(key, plain, viaKey));
    EXPECT_EQ(out, viaKey);
    QByteArray back;
    ASSERT_TRUE(Rc4Md5(pass, out, back));
    EXPECT_EQ(back, plain);

    // Empty data is a success with empty output; only the return value tells it from a refusal.
    QByteArray empty;
    EXPECT_TRUE(Rc4Md5(pass, QByteArray(), empty));
    EXPECT_TRUE(empty.isEmpty());
}

TEST(Crypto, RefusesWhatItCannotProcess) {
    // Filled beforehand to show that a refusal empties the output.
    QByteArray out = "stale";
    QString error;
    EXPECT_FALSE(Rc4Md5(QByteArray(), "data", out, &error));
    EXPECT_TRUE(out.isEmpty());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(Rc4(QByteArray(), "data", out));
    // An RC4 key has at most 256 bytes, so this one is a single byte too long.
    EXPECT_FALSE(Rc4(QByteArray(257, 'k'), "data", out));
}
