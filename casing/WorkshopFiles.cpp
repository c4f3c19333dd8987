// The workshop files of the sheet-metal punching cell and the profile
// cutting: the label file (ETI_), the punching lists of the outer and inner
// skins (EXT_, INT_), the profile and omega list (MGT_), and the opening
// sizes of the workshop's worksheet.
//
// The files are text with CRLF line ends, every number an integer printed
// with printf widths in the C locale. Each file is built in memory and
// written through a temporary file renamed into place, so a failed write
// leaves no half-written file. The order folder is named after the order
// reference, which comes from the user's text: it is cleaned to one plain
// folder name and must resolve inside the export folder.
#include "offer/Offer.h"
#include "platform/fileio/AtomicFile.h"
#include "platform/office/Worksheet.h"
#include "platform/ui/Notifier.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string>

namespace zan {

namespace {

const char* const kImpossibile = "impossibile export info pannelli";

// printf into a string (C locale for integers and texts).
std::string F(const char* formato, ...) {
    va_list a;
    va_start(a, formato);
    va_list b;
    va_copy(b, a);
    const int n = std::vsnprintf(nullptr, 0, formato, a);
    va_end(a);
    std::string s(size_t(n > 0 ? n : 0), '\0');
    if (n > 0) std::vsnprintf(s.data(), size_t(n) + 1, formato, b);
    va_end(b);
    return s;
}

std::string U(const QString& s) {
    return s.toStdString();
}

// The file as a text-mode file writes it: every "\n" becomes "\r\n".
QByteArray ConCrLf(const std::string& testo) {
    QByteArray b;
    b.reserve(qsizetype(testo.size() + testo.size() / 16));
    for (char c : testo) {
        if (c == '\n') b.append('\r');
        b.append(c);
    }
    return b;
}

bool Scrivi(const QString& file, const std::string& testo) {
    QString errore;
    if (WriteFileAtomically(file, ConCrLf(testo), &errore)) {
        MessageBox(QStringLiteral("File %1 creato con successo!").arg(file));
        return true;
    }
    qWarning("The workshop file %s cannot be written: %s", qPrintable(file), qPrintable(errore));
    MessageBox(QString::fromLatin1(kImpossibile));
    return false;
}

// The developed panel's values the files read: flat sizes s1 x s2 (the net
// size), cut sizes c1 x c2 (the clear size), and the door options: the
// door type (dv: 1 v, 2 t), the hinge side (dr), the micro-switch (dk) and
// the porthole count (the o part and its fixed hole fields).
struct ValoriPannello {
    double s1, s2, c1, c2;
    int dv, dr, dk, nporte;
};
ValoriPannello Valori(const svilPann& p) {
    return {p.x, p.y, p.lucex, p.lucey, p.doorType, p.inc, p.micro, p.oblo};
}

// The allowances added to the flat sizes by panel-thickness code 1 to 6.
int AbbuonoS1(int codice) {
    static const int a[6] = {41, 44, 41, 30, 30, 30};
    return codice >= 1 && codice <= 6 ? a[codice - 1] : 0;
}
int AbbuonoS2(int codice) {
    static const int a[6] = {41, 115, 41, 20, 20, 20};
    return codice >= 1 && codice <= 6 ? a[codice - 1] : 0;
}

// Profile, omega and base-frame article codes by profile series 1 to 7.
QString CodiceSerie(int serie, int colonna) {
    static const char* const codici[7][3] = {
        {"E095040002", "E097040002", "E096100001"}, {"E095040003", "E097040002", "E096100001"},
        {"E095040006", "E097040004", "E096100001"}, {"E095060002", "E097060002", "E096100001"},
        {"E095060003", "E097060002", "E096100001"}, {"E095060001", "E097060001", "E096100001"},
        {"E095060006", "E097060001", "E096100001"},
    };
    if (serie < 1 || serie > 7) return {};
    return QString::fromLatin1(codici[serie - 1][colonna]);
}

std::string Uguali(int n, char c = '=') {
    return std::string(size_t(n), c);
}

// The order reference as one plain folder and file-name part. A reference
// holding a path separator or "..", or naming ".", is refused (empty
// result): it would put the files somewhere else than its own folder. The
// characters a file name cannot hold and control characters are dropped;
// empty when nothing is left.
QString NomeSicuro(const QString& riferimento) {
    if (riferimento.contains(u'/') || riferimento.contains(u'\\') ||
        riferimento.contains(QLatin1String("..")) || riferimento == QLatin1String("."))
        return {};
    QString pulito;
    for (QChar c : riferimento)
        if (c.unicode() >= 0x20 && c.unicode() != 0x7f && !QStringLiteral(":*?'><|\"").contains(c))
            pulito += c;
    if (pulito.trimmed().isEmpty() || pulito == QLatin1String(".") || pulito.contains(QLatin1String("..")))
        return {};
    return pulito;
}

// The module letters: a counter from -1 that grows on each module of kind 0.
struct Lettere {
    int contatore = -1;
    char Avanti(const infoPannelliSezione& m) {
        if (m.TipoModulo == 0) ++contatore;
        return char(contatore + 65);
    }
};

} // namespace

QString COffer::GetRiferimentoOfficina() const {
    if (RiferimentoCliente.isEmpty()) return QStringLiteral("0000");
    return RiferimentoCliente.mid(2, 4);
}

QString COffer::GetNomeMaterialeLamiera(int materiale) {
    switch (materiale) {
    case 1:
        return QStringLiteral("ZINCATA S0.5");
    case 2:
        return QStringLiteral("PERAL+PEL S0.7");
    case 3:
        return QStringLiteral("IX304 +PEL S0.5");
    case 4:
        return QStringLiteral("PLS.BLU' S0.6");
    case 5:
        return QStringLiteral("PREV. 9002 S0.5");
    default:
        return {};
    }
}

QString COffer::GetOpzioniLavorazionePannello(const svilPann& p, bool estesa) const {
    const ValoriPannello v = Valori(p);
    const bool apertura = p.HasOpening();
    std::string m, primo, t, r, o, k, fo;
    const lavPann* ultima = nullptr;
    for (const lavPann& l : p.lavorazioni) {
        if (l.tipo != 1 && l.tipo != 2) continue;
        ultima = &l;
        m = F(estesa ? "mm=%.4d nn%.4d pp%.4d ii%.4d" : "m%.4d n%.4d p%.4d i%.4d", l.sx + 3, l.sy + 3,
              int(l.x + 2), int(l.y + 2));
    }
    if (p.bDoor != 0 || apertura) {
        o = F(estesa ? "oo=%d " : "o%d ", v.nporte);
        if (v.nporte == 1) fo = estesa ? "fo=0000 xo=0000 yo=0000" : "fo0000 xo0000 yo0000";
    }
    if (p.bDoor != 0 && !apertura) {
        if (p.bDoor == 1) {
            primo = F(estesa ? "vv=%d " : "v%d ", v.dv == 1 ? 1 : 0);
            t = F(estesa ? "tt=%d " : "t%d ", v.dv == 2 ? 1 : 0);
            r = F(estesa ? "rr=%d " : "r%d ", v.dr == 1 ? 1 : 0);
            k = F(estesa ? "kk=%d " : "k%d ", v.dk == 0 ? 2 : 1);
        } else if (p.bDoor == 2) {
            primo = estesa ? "ii=1 " : "i1 ";
        }
    } else if (p.bDoor == 0 && apertura && ultima) {
        primo = F(estesa ? "ss=%d " : "s%d ", ultima->tipoForo);
    }
    return QString::fromStdString(primo + t + r + o + k + fo + m);
}

bool COffer::ExportInfoPannelli(const QString& cartellaBase) {
    const QString rif = GetRiferimentoOfficina();
    auto fallita = [](const QString& perche) {
        qWarning("The workshop files cannot be written: %s", qPrintable(perche));
        MessageBox(QString::fromLatin1(kImpossibile) + QLatin1Char('\n') + perche);
        return false;
    };
    const QString nome = NomeSicuro(rif);
    if (nome.isEmpty())
        return fallita(QStringLiteral("Il riferimento \"%1\" non dà un nome di cartella valido.").arg(rif));

    // The base folder: stored folders may use "\"; a relative one is taken
    // from the current folder.
    QString base = cartellaBase;
    if (base.isEmpty()) {
        const IImpostazioniOfferta* imp = Impostazioni();
        base = GetLineaProdotto() == 2 ? (imp ? imp->ExportPathJov() : QStringLiteral("EXPORT\\Jov"))
                                       : (imp ? imp->ExportPath() : QStringLiteral("EXPORT"));
    }
    base.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString radice = QDir::cleanPath(QDir::current().absoluteFilePath(base));
    const QString cartella = QDir::cleanPath(radice + QLatin1Char('/') + nome);
    if (QFileInfo(cartella).absolutePath() != radice || QFileInfo(cartella).fileName() != nome)
        return fallita(QStringLiteral("La cartella %1 non è dentro %2.").arg(cartella, radice));
    if (!QFileInfo(cartella).isDir() && !QDir().mkpath(cartella))
        return fallita(QStringLiteral("Impossibile creare la cartella %1.").arg(cartella));
    // A link named like the order folder must not lead the files elsewhere.
    const QString vera = QFileInfo(cartella).canonicalFilePath();
    const QString veraRadice = QFileInfo(radice).canonicalFilePath();
    if (vera.isEmpty() || QFileInfo(vera).absolutePath() != veraRadice)
        return fallita(QStringLiteral("La cartella %1 non è dentro %2.").arg(cartella, radice));
    const QString dir = cartella + QLatin1Char('/');

    // The label file.
    const int codice = SpessorePannelli;
    const std::string r = U(rif);
    std::string eti;
    Lettere lettere;
    int n = 0;
    for (const infoPannelliSezione& m : Moduli) {
        const char lettera[2] = {lettere.Avanti(m), '\0'};
        for (const infoPareteSezione& w : m.Pareti) {
            for (const svilPann& p : w.Sviluppi) {
                const ValoriPannello v = Valori(p);
                const bool semplice = p.bDoor == 0 && !p.HasOpening();
                eti += F("      %s, %4.dx%4.d,%3.d, %s , 0000, %s     ,", r.c_str(), int(v.c1), int(v.c2),
                         ++n, lettera, semplice ? "PANNELLO" : "        ");
                const std::string opzioni = U(GetOpzioniLavorazionePannello(p, false).mid(1));
                const std::string etichetta =
                    F("%4.dx%4.d", int(v.s1 + AbbuonoS1(codice)), int(v.s2 + AbbuonoS2(codice)));
                eti += F(" %-31s%s\n", opzioni.c_str(), etichetta.c_str());
            }
        }
    }
    if (!Scrivi(dir + QStringLiteral("ETI_%1.TXT").arg(nome), eti)) return false;

    bool ok = ExportListaPannelliS4(dir + QStringLiteral("EXT_%1.PNT").arg(nome), false);
    ok = ExportListaPannelliS4(dir + QStringLiteral("INT_%1.PNT").arg(nome), true) && ok;
    ok = ExportListaProfiliOmega(dir + QStringLiteral("MGT_%1.POM").arg(nome)) && ok;
    return ok;
}

bool COffer::ExportListaPannelliS4(const QString& file, bool interni) {
    if (file.isEmpty()) return false;
    const std::string r = U(GetRiferimentoOfficina());
    const int codice = SpessorePannelli;
    const int mezzaParete = int(GetSpessorePareti(-1) * 0.5);
    const char* lato = interni ? "INT" : "EST";
    std::string s = F(" COD:LISTA PANNELLI %s - RIF. COM.: _%s                 VellitS4 ver. 6.01\n",
                      interni ? "INTERNI" : "ESTERNI", r.c_str());
    s += " OPT:S I0 L5 P100\n VAR:020 024 068\n";
    s += F(" MAT:%s\n", U(GetNomeMaterialeLamiera(interni ? MatInterno : MatEsterno)).c_str());
    s += " STS:X2995 Y1500 F5\n STS:X2995 Y1250 F5\n";
    s += "\n ;" + Uguali(109) + "\n";
    int k = 0;
    for (const infoPannelliSezione& m : Moduli) {
        for (const infoPareteSezione& w : m.Pareti) {
            for (const svilPann& p : w.Sviluppi) {
                const ValoriPannello v = Valori(p);
                const bool apertura = p.HasOpening();
                const std::string programma = F(apertura       ? "PAB_%s10.s4"
                                                : p.bDoor != 0 ? "POR_%s10.s4"
                                                               : "PAN_%s10.s4",
                                                lato);
                const int offset = p.bDoor != 0 ? (codice == 1 ? 5 : 6) : 3;
                s += F(" BTC: [Zan%d_NEW] %s Q 1 &LET:x%.4d y%.4d  ", mezzaParete, programma.c_str(),
                       int(v.c1 - offset), int(v.c2 - offset));
                s += F("c%s g0430 w%.2d", r.c_str(), ++k);
                const std::string opzioni = U(GetOpzioniLavorazionePannello(p, true));
                const std::string etichetta =
                    F("%4.dx%4.d", int(v.s1 + AbbuonoS1(codice)), int(v.s2 + AbbuonoS2(codice)));
                s += F(" %-31s%s\n", opzioni.c_str(), etichetta.c_str());
            }
        }
    }
    s += " ;" + Uguali(109) + "\n";
    s += F("\n INC:\"../Zan%d_NEW/Zan25_%s.PUN\"\n\n END\n", mezzaParete, interni ? "INT" : "EXT");
    return Scrivi(file, s);
}

bool COffer::ExportListaProfiliOmega(const QString& file) {
    if (file.isEmpty()) return false;
    // The model code's part between its first blank and the next "-": the
    // return part's when the unit has a return split, else the supply part's.
    const QString sigla = PosRipresa >= 0 && PosRipresa < 100 ? siglaRip : this->sigla;
    const int blank = int(sigla.indexOf(QLatin1Char(' ')));
    const int inizio = blank + 1;
    const int trattino = int(sigla.indexOf(QLatin1Char('-'), inizio));
    const QString modello = sigla.mid(inizio, trattino < 0 ? -1 : trattino - inizio);

    const std::string r = U(GetRiferimentoOfficina());
    const int profilo = GetProfiloSerie(-1);
    const int mezzaParete = int(GetSpessorePareti(-1) * 0.5);
    std::string s = F("COD:LISTA PROFILI E OMEGA\nZan: %s\nCOM:  _%s\n\n", U(modello).c_str(), r.c_str());
    s += "cod. prof.   cod. lav.  lungh.    quant.   descrizione\n" + Uguali(62) + "\n";
    Lettere lettere;
    for (size_t i = 0; i < Moduli.size(); ++i) {
        const infoPannelliSezione& m = Moduli[i];
        const char lettera[2] = {lettere.Avanti(m), '\0'};
        auto prefisso = [&](int colonna) {
            const std::string codice = F("%-13s", U(CodiceSerie(Serie, colonna)).c_str());
            return F("%s%8s", codice.c_str(), lettera);
        };
        const std::string prof = prefisso(0);
        const int L1 = int(m.BaseModulo - 40);
        const int L2 = int(m.AltezzaModulo - 2.0 * profilo - 40);
        const int L3 = std::max(0, int(m.LunghezzaInterna - 40));
        for (int L : {L1, L2, L3})
            if (L > 0) s += prof + F("    %4.d     %5.d    PROF %d/%d\n", L, 4, profilo, mezzaParete);

        const std::string omega = prefisso(1);
        for (const ProfiliDim& d : RiepilogoProfili)
            for (const profModulo& f : d.Moduli)
                if (f.modulo == int(i))
                    s += omega + F("    %4.d     %5.d    OMEG %d/%d\n", int(d.Valore - 40), f.quantita,
                                   profilo, mezzaParete);

        if (Basamento != 1) {
            std::vector<std::pair<double, int>> pezzi; // length, quantity; equal lengths merged
            for (const infoBasamento& b : m.Basamento) {
                auto it = std::find_if(pezzi.begin(), pezzi.end(),
                                       [&](const std::pair<double, int>& e) { return e.first == b.BTELAIO; });
                if (it == pezzi.end())
                    pezzi.emplace_back(b.BTELAIO, b.NTELAIO);
                else
                    it->second += b.NTELAIO;
            }
            const std::string basa = prefisso(2);
            for (const auto& [lunghezza, quantita] : pezzi)
                s += basa + F("    %4.d     %5.d    BASA\n", int(lunghezza), quantita);
        }
    }
    s += Uguali(62) + "\n";
    return Scrivi(file, s);
}

bool COffer::ExportAperturePannelliExcel(Worksheet& foglio) const {
    constexpr int kPrimaRiga = 108, kUltimaRiga = 128;
    int riga = kPrimaRiga, escluse = 0;
    for (const infoPannelliSezione& m : Moduli)
        for (const infoPareteSezione& w : m.Pareti)
            for (const svilPann& p : w.Sviluppi) {
                if (p.bEmpty) continue;
                for (const lavPann& l : p.lavorazioni) {
                    if (l.tipo != 1 && l.tipo != 2) continue;
                    if (riga > kUltimaRiga) {
                        ++escluse;
                        continue;
                    }
                    foglio.SetCella(QStringLiteral("B%1").arg(riga), double(l.sx));
                    foglio.SetCella(QStringLiteral("B%1").arg(riga + 1), double(l.sy));
                    riga += 2;
                }
            }
    if (escluse > 0)
        MessageBox(QStringLiteral("Il foglio contiene le prime 11 aperture: %1 aperture non riportate.")
                       .arg(escluse));
    return escluse == 0;
}

} // namespace zan
