#pragma once
// CCamereMiscela: the unit's damper boxes (section types 6, 7 and 8), the
// sections through which outdoor air enters, return air is recirculated or
// exhaust air leaves the unit.
//
//   type 6  single-damper box: its own damper
//   type 7  two-damper mixing box: its own damper (outdoor air) and the
//           damper of Camera2 (return air, a type-8 box without linked boxes)
//   type 8  three-damper mixing box: its own damper (exhaust), the damper of
//           Camera2 (recirculation, a type-28 box) and of Camera3 (outdoor
//           air, a type-8 box without linked boxes)
//
// The linked boxes are boxes of their own, owned by the box of the unit's
// section list: each keeps its option map, its damper record and its row.
// Dampers are numbered 1 (the box), 2 (Camera2) and 3 (Camera3).
//
// The damper record's lists (SectionRecords.h) are read through the names
// below: the start along the section POSX, the end of the damper's space
// along the section DIMX, the offset across the carrying wall POSY, the
// size of that wall across DIMY, the arrangement code (1 or 3) TIPOY and
// the drawing rectangle `apertura`; an opening without blades is the
// carrying box's SerrandaVicina.
//
// The operations live in:
//   CamereMiscela.cpp   construction, options, variables, machine change,
//                       validity, the SEZIONE_CAMEREMISCELA rows
//   CamereGeometria.cpp damper calls, lengths, heights, doors, module
//                       split, ranges, base frame
//   CamereDisegno.cpp   symbol and module drawing
//   CamerePannelli.cpp  damper openings in the panels, structure components
//   CamerePrezzi.cpp    price items, labour, component rows, worksheet cells
//   CamereTesti.cpp     value tokens, short descriptions, tender text
#include "casing/ErpData.h"
#include "casing/EuroventClass.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/KindRows.h"
#include "sections/framework/ViewServices.h"

#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

