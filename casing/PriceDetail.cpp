// The price-detail grid of a detailed pricing and its dump files: the header
// rows, the casing rows after the section loop, the labour times, the price
// summary, energy and noise, the casing bill of materials, and the grid file
// with its text copy in the dump folder.
#include "casing/PriceDetail.h"
#include "casing/ModuleRecords.h"
#include "foundation/grid/CoreGrid.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "offer/OfferSettings.h"
#include "platform/grid/GridPrinter.h"
#include "platform/grid/LayoutFile.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace zan {

namespace {

constexpr int kLabel = 3, kValore = 18, kUnita = 22, kValore2 = 28, kValore3 = 33, kPeso = 35, kTot = 38;

std::shared_ptr<COffer::IVistaDettaglioPrezzi>& vistaDettaglio() {
    static std::shared_ptr<COffer::IVistaDettaglioPrezzi> v;
    return v;
}

QString T(int id) {
    QString s;
    theTextTable.GetText(id, s);
    return s;
}

QString Euro(const COleCurrency& c) {
    return COffer::FormatPrezzoValuta(c);
}

COleCurrency Valuta(double x) {
    return std::isfinite(x) ? COleCurrency::FromRaw(std::llround(x * 10000.0)) : COleCurrency::Invalid();
}

QString F(const char* fmt, double v) {
    return QString::asprintf(fmt, std::isfinite(v) ? v : 0.0);
}

grid::CellStyle Grassetto(double punti = 0) {
    grid::CellStyle s;
    s.fontWeight = 700;
    if (punti > 0) s.fontSize = punti;
    return s;
}

// Row writing below the grid's last row: each new row grows the grid first,
// so that plain (not bold) cells are never written outside it.
struct Righe {
    CCoreGrid& g;
    int riga;
    explicit Righe(CCoreGrid& grid) : g(grid), riga(grid.GetRowCount()) {}
    int nuova() {
        ++riga;
        if (g.GetRowCount() < riga) g.SetRowCount(riga);
        return riga;
    }
    void cella(int col, const QString& v, bool bold = false, double punti = 0) {
        g.SetValueRange(riga, col, v);
        if (bold) g.SetStyleRange(riga, col, riga, col, Grassetto(punti));
    }
    // The grid kit's writers leave the row counter on the last row written.
    void segui() { riga = std::max(riga, g.GetRowCount()); }
};

QString Sostituisci(QString testo, const QString& v1) {
    return testo.replace(QStringLiteral("(V1)"), v1);
}

// The folder form of a stored Path value: "/" separators and a trailing "/".
QString Cartella(QString valore) {
    valore.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!valore.isEmpty() && !valore.endsWith(QLatin1Char('/'))) valore += QLatin1Char('/');
    return valore;
}

// Writes `dati` through a temporary file in the target's folder, renamed into
// place once complete: a failed write leaves the previous file (or none).
bool ScriviAtomico(const QString& path, const QByteArray& dati) {
    QSaveFile f(path);
    f.setDirectWriteFallback(false);
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(dati) != dati.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

// Covers each value from column 3 on with the empty cells that follow it
// in its row; cells already covered keep their blocks.
void Allarga(grid::GridParam& g) {
    for (int r = 1; r <= g.rowCount(); ++r) {
        for (int c = 3; c < g.colCount(); ++c) {
            if (g.value(r, c).isEmpty() || g.coveredAt(r, c)) continue;
            int fine = c;
            while (fine < g.colCount() && g.value(r, fine + 1).isEmpty() && !g.coveredAt(r, fine + 1))
                ++fine;
            if (fine > c) g.SetCovered(r, c, r, fine);
            c = fine;
        }
    }
}

void FileNonAperto(const QString& path) {
    MessageBox(QStringLiteral("File %1 could not be opened!").arg(path.left(255)), {}, MsgButtons::Ok,
               MsgIcon::Error);
}

} // namespace

void OffertaPrezzo::SetVistaDettaglioPrezzi(std::shared_ptr<COffer::IVistaDettaglioPrezzi> vista) {
    vistaDettaglio() = std::move(vista);
}

