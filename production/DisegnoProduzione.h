#pragma once
// The production drawing of the current unit, without its window: the
// drawing server's objects it holds (application, open drawings, the current
// drawing with its graphics and layers, the view bound to the window), the
// template it opens, and the drawing operations the unit and module drawings
// share: CAD object records, selections, double lines, texts, library
// blocks and dimensions. The window (production/views/ProduzioneDwgView)
// owns one and forwards its messages, commands and hints to it; tests and
// the headless run use it alone.
//
// Every server call checks its result: a failure throws CadErrore with the
// call and the server's text; a reference that is needed and missing throws
// the pointer error. The routine that catches it tells the user through the
// notifier (or the trace log where the routine traces).
#include "platform/cad/CadServer.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

class QPainter;

namespace zan {
namespace db {
class Database;
}

class COffer;
class CBaseSect;
class Profile;
struct infoOggettiCad;
struct infoDwg;
struct infoPannelliSezione;
struct CQuotaLamiera;
struct svilPann;

// A failed drawing-server call: the result code, the call and the server's text.
class CadErrore : public std::runtime_error {
public:
    // Code of a reference that is needed and missing.
    static constexpr long kPuntatore = 0x80004003L; // E_POINTER
    static constexpr long kChiamata = 0x80004005L;  // E_FAIL
    CadErrore(long codice, QString chiamata, QString descrizione);
    long codice;
    QString chiamata;    // the call that failed ("Layers.Item", ...)
    QString descrizione; // the server's text
    // " Error: <code> Msg: <call> Description: <text>", as the drawing
    // routines show it.
    QString Testo() const;
};

// The value of a call, or CadErrore.
template <class T> T Verifica(CadResult<T> r, const char* chiamata) {
    if (!r) throw CadErrore(CadErrore::kChiamata, QString::fromLatin1(chiamata), r.error());
    return std::move(*r);
}
void Verifica(const CadStatus& s, const char* chiamata);
// The object itself, or the pointer error when it is missing.
template <class P> P* Riferimento(P* p, const char* cosa) {
    if (!p) throw CadErrore(CadErrore::kPuntatore, QString::fromLatin1(cosa), QStringLiteral("E_POINTER"));
    return p;
}

// The text of a value holding a text; a value of any other type gives an
// empty text.
QString VariantToString(const CadValue& v);

// An extent box in drawing units: X minimum, X maximum, Y maximum, Y minimum.
using CadBox = std::array<double, 4>;
// True when both X values of `box` lie within the X range of `outer` and both
// its Y values within the Y range of `outer`, the bounds included.
bool IsBoxInside(const CadBox& box, const CadBox& outer);

// What the drawing reads of the program around it.
struct ContestoDisegno {
    // The current offer (none: nothing to draw).
    std::function<COffer*()> offerta;
    // The program's profile (folders "PATH"\"DWGPATH", "Path"\"DocPath",
    // options); none: the defaults.
    Profile* profile = nullptr;
    // The folder the relative drawing folder ("dwg\") is taken from: the
    // program's folder.
    QString cartellaProgramma;
    // This program's private folder of temporary drawings (the ".tcw" files
    // of the report pictures); made when first needed.
    QString cartellaTemporanea;
    // The document's dimension text height (0: not set yet); none: the
    // drawing keeps its own.
    double* altezzaTestoQuoteDoc = nullptr;
    // The rows of the block table (FILEDWG): block name -> library file and
    // layer. Unset: the machines database's table, read once.
    struct RigaBlocco {
        QString file, layer;
    };
    std::function<std::optional<RigaBlocco>(const QString& blocco)> trovaBlocco;
    // The server's version text (tests ask for "16.0"); empty: the server's own.
    QString versioneServer;
    // The composition of the unit drawing (view kind, origin); unset: the
    // drawing's own (DrawUnit).
    std::function<void(class CDisegnoProduzione&, int vista, double x, double y)> disegnaUnita;
    // Fills what the drawing reads of the unit (its modules with their
    // panels and the sections' drawing records) before every redraw; false
    // when the unit cannot be prepared (the user told). Unset: the modules
    // as they stand.
    std::function<bool(COffer&)> preparaUnita;
    // The preparation of the program: the unit split into its modules with
    // their panels, then the sections' records; a failure is told through
    // the notifier.
    static std::function<bool(COffer&)> PreparazioneUnita();
};

// A placement of texts: scale s about a source origin (sx, sy) to a target
// origin (ox, oy), when on.
struct TrasformazioneTesto {
    double scala = 1, ox = 0, oy = 0, sx = 0, sy = 0;
    bool attiva = false;
    QPointF Punto(QPointF p) const;
    int Altezza(int h) const;
};

// The program-wide drawing height (CalcAltezzaDisegno).
extern double theAltezzaDisegno;

class CDisegnoProduzione {
public:
    explicit CDisegnoProduzione(ContestoDisegno contesto);
    ~CDisegnoProduzione();
    CDisegnoProduzione(const CDisegnoProduzione&) = delete;
    CDisegnoProduzione& operator=(const CDisegnoProduzione&) = delete;

