#pragma once
// The casing structure: the structure components and their codes, the base
// frame, the structural characteristics, the profile and panel summaries of the
// bill of materials and the detail grid, and the components found missing.
// Owned by casing/StructureComponents.cpp, BaseFrame.cpp, StructuralCharacteristics.cpp,
// CarpentryBom.cpp, SheetOnlyPanels.cpp, ModuleWeights.cpp, SheetPrices.cpp,
// Separators.cpp and DetailGrid.cpp; COffer derives from it.
#include "casing/BaseFrame.h"
#include "casing/ModuleRecords.h"
#include "casing/StructuralCharacteristics.h"
#include "casing/StructureComponents.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace zan {

class COffer;
class CPrezzi;

struct OffertaStruttura {
    // The merged base-frame pieces of all modules (CollectBasamentoInfo).
    CSortingBasamentoArray Basamenti;
    // The structural-characteristics row of the profile series, panel thickness
    // and insulation (SetCaratteristichePannelli).
    infoCfgCaratteristichePann CaratteristicheStrutturali;
    // The unit's profile, corner and omega codes; a module's own code replaces them.
    QString CodiceProfilo, CodiceAngolo, CodiceOmega;
    // Corners of each module, and of the base frame.
    short AngoliModulo = 8, AngoliBasamento = 0;
    // The omega shortening switch and the length taken off at each end, mm.
    bool AccorciaOmega = false;
    double AccorciamentoOmega = 0;
    // Loss factors of the corner and of the omega profiles (0.05 is 5 %).
    double PerditaAngolari = 0, PerditaOmega = 0;
    // The wall-size mode: 1 takes the side and top walls from the unit's outer sizes.
    short ModoDimensioniPareti = 0;
    // A unit value that keeps the modules of a unit with a return deck off
    // the base frame when it is not 0.
    double ValoreBasamentoRipresa = 0;
    // The unit's profile summary (corner profiles, omegas, other profiles).
    std::vector<ProfiliDim> RiepilogoProfili;
    // The unit's structure components by entry (the structure-component load
    // fills them): 0 frame profile, 1 omega profile, 2 corner piece, 3 omega
    // bracket, 4 standard panel, 5 base-frame profile, 6 its corner piece, 7
    // its bracket, 8 gasket, 9 casing sheet, 10 drain-pan sheet, 11 packing,
    // 15 to 19 the alternative-profile set (frame, omega, corner, bracket,
    // panel). Peso is the column-7 value (kg per metre, per m2 or per piece),
    // except for the two sheets, where it is the weight (kg) of the last sheet
    // price; the base-frame price sets Quantita of 5 to 7. Valore2 of entry 4
    // (column 13 of the panel row) is the maximum omega span.
    std::array<infoCompStrut, 20> ComponentiStruttura{};
    // The gasket code of the unit (GUARN or GUARNTT).
    QString CodiceGuarnizione = QStringLiteral("GUARN");
    // The casing sheet's thickness (mm) that the casing sheet price leaves,
    // and the unit's weight list (5 to 7 the base frame, 8 the casing sheet of
    // the last price, kg).
    double SpessoreLamieraCopertura = 0;
    std::array<double, 10> PesiUnita{};
    // The drain-pan summary: per section (0-based index) the lengths of its
    // drain-pan pieces, mm (the price run fills it).
    std::vector<BacinellaRiep> RiepilogoBacinelle;
    // The weight of the technical compartment (kg, whole), 0 without one.
    double PesoVanoTecnico = 0;
    // The second profile list: the panel areas by code as kind-5 entries
    // (Valore the area in m2, Conta the panels, Valori[0] the wall index);
    // and the panels of the sheet-only and extra walls per module, kind 5
    // (Moduli[0].modulo the module index).
    std::vector<ProfiliDim> ProfiliDimensioni;
    std::vector<ProfiliDim> PannelliSoloLamieraModulo;
    // The base-frame components (TIPOCOMP 12, by code), read once.
    std::vector<infoCompStrut> ComponentiBasamento;
    // The component codes the structure load builds besides CodiceProfilo,
    // CodiceOmega and CodiceAngolo: the omega bracket, the standard panel,
    // the base frame's profile, corner and bracket, and the alternative
    // profile set (its panel code is CodicePannelloVanoTecnico).
    QString CodiceGiunto, CodicePannelloStruttura;
    QString CodiceProfiloBasamento, CodiceAngoloBasamento, CodiceSquadraBasamento;
    QString CodiceProfiloVano, CodiceOmegaVano, CodiceAngoloVano, CodiceGiuntoVano;
    // Set when the standard panel row's FLAG column is 0.
    bool FlagPannelloComponente = false;
    // The separator price rows found missing, each told once.
    QStringList SeparatoriMancanti;

    // The current row of a [COMPONENTI STRUTTURA] query into the record (by
    // column number); the query stays on its row.
    static void ReadComponenteStruttura(const CPrezzi& riga, infoCompStrut& record);
    const QStringList& GetComponentiMancanti() const { return ComponentiMancanti; }
    void AzzeraComponentiMancanti() { ComponentiMancanti.clear(); }
    // The density of sheet material `materiale` (2 aluminium, else steel),
    // kg/dm3: m2 x mm gives dm3.
    static double GetDensitaLamiera(int materiale) { return materiale == 2 ? 2.7 : 7.8; }
    // The code of the roof sheet of a construction kind (1 galvanised, 2
    // aluminium, 3 stainless, 4 and above pre-painted).
    static QString GetCodiceCopertura(int costruzione);

private:
    friend class COffer;
    QStringList ComponentiMancanti; // component codes without a row, each shown once
};

} // namespace zan
