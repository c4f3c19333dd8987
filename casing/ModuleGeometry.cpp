// Module sizes and places, the return-side flag, joining two modules.
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"

#include <algorithm>
#include <cmath>

namespace zan {

namespace {
bool isJunction(const CBaseSect* s) {
    return s && s->IdSezione == SezGiunzione;
}

// Drain-pan length of the section at a 0-based index: what the section
// reports, else its pan pieces along the run of pan sections it starts.
double lunghezzaBacinella(const COffer& o, int index) {
    CBaseSect* s = o.GetSezione(index);
    if (!s || !o.NeedsBacinella(s)) return 0;
    const double reported = s->GetLunghezzaCampata();
    if (reported != 0) return reported;
    // The pieces are kept on the section that starts the run and are rebuilt here, so repeated
    // layouts do not accumulate them.
    s->ValoriBacinella.clear();
    const double maxLen = o.LunghezzaMaxBacinella;
    double sum = -s->GetQuotaExtra();
    int i = index;
    for (; i < o.GetNumSezioni(); ++i) {
        CBaseSect* n = o.GetSezione(i);
        if (i > index && !o.NeedsBacinella(n)) break;
        const double len = n->GetLunghezza();
        sum += len;
        // The section that would exceed the limit opens the next piece. With a limit of 2000, no
        // extra and lengths 900, 800 and 700, the sum reaches 2400, so 1700 is stored and 700
        // starts again.
        if (maxLen > 0 && sum > maxLen) {
            s->ValoriBacinella.push_back(sum - len);
            sum = len;
        }
    }
    // The loop leaves i one past the run, whether a section without a pan or the end of the unit
    // stopped it, so i - 1 is the last pan section.
    CBaseSect* last = o.GetSezione(i - 1);
    if (last && last->HasDivisionePannelli(2)) sum -= o.GetProfiloSerie(-1);
    s->ValoriBacinella.push_back(sum);
    double total = 0;
    for (double v : s->ValoriBacinella)
        total += v;
    return total + s->BacinellaValore;
}
} // namespace

// Completes a module record from its sections. The prima and ultima arguments count only when the
// module has no sections; otherwise the lowest and highest stored positions replace them.
// Positions start at 1 while GetSezione takes an index from 0, hence the repeated - 1.
void COffer::SetGeometriaModulo(infoPannelliSezione& m, double lunghezza, double altezza, double larghezza,
                                double telaio, double somma, double somma2, int prima, int ultima) {
    const double profilo = GetProfiloSerie(-1);
    if (lunghezza != 0) {
        m.LunghezzaInterna = lunghezza;
        if (GetLineaProdotto() == 2 && lunghezza > 2 * profilo) m.LunghezzaInterna = lunghezza - 2 * profilo;
    }
    if (!m.Sezioni.empty()) {
        prima = ultima = m.Sezioni.front()->GetPosizione();
        for (const CBaseSect* s : m.Sezioni) {
            prima = std::min(prima, s->Posizione);
            ultima = std::max(ultima, s->Posizione);
        }
    }
    // Height and width already set on the record win over the arguments. The roof panel below must
    // be sized after this, as it copies the final width.
    if (m.AltezzaModulo <= 0) m.AltezzaModulo = altezza;
    if (m.BaseModulo <= 0) m.BaseModulo = larghezza;
    m.PareteCopertura.AltezzaParete = m.BaseModulo;
    m.PareteCopertura.LunghezzaParete = m.LunghezzaInterna;
    m.ValoreTelaio = telaio;
    m.SommaSezioni = somma;
    m.SommaSezioni2 = somma2;
    m.PrimaPos = short(prima);
    int u = ultima;
    // A closing junction does not count as the last section: if position 5 is a junction,
    // UltimaPos is 4. The maximum keeps the range from ending before its start when the module
    // holds nothing but the junction.
    if (isJunction(GetSezione(ultima - 1))) --u;
    m.UltimaPos = short(std::max({u, 1, prima}));

    const CBaseSect* ref = m.PrimaPos > 0 ? GetSezione(m.PrimaPos - 1) : nullptr;
    if (!ref) ref = GetSezione(m.UltimaPos - 1);
    if (ref) {
        // These tests run from general to specific and a later one overrides an earlier one. In a
        // stacked unit a module is on the return side when it ends before the split: with
        // PosRipresa 3, the split is position 4, so a module ending at 3 qualifies.
        if (PosRipresa != -1) m.LatoRipresa = ref->IsSezRipresa;
        if (Verticale && PosRipresa != -1) m.LatoRipresa = PosRipresa + 1 > m.UltimaPos;
        if (PosSovrapposta != -1 && m.UltimaPos > PosSovrapposta + 2) m.LatoRipresa = 1;
        m.FlagPrimaSezione = ref->OnTop2;
    }

    // Entry k belongs to section index PrimaPos - 1 + k. A section that needs no pan still gets an
    // entry of 0, which keeps the two in step.
    m.LunghezzeBacinelle.clear();
    int fine = ultima;
    if (isJunction(GetSezione(ultima - 1))) --fine;
    // One entry per section index from the first to the last (a closing junction left out).
    for (int i = std::max(0, m.PrimaPos - 1); i < fine; ++i)
        m.LunghezzeBacinelle.push_back(lunghezzaBacinella(*this, i));

    // For a unit with a return line and a module with sections, this replaces the side chosen
    // above with that of the module's own first section.
    ImpostaLatoRipresa(m);
    // Only a last wall marked as following the module is resized, and only here, after width and
    // length are final.
    if (m.LunghezzaInterna > 0 && !m.Pareti.empty() && m.Pareti.back().SegueModulo) {
        m.Pareti.back().AltezzaParete = m.BaseModulo;
        m.Pareti.back().LunghezzaParete = m.LunghezzaInterna;
    }
}

void COffer::ImpostaLatoRipresa(infoPannelliSezione& m) const {
    if (!HasRipresa() || m.Sezioni.empty()) return;
    m.LatoRipresa = m.Sezioni.front() ? m.Sezioni.front()->IsSezRipresa : m.Sezioni.back()->IsSezRipresa;
}

// The search starts after inizio, so passing -1 covers the whole list and passing the last hit
// finds the next one. Compartment modules are skipped, and -1 means there is no further module on
// that deck.
int OffertaModuli::FindModuloTipo(int inizio, int piano) const {
    for (int i = std::max(0, inizio + 1); i < int(Moduli.size()); ++i)
        if (Moduli[size_t(i)].OnTopModulo == piano && !Moduli[size_t(i)].IsVanoTecnico) return i;
    return -1;
}

namespace {
// End views (0 and 2) run across the module's width; the elevations and
// the plan run along it.
bool vistaDiTesta(short vista) {
    return vista == 0 || vista == 2;
}

// The drawing entries and CAD objects of a module moved along its length by
// dx (across it by dxTesta in the end views) and up by dz (not in the plan
// views, which have no height); a rectangle's X2 is its width and stays.
// Entries placed relative to an earlier entry follow their reference.
void spostaDisegni(infoPannelliSezione& m, double dx, double dxTesta, double dz, bool marca) {
    for (infoDwg& e : m.Disegni) {
        const bool testa = vistaDiTesta(e.vista);
        if (e.riferimentoX <= 0) e.offsetX += testa ? dxTesta : dx;
        if (e.riferimentoY <= 0 && e.vista >= 0 && e.vista <= 3) e.offsetY += dz;
        if (marca) e.flag[0] = 1;
    }
    for (infoOggettiCad& o : m.OggettiCad) {
        const double sx = vistaDiTesta(o.vista) ? dxTesta : dx;
        o.X1 += sx;
        if (o.tipo != 2) o.X2 += sx;
        if (o.vista >= 0 && o.vista <= 3) {
            o.Y1 += dz;
            o.Y2 += dz;
        }
        if (marca) o.flagRiserva = 1;
    }
}

// The module offsets of the sections (and a fan's fan offset) moved along.
void spostaSezioni(const std::vector<CBaseSect*>& sezioni, double dx) {
    for (CBaseSect* s : sezioni) {
        if (!s) continue;
        s->InizioNelModulo += dx;
        // The fan offset is measured from the module's start like InizioNelModulo, so both must
        // move together; CalcolaPiedini places feet from it.
        if (s->IdSezione == SezVentilatore) s->OffsetVentilatore += dx;
    }
}

bool isScambiatore(const CBaseSect* s) {
    return s && (s->IdSezione == SezRecuperatoreStatico || s->IdSezione == SezRecuperatoreRotativo);
}
} // namespace

// Merges the source into the target and erases the source, so every index above sorgente drops by
// one and callers must correct the indexes they hold. Bad or equal indexes return false with
// nothing changed. The source is either stacked on the target or joined end to end, before or
// after it according to the order of the two indexes.
bool COffer::UnisciModuli(int sorgente, int destinazione, bool correzioneProfilo, bool sovrapposto,
                          double extra, bool conProfilo) {
    const int n = int(Moduli.size());
    if (sorgente < 0 || sorgente >= n || destinazione < 0 || destinazione >= n || sorgente == destinazione)
        return false;
    const double profilo = GetProfiloSerie(-1);
    // The source is a copy because its drawing is shifted before being handed over. The target is
    // a reference, valid only until the erase at the end.
    infoPannelliSezione S = Moduli[size_t(sorgente)];
    infoPannelliSezione& T = Moduli[size_t(destinazione)];
    const double G = extra + (conProfilo ? profilo : 0);
    // The joint lies at the end of the module in front. Its length is read now because the
    // target's length grows before the dividing profiles are placed.
    const double lunghezzaFronte = sorgente > destinazione ? T.LunghezzaInterna : S.LunghezzaInterna;

    if (sovrapposto) {
        // The source stands on the target: its drawing raised by the inner
        // module height and marked as the upper part.
        const double dz = GetAltezzaInternaModulo();
        spostaDisegni(S, 0, 0, dz, true);
        T.Disegni.insert(T.Disegni.end(), S.Disegni.begin(), S.Disegni.end());
        T.OggettiCad.insert(T.OggettiCad.end(), S.OggettiCad.begin(), S.OggettiCad.end());
        for (int w = 0; w < 6 && w < int(S.Pareti.size()); ++w) {
            const auto& om = S.Pareti[size_t(w)].Omega;
            for (int i = 0; i < om.GetSize(); ++i) {
                infoOmega o = om[i];
                // Only the four upright walls have a height to raise; profiles of the top and the
                // floor keep their coordinates.
                if (w < 4) o.POSYOMEGA += dz;
                T.Pareti[size_t(w)].Omega.FindOrAdd(o);
            }
        }
        T.LatiChiusi[4] = 1;
        T.Sezioni.insert(T.Sezioni.end(), S.Sezioni.begin(), S.Sezioni.end());
        T.AltezzaModulo += S.AltezzaModulo;
        T.PesoModulo += S.PesoModulo;
    } else {
        const bool dopo = sorgente > destinazione;
        T.TipoOrigine = dopo ? S.TipoModulo : T.TipoModulo;
        T.TipoUnito = dopo ? T.TipoModulo : S.TipoModulo;
        // With a front module of 1200 and a profile of 50, conProfilo gives a shift of 1250, and
        // correzioneProfilo raises it to 1300. The correction moves only the contents: the joined
        // length below grows by G without it.
        const double shift =
            (dopo ? T.LunghezzaInterna : S.LunghezzaInterna) + G + (correzioneProfilo ? profilo : 0);
        // The profiles of the later module move along by the front one's length.
        // Walls 2, 4, 5 and 6 run along the module; the end walls stay.
        auto sposta = [&](const infoPannelliSezione& da, infoPannelliSezione& in) {
            for (int w = 1; w < 6 && w < int(da.Pareti.size()); ++w) {
                if (w == 2) continue;
                const auto& om = da.Pareti[size_t(w)].Omega;
                for (int i = 0; i < om.GetSize(); ++i) {
                    infoOmega o = om[i];
                    o.POSXOMEGA += shift;
                    in.Pareti[size_t(w)].Omega.FindOrAdd(o);
                }
            }
        };
        // The later module's drawing moves along by the front one's length;
        // its end views are centred on the joined module's width.
        if (dopo) {
            sposta(S, T);
            spostaDisegni(S, shift, (T.BaseModulo - S.BaseModulo) / 2, 0, false);
            T.Disegni.insert(T.Disegni.end(), S.Disegni.begin(), S.Disegni.end());
            T.OggettiCad.insert(T.OggettiCad.end(), S.OggettiCad.begin(), S.OggettiCad.end());
        } else {
            // When the source is in front, the target's profiles are rebuilt in a scratch copy:
            // end walls are kept, the walls along the length are emptied, then the source's
            // profiles go in first and the target's shifted ones after them.
            infoPannelliSezione moved = T;
            for (size_t w = 0; w < moved.Pareti.size(); ++w)
                if (w != 0 && w != 2) moved.Pareti[w].Omega.RemoveAll();
            for (int w = 0; w < int(S.Pareti.size()) && w < int(moved.Pareti.size()); ++w)
                for (int i = 0; i < S.Pareti[size_t(w)].Omega.GetSize(); ++i)
                    moved.Pareti[size_t(w)].Omega.FindOrAdd(S.Pareti[size_t(w)].Omega[i]);
            // This reads the target's original profiles, so the target may be overwritten only
            // afterwards.
            sposta(T, moved);
            for (int w = 0; w < int(T.Pareti.size()) && w < int(moved.Pareti.size()); ++w)
                T.Pareti[size_t(w)].Omega = moved.Pareti[size_t(w)].Omega;
            spostaDisegni(T, shift, (S.BaseModulo - T.BaseModulo) / 2, 0, false);
            T.Disegni.insert(T.Disegni.begin(), S.Disegni.begin(), S.Disegni.end());
            T.OggettiCad.insert(T.OggettiCad.begin(), S.OggettiCad.begin(), S.OggettiCad.end());
        }
        std::vector<CBaseSect*> presi;
        // Exchangers held by a source of kind 1 are not passed on to the target's section list.
        for (CBaseSect* s : S.Sezioni)
            if (!(S.TipoModulo == 1 && isScambiatore(s))) presi.push_back(s);
        // The offsets must move before the lists are joined: at this point T.Sezioni still holds
        // only the target's own sections, and the front module's sections must stay where they
        // are.
        spostaSezioni(dopo ? presi : T.Sezioni, shift);
        if (dopo)
            T.Sezioni.insert(T.Sezioni.end(), presi.begin(), presi.end());
        else
            T.Sezioni.insert(T.Sezioni.begin(), presi.begin(), presi.end());
        T.LunghezzaInterna += S.LunghezzaInterna + G;
        T.PesoModulo += S.PesoModulo;
        const bool primaSovrapposta = S.TipoModulo == 1 && !S.Sezioni.empty() && PosSovrapposta != -1 &&
                                      S.Sezioni.front()->Posizione == PosSovrapposta + 1;
        // A source in front also gives the joined module its start, except when it is a kind 1
        // module beginning with the section at PosSovrapposta.
        if (!dopo && !primaSovrapposta) T.PosX = S.PosX;
    }
    // A first position of 0 means unset and must not win the minimum.
    if (S.PrimaPos > 0) T.PrimaPos = T.PrimaPos > 0 ? std::min(T.PrimaPos, S.PrimaPos) : S.PrimaPos;
    T.UltimaPos = std::max(T.UltimaPos, S.UltimaPos);
    if (S.ConSezioneRipresa) T.ConSezioneRipresa = 1;

    if (conProfilo && !sovrapposto) {
        // Capped only by a real limit: -1 on a fresh unit, 0 in product line 2.
        if (LunghezzaMaxModulo > 0)
            T.LunghezzaInterna = std::min(T.LunghezzaInterna, double(LunghezzaMaxModulo));
        const double offset = profilo + 40;
        const double h = GetAltezza(99), b = GetBase(99);
        T.Pareti[1].Omega.AddOmega(lunghezzaFronte, h, offset, 0, 0);
        T.Pareti[3].Omega.AddOmega(lunghezzaFronte, h, offset, 0, 0);
        if (T.LatiChiusi[4]) T.Pareti[4].Omega.AddOmega(lunghezzaFronte, b, offset, 0, 0);
        if (T.LatiChiusi[5]) T.Pareti[5].Omega.AddOmega(lunghezzaFronte, b, offset, 0, 0);
        // Later modules on the same deck move to suit the joint. Negative values stand for the
        // profile: with both unset and a profile of 50, the change is 50 - 100, so a module moves
        // back by 50.
        for (int i = destinazione + 1; i < n; ++i) {
            infoPannelliSezione& m = Moduli[size_t(i)];
            if (i == sorgente || m.OnTopModulo != T.OnTopModulo) continue;
            const double inizio = m.ProfiloIniziale < 0 ? profilo : m.ProfiloIniziale;
            const double telaio = m.OffsetTelaio < 0 ? profilo : m.OffsetTelaio;
            m.PosX += telaio - 2 * inizio;
        }
    }
    // T and any index beyond the source are stale from here on, so the erase has to be the last
    // use of the list.
    Moduli.erase(Moduli.begin() + sorgente);
    --ContatoreModuli;
    return true;
}

// Notes the last module in the list as the one before (monte) or after (valle) an exchanger. It
// has to be called while the module of the given slot is still the last one. Values that do not
// apply are left as the caller passed them.
void COffer::AggiornaModuliScambiatore(int& monte, int& valle, CBaseSect* s, int slot) {
    if (!s || Moduli.empty()) return;
    const bool stacked = Verticale && PosRipresa != -1;
    const int ultimo = int(Moduli.size()) - 1;
    // The slot of an exchanger's downstream part.
    auto slotValle = [](const CBaseSect* x) {
        // The downstream part is normally slot 2; a rotary exchanger with a wheel model and
        // setting 2 has it in slot 3.
        return x->IdSezione == SezRecuperatoreRotativo && x->ModelloRuota && x->SettaggioRuota == 2 ? 3 : 2;
    };
    if (isScambiatore(s) && !stacked) {
        if (slot == 0) monte = ultimo;
        if (slot == slotValle(s)) valle = ultimo;
    }
    if (s->IdSezione == SezRecuperatoreStatico && slot == 1 && stacked) monte = ultimo;
    if (isJunction(s)) {
        const CBaseSect* prima = GetSezionePrecedente(s->Posizione, 1);
        // A junction right after an exchanger can stand in for its downstream part, but it only
        // fills what is still -1 and never replaces a module already noted.
        if (isScambiatore(prima) && (monte == -1 || valle == -1) && slot == slotValle(prima)) {
            if (valle == -1) valle = ultimo;
            if (prima->ModelloRuota && monte == -1) monte = ultimo;
        }
    }
}

// Joins the upper module that holds the section at PosSovrapposta to the module after it, then
// joins the two modules before it to each other. Does nothing if no upper module holds that
// section.
void COffer::UnisciModuliSovrapposti(CBaseSect* sezione) {
    const CBaseSect* inizio = PosSovrapposta >= 0 ? GetSezione(PosSovrapposta) : nullptr;
    if (!inizio) return;
    int i = -1;
    for (size_t k = 0; k < Moduli.size() && i == -1; ++k)
        if (Moduli[k].OnTopModulo && Moduli[k].Contiene(inizio)) i = int(k);
    if (i == -1) return;
    const double profilo = GetProfiloSerie(-1);
    const double offset = (profilo + 20) + 20;
    if (i + 1 < int(Moduli.size())) {
        // Read before the merge, which lengthens this module.
        const double lunghezzaPrima = Moduli[size_t(i) + 1].LunghezzaInterna;
        UnisciModuli(i, i + 1, false, false, 0, false);
        // The source at i has been erased, so the joined module, formerly at i + 1, is now at i.
        infoPannelliSezione& m = Moduli[size_t(i)];
        m.PosZ = std::floor(Moduli[0].AltezzaModulo);
        // The module is placed against the far end of the line: a line of 6000, a profile of 50
        // and a module of 2000 give 3900. A section lying before PosSovrapposta takes its own
        // length off as well, so 600 leaves 3300.
        double x = CalcLunghezzaLinea(false) - (2 * profilo + m.LunghezzaInterna);
        if (sezione && sezione->Posizione - 1 < PosSovrapposta)
            x -= ModoEsecutivo ? sezione->LunghezzaProduzione : sezione->GetLunghezza();
        m.PosX = x;
        m.Pareti[5].Omega.AddOmega(lunghezzaPrima, m.BaseModulo, offset, 0, 0);
    }
    if (i >= 2) {
        infoPannelliSezione& a = Moduli[size_t(i) - 2];
        // The dividing profile goes in before the merge, while a.LunghezzaInterna is still the
        // length up to the joint.
        a.Pareti[1].Omega.AddOmega(a.LunghezzaInterna + profilo, a.BaseModulo, offset, 0, 0);
        UnisciModuli(i - 1, i - 2, false, false, 0, false);
    }
}

// Joins modules 1 and 0 to the first upper and the first lower module that follow them. The search
// therefore starts at 2, and fewer than three modules leave nothing to join.
void COffer::UnisciModuliMiscela() {
    if (Moduli.size() < 3) return;
    const bool giunzioneSopra = PrimaSopraMandata != -1 && isJunction(GetSezione(PrimaSopraMandata));
    const bool giunzioneSotto = PrimaSottoMandata != -1 && isJunction(GetSezione(PrimaSottoMandata));
    int sopra = -1, sotto = -1;
    for (int i = 2; i < int(Moduli.size()); ++i) {
        if (Moduli[size_t(i)].IsVanoTecnico) continue;
        if (Moduli[size_t(i)].OnTopModulo && sopra == -1) sopra = i;
        if (!Moduli[size_t(i)].OnTopModulo && sotto == -1) sotto = i;
    }
    // A junction right after the split on a deck keeps that deck's modules separate.
    if (giunzioneSopra) sopra = -1;
    if (giunzioneSotto) sotto = -1;
    bool unito = false;
    if (sopra != -1) unito = UnisciModuli(1, sopra, false, false, 0, false);
    // If the upper merge erased module 1, the lower target has moved down by one: with sopra 2 and
    // sotto 3, the target is now at 2.
    if (sotto != -1) UnisciModuli(0, unito && sotto > 1 ? sotto - 1 : sotto, false, false, 0, false);
}

// Chooses among three ways of joining: units with PosSovrapposta, units whose split is the very
// first section, and the general case that starts from monte. The general case needs a valid monte
// and either a machine higher than the transport limit or division mode 1. X follows the joined
// module through the merges and is checked again after each stage because the list shrinks.
void COffer::UnisciModuliMiscelaAlta(int monte, int valle, CBaseSect* proprio) {
    if (IsSovrappostaDaPos()) {
        UnisciModuliSovrapposti(proprio);
        return;
    }
    if (HasSezioniSopra() && PosRipresa == 0) {
        UnisciModuliMiscela();
        return;
    }
    if (monte < 0 || monte >= int(Moduli.size()) ||
        !(AltezzaMacchina > AltezzaMaxTrasporto || ModoDivisioneMiscela == 1))
        return;
    const int posRipresa = PosRipresa + 1;
    int X = monte;
    auto n = [&] { return int(Moduli.size()); };
    auto superioreSlot2 = [&](int i) {
        return i >= 0 && i < n() && Moduli[size_t(i)].OnTopModulo && Moduli[size_t(i)].TipoModulo == 2;
    };
    // The section after the split on X's level.
    const int dopoIndice = Moduli[size_t(X)].OnTopModulo ? PrimaSopraMandata : PrimaSottoMandata;
    const bool giunzioneDopo = dopoIndice != -1 && isJunction(GetSezione(dopoIndice));
    if (X != n() - 1 && !giunzioneDopo) {
        int candidato = X + 1;
        // An upper slot 2 module directly after X is passed over, and the pair to join is taken
        // beyond it.
        if (superioreSlot2(X + 1)) {
            X += 2;
            candidato = X + 1;
        }
        if (X < n()) {
            // Determined before the merge, since n() is smaller afterwards.
            const bool penultimo = X == n() - 2;
            if (!Moduli[size_t(X)].OnTopModulo && Moduli[size_t(X)].ConSezioneRipresa)
                Moduli[size_t(X)].PrimaPos = short(posRipresa);
            if (candidato < n() && Moduli[size_t(candidato)].OnTopModulo == Moduli[size_t(X)].OnTopModulo &&
                UnisciModuli(X, candidato, false, false, 0, false)) {
                // The source lay just before the target, so erasing it moves the joined module
                // down to candidato - 1.
                X = candidato - 1;
                if (penultimo) Moduli[size_t(X)].PrimaPos = short(posRipresa);
            }
        }
    } else {
        // With nothing to join behind it, a kind 1 module becomes an ordinary one, off the return
        // side.
        infoPannelliSezione& m = Moduli[size_t(X)];
        if (m.TipoModulo == 1) {
            m.TipoModulo = m.TipoOrigine = m.TipoUnito = 0;
            m.LatoRipresa = 0;
        }
    }
    if (X < 0 || X >= n()) return;
    if (UltimaSopraRipresa != -1 && !isJunction(GetSezione(UltimaSopraRipresa))) {
        // The target is the first upper module other than X that is not part of the compartment.
        int bersaglio = -1;
        for (int i = 0; i < n() && bersaglio == -1; ++i)
            if (i != X && Moduli[size_t(i)].OnTopModulo && !Moduli[size_t(i)].IsVanoTecnico) bersaglio = i;
        if (bersaglio != -1 && UnisciModuli(X, bersaglio, true, false, 0, false))
            X = valle != -1 ? valle - 1 : (bersaglio > X ? bersaglio - 1 : bersaglio);
    }
    if (X < 0 || X >= n()) return;
    const bool sopraDopo = PrimaSopraMandata != -1 && !isJunction(GetSezione(PrimaSopraMandata));
    const bool subitoDopo = PosRipresa + 1 < GetNumSezioni() && !isJunction(GetSezione(PosRipresa + 1));
    if (sopraDopo || subitoDopo) {
        // Before the last join X may step to a neighbour: back by one from a kind 3 module, or
        // forward to an upper slot 2 module that holds the return section.
        if (Moduli[size_t(X)].TipoModulo == 3 && X > 0)
            --X;
        else if (superioreSlot2(X + 1) && Moduli[size_t(X) + 1].ConSezioneRipresa)
            ++X;
        const infoPannelliSezione& x = Moduli[size_t(X)];
        if (!x.OnTopModulo) return;
        // Takes in the first other module on the same deck whose first section lies after the
        // split. The loop must stop after one merge, because j and X no longer match the shortened
        // list.
        for (int j = 0; j < n(); ++j) {
            const infoPannelliSezione& m = Moduli[size_t(j)];
            if (j == X || m.OnTopModulo != x.OnTopModulo || m.ConSezioneRipresa || m.IsVanoTecnico ||
                m.Sezioni.empty() || m.Sezioni.front()->Posizione <= posRipresa)
                continue;
            UnisciModuli(j, X, true, false, 0, false);
            break;
        }
    }
}

// Rebuilds Moduli from the section list. Sections are gathered into one open record, which is
// closed after the split section if the unit is too large and again at the end, giving at most two
// modules. Dividing profiles, extra walls and the compartment modules follow. On failure it
// returns false with the reason in ErroreModuli and leaves the list empty.
bool COffer::CalcolaDimensioniModuli() {
    Moduli.clear();
    NumModuliVanoTecnico = 0;
    ContatoreModuli = 0;
    // The largest coil connection belongs to the drawing of these modules.
    DiametroMaxAttacchi = 0;
    const int n = GetNumSezioni();
    if (n == 0) {
        ErroreModuli = theTextTable.TextOr(37590, QStringLiteral("The unit has no section to lay out."));
        return false;
    }
    for (const CBaseSect* s : ListaSezioni)
        if (!s->Valida) {
            ErroreModuli =
                theTextTable
                    .TextOr(37591,
                            QStringLiteral("Section %1 is not calculated: the unit cannot be laid out."))
                    .arg(s->Posizione);
            return false;
        }
    const double maxLen = GetParametro(QStringLiteral("MAXLENMODULO2"));
    const double maxAlt = GetParametro(QStringLiteral("ALTMONOBLOCCO"));
    const double maxAlt2 = GetParametro(QStringLiteral("ALTMONOBLOCCO2"));
    const double profilo = GetProfiloSerie(-1);
    // The loop changes latoispezione for each section when the lines run side by side, so the
    // unit's own value is kept here and put back afterwards.
    const int ispezione0 = latoispezione;
    const bool stacked = Verticale && PosRipresa != -1;
    const int altezza = CalcAltezzaMacchina();
    CalcLunghezzaMacchina();

    infoPannelliSezione R;
    double mandata = 0, ripresa = 0, area = 0, inizio = 0;
    // The supply length where the split section was reached (A) and the
    // profiles of walls 1 to 4 laid before it in a stacked unit (the
    // return part, mirrored at the end).
    double A = 0;
    int omegaRipresa[4] = {0, 0, 0, 0};
    // Closes the open record: the module is as long as the longer of its two lines, and twice as
    // wide plus two profiles when they run side by side. The record and both running lengths then
    // start afresh for the next module.
    auto chiudi = [&] {
        const double lunghezza = std::max(mandata, ripresa);
        const double larghezza =
            RipresaAffiancata ? 2.0 * GetBaseEsterna(99) + 2 * profilo : GetBaseEsterna(99);
        SetGeometriaModulo(R, lunghezza, altezza, larghezza, 0, area, 0, 1, n);
        R.PosX = inizio;
        // The next module starts after this one and two profiles: 3000 with a profile of 50 gives
        // 3100. Assigning instead of adding is enough because the lambda runs at most twice.
        inizio = 2 * profilo + lunghezza;
        if (stacked && !RipresaAffiancata)
            for (int w : {1, 3}) {
                auto& om = R.Pareti[size_t(w)].Omega;
                // Mirrors the return part's profiles within the module. With a length of 3000 and
                // a profile of 50, inizio is 3100 and a profile at 500 goes to 2550.
                for (int k = 0; k < std::min(om.GetSize(), omegaRipresa[w]); ++k)
                    om[k].POSXOMEGA = inizio - om[k].POSXOMEGA - profilo;
            }
        // The counts refer to the record just closed; left standing, they would mirror profiles of
        // the next module.
        std::fill(std::begin(omegaRipresa), std::end(omegaRipresa), 0);
        Moduli.push_back(R);
        R.Reset();
        mandata = ripresa = 0;
    };
    // The unit's upper-deck offset: only the unit reset writes it, to 0.
    const double offsetSopra = 0;
    for (int i = 0; i < n; ++i) {
        CBaseSect* s = GetSezione(i);
        const bool eRipresa = i == PosRipresa;
        // Counted before the split section adds its own profiles, so that only those of the
        // sections ahead of it are mirrored.
        if (eRipresa && stacked)
            for (int w = 0; w < 4; ++w)
                omegaRipresa[w] = R.Pareti[size_t(w)].Omega.GetSize();
        // In an unstacked unit both lines meet at the split, so the supply length is brought up to
        // the longer return: 1800 against 2400 gives 2400. A then holds the start of the split
        // section.
        if (eRipresa && !stacked) mandata = std::max(mandata, ripresa);
        if (eRipresa) A = mandata;
        const bool suRipresa = s->Sopra || (stacked && i < PosRipresa);
        // A return section stands on the supply line (beside it with the
        // return line beside): its wall profiles raised by the elevation,
        // its drawing by the shift.
        double elevazione = 0, spostamento = 0, alzaOmega = 0;
        if (suRipresa) {
            // Side by side with a base of 1000 and a profile of 50, the drawing moves by 1100 and
            // the wall profiles by 1050. On top, a height of 1000 moves both by 1050.
            if (RipresaAffiancata) {
                elevazione = GetBaseEsterna(s->Posizione) + 2 * profilo;
                spostamento = elevazione;
                alzaOmega = elevazione - profilo - offsetSopra;
            } else {
                elevazione = GetAltezzaEsterna(99) + profilo + offsetSopra;
                spostamento = elevazione - offsetSopra / 2;
                alzaOmega = elevazione - offsetSopra;
            }
        }
        // A sheet total that could not be evaluated (-999) adds no area.
        if (const double lamiere = s->CalcLamierati(); lamiere >= 0) area += lamiere;
        if (RipresaAffiancata) latoispezione = s->Sopra ? 0 : 1;
        int omegaPrima[4];
        // The sizes before the section builds its parts mark where its own profiles begin, so
        // those of earlier sections are not raised twice.
        for (int w = 0; w < 4; ++w)
            omegaPrima[w] = R.Pareti[size_t(w)].Omega.GetSize();
        s->BuildComponentiStruttura(&R);
        s->NotifyModulo(&R);
        if (suRipresa)
            for (int w = 0; w < 4; ++w) {
                auto& om = R.Pareti[size_t(w)].Omega;
                for (int k = omegaPrima[w]; k < om.GetSize(); ++k)
                    om[k].POSYOMEGA += alzaOmega;
            }
        // The section joins the list after its structural parts are built but before its drawing,
        // so the drawing step finds it in R.Sezioni and the two calls above do not.
        R.Sezioni.push_back(s);
        if (ModoEsecutivo) {
            const size_t disegni = R.Disegni.size(), oggetti = R.OggettiCad.size();
            s->BuildDisegnoModulo(&R);
            if (suRipresa) {
                // Only entries below the machine height plus 50 are raised; those placed higher
                // stay where they are.
                for (size_t k = disegni; k < R.Disegni.size(); ++k)
                    if (R.Disegni[k].offsetY < altezza + 50) R.Disegni[k].offsetY += spostamento;
                for (size_t k = oggetti; k < R.OggettiCad.size(); ++k) {
                    infoOggettiCad& o = R.OggettiCad[k];
                    if (o.Y1 < altezza + 50) {
                        o.Y1 += spostamento;
                        o.Y2 += spostamento;
                    } else if (o.tipo > 3) {
                        o.controllo = -999;
                    }
                }
            }
        }
        const double len = std::max(0, s->GetLunghezza());
        // The split section belongs to both lines and lengthens each. Closing the record here
        // makes it the last section of the first module.
        if (eRipresa) {
            mandata += len;
            ripresa += len;
            // A missing limit reads -1: the comparison holds and the unit is
            // divided at the split.
            const bool troppo = GetLunghezzaUta() > maxLen || altezza > maxAlt ||
                                (RipresaAffiancata && 2 * GetBaseConPareti(99) > maxAlt2 && maxLen > maxAlt2);
            if (troppo) chiudi();
        } else {
            (suRipresa ? ripresa : mandata) += len;
        }
    }
    // The open record is appended when it holds anything: its start
    // coordinate (0 for a unit in one piece) does not decide it.
    if (!R.Sezioni.empty() || std::max(mandata, ripresa) > 0) chiudi();
    if (HasSezioniSopra() && !Moduli.empty()) {
        Moduli.back().ConSezioneRipresa = 1;
        if (Moduli.size() > 1) Moduli.back().LatoRipresa = 1;
    }
    ContatoreModuli = 1;
    latoispezione = ispezione0;

    // Dividing profiles where the return line meets the supply line.
    CBaseSect* split = PosRipresa != -1 ? GetSezione(PosRipresa) : nullptr;
    // An unstacked unit with no upper sections needs none of this when its split is a
    // SezCameraMiscela3 section.
    if (HasSezioniSopra() || (split && (split->IdSezione != SezCameraMiscela3 || stacked))) {
        const double HE = GetAltezzaEsterna(99), BE = GetBaseEsterna(99);
        for (size_t i = 0; i < Moduli.size(); ++i) {
            infoPannelliSezione& m = Moduli[i];
            for (int w : {0, 2}) {
                if (RipresaAffiancata) {
                    if (!(w == 0 && i == 1))
                        m.Pareti[size_t(w)].Omega.AddOmega(BE + profilo / 2, HE, profilo, 0, 0);
                } else if (BE > 0) {
                    infoOmega o;
                    o.ORIZZONTALE = true;
                    o.POSYOMEGA = HE;
                    o.LUNGHEZZA = BE;
                    m.Pareti[size_t(w)].Omega.FindOrAdd(o);
                }
            }
            for (int w : {1, 3}) {
                // Side by side, the lines are divided across the width, so the profile runs along
                // walls 5 and 6; one above the other, it runs at the supply height along walls 2
                // and 4.
                const int parete = RipresaAffiancata ? (w == 1 ? 4 : 5) : w;
                if (m.LunghezzaInterna <= 0) continue;
                infoOmega o;
                o.ORIZZONTALE = true;
                o.POSYOMEGA = RipresaAffiancata ? BE + profilo / 2 : HE;
                o.LUNGHEZZA = m.LunghezzaInterna;
                m.Pareti[size_t(parete)].Omega.FindOrAdd(o);
            }
        }
        // The extra walls at the joint faces of the first and the last
        // module (both for a unit of one module).
        const double Ls = split ? std::max(0, split->GetLunghezza()) : 0;
        const double Lu = GetLunghezzaUta();
        const bool miscela = split && split->IdSezione == SezCameraMiscela3;
        const bool serie4 = Serie == 4;
        // What remains after the split section: a unit of 6000 with A 2500, a split of 800 and a
        // profile of 50 leaves 2600.
        const double resto = Lu - A - Ls - 2 * profilo;
        const double restoUltimo = stacked && miscela ? Lu - GetSpessorePareti(-1) : resto;
        const bool uno = Moduli.size() == 1;
        // Appends a wall numbered after the existing ones. Its height is the unit's outer height
        // side by side, otherwise the outer base, and only the latter case gets a dividing
        // profile, placed at x.
        auto pareteExtra = [&](infoPannelliSezione& m, double lunghezza, double primo, double x) {
            infoPareteSezione w;
            w.NumeroParete = int(m.Pareti.size()) + 1;
            w.LunghezzaParete = lunghezza;
            w.AltezzaParete = RipresaAffiancata ? HE : BE;
            w.Valori[0] = primo;
            w.Valori[1] = HE + profilo + (serie4 ? 12 : 0);
            if (!RipresaAffiancata) {
                infoOmega o;
                o.POSXOMEGA = x;
                o.LUNGHEZZA = Moduli.front().BaseModulo;
                o.SOLODIVISIONE = true;
                o.TIPOPROFILO = serie4 ? 5 : 3;
                w.Omega.FindOrAdd(o);
            }
            m.Pareti.push_back(w);
        };
        if (!Moduli.empty() && A > 0) {
            const double l = miscela ? Lu : A;
            // For A = 2500 and a profile of 50, the profile stands at 2490 when something remains
            // after the split, and at 2360 when the remainder is exactly 0.
            pareteExtra(Moduli.front(), l, 0, resto != 0 ? l - 10 : l - 3 * profilo + 10);
        }
        if (!Moduli.empty() && restoUltimo > 0) {
            infoPannelliSezione& m = Moduli.back();
            // In a one-module unit the second wall begins after the split section, at 2500 + 800 =
            // 3300 in the example above, unless that is a SezCameraMiscela3. A separate last
            // module has it over its full length from 0.
            pareteExtra(m, uno ? restoUltimo : m.LunghezzaInterna, uno && !miscela ? A + Ls : 0, 20);
        }
    }
    latoispezione = ispezione0;
    // The compartment reads this layout's module boundaries.
    AggiornaListaDivisioni();
    CalcolaModuliVanoTecnico();
    return true;
}

} // namespace zan
