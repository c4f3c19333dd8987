// The rules of the size dialogs of the production-information form: start
// values, enabling, checks with their messages and questions, and what the
// objects take on OK (see DimDialoghi.h).
#include "production/DimDialoghi.h"

#include "casing/CasingRecords.h"
#include "casing/ModuleRecords.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/SectionTypes.h"
#include "sections/mixing/CamereMiscela.h"
#include "sections/recovery/RecuperatoreSect.h"
#include "sections/recovery/SerrandeSect.h"
#include "sections/silencer/Silenziatore.h"

#include <cmath>

namespace zan {

namespace dimdlg {

bool TestoMancante(int id) {
    const QString t = theTextTable.Text(id);
    return t.isEmpty() || t == QLatin1String(" ");
}

QString Testo(int id, const char* italiano) {
    return TestoMancante(id) ? QString::fromUtf8(italiano) : theTextTable.Text(id);
}

} // namespace dimdlg

using dimdlg::kRestaAperto;
using dimdlg::Testo;

// ---- module sizes --------------------------------------------------------------------

CDlgDimModuloModel::CDlgDimModuloModel(COffer& offerta, infoPannelliSezione& modulo)
    : m_offerta(offerta), m_modulo(modulo) {
    m_p = modulo.OffsetTelaio > 0 ? modulo.OffsetTelaio : double(offerta.GetProfiloSerie(-1));
    Base = modulo.BaseModulo + 2 * m_p;
    Altezza = modulo.AltezzaModulo;
    Lunghezza = modulo.LunghezzaInterna + 2 * m_p;
    PosX = modulo.PosX;
    PosY = modulo.PosY;
    PosZ = modulo.PosZ;
}

bool CDlgDimModuloModel::LunghezzaAbilitata() const {
    if (m_modulo.TipoModulo != 0) return true;
    const int vano = m_offerta.VanoTecnico != 0 ? m_offerta.GetNumModuliVanoTecnico() : 0;
    const int n = int(m_offerta.Moduli.size());
    for (int i = n - vano; i < n; ++i)
        if (&m_offerta.Moduli[size_t(i)] == &m_modulo) return true;
    return false;
}

QString CDlgDimModuloModel::Etichetta(int id) {
    switch (id) {
    case 910010:
        return Testo(id, "Dimensioni modulo");
    case 910056:
        return Testo(id, "Dimensioni esterne");
    case 44020:
        return Testo(id, "Base");
    case 44030:
        return Testo(id, "Altezza");
    case 44040:
        return Testo(id, "Annulla");
    case 910040:
        return Testo(id, "Lunghezza");
    case 910050:
        return Testo(id, "Posizione X");
    case 910055:
        if (theTextTable.Text(910057).trimmed().isEmpty())
            return Etichetta(910050).replace(QLatin1String(" X"), QLatin1String(" Y"));
        return Testo(id, "Posizione Y");
    case 910057:
        return Testo(id, "Posizione Z");
    case 155000:
        return Testo(id, "Profilo");
    case 26060:
        return Testo(id, "Spessore pannello");
    default:
        return theTextTable.Text(id);
    }
}

double CDlgDimModuloModel::AltezzaMax() const {
    // The unit's maximum module height: 2600 mm, 2400 mm in product line 2.
    return m_offerta.AltezzaMaxMonoblocco;
}
double CDlgDimModuloModel::LunghezzaMax() const {
    return m_offerta.LunghezzaMaxModulo;
}

bool CDlgDimModuloModel::ViolaLimiti() const {
    const bool alta = Altezza > AltezzaMax(), larga = Base > kBaseMax, lunga = Lunghezza > LunghezzaMax();
    return (alta && (larga || lunga)) || (!alta && larga && lunga) || Lunghezza <= 0;
}

void CDlgDimModuloModel::AdattaOmega(double p) const {
    const double altVecchia = m_modulo.AltezzaModulo - 2 * p, altNuova = Altezza - 2 * p;
    const double baseVecchia = m_modulo.BaseModulo, baseNuova = Base - 2 * p;
    for (int w = 0; w < 6 && w < int(m_modulo.Pareti.size()); ++w) {
        auto& omega = m_modulo.Pareti[size_t(w)].Omega;
        for (int k = 0; k < omega.GetSize(); ++k) {
            infoOmega& o = omega[k];
            if (!o.ORIZZONTALE) {
                const double fine = o.POSYOMEGA + o.LUNGHEZZA;
                if (w <= 3) {
                    if (fine >= altVecchia && fine != altNuova) o.LUNGHEZZA = altNuova - o.POSYOMEGA;
                } else if (fine >= baseVecchia && fine != baseNuova) {
                    o.LUNGHEZZA = baseNuova - o.POSYOMEGA;
                }
            } else if (w == 0 || w == 2) {
                const double fine = o.POSXOMEGA + o.LUNGHEZZA;
                if (fine == baseVecchia && fine != baseNuova) o.LUNGHEZZA = baseNuova - o.POSXOMEGA;
            }
        }
    }
}

namespace {

// A damper record's position code, width and height lists: the arrangement
// code and the two sizes of the opening's slot (across the carrying wall,
// along the section).
int& CodiceSerranda(infoSerranda& s) {
    return s.TIPOY;
}
std::vector<double>& LarghezzeSerranda(infoSerranda& s) {
    return s.DIMY;
}
std::vector<double>& AltezzeSerranda(infoSerranda& s) {
    return s.DIMX;
}

void AdattaSerrandaCamera(CCamereMiscela* camera, double baseVecchia, double baseNuova, double altVecchia,
                          double altNuova) {
    if (!camera) return;
    infoSerranda& s = camera->Serranda;
    const int codice = CodiceSerranda(s);
    auto& b = LarghezzeSerranda(s);
    auto& h = AltezzeSerranda(s);
    if (codice == 0 || b.empty() || h.empty()) return;
    if (codice != 3 && b.front() == baseVecchia) b.front() = baseNuova;
    if (codice == 3 && b.front() == altVecchia) b.front() = altNuova;
    if (codice == 2 && h.front() == altVecchia) h.front() = altNuova;
}

} // namespace

void CDlgDimModuloModel::AdattaSerrande(double p) const {
    const double altVecchia = m_modulo.AltezzaModulo - 2 * p, altNuova = Altezza - 2 * p;
    const double baseVecchia = m_modulo.BaseModulo, baseNuova = Base - 2 * p;
    for (CBaseSect* s : m_modulo.Sezioni) {
        if (!s) continue;
        const int tipo = s->IdSezione;
        if (tipo == SezCameraMiscela || tipo == SezCameraMiscela2 || tipo == SezCameraMiscela3) {
            auto* c = dynamic_cast<CCamereMiscela*>(s);
            if (!c) continue;
            AdattaSerrandaCamera(c, baseVecchia, baseNuova, altVecchia, altNuova);
            if (tipo == SezCameraMiscela2 || tipo == SezCameraMiscela3)
                AdattaSerrandaCamera(c->Camera2.get(), baseVecchia, baseNuova, altVecchia, altNuova);
            if (tipo == SezCameraMiscela3)
                AdattaSerrandaCamera(c->Camera3.get(), baseVecchia, baseNuova, altVecchia, altNuova);
        } else if (tipo == SezRecuperatoreStatico || tipo == SezRecuperatoreRotativo) {
            auto* r = dynamic_cast<CRecuperatoreSect*>(s);
            if (!r) continue;
            for (int n = 1; n <= 3; ++n) {
                CSerrandeSect* d = r->Serrande.Serranda(n);
                if (!d || d->CodicePosizione <= 0 || d->CodicePosizione == 3) continue;
                // Like the boxes' dampers, one without a width or a height entry stays.
                auto& b = LarghezzeSerranda(d->Serranda);
                if (b.empty() || AltezzeSerranda(d->Serranda).empty()) continue;
                if (b.front() == baseVecchia) b.front() = baseNuova;
            }
        }
    }
}

int CDlgDimModuloModel::OnOK() {
    if (Base <= 0 || Altezza <= 0) {
        MessageBox(Testo(910020, "Base e altezza devono essere maggiori di zero."));
        return kRestaAperto;
    }
    if (ViolaLimiti()) {
        if (dimdlg::TestoMancante(910031)) {
            MessageBox(Testo(910030, "Le dimensioni del modulo superano i limiti di trasporto!"));
            return kRestaAperto;
        }
        const QString domanda = theTextTable.Text(910031);
        if (MessageBox(domanda, domanda, MsgButtons::YesNo, MsgIcon::Question) != IDYES) return kRestaAperto;
    }
    const double p = m_p;
    AdattaOmega(p);
    AdattaSerrande(p);
    m_modulo.BaseModulo = Base - 2 * p;
    m_modulo.AltezzaModulo = Altezza;
    m_modulo.PosX = PosX;
    m_modulo.PosY = PosY;
    m_modulo.PosZ = PosZ;
    m_modulo.LunghezzaInterna = Lunghezza - 2 * p;
    return IDOK;
}

// ---- the unit's outer sizes ----------------------------------------------------------

CDlgSetDimZanModel::CDlgSetDimZanModel(COffer& offerta) : m_offerta(offerta) {
    BaseMandata = AUnitaOfferta(offerta.GetBaseConPareti(99));
    AltezzaMandata = AUnitaOfferta(offerta.GetAltezzaConPareti(99));
    if (HaRipresa()) {
        AltezzaRipresa = AUnitaOfferta(offerta.GetAltezzaConPareti(-1));
        BaseRipresa = BaseMandata;
    }
}

bool CDlgSetDimZanModel::HaRipresa() const {
    return m_offerta.PosRipresa != -1;
}

double CDlgSetDimZanModel::AUnitaOfferta(double mm) const {
    if (!(mm > 0)) return mm;
    QString t;
    double out = 0;
    int dec = 0;
    COffer::ConvertiUnitaMisura(t, m_offerta.UnitaLunghezza, 88, mm, out, dec);
    return out;
}

double CDlgSetDimZanModel::DaUnitaOfferta(double valore) const {
    if (!(valore > 0)) return valore;
    QString t;
    double out = 0;
    int dec = 0;
    COffer::ConvertiUnitaMisura(t, 88, m_offerta.UnitaLunghezza, valore, out, dec);
    return out;
}

QString CDlgSetDimZanModel::TestoUnita() const {
    QString t;
    double f = 1, o = 0;
    int d = 0;
    COffer::GetUnitaMisura(t, m_offerta.UnitaLunghezza, f, d, o);
    return t;
}

void CDlgSetDimZanModel::OnBaseMandataCambiata(double valore) {
    BaseMandata = valore;
    BaseRipresa = valore;
}

bool CDlgSetDimZanModel::SezioniEntrano() const {
    COffer& o = m_offerta;
    const auto base = o.Base;
    const auto altezza = o.Altezza;
    const auto baseRip = o.Baserip;
    const auto altezzaRip = o.AltezzaRip;
    const unsigned char forzate = o.DimensioniForzate;
    o.SetBaseConPareti(BaseMandata);
    o.SetAltezzaConPareti(AltezzaMandata);
    if (HaRipresa()) {
        o.SetBaseRipConPareti(BaseRipresa);
        o.SetAltezzaRipConPareti(AltezzaRipresa);
    }
    o.DimensioniForzate = 1;
    bool entrano = true;
    for (int i = 0; i < o.GetNumSezioni() && entrano; ++i) {
        CBaseSect* s = o.GetSezione(i);
        if (!s) continue;
        if (o.GetBase1(99) + s->GetAttributoMaxBatterie() > o.GetBaseDouble(99) ||
            o.GetAlt1(99) + s->GetPercentualeExtra() > o.GetAltezzaDouble(99))
            entrano = false;
    }
    o.Base = base;
    o.Altezza = altezza;
    o.Baserip = baseRip;
    o.AltezzaRip = altezzaRip;
    o.DimensioniForzate = forzate;
    return entrano;
}

int CDlgSetDimZanModel::OnOK() {
    BaseMandata = DaUnitaOfferta(BaseMandata);
    AltezzaMandata = DaUnitaOfferta(AltezzaMandata);
    BaseRipresa = DaUnitaOfferta(BaseRipresa);
    AltezzaRipresa = DaUnitaOfferta(AltezzaRipresa);
    if (HaRipresa()) {
        BaseRipresa = BaseMandata;
        AltezzaRipresa = AltezzaMandata;
    }
    if (SezioniEntrano()) return IDOK;
    const QString titolo = Testo(143130, "Dimensioni unit\u00e0");
    const QString testo = Testo(143132, "Check the Zan size.");
    int esito = kRestaAperto;
    if (testo.indexOf(QLatin1Char('?'), 1) > 0) {
        if (MessageBox(testo, titolo, MsgButtons::YesNo, MsgIcon::Question) == IDYES) esito = IDOK;
    } else {
        MessageBox(testo, titolo, MsgButtons::Ok, MsgIcon::Warning);
    }
    if (esito != IDOK) {
        // The dialog stays open with the values as the user typed them.
        BaseMandata = AUnitaOfferta(BaseMandata);
        AltezzaMandata = AUnitaOfferta(AltezzaMandata);
        BaseRipresa = AUnitaOfferta(BaseRipresa);
        AltezzaRipresa = AUnitaOfferta(AltezzaRipresa);
    }
    return esito;
}

// ---- silencer splitters --------------------------------------------------------------

double DistanzaSettiPerLarghezza(double larghezzaUtile, double laterale, int numero, double larghezza) {
    return RoundTo((larghezzaUtile - 2 * laterale - numero * larghezza) / (numero + 1), 2);
}

double IngombroSetti(int numero, double larghezza, double laterale, double distanza) {
    return RoundTo(numero * larghezza + 2 * laterale + (numero + 1) * distanza, 2);
}

QString TestoDistanza(double distanza) {
    // Cut toward zero at two decimals; the small bias keeps 125.1 (stored as
    // 125.0999...) at 125.10.
    const double cento = std::trunc(distanza * 100 + (distanza < 0 ? -1e-7 : 1e-7)) / 100;
    return QString::number(cento, 'f', 2);
}

CDlgDimSilenziatoreModel::CDlgDimSilenziatoreModel(CSilenziatore& silenziatore)
    : m_silenziatore(silenziatore) {
    AltezzaSetti = silenziatore.GetAltSetti();
    DistanzaSetti = silenziatore.GetDistanzaSetti();
    LarghezzaSetti = silenziatore.GetLargSetti(false);
    LarghezzaLaterale = silenziatore.GetLargSetti(true);
    NumeroSetti = silenziatore.GetNSetti();
    LarghezzaUtile = silenziatore.GetLarghezzaUtile();
    AltezzaUnita =
        silenziatore.Offerta ? silenziatore.Offerta->GetAltezzaDouble(silenziatore.GetPosizione()) : 0;
}

const std::array<int, 3>& CDlgDimSilenziatoreModel::LarghezzeSetti() {
    static const std::array<int, 3> l{100, 150, 200};
    return l;
}

bool CDlgDimSilenziatoreModel::RicalcolaDistanza() {
    const double d =
        DistanzaSettiPerLarghezza(LarghezzaUtile, LarghezzaLaterale, NumeroSetti, LarghezzaSetti);
    if (d <= 0) {
        MessageBox(Testo(800100, "Valori non validi: controllare le dimensioni."));
        return false;
    }
    DistanzaSetti = d;
    return true;
}

void CDlgDimSilenziatoreModel::OnLarghezza(double larghezza, bool laterale) {
    (laterale ? LarghezzaLaterale : LarghezzaSetti) = larghezza;
    RicalcolaDistanza();
}

void CDlgDimSilenziatoreModel::OnNumero(int numero, bool vuoto) {
    if (vuoto) {
        NumeroSetti = 0;
        return;
    }
    NumeroSetti = short(numero);
    if (numero > 0) RicalcolaDistanza();
}

int CDlgDimSilenziatoreModel::OnOK() {
    const double totale = IngombroSetti(NumeroSetti, LarghezzaSetti, LarghezzaLaterale, DistanzaSetti);
    // The gap is kept to two decimals, so a layout the dialog computed may
    // exceed the width by up to half a hundredth per gap: that much is let through.
    const double arrotondamento = (NumeroSetti + 1) * 0.005 + 1e-9;
    if (AltezzaSetti > AltezzaUnita || AltezzaSetti <= 0 || NumeroSetti <= 0 || DistanzaSetti <= 0 ||
        totale > LarghezzaUtile + arrotondamento) {
        MessageBox(Testo(800100, "Valori non validi: controllare le dimensioni."));
        return kRestaAperto;
    }
    m_silenziatore.SetAltSetti(AltezzaSetti);
    m_silenziatore.SetDistanzaSetti(DistanzaSetti);
    m_silenziatore.SetLargSetti(LarghezzaSetti, false);
    m_silenziatore.SetLargSetti(LarghezzaLaterale, true);
    m_silenziatore.SetNSetti(NumeroSetti);
    return IDOK;
}

// ---- fan production settings ---------------------------------------------------------

CDlgVentilatoreModel::CDlgVentilatoreModel(CVentMandata* ventilatore) : m_ventilatore(ventilatore) {
    if (!ventilatore) return;
    LunghezzaDiaframma = ventilatore->lunghezzaDiaframma;
    SpostamentoY = ventilatore->spostamentoYPianta;
    AltezzaProfilo1 = ventilatore->altezzaProfilo1Intera;
    AltezzaProfilo2 = ventilatore->altezzaProfilo2Intera;
    DivisioneStd = ventilatore->divisioneStd != 0;
    ventilatore->GetAltezzeProfiloPannello(AltezzePannello);
    ventilatore->GetAltezzeProfiloVentilatore(AltezzeVentilatore);
}

bool CDlgVentilatoreModel::RigaProfiloVentilatoreVisibile() const {
    if (!m_ventilatore) return true;
    return !(m_ventilatore->tipoVentSel == 3 || m_ventilatore->ditta == 3 || m_ventilatore->ditta == 4);
}

int CDlgVentilatoreModel::IndiceCorrente(const std::vector<int>& lista, int valore) {
    if (lista.empty()) return -1;
    for (size_t i = 0; i < lista.size(); ++i)
        if (lista[i] == valore) return int(i);
    return 0;
}

int CDlgVentilatoreModel::OnOK() {
    if (!m_ventilatore) return IDOK;
    if (LunghezzaDiaframma < 0) {
        MessageBox(Testo(800100, "Valori non validi: controllare le dimensioni."));
        return kRestaAperto;
    }
    CVentMandata& v = *m_ventilatore;
    Cambiato = LunghezzaDiaframma != v.lunghezzaDiaframma || SpostamentoY != v.spostamentoYPianta ||
               DivisioneStd != (v.divisioneStd != 0) || AltezzaProfilo1 != v.altezzaProfilo1Intera ||
               AltezzaProfilo2 != v.altezzaProfilo2Intera;
    v.spostamentoYPianta = SpostamentoY;
    v.lunghezzaDiaframma = LunghezzaDiaframma;
    v.altezzaProfilo1 = AltezzaProfilo1;
    v.altezzaProfilo2 = AltezzaProfilo2;
    v.divisioneStd = DivisioneStd ? 1 : 0;
    const int valore = v.GetValoreProfiloPannello(int(AltezzaProfilo1));
    v.valoreProfilo = valore > 0 ? valore : -1;
    return IDOK;
}

} // namespace zan
