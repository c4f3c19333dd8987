#pragma once
// CBatteriaElettricaSect: the electric air heater (section type 5). It keeps
// the coil base's air-side, price and drawing fields, but its thermal result
// comes from the heater solver (BatteriaElettricaCalcolo.h): the power and
// stages of a catalogue heater, the sizes, price, weight and code text the
// solver answers, and the isolator switch chosen from INVERTER.
//
// The operations live in:
//   BatteriaElettricaSect.cpp   construction, row, machine change, length,
//                               validity, formula variables
//   BatteriaElettricaTesti.cpp  descriptions, value tokens, component data,
//                               data sheet, symbol, price items
#include "sections/coils/BatteriaSect.h"
#include "sections/framework/InfoInverter.h"

#include <QString>
#include <vector>

namespace zan {

// One row of [BATTERIE ELETTRICHE STD]: a catalogue heater of a machine of
// product line 2.
struct CInfoBattEl {
    short alt = 0;
    short base = 0;
    double potenza = 0;
    short nstadi = 0;
    QString codice;
    int spessore = 0;
    int IDMACCHINA = 0;
    int IDMODELLO = 0;
};

class CBatteriaElettricaSect : public CBatteriaSect {
public:
    CBatteriaElettricaSect();
    ~CBatteriaElettricaSect() override;
    const char* GetRuntimeClass() const override { return "CBatteriaElettricaSect"; }

    // ---- Row, machine, length, validity, variables (BatteriaElettricaSect.cpp) ----
    // The options and the SEZIONE_BATTELETTRICA row, written at every save
    // (an uncalculated heater keeps its choices). The load reads the row
    // into a fresh heater and takes it only when it reads whole: no row
    // leaves the section as it is (false), a failed query or a stored
    // number that does not fit its field is reported (false).
    bool LoadSezione(db::Recordset& rowset, int ignored, int sectionRowId) override;
    bool SaveSezione(int unitRowId, int sectionRowId, int index, CDBCmdBase& command) override;
    static const KindRowTable<CBatteriaElettricaSect>& TabellaRigaElettrica();

    void SetMacchina(int machineId) override;
    int GetLunghezza() override;
    bool IsValida() override;
    double GetVariabile(const QString& name) override;

    // ---- Texts, sheets, symbol, prices (BatteriaElettricaTesti.cpp) --------------
    void GetDescrizioneBreve(QStringList& lines) override;
    void GetDescrizioneTecnica(int id, const QString& cell, QString& out) override;
    void FillDatiComponenti(CCoreGrid* grid) override;
    bool FillSchedaTecnica(CDocumentoCapitolato* documento, CDocumentoWord* word, int tipo) override;
    int DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) override;
    void BuildPrezzi() override;
    // The article code of the bill of materials.
    QString CodiceArticoloElettrica() const;

    // No value (the Eurovent class asks it of every electric heater).
    double ReturnNoValue() const { return -999.0; }
    // The heater's power, kW, once calculated (BatteriaErP.cpp).
    double GetPotenzaRiscaldamento() const override;

    // ---- Fields ------------------------------------------------------------------
    std::vector<CInfoBattEl> BatterieStd; // the machine's catalogue heaters (line 2)
    double PotenzaElettrica = 0;          // kW
    double DeltaT = 0;                    // air temperature rise, K
    int NumeroStadi = 1;
    int IdBatteria = 0; // the chosen catalogue heater (the power list's item data)
    int posCombo = 0;   // its index in the power list; -1 none
    int ConDistanziale = 0;
    double LunghezzaDistanziale = 0; // mm
    QString SiglaResistenza;         // code text from the solver's answer
    unsigned char Calcolata = 0;     // the solver answered without error since the last input change
    double TempIn = 0, TempOut = 0;  // air inlet and outlet, degC
    int ConSezionatore = 0;
    infoInverter Sezionatore;
};

} // namespace zan
