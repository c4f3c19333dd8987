// ZIP archives of one entry: what is written reads back the same, a failed
// write keeps the old archive, and hostile archives are refused with the
// reason.
#include "platform/zip/Zip.h"

#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <minizip/unzip.h>
#include <minizip/zip.h>
#include <random>
#include <zlib.h>

using namespace zan;

namespace {

// One entry of a hand-built archive; the header fields can lie.
struct RawEntry {
    QByteArray name;
    QByteArray data;          // the bytes the entry holds, before packing
    int method = Z_DEFLATED;  // 0 stored, 8 deflated, anything else as written
    quint16 flag = 0;         // general purpose bits
    // Written to the local header and the central directory alike, so the two agree with each
    // other and only the data contradicts them.
    qint64 declaredSize = -1; // the uncompressed size written; -1: the real one
    qint64 crcOverride = -1;  // the CRC written; -1: the real one
    // Cut before the packed size is written, so the headers agree with the shortened data and only
    // the deflate stream itself is incomplete.
    qsizetype cutPacked = 0;  // bytes dropped from the end of the packed data
    // The CRC and the uncompressed size still come from data, whatever bytes are put here.
    QByteArray packed;        // the packed bytes written when not empty
};

// Keeps the low 16 bits only, lowest byte first: 0x0201 becomes the bytes 01 02.
QByteArray le16(quint32 v) {
    const char bytes[2] = {char(v & 0xff), char((v >> 8) & 0xff)};
    return QByteArray(bytes, 2);
}
// Low half first, so the signature 0x04034b50 comes out as the bytes 50 4b 03 04, which is "PK"
// followed by 3 and 4.
QByteArray le32(quint32 v) {
    return le16(v & 0xffff) + le16(v >> 16);
}

// ZIP entries hold a bare deflate stream. The negative window size tells zlib to leave out its own
// header and trailing checksum.
QByteArray rawDeflate(const QByteArray& data) {
    z_stream zs{};
    deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives the largest size the packed data can reach, so one deflate call with
    // Z_FINISH is enough and must report Z_STREAM_END.
    QByteArray out(qsizetype(deflateBound(&zs, uLong(data.size()))), '\0');
    // zlib's next_in may be declared without const; deflate only reads from it, so the cast
    // changes nothing in data.
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    zs.avail_in = uInt(data.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = uInt(out.size());
    EXPECT_EQ(deflate(&zs, Z_FINISH), Z_STREAM_END);
    // Cuts the buffer from the upper bound to the bytes really produced; this has to be read
    // before deflateEnd releases the stream.
    out.resize(qsizetype(zs.total_out));
    deflateEnd(&zs);
    return out;
}

// Local headers, central directory and end record written by hand.
QByteArray buildZip(const std::vector<RawEntry>& entries) {
    // body collects the local headers with their data, central the directory that is appended
    // after all of them.
    QByteArray body, central;
    for (const RawEntry& e : entries) {
        // Explicit packed bytes win, then deflate for method 8. For any other method the data goes
        // in unpacked, so an entry can claim method 12 without a packer for it.
        QByteArray packed = !e.packed.isEmpty()      ? e.packed
                            : e.method == Z_DEFLATED ? rawDeflate(e.data)
                                                     : e.data;
        packed.chop(e.cutPacked);
        // The CRC is taken over the unpacked bytes, as the format requires, so cutting or
        // replacing the packed bytes does not change it.
        const quint32 crc =
            e.crcOverride >= 0
                ? quint32(e.crcOverride)
                : quint32(crc32(0, reinterpret_cast<const Bytef*>(e.data.constData()), uInt(e.data.size())));
        const quint32 size = quint32(e.declaredSize >= 0 ? e.declaredSize : e.data.size());
        // The 26 bytes that a local header and a directory record share, from the version needed
        // to the length of the extra field. With the 4-byte signature a local header is 30 bytes
        // long, and the name follows it. Time 0 and date 0x21 mean 1980-01-01 00:00, since (0 <<
        // 9) | (1 << 5) | 1 is 33.
        const QByteArray common = le16(20) + le16(e.flag) + le16(quint32(e.method)) + le16(0) + le16(0x21) +
                                  le32(crc) + le32(quint32(packed.size())) + le32(size) +
                                  le16(quint32(e.name.size())) + le16(0);
        // Taken before the local header is appended, because the directory must point at the start
        // of that header. The first entry gets 0.
        const quint32 offset = quint32(body.size());
        body += le32(0x04034b50) + common + e.name + packed;
        // A directory record is 46 bytes and the name: the signature, the version that made it,
        // the common part, then comment length, disk number, attributes and the offset.
        central += le32(0x02014b50) + le16(20) + common + le16(0) + le16(0) + le16(0) + le32(0) +
                   le32(offset) + e.name;
    }
    // The end record is 22 bytes with no comment, and holds the entry count twice. For an empty
    // list it is the whole archive.
    const auto n = quint32(entries.size());
    return body + central + le32(0x06054b50) + le16(0) + le16(0) + le16(n) + le16(n) +
           le32(quint32(central.size())) + le32(quint32(body.size())) + le16(0);
}

// The default data is 11 bytes long, well under the caps used below, so a case that changes only
// the name or a flag cannot fail for its size.
RawEntry entry(const QByteArray& name, const QByteArray& data = "offer rows\n") {
    RawEntry e;
    e.name = name;
    e.data = data;
    return e;
}

// The fixed seed gives the same bytes in every run. Random bytes hardly pack at all, which the
// tests use to get archives of a predictable minimum size.
QByteArray randomBytes(qsizetype n, unsigned seed = 7) {
    std::mt19937 gen(seed);
    QByteArray out(n, '\0');
    for (char& c : out)
        c = char(gen() & 0xff);
    return out;
}

// Two entries written with minizip itself.
QByteArray minizipTwoEntries() {
    // The folder is deleted when the function returns, so the archive is read into memory before
    // that.
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("two.zip")));
    zipFile zf = zipOpen64(path.constData(), APPEND_STATUS_CREATE);
    // The ASSERT macros return without a value and cannot be used in a function that returns one.
    // EXPECT records the failure and goes on.
    EXPECT_NE(zf, nullptr);
    for (const char* name : {"a.txp", "b.txp"}) {
        zip_fileinfo info{};
        EXPECT_EQ(zipOpenNewFileInZip64(zf, name, &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                        Z_DEFAULT_COMPRESSION, 0),
                  ZIP_OK);
        EXPECT_EQ(zipWriteInFileInZip(zf, "x", 1), ZIP_OK);
        EXPECT_EQ(zipCloseFileInZip(zf), ZIP_OK);
    }
    EXPECT_EQ(zipClose(zf, nullptr), ZIP_OK);
    return zantest::readAll(QFile::decodeName(path));
}

