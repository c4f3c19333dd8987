#pragma once
// Filter sections: the common base CFiltri of the six filter kinds (types 9
// to 14) and of the filter bank a heat-recovery section carries, its four
// cell slots (CellaFiltro), the bank layout with its candidate records
// (CFiltri::ResultFiltro) and the kinds themselves.
//
// Filters keep no table of their own: they store their options only, and
// every filter value is rebuilt from those options and from the filter
// catalogue on each recalculation. The catalogue is the active rows of
// INFOFILTRI joined with their frames, in the order TIPO, DIMA, DIMB, which
// decides ties between layouts (CatalogoFiltri).
//
// Files: Filtri.cpp (the base, cell lookup, drops, weight, length, doors),
// BancoFiltri.cpp (candidates, rankings, enlargement, bank drawing),
// FiltriTipi.cpp (the kinds), FiltriTesti.cpp (prices, texts, worksheet).
#include "casing/ErpData.h"
#include "sections/fans/VentPerdite.h"
#include "sections/framework/BaseSect.h"

#include <QString>
#include <array>
#include <memory>
#include <vector>

namespace zan {

namespace db {
class Database;
}

// One row of the filter catalogue (INFOFILTRI left-joined with its frame).
struct RigaCatalogoFiltro {
    int IdFiltro = 0;
    int Tipo = 0;
    int Efficienza = 0;
    int DimB = 0; // along the unit width, mm
    int DimA = 0; // along the unit height, mm
    int DimC = 0; // depth, mm
    int IdDimTelaio = 0;
    int Limite = 0;
    double PesoFiltro = 0;
    QString CodicePrezzo;
    QString NomeBlocco;
    // The frame's columns; TelaioTrovato is false when the join found no frame.
    bool TelaioTrovato = false;
    int IdTelaio = 0;
    int DimBTel = 0, DimATel = 0, DimCTel = 0;
    QString Codice;
    double Peso = 0;
    QString EN1822_2009, EN779_2012, ISO16890, ISOCOARSE, ISOePM1, ISOePM25, ISOePM10, ClasseEURO;
};

// One row of [TELAI PER FILTRI].
struct RigaTelaioFiltro {
    int IdTelaio = 0;
    int DimBTel = 0, DimATel = 0, DimCTel = 0;
    QString Codice;
    double Peso = 0;
};

// The filter catalogue the bank layout searches, in the start-up query's
// order (TIPO, DIMA, DIMB), and the frames.
struct CatalogoFiltri {
    std::vector<RigaCatalogoFiltro> filtri;
    std::vector<RigaTelaioFiltro> telai;
};

// Reads the catalogue from a machines database; false (and the catalogue
// empty) when the tables cannot be read, the reason in `errore`.
bool CaricaCatalogoFiltri(const db::Database& macchine, CatalogoFiltri& out, QString* errore = nullptr);

// The catalogue the filter sections use: the one set with
// ImpostaCatalogoFiltri, else the one read (once per database) from the
// machines database of the section catalogue.
const CatalogoFiltri& theCatalogoFiltri();
void ImpostaCatalogoFiltri(std::shared_ptr<const CatalogoFiltri> catalogo);
// The same catalogue held for the caller: it stays valid while held, even
// when the machines database changes meanwhile.
std::shared_ptr<const CatalogoFiltri> CatalogoFiltriCondiviso();

// One cell slot of a filter section.
struct CellaFiltro {
    int IdFiltro = 0; // 0: slot empty
    int Numero = 0;
    unsigned char Ruotata = 0;
    int Limite = 0;
    int IdTelaio = 0; // 0: no frame
    double PesoFiltro = 0;
    double PesoTelaio = 0;
    QString CodicePrezzo;
    QString TestoDimensioni; // "%d x %d x %d": width, height, depth
    QString CodiceTelaio;
    int Righe = 0, Colonne = 0; // slot 0 holds the bank totals after a calculation
    short Altezza = 0, Larghezza = 0, Profondita = 0;
    short IngombroAltezza = 0, IngombroLarghezza = 0, ProfonditaTelaio = 0;
    QString NomeBlocco; // at most 50 characters
    QString EN1822_2009, EN779_2012, ISO16890, ISOCOARSE, ISOePM1, ISOePM25, ISOePM10, ClasseEURO;
};

// The drops the fan's line sum reads of a filter; the filter answers them
// through the virtuals below (the section's own field HasPrefiltro shares a
// name with the interface's question).
class PerditeFiltroLinea : public IPerditeFiltroLinea {
public:
    double GetPerditaPulita() const override { return PerditaPulitaLinea(0); }
    double GetPerditaFinale() const override { return PerditaPulitaLinea(2); }
    bool HasPrefiltro() const override { return PrefiltroLinea(); }
    double GetPerditaPulitaPrefiltro() const override { return PerditaPulitaLinea(1); }
    double GetPerditaFinalePrefiltro() const override { return PerditaPulitaLinea(3); }

protected:
    // Figure i of the section's four pressure-drop figures.
    virtual double PerditaPulitaLinea(int i) const = 0;
    virtual bool PrefiltroLinea() const = 0;
};

class CFiltri : public CBaseSectGrid, public IBancoFiltriErP, public PerditeFiltroLinea {
public:
    // One kind of cell of a candidate layout: its catalogue row and sizes,
    // and how many of it stand in rows x columns.
    struct CellaRisultato {
        int nCelle = 0;
        int idFiltro = 0;
        int altezza = 0, larghezza = 0, profondita = 0;
        int righe = 0, colonne = 0;
        int limite = 0;
        int idTelaio = 0;
        double pesoFiltro = 0;
        double pesoTelaio = 0;
        QString codiceTelaio; // at most 25 characters
        QString codicePrezzo; // at most 25 characters
        QString nomeBlocco;   // at most 50 characters
        int ingombroAltezza = 0, ingombroLarghezza = 0, profonditaTelaio = 0;
    };
    // One candidate layout: A cells in rows x columns, optionally one strip
    // of B cells beside (b.colonne) or above (b.righe) them.
    struct ResultFiltro {
        CellaRisultato a, b;
        int restoLarghezza = 0, restoAltezza = 0;
    };

