/*
 * Holds a multizone section's data and rules: it reads size and price by machine number, picks
 * among four embedded coils by the options, and saves, loads, prices, draws and prints the whole.
 * SetMacchina fills DatiMultizona and Valida, which the size methods and IsValida then read. The
 * coils keep their own copies of unit, position and options, so methods that use them call
 * SincronizzaBatterie first. BuildPrezzi, GetDescrizioneTecnica and GetPerditaCarico reach the
 * coils through BatteriaRiscaldamento and BatteriaRaffreddamento, so an option change takes effect
 * at the next call. SaveSezione and LoadSezione depend on the order that Batterie gives.
 */
#include "sections/multizone/MultizonaSect.h"

#include "foundation/grid/CoreGrid.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "offer/Prezzi.h"
#include "platform/db/Database.h"
#include "platform/db/ErrorInfo.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "sections/coils/BatteriaDemo.h"
#include "sections/framework/ReportSheet.h"
#include "sections/framework/SectionCatalogue.h"

#include <QLoggingCategory>
#include <cmath>

namespace zan {

Q_LOGGING_CATEGORY(lcMultizona, "zan.sections.multizona")

namespace {

QString testoStampa(int id) {
    QString t;
    thePrintTextTable.GetText(id, t);
    return t;
}

// A print grid of the report folder; null (logged) when it cannot be read.
std::unique_ptr<CCoreGrid> caricaLayout(const QString& nome) {
    auto g = std::make_unique<CCoreGrid>();
    QString error;
    if (!g->LoadLayout(theCartellaReport(), nome, &error)) {
        qCWarning(lcMultizona) << "the print grid" << nome << "cannot be read:" << error;
        return nullptr;
    }
    g->SetUndoRecording(false);
    g->SetPrinterMetrics(false);
    g->OnGridInitialUpdate();
    return g;
}

// A database that exists but is not open also gives null, so callers have a single pointer to
// test.
const db::Database* macchine() {
    const db::Database* d = CPrezzi::DatabasePer(0);
    return d && d->isOpen() ? d : nullptr;
}

} // namespace

// ---- Catalogue rows -------------------------------------------------------------------

bool LeggiRigaMultizona(int idMacchina, RigaMultizona& riga, QString* why) {
    // The output is zeroed first and written again only after all seven values are read, so a
    // failure halfway never leaves a partly filled row.
    riga = RigaMultizona();
    const auto fallita = [why](const QString& perche) {
        // The failure is reported through the return value and why, so the database error record
        // is cleared here and does not linger for a later reader.
        db::clearErrorInfo();
        if (why) *why = perche;
        return false;
    };
    const db::Database* d = macchine();
    if (!d || !d->hasTable(QStringLiteral("MULTIZONA")))
        return fallita(QStringLiteral("the machines database has no MULTIZONA table"));
    db::Statement st = d->prepare(QStringLiteral("SELECT * FROM MULTIZONA WHERE IDMACCHINA = ?"));
    if (!st.isValid() || !st.bind(1, idMacchina)) return fallita(QStringLiteral("MULTIZONA cannot be read"));
    if (!st.next()) return fallita(QStringLiteral("MULTIZONA has no row of machine %1").arg(idMacchina));
    // Eight columns are the least that will do: the first is skipped and the seven values follow
    // it.
    if (st.columnCount() < 8)
        return fallita(
            QStringLiteral("the MULTIZONA row of machine %1 has fewer than seven values").arg(idMacchina));
    RigaMultizona letta;
    for (int i = 0; i < 7; ++i) {
        int v = 0;
        // Columns count from 1 here, so i = 0 reads column 2 and i = 6 reads column 8. The first
        // six go into valori and the last into settimo. A value that does not read as an int ends
        // the whole read.
        if (st.read(2 + i, v) != db::ColumnStatus::Ok)
            return fallita(QStringLiteral("value %1 of the MULTIZONA row of machine %2 is not a whole number")
                               .arg(i + 1)
                               .arg(idMacchina));
        if (i < 6)
            letta.valori[size_t(i)] = v;
        else
            letta.settimo = v;
    }
    riga = letta;
    return true;
}

bool LeggiPrezzoMultizona(int idMacchina, double& prezzo, QString* why) {
    prezzo = 0;
    const auto fallita = [why](const QString& perche) {
        db::clearErrorInfo();
        if (why) *why = perche;
        return false;
    };
    const db::Database* d = CPrezzi::DatabasePer(1);
    if (!d || !d->isOpen() || !d->hasTable(QStringLiteral("PREZZI MULTIZONA")))
        return fallita(QStringLiteral("the prices database has no [PREZZI MULTIZONA] table"));
    db::Statement st = d->prepare(QStringLiteral("SELECT * FROM [PREZZI MULTIZONA] WHERE IDMACCHINA = ?"));
    if (!st.isValid() || !st.bind(1, idMacchina))
        return fallita(QStringLiteral("[PREZZI MULTIZONA] cannot be read"));
    if (!st.next())
        return fallita(QStringLiteral("[PREZZI MULTIZONA] has no row of machine %1").arg(idMacchina));
    double p = 0;
    // Zero is accepted as a price; a negative, infinite or NaN value is refused, and prezzo then
    // stays at the 0 set on entry.
    if (st.read(2, p) != db::ColumnStatus::Ok || !std::isfinite(p) || p < 0)
        return fallita(
            QStringLiteral("the price of machine %1 in [PREZZI MULTIZONA] is not a price").arg(idMacchina));
    prezzo = p;
    return true;
}

int RicalcolaBatterieMultizona(COffer& unita) {
    int fallite = 0;
    // The list holds sections of many types, and the cast picks out the multizone ones. Unit and
    // position are handed to each coil before its calculation, because a coil keeps its own copies
    // of them. A failed coil is counted and logged and the loop goes on, so one bad coil does not
    // stop the others: with two failures among eight coils the answer is 2.
    for (CBaseSect* s : unita.ListaSezioni) {
        auto* m = dynamic_cast<CMultizonaSect*>(s);
        if (!m) continue;
        for (CBatteriaSect* b : m->Batterie()) {
            b->Offerta = m->Offerta;
            b->SetPosizione(m->Posizione);
            if (b->Ranghi <= 0) continue;
            QString perche;
            if (!RicalcolaBatteriaCaricata(*b, &perche)) {
                ++fallite;
                qCWarning(lcMultizona) << "multizone section at" << m->Posizione << ": coil" << b->IdSezione
                                       << "not calculated:" << perche;
            }
        }
    }
    return fallite;
}

// ---- Construction -------------------------------------------------------------------------

CMultizonaSect::CMultizonaSect() {
    IdSezione = SezMultizona;
    PercLarghezzaSimbolo = 120;
    Lunghezza = 100;
    NomeFileGriglia = QStringLiteral("multizona.ogl");
    IdDescrizione = 10340;
    // A blank text leaves the name the base class gave, so the section never takes an empty name
    // from the table.
    const QString nome = theTextTable.Text(10340);
    if (!nome.trimmed().isEmpty()) NomeSezione = nome;
    NPartenze = 2;
    // The two water coils are of the same class and become a heating and a cooling coil only
    // through this call. The steam coil and the evaporator have classes of their own.
    BatteriaCaldo.SetTipoBatteria(SezBatteriaCalda);
    BatteriaFreddo.SetTipoBatteria(SezBatteriaFredda);
    EstensioneSopra = QuotaAltezzaSimbolo(false, false);
    // The same file name is the initial value of m_simbolo, so DrawSimbolo does not load the
    // picture again while that name still applies. Change the two together.
    CaricaImmagine(QStringLiteral("multizona2.emf"));
}

CMultizonaSect::~CMultizonaSect() = default;

// This order is part of the stored format: SaveSezione writes the coil rows in it and LoadSezione
// expects each type at the matching key. With another order, the rows already saved would fail the
// type check and the coils would keep their defaults.
std::array<CBatteriaSect*, 4> CMultizonaSect::Batterie() {
    return {&BatteriaCaldo, &BatteriaFreddo, &BatteriaCond, &BatteriaEvap};
}

CBatteriaSect& CMultizonaSect::BatteriaRiscaldamento() {
    if (GetValoreAccessorio(opzmz::Riscaldamento) == opzmz::BatteriaAcquaCalda) return BatteriaCaldo;
    return BatteriaCond;
}

CBatteriaSect& CMultizonaSect::BatteriaRaffreddamento() {
    if (GetValoreAccessorio(opzmz::Raffreddamento) == opzmz::BatteriaAcquaFredda) return BatteriaFreddo;
    return BatteriaEvap;
}

// Brings the coils into line with the section. It can be called as often as needed, since it only
// copies values and fills what is empty.
void CMultizonaSect::SincronizzaBatterie() {
    for (CBatteriaSect* b : Batterie()) {
        b->SetPosizione(Posizione);
        b->Offerta = Offerta;
        b->OnTop = OnTop;
        // Catalogue options are loaded only into an empty list, so options the user chose or a
        // load restored are not overwritten.
        if (b->Accessori.isEmpty()) b->CaricaAccessoriCatalogo();
    }
}

// ---- Machine, size, validity ------------------------------------------------------------------

void CMultizonaSect::SetMacchina(int machineId) {
    // The early return needs Valida as well as the same number, so a machine whose row could not
    // be read is tried again at the next call.
    if (machineId == IdMacchinaDati && Valida) return;
    // The section's size comes from its MULTIZONA row alone (no type row
    // length, no labour rows of its own): valid only with that row.
    IdMacchinaDati = machineId;
    // The coils get unit and position before SetMacchina, so that they do not work with those of
    // an earlier state.
    SincronizzaBatterie();
    for (CBatteriaSect* b : Batterie())
        b->SetMacchina(machineId);
    RigaMultizona riga;
    QString perche;
    if (LeggiRigaMultizona(machineId, riga, &perche)) {
        DatiMultizona.assign(riga.valori.begin(), riga.valori.end());
        DatoMultizona7 = riga.settimo;
        Valida = 1;
    } else {
        qCWarning(lcMultizona) << "multizone section at" << Posizione << ":" << perche;
        // Six zeros rather than an empty vector: the face code below and the size methods index
        // this vector directly and need all six places.
        DatiMultizona.assign(6, 0);
        DatoMultizona7 = 0;
        Valida = 0;
    }
    // The heating coils have the face the table gives them, not the unit's;
    // a coil whose face changes loses its rows, as it does on the unit's face.
    for (CBatteriaSect* b :
         {static_cast<CBatteriaSect*>(&BatteriaCaldo), static_cast<CBatteriaSect*>(&BatteriaCond)}) {
        // This runs after the coils' own SetMacchina, so the table's face is the one that remains.
        // Rows are dropped only on a real change: a coil at 600 x 500 keeps its rows when the
        // table says 600 x 500 and loses them when it says 700 x 500. After a failed read the face
        // is 0 x 0, and a coil that had another face loses its rows too.
        const short base = short(DatiMultizona[0]), alt = short(DatiMultizona[1]);
        if (b->Base1 != base || b->Alt1 != alt) b->Ranghi = 0;
        b->Base1 = base;
        b->Alt1 = alt;
    }
}

int CMultizonaSect::GetLunghezza() {
    // A custom length wins even when the machine row is missing, because it is tested before
    // Valida.
    if (Offerta && Offerta->LunghezzeCustom) return int(LunghezzaCustom);
    if (!Valida) return -1;
    if (GetLineaProdotto() == 2) return CBaseSect::GetLunghezza();
    return DatiMultizona[5];
}

int CMultizonaSect::GetAltezza() {
    if (Offerta && Offerta->LunghezzeCustom) return CBaseSect::GetAltezza();
    if (!Valida) return 0;
    // The height is also stored in AltezzaForzata, so this getter changes the section. An invalid
    // section returns 0 before that and leaves the field as it was.
    AltezzaForzata = DatiMultizona[4];
    return DatiMultizona[4];
}

// More than a query: it sets the message and the calculation warning, sends a message to the
// section's window and synchronises the coils. A machine numbered 15 passes the first test and 16
// is refused. The message number is written on both paths, so an old warning goes away once the
// machine fits.
bool CMultizonaSect::IsValida() {
    // 1. A machine above the range's multizone sizes is refused.
    const bool fuoriGamma = IdMacchinaDati > kMacchinaMassima;
    SetIdMessaggio(fuoriGamma ? kAvvisoMacchina : 0);
    SetErroreCalcolo(fuoriGamma);
    SendMessage(VistaMultizona, msg::SectionToView, 0, 1);
    if (fuoriGamma) return false;
    SincronizzaBatterie();
    CBatteriaSect& freddo = BatteriaRaffreddamento();
    // 2.-3. The coils of the layout must be valid; their warnings are the section's.
    if (IsDueZone() || IsTreZone()) {
        const bool tre = IsTreZone();
        CBatteriaSect& caldo = BatteriaRiscaldamento();
        // The heating coil counts only in the three-deck layout. With two decks its warnings and
        // validity are ignored, so a heating coil that was never designed does not block the
        // section.
        const bool avviso = freddo.IsErroreCalcolo() || (tre && caldo.IsErroreCalcolo());
        SetErroreCalcolo(Valida && avviso);
        const bool batterie = freddo.IsValida() && (!tre || caldo.IsValida());
        // The outlet limit is exclusive: 5 outlets pass, 6 do not.
        return Valida && NPartenze < kPartenzeMassime && batterie && CheckVelocita(false);
    }
    // 4. Any other layout value.
    return false;
}

double CMultizonaSect::GetPerditaCarico(int mode) {
    // The answer -1 means no pressure drop is known, either because the section is not valid or
    // because the sum is not finite. Callers must test for it before adding the result to a total.
    if (!IsValida()) return -1;
    // The coils the options select (the water coils would be priced and
    // printed as the options say, but not counted in the drop otherwise).
    double dp = BatteriaRaffreddamento().GetPerditaCarico(0);
    if (IsTreZone()) dp += BatteriaRiscaldamento().GetPerditaCarico(mode);
    return std::isfinite(dp) ? dp : -1;
}

// ---- Options and pictures -------------------------------------------------------------------

void CMultizonaSect::UpdateImmagine(int optionId, int valueId) {
    // The flag tells the option grid whether the change it handles is one
    // of layout (every view redrawn); another option's change clears it.
    FlagRidisegno = optionId == opzmz::Disposizione;
    if (FlagRidisegno && Offerta) Offerta->ResetPrezzo();
    CBaseSect::UpdateImmagine(optionId, valueId);
}

QString CMultizonaSect::NomeSimbolo() {
    const bool separatore = BatteriaRaffreddamento().Separatore != 0;
    if (IsDueZone()) return separatore ? QStringLiteral("multizona21.emf") : QStringLiteral("multizona2.emf");
    if (IsTreZone()) return separatore ? QStringLiteral("multizona31.emf") : QStringLiteral("multizona3.emf");
    return {};
}

double CMultizonaSect::QuotaAltezzaSimbolo(bool verticale, bool ridotta) {
    if (ridotta) return verticale ? 18.5 : 37.7;
    return verticale ? 63.0 : 75.0;
}

int CMultizonaSect::DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) {
    const QString nome = NomeSimbolo();
    // The picture is loaded only when its name changes, not at each drawing. Another layout value
    // gives an empty name and keeps the last picture.
    if (!nome.isEmpty() && nome != m_simbolo) {
        CaricaImmagine(nome);
        m_simbolo = nome;
    }
    // Worked out again at each drawing and before the base call, which reads it, because the unit
    // can be turned or laid out the other way in between.
    EstensioneSopra =
        QuotaAltezzaSimbolo(Offerta && Offerta->Verticale, Offerta && Offerta->DisegnoVersoSinistra);
    return CBaseSect::DrawSimbolo(dc, l, t, r, b, draw);
}