// An archive whose end record counts fewer entries than its directory holds.
QByteArray countingOne(QByteArray archive) {
    // The end record is the last 22 bytes, which holds only for an archive without a comment, as
    // buildZip makes it. The two counts stand at offsets 8 and 10 in it, so 4 bytes are
    // overwritten and the length stays the same. The directory still lists all its entries.
    const qsizetype end = archive.size() - 22;
    const QByteArray one = le16(1) + le16(1);
    archive.replace(end + 8, one.size(), one);
    return archive;
}

// Lets a failed comparison print a readable name instead of the raw bytes of the enum. There is no
// default branch, so a compiler that checks enum switches can point out a new value; until it is
// added here it prints as "?".
const char* errorName(ZipError e) {
    switch (e) {
    case ZipError::None:
        return "None";
    case ZipError::Unreadable:
        return "Unreadable";
    case ZipError::NotAZip:
        return "NotAZip";
    case ZipError::Corrupt:
        return "Corrupt";
    case ZipError::EntryCount:
        return "EntryCount";
    case ZipError::BadName:
        return "BadName";
    case ZipError::TooLarge:
        return "TooLarge";
    case ZipError::CrcMismatch:
        return "CrcMismatch";
    case ZipError::Unsupported:
        return "Unsupported";
    }
    return "?";
}

// Hidden files are included so that a leftover temporary file with a leading dot would show up as
// well.
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

// All cases write to the same out.zip, so each one after the first also checks that an existing
// archive is replaced completely, including a large one by a small one.
TEST(Zip, WrittenArchivesReadBackTheSame) {
    QTemporaryDir dir;
    // The first case gives its length, 6, because the text holds a NUL at which a plain C string
    // would end. 3 << 20 is 3 MiB of zeros, which pack to very little and unpack to many times
    // that.
    const std::vector<std::pair<QString, QByteArray>> cases = {
        {QStringLiteral("offer.txp"), QByteArray("a\0b\r\nc", 6)},
        {QStringLiteral("empty.txp"), QByteArray()},
        {QStringLiteral("random.bin"), randomBytes(300000)}, // incompressible, several chunks
        {QStringLiteral("zeros.bin"), QByteArray(3 << 20, '\0')},
        {QStringLiteral("Offerta più.txp"), QByteArray("é")}, // a UTF-8 name
    };
    for (const auto& [name, bytes] : cases) {
        const QString path = dir.filePath(QStringLiteral("out.zip"));
        QString error;
        ASSERT_TRUE(WriteZipFile(path, name, bytes, &error)) << error.toStdString();
        const ZipReadResult r = ReadZipFile(path);
        ASSERT_TRUE(r.ok()) << name.toStdString() << ": " << r.message.toStdString();
        EXPECT_EQ(r.entry.name, name);
        EXPECT_EQ(r.entry.bytes, bytes) << name.toStdString();
        EXPECT_TRUE(r.message.isEmpty());
    }
}