    explicit CFiltri(int type);
    ~CFiltri() override;
    CFiltri(const CFiltri&) = delete;
    CFiltri& operator=(const CFiltri&) = delete;
    const char* GetRuntimeClass() const override { return "CFiltri"; }

    // ---- Overrides of CBaseSect, in the order of the base's operations ----------
    void SetOnTop(bool onTop) override;
    void SetMacchina(int machineId) override;
    bool CanSplitModulo(double length, int level) override;
    int GetLunghezza() override;
    int GetPercentualeExtra() const override;
    int GetAttributoMaxBatterie() override;
    double GetVariabile(const QString& name) override;
    void GetEtichetta(int id, const QString& cell, QString& out) override;
    void GetDescrizioneTecnica(int id, const QString& cell, QString& out) override;
    void FillDatiComponenti(CCoreGrid* grid) override;
    double GetPesoItems() override;
    bool IsPesoValido() override;
    double GetPerditaCarico(int mode) override;
    bool IsFiltroSporco() const override;
    double CalcFiltro(double value, double cleanDrop, int preFilter) override;
    bool CalcManiglie(bool flag) override;
    void BuildPrezzi() override;
    double GetOre() override;
    void OnCodiceDiBa(Worksheet* foglio) override;
    double CalcLamierati() override;
    bool IsPortaRichiesta(bool flag) override;
    void GetDimensioniFiltro(double& base, double& altezza) override;
    bool HasPannelloSpeciale(bool) const override;
    bool BuildDisegnoModulo(infoPannelliSezione* module) override;

    // ---- IBancoFiltriErP --------------------------------------------------------
    // The reference filter's efficiency code.
    void SetCodiceFiltro(int code) override { Efficienza = code; }
    // The whole bank calculation (the layout, the enlargement steps, the slots).
    void CalcBancoFiltrante() override;
    double GetAreaFiltrante() const override { return AreaFiltrante; }

