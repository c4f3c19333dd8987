// The damper box: construction with its linked boxes, options, formula
// variables, machine change, validity and its SEZIONE_CAMEREMISCELA rows.
#include "sections/mixing/CamereMiscela.h"

#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "offer/OfferRows.h"
#include "platform/db/Database.h"
#include "platform/ui/Hints.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/SectionCatalogue.h"

#include <QLoggingCategory>
#include <cmath>

namespace zan {

namespace {

// Models a mixing box with one, two or three dampers as a main section that owns up to two linked
// boxes of the same class. The main box sits in the unit's list, while each linked box points back
// to it and holds its own damper, options and flow. Unit pointer, position and placement are
// copied down from the main box before linked boxes are used, and a machine change then refreshes
// flows and machine data. Formula variables and sheet-metal texts are gathered from the main box
// and its linked boxes. Saving and loading recurse in the same order, Camera2 before Camera3,
// because loading finds the linked rows by their key offset from the main row.
Q_LOGGING_CATEGORY(lcCamere, "zan.sections.camere")

// The title text and data-grid layout of each box type.
struct TitoloTipo {
    int testo;
    // Null marks a type without a title of its own; the constructor tests this field, not the text
    // id, before it touches the name or grid.
    const char* griglia;
};
TitoloTipo titoloDi(int tipo) {
    switch (tipo) {
    case SezCameraMiscela:
        return {10250, "CamereMiscela1.ogl"};
    case SezCameraMiscela2:
        return {10260, "CamereMiscela2.ogl"};
    case SezCameraMiscela3:
        return {10270, "CamereMiscela.ogl"};
    default:
        return {-1, nullptr};
    }
}

QString testo(int id) {
    QString t;
    theTextTable.GetText(id, t);
    return t;
}

// A stored flow: whole cubic metres, as the row keeps it ("%.0f").
double flussoRiga(double q) {
    return std::isfinite(q) ? std::nearbyint(q) : 0.0;
}
// Rounds by scaling to hundredths and back: 0.375 becomes 37.5, then 38, then 0.38. Non-finite
// sizes are stored as 0.
double dueDecimali(double v) {
    return std::isfinite(v) ? std::nearbyint(v * 100.0) / 100.0 : 0.0;
}

} // namespace

// With linked false the box builds no companions, which is what ends the recursion when a main box
// constructs its linked boxes through this same constructor.
CCamereMiscela::CCamereMiscela(int type, bool linked) : CBaseSectGrid(type) {
    // 1.
    PareteSerranda = 1;
    Maniglie = Cerniere = 0;
    CameraPrincipale = nullptr;
    Portata = 0;
    CameraMiscela = 1;
    // 2.
    const TitoloTipo t = titoloDi(type);
    if (t.griglia) {
        IdDescrizione = t.testo;
        const QString nome = testo(t.testo);
        // A blank title text leaves the name set by the base class in place.
        if (!nome.trimmed().isEmpty()) NomeSezione = nome;
        NomeFileGriglia = QString::fromLatin1(t.griglia);
    }
    if (type == SezCameraMiscela3) Disposizione(Serranda) = 3;
    // 3.
    if (linked && type == SezCameraMiscela2) {
        // The linked box has type SezCameraMiscela3 but neither Camera2 nor Camera3 of its own, so
        // code that tests for that type must also test the pointers.
        Camera2 = std::make_unique<CCamereMiscela>(SezCameraMiscela3, false);
        // Constructing it as SezCameraMiscela3 gave it title 10270, so both the id and the name
        // are replaced here.
        Camera2->IdDescrizione = 10260;
        Camera2->NomeSezione = testo(10260);
        // A plain back pointer without ownership. It stays valid because the main box owns the
        // linked one, and null is how other methods recognise a main box.
        Camera2->CameraPrincipale = this;
        Camera2->PareteSerranda = 2;
    } else if (linked && type == SezCameraMiscela3) {
        // The recirculation box takes the two-damper box's title: its page
        // is the return-air page of the three-damper box.
        Camera2 = std::make_unique<CCamereMiscela>(SezCameraRicircolo, false);
        Camera2->IdDescrizione = 10260;
        Camera2->NomeSezione = testo(10260);
        Camera2->CameraPrincipale = this;
        Camera2->PareteSerranda = 2;
        Camera3 = std::make_unique<CCamereMiscela>(SezCameraMiscela3, false);
        Camera3->IdDescrizione = 10270;
        Camera3->NomeSezione = testo(10270);
        Camera3->CameraPrincipale = this;
        Camera3->PareteSerranda = 3;
        Disposizione(Camera3->Serranda) = 3;
    }
    // Non-owning views of the same two boxes, null where no linked box was built.
    PrimaCompagna = Camera2.get();
    SecondaCompagna = Camera3.get();
    // 4.
    PercLarghezzaSimbolo = 20;
    // A box of the unit's list starts with its type's picture; the symbol
    // chooses its own when it is drawn.
    const QString immagine = NomeImmagineBase(type);
    if (linked && !immagine.isEmpty()) CaricaImmagine(immagine);
}

// Camera2 and then Camera3 go with the box (the members' order would free
// Camera3 first).
CCamereMiscela::~CCamereMiscela() {
    Camera2.reset();
    Camera3.reset();
}

// The option that holds the damper model depends on the section type, so the type picks which one
// to read. For another type v stays -1, which matches none of the codes, and the answer is false
// unless SerrandaVicina is set.
bool CCamereMiscela::IsApertura() const {
    if (SerrandaVicina) return true;
    int v = -1;
    if (IdSezione == SezCameraMiscela || IdSezione == SezCameraMiscela2)
        v = GetValoreAccessorio(opzcam::ModelloSerranda);
    else if (IdSezione == SezCameraMiscela3)
        v = GetValoreAccessorio(opzcam::ModelloSerrandaL);
    else if (IdSezione == SezCameraRicircolo)
        v = GetValoreAccessorio(opzcam::Ricircolo);
    return v == 52 || v == 69 || v == 535 || v == 316 || v == 541;
}

// Numbers start at 1 for the box itself; 2 and 3 may give null. Ownership stays with the box, so
// callers must not delete the result.
CCamereMiscela* CCamereMiscela::GetCamera(int n) const {
    switch (n) {
    case 1:
        return const_cast<CCamereMiscela*>(this);
    case 2:
        return Camera2.get();
    case 3:
        return Camera3.get();
    default:
        return nullptr;
    }
}

// Linked boxes are built without the unit's data, so this must run before they are asked for
// anything that depends on the unit or position.
void CCamereMiscela::SincronizzaCamere() {
    for (CCamereMiscela* c : {Camera2.get(), Camera3.get()}) {
        if (!c) continue;
        c->Offerta = Offerta;
        c->Posizione = Posizione;
        c->OnTop = OnTop;
        c->Sopra = Sopra;
        // The catalogue options are loaded only into an empty list, so repeated calls do not reset
        // choices already made or read from the database.
        if (c->Accessori.isEmpty()) c->CaricaAccessoriCatalogo();
    }
}

// With tutte false only missing flows are filled in, so a flow entered by hand survives; with
// tutte true they are all taken from the unit again.
void CCamereMiscela::AggiornaPortate(bool tutte) {
    if (!Offerta) return;
    if (Portata == 0 || tutte) Portata = Offerta->GetPortata(Posizione);
    // In a three-damper box Camera3 carries the flow at the box's position, while the main box and
    // Camera2 take the flow the unit returns for -1. This replaces the value assigned to Portata
    // just above. Writing the test as !(x > 0) also catches NaN.
    if (IdSezione == SezCameraMiscela3 && Camera3 && (!(Camera3->Portata > 0) || tutte)) {
        Portata = Offerta->GetPortata(-1);
        Camera3->Portata = Offerta->GetPortata(Posizione);
    }
    if (Camera2 && (!(Camera2->Portata > 0) || tutte))
        Camera2->Portata = Offerta->GetPortata(IdSezione == SezCameraMiscela3 ? -1 : Posizione);
}

void CCamereMiscela::SetVerticale(bool verticale) {
    // Goes through the main box because a linked box's own unit pointer is only a copy and may not
    // have been set yet.
    CCamereMiscela* box = CameraPrincipale ? CameraPrincipale : this;
    if (box->Offerta) box->Offerta->Verticale = verticale;
}

void CCamereMiscela::SetOnTop(bool onTop) {
    CBaseSectGrid::SetOnTop(onTop);
    // Must follow the base call, since it copies the new OnTop value to the linked boxes.
    SincronizzaCamere();
    if (Offerta) Portata = Offerta->GetPortata(Posizione);
    updateHints().UpdateAllViews(nullptr, hint::MixingBoxChanged);
}

void CCamereMiscela::UpdateImmagine(int optionId, int valueId) {
    (void)valueId;
    // Options set while an offer is loading must not mark the section as modified or trigger
    // redraws.
    if (Offerta && Offerta->InCaricamento) return;
    Modificata = true;
    FlagRidisegno = true;
    // The unit view is redrawn once when it changes many sections at once.
    if (Offerta && Offerta->NoRidisegno) return;
    const int tipo = IdSezione;
    if (tipo == SezCameraMiscela && optionId == opzcam::PosizioneSerranda) {
        SendMessage(msg::RefreshUnitView, 0, 0);
        // The message carries the position less one: a box at position 3 sends 2.
        SendMessage(msg::CheckInspections, WParam(Posizione - 1), 0);
    } else if ((tipo == SezCameraMiscela && optionId == opzcam::PosizioneL) ||
               (tipo == SezCameraMiscela2 &&
                (optionId == opzcam::PosizioneSerranda || optionId == opzcam::PosizioneL))) {
        SendMessage(msg::RefreshUnitView, 0, 0);
    }
    // Set again after the messages, so the flag is true on return whatever their handlers did to
    // it.
    FlagRidisegno = true;
}

// Both arguments are ignored. Entry 0 is loaded with 98 if any of the boxes has an internal damper
// model, otherwise with 97; entry 1 is loaded with 99 only if one of them has a grille. The linked
// boxes thus count towards the main box's attenuation.
void CCamereMiscela::LoadAttenuazione(double, double) {
    auto opzione37 = [](const CCamereMiscela* c) {
        return c && (c->GetValoreAccessorio(opzcam::ModelloSerrandaL) == opzcam::Interna534 ||
                     c->GetValoreAccessorio(opzcam::ModelloSerrandaL) == opzcam::InternaL);
    };
    auto griglia38 = [](const CCamereMiscela* c) {
        return c && c->GetValoreAccessorio(opzcam::GrigliaL) == opzcam::GrigliaLSi;
    };
    const int v21 = GetValoreAccessorio(opzcam::ModelloSerranda);
    const bool interna = v21 == opzcam::Interna51 || v21 == opzcam::Interna || opzione37(this) ||
                         opzione37(Camera3.get()) || opzione37(Camera2.get());
    CBaseSectGrid::LoadAttenuazione(interna ? 98 : 97, 0);
    if (GetValoreAccessorio(opzcam::Griglia) == opzcam::GrigliaSi || griglia38(this) ||
        griglia38(Camera3.get()) || griglia38(Camera2.get()))
        CBaseSectGrid::LoadAttenuazione(99, 1);
}

void CCamereMiscela::SetMacchina(int machineId) {
    SincronizzaCamere();
    // 1. The flows, refreshed on every call.
    const bool cambiata = machineId != IdMacchinaDati;
    AggiornaPortate(cambiata);
    // 2.
    if (!cambiata && Valida) return;
    // 3. The machine, the phase times and the sheet-metal parts.
    IdMacchinaDati = machineId;
    const infoCfgSezione* cfg = theCatalogoSezioni().GetCfgSezione(IdSezione);
    if (cfg) Lunghezza = cfg->LEN;
    AddTempi(-1);
    if (Offerta) Offerta->LoadLamierati(this, -1, true, QString(), nullptr);
    // Linked boxes get the id and phase times directly rather than through SetMacchina, which
    // would also overwrite the flows just assigned to them.
    for (CCamereMiscela* c : {Camera2.get(), Camera3.get()})
        if (c) {
            c->IdMacchinaDati = machineId;
            c->AddTempi(-1);
        }
    // 4.
    for (QString& t : InfoSerrandeJov)
        t.clear();
    // 5. Product line 2: the machine's [SERRANDE] texts.
    if (GetLineaProdotto() == 2) {
        const db::Database& macchine = theCatalogoSezioni().Macchine();
        db::Statement st = macchine.prepare(QStringLiteral(
            "SELECT SERR_FRONTALE,SERR_SUPERIORE,SERR_RIC_3SERR,SERR_LATERALE FROM [SERRANDE]  "
            "WHERE IDMacchina = ?"));
        const bool legata = st.isValid() && st.bindAll({machineId});
        const bool riga = legata && st.next();
        if (riga) {
            for (int i = 0; i < 4; ++i)
                InfoSerrandeJov[size_t(i)] = st.toText(i + 1);
        } else if (!legata || st.failed()) {
            qCWarning(lcCamere) << "[SERRANDE] cannot be read for machine" << machineId;
            if (!Offerta || !Offerta->TestMode)
                MessageBox(QStringLiteral("Camere miscela: Info unavailable"));
        } else {
            qCInfo(lcCamere) << "[SERRANDE] has no row of machine" << machineId;
        }
    }
    // 6.
    Valida = 1;
    for (CCamereMiscela* c : {Camera2.get(), Camera3.get()})
        if (c) c->Valida = 1;
}

void CCamereMiscela::GetEtichetta(int id, const QString& cell, QString& out) {
    // The box's layouts address the option labels as 1001 to 1999.
    if (id >= 1001 && id <= 1999) {
        // Label 1012, for example, asks for the text of option 12.
        GetTestoAccessorio(id - 1000, cell, out);
        return;
    }
    CBaseSectGrid::GetEtichetta(id, cell, out);
}

// Appends in a fixed order: the box's own parts, then Camera2's, then Camera3's. The recursion
// stops there because linked boxes have none of their own.
void CCamereMiscela::GetTestoLamiere(CCoreGrid* grid) {
    CBaseSectGrid::GetTestoLamiere(grid);
    if (IdSezione == SezCameraMiscela2 || IdSezione == SezCameraMiscela3) {
        if (Camera2) Camera2->GetTestoLamiere(grid);
    }
    if (IdSezione == SezCameraMiscela3 && Camera3) Camera3->GetTestoLamiere(grid);
}

bool CCamereMiscela::IsValida() {
    if (GetLineaProdotto() == 2 && IdSezione == SezCameraMiscela &&
        GetValoreAccessorio(opzcam::PosizioneSerranda) == opzcam::Fronte && Offerta && !CameraPrincipale) {
        if (!IsPrimaSezione() && !IsUltimaSezione()) return false;
        if (GetValoreAccessorio(opzcam::ModelloSerranda) == opzcam::Apertura &&
            GetValoreAccessorio(opzcam::Giunto) == opzcam::GiuntoNo &&
            GetValoreAccessorio(opzcam::Griglia) == opzcam::GrigliaNo)
            return false;
    }
    return CBaseSectGrid::IsValida();
}

// ---- Formula variables --------------------------------------------------------------

double CCamereMiscela::GetVariabile(const QString& name) {
    auto uguale = [&](const char* n) { return name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };
    // Without a linked box the variables of dampers 2 and 3 fall back to the box's own damper, so
    // a formula still gets a value.
    const CCamereMiscela* c2 = Camera2 ? Camera2.get() : this;
    const CCamereMiscela* c3 = Camera3 ? Camera3.get() : this;
    if (uguale("HSERR1")) return Serranda.H;
    if (uguale("LSERR1")) return Serranda.B;
    if (uguale("HSERR2")) return c2->Serranda.H;
    if (uguale("LSERR2")) return c2->Serranda.B;
    if (uguale("HSERR3")) return c3->Serranda.H;
    if (uguale("LSERR3")) return c3->Serranda.B;
    // ACSE, ACSX and ACSR (exact case): option n of the box, of Camera3 or of Camera2.
    auto opzione = [&](CCamereMiscela* s) {
        // Drops the first four characters and asks the base class for the option: ACSR12 becomes
        // ACC12, evaluated on Camera2.
        return s->CBaseSectGrid::GetVariabile(QStringLiteral("ACC") + name.mid(4));
    };
    if (name.contains(QLatin1String("ACSE"))) return opzione(this);
    if (name.contains(QLatin1String("ACSX"))) return opzione(Camera3 ? Camera3.get() : this);
    if (name.contains(QLatin1String("ACSR"))) return opzione(Camera2 ? Camera2.get() : this);
    if (uguale("NSERR1")) return Serranda.NSERR;
    if (uguale("NSERR2")) return c2->Serranda.NSERR;
    if (uguale("NSERR3")) return c3->Serranda.NSERR;
    if (uguale("NGR1")) return Serranda.NSERR;
    if (uguale("NGR3")) return c3->Serranda.NSERR;
    // Both names look at the section after this one and need it to be a SezFiltroCella;
    // FILTROSUCCULT also needs that section to end its module. With no unit or no next section the
    // result is 0.
    if (uguale("FILTROSUCC") || uguale("FILTROSUCCULT")) {
        CBaseSect* dopo = Offerta ? Offerta->GetSezioneSuccessiva(Posizione, 1) : nullptr;
        const bool filtro = dopo && dopo->IdSezione == SezFiltroCella;
        if (uguale("FILTROSUCC")) return filtro ? 1 : 0;
        return filtro && dopo->IsFineModulo() ? 1 : 0;
    }
    return CBaseSectGrid::GetVariabile(name);
}

// ---- Small answers to the unit ----------------------------------------------------------

CBaseSect* CCamereMiscela::GetOffsetDisegno(int n) const {
    return GetCamera(n);
}

bool CCamereMiscela::CheckModello(const QString& name) {
    return CBaseSectGrid::CheckModello(name);
}

bool CCamereMiscela::CheckModelloSezione(const CBaseSect* s) const {
    // Compares identity, not type. The null test on s matters because a missing Camera2 would
    // otherwise equal a null argument.
    return IdSezione == SezCameraMiscela3 && s && s == Camera2.get();
}

QString CCamereMiscela::GetCodiceExtra(int n) const {
    int id = 0;
    switch (IdSezione) {
    case SezCameraMiscela: {
        const int pr = Offerta ? Offerta->PosRipresa : -1;
        // With PosRipresa at 5, a box at position 2 gets 15010 and one at position 5 gets 15025. A
        // unit without that position, or no unit at all, gives 15010.
        id = (pr == -1 || Posizione < pr) ? 15010 : 15025;
        break;
    }
    case SezCameraMiscela2:
        id = n == 2 ? 15040 : 15000;
        break;
    case SezCameraMiscela3:
        id = n == 2 ? 15015 : n == 3 ? 15000 : 15020;
        break;
    default:
        return {};
    }
    return testo(id);
}

// Counts linked boxes only, so its numbers are one lower than GetCamera's: 1 here is Camera2,
// which GetCamera calls 2.
CBaseSect* CCamereMiscela::GetParteSerranda(int n) const {
    if (n == 1) return Camera2.get();
    if (n == 2) return Camera3.get();
    return nullptr;
}

// ---- Page services ---------------------------------------------------------------------

void CCamereMiscela::SetPortataCamera(double portata) {
    // Negative, NaN and infinite flows are stored as 0.
    Portata = std::isfinite(portata) && portata >= 0 ? portata : 0.0;
}
CBaseSect* CCamereMiscela::GetPrimaSottosezione() const {
    return Camera2.get();
}
CBaseSect* CCamereMiscela::GetSecondaSottosezione() const {
    return Camera3.get();
}
CBaseSect* CCamereMiscela::GetCameraMadre() const {
    return CameraPrincipale;
}

// A linked box's role: 7 for a three-damper box's first (the recirculation
// box), 8 for the others; 0 for a box of the unit's list.
int CCamereMiscela::GetRuoloCamera() const {
    if (!CameraPrincipale) return 0;
    if (CameraPrincipale->IdSezione == SezCameraMiscela3 && CameraPrincipale->Camera2.get() == this) return 7;
    return 8;
}

// On false the caller's variable is left untouched.
bool CCamereMiscela::GetPortataMiscelaCollegata(double& portata) const {
    if (!Camera2) return false;
    portata = Camera2->Portata;
    return true;
}

// ---- The SEZIONE_CAMEREMISCELA rows ---------------------------------------------------

const KindRowTable<CCamereMiscela>& CCamereMiscela::TabellaRiga() {
    using S = CCamereMiscela;
    // Built once on the first call and shared by all boxes, so the lambdas work only on the object
    // passed to them.
    static const KindRowTable<S> t(
        "SEZIONE_CAMEREMISCELA", "IDOFFERRIGHE",
        {{"Portata", [](const S& o) { return QVariant(flussoRiga(o.Portata)); },
          [](S& o, StoredColumn& c) {
              const double q = c.as<double>(0.0);
              o.Portata = std::isfinite(q) && q > 0 ? q : 0.0;
          }},
         // The damper sizes are stored for the record; they are sized again.
         {"HSERR", [](const S& o) { return QVariant(dueDecimali(o.Serranda.H)); }, [](S&, StoredColumn&) {}},
         {"LSERR", [](const S& o) { return QVariant(dueDecimali(o.Serranda.B)); }, [](S&, StoredColumn&) {}},
         {"NSERR", [](const S& o) { return QVariant(o.IsApertura() ? 0 : std::max(1, o.Serranda.NSERR)); },
          [](S&, StoredColumn&) {}}});
    return t;
}

bool CCamereMiscela::SaveSezione(int unitRowId, int sectionRowId, int index, CDBCmdBase& command) {
    // The options (the base keeps the new key), then the row, whatever the
    // box's validity, so that the linked rows always follow at + 1 and + 2.
    if (!CBaseSectGrid::SaveSezione(unitRowId, sectionRowId, index, command)) return false;
    if (!TabellaRiga().save(command, *this, unitRowId, sectionRowId)) return false;
    for (CCamereMiscela* c : {Camera2.get(), Camera3.get()}) {
        if (!c) continue;
        // The linked row is inserted with type SezCameraMiscela whatever the linked box's own
        // type. Its key must exist before the recursive save, which writes the box's options and
        // flow under it.
        const int key = InsertLinkedSectionRow(command, unitRowId, SezCameraMiscela, index);
        if (key == -1) return false;
        if (!c->SaveSezione(unitRowId, key, index, command)) return false;
    }
    return true;
}

namespace {

// Whether the section row `chiave` is a linked row (Crea 1) of the unit row
// at the position of the owner's row `proprietario`.
bool RigaCollegata(CDBCmdBase* cmd, int proprietario, int chiave) {
    if (!cmd || !cmd->IsOpen()) return false;
    db::Statement st = cmd->Session().prepare(
        QStringLiteral("SELECT b.IDSezOfferta FROM OFFERTA_SEZIONI a JOIN OFFERTA_SEZIONI b ON "
                       "b.IDOfferRighe = a.IDOfferRighe AND b.Posizione = a.Posizione "
                       "WHERE a.IDSezOfferta = ? AND b.IDSezOfferta = ? AND b.Crea = 1"));
    return st.isValid() && st.bindAll({proprietario, chiave}) && st.next();
}

} // namespace

bool CCamereMiscela::LoadSezione(db::Recordset& rowset, int ignored, int sectionRowId) {
    // 1.
    if (!CBaseSectGrid::LoadSezione(rowset, ignored, sectionRowId)) return false;
    // 2.-3. Only the flow is read back; a failed query leaves the box as it was.
    CDBCmdBase* cmd = Offerta ? Offerta->GetConnessione() : nullptr;
    // Kept so that a failed load can put back the flow it may already have changed.
    const double portata = Portata;
    QString perche;
    const KindLoad esito = TabellaRiga().load(cmd, *this, sectionRowId, &perche);
    if (esito == KindLoad::Failed) {
        Portata = portata;
        qCWarning(lcCamere) << "mixing box row" << sectionRowId << "not read:" << perche;
        return false;
    }
    // A missing row is not an error: the load goes on and still visits the linked boxes.
    if (esito == KindLoad::NoRow) qCInfo(lcCamere) << "mixing box row" << sectionRowId << ":" << perche;
    IdSezOfferta = sectionRowId;
    bool ok = true;
    int k = 1;
    for (CCamereMiscela* c : {Camera2.get(), Camera3.get()}) {
        if (!c) continue;
        // For owner row 500 Camera2 is sought at 501 and Camera3 at 502, matching the order in
        // which SaveSezione inserts them.
        const int chiave = sectionRowId + k++;
        // The recursive load takes its database connection from Offerta, so the pointer has to be
        // set first.
        c->Offerta = Offerta;
        if (c->Accessori.isEmpty()) c->CaricaAccessoriCatalogo();
        // A row at + 1 or + 2 is the linked box's only when it is a linked
        // row of the same unit row and position; else the box keeps its defaults.
        if (!RigaCollegata(cmd, sectionRowId, chiave)) {
            qCWarning(lcCamere) << "mixing box row" << sectionRowId << ": section row" << chiave
                                << "is not its linked row; the linked box keeps its defaults";
            continue;
        }
        // A failure in one linked box makes the result false but does not stop the other from
        // being read.
        if (!c->LoadSezione(rowset, ignored, chiave)) ok = false;
    }
    return ok;
}

} // namespace zan
