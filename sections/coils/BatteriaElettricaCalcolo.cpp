/*
 * Sizes and prices an electric air heater by handing the job to an external solver program and
 * storing its answer in the section. A calculation first checks the airflow and the temperature
 * rise, then works out the outlet air, writes a request file, runs the solver under a folder lock
 * and parses the answer file. Only an accepted answer sets the heater's size, price and weight,
 * marks it calculated and leads to the choice of a disconnector. The other functions feed this
 * path: they set the inlet air from the unit's treatment chain and list catalogue powers to choose
 * from. Messages go through one gate that a per-thread counter or the unit's test mode closes.
 */
#include "sections/coils/BatteriaElettricaCalcolo.h"

#include "airprops/gas/Gas.h"
#include "foundation/config/BrandConfiguration.h"
#include "foundation/text/Language.h"
#include "foundation/util/FileSystem.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "offer/OfferSettings.h"
#include "platform/db/Database.h"
#include "platform/profile/Profile.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "sections/coils/BatteriaElettricaSect.h"
#include "sections/framework/SectionCatalogue.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSaveFile>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include <fcntl.h>
#include <unistd.h>

namespace zan {

namespace {

// One value for the whole process, kept in a function-local static; returning a reference lets
// SetAttesaSolutore write what AttesaSolutore reads.
int& attesa() {
    static int ms = kAttesaSolutoreMs;
    return ms;
}

// The answer lines the program reads, and how many an answer has at least.
constexpr int kRigheRisposta = 18;
// The air's specific heat (kcal/kg K) and the fixed density of the check (kg/m3).
constexpr double kCalorSpecifico = 0.24, kDensitaVerifica = 1.2;
// The air pressure (Pa) over this gives the density of the calculation (kg/m3).
constexpr double kPressionePerDensita = 84134.05;
// The highest rise the checks let through, K; the air temperatures refused, degC.
constexpr double kSaltoMassimo = 50, kTemperaturaMassima = 60;
// The pressure of the outlet humidity, bar.
constexpr double kPressioneUmidita = 1.013;
// Texts of the messages.
constexpr int kTestoPortata = 47620, kTestoIngresso = 30130, kTestoUscita = 30120, kTestoRichiesta = 30131,
              kTestoAvvio = 30132, kTestoLimiti = 30135, kTestoRisposta = 30210,
              kTestoNessunSezionatore = 30170, kTestoSezionatoreOltre = 157051;

// Set while a unit's heaters are calculated without their pages: the
// reasons go to the price item, not into message boxes.
thread_local int silenzio = 0;

// Scope guard for the counter above: it adds one for its lifetime only when active, so nested
// calculations stay silent until the outermost ends, on every return path. It cannot be copied,
// because a copy would take the count down twice.
struct Silenzio {
    explicit Silenzio(bool attivo) : attivo_(attivo) { silenzio += attivo_ ? 1 : 0; }
    ~Silenzio() { silenzio -= attivo_ ? 1 : 0; }
    Silenzio(const Silenzio&) = delete;
    Silenzio& operator=(const Silenzio&) = delete;
    bool attivo_;
};

bool modoTest(const CBatteriaElettricaSect& s) {
    return silenzio > 0 || (s.Offerta && s.Offerta->TestMode);
}

// Shows a text of the screen table (not while the unit runs its test).
void avvisa(const CBatteriaElettricaSect& s, const QString& testo) {
    if (!modoTest(s)) MessageBox(testo);
}

// For texts known by number; the silence test is left to the overload above.
void avvisa(const CBatteriaElettricaSect& s, int id) {
    avvisa(s, theTextTable.Text(id).trimmed());
}

QString testoOccupato() {
    return theTextTable.TextOr(
        40101, QStringLiteral("The heater solver is busy with another calculation: try again."));
}

// Marks every descriptor above the standard streams close-on-exec, in the
// child before it runs the solver: the solver inherits nothing of ours.
void nienteEreditato() {
#ifdef CLOSE_RANGE_CLOEXEC
    // Runs between fork and exec, so it must keep to plain system calls, without allocation or
    // locks. The descriptors are marked and not closed, because QProcess still needs its own pipe
    // in the child to report a failed exec. A kernel that refuses the call falls through to the
    // loop.
    if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0) return;
#endif
    // The cap keeps the loop short where the descriptor limit is set very high.
    const long massimo = std::min(::sysconf(_SC_OPEN_MAX), 65536L);
    for (int fd = 3; fd < massimo; ++fd) {
        // The flags are read first so the others survive; a number that is not open gives -1 and
        // is skipped.
        const int flags = ::fcntl(fd, F_GETFD);
        if (flags >= 0) ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
    }
}

// The leading number of a text in the C locale (an optional "+" first).
double numeroIniziale(const QByteArray& t) {
    // std::from_chars ignores the locale but accepts neither leading blanks nor a "+", so both are
    // skipped by hand. Text after the number is ignored: "12.5 kg" gives 12.5. No number, one out
    // of range, or an infinity gives 0.
    const char* p = t.constData();
    const char* fine = p + t.size();
    while (p < fine && (*p == ' ' || *p == '\t'))
        ++p;
    if (p < fine && *p == '+') ++p;
    double v = 0;
    const auto r = std::from_chars(p, fine, v, std::chars_format::general);
    return r.ec == std::errc() && std::isfinite(v) ? v : 0.0;
}

// Holds the value at the ends of the short range: 40000 becomes 32767, where a bare cast would
// wrap to a negative size.
short corto(int v) {
    return short(std::clamp(v, int(SHRT_MIN), int(SHRT_MAX)));
}

} // namespace

