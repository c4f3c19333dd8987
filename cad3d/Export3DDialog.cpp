#include "cad3d/Export3DDialog.h"

#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"

#include <QDir>

namespace zan::cad3d {

namespace {

const QString kSezione = QStringLiteral("PATH");
const QString kPathInventor = QStringLiteral("PathInventor");

// The profile value that holds an engine's library folder (empty: the engine keeps none).
QString ValoreCartella(int motore) {
    switch (motore) {
    case 0:
        return kPathInventor;
    case 2:
        return QStringLiteral("Pathsolidworks");
    case 3:
        return QStringLiteral("Pathsolidedge");
    default:
        return {};
    }
}

// A text's "%d" and "%s" filled with the values, in order; a value without
// its place goes after the text.
QString Riempi(QString testo, const QStringList& valori) {
    int da = 0;
    for (const QString& v : valori) {
        int i = da;
        while ((i = testo.indexOf(QLatin1Char('%'), i)) >= 0 && i + 1 < testo.size() &&
               testo[i + 1] != u'd' && testo[i + 1] != u's')
            ++i;
        if (i < 0 || i + 1 >= testo.size()) {
            testo += QLatin1Char(' ') + v;
            da = int(testo.size());
            continue;
        }
        testo.replace(i, 2, v);
        da = i + int(v.size());
    }
    return testo;
}

// The wait cursor for the time of a build.
class Attesa {
public:
    explicit Attesa(const std::function<void(bool)>& f) : m_f(f) {
        if (m_f) m_f(true);
    }
    ~Attesa() {
        if (m_f) m_f(false);
    }
    Attesa(const Attesa&) = delete;
    Attesa& operator=(const Attesa&) = delete;

private:
    const std::function<void(bool)>& m_f;
};

} // namespace

const std::array<ControlloModello3D, 23> kControlli3D = {{
    {kMotoreEtichetta, 107010, "Solid model engine", 13, 11, 91, 10},
    {kMotore, 0, "", 118, 10, 130, 13},
    {kLibreriaEtichetta, 0, "Library folder", 13, 29, 91, 10},
    {kLibreria, 0, "", 118, 25, 237, 14},
    {kModuliEtichetta, 107020, "Unit modules", 13, 51, 91, 10},
    {kModuli, 0, "", 118, 49, 130, 13},
    {kOpzioniTitolo, 107140, "Opzioni di creazione modello", 13, 66, 91, 10},
    {kSemplificati, 107030, "Usa modelli semplificati", 23, 78, 107, 10},
    {kAssemblaOmega, 107040, "Assembla Omega", 23, 90, 107, 10},
    {kAssemblaPannelli, 107050, "Assembla pannelli", 23, 103, 107, 10},
    {kAssemblaComponenti, 107060, "Assembla componenti", 23, 116, 107, 10},
    {kAssemblaLamiere, 107070, "Assembla lamiere", 23, 129, 107, 10},
    {kAssemblaBasamento, 107080, "Assembla basamento", 23, 142, 107, 10},
    {kLavorazioniProfili, 107090, "Crea lavorazioni su profili_", 158, 89, 115, 10},
    {kLavorazioniPannelli, 107100, "Crea lavorazioni su pannelli", 158, 104, 115, 10},
    {kLavorazioniLamiere, 107110, "Crea lavorazioni su lamiere", 158, 129, 115, 10},
    {kAggiuntiveTitolo, 107150, "Opzioni aggiuntive", 13, 155, 91, 10},
    {kFamigliaRevit, 107160, "Create a REVIT family", 23, 167, 107, 10},
    {kEsportaStep, 0, "Export STEP file", 158, 167, 107, 10},
    {kCrea, 107120, "Crea modello solido", 90, 183, 118, 14},
    {kChiudi, 107130, "Chiudi", 215, 183, 50, 14},
    {0, 0, "", 6, 7, 353, 174},
    {0, 0, "", 6, 7, 353, 39},
}};

CExport3DModel::CExport3DModel(Host host) : m_host(std::move(host)) {}

QString CExport3DModel::Testo(int numero, const char* predefinito) {
    const QString fallback = QString::fromUtf8(predefinito);
    return numero > 0 ? theTextTable.TextOr(numero, fallback) : fallback;
}

QString CExport3DModel::TestoControllo(int id) {
    for (const ControlloModello3D& c : kControlli3D)
        if (c.id == id && id != 0) return Testo(c.testo, c.predefinito);
    return {};
}

bool& CExport3DModel::Casella(int id) {
    for (auto& [numero, valore] : caselle)
        if (numero == id) return valore;
    static bool nessuna = false;
    nessuna = false;
    return nessuna;
}

bool CExport3DModel::Casella(int id) const {
    for (const auto& [numero, valore] : caselle)
        if (numero == id) return valore;
    return false;
}

void CExport3DModel::OnInitDialog() {
    // The module list: the whole unit first (never translated), then the
    // transport modules; the technical compartment's are the last ones.
    moduli = {QStringLiteral("Complete unit")};
    if (m_offerta) {
        const int n = int(m_offerta->Moduli.size());
        const int vano = m_offerta->VanoTecnico != 0 ? m_offerta->GetNumModuliVanoTecnico() : 0;
        const QString parola = theTextTable.TextOr(110115, QStringLiteral("Modulo"));
        for (int i = 0; i < n; ++i) {
            QString voce = QStringLiteral("%1 %2").arg(parola).arg(i + 1);
            if (i >= n - vano) voce += QStringLiteral(" (VT)");
            moduli << voce;
        }
    }
    modulo = 0;
    // The offer's CAD kind picks the engine; a kind outside the list selects none.
    const int tipo = m_offerta ? m_offerta->TipoCad : 0;
    motore = tipo >= 0 && tipo < int(kMotori.size()) ? tipo : -1;
    OnMotoreCambiato(motore);
    for (auto& [numero, valore] : caselle)
        valore = numero == kSemplificati;
}

void CExport3DModel::OnMotoreCambiato(int nuovo) {
    motore = nuovo;
    const QString valore = ValoreCartella(nuovo);
    if (valore.isEmpty()) return; // "Creo" or no engine: nothing changes
    libreria = m_host.profilo ? m_host.profilo->GetProfileString(kSezione, valore) : QString();
    // No folder stored yet for the engine that builds: the box shows the
    // installation's library, the folder its build would take anyway, so
    // that a first build needs no browsing.
    if (nuovo == 0 && libreria.isEmpty()) libreria = m_host.libreriaPredefinita;
}

QString CExport3DModel::ConSeparatore(const QString& cartella) {
    if (cartella.endsWith(QLatin1Char('/')) || cartella.endsWith(QLatin1Char('\\'))) return cartella;
    return cartella + QLatin1Char('/');
}

QString CExport3DModel::Resoconto(const BuildReport& r, bool basamento) {
    QStringList righe;
    righe << Riempi(Testo(107170, "Modello 3D: %d parti e %d assiemi salvati."),
                    {QString::number(r.parts), QString::number(r.assemblies)});
    if (!r.unitAssembly.isEmpty())
        righe << Riempi(Testo(107180, "Assieme dell'unità: %s"), {QDir::toNativeSeparators(r.unitAssembly)});
    QStringList note = r.notes;
    // The build makes no base frame: the modules it collects carry no sheet-metal parts.
    if (basamento) note << Testo(107200, "Il basamento non è stato creato: i moduli non hanno lamiere.");
    if (!note.isEmpty()) {
        righe << QString() << Testo(107190, "Note:");
        righe << note;
    }
    return righe.join(QLatin1Char('\n'));
}

bool CExport3DModel::OnCrea() {
    m_esportatore.reset();
    if (libreria.isEmpty()) return false;
    // Only the first engine builds.
    if (motore != 0 || !m_host.fabbrica) return false;
    m_esportatore = m_host.fabbrica();
    if (!m_esportatore) return false;
    if (m_host.profilo) m_host.profilo->WriteProfileString(kSezione, kPathInventor, libreria);
    // Connect reports its own failures.
    if (m_esportatore->Connect(m_host.profilo) != 0) {
        m_esportatore.reset();
        return false;
    }
    Impostazioni3D s;
    s.assemblaLamiere = Casella(kAssemblaLamiere);
    s.assemblaComponenti = Casella(kAssemblaComponenti);
    s.usaModelliSemplificati = Casella(kSemplificati);
    s.assemblaPannelli = Casella(kAssemblaPannelli);
    s.assemblaOmega = Casella(kAssemblaOmega);
    s.lavorazioniLamiere = Casella(kLavorazioniLamiere);
    s.lavorazioniPannelli = Casella(kLavorazioniPannelli);
    s.lavorazioniProfili = Casella(kLavorazioniProfili);
    s.assemblaBasamento = Casella(kAssemblaBasamento);
    s.moduloSelezionato = short(modulo - 1);
    // The folder as the profile now holds it; the installation's when it holds none.
    QString cartella = m_host.profilo ? m_host.profilo->GetProfileString(kSezione, kPathInventor) : QString();
    if (cartella.isEmpty()) cartella = m_host.libreriaPredefinita;
    s.libreria = ConSeparatore(cartella);
    s.progetto = QDir::currentPath() + QStringLiteral("/INVENTOR");

    BuildReport report;
    {
        const Attesa attesa(m_host.attesa);
        report = m_esportatore->Costruisci(m_offerta, s);
    }
    m_esportatore.reset();

    m_resoconto = Resoconto(report, s.assemblaBasamento);
    MessageBox(m_resoconto, Testo(kTestoTitolo, kTitoloPredefinito));
    return true;
}

} // namespace zan::cad3d
