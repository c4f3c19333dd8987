// The formula variables of a heat-recovery section: the dampers, the filter
// banks and the transport module; every other name goes to the framework.
#include "sections/recovery/RecuperatoreSect.h"

#include "sections/framework/SectionTypes.h"

namespace zan {

namespace {

bool uguale(const QString& a, const char* b) {
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// The cells of the four slots of a bank.
int celle(const CFiltriACellaRec& b) {
    int n = 0;
    for (const CellaFiltro& c : b.Celle)
        n += c.Numero;
    return n;
}

} // namespace

double CRecuperatoreSect::GetVariabile(const QString& name) {
    const auto altezza = [this](int n) { return GetSerranda(n)->Serranda.H; };
    const auto larghezza = [this](int n) { return GetSerranda(n)->Serranda.B; };
    if (uguale(name, "HSERR1")) return altezza(1);
    if (uguale(name, "LSERR1")) return larghezza(1);
    if (uguale(name, "RICIRCOLO")) return IsSerrandaPresente(2) ? 1 : 0;
    if (uguale(name, "HSERR2")) return altezza(2);
    if (uguale(name, "LSERR2")) return larghezza(2);
    if (uguale(name, "HSERR3")) return altezza(3);
    if (uguale(name, "LSERR3")) return larghezza(3);
    if (uguale(name, "NFILTRIREC")) return (ConFiltroRec ? 1 : 0) + (ConFiltroRecEsp ? 1 : 0);
    // The bank figures: the layout keeps the outer sizes in metres.
    struct Banco {
        const char *base, *righe, *altezza, *spessore, *celle;
        const CFiltriACellaRec& b;
    };
    const Banco banchi[] = {
        {"BASEFILTRI", "RFILTRI", "ALTFILTRI", "SPESFILTRI", "NCELLE", FiltroRec},
        {"BASEFILTRIESP", "RFILTRIESP", "ALTFILTRIESP", "SPESFILTRIESP", "NCELLEESP", FiltroRecEsp},
    };
    if (uguale(name, "FILTROREC")) return ConFiltroRec ? 1 : 0;
    for (int k = 0; k < 2; ++k) {
        const Banco& b = banchi[k];
        if (k == 1 && uguale(name, "FILTROREC2")) return ConFiltroRecEsp ? 1 : 0;
        if (uguale(name, b.base)) return b.b.CFiltri::LarghezzaBanco * 1000;
        if (uguale(name, b.righe)) return b.b.Celle[0].Righe;
        if (uguale(name, b.altezza)) return b.b.CFiltri::AltezzaBanco * 1000;
        if (uguale(name, b.spessore)) return b.b.Celle[0].Profondita;
        if (uguale(name, b.celle)) return celle(b.b);
    }
    // Manometer and pressure switch of a fitted bank, by the section's option.
    const auto manometro = [this](bool esp, bool pressostato) -> double {
        if (!(esp ? ConFiltroRecEsp : ConFiltroRec)) return 0;
        const bool ruota = IdSezione == SezRecuperatoreRotativo;
        const int opzione = ruota ? opzrec::ManometroRuota : opzrec::ManometroPiastre;
        const int valore = ruota ? (pressostato ? 691 : 690) : (pressostato ? 689 : 688);
        if (GetValoreAccessorio(opzione) != valore) return 0;
        const int classe = (esp ? FiltroRecEsp : FiltroRec).Efficienza;
        return classe == 6 || classe == 7 || classe == 8 || classe == 17 ? 300 : 600;
    };
    if (uguale(name, "MANOANAL")) return manometro(false, false);
    if (uguale(name, "PRESSOMANANAL")) return manometro(false, true);
    if (uguale(name, "MANOANAL2")) return manometro(true, false);
    if (uguale(name, "PRESSOMANANAL2")) return manometro(true, true);
    // A damper's own variables: the rest of the name from its fifth character, as ACC....
    const struct {
        const char* chiave;
        int serranda;
    } accessori[] = {{"ACSE", 1}, {"ACSX", 3}, {"ACSR", 2}};
    for (const auto& a : accessori)
        if (name.contains(QLatin1String(a.chiave)))
            return GetSerranda(a.serranda)->GetVariabile(QStringLiteral("ACC") + name.mid(4));
    if (uguale(name, "NMODULI")) return ModuloCorrente;
    return CBaseSect::GetVariabile(name);
}

} // namespace zan
