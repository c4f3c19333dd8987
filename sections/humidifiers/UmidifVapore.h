#pragma once
// CUmidifVapore: the steam humidifier (type 17). One class covers four
// variants by the value of option 78: 209 provision only (an empty chamber
// prepared for a humidifier), 210 network steam (lances fed from the
// building's steam network), 306 steam producers with their lances, 549 the
// pressurised-water atomiser of the humidifier maker.
//
// It gives its length, validity, pressure drop and sound (its droplet
// separator's tables), the module drawing of lances and producers, the grid
// tokens and formula variables, and stores all 24 columns of its
// SEZIONE_UMIDVAPORE row. The atomiser dialog edits the section's own
// fields through IUmidifVapore.
//
// The product selection (lances, producers, atomiser sizing) and the
// prices go through the seams at the end of the class (UmidifVaporeSelezione.cpp).
//
// Files: UmidifVapore.cpp (variants, length, validity, drops, sound,
// variables, drawing), UmidifVaporeTesti.cpp (tokens, descriptions, tender
// text), UmidifVaporeSelezione.cpp (selection, sizing and prices).
#include "airprops/treatment/HumidifierSection.h"
#include "sections/humidifiers/UmidifVaporeRecord.h"
#include "sections/humidifiers/Umidificatore.h"

#include <QString>
#include <QVariant>
#include <array>
#include <vector>

namespace zan {

class IGrigliaPagina;

// The values of option 78.
enum VarianteVapore : int {
    VaporePredisposizione = 209,
    VaporeRete = 210,
    VaporeProduttore = 306,
    VaporeAtomizzatore = 549,
};

class CUmidifVapore : public CUmidificatore, public IUmidifVapore {
public:
    CUmidifVapore();
    ~CUmidifVapore() override = default;
    const char* GetRuntimeClass() const override { return "CUmidifVapore"; }

    // The variant (option 78's value; 209 when the option is unset).
    int GetVariante() const;
    // The grid layout of the variant.
    QString NomeGrigliaVariante() const;
    // Clears the producer data.
    void AzzeraProduttore();

    // ---- Overrides, in slot order ------------------------------------------------
    QString GetNomeFileGriglia() const override { return QStringLiteral("umidifvapore.ogl"); }        // 16
    double GetAltezzaOmegaUnita() const override;                                                     // 19
    void LoadAttenuazione(double key = -1, double add = 0) override;                                  // 28
    void UpdateImmagine(int optionId, int valueId) override;                                          // 30
    bool BuildDisegnoModulo(infoPannelliSezione* module) override;                                    // 34
    bool LoadGriglia(bool sopra = false, int tipoModulo = 0) override;                                // 49
    void GetDescrizioneBreve(QStringList& lines) override;                                            // 52
    void GetEtichetta(int id, const QString& cell, QString& out) override;                            // 54
    void GetDescrizioneTecnica(int id, const QString& cell, QString& out) override;                   // 55
    void GetTestoTokenT(int id, const QString& cell, QString& out) override;                          // 58
    void FillDatiComponenti(CCoreGrid* grid) override;                                                // 61
    int GetLunghezza() override;                                                                      // 78
    bool IsValida() override;                                                                         // 83
    bool LoadSezione(db::Recordset& rowset, int ignored, int sectionRowId) override;                  // 88
    double GetPerditaCarico(int mode) override;                                                       // 90
    double GetVariabile(const QString& name) override;                                                // 95
    QString GetCodiceVariabile(const QString& name) const override;                                   // 97
    double GetLunghezzaSeparatore() const override;                                                   // 130
    short GetTipoPiega() const override;                                                              // 131
    double GetLunghezzaPorta(infoPannelliSezione* module) override;                                   // 170
    double GetQuotaPorta(infoPannelliSezione* module) override;                                       // 171
    int GetRigheExtraStampa() const override { return 2; }                                            // 255
    bool FillSchedaTecnica(CDocumentoCapitolato* documento, CDocumentoWord* word, int tipo) override; // 256
    void BuildPrezzi() override;                                                                      // 264
    double GetLunghezzaCamera() override;
    void CaricaProduttori(int idMacchina) override;
    bool HasPortaPropria() const override { return GetVariante() == VaporeAtomizzatore; }

    // ---- The atomiser dialog's access (IUmidifVapore) ------------------------------
    CUmidifAtomizzatoreDati Dati() override;
    int GetPortataSezione() const override;
    bool CalcUmidificazione(bool fromIncrease) override {
        return CUmidificatore::CalcUmidificazione(fromIncrease);
    }
    void CalcAtomizzatore() override { CalcolaAtomizzatore(); }

    // ---- Selection and sizing ------------------------------------------------------
    // The moisture increase (g/kg, one decimal) that a steam flow (kg/h)
    // gives the air at the section (air at 1.2 kg/m³); 0 without air flow.
    double GetIncrementoDaPortata(double portata) const;
    // The steam flow (kg/h) that `DeltaX` asks of the air at the section.
    double GetPortataRichiesta() const;
    // The selection command of the network-steam and producer variants
    // for `PortataVapore`: the increase it gives, the lances or the producer
    // model, the steam outlet. Answers the warning id to show under the
    // grid (10520 producer, 10525 lances, 30170 no lance or producer data,
    // 30240 no steam flow, no air flow or an outlet out of range; 0 none).
    int Seleziona();