// Reading with minizip and not with ReadZipFile means that an error made the same way in writing
// and reading cannot cancel out.
TEST(Zip, WrittenArchivesReadWithMinizipsOwnReader) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("offer.zip"));
    // Half the input hardly packs and half packs very well, 140000 bytes together, so both kinds
    // of data go through one stream.
    const QByteArray bytes = randomBytes(70000) + QByteArray(70000, 'x');
    ASSERT_TRUE(WriteZipFile(path, QStringLiteral("offer.txp"), bytes));
    unzFile uf = unzOpen64(QFile::encodeName(path).constData());
    ASSERT_NE(uf, nullptr);
    unz_global_info64 global{};
    ASSERT_EQ(unzGetGlobalInfo64(uf, &global), UNZ_OK);
    EXPECT_EQ(global.number_entry, 1u);
    ASSERT_EQ(unzGoToFirstFile(uf), UNZ_OK);
    char name[64] = {};
    unz_file_info64 info{};
    ASSERT_EQ(unzGetCurrentFileInfo64(uf, &info, name, sizeof name, nullptr, 0, nullptr, 0), UNZ_OK);
    EXPECT_STREQ(name, "offer.txp");
    EXPECT_EQ(info.compression_method, uLong(Z_DEFLATED));
    EXPECT_EQ(info.flag & (1u << 11), 0u); // an ASCII name needs no UTF-8 flag
    ASSERT_EQ(unzOpenCurrentFile(uf), UNZ_OK);
    // Ten bytes more than expected: if the entry held too much, the returned count would exceed
    // 140000 instead of being cut off by the buffer.
    QByteArray read(bytes.size() + 10, '\0');
    EXPECT_EQ(unzReadCurrentFile(uf, read.data(), unsigned(read.size())), int(bytes.size()));
    // minizip compares the CRC on closing only when the entry has been read to its end, so the
    // read above has to come first.
    EXPECT_EQ(unzCloseCurrentFile(uf), UNZ_OK); // the CRC check
    unzClose(uf);
    read.resize(bytes.size());
    EXPECT_EQ(read, bytes);
}

// Without a date the writer must use a fixed one and not the clock, otherwise two calls a few
// seconds apart could give different bytes.
TEST(Zip, EqualInputsGiveEqualArchivesDatedAsAsked) {
    QByteArray a, b, c;
    ASSERT_TRUE(ZipBytes(QStringLiteral("x.txp"), "rows", &a));
    ASSERT_TRUE(ZipBytes(QStringLiteral("x.txp"), "rows", &b));
    EXPECT_EQ(a, b);
    // DOS time counts seconds in steps of two, so 8 seconds are stored as 4; an odd number could
    // not be stored exactly. The time becomes 10240 + 192 + 4 = 10436. The date counts years from
    // 1980: 46 << 9 is 23552, plus 96 for March and 4 for the day gives 23652.
    const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 8));
    ASSERT_TRUE(ZipBytes(QStringLiteral("x.txp"), "rows", &c, nullptr, when));
    // DOS time and date in the local header: 05:06:08 on 2026-03-04.
    EXPECT_EQ(c.mid(10, 4), le16((5 << 11) | (6 << 5) | 4) + le16(((2026 - 1980) << 9) | (3 << 5) | 4));
    EXPECT_EQ(a.mid(10, 4), le16(0) + le16((0 << 9) | (1 << 5) | 1)); // 1980-01-01 00:00
}

