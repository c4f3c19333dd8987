#pragma once
// CVentMandata: the fan section (section type 21), one for each supply or
// return fan of the unit. It keeps what the user asked of the fan, the
// chosen fan's working data, its motor, inverter, isolator switch, belt
// drive and outlet damper, and the frame and outlet sizes the geometry,
// panel, drawing, price and report rules read.
//
// The operations live in:
//   VentMandata.cpp      construction, machine change, validity, air flow,
//                        standard fans, the values the unit's energy figures read
//   VentErP.cpp          the ErP, SFP and Eurovent figures of the chosen fan
//   VentVariabili.cpp    formula and code variables
//   VentRiga.cpp         the SEZIONE_VENTILATORI row
//   VentGeometria.cpp    length, needed height and width, doors, outlet
//                        damper, fan wall, module split, texts and grid
//   VentSimbolo.cpp      the symbol of the unit drawing
//   VentTesti.cpp        report texts, components and tender text
//   VentRumore.cpp       sound
//   VentTrasmissione.cpp belt drive
//   VentPrezzi.cpp       price items, bill of materials, production sheet
//   VentPannelli.cpp     panels and outlet openings
//   VentDisegno.cpp      module drawing
//   VentStruttura.cpp    structure components
//   VentGrafico.cpp      the fan chart
#include "airprops/treatment/FanChartSection.h"
#include "casing/ErpData.h"
#include "casing/EuroventClass.h"
#include "casing/FormulaVariables.h"
#include "casing/UnitNoise.h"
#include "sections/fans/InfoFunzionamento.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/InfoInverter.h"
#include "sections/framework/KindRows.h"
#include "sections/framework/SectionRecords.h"

#include <QString>
#include <array>
#include <utility>
#include <vector>

