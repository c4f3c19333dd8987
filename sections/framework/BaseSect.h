#pragma once
// CBaseSect: the base of every section kind of a unit. It carries the data
// all kinds share (position, length, options, prices, bill of materials,
// times, sheet-metal parts, drawing values) and the ordered table of virtual
// operations through which the unit, the casing and price pipelines, the
// views, reports and drawings reach any section without knowing its kind.
// The data of each concern are a part it derives from (the *State.h headers
// of sections/framework/); what every concern reads stays here.
//
// The operations are grouped by concern; each carries its slot number (its
// place in the original table) as a trailing comment. Operations whose full behaviour belongs to the drawing,
// report and sheet-metal code answer neutral values here (nothing drawn,
// nothing added) until that code overrides or fills them.
//
// Failures stay values the caller tests: an invalid section answers -1 as
// its length and pressure drop; a price that cannot be made is
// COleCurrency::FailedPrice() and GetStatoPrezzo() says why.
#include "airprops/formula/FormulaSection.h"
#include "casing/ModuleRecords.h"
#include "foundation/util/Currency.h"
#include "sections/framework/DamperState.h"
#include "sections/framework/DoorState.h"
#include "sections/framework/DrainPanState.h"
#include "sections/framework/FormulaText.h"
#include "sections/framework/SectionGroupState.h"
#include "sections/framework/SectionKinds.h"
#include "sections/framework/SectionModuleState.h"
#include "sections/framework/SectionOptionState.h"
#include "sections/framework/SectionPriceState.h"
#include "sections/framework/SectionRecords.h"
#include "sections/framework/SectionRowState.h"
#include "sections/framework/SectionSheetMetalState.h"
#include "sections/framework/SectionSheetState.h"
#include "sections/framework/SectionSymbolState.h"
#include "sections/framework/ThreadJob.h"
#include "sections/framework/WeightDropState.h"

#include <QMap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

class CGXFanGraphControl; // airprops/charts: the fan chart of a data sheet's chart cell

namespace zan::cad3d {
class C3DIntegrator;
} // namespace zan::cad3d

