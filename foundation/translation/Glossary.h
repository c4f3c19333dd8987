#pragma once
// The glossary of offer texts (table GLOSSARIO of glossario.mdb) as the
// glossary editor edits it: the rows in the editor's order, one stored cell
// at a time and one removed row at a time, each in a transaction of its own
// with bound values. A refused write is reported through the notifier and
// leaves both the file and the rows held here as they were.
#include "platform/db/Database.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace zan {

class CGlossario {
public:
    // Opens the file for writing and reads "SELECT * FROM GLOSSARIO ORDER BY
    // DESCRIZIONE". False, with nothing held, when the file or the table
    // cannot be read.
    bool Apri(const QString& file);
    bool IsOpen() const { return m_db.isOpen(); }

    // Column names and count (1-based columns as stored; column 1 the key).
    const QStringList& Colonne() const { return m_colonne; }
    int NumColonne() const { return int(m_colonne.size()); }
    int NumRighe() const { return int(m_righe.size()); }
    // The stored value of a row (0-based) and column (1-based); null for
    // NULL or out of range.
    QVariant Valore(int riga, int colonna) const;
    // The value as the editor shows it: numbers of a numeric column in the
    // C locale (currency with two decimals), NULL as empty.
    QString Testo(int riga, int colonna) const;
    // True for a numeric column (INTEGER, REAL, CURRENCY, NUMERIC).
    bool IsNumerica(int colonna) const;

    // Stores a cell edited to `testo`: an empty text stores 0 into a numeric
    // column and NULL into any other; a numeric column takes a decimal point
    // or comma. The key column and a text that is not a number for a numeric
    // column are refused with a message; so is a write the database refuses.
    // True when the row now holds the value.
    bool StoreCella(int riga, int colonna, const QString& testo);
    // Deletes the row's record. False, with the row kept, when refused.
    bool EliminaRiga(int riga);

private:
    bool scrivi(const QString& sql, const QVariantList& valori, const QString& errore);

    db::Database m_db;
    QStringList m_colonne, m_tipi;
    std::vector<std::vector<QVariant>> m_righe;
};

} // namespace zan
