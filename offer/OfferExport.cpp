// The offer transfer file writer (see OfferExport.h) and the offer's export
// operations: the file's path and the export into the file or its archive.
#include "offer/OfferExport.h"

#include "foundation/db/DBCmd.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "offer/TransferFormat.h"
#include "offer/TransferTables.h"
#include "platform/db/Database.h"
#include "platform/fileio/AtomicFile.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Notifier.h"
#include "platform/zip/Zip.h"
#include "sections/framework/SectionCatalogue.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace zan {

namespace {

using txp::TipoColonna;

struct Colonna {
    QString nome;
    TipoColonna tipo;
    bool legame; // a link column: its value goes negated
};

// A table's columns as the file carries them.
struct Struttura {
    QString chiave;               // the key column; empty for a table without one
    std::vector<Colonna> portate; // in the values line, in table order
    std::vector<Colonna> memo;    // each in a memo block of its own, in table order
};

// Reading a table's columns or rows: done, the table cannot be read (absent,
// or its query fails), or something the file cannot carry.
enum class Lettura { Ok, NonLeggibile, Rifiutata };

Lettura leggiStruttura(const db::Database& db, const QString& tabella, Struttura& s, QString& errore) {
    s = Struttura{};
    const std::optional<txp::StrutturaTabella> t = txp::LeggiStruttura(db, tabella);
    if (!t) return Lettura::NonLeggibile;
    s.chiave = t->chiave();
    for (const txp::ColonnaFile& c : t->colonne) {
        if (c.legame == Legame::Propria) continue;
        if (!c.tipo) {
            errore = QStringLiteral("%1.%2 is declared \"%3\", a type of no kind the transfer file knows")
                         .arg(tabella, c.nome, c.dichiarato);
            return Lettura::Rifiutata;
        }
        const Colonna colonna{c.nome, *c.tipo, c.legame != Legame::Nessuno};
        (*c.tipo == TipoColonna::Memo ? s.memo : s.portate).push_back(colonna);
    }
    const txp::TabellaFiglia* figlia = txp::TrovaTabellaFiglia(tabella);
    if (s.chiave.isEmpty() && (!figlia || figlia->posizioneChiave > 0)) {
        errore = QStringLiteral("%1 has no key column at position %2")
                     .arg(tabella)
                     .arg(figlia ? figlia->posizioneChiave : 1);
        return Lettura::Rifiutata;
    }
    return Lettura::Ok;
}

// One row as written: the IDVALUE, the literals of the carried columns and
// the memo blocks (column, literal).
struct Riga {
    qint64 chiave = 0;
    QStringList valori;
    std::vector<std::pair<QString, QString>> memo;
};

// The rows of a table whose column `filtro` holds `valore`, in key order (a
// table without a key in rowid order).
Lettura leggiRighe(const db::Database& db, const QString& tabella, const Struttura& s, const QString& filtro,
                   qint64 valore, std::vector<Riga>& righe, QString& errore) {
    righe.clear();
    QStringList colonne;
    if (!s.chiave.isEmpty()) colonne << db::Database::quoteIdentifier(s.chiave);
    for (const Colonna& c : s.portate)
        colonne << db::Database::quoteIdentifier(c.nome);
    for (const Colonna& c : s.memo)
        colonne << db::Database::quoteIdentifier(c.nome);
    const QString ordine =
        s.chiave.isEmpty() ? QStringLiteral("rowid") : db::Database::quoteIdentifier(s.chiave);
    db::Statement st =
        db.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %4")
                       .arg(colonne.join(QLatin1Char(',')), db::Database::quoteIdentifier(tabella),
                            db::Database::quoteIdentifier(filtro), ordine));
    if (!st.isValid() || !st.bind(1, QVariant(valore))) return Lettura::NonLeggibile;
    while (st.next()) {
        Riga r;
        int n = 1;
        if (s.chiave.isEmpty()) {
            r.chiave = qint64(righe.size()) + 1;
        } else {
            const db::Field f = st.field(n++);
            if (f.status != db::ColumnStatus::Ok || f.value.typeId() != QMetaType::LongLong) {
                errore = QStringLiteral("a row of %1 has no whole-number key in %2").arg(tabella, s.chiave);
                return Lettura::Rifiutata;
            }
            r.chiave = f.value.toLongLong();
        }
        for (const Colonna& c : s.portate) {
            const db::Field f = st.field(n++);
            r.valori << txp::Letterale(c.tipo, f.status == db::ColumnStatus::Ok ? f.value : QVariant(),
                                       c.legame);
        }
        for (const Colonna& c : s.memo) {
            const db::Field f = st.field(n++);
            // A NULL memo has no block; an empty one has a block with '', so
            // that it reads back empty.
            if (f.status == db::ColumnStatus::Ok)
                r.memo.emplace_back(c.nome, txp::Letterale(c.tipo, f.value));
        }
        righe.push_back(std::move(r));
    }
    if (st.failed()) {
        righe.clear();
        return Lettura::NonLeggibile;
    }
    return Lettura::Ok;
}

