/*
 * Bridges minizip to QIODevice, so that the same code handles archives held in memory and archives
 * in files. The public readers open a device and hand it to readArchive or readArchiveEntries,
 * which walk the directory and leave the data to readCurrentEntry, where size cap, inflating,
 * length and CRC are handled in one place. The writers check names first and then meet in
 * packEntries, which does not check them again. minizip keeps a cursor on the current directory
 * record; helpers move it, so the order of calls on an open archive matters. Failures come back as
 * an error code or false with a message.
 */
#include "platform/zip/Zip.h"

#include "platform/fileio/AtomicFile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>

#include <minizip/unzip.h>
#include <minizip/zip.h>
#include <zlib.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace zan {

namespace {

// minizip's file calls over an open QIODevice (the opaque pointer), so that
// archives are built in memory and read from memory or a file alike.
voidpf ioOpen(voidpf opaque, const void*, int) {
    // The device is already open, so opening only passes the opaque pointer on; minizip then gives
    // it to the other calls as the stream.
    return opaque;
}
uLong ioRead(voidpf, voidpf stream, void* buf, uLong size) {
    // QIODevice reports failure as -1, which would become a huge count in the unsigned result. It
    // is turned into 0, so minizip sees a short read.
    const qint64 n = static_cast<QIODevice*>(stream)->read(static_cast<char*>(buf), qint64(size));
    return n > 0 ? uLong(n) : 0;
}
uLong ioWrite(voidpf, voidpf stream, const void* buf, uLong size) {
    const qint64 n = static_cast<QIODevice*>(stream)->write(static_cast<const char*>(buf), qint64(size));
    return n > 0 ? uLong(n) : 0;
}
ZPOS64_T ioTell(voidpf, voidpf stream) {
    return ZPOS64_T(static_cast<QIODevice*>(stream)->pos());
}
long ioSeek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    auto* device = static_cast<QIODevice*>(stream);
    qint64 base = 0;
    if (origin == ZLIB_FILEFUNC_SEEK_CUR)
        base = device->pos();
    else if (origin == ZLIB_FILEFUNC_SEEK_END)
        base = device->size();
    else if (origin != ZLIB_FILEFUNC_SEEK_SET)
        return -1;
    // The offset is unsigned and may come from a damaged archive. Comparing it with the room left
    // above the base, before adding, keeps the sum from overflowing: with a base of 100 the
    // largest accepted offset is the qint64 maximum less 100.
    if (offset > ZPOS64_T(std::numeric_limits<qint64>::max() - base)) return -1;
    const qint64 target = base + qint64(offset);
    // A target equal to the size is valid, since that is where appending goes on. Anything beyond
    // is refused here, because a writable QBuffer would grow to reach it.
    if (target > device->size()) return -1;
    return device->seek(target) ? 0 : -1;
}
int ioClose(voidpf, voidpf) {
    return 0; // the device belongs to the caller
}
int ioError(voidpf, voidpf) {
    return 0;
}

// Ties the callbacks to one device. The struct only borrows the pointer, so the device has to stay
// open until the archive handle is closed.
zlib_filefunc64_def deviceFunctions(QIODevice* device) {
    zlib_filefunc64_def f{};
    f.zopen64_file = ioOpen;
    f.zread_file = ioRead;
    f.zwrite_file = ioWrite;
    f.ztell64_file = ioTell;
    f.zseek64_file = ioSeek;
    f.zclose_file = ioClose;
    f.zerror_file = ioError;
    f.opaque = device;
    return f;
}

// Bit 11 of an entry's general purpose flags, value 2048. decodeName tests it when reading and
// packEntries sets it when a name needs it.
constexpr uLong kUtf8NameFlag = 1u << 11;
constexpr uLong kEncryptedFlag = 1u << 0;