    ContestoDisegno& Contesto() { return m_ctx; }
    const ContestoDisegno& Contesto() const { return m_ctx; }
    COffer* Offerta() const { return m_ctx.offerta ? m_ctx.offerta() : nullptr; }
    // The drawing folder (profile "PATH"\"DWGPATH", default "dwg\") as a
    // local folder ending in "/", relative ones below the program's folder.
    QString CartellaDwg() const;

    // ---- state (the window's members) ----
    bool m_bDisegnoVideo = true; // screen-drawing flag
    std::unique_ptr<CadApplication> m_pApp;
    CadDoc* m_pDoc = nullptr; // current drawing
    CadDrawings* m_pDocs = nullptr;
    CadGraphics* m_pGraphics = nullptr;
    CadView* m_pView = nullptr;
    CadLayers* m_pLayers = nullptr;
    CadLayer* m_pLayerQuote = nullptr;   // "quote"
    CadLayer* m_pLayerProfili = nullptr; // "profili"
    double m_dOrigineX = 0, m_dOrigineY = 0;
    CadBlockDef* m_pCartiglioRef = nullptr;
    CadGraphic* m_pCartiglio = nullptr;
    int m_nModoEngine = 0;
    int m_nRigaTemplate = 0;
    double m_dAltezzaTesto = 40.0;
    bool m_bFoglioPannelli = false;
    bool m_bCartiglio = true;
    double m_dMargineCartiglioX = 0, m_dMargineCartiglioY = 0;
    double m_dZoom = 1.0;
    bool m_bPane = false;
    int m_nVista = 1;
    double m_dLavoro1 = 0, m_dLavoro2 = 0;
    bool m_bQuoteNascoste = false;
    bool m_bVisibileEsecutivo = true;
    bool m_bVisibilePannelli = true;
    bool m_bLavoro = false;
    bool m_bFiltroSovrapposti = true;
    int m_nDisegnoEsportato = -1;
    int m_nVistaHint = -1;
    bool m_bDisegnoCompleto = false;
    short m_nModuloSelezionato = -1;
    bool m_bImmagine = false; // picture flag
    CadDoc* m_pDocCaricato = nullptr;
    short m_nStampa = 0;
    // The drawing mode the weight texts read (1 and 3 show module weights).
    short m_nModoDisegno = 0;