namespace zan {

// Option ids and the value ids the box's rules test.
namespace opzcam {
// The box's own damper (types 6 and 7).
inline constexpr int ModelloSerranda = 21; // 52 opening, 544 internal, 51 counts with 544 for sound
inline constexpr int Griglia = 22;         // 53 rain grille, 54 none
inline constexpr int Giunto = 23;          // 55 flexible connection, 56 none
inline constexpr int Comando = 24;         // 57 manual, 58 actuator
inline constexpr int Posizione = 26;       // 61 top, 62 side, 63 front, 473 side opposite, 9999 like 61
// The same id under a name that the section's own Posizione does not hide.
inline constexpr int PosizioneSerranda = 26;
inline constexpr int Materiale = 27; // 64 galvanised, 65 aluminium
// The damper of a linked box and of a type-8 box itself.
inline constexpr int ModelloSerrandaL = 37;   // 535 opening, 546 internal, 534 counts with 546
inline constexpr int GrigliaL = 38;           // 87 rain grille
inline constexpr int GiuntoL = 39;            // 89 flexible connection
inline constexpr int PosizioneL = 41;         // 93 top, 94 side, 229 front, 474 side opposite
inline constexpr int MaterialeL = 42;         // 95 galvanised, 96 aluminium
inline constexpr int Ricircolo = 43;          // 537 recirculation damper fitted, 538 not
inline constexpr int MaterialeRicircolo = 45; // 101 galvanised, 102 aluminium
inline constexpr int ComandoL = 125;          // 326 manual, 327 actuator
inline constexpr int ComandoRicircolo = 126;  // 328 manual, 329 actuator

inline constexpr int Apertura = 52, Interna = 544, Interna51 = 51;
inline constexpr int GrigliaSi = 53, GrigliaNo = 54, GiuntoSi = 55, GiuntoNo = 56;
inline constexpr int ComandoManuale = 57, Servocomando = 58;
inline constexpr int Sopra = 61, Lato = 62, Fronte = 63, LatoOpposto = 473, SopraVecchio = 9999;
inline constexpr int Zincata = 64, Alluminio = 65;
inline constexpr int AperturaL = 535, InternaL = 546, Interna534 = 534;
inline constexpr int GrigliaLSi = 87, GiuntoLSi = 89;
inline constexpr int SopraL = 93, LatoL = 94, FronteL = 229, LatoOppostoL = 474;
inline constexpr int ZincataL = 95, AlluminioL = 96;
inline constexpr int RicircoloSi = 537, RicircoloNo = 538;
} // namespace opzcam

class CCamereMiscela : public CBaseSectGrid,
                       public IServiziVista,
                       public IDatiEuroventMiscela,
                       public IPortataSezioneErP {
public:
    // A box of the type; with linked set a type-7 or type-8 box makes its
    // linked boxes (the unit's add functions), clear for a linked box.
    CCamereMiscela(int type, bool linked);
    ~CCamereMiscela() override;
    const char* GetRuntimeClass() const override { return "CCamereMiscela"; }

    // ---- The damper record's lists under their names --------------------------------
    static std::vector<double>& QuoteInizio(infoSerranda& s) { return s.POSX; }
    static std::vector<double>& QuoteFine(infoSerranda& s) { return s.DIMX; }
    static std::vector<double>& QuoteLaterali(infoSerranda& s) { return s.POSY; }
    static std::vector<double>& QuoteRiferimento(infoSerranda& s) { return s.DIMY; }
    static const std::vector<double>& QuoteInizio(const infoSerranda& s) { return s.POSX; }
    static const std::vector<double>& QuoteFine(const infoSerranda& s) { return s.DIMX; }
    static const std::vector<double>& QuoteLaterali(const infoSerranda& s) { return s.POSY; }
    static const std::vector<double>& QuoteRiferimento(const infoSerranda& s) { return s.DIMY; }
    // The first value of a list, 0 for an empty list.
    static double Primo(const std::vector<double>& v) { return v.empty() ? 0.0 : v.front(); }
    static int& Disposizione(infoSerranda& s) { return s.TIPOY; }
    // The damper is an opening without blades: the sizing marked it so, or
    // the box's damper-kind option says so (52, 69, 535, 316, 541).
    bool IsApertura() const;

    // ---- Linked boxes ---------------------------------------------------------------
    // The box that carries damper n (1 the box, 2 Camera2, 3 Camera3), null
    // when missing or for another n.
    CCamereMiscela* GetCamera(int n) const;
    // The unit's stacked flag (check box 1163 of the box's form).
    void SetVerticale(bool verticale);

    // ---- Overrides of the base section (slot order) -----------------------------------
    void SetOnTop(bool onTop) override;                                                               // 8
    bool CanSplitModulo(double length, int level) override;                                           // 20
    void LoadAttenuazione(double key, double add) override;                                           // 28
    void UpdateImmagine(int optionId, int valueId) override;                                          // 30
    bool BuildDisegnoModulo(infoPannelliSezione* module) override;                                    // 34
    int DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) override;                         // 44
    void SetMacchina(int machineId) override;                                                         // 45
    int GetLunghezzaPianoA() const override;                                                          // 46
    int GetLunghezzaPianoB() const override;                                                          // 47
    int GetSpessoreExtra() override;                                                                  // 48
    void GetDescrizioneBreve(QStringList& lines) override;                                            // 52
    void GetEtichetta(int id, const QString& cell, QString& out) override;                            // 54
    void GetDescrizioneTecnica(int id, const QString& cell, QString& out) override;                   // 55
    void GetTestoLamiere(CCoreGrid* grid) override;                                                   // 60
    void FillDatiComponenti(CCoreGrid* grid) override;                                                // 61
    void AdattaGeometria(double b, double h, bool keepOffsets) override;                              // 72
    int GetLunghezza() override;                                                                      // 78
    int GetPercentualeExtra() const override;                                                         // 80
    int GetAttributoMaxBatterie() override;                                                           // 81
    int GetAltezza() override;                                                                        // 82
    bool IsValida() override;                                                                         // 83
    bool LoadSezione(db::Recordset& rowset, int ignored, int sectionRowId) override;                  // 88
    bool SaveSezione(int unitRowId, int sectionRowId, int index, CDBCmdBase& command) override;       // 89
    double GetAltezzaSpeciale() const override;                                                       // 92
    double GetLunghezzaReale() override;                                                              // 93
    double GetVariabile(const QString& name) override;                                                // 95
    double GetLarghezzaSpeciale() const override;                                                     // 104
    void OnCodiceDiBa(Worksheet* foglio) override;                                                    // 105
    CBaseSect* GetOffsetDisegno(int n) const override;                                                // 114
    bool IsPortaRichiesta(bool flag) override;                                                        // 115
    int BuildPannelli(infoPannelliSezione* module) override;                                          // 116
    void AdattaPannello(svilPann& panel, int kind) override;                                          // 141
    short GetTipoBasamento() override;                                                                // 154
    bool CheckModello(const QString& name) override;                                                  // 157
    double GetQuotaPorta(infoPannelliSezione* module) override;                                       // 171
    bool IsPortaSempre() const override { return true; }                                              // 174
    void GetPuntoAttacco(AttachPoint& out, int n) override;                                           // 197
    void GetRangeModulo(ModuleRange& out, int mode, int side) override;                               // 198
    QString GetCodiceExtra(int n) const override;                                                     // 205
    bool CalcManiglie(bool flag) override;                                                            // 253
    void BuildComponentiStruttura(infoPannelliSezione* module) override;                              // 254
    bool FillSchedaTecnica(CDocumentoCapitolato* documento, CDocumentoWord* word, int tipo) override; // 256
    double GetOre() override;                // the labour hours with those of the linked boxes
    void BuildPrezziPorte() override;        // 263
    void BuildPrezzi() override;             // 264
    int GetValoreFlag(int v) const override; // 269
    CBaseSect* GetParteSerranda(int n) const override;