QString DumpTestoGriglia(const grid::GridParam& g) {
    QString out;
    for (int r = 0; r <= g.rowCount(); ++r) {
        for (int c = 1; c <= g.colCount(); ++c) {
            if (c > 1) out += QLatin1Char('\t');
            QString v = g.value(r, c);
            v.replace(QLatin1Char('\t'), QLatin1Char(' '));
            v.replace(QLatin1Char('\n'), QLatin1Char(' '));
            v.remove(QLatin1Char('\r'));
            out += v;
        }
        out += QLatin1Char('\n');
    }
    return out;
}

std::unique_ptr<CCoreGrid> COffer::CreaGrigliaPrezzi() {
    auto g = std::make_unique<CCoreGrid>();
    // A missing layout gives an empty grid of the report's width: the report
    // is still written.
    if (!g->LoadLayout(theCartellaReport(), QStringLiteral("emptydmp.ogl")))
        g->SetParam(std::make_unique<grid::GridParam>(5, 39));
    if (g->GetRowCount() < 1) g->SetRowCount(1);
    if (g->GetColCount() < 39) g->SetColCount(39);
    g->SetValueRange(1, 1, QStringLiteral("Tavio S.p.a"));
    g->SetStyleRange(1, 1, 1, 1, Grassetto());
    g->SetValueRange(1, 2, T(70150));

    Righe R(*g);
    const int r0 = R.riga;
    // 1-3. Model code and offer, air flow and customer, order number.
    R.nuova();
    SetRigaGriglia(*g, sigla, T(70120) + CLIENTE, false, r0 + 1, 2);
    R.nuova();
    SetRigaGriglia(*g, Sostituisci(T(70100), FormatNumber(Portata, 0)), T(70110) + RiferimentoCliente, true,
                   r0 + 2, 0);
    R.nuova();
    R.nuova();
    SetRigaGriglia(*g, T(70130), FormatNumeroOrdine(0, 0, ANNO), true, r0 + 4, 0);

    // 4. The order data of an offer taken from another database: the
    // exporting user, year and number, and the transfer file.
    if (!OrigineUtente.isEmpty()) {
        R.nuova();
        R.cella(kLabel, T(70140), true, 9);
        R.cella(kValore, QString::number(OrigineAnno));
        R.cella(kValore + 2, QString::number(OrigineProgr));
        R.cella(kUnita, OrigineUtente);
        R.nuova();
        R.cella(kValore, OrigineFile);
    }

    // 5. The casing material and its sheet price per kg.
    R.nuova();
    const int idMateriale = Viteria == 2 ? 70170 : Viteria == 3 ? 70160 : 70180;
    R.cella(kLabel, T(idMateriale));
    if (GetLineaProdotto() != 2) {
        double spessore = -1;
        int materiale = -1;
        RisolviLamiera(spessore, materiale);
        const COleCurrency kg = GetPrezzoKgLamiera(-1, spessore);
        R.cella(kValore, T(70190) + (kg.IsValid() && kg >= COleCurrency() ? Euro(kg) : QStringLiteral("-")));
    }
    return g;
}

namespace {

// The rows a detailed pricing writes after the section loop, below the
// grid's last row.
class ChiusuraGriglia {
public:
    ChiusuraGriglia(COffer& offerta, CCoreGrid& griglia)
        : o(offerta), g(griglia), R(griglia), C(offerta.ComponentiStruttura),
          linea2(GetLineaProdotto() == 2) {}