// The upper half of code page 437, the encoding of entry names without the
// UTF-8 flag.
QString cp437(const QByteArray& raw) {
    // Holds 128 characters for the bytes 0x80 to 0xff, in that order, so the byte less 0x80 is the
    // index: 0x82 gives index 2, "é". Dropping or adding one character would shift those after it.
    static const QString upper = QString::fromUtf8("ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»"
                                                   "░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
                                                   "αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00a0");
    QString out;
    out.reserve(raw.size());
    for (const char c : raw) {
        // char may be signed; without the cast a byte such as 0x82 would be negative, pass the
        // test for ASCII and never reach the table.
        const auto b = static_cast<unsigned char>(c);
        out += b < 0x80 ? QChar(b) : upper.at(b - 0x80);
    }
    return out;
}

ZipReadResult failure(ZipError error, const QString& message) {
    ZipReadResult r;
    r.error = error;
    r.message = message;
    return r;
}

// Closes an open archive on every way out.
struct UnzCloser {
    // The current entry is closed before the archive it belongs to. With no entry open the first
    // call merely returns an error code, which is ignored, so this also suits a return before any
    // entry was opened.
    unzFile file;
    ~UnzCloser() {
        unzCloseCurrentFile(file);
        unzClose(file);
    }
};

// minizip opened over `device`, or the reason it is no archive at all.
unzFile openArchive(QIODevice* device, zlib_filefunc64_def* functions, ZipError* error, QString* message) {
    *functions = deviceFunctions(device);
    unzFile uf = unzOpen2_64("", functions);
    if (uf) return uf;
    // An archive that starts with its end record holds no entry (minizip
    // does not open it). A local header at the start without a readable
    // directory is an archive cut short; anything else is no archive.
    device->seek(0);
    // peek leaves the position alone and may return fewer than four bytes. Such a short input
    // equals neither signature and ends as NotAZip.
    const QByteArray start = device->peek(4);
    if (start == QByteArrayLiteral("PK\x05\x06")) {
        *error = ZipError::EntryCount;
        *message = QStringLiteral("The archive holds no entry");
    } else if (start == QByteArrayLiteral("PK\x03\x04")) {
        *error = ZipError::Corrupt;
        *message = QStringLiteral("The archive is truncated or damaged");
    } else {
        *error = ZipError::NotAZip;
        *message = QStringLiteral("The file is not a ZIP archive");
    }
    return nullptr;
}

// The current entry's directory record and raw name.
bool currentInfo(unzFile uf, unz_file_info64* info, QByteArray* nameBytes) {
    // The name length is a 16-bit field in the directory record, so the longest name, 65535 bytes,
    // fits with one byte to spare for the terminator.
    std::vector<char> rawName(65536);
    // The length is taken from the record and not from the first zero byte. A name with a NUL
    // inside therefore arrives whole, and the callers can refuse it instead of seeing a shortened
    // name.
    if (unzGetCurrentFileInfo64(uf, info, rawName.data(), uLong(rawName.size()), nullptr, 0, nullptr, 0) !=
        UNZ_OK)
        return false;
    *nameBytes =
        QByteArray(rawName.data(), qsizetype(std::min<uLong>(info->size_filename, uLong(rawName.size()))));
    return true;
}

// True when a directory record follows the current one: the end record's
// count can lie, and minizip stops at the count.
bool anotherRecordFollows(unzFile uf, const unz_file_info64& info) {
    // A directory record is a fixed part of 46 bytes followed by name, extra field and comment.
    // With a name of 8 bytes and nothing else, the next record would start at here + 54.
    const ZPOS64_T here = unzGetOffset64(uf);
    const ZPOS64_T next =
        here + 46 + ZPOS64_T(info.size_filename) + info.size_file_extra + info.size_file_comment;
    // minizip accepts the offset only if it can read a directory record there; after the true last
    // record it meets other data and fails. Either way the cursor has left the current entry, so a
    // caller that still wants the entry must go back to it.
    return unzSetOffset64(uf, next) == UNZ_OK;
}

// The entry name decoded by its flag (UTF-8 or code page 437); empty when it
// is not valid UTF-8.
QString decodeName(const unz_file_info64& info, const QByteArray& nameBytes) {
    // Code page 437 gives a character to each byte, so this branch cannot fail. The empty name
    // that stands for bad UTF-8 below is refused by both name checks, so it needs no error code of
    // its own.
    if (!(info.flag & kUtf8NameFlag)) return cp437(nameBytes);
    // Stateless makes a sequence cut off at the end of the name count as an error, rather than
    // being kept for a further call that never comes.
    auto decoder = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString name = decoder.decode(nameBytes);
    if (decoder.hasError()) name.clear();
    return name;
}

