#pragma once
// The exchange of stored bills of materials with the ERP system: the export
// file of fixed-width records, the return file with the ERP's article codes,
// the ERP's tables the records are made with, and the articles still new to
// the ERP.
//
// Every statement runs on the ERP session (a command object on the machines
// connection with the stored bills and the ERP exchange database attached,
// reports/ErpDatabase.h); every value is a bound parameter. The export file
// is written to a temporary file and put in place only when complete.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

namespace zan {

class CDBCmdBase;
class COffer;
class Profile;

// Exchange folder: the user's documents folder (Path\DocPath as start-up
// resolved it) + "SAP/" (product line 2 "SAP/Jov/"), or Path\SAPPath (line
// 2 Path\SAPPathJov) when set; "\" read as "/", always ending in "/", and
// created when missing.
QString CartellaScambioSAP(const Profile& profile, const QString& docPath, int lineaProdotto);

inline constexpr const char* kFileExportSAP = "DBMORVA.txt";
inline constexpr const char* kFileReturnSAP = "DBMORVA_OUT.txt";

struct infoDboSezioni {
    int IDSezione = 0;
    QString Descrizione; // 30
    QString CodMaster;   // 15
};

struct infoDboUmGestionale {
    int IDUMGEST = 0;
    QString UM;     // 5
    QString UMGEST; // 5
    short PRECISIONE = 0;
    QString PRECISIONEDEF; // 5
    QString DESCR;         // 255
};

struct infoDboKCoeffTempi {
    int IDCOEFF = 0;
    short SOTTOGRUPPO = 0;
    double KCOEFF = 0;
    std::array<QString, 8> EDTMN; // 50 each
    short IDOPE = 0;
    short UNTEMP = 0;
    QString DESCR;         // 255
    double TempoFisso = 0; // sum of TEMPI_FISSI.TEMPO of IDOPE
};

// One record of the exchange files: 796 characters, nineteen text fields
// and eight time values of 9 characters each.
struct infoDiBaSAP {
    static constexpr int kCampi = 19;
    static constexpr int kTempi = 8;
    static constexpr int kLarghezzaTempo = 9;
    static constexpr int kLunghezza = 796;
    // Position and width of fields 1 to 19 (index 0 to 18).
    static constexpr std::array<int, kCampi> kPosizione{0,   10,  18,  36,  54,  72,  112, 367, 622, 624,
                                                        631, 649, 663, 673, 683, 693, 702, 704, 707};
    static constexpr std::array<int, kCampi> kLarghezza{10, 8,  18, 18, 18, 40, 255, 255, 2, 7,
                                                        18, 14, 10, 10, 10, 9,  2,   3,   17};
    static constexpr int kPosizioneTempi = 724;

    int IDDIST = -1;
    std::array<QString, kCampi> campi;      // field n is campi[n - 1]
    std::array<QString, kTempi> tempiTesto; // as read from a file
    std::array<double, kTempi> tempi{};     // to write

    void Reset();
    // Sets field n (1 to 19): trimmed and cut to its width.
    void SetCampo(int n, const QString& value);
    const QString& Campo(int n) const { return campi[size_t(n - 1)]; }
    // A time value as written: rounded to two decimals, "%.2f".
    static QString TestoTempo(double value);
    // The first time value (1 to 8) whose text needs more than 9
    // characters, or 0.
    int TempoTroppoLungo() const;
    // The record as one text; 796 characters unless a time value is too long
    // (which lengthens it). CR LF appended on request.
    QString Format(bool aCapo) const;
    // Fills the record from a line: the fields at their positions (a short
    // line leaves the missing fields empty), the bill id from field 14 (0
    // when it is not a number).
    void Parse(const QString& line);
};

// Unit of measure and quantity text of the ERP: mode 1 the ERP unit ("??"
// for a unit not in the table), mode 2 the quantity ("0.01" for a unit not
// in the table; the unit's PRECISIONEDEF for a quantity of 0 or less).
QString FormatUmGestionale(const QString& um, double quantita, int modo,
                           const std::vector<infoDboUmGestionale>& tabella);

// 8-bit text of the export file (Windows-1252). Characters without a
// one-byte form become "?"; *sostituiti tells whether any did.
QByteArray ToWindows1252(const QString& text, bool* sostituiti = nullptr);
QString FromWindows1252(const QByteArray& bytes);

// The lines of a return file: UTF-16 (by its byte-order mark or its pattern
// of NUL bytes) or 8-bit text. False when the bytes are neither (a NUL in
// 8-bit text, an odd length or a broken surrogate in UTF-16).
bool DecodificaFileRitorno(const QByteArray& bytes, QStringList& righe, bool* utf16 = nullptr);

class CErpExchange {
public:
    // Result codes of the export.
    enum Esportazione : short {
        EsportaFatto = 0,
        EsportaNessunaOfferta = 1, // or an exception
        EsportaTabelle = 2,        // a table or a bill's lines cannot be read
        EsportaAnnullata = 3,
        EsportaFile = 4,       // the file cannot be created or completed
        EsportaNulla = 5,      // no bill to export
        EsportaTempoLungo = 6, // a time value needs more than 9 characters
    };
    // Result codes of the import of ERP codes.
    enum Importazione : short {
        ImportaFatto = 0,
        ImportaNessunaOfferta = 1, // or an exception
        ImportaFile = 2,           // the return file cannot be opened
        ImportaArticoli = 3,       // the final update of the article master failed
        ImportaFormato = 4,        // the return file is not text of 796-character records
    };
    // Only the lines of the most recent bills (IDDIST above the largest
    // minus this) hand their codes to the article master.
    static constexpr int kFinestraDistinteRecenti = 100;
    // The ERP's maker id in field 1 and the product group of a header.
    static constexpr const char* kIdProduttore = "morva1";
    static constexpr int kSezioneTestata = 400;