    // ---- engine, refresh, redraw, layers, zoom (DwgVista.cpp) ----
    // Creates the server on first use and opens the template of the mode
    // (0 the product line's production template, other the empty one).
    bool StartCadEngine(int mode);
    // The template path StartCadEngine opens for a mode and product line.
    QString PercorsoTemplate(int mode, int productLine) const;
    // Message 1035: 0 when the engine cannot start, else 1.
    long OnRefreshDrawing();
    // The text height of a unit of n sections and that length, mm.
    static double AltezzaTesto(int sezioni, double lunghezza);
    // Command 32848 (a target: the window the new view is bound to).
    void OnRecreateDrawing(CadViewTarget* target);
    // Hint 1056/1057: view kind and drawing code (none: the current kind,
    // no full drawing, no title block).
    void OnRedraw(std::optional<int> vista, std::optional<int> codice, CadViewTarget* target);
    // Hint 1091: dimension-layer bookkeeping, then as 1056.
    void OnDimensionLayers(std::optional<int> vista, std::optional<int> codice, CadViewTarget* target);
    // Hint 1228.
    void OnShowHideDimensions();
    // Message 1082: true when the layer exists (its visibility inverted).
    bool OnLayerVisibility(int code);
    double CalcAltezzaDisegno();
    // Zoom steps: the next factor, and whether the view returns to its extents.
    struct PassoZoom {
        double fattore;
        bool estensione;
    };
    static PassoZoom ZoomOut(double fattore);
    static PassoZoom ZoomIn(double fattore);
    // Opens a drawing file (empty: this unit's temporary drawing) into the
    // loaded-drawing reference and shows it on the target.
    bool LoadDrawing(const QString& path, CadViewTarget* target);
    // The temporary drawing of a unit row in the private folder.
    QString FileTemporaneo(int idRiga) const;
    // The end of printing: closes this program's temporary drawings, opens
    // the template again when the current drawing was one of them.
    void OnEndPrinting();
    // The view fitted to the target's size, plan camera, extents.
    void FitViewToWindow();
    void RefreshCadView();
    bool IsNotPicture() const;
    // Binds a view of the current drawing on the target and fits it, when
    // no view is bound yet.
    void MostraDisegno(CadViewTarget* target);
    // Commands 32843 and 32858 on the bound view (nothing without one).
    void OnZoomOut();
    void OnZoomIn();
    // Renders the current drawing on the paper colour: the area the view shows into a window
    // rectangle, or the drawing's extents fitted into a printed rectangle
    // (the printing flag set). False when there is nothing to draw.
    bool DisegnaVista(QPainter& p, const QRectF& finestra) const;
    bool Print(QPainter& p, const QRectF& pagina);
    // Makes the server: unset, our own with the context's version text. A
    // CadErrore thrown is a server failure ("-1"), any other exception the
    // second kind ("-2"); none returned leaves the engine without a server.
    std::function<std::unique_ptr<CadApplication>()> m_creaServer;
    // Rebuilds the module dimension data for the section at the return split
    // (may be none) before a redraw; unset: the modules keep theirs.
    std::function<void(COffer&, CBaseSect* ripresa)> m_calcolaQuoteModuli;
    // The title block defined from the template after the engine start and
    // inserted after a redraw that asks for it; both do nothing until the
    // title block is built.
    void CreaBloccoCartiglio();
    void InserisciCartiglio();
    // The drawing the bound view belongs to (the current or the loaded one).
    CadDoc* DocVista() const { return m_pDocVista; }

    // ---- drawing primitives (DwgPrimitive.cpp) ----
    CadGraphic* DrawCadObject(const infoOggettiCad& record, double ox, double oy);
    void SelectLayerGraphics(double leftX, double rightX, double topY, double bottomY, bool mirror,
                             int idSection, bool textsOnly);
    void MoveSelection(double dx, double dy, CadSelection* selection = nullptr);
    void MirrorSelection(bool leftRight);
    // A section's drawing rectangle, from a group or from the values given.
    void SetSectionRect(CadGraphic* group, int position, double x, double y, double x2, double y2, double ox,
                        double oy);
    QPointF GetOrigineLamiera(QPointF base, CadGraphic* g, int firstKind, int secondKind, double thickness,
                              const CQuotaLamiera& part);
    // The structure layers the selection keeps.
    static const std::vector<QString>& LayerStruttura();
    // The graphics of the current drawing; the pointer error without one.
    CadGraphics& GetGraphics();
    // The layers of the current drawing; none without a drawing.
    CadLayers* GetLayers();
    // The layer of that name (compared without case) of the current drawing;
    // none when the drawing lacks it (the caller reports "Problema con layer
    // %s"); the pointer error when there are no layers to ask.
    CadLayer* GetLayer(const QString& name);

    // ---- drawing utilities (DwgUtilita.cpp) ----
    CadGraphic* AddDoppiaLinea(double x1, double y1, double x2, double y2, double width,
                               const QString& layer);
    void SetPenColor(CadGraphic* g, int value);
    CadGraphic* AddTesto(double x, double y, double o1, double o2, double o3, int o4, const QString& text,
                         int height, const TrasformazioneTesto& t = {});
    CadGraphic* AddTestoPannello(double x, double y, double o1, double o2, double o3, int o4,
                                 const QString& text);
    void DrawTestiPannelli(int face, double faceOffset);
    void DrawFacciata(int face, double faceOffset);
    QString GetTestoPeso(const infoPannelliSezione& module) const;
    void ShowDimensionLayers();
    static QString GetLayerProfiliOmega() { return QStringLiteral("PROFILIOMEGA"); }
    bool MostraVanoTecnicoInVista(int vista) const;
    double GetLunghezzaLinea() const;
    bool HasModuloSelezionato() const { return false; }
    void DrawFoglioModulo(double x, double y);
    // The faces of one module on a sheet of its own, from (x, y).
    void DrawFacciateModulo(double x, double y);