QString printableName(const QByteArray& nameBytes) {
    // Works on the raw bytes, so a name that could not be decoded can still be shown. Control and
    // non-ASCII bytes come out as escapes and so do separators: "a/b" appears as "a%2Fb". The
    // result is pure ASCII, which Latin-1 converts without loss.
    return QString::fromLatin1(nameBytes.toPercentEncoding(" ()[]{}!#$&'+,;=@~"));
}

// Reads the current entry into `out`: stored or deflated, not encrypted, at
// most `cap` bytes on its declared size and again while inflating (the header
// can lie), its real size and CRC as declared. `what` names the entry in the
// messages.
ZipError readCurrentEntry(unzFile uf, const unz_file_info64& info, qint64 cap, const QString& what,
                          QByteArray* result, QString* message) {
    auto fail = [message](ZipError error, const QString& why) {
        *message = why;
        return error;
    };
    if (info.flag & kEncryptedFlag)
        return fail(ZipError::Unsupported, what + QStringLiteral(" is encrypted"));
    if (info.compression_method != 0 && info.compression_method != Z_DEFLATED)
        return fail(ZipError::Unsupported,
                    what + QStringLiteral(" uses compression method %1").arg(info.compression_method));
    // A first refusal from the directory record alone, before any data is read. The cap itself is
    // allowed: with a cap of 100, a declared 100 passes and 101 does not.
    if (info.uncompressed_size > quint64(cap))
        return fail(ZipError::TooLarge, what + QStringLiteral(" declares %1 bytes, more than %2")
                                                   .arg(qulonglong(info.uncompressed_size))
                                                   .arg(cap));

    // The raw bytes are read and inflated here, so that the cap holds on
    // what the entry really inflates to, not on what its header says.
    int method = 0, level = 0;
    // The last argument asks for raw data, so minizip neither inflates nor checks the CRC, and
    // both are done below. Opening also compares the local header with the directory record, hence
    // the message about the header.
    if (unzOpenCurrentFile2(uf, &method, &level, 1) != UNZ_OK)
        return fail(ZipError::Corrupt, what + QStringLiteral(" has a damaged header"));
    struct CloseCurrent {
        unzFile uf;
        ~CloseCurrent() { unzCloseCurrentFile(uf); }
    } closeCurrent{uf};

    const bool deflated = info.compression_method == Z_DEFLATED;
    // Zeroed so that zlib uses its default allocators. The negative window size below selects raw
    // deflate, as ZIP entries carry no zlib header or trailer.
    z_stream zs{};
    if (deflated && inflateInit2(&zs, -MAX_WBITS) != Z_OK)
        return fail(ZipError::Corrupt, QStringLiteral("Cannot start inflating ") + what);
    // Built only after inflateInit2 has succeeded, and inactive for stored entries, so inflateEnd
    // never runs on a stream that was not started.
    struct InflateEnd {
        z_stream* zs;
        bool active;
        ~InflateEnd() {
            if (active) inflateEnd(zs);
        }
    } inflateEnd{&zs, deflated};

    const QString truncated = what + QStringLiteral(" is truncated or damaged");
    const QString tooLarge = what + QStringLiteral(" inflates to more than %1 bytes").arg(cap);
    const QString trailing = what + QStringLiteral(" has bytes after its end");
    // The data is collected here and moved to the caller only after the length and CRC have
    // matched, so a failed read leaves the caller's array as it was.
    QByteArray out;
    std::vector<char> inBuffer(65536), outBuffer(65536);
    char* const in = inBuffer.data();
    char* const chunk = outBuffer.data();
    const uInt chunkSize = uInt(outBuffer.size());
    bool ended = !deflated;
    for (;;) {
        // Returns the number of raw bytes, 0 at the end of the entry's compressed data and a
        // negative value on a read error.
        const int got = unzReadCurrentFile(uf, in, unsigned(inBuffer.size()));
        if (got < 0) return fail(ZipError::Corrupt, truncated);
        if (got == 0) break;
        if (!deflated) {
            if (out.size() + got > cap) return fail(ZipError::TooLarge, tooLarge);
            out.append(in, got);
            continue;
        }
        // The deflate stream ended exactly at the end of an earlier block, yet the entry has more
        // data.
        if (ended) return fail(ZipError::Corrupt, trailing);
        zs.next_in = reinterpret_cast<Bytef*>(in);
        zs.avail_in = uInt(got);
        // One input block can inflate to many output blocks, so the cap is tested for each one
        // before it is appended. With a cap of 100000, the first full block of 65536 is kept and a
        // second is refused, as 131072 would pass the cap.
        while (zs.avail_in > 0 && !ended) {
            zs.next_out = reinterpret_cast<Bytef*>(chunk);
            zs.avail_out = chunkSize;
            const int rc = inflate(&zs, Z_NO_FLUSH);
            // Z_BUF_ERROR only says that no progress was possible with the present buffers;
            // whether that matters is decided below from the bytes produced.
            if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR)
                return fail(ZipError::Corrupt, truncated);
            const qsizetype produced = qsizetype(chunkSize - zs.avail_out);
            if (out.size() + produced > cap) return fail(ZipError::TooLarge, tooLarge);
            out.append(chunk, produced);
            ended = rc == Z_STREAM_END;
            if (rc == Z_BUF_ERROR && produced == 0) break; // needs more input
        }
        // The stream ended inside this block and bytes are left over; the test at the top of the
        // loop catches those that come in a later block.
        if (ended && zs.avail_in > 0) return fail(ZipError::Corrupt, trailing);
    }
    // The end of the input can leave inflated bytes in the stream's window.
    while (deflated && !ended) {
        // There is no more input, so each pass must yield bytes or reach the end of the stream. A
        // pass that does neither means that the data was cut short, and this is also what makes
        // the loop finish.
        zs.next_in = nullptr;
        zs.avail_in = 0;
        zs.next_out = reinterpret_cast<Bytef*>(chunk);
        zs.avail_out = chunkSize;
        const int rc = inflate(&zs, Z_NO_FLUSH);
        const qsizetype produced = qsizetype(chunkSize - zs.avail_out);
        if (out.size() + produced > cap) return fail(ZipError::TooLarge, tooLarge);
        out.append(chunk, produced);
        ended = rc == Z_STREAM_END;
        if (!ended && (rc != Z_OK || produced == 0)) return fail(ZipError::Corrupt, truncated);
    }
    // The declared size must be met exactly. Staying under the cap is not enough: an entry that
    // declares 10 bytes and holds 9 is Corrupt.
    if (quint64(out.size()) != info.uncompressed_size)
        return fail(ZipError::Corrupt, what + QStringLiteral(" holds %1 bytes but declares %2")
                                                  .arg(out.size())
                                                  .arg(qulonglong(info.uncompressed_size)));
    // The first call returns zlib's start value. The data then goes in pieces of at most 1 GiB
    // because crc32 takes a 32-bit length: 2.5 GiB needs three calls.
    uLong crc = crc32(0L, Z_NULL, 0);
    for (qsizetype done = 0; done < out.size();) {
        const qsizetype n = std::min<qsizetype>(out.size() - done, qsizetype(1) << 30);
        crc = crc32(crc, reinterpret_cast<const Bytef*>(out.constData() + done), uInt(n));
        done += n;
    }
    if (crc != info.crc) return fail(ZipError::CrcMismatch, what + QStringLiteral(" fails its CRC check"));
    *result = std::move(out);
    return ZipError::None;
}