    void scrivi() {
        pesi();
        vociCarpenteria();
        vanoTecnico();
        bacinelle();
        copertura();
        lamieratiRegolazione();
        lamiereModuli();
        tempiCentri();
        tempiModuli();
        riepilogo();
        energiaRumore();
    }

private:
    // An item row: the label with its code and quantity, the amount, the
    // unit text and two further values.
    void voce(int idTesto, const QString& codice, const QString& quantita, const COleCurrency& prezzo,
              int idUnita, const QString& v2 = {}, const QString& v3 = {}) {
        R.nuova();
        R.cella(kLabel, Sostituisci(T(idTesto), codice) + QLatin1Char(' ') + quantita);
        R.cella(kValore, Euro(prezzo));
        if (idUnita > 0) R.cella(kUnita, T(idUnita));
        if (!v2.isEmpty()) R.cella(kValore2, v2);
        if (!v3.isEmpty()) R.cella(kValore3, v3);
    }
    static COleCurrency prezzoDi(const infoCompStrut& c, double quantita) {
        COleCurrency r;
        return ScaleCurrency(r, quantita, c.Prezzo);
    }

    // 1. Weights.
    void pesi() {
        R.nuova();
        R.cella(kLabel, T(70270), true);
        double struttura = 0;
        for (int k = 0; k <= 4; ++k)
            struttura += o.PesiComponenti[std::size_t(k)];
        R.nuova();
        R.cella(kLabel, T(70280));
        R.cella(kValore, F("%.2f Kg", struttura));
        R.nuova();
        R.cella(kLabel, T(70290));
        R.cella(kValore, F("%.2f Kg", o.PesiComponenti[4]));
        if (o.Basamento != 1) {
            R.nuova();
            R.cella(kLabel, T(70300));
            R.cella(kValore, F("%.2f Kg", o.PesiComponenti[5] + o.PesiComponenti[6] + o.PesiComponenti[7]));
        }
        R.nuova();
        R.cella(kLabel, T(70310));
        R.cella(kValore, F("%.2f Kg", o.PesoSezioni));
        R.nuova();
        R.cella(kLabel, T(70320));
        R.cella(kValore, F("%.2f Kg", o.PESO_UTA));
    }

    // 2. Casing items with a quantity.
    void vociCarpenteria() {
        if (o.ML_PROFILI > 0)
            voce(70330, C[0].Codice, FormatNumber(o.ML_PROFILI, 2), prezzoDi(C[0], C[0].Quantita), 70410,
                 F("%.2f", C[0].Quantita));
        if (o.ML_OMEGA > 0) {
            voce(70340, C[1].Codice, FormatNumber(o.ML_OMEGA, 2), prezzoDi(C[1], C[1].Quantita), 70410,
                 F("%.2f", C[1].Quantita));
            voce(70350, C[3].Codice, FormatNumber(C[3].Quantita, 0), prezzoDi(C[3], C[3].Quantita), 70430);
        }
        if (C[8].Quantita > 0)
            voce(70360, C[8].Codice, FormatNumber(C[8].Quantita, 1), prezzoDi(C[8], C[8].Quantita), 70420);
        if (C[2].Quantita > 0)
            voce(70370, C[2].Codice, FormatNumber(C[2].Quantita, 0), prezzoDi(C[2], C[2].Quantita), 70430);
        for (const ProfiliDim& d : o.ProfiliDimensioni) {
            if (d.Tipo != 5) continue;
            COleCurrency p;
            ScaleCurrency(p, d.Valore, d.Prezzo);
            voce(70380, d.Codice, FormatNumber(d.Valore, 2), p, 70440, QString::number(d.Conta));
        }
        if (o.Basamento == 1) return;
        if (C[5].Quantita > 0)
            voce(70390, C[5].Codice, FormatNumber(C[5].Quantita, 2), prezzoDi(C[5], C[5].Quantita), 70410);
        const double piedini = 4.0 * double(o.Moduli.size());
        if (piedini > 0) voce(70400, C[6].Codice, FormatNumber(piedini, 0), prezzoDi(C[6], piedini), 70430);
        if (C[7].Quantita > 0)
            voce(70450, C[7].Codice, FormatNumber(2 * C[7].Quantita, 0), prezzoDi(C[7], 2 * C[7].Quantita),
                 70430);
    }

