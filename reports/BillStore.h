#pragma once
// The stored bill of materials of a production job: the bill row, one line
// per row of the grouped grid, the rolled-up weights of the group lines and
// the job's labour times, written in one transaction on the ERP session.
// The spreadsheet exports of the bill and of the times run only once that
// transaction is committed.
#include "casing/LabourTimes.h"
#include "reports/BillOfMaterials.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace zan {

class CDBCmdBase;
class COffer;
class Profile;
namespace db {
class Database;
}

// The job of the order-number dialog.
struct DatiCommessa {
    int numero = 0; // 0 to 9999
    int anno = 0;
    QString codiceProdotto; // the finished-product code
};

// Column widths of the stored lines.
inline constexpr int kLenCodiceRiga = 18, kLenDescrizioneRiga = 40, kLenDescRiga = 200, kLenUmRiga = 3,
                     kLenDescrizioneModulo = 30, kLenDescrizioneTempi = 255;
inline constexpr int kCommessaMassima = 9999;

// The year letter of the codes: the character whose code is year - 1936
// (2001 "A", 2026 "Z", 2027 "["). Years whose character is not a printable
// one (before 2001 or after 2062) have none: a null QChar.
QChar LetteraAnno(int anno);
// The letter of a unit's letter index: 1 to 6 give A B C S V R; any other
// index has none (an empty text).
QString LetteraIndice(int indice);
// The codes of a module line ("S") and of a group line ("E"): year letter,
// job "%04d", number x 30 "%03d", letter index "%d", machine id "%02d".
QString CodiceRigaDistinta(QChar tipo, QChar letteraAnno, int commessa, int numero, int indiceLettera,
                           int idMacchina);
// The description of a module line from the caption of its group row
// ("Sezioni: MODULO A 1/2") and the module's code: the label after the first
// ":", without a "VTEC" or "n/m" ending, then characters 2 to 6 of the code,
// then the ending ("MODULO A Z1234 1/2"). A caption without ":" gives
// "MODULO <letter> " and the same five characters. Cut to 30 characters.
QString DescrizioneModulo(const QString& didascalia, QChar letteraModulo, const QString& codiceModulo);
// The model number of a designation: the integer after its first blank, 0
// without one.
int NumeroModello(const QString& sigla);

// One entry of [FASI LAVORAZIONI] in the table's order (ORDER BY FASE):
// the phase (second column), the hourly rate (fourth), the description
// (sixth) and the cost centre the phase belongs to (third).
struct FaseLavorazione {
    int fase = 0;
    double costoOrario = 0;
    QString descrizione;
    int centroCosto = 0;
};
inline constexpr int kFasiDistinta = 20;
// Reads the work centres from the prices database; false, and the list
// emptied, when the table cannot be read.
bool CaricaFasiLavorazioni(const db::Database& prezzi, std::vector<FaseLavorazione>& fasi);

// One entry of the labour-time export: a module, a section, or the final
// entry; time (minutes) and value per work centre 1 to 20.
struct VoceTempiDistinta {
    QString descrizione;
    int tipoSezione = 0;
    int idSezione = 0;
    int idModulo = 0;
    std::array<double, kFasiDistinta> tempo{};
    std::array<double, kFasiDistinta> valore{};
};
// The entries of the unit: per module record its entry (structure times
// per cost centre, valued at the centre's hourly rate / 60), then its
// sections' entries (first parts of a split module only; their summary rows
// added up by cost centre), and the final entry of the additional time of
// cost centre 7. Every entry is kept by cost centre (index c - 1 for centre
// c), the numbering of the module times and of the ERP's time filters; a
// centre's rate and description are those of its first phase in the table.
std::vector<VoceTempiDistinta> VociTempiDistinta(const COffer& offerta,
                                                 const std::vector<FaseLavorazione>& fasi);

// The IDDIST of a stored bill with this finished-product code, or nothing.
// False when the lookup could not run.
bool CercaDistintaEsistente(CDBCmdBase& session, const QString& codiceProdotto, std::optional<int>& idDist);

// OPTIONS\EsportaExcel is 1: a stored bill also goes to the spreadsheets.
bool EsportaExcelDopoDistinta(const Profile& profile);

class CDistintaStore {
public:
    // session: the ERP session (reports/ErpDatabase.h); fasi: the work
    // centres of the labour times (CaricaFasiLavorazioni).
    CDistintaStore(CDBCmdBase& session, COffer& offerta, std::vector<FaseLavorazione> fasi);

    // The unit's letter index: its position in the offer unless set.
    void SetIndiceLettera(int indice) { m_indiceLettera = indice; }
    // Export the bill and the times to the spreadsheets after a creation.
    void SetEsportaExcel(bool esporta) { m_esportaExcel = esporta; }
    // The header of the grid's module column: module captions are
    // "<header>: <label>" (empty: the label alone).
    void SetIntestazioneModuli(const QString& intestazione) { m_intestazioneModuli = intestazione; }

    // Stores the bill of the grid for the job; `sostituisci` is the earlier
    // bill of the same product code, deleted inside the same transaction.
    // The new IDDIST, or -1 when nothing was stored (the reason shown and
    // in Errore()).
    int CreaDistinta(const DatiCommessa& commessa, const CDistintaBase& distinta,
                     std::optional<int> sostituisci = {});
    // Each group line weighs the lines after it up to the next module or
    // group line. False when the lines cannot be read.
    bool AggiornaPesiDistinta(int idDist);
    // Replaces the job's labour times (DISTINTA_TEMPI) of the offer's year.
    // False after a refused statement; the caller's transaction level is
    // then rolled back.
    bool EsportaTempiDistinta(int numeroCommessa, int idDist);

    // The finished-product code of the last bill stored.
    const QString& CodiceProdotto() const { return m_codiceProdotto; }
    const QString& Errore() const { return m_errore; }
    // The workbooks written after the last creation.
    const QStringList& FileEsportati() const { return m_fileEsportati; }

private:
    bool Rifiuta(const QString& perche);
    // The creation's transaction; the new IDDIST once committed, else -1.
    int Memorizza(const DatiCommessa& commessa, const CDistintaBase& distinta, std::optional<int> sostituisci,
                  QChar letteraAnno);
    bool ScriviRighe(const DatiCommessa& commessa, const CDistintaBase& distinta, int idDist,
                     QChar letteraAnno);

    CDBCmdBase& m_cmd;
    COffer& m_offerta;
    std::vector<FaseLavorazione> m_fasi;
    int m_indiceLettera;
    bool m_esportaExcel = false;
    QString m_intestazioneModuli = QStringLiteral("Sezioni");
    QString m_codiceProdotto;
    QString m_errore;
    QStringList m_fileEsportati;
};

} // namespace zan