// At least 1 ms: QProcess takes a negative wait as "no time limit", which would let a hung solver
// block the program for good.
void SetAttesaSolutore(int ms) {
    attesa() = std::max(ms, 1);
}

int AttesaSolutore() {
    return attesa();
}

// Resolves two folders in a chain: the installation folder against the program's folder, then the
// solver's folder against that result. A blank setting counts as not set at both steps, and
// without a unit the defaults apply. The result ends in "/".
QString CartellaSolutore(const COffer* unita) {
    const IImpostazioniOfferta* imp = unita ? unita->Impostazioni() : nullptr;
    const QString installazione = imp ? imp->Cartella(QStringLiteral("Installation"), QString()) : QString();
    const QString corrente = theCartellaProgramma().isEmpty() ? QDir::currentPath() : theCartellaProgramma();
    const QString programma =
        installazione.trimmed().isEmpty() ? corrente : resolveFolder(installazione, corrente);
    const QString stored =
        imp ? imp->Cartella(QStringLiteral("ResistorPath"), QStringLiteral(".\\Resistor\\"))
            : QStringLiteral(".\\Resistor\\");
    QString cartella =
        resolveFolder(stored.trimmed().isEmpty() ? QStringLiteral(".\\Resistor\\") : stored, programma);
    if (!cartella.endsWith(u'/')) cartella += u'/';
    return cartella;
}

// The power goes out in whole watts, so no decimal separator can appear: 12.5 kW is written as
// WTotali=12500. A power that is not finite is sent as 0.
QByteArray TestoRichiestaSolutore(double potenzaKw, int portata, int base, int altezza, int stadi) {
    const double watt = std::isfinite(potenzaKw) ? potenzaKw * 1000 : 0;
    return QString::asprintf("[DATIIN]\nWTotali=%.0f\nMcH=%d\nLBase=%d\nLAltezza=%d\nNrStadi=%d", watt,
                             portata, base, altezza, stadi)
        .toLatin1();
}

// Reads the leading integer and stops at the first other character: "12.7" gives 12, "abc" gives
// 0.
int InteroDiValore(const QString& valore) {
    const QByteArray t = valore.toLatin1();
    qsizetype i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t'))
        ++i;
    bool negativo = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) negativo = t[i++] == '-';
    long long v = 0;
    // Held at INT_MAX on each digit, so a long run of digits can overflow neither the accumulator
    // nor the final cast.
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i)
        v = std::min<long long>(v * 10 + (t[i] - '0'), INT_MAX);
    return int(negativo ? -v : v);
}

