#pragma once
// The production-information form's values kept in the offer: the
// selection the drawing's context menu works on, the form's switches and
// the state of its edits and of the stored production data question.
// Read and written by production/InfoProduzione*.cpp and the dimension
// dialogs; COffer derives from it. Module and panel selection live beside
// the drawing's own values (ModuloScelto, PannelloSelezionato); the module
// and wall to recalculate are the panel calculation's ModuloSelezionato
// (1-based) and PareteSelezionata; "production data loaded" is the
// custom-length mode LunghezzeCustom (while it is set a section's length and
// height are its production ones, LunghezzaCustom and AltezzaCustom, and
// LunghezzaProduzione and BaseProduzione its custom shifts), the production
// mode is ModoEsecutivo; the saved module layout is
// ModuliMemorizzati and "module sizes edited" is UsaModuliMemorizzati.
#include <array>

namespace zan {

struct OffertaInfoProduzione {
    // ---- the form (message 1035/1034, hints) ----
    // The wall the drawing's context menu works on (0 to 5 = "A" to "F", -1 none).
    short PareteScelta = -1;
    // The omega grid holds edits of the user (0 none): the casing keeps the
    // profiles instead of laying them out again.
    int GrigliaOmegaModificata = 0;
    // The unit's outer sizes were changed by the form (the initial sizes are kept by the form).
    bool DimensioniUnitaModificate = false;
    // Check box 10128: the panel sizes are checked against the limits.
    bool ControlloDimensioniPannelli = true;
    // Check box 10133: the roof and floor divisions are not drawn.
    bool NascondiDivisioniTettoFondo = false;
    // Combo 10131: the 3D CAD kind (selection index).
    int TipoCad = 0;
    // Check box 10132: the sheet-metal drawing flag.
    bool DisegnaLamiera = false;
    // Set only while the stored production data are being loaded.
    bool EsecutivoMemorizzatoCaricato = false;
    // The remembered answer to the stored-data question (-1 ask, else IDYES
    // or IDNO) and whether an answer may be remembered.
    int RispostaCaricamentoEsecutivo = -1;
    bool RicordaRispostaEsecutivo = true;
    // The sheet-panel list is rebuilt by the sheet-only panel step.
    bool ListaPannelliLamiera = true;
    // The base frame was changed by the form (reinforcements, moved omegas).
    bool BasamentoCambiato = false;
    // The selection rectangle of the drawing (first-coordinate bounds X1,
    // X2, second-coordinate bounds Y1, Y2) the reinforcement hints use.
    double SelezioneX1 = 0, SelezioneX2 = 0, SelezioneY1 = 0, SelezioneY2 = 0;

    // ---- structure commands ----
    // The four reference outer sizes: supply width, supply height, return
    // width, return height.
    std::array<double, 4> DimensioniEsterneRiferimento{};

    // ---- Lavorazioni.cpp ----
    // The unit's door option: while on, the panel machining dialog switches
    // the door drawing of the section behind a panel with the panel kind.
    unsigned char OpzionePorte = 1;

    // ---- DimDialoghi.cpp ----
    // The forced-size flag: raised once the user set the unit's sizes (and
    // while the unit-size dialog tries them on the sections).
    unsigned char DimensioniForzate = 0;
};

} // namespace zan