bool CMultizonaSect::DrawApertura(CDC* dc, int l, int t, int, int b, bool draw) {
    return CBaseSect::DrawApertura(dc, l, t, b - 100, b, draw);
}

// ---- Prices -------------------------------------------------------------------------------

COleCurrency CMultizonaSect::CalcPrezzo(bool flag) {
    SincronizzaBatterie();
    // The coils must be synchronised before this call, since their prices may depend on the unit
    // and options they hold.
    const COleCurrency totale = CBaseSect::CalcPrezzo(flag);
    Prezzo = totale;
    return totale;
}

void CMultizonaSect::BuildPrezzi() {
    // The positions in this list have meanings: 0 is the section, 1 the heating coil, 2 the
    // cooling coil. When the section's own price cannot be found, entry 0 stays blank and one
    // entry with the unknown price and the reason follows; the coils are then not priced.
    Prezzi.assign(1, priceInfo());
    const auto mancante = [this](const QString& perche) {
        qCWarning(lcMultizona) << "multizone section at" << Posizione << ":" << perche;
        priceInfo p;
        p.prezzoUnitario = priceInfo::PrezzoSconosciuto();
        p.testo = perche;
        Prezzi.push_back(p);
    };
    double prezzo = 0;
    QString perche;
    if (!LeggiPrezzoMultizona(IdMacchinaDati, prezzo, &perche)) return mancante(perche);
    // The table's price is a list price of its own: the unit's multiplier
    // applies (as the unit's load reads it, or as the user set it).
    const double moltiplicatore = Offerta ? Offerta->Moltiplicatore : 0.0;
    if (!std::isfinite(moltiplicatore) || moltiplicatore <= 0)
        return mancante(QStringLiteral("the unit's price multiplier is not known"));
    // The product is cut to whole currency units, not rounded: a table price of 1001 with
    // multiplier 1.25 gives 1251.25, stored as 1251.
    Prezzi[0].prezzoUnitario = COleCurrency(std::int64_t(std::trunc(prezzo * moltiplicatore)), 0);
    Prezzi[0].testo = NomeSezione;
    const auto voceBatteria = [this](CBatteriaSect& b) {
        priceInfo p;
        p.prezzoUnitario = b.CalcPrezzo();
        p.testo = b.NomeSezione;
        Prezzi.push_back(p);
    };
    if (IsTreZone()) {
        voceBatteria(BatteriaRiscaldamento());
        voceBatteria(BatteriaRaffreddamento());
    } else if (IsDueZone()) {
        // The blank entry holds the heating coil's place, so the cooling coil is at position 2 in
        // both layouts.
        Prezzi.push_back(priceInfo());
        voceBatteria(BatteriaRaffreddamento());
    } else {
        Prezzi.push_back(priceInfo());
        Prezzi.push_back(priceInfo());
    }
}