// Accepts a decimal comma: "12,5" is read as 12.5.
double RealeDiValore(const QString& valore) {
    QByteArray t = valore.toLatin1();
    const qsizetype virgola = t.indexOf(',');
    if (virgola >= 0) t[virgola] = '.';
    return numeroIniziale(t);
}

// The answer is read by line position, not by key, so the order of its lines matters; lines after
// the eighteenth are ignored. On false the caller's structure is left untouched.
bool LeggiRispostaSolutore(const QByteArray& testo, RispostaSolutore& risposta) {
    QList<QByteArray> righe = testo.split('\n');
    // A final line break leaves an empty last element; counted as a line, it would let an answer
    // of 17 lines pass for 18.
    if (!righe.isEmpty() && righe.last().isEmpty()) righe.removeLast();
    if (righe.size() < kRigheRisposta) return false;
    // The value of each line: after its first "=", or the line before's.
    std::vector<QString> valori;
    QString precedente;
    for (int i = 0; i < kRigheRisposta; ++i) {
        QByteArray r = righe[i];
        if (r.endsWith('\r')) r.chop(1);
        const qsizetype uguale = r.indexOf('=');
        if (uguale >= 0) precedente = QString::fromLatin1(r.mid(uguale + 1));
        valori.push_back(precedente);
    }
    // Line numbers here count from 1, the vector from 0.
    const auto v = [&valori](int riga) { return valori[size_t(riga - 1)]; };
    RispostaSolutore r;
    r.watt = InteroDiValore(v(2));
    r.base = InteroDiValore(v(10));
    r.altezza = InteroDiValore(v(11));
    r.spessore = InteroDiValore(v(14));
    r.ranghi = InteroDiValore(v(15));
    r.prezzo = RealeDiValore(v(16));
    r.peso = RealeDiValore(v(17));
    r.errore = InteroDiValore(v(18));
    // A success that names no heater (no power, frame or depth, a negative
    // price or weight) is a garbled answer, not a heater of 0 kW.
    if (r.errore < 1 && (r.watt <= 0 || r.base <= 0 || r.altezza <= 0 || r.spessore <= 0 ||
                         !(r.prezzo >= 0) || !(r.peso >= 0)))
        return false;
    risposta = r;
    return true;
}

