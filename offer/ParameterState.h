#pragma once
// The calculation parameters and the unit's formula variables: the parameter
// set, the reference copies of the unit's main values, the pressure-drop
// corrections, the module and panel the formulas read and the formulas found
// failing.
// Owned by offer/OfferParameters.cpp and casing/FormulaVariables.cpp; COffer
// derives from it.
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace zan {

class COffer;

struct OffertaParametri {
    // The module and the panel that the module and panel variables read
    // (indices into Moduli and Pannelli; -1 none).
    short ModuloCorrente = -1, PannelloCorrente = -1;
    // The unit is drawn on top of another (MACCHINAONTOP).
    bool MacchinaOnTop = false;
    // The user level that formulas may test (USERLIV); the application sets it.
    int LivelloUtente = 0;
    // The pressure-drop correction percentages of the sections (the second entry
    // is the unit's; CBaseSect::GetPerditaCarico).
    std::vector<double> PercentualiCorrezione;
    // The unit's parameter set (LoadSetParametri), the reference copies of its
    // nineteen main values and their changed flags (StoreDimensioniRiferimento,
    // CheckDimensioniModificate), and the fans' swapped ErP flows (value 9).
    std::vector<double> ParametriCalcolo;
    std::array<double, 19> DimensioniRiferimento{};
    std::array<bool, 19> DimensioniModificate{};
    unsigned char FlussoInvertito = 0;

    const QStringList& GetFormuleErrate() const { return FormuleErrate; }
    void AzzeraFormuleErrate() { FormuleErrate.clear(); }
    // The empty code of the code variables and the price pipeline.
    static QString GetCodiceNullo() { return QStringLiteral("-1"); }
    // The company id of a product line (-1 the current one): "135" for line
    // 2, "72" for any other; stored with every new offer.
    static QString GetIdCompany(int line = -1);
    // A named number of the brand configuration (GetConfigNumber); -1 when
    // it has none.
    static double GetParametro(const QString& name);

private:
    friend class COffer;
    QStringList FormuleErrate; // formula texts reported as failed, each once
};

} // namespace zan
