// The price items, price, weight and labour time of a heat-recovery section:
// the three dampers with their grilles, joints and manual controls, the two
// filter banks and the accessories; and the printed component rows of them.
// The exchanger itself is item 0, which the kinds fill.
#include "foundation/grid/CoreGrid.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTexts.h"
#include "sections/mixing/CamerePrezzi.h"
#include "sections/recovery/RecuperatoreSect.h"

#include <QtGlobal>
#include <cmath>

namespace zan {

namespace {

using namespace opzserr;
using testi::euro;
using testi::P;

// The places of the looked-up work list.
enum : size_t {
    WServocomando = 0, // ACC01: looked up, never priced
    WGiunti = 1,
    WComando = 2,
    WSerranda1 = 3,
    WSerranda2 = 4,
    WSerranda3 = 5,
    WGriglia1 = 6,
    WGriglia3 = 7,
    WKit = 10, // ACC05A to C: looked up, never priced
    WVoci = 11
};

bool alluminio(const CSerrandeSect* s) {
    return s && s->GetValoreAccessorio(Materiale) == Alluminio;
}

// The metres of joint round one damper: its perimeter; 0 for values that are not numbers.
double perimetro(const CSerrandeSect* s) {
    if (!s) return 0;
    return FinitoOZero(2 * (s->Serranda.H + s->Serranda.B) / 1000);
}

int unita(const CSerrandeSect* s) {
    return s ? std::max(0, s->Serranda.NSERR) : 0;
}

// A price less a discount; a price the list lacks (negative) stays as it is,
// so that it keeps making the section's price invalid.
COleCurrency scontato(const COleCurrency& prezzo, double sconto) {
    if (prezzo < COleCurrency()) return prezzo;
    COleCurrency c;
    return ScaleCurrency(c, 1 - sconto, prezzo);
}

} // namespace

QString CSerrandeSect::TestoMisure() const {
    if (!Serranda.testo.isEmpty()) return Serranda.testo;
    return QString::asprintf("%dx%d", int(FinitoOZero(Serranda.B)), int(FinitoOZero(Serranda.H)));
}

void CRecuperatoreSect::BuildPrezzi() {
    // Product line 2 prices the section through its options and the kind's item.
    if (GetLineaProdotto() == 2) {
        Prezzi.assign(1, priceInfo());
        Prezzi[0].SetPrezzo(COleCurrency());
        return;
    }
    CSerrandeSect* s1 = GetSerranda(1);
    CSerrandeSect* s2 = GetSerranda(2);
    CSerrandeSect* s3 = GetSerranda(3);
    const bool p1 = IsSerrandaPresente(1), p2 = IsSerrandaPresente(2), p3 = IsSerrandaPresente(3);
    if (p2) GetLunghezza(); // refreshes the length split

    Prezzi.assign(WVoci, priceInfo());
    QStringList c(WVoci, QStringLiteral("-1"));
    c[WServocomando] = QStringLiteral("ACC01");
    c[WGiunti] = QStringLiteral("GIUNTI");
    c[WComando] = QStringLiteral("COMMANSER");
    const QString al = QStringLiteral("AL");
    c[WSerranda1] = QStringLiteral("S") + s1->TestoMisure() + (alluminio(s1) ? al : QString());
    c[WSerranda2] = QStringLiteral("S") + s2->TestoMisure() +
                    (s2->GetValoreAccessorio(Ricircolo) == RicircoloAlluminio ? al : QString());
    c[WSerranda3] = QStringLiteral("S") + s3->TestoMisure() + (alluminio(s3) ? al : QString());
    if (s1->GetValoreAccessorio(GrigliaProtezione) != GrigliaNo)
        c[WGriglia1] = QStringLiteral("G") + s1->TestoMisure() + (alluminio(s1) ? al : QString());
    if (s3->GetValoreAccessorio(GrigliaProtezione) != GrigliaNo)
        c[WGriglia3] = QStringLiteral("G") + s3->TestoMisure() + (alluminio(s3) ? al : QString());
    c[WKit] = camereprezzi::CodiceKit(Offerta ? Offerta->GetNumeroMacchina(99) : 0);

    // The look-up may add elements; only the first of them stays (none when
    // there were some already).
    const size_t elementi = DistintaBase.size();
    AddPrezzi(c, false);
    DistintaBase.resize(std::min(DistintaBase.size(), elementi == 0 ? size_t(1) : elementi));

    std::vector<priceInfo> w = Prezzi;
    for (auto& v : w)
        v.linkDiBa = -1;
    for (int n = 1; n <= 3; ++n) {
        CSerrandeSect* s = GetSerranda(n);
        s->PesoUnitario = IsSerrandaPresente(n) ? w[WSerranda1 + size_t(n - 1)].pesoUnitario : 0;
    }

    const camereprezzi::Sconti sc = camereprezzi::ScontiCorrenti();
    Voci = VociAccessori();
    const auto ultima = [this] { return int(Prezzi.size()) - 1; };
    Prezzi.clear();
    Prezzi.emplace_back().SetPrezzo(COleCurrency()); // item 0: the kind's
    // Appends work item k at its price less the discount with its own element.
    const auto aggiungi = [&](size_t k, double sconto, double quantita) -> priceInfo& {
        priceInfo v = w[k];
        v.prezzoUnitario = scontato(w[k].prezzoUnitario, sconto);
        v.quantita = quantita;
        Prezzi.push_back(v);
        // The element takes the item's price and code and links it.
        AddElemDistBaseDescr(v.idDescrDiBa, int(quantita), v.pesoUnitario);
        return Prezzi.back();
    };
    const auto unitaML = [&] {
        if (!DistintaBase.empty()) DistintaBase.back().unitaMisura = QStringLiteral("ML");
    };

    // Dampers; one item for dampers of the same code.
    auto& vs = Voci.serranda;
    if (p1) {
        aggiungi(WSerranda1, alluminio(s1) ? sc.serrandeAl : sc.serrande, unita(s1));
        vs[0] = ultima();
    }
    if (p2) {
        if (p1 && c[WSerranda1] == c[WSerranda2]) {
            Prezzi[size_t(vs[0])].quantita += unita(s2);
            vs[1] = vs[0];
        } else {
            aggiungi(WSerranda2,
                     s2->GetValoreAccessorio(Ricircolo) == RicircoloAlluminio ? sc.serrandeAl : sc.serrande,
                     unita(s2));
            vs[1] = ultima();
        }
    }
    if (p3) {
        if (p1 && c[WSerranda1] == c[WSerranda3]) {
            Prezzi[size_t(vs[0])].quantita += unita(s3);
            vs[2] = vs[0];
        } else if (p2 && c[WSerranda2] == c[WSerranda3]) {
            Prezzi.back().quantita += unita(s3);
            vs[2] = ultima();
        } else {
            aggiungi(WSerranda3, alluminio(s3) ? sc.serrandeAl : sc.serrande, unita(s3));
            vs[2] = ultima();
        }
    }

    // Joints, by the metre of damper perimeter; damper 3's counts only when
    // it has a joint.
    bool giunto1 = false;
    if (s1->GetValoreAccessorio(Giunto) == GiuntoSi) {
        aggiungi(WGiunti, 0, perimetro(s1));
        unitaML();
        giunto1 = true;
    }
    if (s3->GetValoreAccessorio(Giunto) == GiuntoSi) {
        if (!giunto1)
            aggiungi(WGiunti, 0, perimetro(s3));
        else
            Prezzi.back().quantita += perimetro(s3);
        if (!DistintaBase.empty()) Prezzi.back().linkDiBa = short(DistintaBase.size() - 1);
        unitaML();
    }
    if (Prezzi.size() > 1 && (giunto1 || s3->GetValoreAccessorio(Giunto) == GiuntoSi)) Voci.giunto = ultima();

    // Protective grilles; one item for two grilles of the same code.
    bool griglia1 = false;
    if (s1->GetValoreAccessorio(GrigliaProtezione) == GrigliaSi) {
        aggiungi(WGriglia1, alluminio(s1) ? sc.griglieAl : sc.griglie, unita(s1));
        griglia1 = true;
        Voci.griglia1 = ultima();
    }
    if (s3->GetValoreAccessorio(GrigliaProtezione) == GrigliaSi) {
        if (griglia1 && c[WGriglia1] == c[WGriglia3])
            Prezzi.back().quantita += unita(s3);
        else
            aggiungi(WGriglia3, alluminio(s3) ? sc.griglieAl : sc.griglie, unita(s3));
        Voci.griglia3 = ultima();
    }

    // Manual controls share one item.
    priceInfo* comando = nullptr;
    const bool comandi[3] = {s1->GetValoreAccessorio(Comando) == ComandoManuale,
                             s2->GetValoreAccessorio(ComandoRicircolo) == ComandoRicircoloManuale,
                             s3->GetValoreAccessorio(Comando) == ComandoManuale};
    for (bool manuale : comandi) {
        if (!manuale) continue;
        if (!comando) {
            comando = &aggiungi(WComando, 0, 1);
            Voci.comando = ultima();
        } else {
            comando->quantita += 1;
        }
    }

    // The accessories.
    Prezzi.emplace_back().SetPrezzo(Offerta ? GetPrezzoAccessori(Offerta->Viteria)
                                            : COleCurrency::FailedPrice());
    Voci.accessori = ultima();
}

COleCurrency CRecuperatoreSect::CalcPrezzo(bool flag) {
    COleCurrency totale = CBaseSect::CalcPrezzo(flag);
    if (totale < COleCurrency() || !totale.IsValid()) {
        Prezzo = COleCurrency::FailedPrice();
        return Prezzo;
    }
    const bool opzione = (IdSezione == SezRecuperatoreStatico &&
                          GetValoreAccessorio(opzrec::OpzioneFiltriPiastre) == opzrec::FiltriPiastreSi) ||
                         (IdSezione == SezRecuperatoreRotativo &&
                          GetValoreAccessorio(opzrec::OpzioneFiltriRuota) == opzrec::FiltriRuotaSi);
    FiltroRec.OpzioneBanco = opzione;
    FiltroRecEsp.OpzioneBanco = opzione;
    const auto banco = [&](CFiltriACellaRec& b, bool montato) {
        const COleCurrency p = b.CalcPrezzo(false);
        if (!montato) return true;
        if (p < COleCurrency() || !p.IsValid()) {
            // As the price job's own messages: none while the unit is priced headless.
            if (!(Offerta && Offerta->TestMode))
                MessageBox(QStringLiteral("Invalid filter price on heat recovery"));
            return false;
        }
        totale += p;
        return true;
    };
    if (!banco(FiltroRec, ConFiltroRec) || !banco(FiltroRecEsp, ConFiltroRecEsp)) {
        Prezzo = COleCurrency::FailedPrice();
        return Prezzo;
    }
    for (int n = 1; n <= 3; ++n) {
        const COleCurrency p = GetSerranda(n)->CalcPrezzo(false);
        if (p < COleCurrency() || !p.IsValid()) {
            Prezzo = COleCurrency::FailedPrice();
            return Prezzo;
        }
        totale += p;
    }
    Prezzo = totale;
    return totale;
}

double CRecuperatoreSect::GetPesoItems() {
    double peso = CBaseSect::GetPesoItems();
    if (ConFiltroRec) peso += FiltroRec.GetPeso();
    if (ConFiltroRecEsp) peso += FiltroRecEsp.GetPeso();
    return FinitoOZero(peso);
}

double CRecuperatoreSect::GetPrezzoCodice() {
    double ore = CBaseSect::GetPrezzoCodice();
    double costo = 0;
    for (int n = 1; n <= 3; ++n) {
        CSerrandeSect* s = GetSerranda(n);
        ore += s->GetPrezzoCodice();
        costo += s->CostoManodopera;
    }
    CostoManodopera += costo;
    MinutiTotali = ore * 60;
    return ore;
}

void CRecuperatoreSect::FillDatiComponentiAccessori(CCoreGrid* grid, int& index) {
    if (!grid) return;
    CSerrandeSect* s[3] = {GetSerranda(1), GetSerranda(2), GetSerranda(3)};
    for (int n = 1; n <= 3; ++n)
        if (IsSerrandaPresente(n)) s[n - 1]->FillDatiComponenti(grid);

    int row = grid->GetRowCount();
    const auto riga = [&](const QString& testo) {
        ++row;
        grid->InsertRows(row, 1);
        grid->SetValueRange(row, 3, testo);
    };
    // The item of a block (null for none); the index moves past it.
    const auto voce = [&](int k) -> const priceInfo* {
        if (k < 0 || size_t(k) >= Prezzi.size()) return nullptr;
        index = std::max(index, k + 1);
        return &Prezzi[size_t(k)];
    };
    const auto prezzoRiga = [&](const priceInfo* v) {
        if (!v) return;
        grid->SetValueRange(row, 18, euro(v->Importo()));
        grid->SetValueRange(row, 40, v->testo);
    };
    const auto numeroMisure = [](const CSerrandeSect* d) -> QString {
        return QString::asprintf("N°%d ", unita(d)) + d->TestoMisure();
    };

    // Dampers 1 to 3: which of 1 and 3 is on the outdoor-air path depends on the type.
    const bool ruota = IdSezione == SezRecuperatoreRotativo;
    for (int n = 1; n <= 3; ++n) {
        CSerrandeSect* d = s[n - 1];
        const bool presente = IsSerrandaPresente(n);
        if (n == 2) {
            if (!presente) continue;
            riga(QStringLiteral("Serranda di ripresa  ") + numeroMisure(d));
        } else {
            const bool aria = (n == 1) != ruota;
            if (!presente) {
                if (!d->OnTop)
                    riga((aria ? QStringLiteral("Foro presa aria esterna ")
                               : QStringLiteral("Foro di espulsione ")) +
                         numeroMisure(d));
                continue;
            }
            const bool interna = d->GetValoreAccessorio(ModelloSerranda) == Interna;
            const QString etichetta = aria ? (interna ? QStringLiteral("Serr. aria esterna interna")
                                                      : QStringLiteral("Serranda aria esterna"))
                                           : (interna ? QStringLiteral("Serr. di espulsione interna")
                                                      : QStringLiteral("Serranda di espulsione"));
            riga(etichetta + QStringLiteral(" ") + numeroMisure(d));
        }
        const bool al = n == 2 ? d->GetValoreAccessorio(Ricircolo) == RicircoloAlluminio : alluminio(d);
        prezzoRiga(voce(Voci.serranda[size_t(n - 1)]));
        grid->SetValueRange(row, 26,
                            al ? QStringLiteral("Serranda alluminio ") : QStringLiteral("Serranda zincata "));
    }

    // Joints.
    const bool g1 = s[0]->GetValoreAccessorio(Giunto) == GiuntoSi;
    const bool g3 = s[2]->GetValoreAccessorio(Giunto) == GiuntoSi;
    if (g1) {
        riga(QStringLiteral("Giunto antivibrante per aria esterna"));
        grid->SetValueRange(row, 18, QString::asprintf("ml %.2f", perimetro(s[0])));
    }
    if (g3) {
        riga(QStringLiteral("Giunto antivibrante per aria espulsa "));
        grid->SetValueRange(row, 18, QString::asprintf("ml %.2f", perimetro(s[2])));
    }
    if (g1 || g3) {
        riga(QStringLiteral("Totale prezzo giunto antivibrante "));
        prezzoRiga(voce(Voci.giunto));
    }

    // Grilles: one price row for two grilles of one item.
    const bool unaVoce = Voci.griglia1 >= 0 && Voci.griglia1 == Voci.griglia3;
    if (Voci.griglia1 >= 0) {
        riga(QStringLiteral("Griglia parap. per aria est. ") + numeroMisure(s[0]));
        if (!unaVoce) prezzoRiga(voce(Voci.griglia1));
    }
    if (Voci.griglia3 >= 0) {
        riga(QStringLiteral("Griglia parap. per aria esp. ") + numeroMisure(s[2]));
        if (!unaVoce) prezzoRiga(voce(Voci.griglia3));
    }
    if (unaVoce) {
        const priceInfo* v = voce(Voci.griglia1);
        riga(QString::asprintf("Costo N°%.0f griglie", v ? FinitoOZero(v->quantita) : 0.0));
        prezzoRiga(v);
    }

    // Manual controls.
    if (Voci.comando >= 0) {
        if (s[0]->GetValoreAccessorio(Comando) == ComandoManuale)
            riga(QStringLiteral("Comando manuale aria esterna"));
        if (s[1]->GetValoreAccessorio(ComandoRicircolo) == ComandoRicircoloManuale)
            riga(QStringLiteral("Comando manuale ripresa"));
        if (s[2]->GetValoreAccessorio(Comando) == ComandoManuale)
            riga(QStringLiteral("Comando manuale aria espulsa"));
        const priceInfo* v = voce(Voci.comando);
        riga(QString::asprintf("Costo N°%.0f comandi manuali", v ? FinitoOZero(v->quantita) : 0.0));
        prezzoRiga(v);
    }

    // The sheet metal and accessories, then the banks' own rows.
    riga(FormatoUnNumero(P(70820), CalcLamierati()));
    if (const priceInfo* v = voce(Voci.accessori)) grid->SetValueRange(row, 18, euro(v->prezzoUnitario));
    if (ConFiltroRec) FiltroRec.FillDatiComponenti(grid);
    if (ConFiltroRecEsp) FiltroRecEsp.FillDatiComponenti(grid);
}

} // namespace zan
