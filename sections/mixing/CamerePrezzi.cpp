// The mixing box's price items (fourteen fixed slots), its labour time with
// its linked boxes', its figures in the sheet-metal worksheet, and its
// component and price-detail rows.
#include "sections/mixing/CamerePrezzi.h"
#include "sections/framework/SectionTexts.h"

#include "foundation/grid/CoreGrid.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/office/Worksheet.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"
#include "sections/framework/StartupTables.h"
#include "sections/mixing/CamereMiscela.h"

#include <QtGlobal>
#include <cmath>

namespace zan {

namespace camereprezzi {

QString CodiceKit(int numeroMacchina) {
    if (numeroMacchina < 8) return QStringLiteral("ACC05A");
    if (numeroMacchina <= 14) return QStringLiteral("ACC05B");
    return QStringLiteral("ACC05C");
}

double VelocitaFrontale(double portata, double larghezza, double altezza, int numero) {
    const double area = larghezza * altezza / 1000000.0 * numero;
    if (!(area > 0) || !std::isfinite(portata) || !std::isfinite(area)) return 0;
    const double v = portata / area / 3600.0;
    return std::isfinite(v) ? v : 0.0;
}

double MetriGiunto(double larghezza, double altezza, int numero) {
    const double m = 2.0 * (larghezza + altezza) / 1000.0 * std::max(0, numero);
    return std::isfinite(m) && m > 0 ? m : 0.0;
}

QString RigaVelocita(int numero, double portata, double larghezza, double altezza, bool stretta) {
    if (!(larghezza * altezza * numero > 0)) return {};
    return QString::asprintf(stretta ? " N°%d-vel %.2f m/s" : " N°%d - vel %.2f m/s", numero,
                             VelocitaFrontale(portata, larghezza, altezza, numero));
}

Sconti ScontiCorrenti() {
    const auto& s = theTabelleAvvio().Sconti();
    // A rate outside 0 to 1 would make a price negative or larger than the list's.
    const auto rate = [](double d) { return std::isfinite(d) && d >= 0 && d < 1 ? d : 0.0; };
    Sconti r;
    r.serrande = rate(s[4]);
    r.griglie = rate(s[5]);
    r.serrandeAl = rate(s[6]);
    r.griglieAl = rate(s[7]);
    return r;
}

} // namespace camereprezzi

namespace {

using camereprezzi::MetriGiunto;

constexpr int kSlot = 14;
enum Slot : size_t {
    SlotServocomando = 0,
    SlotGiunti = 1,
    SlotComando = 2,
    SlotSerranda = 3,
    SlotSerranda2 = 4,
    SlotSerranda3 = 5,
    SlotGriglia = 6,
    SlotGriglia2 = 7,
    SlotGriglia3 = 8,
    SlotKit = 9,
    SlotLamiere = 10,
};

int numero(const CBaseSect* s) {
    return s ? std::max(0, s->Serranda.NSERR) : 0;
}

// A damper place with dampers to price: a count of 0 has no opening, so
// nothing of it is priced (its size text and codes are then not read).
bool contata(const CBaseSect* s) {
    if (!s) return false;
    if (s->Serranda.NSERR > 0) return true;
    qWarning("Mixing-box prices: section %d (type %d) has no damper counted, nothing priced for it",
             s->Posizione, s->IdSezione);
    return false;
}

// The damper material that gives a code its "AL": the box of type 6 or 7
// by option 27, of type 8 by option 42, of type 28 by option 45.
bool alluminio(const CBaseSect* s) {
    if (!s) return false;
    switch (s->IdSezione) {
    case SezCameraMiscela:
    case SezCameraMiscela2:
        return s->GetValoreAccessorio(27) == 65;
    case SezCameraMiscela3:
        return s->GetValoreAccessorio(42) == 96;
    case SezCameraRicircolo:
        return s->GetValoreAccessorio(45) == 102;
    default:
        return false;
    }
}

QString codiceSerranda(const CBaseSect* s) {
    if (!s) return QStringLiteral("-1");
    return QStringLiteral("S") + s->Serranda.testo + (alluminio(s) ? QStringLiteral("AL") : QString());
}

QString codiceGriglia(const CBaseSect* s, bool conAlluminio) {
    if (!s) return QStringLiteral("-1");
    return QStringLiteral("G") + s->Serranda.testo +
           (conAlluminio && alluminio(s) ? QStringLiteral("AL") : QString());
}

} // namespace

namespace {

// Slot k takes saved[k]'s price less the fraction; its quantity stays, so
// that a count of 0 prices nothing.
void prezza(std::vector<priceInfo>& p, const std::vector<priceInfo>& salvati, size_t k, double f) {
    COleCurrency c;
    ScaleCurrency(c, 1 - f, salvati[k].prezzoUnitario);
    p[k].prezzoUnitario = c;
}

void collega(std::vector<priceInfo>& p, const std::vector<priceInfo>& salvati, size_t k) {
    p[k].linkDiBa = salvati[k].linkDiBa;
}

} // namespace

void CCamereMiscela::AddPrezziSerranda(CCamereMiscela* box, const std::vector<priceInfo>& s) {
    if (!box || s.size() < size_t(kSlot) || Prezzi.size() < size_t(kSlot) || !contata(box)) return;
    const camereprezzi::Sconti sc = camereprezzi::ScontiCorrenti();
    std::vector<priceInfo>& p = Prezzi;
    const int n = numero(box);
    const int o27 = box->GetValoreAccessorio(27);
    if (box->GetValoreAccessorio(21) != 52) {
        prezza(p, s, SlotSerranda, o27 == 65 ? sc.serrandeAl : sc.serrande);
        p[SlotSerranda].quantita += n;
        collega(p, s, SlotSerranda);
        if (box->GetValoreAccessorio(24) == 57) {
            p[SlotComando].prezzoUnitario = s[SlotComando].prezzoUnitario;
            p[SlotComando].quantita += n;
            collega(p, s, SlotComando);
        }
    }
    if (box->GetValoreAccessorio(23) == 55) {
        p[SlotGiunti].prezzoUnitario = s[SlotGiunti].prezzoUnitario;
        collega(p, s, SlotGiunti);
        p[SlotGiunti].quantita += MetriGiunto(box->Serranda.B, box->Serranda.H, n);
    }
    if (box->GetValoreAccessorio(22) == 53) {
        prezza(p, s, SlotGriglia, o27 == 64 ? sc.griglie : sc.griglieAl);
        collega(p, s, SlotGriglia);
        p[SlotGriglia].quantita = n;
    }
}

void CCamereMiscela::AddPrezziGiuntoGriglia(CCamereMiscela* sezione, const std::vector<priceInfo>& s) {
    if (!sezione || s.size() < size_t(kSlot) || Prezzi.size() < size_t(kSlot) || !contata(sezione)) return;
    const camereprezzi::Sconti sc = camereprezzi::ScontiCorrenti();
    std::vector<priceInfo>& p = Prezzi;
    const int n = numero(sezione);
    if (sezione->GetValoreAccessorio(39) == 89) {
        p[SlotGiunti].prezzoUnitario = s[SlotGiunti].prezzoUnitario;
        collega(p, s, SlotGiunti);
        p[SlotGiunti].quantita += MetriGiunto(sezione->Serranda.B, sezione->Serranda.H, n);
    }
    if (sezione->GetValoreAccessorio(38) != 87) return;
    // The slot and the looked-up price of the grille: a linked box of the
    // box's own size shares its slot, at its own size's price.
    size_t k = SlotGriglia, da = SlotGriglia;
    if (sezione != this) {
        const bool stessa = sezione->Serranda.testo == Serranda.testo;
        da = sezione == Camera3.get() ? SlotGriglia3 : SlotGriglia2;
        k = stessa ? SlotGriglia : da;
    }
    if (p[k].quantita == 0) {
        COleCurrency c;
        ScaleCurrency(c, 1 - (sezione->GetValoreAccessorio(42) == 96 ? sc.griglieAl : sc.griglie),
                      s[da].prezzoUnitario);
        p[k].prezzoUnitario += c;
    }
    p[k].quantita += n;
    collega(p, s, k);
}

void CCamereMiscela::BuildPrezziPorte() {
    // The door and sheet-part items come first and read the sheet parts'
    // quantities, which follow the box's length and so its dampers: size the
    // dampers and the parts before, so that a run does not price what an
    // earlier one left.
    if (!SerrandaBloccata) {
        CalcSerrandeCamera(false);
        CalcSerrandeCamera(true);
    }
    CalcLamierati();
    CBaseSectGrid::BuildPrezziPorte();
}

void CCamereMiscela::BuildPrezzi() {
    // 1. The dampers sized again, so that the size texts and counts are
    // current; sizes the user fixed (the damper record frozen) are kept.
    if (!SerrandaBloccata) {
        CalcSerrandeCamera(false);
        CalcSerrandeCamera(true);
    }
    // 2. Product line 2 prices its boxes through the options alone.
    if (GetLineaProdotto() == 2) return;

    const int tipo = IdSezione;
    CCamereMiscela* c2 = Camera2.get();
    CCamereMiscela* c3 = Camera3.get();

    // 3. Fourteen fresh items and their codes.
    Prezzi.assign(kSlot, priceInfo());
    const camereprezzi::Sconti sc = camereprezzi::ScontiCorrenti();
    QStringList codici(kSlot, QStringLiteral("-1"));
    codici[SlotServocomando] = QStringLiteral("ACC01");
    codici[SlotGiunti] = QStringLiteral("GIUNTI");
    codici[SlotComando] = QStringLiteral("COMMANSER");
    codici[SlotSerranda] = codiceSerranda(this);
    if (tipo == SezCameraMiscela2 || tipo == SezCameraMiscela3) codici[SlotSerranda2] = codiceSerranda(c2);
    if (tipo == SezCameraMiscela3) codici[SlotSerranda3] = codiceSerranda(c3);
    codici[SlotGriglia] = codiceGriglia(this, true);
    if (tipo == SezCameraMiscela2) codici[SlotGriglia2] = codiceGriglia(c2, false);
    if (tipo == SezCameraMiscela3) codici[SlotGriglia3] = codiceGriglia(c3, false);
    codici[SlotKit] = camereprezzi::CodiceKit(Offerta ? Offerta->GetNumeroMacchina(99) : 0);

    // 4. Each code looked up in the price list.
    AddPrezzi(codici, false);

    // 5. The looked-up items saved; every item and element starts again from nothing.
    for (auto& e : DistintaBase)
        e.quantita = 0;
    std::vector<priceInfo> salvati(static_cast<size_t>(kSlot));
    for (size_t i = 0; i < size_t(kSlot); ++i) {
        salvati[i] = Prezzi[i];
        Prezzi[i].quantita = 0;
        Prezzi[i].linkDiBa = -1;
        Prezzi[i].prezzoUnitario = COleCurrency();
    }
    const auto& s = salvati;
    std::vector<priceInfo>& p = Prezzi;

    // 6. The kind's items.
    if (tipo == SezCameraMiscela) {
        AddPrezziSerranda(this, salvati);
    } else if (tipo == SezCameraMiscela2) {
        AddPrezziSerranda(this, salvati);
        if (c2 && c2->GetValoreAccessorio(37) != 535 && contata(c2)) {
            const int n2 = numero(c2);
            if (GetValoreAccessorio(21) != 52 && codici[SlotSerranda] == codici[SlotSerranda2]) {
                // One item for both dampers.
                p[SlotSerranda].quantita += n2;
                p[SlotSerranda2].codice = p[SlotSerranda].codice;
                p[SlotSerranda2].quantita = 0;
            } else {
                prezza(p, s, SlotSerranda2, c2->GetValoreAccessorio(42) == 96 ? sc.serrandeAl : sc.serrande);
                p[SlotSerranda2].quantita = n2;
                collega(p, s, SlotSerranda2);
            }
            if (c2->GetValoreAccessorio(125) == 326) {
                p[SlotComando].prezzoUnitario = s[SlotComando].prezzoUnitario;
                p[SlotComando].quantita += n2;
                collega(p, s, SlotComando);
            }
        }
        AddPrezziGiuntoGriglia(c2, salvati);
    } else if (tipo == SezCameraMiscela3) {
        const int n = numero(this);
        const bool propria = GetValoreAccessorio(37) != 535 && contata(this);
        if (propria) {
            prezza(p, s, SlotSerranda, GetValoreAccessorio(42) == 95 ? sc.serrande : sc.serrandeAl);
            collega(p, s, SlotSerranda);
            p[SlotSerranda].quantita = n;
            if (GetValoreAccessorio(125) == 326) {
                p[SlotComando].prezzoUnitario = s[SlotComando].prezzoUnitario;
                p[SlotComando].quantita = n;
                collega(p, s, SlotComando);
            }
        }
        AddPrezziGiuntoGriglia(this, salvati);
        const bool ricircolo = c2 && c2->GetValoreAccessorio(43) == 537 && contata(c2);
        if (ricircolo) {
            const int n2 = numero(c2);
            p[SlotSerranda2].quantita = n2;
            if (propria && codici[SlotSerranda] == codici[SlotSerranda2]) {
                p[SlotSerranda2].codice = p[SlotSerranda].codice;
                p[SlotSerranda].quantita += p[SlotSerranda2].quantita;
                p[SlotSerranda2].quantita = 0;
            } else {
                prezza(p, s, SlotSerranda2, c2->GetValoreAccessorio(45) == 102 ? sc.serrandeAl : sc.serrande);
                p[SlotSerranda2].codice = codici[SlotSerranda2];
                collega(p, s, SlotSerranda2);
            }
            if (c2->GetValoreAccessorio(126) == 328) {
                p[SlotComando].prezzoUnitario = s[SlotComando].prezzoUnitario;
                p[SlotComando].codice = QStringLiteral("COMMANSER");
                p[SlotComando].quantita += n2;
                collega(p, s, SlotComando);
            }
        }
        if (c3 && c3->GetValoreAccessorio(37) != 535 && contata(c3)) {
            const int n3 = numero(c3);
            if (propria && codici[SlotSerranda3] == codici[SlotSerranda]) {
                p[SlotSerranda].quantita += n3;
                p[SlotSerranda3].codice = p[SlotSerranda].codice;
                p[SlotSerranda3].quantita = 0;
            } else if (ricircolo && codici[SlotSerranda3] == codici[SlotSerranda2]) {
                p[SlotSerranda2].quantita += n3;
                p[SlotSerranda3].codice = p[SlotSerranda2].codice;
                p[SlotSerranda3].quantita = 0;
            } else {
                prezza(p, s, SlotSerranda3, c3->GetValoreAccessorio(42) == 96 ? sc.serrandeAl : sc.serrande);
                collega(p, s, SlotSerranda3);
                p[SlotSerranda3].quantita = n3;
            }
            if (c3->GetValoreAccessorio(125) == 326) {
                p[SlotComando].prezzoUnitario = s[SlotComando].prezzoUnitario;
                p[SlotComando].quantita += n3;
                collega(p, s, SlotComando);
            }
        }
        AddPrezziGiuntoGriglia(c3, salvati);
    }

    // 7. The box's sheet-metal parts in slot 10.
    CalcLamierati();
    p[SlotLamiere].prezzoUnitario =
        Offerta ? GetPrezzoAccessori(Offerta->Viteria) : COleCurrency::FailedPrice();
    p[SlotLamiere].quantita = 1;
}

double CCamereMiscela::GetOre() {
    double ore = CBaseSect::GetOre();
    // A labour formula that failed leaves the box without a time (-1).
    if (ore < 0) return ore;
    const auto aggiungi = [&](CCamereMiscela* c) {
        if (!c || ore < 0) return;
        const double h = c->GetOre();
        if (h < 0) {
            ore = -1;
            return;
        }
        ore += h;
        CostoManodopera += c->CostoManodopera;
    };
    if (IdSezione == SezCameraMiscela2) {
        aggiungi(Camera2.get());
    } else if (IdSezione == SezCameraMiscela3) {
        aggiungi(Camera2.get());
        aggiungi(Camera3.get());
    }
    if (ore < 0) {
        MinutiTotali = -1;
        CostoManodopera = -1;
        return -1;
    }
    MinutiTotali = ore * 60;
    return ore;
}

void CCamereMiscela::OnCodiceDiBa(Worksheet* foglio) {
    if (!foglio || IdSezione != SezCameraMiscela3) return;
    const CCamereMiscela* c2 = Camera2.get();
    if (!c2) return;
    if (!foglio->SetCella(QStringLiteral("B38"), FinitoOZero(c2->Serranda.B))) return;
    if (!foglio->SetCella(QStringLiteral("C38"), FinitoOZero(c2->Serranda.H))) return;
    if (Offerta && Offerta->Verticale)
        foglio->SetCella(QStringLiteral("B36"), double(GetLunghezza()) + 2.0 * Offerta->GetProfiloSerie(-1));
}

// ---- Component and price-detail rows ----------------------------------------------

namespace {

using testi::euro;
using testi::P;
using testi::per;
using testi::T;

// The flow a damper record was sized for, or the one the user set.
double portataSerranda(const CBaseSect& s) {
    return s.Serranda.PORTATA > 0 ? s.Serranda.PORTATA : s.Serranda.flusso;
}

// The position text of a type 6 or 7 box's own damper (option 26).
QString posizione26(int v) {
    switch (v) {
    case 61:
        return T(70250);
    case 62:
    case 473:
        return T(70240);
    case 63:
        return T(70230);
    default:
        return {};
    }
}

// The position text of a type-8 damper section by option 41: ruolo 0 the
// box's own (exhaust) damper, 1 a kind-7 box's Camera2, 2 the outdoor-air Camera3.
QString posizione41(int v, int ruolo) {
    static const char* const testi[4][3] = {
        {"Serranda Espulsione superiore", "Serranda ripresa superiore", "Serranda P.A.E. superiore"},
        {"Serranda Espulsione laterale", "Serranda ripresa laterale", "Serranda P.A.E. laterale"},
        {"Serranda Espulsione frontale", "", "Serranda P.A.E. frontale"},
        {"Serranda Espulsione laterale opposta", "Serranda ripresa laterale opposta ispezione",
         "Serranda P.A.E. laterale opposta isp."}};
    int r = -1;
    switch (v) {
    case 93:
        r = 0;
        break;
    case 94:
        r = 1;
        break;
    case 229:
        r = 2;
        break;
    case 474:
        r = 3;
        break;
    default:
        return {};
    }
    return QString::fromUtf8(testi[r][std::clamp(ruolo, 0, 2)]);
}

QString rigaApertura(const CBaseSect& s) {
    return T(156060) + QStringLiteral(" ") + s.Serranda.testo;
}

QString rigaVelocita(const CBaseSect& s, bool stretta) {
    return camereprezzi::RigaVelocita(numero(&s), portataSerranda(s), s.Serranda.B, s.Serranda.H, stretta);
}

// Slot k of the list (an empty item for a list too short).
const priceInfo& voce(const std::vector<priceInfo>& p, size_t k) {
    static const priceInfo vuota;
    return k < p.size() ? p[k] : vuota;
}

// The rows of the grid after the last one written.
class Righe {
public:
    Righe(CCoreGrid& g, int& row) : g_(g), row_(row) {}
    void Nuova() {
        ++row_;
        g_.InsertRows(row_, 1);
    }
    void Testo(int col, const QString& t) { g_.SetValueRange(row_, col, t); }
    void Intestazione(const QString& t) {
        Nuova();
        Testo(3, t);
        grid::CellStyle st;
        st.fontWeight = 700;
        g_.SetStyleRange(row_, 3, row_, 3, st);
    }

private:
    CCoreGrid& g_;
    int& row_;
};

// The option ids of a damper's accessory rows.
struct OpzioniAccessori {
    int modello, soloApertura; // an opening without damper has no control
    int comando, servo;        // the servo-motor, else the manual control
    int giunto, conGiunto;     // the flexible joint
    int griglia, conGriglia;   // the rain grille
    int materiale, zincato, alluminio;
};
// The own damper of a type 6 or 7 box, and a damper of Camera2, Camera3 or a type-8 box.
constexpr OpzioniAccessori kAccessoriSerranda{21, 52, 24, 58, 23, 55, 22, 53, 27, 64, 65};
constexpr OpzioniAccessori kAccessoriCamera{37, 535, 125, 327, 39, 89, 38, 87, 42, 95, 96};

// The control, joint and grille rows of the damper of a box; the grille row
// takes the code of the grille item when one is given.
void righeAccessori(const CCamereMiscela& s, const std::vector<priceInfo>& prezzi, const OpzioniAccessori& o,
                    Righe& r, const priceInfo* griglia) {
    const int n = numero(&s);
    const infoSerranda& d = s.Serranda;
    if (s.GetValoreAccessorio(o.modello) != o.soloApertura) {
        const bool servo = s.GetValoreAccessorio(o.comando) == o.servo;
        const priceInfo& v = voce(prezzi, servo ? SlotServocomando : SlotComando);
        r.Nuova();
        r.Testo(3, servo ? QStringLiteral("Servocomando") : QStringLiteral("Comando manuale"));
        r.Testo(18, euro(per(v.prezzoUnitario, n)));
        r.Testo(40, v.codice);
    }
    if (s.GetValoreAccessorio(o.giunto) == o.conGiunto) {
        r.Nuova();
        r.Testo(3, QString::asprintf("Giunto antivibrante m %.2f", MetriGiunto(d.B, d.H, 1)));
    }
    if (s.GetValoreAccessorio(o.griglia) == o.conGriglia) {
        const int m = s.GetValoreAccessorio(o.materiale);
        r.Nuova();
        r.Testo(3, QStringLiteral("Griglia parapioggia ") + d.testo +
                       (m == o.zincato     ? QStringLiteral(" in lamiera zincata")
                        : m == o.alluminio ? QStringLiteral(" in alluminio")
                                           : QString()));
        if (griglia) r.Testo(40, griglia->codice);
    }
}

} // namespace

void CCamereMiscela::FillAccessoriSerranda(CCamereMiscela* sezione, CCoreGrid* grid, int& row) {
    if (!sezione || !grid) return;
    Righe r(*grid, row);
    righeAccessori(*sezione, Prezzi, kAccessoriSerranda, r, nullptr);
}

void CCamereMiscela::FillAccessoriCamera(CCamereMiscela* sezione, CCoreGrid* grid, int& row) {
    if (!sezione || !grid) return;
    Righe r(*grid, row);
    const size_t k = sezione == this ? SlotGriglia : sezione == Camera3.get() ? SlotGriglia3 : SlotGriglia2;
    righeAccessori(*sezione, Prezzi, kAccessoriCamera, r, &voce(Prezzi, k));
}

void CCamereMiscela::FillDatiComponenti(CCoreGrid* grid) {
    if (!grid) return;
    FillDatiComponentiBase(grid);
    if (GetLineaProdotto() == 2) return;
    const int tipo = IdSezione;
    CCamereMiscela* c2 = Camera2.get();
    CCamereMiscela* c3 = Camera3.get();
    int row = grid->GetRowCount();
    Righe r(*grid, row);

    // Two damper slots priced as one item: the same price code, so the same
    // size and material (the size alone would show a galvanised damper's
    // price for an aluminium one).
    const auto stessoCodice = [this](size_t a, size_t b) {
        const QString& x = voce(Prezzi, a).codicePrezzo;
        return !x.isEmpty() && x == voce(Prezzi, b).codicePrezzo;
    };
    // The own damper of a type 6 or 7 box; a kind-6 box has its first row
    // inserted already.
    const auto bloccoPropria = [&](bool primaRigaPronta) {
        const bool stretta = tipo == SezCameraMiscela2;
        if (GetValoreAccessorio(21) != 52) {
            if (!primaRigaPronta) r.Nuova();
            r.Testo(3, posizione26(GetValoreAccessorio(26)) +
                           (GetValoreAccessorio(21) == 544 ? QStringLiteral(" interna") : QString()) +
                           QStringLiteral(" ") + Serranda.testo);
            r.Nuova();
            r.Testo(3, GetValoreAccessorio(27) == 64 ? QStringLiteral("in lamiera zincata")
                                                     : QStringLiteral("in alluminio"));
            r.Testo(10, rigaVelocita(*this, stretta));
            r.Testo(18, euro(voce(Prezzi, SlotSerranda).prezzoUnitario));
            if (stretta) r.Testo(40, voce(Prezzi, SlotSerranda).codice);
        } else {
            r.Nuova();
            r.Testo(3, rigaApertura(*this));
            r.Nuova();
            r.Testo(3, rigaVelocita(*this, false));
        }
    };
    // The damper of a type-8 damper section: the box itself (ruolo 0), a
    // kind-7 box's Camera2 (1) or a kind-8 box's Camera3 (2).
    const auto blocco8 = [&](CCamereMiscela& s, int ruolo) {
        const bool stretta = ruolo == 1;
        if (s.GetValoreAccessorio(37) != 535) {
            size_t k = SlotSerranda;
            size_t proprio = SlotSerranda;
            if (ruolo == 1) {
                proprio = SlotSerranda2;
                k = GetValoreAccessorio(21) != 52 && stessoCodice(SlotSerranda, SlotSerranda2)
                        ? SlotSerranda
                        : SlotSerranda2;
            } else if (ruolo == 2) {
                proprio = SlotSerranda3;
                k = SlotSerranda3;
                if (GetValoreAccessorio(37) != 535 && stessoCodice(SlotSerranda, SlotSerranda3))
                    k = SlotSerranda;
                if (c2 && c2->GetValoreAccessorio(43) == 537 && stessoCodice(SlotSerranda2, SlotSerranda3))
                    k = SlotSerranda2;
            }
            r.Nuova();
            r.Testo(3, posizione41(s.GetValoreAccessorio(41), ruolo) +
                           (s.GetValoreAccessorio(37) == 546 ? QStringLiteral(" interna") : QString()) +
                           QStringLiteral(" ") + s.Serranda.testo);
            r.Nuova();
            r.Testo(3, s.GetValoreAccessorio(42) == 95 ? QStringLiteral("in lamiera zincata")
                                                       : QStringLiteral("in alluminio"));
            r.Testo(10, rigaVelocita(s, stretta));
            r.Testo(18, euro(voce(Prezzi, k).prezzoUnitario));
            r.Testo(40, voce(Prezzi, proprio).codice);
        } else {
            r.Nuova();
            r.Testo(3, rigaApertura(s));
            r.Nuova();
            r.Testo(3, rigaVelocita(s, stretta));
        }
    };

    if (tipo == SezCameraMiscela) {
        r.Nuova();
        bloccoPropria(true);
        FillAccessoriSerranda(this, grid, row);
    } else if (tipo == SezCameraMiscela2) {
        r.Intestazione(QStringLiteral("Aria esterna"));
        bloccoPropria(false);
        FillAccessoriSerranda(this, grid, row);
        if (c2) {
            r.Nuova();
            r.Intestazione(QStringLiteral("Ripresa"));
            blocco8(*c2, 1);
            FillAccessoriCamera(c2, grid, row);
        }
    } else if (tipo == SezCameraMiscela3) {
        r.Intestazione(QStringLiteral("Espulsione"));
        blocco8(*this, 0);
        FillAccessoriCamera(this, grid, row);
        if (c2) {
            r.Nuova();
            if (c2->GetValoreAccessorio(43) == 537) {
                r.Intestazione(QStringLiteral("Ripresa"));
                r.Nuova();
                r.Testo(3, QStringLiteral("Serranda Ripresa ") + c2->Serranda.testo);
                r.Nuova();
                r.Testo(3, c2->GetValoreAccessorio(45) == 101 ? QStringLiteral("in lamiera zincata")
                                                              : QStringLiteral("in alluminio"));
                r.Testo(10, rigaVelocita(*c2, false));
                const bool comeBox =
                    GetValoreAccessorio(37) != 535 && stessoCodice(SlotSerranda, SlotSerranda2);
                r.Testo(18, euro(voce(Prezzi, comeBox ? SlotSerranda : SlotSerranda2).prezzoUnitario));
                r.Testo(40, voce(Prezzi, SlotSerranda2).codice);
                const bool servo = c2->GetValoreAccessorio(126) == 329;
                const priceInfo& v = voce(Prezzi, servo ? SlotServocomando : SlotComando);
                r.Nuova();
                r.Testo(3, servo ? QStringLiteral("Servocomando") : QStringLiteral("Comando manuale"));
                r.Testo(18, euro(v.prezzoUnitario));
                r.Testo(40, v.codice);
            } else {
                r.Nuova();
                r.Testo(3, rigaApertura(*c2));
                r.Nuova();
                r.Testo(3, rigaVelocita(*c2, false));
            }
        }
        if (c3) {
            r.Nuova();
            r.Intestazione(QStringLiteral("Aria esterna"));
            blocco8(*c3, 2);
            FillAccessoriCamera(c3, grid, row);
        }
    } else {
        return;
    }

    // The totals after the blocks.
    int inserisci = 0; // kinds 6 and 7: where the next total goes
    if (tipo == SezCameraMiscela) {
        r.Nuova();
        r.Nuova();
        inserisci = row; // before the second empty row
    } else if (tipo == SezCameraMiscela2) {
        r.Nuova();
        r.Nuova();
        inserisci = row - 1; // after the first empty row until the joints take the second
    } else {
        r.Nuova();
    }
    const auto totale = [&](const QString& testo, const COleCurrency& prezzo, const QString* codice,
                            bool giunti) {
        int at = 0;
        if (tipo == SezCameraMiscela) {
            at = inserisci++;
            grid->InsertRows(at, 1);
        } else if (tipo == SezCameraMiscela2 && giunti) {
            at = row; // the joints total takes the second empty row
            inserisci = at;
        } else if (tipo == SezCameraMiscela2) {
            at = inserisci + 1;
            grid->InsertRows(at, 1);
            ++row;
            inserisci = at;
        } else {
            r.Nuova();
            at = row;
        }
        grid->SetValueRange(at, 3, testo);
        grid->SetValueRange(at, 18, euro(prezzo));
        if (codice) grid->SetValueRange(at, 40, *codice);
    };
    const priceInfo& giunti = voce(Prezzi, SlotGiunti);
    if (giunti.prezzoUnitario > COleCurrency())
        totale(QStringLiteral("Totale giunti antivibranti"), giunti.Importo(), &giunti.codice, true);
    if (tipo == SezCameraMiscela) {
        const priceInfo& g = voce(Prezzi, SlotGriglia);
        if (g.prezzoUnitario > COleCurrency())
            totale(QStringLiteral("Totale griglie"), g.Importo(), &g.codice, false);
    } else {
        const priceInfo& g = voce(Prezzi, SlotGriglia);
        const priceInfo& h = voce(Prezzi, tipo == SezCameraMiscela2 ? SlotGriglia2 : SlotGriglia3);
        if (g.prezzoUnitario + h.prezzoUnitario > COleCurrency())
            totale(QStringLiteral("Totale griglie"), g.Importo() + h.Importo(), nullptr, false);
    }
    const priceInfo& lamiere = voce(Prezzi, SlotLamiere);
    if (lamiere.prezzoUnitario > COleCurrency())
        totale(FormatoUnNumero(P(70820), TotaleLamiere), lamiere.prezzoUnitario, nullptr, false);
}

} // namespace zan
