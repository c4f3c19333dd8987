#include "platform/office/Worksheet.h"

#include "platform/fileio/AtomicFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <xlsxwriter.h>

namespace zan {

bool Worksheet::Posizione(const QString& cella, int& riga, int& colonna) {
    // One to three column letters (either case), then the row number
    // without leading zeros; ASCII only.
    int i = 0, col = 0;
    const int n = int(cella.size());
    while (i < n && i < 3) {
        const char16_t c = cella[i].unicode();
        if (c >= u'a' && c <= u'z')
            col = col * 26 + (c - u'a' + 1);
        else if (c >= u'A' && c <= u'Z')
            col = col * 26 + (c - u'A' + 1);
        else
            break;
        ++i;
    }
    if (i == 0 || i == n || cella[i] == u'0') return false;
    long long row = 0;
    for (int j = i; j < n; ++j) {
        const char16_t c = cella[j].unicode();
        if (c < u'0' || c > u'9' || j - i >= 7) return false;
        row = row * 10 + (c - u'0');
    }
    if (col > 16384 || row < 1 || row > 1048576) return false;
    riga = int(row - 1);
    colonna = col - 1;
    return true;
}

bool Worksheet::SetCella(const QString& cella, double valore) {
    int r, c;
    if (!Posizione(cella, r, c)) return false;
    celle_[{r, c}] = valore;
    return true;
}

bool Worksheet::SetCella(const QString& cella, const QString& testo) {
    int r, c;
    if (!Posizione(cella, r, c)) return false;
    celle_[{r, c}] = testo;
    return true;
}

QVariant Worksheet::Cella(const QString& cella) const {
    int r, c;
    if (!Posizione(cella, r, c)) return {};
    const auto it = celle_.find({r, c});
    return it == celle_.end() ? QVariant() : it->second;
}

bool Worksheet::Salva(const QString& path, QString* errore) const {
    auto fallisci = [errore](const QString& perche) {
        if (errore) *errore = perche;
        return false;
    };
    // The library writes a file of its own; it is made in a private folder
    // and then put in place atomically.
    QTemporaryDir dir;
    if (!dir.isValid()) return fallisci(QStringLiteral("no temporary folder"));
    const QByteArray temp = QFile::encodeName(dir.filePath(QStringLiteral("foglio.xlsx")));
    lxw_workbook* wb = workbook_new(temp.constData());
    if (!wb) return fallisci(QStringLiteral("the workbook cannot be made"));
    lxw_worksheet* ws = workbook_add_worksheet(wb, nome_.left(31).toUtf8().constData());
    bool ok = ws != nullptr;
    for (const auto& [pos, valore] : celle_) {
        if (!ok) break;
        const lxw_row_t r = lxw_row_t(pos.first);
        const lxw_col_t c = lxw_col_t(pos.second);
        if (valore.typeId() == QMetaType::QString)
            ok = worksheet_write_string(ws, r, c, valore.toString().toUtf8().constData(), nullptr) ==
                 LXW_NO_ERROR;
        else
            ok = worksheet_write_number(ws, r, c, valore.toDouble(), nullptr) == LXW_NO_ERROR;
    }
    const lxw_error chiuso = workbook_close(wb);
    if (!ok || chiuso != LXW_NO_ERROR) return fallisci(QStringLiteral("the workbook cannot be written"));
    QFile f(QFile::decodeName(temp));
    if (!f.open(QIODevice::ReadOnly)) return fallisci(QStringLiteral("the workbook cannot be read back"));
    return WriteFileAtomically(path, f.readAll(), errore);
}

} // namespace zan
