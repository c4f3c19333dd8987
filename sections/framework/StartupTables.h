#pragma once
// The configuration tables that start-up reads once from the machines and
// prices databases, after the data sources are open: the recordsets that
// stay open for the run, the in-memory tables of plain records
// (sections/framework/ConfigRecords.h), the standard values, the sheet
// materials and the sheet-metal parts index, and the product-line-2 tables.
//
// The tables the sections, the casing and the prices share (sections,
// attenuations, damper limits, multipliers, Eurovent coefficients,
// structural characteristics, compartment widths, work phases, fixed times,
// the price list, options, labour times and the length, division,
// pressure-drop and group recordsets) are the section catalogue's
// (SectionCatalogue.h): the block loads the catalogue as one of its steps
// and reads those tables nowhere else.
//
// Every table has its own guard: a table that is missing or cannot be read
// is reported (Errori) and left empty; the others still load. Like the
// catalogue, the tables are read-only once loaded and change only while no
// job runs.
#include "foundation/db/AdoAccessors.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "sections/framework/ConfigRecords.h"
#include "sections/framework/SectionRecords.h"

#include <QHash>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zan {

// The filter catalogue's query: the active cells with their frames, in the
// order the bank layout takes them (family, height size, width size). The
// start-up recordset and the filters' own catalogue read the same rows.
extern const QString kSqlFiltri;

// The databases of both product lines, as start-up opened them.
struct DatabasiAvvio {
    db::Database macchine, macchineJov, prezzi, prezziJov;
};

// The sheet-metal parts of LAMIERATI of one product line, indexed by
// section type: the parts of a type lie together in the order of the table.
struct IndiceLamierati {
    std::vector<CQuotaLamiera> parti;
    std::vector<int> idParti;                // LAMIERATI column 1 of each part
    QHash<int, std::pair<int, int>> perTipo; // type -> (first index, count)
    QString origine;                         // the database file read
    // The parts of a type, in table order; empty for a type without parts.
    std::vector<CQuotaLamiera> Parti(int tipo) const;
    // The parts of a type and those common to every type, in the order of
    // their ids (as a query of both types by id gives them).
    std::vector<CQuotaLamiera> PartiConComuni(int tipo, int comune) const;
};

class CTabelleAvvio {
public:
    // The price codes of the twelve sheet materials, in the table's order.
    static const std::array<const char*, 12>& CodiciMateriali();

    // The whole block on the databases of the product line (1, or 2 for the
    // Jov line; other values count as 1): the catalogue from the line's
    // databases, the tables of product line 1, the product-line-2 tables,
    // then the sheet-metal index of the line. A table that fails is named
    // in Errori() and shown as the database layer shows its errors; loading
    // goes on. False, and nothing changed, while a job runs.
    bool Carica(const DatabasiAvvio& db, int linea);
    // The tables that failed at the last load, each as "TABLE: reason".
    const QStringList& Errori() const { return errori_; }
    // The product line of the last load (1 or 2); 0 before a load and after Svuota().
    int LineaCaricata() const { return lineaCaricata_; }
    // Empties everything (the catalogue is left to its owner).
    bool Svuota();

    // The loaders of the block, also run on their own by tests.
    // [VALORI STANDARD] into theConfigNumbers; false when the table cannot be read.
    bool LoadStandardValues(const db::Database& macchine);
    // The twelve sheet materials from the price list of product line 1
    // (both lines use them); false when a price cannot be read or an
    // article code does not fit.
    bool LoadSheetMaterials(const db::Database& prezzi);
    // Product line 2: the Jov recordsets and tables over those of line 1.
    void LoadEditionTables(const DatabasiAvvio& db, int linea);
    // The sheet-metal index of the line from its LAMIERATI recordset.
    void BuildLamieratiIndex(int linea);