    // ---- block definitions and library blocks (DwgBlocchi.cpp) ----
    // The definition of a block in the current drawing: the one there, or a
    // copy of the library drawing's (with the layers it needs); none when
    // neither has it or the copy failed (told or traced).
    CadBlockDef* GetBloccoDaLibreria(const QString& name, const QString& libraryPath);
    // Whether a graphic of a library block is copied (blocks named "A01..."
    // leave out polylines, splines, insertions and short lines); may round
    // an arc's start angle to 0.
    bool IsGraficaCopiabile(CadGraphic* g, const QString& blockName);
    // Whether an arc's start angle s is taken as 0: just off 0 and just
    // short of the finish angle f.
    static bool IsAngoloInizialeDaAzzerare(double s, double f);
    // The file a drawing path names on this machine: the path itself when
    // it exists, else for a ".dwg" name the ".dxf" beside it; empty when
    // neither exists. The library blocks and the templates open through it.
    static QString FileDisegnoEsistente(const QString& path);
    // The block table's row of a block: false (both empty) when none.
    bool FindBlockFile(const QString& name, QString& file, QString& layer);
    struct Inserimento {
        QString blocco;
        double x = 0, y = 0, z = 0, sx = 1, sy = 1, sz = 1, rotazione = 0;
        QString layer, file;
    };
    CadGraphic* InsertBlock(const Inserimento& ins);
    CadGraphic* InsertBlockAnchored(const Inserimento& ins, int anchor);
    CadGraphic* InsertRecordBlock(infoDwg& record, double x, double y, const QString& layer,
                                  const infoPannelliSezione& module, int index, std::vector<infoDwg>& list);
    void InsertStructureBlocks(double leftX, double rightX, double y, int count, int vista);

    // ---- dimensions and section labels (DwgQuote.cpp) ----
    CadGraphic* AddQuotaOrizzontale(double x1, double y1, double x2, double y2, int side, double,
                                    const QString& layer, const QString& prefix = {},
                                    const QString& suffix = {}, double = 0, int = 0);
    CadGraphic* AddQuotaVerticale(double x1, double y1, double x2, double y2, int side, double,
                                  const QString& layer);
    CadGraphic* AddQuotaRichiamo(double x1, double y1, double x2, double y2, const QString& text,
                                 double arrowSize, short arrowKind, const QString& layer);
    void ApplicaStileQuota(CadGraphic& dimension);
    void DrawEtichetteSezioni(double startX, double returnX, double stackOffset);
    // Set: DrawEtichetteSezioni numbers the sections as its labels would
    // (the title block lists the numbered ones) without drawing a label.
    bool m_bSoloNumeriEtichette = false;

    // ---- title block, section blocks and accessory lines (DwgCartiglio.cpp) ----
    // The margins of the title block the fitting keeps free: the section
    // list's width and the bottom table's height.
    double m_dLarghezzaRiservata = 1230.0, m_dAltezzaRiservata = 100.0;
    // The rows of [CARTIGLIO] for a section type, as the query orders them
    // (none: the query failed); unset: the machines database.
    std::function<std::optional<std::vector<QString>>(int tipo)> m_righeCartiglio;
    // Fills the title block exploded into the group and lists the unit's
    // sections beside it (not for a picture).
    void CompilaCartiglio(CadGraphic* gruppo, CadGraphic* cartiglio);
    // Explodes an inserted block into the group and fills its texts: the
    // accessory token, the section's (or without one the offer's) values
    // and labels.
    void CompilaAttributiBlocco(CadGraphic* blocco, CBaseSect* sezione, CadGraphic* gruppo,
                                const QString& accessorio);
    // The accessory lines of one text, stacked from the running position.
    void InserisciBloccoAccessori(CBaseSect* sezione, const QString& testo, CadGraphic* gruppo, double* y,
                                  double* x, double cima);
    // A text cut at blanks into lines of at most the width; at most five,
    // the fifth ending in "..." when text is left over.
    static QStringList RigheAccessorio(const QString& testo, int larghezza = 122);
    // The rows of [CARTIGLIO] for a section type in a machines database, as
    // the listing reads them (highest order first); none when the query fails.
    static std::optional<std::vector<QString>> LeggiRigheCartiglio(const db::Database& macchine, int tipo);
    // The text a token of a block text stands for (empty: the text stays).
    QString TestoToken(const QString& testo, CBaseSect* sezione, const QString& accessorio);

