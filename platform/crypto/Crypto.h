#pragma once
// Deciphering (and enciphering) of the program's enciphered files, in memory.
//
// The files are RC4 streams keyed by the MD5 hash of a pass phrase: the
// 128-bit key is the whole 16-byte digest, without salt (the derivation of
// the platform cryptography service's enhanced provider for MD5 -> RC4-128).
// RC4 is a stream cipher, so the same operation enciphers and deciphers and
// the output has the length of the input.
//
// RC4 lives in OpenSSL's "legacy" provider; it is loaded into a library
// context of our own, so the process-wide defaults are left alone. When the
// provider or the cipher is not available the operation fails; it never
// hands back its input as if it had been processed.
#include <QByteArray>
#include <QString>

namespace zan::crypto {

// MD5 digest (16 bytes) of data. False on a failure of the library.
bool Md5(const QByteArray& data, QByteArray& digest, QString* error = nullptr);

// RC4 with the given key (1 to 256 bytes) over input. False on failure
// (output then empty).
bool Rc4(const QByteArray& key, const QByteArray& input, QByteArray& output, QString* error = nullptr);

// RC4 keyed by MD5(passPhrase): the pass phrase's bytes, without terminator.
// An empty pass phrase is refused.
bool Rc4Md5(const QByteArray& passPhrase, const QByteArray& input, QByteArray& output,
            QString* error = nullptr);

// True when RC4 can be used (the legacy provider loads).
bool Rc4Available();

} // namespace zan::crypto
