#include "offer/OfferRows.h"

#include "offer/Offer.h"
#include "sections/framework/SectionCatalogue.h"

#include <QDate>
#include <cmath>

namespace zan {

namespace {

using Colonna = RowColumn<COffer>;
using Valore = StoredColumn;

// A column bound to a field of the offer as it stands.
#define ZAN_CAMPO(colonna, membro, ...) campo<COffer, &COffer::membro>(colonna __VA_OPT__(, ) __VA_ARGS__)

double valuta(const COleCurrency& c) {
    return c.IsValid() ? double(c.Raw()) / COleCurrency::Scale : 0.0;
}

// A text column cut to the width the save gives it.
template <auto M> Colonna testo(const char* nome, int larghezza, unsigned scritta = 0, unsigned letta = 0) {
    Colonna c = campo<COffer, M>(nome, scritta, letta);
    c.save = [larghezza](const COffer& o) { return QVariant((o.*M).left(larghezza)); };
    return c;
}

// A whole-number column whose stored null (or a value the rule refuses)
// gives a default.
template <auto M> Colonna conDefault(const char* nome, std::function<bool(int)> accetta, int dflt) {
    Colonna c = campo<COffer, M>(nome);
    c.load = [accetta, dflt](COffer& o, Valore& v) {
        using F = std::remove_cvref_t<decltype(o.*M)>;
        const F x = v.as<F>(F{});
        o.*M = (v.isNull() || !accetta(int(x))) ? F(dflt) : x;
    };
    return c;
}
bool sempre(int) {
    return true;
}
bool positivo(int v) {
    return v >= 1;
}

// The summer design conditions: read only when TEMPDRYSUM is stored.
bool senzaEstate(Valore& v) {
    return v.row().isNull("TEMPDRYSUM");
}
// The winter and summer calculation inputs: read only when TEMPESTESTERNA
// is stored; without it the unit-row load gives them their defaults.
bool senzaClima(Valore& v) {
    return v.row().isNull("TEMPESTESTERNA");
}
template <auto M> Colonna clima(const char* nome) {
    Colonna c = campo<COffer, M>(nome);
    c.load = [](COffer& o, Valore& v) {
        using F = std::remove_cvref_t<decltype(o.*M)>;
        if (!senzaClima(v)) o.*M = v.as<F>(F{});
    };
    return c;
}
// COUNTRY and PLACE: a null or 0 is none (-1).
int luogo(Valore& v) {
    const double d = v.as<double>(0);
    return (v.isNull() || d == 0) ? -1 : v.as<int>(-1);
}

// A column the save writes and the load does not read back.
Colonna soloScritta(Colonna col) {
    col.load = {};
    return col;
}

} // namespace

RowTable<COffer> OfferRows::creaTestata() {
    using R = OfferRows;
    std::vector<Colonna> c;
    auto data = [](const COffer& o) { return QVariant(o.DataOfferta.date().toString(Qt::ISODate)); };
    c.push_back({"DataOfferta", data,
                 [](COffer& o, Valore& v) {
                     o.DataOfferta =
                         QDateTime(QDate::fromString(v.text().left(10), Qt::ISODate), QTime(0, 0));
                 },
                 0, R::kLetturaCompleta});
    c.push_back(ZAN_CAMPO("IDCliente", IDCliente, R::kSoloCreazione));
    c.back().load = [](COffer& o, Valore& v) { o.IDCliente = v.as<int>(0); };
    c.push_back(ZAN_CAMPO("PROGR", PROGR, R::kSoloCreazione, R::kLetturaCompleta));
    c.back().load = [](COffer& o, Valore& v) { o.PROGR = v.as<short>(-1); };
    c.push_back(ZAN_CAMPO("Resa", Resa, 0, R::kLetturaOfferta));
    c.back().load = [](COffer& o, Valore& v) { o.Resa = v.as<short>(1); };
    c.push_back(ZAN_CAMPO("IDRegione", IDRegione, 0, R::kLetturaOfferta));
    c.back().load = [](COffer& o, Valore& v) { o.IDRegione = v.as<int>(-1); };
    // Every save stores version 2 of the offer row.
    c.push_back({"VERSIONE", [](const COffer&) { return QVariant(2); },
                 [](COffer& o, Valore& v) { o.VERSIONE = v.as<short>(0); }});
    // The company of the product line the offer is made in.
    c.push_back({"IDCOMPANY",
                 [](const COffer&) { return QVariant(COffer::GetIdCompany(-1).toInt()); },
                 {},
                 R::kSoloCreazione});
    // An offer made here is the user's own (agency 1), the agency the offer
    // list shows the user's offers of; imported offers keep theirs.
    c.push_back({"IDAGENZIA", [](const COffer&) { return QVariant(1); }, {}, R::kSoloCreazione});
    c.push_back(ZAN_CAMPO("ANNO", ANNO, R::kAggiornamento, R::kLetturaCompleta));
    c.back().load = [](COffer& o, Valore& v) { o.ANNO = v.as<short>(-1); };
    c.push_back(testo<&COffer::CLIENTE>("CLIENTE", 80, R::kAggiornamento, R::kLetturaCompleta));
    c.push_back(testo<&COffer::Localita>("LOCALITA", 80, R::kAggiornamento, R::kLetturaOfferta));
    c.push_back(testo<&COffer::InCopiaA>("INCOPIAA", 80, R::kAggiornamento, R::kLetturaOfferta));
    c.push_back(
        testo<&COffer::RiferimentoCliente>("RIFERIMENTO", 80, R::kAggiornamento, R::kLetturaCompleta));
    c.push_back(testo<&COffer::Attenzione>("ATTENZIONE", 80, R::kAggiornamento, R::kLetturaOfferta));
    c.push_back(testo<&COffer::NomeUtente>("OPER", 50, R::kAggiornamento));
    c.back().load = {}; // the user who saves is the one running the program
    c.push_back(testo<&COffer::RiferimentoSpv>("RIFERIMENTOSPV", 255, R::kAggiornamento, R::kLetturaOfferta));
    c.push_back(ZAN_CAMPO("LOCKED", LOCKED, R::kAggiornamento));
    c.back().load = [](COffer& o, Valore& v) { o.LOCKED = v.as<int>(-1); };
    c.push_back(ZAN_CAMPO("EXPORT", EXPORT, R::kAggiornamento));
    c.back().load = [](COffer& o, Valore& v) { o.EXPORT = v.as<int>(-1); };
    // The origin of an imported offer (written by the import): all four
    // are read only when the exporting user is stored.
    auto origine = [](Valore& v) { return v.row().isNull("ORIGINEUTENTE"); };
    c.push_back({"ORIGINEUTENTE", {}, [origine](COffer& o, Valore& v) {
                     o.OrigineUtente = origine(v) ? QString() : v.text();
                 }});
    c.push_back({"ORIGINEANNO", {}, [origine](COffer& o, Valore& v) {
                     o.OrigineAnno = origine(v) ? 0 : v.as<short>(0);
                 }});
    c.push_back({"ORIGINEPROGR", {}, [origine](COffer& o, Valore& v) {
                     o.OrigineProgr = origine(v) ? 0 : v.as<short>(0);
                 }});
    c.push_back({"ORIGINEFILE", {}, [origine](COffer& o, Valore& v) {
                     o.OrigineFile = origine(v) ? QString() : v.text();
                 }});
    return RowTable<COffer>("OFFERTE", std::move(c));
}

// The unit row's machine, offer and terms, and its supply and return machines.
void OfferRows::colonneRigaMacchine(std::vector<RowColumn<COffer>>& c) {
    using R = OfferRows;
    c.push_back(ZAN_CAMPO("IDMacchina", IDMacchina));
    c.push_back(soloScritta(ZAN_CAMPO("IDOffer", IDOffer))); // the offer's load sets it
    c.push_back(testo<&COffer::VALIDITA>("VALIDITA", 80, 0, R::kLetturaOfferta));
    c.push_back(testo<&COffer::RIFERIMENTO>("RIFERIMENTO", 80));
    c.push_back(testo<&COffer::CONSEGNA>("CONSEGNA", 80, 0, R::kLetturaOfferta));
    c.push_back(testo<&COffer::PAGAMENTO>("PAGAMENTO", 80, 0, R::kLetturaOfferta));
    c.push_back(testo<&COffer::GARANZIA>("GARANZIA", 80, 0, R::kLetturaOfferta));
    c.push_back(ZAN_CAMPO("NOTE", NOTE, 0, R::kLetturaOfferta));
    c.push_back(ZAN_CAMPO("IDValuta", IDValuta));
    c.push_back(ZAN_CAMPO("cambio", cambio));
    // Supply and return machines, each pair once.
    c.push_back(ZAN_CAMPO("Portata", Portata));
    c.push_back(ZAN_CAMPO("NumeroMacchina", NumeroMacchina));
    c.push_back(ZAN_CAMPO("sigla", sigla));
    c.push_back(ZAN_CAMPO("Base", Base));
    c.push_back(ZAN_CAMPO("Altezza", Altezza));
    c.push_back(ZAN_CAMPO("Alt1", Alt1));
    c.push_back(ZAN_CAMPO("Base1", Base1));
    c.push_back(ZAN_CAMPO("AltezzaMacchina", AltezzaMacchina));
    c.push_back(conDefault<&COffer::PosRipresa>("PosRipresa", sempre, -1));
    c.push_back(ZAN_CAMPO("IDAhuRip", IDAhuRip));
    c.push_back(ZAN_CAMPO("Portatarip", Portatarip));
    c.push_back(ZAN_CAMPO("NumeroMacchinaRip", NumeroMacchinaRip));
    c.push_back(ZAN_CAMPO("siglaRip", siglaRip));
    c.push_back(ZAN_CAMPO("Baserip", Baserip));
    c.push_back(ZAN_CAMPO("AltezzaRip", AltezzaRip));
    c.push_back(ZAN_CAMPO("Alt1Rip", Alt1Rip));
    c.push_back(ZAN_CAMPO("Base1Rip", Base1Rip));
    c.push_back(ZAN_CAMPO("Verticale", Verticale));
}

// The print settings and the casing's construction choices.
void OfferRows::colonneRigaCostruzione(std::vector<RowColumn<COffer>>& c) {
    using R = OfferRows;
    c.push_back(ZAN_CAMPO("Zoomfactor", Zoomfactor));
    c.back().load = [](COffer& o, Valore& v) {
        const int z = v.as<int>(0);
        o.Zoomfactor = (z < 1 || z > 100) ? 100 : z;
    };
    c.push_back(ZAN_CAMPO("Rappyx", Rappyx));
    c.back().load = [](COffer& o, Valore& v) {
        const double r = v.as<double>(0);
        o.Rappyx = r <= 0 ? 1 : r;
    };
    c.push_back(ZAN_CAMPO("PrintScaledPrn", PrintScaledPrn));
    c.push_back(ZAN_CAMPO("DrawXScaledPrn", DrawXScaledPrn));
    c.push_back(ZAN_CAMPO("MatInterno", MatInterno));
    c.push_back(ZAN_CAMPO("MatEsterno", MatEsterno));
    c.push_back(ZAN_CAMPO("Isolante", Isolante));
    c.push_back(ZAN_CAMPO("SpessorePannelli", SpessorePannelli));
    c.push_back(ZAN_CAMPO("Costruzione", Costruzione));
    c.push_back(ZAN_CAMPO("Viteria", Viteria));
    c.push_back(ZAN_CAMPO("Tamponamenti", Tamponamenti));
    c.push_back(ZAN_CAMPO("Serie", Serie));
    // Written for the lists; the load computes the multiplier again.
    c.push_back(soloScritta(ZAN_CAMPO("Moltiplicatore", Moltiplicatore)));
    c.push_back(testo<&COffer::TRASPORTO>("TRASPORTO", 80, 0, R::kLetturaOfferta));
    c.push_back(ZAN_CAMPO("Velgas", Velgas));
    c.push_back(ZAN_CAMPO("VanoTecnico", VanoTecnico));
    c.push_back(ZAN_CAMPO("Sconto", Sconto));
    c.push_back(ZAN_CAMPO("NMACCHINE", NMACCHINE));
}

// The unit's place in the offer, its execution and its options.
void OfferRows::colonneRigaEsecuzione(std::vector<RowColumn<COffer>>& c) {
    c.push_back(ZAN_CAMPO("POSMACCHINA", POSMACCHINA));
    c.back().load = [](COffer& o, Valore& v) { o.POSMACCHINA = std::max(1, v.as<int>(0)); };
    c.push_back(ZAN_CAMPO("ESECUZIONE", ESECUZIONE));
    c.push_back(conDefault<&COffer::Basamento>("Basamento", sempre, 0));
    // Without an inspection side neither side is stored: both are 0.
    c.push_back(conDefault<&COffer::latoispezione>("latoispezione", sempre, 0));
    c.push_back(ZAN_CAMPO("latoattacchi", latoattacchi));
    c.back().load = [](COffer& o, Valore& v) {
        o.latoattacchi = v.row().isNull("latoispezione") ? 0 : v.as<int>(0);
    };
    c.push_back(conDefault<&COffer::AUTOGIUNZIONE>("AUTOGIUNZIONE", sempre, 1));
    // A stored drain-pan material below 1 (or none) is the default material 2;
    // every stored material, 1 included, loads as it was saved.
    c.push_back(conDefault<&COffer::matBacinella>("matBacinella", positivo, 2));
    c.push_back(conDefault<&COffer::IMBALLAGGIO>("IMBALLAGGIO", sempre, 1));
    c.push_back(ZAN_CAMPO("PERCFILTRO", PERCFILTRO));
    c.back().load = [](COffer& o, Valore& v) {
        const double p = v.as<double>(0);
        o.PERCFILTRO = (v.isNull() || p == 0) ? 1.0 : p;
    };
    c.push_back(conDefault<&COffer::IDSERIE>(
        "IDSERIE", [](int s) { return s >= 1 && s <= 9; }, 1));
    c.push_back(conDefault<&COffer::TIPOEUROVENT>("TIPOEUROVENT", sempre, 0));
    c.push_back(conDefault<&COffer::SETPARAMETRI>(
        "SETPARAMETRI", [](int s) { return s != 0; }, 1));
    c.push_back(ZAN_CAMPO("ESECVANOTECNICO", ESECVANOTECNICO));
    c.back().load = [](COffer& o, Valore& v) {
        const short e = v.as<short>(0);
        if (v.isNull() || e < 1)
            o.ESECVANOTECNICO = 2;
        else if (GetLineaProdotto() != 2 && e == 1)
            o.ESECVANOTECNICO = 3;
        else
            o.ESECVANOTECNICO = e;
    };
    c.push_back(conDefault<&COffer::TIPOTRASPORTO>("TIPOTRASPORTO", positivo, 1));
    // Adjustable feet only up to the catalogue's largest net width.
    c.push_back(ZAN_CAMPO("PIEDINIREG", PIEDINIREG));
    c.back().load = [](COffer& o, Valore& v) {
        o.PIEDINIREG = (!v.isNull() && v.as<int>(0) != 0) ? 1 : 0;
        const CCatalogoSezioni& catalogo = theCatalogoSezioni();
        if (catalogo.IsCaricato() && v.row().number<short>("Base1") > catalogo.GetLarghezzaMaxPiedini())
            o.PIEDINIREG = 0;
    };
}

// The design conditions and calculation switches.
void OfferRows::colonneRigaClima(std::vector<RowColumn<COffer>>& c) {
    c.push_back(clima<&COffer::TEMPESTESTERNA>("TEMPESTESTERNA"));
    c.push_back(clima<&COffer::UMESTESTERNA>("UMESTESTERNA"));
    c.push_back(clima<&COffer::PORTESTESTERNA>("PORTESTESTERNA"));
    c.push_back(clima<&COffer::TEMPESTRICIR>("TEMPESTRICIR"));
    c.push_back(clima<&COffer::UMESTRICIR>("UMESTRICIR"));
    c.push_back(clima<&COffer::PORTESTRICIR>("PORTESTRICIR"));
    c.push_back(clima<&COffer::TEMPINVESTERNA>("TEMPINVESTERNA"));
    c.push_back(clima<&COffer::UMINVESTERNA>("UMINVESTERNA"));
    c.push_back(clima<&COffer::PORTINVESTERNA>("PORTINVESTERNA"));
    c.push_back(clima<&COffer::TEMPINVRICIR>("TEMPINVRICIR"));
    c.push_back(clima<&COffer::UMINVRICIR>("UMINVRICIR"));
    c.push_back(clima<&COffer::PORTINVRICIR>("PORTINVRICIR"));
    c.push_back(clima<&COffer::CALCOLOPOST>("CALCOLOPOST"));
    c.push_back(clima<&COffer::CALCOLOREC>("CALCOLOREC"));
    c.push_back(clima<&COffer::VERIFICAPOST>("VERIFICAPOST"));
    c.push_back(clima<&COffer::CALCOLOPOST2>("CALCOLOPOST2"));
    c.push_back(clima<&COffer::TEMPPOST>("TEMPPOST"));
    c.push_back(clima<&COffer::POTPOST>("POTPOST"));
    c.push_back(clima<&COffer::TEMPPOST2>("TEMPPOST2"));
    c.push_back(clima<&COffer::POTPOST2>("POTPOST2"));
    c.push_back(clima<&COffer::VERIFICAFREDDA>("VERIFICAFREDDA"));
    c.push_back(clima<&COffer::TLINFREDDAVER>("TLINFREDDAVER"));
    c.push_back(clima<&COffer::TLINCALDAVER>("TLINCALDAVER"));
    c.push_back(clima<&COffer::TEMPUSCITAFREDDAVER>("TEMPUSCITAFREDDAVER"));
    c.push_back(clima<&COffer::CALCOLATRATTAMENTI>("CALCOLATRATTAMENTI"));
}

// The price, sizes, weight and hours the save stores for lists and reports.
void OfferRows::colonneRigaRisultati(std::vector<RowColumn<COffer>>& c) {
    // The stored price (also kept as the previous price), sizes, weight and
    // hours are for reports and lists only: a loaded unit is computed and
    // priced again.
    c.push_back({"PREZZOPREC", [](const COffer& o) { return QVariant(valuta(o.PREZZO_LISTINO)); }, {}});
    c.push_back(conDefault<&COffer::STAMPASFP>("STAMPASFP", positivo, 2));
    c.push_back({"LARGHEZZA_UTA", [](const COffer& o) { return QVariant(double(o.GetLarghezzaUta())); }, {}});
    c.push_back({"ALTEZZA_UTA", [](const COffer& o) { return QVariant(double(o.AltezzaMacchina)); }, {}});
    c.push_back({"LUNGHEZZA_UTA", [](const COffer& o) { return QVariant(double(o.LUNGHEZZA_UTA)); }, {}});
    c.push_back(soloScritta(ZAN_CAMPO("PESO_UTA", PESO_UTA)));
    c.push_back({"PREZZO_LISTINO", [](const COffer& o) { return QVariant(valuta(o.PREZZO_LISTINO)); }, {}});
    c.push_back(soloScritta(ZAN_CAMPO("SUP_PANNELLI", SUP_PANNELLI)));
    c.push_back(soloScritta(ZAN_CAMPO("ML_PROFILI", ML_PROFILI)));
    c.push_back(soloScritta(ZAN_CAMPO("ML_OMEGA", ML_OMEGA)));
    c.push_back(soloScritta(ZAN_CAMPO("PESO_CARPENTERIA", PESO_CARPENTERIA)));
    c.push_back(soloScritta(ZAN_CAMPO("ORE_UTA", ORE_UTA)));
}

// Altitude, Ecodesign, section groups, templates, controls, the summer
// design point and the stainless options.
void OfferRows::colonneRigaAggiunte(std::vector<RowColumn<COffer>>& c) {
    c.push_back(ZAN_CAMPO("ALTITUDINE", ALTITUDINE));
    c.back().load = [](COffer& o, Valore& v) { o.ALTITUDINE = v.isNull() ? 0 : v.as<double>(0); };
    c.push_back(ZAN_CAMPO("ECO", ECO));
    c.back().load = [](COffer& o, Valore& v) { o.ECO = (!v.isNull() && v.as<int>(0) >= 1) ? 1 : 0; };
    c.push_back(ZAN_CAMPO("GRUPPISEZIONI", GRUPPISEZIONI));
    c.back().load = [](COffer& o, Valore& v) {
        const int g = v.as<int>(0);
        o.GRUPPISEZIONI = GetLineaProdotto() == 2 && g >= 1 ? 1 : 0;
    };
    // Null keeps the unit's own choice.
    for (const auto& p : {std::pair{"TIPO_MACCHINA", &COffer::TIPO_MACCHINA},
                          std::pair{"DISPOSIZIONE_MACCHINA", &COffer::DISPOSIZIONE_MACCHINA},
                          std::pair{"TRATTAMENTO_MACCHINA", &COffer::TRATTAMENTO_MACCHINA}}) {
        int COffer::*m = p.second;
        c.push_back({p.first, [m](const COffer& o) { return QVariant(o.*m); },
                     [m](COffer& o, Valore& v) { o.*m = v.isNull() ? o.*m : v.as<int>(o.*m); }});
    }
    c.push_back(ZAN_CAMPO("REGOLAZIONE", REGOLAZIONE));
    c.back().load = [](COffer& o, Valore& v) {
        const int r = v.as<int>(0);
        o.REGOLAZIONE = (v.isNull() || r < 1) ? 0 : 1;
    };
    c.push_back(conDefault<&COffer::IDTEMPLATE>("IDTEMPLATE", positivo, -1));
    c.push_back(conDefault<&COffer::IDTEMPLATERIGA>("IDTEMPLATERIGA", positivo, -1));
    // Every save stores the row in version 1.
    c.push_back({"VERSIONEOFFERTA", [](const COffer&) { return QVariant(1); },
                 [](COffer& o, Valore& v) {
                     const int x = v.as<int>(0);
                     o.VERSIONEOFFERTA = (v.isNull() || x < 1) ? 0 : x;
                 }});
    // The summer design point: read only when TEMPDRYSUM is stored. A
    // TEMPDRYSUM of 0 without a place (PLACE as its rule reads it) is "none"
    // (-99).
    c.push_back(ZAN_CAMPO("TEMPDRYSUM", TEMPDRYSUM));
    c.back().load = [](COffer& o, Valore& v) {
        if (senzaEstate(v)) return;
        StoredColumn place(v.row(), "PLACE");
        o.TEMPDRYSUM = v.as<double>(0);
        if (o.TEMPDRYSUM == 0 && luogo(place) < 1) o.TEMPDRYSUM = -99;
    };
    auto estate = [](const char* nome, double COffer::*m) {
        return Colonna{nome, [m](const COffer& o) { return QVariant(o.*m); },
                       [m](COffer& o, Valore& v) {
                           if (!senzaEstate(v)) o.*m = v.isNull() ? -99 : v.as<double>(0);
                       }};
    };
    c.push_back(estate("TEMPWETSUM", &COffer::TEMPWETSUM));
    c.push_back(estate("TEMPDEWSUM", &COffer::TEMPDEWSUM));
    c.push_back(ZAN_CAMPO("COUNTRY", COUNTRY));
    c.back().load = [](COffer& o, Valore& v) {
        if (!senzaEstate(v)) o.COUNTRY = luogo(v);
    };
    c.push_back(ZAN_CAMPO("PLACE", PLACE));
    c.back().load = [](COffer& o, Valore& v) {
        if (!senzaEstate(v)) o.PLACE = luogo(v);
    };
    // Stainless panels and frame: product line 2 only.
    for (const auto& p :
         {std::pair{"PANNINOXJov", &COffer::PANNINOXJov}, std::pair{"CARPINOXJov", &COffer::CARPINOXJov}}) {
        int COffer::*m = p.second;
        c.push_back({p.first, [m](const COffer& o) { return QVariant(o.*m); },
                     [m](COffer& o, Valore& v) {
                         const int x = v.as<int>(0);
                         o.*m = GetLineaProdotto() == 2 && x == 1 ? 1 : 0;
                     }});
    }
    c.push_back(estate("TEMPWDRYSUM", &COffer::TEMPWDRYSUM));
}

RowTable<COffer> OfferRows::creaRiga() {
    std::vector<Colonna> c;
    colonneRigaMacchine(c);
    colonneRigaCostruzione(c);
    colonneRigaEsecuzione(c);
    colonneRigaClima(c);
    colonneRigaRisultati(c);
    colonneRigaAggiunte(c);
    return RowTable<COffer>("OFFERTE_RIGHE", std::move(c));
}

#undef ZAN_CAMPO

const RowTable<COffer>& OfferRows::testata() {
    static const RowTable<COffer> t = creaTestata();
    return t;
}

const RowTable<COffer>& OfferRows::riga() {
    static const RowTable<COffer> t = creaRiga();
    return t;
}

} // namespace zan