    // ---- Recordsets held for the run (bound to their accessors) ----
    const db::Recordset& DocumentiWord() const { return rsDocumentiWord_; }
    const db::Recordset& Ziehl() const { return rsZiehl_; }
    const db::Recordset& Lamierati() const { return rsLamierati_; }
    const db::Recordset& FileDwg() const { return rsFileDwg_; }
    const db::Recordset& Filtri() const { return rsFiltri_; }
    const db::Recordset& Telai() const { return rsTelai_; }
    // Product line 2 only (closed under line 1).
    const db::Recordset& LamieratiEdition() const { return rsLamieratiEdition_; }
    const db::Recordset& Cablaggi() const { return rsCablaggi_; }
    const db::Recordset& TipoCavi() const { return rsTipoCavi_; }
    // The current rows of the two LAMIERATI recordsets, as their accessors
    // hold them.
    const CLamieratiAccessor& RigaLamierati() const;
    const CLamieratiAccessorLEGO& RigaLamieratiEdition() const;

    // ---- In-memory tables ----
    const std::array<double, 18>& Sconti() const { return sconti_; }
    // [COEFFICIENTI]: seven rows of five numbers (columns 1 to 5).
    const std::array<std::array<double, 5>, 7>& Coefficienti() const { return coefficienti_; }
    const std::vector<infoCfgLimitiVelVent>& LimitiVelVent() const { return limitiVelVent_; }
    const std::vector<infoCfgEscludiVent>& EscludiVent() const { return escludiVent_; }
    const std::vector<infoCfgKFactor>& KFactor() const { return kFactor_; }
    const std::vector<infoCfgLimitiKwMot>& LimitiKwMot() const { return limitiKwMot_; }
    const std::vector<infoCfgFanWall>& FanWall() const { return fanWall_; }
    const std::vector<infoCfgFanZiehlSel>& FanZiehlSel() const { return fanZiehlSel_; }
    const std::vector<infoCfgURLSel>& URLSel() const { return urlSel_; }
    const std::vector<infoCfgDistanzaMinCollTel>& DistanzaMinCollTel() const { return distanzaMin_; }
    const std::vector<infoCfgLimiteCoil>& LimitiCoil() const { return limitiCoil_; }
    const std::vector<infoCfgDescrAddMacchina>& DescrAddMacchina() const { return descrAddMacchina_; }
    // [PARAMETRI] column 2 of the first row; 0 without a row.
    double ParametroGenerale() const { return parametroGenerale_; }
    const std::array<infoCodiceLamiera, 12>& CodiciLamiera() const { return codiciLamiera_; }
    // The sheet-metal index of a product line (2, else 1); null before the load.
    const IndiceLamierati* GetIndiceLamierati(int linea) const;

private:
    bool leggiTabelle(const db::Database& macchine, const db::Database& prezzi);
    bool guardia(const QString& tabella, const std::function<bool(QString&)>& passo);
    bool apri(db::Recordset& rs, CADORecordBinding* accessor, const db::Database& db, const QString& sql,
              const QString& indice = {});

    QStringList errori_;
    int lineaCaricata_ = 0;
    db::Recordset rsDocumentiWord_, rsZiehl_, rsLamierati_, rsFileDwg_, rsFiltri_, rsTelai_;
    db::Recordset rsLamieratiEdition_, rsCablaggi_, rsTipoCavi_;
    // The accessors live on the heap so that the recordsets keep feeding
    // them when the tables are moved.
    struct Accessori;
    std::shared_ptr<Accessori> acc_;

    std::array<double, 18> sconti_{};
    std::array<std::array<double, 5>, 7> coefficienti_{};
    std::vector<infoCfgLimitiVelVent> limitiVelVent_;
    std::vector<infoCfgEscludiVent> escludiVent_;
    std::vector<infoCfgKFactor> kFactor_;
    std::vector<infoCfgLimitiKwMot> limitiKwMot_;
    std::vector<infoCfgFanWall> fanWall_;
    std::vector<infoCfgFanZiehlSel> fanZiehlSel_;
    std::vector<infoCfgURLSel> urlSel_;
    std::vector<infoCfgDistanzaMinCollTel> distanzaMin_;
    std::vector<infoCfgLimiteCoil> limitiCoil_;
    std::vector<infoCfgDescrAddMacchina> descrAddMacchina_;
    double parametroGenerale_ = 0;
    std::array<infoCodiceLamiera, 12> codiciLamiera_{};
    std::unique_ptr<IndiceLamierati> indice_[2]; // product line 1, 2
    QString origineLamierati_[2];
};

// The program's start-up tables.
CTabelleAvvio& theTabelleAvvio();

} // namespace zan
