#include "sections/plenum/Plenum.h"

#include "casing/ModuleRecords.h"
#include "foundation/grid/CoreGrid.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/ui/Hints.h"
#include "platform/ui/MessageCodes.h"
#include "sections/fans/VentMandata.h"
#include "sections/fans/VentTesti.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"
#include "sections/plenum/PlenumRegole.h"

#include <QLoggingCategory>

#include <algorithm>
#include <cmath>

namespace zan {

namespace {

Q_LOGGING_CATEGORY(lcPlenum, "zan.plenum")

bool isTipo(const CBaseSect* s, int tipo) {
    return s && s->IdSezione == tipo;
}

QString P(int id) {
    return thePrintTextTable.Text(id);
}

} // namespace

int TipoPlenumDi(const CBaseSect* s) {
    if (isTipo(s, SezPlenum)) return 1;
    if (isTipo(s, SezPlenumVuoto)) return 2;
    return 0;
}

// ---- Construction and machine ---------------------------------------------------------

CPlenum::CPlenum() : CBaseSectGrid(SezPlenumVuoto) {
    TipoPlenum = 2;
    Aspirazione = 0;
    IdDescrizione = 10355;
    const QString nome = theTextTable.Text(10355);
    if (!nome.trimmed().isEmpty()) NomeSezione = nome;
    PercLarghezzaSimbolo = 40;
    Prezzi.resize(1);
    NomeFileGriglia = QStringLiteral("plenum.ogl");
    CaricaImmagine(QStringLiteral("vuota.emf"));
    // A fan plenum is not shown (nor hit in the unit view) until its length
    // rule finds the layout needs it.
    Selezionabile = 0;
}

void CPlenum::InitTipo16() {
    TipoPlenum = 1;
    IdSezione = SezPlenum;
    IdDescrizione = 10350;
    const QString nome = theTextTable.Text(10350);
    if (!nome.trimmed().isEmpty()) NomeSezione = nome;
    Selezionabile = 1;
}

void CPlenum::SetMacchina(int machineId) {
    if (machineId == IdMacchinaDati && Valida) return;
    IdMacchinaDati = machineId;
    const infoCfgSezione* cfg = theCatalogoSezioni().GetCfgSezione(IdSezione);
    if (cfg) Lunghezza = cfg->LEN;
    AddTempi(-1);
    if (Offerta) Offerta->LoadLamierati(this, -1, true, QString(), nullptr);
    Valida = 1;
}

bool CPlenum::IsValida() {
    return CBaseSectGrid::IsValida() && !LunghezzaMancante;
}

// ---- Lengths ------------------------------------------------------------------------------

int CPlenum::GetLunghezzaOpzione() const {
    const auto a = Accessori.constFind(opzplenum::Lunghezza);
    if (a == Accessori.constEnd()) return 0;
    const auto v = ValoriAccessori.constFind(a->valore);
    if (v == ValoriAccessori.constEnd()) return 0;
    const double l = v->val1;
    return std::isfinite(l) && l > 0 ? int(l) : 0;
}

CPlenum::ValoreLunghezza CPlenum::CercaLunghezza(int minimo) const {
    ValoreLunghezza best;
    for (const CValAccessorioInfo& v : ValoriAccessori) {
        if (v.idAccessorio != opzplenum::Lunghezza || !std::isfinite(v.val1)) continue;
        const int l = int(v.val1);
        if (l >= minimo && l < best.lunghezza) {
            best.lunghezza = l;
            best.valore = v.idValore;
        }
    }
    return best;
}

int CPlenum::GetLunghezzaVentilatore() {
    if (!Offerta) return 0;
    // 1. The fan: after the plenum on its suction side, else before it; a
    //    type-16 plenum looks past a fan plenum there (and a junction on
    //    either side of it).
    CBaseSect* F = Aspirazione ? GetSezioneSuccessiva(1, true) : GetSezionePrecedente(1, true);
    if (TipoPlenum == 1 && isTipo(F, SezPlenumVuoto))
        F = Aspirazione ? F->GetSezioneSuccessiva(1, true) : F->GetSezionePrecedente(1, true);
    // 2.
    auto* fan = dynamic_cast<CVentMandata*>(F);
    if (!fan || fan->GetValoreAccessorio(opzvent::GenereVentilatore) == opzvent::PlugFan) return 0;
    // 3. The fans carry no plenum of their own: nothing to give way to.
    // 4. On the upper deck, off the fan's suction side: none beyond the
    //    return split when the fan views of the plenum's side would not be
    //    told of a change, and none wherever the split is when they would.
    if (OnTop && !Aspirazione) {
        const bool ripresa = Offerta->GetValoreMandataRipresa(5, Posizione) != 0;
        const bool avvisa = Offerta->InviaVentViewsEx(ripresa);
        const bool oltreRipresa = Offerta->PosRipresa != -1 && Offerta->PosRipresa < Posizione - 1;
        if ((oltreRipresa && !avvisa) || avvisa) return 0;
    }
    // 5.
    const int disposizione = fan->GetValoreAccessorio(opzvent::Disposizione);
    int L = 0;
    if (disposizione == 176 || disposizione == 148) L = LunghezzaDaDimensione(DimensionePlenum(*fan));
    // 6. Only a plenum the fan needs is raised to 500 mm: a fan that needs
    //    none (another arrangement, no plenum dimension) keeps 0, not 500.
    CBaseSect* precedente = GetSezionePrecedente(1, false);
    CBaseSect* successiva = GetSezioneSuccessiva(1, false);
    if (L > 0 && ((precedente && precedente->CodicePorta == 2) ||
                  (isTipo(precedente, SezGiunzione) && isTipo(successiva, SezGiunzione))))
        L = std::max(L, 500);
    // 7. The same: a plenum of 0 stays 0 beside the wheel.
    CBaseSect* recupero = GetSezionePrecedente(1, true);
    if (L > 0 && isTipo(recupero, SezRecuperatoreRotativo) && Offerta->Verticale) {
        if (recupero->GetValoreAccessorio(121) == 316)
            L -= 250;
        else if (L < recupero->GetLunghezza() + 250)
            L = 0;
    }
    // 8.
    if (GetLineaProdotto() == 2) L = L > 500 ? 1000 : 500;
    return std::max(L, 0);
}

int CPlenum::lunghezzaTipo16() {
    const double profilo = GetProfiloUnita();
    int L = GetLunghezzaOpzione();
    if (Aspirazione) {
        auto* fan = dynamic_cast<CVentMandata*>(dopo());
        if (!fan) return L;
        if (fan->GetValoreAccessorio(opzvent::Gemellare) == opzvent::UnVentilatore) {
            const int f = GetLunghezzaVentilatore();
            L = f < 1 ? 0 : int(f + profilo);
        } else {
            L = LunghezzaPlenumAspirazione(*fan);
        }
        updateHints().UpdateAllViews(nullptr, hint::PlenumRefresh1123);
        return L;
    }
    const int F = GetLunghezzaVentilatore();
    if (F > 0 && F > L) {
        const ValoreLunghezza v = CercaLunghezza(F);
        if (v.valore == -1) {
            // No value is long enough: the plenum fails, as it stands.
            segnalaMancante(F);
            qCWarning(lcPlenum, "plenum at %d: no length of option 210 reaches the %d mm the fan needs",
                      Posizione, F);
            return L;
        }
        // The value goes into the option map as the grid would put it, with
        // no repaint asked: the length is computed while the unit draws too.
        auto a = Accessori.find(opzplenum::Lunghezza);
        const auto val = ValoriAccessori.constFind(v.valore);
        if (a != Accessori.end() && val != ValoriAccessori.constEnd()) {
            a->valore = v.valore;
            a->prezzo = val->prezzo;
            a->minuti = val->minuti;
            a->idDescrDiBa = val->idDescrDiBa;
            a->valoreExtra = val->val1;
        }
        L = v.lunghezza;
        updateHints().UpdateAllViews(nullptr, hint::PlenumRefresh);
    }
    return L;
}

int CPlenum::lunghezzaTipo24() {
    NomeFileGriglia.clear();
    COffer& o = *Offerta;
    const int indice = Posizione - 1;
    const bool ultima = Posizione >= o.GetNumSezioni();
    const bool allaRipresa = o.PosRipresa != -1 && indice == o.PosRipresa;
    const bool fineCorsa = ultima || allaRipresa || IsUltimaSezione() || IsSezioneCambioPiano();
    CBaseSect* F = prima();
    auto* fan = dynamic_cast<CVentMandata*>(F);
    const int f51 = F ? F->GetValoreAccessorio(opzvent::GenereVentilatore) : -1;
    const int f209 = F ? F->GetValoreAccessorio(opzvent::Gemellare) : -1;
    CBaseSect* N = GetSezioneSuccessiva(1, false);
    int L = 0;
    // 1. Twin fans: their own discharge plenum.
    if (fan && f209 != opzvent::UnVentilatore) {
        L = LunghezzaPlenumMandata(*fan);
        if (fineCorsa || !(f51 != opzvent::PlugFan || f209 == 581)) L = 0;
    } else if (ultima || o.PosRipresa == -1 || !fan || f51 == opzvent::PlugFan ||
               !isTipo(N, SezCameraMiscela3) || o.Verticale) {
        // 2.
        const auto chiude = [&o](const CBaseSect* s, bool dopoGiunzione) {
            if (!s) return dopoGiunzione;
            switch (s->IdSezione) {
            case SezCameraMiscela2:
            case SezCameraMiscela3:
            case SezMultizona:
            case SezPlenum:
            case SezIspezione:
                return true;
            case SezRecuperatoreStatico:
                return dopoGiunzione;
            case SezRecuperatoreRotativo:
                return dopoGiunzione && !o.Verticale && !o.Sovrapposta;
            case SezCameraMiscela: {
                const int v = s->GetValoreAccessorio(26);
                return v == 61 || v == 62 || v == 473;
            }
            default:
                return false;
            }
        };
        bool zero = fineCorsa || (fan && f51 == opzvent::PlugFan) || !fan;
        if (!zero && isTipo(N, SezGiunzione))
            zero = chiude(GetSezioneSuccessiva(2, false), true);
        else if (!zero)
            zero = chiude(N, false);
        if (!zero) {
            // The layout needs it: shown, whatever length the fan asks for
            // (the symbol hides it again when it comes out 0).
            Selezionabile = 1;
            L = std::max(0, GetLunghezzaVentilatore());
        }
    } else {
        // 3. A fan before it and a three-damper box after it.
        const CBaseSect* M = N;
        const int E = M->GetValoreAccessorio(41);
        const bool laterale = E == 94 || E == 474;
        const double profilo = GetProfiloUnita();
        const double panello = o.LunghezzaMaxPannello;
        double A = M->Serranda.B + 190;
        if (o.GetBase(Posizione) <= 2399 && M->Serranda.H < o.GetBase(Posizione) && E == 93) A += 50;
        if (A < panello && laterale && M->Serranda.H < o.GetAltezzaEsterna(Posizione)) A += 50;
        if (A > panello && laterale) A += profilo;
        const int D = DimensionePlenum(*fan);
        const double lungo = LunghezzaDaDimensione(D);
        double l = A < lungo ? lungo - A : 0.0;
        if (laterale && l > profilo) l -= profilo;
        L = std::isfinite(l) ? int(l) : 0;
        if (L > 0) Selezionabile = 1;
    }
    // A fan plenum of positive length is drawn: shown too, where the twin
    // fans' discharge length gives it.
    if (L > 0) Selezionabile = 1;
    // 4. An absent fan plenum takes no division profile: 40 mm would make
    //    it present.
    if (L > 0) {
        NomeFileGriglia = QStringLiteral("plenum.ogl");
        if (HasDivisionePannelli(2) != 0) L += int(GetProfiloUnita());
    }
    return L;
}

void CPlenum::segnalaMancante(int richiesta) {
    LunghezzaMancante = true;
    testoMancante_ = TestoLunghezzaMancante(richiesta);
    SetTestoInfo(testoMancante_);
}

void CPlenum::azzeraMancante() {
    LunghezzaMancante = false;
    // Only the plenum's own warning goes: another check's text stays.
    if (!testoMancante_.isEmpty() && TestoInfo == testoMancante_) SetTestoInfo(QString());
    testoMancante_.clear();
}

int CPlenum::GetLunghezza() {
    // A failure of an earlier call holds no longer: every call decides anew
    // (a custom length needs no option value at all).
    azzeraMancante();
    if (Offerta && Offerta->LunghezzeCustom) return int(LunghezzaCustom);
    if (!Valida) return -1;
    if (!Offerta) return Lunghezza;
    if (GetLineaProdotto() == 2) {
        if (TipoPlenum == 2) {
            const int indice = Posizione - 1;
            CBaseSect* F = prima();
            const bool zero = Posizione >= Offerta->GetNumSezioni() ||
                              (Offerta->PosRipresa != -1 && indice == Offerta->PosRipresa) ||
                              IsUltimaSezione() || IsSezioneCambioPiano() ||
                              (isTipo(F, SezVentilatore) &&
                               F->GetValoreAccessorio(opzvent::GenereVentilatore) == opzvent::PlugFan);
            if (zero) return Lunghezza = 0;
        }
        const int L = CBaseSectGrid::GetLunghezza();
        // A fan plenum of positive length is drawn: shown too.
        if (TipoPlenum == 2 && L > 0) Selezionabile = 1;
        return L;
    }
    const int L = TipoPlenum == 1 ? lunghezzaTipo16() : lunghezzaTipo24();
    if (LunghezzaMancante) return -1;
    Lunghezza = L;
    return Lunghezza;
}

// ---- Module split and doors --------------------------------------------------------------

bool CPlenum::CanSplitModulo(double length, int level) {
    if (GetLineaProdotto() != 2) {
        const double massimo = GetLunghezzaMaxModulo();
        if (COffer::IsUmidificatore(GetSezioneSuccessiva(1, false))) return level == 10 && length > massimo;
        if (Aspirazione) return true;
        if (TipoPlenum == 2 && Lunghezza > 0) return length > massimo && level > 2;
    }
    return CBaseSectGrid::CanSplitModulo(length, level);
}

bool CPlenum::HasPorta() {
    if (TipoPlenum == 2) {
        const CBaseSect* p = GetSezionePrecedente(1, false);
        if (p && p->GetValoreAccessorio(opzvent::GenereVentilatore) == opzvent::PlugFan) return true;
    }
    return CBaseSectGrid::HasPorta();
}

bool CPlenum::IsPortaRichiesta(bool) {
    if (Lunghezza <= 0) return false;
    // The neighbour past one junction or one inspection section the check
    // placed: a door there faces the plenum across it.
    auto salta = [](CBaseSect* s, auto passo) {
        if (s && (isTipo(s, SezGiunzione) || (isTipo(s, SezIspezione) && !s->MarcheExtra[1]))) s = passo(s);
        return s;
    };
    CBaseSect* p =
        salta(GetSezionePrecedente(1, false), [](CBaseSect* s) { return s->GetSezionePrecedente(1, false); });
    if (p && p->HasPorta() && p->CodicePorta == 3 && Lunghezza > 599) return true;
    CBaseSect* n =
        salta(GetSezioneSuccessiva(1, false), [](CBaseSect* s) { return s->GetSezioneSuccessiva(1, false); });
    return n && n->HasPorta() && n->CodicePorta == 2 && Lunghezza > 599;
}

double CPlenum::GetQuotaPortaVentilatore() {
    if (TipoPlenum != 1 || Lunghezza <= 600 || !IsPortaRichiesta(true)) return 0;
    return Lunghezza - LarghezzaPorta - GetProfiloUnita();
}

double CPlenum::GetQuotaPorta(infoPannelliSezione* module) {
    const double base = CBaseSectGrid::GetQuotaPorta(module);
    if (!Offerta || !module || !QuotaCustom || TipoPlenum != 1 || Lunghezza <= 600 || !IsPortaRichiesta(true))
        return base;
    // A long plenum with a door: the door at its downstream end, one profile
    // further at the end of a module. Kept as the base keeps it, less the
    // profile, so that a kept position answers the same place.
    const double profilo = GetProfiloUnita();
    double r = GetQuotaPortaVentilatore() + module->InizioSezione + profilo;
    if (IsFineModulo()) r += profilo;
    QuotaPorta = r - profilo;
    return r;
}

bool CPlenum::HasPannelloSpeciale(bool) const {
    return GetValoreAccessorio(opzplenum::Pannello) == opzplenum::PannelloSpeciale;
}

int CPlenum::BuildPannelli(infoPannelliSezione* module) {
    if (!IsValida()) return 0;
    const int n = CBaseSectGrid::BuildPannelli(module);
    if (!module || !Offerta || !(module->BaseModulo > Offerta->GetBaseEsterna(Posizione))) return n;
    // A module wider than the casing (beside wide twin fans): the panel of
    // the end wall that closes the casing's own section is marked. The
    // downstream wall, or the upstream one, by the side of the fans.
    const bool V = Offerta->Verticale;
    const CBaseSect* d = dopo(); // a junction skipped
    const CBaseSect* p = GetSezionePrecedente(1, false);
    const bool aValle =
        (Aspirazione && V && d && d->FlagLivello != 0) || (!Aspirazione && !(V && p && p->FlagLivello != 0));
    infoPareteSezione* parete = module->GetParete(aValle ? 2 : 0);
    if (!parete) return n;
    const double B = Offerta->GetBaseEsterna(Posizione), H = Offerta->GetAltezzaEsterna(Posizione);
    for (svilPann& pannello : parete->Sviluppi)
        if ((pannello.lucex == B && pannello.lucey == H) || (pannello.lucex == H && pannello.lucey == B)) {
            pannello.marcato = 1;
            break;
        }
    return n;
}

bool CPlenum::allargaPerVentilatore(infoPannelliSezione& module, CBaseSect* vicina) {
    auto* fan = dynamic_cast<CVentMandata*>(vicina);
    // Only the two-fan arrangements (numDoppio 1 and 2) widen the casing.
    if (!fan || !(fan->numDoppio == 1 || fan->numDoppio == 2) || fan->IsLarghezzaDoppioEccessiva())
        return false;
    double Y = 0;
    fan->GetQuotaVentilatore(&Y);
    const COffer& o = *Offerta;
    if (!std::isfinite(Y) || !(Y > o.GetBaseConPareti(Posizione))) return false;
    const double profilo = GetProfiloUnita();
    const double B = o.GetBaseEsterna(Posizione);
    // The end wall on the fans' side: the upstream one of a vertical unit
    // whose fans stand on the upper deck, else the downstream one.
    const int lato = o.Verticale && fan->OnTop ? 0 : 2;
    module.BaseModulo = Y - 2 * profilo;
    module.LatiChiusi[lato] = 1;
    // An upright at each edge of the narrower casing in that wall (the far
    // one not at a deck change, where the wall goes on to the other deck).
    auto montante = [&](double x) {
        infoOmega m;
        m.POSXOMEGA = x;
        m.LUNGHEZZA = o.GetAltezzaEsterna(Posizione);
        m.ORIZZONTALE = false;
        m.SECTIONNO = short(Posizione);
        module.Pareti[size_t(lato)].Omega.FindOrAdd(m);
    };
    const double x1 = (Y - B) / 2 - profilo;
    montante(x1);
    if (!IsSezioneCambioPiano()) montante(x1 + B + profilo);
    return true;
}

void CPlenum::BuildComponentiStruttura(infoPannelliSezione* module) {
    if (!module || !Offerta || !IsValida() || Lunghezza <= 20) return;
    // The fans before a fan plenum, or after a suction plenum, wider than
    // the casing: the plenum takes their width.
    bool allargato = false;
    if (TipoPlenum == 2) allargato = allargaPerVentilatore(*module, prima());
    if (Aspirazione && allargaPerVentilatore(*module, dopo())) allargato = true;
    if (module->TipoModulo >= 1) {
        // Another slot of the split: the widened plenum goes with its fans;
        // otherwise it takes no part, as the base decides for a section
        // without a casing width of its own.
        if (!allargato) module->Valido = 0;
        return;
    }
    CBaseSectGrid::BuildComponentiStruttura(module);
}

bool CPlenum::BuildDisegnoModulo(infoPannelliSezione* module) {
    if (TipoPlenum == 2 && Lunghezza == 0) return false;
    if (module && Offerta) {
        // The door leaf, then the drain pans of the wet execution (short of
        // the division profile at its downstream end).
        AddOggettiModulo(module, -2, false);
        if (Offerta->ESECUZIONE == 1) {
            const double L = Lunghezza > 0 ? Lunghezza : 0;
            BuildBacinelle(module, HasDivisionePannelli(2) != 0 ? L - GetProfiloUnita() : L, this);
        }
    }
    return CBaseSectGrid::BuildDisegnoModulo(module);
}

// ---- Prices and texts ------------------------------------------------------------------

void CPlenum::BuildPrezzi() {
    Prezzi.clear();
    if (GetLineaProdotto() == 2 || !Offerta) return;
    // An absent fan plenum has nothing to price.
    if (TipoPlenum == 2 && Lunghezza <= 0) return;
    priceInfo p;
    p.prezzoUnitario = GetPrezzoAccessori(Offerta->Viteria);
    p.quantita = 1.0;
    Prezzi.push_back(p);
}

void CPlenum::FillDatiComponenti(CCoreGrid* grid) {
    if (!grid) return;
    FillDatiComponentiBase(grid);
    if (GetLineaProdotto() == 2 || Prezzi.empty() || !(Prezzi[0].prezzoUnitario > COleCurrency())) return;
    RigaLamiere(*grid, TotaleLamiere, Prezzi[0].prezzoUnitario);
}

void CPlenum::GetDescrizioneBreve(QStringList& lines) {
    if (IsValida() && Lunghezza > 0) lines.append(P(102320));
}

void CPlenum::GetDescrizioneTecnica(int id, const QString& cell, QString& out) {
    out = QStringLiteral(" ");
    switch (id) {
    case 1:
        out = P(90900).replace(QStringLiteral("(V1)"), QString::number(Lunghezza));
        break;
    case 2: {
        // An option the section does not carry (-1) has no value to describe:
        // nothing, rather than the text of a choice never made.
        const int v = GetValoreAccessorio(opzplenum::Finitura);
        if (v == 416)
            out = P(102440);
        else if (v != 415 && v != -1)
            out = P(102450);
        break;
    }
    case 3:
        if (GetValoreAccessorio(opzplenum::Pannello) == opzplenum::PannelloSpeciale) out = P(12030);
        break;
    case 4:
        out = TipoPlenum == 2 ? P(IdDescrizione) : P(100950);
        break;
    default:
        // The figures every data sheet gives (length, size, weight, drop).
        if (id >= kPrimaFiguraScheda) CBaseSectGrid::GetDescrizioneTecnica(id, cell, out);
        break;
    }
}

bool CPlenum::LoadGriglia(bool sopra, int tipoModulo) {
    if (NomeFileGriglia.isEmpty() || !IsValida() || Lunghezza == 0) return false;
    CBaseSectGrid::LoadGriglia(sopra, tipoModulo);
    return true;
}

bool CPlenum::FillSchedaTecnica(CDocumentoCapitolato* documento, CDocumentoWord* word, int tipo) {
    if (Lunghezza < 1) return false;
    return CBaseSectGrid::FillSchedaTecnica(documento, word, tipo);
}

// ---- Symbol ---------------------------------------------------------------------------------

int CPlenum::DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) {
    Disegnato = 1;
    const int L = Lunghezza;
    if (TipoPlenum == 2 && GetLineaProdotto() != 2) {
        if (L <= 0) {
            // Absent: no width, no length, not shown; the door-opening
            // picture in its place in a vertical unit whose return split
            // lies at or after it.
            RettSimbolo = QRect();
            RettSimbolo.setCoords(l, t, l, b);
            Lunghezza = 0;
            Selezionabile = 0;
            if (dc && Offerta && Offerta->Verticale && Offerta->PosRipresa >= Posizione - 1 &&
                CaricaImmagine(QStringLiteral("aprerot.emf")))
                return CBaseSectGrid::DrawSimbolo(dc, l, t, r, b, draw);
            return 0;
        }
    }
    if (!CaricaImmagine(NomeImmagine(*this))) Disegnato = 0;
    return CBaseSectGrid::DrawSimbolo(dc, l, t, r, b, draw);
}