// ---- Grids, texts, print rows -------------------------------------------------------------------

bool CMultizonaSect::LoadGriglia(bool sopra, int tipoModulo) {
    if (NomeFileGriglia.isEmpty()) return false;
    CBaseSect::LoadGriglia(sopra, tipoModulo);
    // Dropped first, so a change to the two-deck layout does not leave the heating grid of an
    // earlier load behind.
    GrigliaCaldo.reset();
    if (!IsDueZone())
        GrigliaCaldo = caricaLayout(GetValoreAccessorio(opzmz::Riscaldamento) == opzmz::BatteriaAcquaCalda
                                        ? QStringLiteral("MultizonaC.ogl")
                                        : QStringLiteral("MultizonaC1.ogl"));
    GrigliaFreddo = caricaLayout(GetValoreAccessorio(opzmz::Raffreddamento) == opzmz::BatteriaAcquaFredda
                                     ? QStringLiteral("MultizonaF.ogl")
                                     : QStringLiteral("MultizonaF1.ogl"));
    // A grid that cannot be read is null and the answer is still true; FillGriglia and AddToStampa
    // test each pointer and leave that grid out.
    GrigliaExtra = caricaLayout(QStringLiteral("MultizonaE.ogl"));
    return true;
}

void CMultizonaSect::FillGriglia(CCoreGrid* grid) {
    SincronizzaBatterie();
    CBaseSect::FillGriglia(grid);
    if (GrigliaCaldo && !IsDueZone()) CBaseSect::FillGriglia(GrigliaCaldo.get());
    if (GrigliaFreddo) CBaseSect::FillGriglia(GrigliaFreddo.get());
    if (GrigliaExtra) CBaseSect::FillGriglia(GrigliaExtra.get());
}