namespace zan {

// Option and value ids of the fan's option map the rules test.
namespace opzvent {
inline constexpr int GenereVentilatore = 51; // fan kind
inline constexpr int Housed146 = 146, Housed147 = 147, Kind437 = 437, PlugFan = 478, Kind481 = 481;
inline constexpr int Disposizione = 52;    // fan arrangement: 148, 149, 150, 176
inline constexpr int GenereMotore = 54;    // motor type: 153, 154, 172, 584
inline constexpr int GiuntoMandata = 56;   // outlet joint (157 flexible joint, 158)
inline constexpr int SerrandaMandata = 57; // outlet damper (160 none)
inline constexpr int NessunaSerranda = 160;
inline constexpr int VarianteDoppio = 186;       // two-fan variant (508 variant B)
inline constexpr int MotoriPerVentilatore = 208; // 577 one motor
inline constexpr int UnMotore = 577;
inline constexpr int Gemellare = 209; // twin arrangement: 581, 582 side by side, 583 one fan
inline constexpr int UnVentilatore = 583;
} // namespace opzvent

class CVentMandata : public CBaseSectGrid,
                     public IRumoreVentilatore,
                     public IVentilatoreErP,
                     public IDatiEuroventVentilatore,
                     public IDatiVentilatore,
                     public IFanChartSection {
public:
    CVentMandata();
    CVentMandata(const CVentMandata&) = delete;
    CVentMandata& operator=(const CVentMandata&) = delete;
    const char* GetRuntimeClass() const override { return "CVentMandata"; }

    // ---- Overrides of CBaseSect, in the order of the base's operations ----------
    ~CVentMandata() override;
    void SetOnTop(bool onTop) override;
    bool GetQuotaVentilatore(double* larghezza) const override;
    QString GetNomeFileGriglia() const override;
    bool CanSplitModulo(double length, int level) override;
    bool CheckVelocita(bool force) override;
    // The face velocity's verdict alone (the caption states the face
    // velocity against the section type's limit); the section's warning
    // flag, which the unit drawing's status mark reads, also carries the
    // fan's outlet velocity above its recommended value.
    bool IsVelocitaAlta() const override { return attraversamentoAlto_; }
    void LoadAttenuazione(double lato, double modo) override;
    void UpdateImmagine(int optionId, int valueId) override;
    int GetTipoExtra() const override;
    double GetValoreExtra(double x) const override;
    bool BuildDisegnoModulo(infoPannelliSezione* module) override;
    void DrawGrafico(CGXFanGraphControl* chart) override;
    int DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) override;
    void SetMacchina(int machineId) override;
    bool LoadGriglia(bool sopra = false, int tipoModulo = 0) override;
    void FillGriglia(CCoreGrid* grid) override;
    void AddToStampa(IStampaReport* report) override;
    void GetDescrizioneBreve(QStringList& lines) override;
    void GetDescrizioneTecnica(int id, const QString& cell, QString& out) override;
    void FillDatiComponenti(CCoreGrid* grid) override;
    bool FillSchedaTecnica(CDocumentoCapitolato* documento, CDocumentoWord* word, int tipo) override;
    void GetEtichetta(int id, const QString& cell, QString& out) override;
    QString GetNomeSezione(int mode) const override;
    void GetTestoLamiere(CCoreGrid* grid) override;
    void GetCodiceManiglie(double doorHeight) override;
    bool CalcManiglie(bool flag) override;
    void FillRigaRumore(CCoreGrid* grid, int& row, bool altLabel) override;
    int GetLunghezza() override;
    int GetPercentualeExtra() const override;
    int GetAttributoMaxBatterie() override;
    bool IsValida() override;
    bool LoadSezione(db::Recordset& rowset, int ignored, int sectionRowId) override;
    bool SaveSezione(int unitRowId, int sectionRowId, int index, CDBCmdBase& command) override;
    double GetPerditaCarico(int mode) override;
    double GetVariabile(const QString& name) override;
    QString GetCodiceVariabile(const QString& name) const override;
    QString GetTestoDimensioni() override;
    void OnCodiceDiBa(Worksheet* foglio) override;
    // The door and sheet-part items read the sheet parts' quantities, which
    // follow the fan's length: the parts are evaluated first, so that the
    // first price is the one every later price gives.
    void BuildPrezziPorte() override;
    void BuildPrezzi() override;
    // The weight of the own price items; on product line 2, where the fan
    // kind's option prices the fan, with the fans' weight added once.
    double GetPesoItems() override;
    bool IsPortaRichiesta(bool flag) override;
    bool IsPortaSempre() const override;
    double GetLunghezzaPorta(infoPannelliSezione* module) override;
    double GetQuotaPorta(infoPannelliSezione* module) override;
    int BuildPannelli(infoPannelliSezione* module) override;
    void AdattaPannello(svilPann& panel, int kind) override;
    double GetAltezzaSerranda() const override;
    void GetDimensioniFiltro(double& base, double& altezza) override;
    void BuildComponentiStruttura(infoPannelliSezione* module) override;
    bool IsVentilatoreSpeciale(bool flag) const override;
    bool HasPannelloSpeciale(bool flag) const override;
    int GetValoreFlag(int v) const override;
    // The unit view's move test is the fan's move code.
    short GetMoveTest() override { return GetCodicePosizione(); }

    // ---- The fan chart (IFanChartSection, VentGrafico.cpp) --------------------------
    // The same chart as DrawGrafico(CGXFanGraphControl*); the technical
    // description of a "/v<id>" code; the return flag; the offer's year and
    // progressive number (0 without an offer).
    void DrawGrafico(CGXFanGraphControl& chart) override;
    QString GetDescrizioneTecnica(const QString& code) override;
    bool IsRipresa() const override { return ripresa; }
    int OfferYear() const override;
    int OfferNumber() const override;

    // ---- The fan's own operations (VentMandata.cpp) -------------------------------
    // Refreshes portata, ripresa and the section title.
    void AggiornaPortata();
    // Fills modelliStd from [VENTILATORI STD] (product line 2).
    void LoadModelliStd();
    // The unit's energy and ErP figures (IVentilatoreErP, IDatiEuroventVentilatore).
    double GetPotenzaAssorbita() const override;
    double GetRendimentoVentilatore() const override;
    bool IsZiehlSerie2() const override;
    bool HasRendimentoSistema() const override;
    double GetNVent() const;
    double GetKwFunzionamento() const { return datiFunzionamento.kwfunz(); }
    int GetCoeffEurovent(infoFunzionamento& record, int kind) const;
    // The supply text of the fan's motor ("400/3/50").
    QString GetAlimentazione() const;
    // The motor position suffix of a plug fan in the module drawing.
    QString GetSuffissoMotore() const { return QStringLiteral(" M1"); }
    // A fan is chosen: a result row and a motor.
    bool IsVentilatoreScelto() const { return rigaselezionata != -1 && motore.HasMotore(); }
    // Option 51 is the plug fan.
    bool IsPlugFan() const;
    // The chosen fan's kind code is the one the rules make an exception of
    // (ventgeom::kGenereVentSelSpeciale, which never holds).
    bool IsTipoSelTre() const;