    // ---- Own virtual operations, in slot order ----------------------------------
    virtual double GetPortata() const;                                             // 1
    virtual bool Riservato2() { return false; }                                    // 2
    virtual int GetMaxAllargamento() const;                                        // 3
    virtual short GetAltezzaPassaggio() const;                                     // 4
    virtual int GetLarghezzaPassaggio() const;                                     // 5
    double GetPortataCalcolo() const override;                                     // 6 (also IBancoFiltriErP)
    virtual bool IsLayoutValido(ResultFiltro r) const;                             // 7
    virtual bool CaricaClassi() const { return true; }                             // 8
    virtual int GetAllargamentoIniziale() const;                                   // 9
    virtual void GeneraLayout(bool turned, std::vector<ResultFiltro>& candidates); // 10
    // 11 and 12: the passage the bank must fit, mm (named apart from the
    // base's damper height GetAltezzaUtile(CBaseSect*)).
    virtual int GetAltezzaUtileBanco() const;                             // 11
    virtual int GetLarghezzaUtileBanco() const;                           // 12
    virtual QString GetTestoDimensioniCella(bool second) const;           // 13
    virtual QString GetTestoClasse(bool preFilter) const;                 // 14
    virtual bool IsCellaRuotabile() const { return CelleRuotabili != 0; } // 15
    virtual bool IsCellaAmmessa(int heightSize, int widthSize) const;     // 16

    // ---- Other operations --------------------------------------------------------
    // Fills a slot from the catalogue row of the family, efficiency and sizes
    // (width and height exchanged when the first try finds none): count x
    // LIMITE, or 0 with the slot unchanged when no row exists.
    int LoadCellaFiltro(int slot, int width, int height, int depth, int count, int efficiency, int family);
    bool HaPorta();
    // Copies a catalogue row into the A or the B cells of a layout.
    void SetCellaRisultato(CellaRisultato& c, const RigaCatalogoFiltro& riga, int width, int height) const;
    // IDDIMTELAIO of the catalogue row last positioned on (product line 2), else 0.
    int GetIdDimTelaioCorrente() const;
    // The unit's fourth calculation parameter as a plain factor (1 without
    // a parameter table) and its second one as a percentage (100 without).
    double GetFattorePortata() const;
    double GetPercentualePerdite() const;
    // Whether the kind's double-supply option has its value.
    bool IsDoppiaMandata() const;

    // ---- IPerditeFiltroLinea (through PerditeFiltroLinea) --------------------------
    int GetPosizioneIspezione() const override { return PosizioneIspezione; }
    void SetPosizioneIspezione(int posizione) override { PosizioneIspezione = posizione; }

    // ---- Fields --------------------------------------------------------------------
    // Pressure drops, Pa: clean drop of the main cells, of the pre-filter,
    // final drop of the main cells, of the pre-filter.
    int PerditaPulita = 0, PerditaPulitaPrefiltro = 0, PerditaFinale = 0, PerditaFinalePrefiltro = 0;
    QString TestoContinua;
    // The option and value ids the kinds test.
    int OpzManometro = -1, OpzReportA = -1, OpzReportB = -1, OpzPannelloSpeciale = -1, OpzDoppiaMandata = -1,
        OpzReportC = -1;
    std::array<int, 4> ValoriManometroTesti{-1, -1, -1, -1};
    std::array<int, 3> ValoriReportA{-1, -1, -1};
    int ValoreReportB = -1, ValorePannelloSpeciale = -1, ValoreDoppiaMandata = -1, ValoreReportC = -1,
        ValoreManometroTesti5 = -1, ValoreManometro = -1, ValorePressostato = -1;
    unsigned char SoloPredisposizione = 0;
    unsigned char InCalcolo = 0;
    int PassoAllargamento = 0;
    std::array<QString, 9> CodiciArticolo;
    unsigned char HasPrefiltro = 0;
    int IdTesto2 = 0, IdTesto1 = 0;
    int DiffX = 0, DiffY = 0;
    std::array<int, 2> ValoriDialogo{};
    short NumeroRotoli = 0;
    std::array<CellaFiltro, 4> Celle;
    int TipoPrefiltro = 0;
    int Efficienza = 0;
    int EfficienzaPrefiltro = 6;
    int VarianteTelaio = 1;
    int IdPerditePrefiltro = 0;
    std::array<std::array<int, 3>, 6> TriplettiDialogo{};
    double AreaFiltrante = 0;
    double LarghezzaBanco = 0, AltezzaBanco = 0; // m
    // The bank's production data: its offsets in the side and the plan view
    // (mm) and the side-extraction and bank-edited flags (0 or 1).
    double OffsetYLaterale = 0, OffsetYPianta = 0;
    int EstrazioneLaterale = 0, BancoModificato = 0;
    int Tipo = 0;
    unsigned char FiltroSenzaIspezione = 0;
    unsigned char CelleRuotabili = 0;
    int LunghezzaExtra = 0;
    // 2: the inspection section serving the filter stands just before it, 3
    // just after it: the section's inspection side, which the unit view reads.
    int& PosizioneIspezione = LatoIspezione;
    // The clean total of the last pressure drop (main cells and pre-filter), Pa.
    double PerditaPulitaTotale = 0;

protected:
    double PerditaPulitaLinea(int i) const override;
    bool PrefiltroLinea() const override { return HasPrefiltro != 0; }
    // The filter's own length rule (custom length, validity, default length,
    // option 11's 900, the downstream division), shared by the kinds.
    int GetLunghezzaFiltro();
    // The bank of a calculation that found no layout: every slot, the area
    // and the outer sizes cleared, the section not valid.
    void svuotaBanco();
    // The price-list code of the machine id last applied.
    int m_idMacchinaApplicata = -1;
    // The catalogue row the layout search last stood on (-1 none).
    int m_rigaCorrente = -1;