// The folder part of the source path must not get into the archive, since a reader of one-entry
// archives refuses a name with a separator.
TEST(Zip, ZipFilePacksAFileUnderItsBareName) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sub/Offer 12.txp"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("sub"))));
    ASSERT_TRUE(zantest::writeAll(file, "rows\n"));
    const QString archive = dir.filePath(QStringLiteral("Offer 12.zip"));
    QString error;
    ASSERT_TRUE(ZipFile(archive, file, &error)) << error.toStdString();
    const ZipReadResult r = ReadZipFile(archive);
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(r.entry.name, QStringLiteral("Offer 12.txp"));
    EXPECT_EQ(r.entry.bytes, QByteArray("rows\n"));

    // A backslash separates as well: a path written the Windows way packs the
    // part after its last backslash.
    const QString windowsPath = dir.filePath(QStringLiteral("EXPORT\\Jov\\Rossi1-2-Jov.txp"));
    // Where a backslash is an ordinary file name character, this creates one file directly in the
    // temporary folder with the backslashes in its name, so no folders have to be made first.
    ASSERT_TRUE(zantest::writeAll(windowsPath, "jov rows\n"));
    const QString jovArchive = dir.filePath(QStringLiteral("jov.zip"));
    ASSERT_TRUE(ZipFile(jovArchive, windowsPath, &error)) << error.toStdString();
    const ZipReadResult jov = ReadZipFile(jovArchive);
    ASSERT_TRUE(jov.ok()) << jov.message.toStdString();
    EXPECT_EQ(jov.entry.name, QStringLiteral("Rossi1-2-Jov.txp"));
    EXPECT_EQ(jov.entry.bytes, QByteArray("jov rows\n"));

    // Three failures share this target: a missing source, an empty source path and an empty
    // archive path. The last check shows that no archive was created on the way.
    const QString other = dir.filePath(QStringLiteral("other.zip"));
    EXPECT_FALSE(ZipFile(other, dir.filePath(QStringLiteral("missing.txp")), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(ZipFile(other, QString()));
    EXPECT_FALSE(ZipFile(QString(), file));
    EXPECT_FALSE(QFile::exists(other));
}

// Refuses separators of both kinds, a drive colon, control characters, the empty name and the two
// names that mean a folder.
TEST(Zip, WritingRefusesNamesThatAreNotBare) {
    for (const char* name : {"", "a/b.txp", "..\\x.txp", "C:x.txp", "/abs.txp", "..", ".", "a\nb"}) {
        // Filled beforehand so that a refusal which cleared or partly wrote the output would be
        // noticed.
        QByteArray archive = "old";
        QString error;
        EXPECT_FALSE(ZipBytes(QString::fromUtf8(name), "rows", &archive, &error)) << name;
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(archive, QByteArray("old"));
    }
    // Dots are refused only when they make up the whole name, "." or "..". Inside a longer name or
    // at its start they are ordinary characters.
    EXPECT_TRUE(IsBareZipEntryName(QStringLiteral("a..b.txp")));
    EXPECT_TRUE(IsBareZipEntryName(QStringLiteral(".hidden")));
}

// The new archive has to be complete before it takes the old one's place, and what was written of
// it must be removed when writing fails.
TEST(Zip, AFailedWriteKeepsTheOldArchive) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("offer.zip"));
    ASSERT_TRUE(WriteZipFile(path, QStringLiteral("offer.txp"), "old rows"));
    const QByteArray before = zantest::readAll(path);
    QString error;
    {
        // 64 KiB of random bytes cannot be packed into 4096, so the write is bound to hit the
        // limit; 64 KiB of zeros would pack small enough to pass. The block ends the limit before
        // the files are read back.
        zantest::ScopedFileSizeLimit limit(4096);
        EXPECT_FALSE(WriteZipFile(path, QStringLiteral("offer.txp"), randomBytes(64 * 1024), &error));
    }
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(zantest::readAll(path), before);
    EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("offer.zip")}); // no temporary file left
    // A new archive that fails leaves nothing.
    {
        // Here there is no old archive to keep: new.zip must not appear at all, not even empty or
        // half written.
        zantest::ScopedFileSizeLimit limit(4096);
        EXPECT_FALSE(WriteZipFile(dir.filePath(QStringLiteral("new.zip")), QStringLiteral("offer.txp"),
                                  randomBytes(64 * 1024)));
    }
    EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("offer.zip")});
}