    // 3. Technical compartment modules.
    void vanoTecnico() {
        if (o.VanoTecnico == 0 || linea2) return;
        for (const infoPannelliSezione& m : o.Moduli)
            if (o.IsModuloVanoTecnico(m)) moduloVano(m);
    }
    void moduloVano(const infoPannelliSezione& m) {
        R.nuova();
        R.cella(kLabel, QStringLiteral("Vano tecnico"), true);
        R.cella(kValore, T(m.LatoRipresa ? 89991 : 89990));
        R.cella(kUnita, T(m.OnTopModulo ? 89993 : 89992));
        R.nuova();
        R.cella(kLabel, QString::asprintf("Larghezza %d mm ", o.GetLunghezzaStdVanoTecnico(o.VanoTecnico)));
        const double lunghezza =
            o.CheckEsecuzioneVanoTecnico() ? m.LunghezzaInterna : o.CalcLunghezzaVanoTecnico();
        R.cella(kValore, F("Lunghezza %.0f mm", lunghezza));
        R.cella(kUnita, F("Altezza %.0f mm", m.AltezzaModulo));
        R.cella(kValore2, F("Peso %.1f Kg", m.PesoModulo));
        R.cella(kValore3, F("Tempo per vano tecnico %.1f ore", 0.0));
        const auto rigaVano = [&](const char* testo, const infoCompStrut& c, const char* unita, double q) {
            R.nuova();
            R.cella(kLabel, QString::fromLatin1(testo) + QLatin1Char(' ') + c.Codice);
            COleCurrency p;
            R.cella(kValore, Euro(ScaleCurrency(p, q, c.Prezzo)));
            R.cella(kUnita, QString::fromLatin1(unita));
            R.cella(kValore2, FormatNumber(q, 2));
        };
        rigaVano("Profilo vano tecnico", C[15], "Metri", C[15].Quantita);
        rigaVano("Profili omega vano", C[16], "Metri", C[16].Quantita);
        rigaVano("Angoli vano", C[17], "N.", C[17].Quantita);
        rigaVano("Giunti vano", C[18], "N.", C[18].Quantita);
    }

    // 4. Drain pans.
    void bacinelle() {
        R.nuova();
        R.cella(kLabel, T(70521), true);
        if (o.AreaBacinelle != 0 && o.ESECUZIONE != 1) {
            R.nuova();
            R.cella(kLabel, F("mq %.2f", o.AreaBacinelle));
            R.cella(kValore, Euro(o.SommeVociCarpenteria.bacinelle));
        }
    }

    // 5. Roof.
    void copertura() {
        if (o.Costruzione == 0) return;
        static const char* const nomi[] = {"Lamiera zincata", "Alluminio", "Acciaio Inox 304",
                                           "Lamiera preverniciata"};
        const int k = o.Costruzione >= 1 && o.Costruzione <= 3 ? o.Costruzione - 1 : 3;
        R.nuova();
        R.cella(kLabel, QStringLiteral("Copertura in %1").arg(QLatin1String(nomi[k])));
        R.cella(kValore, Euro(o.SommeVociCarpenteria.copertura));
        R.cella(kUnita, F("mq %.2f ", C[9].Quantita));
    }

    // 6. Controls sheet parts.
    void lamieratiRegolazione() {
        const std::vector<CQuotaLamiera>* liste[] = {&o.LamieratiStrutturaRegolazione,
                                                     &o.LamieratiAccessoriRegolazione,
                                                     &o.LamieratiQuadroRegolazione};
        // Only priced items are listed (a sheet part of kind 2 is weighed
        // with the structure): no heading over an empty list.
        bool regolazione = false;
        for (auto* l : liste)
            for (const CQuotaLamiera& p : *l)
                regolazione = regolazione || (p.abilitata && p.tipo != 2);
        if (!regolazione) return;
        R.nuova();
        R.cella(kLabel, T(157371), true);
        for (auto* l : liste) {
            if (l->empty()) continue;
            o.FillGrigliaPrezziRegolazione(*g.GetParam(), R.riga, *l);
            R.segui();
        }
    }

