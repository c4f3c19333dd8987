#pragma once
// The unit's extra controls accessories: the controls accessories that
// belong to no single section. Every unit has exactly one (COffer's reset
// makes it); it is never in the section list and has no view of its own.
// Its data are its options, saved and loaded as a section's; the report
// lists them with the printed controls rows of [REGOLAZIONE_STAMPA].
#include "casing/FormulaVariables.h"
#include "offer/RegolazioneStampa.h"
#include "sections/framework/BaseSect.h"

#include <QString>
#include <vector>

namespace zan {

// One printed controls row: its text id and its condition.
struct RigaStampaRegolazione {
    int idDescr = 0;
    QString condizione;
};

class CAccessoriExtraRegolazione : public CBaseSectGrid, public IRegolazioneStampa, public IPuntiRegolazione {
public:
    explicit CAccessoriExtraRegolazione(COffer* offerta = nullptr);
    ~CAccessoriExtraRegolazione() override; // 1
    const char* GetRuntimeClass() const override { return "CAccessoriExtraRegolazione"; }
    int GetNumAccessori() const override { return CBaseSect::GetNumAccessori(); }   // 26
    void SetMacchina(int machineId) override;                                       // 45
    bool LoadGriglia(bool sopra = false, int tipoModulo = 0) override;              // 49
    void GetDescrizioneTecnica(int id, const QString& cell, QString& out) override; // 55
    void FillDatiComponenti(CCoreGrid*) override {}                                 // 61
    int CheckAccessorio(IGrigliaAccessori* grid, const CAccessorioInfo& option,
                        const CValAccessorioInfo& value) override;                   // 67
    bool IsValida() override { return Valida != 0; }                                 // 83
    bool LoadSezione(db::Recordset& rowset, int ignored, int sectionRowId) override; // 88
    void BuildPrezzi() override {}                                                   // 264

    // The printed controls rows of a print kind (0 the first sheet, 1 the
    // second) added to the data grid: the heading, then each row of the
    // unit's template row (or of every unit) whose condition holds. A
    // condition that cannot be evaluated leaves its row out (logged). The
    // number of rows added, the heading included; nothing without controls.
    int AddRigheStampa(int tipoStampa);
    // The rows of [REGOLAZIONE_STAMPA] for a print kind, in their order; false
    // when the table cannot be read.
    bool LeggiRigheStampa(int tipoStampa, std::vector<RigaStampaRegolazione>& righe) const;

    // IRegolazioneStampa
    void FillGrigliaParte(int parte) override { AddRigheStampa(parte); }
    // IPuntiRegolazione: the points the catalogue gives the option value.
    int GetPuntiValore(int opzione, int valore, int tipo) const override;

private:
    // Sets an option to a value of the catalogue with a quantity.
    void convertiValore(int opzione, int valore, double quantita);
};

} // namespace zan