    // ---- filtritipi additions
public:
    // The kind's option and value ids into the fields above, and its title.
    void ImpostaOpzioniTipo();
    void ImpostaTitolo(int testo);
    // VAL1 to VAL3 of a value of one of the section's options; false (the
    // numbers 0) when the type's catalogue has no such value.
    bool ValoriOpzione(int opzione, int valore, std::array<double, 3>& out) const;
    // VAL2 of the value the section holds for the option.
    int Val2Opzione(int opzione) const;
    // The option rules the kinds share: prepared-only, efficiency, family,
    // pre-filter and frame variant.
    void ApplicaOpzioneTipo(int opzione, int valore);
    // A filter whose efficiency no option change has applied yet (a new
    // section on its default values, a reopened one) takes the drop row of
    // the efficiency value it holds, not the type's row.
    void ApplicaEfficienzaTenuta();
    // The attenuation bands of the drop row (and of the pre-filter's).
    void LoadAttenuazioneTipo(bool prefiltro);
    // Valid for the machine with the face-velocity check passed (and, where
    // asked, without a calculation warning).
    bool IsValidaComune(bool erroreCalcolo);
    // The section before (a junction skipped) exists, is no filter and wants a door.
    bool IsPrecedenteIspezionabile();
    // The drop of the bag kinds: main cells and pre-filter through the
    // plain air flow.
    double PerditaCaricoConPrefiltro(int mode);
    // Sets the warning; a change is told to the unit view (1036) and the
    // section's view (1041).
    void ImpostaMessaggio(int id);
    void AvvisaVista();
    void AvvisaRidisegno();
    // Loads the kind's picture unless it is the one loaded.
    void CaricaImmagineTipo(const QString& nome);
    // Report texts (FiltriTesti.cpp): the counts of two slots ("%d %s",
    // " + N°%d %s"), their frame counts, a long text cut for the
    // continuation token, and the kind's own tokens (false: the base's).
    QString TestoConteggi(int primo, int secondo) const;
    QString TestoConteggiTelai(int primo, int secondo) const;
    QString TestoLungo(QString testo);
    bool GetDescrizioneTecnicaTipo(int id, QString& out);
    // Notices sent to the section's view (1041) and to the unit view (1036).
    int AvvisiVista = 0, AvvisiRidisegno = 0;
    QString ImmagineTipo;
    // The outlet side flag: the absolute filter looks for its inspection
    // section after it, not before it.
    unsigned char LatoUscita = 0;

    // ---- production bank layout additions
public:
    // The extra-strip mode, and the extra strip's cell with its row and
    // column counts (the slot fields): IdFiltro 98 when the bank page stored
    // it, -1 when it cleared it; the cell exists when its Numero is above 0.
    // A second stage has no slot of its own for it.
    unsigned char ModoStrisciaExtra = 0;
    CellaFiltro CellaExtra;
};

// ---- The kinds -----------------------------------------------------------------------

class CFiltriCarboneAttivo : public CFiltri {
public:
    CFiltriCarboneAttivo();
    const char* GetRuntimeClass() const override { return "CFiltriCarboneAttivo"; }
    void LoadAttenuazione(double key, double add) override;
    void UpdateImmagine(int optionId, int valueId) override;
    int DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) override;
    void GetDescrizioneBreve(QStringList& lines) override;
    int GetLunghezza() override;
    bool IsValida() override;
};