// The file's text into the device as UTF-16LE, in chunks.
class Uscita {
public:
    explicit Uscita(QIODevice& device) : device_(device) {}
    void riga(const QString& testo) {
        buffer_ += testo;
        buffer_ += QLatin1Char('\n');
        if (buffer_.size() >= 32768) svuota();
    }
    bool svuota() {
        if (ok_ && !buffer_.isEmpty()) {
            const QByteArray byte = txp::CodificaUtf16(buffer_);
            ok_ = device_.write(byte) == byte.size();
        }
        buffer_.clear();
        return ok_;
    }

private:
    QIODevice& device_;
    QString buffer_;
    bool ok_ = true;
};

void scriviBlocco(Uscita& out, const Struttura& s, const std::vector<Riga>& righe) {
    if (!s.chiave.isEmpty()) out.riga(QStringLiteral("[IDFIELD = %1]").arg(s.chiave));
    out.riga(QString::number(righe.size()));
    QStringList nomi;
    for (const Colonna& c : s.portate)
        nomi << c.nome;
    out.riga(nomi.join(QLatin1Char(',')));
    for (const Riga& r : righe) {
        out.riga(QStringLiteral("[IDVALUE = %1]").arg(r.chiave));
        out.riga(r.valori.join(QLatin1Char(',')));
        for (const auto& [colonna, letterale] : r.memo) {
            out.riga(QStringLiteral("[MEMO=%1]").arg(colonna));
            out.riga(letterale);
        }
    }
}

QString testo(int id, const char* fallback) {
    const QString t = theTextTable.Text(id).trimmed();
    return t.isEmpty() ? QString::fromUtf8(fallback) : t;
}

} // namespace