void CMultizonaSect::AddToStampa(IStampaReport* report) {
    if (!report) return;
    CBaseSect::AddToStampa(report);
    // The layout is tested again besides the pointer, because the option may have changed to two
    // decks since the grids were loaded.
    if (GrigliaCaldo && !IsDueZone()) report->AppendGriglia(*GrigliaCaldo);
    if (GrigliaFreddo) report->AppendGriglia(*GrigliaFreddo);
    if (GrigliaExtra) report->AppendGriglia(*GrigliaExtra);
}

void CMultizonaSect::GetDescrizioneTecnica(int id, const QString& cell, QString& out) {
    out.clear();
    SincronizzaBatterie();
    // The figures every section has (from 70000) are the section's own.
    if (id >= 70000) {
        CBaseSect::GetDescrizioneTecnica(id, cell, out);
        return;
    }
    if (id > 1999) {
        // Each coil has its own block of ids, and the offset is taken off before the coil sees it:
        // 2015 asks the heating coil for 15 with cell XX15, while 1015 asks the cooling coil for
        // the same 15.
        BatteriaRiscaldamento().GetDescrizioneTecnica(id - 2000, QStringLiteral("XX%1").arg(id - 2000), out);
        return;
    }
    if (id >= 1000) {
        BatteriaRaffreddamento().GetDescrizioneTecnica(id - 1000, QStringLiteral("XX%1").arg(id - 1000), out);
        return;
    }
    switch (id) {
    case 1:
        out = testoStampa(100570);
        return;
    case 2: {
        QString t = testoStampa(100840);
        t.replace(QStringLiteral("(V38)"), QString::number(NPartenze));
        t.replace(
            QStringLiteral("(V39)"),
            testoStampa(GetValoreAccessorio(opzmz::Esecuzione) == opzmz::EsecuzioneSpeciale ? 91010 : 91000));
        out = t;
        return;
    }
    default:
        CBaseSect::GetDescrizioneTecnica(id, cell, out);
        return;
    }
}

