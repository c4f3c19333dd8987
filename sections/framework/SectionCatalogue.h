#pragma once
// The configuration tables that the sections share: read once from the
// machines and prices databases (the start-up tables of the application)
// and kept for the program's life. The application loads them at start-up;
// tests load them from fixture databases.
//
// Once loaded the catalogue is read-only: every reader's operation is
// const, and jobs read it from any thread. Carica and Svuota are the only
// writers; they run before jobs start and are refused while one runs.
//
// Shared recordsets are walked by copies: a walker takes its own view, so a
// formula evaluated during the walk may filter the shared recordset freely.
#include "airprops/formula/TempiComponenti.h"
#include "casing/EuroventCoefficients.h"
#include "casing/StructuralCharacteristics.h"
#include "casing/TechnicalCompartment.h"
#include "foundation/util/Currency.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "sections/framework/SectionTypes.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace zan {

// The product line (1, or 2 for the Jov line); set by start-up, read by
// jobs on any thread. A change while a job runs is refused (false).
int GetLineaProdotto();
bool SetLineaProdotto(int line);

// The number at the start of a catalogue text, read the way the C library
// reads it (leading blanks skipped, the longest number prefix taken, 0 when
// there is none), always with a decimal point.
double NumeroDaTesto(const QString& text);
int InteroDaTesto(const QString& text);

// One row of [LIMITISERRANDE]: up to the air flow (m3/h) a damper of the
// application code is sized for the velocity (m/s) with at most the
// width-to-height ratio.
struct infoLimiteSerranda {
    double flusso = 0, velocita = 0, rapporto = 0;
    int applicazione = 0;
};

// One row of [SEZIONI].
struct infoCfgSezione {
    int IDSEZIONE = 0;
    int NUMACC = 0;
    int IDPERDITE = 0;
    int LEN = 0;
    double ALLERTVELOCITY = 0;
    int IDSEZREGOLAZIONE = -1;
    bool presente = false; // the table has a row for this type
};

// One row of the option catalogue (ACCESSORI_PER_SEZIONE joined with ACCESSORI).
struct infoCatalogoAccessorio {
    int IDAccessorio = -1, IDValAccessorio = -1;
    bool Default = false;
    int IDDescr = -1, IDSezione = 0;
    bool PrintAlways = false;
    int tipo = 0, CHECK = 0, select = 0, Orderacc = 0;
    QString ABILITA, DISABILITA, CODPREZZO;
    double TEMPO = 0;
    int IDDESCRDB = -1;
    double VAL1 = 0, VAL2 = 0, VAL3 = 0;
    int visibileSezione = 1, VISIBILE = 1;
};

// One row of the price list, as the price-code lookup copies it.
struct infoPrezzoCodice {
    QString codiceInterno; // the price code
    QString codice;        // article code
    QString descrizione;
    COleCurrency prezzo; // -1 when the stored price is null
    double peso = 0;
    double valore1 = 0, valore2 = 0;
    QString testo;
    int idDescrDiBa = -1;
    int categoria = 0;
};

class CCatalogoSezioni {
public:
    // Reads every table from the two databases and publishes their files to
    // the formula evaluators of every thread (the calling thread's evaluator
    // reads through the given connections). False, with the reason in
    // *error, when a table is missing or cannot be read, or while a job
    // runs; the catalogue is then left as it was. A stored number that its
    // field cannot hold (platform/db/StoredNumber.h) is such a failure, the
    // reason naming the table, the column and the value; in [SEZIONI] it
    // leaves its row out (the type is then not in the catalogue), as a type
    // id outside 1 to 99 does, and the row is listed in RigheEscluse().
    bool Carica(const db::Database& macchine, const db::Database& prezzi, QString* error = nullptr);
    bool IsCaricato() const { return caricato_; }
    // The rows the last load left out, each as "TABLE (the reason)".
    const QStringList& RigheEscluse() const { return righeEscluse_; }
    // Empties the catalogue; false (and nothing done) while a job runs.
    bool Svuota();

    // The [SEZIONI] row of a type id; null for a type the table lacks.
    const infoCfgSezione* GetCfgSezione(int tipo) const;

    // The shared recordsets; a reader walks a copy of its own.
    const db::Recordset& InfoLen() const { return infoLen_; }
    const db::Recordset& InfoDivisioni() const { return infoDivisioni_; }
    const db::Recordset& Perdite() const { return perdite_; }
    // The [INFO DIVISIONI PANNELLI] rows of a section type (the filter
    // "IDSEZIONE = type", applied once at the load for the types 1 to 99),
    // as a copy of its own at its first row. False when the filter fails,
    // the copy's lastResult() saying why; a closed copy before a load.
    bool InfoDivisioniDi(int tipo, db::Recordset& rs) const;
    // [ATTENUAZIONI_SEZ]: key, eight bands, in table order (at most 250 rows).
    const std::vector<std::array<double, 10>>& Attenuazioni() const { return attenuazioni_; }