class CFiltriACella : public CFiltri {
public:
    CFiltriACella();
    const char* GetRuntimeClass() const override { return "CFiltriACella"; }
    void LoadAttenuazione(double key, double add) override;
    void UpdateImmagine(int optionId, int valueId) override;
    int DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) override;
    void SetMacchina(int machineId) override;
    void GetDescrizioneBreve(QStringList& lines) override;
    int GetLunghezza() override;
    bool IsValida() override;
    bool LoadSezione(db::Recordset& rowset, int ignored, int sectionRowId) override;
    QString GetTestoClasse(bool preFilter) const override;
};

class CFiltriATasca : public CFiltri {
public:
    CFiltriATasca();
    const char* GetRuntimeClass() const override { return "CFiltriATasca"; }
    void LoadAttenuazione(double key, double add) override;
    void UpdateImmagine(int optionId, int valueId) override;
    int DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) override;
    void GetDescrizioneBreve(QStringList& lines) override;
    int GetLunghezza() override;
    bool IsValida() override;
    double GetPerditaCarico(int mode) override;
    QString GetTestoClasse(bool preFilter) const override;
};

class CFiltriACellaTasca : public CFiltri {
public:
    CFiltriACellaTasca();
    const char* GetRuntimeClass() const override { return "CFiltriACellaTasca"; }
    void LoadAttenuazione(double key, double add) override;
    void UpdateImmagine(int optionId, int valueId) override;
    int DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) override;
    void GetDescrizioneBreve(QStringList& lines) override;
    bool IsValida() override;
    bool LoadSezione(db::Recordset& rowset, int ignored, int sectionRowId) override;
    double GetPerditaCarico(int mode) override;
    QString GetTestoClasse(bool preFilter) const override;
};

class CFiltriAssoluti : public CFiltri {
public:
    CFiltriAssoluti();
    const char* GetRuntimeClass() const override { return "CFiltriAssoluti"; }
    void LoadAttenuazione(double key, double add) override;
    void UpdateImmagine(int optionId, int valueId) override;
    int DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) override;
    void SetMacchina(int machineId) override;
    void GetDescrizioneBreve(QStringList& lines) override;
    bool IsValida() override;
    double GetPesoItems() override;
    bool FillSchedaTecnica(CDocumentoCapitolato* documento, CDocumentoWord* word, int tipo) override;
    QString GetTestoClasse(bool preFilter) const override;
    // The inspection test the handle step runs: sets FiltroSenzaIspezione.
    void CheckIspezione();
};

class CFiltriRotativi : public CFiltri {
public:
    CFiltriRotativi();
    const char* GetRuntimeClass() const override { return "CFiltriRotativi"; }
    void LoadAttenuazione(double key, double add) override;
    void UpdateImmagine(int optionId, int valueId) override;
    int DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) override;
    void GetDescrizioneBreve(QStringList& lines) override;
    bool IsValida() override;
};

// The panel filter bank of a heat-recovery section, made and owned by it:
// the owner sets the height and width of the space for the bank (mm) and
// the air flow through it. A bank never doubles its items (the kinds'
// double-supply test is off for it).
class CFiltriACellaRec : public CFiltriACella {
public:
    CFiltriACellaRec();
    const char* GetRuntimeClass() const override { return "CFiltriACellaRec"; }
    bool IsValida() override;
    double GetPortata() const override;
    int GetMaxAllargamento() const override;
    short GetAltezzaPassaggio() const override;
    int GetLarghezzaPassaggio() const override;
    double GetPortataCalcolo() const override;
    int GetAllargamentoIniziale() const override;
    int GetAltezzaUtileBanco() const override;
    int GetLarghezzaUtileBanco() const override;

    // The space for the bank and its air flow. These hide the filter's own
    // outer bank sizes in metres (CFiltri::AltezzaBanco, LarghezzaBanco),
    // which the layout writes.
    int AltezzaBanco = 0;    // height of the space, mm
    double PortataBanco = 0; // air flow, m3/h
    int BaseBanco = 0;       // width of the space, mm
    // The option flag the owner's price sets (its section's filter option).
    bool OpzioneBanco = false;
    // The names the filter code first gave the three values.
    int& AltezzaBancoRec = AltezzaBanco;
    double& PortataRec = PortataBanco;
    int& LarghezzaBancoRec = BaseBanco;
};

} // namespace zan