// The order matters: take the lock, remove the old answer, write the request, run the solver, read
// the answer. The lock is released when the function returns, so the answer is parsed while no
// other holder can replace it. The call blocks its thread throughout.
EsitoSolutore EseguiSolutore(const QString& cartella, const QByteArray& richiesta, RispostaSolutore& risposta,
                             int attesaMs) {
    const QDir dir(cartella);
    if (!dir.mkpath(QStringLiteral("export"))) return EsitoSolutore::RichiestaFallita;
    const QString export_ = dir.absoluteFilePath(QStringLiteral("export"));
    // One calculation at a time in a solver folder, in this program or another.
    QLockFile blocco(export_ + QStringLiteral("/calcolo.lock"));
    // Zero means a lock never expires by age; with Qt's default of 30 seconds a long calculation
    // could lose its lock to another.
    blocco.setStaleLockTime(0);
    // Waits at least 100 ms for the lock, even when the solver's own wait is shorter.
    if (!blocco.tryLock(std::max(attesaMs, 100))) return EsitoSolutore::Occupato;

    // An old answer must never be read as this one's.
    const QString fileRisposta = export_ + QStringLiteral("/datiout.ltn");
    if (QFile::exists(fileRisposta) && !QFile::remove(fileRisposta)) return EsitoSolutore::RichiestaFallita;
    // QSaveFile writes to a temporary file and renames it on commit, so the solver cannot meet a
    // half-written request.
    QSaveFile file(export_ + QStringLiteral("/DATIIN.LTN"));
    if (!file.open(QIODevice::WriteOnly) || file.write(richiesta) != richiesta.size() || !file.commit())
        return EsitoSolutore::RichiestaFallita;

    QProcess solutore;
    solutore.setProgram(dir.absoluteFilePath(QString::fromLatin1(kNomeSolutore)));
    solutore.setArguments({});
    solutore.setWorkingDirectory(dir.absolutePath());
    // With all three streams on the null device the solver can neither wait for input nor stall on
    // a full output pipe.
    solutore.setStandardInputFile(QProcess::nullDevice());
    solutore.setStandardOutputFile(QProcess::nullDevice());
    solutore.setStandardErrorFile(QProcess::nullDevice());
    // Built from empty, so the solver sees these two variables and none of the program's own;
    // LC_ALL=C asks for number formats that do not follow the user's language.
    QProcessEnvironment ambiente;
    ambiente.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    ambiente.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    solutore.setProcessEnvironment(ambiente);
    solutore.setChildProcessModifier(nienteEreditato);
    solutore.start(QIODevice::NotOpen);
    if (!solutore.waitForStarted(attesaMs)) {
        solutore.kill();
        solutore.waitForFinished(attesaMs);
        return EsitoSolutore::NonAvviato;
    }
    // Two waits in a row: with attesaMs at 5000 the solver gets up to 10 seconds before it is
    // given up.
    if (!solutore.waitForFinished(attesaMs) && !solutore.waitForFinished(attesaMs)) {
        // Ended by its own process id: the one we started.
        solutore.kill();
        // Collects the ended process before the lock goes, so it cannot still be writing when the
        // next calculation starts.
        solutore.waitForFinished(attesaMs);
        return EsitoSolutore::Scaduto;
    }

    // The answer file decides the outcome; the exit code is not consulted.
    QFile letta(fileRisposta);
    if (!letta.open(QIODevice::ReadOnly)) return EsitoSolutore::SenzaRisposta;
    // Asking for one byte above the limit reveals an oversized file without loading all of it.
    const QByteArray testo = letta.read(kMassimaRisposta + 1);
    if (testo.size() > kMassimaRisposta || !LeggiRispostaSolutore(testo, risposta))
        return EsitoSolutore::RispostaCorta;
    return EsitoSolutore::Risposta;
}

// Codes 1 to 6 have their own texts, 1000101 to 1000106; any other code gets the general text with
// its number, such as "... - ERR N°9".
QString TestoErroreSolutore(int errore) {
    if (errore >= 1 && errore <= 6) return theTextTable.Text(1000100 + errore).trimmed();
    return QStringLiteral("%1 - ERR N°%2").arg(theTextTable.Text(kTestoRisposta).trimmed()).arg(errore);
}

// kW times 860 gives kcal/h, divided by the mass flow in kg/h and the specific heat. For 10 kW and
// 1000 m3/h: 8600 / (1200 * 0.24) = 29.86 K. Without airflow the result is 0, which the check
// below refuses.
double SaltoVerifica(double potenzaKw, double portata) {
    const double M = portata * kDensitaVerifica;
    return M > 0 ? RoundTo(potenzaKw * 860 / (M * kCalorSpecifico), 2) : 0;
}

// Reads the page's controls into the section before testing, so values set in the section
// beforehand may be replaced. A null view is replaced by a plain IVistaBatteriaElettrica. Only the
// airflow failure sets testo; the other refusals just return false.
bool CheckDatiCalcoloElettrica(CBatteriaElettricaSect& s, IVistaBatteriaElettrica* vista, int* testo) {
    IVistaBatteriaElettrica senzaVista;
    IVistaBatteriaElettrica& v = vista ? *vista : senzaVista;
    if (!s.Valida) return false;
    v.LeggiControlli(s);
    if (!(s.PortataAria > 0)) {
        avvisa(s, kTestoPortata);
        if (testo) *testo = kTestoPortata;
        return false;
    }
    s.DeltaT = SaltoVerifica(s.PotenzaElettrica, s.PortataAria);
    // Written as a negated comparison so that a NaN is refused too. The controls are refreshed
    // first, so the page receives the refused rise.
    if (!(s.DeltaT > 0) || s.DeltaT > kSaltoMassimo) {
        v.AggiornaControlli(s);
        return false;
    }
    return s.PotenzaElettrica > 0;
}

