#pragma once
// COffer: the offer with its current unit. One per document; reset and
// reloaded, never replaced. It owns the ordered section list of the unit,
// the unit's sizes, flows and casing options, and the results the price and
// casing pipelines write into it. Every section points back to it. Its state is grouped by
// concern into the parts it derives from (the *State.h headers beside each concern's files), so
// every field is the offer's own; what serves several concerns stays here.
//
// Persistence (OfferPersistence.cpp) writes the offer header, the unit row,
// its section rows and everything that hangs on the unit row in one
// transaction per save: a save that fails leaves the database as it was.
#include "airprops/formula/FormulaSection.h"
#include "airprops/treatment/TreatmentSource.h"
#include "casing/CasingOptionsState.h"
#include "casing/ControlsPrices.h"
#include "casing/ControlsState.h"
#include "casing/EuroventClass.h"
#include "casing/EuroventCoefficients.h"
#include "casing/FlowLists.h"
#include "casing/LabourTimeState.h"
#include "casing/LabourTimes.h"
#include "casing/ModuleRecords.h"
#include "casing/ModuleSplitState.h"
#include "casing/NoiseEnergyState.h"
#include "casing/PanelState.h"
#include "casing/PriceState.h"
#include "casing/StructuralCharacteristics.h"
#include "casing/StructureState.h"
#include "casing/TechnicalCompartment.h"
#include "foundation/util/Currency.h"
#include "offer/MainWindowState.h"
#include "offer/ModuleDrawingState.h"
#include "offer/OfferExport.h"
#include "offer/OfferPersistenceState.h"
#include "offer/OfferSettings.h"
#include "offer/ParameterState.h"
#include "offer/ProductionInfoState.h"
#include "offer/ReportState.h"
#include "offer/SectionListState.h"
#include "offer/SheetMetalState.h"
#include "offer/TreatmentState.h"
#include "offer/UnitDrawingState.h"
#include "offer/UnitSizeState.h"
#include "sections/framework/FormulaText.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionList.h"
#include "sections/framework/SectionRecords.h"

#include <QDateTime>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace zan {

class CBaseSect;
class CDC;
class CCoreGrid;
class CDBCmdBase;
struct EsitoCaricamentoEsecutivo;
class IReportStampa;
class IWaitProgress;
class ISeguitoCaricamento;
enum class EsitoCaricamentoRiga : int;
class CDataSource;
class CPrezzi;
class Worksheet;
namespace db {
class Database;
}
namespace grid {
class GridParam;
}