// ---- Formula variables ----------------------------------------------------------------

bool CPlenum::latoVariabili() const {
    if (!Offerta) return false;
    const COffer& o = *Offerta;
    const CBaseSect* split = o.PosRipresa >= 0 ? o.GetSezione(o.PosRipresa) : nullptr;
    bool lato = false;
    // The unit's first deck change is PosCambioPiano (its first return-split
    // section), the second PosRipresa (its last one).
    if (OnTop) {
        lato = isTipo(split, SezRecuperatoreRotativo) ||
               (isTipo(split, SezRecuperatoreStatico) && o.PosRipresa != -1 && Posizione - 1 > o.PosRipresa);
    }
    if (o.Verticale && split && split->Posizione >= Posizione) lato = true;
    return lato;
}

double CPlenum::GetVariabile(const QString& name) {
    const auto is = [&name](const char* n) {
        return name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0;
    };
    const bool lato = latoVariabili();
    // The tested neighbour: before the plenum, or after it with the side flag.
    auto vicina = [this](bool dopoLato) {
        CBaseSect* s = dopoLato ? GetSezioneSuccessiva(1, true) : GetSezionePrecedente(1, true);
        if (TipoPlenum == 1 && isTipo(s, SezPlenumVuoto) && s->Lunghezza == 0)
            s = dopoLato ? s->GetSezioneSuccessiva(1, true) : s->GetSezionePrecedente(1, true);
        return s;
    };
    if (is("ADDGIROOMEGA")) {
        if (TipoPlenum != 2) return 0;
        const bool miscela = isTipo(dopo(), SezCameraMiscela3) && Offerta && !Offerta->Verticale;
        return Lunghezza > 0 && !miscela ? 1 : 0;
    }
    if (is("ISVENTCENTRIFUGO") || is("ISVENTCENTRIFUGOSUCC")) {
        const bool l = is("ISVENTCENTRIFUGO") ? lato : !lato;
        const CBaseSect* s = vicina(l);
        return isTipo(s, SezVentilatore) && s->TipoVentilatore == 1 ? 1 : 0;
    }
    if (is("SEZSUCC")) {
        if (TipoPlenum == 1) return -1;
        const CBaseSect* s = lato ? prima() : dopo();
        return s ? s->IdSezione : 0;
    }
    if (is("SEZSUCCRIC")) {
        if (TipoPlenum == 1) return -1;
        const CBaseSect* s = dopo();
        if (!(isTipo(s, SezRecuperatoreStatico) || isTipo(s, SezRecuperatoreRotativo))) return 0;
        return s->GetValoreAccessorio(121) == 316 ? 0 : 1;
    }
    if (is("SEZSUCCREC50")) {
        if (TipoPlenum == 1) return -1;
        CBaseSect* s = dopo();
        if (!(isTipo(s, SezRecuperatoreStatico) || isTipo(s, SezRecuperatoreRotativo))) return 0;
        return s->GetVariabile(QStringLiteral("REC50"));
    }
    if (name.startsWith(QLatin1String("SEZSUCCACC"), Qt::CaseInsensitive)) {
        if (TipoPlenum == 1) return -1;
        CBaseSect* s = dopo();
        return s ? s->GetVariabile(name.mid(7)) : -1;
    }
    if (is("PLENUMCALMA")) {
        if (!Aspirazione) return 0;
        auto* fan = dynamic_cast<CVentMandata*>(dopo());
        if (!dopo()) return 0;
        if (!fan) return 1;
        // The fan's arrangement: 0 one fan, 1 two fans, 2 twin fans; the
        // two-fan arrangements need no settling plenum.
        return fan->numDoppio == 1 || fan->numDoppio == 2 ? 0 : 1;
    }
    return CBaseSectGrid::GetVariabile(name);
}