    // ---- drawing files, save as DWG or DXF (DwgFile.cpp) ----
    // The drawing's file name before its extension and before cleaning: the
    // panel sheet, the full drawing, or one view kind (0 gives "A").
    static QString NomeDisegno(bool foglioPannelli, bool completo, int vista, const QString& codiceOfferta,
                               int anno, int numero, const QString& riferimento, int idRiga);
    // The name the save-as offers: the current offer's and unit row's values
    // in the name above, made a file name, trimmed, with ".dwg".
    QString NomeDisegnoProposto() const;
    // Command 32845: asks the server's save-file request for a name and
    // saves the current drawing under it. A DWG name is written as DXF 2000
    // under the same base name with ".dxf", and the user is told so. False on
    // a cancel or a failure (told through the notifier).
    bool OnSaveDrawingAs();
    // Saves the current drawing under the path; the number checks an open
    // drawing (the number itself, or less 1000 above 1000: that drawing is
    // closed afterwards). False when nothing was saved (the user told).
    bool SaveDrawingFile(const QString& path, int numero);
    // The file version of the drawing and the export options of the
    // application, set before a DWG or DXF name is saved.
    void ImpostaFormatoDxf();
    // The save-file request OnSaveDrawingAs installs on the server before it
    // asks (the window's file dialog); unset: the server's own hook.
    CadApplication::SaveFileHook m_richiestaNomeFile;
    // Message 1092: saves the current drawing without asking. Code 999 or
    // 888: the unit's named drawing in the offer's drawings folder below the
    // documents folder (in test mode, below the test output folder); any
    // other code: this program's temporary drawing of the unit row. The
    // offer's forced path, when its switch is on, wins over both. Always 1;
    // failures are told through the notifier.
    long OnSaveDwg(long codice);
    // The path OnSaveDwg last wrote; empty when it wrote nothing.
    QString m_strFileSalvato;
    // The capital letters of a unit's position (1 A, 26 Z, 27 AA, 53 AAA).
    static QString LettereUnita(int posizione);
    // The documents folder (profile "Path"\"DocPath") as a local folder
    // ending in "/", relative ones below the program's folder.
    QString CartellaDocumenti() const;

    // ---- composition of the unit drawing (DwgComposizione.cpp) ----
    // One view of the unit with its dimensions (and the captions of the
    // plans); 4.
    int DrawUnit(int vista, double x, double y);
    // The X offsets of the first and of the second air line.
    std::pair<double, double> GetLineOffsets();
    // The modules of one view.
    void DrawUnitView(int vista, double y0, bool soloTelaio, double origineY, double dx, double dy);
    // The vertical position of the plan the full drawing adds below the view.
    double PosizionePiantaCompleta();
    // The view kind drawn for the kind asked: with the turned drawing the
    // elevations and the plans change places (1 and 4, 3 and 5).
    static int VistaScambiata(const COffer& o, int vista);
    // One step of a unit view as the composition makes it: a module frame
    // ('F': from a to b, drawn height h, at y), a face ('P': face, pass, start
    // a, rotation h, y offset y), structure blocks ('B': from a to b at y) or
    // a face of a face sheet ('S': view kind, offset y),
    // with the module index and the view kind passed on.
    struct PassoComposizione {
        char cosa = 'F';
        int modulo = -1, vista = 0, faccia = -1, passata = 0;
        double a = 0, b = 0, h = 0, y = 0;
        bool soloTelaio = false, senzaOmega = false;
    };
    // Told of every step before it is drawn (tests); unset in production.
    std::function<void(const PassoComposizione&)> m_osservaComposizione;

    // ---- module frames, openings and face sheets (DwgTelaio.cpp) ----
    void DrawModuleFrame(double destra, double altezza, double sinistra, infoPannelliSezione& modulo,
                         double y, int vista, bool senzaBlocchi, bool soloTelaio, bool senzaOmega,
                         bool aperture, double dx, double dy);
    // The opening symbols of the module's panels on the wall of the view.
    void DrawCutOuts(const infoPannelliSezione& modulo, double x, double y, int vista);
    // Command 32842: the faces of the whole unit side by side.
    void OnDrawPanelSheet();
    // Sends a document hint to all views (the module sheet's 1106); unset: nothing.
    std::function<void(int hint)> m_avvisaViste;