    // IVentilatoreErP's remaining figures and IDatiEuroventVentilatore (VentErP.cpp).
    double GetPressioneTotale() const override;
    double GetPressioneParte1() const override;
    double GetPressioneParte2() const override;
    int GetAnnoDati() const override;
    double GetPressioneSFP1() const override;
    double GetPressioneSFP2() const override;
    double GetPotenzaSFP1() const override;
    double GetPotenzaSFP2() const override;
    double GetPortataVentilatore() const override;
    double GetFattoreK1() const override;
    double GetFattoreK2() const override;
    double GetFattoreKd() const override;
    int GetTipoAzionamento() const override;
    int GetMarcatore1() const override;
    int GetMarcatore2() const override;
    double GetPerditaInterna() const override;
    // IDatiVentilatore.
    double GetPotenzaMotore() const override { return motore.kw; }
    double GetPotenzaMotore2() const override { return motore.kw1; }
    double GetPhifun() const override { return datiFunzionamento.Phifun(); }

    // ---- Formula variables (VentVariabili.cpp) ------------------------------------
    // Inverters (or isolator switches) of the fan motors.
    int GetNumPerMotore() const;
    // The outlet-side test of the jet breaker.
    bool IsLatoRompigetto() const;
    // The weight factor of twin fans in the weight variables.
    int GetFattorePeso() const;

    // ---- The row (VentRiga.cpp) ---------------------------------------------------
    static const KindRowTable<CVentMandata>& TabellaRiga();
    // The INSERT of the row, as the table writes it.
    QString BuildInsertSql(int unitRowId, int sectionRowId) const;

    // ---- Operations other Parts read, bodies with their groups --------------------
    // The fan type code of the configuration tables (VentPannelli.cpp).
    int GetTipoVentInfo() const;
    // The inlet space in front of a plug fan, mm (VentGeometria.cpp).
    double GetQuotaPiastra() const;
    // The move code the unit view reads around a drag (VentGeometria.cpp).
    short GetCodicePosizione() const;
    // The standard outlet damper height reference, mm (VentGeometria.cpp).
    double GetQuotaSerrandaStd() const;
    // The width check of a twin arrangement: false in every state (VentGeometria.cpp).
    bool IsLarghezzaDoppioEccessiva() const { return false; }
    // The fan-wall layout for n fans of the diameter: rows, columns, the two
    // cell offsets and the spacing range (VentGeometria.cpp).
    struct LayoutFanWall {
        int righe = 0, colonne = 0;
        double offsetX = 0, offsetY = 0;
        double agMin = 0, agMax = 0;
    };
    LayoutFanWall CalcolaFanWall(int n, double diametro, infoFunzionamento& record) const;
    // The belt drive for the working speed and the chosen motor; false when
    // none can be found (VentTrasmissione.cpp).
    bool SelezionaTrasmissione();
    // The second maker's chart picture of the chosen fan, copied into the
    // program's temporary folder: its path (empty when there is no folder);
    // false without a picture (VentilZiehl.cpp).
    bool GetGraficoZiehl(QString& file);

    // --- geometry ---
    // The fan wall's rows and columns for ZWALL fans of `diametro`: false for
    // fewer than 2 fans (VentGeometria.cpp).
    bool GetRigheColonneWall(int& righe, int& colonne);
    // The centres of the fan wall's columns (rows with `verticale`) across
    // the section's width (height); empty without a layout.
    void GetQuoteFanWall(std::vector<double>& centri, bool verticale);
    // The fan wall's dimension segments (kind 6) of the module drawing: each
    // cell of half size `mezzo` round its centre, the gaps between them and
    // the two end pieces up to `inizio` and `fine`, as copies of `modello`.
    void AddLineeFanWall(CArrayCad& lista, const infoOggettiCad& modello, double mezzo,
                         const std::vector<double>& centri, double inizio, double fine) const;
    // The outlet damper of [SERRANDA PREMENTE VENTILATORI] for the diameter
    // into serrandaPremente; false, with no damper and one message, without a row.
    bool LoadSerrandaPremente(double diametro);
    // The section's side flag from its place in the unit (inverted by INV).
    void AggiornaLato();
    // The wall the fan's connection faces (0 or 2; 4 and 5 for the
    // vertical arrangements 149 and 150).
    int GetLatoConnessione() const;
    int GetLatoConnessioneBim() const override { return GetLatoConnessione(); }
    // The outlet's axis height for the production figures, mm.
    double GetQuotaAsse() const;
    // The jet breaker's plate in the side and plan views of the module drawing.
    void AddEntitaRompigetto(double inizio, infoPannelliSezione* module);
    // The pressure drop of the fan's line, Pa; -1 when it cannot be summed
    // (VentPerdite.cpp). Also kept in perditeInterne.
    double CalcPerditeLinea();
    // --- end geometry ---

