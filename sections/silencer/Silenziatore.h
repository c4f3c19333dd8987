#pragma once
// CSilenziatore: the splitter silencer of a unit (type 20). It lays its
// sound-absorbing splitters out across the usable width of the unit at its
// position (two side splitters against the walls, central splitters between,
// air gaps between them all), gives its length from the chosen splitter
// length (option 83), its pressure drop and octave-band attenuation from the
// rows the option value names, prices its splitters by article code and
// writes its report, tender-text, worksheet and drawing figures.
//
// The splitter values live in memory only: the layout is recomputed before
// each price (product line 2 reads them from [SEZIONE SILENZIATORI] when the
// machine is applied). Only the options are stored.
//
// Files: Silenziatore.cpp (layout, length, machine, options, variables),
// SilenziatoreTesti.cpp (prices, texts, worksheet, symbol and drawing).
#include "sections/framework/BaseSect.h"

namespace zan {

// The two numbers a value of the splitter-length option carries: the
// splitter length (mm) and the row id of its attenuation and drop rows.
// `valido` is false when the value has no catalogue record or either
// number is missing (0 or less).
struct NumeriLunghezzaSetti {
    int lunghezza = 0;
    int idAttenuazione = 0;
    bool valido = false;
};

class CSilenziatore : public CBaseSectGrid {
public:
    CSilenziatore();
    const char* GetRuntimeClass() const override { return "CSilenziatore"; }

    // ---- Splitter values (the splitter dialog, the production data, the view) ----
    short GetNSetti() const { return NSetti; }
    void SetNSetti(short n) { NSetti = n; }
    double GetLargSetti(bool laterali) const { return laterali ? LargSetti1 : LargSetti; }
    void SetLargSetti(double v, bool laterali) { (laterali ? LargSetti1 : LargSetti) = v; }
    double GetAltSetti() const { return AltSetti; }
    void SetAltSetti(double v) { AltSetti = v; }
    double GetDistanzaSetti() const { return DistanzaSetti; }
    void SetDistanzaSetti(double v) { DistanzaSetti = v; }
    int GetDiffSil() const { return DiffSil; }
    // The usable width: the outer width at the position less 4 mm (profile
    // series 40) or 6 mm; 0 without a unit.
    int GetLarghezzaUtile() const;
    // The splitter layout across the usable width and the splitter height
    // (nothing on product line 2). False, logged, with the section's
    // warning set, when the usable width holds no pack of two side
    // splitters and one gap: the splitters are then left unpriced.
    bool CalcSetti();
    // Whether the last layout fitted the width (true until one is made).
    bool IsLayoutValido() const { return m_layoutValido; }
    // The chosen value of option 83, else the catalogue's default (-1 none):
    // the value whose numbers give the length and the splitter line.
    int ValoreLunghezza() const;
    // The numbers of a value of option 83 (its catalogue record).
    NumeriLunghezzaSetti NumeriLunghezza(int valueId) const;
    // The splitter length code of option 83: 750, 900 or 1500 (any other
    // value 750; 0 with zeroAltrimenti).
    int CodiceLunghezza(bool zeroAltrimenti = false) const;
    // Copies the value's length and attenuation id into the section (what
    // the view does at once when the user picks a splitter length). False,
    // logged, the section unchanged, for a value without its numbers.
    bool ApplicaLunghezzaSetti(int valueId);

    // ---- Overrides of CBaseSect, in slot order ----------------------------------
    bool CanSplitModulo(double length, int level) override;                                           // 20
    void LoadAttenuazione(double key = -1, double add = 0) override;                                  // 28
    void UpdateImmagine(int optionId, int valueId) override;                                          // 30
    bool BuildDisegnoModulo(infoPannelliSezione* module) override;                                    // 34
    bool IsPesoValido() override;                                                                     // 36
    int DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) override;                         // 44
    void SetMacchina(int machineId) override;                                                         // 45
    void GetDescrizioneBreve(QStringList& lines) override;                                            // 52
    void GetEtichetta(int id, const QString& cell, QString& out) override;                            // 54
    void GetDescrizioneTecnica(int id, const QString& cell, QString& out) override;                   // 55
    void FillDatiComponenti(CCoreGrid* grid) override;                                                // 61
    int GetLunghezza() override;                                                                      // 78
    bool IsValida() override;                                                                         // 83
    double GetPerditaCarico(int mode) override;                                                       // 90
    double GetVariabile(const QString& name) override;                                                // 95
    void OnCodiceDiBa(Worksheet* foglio) override;                                                    // 105
    bool CalcManiglie(bool flag) override;                                                            // 253
    bool FillSchedaTecnica(CDocumentoCapitolato* documento, CDocumentoWord* word, int tipo) override; // 256
    void BuildPrezziPorte() override;                                                                 // 263
    void BuildPrezzi() override;                                                                      // 264
    void GetDimensioniFiltro(double& base, double& altezza) override;                                 // 267

    // The splitter line of the technical description (token 1's V1).
    QString RigaSetti() const;

private:
    // The length of a valid silencer outside custom-length mode.
    int CalcolaLunghezza();

    short NSetti = 1;
    double LargSetti = 200;
    double LargSetti1 = 100;
    double AltSetti = 0;
    double DistanzaSetti = 100;
    int DiffSil = 0;
    int m_macchinaApplicata = -1;
    bool m_layoutValido = true;
};

} // namespace zan