    // ---- module structure drawing (DwgStruttura.cpp) ----
    // The module's drawing records and CAD object records of one view.
    void DrawOggettiModulo(infoPannelliSezione& modulo, double ym, double xm, double, bool soloMarcati,
                           short vista, double);

    // ---- base-frame outline (DwgBasamento.cpp) ----
    bool HasProfiliBasamento() const;
    // One outline piece; lato < 0 no right leg, > 0 no left leg.
    void DrawProfiloBasamento(double x, double lunghezza, double y, int, short lato);
    void DrawProfiliBasamento(int vista, double x0);

    // ---- module dimensioning (DwgQuoteModulo.cpp) ----
    void QuotaModulo(double x1, double h, double x0, infoPannelliSezione& modulo, double y0, int vista,
                     double, double, bool sopra, double, double, double base);
    // The dimension base line the module chain leaves (the unit dimensions read it).
    double m_dLineaBaseQuote = 0;

    // ---- unit dimensioning of a view (DwgQuoteVista.cpp) ----
    void QuotaVista(double x, double y, short vista);

    // ---- wall panels, omegas and panel dimensions (DwgPannelli.cpp) ----
    // One face of a module: passata 1 the omegas and joint lines at the
    // panel boundaries, 0 those of the inner elements and the chain of panel
    // dimensions along the face.
    void DrawPannelliParete(int w, unsigned char passata, double x0, infoPannelliSezione& modulo,
                            double angolo, double y, int vista, double x2, double y2);
    // The omega block's name without a unit at hand: the profile size (-1:
    // none, taken as 0), the unit's panel-thickness code and, in the last
    // value, the unit's profile series; the product line is the program's.
    static QString GetNomeBloccoOmega(int faccia, int tipo, double profilo, int spessore, short);
    // "OM<a><b>", b 25 (45 for a 60 profile unless the thickness code is 1),
    // "TT" for series 6 and 7, then "QZA" in product line 2.
    static QString ComponiNomeBloccoOmega(int profilo, int spessore, int serie, int linea);
    // The omega block's name for the current unit: the profile size given,
    // or the unit's when it is -1.
    QString NomeBloccoOmega(double profilo) const;

    // ---- picking a module and a panel (DwgPick.cpp) ----
    // The module and the panel of face `vista` (view kinds 0 to 5, face
    // letter 'A' + vista) under a point of the bound view's window, in
    // pixels: sets m_nModuloSelezionato and the offer's ModuloScelto (-1
    // none) and the offer's PannelloSelezionato (-1 none, -2 and -3 the fan panels at the unit's
    // start and end); a copy of the panel picked, none otherwise. Nothing
    // without the bound view or the offer.
    std::unique_ptr<svilPann> PickPannello(QPointF finestra, int vista);
    // The same from the point in drawing units.
    std::unique_ptr<svilPann> PickPannelloDisegno(QPointF disegno, int vista);

