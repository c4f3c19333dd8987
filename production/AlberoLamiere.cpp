/*
 * Builds the sheet-metal trees of an offer, one for the panels, unit and modules and one for the
 * drip tray and the sections' parts, and reacts to a selected item. Each item carries a number in
 * which the filling code packs indexes and fixed codes; drawing and menu code later recovers from
 * it, and from the ancestors' numbers, what the item stands for. The number layouts on both sides
 * must therefore change together. COffer has one working list of parts that loads replace, so code
 * that needs particular parts loads them again first.
 */
#include "production/AlberoLamiere.h"

#include "casing/ModuleRecords.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "production/DisegnoProduzione.h"
#include "sections/framework/BaseSect.h"

#include <algorithm>

namespace zan {

namespace {

// The sheet-part fields the labels read that the loader does not fill: no
// variant number, no row id and no exclusion text are read from
// [LAMIERATI], so these answer "none" until the loader carries them.
int VarianteParte(const CQuotaLamiera&) {
    return -1;
}
int IdParte(const CQuotaLamiera&) {
    return -1;
}

// At most n decimals, trailing zeros dropped.
QString N(double v, int n) {
    return FormatNumber(v, n);
}

// A recordset filter of the loader (it narrows the rows of the pseudo-section
// read by a bound query, so it takes no leading AND): the column and the
// quoted text value, its quotes doubled.
QString FiltroTesto(const char* colonna, const char* operatore, QString valore) {
    valore.replace(QLatin1Char('\''), QLatin1String("''"));
    // The three texts go in through one arg call, so a percent sign inside the value is not taken
    // for a placeholder. A code H40260 with "=" gives CODICE = 'H40260'.
    return QStringLiteral("%1 %2 '%3'").arg(QLatin1String(colonna), QLatin1String(operatore), valore);
}
// Used for the unit's parts (11000) and the modules' parts (13000), both when the tree is filled
// and when an item is selected, so that indexes in the items still fit the reloaded list.
const QString kFiltroParti = QStringLiteral("TIPO = 2");

// Material names: 110130 + 10 m; an external material of 7 or more 110130 + 5 m.
QString TestoMateriale(int m) {
    // Material 2 reads text 110150.
    return theTextTable.Text(110130 + 10 * m).trimmed();
}
QString TestoMaterialeEsterno(int m) {
    // Material 6 reads 110130 + 60 = 110190, but 8 reads 110130 + 40 = 110170. The two functions
    // part from 7 on, so external and internal materials must not be swapped.
    return theTextTable.Text(110130 + (m < 7 ? 10 : 5) * m).trimmed();
}

VoceLamiera Voce(QString testo, long dati, int icona, int selezionata) {
    VoceLamiera v;
    v.testo = std::move(testo);
    v.dati = dati;
    v.icona = icona;
    v.iconaSelezionata = selezionata;
    return v;
}

// 32-bit item data of a high and a low word.
long Dati(long alto, long basso) {
    // Dati(3, 5) is 0x00030005, or 196613. Both halves are cut to 16 bits, so an index above 65535
    // would not come back. Readers take the low half with & 0xFFFF and the high half with a shift
    // by 16.
    return long((quint32(alto) << 16) | quint32(basso & 0xFFFF));
}

// The drip tray's part into the offer's list, by the unit's variant.
void CaricaBacinella(COffer& o) {
    // The two codes must be the same as in ParteBacinella, which compares them with the list to
    // tell whether the drip tray is still loaded.
    o.LoadLamierati(
        nullptr, 20000, true,
        FiltroTesto("CODICE", "=",
                    o.VarianteBacinella == 1 ? QStringLiteral("H40260") : QStringLiteral("H40297")),
        nullptr);
}

} // namespace

const CQuotaLamiera* ParteBacinella(COffer& o, long n) {
    const QString codice = o.VarianteBacinella == 1 ? QStringLiteral("H40260") : QStringLiteral("H40297");
    // The list still holds the drip tray as the parts tree evaluated it.
    if (n >= 0 && n < long(o.Lamiere.size()) && o.Lamiere[size_t(n)].codice == codice) {
        // The part at this index still has the expected code, so it is returned with its evaluated
        // sizes and nothing is loaded again.
        o.LamieraCorrente = short(n);
        return &o.Lamiere[size_t(n)];
    }
    // The list holds other parts by now. It is replaced, and only then is the index tested again,
    // because the reload can change the length; an index outside gives nullptr.
    CaricaBacinella(o);
    if (n < 0 || n >= long(o.Lamiere.size())) return nullptr;
    // Set before the evaluation, as Parti does, so that both evaluate the drip tray with the same
    // current part.
    o.LamieraCorrente = short(n);
    o.CalcolaLamierati(nullptr, -1, nullptr, false);
    return &o.Lamiere[size_t(n)];
}

namespace {

// Fills one tree from one offer. It only borrows both, so neither may go away while it is in use,
// and it loads over the offer's parts list as it goes.
class Riempimento {
public:
    Riempimento(COffer& o, AlberoLamiere& a) : o_(o), a_(a) {}

