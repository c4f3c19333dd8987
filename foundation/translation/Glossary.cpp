/*
 * Keeps the rows of one table in memory and writes edits back one cell or one row at a time. Apri
 * fills the column names, declared types and rows that the other methods index; rows count from 0
 * and columns from 1, so column n sits at position n - 1. StoreCella and EliminaRiga both write
 * through scrivi and touch the held rows only after it gives true. IsNumerica decides, for display
 * and for storing alike, whether a cell is handled as a number or as text.
 */
#include "foundation/translation/Glossary.h"

#include "platform/ui/Notifier.h"

#include <QFileInfo>

#include <cmath>
#include <optional>

namespace zan {

namespace {

const QString kTabella = QStringLiteral("GLOSSARIO");

void segnala(const QString& testo) {
    MessageBox(testo, QString(), MsgButtons::Ok, MsgIcon::Error);
}

// A decimal number typed with a point or a comma; nothing when it is not one.
std::optional<double> numero(const QString& testo) {
    // "1,5" becomes "1.5" and gives 1.5, while "1.234,5" becomes "1.234.5" and is refused, so
    // digit grouping cannot be typed.
    QString t = testo.trimmed();
    t.replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

} // namespace

bool CGlossario::Apri(const QString& file) {
    m_db.close();
    m_colonne.clear();
    m_tipi.clear();
    m_righe.clear();
    if (!QFileInfo::exists(file) || !m_db.open(file, db::Access::ReadWrite)) {
        m_db.close();
        return false;
    }
    // The declared types name the kinds of the columns.
    {
        db::Statement info = m_db.prepare(QStringLiteral("PRAGMA table_info(\"GLOSSARIO\")"));
        while (info.isValid() && info.next()) {
            m_colonne << info.toText(2);
            m_tipi << info.toText(3).toUpper();
        }
    }
    db::Statement st = m_db.prepare(QStringLiteral("SELECT * FROM GLOSSARIO ORDER BY DESCRIZIONE"));
    if (m_colonne.isEmpty() || !st.isValid()) {
        m_db.close();
        m_colonne.clear();
        m_tipi.clear();
        return false;
    }
    while (st.next()) {
        std::vector<QVariant> riga;
        for (int c = 1; c <= st.columnCount(); ++c) {
            bool nullo = false;
            const QVariant v = st.value(c, &nullo);
            riga.push_back(nullo ? QVariant() : v);
        }
        m_righe.push_back(std::move(riga));
    }
    // next() gives false both at the end and on an error, so a partly read table is told apart
    // only here.
    if (st.failed()) {
        m_db.close();
        m_righe.clear();
        return false;
    }
    return true;
}

QVariant CGlossario::Valore(int riga, int colonna) const {
    if (riga < 0 || riga >= NumRighe() || colonna < 1 || colonna > int(m_righe[size_t(riga)].size()))
        return {};
    return m_righe[size_t(riga)][size_t(colonna - 1)];
}

bool CGlossario::IsNumerica(int colonna) const {
    if (colonna < 1 || colonna > NumColonne()) return false;
    const QString& t = m_tipi[colonna - 1];
    // The declared type is searched for fragments, so "BIGINT" counts as numeric through INT. TEXT
    // is tested first and wins over any numeric fragment.
    return !t.contains(QStringLiteral("TEXT")) &&
           (t.contains(QStringLiteral("INT")) || t.contains(QStringLiteral("REAL")) ||
            t.contains(QStringLiteral("CURRENCY")) || t.contains(QStringLiteral("NUMERIC")) ||
            t.contains(QStringLiteral("DOUBLE")));
}

QString CGlossario::Testo(int riga, int colonna) const {
    const QVariant v = Valore(riga, colonna);
    if (v.isNull()) return {};
    if (IsNumerica(colonna)) {
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (ok) {
            // Currency 3.5 shows as "3.50"; in other numeric columns 15 significant digits show
            // 0.1 as "0.1". A value that does not convert falls through to its stored text.
            if (m_tipi[colonna - 1].contains(QStringLiteral("CURRENCY"))) return QString::number(d, 'f', 2);
            return QString::number(d, 'g', 15);
        }
    }
    return v.toString();
}

bool CGlossario::scrivi(const QString& sql, const QVariantList& valori, const QString& errore) {
    if (!m_db.begin()) {
        segnala(errore + u'\n' + m_db.lastError().message);
        return false;
    }
    // Exactly one record must change: a key that matches no record, or several, counts as a
    // refusal and is rolled back.
    const bool ok = m_db.exec(sql, valori) && m_db.changes() == 1;
    // Read before the rollback, which is a database call of its own and could replace the message.
    const QString perche = m_db.lastError().message;
    if (!ok) {
        m_db.rollback();
        segnala(perche.isEmpty() ? errore : errore + u'\n' + perche);
        return false;
    }
    if (!m_db.commit()) {
        segnala(errore + u'\n' + m_db.lastError().message);
        return false;
    }
    return true;
}

bool CGlossario::StoreCella(int riga, int colonna, const QString& testo) {
    if (!m_db.isOpen()) {
        segnala(QStringLiteral("Unable to connect to datasource at this time"));
        return false;
    }
    // Starting at column 2 keeps the key from being edited; the WHERE clauses below rely on the
    // held key.
    if (colonna < 2 || colonna > NumColonne() || riga < 0 || riga >= NumRighe()) {
        segnala(QStringLiteral("You have tried to modify the value of an unbound field"));
        return false;
    }
    QVariant valore;
    if (IsNumerica(colonna)) {
        if (testo.trimmed().isEmpty()) {
            valore = 0;
        } else {
            const std::optional<double> n = numero(testo);
            if (!n) {
                segnala(QStringLiteral("\"%1\" is not a number: the glossary keeps %2.")
                            .arg(testo, Testo(riga, colonna)));
                return false;
            }
            valore = *n;
        }
    } else if (!testo.isEmpty()) {
        // Text is stored untrimmed, so a single blank stays a blank; only a truly empty text
        // leaves valore null and stores NULL.
        valore = testo;
    }
    const QVariant chiave = m_righe[size_t(riga)][0];
    const QString sql = QStringLiteral("UPDATE GLOSSARIO SET %1 = ? WHERE %2 = ?")
                            .arg(db::Database::quoteIdentifier(m_colonne[colonna - 1]),
                                 db::Database::quoteIdentifier(m_colonne[0]));
    if (!scrivi(sql, {valore, chiave}, QStringLiteral("Unable to store fields at this time"))) return false;
    // The row keeps its place even when its DESCRIZIONE changed, so row numbers held by the caller
    // stay valid until the next Apri.
    m_righe[size_t(riga)][size_t(colonna - 1)] = valore;
    return true;
}

bool CGlossario::EliminaRiga(int riga) {
    if (!m_db.isOpen() || riga < 0 || riga >= NumRighe()) return false;
    const QString sql =
        QStringLiteral("DELETE FROM GLOSSARIO WHERE %1 = ?").arg(db::Database::quoteIdentifier(m_colonne[0]));
    if (!scrivi(sql, {m_righe[size_t(riga)][0]},
                QStringLiteral("Unable to delete the glossary item at this time")))
        return false;
    // Later rows move up by one, so row numbers above riga must be taken anew.
    m_righe.erase(m_righe.begin() + riga);
    return true;
}

} // namespace zan
