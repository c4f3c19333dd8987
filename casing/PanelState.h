#pragma once
// The casing panels: the unit's panel lists, the range and switches of the
// panel calculation, the machining clearances, the panel limits and the
// compartment-door switches.
// Owned by casing/PanelDriver.cpp, WallLayout.cpp, RoofPanels.cpp, WallOmegas.cpp,
// PanelList.cpp and ExecutivePanels.cpp; COffer derives from it.
#include "casing/PanelRecords.h"
#include "casing/StructureComponents.h"

#include <QString>
#include <QVariantList>
#include <array>
#include <map>
#include <vector>

namespace zan {

class COffer;

struct OffertaPannelli {
    // The panel-division switch, and the 1-based module and 0-based wall the panel
    // calculation is limited to (-1 all).
    int DivisionePannelli = 1;
    short ModuloSelezionato = -1, PareteSelezionata = -1;
    // Machining clearances, mm (GetQuotaLavorazione, ApplicaGiochiPorta).
    std::array<double, 8> QuoteLavorazione{2.0, 0, 3.0, 3.0, 0, 0, 0, 0};
    // The unit's panel list: one record per kind of wall panel, equal panels
    // merged and counted, with the faces and references where they are used.
    std::vector<PannelliDim> Pannelli;
    // The code of the technical compartment's panels, "%d-%d-%d-%d" of
    // MatEsterno, 1, 1 and Isolante (AggiornaCodicePannelloVanoTecnico).
    QString CodicePannelloVanoTecnico;
    // A second panel list (the first is Pannelli above).
    CSortingPannelliArray Pannelli2;
    // The offer's own maximum panel length and width, used instead of the
    // panel component row's when LimitiPannelliPropri is set.
    bool LimitiPannelliPropri = false;
    int LunghezzaMaxPannelloPropria = 0, LarghezzaMaxPannelloPropria = 0;
    // The maximum panel length and width of the panel component row.
    double LunghezzaMaxPannello = 0, LarghezzaMaxPannello = 0;
    // Compartment-door switch: set by the production-info view, cleared when
    // the executive panels are loaded.
    unsigned char PorteVanoEsecutivo = 0;
    // Taken off the module height when the walls 1 to 6 are sized, mm.
    double MargineBordoPannelli = 0;
    // Why the last panel calculation failed (empty after one that did not).
    QString ErrorePannelli;
    // The door-drawing switch (a compartment door is also drawn as a CAD
    // object of its module) and the door-position switch (set: the drawing
    // takes position code 88, clear: 99).
    unsigned char DisegnoPorteVano = 0, PorteVanoPosizione88 = 0;
    // The shortest end piece the preliminary roof subdivision leaves, mm.
    double PezzoMinimoOmega = 80;

    static QString GetNomePannello(int number) { return QStringLiteral("PANN-%1").arg(number); }
    // The default panel code "%d-%d-%d-%d": outer and inner material, thickness code, insulation.
    static QString CodicePannello(int matEsterno, int matInterno, int spessore, int isolamento);
    // The manufacturing clearances of one wall panel (QuoteLavorazione: door,
    // panel, second-door and extra width and height): with daLuce the net
    // size starts from the clear size less the panel clearances; a door
    // panel loses the door (or second-door) clearances, a door of panel kind
    // 1 also the extra ones. A linked panel takes the extra pair in place of
    // the second-door pair and no extra pair. The panel is returned.
    svilPann& ApplicaGiochiPorta(svilPann& pannello, bool daLuce) const;
    // Forgets the rows read for the panel codes (at the start of a panel run).
    void AzzeraComponentiPannelli() { ComponentiPannelli.clear(); }
    // Marker 1 on every entry of Pannelli.
    void MarkPannelli();
    // Sorts Pannelli with ComparePannelliStd (casing/PanelList.h).
    void SortPannelliStd();
    // One statement with its bound values; empty text for nothing to write.
    struct ComandoSql {
        QString testo;
        QVariantList valori;
    };
    // The INSERT of one machining of panel `indicePannello` of that wall.
    static ComandoSql GetSqlLavorazionePannello(const lavPann* lavorazione, int indicePannello, int idRiga,
                                                int modulo, int parete);

private:
    friend class COffer;
    std::map<QString, infoCompStrut> ComponentiPannelli; // the panel codes' rows of this run
};

} // namespace zan