// Besides the refusal itself, the kind of error is checked, because callers can tell the user the
// reason only if the kinds are kept apart.
TEST(Zip, HostileArchivesAreRefusedWithTheReason) {
    // Small, so that entries just over it stay cheap to build.
    const qint64 cap = 1000;
    // Takes the entry by value and returns the changed copy, so it can be used inside the table's
    // initializers.
    auto lying = [](RawEntry e, qint64 declared) {
        e.declaredSize = declared;
        return e;
    };
    // Applies one change to an otherwise correct entry, so each case has a single cause for its
    // refusal.
    auto with = [](RawEntry e, auto change) {
        change(e);
        return e;
    };
    // Cut in several places below. Its last 22 bytes are the end record, so dropping 30 also takes
    // 8 bytes of the directory. The first 30 + 9 bytes are the local header and the 9-letter name;
    // joining them to the part from "PK\x01\x02" on gives an archive with its directory but
    // without the entry's data.
    const QByteArray good = buildZip({entry("offer.txp")});
    struct Case {
        const char* what;
        QByteArray archive;
        ZipError expected;
    };
    // A size in a header is a claim that unpacking has to check. With a cap of 1000, an entry
    // declaring 100 is TooLarge if it unpacks to 50000 and Corrupt if it unpacks to 500 or 50: the
    // cap decides first, then the mismatch. Input that starts like an archive but is cut is
    // Corrupt, while input without any ZIP structure is NotAZip. An end record alone is a valid,
    // empty archive, so it fails on EntryCount.
    const std::vector<Case> cases = {
        {"two entries (by hand)", buildZip({entry("a.txp"), entry("b.txp")}), ZipError::EntryCount},
        {"two entries (minizip)", minizipTwoEntries(), ZipError::EntryCount},
        {"no entry", buildZip({}), ZipError::EntryCount},
        {"two entries, the end record counting one", countingOne(buildZip({entry("a.txp"), entry("b.txp")})),
         ZipError::EntryCount},
        {"three entries, the end record counting one",
         countingOne(buildZip({entry("a.txp"), entry("b.txp"), entry("c.txp")})), ZipError::EntryCount},
        {"parent folder", buildZip({entry("../x.txp")}), ZipError::BadName},
        {"sub folder", buildZip({entry("a/b.txp")}), ZipError::BadName},
        {"backslash", buildZip({entry("a\\b.txp")}), ZipError::BadName},
        {"drive", buildZip({entry("C:x")}), ZipError::BadName},
        {"absolute", buildZip({entry("/abs")}), ZipError::BadName},
        {"empty name", buildZip({entry("")}), ZipError::BadName},
        {"dot dot", buildZip({entry("..")}), ZipError::BadName},
        {"folder entry", buildZip({entry("dir/", "")}), ZipError::BadName},
        {"NUL in name", buildZip({entry(QByteArray("a\0b.txp", 7))}), ZipError::BadName},
        {"bad UTF-8 name", buildZip({with(entry("a\xff.txp"), [](RawEntry& e) { e.flag = 1 << 11; })}),
         ZipError::BadName},
        {"declared size over the cap", buildZip({entry("x.txp", QByteArray(cap + 1, 'a'))}),
         ZipError::TooLarge},
        {"real size over the cap, lying header",
         buildZip({lying(entry("x.txp", QByteArray(50000, 'a')), 100)}), ZipError::TooLarge},
        {"stored, real size over the cap, lying header",
         buildZip(
             {lying(with(entry("x.txp", QByteArray(5000, 'a')), [](RawEntry& e) { e.method = 0; }), 100)}),
         ZipError::TooLarge},
        {"more than declared, under the cap", buildZip({lying(entry("x.txp", QByteArray(500, 'a')), 100)}),
         ZipError::Corrupt},
        {"less than declared", buildZip({lying(entry("x.txp", QByteArray(50, 'a')), 100)}),
         ZipError::Corrupt},
        {"deflate stream cut short",
         buildZip({with(entry("x.txp", randomBytes(900)), [](RawEntry& e) { e.cutPacked = 100; })}),
         ZipError::Corrupt},
        {"not a deflate stream",
         buildZip({with(entry("x.txp"), [](RawEntry& e) { e.packed = QByteArray(64, '\xff'); })}),
         ZipError::Corrupt},
        {"CRC error", buildZip({with(entry("x.txp"), [](RawEntry& e) { e.crcOverride = 1234; })}),
         ZipError::CrcMismatch},
        {"encrypted", buildZip({with(entry("x.txp"), [](RawEntry& e) { e.flag = 1; })}),
         ZipError::Unsupported},
        {"method 12", buildZip({with(entry("x.txp"), [](RawEntry& e) { e.method = 12; })}),
         ZipError::Unsupported},
        {"truncated to half", good.left(good.size() / 2), ZipError::Corrupt},
        {"end record cut off", good.left(good.size() - 22), ZipError::Corrupt},
        {"cut inside the directory", good.left(good.size() - 30), ZipError::Corrupt},
        {"truncated to its signature", good.left(4), ZipError::Corrupt},
        {"entry data cut, directory kept", good.left(30 + 9) + good.mid(good.indexOf("PK\x01\x02")),
         ZipError::Corrupt},
        {"no ZIP", QByteArray("OFFERTA;VERSION=2\nnot an archive at all\n"), ZipError::NotAZip},
        {"empty file", QByteArray(), ZipError::NotAZip},
    };
    for (const Case& c : cases) {
        const ZipReadResult r = ReadZipBytes(c.archive, cap);
        // Compared as std::string because comparing two const char pointers would compare
        // addresses and not the text.
        EXPECT_EQ(errorName(r.error), std::string(errorName(c.expected)))
            << c.what << ": " << r.message.toStdString();
        EXPECT_FALSE(r.message.isEmpty()) << c.what;
        // A refused archive must hand out nothing: bytes unpacked before the fault was found are
        // dropped, so a caller that forgets to check the error does not get half an entry.
        EXPECT_TRUE(r.entry.bytes.isEmpty()) << c.what;
        EXPECT_TRUE(r.entry.name.isEmpty()) << c.what;
    }
    // The control case: the same builder and the same cap give a readable archive, so the refusals
    // above come from the changes made and not from buildZip.
    const ZipReadResult ok = ReadZipBytes(good, cap);
    ASSERT_TRUE(ok.ok()) << ok.message.toStdString();
    EXPECT_EQ(ok.entry.bytes, QByteArray("offer rows\n"));
}

