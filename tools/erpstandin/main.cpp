// erpstandin EXPORT RETURN [--utf16] [--omit N]...
//
// Reads an export file (8-bit text, 796-character records) and writes the
// return file an ERP would: every record as it came, with the ERP's own
// code in field 5: "P" and the bill id for a header, "A", the bill id and
// the line id for a line. --utf16 writes UTF-16 (little-endian, with a
// byte-order mark); --omit N leaves out record N (1-based, repeatable).
// Exit code 0 on success, 1 on bad arguments, 2 on an unreadable export
// file, 3 when the return file cannot be written.
#include "reports/ErpExchange.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QSet>
#include <QStringList>
#include <cstdio>

using namespace zan;

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    bool utf16 = false;
    QSet<int> omit;
    QStringList files;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--utf16")) {
            utf16 = true;
        } else if (args[i] == QLatin1String("--omit") && i + 1 < args.size()) {
            bool ok = false;
            const int n = args[++i].toInt(&ok);
            if (!ok || n < 1) {
                std::fprintf(stderr, "erpstandin: --omit needs a record number from 1\n");
                return 1;
            }
            omit.insert(n);
        } else {
            files << args[i];
        }
    }
    if (files.size() != 2) {
        std::fprintf(stderr, "usage: erpstandin EXPORT RETURN [--utf16] [--omit N]...\n");
        return 1;
    }
    QFile in(files[0]);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "erpstandin: cannot read %s\n", qPrintable(files[0]));
        return 2;
    }
    QStringList righe;
    if (!DecodificaFileRitorno(in.readAll(), righe)) {
        std::fprintf(stderr, "erpstandin: %s is not a text file\n", qPrintable(files[0]));
        return 2;
    }
    QString out;
    int n = 0;
    for (const QString& riga : righe) {
        ++n;
        if (omit.contains(n)) continue;
        infoDiBaSAP r;
        r.Parse(riga);
        // The record keeps every field but field 5, which takes the code.
        QString record = riga.leftJustified(infoDiBaSAP::kLunghezza, u' ');
        const int linea = r.Campo(15).trimmed().toInt();
        const QString codice = linea == 0 ? QStringLiteral("P%1").arg(r.IDDIST, 6, 10, QLatin1Char('0'))
                                          : QStringLiteral("A%1-%2")
                                                .arg(r.IDDIST, 6, 10, QLatin1Char('0'))
                                                .arg(linea, 6, 10, QLatin1Char('0'));
        record.replace(infoDiBaSAP::kPosizione[4], infoDiBaSAP::kLarghezza[4],
                       codice.leftJustified(infoDiBaSAP::kLarghezza[4], u' '));
        out += record + QLatin1String("\r\n");
    }
    QByteArray bytes;
    if (utf16) {
        bytes = QByteArray("\xFF\xFE", 2);
        for (const QChar c : out) {
            bytes += char(c.unicode() & 0xFF);
            bytes += char(c.unicode() >> 8);
        }
    } else {
        bytes = ToWindows1252(out);
    }
    QSaveFile file(files[1]);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "erpstandin: cannot write %s\n", qPrintable(files[1]));
        return 3;
    }
    return 0;
}