    // 7. The modules' sheet-metal parts, merged by article.
    void lamiereModuli() {
        if (o.LamiereModuli.empty()) return;
        R.nuova();
        R.cella(kLabel, T(157372), true);
        CLanguage& testi = linea2 ? thePrintTextTableEdition : thePrintTextTable;
        for (const CQuotaLamiera& p : o.LamiereModuli) {
            R.nuova();
            R.cella(kLabel, p.intero8 > 0 ? testi.Text(p.intero8) : p.codice);
            R.cella(13, linea2 ? F("Qty  : %.2f", p.Quantita())
                               : QString::asprintf("%s : %.2f", qUtf8Printable(p.codice), p.Quantita()));
            R.cella(kValore, Euro(p.prezzo));
            // The list price of one piece, kept with the part when it was priced.
            bool ok = false;
            const double unitario = p.testi[0].toDouble(&ok);
            if (ok) R.cella(kUnita, Euro(Valuta(unitario)));
        }
    }

    // The cost centres' names, then their hourly costs.
    void intestazioneTempi() {
        const CCatalogoSezioni& catalogo = theCatalogoSezioni();
        R.nuova();
        for (int c = 1; c <= kCentriCosto; ++c)
            R.cella(kValore + 2 * (c - 1), T(154100 + c), true);
        R.cella(kTot, QStringLiteral("Tot."), true);
        R.nuova();
        R.cella(kLabel, T(154000));
        for (int c = 1; c <= kCentriCosto; ++c)
            R.cella(kValore + 2 * (c - 1), FormatNumber(catalogo.GetCostoCentro(c), 2));
    }
    // A row of minutes per cost centre and in all, added to `somma`.
    void rigaTempi(const QString& etichetta, const double* minuti, std::array<double, kCentriCosto>& somma) {
        R.nuova();
        R.cella(kLabel, etichetta);
        double tot = 0;
        for (int c = 0; c < kCentriCosto; ++c) {
            const double v = minuti[c];
            R.cella(kValore + 2 * c, FormatNumber(v, 2));
            somma[std::size_t(c)] += v;
            tot += v;
        }
        R.cella(kTot, FormatNumber(tot, 2));
    }
    // Minutes per centre and in all; their cost at the centres' rates.
    void totaliTempi(const std::array<double, kCentriCosto>& somma) {
        const CCatalogoSezioni& catalogo = theCatalogoSezioni();
        double tutto = 0, costo = 0;
        R.nuova();
        R.cella(kLabel, T(153970), true);
        for (int c = 0; c < kCentriCosto; ++c) {
            R.cella(kValore + 2 * c, FormatNumber(somma[std::size_t(c)], 2));
            tutto += somma[std::size_t(c)];
        }
        R.cella(kTot, FormatNumber(tutto, 2));
        R.nuova();
        R.cella(kLabel, T(153990), true);
        for (int c = 0; c < kCentriCosto; ++c) {
            const double k = catalogo.GetCostoCentro(c + 1) * somma[std::size_t(c)] / 60.0;
            R.cella(kValore + 2 * c, FormatNumber(k, 2));
            costo += k;
        }
        R.cella(kTot, Euro(Valuta(costo)));
    }

    // 8. Labour times per cost centre.
    void tempiCentri() {
        R.nuova();
        R.cella(kLabel, T(155150), true);
        intestazioneTempi();
        std::array<double, kCentriCosto> somma{};
        for (int i = 0; i <= 11 && i < int(o.TempiStruttura.size()); ++i)
            rigaTempi(T(155000 + 10 * i), o.TempiStruttura[std::size_t(i)].data(), somma);
        totaliTempi(somma);
    }