    // Whether the box is asked about its own Camera2 (a type-8 box only).
    bool CheckModelloSezione(const CBaseSect* s) const;

    // ---- IServiziVista -----------------------------------------------------------------
    double GetPortataCamera() const override { return Portata; }
    void SetPortataCamera(double portata) override;
    CBaseSect* GetPrimaSottosezione() const override;
    CBaseSect* GetSecondaSottosezione() const override;
    CBaseSect* GetCameraMadre() const override;
    int GetRuoloCamera() const override;
    void SetRuoloCamera(int) override {}
    bool GetFlagRidisegno() const override { return FlagRidisegno; }

    // ---- IDatiEuroventMiscela, IPortataSezioneErP ----------------------------------------
    bool GetPortataMiscelaCollegata(double& portata) const override;
    double GetPortataAria() const override { return Portata; }

    // ---- Damper calculation (CamereGeometria.cpp) ------------------------------------
    // One pass of the damper calls: 0 sizes, 1 selects and places.
    void CalcSerrandeCamera(bool pass);

    // ---- Symbol and module drawing (CamereDisegno.cpp) ---------------------------------
    void DisegnaAccessoriFrontali(const QRect& rect, CDC* dc, CCamereMiscela* box, bool interna,
                                  bool apertura, bool giunto, bool griglia, bool cuffiaGriglia);
    void AddSerrandaModulo(CCamereMiscela* box, infoPannelliSezione* module);
    void AddSerrandaModuloLinkata(CCamereMiscela* box, infoPannelliSezione* module, double offsetAlong,
                                  double offsetAcross);
    void AddQuotaModulo(double x1, double x2, double y, double y2, int mode, CBaseSect* S,
                        infoPannelliSezione* module);