EsitoEsportazione ScriviFileTrasferimento(const db::Database& db, int idOffer,
                                          const IntestazioneEsportazione& intestazione, QIODevice& out,
                                          const ProgressoEsportazione& progresso, QString* errore) {
    QString perche;
    auto fallisci = [&](const QString& testo) {
        if (errore) *errore = testo;
        return EsitoEsportazione::Fallita;
    };

    // The unit rows, in key order.
    std::vector<qint64> unita;
    {
        db::Statement st = db.prepare(
            QStringLiteral("SELECT IDOFFERRIGHE FROM OFFERTE_RIGHE WHERE IDOFFER = ? ORDER BY IDOFFERRIGHE"));
        if (!st.isValid() || !st.bind(1, idOffer))
            return fallisci(QStringLiteral("the unit rows cannot be read: %1").arg(db.lastError().message));
        while (st.next()) {
            const db::Field f = st.field(1);
            if (f.status != db::ColumnStatus::Ok || f.value.typeId() != QMetaType::LongLong)
                return fallisci(QStringLiteral("a unit row has no whole-number key"));
            unita.push_back(f.value.toLongLong());
        }
        if (st.failed())
            return fallisci(QStringLiteral("the unit rows cannot be read: %1").arg(db.lastError().message));
    }
    if (unita.empty()) return fallisci(QStringLiteral("offer %1 has no unit row").arg(idOffer));

    // The offer row.
    const QString offerte = QStringLiteral("OFFERTE");
    Struttura strutturaOfferta;
    std::vector<Riga> righeOfferta;
    switch (leggiStruttura(db, offerte, strutturaOfferta, perche)) {
    case Lettura::Ok:
        break;
    case Lettura::NonLeggibile:
        return fallisci(QStringLiteral("the table OFFERTE cannot be read"));
    case Lettura::Rifiutata:
        return fallisci(perche);
    }
    switch (
        leggiRighe(db, offerte, strutturaOfferta, strutturaOfferta.chiave, idOffer, righeOfferta, perche)) {
    case Lettura::Ok:
        break;
    case Lettura::NonLeggibile:
        return fallisci(QStringLiteral("the offer row cannot be read: %1").arg(db.lastError().message));
    case Lettura::Rifiutata:
        return fallisci(perche);
    }
    if (righeOfferta.empty()) return fallisci(QStringLiteral("offer %1 has no offer row").arg(idOffer));

    // The child tables' columns, read once; a table that cannot be read is
    // left out of every unit.
    std::array<std::optional<Struttura>, txp::kTabelleFiglie.size()> strutture;
    for (std::size_t t = 0; t < txp::kTabelleFiglie.size(); ++t) {
        const txp::TabellaFiglia& tf = txp::kTabelleFiglie[t];
        Struttura s;
        switch (leggiStruttura(db, QString::fromLatin1(tf.nome), s, perche)) {
        case Lettura::Ok:
            strutture[t] = std::move(s);
            break;
        case Lettura::NonLeggibile:
            break;
        case Lettura::Rifiutata:
            return fallisci(perche);
        }
    }

    Uscita file(out);
    QString utente = intestazione.utente;
    // A line break would end the tag line early.
    utente.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    file.riga(QStringLiteral("[ID = %1]").arg(intestazione.idCompany));
    // Version 2 tells the reader to check the company id.
    file.riga(QStringLiteral("[VERSION = 2]"));
    file.riga(QStringLiteral("[USER = ") + utente + QLatin1Char(']'));
    file.riga(QStringLiteral("[TABLE = OFFERTE]"));
    scriviBlocco(file, strutturaOfferta, righeOfferta);

    const int unitaTotali = int(unita.size());
    const int tabelleTotali = int(txp::kTabelleFiglie.size());
    std::vector<Riga> righe;
    for (int u = 0; u < unitaTotali; ++u) {
        file.riga(QStringLiteral("[MACCHINA = %1]").arg(unita[u]));
        for (int t = 0; t < tabelleTotali; ++t) {
            if (progresso && !progresso(u + 1, unitaTotali, t + 1, tabelleTotali)) {
                if (errore) errore->clear();
                return EsitoEsportazione::Annullata;
            }
            if (!strutture[t]) continue;
            const txp::TabellaFiglia& tf = txp::kTabelleFiglie[t];
            const QString nome = QString::fromLatin1(tf.nome);
            switch (leggiRighe(db, nome, *strutture[t], QString::fromLatin1(tf.colonnaRiga), unita[u], righe,
                               perche)) {
            case Lettura::Ok:
                break;
            case Lettura::NonLeggibile: // counts as a table without rows
                continue;
            case Lettura::Rifiutata:
                return fallisci(perche);
            }
            if (righe.empty()) continue;
            file.riga(QStringLiteral("[TABLE = ") + nome + QLatin1Char(']'));
            scriviBlocco(file, *strutture[t], righe);
        }
        if (!file.svuota()) return fallisci(QStringLiteral("the file cannot be written"));
    }
    if (!file.svuota()) return fallisci(QStringLiteral("the file cannot be written"));
    return EsitoEsportazione::Riuscita;
}

QString PercorsoArchivioEsportazione(const QString& percorsoFile) {
    if (percorsoFile.endsWith(QLatin1String(".txp"), Qt::CaseInsensitive))
        return percorsoFile.chopped(4) + QStringLiteral(".zip");
    return percorsoFile + QStringLiteral(".zip");
}

// ---- COffer ------------------------------------------------------------------------