    // The returned reference lasts only until something else is added to the same vector. Callers
    // may hold a parent while they add to its children, but not across adding a sibling of that
    // parent.
    VoceLamiera& Aggiungi(std::vector<VoceLamiera>& dove, VoceLamiera v) {
        ++a_.conteggio;
        dove.push_back(std::move(v));
        return dove.back();
    }

    // False (reported, listed in scartate) for a part without its 15 values.
    bool Valida(const CQuotaLamiera& p, const QString& dove) {
        if (p.valori.size() >= 15) return true;
        const QString codice = p.codice.trimmed().isEmpty() ? QStringLiteral("(no code)") : p.codice;
        const QString testo =
            QStringLiteral("Sheet-metal part %1 of %2 has %3 dimension values, 15 are needed: "
                           "it is left out of the list.")
                .arg(codice, dove)
                .arg(p.valori.size());
        a_.scartate << testo;
        MessageBox(testo);
        return false;
    }

    // The thickness of a part, its placeholder (-1 the material's default,
    // -2 the drip tray's) resolved with the material of its formula.
    double Spessore(const CQuotaLamiera& p, CBaseSect* sezione, int* materiale = nullptr) {
        // An invalid formula counts as material 0. The thickness is worked on as a copy, so the
        // part keeps its placeholder and can be resolved again with another section.
        const EsitoFormula esito = o_.ValutaFormula(p.formulaMateriale, sezione);
        int m = esito.valida ? int(esito.valore) : 0;
        double t = p.spessore;
        o_.RisolviLamiera(t, m);
        if (materiale) *materiale = m;
        return t;
    }

    // A unit or module sheet part: "N°q code" for kind 7, else with its sizes.
    QString EtichettaParte(const CQuotaLamiera& p) {
        // A thickness of 0.8 is printed in tenths, 10 * 0.8 = 8, so a label ends in "8/10". Kind 7
        // returns before the thickness is worked out.
        if (p.tipo == 7) return QString::asprintf("N°%.0f %s", p.Quantita(), qUtf8Printable(p.codice));
        return QString::asprintf("N°%.0f %s : %.1f x %.1f - %.0f/10", p.Quantita(), qUtf8Printable(p.codice),
                                 p.baseSviluppo, p.altezzaSviluppo, 10 * Spessore(p, nullptr));
    }

    // The enabled parts of the offer's list under `dove`, data base + index.
    void PartiElenco(VoceLamiera& dove, long base, const QString& luogo) {
        // The data uses the position in the offer's list and not the place in the tree. With base
        // 11000 the part at index 3 gets 11003 even if parts before it were left out, so a later
        // reload finds the same part.
        for (size_t j = 0; j < o_.Lamiere.size(); ++j) {
            const CQuotaLamiera& p = o_.Lamiere[j];
            if (!p.abilitata) continue;
            if (!Valida(p, luogo)) continue;
            Aggiungi(dove.figli, Voce(EtichettaParte(p), base + long(j), 24, 24));
        }
    }

    void Pannelli();
    void Parti();

private:
    // Only the unit's text is wanted; the other variables are there because the call asks for
    // them.
    QString TestoUnita() const {
        QString t;
        double f = 1, off = 0;
        int d = 0;
        COffer::GetUnitaMisura(t, o_.UnitaLunghezza, f, d, off);
        return t;
    }
    void Modulo(std::vector<VoceLamiera>& dove, int m, const QString& unita);

