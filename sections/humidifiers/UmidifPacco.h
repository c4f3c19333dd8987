#pragma once
// CUmidifPacco: the evaporative pack humidifier (type 18). Air passes a
// wetted cellulose pack 100 or 200 mm deep (option 118) and a droplet
// separator; the water runs to waste or is recirculated by a pump (option
// 66). The section gives the unit its length, its pressure drop (pack plus
// separator) and its attenuation, prices the separator and its options and
// writes its data-sheet cells, component rows and short description. The
// psychrometric calculation, the saturation-efficiency curves and the stored
// row are the humidifier base's (CUmidificatore); what it shares with the
// nozzle kind (separator, texts, length frame) is CUmidifAdiabatico's.
#include "sections/humidifiers/UmidifAdiabatici.h"

namespace zan {

class CUmidifPacco : public CUmidifAdiabatico {
public:
    CUmidifPacco();
    const char* GetRuntimeClass() const override { return "CUmidifPacco"; }

    // Pack depth, mm: 200 for option 118 = 309, else 100.
    int ProfonditaPacco() const;
    // The id of the pack's drop and attenuation rows: the second number of
    // option 118's value, plus 2 with option 216 = 639 (0 without a pack value).
    int IdPacco() const;
    // The same for the values given (an option change not stored yet).
    int IdPacco(int pacco, int esecuzione) const;
    // Fold count of the separator: 1 with option 249 = 774, else 3.
    short GetTipoPiega() const override; // 131

    // ---- Overrides of CBaseSect, in slot order ----------------------------------
    void LoadAttenuazione(double key = -1, double add = 0) override;          // 28
    void UpdateImmagine(int optionId, int valueId) override;                  // 30
    bool BuildDisegnoModulo(infoPannelliSezione* module) override;            // 34
    int DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) override; // 44
    void SetMacchina(int idMacchina) override;                                // 45
    void GetDescrizioneBreve(QStringList& lines) override;                    // 52
    void FillDatiComponenti(CCoreGrid* grid) override;                        // 61
    int GetPercentualeExtra() const override { return Offerta ? 240 : 0; }    // 80
    bool IsValida() override;                                                 // 83
    double GetPerditaCarico(int mode) override;                               // 90
    double GetVariabile(const QString& name) override;                        // 95
    void OnCodiceDiBa(Worksheet* foglio) override;                            // 105
    double GetLunghezzaSeparatore() const override;                           // 130
    double GetLunghezzaPorta(infoPannelliSezione* module) override;           // 170
    double GetQuotaPorta(infoPannelliSezione* module) override;               // 171
    void BuildComponentiStruttura(infoPannelliSezione* module) override;      // 254
    void BuildPrezzi() override;                                              // 264

    double PerditaSeparatore = 0; // Pa, density-corrected (last GetPerditaCarico)
    double PerditaPacco = 0;      // Pa (last GetPerditaCarico)

protected:
    bool DescrizioneTipo(int n, QString& out) override;
    int LunghezzaTipo() override;

private:
    // The separator's drop row (1003 with option 249 = 775, else 1001) at
    // the separator velocity, density-corrected, without the percentage.
    double PerditaSeparatoreTabella();
    void caricaPompa(bool conPompa);
};

} // namespace zan