QString COffer::GetFileEsportazione() {
    const int linea = GetLineaProdotto();
    const IImpostazioniOfferta* imp = Impostazioni();
    QString cartella = linea == 2 ? (imp ? imp->ExportPathJov() : QStringLiteral("EXPORT\\Jov"))
                                  : (imp ? imp->ExportPath() : QStringLiteral("EXPORT"));
    const QLatin1String suffisso(linea == 1 ? "-Vellit.txp" : linea == 2 ? "-Jov.txp" : ".txp");
    QString nome = NomeUtente + QString::number(ANNO) + QLatin1Char('-') + QString::number(PROGR) + suffisso;
    CleanNomeFile(nome);
    NomeFileEsportazione = nome.chopped(4);
    // Stored folders may use "\"; a relative one is taken from the current
    // directory now, so the path stays the same when it changes.
    cartella.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(QDir::current().absoluteFilePath(cartella) + QLatin1Char('/') + nome);
}

bool COffer::EsportaOfferta(const QString& path, const ProgressoEsportazione& progress, bool interactive,
                            bool* cancelled) {
    if (cancelled) *cancelled = false;
    QString errore;
    auto fallita = [&](const QString& perche) {
        qWarning("The offer %d cannot be exported to %s: %s", IDOffer, qPrintable(path), qPrintable(perche));
        MessageBox(testo(60000, "The offer cannot be exported."));
        return false;
    };
    CDBCmdBase* cmd = GetConnessione();
    if (!cmd || !cmd->IsOpen()) return fallita(QStringLiteral("no offers database"));
    if (path.isEmpty()) return fallita(QStringLiteral("no file name"));
    // The export folder is not made here: a missing one fails the export.
    const QString archivio = PercorsoArchivioEsportazione(path);
    const QString cartella = QFileInfo(interactive ? path : archivio).absolutePath();
    if (!QFileInfo(cartella).isDir())
        return fallita(QStringLiteral("the folder %1 does not exist").arg(cartella));

    // What exports killed while they wrote left beside their files: temporary
    // files untouched for ten minutes, so that an export running at the same
    // time, which writes its file as it goes, keeps its own.
    RemoveStaleTemporaryFiles(cartella, {QStringLiteral(".txp"), QStringLiteral(".zip")}, 10 * 60);

    const IntestazioneEsportazione intestazione{GetIdCompany(-1).toInt(), NomeUtente};
    EsitoEsportazione esito;
    if (interactive) {
        // The file is written beside its place and renamed into it only when
        // whole; on a failure or a cancel the older file stays as it was.
        AtomicFile file(path);
        if (!file.open()) return fallita(file.failure());
        esito = ScriviFileTrasferimento(cmd->Session(), IDOffer, intestazione, file, progress, &errore);
        if (esito == EsitoEsportazione::Riuscita && !file.commit()) {
            esito = EsitoEsportazione::Fallita;
            errore = file.failure();
        }
    } else {
        // The file goes straight into its archive, written whole or not at all.
        QByteArray byte;
        QBuffer buffer(&byte);
        buffer.open(QIODevice::WriteOnly);
        esito = ScriviFileTrasferimento(cmd->Session(), IDOffer, intestazione, buffer, progress, &errore);
        if (esito == EsitoEsportazione::Riuscita) {
            if (WriteZipFile(archivio, QFileInfo(path).fileName(), byte, &errore, now()))
                QFile::remove(path); // no transfer file is left beside its archive
            else
                esito = EsitoEsportazione::Fallita;
        }
    }
    if (esito == EsitoEsportazione::Annullata) {
        if (cancelled) *cancelled = true;
        return false;
    }
    if (esito == EsitoEsportazione::Fallita) return fallita(errore);
    if (interactive) {
        QString messaggio = testo(60020, "Offer exported to the file %s");
        const qsizetype segnaposto = messaggio.indexOf(QLatin1String("%s"));
        if (segnaposto >= 0)
            messaggio.replace(segnaposto, 2, path);
        else
            messaggio += QLatin1Char(' ') + path;
        MessageBox(messaggio);
    }
    return true;
}

} // namespace zan