    // session: the ERP session; offer: the document's offer (none: result 1);
    // cartella: the exchange folder (CartellaScambioSAP).
    CErpExchange(CDBCmdBase& session, COffer* offer, QString cartella);

    // Called between bills and between return records: false cancels.
    void SetPump(std::function<bool()> pump) { m_pump = std::move(pump); }
    // The view's refill after the new articles were imported.
    void SetRefill(std::function<void()> refill) { m_refill = std::move(refill); }
    // Today's date of field 2 (tests fix it); empty: today.
    void SetDataEsportazione(const QString& yyyymmdd) { m_data = yyyymmdd; }

    QString PathExport() const;
    QString PathReturn() const;

    // Command 32869: takes a waiting return file in first, then exports.
    short OnEsportaSAP();
    // Command 32819.
    short OnImportaCodiciSAP() { return ImportCodiciSAPMsg(true); }

    short ExportDistinteSAP();
    short ImportCodiciSAP();
    // Runs the import and reports a failure through the notifier.
    short ImportCodiciSAPMsg(bool daComandoImport);
    short LoadTabelleSAP(std::vector<infoDboSezioni>& sezioni, std::vector<infoDboUmGestionale>& um,
                         std::vector<infoDboKCoeffTempi>& coeff);
    // Fills the record's eight time values; false when a labour-time query
    // failed.
    bool CalcolaTempiSAP(const std::vector<infoDboKCoeffTempi>& coeff, infoDiBaSAP& record, int gruppo,
                         int sottogruppo, int idModulo);
    bool OnEsportaNuoviArticoli();
    bool OnImportaNuoviArticoli();

    // What the last export and import did.
    std::vector<int> DistinteEsportate() const { return m_esportate; }
    // Record numbers (1-based lines of the export file) with "?" for a
    // character without a one-byte form.
    std::vector<int> RigheSostituite() const { return m_sostituite; }
    int CodiciImportati() const { return m_codici; }
    int DistinteAcquisite() const { return m_acquisite; }

private:
    // One labour-time row of a stored bill.
    struct TempoDistinta {
        int modulo, cc;
        double tempo;
    };
    // The labour times of a bill, ordered by module and work centre: read
    // once per bill while an export runs (every record of the bill needs
    // them), afresh otherwise. Null when the query failed.
    const std::vector<TempoDistinta>* TempiDistinta(int idDist);

    int NumeroModuliTrasporto() const;
    QString Data() const;

    CDBCmdBase& m_cmd;
    COffer* m_offer;
    QString m_cartella;
    QString m_data;
    std::function<bool()> m_pump;
    std::function<void()> m_refill;
    std::vector<int> m_esportate;
    std::vector<int> m_sostituite;
    int m_codici = 0;
    int m_acquisite = 0;
    bool m_tempiInMemoria = false; // while an export runs
    std::map<int, std::vector<TempoDistinta>> m_tempi;
    // The eight sums of a bill, module and subgroup, before the coefficient.
    std::map<std::tuple<int, int, int>, std::array<double, infoDiBaSAP::kTempi>> m_somme;
};

} // namespace zan