namespace zan {

// A box in the production drawing, in whole drawing units: left and right
// X, top (the smaller) and bottom (the larger) Y. Empty when it has no width
// or no height.
struct RettangoloDisegno {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool operator==(const RettangoloDisegno&) const = default;
};

class COffer;
class CDBCmdBase;
class CDC;
class CCoreGrid;
class CEMF;
class Worksheet; // platform/office: the production spreadsheet's worksheet
// Defined by the views and documents that use the model: the section's tab
// view, the report print view, and the tender-text document and the
// word processor the tender text is written into
// (sections/framework/OfferDocument.h declares these two).
class CTabFormView;
class IStampaReport; // the report print view, as sections/framework/ReportSheet.h declares it
class CDocumentoCapitolato;
class CDocumentoWord;
namespace db {
class Recordset;
}

// The rows of a print grid that a section writes its price lines into.
class IGrigliaTesto {
public:
    virtual ~IGrigliaTesto() = default;
    virtual void InsertRiga(int row) = 0;
    virtual void SetTesto(int row, int column, const QString& text) = 0;
};

// The option grid's check of a value with a bill-of-materials description.
class IGrigliaAccessori {
public:
    virtual ~IGrigliaAccessori() = default;
    virtual int CheckDescrizione(int descriptionId, int flag) = 0;
};

// A rectangle of the module drawing in CAD-object order: X1, a width (or a
// far end, as the caller says), the lower and the upper edge.
struct RettCad {
    double X1 = 0, W = 0, Y1 = 0, Y2 = 0;
};

class CBaseSect : public CThreadJob,
                  public IFormulaSection,
                  public SezionePrezzi,
                  public SezioneScheda,
                  public SezioneSimbolo,
                  public SezioneOpzioni,
                  public SezioneGruppo,
                  public SezioneLamiere,
                  public SezioneSerrande,
                  public SezionePorte,
                  public SezionePesoPerdite,
                  public SezioneBacinella,
                  public SezioneModuli,
                  public SezioneRigaOfferta {
public:
    CBaseSect();
    ~CBaseSect() override; // slot 1
    CBaseSect(const CBaseSect&) = delete;
    CBaseSect& operator=(const CBaseSect&) = delete;

    // The traits of the section's kind (the empty traits for an id that names none).
    const TrattiSezione& Tratti() const { return TrattiOVuoti(IdSezione); }

    // Resets the values that a kind's set-up may repeat.
    void InitDati();
    // Creates the controls companion of the given type (a CRegolazioneSect
    // of that type whose host is this section); nothing for -1 or when the
    // section has one already.
    void CreaGemella(int tipo);

    // ---- Non-virtual operations -------------------------------------------------
    // The section symbol of the unit drawing (slots 44 and 261 and these):
    // DrawSimbolo sizes, places and (with the draw flag) draws the symbol
    // into the box (left, top, right, bottom), records the box in RettSimbolo
    // (setCoords: left() and right() are its edges) and FlussoInverso, and
    // answers the width used; a null context measures only. DrawApertura
    // answers whether the door-opening picture applies and, with a context,
    // places it left of the box; DrawChiusura places the door-closing picture
    // right of it where it applies (upper-deck sections lose their top
    // extension). DrawCuffie draws the rise, grille and junction pictures on
    // top of a mixing-box symbol between x1 and x2; `deciding` is the section
    // whose options say whether the rise is drawn. CaricaImmagine loads a
    // picture of the drawings folder into the section picture; false (the
    // picture then counts as failed: it draws nothing) when it does not load.
    void DrawChiusura(CDC* dc, int left, int top, int right, int bottom, bool draw);
    void DrawCuffie(double x1, double x2, double bottom, double top, CDC* dc, CBaseSect* deciding,
                    bool raised, bool noRise, bool junction, bool grille);
    bool CaricaImmagine(const QString& name);
    // Data sheets: the option-value label of a "/d" token of a grid section
    // (empty for an option still at its default with a clear flag byte), and
    // that test.
    void GetTestoAccessorio(int id, const QString& cell, QString& out) const;
    bool IsAccessorioDefault(int optionId) const;
    void SetTestoInfo(const QString& t) { TestoInfo = t; }
    void SetIdMessaggio(int id) { IdMessaggio = id; }
    bool IsDisegnoExtra() const { return false; }
    int GetFlagAccessorio(int optionId) const;
    int GetFlagValoreAccessorio(int valueId) const;
    CBaseSect* GetSezionePrecedente(int n, bool skipJunction) const;
    CBaseSect* GetSezioneSuccessiva(int n, bool skipJunction) const;
    bool IsPrimaSezione() const;
    bool IsUltimaSezione() const;
    bool IsSezioneCambioPiano() const;
    bool IsInizioModulo() const;
    bool IsFineModulo() const;
    bool IsSezioneIsolata() const;
    bool IsFineGruppo() const;
    double GetPerditaCaricoTabella(int dropId, double velocity, int mode);
    void AddPrezzi(const QStringList& codes, bool optionsList);
    priceInfo AddPrezzoFormula(const QString& formula);
    void AddElemDistBase(const QString& descr, const COleCurrency& prezzo, const QString& codice,
                         const QString& codicePrezzo, int quantita, double peso);
    void AddElemDistBaseCodArt(int idDescr, const COleCurrency& prezzo, const QString& codice,
                               const QString& codicePrezzo, int quantita, double peso);
    void AddElemDistBaseDaPrezzo(const QString& descr, const QString& codicePrezzo, int quantita,
                                 double peso);
    void AddElemDistBaseDescr(int idDescr, int quantita, double peso);
    int AddElemDistBaseDaVocePrezzo(priceInfo& item);
    void AddTempi(int tipo);
    // Fills the option maps from the catalogue of the section type, each
    // option at its default value (what the option grid does on a new section).
    // False when the catalogue has no option for the type.
    bool CaricaAccessoriCatalogo();
    // Chooses a value of an option from the catalogue: the option's copies
    // are refreshed. False when the section has no such option or value.
    bool SetValoreAccessorio(int optionId, int valueId, double quantita = 1.0);
    StatoPrezzo GetStatoPrezzo() const { return m_statoPrezzo; }
    // Text of the last price failure ("" when none).
    const QString& GetErrorePrezzo() const { return m_errorePrezzo; }

    // ---- Dampers (BaseSectDampers.cpp) -----------------------------------------
    // Sizes the dampers of the target's record for the flow, or with
    // soloPosiziona places those already sized; the option and value ids
    // give the damper's role, the application its limits row. With
    // mantieniMisure the count and sizes are kept and only the slots are
    // redone; a larghezzaForzata above -1 is the width available. False,
    // and the record unchanged, when the section is not valid, no velocity
    // is known, a size step or width limit from the data is 0 or less, or
    // no damper size fits.
    bool CalcSerrande(CBaseSect* target, int optionId, int valueId, int applicazione, double flusso,
                      bool soloPosiziona, bool bassaVelocita, int mantieniMisure, double larghezzaForzata);
    // Places damper number indice of the record in its slot, offset along
    // the first axis; with sottrai the far-end height keeps the target's
    // frame allowance. Nothing for a frozen target or a damper without slot.
    void CalcSerranda(CBaseSect* target, infoSerranda& record, int ruolo, int indice, double offset,
                      bool sottrai);
    // Sets the kind code of the section's own damper record.
    void SelezionaTipoSerranda();
    // The omega profiles round a damper opening: on the roof of a mixing box
    // (B), on a side wall (A; the other side with altroLato) and on wall
    // entry indiceParete, x along its second axis (the general case). False,
    // and nothing added, for a record without width or height.
    bool AddOmegaSerrandaB(infoPannelliSezione* modulo, CBaseSect* sezione, const infoSerranda& r,
                           double offset);
    bool AddOmegaSerrandaA(infoPannelliSezione* modulo, const infoSerranda& r, double offset, bool altroLato,
                           double offsetY);
    bool AddOmegaSerranda(infoPannelliSezione* modulo, int lato, const infoSerranda& r, int indiceParete,
                          double x);
    // The wall entry of the inspection side (1 when the unit's inspection
    // side code is 1, else 3), or of the other side.
    int GetParetePerLato(bool altroLato) const;
    // The role a damper option gives: 2, 3 or 4 (application 3 forces 2).
    static int GetRuoloSerranda(int optionId, int applicazione);

    // ---- Damper figures of the module drawing (BaseSectDamperFigures.cpp) ----------
    // The owner of the section's CAD objects: its position, -1 with the no-owner flag.
    short GetProprietarioCad() const;
    // The unit's next CAD group number (-1 without a unit).
    int GetNuovoGruppoCad();
    // A CAD object mirrored across the module's width (with walls).
    infoOggettiCad SpecchiaOggettoCad(const infoPannelliSezione& modulo, const infoOggettiCad& o) const;
    // A 160 mm damper across an end face in one view: y its top, w its
    // height, xFine its far end. Without a blade pitch only the frame and
    // flanges are drawn.
    void AddSerrandaCadBase(short vista, double y, double w, infoPannelliSezione* modulo, double xFine,
                            int lato, CBaseSect* sezione);
    // A 160 mm damper lying between the edges x and x - larghezza from y to
    // yFine (the outer height when yFine is 0 and not in plan), in the plan,
    // end or elevation views and their mirror views.
    void AddSerrandaCadBase2(double x, double y, infoPannelliSezione* modulo, double larghezza, double yFine,
                             bool pianta, bool vistaTesta, bool nonLetto, bool conProprietario);
    // A 70 mm element of an end face (face 1 also in view 3), y its top, n its
    // height, x its right edge; lying (face 0 also mirrored into view 2), n its width.
    void AddElemento70Cad(short faccia, double y, double n, infoPannelliSezione* modulo, double x,
                          CBaseSect* sezione);
    void AddElemento70Cad2(short faccia, double y, double n, infoPannelliSezione* modulo, double x);
    // A hood at x, pointing towards larger X with specchio 1: the elevations
    // (face 1), the plan (4) or an end view (0, 2). The upper-face hood
    // takes a group and draws nothing.
    void AddCuffiaCad(short faccia, double y, double n, infoPannelliSezione* modulo, double x, int specchio,
                      double larghezza, bool nascosta);
    // The hood of a side face in the plan (face 4 only, view 4): its base
    // line from x - n to x at y and its body 200 deep, towards larger Y
    // (towards smaller Y with specchio 1).
    void AddCuffiaCad3(short faccia, double y, double n, infoPannelliSezione* modulo, double x, int specchio,
                       CBaseSect* sezione);
    void AddCuffiaCad2();
    // A 40 mm element of an end face in view faccia; lying in views 1 and 3
    // (4 and 5 with visteBasse) from y1 to y2, w wide.
    void AddElemento40Cad(short faccia, double y, double n, infoPannelliSezione* modulo, double x);
    void AddElemento40Cad2(double x, double y1, infoPannelliSezione* modulo, double w, double y2,
                           bool visteBasse);
    // The outline of a damper in an opening, rectangle (X1, W wide, Y1, Y2),
    // its frame corners and its blades, on the damper layer: of an end face
    // (face 1 the elevations, 4 the plan, where Y2 becomes Y1 + misura), of
    // the upper face (faces 1, 4, 5, 0 and 2) and of a side face (faces 1, 4,
    // 0 and 2; lato 0 or 1 picks the wall with the inspection side). The
    // frame sizes are those of sezione (this section without one); an owner
    // of -1 is this section's position. Dashed outlines are drawn with the
    // dash scale. Nothing without a module or with a value that is not finite.
    void AddSerrandaCadA(infoPannelliSezione* modulo, double X1, double W, double Y1, double Y2, short faccia,
                         double misura, int numero, bool tratteggiata, bool ruotata, int proprietario,
                         CBaseSect* sezione, int riserva);
    void AddSerrandaCadB(infoPannelliSezione* modulo, double X1, double W, double Y1, double Y2, short faccia,
                         bool vicina, bool tratteggiata, double misura, int numero, int proprietario,
                         CBaseSect* sezione, int riserva);
    void AddSerrandaCadC(infoPannelliSezione* modulo, double X1, double W, double Y1, double Y2, short faccia,
                         bool vicina, bool tratteggiata, double lato, double misura, bool ruotata,
                         CBaseSect* sezione);

    // ---- Face accessories and damper sets (BaseSectFaces.cpp, BaseSectDamperSets.cpp) --
    // A copy of the object mirrored across the module's width (with walls)
    // into view 2, appended unless salta is set or, with soloAllaFine, the
    // section does not end its run; the object itself is left unchanged.
    void AddOggettoCadSpecchiato(infoPannelliSezione* modulo, infoOggettiCad& oggetto, bool soloAllaFine,
                                 bool salta);
    // The roof face (4) exchanges an omega profile's two positions.
    static void AdattaOmegaFaccia(infoOmega& omega, int faccia);
    // The damper's size text for the damper command and the production data:
    // B x H rounded to whole millimetres, written into the record and answered.
    static QString FormatDimensioni(infoSerranda& serranda);
    // The hood depth of a face accessory and the depth of the 70 mm element.
    double GetDimensioneSerranda(const CBaseSect* /*sezione*/ = nullptr) const { return 200.0; }
    double ReturnSeventy() const { return 70.0; }
    // The dampers of sezione's record drawn into the module record with
    // their accessories, in the elevations, the plan and the end views, and
    // the opening written back into the record: an opening of an end face
    // at x; of the upper face at x (base y -1: the module's height, or this
    // section's); of a side face at x (lato picks the wall with the
    // inspection side). Nothing, logged, without a module, a section or a
    // unit, or when the record holds fewer positions than dampers.
    void AddSerrandeCad(infoPannelliSezione* modulo, CBaseSect* sezione, double x, bool nascosta,
                        int proprietario);
    void AddSerrandeCadRecupero(infoPannelliSezione* modulo, CBaseSect* sezione, double x, bool nascosta,
                                double baseY, double /*nonLetto*/, int proprietario);
    void AddSerrandeCadMiscela(infoPannelliSezione* modulo, CBaseSect* sezione, double x, bool nascosta,
                               bool lato);
    // ---- Module drawing: flange, doors, coil face, drain pans, dimensions ----------
    // (BaseSectModuleDrawing.cpp, BaseSectCoilFace.cpp, BaseSectQuote.cpp)
    // The flange connection of product line 2 at the section's free end or
    // start face, in the elevation and the plan; with `disegna` clear only
    // the answer. False where no flange applies (product line 1, no flange
    // length, a section inside its run, ...).
    bool AddFlangiaCollegamento(infoPannelliSezione* module, bool disegna);
    // The fan's hatched strip: c wide, left of x = a, from y = b up to d
    // (0: the outer height plus the profile size), in view 1.
    void AddOggettiCadExtra(double a, double b, infoPannelliSezione* module, double c, double d);
    // The depth the face accessories of S add in front of its opening.
    double GetLunghezzaAccessori(CBaseSect* S, bool limite) const;
    // Half the unit's wall allowance (integer division); 0 without a unit.
    int GetMezzoSpessorePareti() const;
    // A module-record query the plenum asks; 0 in the base.
    double GetValoreModulo(infoPannelliSezione*) const { return 0.0; }

    // ---- IFormulaSection ---------------------------------------------------------
    IFormulaOffer* FormulaOfferta() override;
    int FormulaIdSezione() override { return IdSezione; }
    bool FormulaFlussoInverso() override { return FlussoInverso != 0; }
    int FormulaValoreAccessorio(int option) override { return GetValoreAccessorio(option); }

    // ---- Virtual operations, by concern; the trailing number is the slot ----------
    // (the operation's place in the original table, 1 the destructor, 6 and 7
    // CThreadJob's Start and SetStop).

    // -- Object, job and state
    virtual const char* GetRuntimeClass() const { return "CBaseSect"; } // 0
    virtual void Serialize() {}                                         // 2
    virtual void AssertValid() const {}                                 // 3
    virtual void Dump() const {}                                        // 4
    int Run() override;                                                 // 5 (6 Start, 7 SetStop: CThreadJob)
    virtual void SetOnTop(bool onTop);                                  // 8
    int GetPosizione() override { return Posizione; }                   // 23
    virtual void SetPosizione(int p) { Posizione = p; }                 // 25
    virtual void SetMacchina(int machineId);                            // 45
    virtual void SalvaStato() {}                                        // 73
    virtual void SetFlagCalcolo(bool) {}                                // 74
    virtual bool IsValida();                                            // 83
    virtual bool IsErroreCalcolo() const { return ErroreCalcolo != 0; } // 84
    virtual bool IsVelocitaAlta() const { return VelocitaAlta != 0; }   // 85
    virtual void SetErroreCalcolo(bool b) { ErroreCalcolo = b; }        // 86
    virtual void SetVelocitaAlta(bool b) { VelocitaAlta = b; }          // 87
    virtual int GetTipo() const { return IdSezione; }                   // 98
    // The section's number used as its label; a section given no number
    // of its own answers its position in the unit.
    virtual int GetNumero() const { return Numero >= 0 ? Numero : Posizione; }        // 107
    virtual bool IsModificabile();                                                    // 113
    virtual QString GetCodiceTipo() const { return QString::number(IdSezione); }      // 124
    virtual void NotificaProduzione(int, int, int) {}                                 // 229
    virtual void ApplicaMacchina(CBaseSect* section, const QString& text, int value); // 241

    // -- Kind data (the kinds answer their own; a coil's largest connection
    //    offset, 81, raises its own)
    virtual bool GetQuotaVentilatore(double* /*out*/) const { return false; } // 11
    virtual double GetAttributoBatteria() const { return 0; }                 // 15
    virtual int GetTipoExtra() const { return 0; }                            // 31
    virtual double GetValoreExtra(double) const { return 0; }                 // 32
    virtual bool IsSezioneSpeciale() const { return false; }                  // 53
    virtual int GetAttributoMaxBatterie() { return 0; }                       // 81
    virtual bool IsComeCamera8() const { return false; }                      // 119
    // Whether the section's recirculation damper is present (the heat-recovery
    // kinds answer it); not the heat-exchanger question, which is the kind's
    // trait (COffer::IsRecuperatore).
    virtual bool IsRecuperatore() const { return false; }                             // 153
    virtual bool CheckModello(const QString&) { return false; }                       // 157
    virtual int GetModoVentilatore() { return IsVentilatoreSpeciale(false) ? 2 : 1; } // 167
    virtual bool IsVentilatoreSpeciale(bool) const { return false; }                  // 169
    virtual bool IsDoppio() const { return false; }                                   // 190
    // ---- view: the fan's move test (0 or 1), which the unit view reads before
    //      and after a drag moves a fan; the fan kind answers it ----
    virtual short GetMoveTest() { return 0; }
    // The wall a fan's air connection faces (0 the start face, 2 the end
    // face; 4 and 5 roof and floor); -1 for the other kinds. A fan keeps its
    // BIM connector on a split panel only when this differs from the face's wall.
    virtual int GetLatoConnessioneBim() const { return -1; }
    // The section that carries the recovery data (the outdoor-air damper):
    // the splitting mixing box itself here; the kinds with damper pages answer theirs.
    virtual CBaseSect* GetDatiRecupero() { return IdSezione == SezCameraMiscela3 ? this : nullptr; } // 192
    virtual QString GetNomeModello() const { return {}; }                                            // 194
    // The caption of damper n of a kind with several dampers; empty here.
    virtual QString GetCodiceExtra(int /*n*/) const { return {}; } // 205
    virtual bool IsRecuperoCalore() const { return false; }        // 231

    // -- Geometry: position, lengths, heights, modules
    virtual double GetAltezzaOmega() const;                               // 12
    virtual double GetBaseOmega() const;                                  // 13
    virtual double GetAltezzaOmegaUnita() const;                          // 19
    virtual bool CanSplitModulo(double length, int level);                // 20
    virtual bool CheckVelocita(bool force);                               // 27
    virtual int GetLunghezzaPianoA() const { return 0; }                  // 46
    virtual int GetLunghezzaPianoB() const { return 0; }                  // 47
    virtual int GetSpessoreExtra() { return int(EstensioneSopra); }       // 48
    virtual void AdattaGeometria(double, double, bool) {}                 // 72
    virtual int GetLatoCollegamento() const;                              // 75
    virtual bool IsAccessibile(bool);                                     // 76
    virtual bool IsRialzata(bool flag) { return IsAccessibile(flag); }    // 77
    virtual int GetLunghezza();                                           // 78
    virtual void LoadLunghezza(int type);                                 // 79
    virtual int GetPercentualeExtra() const { return Offerta ? 100 : 0; } // 80
    virtual int GetAltezza();                                             // 82
    bool HasPorta() override;                                             // 91
    virtual double GetAltezzaSpeciale() const { return -1; }              // 92
    virtual double GetLunghezzaReale() { return GetLunghezza(); }         // 93
    virtual double GetAreaLaterale();                                     // 100
    virtual int GetBaseSeValida() const;                                  // 109
    virtual double GetLarghezzaMassima() const { return 100000; }         // 110
    virtual double GetLunghezzaMaxModulo() const;                         // 111
    virtual double GetAltezzaNetta() const;                               // 128
    virtual double GetBaseNetta() const;                                  // 129
    virtual double GetMargineAltezza() const;                             // 132
    virtual double GetAltezzaNetta2() const { return GetAltezzaNetta(); } // 134
    virtual double GetMargineAltezza2() const;                            // 135
    virtual double GetMargineLaterale() const;                            // 136
    virtual double GetOffsetAttacchi() const { return 0; }                // 137
    virtual double GetLunghezzaCampata();                                 // 145
    virtual double GetQuotaAttacchi();                                    // 148
    virtual short GetTipoBasamento();                                     // 154
    virtual bool IsFineUnita(int, int) const { return false; }            // 155
    virtual bool IsPortaVisibile() const { return true; }                 // 173
    virtual double AdattaQuotaPorta(double x) { return x; }               // 175
    virtual double AdattaValore(double x) { return x; }                   // 191
    virtual double GetAltezzaBacinella() const;                           // 195
    virtual void SetQuotaCustom() {
        QuotaCustom = 1;
        QuotaCustomValore = 0;
    }                                                                            // 196
    virtual void GetPuntoAttacco(AttachPoint& out, int) { out = AttachPoint(); } // 197
    virtual void GetRangeModulo(ModuleRange& out, int mode, int side);           // 198
    virtual int GetNumeroCampate();                                              // 200
    virtual double GetLunghezzaCustom() const;                                   // 202
    virtual double GetBaseCustom() const;                                        // 203
    virtual double GetAltezzaCustom() const;                                     // 204
    virtual double GetSporgenza() const;                                         // 208
    virtual bool GetQuotaSupporto(double& out);                                  // 234
    virtual bool IsDopoAffiancamento() const;                                    // 243
    virtual double GetValoreNumerico(short v) const { return v; }                // 246
    virtual bool IsTroppoLunga();                                                // 247
    virtual double GetLunghezzaTratto() const { return 0; }                      // 252

    // -- Options
    virtual int GetNumAccessori() const;                    // 26
    virtual void UpdateImmagine(int optionId, int valueId); // 30
    virtual int GetValoreAccessorio(int optionId) const;    // 65
    virtual int CheckAccessorio(IGrigliaAccessori* grid, const CAccessorioInfo& option,
                                const CValAccessorioInfo& value);         // 67
    virtual void NotificaOggetto(CBaseSect* object, const QString& text); // 69
    virtual bool IsAccessorioAmmesso(IGrigliaAccessori*, const CAccessorioInfo&, const CValAccessorioInfo&) {
        return true;
    }                                              // 70
    virtual void OnAccessorioCambiato(int, int) {} // 71
    virtual int GetValoreAccessorioDiretto(int optionId) const {
        return GetValoreAccessorio(optionId);
    }                                                    // 228
    virtual int GetValoreFlag(int v) const { return v; } // 269
    // The deck value of a fan section (only zero or non-zero matters); 0 for other kinds.
    virtual int GetValorePiano() const { return 0; }

    // -- Rows of the offers database
    virtual void GetFiltroSql(QString& out) { out.clear(); }                                   // 24
    virtual bool LoadSezione(db::Recordset& rowset, int ignored, int sectionRowId);            // 88
    virtual bool SaveSezione(int unitRowId, int sectionRowId, int index, CDBCmdBase& command); // 89

    // -- Formula variables
    virtual double GetVariabileW(const wchar_t* name); // 94
    double GetVariabile(const QString& name) override; // 95
    // The value of a formula with the section's variables; -999 when the
    // formula cannot be evaluated (reported through the unit).
    virtual double EvalFormula(const QString& formula); // 96
    // EvalFormula's value with whether the text could be read.
    EsitoFormula ValutaFormula(const QString& formula);
    // How many of the section's formulas have failed so far, and the last
    // one: a calculation that sees the count move while it runs has used a
    // failed formula, even one evaluated inside a variable, and fails.
    int FormuleErrate() const { return m_formuleErrate; }
    const QString& UltimaFormulaErrata() const { return m_ultimaFormulaErrata; }
    virtual QString GetCodiceVariabile(const QString&) const { return QStringLiteral("-1"); } // 97

    // -- Weight, pressure drop and sound attenuation
    virtual double GetPerditaRecuperoLato(int) const { return 0; }                             // 17
    virtual void LoadAttenuazione(double key, double add);                                     // 28
    virtual void SubtractAttenuazione(double spectrum[8]);                                     // 29
    virtual double GetPeso();                                                                  // 35
    virtual bool IsPesoValido() { return IsValida(); }                                         // 36
    virtual double GetPesoItems2();                                                            // 37
    virtual double GetPesoItems();                                                             // 38
    virtual double GetPesoLamiere() { return CalcPesoLamiere(); }                              // 39
    virtual double CalcPesoLamiere();                                                          // 40
    virtual double CalcPesoLamiera(double area, int material, int partKind, double thickness); // 41
    virtual double GetPerditaCarico(int mode);                                                 // 90
    virtual void GetBaricentro(BaricentroInfo& out);                                           // 106
    virtual bool IsFiltroSporco() const { return false; }                                      // 273
    virtual double CalcFiltro(double value, double, int) { return value; }                     // 274

    // -- Price
    virtual COleCurrency CalcPrezzo(bool flag = false);                                        // 43
    virtual void AddRigaPrezzo(IGrigliaTesto& grid, int& row, const QString& text, int& item); // 63
    virtual void GetCodiceManiglie(double doorHeight);                                         // 64
    virtual bool CalcManiglie(bool);                                                           // 253
    virtual COleCurrency GetPrezzoAccessori(int material);                                     // 257
    virtual double GetPrezzoCodice();                                                          // 258
    virtual double GetPrezzoExtra();                                                           // 259
    virtual double GetPrezzoAggiuntivo() const { return 0; }                                   // 260
    virtual void BuildPrezziPorte();                                                           // 263
    virtual void BuildPrezzi() {}                                                              // 264
    virtual int GetTipoPrezzo() const { return IdSezione; }                                    // 265
    // The section's labour hours for the unit's price: the minutes of its
    // production phases (evaluated labour rows, sheet-part minutes, option
    // minutes and the controls twin's) / 60, their cost at the rate of each
    // phase's cost centre going into CostoManodopera (GetPrezzoCodice does
    // the work). Assembly hours: assembly minutes plus the fixed door
    // minutes, / 60 to 2 decimals, 0 for an invalid section
    // (GetPrezzoExtra). Extra hours: none in the base section.
    virtual double GetOre() { return GetPrezzoCodice(); }
    virtual double GetOreMontaggio() { return GetPrezzoExtra(); }
    virtual double GetOreExtra() { return 0.0; }

    // -- Bill of materials and times
    virtual void AddDistBaseUnita(); // 18
    // Writes the section's production figures into the production
    // spreadsheet's worksheet (nothing for none); the base writes nothing.
    virtual void OnCodiceDiBa(Worksheet* foglio); // 105

    // -- Sheet-metal parts, panels and dampers
    // The total area (m2) of the section's sheet-metal parts (and of its
    // controls companion's when the unit carries companions), evaluated by
    // the unit and stored in TotaleLamiere; negative when a part's formula
    // failed. Without a unit the stored total.
    virtual double CalcLamierati();      // 101
    virtual void CalcLamieratiExtra() {} // 102
    // 0 no panel division at that end (side 1 upstream, 2 downstream), 1 a
    // division, 2 one of the panel-division kind (the deciding row of
    // [INFO DIVISIONI PANNELLI] has kind -5); 0 when the rows cannot be read.
    int HasDivisionePannelli(int side) override;               // 103
    virtual double GetLarghezzaSpeciale() const { return -1; } // 104
    bool IsPortaRichiesta(bool) override { return false; }     // 115
    // Marks the end-face panels a section at a deck-run end closes and puts
    // the section's door into a panel of its inspection-side wall (the other
    // side too when IsVentilatoreSpeciale): the number of doors placed.
    virtual int BuildPannelli(infoPannelliSezione* module); // 116
    // Called with the module once every section of it has run slot 116; nothing here.
    virtual void Riservato117(infoPannelliSezione*) {}              // 117
    virtual short AdattaCodicePannello(short code) { return code; } // 118
    // Whether a door range applies; it may set the range's start and end
    // (the caller starts them at 0: no extent).
    virtual bool IsPannelloAmmesso(double& /*inizio*/, double& /*fine*/) const { return true; } // 120
    virtual bool IsPortaSempre() const { return false; }                                        // 174
    virtual bool HasPannelloExtra(bool) const { return false; }                                 // 218
    virtual double GetExtraPannello() const { return 0; }                                       // 223
    // May change the wall entry the door is put into.
    virtual void ModificaPannello(int& /*parete*/) {} // 240
    // Adds the section's panel-division profiles to the module's side walls,
    // roof and floor: where -2 at its downstream end, -1 at its upstream end,
    // 0 or more at that offset from its start in the module.
    void AddDivisioniPannelli(infoPannelliSezione* module, int where);
    bool IsCameraMiscela() const;
    // Where damper number indice of the section's record crosses a panel
    // development of wall 1 (a side wall) or 4 (the roof): the caller has
    // filled the frame's first-axis start and end (0, 1); this sets its
    // second-axis start and end (2, 3). A side-wall frame is also kept in
    // the record's opening. Nothing for a damper without its entry.
    virtual void BuildSviluppoPannello(CBaseSect* section, int parete, std::array<double, 4>& telaio,
                                       int applicazione, int indice, int posizione); // 266
    // The net passage: the width at the section position (Base1) and the
    // height (Alt1) capped at 2400.
    virtual void GetDimensioniFiltro(double& base, double& altezza); // 267
    // The height a damper has for the section `target` (none: this one):
    // the outer height at the section's position, except for a stacked
    // unit's mixing box of type 8 sizing its own opening.
    virtual double GetAltezzaUtile(CBaseSect* target = nullptr) const; // 268

    // -- Drawing: symbol, module drawing, CAD objects, dimensions (the door
    //    length and position, 170 and 171, keep what they compute)
    virtual void NotifyModulo(infoPannelliSezione*) {}   // 10
    virtual double GetQuotaDisegno() const { return 0; } // 14
    // The dimension set of S2's damper opening at x (S1 gives the heights
    // with the total flag); the three unnamed doubles are not read.
    virtual void DrawQuote(double x, double, double, double, int mode, CBaseSect* S1, CBaseSect* S2,
                           infoPannelliSezione* module, bool totale); // 33
    // The section's part of the module drawing: the flange connection here.
    virtual bool BuildDisegnoModulo(infoPannelliSezione* module);         // 34
    virtual void DrawGrafico(CGXFanGraphControl* /*chart*/) {}            // 42
    virtual int DrawSimbolo(CDC*, int l, int t, int r, int b, bool draw); // 44
    virtual bool IsDisegnabile2() const { return true; }                  // 112
    // The section that carries damper n of a kind with several dampers (a
    // mixing box: 1 itself, 2 and 3 its linked boxes); null when none.
    virtual CBaseSect* GetOffsetDisegno(int /*n*/) const { return nullptr; } // 114
    virtual bool IsDisegnabile() const { return true; }                      // 121
    virtual double GetAltezzaOmegaDisegno() const;                           // 122
    // One more label of the section in the production drawing, as long as
    // it answers true: it may move the arrow (ax, ay) and the text (tx, ty)
    // and change the text; `piazza` tells the drawing to place it; `conta`
    // is the count of extra labels so far.
    virtual bool HasDisegnoSpeciale(infoPannelliSezione* /*module*/, double& /*ax*/, double& /*ay*/,
                                    double& /*tx*/, double& /*ty*/, QString& /*text*/, bool& /*piazza*/,
                                    int /*conta*/) {
        return false;
    }                                              // 123
    virtual int GetModoPiega() const { return 1; } // 126
    // The face of a coil-like section from x, `lunghezza` long: frame strips
    // and fold lines in the elevations, the tube zigzag in the plan (the
    // alternative net heights with `alternativa`; yInizio -1: the margin).
    // Nothing for a length not above 0.
    virtual void BuildPieghe(infoPannelliSezione* module, double x, double lunghezza, bool alternativa,
                             double yInizio);                            // 127
    virtual double GetLunghezzaSeparatore() const { return 100; }        // 130
    virtual short GetTipoPiega() const { return 1; }                     // 131
    virtual double GetLarghezzaTelaio(double) const { return 30; }       // 133
    virtual bool IsSenzaPieghe() const { return false; }                 // 138
    virtual bool IsSaltaPieghe() const { return false; }                 // 139
    virtual void AdattaPannello(svilPann& panel, int kind);              // 141
    virtual double GetMaggiorazioneBacinella(double) const { return 0; } // 143
    // The drain pans under the run from `prima` (lunghezza 0: the run's
    // length): bottoms, ends, lip, outlet and its text, pan kinds 1 to 3.
    virtual void BuildBacinelle(infoPannelliSezione* module, double lunghezza, CBaseSect* prima); // 144
    virtual double GetQuotaExtra() const { return QuotaExtra; }                                   // 147
    virtual double GetBordoBacinella() const { return 33; }                                       // 150
    virtual void AdattaBacinella(infoPannelliSezione*, double /*x*/, double /*lunghezza*/, double /*y*/) {
    }                                        // 151
    virtual QString GetTestoScarico() const; // 152
    // A hook that may adjust an end-face damper's rectangle before it is drawn.
    virtual void AdattaSerrandaCad(infoPannelliSezione*, RettCad&, CBaseSect*, double, bool, int) {} // 156
    virtual double GetAltezzaSerranda() const { return 160; }                                        // 158
    virtual int GetTipoSerranda() const { return 1; }                                                // 159
    // Damper part n (1 and 2 of a mixing box, 1 to 3 of a recovery section),
    // whose labour rows join the section's; null when it has none.
    virtual CBaseSect* GetParteSerranda(int) const { return nullptr; }
    // The accessories that sezione's options put in front of a damper
    // opening (BaseSectFaces.cpp): of an end face, stacked along the unit
    // (faces 1 and 4; the start and end extra lengths of this section grow
    // for face 1); of the upper face, stacked upwards (faces 1, 0 and 2); of
    // a side face, stacked sideways (faces 4, 0 and 2; the end extra length
    // of sezione grows in the end view on the accessories' side). The second
    // rectangle is not read. Nothing without a module, an owning section or a unit.
    virtual void BuildOggettiCad(infoPannelliSezione* modulo, CBaseSect* sezione, const RettCad& rett,
                                 short faccia, bool nascosta, int proprietario,
                                 const RettCad& secondo); // 160
    virtual void BuildOggettiCad2(infoPannelliSezione* modulo, CBaseSect* sezione, const RettCad& rett,
                                  short faccia, bool nascosta, const RettCad& secondo); // 161
    virtual void BuildOggettiCad3(infoPannelliSezione* modulo, CBaseSect* sezione, const RettCad& rett,
                                  short faccia, bool lato, bool nascosta, const RettCad& secondo); // 162
    // A hook the upper-face accessories call before each elevation figure after the first.
    virtual void AdattaOggettiModulo(RettCad&, int, CBaseSect*, int) {} // 163
    virtual double GetScalaTratteggio() const { return 0.2; }           // 164
    // The inspection door(s) of the section as inclined plates in the plan:
    // `lato` the door side asked for, `variante` the compartment flag.
    virtual void AddOggettiModulo(infoPannelliSezione* module, int lato, bool variante); // 165
    virtual unsigned char GetTipoPorta() const { return TipoPorta; }                     // 166
    virtual void AddLamiera(COffer* unit, infoPannelliSezione* module, double x, double lunghezza,
                            int posizione, int lato, bool specchiata, bool vano, bool piana,
                            double spessore);                                         // 168
    virtual double GetLunghezzaPorta(infoPannelliSezione*) { return LarghezzaPorta; } // 170
    // X of the door in the module; the position less the profile size is
    // kept in QuotaPorta. Without a unit the memory is answered unchanged.
    virtual double GetQuotaPorta(infoPannelliSezione* module); // 171
    virtual double GetQuotaPortaExtra(infoPannelliSezione*) {
        return IsAccessibile(false) ? QuotaPortaExtra : 0;
    }                                                         // 172
    virtual double GetProfiloUnita() const;                   // 176
    virtual double GetMetaLunghezza();                        // 177
    virtual bool HasRettangoloExtra() const { return false; } // 178
    virtual int GetPosizioneExtra() const { return -1; }      // 179
    virtual double GetQuotaExtraX() const { return 0; }       // 180
    virtual double GetQuotaExtraY() const { return 0; }       // 181
    // The executive dimensions of the damper opening of S: in an end face
    // (182), a side wall (183) and the roof (184, the number of roof dampers
    // in mode 2, else 0). Mode 1 the elevation, other modes the plan; the
    // unnamed doubles are not read. Nothing for a record without the damper
    // positions these need, or without a unit or module.
    virtual void BuildQuoteEsecutive(double x1, double, double y, double, int mode, double, double,
                                     CBaseSect* S, bool offsetRiga, infoPannelliSezione* module, bool pareti,
                                     bool modric3); // 182
    virtual void BuildQuoteEsecutive2(double x1, double x2, double, double, int mode, double, double,
                                      CBaseSect* S, infoPannelliSezione* module, bool offsetRiga,
                                      bool layerEsecutivo); // 183
    virtual int BuildQuoteEsecutive3(double x, double, double y1, double y2, int mode, double, double yExtra,
                                     CBaseSect* S, bool lato, bool offsetRiga,
                                     infoPannelliSezione* module);          // 184
    virtual void AdattaQuote(infoOggettiCad&) {}                            // 185
    virtual double GetQuotaQuote() const { return 0; }                      // 186
    virtual double GetMetaValore(double x) const { return x / 2; }          // 199
    virtual int GetMoltiplicatore() const { return 1; }                     // 201
    virtual void FillInfoPannello(svilPann& panel);                         // 206
    virtual bool IsPiegaSpeciale() const { return false; }                  // 210
    virtual bool IsPiegaSpeciale2() const { return false; }                 // 212
    virtual void AdattaPieghe(infoPannelliSezione*) {}                      // 213
    virtual bool IsElementoSpeciale() const { return false; }               // 214
    virtual void AdattaElemento(infoPannelliSezione*) {}                    // 215
    virtual QString GetLayerQuote() const { return QStringLiteral("int"); } // 216
    virtual bool HasPannelloSpeciale(bool) const { return false; }          // 217
    virtual double GetQuotaTelaio(double) const { return 30; }              // 219
    virtual double GetTelaioSerranda(bool second) const {
        return second ? TelaioSerranda2 : TelaioSerranda1;
    }                                                                     // 220
    virtual double GetQuotaDisegnoExtra() const { return 0; }             // 221
    virtual bool IsQuotaSpeciale() const { return false; }                // 222
    virtual bool IsQuotaEsclusa(int) const { return false; }              // 232
    virtual void AdattaSerranda160() {}                                   // 236
    virtual bool IsElemento70Speciale() const { return false; }           // 237
    virtual bool IsSerrandaNascosta(int) const { return false; }          // 238
    virtual QString GetLayerCad() const { return QStringLiteral("int"); } // 239
    virtual bool DrawApertura(CDC*, int, int, int, int, bool draw);       // 261
    virtual void AdattaRettangolo(QRect&) {}                              // 270
    virtual void SpostaRettangolo(QRect&) {}                              // 271
    virtual bool HasProfiloPorta() const { return true; }                 // 272

    // -- Report texts, data sheets and grids
    virtual QString GetNomeFileGriglia() const { return NomeFileGriglia; } // 16
    // The deck and slot kind of the module the sheet is printed for: kinds
    // whose sheet depends on them read them; the base loads its one layout.
    virtual bool LoadGriglia(bool sopra = false, int tipoModulo = 0);                                   // 49
    virtual void FillGriglia(CCoreGrid* grid);                                                          // 50
    virtual void AddToStampa(IStampaReport* report);                                                    // 51
    virtual void GetDescrizioneBreve(QStringList& lines) { lines.append(QString()); }                   // 52
    virtual void GetEtichetta(int id, const QString& cell, QString& out);                               // 54
    virtual void GetDescrizioneTecnica(int id, const QString& cell, QString& out);                      // 55
    virtual void GetTestoTokenA(int, const QString&, QString& out) const { out = QStringLiteral(" "); } // 56
    virtual QString GetNomeSezione(int mode) const;                                                     // 57
    virtual void GetTestoTokenT(int id, const QString& cell, QString& out);                             // 58
    virtual void FillGrigliaDimensioni(CCoreGrid* grid);                                                // 59
    virtual void GetTestoLamiere(CCoreGrid* grid);                                                      // 60
    virtual void FillDatiComponenti(CCoreGrid*) {}                                                      // 61
    virtual void FillDatiComponentiBase(CCoreGrid* grid);                                               // 62
    virtual void FillRigaRumore(CCoreGrid* grid, int& row, bool altLabel);                              // 66
    virtual void FillGrigliaAccessori(int textId, int count);                                           // 68
    virtual QString GetTestoDimensioni();                                                               // 99
    // The width the section's sheets print: the supply line's inner width
    // with the walls, or a fan's own.
    double LarghezzaScheda() const;
    virtual int GetRigheExtraStampa() const { return 0; } // 255
    // Copies the section's tender text for the offer document: the
    // given tender-text document, or the one of the section's type that
    // the word processor opens, with its placeholders filled for the
    // section, copied whole and closed (sections/framework/OfferDocument.h).
    // False without a word processor or without a document.
    virtual bool FillSchedaTecnica(CDocumentoCapitolato* documento, CDocumentoWord* word, int tipo); // 256
    virtual void PreparaStampa() {}                                                                  // 262

    // -- BIM, JSON values, 3D objects and panel-division profiles
    // The 3D export's hook (module length plus its first profile size, a
    // text to fill, the module's index in the offer, the section's offset
    // from the module's start in mm, the exporter, the module's index in the
    // exporter's list): no section adds anything.
    virtual void AddOggetti3D(double, QString&, int, double, cad3d::C3DIntegrator*, int) {} // 187
    virtual short LoadProprietaBim(infoPannelliSezione* module);                            // 188
    virtual short BuildJson(int ord);                                                       // 189
    virtual bool IsFacciaLibera(short face, infoPannelliSezione* module);                   // 224
    virtual void BuildComponentiStruttura(infoPannelliSezione* module);                     // 254

    // -- Reserved slots: nothing calls them; kept so that every slot has its place.
    virtual double Riservato9(double, double) { return 0; }         // 9
    virtual void Riservato21(int) {}                                // 21
    virtual bool Riservato22() { return false; }                    // 22
    virtual int Riservato108() { return 0; }                        // 108
    virtual double Riservato125(double) { return -1; }              // 125
    virtual double Riservato140(double) { return 9999; }            // 140
    virtual void Riservato142(int, int, int) {}                     // 142
    virtual double Riservato146(double, double) { return 0; }       // 146
    virtual void Riservato149(double, double) {}                    // 149
    virtual int Riservato193() { return 0; }                        // 193
    virtual int Riservato207() { return 0; }                        // 207
    virtual void Riservato209(int, int) {}                          // 209
    virtual bool Riservato211() { return false; }                   // 211
    virtual bool Riservato225(int) { return true; }                 // 225
    virtual double Riservato226() { return 0; }                     // 226
    virtual void Riservato227() {}                                  // 227
    virtual bool Riservato230() { return false; }                   // 230
    virtual void Riservato233(int) {}                               // 233
    virtual void Riservato235(int) {}                               // 235
    virtual void Riservato242(int, int) {}                          // 242
    virtual bool Riservato244(int) { return true; }                 // 244
    virtual void Riservato245(int) {}                               // 245
    virtual void Riservato248(int) {}                               // 248
    virtual void Riservato249(int) {}                               // 249
    virtual void Riservato250() {}                                  // 250
    virtual bool Riservato251(int, int, int, int) { return false; } // 251

    // ---- Fields ------------------------------------------------------------------
    // Identity, place, length and the fan values; the other data are the parts.
    std::unique_ptr<CBaseSect> Gemella; // controls companion, owned by its section alone
    unsigned char FlussoInverso = 0;
    unsigned char OnTop = 0;
    unsigned char OnTop2 = 0; // a second on-top flag; with OnTop, groups are searched backwards
    bool Sopra = false;       // lies on the upper deck (COffer::AggiornaSezioniSopra)
    int IdSezione = 0;
    unsigned char Valida = 0;
    unsigned char DaAggiornare = 1;
    CTabFormView* Vista = nullptr; // the section's tab view (not owned)
    int Lunghezza = 0;
    int AltezzaForzata = 0;
    COffer* Offerta = nullptr;
    int IdMacchinaDati = -1;
    double LunghezzaProduzione = 0, BaseProduzione = 0, AltezzaProduzione = 0;
    double LunghezzaCustom = 0, AltezzaCustom = 0;
    double QuotaExtra = 0;
    unsigned char InversioneFlusso = 0;
    int LimiteQuote = 2600;
    int Numero = -1;
    unsigned char QuotaCustom = 1;
    double QuotaCustomValore = 0;
    int StatoFiltro = 0;
    unsigned char IsSezRipresa = 0;
    int Posizione = 0;
    // A type-16 plenum the program placed in front of a fan (on the fan's
    // suction side); the inspection and junction check removes and places
    // these again.
    unsigned char Aspirazione = 0;
    QRect Riquadro;
    // ---- production drawing ----
    // The box the section's graphics take in the production drawing, the
    // label index the section labels give it (-1 none), the number its label
    // shows, and its custom drawing name (empty: none, the number is shown).
    RettangoloDisegno RettangoloProduzione;
    int IndiceEtichetta = -1;
    int NumeroDisegnato = -1;
    QString NomeDisegno;
    // A box of the section in the production drawing adjusted for a view
    // kind as its panels are (AdattaPannello on a panel of the box's size).
    void AdattaRettangoloDisegno(RettangoloDisegno& r, int vista);
    // The unit's one-piece height limit, mm, as the change of model gave it.
    int AltezzaMaxMonoblocco = 2600;
    // Values the fan kind sets (orientation flag, return fan, fan kind) and the rules here read.
    int Orientamento = 0;
    unsigned char VentilatoreRipresa = 0;
    int TipoVentilatore = 0;    // 3 changes the connection rule of a plenum after the fan
    int InvertiVentilatore = 0; // the fan is reversed (the symbol mirror rules read it)
    int TipoGrafico = 0;        // the fan's chart kind; 3: a chart given as a picture file
    // The layout flag the fan section's layout pass sets (the coil length
    // and spacer rules read it).
    unsigned char FlagLivello = 0;
    // The fan's two layout codes (3: a module junction of a fan group goes
    // before the fan, not after it).
    std::array<int, 2> CodiciLayout{0, 0};
    // What the production drawing's dimensions read of a section kind (0
    // or less: none; a kind that says nothing keeps them so): the outlet and
    // inlet flange lengths, the flange lengths on the first and second side,
    // the projection above the casing with its switch that makes it count as
    // 0, and the positions of its elements along its length, mm.
    double FlangiaUscita = 0, FlangiaIngresso = 0, FlangiaLato1 = 0, FlangiaLato2 = 0;
    double SporgenzaSopra = 0;
    unsigned char IgnoraSporgenzaSopra = 0;
    std::vector<double> PosizioniElementi;
    double GetSporgenzaSopra() const { return IgnoraSporgenzaSopra ? 0 : SporgenzaSopra; }

protected:
    // The value of a formula variable of another section (SEZSUCCACC names).
    CBaseSect* GetSezioneVicina() const;

private:
    bool prezzoLista(const std::vector<priceInfo>& list, const QString& prefix, bool showAlways, bool linkOwn,
                     CBaseSect* companion, COleCurrency& total);
    double evalTesto(const QString& text, bool* isFormula = nullptr);

    int m_lunghezzaIniziale = 0;   // the length the rows of [INFO LEN SEZIONI] start from
    int m_lunghezzaCalcolata = -1; // what LoadLunghezza last wrote
};

// A grid-based section kind: the data grid layout is "<type id>.ogl".
class CBaseSectGrid : public CBaseSect {
public:
    explicit CBaseSectGrid(int type);
    ~CBaseSectGrid() override = default;
    const char* GetRuntimeClass() const override { return "CBaseSectGrid"; }
    void GetEtichetta(int id, const QString& cell, QString& out) override; // 54
};

// The unit drawing's switches: to scale (each symbol's width is given as
// its box's right edge) and keep proportions (widths from the pictures).
// Start-up sets them off and on; a drawing caller sets them for one drawing
// and restores them.
struct SwitchSimboli {
    bool inScala = false;
    bool proporzioni = true;
};
SwitchSimboli& theSwitchSimboli();
// The drawings folder the section pictures are read from ("/" separators,
// trailing "/"; "disegni/" of the working folder until start-up sets it).
QString& theCartellaDisegni();
// The report folder the data-sheet layouts are read from ("/" separators,
// trailing "/"; "rpt/" of the working folder until start-up sets it).
QString& theCartellaReport();
// The picture a base section of the type loads ("" for a type without one).
QString NomeImmagineBase(int type);
// Lays the unit's symbols in rows: the lower deck from `left` along the
// given top and bottom, the upper deck above it (the return part of the
// upper deck drawn leftwards from the end of its run). Answers the union of
// the symbol boxes (empty for a unit without sections).
QRect DisegnaSimboliUnita(COffer& offer, CDC* dc, int left, int top, int bottom, bool draw);

// The inclined plate of a door leaf (or a sheet-only panel) in the plan
// view of the module: `lunghezza` long from x, `spessore` thick, lips at
// both ends (`labbro`, else the thickness), on the section at `posizione`'s
// layer (88, 99 and 1000: the unit's own, layer "int"). `piana` lays it
// flat, raised by 66.79 mm. A position without a section (other than the
// unit's) adds nothing, the group counter still counts; values that are not
// finite add nothing (logged).
void AddOggettoCadInclinato(COffer* unit, infoPannelliSezione* module, double x, double lunghezza,
                            int posizione, int lato, bool specchiata, bool vano, bool piana, double spessore,
                            bool rialzata, double labbro, bool apertaFine);

// True when the section's option 25006 has the value 25007 or its option
// 25009 the value 25010.
bool IsOpzioneAttiva(CBaseSect* section);

} // namespace zan