    // 9. Labour times per module.
    void tempiModuli() {
        R.nuova();
        R.cella(kLabel, T(155155), true);
        intestazioneTempi();
        std::array<double, kCentriCosto> somma{};
        QString parolaModulo;
        thePrintTextTable.GetText(31040, parolaModulo);
        int slotMassimo = 0;
        for (const infoPannelliSezione& m : o.Moduli)
            slotMassimo = std::max(slotMassimo, m.TipoModulo);
        for (std::size_t i = 0; i < o.Moduli.size(); ++i) {
            const infoPannelliSezione& m = o.Moduli[i];
            const QChar lettera(QLatin1Char(char('A' + int(i % 26))));
            QString nome = slotMassimo > 0 ? QStringLiteral("%1 %2 %3/%4")
                                                 .arg(parolaModulo, lettera)
                                                 .arg(m.TipoModulo + 1)
                                                 .arg(slotMassimo + 1)
                                           : QStringLiteral("%1 %2").arg(parolaModulo, lettera);
            if (o.IsModuloVanoTecnico(m)) nome += QStringLiteral(" VTEC");
            rigaTempi(nome, m.MinutiCentroCosto.data(), somma);
        }
        totaliTempi(somma);
        o.FillGrigliaTempi(*g.GetParam(), R.riga);
        R.segui();
    }

    // A summary row: the label, the amount and a further value.
    void rigaRiepilogo(int idTesto, const QString& valore, int col = 0, const QString& v2 = {},
                       bool bold = false) {
        R.nuova();
        R.cella(kLabel, T(idTesto), bold);
        R.cella(kValore, valore, bold);
        if (col > 0) R.cella(col, v2);
    }

    // 10. Price summary.
    void riepilogo() {
        R.nuova();
        R.cella(kLabel, T(70275), true, 8);
        const COleCurrency documenti = o.SommeVociCarpenteria.documenti;
        // What the casing adds to the sections. A section's weight already
        // holds its sheet-metal parts, so the sheet weight shown above is not
        // taken off again (that printed a negative casing weight for units
        // with sheets).
        const double pesoCarpenteria = std::max(0.0, o.PESO_UTA - o.PesoSezioni);
        rigaRiepilogo(70530, Euro(Valuta(o.RipLamiereSezioni)), kPeso, F("Kg %.2f", o.PESO_CARPENTERIA));
        rigaRiepilogo(70550, Euro(Valuta(o.RipMaterialiSezioni) - documenti), kPeso,
                      F("Kg %.2f", o.PesoSezioni));
        rigaRiepilogo(70560, Euro(Valuta(o.RipManodoperaSezioni)), 26, F("ore %.2f", o.RipOreSezioni));
        rigaRiepilogo(70540, Euro(Valuta(o.RipPrezzoCarpenteria)), kPeso, F("Kg %.2f", pesoCarpenteria));
        rigaRiepilogo(70501, Euro(Valuta(o.RipManodoperaCarpenteria)), 26,
                      F("ore %.2f", o.RipOreCarpenteria));
        rigaRiepilogo(537810, Euro(documenti));
        rigaRiepilogo(70640, Euro(Valuta(o.RipPrezzoBase)));
        R.nuova();
        R.cella(kValore, Euro(Valuta(o.RipPrezzoBase)));
        g.SetStyleRange(R.riga, kValore, R.riga, kValore, [] {
            grid::CellStyle s;
            s.fontSize = 8;
            return s;
        }());
        R.cella(26, F("ore %.2f", o.ORE_UTA));
        R.cella(kPeso, F("Kg %.2f", o.PESO_UTA));
        rigaRiepilogo(70570, FormatNumber(o.MoltiplicatoreApplicato, 2));
        rigaRiepilogo(70580, Euro(o.PrezzoDopoMoltiplicatore), 0, {}, true);
        rigaRiepilogo(70590, QString());
        for (const PrezzoExtra& e : o.PrezziExtra) {
            R.nuova();
            R.cella(kLabel, e.descrizione);
            R.cella(kPeso, Euro(e.prezzo));
        }
        rigaRiepilogo(70600, Euro(o.TotaleExtraPrezzi), 0, {}, true);
        R.nuova();
        R.cella(kLabel, QStringLiteral("Prezzo list. macchina/accessori"), true);
        R.cella(kValore, Euro(o.PrezzoDopoMoltiplicatore + o.TotaleExtraPrezzi), true);
        rigaRiepilogo(70610, FormatNumber(o.Sconto, 2));
        rigaRiepilogo(70620, Euro(o.PREZZO_LISTINO));
    }