class COffer : public IFormulaOffer,
               public IPuntiDiagrammaOwner,
               public OffertaSezioni,
               public OffertaDimensioni,
               public OffertaPersistenza,
               public OffertaCostruzione,
               public OffertaTrattamenti,
               public OffertaParametri,
               public OffertaModuli,
               public OffertaPannelli,
               public OffertaStruttura,
               public OffertaPrezzo,
               public OffertaTempi,
               public OffertaRumoreEnergia,
               public OffertaRegolazione,
               public OffertaLamierati,
               public OffertaDisegno,
               public OffertaDisegnoModuli,
               public OffertaInfoProduzione,
               public OffertaStampa,
               public OffertaFinestra {
public:
    COffer();
    virtual ~COffer();
    COffer(const COffer&) = delete;
    COffer& operator=(const COffer&) = delete;

    // ---- Profile values ----------------------------------------------------------
    // An offer made with the profile values (null: the built-in defaults). A
    // reset takes the ECO default and the current user from them.
    explicit COffer(std::shared_ptr<const IImpostazioniOfferta> impostazioni);
    // The values the offer was made with; null when it has none.
    const IImpostazioniOfferta* Impostazioni() const { return m_impostazioni.get(); }

    // ---- Virtual operations ------------------------------------------------------
    virtual double GetOffsetQuota(int, int, int) { return 0.0; }
    virtual void CleanNomeFile(QString& text);
    virtual void CleanTesto(QString& text);

    // ---- Reset and sections -----------------------------------------------------
    int InitMacchina(bool resetHeader);
    void ClearSezioni();
    // Tells the main window to remove every section view (message 1029),
    // then deletes every section (offer/OfferFrameEdit.cpp).
    void RemoveAllSezioni();

    // The section factory: a section of the type inserted at a 0-based index (-1 append); null, and
    // nothing changed, for a type without a kind or an index outside 0..GetNumSezioni().
    CBaseSect* AddSezione(unsigned type, int index);
    // Stops the test build when the list, the positions, the return split or the deck runs are broken.
    void VerificaInvarianti() const;
    bool RemoveRipresa(int index, bool enable);
    void UpdatePosizioniSezioni(bool collectTexts = false);
    void UpdateIspezioni();
    int GetUltimaPosSopra() const;
    int GetUltimaPosSotto() const;
    int GetPrimaPosSopra() const;
    int GetPrimaPosSotto() const;

    // Section kinds (null gives false), answered by the kind's traits.
    // IsRecuperatore: a plate or wheel heat exchanger (a kind question; the
    // section's own CBaseSect::IsRecuperatore asks for a recirculation damper).
    static bool IsBatteria(const CBaseSect* s, int withElectric);
    static bool IsBatteriaCalda(const CBaseSect* s);
    static bool IsFiltro(const CBaseSect* s);
    static bool IsRecuperatore(const CBaseSect* s);
    static bool IsGiunzione(const CBaseSect* s);
    // Row writers of the price-detail and report grids: label in column 3, value in column 18 (kind 2)
    // or 13, numbers with two decimals; the text writer labels the row with the text of the id.
    static void SetRigaGriglia(CCoreGrid& grid, const QString& label, const QString& value, bool bold,
                               int row, int kind);
    static void SetRigaGrigliaValore(CCoreGrid& grid, int idTesto, double value, bool bold, int row,
                                     int kind);
    static void SetRigaGrigliaTesto(CCoreGrid& grid, int idTesto, const QString& value, bool bold, int row,
                                    int kind);
    static bool IsUmidificatore(const CBaseSect* s);
    static bool IsBatteriaOUmidificatore(const CBaseSect* s);
    bool IsGiunzioneInPosizione(int index, const CBaseSect* s) const;
    static bool IsTipoPlenum(const CBaseSect* s);
    // A drain pan under the section (casing/CasingPredicates.cpp); a heating coil by its neighbours.
    bool NeedsBacinella(const CBaseSect* s) const;

    // ---- Geometry by position ------------------------------------------------------
    // kind: 1 velocity, 2 flow, 3 net height, 4 height, 5 side (0 supply, 1 return).
    double GetValoreMandataRipresa(int kind, int pos) const;
    int GetBase(int pos) const { return IsPosRipresa(pos) ? Baserip : Base; }
    int GetBase1(int pos) const { return IsPosRipresa(pos) ? Base1Rip : Base1; }
    int GetNumeroMacchina(int pos) const { return IsPosRipresa(pos) ? NumeroMacchinaRip : NumeroMacchina; }
    int GetAltezza(int pos) const { return int(GetValoreMandataRipresa(4, pos)); }
    int GetAlt1(int pos) const { return int(GetValoreMandataRipresa(3, pos)); }
    double GetVelocita(int pos) const { return GetValoreMandataRipresa(1, pos); }
    int GetPortata(int pos) const { return int(GetValoreMandataRipresa(2, pos)); }
    double GetBaseDouble(int pos) const { return GetBase(pos); }
    double GetAltezzaDouble(int pos) const { return GetAltezza(pos); }
    int GetBaseEsterna(int pos) const;
    int GetAltezzaEsterna(int pos) const;
    double GetBaseConPareti(int pos) const { return GetBase(pos) + GetSpessorePareti(-1); }
    double GetAltezzaConPareti(int pos) const { return GetAltezza(pos) + GetSpessorePareti(-1); }
    // The air flow of the supply line and of the return line, m3/h.
    void SetPortataMandata(int flow) { Portata = flow; }
    void SetPortataRipresa(int flow) { Portatarip = flow; }
    // The air flow of the line that the section at the 1-based position
    // `pos` carries; 99 stands for the supply line, -1 and -2 for the return
    // line (callers that mean a line use the two above).
    void SetPortata(int flow, int pos);
    void SetGrandezza(bool mandata, const QString& sigla, double velocita, short altezza, short base,
                      int numeroMacchina, short alt1, short base1);
    static double GetSpessoreLamiera(int material, int partKind = 1);
    int GetAltezzaBasamento(int = 0) const;
    // The unit's overall width, mm (a return line beside the supply line counts twice).
    int GetLarghezzaUta() const;
    // The largest stored dimension with the two profiles, mm.
    double GetMassimaQuota() const { return QuotaMassima + 2.0 * GetProfiloSerie(-1); }
    // While the production drawing draws a module with the stored module
    // sizes in use: the unit's current heights and width taken from the
    // stored copy of module `indice` (pos = the 0-based position of its
    // first section, 99 without sections); RipristinaDimensioni puts the
    // values taken before back after the module.
    void ImpostaDimensioniDaModulo(int tipo, int indice, int pos);
    void RipristinaDimensioni(bool marcaB, int tipo, double altezza, double altezzaRipresa, double base);
    int CalcLunghezzaLinea(bool returnLine);
    int CalcLunghezzaMacchina();
    int CalcAltezzaMacchina();
    bool IsLatoVanoTecnico(int lato) const;

    // ---- Section views: fan refresh and the mixing boxes' vertical execution ----
    // Sends every view the fan hint 1044 for the section at a 1-based position (nothing without one).
    void UpdateVentViews(int posizione);
    bool EsecuzioneVerticale = false; // the mixing boxes' vertical execution
    // ---- Unit weight, price multiplier and price state (casing/UnitWeight.cpp) ----
    // The sections' weight in kg, each with its controls twin (when
    // REGOLAZIONE is set); it goes into PESO_UTA and PesoSezioni. 0 without
    // a machine or while the sections load; -1 when a section has no valid
    // weight (negative or not a number), and then both fields are 0, so that
    // no partial weight is taken for the unit's. With `dividiModuli`, outside
    // ModoEsecutivo, the unit is split into modules and their panels laid
    // out (the panel driver without a second split).
    double ComputePeso(bool dividiModuli);
    // The multiplier of MOLTIPLICATORI_PREZZO for the unit's face area
    // (Alt1 x Base1: up to 0.825 m2 the first row, up to 2.92 m2 the
    // second, else the third) and its profile series and panel code. -1.0,
    // with the reason in `perche`, without a machine, when the table cannot
    // be read or lacks the row, for a series and panel code without a
    // column and for a value that is not above 0; the price pipeline then
    // fails the price rather than multiply by it.
    double GetMoltiplicatorePrezzo(QString* perche = nullptr);
    // The total of the extra-price lines, with the technical compartment's
    // price when the unit has one, in `totale` and as the result. A
    // compartment price below 0 (not calculated) is left out, the lines are
    // still summed, and `vanoSenzaPrezzo` is set, so that the caller can
    // fail the price instead of losing the lines.
    COleCurrency GetTotaleExtraPrezzi(COleCurrency& totale, bool* vanoSenzaPrezzo = nullptr) const;
    // The order-number text "D", the year letter, the number in four digits
    // and "00000000"; `anno` -1 is the current year of the clock. The year
    // letter runs from A (2001) to Z (2026) and then starts again from A
    // (2027), so that the code stays one letter wide. The middle argument is
    // not used.
    QString FormatNumeroOrdine(int numero, int, int anno) const;
    // ---- Unit formula variables and formula evaluation (casing/FormulaVariables.cpp)
    // The value of a unit variable (names compared without case); -1 for a
    // name the unit does not know.
    double GetVariabileFormula(const QString& name);
    // Evaluates a formula text: with a section its placeholders are that
    // section's variables and codes (CBaseSect::ValutaFormula), without one
    // the unit's variables and the empty code. A formula that cannot be read
    // (a placeholder without its closing character, or a text the evaluator
    // cannot read) answers -999 and is not valid; a failure is reported once
    // per formula text (SegnalaFormulaErrata).
    EsitoFormula ValutaFormula(const QString& formula, CBaseSect* section);
    double EvaluateFormula(const QString& formula, CBaseSect* section) {
        return ValutaFormula(formula, section).valore;
    }
    // Shows the formula error once per text since the reset (not in TestMode); true when shown.
    bool SegnalaFormulaErrata(const QString& formula);
    // The control points of a kind (1 AI to 5 BUS) of the controls; product line 2 only, else 0.
    int GetPuntiRegolazione(int kind) const;

    // ---- Utility operations ---------------------------------------------------------
    static QString GetCartellaCorrente();
    static bool IsFlagDisegnoModulo() { return false; }
    static double GetOffsetDisegnoProduzione() { return 0.0; }
    static void GetUnitaMisura(QString& text, int unitId, double& factor, int& decimals, double& offset);
    static void ConvertiUnitaMisura(QString& text, int from, int to, double value, double& out,
                                    int& decimals);
    static int GetMenoUno(int) { return -1; }
    static int GetMenoUnoFisso() { return -1; }
    static double GetZeroReale() { return 0.0; }
    static double GetZeroRealeBis() { return 0.0; }
    static bool IsVero(int) { return true; }
    static bool IsFalso() { return false; }

    // ---- Persistence ----------------------------------------------------------------

    bool SaveOfferta();
    bool LoadOfferta(int idOffer, int idOfferRighe, bool reset);
    bool LoadTestataOfferta(int idOffer, bool full);
    bool LoadRigheOfferta(int idOffer);
    bool LoadRigaOfferta(int idOfferRighe);
    // Creates the sections of the current unit row from its section rows and
    // loads their options (what the main window does after LoadOfferta).
    bool LoadSezioniRiga();
    QString GetQuerySezioni() const;
    bool LoadExtraGiunzioniIspezioni(CDBCmdBase& cmd, int idOfferRighe);
    bool DeleteRigaOfferta(CDBCmdBase& cmd, int idOfferRighe);
    bool DeleteMacchina();
    bool CopyMacchina();

    // ---- Offer transfer file: export ------------------------------------------------
    // The absolute path of the offer's transfer file in the product line's export folder; keeps its
    // name without ".txp" in NomeFileEsportazione.
    QString GetFileEsportazione();
    // Writes the transfer file of the offer (IDOffer, read on GetConnessione())
    // to `path` through a temporary file renamed into place on success: a
    // failure or a cancel leaves no partial file and an older file as it was.
    // Interactive, success is told with text 60020 and the path. Not
    // interactive, the file goes instead into the archive
    // PercorsoArchivioEsportazione(path) as its one entry under its bare
    // name, and no file is left at `path`. A failure (the folder missing, no
    // unit row or offer row, a database or write error) is told with text
    // 60000; a cancel through `progress` is not told. True on success.
    bool EsportaOfferta(const QString& path, const ProgressoEsportazione& progress = {},
                        bool interactive = true, bool* cancelled = nullptr);

    // ---- Offer transfer file: import (OfferImport.cpp) ------------------------------
    // Imports an offer transfer file as a new offer with new keys into the
    // offers database of `connessione` (null: the offers connection), in one
    // transaction: 0 on success, -1 with the database unchanged on any
    // failure (file unreadable, of another product line or out of format, a
    // name or value its column refuses, a key that names no row of the file,
    // a row the database refuses, a cancel). The new offer takes `progr`,
    // `idAgenzia`, the current user as OPER and the current year; its origin
    // columns the exporting user and version, the year and number it had and
    // the file's path. `idOffertaFile` gets the offer's key in the file (-1
    // until it is read), `idOffertaNuova` the new key (-1 on failure).
    // `avanzamento` is called before each block is stored; false cancels.
    // Messages go through the notifier, none while ImportSilenzioso is set.
    int ImportOfferta(const QString& file, int& idOffertaFile, int& idOffertaNuova, short progr,
                      int idAgenzia, CDBCmdBase* connessione = nullptr,
                      const std::function<bool(const AvanzamentoImport&)>& avanzamento = {});

    // ---- IFormulaOffer ---------------------------------------------------------------
    IFormulaSection* FormulaSezioneSuccessiva(int p, int n) override;
    IFormulaSection* FormulaSezionePrecedente(int p, int n) override;
    IFormulaSection* FormulaSezione(int index) override;
    double FormulaTempoComponenteCC(const QString& code, double value, int costCentre) override {
        return GetTempoComponenteCC(code, value, costCentre);
    }
    // The formula functions' kind questions, answered by the unit's predicates
    // above (one answer per question).
    bool FormulaIsBatteria(IFormulaSection* s) override;
    bool FormulaIsBatteriaOUmidificatore(IFormulaSection* s) override;
    bool FormulaIsFiltro(IFormulaSection* s) override;
    bool FormulaIsPlenum(IFormulaSection* s) override;

    // ---- Air-treatment chain (OfferTreatment.cpp) ---------------------------------
    // The default design conditions of both seasons (moist air at 1.013 bar).
    void SetCondizioniProgettoDefault();
    // Which treatment of a kind the sections from the return split on perform
    // (0 none): 1 humidifier (2 steam), 2 post-heating, 3 heating, 4 cooling,
    // 5 mixing or heat recovery, 6 kind of heat recovery (1 plate, 2 wheel),
    // 7 and 8 two heating coils in a row (2 when the second is a second
    // post-heating).
    int GetTipoTrattamento(int kind);
    // flag 0: a mixing box or heat-recovery section on the supply side; any
    // other flag answers false.
    bool HasMiscelaORecupero(int flag);
    // The mixed air of both seasons; always true.
    bool CalcTrattamenti();
    void FillPuntiDiagramma() override;
    std::shared_ptr<const PuntiDiagramma> GetPuntiDiagramma() const override { return PuntiGrafico; }

    // ---- Calculation parameters and section groups (OfferParameters.cpp) -------
    // Fills ParametriCalcolo from [SET PARAMETRI] (the set of SETPARAMETRI; null is -1): 0, or the
    // negative code of a failed read with the list empty.
    int LoadSetParametri();
    // Moltiplicatore from MOLTIPLICATORI of the prices database; -1 when it cannot be determined.
    void LoadMoltiplicatore();
    // Joins the section and its neighbours into the first matching group of GRUPPI: the places walked
    // to the last member; -1 when no group applies.
    int LoadGruppiSezioni(CBaseSect* section);
    // A group member's shares from its GRUPPI_DETTAGLIO row (all 0 without one).
    void LoadDettaglioGruppo(CBaseSect* section, int posizione);
    // Clears every section's group fields and joins the groups again in unit order.
    void CaricaGruppiSezioni();
    // The unit's main values (DimensioniRiferimento), and which of them
    // changed since (DimensioniModificate).
    void StoreDimensioniRiferimento();
    void CheckDimensioniModificate();
    // A text of the print language.
    static QString GetTestoStampa(int id);

    // ---- Fields -------------------------------------------------------------------
    // Identity, links, flags that serve several concerns
    int RipresaAffiancata = 0;
    bool TestMode = false;      // no message boxes from the price job
    bool InCaricamento = false; // the sections are being loaded
    bool NoRidisegno = false;
    bool LunghezzeCustom = false; // custom-length mode
    bool NuovaMacchina = false;   // the unit is new and not stored yet
    // The main window's batch save of the production drawings: while the
    // switch is on, every drawing save of the unit goes to this path (folder
    // and name, without extension).
    QString PercorsoDwgForzato;
    bool DwgForzato = false;
    // Set while the inspection and junction check runs (never stored): the
    // absolute filters do not test for the inspection section beside them,
    // which the check itself places.
    bool SospendiTestIspezione = false;
    // ---- Unit layout drawing (offer/OfferDraw.cpp) ----
    // Draws the unit's section symbols into dc (null: measures) in the area, with status marks (`stato`)
    // and the boxes recorded (`registra`); (final x extent, x0), (0, 0) without sections.
    std::pair<int, int> DrawMacchina(CDC* dc, int x0, int top, int right, int bottom, bool stato, bool sempre,
                                     bool registra);
    // Draws the saved unit picture fitted and zoomed into the area; (final x extent, 0).
    std::pair<int, int> DrawMacchinaEmf(CDC& dc, QRect area, const QString& file);
    // A section's 12 x 13 status bitmap centred between left and right, 3 to
    // 16 pixels below the line (above it for upper-level symbols).
    void DrawStatoSezione(CDC& dc, int left, int right, int y, CBaseSect* s, int pos, const QRect& area);

private:
    std::shared_ptr<const IImpostazioniOfferta> m_impostazioni; // profile values, may be null

public:
    // ---- Casing records: modules, base frame, structure components, Eurovent rows ----
    // A module's frame data from the unit's profile size and materials.
    void SetTelaioModulo(infoPannelliSezione& modulo) const;
    // The label of the n-th panel reference (-1 the first) naming a panel with the label; empty if none.
    QString GetTestoPannello(const std::vector<int>& riferimenti, const QString& etichetta, int n) const;
    // The unit height at the last section plus the wall allowance, less twice the profile size.
    double GetAltezzaInternaModulo() const;
    // Rebuilds Basamenti from the modules' pieces: equal pieces are merged,
    // their quantities summed per record and per module.
    void CollectBasamentoInfo();
    // The module's reinforcements that hang on a frame profile.
    void SetRinforziBasamento(int modulo, BasamentoInfo& pezzo) const;
    // Appends one piece to a module's base frame; false for a module the unit lacks.
    bool AggiungiPezzoBasamento(double altezza, double lunghezza, int modulo, int rinforzo);
    // The component row of a code (the prices database of the product line)
    // into the record; "-1" (no component) only sets the price to 0. A code
    // without a row, or a query that cannot run, leaves the record without
    // price and the row's figures (its working values stay), marked missing,
    // and answers false; each missing code is shown once until
    // AzzeraComponentiMancanti.
    bool LoadPrezzoProfilo(infoCompStrut& record, const QString& codice);
    static QString GetSimboloValuta();
    // "€ 1.234,50": the symbol, a blank and the amount as FormatCurrency writes it.
    static QString FormatPrezzoValuta(const COleCurrency& importo);
    // Resolves a sheet part's placeholder material (-1, -2, -4, -5) and thickness; the material.
    int RisolviLamiera(double& spessore, int& materiale) const;
    // A sheet part's two overall sizes, mm; false, nothing written, when they cannot be had.
    bool CalcDimensioniLamiera(double& lato1, double& lato2, const CQuotaLamiera* parte, CBaseSect* sezione);
    // The Eurovent row of the supply flow for the current year (the record stays reset without one).
    infoCfgCoeffEurovent& FindCoeffEurovent(infoCfgCoeffEurovent& record) const;
    // The same; false when no row holds the flow.
    bool GetCoeffEurovent(infoCfgCoeffEurovent& record) const;

    // ---- Eurovent energy class (casing/EuroventClass.cpp) ------------------------------
    // Rates the unit against the classes A+ to D for winter and, with a
    // summer design condition, for summer; everything lands in Eurovent.
    void CalcolaClasseEurovent();
    // The class label beside the price: season 0 winter, 1 summer.
    QString GetTestoClasseEurovent(int stagione) const;

    // ---- Transport modules ------------------------------------------------------------
    // LunghezzaMaxModulo from the transport limits by the supply width (on load and before each split).
    void ScegliLunghezzaMaxModulo();
    // Rebuilds Moduli from the sections, deck by deck, and the split list
    // (ListaDivisioni) from it. False, with the reason in GetErroreModuli()
    // (shown through the notifier unless TestMode), when the unit has no
    // section, a section is not calculated or has a negative length,
    // NUM_MASSIMO_MODULI is missing or not positive, or the stored module
    // list is shorter than the split asks for; Base, Altezza, AltezzaRip,
    // latoispezione and latoattacchi are as they were on every exit.
    bool DividiInModuli();
    // Sizes and places a module and its sections (a length of 0 keeps the module's).
    void SetGeometriaModulo(infoPannelliSezione& m, double lunghezza, double altezza, double larghezza,
                            double telaio, double somma, double somma2, int prima, int ultima);
    // The return-side flag from the module's first (else last) section.
    void ImpostaLatoRipresa(infoPannelliSezione& m) const;
    // Joins module `sorgente` into `destinazione`; false, nothing changed, for bad indices.
    bool UnisciModuli(int sorgente, int destinazione, bool correzioneProfilo, bool sovrapposto, double extra,
                      bool conProfilo);
    // The exchanger's upstream and downstream modules (-1 while none) at each module closed.
    void AggiornaModuliScambiatore(int& monte, int& valle, CBaseSect* s, int slot);
    // The joins of the split around a tall mixing box at the return split.
    void UnisciModuliSovrapposti(CBaseSect* s);
    void UnisciModuliMiscela();
    void UnisciModuliMiscelaAlta(int monte, int valle, CBaseSect* proprio);
    // Construction kind 1: one module, or two divided at the return split when the unit exceeds the
    // one-block limits.
    bool CalcolaDimensioniModuli();
    // The technical compartment (casing/TechnicalCompartment.cpp): its
    // standard width by type (600, 800, 1000 mm; 0 in product line 2), its
    // length beside the coils and humidifiers with the door offset
    // (PosizionePortaVano), its start along the unit, one compartment
    // module, and the layout after every split (answers false: it adds no
    // transport module): one compartment along the unit, or with execution
    // kinds 1 and 3 one per transport module.
    int GetLunghezzaStdVanoTecnico(int tipo) const;
    // The compartment width the sections need (the unit's type raised to it); 0 in product line 2.
    int GetLunghezzaVanoTecnicoMin();
    int CalcLunghezzaVanoTecnico();
    // Product line 2's compartment length and door offset.
    int CalcLunghezzaVanoTecnicoLinea2();
    // The record is the first compartment module of the module list.
    bool IsModuloVanoTecnico(const infoPannelliSezione& m) const;
    // The compartment modules at the end of the module list (0 without a
    // technical compartment; never more than the list holds).
    int GetNumModuliVanoTecnico() const {
        return VanoTecnico != 0 ? std::clamp(NumModuliVanoTecnico, 0, int(Moduli.size())) : 0;
    }
    double GetPosXVanoTecnico() const;
    // Where a compartment module stands across the unit's plan, from the
    // unit's side at 0: beside the unit on the connections' side, past the
    // unit's outer width and a profile pair, or before 0 by the module's
    // width and its two frame profiles, mm.
    double GetPosYVanoTecnico(const infoPannelliSezione& m) const;
    // The length of the sections in front of the technical compartment, mm.
    double GetLunghezzaFinoVanoTecnico() const { return GetPosXVanoTecnico(); }
    void CalcModuloVanoTecnico(double lunghezza, double inizio, int indice, bool sopra, bool latoRipresa);
    bool CalcolaModuliVanoTecnico();
    // The split list from the module list: the 0-based index of each
    // transport module's last section, ascending, each once.
    void AggiornaListaDivisioni();
    // Loads CaratteristicheStrutturali for the series, panel thickness and insulation (reset if none).
    void SetCaratteristichePannelli();
    // True when the split section is a mixing box of type 8 in a stacked unit
    // higher than a single-block unit may be (the tall mixing box at the split).
    bool CheckMiscelaRipresaVerticale() const;
    // The 3D export's part codes of the module's profile size (info unchanged without them).
    void GetCodiciPannelli3D(CModuleInfo& info, int modulo) const;
    // The 3D export's upper-placement flag of a module.
    bool GetInfoModulo3D(int modulo) const;

    // ---- Upper deck -----------------------------------------------------------------
    // Renumbers the sections and sets their upper-deck flags (Sopra); the number of sections.
    int AggiornaSezioniSopra();

    // ---- Face accessories and damper sets of the module drawing (OfferFaceValues.cpp) ----
    // Computes, stores (AltezzaDisegnoProduzione) and answers the height of the elevation drawing.
    double CalcAltezzaDisegno();

    // ---- Sheet-metal parts and door panels of the sections (offer/OfferLamierati.cpp) ----
    // What the sections' sheet-metal totals and door placement read of the
    // unit, until the casing's own sheet-metal code takes it over.
    // Appends the sheet-metal parts of a section type (-1: the section's
    // own) from [LAMIERATI] to the section's list, or to `lista`, or (with
    // neither) to the unit's own list; the clear flag empties the list
    // first. With a section the rows of the type and of the common type 999
    // are read (narrowed by the section's GetFiltroSql criterion when it
    // gives one); without one, or with a filter text, those of the type. A
    // filter or criterion is applied as a recordset filter (one it refuses
    // loads nothing).
    // Product line 2 reads type 24 as 16 and a group member's group id as
    // its type. Each part takes the type; the rows of a type are read once
    // and kept. The number of parts appended; -1 when the rows cannot be read.
    int LoadLamierati(CBaseSect* sezione, int tipo, bool svuota, const QString& filtro,
                      std::vector<CQuotaLamiera>* lista);
    // Evaluates part `indice` (-1 all) with the section's formulas; the blank area, m2, or -999 when a
    // formula fails (the parts after it not evaluated).
    double CalcolaLamierati(CBaseSect* sezione, int indice, std::vector<CQuotaLamiera>* lista,
                            bool saltaConteggi);

    // ---- Panel list, drawing folders and casing services ---------------------------
    // (casing/PanelList.cpp, offer/OfferFolders.cpp, casing/CasingServices.cpp)
    void AggiornaCodicePannelloVanoTecnico();
    // The clearances on the panels of the selected modules and walls (ApplicaGiochiPorta and the
    // compartment code).
    void OrdinaProfili();
    // A panel of a compartment module takes the compartment's panel code, thickness and material.
    void ImpostaPannelloVanoTecnico(svilPann& pannello, int indice, int modulo) const;
    // Adds a wall's panels to Pannelli, equal ones counted into their entry (with `aggiungi` clear
    // nothing is added); the wall's net panel area, m2.
    double AggiungiPannelliParete(const infoPareteSezione& parete, short modulo, short indiceParete,
                                  bool aggiungi);
    // A panel code's component row, read once per code since AzzeraComponentiPannelli.
    const infoCompStrut& GetComponentePannello(const QString& codice);
    // Numbers the sections' standard panel parts; false, nothing numbered, for a part too short.
    bool ControllaPannelliStd();

    // Drawing folders: 0 the drawings folder, 1 the temporary and 2 the drawing-document folder; any
    // other kind an empty text.
    QString GetPathDwg(int tipo) const;
    // Path\DocPath with a closing "\", then the edition folder.
    QString GetPathDwgDoc() const;
    static QString GetCartellaEdizioneDwg();
    // The sheet-metal pane's overrides: none (empty texts), so it keeps its defaults.
    QString GetCartellaLamiere() const { return {}; }
    QString GetNomeDisegnoLamiera(const QString&) const { return {}; }
    QString GetTestoLamiera(const QString&, int, int) const { return {}; }

    // Unit sizes from outer sizes: the size less the wall allowance, truncated.
    void SetAltezzaConPareti(double esterna);
    void SetBaseConPareti(double esterna);
    int SetAltezzaRipConPareti(double esterna);
    void SetBaseRipConPareti(double esterna);
    // Unit sizes from a stored module (only with UsaModuliMemorizzati): the
    // heights when the flag is clear or the kind is 3, the width always.
    void SetDimensioniDaModulo(bool flag, int tipo, double altezza, double altezzaRip, double base);
    // Twice a sheet thickness; -1 the material's default.
    static double GetDoppioSpessoreLamiera(double spessore, int materiale);
    // The deck quadrant of a section (0, 1 lower, 2, 3 upper; -1 outside the runs).
    short GetQuadranteSezione(const CBaseSect* sezione) const;
    // The production test of a module beside a tall mixing box of a stacked unit.
    bool CheckModuloMiscelaVerticale(const infoPannelliSezione& modulo, int lato) const;
    // Sorts the panels of every module by size (the flag is not read).
    void SortPannelli(int = 0) { OrdinaPannelliPerDimensione(); }

    // ---- Module drawing dimensions (casing/ModuleDimensions.cpp) --------------------
    // Rebuilds the drawing entries and CAD objects of every valid module from
    // its sections (the compartment modules through CalcolaPannelliSoloLamiera);
    // each module's length, height and the unit's inspection side are as
    // they were afterwards. QuoteModuliInCalcolo is set while it runs. 0.
    int CalcolaQuoteModuli();
    // The vertical shift of a section's drawing in a module drawing (0 for
    // none); `base`, when given, receives the shift of the return line's
    // outer size.
    double GetOffsetVerticaleSezione(const CBaseSect* sezione, double* base,
                                     const infoPannelliSezione& modulo) const;
    // Moves (or hides) what the section just added to the module's drawing:
    // the CAD objects from primoOggettoCad and the drawing entries from
    // primoDisegno. Only in ModoEsecutivo and for a positive shift.
    void SpostaQuoteSezione(const CBaseSect* sezione, infoPannelliSezione& modulo, double shift,
                            size_t primoOggettoCad, size_t primoDisegno) const;
    // x plus the length of the module's first section when it is a fan whose
    // twin fans are too wide for the unit and the module is a slot-1 record.
    double AggiungiLunghezzaVentilatore(const infoPannelliSezione& modulo, double x) const;
    // Set while CalcolaQuoteModuli rebuilds the module drawings.
    unsigned char QuoteModuliInCalcolo = 0;

    // ---- Panel list and stored executive panels (casing/ExecutivePanels.cpp) --------
    // The INSERT of one wall panel (empty for a missing panel).
    ComandoSql GetSqlPannello(const svilPann* pannello, int modulo, int idRiga, int parete) const;
    // The module's section at the panel's posx; null for an empty module or a missing argument.
    CBaseSect* FindSezioneAQuota(const svilPann* pannello, const infoPannelliSezione* modulo) const;
    // Replaces the unit row's stored panels and machinings with every wall
    // panel (walls 1 to 6) of every module, in one transaction on the offers
    // database: the previous rows are deleted and every row written, or,
    // on any failure, nothing changes. False without a unit row key, for a
    // module without its six walls, or when the database refuses a statement.
    bool SavePannelliEsecutivo();
    // Reads the unit row's stored panels and machinings back into walls 1
    // to 6 of the modules. Every row is read and checked first (the module
    // exists, the wall is 0 to 5, a machining's panel exists in its wall,
    // every number fits its field); only then are the walls replaced and the
    // sections given back their door data. False, and the walls and sections
    // as they were, without a unit row key, without stored panels, for a row
    // that fails a check or a query that cannot run. Stored panels larger
    // than today's maximum panel sizes are told through the notifier.
    bool LoadPannelliEsecutivo();

    // ---- Stored production data (casing/ExecutiveData.cpp) ---------------------------
    // Replaces the unit row's production data (section sizes, outer sizes,
    // module sizes while UsaModuliMemorizzati is set, wall flags, omegas,
    // dampers, filter banks, silencers, fans) and its panels in one
    // transaction. A damper with more openings than the table holds refuses
    // the save before anything is written, naming the damper; the first
    // statement the database refuses aborts the transaction, so the previous
    // rows stay. False, told through the notifier, in these cases and
    // without a unit row key.
    bool SaveEsecutivo();
    // Reads the unit row's production data back. Every stored row is read
    // and checked first; a missing outer-size or section-size row, a row
    // naming a module or wall that is not there or a value its field cannot
    // hold applies nothing and names what was wrong. Rows naming a section of
    // the wrong kind are told and skipped. Then the panels are loaded
    // (LoadPannelliEsecutivo). True when the stored data were applied.
    bool LoadEsecutivo(EsitoCaricamentoEsecutivo* esito = nullptr);

    // ---- Casing detail grid (casing/DetailGrid.cpp) -----------------------------------
    // Writes the casing detail below row `riga` (for one unit with `singola`, else NMACCHINE); the last
    // row written.
    int FillDettaglioCarpenteria(grid::GridParam& griglia, int riga, bool singola) const;
    // Whether module `modulo`'s base frame is listed.
    bool HasBasamentoModulo(int modulo) const;

    // ---- Wall panel layout (casing/WallLayout.cpp) ------------------------------------
    // Lays out the panels of wall `parete` of module `modulo` (1-based, -1
    // every module) from the wall's dividing profiles: 1 to 6 one wall (when
    // the module closes it), -1 every closed wall 1 to 6, above 6 an extra
    // wall, -2 the roof. The module's material overrides replace MatInterno,
    // MatEsterno and Isolante while its walls are laid out and are restored
    // after each module. With `ricostruisci` the walls' panel lists are made
    // again, else each panel replaces the one in its slot. False, and every
    // wall as it was, for a module the unit lacks, a module without its six
    // walls or without the extra wall asked for, or another wall number.
    bool CalcolaPannelliParete(int modulo, int parete, bool ricostruisci);
    // A wall's extent along x, or y with `lungoY`; -1.0 for a module or wall the unit lacks.
    double GetDimensioniParete(int modulo, int parete, bool lungoY) const;
    // Lays out one wall's panels between its dividing profiles.
    void DisponiPannelliParete(double dimX, double dimY, infoPareteSezione& parete, bool ricostruisci);
    // Adds a panel of a clear size to the wall (or into slot `sostituisci`); its index, -1 when a net
    // size is below 0.
    int AggiungiPannello(double larghezza, double altezza, infoPareteSezione& parete, int profilo, double x,
                         double y, double larghezzaExtra, int sostituisci, double spessore,
                         const QString& codice, int link);

    // ---- Panel driver (casing/PanelDriver.cpp) ---------------------------------------
    // Works out every panel of the modules of the range (ModuloSelezionato,
    // 1-based, and PareteSelezionata, 0-based, or all; with `resplit` the
    // unit is split into modules first): walls, the sections' panels, roofs,
    // joint faces, compartment doors, the panel division, drain-pan bottoms,
    // clearances, and then the unit's panel list Pannelli, merged, marked,
    // numbered and sorted. Nothing is done without a unit or sections. False,
    // with the reason in ErrorePannelli and every wall as it was, for a
    // module without its six walls, a selected module or wall the unit
    // lacks, compartment door sizes missing for a compartment module, or a
    // failed split; false too when a step fails on the way (its reason kept).
    // The second argument is not read.
    bool CalcolaPannelli(bool resplit, int ignorato = 0);
    // Sets the roof length of the module (0-based index) to 0 and empties
    // its roof wall's panel list; nothing for a module the unit lacks.
    void ResetCoperturaModulo(int modulo);

    // ---- Roof, door, joint and bottom panels (casing/RoofPanels.cpp) ------------------
    // The roof length of a module; -1.0 for a module the unit lacks.
    double GetLunghezzaCopertura(int modulo) const;
    // The roof step: the panel division on every wall of the selected modules. The argument is not read.
    void CalcolaPannelliCopertura(bool ignorato = true);
    // The compartment modules' doors; false for a compartment module without door sizes.
    bool CalcolaPannelliSoloLamiera();
    // The joint faces between modules of different cross-sections. The arguments are not read.
    void CalcolaInfoVanoTecnico(int ignorato1 = 0, int ignorato2 = 0);
    // Marks the bottom panels that are not made; false when a module lacks its six walls.
    bool MarcaPannelliFondo();

    // ---- Workshop files of the punching cell (casing/WorkshopFiles.cpp) -------------
    // The order reference of the workshop files: "0000" for an empty offer
    // reference (RiferimentoCliente), else its four characters from the third.
    QString GetRiferimentoOfficina() const;
    // Writes the label file ETI_, the punching lists EXT_ and INT_ and the
    // profile and omega list MGT_ into the order folder (the reference) under
    // `cartellaBase` (empty: the product line's export folder). The names
    // drop the characters a file name cannot hold; a reference holding "/",
    // "\" or "..", naming ".", or left empty, a folder that cannot be made or
    // a file that cannot be written is reported; each file is replaced whole
    // or not at all. True when all four were written.
    bool ExportInfoPannelli(const QString& cartellaBase = QString());
    // One punching list (inner or outer skins), and the profile and omega list; false on a failed write.
    bool ExportListaPannelliS4(const QString& file, bool interni);
    bool ExportListaProfiliOmega(const QString& file);
    // The machining options of a panel, short form (label file) or long form
    // (punching lists).
    QString GetOpzioniLavorazionePannello(const svilPann& pannello, bool estesa) const;
    // The punching cell's name of a sheet material code; empty for other codes.
    static QString GetNomeMaterialeLamiera(int materiale);
    // The first eleven panel openings into cells B108 to B129; false when some did not fit.
    bool ExportAperturePannelliExcel(Worksheet& foglio) const;

    // ---- Carpentry bill of materials, sheet-only panels, module weights --------------
    // The cover-sheet area (m2) of a module; `corsa` the upper run of a vertical unit (start it at 0).
    double GetAreaCoperturaModulo(int modulo, double& corsa);
    // The drain-pan area (m2) of a module, with its pieces and their total
    // length (mm); 0 in product line 2.
    double GetAreaBacinellaModulo(const infoPannelliSezione& modulo, int* pezzi, double* lunghezza) const;
    // The labour minutes of a component, per cost centre added into `buffer` (20 values; null sums).
    double GetTempiComponente(double dimensione, double* buffer, double quantita, const QString& codice,
                              bool azzera = false) const;
    // Notes a missing unit component once and tells the user unless TestMode.
    void SegnalaComponenteMancante(int indice);

    // ---- Spreadsheet exports (offer/OfferExcel.cpp) -------------------------------
    // The bill-of-materials grid the export copies as shown; the view that shows it
    // sets it (and clears it before the grid goes). Null: no grid.
    const class CGridModel* GrigliaDistintaBase = nullptr;
    // Write "<base>_BOM.xlsx" and the labour-time workbook ("<base>_TIMES.xlsx" when
    // silent, else "TIMES_<user><year>-<number>.xlsx" offered in the save chooser) into
    // the Excel folder, and report through the notifier; the path written, empty when
    // nothing was (cancelled, or failed with its message).
    QString ExportDistintaBaseExcel(bool silent, const QString& base);
    QString ExportTempiExcel(bool silent, const QString& base);

    // ---- Labour times (casing/LabourTimes.cpp) ------------------------------------
    // Loads the labour rows of (pseudo-)section `id` into `lista` (emptied
    // first; the rows keep 0 minutes). With `valuta` each row whose condition
    // is empty or not 0 is evaluated, and its minutes go into the result and,
    // with a module, into the module's minutes of the phase's cost centre; id
    // -1 also keeps every evaluated row (0 minutes when its condition does not
    // hold) in TempiOfferta, and their cost. A row whose phase is outside 1 to
    // 20 (reported once, also when not evaluating) adds nothing; a row whose
    // condition or minutes formula fails is listed with -1 minutes and the
    // result is -1 (RigaTempoErrata names the formula). The sum of the
    // evaluated minutes.
    double GetOreIdSezione(int id, std::vector<tempi>& lista, bool valuta = false,
                           infoPannelliSezione* modulo = nullptr);
    // Minutes per unit of a component at a size value for one cost centre;
    // 0 without a row for the code and the centre.
    double GetTempoComponenteCC(const QString& codice, double valore, int idcc) const;
    // The labour summary of a section by phase or cost centre; empty for a position the unit lacks.
    void FillRiepilogoTempiSezione(int posizione, CSortingTempiRiepilogoArray& lista, bool perFase) const;
    // Adds the section minutes of every module, per cost centre, to the
    // module's minutes; stacked modules share them (divided by 2 or 4).
    void CalcolaTempiPerModulo();
    // The hours for the offer print (2 decimals): kind 1 cost centres 1 to
    // 3, kind 2 centre 4, kind 3 centres 5 to 10, any other kind all.
    void GetOreStampa(int tipo, double& ore) const;
    // Writes the labour block below row `riga` of the price-detail grid
    // (growing it as needed); `riga` ends on the last row written.
    void FillGrigliaTempi(grid::GridParam& griglia, int& riga) const;

    // ---- Unit noise (casing/UnitNoise.cpp) -------------------------------------------
    // The noise table from the fans' sound data and the sections' attenuations.
    void CalcolaRumore();
    // Raises the fan rows to the minimum-level row (ATTENUAZIONI_SEZ 390).
    void ApplicaRumoreMinimo();
    // Appends the noise lines of the price detail after `riga`, which ends on the last line written
    // (modules in the order of the air-flow module lists).
    void FillGrigliaRumore(CCoreGrid* griglia, int& riga);

    // ---- Sheet materials and structure components (casing/SheetPrices.cpp, StructureComponents.cpp) ----
    // The article code of a sheet material and thickness (-1 Viteria, -2 matBacinella); "NOCODE" when
    // there is none.
    QString GetCodiceLamiera(int materiale, double spessore);
    // The price per kg; -1 without a material or its price (reported once).
    COleCurrency GetPrezzoKgLamiera(int materiale, double spessore);
    // The price of a blank of `area` m2; not calculated when the material has no price.
    COleCurrency GetPrezzoPesoLamiera(int materiale, double area, double spessore);
    // The price-list row of a sheet material; none without one.
    std::optional<infoPrezzoCodice> GetRigaLamiera(int materiale, double spessore);
    // Notes a sheet or structure code without its row once per list of
    // missing components and tells the user (not in TestMode).
    void SegnalaStrutturaMancante(const QString& codice);
    // Adds `chiave` to the list of missing components, comparing without
    // case, and shows `testo` (not in TestMode) the first time only.
    void SegnalaMancante(const QString& chiave, const QString& testo);
    // Reads the structure components of the unit's profile series, panel
    // build-up and base-frame kind from [COMPONENTI STRUTTURA]: every entry
    // is emptied first and each row placed by its TIPOCOMP (1 to 9 entries
    // 0 to 8, 1 to 5 of the second set 15 to 19). The standard panel row
    // gives LunghezzaMaxPannello (the small limit, column 12) and
    // LarghezzaMaxPannello (the maximum span, column 13). Then the
    // drain-pan sheet, the base-frame components, the packing and the
    // machining allowances. False when a query cannot run (shown; what is
    // not read stays empty); a code without a row is reported once and its
    // entry keeps the row loaded before, or, never loaded, stays empty with
    // zero prices, its code set and marked Mancante.
    bool LoadComponentiStruttura();
    // The price of the unit's base frame (entries, weights and times 5 to 7).
    COleCurrency CalcolaPrezzoBasamento();

    // ---- Air-flow module lists, coil compartments, small unit operations (casing/FlowLists.cpp) ----
    // Rebuilds the air-flow module lists from Moduli.
    void OrdinaSezioniSecondoFlussoAria();
    // A compartment module per coil and humidifier chain (not called by the module split).
    void CalcolaVaniTecniciBatterie(bool latoRipresa, bool sopra);
    // A compartment module of the upper deck, or (without compartment
    // modules) a coil or humidifier in an upper-deck module.
    bool HasBatterieInModuloSopra() const;
    // Allowance of a machining kind on a wall, mm (-1 an unknown kind).
    double GetQuotaLavorazione(int parete, short tipo) const;
    // A variant holding GetPesoLamieraMq with mode 1, else -1.
    QVariant GetInfoLamiera(int materiale, double spessore, int modo) const;
    // The width of the symbols of the sections before the return split,
    // upper-deck ones added and the others subtracted (drawing units).
    double GetOffsetDisegnoRipresa() const;
    // Clears the upper-level flag of every section, of its companion and of
    // the unit (SezioniSopra).
    void ResetMoveOnTop();

    // ---- Casing steps run by the panel driver --------------------------------------
    // Carpentry bill of materials of the casing (casing/CarpentryBom.cpp).
    void CalcolaDistintaCarpenteria();
    // Rebuilds Pannelli from every wall of every module and completes the
    // sheet-only panels (casing/SheetOnlyPanels.cpp).
    void SetPannelliSoloLamiera();
    // The modules' casing weights, roof and drain-pan items (casing/ModuleWeights.cpp).
    void OrdinaPannelliPerDimensione();
    // Wall omegas and oversize panels (casing/WallOmegas.cpp): adds an omega to a wall of a module.
    void AggiungiOmega(int orientamento, double pos1, double pos2, double riserva, double lunghezza,
                       int parete, int modulo);
    // The omegas of every wall; nothing without the panel component row's limits.
    void CalcolaOmegaPareti();
    // CalcolaOmegaPareti while DivisionePannelli is set.
    void DividiPannelliFuoriMisura();
    // Droplet separators (casing/Separators.cpp): the piece size and the number of pieces of the bank
    // (0 without a section).
    int CalcolaDimSeparatore(CBaseSect* sezione, int& larghezza, int& altezza) const;
    // The price of one piece less the discount; FailedPrice() without a separator or a price row.
    COleCurrency GetPrezzoSeparatore(CBaseSect* sezione, int tipo, int materiale);
    // The weight of one piece (`perPezzo`) or of the whole bank, kg; 0
    // without a separator.
    double GetPesoSeparatore(CBaseSect* sezione, int tipo, int materiale, bool perPezzo);
    // The air velocity through the bank, m/s (2 decimals); 0 without a face area.
    double GetVelocitaSeparatore(CBaseSect* sezione) const;
    // The separator discount of a material (0 without a row); false when the table cannot be read.
    static bool GetScontoSeparatore(int materiale, double& sconto);
    // The price of `area` m2 of casing sheet `indice`, its thickness and weight kept; 0 without a row.
    COleCurrency GetPrezzoLamieraCarpenteria(int indice, double area, bool aggiungi);
    // The price of `area` m2 of drain-pan sheet `indice`, its weight in `peso`; 0 without a row.
    COleCurrency GetPrezzoLamieraBacinella(int indice, double area, double* peso);
    // The number of feet of a module (casing/ModuleFeet.cpp); 0 outside the module list.
    int CalcolaPiedini(int modulo);

    // ---- Controls prices (casing/ControlsPrices.cpp) ---------------------------------
    // Rebuilds OpzioniQuadroCavi from the controls companions of the
    // modules' sections (nothing without REGOLAZIONE); the number of options.
    int CalcolaCablaggioRegolazione();
    // The cable runs of the unit: empties OpzioniQuadroCavi and, with
    // REGOLAZIONE, appends the runs of every section of every module of kind
    // 0 or below from its controls companion (the wiring options reloaded).
    // The number of runs.
    int CalcCaviRegolazione();
    // Loads and prices the items of pseudo-section `id`; false when they cannot be read or evaluated.
    bool GetPrezzoAccessoriRegolazione(int id, std::vector<CQuotaLamiera>& lista, COleCurrency& totale,
                                       double& ore, std::vector<elemdistbase>& distinta);
    // Prices the control-panel and cabling options the price list knows.
    void GetPrezzoQuadroeCablaggiRegolazione(int id, std::vector<CQuotaLamiera>& lista, COleCurrency& totale,
                                             double& ore, std::vector<elemdistbase>& distinta);
    // Two lines per valid item of `lista` from the row after `riga` on
    // (description and price, then its quantity); `riga` ends on the last.
    void FillGrigliaPrezziRegolazione(grid::GridParam& griglia, int& riga,
                                      const std::vector<CQuotaLamiera>& lista) const;
    // The production sheet-part tree has no controls and no roof node.
    bool IsLamieratiRegolazioneAttivi() const { return false; }
    bool IsLamieratiCoperturaAttivi() const { return false; }
    // What the production views run to refresh the sheet-only panels and
    // the carpentry bill of materials.
    void UpdatePannelliSoloLamiera() { SetPannelliSoloLamiera(); }
    void UpdateDistintaCarpenteria() { CalcolaDistintaCarpenteria(); }

    // ---- ErP data, SFP and Ecodesign checks (casing/ErpChecks.cpp) ------------------
    // 1 when the unit recovers heat: a plate or rotary exchanger, exactly two
    // recovery coils (counted into NumBatterieRecuperoErP) or a mixing box of type 8.
    short IsUnitaConRecupero();
    // The filter corrections (Pa) of the supply and return sides: the drop of
    // a reference filter sized for the unit, 0 without a qualifying filter.
    double GetPerditaFiltroMandataErP();
    double GetPerditaFiltroRipresaErP();
    // Fills DatiErP, the two lines' heating powers and the two sides'
    // recovery efficiencies, and returns SFPint (W/(m3/s); -1 not
    // applicable); a correction <= 0 is computed here.
    double CalcolaDatiErP(double correzioneMandata, double correzioneRipresa);
    // The Ecodesign tiers: each stores its SFPint limit and the SFPint.
    bool CheckErP2016();
    bool CheckErP2018();
    // True once the 2016 tier no longer applies (from 11 November 2017, or
    // from 1 January 2099 with Options\ERP2016VALID = 1), by the injected clock.
    bool IsErP2016Valido() const;
    // The tier the unit meets: 0 none, 1 the 2016 tier, 2 the 2018 tier.
    short GetLivelloErP();
    // The SFP figure (W/(m3/s)) of a kind: 0 to 4 plain sums, 1 and 2 (10
    // and 11 forced) corrected; a fan's own figure at `position` for kinds 0 and 3.
    double CalcolaSFP(int kind, int position);

    // ---- Casing and structure price items (casing/CasingPriceItems.cpp) ----------
    // Starts the drain-pan runs of a pricing.
    void IniziaCorseBacinelle(double& corsa);
    // Adds a section to the drain-pan runs, closing a run where the pans must end.
    void AggiornaCorseBacinelle(int indice, double& corsa);
    // Prices the casing item by item after the panel calculation: structure
    // and omega profiles with their joints, gaskets, corners, panels, base
    // frame and feet, drain pans, roof, packing, screws and documents. Each
    // price but packing goes into PREZZO_LISTINO (screws and documents
    // last); weights into PesiComponenti, minutes into TempiStruttura and
    // MinutiStruttura. A row each time row is first used in a call is
    // emptied first, so a row holds every minute the call added to it.
    // An item without a price (a panel whose code has no component row, an
    // amount that is not valid or below 0) enters no sum: the reason is
    // returned, empty when every item was priced.
    QString CalcolaVociPrezzoCarpenteria();
    // Loads and prices the modules' sheet-metal parts (pseudo-section 13000) into LamiereModuli,
    // PREZZO_LISTINO and PESO_UTA; the weight, -999 when a formula of the
    // parts cannot be evaluated.
    double CalcolaLamiereModuli();

    // ---- Price detail grid and dump files (casing/PriceDetail.cpp) ---------------
    // The price-detail grid of a detailed pricing with its header rows
    // (layout "emptydmp.ogl"; an empty grid when the layout is missing).
    std::unique_ptr<CCoreGrid> CreaGrigliaPrezzi();
    // The rows after the section loop (casing, labour times, summary,
    // energy, noise, casing bill of materials), then the two dump files.
    void ChiudiGrigliaPrezzi(CCoreGrid& griglia);
    // "offerdmp" for a unit without an offer key, else the key; ".ogl" for
    // the grid file, ".txt" for the text copy.
    QString GetNomeFileDump(bool gridFile) const;
    // The dump folder: the profile's PathProgramDataClient followed by dmp/.
    QString GetCartellaDump() const;
    // Writes the text copy of the grid through a temporary file; false, with a message, on failure.
    bool SaveDettaglioDump(CCoreGrid& griglia);
    // Previews (mode 1) or prints the report of the grid file that a
    // detailed pricing (GetPrice(true)) writes first; mode 4 prints the last
    // one to a PDF beside the grid file (UltimoPdfDettaglio) without pricing
    // again. The grid file is deleted after. Other modes show it through
    // the print view set with SetVistaDettaglioPrezzi (false without one).
    bool SaveDettaglioPrezzi(int mode);

    // ---- Unit price pipeline (casing/UnitPrice.cpp) ---------------------------------
    // Prices the current unit: the sections, the casing item by item, the
    // labour times, the multiplier, the extra-price lines, the discount, the
    // rounding and the currency, then the noise, the Eurovent class and the
    // Ecodesign checks. `dettaglio` builds the price-detail grid and its
    // dumps; `stato` is told each section's name while it is priced;
    // `prepara` refreshes the unit first (PreparaSezioni, not in
    // ModoEsecutivo). The result is PREZZO_LISTINO. Every failure leaves
    // PREZZO_LISTINO, PrezzoNetto and PrezzoLordo not calculated
    // (FailedPrice) with the reason in MotivoPrezzo, and returns
    // FailedPrice, except: a unit without sections and a rejected supply and
    // return fan pair return 0 (PREZZO_LISTINO 0), a section weight that
    // cannot be made returns -1.0000. A module above 2000 kg asks whether the
    // heavy base frame is to be fitted: any answer but No fits it and prices
    // the unit again.
    COleCurrency GetPrice(bool dettaglio, std::function<void(const QString&)> stato = {},
                          bool prepara = true);

    // ---- Price preparation and unit model change (casing/PricePreparation.cpp) ------
    // Brings the unit's sizes and sections into line before pricing; false in the template database
    // (outside the regression test), for a missing section or a refresh that fails.
    bool PreparaSezioni();
    // The outer sizes from the sections' extras and the casing (up to the first invalid section).
    void CalcolaDimensioniEsterne();
    // A change of model (99 keeps a value); false, nothing stored, for a split beyond the list.
    bool SetMacchina(int idMacchina, int idAhuRip, int posRipresa);

    // ---- Main window: loading a unit and its summary (offer/OfferFrameLoad.cpp) ------
    // Renumbers the sections and sets each one's return-part flag
    // (IsSezRipresa, its controls twin's too): 1 before the return split.
    void AggiornaSezioniRipresa();
    // Tells the views that the sections changed and sends the fan hint of the side (through
    // InoltroVentViews when the document set it).
    void UpdateVentViewsEx(bool ripresa, int unused, int value);
    // Whether UpdateVentViewsEx for that side tells the fan views of a change (false for
    // the return side of a unit without a return split), without telling them.
    bool InviaVentViewsEx(bool ripresa) const { return !(ripresa && PosRipresa == -1); }
    // ---- Loading a unit row with its sections (offer/UnitRowLoad.h) ----
    // The unit row `idOfferRighe` with its sections, without a window: the
    // row (LoadRigaOfferta) with its combo text, its sections and their
    // derived data (CaricaSezioniUnita on cmd), then the panel characteristics.
    EsitoCaricamentoRiga CaricaRigaConSezioni(int idOfferRighe, const QString& testoRiga, CDBCmdBase& cmd,
                                              IWaitProgress* wait = nullptr);
    // The sections of the current unit row from its section rows on cmd, in
    // position order, with their options, and the unit's derived data; the
    // wait's texts and percentage follow the load, and `seguito` (a window)
    // each of its steps. False when the rows cannot be opened (the user is
    // told), a row or a section's options cannot be read, `seguito` refuses a
    // section (the sections before it stay) or the derived data fail.
    bool CaricaSezioniUnita(CDBCmdBase& cmd, IWaitProgress* wait = nullptr,
                            ISeguitoCaricamento* seguito = nullptr);
    // A section that joins the unit (loaded or inserted by the check) set up
    // as its option pages set it up when the main window makes them: the
    // options of the types they show added to its maps, a plenum's locks,
    // a mixing box's vertical execution and line-2 locks, its controls
    // companion; the unit's price dropped.
    void PreparaSezioneNuova(CBaseSect& section);

    // ---- Printed report (OfferPrintTexts.cpp, OfferReport.cpp) -----------------------------
    // The text of the "/v" field code at `posizione` of a report layout cell
    // (empty for an unlisted code). `flag` is the caller's and not used.
    void FillStampaOfferta(int posizione, const QString& testo, QString& valore, int* flag = nullptr);
    // The description of extra price line `indice`, or with `importo` given
    // its amount with the currency symbol; empty beyond the list.
    void GetRigaPrezzoExtra(QString& testo, int indice, const QString* importo = nullptr);
    // Millimetres added to printed module and unit lengths (20 on product line 2).
    int GetExtraLunghezzaModulo() const;
    // The recovery value of the plate or rotary exchanger at the return split
    // when `flag` is set and it is above 0; else 0.
    double GetValoreRecuperoPosRipresa(bool flag, const QString& testo);
    // Builds the printed report of the current unit into `report`. `modo`:
    // 0 print, 1 preview, 2 one unit of a complete offer, 3 PDF price list.
    void BuildReportStampa(IReportStampa* report, int modo, IWaitProgress* wait);
    // ---- Report build (OfferReport.cpp) ----
    // Appends the unit's summary line; `rigaReport` is the report's row count
    // (the unit's last row).
    void AggiungiRigaPrezzo(int rigaReport);
    // The report's chart points (PuntiLavoro copied into the chart list).
    void RiempiPuntiReport();
    // ---- end of the report build ----

    // ---- Print texts (OfferPrintTexts*.cpp) -------------------------------------------
    // The symbol of a currency: the euro sign for 11 without a look-up, else
    // column 2 of its VALUTE row in the offers database; empty without a row.
    QString GetSimboloValutaId(int idValuta) const;
    // "%s %s": the symbol of the currency and the amount by FormatCurrency.
    QString FormatPrezzoValutaId(const COleCurrency& importo, int idValuta) const;
    // The model text the printed offer shows: siglaRip for a unit with a
    // return split, else sigla (the price summary's line takes the same).
    const QString& GetSiglaStampa() const { return PosRipresa != -1 ? siglaRip : sigla; }
    // The weight the printed offer gives a transport module (a record of
    // Moduli or a copy of one), the same on every page: rounded to whole
    // kilograms, and on one module the rest of the unit's rounded weight, so
    // that the printed weights add up to it (the last compartment module,
    // else the last module in air-flow order).
    double PesoModuloStampato(const infoPannelliSezione& modulo) const;

    // ---- Word-processor offer document (offer/OfferWord.cpp, offer/OfferWord.h) ----
    // True when the last InsertCapitolatoWord found a document for its section id.
    bool CapitolatoTrovato = false;
    // Folder ("/" at the end) and name of the offer document, set by OpenDocumentoWord.
    QString CartellaDocumentoWord, NomeDocumentoWord;
    // The word processor of the run, from OpenDocumentoWord to CloseDocumentoWord.
    std::shared_ptr<class CApplicazioneWord> WordApp;
    // Makes the offer document from the base document and saves it under its
    // name (complete: the name of the whole offer's document); null, the
    // reason told and no file written, when it cannot.
    class WordDocument* OpenDocumentoWord(bool completo);
    // Writes the current unit into the document and saves it; false when the
    // user cancelled (the file keeps what was saved before) or it failed.
    bool FillDocumentoWord(class WordDocument* documento, bool saltoPagina);
    // Ends the run and tells where the document was saved (not after a
    // cancelled or failed fill).
    void CloseDocumentoWord(class WordDocument* documento);
    // Opens the tender document of a section id; null (and
    // CapitolatoTrovato false) when the id has none.
    class CDocumentoCapitolato* InsertCapitolatoWord(int idSezione, class CApplicazioneWord* app);
    // Replaces every "[n]" of the document by the value; always true.
    bool FindTestoWord(class CDocumentoCapitolato& trova, int n, const QString& valore);
    // Applies the substitution rows from the current row on for a section;
    // false only when a row of kind 1 meets a missing section.
    bool ReplaceTestoWord(class CDocumentoCapitolato& trova, int idSezione, CBaseSect* sezione);
    // The general (0) or closing (1000) part: placeholders 1 to 15 and 500.
    void FillCapitolatoGeneraleWord(class CDocumentoCapitolato* documento, class CApplicazioneWord* app,
                                    int idSezione);
    // Appends the copied part at the end of the offer document.
    void PasteCapitolatoWord(class WordDocument* documento, class CApplicazioneWord* app);
    // ---- end of the word-processor offer document ----

private:
    // The field codes of one topic: true when the code is theirs (valore set).
    bool TestiStampaUnita(int codice, QString& valore);
    bool TestiStampaCostruzione(int codice, QString& valore);
    bool TestiStampaPrezzi(int codice, QString& valore);
    bool TestiStampaModuli(int codice, QString& valore);
    bool TestiStampaEcodesign(int codice, QString& valore);
    // Splits a long print text at a blank (codes 18, 299, 2991): the rest
    // goes to TestoContinuazione.
    void DividiTestoStampa(QString& valore, int lunghezza);

private:
    // The stored columns of the offer row and the unit row (offer/OfferRows.h).
    friend struct OfferRows;

    bool insertOfferta(CDBCmdBase& cmd);
    bool updateTestata(CDBCmdBase& cmd);
    bool writeRiga(CDBCmdBase& cmd, bool insert);
    bool saveSezioni(CDBCmdBase& cmd);
    bool saveExtra(CDBCmdBase& cmd);
    bool saveRegolazione(CDBCmdBase& cmd);
    bool deleteRigheSezioni(CDBCmdBase& cmd, int idOfferRighe, bool regolazione);
    bool loadExtra(CDBCmdBase& cmd, int idOfferRighe);
    bool loadRegolazione(int idOfferRighe);
    bool saveInTransazione(CDBCmdBase& cmd, bool asTemplate);
};

// The bitmap folder of the status marks ("/" separated, trailing "/"; "bmp/" until set).
QString& theCartellaBmp();

} // namespace zan