// Calcolata drops to 0 at the start and returns to 1 only after an accepted answer, so each early
// exit leaves the heater marked as not calculated. Returns go through esci, which reports the text
// and refreshes the view.
EsitoCalcoloElettrica CalcolaBatteriaElettrica(CBatteriaElettricaSect& s, IVistaBatteriaElettrica* vista,
                                               const OpzioniCalcoloElettrica& o) {
    IVistaBatteriaElettrica senzaVista;
    IVistaBatteriaElettrica& v = vista ? *vista : senzaVista;
    const Silenzio muto(o.ricalcoloMassivo);
    int testoMostrato = 0;
    const auto esci = [&](EsitoCalcoloElettrica e, int testo = 0) {
        // A positive id is shown and recorded; a negative one is only recorded, its message having
        // been shown already; 0 keeps what was recorded before.
        if (testo > 0) avvisa(s, testo);
        if (testo != 0) testoMostrato = testo;
        if (o.testo) *o.testo = testoMostrato;
        if (!o.ricalcoloMassivo) SendMessage(msg::RefreshUnitView);
        return e;
    };
    if (o.errore) *o.errore = 0;
    v.LeggiControlli(s);
    s.Calcolata = 0;
    s.MessaggioLimiti.clear();
    v.MostraMessaggioLimiti(QString());
    if (!s.Valida) return esci(EsitoCalcoloElettrica::NonValida);
    // The check shows its own message, so esci gets no text here and passes on the one left in
    // testoMostrato.
    if (!CheckDatiCalcoloElettrica(s, &v, &testoMostrato))
        return esci(EsitoCalcoloElettrica::ControlliFalliti);

    // The rise at the unit's air pressure.
    s.SiglaResistenza.clear();
    // At 101325 Pa the density is about 1.204 kg/m3 against the 1.2 of the check, so 10 kW in 1000
    // m3/h now give 29.75 K and not 29.86. This value replaces the check's DeltaT.
    const double pressione = s.Offerta ? s.Offerta->PressioneAria : 101325;
    const double M = s.PortataAria * pressione / kPressionePerDensita;
    if (!(M > 0)) return esci(EsitoCalcoloElettrica::ControlliFalliti);
    s.DeltaT = RoundTo(s.PotenzaElettrica * 860 / (M * kCalorSpecifico), 2);
    s.UMGIN1 = s.Umgin;
    s.Tgin = s.TempIn;
    s.TempOut = s.Tgout = s.TempIn + s.DeltaT;
    // The outlet humidity: the inlet's vapour pressure at the outlet temperature.
    if (s.Umgin == 0) {
        s.Umgout = 0;
    } else {
        const CGas gas;
        // Heating adds no water, so the humidity ratio x stays constant, here turned from g/kg to
        // kg/kg. The vapour pressure is x * p / (r + x), with p in kPa: for x = 0.010 and r =
        // 0.622 it is 1.60 kPa. The saturation pressure must be in the same unit for the ratio to
        // hold.
        const double x = gas.GetHumidityRatio(s.Tgin, s.Umgin, kPressioneUmidita) / 1000;
        const double r = gas.GetMolarMassRatio();
        const double pv = r + x > 0 ? x * kPressioneUmidita * 100 / (r + x) : 0;
        const double ps = gas.GetSaturationPressure(s.Tgout);
        s.Umgout = ps > 0 ? RoundTo(pv / ps * 100, 2) : 0;
    }
    // Exactly 60 degrees is refused as well. The temperatures are already in the section by now,
    // but the solver is not run.
    if (s.TempIn >= kTemperaturaMassima) return esci(EsitoCalcoloElettrica::TemperaturaAlta, kTestoIngresso);
    if (s.TempOut >= kTemperaturaMassima) return esci(EsitoCalcoloElettrica::TemperaturaAlta, kTestoUscita);
    s.MessaggioLimiti = theTextTable.Text(kTestoLimiti).trimmed();
    // The page gets the new temperatures before the blocking solver call, and keeps them if the
    // solver fails.
    v.AggiornaControlli(s);

    // The solver.
    const COffer* u = s.Offerta;
    // The unit's airflow and face sizes take precedence; the section's own serve only when it
    // belongs to no unit.
    const QByteArray richiesta = TestoRichiestaSolutore(
        s.PotenzaElettrica, u ? u->GetPortata(s.Posizione) : int(s.PortataAria),
        u ? u->GetBase1(s.Posizione) : s.Base1, u ? u->GetAlt1(s.Posizione) : s.Alt1, s.NumeroStadi);
    const QString cartella = o.cartella.isEmpty() ? CartellaSolutore(u) : o.cartella;
    RispostaSolutore risposta;
    switch (EseguiSolutore(cartella, richiesta, risposta, o.attesaMs > 0 ? o.attesaMs : AttesaSolutore())) {
    case EsitoSolutore::Risposta:
        break;
    case EsitoSolutore::RichiestaFallita:
        return esci(EsitoCalcoloElettrica::ErroreSolutore, kTestoRichiesta);
    case EsitoSolutore::Occupato:
        avvisa(s, testoOccupato());
        // The busy text was shown as a string, so -1 records that there was a message without
        // showing a second one.
        return esci(EsitoCalcoloElettrica::ErroreSolutore, -1);
    case EsitoSolutore::NonAvviato:
    case EsitoSolutore::Scaduto:
        return esci(EsitoCalcoloElettrica::ErroreSolutore, kTestoAvvio);
    case EsitoSolutore::SenzaRisposta:
    case EsitoSolutore::RispostaCorta:
        return esci(EsitoCalcoloElettrica::ErroreSolutore, kTestoRisposta);
    }
    if (risposta.errore >= 1) {
        // Nothing of a failed answer is kept.
        if (o.errore) *o.errore = risposta.errore;
        avvisa(s, TestoErroreSolutore(risposta.errore));
        const int testo = risposta.errore <= 6 ? 1000100 + risposta.errore : kTestoRisposta;
        testoMostrato = testo;
        return esci(EsitoCalcoloElettrica::ErroreRisposta);
    }

    // The answer.
    s.PotenzaElettrica = RoundTo(risposta.watt / 1000.0, 2);
    // The solver's power and frame replace the requested ones, so a later calculation starts from
    // these values. The short fields are held in range, while the finned sizes keep the full
    // number.
    s.Base1 = corto(risposta.base);
    s.LunghezzaAlettata = risposta.base;
    s.Alt1 = corto(risposta.altezza);
    s.AltezzaAlettata = risposta.altezza;
    s.Spessore = corto(risposta.spessore);
    s.Ranghi = corto(risposta.ranghi);
    const double fattore = GetConfigNumber(QStringLiteral("MOLTBATTELT_RESISTOR"));
    // A factor of zero or less leaves the solver's price as it is.
    s.PrezzoBatteria = fattore > 0 ? risposta.prezzo * fattore : risposta.prezzo;
    s.PesoBatteria = risposta.peso / 1000;
    // Padded to fixed widths, so the parts line up from one heater to the next: "1200X 800X120
    // 24.0KW 3S".
    s.SiglaResistenza = QString::asprintf("%4dX%4dX%3d %5.1fKW %dS", int(s.Base1), int(s.Alt1),
                                          int(s.Spessore), s.PotenzaElettrica, s.NumeroStadi);
    v.AggiornaControlli(s);
    if (s.Offerta) s.Offerta->ResetPrezzo();
    s.Calcolata = 1;
    s.SetStatoPrezzoBatteria(StatoPrezzoBatteria::Calcolato);
    // Chosen only now, because both the limit and the search use the power the solver returned.
    // Finding none changes the reported text, but the heater stays calculated.
    const int sezionatore = ScegliSezionatore(s, s.ConSezionatore != 0);
    if (sezionatore != 0) testoMostrato = sezionatore;
    if (!s.MessaggioLimiti.isEmpty()) v.MostraMessaggioLimiti(s.MessaggioLimiti);
    const EsitoCalcoloElettrica esito = esci(EsitoCalcoloElettrica::Calcolata);
    // Left out in a bulk recalculation, as is the refresh in esci, so the views are not redrawn
    // for each heater.
    if (s.Offerta && !o.ricalcoloMassivo) s.Offerta->UpdateVentViews(s.Posizione);
    return esito;
}