// The cap is inclusive: 1000 bytes pass at 1000 and fail at 999. Stored entries are checked as
// well because their bytes are copied and not inflated, so the limit has to hold for both methods.
TEST(Zip, TheCapHoldsAtItsEdgeForStoredAndDeflatedEntries) {
    for (const int method : {0, Z_DEFLATED}) {
        RawEntry e = entry("x.txp", QByteArray(1000, 'a'));
        e.method = method;
        const QByteArray archive = buildZip({e});
        EXPECT_TRUE(ReadZipBytes(archive, 1000).ok()) << method;
        EXPECT_EQ(ReadZipBytes(archive, 999).error, ZipError::TooLarge) << method;
    }
    // 256 << 20 is 268435456 bytes, 256 MiB. The qint64 keeps the shift in 64 bits, so larger
    // values would not overflow an int.
    EXPECT_EQ(kZipDefaultMaxEntrySize, qint64(256) << 20);
}

// Bit 11 of the flags says that the name is UTF-8; without it the name is read as code page 437.
// The letter é is the single byte 82 there and the two bytes c3 a9 in UTF-8, so both archives must
// give the same name.
TEST(Zip, EntryNamesAreDecodedByTheirFlag) {
    const ZipReadResult cp437 = ReadZipBytes(buildZip({entry("Offerta \x82.txp")}));
    ASSERT_TRUE(cp437.ok()) << cp437.message.toStdString();
    EXPECT_EQ(cp437.entry.name, QString::fromUtf8("Offerta é.txp"));
    RawEntry utf8 = entry("Offerta \xc3\xa9.txp");
    // Without this bit the bytes c3 and a9 would be read as two separate characters of code page
    // 437.
    utf8.flag = 1 << 11;
    const ZipReadResult r = ReadZipBytes(buildZip({utf8}));
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(r.entry.name, QString::fromUtf8("Offerta é.txp"));
}

// A file that cannot be opened is Unreadable and not NotAZip, and the message names the file so
// that the user can find it.
TEST(Zip, ReadingAMissingFileSaysSo) {
    QTemporaryDir dir;
    const ZipReadResult r = ReadZipFile(dir.filePath(QStringLiteral("missing.zip")));
    EXPECT_EQ(r.error, ZipError::Unreadable);
    EXPECT_TRUE(r.message.contains(QStringLiteral("missing.zip")));
}

// ---- packages of several entries ----------------------------------------

namespace {

// A mix shaped like an office document: names in folders, an empty entry, a name outside ASCII,
// and data that packs well beside data that does not. The calls return equal lists, since the
// random part has a fixed seed.
std::vector<ZipEntry> packageEntries() {
    return {
        {QStringLiteral("[Content_Types].xml"), QByteArray("<Types/>")},
        {QStringLiteral("_rels/.rels"), QByteArray("<Relationships/>")},
        {QStringLiteral("word/document.xml"), QByteArray(20000, 'w')},
        {QStringLiteral("word/media/image1.png"), randomBytes(70000, 3)}, // more than one read chunk
        {QStringLiteral("word/empty.bin"), QByteArray()},
        {QStringLiteral("docProps/più.xml"), QByteArray("é")},
    };
}

} // namespace

