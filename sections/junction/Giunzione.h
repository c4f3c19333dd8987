#pragma once
// The junction (type 25) and the inspection section (type 26): two small
// casing sections the user inserts or the inspection and junction check
// places. A junction is the joint between two transport modules: two
// profile sizes long, a panel division at both ends, never a module split
// after it. An inspection section is an empty section with its door, 500 mm
// long, longer in front of a fan that needs free space or before an
// activated-carbon filter. Neither keeps a table of its own: only its
// options are stored.
#include "sections/framework/BaseSect.h"

namespace zan {

class CGiunzioneSect : public CBaseSectGrid {
public:
    CGiunzioneSect();
    const char* GetRuntimeClass() const override { return "CGiunzioneSect"; }

    // ---- Overrides, in the order of the base's operations -------------------------
    bool CanSplitModulo(double length, int level) override;
    int DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) override;
    void SetMacchina(int machineId) override;
    void GetEtichetta(int id, const QString& cell, QString& out) override;
    void GetDescrizioneTecnica(int id, const QString& cell, QString& out) override;
    void FillDatiComponenti(CCoreGrid* grid) override;
    int GetLunghezza() override;
    int HasDivisionePannelli(int side) override;
    void BuildPrezzi() override;

    // The picture the junction draws ("" where it draws nothing).
    QString Immagine() const;

    // Written by the unit's line-length pass: the length of the transport
    // module that ends here, and whether the section before stands at the
    // deck change.
    short LunghezzaModulo = 0;
    unsigned char FineCambioPiano = 0;
};

// Option and value ids the inspection section compares.
namespace opzispezione {
inline constexpr int Carboni = 17; // 45: activated carbon
inline constexpr int CarboniAttivi = 45;
inline constexpr int Pannello = 46; // 104: a special access panel
inline constexpr int PannelloSpeciale = 104;
inline constexpr int Celle = 163; // 420 none, 421 and others texts
inline constexpr int Extra = 164; // 424: text 12900
} // namespace opzispezione

class CIspezione : public CBaseSectGrid {
public:
    CIspezione();
    const char* GetRuntimeClass() const override { return "CIspezione"; }

    // ---- Overrides, in the order of the base's operations -------------------------
    bool BuildDisegnoModulo(infoPannelliSezione* module) override;
    int DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) override;
    void SetMacchina(int machineId) override;
    void GetDescrizioneBreve(QStringList& lines) override;
    void GetEtichetta(int id, const QString& cell, QString& out) override;
    void GetDescrizioneTecnica(int id, const QString& cell, QString& out) override;
    void FillDatiComponenti(CCoreGrid* grid) override;
    int GetLunghezza() override;
    bool IsPortaRichiesta(bool) override { return true; }
    double GetQuotaPorta(infoPannelliSezione* module) override;
    bool HasPannelloSpeciale(bool) const override;
    void BuildComponentiStruttura(infoPannelliSezione* module) override;
    void BuildPrezzi() override;
};

} // namespace zan
