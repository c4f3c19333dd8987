// The fan section: construction and defaults, machine change, validity,
// air flow and side, the standard fans of product line 2 and the values the
// unit's energy, ErP and Eurovent figures read.
#include "sections/fans/VentMandata.h"

#include "casing/EuroventCoefficients.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/db/Database.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"

namespace zan {

namespace {
// Title texts: the kind, a supply fan, a return fan.
constexpr int kTestoTitolo = 10400, kTestoMandata = 10403, kTestoRipresa = 10407;
} // namespace

QString infoFunzionamento::LeggiTesto(std::size_t offset, std::size_t capienza) const {
    if (offset + capienza > kDimensione) return {};
    const char* p = reinterpret_cast<const char*>(dati_.data() + offset);
    std::size_t n = 0;
    while (n < capienza && p[n] != '\0')
        ++n;
    return QString::fromLatin1(p, qsizetype(n));
}

void infoFunzionamento::ScriviTesto(std::size_t offset, std::size_t capienza, const QString& testo) {
    if (offset + capienza > kDimensione || capienza == 0) return;
    const QByteArray b = testo.toLatin1();
    const std::size_t n = std::min<std::size_t>(std::size_t(b.size()), capienza - 1);
    std::memset(dati_.data() + offset, 0, capienza);
    std::memcpy(dati_.data() + offset, b.constData(), n);
}

CVentMandata::CVentMandata() : CBaseSectGrid(SezVentilatore) {
    NomeFileGriglia = QStringLiteral("ventilatore.ogl");
    IdDescrizione = kTestoTitolo;
    const QString nome = theTextTable.Text(kTestoTitolo);
    if (!nome.trimmed().isEmpty()) NomeSezione = nome;
    PercLarghezzaSimbolo = 120;
    Lunghezza = 100;
    motore.Reset();
    inverter.Reset();
    sezionatore.Reset();
    serrandaPremente.B = -1;
    serrandaPremente.H = -1;
}

CVentMandata::~CVentMandata() = default;

bool CVentMandata::IsPlugFan() const {
    return GetValoreAccessorio(opzvent::GenereVentilatore) == opzvent::PlugFan;
}

// ---- Machine, air flow, validity -----------------------------------------------------

void CVentMandata::SetMacchina(int machineId) {
    AggiornaPortata();
    if (machineId == IdMacchinaDati && Valida) return;
    const bool caricando = Offerta && Offerta->InCaricamento;
    if (!caricando) rigaselezionata = -1;
    IdMacchinaDati = machineId;
    // Placed for the machine when the catalogue knows the kind (as every
    // base section counts itself valid for its machine).
    Valida = theCatalogoSezioni().GetCfgSezione(IdSezione) ? 1 : 0;
    AddTempi(-1);
    if (Offerta) Offerta->LoadLamierati(this, -1, true, QString(), nullptr);
    numDoppio = 0;
    if (!caricando) daRicalcolare = true;
}

void CVentMandata::AggiornaPortata() {
    if (Offerta) {
        portata = double(Offerta->GetPortata(Posizione));
        ripresa = Offerta->GetValoreMandataRipresa(5, Posizione) != 0;
    }
    // The base fields the unit's rules read of a fan: its side and its kind
    // (1 housed, 2 plug fan, 3 the B variant or a fan with its own motor).
    VentilatoreRipresa = ripresa ? 1 : 0;
    TipoVentilatore = GetTipoVentInfo();
    const int testo = ripresa ? kTestoRipresa : kTestoMandata;
    IdDescrizione = testo;
    const QString nome = theTextTable.Text(testo);
    if (!nome.trimmed().isEmpty()) NomeSezione = nome;
}

bool CVentMandata::IsValida() {
    if (!Valida) return false;
    if (!CheckVelocita(false)) return false;
    if (rigaselezionata == -1) return false;
    if (!motore.HasMotore()) return false;
    return !prezzoVentilatore.IsFailedPrice();
}

// ---- Standard fans (product line 2) ------------------------------------------------------

void CVentMandata::LoadModelliStd() {
    modelliStd.clear();
    int codice = 4;
    switch (ditta) {
    case 0:
        codice = 1;
        break;
    case 1:
        codice = 3;
        break;
    case 2:
        codice = 0;
        break;
    case 3:
        codice = 2;
        break;
    default:
        break;
    }
    const int macchina = Offerta ? Offerta->GetNumeroMacchina(Posizione) : -1;
    db::Statement st = theCatalogoSezioni().Macchine().prepare(QStringLiteral(
        "SELECT Descrizione, CodVent, CostruttoreVent, SerieVent, Serie, GIRIMIN, POTMOTORE, POLIMOTORE, "
        "NUMFAN, CODART FROM [VENTILATORI STD] WHERE IDMAcchina = ? AND CostruttoreVent = ? ORDER BY "
        "POTMOTORE"));
    if (!st.isValid() || !st.bind(1, macchina) || !st.bind(2, codice)) return;
    while (st.next()) {
        VentModelInfo m;
        m.Descrizione = st.toText(1);
        m.CodVent = st.toText(2);
        m.CostruttoreVent = st.toInt(3);
        m.SerieVent = st.toInt(4);
        m.Serie = st.toInt(5);
        m.GIRIMIN = st.toInt(6);
        m.POTMOTORE = st.toDouble(7);
        m.POLIMOTORE = st.toInt(8);
        m.NUMFAN = st.isNull(9) ? 1 : st.toInt(9);
        m.CODART = st.toText(10);
        modelliStd.push_back(m);
    }
    if (st.failed()) modelliStd.clear();
}

// ---- Values the unit reads ---------------------------------------------------------------

double CVentMandata::GetPotenzaAssorbita() const {
    return potenzaAssorbitaSistema > 0 ? potenzaAssorbitaSistema : potenzaAssorbita;
}

double CVentMandata::GetRendimentoVentilatore() const {
    return datiFunzionamento.RendimentoPlug();
}

bool CVentMandata::IsZiehlSerie2() const {
    return ditta == 3 && SERIEVENTILATORE == 2 && PMBLUE == 0;
}

bool CVentMandata::HasRendimentoSistema() const {
    if (ditta == 3 && PMBLUE != 0) return true;
    return IsZiehlSerie2();
}

double CVentMandata::GetNVent() const {
    return numDoppio == 0 ? 1 : 2;
}

int CVentMandata::GetCoeffEurovent(infoFunzionamento& record, int kind) const {
    infoCfgCoeffEurovent riga;
    if (!Offerta || !Offerta->GetCoeffEurovent(riga)) return 0;
    switch (kind) {
    case 0:
        return riga.ATT_ASP_VENT;
    case 1:
        return riga.ATT_MAN_VENT;
    case 39:
        return riga.ATT_EXTRAPANN_VENT;
    case -1:
        record.Setkwfunz(record.kwfunz() * riga.POT_VENT);
        record.Setkwmcal(record.kwmcal() * riga.POT_VENT);
        if (ditta != 0) record.SetPotenzaElettrica(record.PotenzaElettrica() * riga.POTASS_VENT);
        return 0;
    default:
        return 0;
    }
}

QString CVentMandata::GetAlimentazione() const {
    if (!motore.alimentazioneMotore.isEmpty()) return motore.alimentazioneMotore;
    if (ditta == 3) {
        QString t = QString::asprintf("%.0f/%.0f/%.0f", datiFunzionamento.TensioneNominale(),
                                      datiFunzionamento.Fasi(), datiFunzionamento.FrequenzaNominale());
        // The motor technology code the record carries ("EC", "AC").
        const QString tipo = datiFunzionamento.TelStd().trimmed();
        if (!tipo.isEmpty()) t += QLatin1Char(' ') + tipo;
        return t;
    }
    return QStringLiteral("400/3/50");
}

} // namespace zan