    // 11. Energy, noise and the casing bill of materials.
    void energiaRumore() {
        o.CalcolaClasseEurovent();
        o.FillGrigliaEurovent(*g.GetParam(), o.TEMPDRYSUM != -99 ? 1 : 0);
        R.segui();
        o.FillGrigliaRumore(&g, R.riga);
        R.segui();
        o.FillDettaglioCarpenteria(*g.GetParam(), g.GetRowCount(), false);
    }

    COffer& o;
    CCoreGrid& g;
    Righe R;
    const std::array<infoCompStrut, 20>& C; // the unit's structure components
    const bool linea2;
};

} // namespace

void COffer::ChiudiGrigliaPrezzi(CCoreGrid& griglia) {
    if (!griglia.hasParam()) griglia.SetParam(std::make_unique<grid::GridParam>(0, 39));
    if (griglia.GetColCount() < 39) griglia.SetColCount(39);
    ChiusuraGriglia(*this, griglia).scrivi();

    // 12. The dumps, each value spread over the empty cells to its right so
    // that it prints whole.
    Allarga(*griglia.GetParam());
    const QString cartella = GetCartellaDump();
    if (!QDir().mkpath(cartella)) {
        FileNonAperto(cartella + GetNomeFileDump(true));
        return;
    }
    const QString file = cartella + GetNomeFileDump(true);
    if (!ScriviAtomico(file, grid::SerializeLayout(*griglia.GetParam()))) FileNonAperto(file);
    SaveDettaglioDump(griglia);
}

QString COffer::GetNomeFileDump(bool gridFile) const {
    return (IDOffer == -1 ? QStringLiteral("offerdmp") : QString::number(IDOffer)) +
           (gridFile ? QStringLiteral(".ogl") : QStringLiteral(".txt"));
}

QString COffer::GetCartellaDump() const {
    const IImpostazioniOfferta* imp = Impostazioni();
    QString base =
        imp ? Cartella(imp->Cartella(QStringLiteral("PathProgramDataClient"), QString())) : QString();
    // Without the profile value the user's data folder holds the dumps.
    if (base.isEmpty())
        base = Cartella(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    return base + QStringLiteral("dmp/");
}

bool COffer::SaveDettaglioDump(CCoreGrid& griglia) {
    const QString cartella = GetCartellaDump();
    const QString file = cartella + GetNomeFileDump(false);
    const QByteArray testo =
        griglia.hasParam() ? DumpTestoGriglia(*griglia.GetParam()).toUtf8() : QByteArray();
    if (!QDir().mkpath(cartella) || !ScriviAtomico(file, testo)) {
        FileNonAperto(file);
        return false;
    }
    return true;
}

bool COffer::SaveDettaglioPrezzi(int mode) {
    if (mode != 4) GetPrice(true, {}, true);
    const QString file = GetCartellaDump() + GetNomeFileDump(true);
    grid::LayoutLoad caricata = grid::LoadLayoutFile(file);
    if (!caricata) {
        MessageBox(QStringLiteral("Dettaglio non creato. Operazione annullata"), {}, MsgButtons::Ok,
                   MsgIcon::Error);
        return false;
    }
    grid::GridParam& g = *caricata.param;
    // The print view's settings: no headers, no grid lines.
    g.print().printColHeaders = g.print().printRowHeaders = false;
    g.print().printHorzLines = g.print().printVertLines = false;
    bool ok = false;
    if (mode == 4) {
        // Our PDF writer, beside the grid file.
        const QString pdf = QFileInfo(file).path() + QLatin1Char('/') + QFileInfo(file).completeBaseName() +
                            QStringLiteral(".pdf");
        QString errore;
        grid::GridPrinter printer(g);
        ok = printer.PrintPdf(pdf, &errore);
        if (!ok) FileNonAperto(pdf);
        UltimoPdfDettaglio = ok ? pdf : QString();
    } else if (auto vista = vistaDettaglio()) {
        ok = vista->Mostra(*this, g, mode == 1);
    }
    QFile::remove(file);
    return ok;
}

} // namespace zan