// The order matters as well as the content, so the entries are compared by index and not looked up
// by name.
TEST(ZipArchive, EntriesReadBackInTheirOrderAndEqualInputsGiveEqualBytes) {
    const std::vector<ZipEntry> entries = packageEntries();
    const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 8));
    QByteArray archive, again, otherDay;
    QString error;
    ASSERT_TRUE(ZipArchiveBytes(entries, &archive, &error, when)) << error.toStdString();
    ASSERT_TRUE(ZipArchiveBytes(entries, &again, nullptr, when));
    // Same entries, one day later: the bytes must differ, which shows that the given date really
    // reaches the archive.
    ASSERT_TRUE(ZipArchiveBytes(entries, &otherDay, nullptr, when.addDays(1)));
    EXPECT_EQ(archive, again);
    EXPECT_NE(archive, otherDay);
    EXPECT_EQ(archive.mid(10, 4), le16((5 << 11) | (6 << 5) | 4) + le16(((2026 - 1980) << 9) | (3 << 5) | 4));
    // Offset 28 of the local header is the length of the extra field. Since it is 0, the name
    // starts at 30 and the data follows the name directly.
    EXPECT_EQ(archive.mid(28, 2), le16(0));                            // no extra field
    EXPECT_EQ(archive.mid(30, 19), QByteArray("[Content_Types].xml")); // first entry first

    const ZipArchiveReadResult r = ReadZipArchiveBytes(archive);
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    // Has to stop the test on a mismatch, because the loop below indexes both lists with the same
    // i.
    ASSERT_EQ(r.entries.size(), entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(r.entries[i].name, entries[i].name);
        EXPECT_EQ(r.entries[i].bytes, entries[i].bytes) << entries[i].name.toStdString();
    }

    // minizip's own reader finds every entry.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.zip"));
    // unzOpen64 takes a path, so the archive in memory is written to a file first.
    ASSERT_TRUE(zantest::writeAll(path, archive));
    unzFile uf = unzOpen64(QFile::encodeName(path).constData());
    ASSERT_NE(uf, nullptr);
    unz_global_info64 global{};
    ASSERT_EQ(unzGetGlobalInfo64(uf, &global), UNZ_OK);
    EXPECT_EQ(global.number_entry, entries.size());
    // The 1 asks for a case-sensitive match, so the name must be stored exactly as it was given.
    ASSERT_EQ(unzLocateFile(uf, "word/media/image1.png", 1), UNZ_OK);
    ASSERT_EQ(unzOpenCurrentFile(uf), UNZ_OK);
    // Larger than the 70000 bytes expected, so an entry that is too long shows in the returned
    // count.
    QByteArray read(80000, '\0');
    EXPECT_EQ(unzReadCurrentFile(uf, read.data(), unsigned(read.size())), 70000);
    EXPECT_EQ(unzCloseCurrentFile(uf), UNZ_OK);
    unzClose(uf);
}

// Here a slash may separate folders, unlike in one-entry archives, so each part between slashes is
// checked: an empty part, "." and ".." are refused wherever they stand. "a/" fails because its
// last part is empty, while "a..b/c" passes.
TEST(ZipArchive, WritingRefusesUnsafeAndRepeatedPaths) {
    struct Case {
        const char* name;
        bool safe;
    };
    const std::vector<Case> cases = {
        {"word/document.xml", true},
        {"[Content_Types].xml", true},
        {"_rels/.rels", true},
        {"a..b/c", true},
        {"", false},
        {"../x", false},
        {"/abs", false},
        {"a\\b", false},
        {"c:x", false},
        {"a//b", false},
        {"./a", false},
        {"a/..", false},
        {"a/", false},
        {"a\tb", false},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        // The check function and the writer are tested with the same names, so the two cannot
        // drift apart without a failure here.
        EXPECT_EQ(IsSafeZipEntryPath(name), c.safe) << c.name;
        QByteArray archive = "old";
        QString error;
        EXPECT_EQ(ZipArchiveBytes({{name, "x"}}, &archive, &error), c.safe) << c.name;
        // An error text is set exactly when the path is refused; a successful call must leave it
        // empty.
        EXPECT_EQ(error.isEmpty(), c.safe) << c.name;
        if (!c.safe) {
            EXPECT_EQ(archive, QByteArray("old"));
        }
    }
    // The second spelling differs only in case. It counts as a repeat as well, since on a file
    // system that ignores case the two entries would become one file.
    for (const char* twice : {"word/document.xml", "Word/Document.XML"}) {
        QByteArray archive = "old";
        QString error;
        EXPECT_FALSE(ZipArchiveBytes(
            {{QStringLiteral("word/document.xml"), "a"}, {QString::fromUtf8(twice), "b"}}, &archive, &error))
            << twice;
        EXPECT_TRUE(error.contains(QStringLiteral("twice"))) << error.toStdString();
        EXPECT_EQ(archive, QByteArray("old"));
    }
}