// Refuses by count, then by name, and only then reads data, so an archive with several entries or
// a bad name is turned down without inflating anything.
ZipReadResult readArchive(QIODevice* device, qint64 maxEntrySize) {
    zlib_filefunc64_def functions{};
    ZipError openError = ZipError::None;
    QString openMessage;
    unzFile uf = openArchive(device, &functions, &openError, &openMessage);
    if (!uf) return failure(openError, openMessage);
    UnzCloser closer{uf};

    unz_global_info64 global{};
    if (unzGetGlobalInfo64(uf, &global) != UNZ_OK)
        return failure(ZipError::Corrupt, QStringLiteral("The archive's directory cannot be read"));
    // Zero and two or more end alike as EntryCount. The count comes from the end of the archive,
    // so the directory itself is probed further down.
    if (global.number_entry != 1)
        return failure(ZipError::EntryCount, QStringLiteral("The archive holds %1 entries instead of one")
                                                 .arg(qulonglong(global.number_entry)));
    if (unzGoToFirstFile(uf) != UNZ_OK)
        return failure(ZipError::Corrupt, QStringLiteral("The archive's entry cannot be read"));

    unz_file_info64 info{};
    QByteArray nameBytes;
    if (!currentInfo(uf, &info, &nameBytes))
        return failure(ZipError::Corrupt, QStringLiteral("The archive's entry cannot be read"));
    if (anotherRecordFollows(uf, info))
        return failure(ZipError::EntryCount,
                       QStringLiteral("The archive's directory holds more entries than it counts"));
    // The probe above moved minizip's cursor even though it found nothing. Without this step
    // readCurrentEntry would not stand on the entry whose record is in info.
    if (unzGoToFirstFile(uf) != UNZ_OK)
        return failure(ZipError::Corrupt, QStringLiteral("The archive's entry cannot be read"));
    const QString name = decodeName(info, nameBytes);
    // The message uses the raw bytes, because the decoded name is empty when the bytes were not
    // valid UTF-8.
    if (nameBytes.contains('\0') || !IsBareZipEntryName(name))
        return failure(ZipError::BadName, QStringLiteral("The archive's entry \"%1\" is not a bare file name")
                                              .arg(printableName(nameBytes)));
    ZipReadResult r;
    QString message;
    const ZipError error = readCurrentEntry(uf, info, maxEntrySize, QStringLiteral("The archive's entry"),
                                            &r.entry.bytes, &message);
    if (error != ZipError::None) return failure(error, message);
    r.entry.name = name;
    return r;
}