// Returns 0 when a disconnector was found or none is wanted, otherwise the id of the text
// reported. The old choice is cleared first, so no path keeps a disconnector picked for another
// power.
int ScegliSezionatore(CBatteriaElettricaSect& s, bool scegli, const db::Database* macchine) {
    s.Sezionatore.Reset();
    if (!scegli || s.PotenzaElettrica > kMassimoSezionatoreKw) {
        // Above the limit the option itself is switched off, and the message appears only if it
        // was on.
        if (s.ConSezionatore && s.PotenzaElettrica > kMassimoSezionatoreKw) {
            avvisa(s, kTestoSezionatoreOltre);
            s.ConSezionatore = 0;
            return kTestoSezionatoreOltre;
        }
        return 0;
    }
    const db::Database& db = macchine ? *macchine : theCatalogoSezioni().Macchine();
    // A query that cannot run finds no row.
    if (CercaInverter(db, s.PotenzaElettrica, GenereInverter::Sezionatore, s.Sezionatore) !=
        EsitoInverter::Trovato) {
        // A failed search may have filled part of the record, so it is cleared again;
        // ConSezionatore stays as the user set it.
        s.Sezionatore.Reset();
        avvisa(s, kTestoNessunSezionatore);
        return kTestoNessunSezionatore;
    }
    return 0;
}

