#pragma once
// The controls companion of a section: the control accessories (sensors,
// actuators and their wiring) that belong to one real section of the unit.
// It is never in the unit's section list; its host owns it (Gemella) and the
// model factory creates it with the host. Everything it does happens only
// while the unit carries controls (REGOLAZIONE) and it has a controls type.
//
// Its wiring options come from [REGOLAZIONE_CABLAGGI] (machine number and
// host type); CalcCavi turns them into the cable runs from the host to the
// control panel, each matched with its cable band of [REGOLAZIONE_CAVI].
#include "casing/ControlsPrices.h"
#include "casing/FormulaVariables.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/ViewServices.h"

#include <QString>
#include <vector>

namespace zan {

namespace db {
class Recordset;
}

// One wiring option of the host's type for the unit's machine, one row of
// [REGOLAZIONE_CABLAGGI] read by position: 1 the row id, 2 the machine
// number, 3 the host type, 4 the condition formula, 5 the cable type, 6 the
// first text, 7 to 9 the start offset a, the position y along the unit and
// x across it (mm), 10 the second text, 11 the extra length e (mm).
struct opzioniCablaggioSez {
    int idCablaggio = -1, tipoCavo = -1, tipoSezione = -1;
    double a = 0, y = 0, x = 0;
    QString condizione, descrizione1, descrizione2;
    double e = 0;
};

// The rows of [REGOLAZIONE_CABLAGGI] and [REGOLAZIONE_CAVI]: the start-up
// recordsets when start-up opened them, else read once from the catalogue's
// machines database. A closed recordset when neither has the table.
const db::Recordset& RigheCablaggiRegolazione();
const db::Recordset& RigheCaviRegolazione();
// The control points of kind 1 AI to 5 BUS that an option value of a
// controls type brings ([ACCESSORI]); 0 when the catalogue has none.
int PuntiValoreRegolazione(int tipoSezione, int opzione, int valore, int tipo);

class CRegolazioneSect : public CBaseSectGrid,
                         public ICablaggiRegolazione,
                         public IPuntiRegolazione,
                         public IServiziVista {
public:
    CRegolazioneSect();
    ~CRegolazioneSect() override; // 1
    const char* GetRuntimeClass() const override { return "CRegolazioneSect"; }
    void GetFiltroSql(QString& out) override;                                 // 24
    double GetPeso() override;                                                // 35
    int DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) override; // 44
    void SetMacchina(int machineId) override;                                 // 45
    void GetEtichetta(int id, const QString& cell, QString& out) override;    // 54
    void FillDatiComponenti(CCoreGrid* grid) override;                        // 61
    int CheckAccessorio(IGrigliaAccessori* grid, const CAccessorioInfo& option,
                        const CValAccessorioInfo& value) override;                   // 67
    bool LoadSezione(db::Recordset& rowset, int ignored, int sectionRowId) override; // 88
    double GetVariabile(const QString& name) override;                               // 95
    QString GetCodiceVariabile(const QString& name) const override;                  // 97
    void BuildPrezziPorte() override;                                                // 263
    void BuildPrezzi() override {}                                                   // 264

    // The host's position; -1 without a host.
    int GetPosizioneOspite() const;
    // With ospite the host's type (-1 without a host), else the companion's own.
    int GetTipoOspite(bool ospite) const;
    // Fills Cablaggi with the wiring options of the machine and the type
    // (-1: the host's type); with svuota the list is emptied first. Nothing
    // without a controls type. False when the rows cannot be read (the list
    // unchanged).
    bool LoadCablaggi(CBaseSect* sezione, int tipo, bool svuota);
    // Appends the cable runs of section S in module M, one per wiring option
    // whose condition holds. An option whose condition cannot be evaluated
    // is left out and logged; a run that passes the technical compartment
    // of a unit without its module is taken along the casing (logged). The
    // number of runs appended.
    int CalcoloCavi(CBaseSect& S, const infoPannelliSezione& M, std::vector<opzioniQuadroCavi>& lista);

    // ICablaggiRegolazione
    bool HaTipoRegolazione() const override { return IdSezione != -1; }
    void SvuotaCablaggi() override { Cablaggi.clear(); }
    void CalcCavi(CBaseSect& sezione, const infoPannelliSezione& modulo,
                  std::vector<opzioniQuadroCavi>& lista) override;
    // IPuntiRegolazione: the points the catalogue gives the option value.
    int GetPuntiValore(int opzione, int valore, int tipo) const override;
    // IServiziVista: the controls page's owner is the host.
    CBaseSect* GetProprietario() const override { return Ospite; }

    CBaseSect* Ospite = nullptr; // the real section this companion belongs to (not owned)
    std::vector<opzioniCablaggioSez> Cablaggi;

private:
    bool attiva() const;
    double variabileOspite(const char* name) const;
};

// The grid the report's accessory rows go into: a row per accepted value,
// written into the section's data grid (CBaseSect::FillGrigliaAccessori).
class GrigliaAccessoriSezione : public IGrigliaAccessori {
public:
    explicit GrigliaAccessoriSezione(CBaseSect& sezione) : sezione_(sezione) {}
    int CheckDescrizione(int descriptionId, int quantita) override;
    CBaseSect& Sezione() const { return sezione_; }

private:
    CBaseSect& sezione_;
};

} // namespace zan