ZipArchiveReadResult archiveFailure(ZipError error, const QString& message) {
    ZipArchiveReadResult r;
    r.error = error;
    r.message = message;
    return r;
}

// Entry paths compared as the office formats compare part names: without
// regard to ASCII case.
QString pathKey(const QString& name) {
    // Only ASCII letters are folded: "Word/A.xml" and "word/a.xml" share a key, while "Ä" and "ä"
    // stay different.
    QString key = name;
    for (QChar& c : key)
        if (c.unicode() < 0x80) c = c.toLower();
    return key;
}

// Walks the directory once and reads the files on the way. A failure at any entry returns a fresh
// result, so entries read before it are not handed out.
ZipArchiveReadResult readArchiveEntries(QIODevice* device, qint64 maxEntrySize, qint64 maxTotalSize,
                                        int maxEntries) {
    zlib_filefunc64_def functions{};
    ZipError openError = ZipError::None;
    QString openMessage;
    unzFile uf = openArchive(device, &functions, &openError, &openMessage);
    if (!uf) return archiveFailure(openError, openMessage);
    UnzCloser closer{uf};

    unz_global_info64 global{};
    if (unzGetGlobalInfo64(uf, &global) != UNZ_OK)
        return archiveFailure(ZipError::Corrupt, QStringLiteral("The archive's directory cannot be read"));
    if (global.number_entry == 0)
        return archiveFailure(ZipError::EntryCount, QStringLiteral("The archive holds no entry"));
    // A negative limit counts as 0 and refuses any archive with entries; converted directly to
    // unsigned it would become a huge limit.
    if (global.number_entry > quint64(std::max(maxEntries, 0)))
        return archiveFailure(ZipError::EntryCount,
                              QStringLiteral("The archive holds %1 entries, more than %2")
                                  .arg(qulonglong(global.number_entry))
                                  .arg(maxEntries));

    ZipArchiveReadResult result;
    QSet<QString> keys;
    qint64 total = 0;
    for (quint64 index = 0; index < global.number_entry; ++index) {
        if ((index == 0 ? unzGoToFirstFile(uf) : unzGoToNextFile(uf)) != UNZ_OK)
            return archiveFailure(ZipError::Corrupt, QStringLiteral("The archive's directory is damaged"));
        unz_file_info64 info{};
        QByteArray nameBytes;
        if (!currentInfo(uf, &info, &nameBytes))
            return archiveFailure(ZipError::Corrupt, QStringLiteral("The archive's directory is damaged"));
        // Only behind the last counted record can an uncounted one hide, so the probe is made
        // once. It moves the cursor, which is why the offset is noted first and restored before
        // the entry is read.
        if (index + 1 == global.number_entry) {
            const ZPOS64_T here = unzGetOffset64(uf);
            if (anotherRecordFollows(uf, info))
                return archiveFailure(
                    ZipError::EntryCount,
                    QStringLiteral("The archive's directory holds more entries than it counts"));
            if (unzSetOffset64(uf, here) != UNZ_OK)
                return archiveFailure(ZipError::Corrupt,
                                      QStringLiteral("The archive's directory is damaged"));
        }
        QString name = decodeName(info, nameBytes);
        // A name that ends in "/" but declares data is not taken for a folder. It keeps its slash,
        // and the path check then refuses it for its empty last part.
        const bool folder = name.endsWith(u'/') && info.uncompressed_size == 0;
        // One slash goes, so "docs/" is checked as "docs", while "docs//" still ends in a slash
        // and is refused.
        if (folder) name.chop(1);
        if (nameBytes.contains('\0') || !IsSafeZipEntryPath(name))
            return archiveFailure(ZipError::BadName,
                                  QStringLiteral("The archive's entry \"%1\" is not a safe relative path")
                                      .arg(printableName(nameBytes)));
        // The slash keeps folders and files apart in the set: a folder "docs/" listed twice is a
        // duplicate, but a folder "docs/" does not collide with a file "docs".
        const QString key = pathKey(name) + (folder ? QStringLiteral("/") : QString());
        if (keys.contains(key))
            return archiveFailure(
                ZipError::BadName,
                QStringLiteral("The archive holds \"%1\" twice").arg(printableName(nameBytes)));
        keys.insert(key);
        if (!folder) {
            const QString what = QStringLiteral("The archive's entry \"%1\"").arg(name);
            // readCurrentEntry would refuse this too, but it is given the smaller of two limits.
            // Testing here lets the message name the limit the caller set.
            if (info.uncompressed_size > quint64(maxEntrySize))
                return archiveFailure(ZipError::TooLarge,
                                      what + QStringLiteral(" declares %1 bytes, more than %2")
                                                 .arg(qulonglong(info.uncompressed_size))
                                                 .arg(maxEntrySize));
            // What the entries so far leave of the total. With a total of 1000 and 900 used, 100
            // is left: an entry declaring 150 is refused here, and one that declares less but
            // inflates to more meets the same 100 as its cap.
            const qint64 left = std::max<qint64>(maxTotalSize - total, 0);
            if (info.uncompressed_size > quint64(left))
                return archiveFailure(ZipError::TooLarge,
                                      QStringLiteral("The archive's entries hold more than %1 bytes together")
                                          .arg(maxTotalSize));
            ZipEntry entry;
            entry.name = name;
            QString message;
            const ZipError error =
                readCurrentEntry(uf, info, std::min(maxEntrySize, left), what, &entry.bytes, &message);
            if (error != ZipError::None) return archiveFailure(error, message);
            total += entry.bytes.size();
            result.entries.push_back(std::move(entry));
        }
    }
    return result;
}