    COffer& o_;
    AlberoLamiere& a_;
};

// Goes through the panels first, then the parts of the unit, then the modules. Each stage loads
// its own parts over the offer's list, so labels from one stage must be finished before the next
// load.
void Riempimento::Pannelli() {
    const QString unita = TestoUnita();
    VoceLamiera& radice =
        Aggiungi(a_.radici, Voce(theTextTable.Text(110110).trimmed(), datiLamiera::RadicePannelli, 19, 21));
    // The plain heading is kept because the total of pieces is known only after the loop, when the
    // heading is written again with it.
    const QString radiceTesto = radice.testo;
    const QString serie = o_.GetCodicePannelloSerie();
    int somma = 0;
    for (size_t i = 0; i < o_.Pannelli.size(); ++i) {
        const PannelliDim& p = o_.Pannelli[i];
        // Counts pieces, not rows: two panels with quantities 3 and 2 give 5 in the heading.
        somma += p.quantita;
        o_.LoadLamierati(nullptr, 10000, true, FiltroTesto("CODICE", "LIKE", serie + QLatin1Char('*')),
                         nullptr);
        // The evaluation further down takes no panel as an argument, so the current one is set in
        // the offer before it.
        o_.PannelloCorrente = short(i);
        // A link other than -1 picks the machining size; with -1 the thickness field takes its
        // place as the type.
        const short tipoQuota = p.link != -1 ? short(p.link) : short(p.spessore);
        const QString quota = N(o_.GetQuotaLavorazione(p.parete, tipoQuota), 2);
        const QString est = TestoMaterialeEsterno(int(p.matEsterno)),
                      inte = TestoMateriale(int(p.matInterno));
        // The variant letter: 1 is "A"; a panel without one (0) shows none.
        const QString lettera =
            p.valoreUnione >= 1 ? QString(QChar(char16_t(64 + p.valoreUnione))) : QString();
        // The size was formatted without trailing zeros, so a value of -1 reads exactly "-1". It
        // means that there is no third size, and the shorter text leaves out both the size and the
        // variant letter.
        QString testo;
        if (quota.compare(QLatin1String("-1"), Qt::CaseInsensitive) != 0)
            testo = QStringLiteral("N°%1 %2 x %3 x %4 %5 %6- %7 %8 (%9 x %10 %11)")
                        .arg(p.quantita)
                        .arg(N(p.luceX, 2), N(p.luceY, 2), quota, unita, lettera, est, inte, N(p.nettoX, 2))
                        .arg(N(p.nettoY, 2), unita);
        else
            testo = QStringLiteral("N°%1 %2 x %3 %4 - %5 %6 (%7 x %8 %9)")
                        .arg(p.quantita)
                        .arg(N(p.luceX, 2), N(p.luceY, 2), unita, est, inte, N(p.nettoX, 2), N(p.nettoY, 2),
                             unita);
        // Four cases: with a panel type other than 0 a door gets 19 and the rest 22; with type 0 a
        // door gets 21 and the rest 20.
        const int icona = p.tipopannello != 0 ? (p.bDoor ? 19 : 22) : (p.bDoor ? 21 : 20);
        // The data is the panel's index. MenuVoceAlbero reads it back from the grandparent when a
        // machining is chosen.
        VoceLamiera& voce = Aggiungi(radice.figli, Voce(testo, long(i), icona, icona));
        for (const panelFace& f : p.facce)
            Aggiungi(voce.figli, Voce(QStringLiteral("%1 N°%2").arg(f.etichetta).arg(f.conta),
                                      datiLamiera::Faccia, 22, 22));
        // The skins: entry 0 the external one, entry 1 the internal one.
        o_.CalcolaLamierati(nullptr, -1, nullptr, false);
        // With an empty list neither skin is shown and nothing is reported; only a list that is
        // too short for a skin the panel should have leads to a message.
        if (!o_.Lamiere.empty()) {
            for (int s = 0; s < 2; ++s) {
                // A side without a skin is passed over silently, as it is no error. The index s
                // stays tied to the side, so a panel with only an internal skin still reads entry
                // 1.
                if ((s == 0 ? p.matEsterno : p.matInterno) == kSenzaPelle) continue;
                const QString luogo = QStringLiteral("panel %1").arg(i + 1);
                if (size_t(s) >= o_.Lamiere.size()) {
                    const QString t =
                        QStringLiteral("The %1 skin of %2 has no sheet-metal part: it is left out "
                                       "of the list.")
                            .arg(s == 0 ? QStringLiteral("external") : QStringLiteral("internal"), luogo);
                    a_.scartate << t;
                    MessageBox(t);
                    continue;
                }
                const CQuotaLamiera& pelle = o_.Lamiere[size_t(s)];
                // For panel type 1, internal skin (s = 1) and panel index 4 the high word is 10000
                // + 500 + 4 = 10504 and the low word 10001. Panel indexes need to stay below 500
                // to remain apart from the skin's step.
                const long alto = long(p.tipopannello) * 10000 + s * 500 + long(i);
                Aggiungi(voce.figli,
                         Voce(QString::asprintf("%.1f x %.1f - %.0f/10", pelle.baseSviluppo,
                                                pelle.altezzaSviluppo, 10 * Spessore(pelle, nullptr)),
                              Dati(alto, 10000 + s), 20, 20));
            }
        }
        if (!p.lavorazioni.empty()) {
            // The reference stays valid in the loop below, since only its own children grow there.
            VoceLamiera& testa = Aggiungi(voce.figli, Voce(theTextTable.Text(110132).trimmed(),
                                                           datiLamiera::IntestazioneLavorazioni, 19, 19));
            const QString nome = theTextTable.Text(110135).trimmed();
            for (size_t k = 0; k < p.lavorazioni.size(); ++k) {
                const lavPann& l = p.lavorazioni[k];
                // The data is 8000 plus the machining's index, so the third one carries 8002; the
                // panel is known only through the ancestors.
                Aggiungi(testa.figli,
                         Voce(QString::asprintf("%s - %.1f mm x %.1f mm - PosX: %.1f mm PosY: %.1f mm",
                                                qUtf8Printable(nome), double(l.sx), double(l.sy), l.x, l.y),
                              8000 + long(k), 20, 20));
            }
        }
    }
    // The last use of radice. The roots added further down can move the vector it lives in, after
    // which the reference would dangle.
    radice.testo = QStringLiteral("%1 N°%2").arg(radiceTesto).arg(somma);

    // Without modules the tree ends with the panels; neither the unit's parts nor an empty modules
    // heading is added.
    if (o_.Moduli.empty()) return;
    // From here the list holds the unit's parts instead of a panel's skins. It is loaded and
    // evaluated before the labels read its sizes.
    o_.LoadLamierati(nullptr, 11000, true, kFiltroParti, nullptr);
    o_.CalcolaLamierati(nullptr, -1, nullptr, false);
    if (!o_.Lamiere.empty()) {
        VoceLamiera& parti = Aggiungi(
            a_.radici, Voce(theTextTable.Text(110117).trimmed(), datiLamiera::RadiceParteUnita, 19, 21));
        PartiElenco(parti, 11000, QStringLiteral("the unit"));
    }
    VoceLamiera& moduli =
        Aggiungi(a_.radici, Voce(theTextTable.Text(110118).trimmed(), datiLamiera::RadiceModuli, 19, 21));
    for (size_t m = 0; m < o_.Moduli.size(); ++m)
        Modulo(moduli.figli, int(m), unita);
}

// Adds one module with its closed faces, the panels on them and the module's own parts. The faces
// come from comparing labels with the panels, the parts from a load made while this module is the
// current one.
void Riempimento::Modulo(std::vector<VoceLamiera>& dove, int m, const QString& unita) {
    const infoPannelliSezione& mod = o_.Moduli[size_t(m)];
    const int vano = o_.GetNumModuliVanoTecnico();
    // The technical modules are the last ones: with 5 modules, 2 of them technical, m = 3 and m =
    // 4 get "(VT)".
    const bool vt = o_.VanoTecnico != 0 && vano > 0 && m >= int(o_.Moduli.size()) - vano;
    const QString nome = theTextTable.Text(110115).trimmed();
    QString testo =
        vt ? QStringLiteral("%1 %2 (VT)").arg(nome).arg(m + 1) : QStringLiteral("%1 %2").arg(nome).arg(m + 1);
    // An end allowance of -1 (or below) is the unit's profile size.
    const auto fine = [&](double e) { return e <= -1 ? double(o_.GetProfiloSerie(-1)) : e; };
    // With an internal length of 1000, both allowances at -1 and a profile size of 50, the length
    // is 1000 + 50 + 50 = 1100. An allowance of 0 or more is added as it stands.
    double valori[4] = {mod.LunghezzaInterna + fine(mod.ProfiloIniziale) + fine(mod.ProfiloFinale),
                        mod.AltezzaModulo, mod.PosX, mod.PosY};
    int decimali = 0;
    for (double& v : valori) {
        if (v <= 0) continue;
        QString t;
        double c = 0;
        COffer::ConvertiUnitaMisura(t, 88, o_.UnitaLunghezza, v, c, decimali);
        v = c;
    }
    const bool sopra = mod.OnTopModulo || (mod.RialzatoSopra && o_.Verticale);
    testo += QLatin1Char(' ') +
             QStringLiteral("%1 L=%2 %3 ")
                 .arg(theTextTable.Text(sopra ? 31080 : 31070).trimmed(), N(valori[0], 1), unita) +
             QString::asprintf("H=%.*f X=%.*f Y=%.*f", decimali, valori[1], decimali, valori[2], decimali,
                               valori[3]);
    VoceLamiera& voce = Aggiungi(dove, Voce(testo, m, 20, 20));

    for (int f = 0; f < int(mod.Pareti.size()); ++f) {
        // LatiChiusi is consulted for the first six faces only; a face from index 6 on is listed
        // without that test.
        if (f < 6 && !mod.LatiChiusi[f]) continue;
        // The label is the link between the module's face and the panels: a panel belongs here
        // when one of its faces bears the same text.
        const QString faccia = EtichettaParete(m, f);
        const infoPareteSezione& parete = mod.Pareti[size_t(f)];
        for (const PannelliDim& p : o_.Pannelli) {
            const auto e = std::find_if(p.facce.begin(), p.facce.end(),
                                        [&](const panelFace& x) { return x.etichetta == faccia; });
            if (e == p.facce.end()) continue;
            // The letter follows the face's index, 0 giving A and 2 giving C. The number is how
            // many times this panel occurs on this face, not its total quantity.
            VoceLamiera& vf = Aggiungi(voce.figli, Voce(QStringLiteral("%1 N°%2 %3 x %4 mm ")
                                                            .arg(QChar(char16_t(u'A' + f)))
                                                            .arg(e->conta)
                                                            .arg(N(p.luceX, 2), N(p.luceY, 2)),
                                                        0, 22, 22));
            for (int r : p.riferimenti) {
                // A panel's references cover all the places where it is used, so those of other
                // modules or faces are skipped. The index is tested against Sviluppi before it is
                // used there.
                const RiferimentoPannello d = DecodificaRiferimentoPannello(r);
                if (d.modulo != m || d.parete != f || d.pannello < 0 ||
                    d.pannello >= int(parete.Sviluppi.size()))
                    continue;
                Aggiungi(vf.figli, Voce(parete.Sviluppi[size_t(d.pannello)].nome,
                                        datiLamiera::OccorrenzaPannello, 22, 22));
            }
        }
    }

    // The offer is shared with the rest of the program, so the current module is noted here and
    // put back at the end. No return may be added in between without restoring it.
    const short corrente = o_.ModuloCorrente;
    o_.ModuloCorrente = short(m);
    o_.LoadLamierati(nullptr, 13000, true, kFiltroParti, nullptr);
    o_.CalcolaLamierati(nullptr, -1, nullptr, false);
    if (!o_.Lamiere.empty()) {
        VoceLamiera& testa = Aggiungi(voce.figli, Voce(theTextTable.Text(110215).trimmed(),
                                                       datiLamiera::IntestazioneParteModulo, 22, 22));
        PartiElenco(testa, 13000, QStringLiteral("module %1").arg(m + 1));
    }
    o_.ModuloCorrente = corrente;
}

// Adds the drip tray first and the sections after it. The sections' parts are evaluated in their
// own lists, which is why ParteBacinella can often still find the drip tray in the offer's list.
void Riempimento::Parti() {
    // Parts left from an earlier load would otherwise remain in the list when there is no drip
    // tray to load.
    o_.Lamiere.clear();
    const int L = o_.LunghezzaBacinelle, D = o_.LarghezzaBacinella;
    if (L > 0 && D > 0) {
        VoceLamiera& radice = Aggiungi(
            a_.radici, Voce(theTextTable.Text(110130).trimmed(), datiLamiera::RadiceBacinella, 18, 21));
        const int Lmax = o_.LunghezzaMaxBacinella, Dmax = o_.LarghezzaMaxBacinella;
        // Without a positive maximum a run is one piece.
        const int nL = Lmax > 0 ? std::max(1, int((L - 40) / double(Lmax) + 1)) : 1;
        // Both counts are rounded down after adding 1. For L = 2540 and a maximum of 1000: 2500 /
        // 1000 + 1 = 3.5, so 3 pieces of about 833 mm. For D = 1200 and a maximum of 500: 2 + 1 =
        // 3 pieces of 400 mm.
        const int nD = Dmax > 0 ? D / Dmax + 1 : 1;
        const double lunghezza = (L - 40) / double(nL), profondita = D / double(nD);
        CaricaBacinella(o_);
        if (!o_.Lamiere.empty()) {
            // The last part of the list is the one shown; the summary above it counts the pieces
            // in both directions, 3 x 3 = 9 in the example.
            const int n = int(o_.Lamiere.size()) - 1;
            VoceLamiera& riepilogo =
                Aggiungi(radice.figli,
                         Voce(QString::asprintf("N°%d %.0f x %.0f mm - %s", nL * nD, lunghezza, profondita,
                                                qUtf8Printable(TestoMateriale(o_.matBacinella))),
                              0, 19, 19));
            o_.LamieraCorrente = short(n);
            o_.CalcolaLamierati(nullptr, -1, nullptr, false);
            const CQuotaLamiera& p = o_.Lamiere[size_t(n)];
            // The high word carries the index n, which SelezionaVoceLamiera hands back to
            // ParteBacinella; the low word is 20000 + n.
            Aggiungi(riepilogo.figli,
                     Voce(QString::asprintf("%.1f x %.1f", p.baseSviluppo, p.altezzaSviluppo),
                          Dati(n, 20000 + n), 20, 20));
        }
    }

    VoceLamiera& radice =
        Aggiungi(a_.radici, Voce(theTextTable.Text(110120).trimmed(), datiLamiera::RadiceParti, 18, 21));
    for (int k = 0; k < o_.GetNumSezioni(); ++k) {
        CBaseSect* s = o_.GetSezione(k);
        // A missing section is skipped but still uses up its number, so the item's data remains
        // the index that GetSezione expects.
        if (!s) continue;
        VoceLamiera& sezione = Aggiungi(radice.figli, Voce(s->GetNomeSezione(0), k, 19, 19));
        // A part without its values is not evaluated (its formulas would
        // write past them); it is reported below.
        const bool tutte = std::all_of(s->Lamiere.begin(), s->Lamiere.end(),
                                       [](const CQuotaLamiera& p) { return p.valori.size() >= 15; });
        // An index of -1 evaluates the whole section in one call. If one part lacks its values,
        // the others are evaluated singly, so they still get their sizes.
        if (tutte)
            o_.CalcolaLamierati(s, -1, nullptr, false);
        else
            for (size_t j = 0; j < s->Lamiere.size(); ++j)
                if (s->Lamiere[j].valori.size() >= 15) o_.CalcolaLamierati(s, int(j), nullptr, false);
        // The labels are made from a copy taken after the evaluation, so the loop does not depend
        // on what the formula calls in Spessore do to the section's own list.
        const std::vector<CQuotaLamiera> copia = s->Lamiere;
        const QString luogo = QStringLiteral("section %1 (%2)").arg(k + 1).arg(s->GetNomeSezione(0));
        // The index runs over all parts, including those left out, and goes into the low word of
        // the item's data with the section in the high word: section 2, part 7 gives 131079.
        for (size_t j = 0; j < copia.size(); ++j) {
            const CQuotaLamiera& p = copia[j];
            if (!Valida(p, luogo)) continue;
            // A counted item (kind 1, such as the identification plate every
            // section carries) is a bought article priced by its count: it
            // has no flat development to draw or cut, and its code is the
            // price code the pricing gave it. Left out with kind 3.
            if (p.Quantita() == 0 || p.tipo == 3 || p.tipo == 1) continue;
            QString testo;
            // Kind 7 is shown by count and code alone, as in EtichettaParte, and has no sizes or
            // blank.
            if (p.tipo == 7) {
                testo = QString::asprintf("N°%.0f %s", p.Quantita(), qUtf8Printable(p.codice));
            } else {
                int materiale = 0;
                // The section is passed so that the material formula is evaluated in its context;
                // the material found there also names the sheet at the end of the text.
                const double spessore = Spessore(p, s, &materiale);
                testo = QStringLiteral("N°%1 %2 %3x%4x%5 mm - %6")
                            .arg(QString::asprintf("%.0f", p.Quantita()), p.codice, N(p.baseSviluppo, 1),
                                 N(p.altezzaSviluppo, 1), N(spessore, 2), TestoMateriale(materiale));
                // The blank: each side with a flange adds a thickness.
                const std::vector<double>& v = p.valori;
                // Counts how many of two sides have a flange; a side is a pair of neighbouring
                // values and counts when their sum is positive. With v[0] = 500, both its sides
                // flanged and a thickness of 0.8 the blank is 500 + 2 * 0.8 = 501.6; with one side
                // it would be 500.8.
                const auto lati = [&](size_t a, size_t b) {
                    return int(v[a] + v[a + 1] > 0) + int(v[b] + v[b + 1] > 0);
                };
                const int c1 = std::min(lati(2, 4), 2), c2 = std::min(lati(6, 8), 2);
                testo +=
                    QStringLiteral(" -[%1 x %2]")
                        .arg(N(RoundTo(v[0] + c1 * spessore, 1), 1), N(RoundTo(v[1] + c2 * spessore, 1), 1));
                if (VarianteParte(p) != -1) testo += QStringLiteral(" -%1").arg(VarianteParte(p));
                if (IdParte(p) != -1) testo += QStringLiteral(" -ID %1").arg(IdParte(p));
            }
            // No comparison formula is read with the parts: the plain icon.
            Aggiungi(sezione.figli, Voce(testo, Dati(k, long(j)), 20, 20));
        }
    }
}

// The data of the first ancestor, or `assente` without one.
long DatiAntenato(const std::vector<const VoceLamiera*>& antenati, size_t i, long assente) {
    // The ancestors run from the nearest outwards: 0 is the parent, 1 the grandparent and the last
    // one the root.
    return i < antenati.size() && antenati[i] ? antenati[i]->dati : assente;
}

// The root an item lies under: the data of its last ancestor.
long RadiceDi(const std::vector<const VoceLamiera*>& antenati) {
    return antenati.empty() ? -1 : antenati.back()->dati;
}

// Loads the one skin of a skin item's data into the offer's list.
void CaricaPelle(COffer& o, long dati) {
    // A low word from 10000 up belongs to a skin item: 10001 gives 1, the "I" code, and 10000
    // gives 0, the "E" code. Any smaller value, such as the data of a plain panel item, falls back
    // to the external skin.
    const int basso = int(dati & 0xFFFF);
    const int pelle = basso >= 10000 ? basso - 10000 : 0;
    o.LoadLamierati(
        nullptr, 10000, true,
        FiltroTesto("CODICE", "LIKE",
                    QStringLiteral("%1_%2").arg(o.GetCodicePannelloSerie(),
                                                pelle == 1 ? QStringLiteral("I") : QStringLiteral("E"))),
        nullptr);
}

} // namespace

// Mode 1 gives the parts tree and mode 2 the panels tree; any other value gives an empty tree that
// still records the mode.
AlberoLamiere RiempiAlberoLamiere(COffer& offerta, int modo) {
    AlberoLamiere a;
    a.modo = modo;
    Riempimento r(offerta, a);
    if (modo == 1)
        r.Parti();
    else if (modo == 2)
        r.Pannelli();
    return a;
}

// Returns true only when something was drawn. The tests go from the item's ancestors to its own
// number, because the same number can mean different things under different roots.
bool SelezionaVoceLamiera(COffer& o, CDisegnoProduzione& disegno, int scheda, const VoceLamiera& voce,
                          const std::vector<const VoceLamiera*>& antenati) {
    const long P = DatiAntenato(antenati, 0, -1);
    // An item with children is a heading or group and draws nothing, with one exception below.
    if (!voce.figli.empty()) {
        // The machinings header of a panel.
        if (antenati.size() >= 2 && antenati[1]->dati == datiLamiera::RadicePannelli) {
            CaricaPelle(o, voce.dati);
            disegno.DrawSviluppoLamiera(voce.dati);
            return true;
        }
        // Choosing a module only notes it in the offer. The range is tested because the tree may
        // have been filled before the offer's modules changed.
        if (P == datiLamiera::RadiceModuli && voce.dati >= 0 && voce.dati < long(o.Moduli.size()))
            o.ModuloScelto = int(voce.dati);
        return false;
    }
    // Without a grandparent the modules root is assumed, which makes the next test fail, so items
    // that lie too high in the tree never count as parts.
    const long G = DatiAntenato(antenati, 1, datiLamiera::RadiceModuli);
    // A parent number from 0 to 999 is an index, of a panel or a section, or the 0 of the drip
    // tray's summary. Items right below a module have such a parent too and are kept out by their
    // grandparent, the modules root.
    if (P >= 0 && P < 1000 && G != datiLamiera::RadiceModuli && G != 5656 && G != 5858) {
        // Faces and single occurrences of a panel only inform; there is no development to draw for
        // them.
        if (voce.dati == datiLamiera::Faccia || voce.dati == datiLamiera::OccorrenzaPannello) return false;
        // The list may hold other parts by the time a skin is chosen, so the one skin is loaded
        // again from the item's data.
        if (RadiceDi(antenati) == datiLamiera::RadicePannelli) CaricaPelle(o, voce.dati);
        // The panels tree, refilled after the parts tree, leaves other parts
        // in the offer's list: a drip-tray piece loads the drip tray again
        // and evaluates it as the refill did.
        if (RadiceDi(antenati) == datiLamiera::RadiceBacinella &&
            !ParteBacinella(o, (voce.dati >> 16) & 0xFFFF))
            return false;
        disegno.DrawSviluppoLamiera(voce.dati);
        return true;
    }
    // The remaining kinds, machinings and the parts of unit and modules, are drawn on tab 1 only.
    if (scheda != 1) return false;
    if (P == datiLamiera::IntestazioneLavorazioni) {
        disegno.DrawSviluppoLamiera(voce.dati);
        return true;
    }
    // The numbers given by PartiElenco with base 11000. The same filter is used for the load as
    // when filling, so the index in the number points to the same row.
    if (voce.dati >= 11000 && voce.dati < 11500) {
        o.LoadLamierati(nullptr, 11000, true, kFiltroParti, nullptr);
        if (o.Lamiere.empty()) return false;
        disegno.DrawSviluppoLamiera(voce.dati);
        return true;
    }
    if (voce.dati >= 13000 && voce.dati < 13500) {
        o.LoadLamierati(nullptr, 13000, true, kFiltroParti, nullptr);
        if (o.Lamiere.empty()) return false;
        const short corrente = o.ModuloCorrente;
        // The parent is the heading of the module's parts and the grandparent the module itself,
        // so G is the module's index. The drawing runs with it as the current module, and the
        // earlier value is put back right after.
        o.ModuloCorrente = short(G);
        disegno.DrawSviluppoLamiera(voce.dati);
        o.ModuloCorrente = corrente;
        return true;
    }
    return false;
}

std::optional<MenuVoceLamiera> MenuVoceAlbero(COffer& o, const VoceLamiera& voce,
                                              const std::vector<const VoceLamiera*>& antenati,
                                              bool moduloSingoloMostrato) {
    // Cleared before anything else, so that a menu for another item, or none at all, does not
    // leave an earlier machining selected.
    o.PannelloLavorazioneSelezionato = -1;
    o.LavorazioneSelezionata = -1;
    if (antenati.empty()) return std::nullopt;
    const long P = antenati[0]->dati;
    if (P == datiLamiera::IntestazioneLavorazioni) {
        // The grandparent of a machining is its panel, whose data is the panel's index. The
        // machining is kept as its item number, 8000 plus the index, not as the bare index.
        o.PannelloLavorazioneSelezionato = short(DatiAntenato(antenati, 1, -1));
        o.LavorazioneSelezionata = short(voce.dati);
        MenuVoceLamiera m;
        m.risorsa = 10119;
        m.testi = {{32883, theTextTable.Text(600110).trimmed()}};
        return m;
    }
    if (P == datiLamiera::RadiceModuli) {
        // Opening the menu also chooses the module, as selecting it does, so the menu's commands
        // find it in the offer.
        o.ModuloScelto = int(voce.dati);
        MenuVoceLamiera m;
        m.risorsa = 10125;
        // The last command changes its text with the state: 910070 while a single module is shown,
        // 910060 otherwise.
        m.testi = {{32887, theTextTable.Text(910010).trimmed()},
                   {32906, theTextTable.Text(911070).trimmed()},
                   {40007, theTextTable.Text(moduloSingoloMostrato ? 910070 : 910060).trimmed()}};
        return m;
    }
    return std::nullopt;
}

} // namespace zan
