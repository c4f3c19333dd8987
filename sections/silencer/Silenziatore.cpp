#include "sections/silencer/Silenziatore.h"

#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/db/Database.h"
#include "sections/framework/SectionCatalogue.h"

#include <QLoggingCategory>
#include <cmath>

namespace zan {

Q_LOGGING_CATEGORY(lcSilenziatore, "zan.silenziatore")

namespace {
constexpr int kOpzLunghezza = 83;
constexpr int kTestoLarghezzaInsufficiente = 20390;
constexpr int kTestoLunghezzaSenzaMisure = 20391;

bool uguale(const QString& a, const char* b) {
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}
} // namespace

CSilenziatore::CSilenziatore() : CBaseSectGrid(SezSilenziatore) {
    IdDescrizione = 10390;
    const QString nome = theTextTable.Text(10390);
    if (!nome.trimmed().isEmpty()) NomeSezione = nome;
    PercLarghezzaSimbolo = 40;
    Prezzi.resize(1);
    NomeFileGriglia = QStringLiteral("Silenziatore.ogl");
    // The rows of the default 750 mm splitters (key 205 in the catalogue:
    // 201 is another kind's row); line 2 has one row for every length.
    IdPerdite = GetLineaProdotto() == 2 ? 204 : 205;
    CaricaImmagine(QStringLiteral("sl.emf"));
}

// ---- Splitter layout ----------------------------------------------------------------------

int CSilenziatore::GetLarghezzaUtile() const {
    if (!Offerta) return 0;
    return Offerta->GetBaseEsterna(Posizione) - (Offerta->GetProfiloSerie(-1) == 40 ? 4 : 6);
}

bool CSilenziatore::CalcSetti() {
    if (GetLineaProdotto() == 2) return true;
    LargSetti = 200;
    NSetti = 0;
    AltSetti = 0;
    LargSetti1 = 100;
    const int W = GetLarghezzaUtile();
    for (;;) {
        DistanzaSetti = 100;
        NSetti = 0;
        if (LargSetti + 100 > 0) NSetti = short(std::trunc((W - 2 * LargSetti1 - 100) / (LargSetti + 100)));
        if (NSetti <= 0) break;
        DistanzaSetti = (W - 2 * LargSetti1 - NSetti * LargSetti) / (NSetti + 1);
        if (DistanzaSetti >= 80 && DistanzaSetti <= 130) break;
        if (LargSetti1 == 150) break;
        LargSetti1 = 150;
        LargSetti = 200;
    }
    // A width that holds no central splitter gives 0 (never a negative count).
    if (NSetti < 0) NSetti = 0;

    // The height: Alt1 + DIFFSIL down to a multiple of 50 mm, at most the outer height.
    if (Offerta) {
        const double H = Offerta->GetAlt1(Posizione) + DiffSil;
        AltSetti = RoundTo(H / 100, 0) * 100;
        const double frazione = H / 100 - std::floor(H / 100);
        if (frazione >= 0.5) AltSetti -= 50;
        const int esterna = Offerta->GetAltezzaEsterna(Posizione);
        if (AltSetti >= esterna) AltSetti = esterna;
    }

    // Two side splitters and one gap must fit the usable width.
    m_layoutValido = W >= 2 * LargSetti1 + DistanzaSetti && AltSetti > 0;
    if (!m_layoutValido) {
        qCWarning(lcSilenziatore) << "silencer at position" << Posizione << ": usable width" << W
                                  << "mm and height" << AltSetti << "mm hold no splitter pack";
        SetIdMessaggio(kTestoLarghezzaInsufficiente);
    } else if (IdMessaggio == kTestoLarghezzaInsufficiente) {
        // The layout fits now: its warning no longer holds.
        SetIdMessaggio(0);
    }
    return m_layoutValido;
}

NumeriLunghezzaSetti CSilenziatore::NumeriLunghezza(int valueId) const {
    NumeriLunghezzaSetti n;
    double l = 0, id = 0;
    bool trovato = false;
    const auto it = ValoriAccessori.constFind(valueId);
    if (it != ValoriAccessori.constEnd() && it->idAccessorio == kOpzLunghezza) {
        l = it->val1;
        id = it->val2;
        trovato = true;
    } else {
        for (const infoCatalogoAccessorio& r : theCatalogoSezioni().GetAccessori(SezSilenziatore))
            if (r.IDAccessorio == kOpzLunghezza && r.IDValAccessorio == valueId) {
                l = r.VAL1;
                id = r.VAL2;
                trovato = true;
                break;
            }
    }
    if (!trovato || !std::isfinite(l) || !std::isfinite(id)) return n;
    n.lunghezza = int(std::trunc(l));
    n.idAttenuazione = int(std::trunc(id));
    n.valido = n.lunghezza > 0 && n.idAttenuazione > 0;
    return n;
}

int CSilenziatore::ValoreLunghezza() const {
    const int v = GetValoreAccessorio(kOpzLunghezza);
    if (v >= 0) return v;
    for (const infoCatalogoAccessorio& r : theCatalogoSezioni().GetAccessori(SezSilenziatore))
        if (r.IDAccessorio == kOpzLunghezza && r.Default) return r.IDValAccessorio;
    return -1;
}

int CSilenziatore::CodiceLunghezza(bool zeroAltrimenti) const {
    switch (GetValoreAccessorio(kOpzLunghezza)) {
    case 224:
        return 750;
    case 225:
        return 900;
    case 226:
        return 1500;
    default:
        return zeroAltrimenti ? 0 : 750;
    }
}

bool CSilenziatore::ApplicaLunghezzaSetti(int valueId) {
    const NumeriLunghezzaSetti n = NumeriLunghezza(valueId);
    if (!n.valido) {
        qCWarning(lcSilenziatore) << "silencer at position" << Posizione << ": splitter length value"
                                  << valueId << "carries no length or attenuation id";
        SetIdMessaggio(kTestoLunghezzaSenzaMisure);
        return false;
    }
    IdPerdite = n.idAttenuazione;
    Lunghezza = n.lunghezza;
    return true;
}

// ---- Overrides ----------------------------------------------------------------------------

bool CSilenziatore::CanSplitModulo(double length, int level) {
    if (GetLineaProdotto() == 2) return CBaseSect::CanSplitModulo(length, level);
    CBaseSect* N = GetSezioneSuccessiva(1, false);
    const double limite = GetLunghezzaMaxModulo();
    if (N && COffer::IsUmidificatore(N)) {
        if (level != 10) return false;
        if (length > limite) return true;
    } else if (level < 10) {
        return CBaseSect::CanSplitModulo(length, level);
    }
    if (N && length > limite && GetValoreAccessorio(kOpzLunghezza) == 226) return true;
    return CBaseSect::CanSplitModulo(length, level);
}

void CSilenziatore::LoadAttenuazione(double, double) {
    CBaseSect::LoadAttenuazione(IdPerdite, 0);
}

void CSilenziatore::UpdateImmagine(int optionId, int valueId) {
    // Only a loaded splitter length is copied here. No repaint: the grid
    // calls this before it stores the value, so the unit view and the pane's
    // caption would show the old length; the page repaints once it has
    // copied the new one.
    if (optionId == kOpzLunghezza && Offerta && Offerta->InCaricamento) ApplicaLunghezzaSetti(valueId);
}

bool CSilenziatore::IsPesoValido() {
    return IsValida() && (TotaleLamiere != 0 || GetLineaProdotto() == 2);
}

void CSilenziatore::SetMacchina(int machineId) {
    if (machineId == m_macchinaApplicata && Valida) return;
    m_macchinaApplicata = machineId;
    IdMacchinaDati = machineId;
    if (Lamiere.empty() || GetLineaProdotto() == 2) {
        if (Offerta) Offerta->LoadLamierati(this, -1, true, QString(), nullptr);
        AddTempi(-1);
        const db::Database& macchine = theCatalogoSezioni().Macchine();
        if (GetLineaProdotto() == 2 && macchine.isOpen() && Offerta) {
            db::Statement st = macchine.prepare(
                QStringLiteral("SELECT altezza, distiniziale, numerosetti, largSetti, distanza FROM "
                               "[SEZIONE SILENZIATORI] WHERE NUMEROMACCHINA = ? ORDER BY IDSILENZIATORE"));
            if (st.isValid() && st.bind(1, Offerta->GetNumeroMacchina(99))) {
                while (st.next()) {
                    AltSetti = st.toDouble(1);
                    LargSetti1 = st.toDouble(2);
                    NSetti = short(st.toInt(3));
                    LargSetti = st.toDouble(4);
                    DistanzaSetti = st.toDouble(5);
                }
            }
            if (!st.isValid() || st.failed())
                qCWarning(lcSilenziatore)
                    << "silencer: the splitter packs of machine" << machineId << "cannot be read";
        }
    }
    Valida = 1;
    // The length field follows the chosen splitter length from the start, so
    // that the neighbours' rules never take a new silencer for one of length 0.
    if (const NumeriLunghezzaSetti n = NumeriLunghezza(ValoreLunghezza()); n.valido) Lunghezza = n.lunghezza;
    DiffSil = 0;
    const db::Database& macchine = theCatalogoSezioni().Macchine();
    if (macchine.isOpen()) {
        db::Statement st =
            macchine.prepare(QStringLiteral("SELECT DIFFSIL FROM MACCHINE WHERE IDMACCHINA = ?"));
        if (st.isValid() && st.bind(1, machineId) && st.next()) DiffSil = st.toInt(1);
    }
}

int CSilenziatore::GetLunghezza() {
    // 1. Custom lengths; 2. not valid.
    if (Offerta && Offerta->LunghezzeCustom) return int(LunghezzaCustom);
    if (!IsValida()) return -1;
    // The length field keeps the section's length, as every kind's does (the
    // formula variable LEN, the neighbours' rules and the exports read it).
    Lunghezza = CalcolaLunghezza();
    return Lunghezza;
}

int CSilenziatore::CalcolaLunghezza() {
    // 3. The splitter length of option 83.
    const NumeriLunghezzaSetti n = NumeriLunghezza(ValoreLunghezza());
    int L = n.lunghezza;
    if (GetLineaProdotto() == 2 || !Offerta) return L;
    // 4.
    L += 100;
    const int P = Offerta->GetProfiloSerie(-1);
    // 5. The upstream allowance.
    if (Posizione > 1) {
        CBaseSect* prima = GetSezionePrecedente(1, false);
        if (prima && prima->IdSezione != SezVentilatore && HasDivisionePannelli(1) != 0 &&
            (prima->HasDivisionePannelli(2) == 0 ||
             (prima->IdSezione == SezPlenumVuoto && prima->Lunghezza == 0)))
            L += P;
    }
    // 6. Nothing more before a junction.
    CBaseSect* N = GetSezioneSuccessiva(1, false);
    if (N && N->IdSezione == SezGiunzione) return L;
    // 7. On the fan's side of a horizontal unit, inside its run.
    if (FlagLivello != 0 && !Offerta->Verticale && !IsUltimaSezione()) {
        const bool miscelaVuotaFinale =
            N && N->IdSezione == SezCameraMiscela && N->Lunghezza == 0 && N->IsUltimaSezione();
        if (!N || !(miscelaVuotaFinale || IsFineModulo() || IsSezioneIsolata())) L += P;
    } else if (HasDivisionePannelli(2) != 0) {
        // 8.
        L += P;
    }
    return L;
}

bool CSilenziatore::IsValida() {
    if (!CBaseSectGrid::IsValida()) return false;
    // A splitter length without its numbers gives no length, drop or attenuation.
    if (!NumeriLunghezza(ValoreLunghezza()).valido) {
        SetIdMessaggio(kTestoLunghezzaSenzaMisure);
        return false;
    }
    if (IdMessaggio == kTestoLunghezzaSenzaMisure) SetIdMessaggio(0);
    return true;
}

double CSilenziatore::GetPerditaCarico(int mode) {
    return CBaseSectGrid::GetPerditaCarico(mode);
}

double CSilenziatore::GetVariabile(const QString& name) {
    if (uguale(name, "LSIL")) return GetLunghezza() - 100;
    if (uguale(name, "NSETTI")) return NSetti;
    if (uguale(name, "LARGSETTI")) return LargSetti;
    if (uguale(name, "LARGSETTI1")) return LargSetti1;
    if (uguale(name, "ALTSETTI")) return AltSetti;
    if (uguale(name, "TAMP"))
        return Offerta ? (Offerta->GetAltezzaEsterna(Posizione) - (AltSetti + 2)) * 0.5 : 0;
    return CBaseSectGrid::GetVariabile(name);
}

bool CSilenziatore::CalcManiglie(bool flag) {
    if (GetLineaProdotto() != 2) CalcSetti();
    return CBaseSectGrid::CalcManiglie(flag);
}

void CSilenziatore::GetDimensioniFiltro(double& base, double& altezza) {
    base = Offerta ? std::trunc(Offerta->GetBaseEsterna(Posizione) + 50 - 2 * LargSetti1) : 0;
    altezza = std::trunc(AltSetti);
}

} // namespace zan