void setError(QString* error, const QString& message) {
    if (error) *error = message;
}

// Starts from 1 January 1980 at midnight, the fallback for a date that cannot be used; month 0 is
// January here.
tm_zip zipTime(const QDateTime& modified) {
    tm_zip t{};
    t.tm_mday = 1;
    t.tm_year = 1980;
    // A ZIP date keeps the year in seven bits counted from 1980, so 1980 + 127 = 2107 is the last
    // one.
    if (modified.isValid() && modified.date().year() >= 1980 && modified.date().year() <= 2107) {
        const QDateTime local = modified.toLocalTime();
        t.tm_sec = uInt(local.time().second());
        t.tm_min = uInt(local.time().minute());
        t.tm_hour = uInt(local.time().hour());
        t.tm_mday = uInt(local.date().day());
        // Qt counts months from 1, minizip from 0. The year below is passed in full.
        t.tm_mon = uInt(local.date().month() - 1);
        t.tm_year = uInt(local.date().year());
    }
    return t;
}

// The entries deflated into one archive in memory, in the order given, all
// dated alike and without extra fields, so that equal inputs give equal
// bytes. The names are checked by the callers.
bool packEntries(const std::vector<ZipEntry>& entries, QByteArray* archive, QString* error,
                 const QDateTime& modified) {
    // The buffer writes straight into this array, so it is declared first and outlives the buffer.
    QByteArray out;
    QBuffer buffer(&out);
    // minizip does not write strictly forwards: on closing an entry it seeks back to fill in the
    // CRC and sizes of the local header.
    buffer.open(QIODevice::ReadWrite);
    zlib_filefunc64_def functions = deviceFunctions(&buffer);
    zipFile zf = zipOpen2_64("", APPEND_STATUS_CREATE, nullptr, &functions);
    if (!zf) {
        setError(error, QStringLiteral("Cannot start the archive"));
        return false;
    }
    zip_fileinfo info{};
    info.tmz_date = zipTime(modified);
    bool ok = true;
    QString failed;
    for (const ZipEntry& entry : entries) {
        const QByteArray name = entry.name.toUtf8();
        // An ASCII name reads the same in code page 437 and in UTF-8, so it goes without the flag.
        // With any other byte the flag is set, or decodeName would read the UTF-8 bytes as code
        // page 437.
        bool ascii = true;
        for (const char c : name)
            ascii = ascii && static_cast<unsigned char>(c) < 0x80;
        const QByteArray& bytes = entry.bytes;
        // The last argument asks for the ZIP64 form, needed from 0xffffffff bytes up because the
        // plain header has 32-bit size fields.
        ok = zipOpenNewFileInZip4_64(zf, name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                     Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY, nullptr, 0,
                                     0, ascii ? 0 : kUtf8NameFlag,
                                     bytes.size() >= 0xffffffffLL ? 1 : 0) == ZIP_OK;
        // Fed in pieces of at most 1 MiB, since minizip takes the length as unsigned int. An empty
        // entry skips the loop and is still a valid entry.
        for (qsizetype done = 0; ok && done < bytes.size();) {
            const qsizetype n = std::min<qsizetype>(bytes.size() - done, qsizetype(1) << 20);
            ok = zipWriteInFileInZip(zf, bytes.constData() + done, unsigned(n)) == ZIP_OK;
            done += n;
        }
        // The call stands left of "&& ok" so that the entry is closed even after a failed write.
        ok = zipCloseFileInZip(zf) == ZIP_OK && ok;
        if (!ok) {
            failed = entry.name;
            break;
        }
    }
    // Closing writes the directory and releases the handle, so it runs after a failure as well. If
    // only this step fails, no entry name was noted and the message speaks of closing.
    ok = zipClose(zf, nullptr) == ZIP_OK && ok;
    if (!ok) {
        setError(error, failed.isEmpty() ? QStringLiteral("Cannot close the archive")
                                         : QStringLiteral("Cannot pack \"%1\" into the archive").arg(failed));
        return false;
    }
    buffer.close();
    *archive = std::move(out);
    return true;
}

} // namespace