    // ---- Panels and structure (CamerePannelli.cpp) -------------------------------------
    void ApriPannelliSerranda(infoPannelliSezione* module, int valore26, CCamereMiscela* box);
    void ApriPannelliSerrandaLinkata(infoPannelliSezione* module, int valore41, CCamereMiscela* box);
    void AddOmegaSerrandaModulo(infoPannelliSezione* module, CCamereMiscela* box);
    void AddOmegaSerrandaModuloLinkata(infoPannelliSezione* module, CCamereMiscela* box);
    void AddOmegaSerrandaVerticale(infoPannelliSezione* module, CCamereMiscela* box);

    // ---- Prices and component rows (CamerePrezzi.cpp) ----------------------------------
    void AddPrezziSerranda(CCamereMiscela* box, const std::vector<priceInfo>& saved);
    void AddPrezziGiuntoGriglia(CCamereMiscela* section, const std::vector<priceInfo>& saved);
    void FillAccessoriSerranda(CCamereMiscela* section, CCoreGrid* grid, int& row);
    void FillAccessoriCamera(CCamereMiscela* section, CCoreGrid* grid, int& row);

    // ---- Persistence ---------------------------------------------------------------
    static const KindRowTable<CCamereMiscela>& TabellaRiga();

    // ---- Fields ---------------------------------------------------------------------
    int PareteSerranda = 1;                     // the module wall carrying the damper opening (0-5)
    double Portata = 0;                         // air flow through the box, m3/h
    std::unique_ptr<CCamereMiscela> Camera2;    // first linked box
    std::unique_ptr<CCamereMiscela> Camera3;    // second linked box
    CCamereMiscela* CameraPrincipale = nullptr; // the box owning a linked box
    // The four [SERRANDE] texts of the current machine (product line 2):
    // SERR_FRONTALE, SERR_SUPERIORE, SERR_RIC_3SERR, SERR_LATERALE.
    std::array<QString, 4> InfoSerrandeJov;
    // Set by the picture update of an option: the data grid then tells
    // every view that the section changed (hint 2).
    bool FlagRidisegno = false;
    // The section changed since it was last saved (the picture update sets it).
    bool Modificata = false;

    // ---- Unit values the box's rules read (CamereGeometria.cpp) ----------------------------
    // The unit's largest module height, mm.
    static constexpr int kAltezzaMaxModulo = 2400;
    // The unit's two panel limits (LP1 the largest panel length) and the
    // casing profile size P, mm; 0 without a unit.
    double GetLP1() const;
    double GetLP2() const;
    double GetProfilo() const;
    // The unit is under production design (its dampers are only sized).
    bool InProgettazione() const;
    // The section after the box on its deck (with saltaGiunzione the one
    // after a junction), and whether it is a panel filter.
    CBaseSect* SezioneDopo(bool saltaGiunzione) const;
    bool FiltroDopo(bool saltaGiunzione) const;
    // A stacked type-8 box higher than the unit's largest module height.
    bool IsPiuAltaDelModulo();
    // The reference height of a stacked three-damper box's own damper.
    double AltezzaRiferimento();
    // Keeps every list of the box's dampers at 0 or above (logged).
    void LimitaQuote();
    // Sets the first start of the box's own damper list unless the offsets are kept.
    void ImpostaInizio(bool keepOffsets, double x);
    // The part index of the box in a module record (0 first or only, 1 second).
    static int ParteModulo(const infoPannelliSezione* m) { return m ? m->TipoModulo : 0; }

private:
    // Gives the linked boxes the box's unit, position and deck, and their
    // catalogue options when they have none yet.
    void SincronizzaCamere();
    // The flows of the box and its linked boxes from the unit: all of them
    // (a machine change), or those still 0.
    void AggiornaPortate(bool tutte);

    // ---- camdis additions
public:
    // The end-door flag of the symbol and of the module drawing's doors: set
    // by the symbol when the box ends a run on its deck.
    unsigned char PortaTestata = 0;
};

} // namespace zan
