// The plate exchanger's sides: the square pack sizes of RECUPERATORI_LATI
// for the section's maker, the default side, the side the combo chooses and
// the ERI edge dimensions of a chosen exchanger.
#include "sections/recovery/plate/selection/SelezioneStatico.h"

#include "offer/Offer.h"
#include "platform/db/Database.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/recovery/plate/RecupStaticoSect.h"

#include <QLoggingCategory>
#include <algorithm>

// Reads a maker's pack sides from the machine catalogue into lati_ and remembers in latiDitta_
// whose list it is. The side functions search that list; those that may run after a change of
// maker compare latiDitta_ with COSTRUTTORE first and read again. Choosing a side sets the
// section's largest side and recalculates, while a chosen exchanger's height is traced back to its
// two edge dimensions.
Q_DECLARE_LOGGING_CATEGORY(lcSelezioneStatico)

namespace zan {

namespace {
constexpr int kTestoMax = 255;
}

// A failed prepare or bind gives an empty list and a warning, so callers see a maker without
// sides.
std::vector<infoCfgRecuperoLato> CSelezioneStatico::LeggiLati(int ditta) {
    std::vector<infoCfgRecuperoLato> lati;
    const db::Database& macchine = theCatalogoSezioni().Macchine();
    db::Statement st = macchine.prepare(QStringLiteral(
        "SELECT IDLATIRECUPERI,TIPOREC,TAGLIA,LATO,LUNGHEZZA,LATO_BYPASS,LUNGHEZZA_BYPASS,DESCR,"
        "POSIZIONE FROM [RECUPERATORI_LATI] WHERE TIPOREC = ? ORDER BY POSIZIONE"));
    if (!st.isValid() || !st.bind(1, ditta)) {
        qCWarning(lcSelezioneStatico) << "plate exchanger: the sides of maker" << ditta << "cannot be read";
        return lati;
    }
    while (st.next()) {
        infoCfgRecuperoLato l;
        l.IDLATIRECUPERI = st.toInt(1);
        l.TIPOREC = st.toInt(2);
        l.TAGLIA = st.toText(3).left(kTestoMax);
        l.LATO = st.toInt(4);
        l.LUNGHEZZA = st.toInt(5);
        l.LATO_BYPASS = st.toInt(6);
        l.LUNGHEZZA_BYPASS = st.toInt(7);
        l.DESCR = st.toText(8).left(kTestoMax);
        l.POSIZIONE = st.toInt(9);
        lati.push_back(std::move(l));
    }
    return lati;
}

void CSelezioneStatico::CaricaElencoLati() {
    lati_ = LeggiLati(sezione_.COSTRUTTORE);
    // Set even when the read gave nothing: the list is not read again until the maker changes or
    // CaricaLati runs.
    latiDitta_ = sezione_.COSTRUTTORE;
}

void CSelezioneStatico::CaricaLati(bool /*reset*/) {
    CaricaElencoLati();
    sezione_.IdLatoScelto = CRecupStaticoSect::LatoPredefinito(sezione_.COSTRUTTORE);
}

// IdLatoScelto has two readings. With reset it is a size, as CaricaLati leaves it, so 600 matches
// a TAGLIA of " 600 "; otherwise it is a row's IDLATIRECUPERI. No match gives -1.
int CSelezioneStatico::IndiceLatoCombo(bool reset) const {
    const int predefinito = sezione_.IdLatoScelto;
    for (std::size_t i = 0; i < lati_.size(); ++i) {
        const infoCfgRecuperoLato& l = lati_[i];
        bool numero = false;
        const double taglia = l.TAGLIA.trimmed().toDouble(&numero);
        if (reset ? numero && taglia == predefinito : l.IDLATIRECUPERI == predefinito) return int(i);
    }
    return -1;
}

// The pointer leads into lati_ and dies when CaricaElencoLati replaces the list.
const infoCfgRecuperoLato* CSelezioneStatico::Lato(int idLato) const {
    const auto it = std::find_if(lati_.begin(), lati_.end(), [idLato](const infoCfgRecuperoLato& l) {
        return l.IDLATIRECUPERI == idLato;
    });
    return it == lati_.end() ? nullptr : &*it;
}

int CSelezioneStatico::IdLatoSceltoSezione() const {
    return sezione_.IdLatoScelto;
}

int CSelezioneStatico::LatoPerOpzioni(const infoCfgRecuperoLato& lato) const {
    return sezione_.GetValoreAccessorio(89) == 236 ? lato.LATO : lato.LATO_BYPASS;
}

void CSelezioneStatico::OnLatoScelto(int idLato) {
    CRecupStaticoSect& s = sezione_;
    Vista().ControlliASezione();
    s.IdLatoScelto = idLato;
    // Checked after the controls are copied, so the list fits the maker the section holds now;
    // LATOMAX must be set before OnCalcola.
    if (latiDitta_ != s.COSTRUTTORE) CaricaElencoLati();
    if (const infoCfgRecuperoLato* l = Lato(idLato))
        s.LATOMAX = LatoPerOpzioni(*l);
    else
        qCWarning(lcSelezioneStatico) << "plate exchanger: side" << idLato << "is not a side of maker"
                                      << s.COSTRUTTORE << "; the largest side stays" << s.LATOMAX;
    Vista().SezioneAControlli();
    OnCalcola();
    if (s.Offerta) s.Offerta->ResetPrezzo();
}

void CSelezioneStatico::TrovaLatoERI(int altezza) {
    CRecupStaticoSect& s = sezione_;
    s.DimensioneLato1 = s.DimensioneLato2 = 0;
    if (altezza <= 0 || s.COSTRUTTORE != 4) return;
    if (latiDitta_ != s.COSTRUTTORE) CaricaElencoLati();
    const bool senzaBypass = s.GetValoreAccessorio(89) == 236;
    for (const infoCfgRecuperoLato& l : lati_)
        if ((senzaBypass ? l.LATO : l.LATO_BYPASS) == altezza) {
            // The match may be on LATO_BYPASS, but the plain side is stored: LATO 600 with
            // LATO_BYPASS 700 and a height of 700 gives 600.
            s.DimensioneLato1 = l.LATO;
            s.DimensioneLato2 = l.LUNGHEZZA;
            return;
        }
}

} // namespace zan