    // --- prices ---
    // Belt drive (VentTrasmissione.cpp): the result fields back to empty, the
    // centre distance of the shafts for a motor position (option 52; 0 for
    // any other), and the notices of the search to the section's view
    // (message 1041: its wParam and lParam, -1 before the first, and a count).
    void AzzeraTrasmissione();
    double InterasseTrasmissione(int disposizione) const;
    struct AvvisoVista {
        int wParam = -1, lParam = -1, conteggio = 0;
    };
    AvvisoVista avvisoTrasmissione;
    void AvvisaVista(int wParam, int lParam);
    // Prices (VentPrezzi.cpp): the motor maker's discount (a fraction), the
    // series token and the model key of the article codes, the fan's
    // bill-of-materials description, the five belt-drive codes of a product
    // line, the metres of the base frame and the motor's overhang beside the
    // fan at a position (mm).
    double ScontoMotoreSezione() const;
    QString GetTokenSerie() const;
    QString GetChiaveModello() const;
    QString GetDescrizioneVentilatore() const;
    QStringList CodiciTrasmissione(bool linea2) const;
    double GetMetriBasamento();
    int GetSporgenzaMotore(int posizione) const;
    // The total price of the outlet damper and of the section damper, as the
    // last price build left them.
    COleCurrency prezzoSerrandaPremente, prezzoSerrandaSezione;
    // Sound (VentRumore.cpp): the fan stands just before the unit's last section.
    bool IsPenultimo();
    // The record's spectra of a side (0 or 1): the source the unit's noise
    // takes at that side's opening and the fan's own spectrum.
    std::pair<std::size_t, std::size_t> SpettriLato(bool lato1);
    // Texts (VentTesti.cpp): the cut of a long text at a blank before index
    // 120 (the rest kept for token 100000), and the twin text's pieces.
    QString TagliaTesto(const QString& testo);
    // The belts of the drive as the texts count them (twin fans by the
    // weight factor of the formula variables).
    int NumeroCinghie() const;

private:
    bool trasmissioneLinea1();
    bool trasmissioneLinea2();
    void prezziLinea1(int n);
    void prezziLinea2(int n);
    void quantitaTrasmissione(size_t primo, int n);
    void prezzoMotore(priceInfo& voce, int n, bool cinghie);
    void prezzoBasamento(int n);
    // One fan's weight as its price item carries it (a COMEFRI plug fan with
    // its motor) and the count of fans of that item for n fans.
    double pesoUnVentilatore() const;
    double numeroVentilatori(int n) const;

public:
    // --- end prices ---

    // --- drawing ---
    // A point of the outlet geometry on its wall, mm (z 0).
    struct Punto {
        double x = 0, y = 0, z = 0;
    };
    // The quantities of one view of the module drawing its dimensions read:
    // the section's offset in the module, the fan's position along the
    // section, the inner and outer widths, the top of the floor profile, the
    // outlet frame's base height, the start of the roof outlet's frame, the
    // across positions of the two fan blocks and the twin casing width.
    struct QuoteVista {
        double SO = 0, FPOS = 0, BIN = 0, BOUT = 0, Y0 = 0, h0 = 0, xf = 0, fanY = 0, fan2Y = 0, Y2 = 0;
    };
    // The outlet damper height: the reference (quotaSerranda), or with
    // interna its height inside the section.
    double GetAltezzaSerranda(bool interna) const;
    // The corner of the outlet on its wall (x across, y up; for a roof or
    // free outlet x along the section, y across) and of the outlet damper on
    // its end wall, mm.
    Punto GetPosizioneBocca() const;
    Punto GetPosizioneSerranda() const;
    // The distance of the fan from the casing side in the module.
    double GetOffsetLaterale(const infoPannelliSezione& module) const;
    // The fan's objects and blocks of one view of its module drawing (side
    // view, else plan view).
    void BuildDisegnoVentilatore(bool laterale, infoPannelliSezione* module);
    // The outlet dimensions and damper symbols of one view; answers where
    // the section's own damper begins in the module's CAD object and block
    // lists (what follows the outlet's objects).
    std::pair<size_t, size_t> AggiungiQuoteVentilatore(bool laterale, infoPannelliSezione* module,
                                                       const QuoteVista& q);
    // --- end drawing ---

