// The texts of the report layouts' "/v" field codes: the code is read after
// the token, and each topic (identity and sizes here, construction, prices,
// module table and summary, sound and Ecodesign in the other
// OfferPrintTexts*.cpp files) answers the codes it knows. Texts are print
// texts by number, fixed literals or numbers in the C locale; amounts take
// the separators of the document's language (FormatCurrency).
#include "offer/OfferPrintTexts.h"
#include "foundation/config/BrandConfiguration.h"
#include "foundation/db/DBCmd.h"
#include "foundation/grid/PdfNaming.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"
#include "sections/recovery/RecuperatoreSect.h"

#include <climits>
#include <cmath>

namespace zan {

namespace stampa {

QString Testo(int id) {
    QString t;
    return thePrintTextTable.GetText(id, t);
}

QString TestoEdizione(int id) {
    QString t;
    return thePrintTextTableEdition.GetText(id, t);
}

QString Vuoto(const QString& t) {
    // Only an empty text becomes one blank; a text made of blanks passes through unchanged.
    return t.isEmpty() ? QStringLiteral(" ") : t;
}

QString F0(double v) {
    return QString::asprintf("%.0f", v);
}

QString F0Arrotondato(double v) {
    // RoundTo settles the whole number before formatting, so ties follow its rule and not that of
    // the "%.0f" conversion that F0 relies on.
    return QString::asprintf("%.0f", RoundTo(v, 0));
}

bool LinguaItaliana() {
    // An unset program language counts as Italian. The comparison is case-sensitive, unlike the
    // name matching in LocaleLingua.
    return theProgramLanguage.isEmpty() || theProgramLanguage == QLatin1String("Italiano");
}

QLocale LocaleLingua(const QString& lingua) {
    const QString nome = lingua.trimmed();
    // A blank or unknown name falls back to the default QLocale, so callers get a usable locale in
    // every case.
    if (nome.isEmpty()) return QLocale();
    for (int l = QLocale::AnyLanguage + 1; l <= QLocale::LastLanguage; ++l) {
        const auto language = QLocale::Language(l);
        // Both names of a language are tried: "Italian" matches the English name here, "Italiano"
        // the native name below.
        if (QLocale::languageToString(language).compare(nome, Qt::CaseInsensitive) == 0)
            return QLocale(language);
        const QLocale locale(language);
        // QLocale falls back to another language when it has no data for the one asked for.
        // Without this check the fallback's native name could match under the wrong language.
        if (locale.language() == language &&
            locale.nativeLanguageName().compare(nome, Qt::CaseInsensitive) == 0)
            return locale;
    }
    return QLocale();
}

QLocale LocaleDocumento() {
    if (!thePrintTextTable.IsOpen()) return QLocale();
    // The table's language is looked up once while it stays the same.
    thread_local QString lingua;
    thread_local QLocale locale;
    // An empty table name never counts as cached, so the locale is then worked out anew on each
    // call and follows the current default. The cache is per thread and needs no lock.
    if (lingua != thePrintTextTable.TableName() || lingua.isEmpty()) {
        lingua = thePrintTextTable.TableName();
        locale = LocaleLingua(lingua);
    }
    return locale;
}

} // namespace stampa

using namespace stampa;

namespace {

// The field code after the two-character token at `posizione`: a leading
// non-negative decimal integer; -1 when there is none or it does not fit.
int LeggiCodice(int posizione, const QString& testo) {
    // Two characters for the token must fit after the position. The sum is made in qsizetype so
    // that a large position cannot overflow int.
    if (posizione < 0 || qsizetype(posizione) + 2 > testo.size()) return -1;
    qsizetype i = qsizetype(posizione) + 2;
    while (i < testo.size() && testo.at(i) == u' ')
        ++i;
    long long codice = -1;
    // isDigit also accepts digits of other scripts, for which subtracting '0' gives no digit
    // value; the limit of 128 keeps ASCII digits only. With "/v 811" at position 0 the loop starts
    // on the 8 and yields 811.
    for (; i < testo.size() && testo.at(i).isDigit() && testo.at(i).unicode() < 128; ++i) {
        // The -1 start marks "no digit seen yet": the first digit replaces it, later ones shift
        // the value by ten.
        codice = (codice < 0 ? 0 : codice * 10) + (testo.at(i).unicode() - u'0');
        // Checked after each digit, so the long long itself cannot overflow however long the digit
        // run is.
        if (codice > INT_MAX) return -1;
    }
    return int(codice);
}

} // namespace

QString COffer::GetSimboloValutaId(int idValuta) const {
    // Id 11, the default of IDValuta, is answered without a database, so these prices keep their
    // symbol when no connection is open.
    if (idValuta == 11) return QStringLiteral("\u20ac");
    // The offers database comes first here, even where GetConnessione would choose another one;
    // that one is used only when no offers connection is set.
    CDBCmdBase* cmd = conn_.offerte ? conn_.offerte : GetConnessione();
    if (!cmd || !cmd->IsOpen()) return {};
    db::Statement st = cmd->Session().prepare(QStringLiteral("SELECT * FROM VALUTE WHERE IDVALUTA = ?"));
    if (!st.isValid() || !st.bind(1, idValuta) || !st.next()) return {};
    // The symbol is read by position from a SELECT *, so it depends on the column order of VALUTE.
    return st.toText(2);
}

QString COffer::FormatPrezzoValutaId(const COleCurrency& importo, int idValuta) const {
    // The symbol goes first. When the currency is not found the text starts with the separating
    // blank.
    return QStringLiteral("%1 %2").arg(GetSimboloValutaId(idValuta),
                                       FormatCurrency(importo, LocaleDocumento()));
}

void COffer::DividiTestoStampa(QString& valore, int lunghezza) {
    // Text shorter than the limit stays whole, and ModoEsecutivo turns splitting off; neither
    // string is touched then.
    if (valore.size() < lunghezza || ModoEsecutivo) return;
    // The last blank at index lunghezza + 1 or before ends the printed part.
    qsizetype ultimo = -1;
    for (qsizetype i = valore.indexOf(u' '); i != -1 && i <= lunghezza + 1; i = valore.indexOf(u' ', i + 1))
        ultimo = i;
    // With no blank to break at, the whole text moves to the continuation and the printed part is
    // empty.
    if (ultimo < 0) {
        TestoContinuazione = valore;
        valore.clear();
        return;
    }
    // The blank at the break is dropped from both parts. With lunghezza 10, "Unit with two fans"
    // has blanks at 4, 9 and 13; 9 is the last within 11, so "Unit with" is printed and "two fans"
    // is kept for code 1000.
    TestoContinuazione = valore.mid(ultimo + 1);
    valore.truncate(ultimo);
}

void COffer::FillStampaOfferta(int posizione, const QString& testo, QString& valore, int*) {
    valore.clear();
    const int codice = LeggiCodice(posizione, testo);
    if (codice < 0) return;
    // The first topic that returns true ends the search, so a code known to two topics gets the
    // text of the earlier one.
    if (TestiStampaUnita(codice, valore)) return;
    if (TestiStampaCostruzione(codice, valore)) return;
    if (TestiStampaPrezzi(codice, valore)) return;
    if (TestiStampaModuli(codice, valore)) return;
    if (TestiStampaEcodesign(codice, valore)) return;
    // A topic that declines a code may have written to the text; an unknown code must print
    // nothing.
    valore.clear();
}

// Returns true when the code belongs to this topic, even if its text is empty, which stops the
// later topics from being asked.
bool COffer::TestiStampaUnita(int codice, QString& v) {
    const bool linea2 = GetLineaProdotto() == 2;
    const bool ripresa = PosRipresa != -1 || HasRipresa();
    // The first fan of the supply line, or of the return line.
    const auto ventilatore = [&](bool linea) -> CBaseSect* {
        for (CBaseSect* s : ListaSezioni)
            if (s && s->IdSezione == SezVentilatore && (s->VentilatoreRipresa != 0) == linea) return s;
        return nullptr;
    };
    const auto velocita = [&](int pos) {
        // Width times height divided by 1,000,000, then the flow divided by 3600, gives metres per
        // second from millimetres and an hourly flow. A 1000 by 500 face with a flow of 3600 gives
        // 3600 / 0.5 / 3600 = 2.00. A zero face gives an empty text instead of a division by zero.
        const double area = double(GetBase(pos)) * double(GetAltezza(pos)) / 1000000.0;
        if (!(area > 0)) return QString();
        return QString::asprintf("%.2f", GetPortata(pos) / area / 3600.0);
    };
    switch (codice) {
    case 1:
        // Year 2024 and number 37 give "24-0037/", followed by the letters for the unit's
        // position.
        v = QString::asprintf("%02d-%04d/", ANNO - 2000, int(PROGR)) + UnitLetters(POSMACCHINA);
        return true;
    case 2:
        v = DataOfferta.isValid() ? DataOfferta.toString(QStringLiteral("dd-MM-yyyy")) : QString();
        return true;
    case 3:
        v = m_impostazioni ? m_impostazioni->UserName() : NomeUtente;
        return true;
    case 4:
        v = Vuoto(RiferimentoCliente);
        return true;
    case 5:
        v = Vuoto(RIFERIMENTO);
        return true;
    case 6:
        v = Vuoto(Localita);
        return true;
    case 7:
        v = Vuoto(CLIENTE);
        return true;
    case 8:
    case 811: {
        // The model text, completed with the profile-series code when it
        // ends in "-" and stored back where it came from.
        QString& sorgente = PosRipresa != -1 ? siglaRip : sigla;
        // sorgente is a reference, so printing changes siglaRip or sigla itself. mid(1) drops the
        // first character of the profile code, and a completed text that no longer ends in "-" is
        // not extended again on the next print.
        if (sorgente.endsWith(u'-')) sorgente += GetCodiceProfili(false).mid(1);
        QString modello = sorgente;
        if (codice == 811) {
            v = modello;
            return true;
        }
        if (linea2) {
            CBaseSect* divisione = PosRipresa >= 0 ? GetSezione(PosRipresa) : nullptr;
            const bool scambiatore = divisione && (divisione->IdSezione == SezRecuperatoreStatico ||
                                                   divisione->IdSezione == SezRecuperatoreRotativo);
            // This default text stays when there is no exchanger, or when its recovered flow is
            // not positive.
            QString recupero = TestoEdizione(10000100);
            if (scambiatore) {
                const double portata = divisione->GetVariabile(QStringLiteral("PORTATAREC"));
                // The adiabatic plate exchanger (type 31 keeps id 22) has a text of its own.
                const int testo = divisione->IdSezione != SezRecuperatoreStatico ? 10000023
                                  : divisione->RecAdiabatico                     ? 10000031
                                                                                 : 10000022;
                if (portata > 0) recupero = TestoEdizione(testo) + F0Arrotondato(portata);
            }
            QString batteria;
            for (const CBaseSect* s : ListaSezioni)
                if (s && s->IdSezione == SezBatteriaRecupero) {
                    batteria = TestoEdizione(10000029);
                    // A recovery coil removes the default recovery text, but an exchanger's text
                    // is kept; with both, the coil is named first.
                    if (!scambiatore) recupero.clear();
                    break;
                }
            if (!batteria.isEmpty()) modello += u' ' + batteria;
            if (!recupero.isEmpty()) modello += u' ' + recupero;
            modello += u' ' + TestoEdizione(REGOLAZIONE ? 10000120 : 10000110);
        }
        v = QStringLiteral("N° %1 ").arg(NMACCHINE) + Testo(90080) + QStringLiteral(" - ") + modello;
        return true;
    }
    case 24:
        v = VALIDITA;
        return true;
    case 26:
        v = CONSEGNA;
        return true;
    case 27:
        v = PAGAMENTO;
        return true;
    case 28:
        v = NOTE;
        return true;
    case 77:
        // The label for code 78: it prints only when there is a reference to go with it.
        v = RiferimentoSpv.isEmpty() ? QStringLiteral(" ") : Testo(27321);
        return true;
    case 78:
        v = Vuoto(RiferimentoSpv);
        return true;
    case 9101:
        v = QStringLiteral("Tavio");
        return true;
    case 9102:
        v = GetSiglaStampa();
        return true;
    case 200210:
        v = GetConfigString(QStringLiteral("BRAND_RELEASE_TXT"));
        return true;
    case 332:
        v = (m_impostazioni ? m_impostazioni->VersioneProgramma() : QString()) + u'-' +
            (m_impostazioni ? m_impostazioni->Guid() : QString());
        return true;

    // Air flows, sizes and weights.
    case 9:
        v = QString::number(GetPortata(99));
        return true;
    case 10:
        // Without a return unit id the layout shows "//", the same mark that codes 11 and 12 use
        // for a missing fan or a pressure that is not positive.
        v = IDAhuRip == -1 ? QStringLiteral("//") : QString::number(GetPortata(-2));
        return true;
    case 11:
    case 12: {
        CBaseSect* s = ventilatore(codice == 12);
        const double p = s ? s->GetVariabile(QStringLiteral("PRESSSTA")) : 0;
        v = p > 0 ? F0(p) : QStringLiteral("//");
        return true;
    }
    case 13:
        v = linea2 ? QStringLiteral("%1 + %2").arg(LUNGHEZZA_UTA).arg(F0(GetExtraLunghezzaModulo()))
                   : QString::number(LUNGHEZZA_UTA);
        return true;
    case 14:
        if (VanoTecnico != 0 && !linea2)
            v = QStringLiteral("%1+%2")
                    .arg(GetBase(99) + GetSpessorePareti(-1))
                    .arg(GetLunghezzaStdVanoTecnico(VanoTecnico));
        else
            v = QString::number(GetLarghezzaUta());
        return true;
    case 15:
        v = QStringLiteral("%1 + %2 ").arg(CalcAltezzaMacchina()).arg(GetAltezzaBasamento());
        if (PIEDINIREG) v += Testo(167335);
        return true;
    case 16:
        v = F0(PESO_UTA);
        return true;
    case 151:
        v = F0Arrotondato(ORE_UTA);
        return true;
    case 555: {
        const double h = ALTITUDINE;
        // Standard-atmosphere pressure at the site altitude, from which the air density is
        // printed. At altitude 0 the power is 1, so 101325 / 84134.05 prints as 1.204.
        const double p = 101325.0 * std::pow(288.15 / (288.15 - 0.0065 * h), -5.25588);
        v = QString::asprintf("%.3f Kg/m\u00b3 / %.0f mt slm", p / 84134.05, h);
        return true;
    }
    case 567:
        v = velocita(99);
        return true;
    case 568:
        v = ripresa ? velocita(-1) : QStringLiteral("N.A.");
        return true;
    case 1000:
        v = TestoContinuazione;
        return true;
    case 1001:
        // Codes 1001 to 1003 only read the module fields, which must already hold the module being
        // printed.
        v = QString::number(NumeroModuloStampa);
        return true;
    case 1002:
        v = linea2 && LunghezzaModuloStampa > 0
                ? QStringLiteral("%1 + %2").arg(F0(LunghezzaModuloStampa), F0(GetExtraLunghezzaModulo()))
                : FormatNumber(LunghezzaModuloStampa, 1);
        return true;
    case 1003:
        v = F0Arrotondato(PesoModuloStampa);
        return true;
    case 91110:
        v = ripresa ? QString::number(GetPortata(-1)) : QString();
        return true;
    case 91180:
        v = F0Arrotondato(GetVariabileFormula(QStringLiteral("MANVENT5")));
        return true;
    case 91190:
        v = ripresa ? F0Arrotondato(GetVariabileFormula(QStringLiteral("RIPVENT5"))) : QString();
        return true;
    default:
        break;
    }
    // Section description lines.
    if (codice >= 100 && codice <= 117) {
        const QStringList& righe = GetDescrizioniSezioni();
        const int i = codice - 100;
        // A code past the last description line still counts as answered and prints empty.
        v = i < righe.size() ? righe.at(i) : QString();
        return true;
    }
    return false;
}

void COffer::GetRigaPrezzoExtra(QString& testo, int indice, const QString* importo) {
    testo.clear();
    if (indice < 0 || size_t(indice) >= PrezziExtra.size()) return;
    const PrezzoExtra& riga = PrezziExtra[size_t(indice)];
    // The pointer serves only as a switch: non-null selects the formatted price, null the
    // description. The string it points to is not read.
    testo = importo ? FormatPrezzoValutaId(riga.prezzo, IDValuta) : riga.descrizione;
}

int COffer::GetExtraLunghezzaModulo() const {
    return GetLineaProdotto() == 2 ? 20 : 0;
}

double COffer::GetValoreRecuperoPosRipresa(bool flag, const QString&) {
    // Zero stands for "no recovery value" throughout: flag off, no return position, a section that
    // is not an exchanger, or an unusable figure.
    if (!flag || PosRipresa == -1) return 0;
    CBaseSect* s = GetSezione(PosRipresa);
    if (!s || (s->IdSezione != SezRecuperatoreStatico && s->IdSezione != SezRecuperatoreRotativo)) return 0;
    // The exchanger's selection figure; a section of another make has none.
    const auto* r = dynamic_cast<const CRecuperatoreSect*>(s);
    const double v = r ? r->GetRisultatoSelezione() : 0;
    // NaN, infinite and negative figures become 0, so callers can use the result in sums without
    // checking it.
    return std::isfinite(v) && v > 0 ? v : 0;
}

} // namespace zan
