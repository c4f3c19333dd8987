#include "production/EsportaLamiere.h"

#include "casing/PanelRecords.h"
#include "foundation/text/Language.h"
#include "foundation/util/FileSystem.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/office/WorkbookLayout.h"
#include "platform/office/Worksheet.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"
#include "production/DisegnoProduzione.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

namespace zan {

namespace {

constexpr int kSezioneGiunzione = SezGiunzione;

// The folders of the profile and the offer are written with "\": this
// system's paths take "/". A folder ends with "/".
QString Cartella(QString path) {
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
    return path;
}

int Basso(long dati) {
    return int(dati & 0xFFFF);
}
int Alto(long dati) {
    return int((dati >> 16) & 0xFFFF);
}

// Counts the messages told while it is installed and passes them on: a
// part whose drawing told something (no code, too few values, no CAD
// engine) is not saved, since the drawing still holds the previous part.
class Spia : public Notifier {
public:
    explicit Spia(Notifier* avanti) : avanti_(avanti) {}
    int show(const Message& m) override {
        ++contati;
        return avanti_ ? avanti_->show(m) : IDOK;
    }
    int contati = 0;
    Notifier* avanti_;
};

class SpiaInstallata {
public:
    SpiaInstallata() {
        auto spia = std::make_unique<Spia>(nullptr);
        spia_ = spia.get();
        precedente_ = setNotifier(std::move(spia));
        spia_->avanti_ = precedente_.get();
    }
    ~SpiaInstallata() {
        if (precedente_)
            setNotifier(std::move(precedente_));
        else
            setNotifier(nullptr);
    }
    int Contati() const { return spia_->contati; }

private:
    Spia* spia_ = nullptr;
    std::unique_ptr<Notifier> precedente_;
};

void Errore(EsitoEsportazioneLamiere& esito, const QString& testo, const QString& titolo = {}) {
    esito.errori << testo;
    MessageBox(testo, titolo, MsgButtons::Ok, MsgIcon::Error);
}

// The unit's export folder under the base folder, made when missing; empty
// (and the folder reported) when it cannot be made. Nothing is then written
// anywhere else.
QString CartellaUnita(COffer& o, const QString& base, EsitoEsportazioneLamiere& esito) {
    const QString nome = NomeCartellaLamiereUnita(o);
    const QString cartella = QDir::cleanPath(Cartella(base) + nome);
    if (base.trimmed().isEmpty() || !QDir().mkpath(cartella) || !QFileInfo(cartella).isDir()) {
        Errore(esito, QStringLiteral("The folder %1 cannot be made: nothing was exported.")
                          .arg(QDir::toNativeSeparators(cartella)));
        return {};
    }
    return cartella + QLatin1Char('/');
}

// A file name that stays in its folder: not empty, no separator, not "." or "..".
bool NomeFileValido(const QString& nome) {
    if (nome.trimmed().isEmpty() || nome == QLatin1String(".") || nome == QLatin1String("..")) return false;
    if (nome.contains(QLatin1Char('/')) || nome.contains(QLatin1Char('\\'))) return false;
    for (const QChar c : nome)
        if (c.unicode() < 0x20) return false;
    return true;
}

struct Passo {
    const VoceLamiera* voce = nullptr;
    std::vector<const VoceLamiera*> antenati; // parent first
    bool passatiModuli = false;               // the modules root or a module-parts header was passed
    int intestazioni = 0;                     // module-parts headers passed so far
};

bool IntestazioneParteModulo(const VoceLamiera& v) {
    return v.dati >= 13000 && v.dati <= 13500 && !v.figli.empty();
}

// Every item of the tree in tree order, with its ancestors and the state
// of its top-level branch when it was reached.
std::vector<Passo> Cammino(const AlberoLamiere& albero) {
    std::vector<Passo> passi;
    int intestazioni = 0;
    for (const VoceLamiera& radice : albero.radici) {
        bool passati = false;
        std::vector<const VoceLamiera*> antenati;
        std::function<void(const VoceLamiera&)> visita = [&](const VoceLamiera& v) {
            if (v.dati == datiLamiera::RadiceModuli) passati = true;
            if (IntestazioneParteModulo(v)) {
                passati = true;
                ++intestazioni;
            }
            passi.push_back({&v, antenati, passati, intestazioni});
            antenati.insert(antenati.begin(), &v);
            for (const VoceLamiera& f : v.figli)
                visita(f);
            antenati.erase(antenati.begin());
        };
        visita(radice);
    }
    return passi;
}

// Whether the DXF export writes this item, and whether it is a module part.
bool DaEsportare(const Passo& p, bool& parteModulo) {
    parteModulo = false;
    if (p.antenati.empty()) return false;
    const VoceLamiera& v = *p.voce;
    const long genitore = p.antenati.front()->dati;
    if (genitore < 1000 && v.dati != datiLamiera::Faccia && v.dati != datiLamiera::IntestazioneLavorazioni &&
        !p.passatiModuli)
        return true;
    if (genitore == datiLamiera::RadiceParteUnita) return true;
    // The header itself carries 13000 too: only its parts (leaves) are written.
    if (p.passatiModuli && v.dati >= 13000 && v.dati <= 13500 && v.figli.empty()) {
        parteModulo = true;
        return true;
    }
    return false;
}

const CQuotaLamiera* ParteSezione(COffer& o, long dati) {
    CBaseSect* s = o.GetSezione(Alto(dati));
    const int j = Basso(dati);
    if (!s || j < 0 || j >= int(s->Lamiere.size())) return nullptr;
    return &s->Lamiere[size_t(j)];
}

// "%s" of a language text filled with the value, or the value after it.
QString ConValore(const QString& testo, const QString& valore) {
    if (testo.contains(QLatin1String("%s"))) return QString(testo).replace(QLatin1String("%s"), valore);
    return testo + QLatin1Char(' ') + valore;
}

QString N2(double x) {
    return FormatNumber(x, 2);
}

} // namespace

QString NomeCartellaLamiereUnita(COffer& o) {
    QString nome = QStringLiteral("%1-%2-Off%3%4-%5-%6")
                       .arg(o.ANNO)
                       .arg(o.CLIENTE)
                       .arg(o.ANNO)
                       .arg(int(o.PROGR), 4, 10, QLatin1Char('0'))
                       .arg(o.RIFERIMENTO)
                       .arg(o.IDOfferRighe);
    o.CleanNomeFile(nome);
    return nome;
}

QString CartellaBaseLamiere(COffer& o, Profile* profile) {
    const QString profilo =
        profile ? profile->GetProfileString(QStringLiteral("Path"), QStringLiteral("DWGLAMPATH")) : QString();
    if (!profilo.trimmed().isEmpty()) return Cartella(profilo);
    const IImpostazioniOfferta* imp = o.Impostazioni();
    const bool conDocumenti = imp && !imp->Cartella(QStringLiteral("DocPath"), QString()).trimmed().isEmpty();
    return Cartella(conDocumenti ? o.GetPathDwgDoc() : o.GetPathDwg(2));
}

EsitoEsportazioneLamiere EsportaDxfLamiere(COffer& o, CDisegnoProduzione& disegno,
                                           const AlberoLamiere& albero, int scheda,
                                           const QString& cartellaBase, const AvanzamentoLamiere& avanzamento,
                                           const SelezioneLamiera& seleziona) {
    EsitoEsportazioneLamiere esito;
    const QString cartella = CartellaUnita(o, cartellaBase, esito);
    if (cartella.isEmpty()) return esito;
    const SelezioneLamiera scegli = seleziona ? seleziona : SelezioneLamiera(SelezionaVoceLamiera);

    if (disegno.m_nDisegnoEsportato == -1) disegno.m_nDisegnoEsportato = 0;
    const std::vector<Passo> passi = Cammino(albero);
    int passati = 0, pannelli = 0;
    QSet<QString> usati; // the names written, in lower case
    for (const Passo& p : passi) {
        if (avanzamento) avanzamento(++passati, albero.conteggio);
        bool parteModulo = false;
        if (!DaEsportare(p, parteModulo)) continue;
        const VoceLamiera& v = *p.voce;
        QString nome;
        if (scheda == 1 && p.antenati.size() >= 2 && p.antenati[1]->dati == datiLamiera::RadicePannelli) {
            // A panel skin: named from the panel's overall size.
            const long indice = p.antenati.front()->dati;
            if (indice < 0 || indice >= long(o.Pannelli.size())) {
                Errore(esito, QStringLiteral("The panel of %1 is not in the panel list: it was not exported.")
                                  .arg(v.testo));
                continue;
            }
            const PannelliDim& pannello = o.Pannelli[size_t(indice)];
            nome = QString::asprintf("PANN%d-%.0fx%.0f", ++pannelli, pannello.nettoX, pannello.nettoY) +
                   (Basso(v.dati) == 10000 ? QStringLiteral("_E.DXF") : QStringLiteral("_I.DXF"));
        } else if (scheda == 0 && Basso(v.dati) >= 20000) {
            // A drip-tray piece's label is its size alone: the file takes
            // the part's code before it.
            const CQuotaLamiera* parte = ParteBacinella(o, Alto(v.dati));
            nome = (parte ? parte->codice + QLatin1Char(' ') : QString()) + v.testo;
            o.CleanNomeFile(nome);
            nome += QStringLiteral(".dxf");
        } else {
            nome = v.testo.mid(4);
            o.CleanNomeFile(nome);
            if (parteModulo) nome += QStringLiteral("_%1").arg(p.intestazioni);
            const CQuotaLamiera* parte =
                scheda == 0 && Basso(v.dati) < 10000 ? ParteSezione(o, v.dati) : nullptr;
            // A part taken from a section's drawing is named as a DWG
            // ("Sez<position>_<name>.dwg"); this system writes DWG names as
            // DXF beside them, so it is saved under ".dxf" at once, without
            // the save's notice for every such part.
            if (parte && parte->tipo == 7)
                nome = QStringLiteral("Sez%1_%2.dxf").arg(Alto(v.dati) + 1).arg(nome);
            else
                nome += QStringLiteral(".dxf");
        }
        if (!NomeFileValido(nome) || !NomeFileValido(QFileInfo(nome).completeBaseName())) {
            Errore(esito,
                   QStringLiteral("The part %1 gives no file name: it was not exported.").arg(v.testo));
            continue;
        }
        bool disegnato = false;
        {
            SpiaInstallata spia;
            disegnato = scegli(o, disegno, scheda, v, p.antenati) && spia.Contati() == 0;
        }
        if (!disegnato) {
            Errore(esito, QStringLiteral("The part %1 cannot be drawn: it was not exported.").arg(v.testo));
            continue;
        }
        // Two parts of the same label (an equal part in two sections, two
        // equal guides of one section) would write one file over the
        // other: the later one takes " (2)", " (3)" ... before its extension.
        {
            const int punto = nome.lastIndexOf(QLatin1Char('.'));
            const QString radice = nome.left(punto), estensione = nome.mid(punto);
            for (int n = 2; usati.contains(nome.toLower()); ++n)
                nome = radice + QStringLiteral(" (%1)").arg(n) + estensione;
        }
        const QString path = cartella + nome;
        if (!disegno.SaveDrawingFile(path, disegno.m_nDisegnoEsportato)) {
            esito.errori << QStringLiteral("The part %1 could not be saved as %2.")
                                .arg(v.testo, QDir::toNativeSeparators(path));
            continue;
        }
        usati.insert(nome.toLower());
        esito.file << path;
    }
    disegno.m_nDisegnoEsportato = -1;
    return esito;
}

EsitoEsportazioneLamiere EsportaInfoLamierati(COffer& o, const AlberoLamiere& albero, int scheda,
                                              const QString& cartellaBase,
                                              const AvanzamentoLamiere& avanzamento) {
    EsitoEsportazioneLamiere esito;
    const QString cartella = CartellaUnita(o, cartellaBase, esito);
    if (cartella.isEmpty()) return esito;
    const QString scheda_ = scheda == 0 ? theTextTable.TextOr(110120, QStringLiteral("Section parts"))
                                        : theTextTable.TextOr(110110, QStringLiteral("Panels"));
    QString nome = NomeCartellaLamiereUnita(o) + scheda_ + QStringLiteral(".txt");
    o.CleanNomeFile(nome);
    const QString path = cartella + nome;

    QString testo;
    int passati = 0;
    for (const Passo& p : Cammino(albero)) {
        if (avanzamento) avanzamento(++passati, albero.conteggio);
        const VoceLamiera& v = *p.voce;
        if (!v.figli.empty() || p.antenati.empty() || p.antenati.front()->dati >= 1000) continue;
        const int basso = Basso(v.dati);
        if (basso >= 10000 && basso < 20000) {
            // A panel skin has no part record of its own: its line holds the
            // skin's own panel data (overall size, the skin's material and
            // sheet thickness), not a copy of the line before it.
            const long indice = p.antenati.front()->dati;
            if (scheda != 1 || indice < 0 || indice >= long(o.Pannelli.size())) continue;
            const PannelliDim& pan = o.Pannelli[size_t(indice)];
            const bool esterna = basso == 10000;
            testo += QStringLiteral("%1_%2 %3x%4: MAT %5 SP %6 \n")
                         .arg(pan.codice, esterna ? QStringLiteral("E") : QStringLiteral("I"), N2(pan.nettoX),
                              N2(pan.nettoY), N2(esterna ? pan.matEsterno : pan.matInterno),
                              N2(esterna ? pan.spessoreLamEsterno : pan.spessoreLamInterno));
            continue;
        }
        const CQuotaLamiera* parte = nullptr;
        if (basso < 10000) {
            // Section parts live on the parts tab only; the panels tab's
            // faces and occurrences decode as no part.
            if (scheda == 0) parte = ParteSezione(o, v.dati);
        } else if (basso >= 20000) {
            parte = ParteBacinella(o, Alto(v.dati));
        }
        if (!parte) continue;
        QString riga = QStringLiteral("%1 %2x%3: ")
                           .arg(parte->codice, N2(parte->baseSviluppo), N2(parte->altezzaSviluppo));
        // The k-th value that is not 0 takes the k-th name of the list.
        const QStringList nomi = parte->testo35.split(QLatin1Char(';'));
        int k = 0;
        for (size_t i = 0; i <= 18 && i < parte->valori.size(); ++i) {
            if (parte->valori[i] == 0) continue;
            riga += QStringLiteral("%1 %2 ").arg(k < nomi.size() ? nomi[k] : QString(), N2(parte->valori[i]));
            ++k;
        }
        testo += riga + QLatin1Char('\n');
    }

    // Written whole into a temporary file and put in place, or not at all.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || file.write(testo.toUtf8()) < 0 ||
        !file.commit()) {
        esito.errori << QStringLiteral("impossibile export info lamierati");
        MessageBox(QStringLiteral("impossibile export info lamierati"));
        return esito;
    }
    esito.file << path;
    MessageBox(ConValore(theTextTable.TextOr(110220, QStringLiteral("Sheet information file written: %s")),
                         QDir::toNativeSeparators(path)));
    return esito;
}