int OnSezionatore(CBatteriaElettricaSect& s, bool spuntato, const db::Database* macchine) {
    // Stored before the choice, because ScegliSezionatore reads the flag and may clear it.
    s.ConSezionatore = spuntato ? 1 : 0;
    const int testo = ScegliSezionatore(s, spuntato, macchine);
    if (s.PotenzaElettrica > kMassimoSezionatoreKw && s.ConSezionatore) {
        avvisa(s, kTestoSezionatoreOltre);
        s.ConSezionatore = 0;
        return kTestoSezionatoreOltre;
    }
    return testo;
}

// Updates the inlet in two passes, the second argument of AggiornaIngresso going from false to
// true; the post-heating flags decide the first argument and TRATINVERNO. The flags are read after
// CheckPostRiscaldamento, so that call must stay ahead of the tests.
void AggiornaTrattamentoElettrica(CBatteriaElettricaSect& s) {
    COffer* u = s.Offerta;
    // With the unit's chain off the heater's inlet stays what was typed.
    if (!u || !u->CALCOLATRATTAMENTI) return;
    s.ModoBatteria = 1;
    s.CheckPostRiscaldamento();
    if (s.PostRiscaldamento) {
        s.AggiornaIngresso(!u->CALCOLOPOST, false);
        // The second pass runs with no requested value and the chain forced to 1. Both originals
        // must be put back before leaving: the chain setting belongs to the unit, so a return in
        // between would change it for its other sections. The saved value is not zero here, but
        // need not be 1.
        const double richiesto = s.ValoreRichiesto;
        const auto catena = u->CALCOLATRATTAMENTI;
        s.ValoreRichiesto = 0;
        u->CALCOLATRATTAMENTI = 1;
        s.AggiornaIngresso(u->CALCOLOPOST != 0, true);
        s.ValoreRichiesto = richiesto;
        u->CALCOLATRATTAMENTI = catena;
        s.TRATINVERNO = u->CALCOLOPOST;
    } else if (s.DopoPostRiscaldamento) {
        s.AggiornaIngresso(true, false);
        s.AggiornaIngresso(true, true);
        s.TRATINVERNO = 0;
    } else {
        s.AggiornaIngresso(false, false);
        s.AggiornaIngresso(true, true);
        s.TRATINVERNO = 1;
    }
    // Taken after both passes, since the calculation starts from TempIn and copies it back into
    // Tgin.
    s.TempIn = RoundTo(s.Tgin, 2);
    s.Tgout = 100;
}