void CMultizonaSect::FillDatiComponenti(CCoreGrid* grid) {
    if (!grid) return;
    SincronizzaBatterie();
    const int riga = grid->GetRowCount() + 1;
    grid->InsertRows(riga, 1);
    grid->SetValueRange(riga, 3, QStringLiteral("Sezione multizona"));
    const COleCurrency voce = Prezzi.empty() ? COleCurrency() : Prezzi[0].prezzoUnitario;
    double moltiplicatore = Offerta ? Offerta->Moltiplicatore : 0;
    // Without a usable price or multiplier the row shows just its name. The test also keeps the
    // division below from a zero multiplier.
    if (voce.IsValid() && !voce.IsFailedPrice() && std::isfinite(moltiplicatore) && moltiplicatore > 0) {
        // Goes back from the stored price to the list price. The rounding makes up for the cut in
        // BuildPrezzi: 1251 / 1.25 is 1000.8, shown as 1001.
        const double listino = RoundTo(double(voce.Raw()) / double(COleCurrency::Scale) / moltiplicatore, 0);
        grid->SetValueRange(riga, 26,
                            QStringLiteral("€ ") + FormatCurrency(COleCurrency(std::int64_t(listino), 0)));
        grid->SetValueRange(riga, 36, QStringLiteral("€ ") + FormatCurrency(voce));
    }
    if (IsTreZone()) BatteriaRiscaldamento().FillDatiComponenti(grid);
    BatteriaRaffreddamento().FillDatiComponenti(grid);
}