    // ---- Selection and sizing steps ------------------------------------------------
    // Steam-producer model search (fills `Modelli`, sets `CalcoloOk`).
    void SelezionaModello();
    // The chosen model's producer and lance data (index in `Modelli`).
    // False, the section invalid and the producer cleared, without them.
    bool CaricaDatiProduttore(int index);
    // Network-steam lances for `PortataVapore`: false without a fitting lance.
    bool SelezionaLanceRete();
    // Atomiser sizing through the humidifier component.
    void CalcolaAtomizzatore();
    // The atomiser's adiabatic outlet, then its sizing; false when the
    // outlet cannot be computed (30240).
    bool CalcolaUmidificazioneAtomizzatore();
    // The separator's material index of the prices (1 galvanised, 2
    // aluminium, 3 stainless; -1 other) and its price item (none for
    // polypropylene).
    int IndiceMaterialeSeparatore() const;
    void AggiungiPrezzoSeparatore();
    // The chamber size of `LenCamera` is in the catalogue and enabled.
    bool IsCameraValida() const;

    // ---- The steam view's rules ---------------------------------------------------
    // Empties the selection: steam flow, chosen model, increases.
    void AzzeraSelezione();
    // A changed option of the grid (the variant and its preparation, the
    // separator locks of the atomiser, polypropylene before an electric
    // heater). Answers the warning id to show (-1: none; 0: clear).
    int CambioAccessorio(IGrigliaPagina& griglia, int accessorio, int valore);
    // The sections were loaded: the variant's selection runs again and the
    // atomiser's separator and chamber are locked.
    int DopoCaricamento(IGrigliaPagina& griglia);
    // A polypropylene separator (217) before an electric heater becomes galvanised (214).
    void RegolaSeparatore(IGrigliaPagina& griglia);
    // A gas producer takes no treated water: the water kind goes back to mains water.
    void AccordaAcqua();
    // The model at `IdProduttore` chosen: its producer and lance rows, then
    // the outlet. A model without its rows stays invalid (its own warning,
    // 30170, stays); answers the warning to show: 30240 when the outlet
    // cannot be made, -1 for none new, 0 when valid.
    int ConfermaModello();

    // Product line 2: `PortataVapore` and `DeltaXProduttore` (2 decimals)
    // from the producer row at `PosProduttoreModelInfo`.
    void LeggiRigaProduttore();

    // ---- Fields (defaults of the constructor) --------------------------------------
    double PortataVapore = 0;      // steam flow, kg/h
    double DeltaXCalcolato = 0;    // increase the steam flow gives, g/kg
    int NumeroLance = 0;           // number of steam lances (NLANCE)
    int NumeroLanceProduttore = 0; // lances that come with the producer model
    int NumeroProduttori = 0;      // steam producers
    int MetriTubo = -1;            // steam hose length, m
    int IdProduttore = -1;         // model index of the chosen model
    int TipoControllo = 3;         // control kind 0..3 (1 room probe, 2 duct probe)
    int LunghezzaLanciaProduttore = -1;
    int LunghezzaLancia = -1;    // network-steam lance length, mm
    int PortataProduttore = -1;  // capacity of one producer, kg/h
    double PotenzaAssorbita = 0; // kW
    int PosComboProduttori = 0;  // index of the chosen model in `Modelli`
    double PesoProduttore = 0, PesoLancia = 0;
    QString CodiceProduttore, CodiceTubo;
    double LarghezzaProduttore = 0, ProfonditaProduttore = 0; // mm: along the air flow, across
    double SporgenzaProduttore = 0;                           // steam outlet beside the casing, mm
    int TipoAlimentazione = 0;                                // supply kind 0/1
    int TipoAcqua = 0;                                        // water kind 0/1
    double TempoProduttore = 0;                               // labour time of one producer
    short TipoProduttore = 0;                                 // 1, 2 or 3
    int TipoUmidificatore = 0;      // last prepared variant: 0 none, 1 network, 2 producer, 3 atomiser
    double PerditaSeparatore = 0;   // Pa
    double PortataAtomizzatore = 0; // kg/h
    short LenCamera = 1;            // atomiser chamber size id (IDFOG)
    int DimensioneReale = -1;       // real chamber length, mm
    int NumeroCircuiti = 4;
    int PortataIndice = 1;
    int MaterialePompa = 0;
    int SmorzatorePompa = 1;
    double ValoreSelezione = 0; // atomiser selection value (sovrCurve)
    short TipoSonda = 0;
    short TipoKit = 1;
    unsigned char AvvisoRendimento = 0; // the atomiser's efficiency is below 70 %
    QString Alimentazione = QStringLiteral("230V/1f/50Hz");
    QString TestoAvviso;
    std::array<QVariant, 400> CalcoloAtomizzatore; // sizing outputs, double -1 before a sizing
    std::vector<ProduttoreModelInfo> Produttori;
    std::vector<infoproduttore> Modelli;
    short PosProduttoreModelInfo = 0;
    double DeltaXProduttore = 0;
    // What the atomiser dialog also edits: its extra-price check box and the model text.
    int FlagExtraPrezzo = 0;
    QString ModelloAtomizzatore;
};

} // namespace zan