bool VociPotenzaElettrica(const COffer& u, std::vector<VocePotenzaElettrica>& voci, QString* why,
                          const db::Database* macchine) {
    voci.clear();
    const db::Database& db = macchine ? *macchine : theCatalogoSezioni().Macchine();
    QString stadi;
    thePrintTextTable.GetText(102360, stadi);
    stadi = stadi.trimmed();
    const auto fallita = [why](const QString& perche) {
        if (why) *why = perche;
        return false;
    };
    db::Statement st;
    if (GetLineaProdotto() == 2) {
        st = db.prepare(QStringLiteral("SELECT IDMODELLO, POTENZA, NSTADI FROM [BATTERIE ELETTRICHE STD] "
                                       "WHERE IDMACCHINA = ? ORDER BY POTENZA ASC"));
        if (!st.isValid() || !st.bind(1, u.GetNumeroMacchina(99)))
            return fallita(QStringLiteral("the catalogue heaters cannot be read"));
    } else {
        // The face-area class of the unit's face, in m2 to two decimals.
        const double area = RoundTo(double(u.GetBase1(99)) * double(u.GetAlt1(99)) / 1e6, 2);
        db::Statement classe = db.prepare(
            QStringLiteral("SELECT * FROM [BATTERIE ELETTRICHE] WHERE MINIMO <= ? AND MASSIMO >= ?"));
        if (!classe.isValid() || !classe.bindAll({area, area}))
            return fallita(QStringLiteral("the face-area classes cannot be read"));
        // No row can mean a read error or an area outside the classes; failed() tells them apart.
        if (!classe.next())
            return fallita(classe.failed()
                               ? QStringLiteral("the face-area classes cannot be read")
                               : QStringLiteral("no face-area class holds %1 m2").arg(area, 0, 'f', 2));
        // Read by position from a SELECT *, so the table's column order matters; columns count
        // from 1, as in the loop below.
        const int kMin = classe.toInt(4), kMax = classe.toInt(5);
        st = db.prepare(QStringLiteral("SELECT IDBATTERIA, KW, NSTADI FROM TIPI_BATTERIE_ELETTRICHE WHERE KW "
                                       ">= ? AND KW <= ? ORDER BY KW"));
        if (!st.isValid() || !st.bindAll({kMin, kMax}))
            return fallita(QStringLiteral("the catalogue heaters cannot be read"));
    }
    while (st.next()) {
        VocePotenzaElettrica v;
        v.id = st.toInt(1);
        v.kw = st.toDouble(2);
        v.stadi = st.toInt(3);
        // The power and its unit, then the stages and theirs, blank-separated.
        v.testo = QStringLiteral("%1 kW %2 %3")
                      .arg(QString::asprintf("%.2f", v.kw))
                      .arg(v.stadi)
                      .arg(stadi)
                      .trimmed();
        voci.push_back(v);
    }
    // The loop ends the same way after the last row and on an error; a list cut short is dropped
    // and not offered as complete.
    if (st.failed()) {
        voci.clear();
        return fallita(QStringLiteral("the catalogue heaters cannot be read"));
    }
    return true;
}

// Only stores the choice. The frame, price and weight come from a later CalcolaBatteriaElettrica,
// which sends this power and these stages to the solver.
void ApplicaVocePotenza(CBatteriaElettricaSect& s, const VocePotenzaElettrica& v, int indice) {
    s.PotenzaElettrica = v.kw;
    s.NumeroStadi = v.stadi;
    s.IdBatteria = v.id;
    s.posCombo = indice;
}

} // namespace zan