    // The catalogue rows of a section type, in catalogue order.
    std::vector<infoCatalogoAccessorio> GetAccessori(int tipo) const;
    // The labour-time rows of a type ([TEMPI MANODOPERA]): minutes formula,
    // condition, text, production phase.
    struct RigaTempo {
        QString minuti, condizione, testo;
        int centroCosto = -1;
    };
    std::vector<RigaTempo> GetTempi(int tipo) const;
    // Hourly cost of a production phase ([FASI LAVORAZIONI], by FASE) and
    // of a cost centre (the cost of its first phase); 0 when unknown.
    double GetCostoOrario(int fase) const { return costiOrari_.value(fase, 0.0); }
    double GetCostoCentro(int centroCosto) const { return costiCentro_.value(centroCosto, 0.0); }
    // The cost centre of a production phase; 0 when unknown.
    int GetCentroFase(int fase) const { return centriFase_.value(fase, 0); }
    // The ten fixed minute values ([TEMPI_FISSI]), 1-based; 0 outside.
    double GetTempoFisso(int n) const { return n >= 1 && n <= 10 ? tempiFissi_[size_t(n - 1)] : 0.0; }
    const CTempiComponenti& TempiComponenti() const { return tempiComponenti_; }
    // [COEFFICIENTI_EUROVENT]: the rows of the clock's year at the load, or of the
    // latest earlier year the table has, in id order.
    const std::vector<infoCfgCoeffEurovent>& CoeffEurovent() const { return coeffEurovent_; }
    // [VANO_LARGHEZZA_MIN]: the rows in table order.
    const std::vector<infoCfgLargVanoMin>& LargVanoMin() const { return largVanoMin_; }
    // [CARATTERISTICHE STRUTTURALI]: the rows in table order.
    const std::vector<infoCfgCaratteristichePann>& CaratteristichePann() const {
        return caratteristichePann_;
    }
    // Price list by price code (compared without case); nothing when unknown.
    std::optional<infoPrezzoCodice> FindPrezzo(const QString& codice) const;
    // The nine values of the one row of [MOLTIPLICATORI_VARI] (its columns 2
    // to 10), in places 0 to 8: the second to fourth are the fans' default
    // motor margins, the fifth to seventh their minimum margins, the eighth
    // the largest net width (Base1, mm) of a unit with adjustable feet, the
    // ninth the foot spacing limit (mm).
    // [LIMITISERRANDE] in table order.
    const std::vector<infoLimiteSerranda>& LimitiSerrande() const { return limitiSerrande_; }
    const std::array<double, 9>& MoltiplicatoriVari() const { return moltiplicatoriVari_; }
    double GetLarghezzaMaxPiedini() const { return moltiplicatoriVari_[7]; }
    // [GRUPPI_DETTAGLIO] in table order, read by position: 2 the group id, 3
    // the place in the group (1 the starting section), 4 the condition, 5 to
    // 7 the length share, the drain-pan span share and a third value. A
    // reader filters a copy of its own.
    const db::Recordset& GruppiDettaglio() const { return gruppiDettaglio_; }

    // The databases the catalogue was read from (the BIM and JSON queries run
    // on them). Their connections serve the thread that loaded the catalogue;
    // a job on another thread opens the files itself.
    const db::Database& Macchine() const { return macchine_; }
    const db::Database& Prezzi() const { return prezzi_; }

private:
    bool caricato_ = false;
    std::array<infoCfgSezione, kTipoMassimo> sezioni_{};
    db::Recordset infoLen_, infoDivisioni_, perdite_, gruppiDettaglio_;
    // infoDivisioni_ filtered by type id (place tipo - 1) where the filter
    // succeeded: the panel divisions ask for them many times a pricing.
    std::array<db::Recordset, kTipoMassimo> divisioniPerTipo_;
    std::array<bool, kTipoMassimo> divisioniFiltrate_{};
    std::vector<std::array<double, 10>> attenuazioni_;
    QMap<int, std::vector<infoCatalogoAccessorio>> accessori_;
    QMap<int, std::vector<RigaTempo>> tempi_;
    QHash<int, double> costiOrari_, costiCentro_;
    QHash<int, int> centriFase_;
    std::array<double, 10> tempiFissi_{};
    std::array<double, 9> moltiplicatoriVari_{};
    CTempiComponenti tempiComponenti_;
    std::vector<infoCfgCoeffEurovent> coeffEurovent_;
    std::vector<infoLimiteSerranda> limitiSerrande_;
    std::vector<infoCfgCaratteristichePann> caratteristichePann_;
    std::vector<infoCfgLargVanoMin> largVanoMin_;
    QHash<QString, infoPrezzoCodice> prezzi_map_;
    db::Database macchine_, prezzi_;
    QStringList righeEscluse_;
};

// The program's catalogue.
CCatalogoSezioni& theCatalogoSezioni();

} // namespace zan