QString NomeFileOfficina(COffer& o, const QString& utente) {
    QString nome = o.RiferimentoCliente.isEmpty()
                       ? QStringLiteral("%1%2-%3").arg(utente).arg(o.ANNO).arg(o.PROGR)
                       : QString(o.RiferimentoCliente).replace(QLatin1Char('/'), QLatin1Char(' '));
    o.CleanNomeFile(nome);
    if (!NomeFileValido(nome)) return {};
    // The workbook is written as .xlsx (the office programs' current
    // format) in place of the classic .xls of a template.
    return nome + QStringLiteral(".xlsx");
}

std::vector<std::pair<QString, double>> CelleClassiBatterie(int n50, int n100, int n150) {
    std::vector<std::pair<QString, double>> celle;
    int w = 0;
    for (auto [conteggio, classe] : {std::pair{n50, 50}, {n100, 100}, {n150, 150}}) {
        if (conteggio < 1 || w >= 2) continue;
        celle.emplace_back(QStringLiteral("L%1").arg(23 + 3 * w), conteggio);
        celle.emplace_back(QStringLiteral("L%1").arg(24 + 3 * w), classe);
        ++w;
    }
    return celle;
}

EsitoEsportazioneLamiere EsportaExcelOfficina(COffer& o, Profile* profile, const QString& cartellaExcel,
                                              const DatiOfficinaUnita& dati,
                                              const QString& cartellaOfficina) {
    EsitoEsportazioneLamiere esito;
    const QString titolo = QStringLiteral("Error");
    QString utente = profile
                         ? profile->GetProfileString(QStringLiteral("Options"), QStringLiteral("UserName"))
                         : QString();
    if (utente.isEmpty() && o.Impostazioni()) utente = o.Impostazioni()->UserName();
    const QString nome = NomeFileOfficina(o, utente);
    if (nome.isEmpty()) {
        Errore(esito,
               QStringLiteral("The order reference \"%1\" gives no file name the workbook can have.")
                   .arg(o.RiferimentoCliente),
               titolo);
        return esito;
    }
    const QString cartella = QDir::cleanPath(Cartella(cartellaExcel));
    if (cartellaExcel.trimmed().isEmpty() || !QDir().mkpath(cartella)) {
        Errore(esito,
               QStringLiteral("The folder %1 cannot be made: the workbook was not written.")
                   .arg(QDir::toNativeSeparators(cartella)),
               titolo);
        return esito;
    }
    const QString path = cartella + QLatin1Char('/') + nome;

    // The template: the layout of our own shipped in the program's EXCEL/ folder.
    WorkbookLayout layout;
    QString errore;
    const QString modello = QDir(theCartellaProgramma()).filePath(QStringLiteral("EXCEL/officina.layout"));
    if (theCartellaProgramma().isEmpty() || !WorkbookLayout::Leggi(modello, layout, &errore)) {
        Errore(esito,
               errore.isEmpty() ? QStringLiteral("The workbook template %1 is not found.").arg(modello)
                                : errore,
               titolo);
        return esito;
    }
    Workbook libro;
    layout.ApplicaFont(libro);
    Worksheet foglio = layout.NuovoFoglio();
    const auto cella = [&foglio](const QString& nome, double valore) { foglio.SetCella(nome, valore); };
    const auto codiceMateriale = [](int m) { return m == 1 ? 2 : m == 2 ? 1 : m == 3 ? 3 : 2; };

    cella(QStringLiteral("B4"), o.GetBaseConPareti(99));
    cella(QStringLiteral("C4"), o.GetAltezzaConPareti(99));
    cella(QStringLiteral("E10"), o.GetProfiloSerie() == 40 ? 1 : 2);
    cella(QStringLiteral("F4"), o.GetSpessorePareti(-1) / 2.0);
    if (!o.RiferimentoCliente.isEmpty())
        foglio.SetCella(QStringLiteral("H3"), o.RiferimentoCliente.mid(2, 4));
    {
        const QString& sigla = o.PosRipresa != -1 ? o.siglaRip : o.sigla;
        const int blank = sigla.indexOf(QLatin1Char(' '));
        const int trattino = blank < 0 ? -1 : sigla.indexOf(QLatin1Char('-'), blank + 1);
        foglio.SetCella(QStringLiteral("J3"),
                        trattino < 0 ? QString() : sigla.mid(blank + 1, trattino - blank - 1));
    }
    cella(QStringLiteral("E31"), o.VarianteBacinella == 1 ? 2 : 1);
    cella(QStringLiteral("M5"), o.OffertaDimensioni::Verticale ? 2 : 1);
    if (o.LunghezzaBacinelle >= 1 && o.LarghezzaBacinella >= 1) {
        cella(QStringLiteral("B42"), o.LunghezzaBacinelle);
        cella(QStringLiteral("F42"), 2);
    }
    cella(QStringLiteral("E32"), codiceMateriale(o.matBacinella));
    cella(QStringLiteral("E33"), codiceMateriale(o.MatEsterno));

    int lunghezze = 0, n50 = 0, n100 = 0, n150 = 0;
    for (int i = 0; i < o.GetNumSezioni(); ++i) {
        CBaseSect* s = o.GetSezione(i);
        if (!s) continue;
        s->OnCodiceDiBa(&foglio);
        if (o.VarianteBacinella == 1 && lunghezze < 17) {
            // A section of no length or a junction is passed over for the
            // rest of this section's cells, its coil class as well.
            if (s->GetLunghezza() == 0 || s->GetTipo() == kSezioneGiunzione) continue;
            cella(QStringLiteral("B%1").arg(48 + lunghezze), s->GetLunghezza());
            ++lunghezze;
        }
        if (!COffer::IsBatteria(s, 1)) continue;
        if (o.VanoTecnico != 0 && o.PosRipresa != -1 && i >= o.PosRipresa &&
            !COffer::IsBatteriaOUmidificatore(s->GetSezionePrecedente(1, false))) {
            ++n100;
            continue;
        }
        const auto* batteria = dynamic_cast<const CBatteriaSect*>(s);
        const int classe = dati.classeBatteria ? dati.classeBatteria(*s) : batteria ? batteria->Taglia : 0;
        n50 += classe == 50;
        n100 += classe == 100;
        n150 += classe == 150;
    }
    for (const auto& [nomeCella, valore] : CelleClassiBatterie(n50, n100, n150))
        cella(nomeCella, valore);
    if (!o.ExportAperturePannelliExcel(foglio))
        esito.errori << QStringLiteral("Not every panel opening fits in the workbook.");

    libro.fogli.push_back(std::move(foglio));
    if (!libro.Salva(path, &errore)) {
        Errore(esito, errore, titolo);
        return esito;
    }
    esito.file << path;
    MessageBox(QStringLiteral("File %1 creato con successo!").arg(nome), QStringLiteral("Export"));
    if (!o.ExportInfoPannelli(cartellaOfficina))
        esito.errori << QStringLiteral("The workshop files were not all written.");
    return esito;
}

} // namespace zan
