/*
 * Resets an air-handling unit to its defaults, keeps its ordered list of sections and works out
 * which of them lie on the upper and lower deck, before and behind the section that divides return
 * from supply. AddSezione, SetSezione and RemoveSezione change the list, which owns the sections;
 * UpdatePosizioniSezioni then derives PosRipresa and the first and last index of each deck run
 * from it. The neighbour searches and the position getters read those results, so they hold only
 * after that update. List indexes count from 0, while Posizione and the pos arguments count from
 * 1. The formula interface, text cleaning, unit conversion and view hints build on the same
 * section access.
 */
#include "offer/Offer.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Hints.h"
#include "platform/ui/MessageCodes.h"

#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "sections/controls/AccessoriExtraRegolazione.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/Invariants.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionKinds.h"

#include <QDir>
#include <algorithm>
#include <utility>

namespace zan {

COffer::COffer() : COffer(nullptr) {}

// The profile values may be null; InitMacchina then falls back to its own defaults. The full reset
// runs first and the assignments after it have the last word.
COffer::COffer(std::shared_ptr<const IImpostazioniOfferta> impostazioni)
    : m_impostazioni(std::move(impostazioni)) {
    InitMacchina(true);
    // Has to follow InitMacchina, which writes 1400 to the same field; in the other order a new
    // offer would start like a reset unit.
    OffsetVanoTecnico = 2000;
    AltezzaMaxMonoblocco = GetLineaProdotto() == 2 ? 2400 : 2600;
    LarghezzaSogliaModulo = 2250;
    AltezzaMaxTrasporto = 2600;
}

// Destroys the sections while the offer's own members still exist, since each section made by
// AddSezione points back to the offer through Offerta.
COffer::~COffer() {
    ClearSezioni();
}

// With resetHeader false, the customer, the terms texts, the materials, the series and the offer
// rows survive, and only the unit is emptied. The result is 1 on every path.
int COffer::InitMacchina(bool resetHeader) {
    // Read once at the start, so that all line-dependent defaults below use the same answer
    // although the header block rewrites Serie and IDSERIE.
    const bool jov = GetLineaProdotto() == 2;
    // A new or reset unit: the next fill of the production form starts afresh.
    LunghezzeCustom = false;
    ModoDivisioneMiscela = 2;
    PressioneAria = 101325;
    TEMPDRYSUM = -99;
    TEMPWETSUM = TEMPDEWSUM = TEMPWDRYSUM = 0;
    COUNTRY = PLACE = -1;
    LoadCondizioniASHRAE();
    // Written after the climate load, so the altitude is 0 whatever that call leaves in it.
    ALTITUDINE = 0;
    // The ECO default and the current user (who saves, column OPER) come from
    // the profile values; without them ECO is on and the user stays as it is.
    ECO = m_impostazioni ? (m_impostazioni->DefEcodesign() != 0 ? 1 : 0) : 1;
    if (m_impostazioni) NomeUtente = m_impostazioni->UserName();
    GRUPPISEZIONI = jov ? 1 : 0;
    PANNINOXJov = CARPINOXJov = 0;

    sigla.clear();
    siglaRip.clear();
    Base = Altezza = Alt1 = Base1 = 0;
    Baserip = AltezzaRip = Alt1Rip = Base1Rip = 0;
    Portata = Portatarip = 0;
    DimensioniFisse = AggiornamentoParziale = AggiornaFiltri = SaltaRecuperi = false;
    MotivoPrezzo.clear();
    VelgasRip = 0;
    Velgas = 2.0;
    NumeroMacchina = 0;
    NumeroMacchinaRip = -12;
    IDMacchina = IDAhuRip = -1;
    DataOfferta = now();
    IDValuta = 11;
    cambio = 1.0;
    Moltiplicatore = 1.0;
    Sconto = 0;
    IMBALLAGGIO = 1;
    PERCFILTRO = 1.0;
    TEMPINVESTERNA = -5.0;
    ESECVANOTECNICO = 2;
    OffsetVanoTecnico = 1400;
    MargineSerrande = 80;
    OffsetRigaAltezze = 0;
    LarghezzaExtraPianta = 700;
    RigaSopraDaZero = 0;
    latoispezione = latoattacchi = 2;
    matBacinella = 2;
    Basamento = 0;
    AUTOGIUNZIONE = 0;
    LunghezzaMaxModulo = -1;
    LunghezzaMaxModuloLargo = jov ? 0 : 2400;
    LunghezzaMaxModuloStretto = jov ? 0 : 6000;
    PrezzoLordo = PrezzoNetto = PREZZO_LISTINO = COleCurrency();
    PosRipresa = -1;
    Verticale = false;
    IDTEMPLATE = IDTEMPLATERIGA = -1;
    REGOLAZIONE = 0;
    Ispezioni.clear();
    Giunzioni.clear();
    GiunzioniExtra.clear();
    IspezioniExtra.clear();
    DescrizioniSezioni.clear();
    LarghezzaLamieraCopertura = 800;
    LunghezzaMaxBacinella = 2300;
    LarghezzaMaxBacinella = 1500;
    LUNGHEZZA_UTA = AltezzaMacchina = 0;
    PESO_UTA = ORE_UTA = 0;
    QuantitaTrasporto = 0;
    POSMACCHINA = 1;
    NMACCHINE = 1;
    NuovaRiga = true;

    OpzioniRegolazione.clear();
    BloccoReg.Reset();
    // A new object bound to this offer takes the place of the last unit's; pointers to the earlier
    // one must not be kept across a reset.
    RegolazioneExtra = std::make_unique<CAccessoriExtraRegolazione>(this);
    OpzioniQuadroCavi.clear();
    LamieratiStrutturaRegolazione.clear();
    LamieratiAccessoriRegolazione.clear();
    LamieratiQuadroRegolazione.clear();

    if (resetHeader) {
        CLIENTE.clear();
        Localita.clear();
        IDCliente = 0;
        RiferimentoCliente.clear();
        Attenzione.clear();
        RiferimentoSpv.clear();
        InCopiaA.clear();
        RIFERIMENTO.clear();
        NOTE.clear();
        LOCKED = EXPORT = -1;
        ANNO = PROGR = -1;
        VALIDITA = theTextTable.Text(25060);
        GARANZIA = theTextTable.Text(25070);
        TRASPORTO = theTextTable.Text(25080);
        CONSEGNA = theTextTable.Text(25090);
        PAGAMENTO = theTextTable.Text(25100);
        CondizioniDefault = true;
        MatInterno = jov ? 5 : 1;
        MatEsterno = 5;
        Serie = jov ? 4 : 1;
        Isolante = 1;
        SpessorePannelli = jov ? 3 : 1;
        Costruzione = 0;
        Viteria = 1;
        Tamponamenti = 1;
        IDSERIE = jov ? 7 : 1;
        VanoTecnico = 0;
        ESECUZIONE = 0;
        STAMPASFP = 2;
        Resa = 1;
        IDRegione = -1;
        VERSIONE = 2;
    }
    // The ids go back to -1 even when the header is kept, whereas RigheOfferta and NuovaOfferta
    // change only together with the header.
    IDOfferRighe = IDOffer = -1;
    VERSIONEOFFERTA = 1;
    ClearSezioni();
    PrezziExtra.clear();
    VociGlossario.clear();
    DistintaBase.clear();
    if (resetHeader) {
        RigheOfferta.clear();
        NuovaOfferta = true;
    }
    SetCondizioniProgettoDefault();
    PosSovrapposta = -1;
    Sovrapposta = SovrappostaSospesa = false;
    AltezzaMaxMonoblocco = jov ? 2400 : 2600;
    LarghezzaSogliaModulo = 2250;
    AltezzaMaxTrasporto = 2600;
    SETPARAMETRI = 1;
    TIPOTRASPORTO = 1;
    PIEDINIREG = 0;
    ModuloCorrente = PannelloCorrente = -1;
    Piedini.clear();
    FormuleErrate.clear();
    UsaModuliMemorizzati = false;
    DatabaseTest = false;
    ImportSilenzioso = false;
    SUP_PANNELLI = ML_PROFILI = ML_OMEGA = PESO_CARPENTERIA = 0;
    OreMontaggio = OreExtra = MinutiStruttura = CostoManodoperaUnita = OreRegolazione = 0;
    TempiOfferta.clear();
    TempiSegnalati.clear();
    CostoTempiOfferta = MinutiTempiStruttura = 0;
    PesoSezioni = PesoGuarnizione = MinutiImballo = PesoImballoMq = 0;
    PrezzoRegolazione = PrezzoVanoTecnico = PrezzoImballoMq = COleCurrency();
    PortataRiferimento = 0;
    RipLamiereSezioni = RipMaterialiSezioni = RipManodoperaSezioni = RipOreSezioni = RipPrezzoCarpenteria = 0;
    RipManodoperaCarpenteria = RipOreCarpenteria = RipPrezzoBase = RipExtra = 0;
    DimensioniRiferimento.fill(0);
    DimensioniModificate.fill(false);
    QuoteLavorazione = {2.0, 0, 3.0, 3.0, 0, 0, 0, 0};
    // The blade values repeat the member initialisers in ModuleDrawingState.h, so a reset unit
    // draws like a new offer; change both places together. RotazioneAletta is a quarter turn in
    // radians.
    PassoAlette = 100;
    LarghezzaAletta = 74.6938;
    LarghezzaAlettaInclinata = 0;
    OffsetAletta = 74.6938;
    RotazioneAletta = 1.5707963267948966;
    SuffissoAletta.clear();
    // Unit ids as GetUnitaMisura reads them: 8 answers m³/h and 88 millimetres.
    // ConvertiUnitaMisura also takes 8 for an id of -1.
    UnitaPortata = 8;
    UnitaLunghezza = 88;
    UnitaTemperatura = 1;
    if (resetHeader) StampaSoloRiepilogo = StampaRiepilogo = 0;
    StampaDiagramma = StampaTavolaCad = SalvaFileDwg = 0;
    PosCambioPiano = -1;
    // TIPOTRASPORTO must already hold its default here, because the module limits are set from it.
    SetLimitiModuli(TIPOTRASPORTO);
    // What the casing of the last unit left: its split, compartment and
    // structural characteristics.
    ListaDivisioni.clear();
    ContatoreModuli = 0;
    ErroreModuli.clear();
    ModuliMemorizzati.clear();
    PosizionePortaVano = 0;
    InizioVanoTecnico = -1;
    DistanzaMinPortaVano = 200;
    LarghezzePorteVano = {500};
    AltezzePorteVano = {0};
    CaratteristicheStrutturali.Reset();
    Zoomfactor = 100;
    Rappyx = 1.0;
    PrintScaledPrn = true;
    DrawXScaledPrn = false;
    return 1;
}

// Empties the list together with the lists that refer to its sections, so that none of them names
// a destroyed section once the call returns. PosRipresa is left alone: InitMacchina sets it to -1,
// and UpdatePosizioniSezioni derives it from the list.
void COffer::ClearSezioni() {
    // The extra junction and inspection lists name sections of the list.
    GiunzioniExtra.clear();
    IspezioniExtra.clear();
    m_sezioni.Svuota();
    Moduli.clear();
    NumModuliVanoTecnico = 0;
    PosCambioPiano = -1;
    // The flow lists copy module records that name the sections.
    ModuliFlusso.clear();
    ModuliFlussoVano.clear();
    ModuliRipresa.clear();
    ModuliMandata.clear();
    ModuliRumoreRipresa.clear();
    InvertiRipresa = InvertiMandata = 0;
}

// ---- Factory and list ------------------------------------------------------------------

CBaseSect* COffer::AddSezione(unsigned type, int index) {
    // The factory makes the [SEZIONI] kinds (1 to 32) that the registry knows;
    // the unit's extra controls section (99) comes from the reset alone, even
    // when a controls kind registers a creator for it.
    if (type < unsigned(SezBatteriaEvap) || type > unsigned(SezRecuperatoreRigenerativo)) return nullptr;
    // The kind needs both an entry in the traits table and a creator in the registry. Everything
    // is checked before the offer is touched, so a null result leaves the list and PosRipresa
    // unchanged.
    const TrattiSezione* tratti = TrattiDi(int(type));
    if (!tratti || !CRegistroSezioni::Istanza().HaTipo(int(type))) return nullptr;
    // -1 appends. Otherwise 0 up to the number of sections is accepted: with four sections, index
    // 4 also appends and index 5 is refused.
    if (index == -1) index = GetNumSezioni();
    if (index < 0 || index > GetNumSezioni()) return nullptr;
    std::unique_ptr<CBaseSect> nuova = CRegistroSezioni::Istanza().Crea(int(type));
    if (!nuova) return nullptr;
    // Only the first dividing section claims the split; with one already present PosRipresa stays
    // as it is. An insertion ahead of an existing split moves that section on by one, which
    // UpdatePosizioniSezioni picks up when it reads the list again.
    if (tratti->divideRipresa && PosRipresa == -1) {
        PosRipresa = index;
        RipresaAppenaInserita = true;
    }
    if (tratti->divideRipresa && PosCambioPiano == -1) PosCambioPiano = index;
    // The plain pointer is taken before the move empties nuova. From then on the list owns the
    // section and the caller only borrows the returned pointer.
    CBaseSect* s = nuova.get();
    InsertSezione(index, std::move(nuova));
    s->Offerta = this;
    s->SetPosizione(index + 1);
    // The companion comes last, when its host is in the list and has its offer and position. It is
    // made only for kinds whose traits ask for one and whose configuration record names a controls
    // section; the host owns it and it never enters the list itself.
    if (const infoCfgSezione* cfg = theCatalogoSezioni().GetCfgSezione(s->IdSezione);
        tratti->gemella && cfg && cfg->IDSEZREGOLAZIONE != -1)
        s->CreaGemella(cfg->IDSEZREGOLAZIONE); // the controls companion, hosted by s
    ZAN_ASSERT(m_sezioni.Valida());
    return s;
}

bool OffertaSezioni::InsertSezione(int index, CBaseSect* section) {
    // A section that is already listed has an owner, so wrapping it in a second unique_ptr would
    // destroy it twice. Any other pointer is handed over by this call, and the caller must not
    // delete it afterwards.
    if (m_sezioni.Contiene(section)) return false; // the unit keeps it where it is
    return InsertSezione(index, std::unique_ptr<CBaseSect>(section));
}

bool OffertaSezioni::InsertSezione(int index, std::unique_ptr<CBaseSect> section) {
    return m_sezioni.Inserisci(index, std::move(section));
}

// -1 means the last section and -2 the first, so an index of -1 that stands for "none" must be
// caught before the call unless the last section is wanted.
CBaseSect* OffertaSezioni::GetSezione(int index) const {
    if (index == -1) return m_sezioni.back();
    if (index == -2) return m_sezioni.front();
    return m_sezioni.At(index);
}

// Puts a section at index in one of two ways. One that is already listed changes places with the
// occupant, and nothing leaves the list. A new one replaces the occupant, which goes back to the
// caller as its new owner. Null is therefore also the normal answer to a swap. With a bad index or
// a null section nothing is taken over.
std::unique_ptr<CBaseSect> OffertaSezioni::SetSezione(int index, CBaseSect* section) {
    if (index < 0 || index >= GetNumSezioni() || !section) return nullptr;
    std::unique_ptr<CBaseSect> out;
    if (const int from = m_sezioni.IndiceDi(section); from != -1) {
        m_sezioni.Scambia(from, index);
        // The displaced section gets its new number here and the moved one below. Moving the
        // section at index 3 to index 1 gives the former occupant Posizione 4 and the moved
        // section 2.
        m_sezioni[size_t(from)]->SetPosizione(from + 1);
    } else {
        out = m_sezioni.Sostituisci(index, std::unique_ptr<CBaseSect>(section));
        // The replaced section is still alive, but the caller may destroy it at any time, so the
        // extra lists must drop their plain pointers to it now.
        if (out) dimenticaExtra(out.get());
    }
    section->SetPosizione(index + 1);
    ZAN_ASSERT(m_sezioni.Valida());
    return out;
}

void OffertaSezioni::RemoveSezione(int index) {
    // Has to come before Togli, while the pointer to the section is still valid. Positions and
    // deck runs are not renewed here; UpdatePosizioniSezioni does that.
    if (const CBaseSect* s = m_sezioni.At(index)) dimenticaExtra(s);
    m_sezioni.Togli(index);
}

void OffertaSezioni::dimenticaExtra(const CBaseSect* s) {
    std::erase(GiunzioniExtra, s);
    std::erase(IspezioniExtra, s);
}

// Clears the return line's data when index was the place of the dividing section, then renews all
// positions. The update reads the list again, so PosRipresa stays -1 only if the dividing section
// has already been taken out. With enable false nothing happens; the result is true either way.
bool COffer::RemoveRipresa(int index, bool enable) {
    if (!enable) return true;
    // Kept in a variable because PosRipresa is overwritten below, and again by the update, before
    // the last step needs the answer.
    const bool cleared = index == PosRipresa;
    if (index == PosCambioPiano) PosCambioPiano = -1;
    if (cleared) {
        PosRipresa = -1;
        NumeroMacchinaRip = -1;
        IDAhuRip = -1;
        // Must be false before the update: for a stacked unit the update copies PosRipresa into
        // PrimaSottoRipresa, which would then be -1 although the lower deck has sections.
        Verticale = false;
        Portatarip = 0;
        Baserip = AltezzaRip = Alt1Rip = Base1Rip = 0;
    }
    UpdatePosizioniSezioni(false);
    // Without the return line every section takes the supply machine again.
    if (cleared && IDMacchina != -1) SetMacchina(IDMacchina, IDAhuRip, PosRipresa);
    return true;
}

// Finds the n-th section behind pos on the same deck, skipping those on the other one; the last
// argument is ignored. Null comes back for a pos outside 1 to the number of sections, for n below
// 1, or when too few sections follow.
CBaseSect* OffertaSezioni::GetSezioneSuccessiva(int pos, int n, bool) const {
    if (pos < 1 || pos > GetNumSezioni() || n < 1) return nullptr;
    const CBaseSect* from = ListaSezioni[size_t(pos - 1)];
    const bool top = from->OnTop != 0;
    // On the upper deck a search that starts ahead of the split must not run into the supply part.
    // With upper sections at indexes 0, 1 and 3 and the split at 2, pos 2 gives a limit of 1, so
    // the search ends at index 2 with null instead of finding index 3. The lower deck has no such
    // limit.
    const bool limited = top && PosRipresa != -1 && pos <= PosRipresa;
    int count = 0;
    // pos counts from 1, so as an index it already names the section behind the starting one.
    for (int i = pos; i < GetNumSezioni(); ++i) {
        if (limited && i > UltimaSopraRipresa) return nullptr;
        CBaseSect* s = ListaSezioni[size_t(i)];
        if ((s->OnTop != 0) != top) continue;
        if (++count == n) return s;
    }
    return nullptr;
}

// The mirror of GetSezioneSuccessiva, searching towards the start of the list.
CBaseSect* OffertaSezioni::GetSezionePrecedente(int pos, int n, bool) const {
    if (pos < 1 || pos > GetNumSezioni() || n < 1) return nullptr;
    const CBaseSect* from = ListaSezioni[size_t(pos - 1)];
    const bool top = from->OnTop != 0;
    // The split itself counts as supply here, as it does in the deck runs. With upper sections at
    // indexes 0, 1 and 3 and the split at 2, pos 4 stops at index 2, below PrimaSopraMandata 3,
    // and answers null.
    const bool limited = top && PosRipresa != -1 && pos > PosRipresa;
    int count = 0;
    // pos - 1 is the starting section's own index, hence pos - 2 for the one ahead of it.
    for (int i = pos - 2; i >= 0; --i) {
        if (limited && i < PrimaSopraMandata) return nullptr;
        CBaseSect* s = ListaSezioni[size_t(i)];
        if ((s->OnTop != 0) != top) continue;
        if (++count == n) return s;
    }
    return nullptr;
}

// Renumbers the sections and rebuilds PosRipresa, SezioniSopra and the eight run limits from
// nothing, so call it after each change of the list or of a section's deck. It needs two passes,
// because a section can be assigned to return or supply only once the split is known. With
// collectTexts false the short descriptions keep their earlier contents.
void COffer::UpdatePosizioniSezioni(bool collectTexts) {
    PrimaSopraRipresa = UltimaSopraRipresa = PrimaSopraMandata = UltimaSopraMandata = -1;
    PrimaSottoRipresa = UltimaSottoRipresa = PrimaSottoMandata = UltimaSottoMandata = -1;
    SezioniSopra = false;
    PosRipresa = -1;
    if (collectTexts) DescrizioniSezioni.clear();
    for (int i = 0; i < GetNumSezioni(); ++i) {
        CBaseSect* s = ListaSezioni[size_t(i)];
        s->SetPosizione(i + 1);
        // If several sections divide the unit, the last one in the list wins.
        if (s->Tratti().divideRipresa) PosRipresa = i;
        // Junctions add no text, so places in DescrizioniSezioni do not match section indexes.
        if (collectTexts && !IsGiunzione(s)) {
            QStringList lines;
            s->GetDescrizioneBreve(lines);
            DescrizioniSezioni.append(lines);
        }
        if (s->OnTop) SezioniSopra = true;
    }
    for (int j = 0; j < GetNumSezioni(); ++j) {
        const CBaseSect* s = ListaSezioni[size_t(j)];
        // Without a split the whole unit counts as return; with one, the dividing section opens
        // the supply part. Take five sections with the split at 2 and only 3 and 4 on the upper
        // deck: the lower return run is 0 to 1, the lower supply run 2 to 2, the upper supply run
        // 3 to 4, and the upper return run stays at -1.
        const bool ripresa = j < PosRipresa || PosRipresa == -1;
        int* first;
        int* last;
        if (s->OnTop) {
            first = ripresa ? &PrimaSopraRipresa : &PrimaSopraMandata;
            last = ripresa ? &UltimaSopraRipresa : &UltimaSopraMandata;
        } else {
            first = ripresa ? &PrimaSottoRipresa : &PrimaSottoMandata;
            last = ripresa ? &UltimaSottoRipresa : &UltimaSottoMandata;
        }
        *last = j;
        if (*first == -1) *first = j;
    }
    // Only the start is moved to the split; UltimaSottoRipresa keeps the value found above, so in
    // a stacked unit the first index may be larger than the last.
    if (Verticale) PrimaSottoRipresa = PosRipresa;
    VerificaInvarianti();
}

// Does its checks only in builds that define ZAN_CHECK_INVARIANTS and is empty otherwise, so no
// caller may depend on it to catch an error. Run it after a complete update, since half-renewed
// positions would break the assertions.
void COffer::VerificaInvarianti() const {
#if defined(ZAN_CHECK_INVARIANTS)
    const int n = GetNumSezioni();
    ZAN_ASSERT(m_sezioni.Valida());
    for (int i = 0; i < n; ++i) {
        const CBaseSect* s = m_sezioni[size_t(i)];
        ZAN_ASSERT(s->Posizione == i + 1);
        ZAN_ASSERT(s->OnTop <= 1);
        // A companion belongs to its section alone.
        ZAN_ASSERT(!s->Gemella || (s->Gemella.get() != s && !m_sezioni.Contiene(s->Gemella.get())));
    }
    // The extra junctions and inspections are sections of the list.
    for (const auto* extra : {&GiunzioniExtra, &IspezioniExtra})
        for (const CBaseSect* s : *extra)
            ZAN_ASSERT(m_sezioni.Contiene(s));
    auto inList = [n](int i) { return i >= -1 && i < n; };
    ZAN_ASSERT(inList(PosRipresa));
    ZAN_ASSERT(PosRipresa == -1 || m_sezioni[size_t(PosRipresa)]->Tratti().divideRipresa);
    for (int i : {PrimaSopraRipresa, UltimaSopraRipresa, PrimaSopraMandata, UltimaSopraMandata,
                  PrimaSottoRipresa, UltimaSottoRipresa, PrimaSottoMandata, UltimaSottoMandata})
        ZAN_ASSERT(inList(i));
    // Each deck run starts no later than it ends, on its own deck.
    auto run = [&](int first, int last, bool top) {
        // A run is either absent, with both ends at -1, or has both ends set.
        ZAN_ASSERT((first == -1) == (last == -1));
        if (first == -1) return;
        ZAN_ASSERT(first <= last);
        ZAN_ASSERT((m_sezioni[size_t(first)]->OnTop != 0) == top);
        ZAN_ASSERT((m_sezioni[size_t(last)]->OnTop != 0) == top);
    };
    run(PrimaSopraRipresa, UltimaSopraRipresa, true);
    run(PrimaSopraMandata, UltimaSopraMandata, true);
    run(PrimaSottoMandata, UltimaSottoMandata, false);
    if (!Verticale) run(PrimaSottoRipresa, UltimaSottoRipresa, false); // stacked: it starts at the split
    ZAN_ASSERT(SezioniSopra == (PrimaSopraRipresa != -1 || PrimaSopraMandata != -1));
#endif
}

// Rebuilds the inspection and junction lists from the sections, after renewing their positions. A
// section named in IspezioniExtra or GiunzioniExtra is entered as not standard and marked as
// extra; the others get their marks cleared, so marks from an earlier run do not linger.
void COffer::UpdateIspezioni() {
    Ispezioni.clear();
    Giunzioni.clear();
    UpdatePosizioniSezioni(false);
    auto contains = [](const std::vector<CBaseSect*>& v, const CBaseSect* s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    };
    for (int i = 0; i < GetNumSezioni(); ++i) {
        CBaseSect* s = ListaSezioni[size_t(i)];
        if (s->Tratti().famiglia == FamigliaSezione::Ispezione) {
            cip c;
            c.indice = i;
            const bool extra = contains(IspezioniExtra, s);
            c.standard = !extra;
            Ispezioni.push_back(c);
            s->MarcheExtra = {extra, extra};
        } else if (IsGiunzione(s)) {
            cip c;
            c.indice = i;
            const bool extra = contains(GiunzioniExtra, s);
            c.standard = !extra;
            c.left = s->Riquadro.left();
            c.top = s->Riquadro.top();
            // Added up from left and width because right() of an integer QRect answers one less
            // than this sum; the same holds for bottom.
            c.right = s->Riquadro.left() + s->Riquadro.width();
            c.bottom = s->Riquadro.top() + s->Riquadro.height();
            // A junction that closes the list keeps only two thirds of its width: one 90 wide from
            // left 10 ends at 70 instead of 100.
            if (i == GetNumSezioni() - 1) c.right = c.left + ((c.right - c.left) / 3) * 2;
            c.lunghezza = s->GetLunghezza();
            Giunzioni.push_back(c);
            s->MarcheExtra = {extra, extra};
        }
    }
}

// True when the upper deck has sections but no section divides the unit. PosRipresa is then -1,
// which GetSezione takes as the last section, and that one does not divide either. With a split in
// place the section found is the dividing one and the answer is false.
bool OffertaSezioni::HasRipresa() const {
    if (!SezioniSopra) return false;
    const CBaseSect* s = GetSezione(PosRipresa);
    if (!s) return true;
    return !s->Tratti().divideRipresa;
}

// Answers a position counted from 1. Without a split it is the end of the upper run, or -1 if the
// upper deck is empty. With a split it is 1 for a stacked unit, otherwise the end of the upper
// supply run, where an absent run gives 0 (-1 + 1).
int COffer::GetUltimaPosSopra() const {
    if (HasRipresa()) return UltimaSopraRipresa + 1;
    if (PosRipresa == -1) return -1;
    if (Verticale) return 1;
    return UltimaSopraMandata + 1;
}

// Counted from 1; 0 when the run in question has no section on the lower deck.
int COffer::GetUltimaPosSotto() const {
    return PosRipresa == -1 ? UltimaSottoRipresa + 1 : UltimaSottoMandata + 1;
}

int COffer::GetPrimaPosSopra() const {
    // -1 is given only without a split. With a split but no upper section ahead of it, the sum
    // below gives 0.
    if (PosRipresa == -1 && PrimaSopraRipresa == -1) return -1;
    return PrimaSopraRipresa + 1;
}

int COffer::GetPrimaPosSotto() const {
    if (PosRipresa == -1) return 1;
    // In a stacked unit PrimaSottoRipresa holds the split itself and not the first lower section,
    // so it is not used as an answer.
    if (Verticale) return -1;
    return PrimaSottoRipresa + 1;
}

// ---- Predicates -----------------------------------------------------------------------

bool COffer::IsBatteria(const CBaseSect* s, int withElectric) {
    if (!s || s->Tratti().famiglia != FamigliaSezione::Batteria) return false;
    // The electric coil counts only when withElectric is exactly 1.
    return s->IdSezione != SezBatteriaElettrica || withElectric == 1;
}
bool COffer::IsBatteriaCalda(const CBaseSect* s) {
    // Goes by the heating trait and not by the coil family.
    return s && s->Tratti().riscalda;
}
bool COffer::IsFiltro(const CBaseSect* s) {
    // The absolute filter is not counted with the other filters.
    return s && s->Tratti().famiglia == FamigliaSezione::Filtro && s->IdSezione != SezFiltroAssoluto;
}
bool COffer::IsRecuperatore(const CBaseSect* s) {
    return s && s->Tratti().scambiatore;
}
bool COffer::IsGiunzione(const CBaseSect* s) {
    return s && s->Tratti().famiglia == FamigliaSezione::Giunzione;
}
bool COffer::IsUmidificatore(const CBaseSect* s) {
    return s && s->Tratti().famiglia == FamigliaSezione::Umidificatore;
}
bool COffer::IsBatteriaOUmidificatore(const CBaseSect* s) {
    return IsBatteria(s, 1) || IsUmidificatore(s);
}
// A given s decides the answer and index is only checked against the upper bound. With s null the
// section is looked up, so -1 asks about the last one.
bool COffer::IsGiunzioneInPosizione(int index, const CBaseSect* s) const {
    if (index > GetNumSezioni()) return false;
    return IsGiunzione(s ? s : GetSezione(index));
}
bool COffer::IsTipoPlenum(const CBaseSect* s) {
    if (!s) return false;
    // The Dipende case reads an accessory of the section at hand, so the answer can change while
    // the unit is edited and must not be stored per kind.
    switch (s->Tratti().plenum) {
    case SiNo::Si:
        return true;
    case SiNo::Dipende: // the mixing box, unless its damper option is 63
        return s->GetValoreAccessorio(26) != 63;
    default:
        return false;
    }
}
// ---- Formula interface ------------------------------------------------------------------

IFormulaSection* COffer::FormulaSezioneSuccessiva(int p, int n) {
    // p counts from 1 here and in the call below, whereas FormulaSezione takes an index from 0,
    // with -1 and -2 for the last and first section.
    return GetSezioneSuccessiva(p, n);
}
IFormulaSection* COffer::FormulaSezionePrecedente(int p, int n) {
    return GetSezionePrecedente(p, n);
}
IFormulaSection* COffer::FormulaSezione(int index) {
    return GetSezione(index);
}

// The evaluator asks about the sections the unit handed it; another kind of
// formula section gets the interface's own answer.
bool COffer::FormulaIsBatteria(IFormulaSection* s) {
    const CBaseSect* b = dynamic_cast<const CBaseSect*>(s);
    // Formulas do not count the electric coil as a coil here, yet FormulaIsBatteriaOUmidificatore
    // does include it. A null section fails the cast and goes to the interface's answer.
    return b ? IsBatteria(b, 0) : IFormulaOffer::FormulaIsBatteria(s);
}
bool COffer::FormulaIsBatteriaOUmidificatore(IFormulaSection* s) {
    const CBaseSect* b = dynamic_cast<const CBaseSect*>(s);
    return b ? IsBatteriaOUmidificatore(b) : IFormulaOffer::FormulaIsBatteriaOUmidificatore(s);
}
bool COffer::FormulaIsFiltro(IFormulaSection* s) {
    const CBaseSect* b = dynamic_cast<const CBaseSect*>(s);
    return b ? IsFiltro(b) : IFormulaOffer::FormulaIsFiltro(s);
}
bool COffer::FormulaIsPlenum(IFormulaSection* s) {
    const CBaseSect* b = dynamic_cast<const CBaseSect*>(s);
    return b ? IsTipoPlenum(b) : IFormulaOffer::FormulaIsPlenum(s);
}

bool OffertaPrezzo::FindPrezzoCodice(const QString& code) {
    // Emptied before the search, so an unknown code leaves a blank record and not the price of the
    // previous one.
    PrezzoCodice = infoPrezzoCodice();
    auto r = theCatalogoSezioni().FindPrezzo(code);
    if (!r) return false;
    PrezzoCodice = *r;
    return true;
}

// ---- Utility operations ------------------------------------------------------------------

void COffer::CleanNomeFile(QString& text) {
    // Path separators become dashes so that the parts stay apart; the other characters are
    // dropped. "AB/12:3" turns into "AB-123".
    text.replace(u'\\', u'-').replace(u'/', u'-');
    for (QChar c : {u':', u'*', u'?', u'\'', u'>', u'<', u'|', u'"'})
        text.remove(c);
}

// Each character is replaced by one space, so the length stays the same and runs of spaces can
// appear: "A,B.C" becomes "A B C".
void COffer::CleanTesto(QString& text) {
    for (QChar c : {u'*', u'!', u'?', u'\'', u',', u'.', u';', u'|'})
        text.replace(c, u' ');
}

QString COffer::GetCartellaCorrente() {
    return QDir::currentPath();
}

// The unit table: unit 88 is the millimetre, in which every length is kept;
// every other unit answers the air flow in m³/h. All have factor 1, no
// decimals and no offset, so a conversion leaves the value as it is.
void COffer::GetUnitaMisura(QString& text, int unitId, double& factor, int& decimals, double& offset) {
    text = unitId == 88 ? QStringLiteral("mm") : QStringLiteral("m³/h");
    factor = 1;
    decimals = 0;
    offset = 0;
}

void COffer::ConvertiUnitaMisura(QString& text, int from, int to, double value, double& out, int& decimals) {
    if (from == -1) from = 8;
    if (to == -1) to = 8;
    out = 0;
    decimals = 0;
    text.clear();
    // An id of 0 or below gives no conversion: out is 0 and text stays empty, which tells this
    // case from a real result of 0.
    if (from <= 0 || to <= 0) return;
    QString srcText;
    double sf, so, tf, to_;
    int sd, td;
    GetUnitaMisura(srcText, from, sf, sd, so);
    GetUnitaMisura(text, to, tf, td, to_);
    if (tf > 0) {
        // The source offset is added before scaling and the target offset taken off after
        // rounding, so the rounding applies to the value without the target offset. The test above
        // keeps tf from being a zero divisor.
        out = RoundTo((so + value) * sf / tf, td) - to_;
        decimals = td;
    } else {
        text.clear();
    }
}

} // namespace zan

// ---- Section views ---------------------------------------------------------------------

namespace zan {

void COffer::UpdateVentViews(int posizione) {
    // Positions below 1 are stopped here, because position 0 would become index -1 and fetch the
    // last section.
    const CBaseSect* s = posizione >= 1 ? GetSezione(posizione - 1) : nullptr;
    if (!s) return;
    // The hint carries the position in one byte, so larger ones are capped at 255 instead of
    // wrapping round to small numbers. The payload lives only until this function returns; a view
    // must copy what it wants to keep.
    CVentHint payload(s->IsSezRipresa != 0, 0, static_cast<std::uint8_t>(std::min(posizione, 255)));
    updateHints().UpdateAllViews(nullptr, hint::RecalcFan, &payload);
}

} // namespace zan