    // ---- IRumoreVentilatore (VentRumore.cpp) --------------------------------------
    AccumuloRumore& GetAccumuloRumore() override;
    BandeOttava GetSpettroIrradiato() const override;
    std::array<double, 4> GetLivelliSonori() const override;

    // ---- Records kept whole ------------------------------------------------------
    infoFunzionamento datiFunzionamento;   // working data of the chosen fan
    infoMotore motore;                     // the chosen motor with its slide base
    infoInverter inverter;                 // the inverter of the motor
    infoInverter sezionatore;              // the isolator switch of the motor
    infoSerranda serrandaPremente;         // the outlet damper
    std::vector<VentModelInfo> modelliStd; // the machine's standard fans (product line 2)

    // ---- Inputs and choices of the stored row ------------------------------------
    // (the record's figures and the motor's are in datiFunzionamento and motore)
    int rigaselezionata = -1;    // result row of the chosen fan (from 1); -1 none
    double staticautile = 150;   // useful static pressure asked, Pa
    double incrpotenza = 0;      // motor power margin asked, %
    int extrapress = 0;          // extra pressure, Pa
    short ditta = 0;             // fan maker: 0 COMEFRI, 1 second maker, 3 Ziehl-Abegg
    short SERIEVENTILATORE = 0;  // series index within the maker
    int INV = 0;                 // the fan stands inverted (outlet on the other side)
    double PERCDOPPIOVENT = 100; // share of the air flow of each twin fan, %
    int PMBLUE = 0;              // PMBlue motor option (Ziehl-Abegg)
    short ZWALL = 1;             // fans of a fan wall (1 none)

    // ---- Other fields ------------------------------------------------------------
    double portata = 0;                       // air flow at the fan's position, m3/h
    bool ripresa = false;                     // the fan stands in the return line
    double percVentilatore = 100;             // share of portata one fan handles, %
    int numDoppio = 0;                        // 0 one fan, 1 two fans, 2 twin fans
    bool varianteB = false;                   // B variant of the two-fan arrangement
    int tipoVentSel = -1;                     // kind code of the chosen fan's result row
    double pressioneTotale = 0;               // pressure the fan must give, Pa
    int perditeInterne = 0;                   // pressure drops of the fan's line, Pa; -1 while the sum fails
    double perditaFiltriPuliti = 0;           // clean filter drops on the line, Pa
    double perditaFiltriMedi = 0;             // mean filter drops on the line, Pa
    double perditaAltroLato = 0;              // drops of the other side of the unit, Pa
    double temperaturaAria = 20;              // air temperature of the selection, degC
    short diametro = 0;                       // impeller diameter, mm
    double diamAlberoVent = 0;                // fan shaft diameter, mm
    int larghezzaBocca = 0, altezzaBocca = 0; // outlet opening, mm
    int quotaBocca = 0, quotaBoccaAlta = 0, quotaRiferimento = 0; // outlet edges and damper reference, mm
    int quotaRiferimentoAlta = 0;                                 // mm
    int offsetBocca = 0;                                          // outlet offset (jet breaker, drawing), mm
    int profonditaBocca = 0;                                      // outlet-side depth, mm
    int larghezzaVentilatore = 0;                                 // overall fan width across the unit, mm
    int quotaPiastra = 0;                                         // plug fan inlet space, mm
    double quotaSerranda = 0;                                     // outlet damper height reference, mm
    int altezzaAntivibranti = 50, larghezzaAntivibranti = 0;      // anti-vibration mounts, mm
    int numSupporti = 4;                                          // fan supports
    int altezzaBasamento = 0;                                     // base frame height, mm
    int larghezzaBasamento = 0;                                   // base frame member width, mm
    int margineTelaio = 0;                                        // second base-frame height figure, mm
    int lunghezzaPlenum1 = 0, lunghezzaPlenum2 = 0;               // plenum lengths, mm
    int disegnoZiehlSerie2 = 0;                  // the module drawing shows a series-2 fan without PMBlue
    QString codTelaio;                           // structure-component code of the base frame
    bool spostaLaterale = false;                 // the fan stands off the centre line
    bool pannelliDoppi = false;                  // the end walls are split in two halves
    short isolanteVentilatore = 3;               // insulation code of the fan's panels
    double maxPannelloA = -1, maxPannelloB = -1; // size limits of the fan's panel component
    double pesoVentilatore = 0;                  // weight of one fan, kg
    double potenzaAssorbita = 0, potenzaAssorbitaSistema = 0; // electric input powers, kW
    double potenzaFiltriPuliti = 0;                           // electric input power with clean filters, kW
    COleCurrency prezzoVentilatore;                           // price of one fan; FailedPrice(): not found
    double lunghezzaExtra = 0;                                // length added to reach the 1120 mm minimum
    bool daRicalcolare = true;                                // the fan must be chosen again
    bool velocitaFuoriLimite = false;                         // outlet velocity above the limit
    // Figures the selection takes with the fan: the model text of a
    // Ziehl-Abegg fan, its outlet axis height, the second diameter figure and
    // the result row's "x" figure.
    QString modelloVentilatore;
    int quotaAsseZiehl = 0;
    double diametro2 = 0;
    double figuraX = 0;