// ---- Row of the offers database --------------------------------------------------------

const KindRowTable<CPlenum>& CPlenum::TabellaRiga() {
    using S = CPlenum;
    static const KindRowTable<S> t(
        "SEZIONE_PLENUM", "IDOFFERRIGHE",
        {{"Aspirazione", [](const S& s) { return QVariant(s.Aspirazione ? 1 : 0); },
          [](S& s, StoredColumn& c) { s.Aspirazione = c.as<int>(0) != 0 ? 1 : 0; }}});
    return t;
}

bool CPlenum::SaveSezione(int unitRowId, int sectionRowId, int index, CDBCmdBase& command) {
    if (!CBaseSectGrid::SaveSezione(unitRowId, sectionRowId, index, command)) return false;
    return TabellaRiga().save(command, *this, unitRowId, sectionRowId);
}

bool CPlenum::LoadSezione(db::Recordset& rowset, int ignored, int sectionRowId) {
    if (!CBaseSectGrid::LoadSezione(rowset, ignored, sectionRowId)) return false;
    CDBCmdBase* cmd = Offerta ? Offerta->GetConnessione() : nullptr;
    const unsigned char prima = Aspirazione;
    QString perche;
    const KindLoad esito = TabellaRiga().load(cmd, *this, sectionRowId, &perche);
    if (esito == KindLoad::Failed) {
        Aspirazione = prima;
        qCWarning(lcPlenum) << "plenum row" << sectionRowId << "not read:" << perche;
        return false;
    }
    if (esito == KindLoad::NoRow) {
        // An older row set without the plenum's row: not a suction plenum.
        Aspirazione = 0;
        qCInfo(lcPlenum) << "plenum row" << sectionRowId << ":" << perche;
    }
    IdSezOfferta = sectionRowId;
    return true;
}

} // namespace zan