    // ---- sheet-metal flat development (DwgLamiera.cpp) ----
    // The layers of the flat development: the outline, and the holes (round
    // holes and four-sided slots), apart so that a cutting program takes them.
    static const QString kLayerSviluppo, kLayerFori;
    // One row of [FORI PER LAMIERE]: formulas of the first hole (X, Y), the
    // pitch (0 no series, below 0 the largest pitch), the size, the count,
    // the end of the series (X, Y), the height of a slot and the condition
    // (empty: always); the series along X (0) or Y, the kind (1 round, 2
    // four-sided) and the reference codes of X and Y.
    struct RigaForo {
        QString x, y, passo, misura, numero, fineX, fineY, altezza, condizione;
        int direzione = 0, tipo = 1, rifX = 0, rifY = 0;
    };
    // The rows of a part code in a machines database, as the query returns
    // them; none when the query fails.
    static std::optional<std::vector<RigaForo>> LeggiForiLamiera(const db::Database& macchine,
                                                                 const QString& codice);
    // The rows of a part code (none: the query failed); unset: the machines database.
    std::function<std::optional<std::vector<RigaForo>>(const QString& codice)> m_righeForiLamiera;
    // The outline's corners from (0, 0), one per step that moves, for the
    // dimension values (at least 15; the missing insets count as 0) and the
    // bend allowance; the last corner is the start again. A step whose value
    // is 0 or less does not move, and that value counts as 0 wherever it is
    // taken off, so the outline always closes.
    static std::vector<QPointF> ContornoSviluppo(const std::vector<double>& valori, double piega);
    // One hole: its centre, width (a round hole's diameter) and height.
    struct ForoLamiera {
        QPointF centro;
        double larghezza = 0, altezza = 0;
        bool tondo = true;
        bool operator==(const ForoLamiera&) const = default;
    };
    // The start and end of a hole series from their values and reference
    // codes (the sheet origin of the part).
    using OrigineForo = std::function<QPointF(QPointF valori, int rifX, int rifY)>;
    // The holes of a series along X or Y, the first at the start. Pitch 0:
    // one hole at the start (holes on one spot are one cut); below 0: 1 +
    // the whole number of |pitch| in the length equal gaps from start to
    // end; above 0: that pitch from the start towards the end, as many as fit.
    static std::vector<ForoLamiera> SerieFori(QPointF inizio, QPointF fine, double passo, bool lungoY,
                                              bool tondo, double misura, double altezza);
    // Item data of the sheet-metal pane: picks the part (a section's, the
    // unit's or a module's by its index, a panel skin's the first of the
    // list, a drip-tray piece's by its index) and draws it.
    void DrawSviluppoLamiera(long itemData);
    // Replaces the drawing with the flat development of the part; false
    // when nothing was drawn (the user told why).
    bool DisegnaSviluppoLamiera(const CQuotaLamiera& parte);

    // ---- context menu of the drawing (DwgMenu.cpp) ----
    // One line of the drawing's popup: its command (0: a separator), its
    // text and whether it can be chosen.
    struct VoceMenuDisegno {
        int comando = 0;
        QString testo;
        bool attivo = false;
    };
    // The hint a command of the popup sends to the views (no payload); 0 for
    // the lines that send none (the caption, 40013, 32899, separators).
    static long HintComandoMenu(int comando);
    // The enabling rule of a command of the popup on the offer's selected
    // module (ModuloScelto) and panel (PannelloSelezionato) of face `faccia`:
    // enabled, disabled, or none when the rule leaves the line as it is.
    static std::optional<bool> StatoComandoMenu(const COffer& offerta, int faccia, int comando);
    // The popup's lines for what a pick gave (the panel, or none with the
    // offer's selection as the pick left it), in the current view kind's
    // face: none when nothing was picked and no panel is selected. A line
    // whose rule leaves it as it is stays enabled; 32899 is left enabled
    // for the main window's own rule.
    std::optional<std::vector<VoceMenuDisegno>> VociMenuContestuale(const svilPann* scelto) const;
    // Picks at the window point in the current view kind and gives the
    // popup's lines (none: no popup).
    std::optional<std::vector<VoceMenuDisegno>> MenuContestuale(QPointF finestra);
    // A caption format filled with four numbers in turn (the conversions of
    // a real, an integer or a text each take the next one; a format with
    // fewer shows fewer, one with more leaves the others empty).
    static QString FormatoQuattroNumeri(const QString& formato, double a, double b, double c, double d);

private:
    ContestoDisegno m_ctx;
    double m_dAltezzaTestoQuoteProprio = 0; // when the context gives none
    double& AltezzaTestoQuoteDoc();

    // ---- private of DwgVista.cpp ----
    QString m_strTemplateAperto; // the template path the current drawing was opened by
    CadDoc* m_pDocVista = nullptr;
    // Drops the references into the current drawing (it is closed or gone).
    void LasciaDisegno();
    void ChiudiDisegno(CadDoc* d);
    void VistaSu(CadDoc* d, CadViewTarget* target);

    // ---- private of DwgPrimitive.cpp ----

    // ---- private of DwgUtilita.cpp ----