// ---- The SEZIONE_MULTIZONA row and the linked coil rows ----------------------------------------------

const KindRowTable<CMultizonaSect>& CMultizonaSect::TabellaRiga() {
    using S = CMultizonaSect;
    static const KindRowTable<S> t("SEZIONE_MULTIZONA", "IDOFFERRIGHE",
                                   {{"NPARTENZE", [](const S& o) { return QVariant(o.NPartenze); },
                                     [](S& o, StoredColumn& c) {
                                         if (c.isNull()) return; // an older row: the default stays
                                         const int n = c.as<int>(o.NPartenze);
                                         // A negative number is refused through the column, and
                                         // NPartenze is not touched. Large numbers are accepted
                                         // here; IsValida applies the upper limit.
                                         if (n < 0)
                                             c.refuse();
                                         else
                                             o.NPartenze = n;
                                     }}});
    return t;
}

bool CMultizonaSect::SaveSezione(int unitRowId, int sectionRowId, int index, CDBCmdBase& command) {
    // The options, the row (whatever the validity, so that the coils always
    // follow at + 1 to + 4), then each coil as a linked row of its own.
    if (!CBaseSect::SaveSezione(unitRowId, sectionRowId, index, command)) return false;
    // This row must succeed before any coil is written. Each failure below returns false at once,
    // and rows already inserted are not removed here.
    if (!TabellaRiga().save(command, *this, unitRowId, sectionRowId)) return false;
    SincronizzaBatterie();
    for (CBatteriaSect* b : Batterie()) {
        const int chiave = InsertLinkedSectionRow(command, unitRowId, b->IdSezione, index);
        if (chiave == -1) return false;
        if (!b->SaveSezione(unitRowId, chiave, index, command)) return false;
    }
    return true;
}

