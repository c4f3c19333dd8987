/*
 * Sets up module records, packs panel positions into single integers and turns them back into wall
 * labels. Stored references pass through decoding and then bounds checks against the offer's
 * current modules before a label is made. The offer's methods also use the series profile size to
 * resize a module's frame and derive the internal height.
 */
#include "casing/ModuleRecords.h"

#include "offer/Offer.h"

namespace zan {

namespace {
constexpr int kPareti = 6;
constexpr int kComponentiStruttura = 100;
} // namespace

infoPannelliSezione::infoPannelliSezione() {
    Pareti.resize(kPareti);
    for (int i = 0; i < kPareti; ++i)
        Pareti[size_t(i)].NumeroParete = i + 1;
    ComponentiStruttura.resize(kComponentiStruttura);
}

void infoPannelliSezione::Reset() {
    *this = infoPannelliSezione();
}

infoPareteSezione* infoPannelliSezione::GetParete(int entry) {
    return entry >= 0 && entry < int(Pareti.size()) ? &Pareti[size_t(entry)] : nullptr;
}
const infoPareteSezione* infoPannelliSezione::GetParete(int entry) const {
    return entry >= 0 && entry < int(Pareti.size()) ? &Pareti[size_t(entry)] : nullptr;
}

int infoPannelliSezione::NumeroPannelli() const {
    int n = 0;
    for (int i = 0; i < kPareti; ++i)
        if (const infoPareteSezione* p = GetParete(i)) n += int(p->Sviluppi.size());
    return n;
}

bool infoPannelliSezione::Contiene(const CBaseSect* s) const {
    for (const CBaseSect* x : Sezioni)
        if (x == s) return true;
    return false;
}

int CodificaRiferimentoPannello(int modulo, int parete, int pannello) {
    // The module limit keeps the largest result, 2147482999, within a 32-bit int; wall and panel
    // limits keep their digits from running into the neighbouring field.
    if (modulo < 0 || modulo > 2147482 || parete < 0 || parete > 9 || pannello < 0 || pannello > 99)
        return -1;
    return modulo * 1000 + parete * 100 + pannello;
}

RiferimentoPannello DecodificaRiferimentoPannello(int riferimento) {
    if (riferimento < 0) return {};
    // For example, 12305 gives module 12, wall 3, panel 5.
    return {riferimento / 1000, riferimento % 1000 / 100, riferimento % 100};
}

QString EtichettaParete(int modulo, int parete) {
    return QStringLiteral("%1%2").arg(modulo + 1).arg(QChar(u'A' + parete));
}

// ---- Unit operations on the module records ---------------------------------------------

void COffer::SetTelaioModulo(infoPannelliSezione& m) const {
    // The interior gains what the two 40 mm profiles free up: a 50 mm series profile gives 2 * 50
    // - 80 = 20. The sizes grow in place, so each call on the same record adds this again.
    const double aumento = 2.0 * GetProfiloSerie(-1) - 80;
    m.ProfiloIniziale = m.ProfiloFinale = 40;
    m.Telaio = 1;
    m.OffsetTelaio = 40;
    m.SpessoreModulo = 1.0;
    m.BaseModulo += aumento;
    m.LunghezzaInterna += aumento;
    m.MatInternoModulo = 1.0;
    m.MatEsternoModulo = MatEsterno;
}

QString COffer::GetTestoPannello(const std::vector<int>& riferimenti, const QString& etichetta, int n) const {
    int conta = 0;
    for (int r : riferimenti) {
        const RiferimentoPannello p = DecodificaRiferimentoPannello(r);
        if (p.modulo < 0 || p.modulo >= int(Moduli.size())) continue;
        const infoPareteSezione* w = Moduli[size_t(p.modulo)].GetParete(p.parete);
        // References to walls or panels no longer present are skipped and do not advance the
        // count.
        if (!w || p.pannello >= int(w->Sviluppi.size())) continue;
        const QString testo = EtichettaParete(p.modulo, p.parete);
        if (!etichetta.isEmpty() && testo != etichetta) continue;
        ++conta;
        // n is 1-based among the matches, counting panels rather than distinct walls; -1 takes the
        // first match.
        if (n == -1 || conta == n) return testo;
    }
    return {};
}

double COffer::GetAltezzaInternaModulo() const {
    const int ultima = GetNumSezioni() > 0 ? GetNumSezioni() : 99;
    return double(GetAltezza(ultima)) + GetSpessorePareti(-1) - 2.0 * GetProfiloSerie(-1);
}

} // namespace zan
