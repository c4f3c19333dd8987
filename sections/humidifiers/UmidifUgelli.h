#pragma once
// CUmidifUgelli: the spray-nozzle humidifier (type 19). Nozzles on
// horizontal ramps spray water across the air stream; a droplet separator
// (and, with option 76, a splash guard at the inlet) collects what does not
// evaporate; the water runs to waste or is fed by a pump (option 71).
// Before every price calculation the section sizes its nozzle set, picks
// the pump and derives hose, pipe and fitting quantities (CalcUgelli, run by
// CalcManiglie); it prices them by article code and gives the unit its
// length, drop and attenuation. Nothing of the sizing is stored: the
// psychrometric figures and the stored row are the humidifier base's
// (CUmidificatore); what it shares with the pack kind (separator, texts,
// length frame) is CUmidifAdiabatico's.
#include "sections/humidifiers/InfoPompaUgelli.h"
#include "sections/humidifiers/UmidifAdiabatici.h"

#include <array>

namespace zan {

class CUmidifUgelli : public CUmidifAdiabatico {
public:
    CUmidifUgelli();
    const char* GetRuntimeClass() const override { return "CUmidifUgelli"; }

    // Sizes the nozzle set of the section's net passage, chooses the pump
    // and derives the quantities. False, logged, with the section's warning
    // set, when the passage holds no nozzle set (net height below 205 mm),
    // no pump reaches the flow or the flow is above 18000 l/h; the values
    // of the steps done are kept. The unit's price calculation stops then.
    bool CalcUgelli();
    // The water supply has a pump (option 71 = 193).
    bool HasPompa() const;
    // The price codes and quantities BuildPrezzi prices by code, in order.
    struct VoceCodice {
        QString codice;
        double quantita = 1;
    };
    std::vector<VoceCodice> VociCodice();

    // ---- Overrides, in slot order -------------------------------------------------
    void LoadAttenuazione(double key = -1, double add = 0) override;          // 28
    void UpdateImmagine(int optionId, int valueId) override;                  // 30
    bool BuildDisegnoModulo(infoPannelliSezione* module) override;            // 34
    int DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) override; // 44
    void GetDescrizioneBreve(QStringList& lines) override;                    // 52
    void FillDatiComponenti(CCoreGrid* grid) override;                        // 61
    bool IsValida() override;                                                 // 83
    double GetPerditaCarico(int mode) override;                               // 90
    double GetVariabile(const QString& name) override;                        // 95
    void OnCodiceDiBa(Worksheet* foglio) override;                            // 105
    double GetLunghezzaSeparatore() const override;                           // 130
    short GetTipoPiega() const override { return 3; }                         // 131
    double GetLunghezzaPorta(infoPannelliSezione* module) override;           // 170
    double GetQuotaPorta(infoPannelliSezione* module) override;               // 171
    bool CalcManiglie(bool prePass) override;                                 // 253
    void BuildComponentiStruttura(infoPannelliSezione* module) override;      // 254
    void BuildPrezzi() override;                                              // 264
    double GetLunghezzaCamera() override;
    double GetValoreAusiliario() const override { return HasPompa() ? 300.0 : 100.0; }
    double GetRendimentoSaturazione(double v) override;

    // ---- Fields ------------------------------------------------------------------
    short NRampe = 0, NUgelli = 0, DistRampe = 0, TipoUgello = 0, TipoGall = 0;
    double Portata = 0; // l/h
    infoPompaUgelli Pompa;
    std::array<double, 4> QtaManicotti{};
    std::array<double, 7> QtaTubi{};
    std::array<double, 26> QtaRaccordi{};
    double PerditaSeparatore = 0;  // Pa, density-corrected
    double PerditaParaspruzzi = 0; // Pa, density-corrected

protected:
    bool DescrizioneTipo(int n, QString& out) override;
    int LunghezzaTipo() override;

private:
    bool HasParaspruzzi() const;
};

// The nozzle kind's warning when the passage holds no nozzle set, and when
// no pump reaches the set's flow.
inline constexpr int kTestoUgelliPassaggioBasso = 46101;
inline constexpr int kTestoUgelliSenzaPompa = 46102;

} // namespace zan