namespace {

// Whether the section row `chiave` is a linked row (Crea 1) of type `tipo`
// of the unit row at the position of the owner's row `proprietario`.
bool RigaCollegata(CDBCmdBase* cmd, int proprietario, int chiave, int tipo) {
    if (!cmd || !cmd->IsOpen()) return false;
    // In the query a is the owner's row and b the candidate. The join makes them share unit row
    // and position, so a row that merely has the next key, such as that of another section, is not
    // taken for a coil.
    db::Statement st = cmd->Session().prepare(
        QStringLiteral("SELECT b.IDSezOfferta FROM OFFERTA_SEZIONI a JOIN OFFERTA_SEZIONI b ON "
                       "b.IDOfferRighe = a.IDOfferRighe AND b.Posizione = a.Posizione "
                       "WHERE a.IDSezOfferta = ? AND b.IDSezOfferta = ? AND b.Crea = 1 AND b.IDSezione = ?"));
    return st.isValid() && st.bindAll({proprietario, chiave, tipo}) && st.next();
}

} // namespace

bool CMultizonaSect::LoadSezione(db::Recordset& rowset, int ignored, int sectionRowId) {
    // Once the options are read the section is loaded: a row of its own or
    // of a coil that cannot be read is logged and leaves the outlets or that
    // coil as they were.
    if (!CBaseSect::LoadSezione(rowset, ignored, sectionRowId)) return false;
    CDBCmdBase* cmd = Offerta ? Offerta->GetConnessione() : nullptr;
    // Kept aside so that a failed read can put the old number back, whatever the table did to the
    // field before it failed.
    const int partenze = NPartenze;
    QString perche;
    const KindLoad esito = TabellaRiga().load(cmd, *this, sectionRowId, &perche);
    if (esito == KindLoad::Failed) {
        NPartenze = partenze;
        qCWarning(lcMultizona) << "multizone row" << sectionRowId << "not read:" << perche << "; outlets"
                               << NPartenze;
    } else if (esito == KindLoad::NoRow) {
        qCWarning(lcMultizona) << "multizone row" << sectionRowId << ":" << perche << "; outlets"
                               << NPartenze;
    }
    IdSezOfferta = sectionRowId;
    SincronizzaBatterie();
    int k = 1;
    for (CBatteriaSect* b : Batterie()) {
        // The key advances for each coil, found or not: for section row 500 the coils are looked
        // for at 501 to 504, and a missing 502 does not shift the ones after it.
        const int chiave = sectionRowId + k++;
        // A row at + k is the coil's only when it is a linked row of this
        // section's unit row, position and the coil's type.
        if (!RigaCollegata(cmd, sectionRowId, chiave, b->IdSezione)) {
            qCWarning(lcMultizona) << "multizone row" << sectionRowId << ": section row" << chiave
                                   << "is not its linked coil row of type" << b->IdSezione
                                   << "; the coil keeps its defaults";
            continue;
        }
        if (!b->LoadSezione(rowset, ignored, chiave))
            qCWarning(lcMultizona) << "multizone row" << sectionRowId << ": the coil of type" << b->IdSezione
                                   << "at section row" << chiave << "is not read whole";
    }
    return true;
}

} // namespace zan