// Adds to the one-entry cases what only several entries can bring: repeated names, too many
// entries, and a total that is too large although each entry is within its own cap.
TEST(ZipArchive, HostileArchivesAreRefusedWithTheReason) {
    // Two entries of 900 bytes each stay under 1000 but make 1800 together, over the total of
    // 1500.
    const qint64 cap = 1000, totalCap = 1500;
    auto with = [](RawEntry e, auto change) {
        change(e);
        return e;
    };
    const QByteArray good = buildZip({entry("_rels/.rels"), entry("word/document.xml")});
    // Six entries, one more than the limit of 5 passed to the reader below.
    std::vector<RawEntry> many;
    for (int i = 0; i < 6; ++i)
        many.push_back(entry("p" + QByteArray::number(i)));
    struct Case {
        const char* what;
        QByteArray archive;
        ZipError expected;
    };
    // The total is counted from the bytes really unpacked too. In the lying case the headers add
    // up to 900 + 10 = 910, yet the second entry passes the total after 600 of its 900 bytes, so
    // the answer is TooLarge and not Corrupt. A name ending in a slash is a folder and may hold no
    // bytes; with bytes it is refused as BadName.
    const std::vector<Case> cases = {
        {"parent folder", buildZip({entry("a"), entry("../x")}), ZipError::BadName},
        {"parent folder inside", buildZip({entry("word/../../x")}), ZipError::BadName},
        {"absolute", buildZip({entry("/abs")}), ZipError::BadName},
        {"backslash", buildZip({entry("a\\b")}), ZipError::BadName},
        {"drive", buildZip({entry("c:x")}), ZipError::BadName},
        {"empty part", buildZip({entry("a//b")}), ZipError::BadName},
        {"NUL in name", buildZip({entry(QByteArray("a\0b", 3))}), ZipError::BadName},
        {"folder entry with bytes", buildZip({entry("dir/", "x")}), ZipError::BadName},
        {"duplicate", buildZip({entry("word/a.xml"), entry("word/a.xml")}), ZipError::BadName},
        {"duplicate but for case", buildZip({entry("word/a.xml"), entry("WORD/A.xml")}), ZipError::BadName},
        {"no entry", buildZip({}), ZipError::EntryCount},
        {"more entries than allowed", buildZip(many), ZipError::EntryCount},
        {"end record counting fewer", countingOne(buildZip({entry("a"), entry("b"), entry("c")})),
         ZipError::EntryCount},
        {"declared size over the cap", buildZip({entry("a"), entry("x", QByteArray(cap + 1, 'a'))}),
         ZipError::TooLarge},
        {"real size over the cap, lying header",
         buildZip({with(entry("x", QByteArray(50000, 'a')), [](RawEntry& e) { e.declaredSize = 100; })}),
         ZipError::TooLarge},
        {"declared total over the cap",
         buildZip({entry("a", QByteArray(900, 'a')), entry("b", QByteArray(900, 'b'))}), ZipError::TooLarge},
        {"real total over the cap, lying header",
         buildZip({entry("a", QByteArray(900, 'a')),
                   with(entry("b", QByteArray(900, 'b')), [](RawEntry& e) { e.declaredSize = 10; })}),
         ZipError::TooLarge},
        {"less than declared",
         buildZip({with(entry("x", QByteArray(50, 'a')), [](RawEntry& e) { e.declaredSize = 100; })}),
         ZipError::Corrupt},
        {"CRC error", buildZip({entry("a"), with(entry("x"), [](RawEntry& e) { e.crcOverride = 1234; })}),
         ZipError::CrcMismatch},
        {"encrypted", buildZip({entry("a"), with(entry("x"), [](RawEntry& e) { e.flag = 1; })}),
         ZipError::Unsupported},
        {"method 12", buildZip({with(entry("x"), [](RawEntry& e) { e.method = 12; })}),
         ZipError::Unsupported},
        {"deflate stream cut short",
         buildZip({with(entry("x", randomBytes(900)), [](RawEntry& e) { e.cutPacked = 100; })}),
         ZipError::Corrupt},
        {"truncated to half", good.left(good.size() / 2), ZipError::Corrupt},
        {"cut inside the directory", good.left(good.size() - 30), ZipError::Corrupt},
        {"no ZIP", QByteArray("<w:document/>"), ZipError::NotAZip},
        {"empty file", QByteArray(), ZipError::NotAZip},
    };
    for (const Case& c : cases) {
        // The arguments after the archive are the cap for one entry, the cap for all entries
        // together and the largest number of entries.
        const ZipArchiveReadResult r = ReadZipArchiveBytes(c.archive, cap, totalCap, 5);
        EXPECT_EQ(errorName(r.error), std::string(errorName(c.expected)))
            << c.what << ": " << r.message.toStdString();
        EXPECT_FALSE(r.message.isEmpty()) << c.what;
        // Entries read correctly before the bad one are dropped too, so a caller gets the whole
        // package or nothing.
        EXPECT_TRUE(r.entries.empty()) << c.what;
    }

    // Folder entries are skipped; the caps hold at their edges.
    const ZipArchiveReadResult folders =
        ReadZipArchiveBytes(buildZip({entry("word/", ""), entry("word/a.xml", QByteArray(cap, 'a')),
                                      entry("b", QByteArray(totalCap - cap, 'b'))}),
                            cap, totalCap, 3);
    // All three limits are met exactly: one entry of 1000 bytes, 1000 + 500 = 1500 in total, and
    // three directory records with a limit of 3.
    ASSERT_TRUE(folders.ok()) << folders.message.toStdString();
    // The folder record is left out of the result, so the two files move up to the indexes 0 and
    // 1.
    ASSERT_EQ(folders.entries.size(), 2u);
    EXPECT_EQ(folders.entries[0].name, QStringLiteral("word/a.xml"));
    EXPECT_EQ(folders.entries[1].bytes, QByteArray(totalCap - cap, 'b'));
}
