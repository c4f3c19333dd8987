// The production-information form's structure commands: the module-length
// check and structure recalculation, standard omegas and lengths, the unit
// and module size changes and the length changes of a module.
//
// Module record fields: length LunghezzaInterna, height AltezzaModulo,
// width BaseModulo, position point PosX/PosY/PosZ (the drawing takes all three
// from the saved layout), panel value SpessoreModulo,
// integer frame value Telaio, frame profile size override OffsetTelaio,
// omega width override LarghezzaOmega, split flag Rialzato, placement code
// TipoModulo (0 and 1 one pair, 2 and 3 another), upper deck OnTopModulo.
#include "production/InfoProduzione.h"

#include "casing/PanelList.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/BaseSect.h"

namespace zan {

namespace {

// GetTipo() code of a mixing box. The module check, the shifting of the other modules and the
// module height edit each treat this type apart.
constexpr int TipoCameraMiscela = 8;

// Looks the text up by id and falls back to the built-in UTF-8 Italian when the table gives an
// empty text or a single blank, so a message box is not left empty by a missing entry.
QString TestoDa(CLanguage& tabella, int id, const char* italiano) {
    const QString t = tabella.Text(id);
    return t.isEmpty() || t == QStringLiteral(" ") ? QString::fromUtf8(italiano) : t;
}

// The wait cursor for the length of a command.
struct CursoreAttesa {
    // The callback may be empty, in which case nothing happens. Tying the cursor to a scope ends
    // it on the early returns too, such as the refusal in RecalcStructure.
    explicit CursoreAttesa(const std::function<void(bool)>& f) : f_(f) {
        if (f_) f_(true);
    }
    ~CursoreAttesa() {
        if (f_) f_(false);
    }
    // A reference, not a copy: the callable must outlive this object, so pass a member such as
    // m_host.attesa and not a temporary.
    const std::function<void(bool)>& f_;
};

// A section's length for the module check: the production length the
// grid just wrote while the form shows the unit, else the section's own.
double LunghezzaSezione(COffer& o, CBaseSect& s) {
    return o.LunghezzeCustom ? s.LunghezzaCustom : double(s.GetLunghezza());
}

bool Sovrapposta(const COffer& o) {
    return o.Verticale;
}

bool HaVanoTecnico(const COffer& o) {
    return o.VanoTecnico != 0;
}

// Copies the six measures only. Telaio, OffsetTelaio, LarghezzaOmega and SpessoreModulo of the
// destination stay as they are, so CopyModuleLayout sets them separately.
void CopiaMisure(infoPannelliSezione& d, const infoPannelliSezione& m) {
    d.AltezzaModulo = m.AltezzaModulo;
    d.BaseModulo = m.BaseModulo;
    d.LunghezzaInterna = m.LunghezzaInterna;
    d.PosX = m.PosX;
    d.PosY = m.PosY;
    d.PosZ = m.PosZ;
}

} // namespace

// Sums the section lengths of each module as currently divided and returns the message for the
// first module over the limit, or an empty string when all pass. It changes nothing in the offer,
// but with LunghezzeCustom on it reads LunghezzaCustom, so the grid's values must be in the
// sections beforehand.
QString CProduzioneInfoModel::VerificaLunghezzeModuli(COffer& o) {
    const double profilo = o.GetProfiloSerie(-1);
    double massimo = 0;
    // The first section that reports a positive maximum decides for the whole unit and ends the
    // search; the offer's own maximum is used only when no section gives one.
    for (int i = 0; i < o.GetNumSezioni() && massimo <= 0; ++i)
        if (CBaseSect* s = o.GetSezione(i)) massimo = s->GetLunghezzaMaxModulo();
    if (massimo <= 0) massimo = o.LunghezzaMaxModulo;
    // The limit is the maximum module length plus the two end profiles: a
    // module exactly at the limit passes.
    const double limite = massimo + 2 * profilo;
    for (size_t m = 0; m < o.Moduli.size(); ++m) {
        const infoPannelliSezione& mod = o.Moduli[m];
        // The two end profiles are added once per module, not per section. With a maximum of 2400
        // and a profile of 50 the limit is 2500: sections adding up to 2400 pass, 2401 is refused.
        double somma = 0;
        for (CBaseSect* s : mod.Sezioni) {
            if (!s) continue;
            // With construction type 1 the upper sections do not add to the module's length.
            if (o.TipoCostruzione == 1 && s->Sopra) continue;
            const double l = LunghezzaSezione(o, *s);
            // When the box is split, the module with code 0 takes GetLunghezzaPianoA and any other
            // module takes the rest less two profiles. A box of 3000 with 1200 for the first part
            // and a profile of 50 counts as 1200 and 1700. In a stacked unit the box is summed
            // like any other section.
            if (s->GetTipo() == TipoCameraMiscela && !Sovrapposta(o)) {
                // A mixing box counts only when it is longer than a module:
                // it is split, each module taking its part.
                if (l > massimo)
                    somma += mod.TipoModulo == 0 ? s->GetLunghezzaPianoA()
                                                 : l - s->GetLunghezzaPianoA() - 2 * profilo;
                continue;
            }
            somma += l;
        }
        const double lunghezza = somma + 2 * profilo;
        if (lunghezza > limite)
            return TestoDa(theTextTable, 910030,
                           "La lunghezza del modulo supera il limite (lunghezza massima del modulo + 2 "
                           "profili): la struttura non viene ricalcolata.") +
                   QString::asprintf("\n[Module: %d, Len %.0f mm > %.0f mm]", int(m) + 1, lunghezza, limite);
    }
    return {};
}

// Section i is on grid row i + 1 and its length in column 4. A null section is skipped but still
// uses up its row, so the numbering holds.
void CProduzioneInfoModel::CopiaLunghezzeGriglia(COffer& o) {
    for (int i = 0; i < o.GetNumSezioni(); ++i)
        if (CBaseSect* s = o.GetSezione(i)) s->LunghezzaCustom = m_wndGridSezioni.Numero(i + 1, 4);
}

// Applies the edited grids: new section lengths are checked first, then ApplyStructureChanges does
// the work, and the frame and drawing are told once at the end.
void CProduzioneInfoModel::RecalcStructure() {
    COffer* o = Offerta();
    if (!o) return;
    CursoreAttesa attesa(m_host.attesa);
    if (m_wndGridSezioni.modificata) {
        // The old lengths, kept for a refusal. A null section gets a 0 so that the indexes still
        // match the section numbers.
        std::vector<double> prima;
        for (int i = 0; i < o->GetNumSezioni(); ++i)
            prima.push_back(o->GetSezione(i) ? o->GetSezione(i)->LunghezzaCustom : 0);
        // Written before the check because the check reads the lengths from the sections, not from
        // the grid.
        CopiaLunghezzeGriglia(*o);
        const QString rifiuto = VerificaLunghezzeModuli(*o);
        if (!rifiuto.isEmpty()) {
            // Refused: the sections keep their lengths, the grids their edits.
            for (int i = 0; i < o->GetNumSezioni(); ++i)
                if (CBaseSect* s = o->GetSezione(i)) s->LunghezzaCustom = prima[size_t(i)];
            MessageBox(rifiuto, {}, MsgButtons::Ok, MsgIcon::Warning);
            return;
        }
    }
    // With neither grid edited nothing is recalculated, even when the call comes from
    // OnRicalcoloStruttura.
    if (!m_wndGridSezioni.modificata && !m_wndGridOmega.modificata) return;
    // With refresh off ApplyStructureChanges does not send 1076 itself, so the message below goes
    // out once.
    m_bRefreshAbilitato = false;
    ApplyStructureChanges(false, m_controlli.ricalcoloAutomatico || m_bRicalcoloForzato);
    m_bRefreshAbilitato = true;
    AlFrame(1076, 1, 0);
    if (!m_controlli.ricalcoloAutomatico && (m_bPannelliCambiati || o->EsecutivoMemorizzatoCaricato) &&
        calcolaQuoteModuli)
        calcolaQuoteModuli(*o);
    RefreshDrawing();
}

// Applies whichever grid is marked as edited, clears its mark and returns true if at least one was
// applied. The section grid goes first, the omega grid after it. Callers that want a pass without
// a user edit must set modificata beforehand, as OnLunghezzeStandard does.
bool CProduzioneInfoModel::ApplyStructureChanges(bool keepOmegaGrid, bool recalc) {
    COffer* o = Offerta();
    if (!o) return false;
    bool applicato = false;
    if (m_wndGridSezioni.modificata) {
        const bool refresh = m_bRefreshAbilitato;
        m_bRefreshAbilitato = false;
        m_bSalvato = false;
        // The grid is read only in interactive use, but its mark is cleared either way.
        if (Interattivo()) ReadSezioniGrid(keepOmegaGrid, recalc);
        m_wndGridSezioni.modificata = false;
        o->CalcAltezzaMacchina();
        const int n = o->GetNumModuliVanoTecnico();
        const int nModuli = int(o->Moduli.size());
        const bool vano = HaVanoTecnico(*o);
        // The compartment's modules are the last n of the list: with 5 modules and n = 1 only
        // index 4 qualifies.
        const auto diVano = [&](int i) { return vano && i >= nModuli - n; };
        // The saved layout follows the new modules on a recalculation, or when a stored layout is
        // loaded but not in use. Lengths are taken for every module present in both lists;
        // positions are not taken for the compartment's modules, which keep their saved place.
        if (recalc || (o->EsecutivoMemorizzatoCaricato && !o->UsaModuliMemorizzati)) {
            for (int i = 0; i < int(o->ModuliMemorizzati.size()) && i < nModuli; ++i) {
                infoPannelliSezione& l = o->ModuliMemorizzati[size_t(i)];
                const infoPannelliSezione& m = o->Moduli[size_t(i)];
                l.LunghezzaInterna = m.LunghezzaInterna;
                if (!diVano(i)) {
                    l.PosX = m.PosX;
                    l.PosY = m.PosY;
                    l.PosZ = m.PosZ;
                }
            }
        } else if (!o->ModuliMemorizzati.empty() && vano) {
            // Without a recalculation only the compartment's modules pass their length to the
            // saved layout. The lower bound is held at 0 in case n exceeds the number of modules.
            for (int i = std::max(0, nModuli - n); i < nModuli && i < int(o->ModuliMemorizzati.size()); ++i)
                o->ModuliMemorizzati[size_t(i)].LunghezzaInterna = o->Moduli[size_t(i)].LunghezzaInterna;
        }
        // Restored before the test below, which must see the caller's setting and not the
        // temporary false.
        m_bRefreshAbilitato = refresh;
        if (Interattivo()) OnMostraCartiglio();
        if (recalc && m_host.inviaAlFrame && m_bRefreshAbilitato && Interattivo()) AlFrame(1076, 1, 0);
        applicato = true;
    }
    if (m_wndGridOmega.modificata) {
        m_bSalvato = false;
        // Marks the omegas as edited by hand; OnModificaDimensioni asks for confirmation before
        // dropping them when this is set.
        o->GrigliaOmegaModificata = 1;
        ApplyOmegaGrid(recalc);
        m_wndGridOmega.modificata = false;
        applicato = true;
    }
    return applicato;
}

void CProduzioneInfoModel::CopyModuleLayout() {
    COffer* o = Offerta();
    if (!o) return;
    o->UsaModuliMemorizzati = false;
    // Clearing before resizing gives fresh entries, so no value of an earlier layout survives in a
    // field that the loop does not copy. Entry i then belongs to module i.
    o->ModuliMemorizzati.clear();
    o->ModuliMemorizzati.resize(o->Moduli.size());
    for (size_t i = 0; i < o->Moduli.size(); ++i) {
        const infoPannelliSezione& m = o->Moduli[i];
        infoPannelliSezione& l = o->ModuliMemorizzati[i];
        l.OffsetTelaio = m.OffsetTelaio;
        l.LarghezzaOmega = m.LarghezzaOmega;
        CopiaMisure(l, m);
        l.SpessoreModulo = m.SpessoreModulo;
        l.Telaio = m.Telaio;
    }
}

void CProduzioneInfoModel::RefreshSectionHeights() {
    COffer* o = Offerta();
    if (!o) return;
    const bool caricati = o->LunghezzeCustom;
    // LunghezzeCustom is off while the heights are read and the machine height is computed, and is
    // put back at the end.
    o->LunghezzeCustom = false;
    for (int i = 0; i < o->GetNumSezioni(); ++i) {
        CBaseSect* s = o->GetSezione(i);
        if (!s) continue;
        s->AltezzaCustom = s->GetAltezza();
        // The grid shows whole millimetres while the section keeps the full value: 1249.6 is shown
        // as 1250.
        m_wndGridSezioni.griglia.SetValue(i + 1, 5, QString::number(s->AltezzaCustom, 'f', 0));
    }
    o->CalcAltezzaMacchina();
    o->LunghezzeCustom = caricati;
}

// Runs RecalcStructure as if automatic recalculation were on, then gives the user's setting back.
// With the setting on, the separate calcolaQuoteModuli step is skipped.
void CProduzioneInfoModel::OnRicalcoloStruttura() {
    m_bRicalcoloForzato = true;
    const bool automatico = m_controlli.ricalcoloAutomatico;
    m_controlli.ricalcoloAutomatico = true;
    RecalcStructure();
    m_controlli.ricalcoloAutomatico = automatico;
}

void CProduzioneInfoModel::OnOmegaStandard() {
    COffer* o = Offerta();
    if (!o) return;
    CursoreAttesa attesa(m_host.attesa);
    o->GrigliaOmegaModificata = 0;
    o->CalcolaPannelli(true, 0);
    o->CalcLunghezzaMacchina();
    o->UpdateIspezioni();
    // Filled after the panels are calculated, so the grid shows the new omegas. Its edited mark is
    // then up only while ReadSezioniGrid runs.
    FillOmegaGrid();
    m_wndGridOmega.modificata = true;
    ReadSezioniGrid(false, true);
    m_wndGridOmega.modificata = false;
    Invia(1057, true);
}

void CProduzioneInfoModel::OnLunghezzeStandard() {
    COffer* o = Offerta();
    if (!o) return;
    o->ControlloDimensioniPannelli = true;
    m_controlli.controlloPannelli = true;
    m_controlli.ricalcoloAutomatico = true;
    m_controlli.abilitaSpostaOmega = true;
    o->GrigliaOmegaModificata = 0;
    // The initial unit sizes come back first, since the standard lengths are to be worked out on
    // them. The flag makes OnModificaDimensioni skip its question and its dialog.
    if (o->DimensioniUnitaModificate) {
        m_bRipristinaDimensioniIniziali = true;
        OnModificaDimensioni();
        m_bRipristinaDimensioniIniziali = false;
    }
    for (int i = 0; i < o->GetNumSezioni(); ++i)
        if (CBaseSect* s = o->GetSezione(i)) s->SetQuotaCustom();
    o->ListaPannelliLamiera = true;
    {
        // The block ends the wait cursor before the final Aggiorna.
        CursoreAttesa attesa(m_host.attesa);
        // Off only while the grid is filled. It is on again before the changes are applied, so
        // that LunghezzaSezione uses LunghezzaCustom.
        o->LunghezzeCustom = false;
        FillSezioniGrid();
        o->LunghezzeCustom = true;
        // Without this mark ApplyStructureChanges would pass over the section grid.
        m_wndGridSezioni.modificata = true;
        o->UsaModuliMemorizzati = false;
        ApplyStructureChanges(true, true);
        // Taken after the recalculation, so the saved layout matches the new modules. m_bSalvato
        // follows because ApplyStructureChanges has just set it to false.
        CopyModuleLayout();
        m_bSalvato = true;
    }
    Aggiorna();
}

// Serves two cases: sizes chosen in the dialog, or, with m_bRipristinaDimensioniIniziali set, the
// sizes remembered from before the first change. Both then go through the same calculation and
// grid refill.
void CProduzioneInfoModel::OnModificaDimensioni() {
    COffer* o = Offerta();
    if (!o) return;
    std::array<double, 4> dimensioni{o->GetBaseConPareti(99), o->GetAltezzaConPareti(99),
                                     o->GetBaseConPareti(-1), o->GetAltezzaConPareti(-1)};
    if (!m_bRipristinaDimensioniIniziali) {
        if (o->GrigliaOmegaModificata &&
            MessageBox(
                TestoDa(thePrintTextTable, 710130,
                        "Le modifiche apportate alla griglia degli omega verranno perse.\nContinuare?"),
                {}, MsgButtons::YesNo, MsgIcon::Warning) != IDYES)
            return;
        // A missing dialog or any answer but OK leaves before the offer is touched.
        if (!m_host.dlgSetDimZan || m_host.dlgSetDimZan(dimensioni) != IDOK) return;
    }
    const bool ripresa = o->PosRipresa != -1;
    // The initial sizes are recorded at the first change only. Going from 1000 to 1200 and then to
    // 1400 still keeps 1000 for the restore, which clears the mark so that a later change records
    // anew.
    if (!o->DimensioniUnitaModificate) {
        m_dDimensioniIniziali = {o->GetBaseConPareti(99), o->GetAltezzaConPareti(99), 0, 0};
        if (ripresa) {
            m_dDimensioniIniziali[2] = o->GetBaseConPareti(-1);
            m_dDimensioniIniziali[3] = o->GetAltezzaConPareti(-1);
        }
        o->DimensioniUnitaModificate = true;
    }
    const auto riferimento = [&] {
        o->DimensioniEsterneRiferimento = {o->GetBaseConPareti(99), o->GetAltezzaConPareti(99),
                                           o->GetBaseConPareti(-1), o->GetAltezzaConPareti(-1)};
    };
    riferimento();
    o->GrigliaOmegaModificata = 0;
    std::array<double, 4> nuove = dimensioni;
    if (m_bRipristinaDimensioniIniziali) {
        nuove = m_dDimensioniIniziali;
        o->DimensioniUnitaModificate = false;
    }
    o->SetBaseConPareti(nuove[0]);
    o->SetAltezzaConPareti(nuove[1]);
    if (ripresa) {
        o->SetBaseRipConPareti(nuove[2]);
        o->SetAltezzaRipConPareti(nuove[3]);
    }
    if (refreshDisegnoProduzione) refreshDisegnoProduzione(*o);
    // Must follow the new sizes and precede ReadSezioniGrid, so that the sections and the grid's
    // height column no longer hold the old heights.
    RefreshSectionHeights();
    // The preparation keeps the sizes just set (it would otherwise derive
    // them from the passage sizes again and lose the change); the unit
    // price pipeline runs the casing calculation of the new sizes.
    const bool fisse = o->DimensioniFisse;
    o->DimensioniFisse = true;
    o->PreparaSezioni();
    o->GetPrice(false, {}, false);
    o->DimensioniFisse = fisse;
    // The unit's panel sort: the casing step after the panel list that
    // gives every module its roof, drain-pan and weight figures.
    o->OrdinaPannelliPerDimensione();
    m_wndGridSezioni.modificata = true;
    m_wndGridOmega.modificata = false;
    ReadSezioniGrid(false, true);
    m_wndGridSezioni.modificata = false;
    FillSezioniGrid();
    // Taken a second time because the first reference still held the sizes from before the change.
    riferimento();
    if (!m_bSopprimiRefresh) {
        RefreshDrawing();
        AlFrame(1076, 1, 0);
    }
}

// Rebuilds only the chosen module, and its split partner if there is one, from the grid's values.
// The other modules are not rebuilt but moved by the difference in length.
void CProduzioneInfoModel::OnApplicaLunghezze() {
    COffer* o = Offerta();
    if (!o) return;
    const int sel = o->ModuloScelto;
    const int count = int(o->Moduli.size());
    if (sel < 0 || sel >= count) return;
    infoPannelliSezione* m = &o->Moduli[size_t(sel)];
    const double oldLen = m->LunghezzaInterna;
    // 1. The module to recalculate and the other half of a split pair.
    o->ModuloSelezionato = short(sel + 1);
    int partner = -1;
    if (m->Rialzato && m->TipoModulo == 0)
        for (int j = 0; j < count && partner < 0; ++j)
            if (o->Moduli[size_t(j)].Rialzato && o->Moduli[size_t(j)].TipoModulo == 1) partner = j;
    // 2. The grid's values into the sections.
    for (int i = 0; i < o->GetNumSezioni(); ++i) {
        CBaseSect* s = o->GetSezione(i);
        if (!s) continue;
        s->LunghezzaCustom = m_wndGridSezioni.Numero(i + 1, 4);
        s->AltezzaCustom = m_wndGridSezioni.Numero(i + 1, 5);
        s->LunghezzaProduzione = m_wndGridSezioni.Numero(i + 1, 6);
        s->BaseProduzione = m_wndGridSezioni.Numero(i + 1, 7);
    }
    // 3. The module (and its partner) emptied.
    infoPannelliSezione* p = partner >= 0 ? &o->Moduli[size_t(partner)] : nullptr;
    // Empties what the sections will build again. The module's section list and position stay, as
    // the steps below need them.
    const auto svuota = [](infoPannelliSezione& x) {
        x.Disegni.clear();
        x.Basamento.clear();
        x.Copertura.clear();
        x.OggettiCad.clear();
        for (infoPareteSezione& w : x.Pareti) {
            w.Omega.RemoveAll();
            w.Sviluppi.clear();
        }
    };
    // Set to zero because step 4 adds it up again, section by section.
    m->LunghezzaInterna = 0;
    svuota(*m);
    if (p) svuota(*p);
    // 4. Each section rebuilds its part of the module.
    for (CBaseSect* s : std::vector<CBaseSect*>(m->Sezioni)) {
        if (!s) continue;
        s->BuildComponentiStruttura(m);
        s->BuildDisegnoModulo(m);
        if (p) {
            s->BuildComponentiStruttura(p);
            s->BuildDisegnoModulo(p);
        }
        m->LunghezzaInterna += LunghezzaSezione(*o, *s);
    }
    // 5. The profiles in their order.
    for (infoPareteSezione& w : m->Pareti)
        OrdinaOmega(w.Omega);
    if (p)
        for (infoPareteSezione& w : p->Pareti)
            OrdinaOmega(w.Omega);
    // 6. The other modules follow the change of length.
    const double D = oldLen - m->LunghezzaInterna;
    const bool stacked = Sovrapposta(*o);
    const bool sopra = m->OnTopModulo != 0;
    const double xm = m->PosX;
    // Normally only the modules after the chosen one are visited. A start of 0 scans the whole
    // list, for an upper module of a stacked unit or when the first split module comes after the
    // chosen one.
    int start = sel + 1;
    int k = -1;
    if (stacked && sopra) start = 0;
    if (o->PosRipresa != -1 && !stacked && !o->HasRipresa()) {
        for (int j = 0; j < count && k < 0; ++j)
            if (o->Moduli[size_t(j)].Rialzato) k = j;
        if (k > sel) start = 0;
    }
    if (o->IsSovrappostaDaPos()) {
        // One step back takes in the chosen upper module itself. From a start of 0 this gives -1,
        // which the loop raises to 0 again.
        if (sopra) start = start - 1;
        for (int j = std::max(0, start); j < count; ++j) {
            infoPannelliSezione& x = o->Moduli[size_t(j)];
            // Modules on the chosen module's deck move by D, those on the other deck by -D.
            x.PosX += (x.OnTopModulo != 0) == sopra ? D : -D;
        }
    } else {
        for (int j = start; j < count; ++j) {
            infoPannelliSezione& x = o->Moduli[size_t(j)];
            // In a stacked unit an upper module moves only the upper modules listed before it, so
            // the scan ends here.
            if (stacked && sopra && j == sel) break;
            // The last module of a unit with a technical compartment keeps its position and ends
            // the loop. With code 998 it takes the difference in its length instead.
            if (HaVanoTecnico(*o) && j == count - 1) {
                if (o->VanoTecnico == 998) x.LunghezzaInterna -= D;
                break;
            }
            if (sopra && start == 0) {
                if (j <= sel && x.OnTopModulo) x.PosX += stacked ? -D : D;
                continue;
            }
            if (start > 0) {
                if (j < k) continue;
                // A module that starts at or before the chosen one's position is not behind it and
                // stays put.
                if (x.PosX <= xm) continue;
            }
            // When the chosen module is the first split one, the later split modules with a code
            // above 0 do not follow, except where the section at PosRipresa is a mixing box
            // divided in mode 1.
            if (sel == k && x.Rialzato && x.TipoModulo > 0 && start > 0 && j > k) {
                CBaseSect* r = o->GetSezione(o->PosRipresa);
                const bool eccezione =
                    r && r->GetTipo() == TipoCameraMiscela && !stacked && o->ModoDivisioneMiscela == 1;
                if (!eccezione) continue;
            }
            // On a full scan for a lower module, the modules up to and including the chosen one
            // stay.
            if (start == 0 && j <= sel && !sopra) continue;
            x.PosX -= D;
        }
    }
    // 7. The panels of the module and of its partner.
    o->PareteSelezionata = -1;
    o->CalcolaPannelli(false, 0);
    // The panel calculation is run once per module, so both selection indexes are switched to the
    // partner for a second pass.
    if (partner >= 0) {
        o->ModuloScelto = partner;
        o->ModuloSelezionato = short(partner + 1);
        o->CalcolaPannelli(false, 0);
    }
    // 8. The grid, the frame, the selection and the drawing.
    FillOmegaGrid();
    AlFrame(1076, 1, 1);
    // The selection is dropped only after the 1076 message has gone out.
    o->ModuloScelto = -1;
    o->ModuloSelezionato = -1;
    m_controlli.abilitaApplicaLunghezze = false;
    o->CalcLunghezzaMacchina();
    o->CalcAltezzaMacchina();
    // The options are packed as decimal digits, all three together giving 11001, and go in the
    // upper 16 bits with the wall in the lower ones.
    const int flags = (m_controlli.mostraPianta ? 1 : 0) + (m_controlli.mostraCartiglio ? 1000 : 0) +
                      (m_controlli.soloVanoTecnico ? 10000 : 0);
    InviaValore(1057, (flags << 16) | m_controlli.parete);
    Aggiorna();
}

// The dialog edits the module in place. Its height then goes to the sections and the grid, its
// measures to the saved layout, and its panels are calculated again.
void CProduzioneInfoModel::OnDimModulo() {
    COffer* o = Offerta();
    if (!o) return;
    const int sel = o->ModuloScelto;
    if (sel < 0 || sel >= int(o->Moduli.size())) return;
    if (!m_host.dlgDimModulo || m_host.dlgDimModulo(o->Moduli[size_t(sel)]) != IDOK) return;
    infoPannelliSezione& m = o->Moduli[size_t(sel)];
    const int count = int(o->Moduli.size());
    // 1. The heights of the module's sections; a section split across a
    //    pair takes both modules' heights.
    for (CBaseSect* s : m.Sezioni) {
        if (!s) continue;
        double h = m.AltezzaModulo;
        const int tipo = s->GetTipo();
        if (m.Rialzato && ((tipo == TipoCameraMiscela && Sovrapposta(*o)) || tipo == 22 || tipo == 23)) {
            // Index is a placement code, value the code of its other half: 0 with 1, 2 with 3. The
            // range test below guards the lookup.
            static constexpr int compagno[4] = {1, 0, 3, 2};
            if (m.TipoModulo >= 0 && m.TipoModulo < 4) {
                const int codice = compagno[m.TipoModulo];
                for (int j = 0; j < count; ++j) {
                    const infoPannelliSezione& x = o->Moduli[size_t(j)];
                    // The other half must also start with this same section, which tells apart
                    // several pairs with equal codes. Halves of 800 and 600 give the section 1400;
                    // with no match the module's own height stands.
                    if (j != sel && x.Rialzato && x.TipoModulo == codice && !x.Sezioni.empty() &&
                        x.Sezioni.front() == s) {
                        h = x.AltezzaModulo + m.AltezzaModulo;
                        break;
                    }
                }
            }
        }
        s->AltezzaCustom = h;
        int riga = 0;
        for (int i = 0; i < o->GetNumSezioni() && !riga; ++i)
            if (o->GetSezione(i) == s) riga = i + 1;
        if (riga > 0) m_wndGridSezioni.griglia.SetValue(riga, 5, QString::number(h, 'f', 0));
    }
    m_wndGridSezioni.daRidisegnare = true;
    // 2. The edited sizes into the saved layout.
    o->UsaModuliMemorizzati = true;
    if (int(o->ModuliMemorizzati.size()) <= sel) o->ModuliMemorizzati.resize(size_t(sel) + 1);
    // Copied before step 3, so the saved layout holds the width as entered and not the one
    // corrected for the frame.
    CopiaMisure(o->ModuliMemorizzati[size_t(sel)], m);
    m_wndGridSezioni.modificata = true;
    // 3. A technical-compartment module gets its frame and door again.
    const int n = o->GetNumModuliVanoTecnico();
    if (HaVanoTecnico(*o) && sel >= count - n) {
        for (infoPareteSezione& w : m.Pareti) {
            w.Omega.RemoveAll();
            w.Sviluppi.clear();
        }
        // -1 means no override. Otherwise the width loses twice the difference between the series
        // profile and the override: with 60 and 40, a width of 1000 becomes 960.
        if (m.OffsetTelaio != -1) m.BaseModulo -= 2 * o->GetProfiloSerie(-1) - 2 * m.OffsetTelaio;
        o->SetTelaioModulo(m);
    }
    // 4. The module's panels.
    o->ModuloSelezionato = short(sel + 1);
    o->CalcolaPannelli(false, 0);
    o->ModuloSelezionato = -1;
    RefreshDrawing();
    AlFrame(1076, 1, 0);
    Aggiorna();
}

} // namespace zan