bool IsBareZipEntryName(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20 || c.unicode() == 0x7f) return false;
    }
    return true;
}

bool ZipBytes(const QString& entryName, const QByteArray& bytes, QByteArray* archive, QString* error,
              const QDateTime& modified) {
    if (!IsBareZipEntryName(entryName)) {
        setError(error, QStringLiteral("\"%1\" is not a bare file name for an archive entry").arg(entryName));
        return false;
    }
    // packEntries takes the name as it is, so the check above must come first.
    return packEntries({ZipEntry{entryName, bytes}}, archive, error, modified);
}

bool WriteZipFile(const QString& archivePath, const QString& entryName, const QByteArray& bytes,
                  QString* error, const QDateTime& modified) {
    if (archivePath.isEmpty()) {
        setError(error, QStringLiteral("No archive path"));
        return false;
    }
    // The archive is complete in memory before the target is touched; a bad name or a packing
    // failure leaves the disk as it was.
    QByteArray archive;
    if (!ZipBytes(entryName, bytes, &archive, error, modified)) return false;
    QString why;
    if (!WriteFileAtomically(archivePath, archive, &why)) {
        setError(error, QStringLiteral("Cannot write the archive %1: %2").arg(archivePath, why));
        return false;
    }
    return true;
}

bool ZipFile(const QString& archivePath, const QString& filePath, QString* error) {
    if (archivePath.isEmpty() || filePath.isEmpty()) {
        setError(error, QStringLiteral("No archive or file path"));
        return false;
    }
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, QStringLiteral("Cannot read %1: %2").arg(filePath, file.errorString()));
        return false;
    }
    const QByteArray bytes = file.readAll();
    // readAll returns whatever it got before an error, so only the error state tells a full read
    // from a partial one that must not be packed.
    if (file.error() != QFileDevice::NoError) {
        setError(error, QStringLiteral("Cannot read %1: %2").arg(filePath, file.errorString()));
        return false;
    }
    // The bare name is what follows the last separator, a backslash as well as "/".
    const QString bareName =
        filePath.mid(std::max(filePath.lastIndexOf(u'/'), filePath.lastIndexOf(u'\\')) + 1);
    // For "C:\dir\a.txt" the last separator is at 6, and the name from 7 on is "a.txt". With no
    // separator both searches give -1 and the whole path is the name. A name that is empty or
    // holds ":" is refused further on by ZipBytes.
    return WriteZipFile(archivePath, bareName, bytes, error, QFileInfo(filePath).lastModified());
}