    // The production data of the fan: the bulkhead length (mm), the fan-motor
    // shift along Y in the plan view, the standard panel division (0 or 1)
    // and the first and second profile heights (-1 not set).
    int lunghezzaDiaframma = 0;
    double spostamentoYPianta = 0;
    int divisioneStd = 0;
    double altezzaProfilo1 = -1, altezzaProfilo2 = -1;
    // Their whole-number copies (also written by the fan selection) and the
    // profile value of the first height on the panel (-1 none).
    int altezzaProfilo1Intera = -1, altezzaProfilo2Intera = -1;
    double valoreProfilo = -1;
    // The fan's profile height for a requested height (the requested height).
    double GetAltezzaProfilo(double altezza) const { return altezza; }
    // The allowed profile heights on the panel and of the fan, and the
    // profile value of a height on the panel: no catalogue gives them yet,
    // so the lists stay empty and the value is 0.
    void GetAltezzeProfiloPannello(std::vector<int>& altezze) const { altezze.clear(); }
    void GetAltezzeProfiloVentilatore(std::vector<int>& altezze) const { altezze.clear(); }
    int GetValoreProfiloPannello(int /*altezza*/) const { return 0; }

    // Belt drive (filled by SelezionaTrasmissione).
    int diamPulMot = 0, diamPulVent = 0;    // pitch diameters, mm
    int numCinghie = 0;                     // belts (grooves of the first pulley)
    int golePulVent = 0;                    // grooves of the second pulley
    QString descrPulMot, descrPulVent;      // pulley code texts
    QString bussolaMot, bussolaVent;        // taper bush codes
    QString codPulMot, codPulVent;          // pulley article codes
    unsigned char puleggeInvertite = 0;     // the first pulley sits on the fan shaft
    double pesoPulMot = 0, pesoPulVent = 0; // kg
    QString codCinghia;                     // belt article code
    double pesoCinghia = 0;                 // kg, one belt
    unsigned char motoreAffiancato = 0;     // the motor stands beside the fan

    // Sound: per band the pair (side 1, side 0); the listening distances of
    // sides 0 and 1 (mm); the fan's spectrum of the last side loaded, before
    // and after the corrections; the two unit spectra of the report.
    std::array<std::array<double, 2>, 8> bandeRumore{};
    double distanzaRumore0 = 0, distanzaRumore1 = 0;
    BandeOttava spettroVentilatore{}, spettroVentilatoreBase{};
    BandeOttava rumoreUnita0{}, rumoreUnita1{};
    AccumuloRumore accumuloRumore;

    // The continuation of a long token text (not saved).
    QString TestoContinua;

    // The fan sits in the upper position of its section (the drawing's pick
    // reads it for the fan panels at the unit's ends).
    unsigned char PosizioneAlta = 0;

private:
    // The face velocity above the section type's limit, as the last velocity
    // check found it.
    bool attraversamentoAlto_ = false;
};

} // namespace zan