    // ---- private of DwgBlocchi.cpp ----
    // The block table as read once (when the context gives no lookup).
    struct RigaFileDwg {
        QString blocco, file, layer;
    };
    std::optional<std::vector<RigaFileDwg>> m_righeFileDwg;
    // A library failure shown, or traced while the offer runs as a test.
    void SegnalaLibreria(const QString& testo);
    // The steps the insertions share: the library file (from the table
    // when none is given, which also gives the layer) and the block's
    // definition in the drawing; false after telling the user.
    bool PreparaBlocco(const QString& blocco, QString file, QString& layer);
    // The definitions of the blocks a copied graphic inserts, brought from
    // the library into the drawing; false when one cannot be had.
    bool PortaBlocchiInseriti(const CadGraphic& g, const QString& libraryPath);
    // The library blocks being copied, outermost first.
    std::vector<QString> m_blocchiInCopia;

    // ---- private of DwgQuote.cpp ----

    // ---- private of DwgCartiglio.cpp ----
    // The rows of [CARTIGLIO] for a section type (empty when none or the query fails).
    std::vector<QString> RigheCartiglio(int tipo);
    // Inserts a library block of the section list at the running position,
    // in a new column when it would reach 20 below the title block's top.
    CadGraphic* InserisciVoce(const QString& blocco, double* y, double* x, double cima);

    // ---- private of DwgFile.cpp ----
    // Saves the current drawing under the name; tells the user of a failure
    // and of a DWG name written as DXF. The path written, empty on failure.
    QString SalvaDisegnoCorrente(const QString& nome, bool avvisaDxf = true);

    // ---- private of DwgComposizione.cpp ----
    // Set while a face sheet draws its unit view (no second plan drawing).
    bool m_bFacciataInCorso = false;
    // Set while the second plan drawing of a module draws its frame: the
    // module's own dimensions are the main drawing's, not drawn twice.
    bool m_bSenzaQuoteModulo = false;
    // The frame, faces and blocks of one module, told to the observer first.
    void TelaioComposizione(int modulo, double da, double a, double h, double y, int vista, bool soloTelaio,
                            bool senzaOmega, double dx, double dy);
    void FacciaComposizione(int modulo, int faccia, int passata, double x0, double angolo, double y,
                            int vista, double dx, double dy);
    void BlocchiComposizione(int modulo, double da, double a, double y, int vista);

    // ---- private of DwgTelaio.cpp ----
    // A corner or profile block on "Struttura" with its lower-left corner at
    // (x, y), then mirrored alone: specchio 1 left-right, -1 top-bottom.
    void InserisciAngolo(const QString& blocco, double x, double y, double rotazione, int specchio);
    // A line on the layer "profili".
    CadGraphic* AddLineaProfili(double x1, double y1, double x2, double y2);
    // The opening symbol of a W x H opening filling it from (x, y).
    void InserisciSquarcio(double x, double y, double W, double H);

    // ---- private of DwgStruttura.cpp ----
    // Moves the selection along the unit so that its centre lands on the
    // abscissa (nothing without width), then clears it; whether it moved.
    bool SpostaSelezioneVerso(double centro);
    // Drops from the selection the frame's graphics (profiles, panel
    // dimensions, omega symbols) not marked with the section's position.
    void EscludiGraficheTelaio(int posizione);
    // Each section's symbols of the module centred on the section's length.
    void CentraSimboliSezioni(infoPannelliSezione& modulo, double ym, short vista);
    // A module of a split unit centred on its own length.
    void AllineaModulo(infoPannelliSezione& modulo, double ym, double xm, short vista);

    // ---- private of DwgBasamento.cpp ----

    // ---- private of DwgQuoteModulo.cpp ----

    // ---- private of DwgQuoteVista.cpp ----

    // ---- private of DwgPannelli.cpp ----
    // The body of DrawPannelliParete; a server failure leaves it by CadErrore.
    void DisegnaPannelliParete(int w, unsigned char passata, double x0, infoPannelliSezione& modulo,
                               double angolo, double y, int vista, double x2, double y2);

    // ---- private of DwgPick.cpp ----
    // The fan panel at an end of the unit when no panel of the face is hit.
    void PickPannelloVentilatore(int vista, bool sopra);

    // ---- private of DwgLamiera.cpp ----
    // The holes of the part's rows, all formulas evaluated first; none (the
    // user told, naming the part) when a formula does not evaluate.
    std::optional<std::vector<ForoLamiera>> ForiParte(const CQuotaLamiera& parte, double piega,
                                                      const std::vector<RigaForo>& righe);
};

// The lock the adding of a block definition holds.
std::mutex& BloccoMutex();

} // namespace zan