ZipReadResult ReadZipBytes(const QByteArray& archive, qint64 maxEntrySize) {
    QByteArray copy = archive; // shared, never detached: the buffer only reads
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return readArchive(&buffer, maxEntrySize);
}

ZipReadResult ReadZipFile(const QString& archivePath, qint64 maxEntrySize) {
    QFile file(archivePath);
    if (!file.open(QIODevice::ReadOnly))
        return failure(ZipError::Unreadable,
                       QStringLiteral("Cannot read %1: %2").arg(archivePath, file.errorString()));
    ZipReadResult r = readArchive(&file, maxEntrySize);
    if (!r.ok()) r.message = archivePath + QStringLiteral(": ") + r.message;
    return r;
}

bool IsSafeZipEntryPath(const QString& name) {
    if (name.isEmpty()) return false;
    // Splitting keeps empty parts, so one test refuses an absolute "/a", a doubled "a//b" and a
    // trailing "a/". Only whole parts are compared with the dots: "a..b" is allowed.
    for (const QStringView part : QStringView(name).split(u'/')) {
        if (part.isEmpty() || part == u"." || part == u"..") return false;
        for (const QChar c : part)
            if (c == u'\\' || c == u':' || c.unicode() < 0x20 || c.unicode() == 0x7f) return false;
    }
    return true;
}

bool ZipArchiveBytes(const std::vector<ZipEntry>& entries, QByteArray* archive, QString* error,
                     const QDateTime& modified) {
    // The same key as on reading, so an archive written here is not refused as holding duplicates
    // when it is read back.
    QSet<QString> keys;
    for (const ZipEntry& entry : entries) {
        if (!IsSafeZipEntryPath(entry.name)) {
            setError(error, QStringLiteral("\"%1\" is not a safe path for an archive entry").arg(entry.name));
            return false;
        }
        const QString key = pathKey(entry.name);
        if (keys.contains(key)) {
            setError(error, QStringLiteral("\"%1\" occurs twice in the archive").arg(entry.name));
            return false;
        }
        keys.insert(key);
    }
    return packEntries(entries, archive, error, modified);
}

ZipArchiveReadResult ReadZipArchiveBytes(const QByteArray& archive, qint64 maxEntrySize, qint64 maxTotalSize,
                                         int maxEntries) {
    QByteArray copy = archive; // shared, never detached: the buffer only reads
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return readArchiveEntries(&buffer, maxEntrySize, maxTotalSize, maxEntries);
}

} // namespace zan
