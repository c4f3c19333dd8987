#include "sections/recovery/selection/SelettoreRecupero.h"

#include "foundation/config/BrandConfiguration.h"
#include "foundation/util/FileSystem.h"
#include "offer/OfferSettings.h"
#include "platform/profile/Profile.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <climits>
#include <cmath>
#include <exception>

Q_DECLARE_LOGGING_CATEGORY(lcLetturaRecupero)

namespace zan::selezionerec {

using hxselect::InputRecord;
using hxselect::OutputRecord;

QString CartellaHoval(const QString& impostazione, const QString& cartellaProgramma) {
    if (impostazione.trimmed().isEmpty()) return {};
    return resolveFolder(impostazione.trimmed(), cartellaProgramma);
}

QString PercorsoPrezziERI(const QString& datiProgramma, const QString& cartellaProgramma) {
    const QString nome = QStringLiteral("PriceERI.ceceri");
    QString proprio;
    if (!datiProgramma.trimmed().isEmpty()) {
        QString cartella = resolveFolder(datiProgramma.trimmed(), cartellaProgramma);
        if (!cartella.endsWith(u'/')) cartella += u'/';
        proprio = cartella + nome;
        if (QFileInfo(proprio).isFile()) return proprio;
    }
    // The copy the program ships serves while the data folder has none.
    if (!cartellaProgramma.isEmpty()) {
        const QString fornito = QDir(cartellaProgramma).filePath(nome);
        if (QFileInfo(fornito).isFile()) return fornito;
    }
    return proprio;
}

ImpostazioniProduttori::ImpostazioniProduttori(QString codiceOmbrivex, QString hovalMain, QString hovalPT,
                                               QString hovalRTN, QString cartellaHoval, QString percorsoERI)
    : ombrivex_(std::move(codiceOmbrivex)), hovalMain_(std::move(hovalMain)), hovalPT_(std::move(hovalPT)),
      hovalRTN_(std::move(hovalRTN)), cartellaHoval_(std::move(cartellaHoval)),
      percorsoERI_(std::move(percorsoERI)) {}

ImpostazioniProduttori ImpostazioniProduttori::DaConfigurazione(const IImpostazioniOfferta* imp) {
    const QString installazione = imp ? imp->Cartella(QStringLiteral("Installation"), QString()) : QString();
    const QString corrente = theCartellaProgramma().isEmpty() ? QDir::currentPath() : theCartellaProgramma();
    const QString programma =
        installazione.trimmed().isEmpty() ? corrente : resolveFolder(installazione.trimmed(), corrente);
    const QString hoval = imp ? imp->Cartella(QStringLiteral("HovalPath"), QStringLiteral(".\\HOVAL2040\\"))
                              : QStringLiteral(".\\HOVAL2040\\");
    const QString dati = imp ? imp->Cartella(QStringLiteral("PathProgramDataClient"), QString()) : QString();
    return ImpostazioniProduttori(GetConfigString(QStringLiteral("BRAND_OMBRIVEXPASS_MAIN")),
                                  GetConfigString(QStringLiteral("BRAND_HOVALPASS_MAIN")),
                                  GetConfigString(QStringLiteral("BRAND_HOVALPASS_PT")),
                                  GetConfigString(QStringLiteral("BRAND_HOVALPASS_RTN")),
                                  CartellaHoval(hoval, programma), PercorsoPrezziERI(dati, programma));
}

CSelettoreRecupero::CSelettoreRecupero(hxselect::IHxSelect& componente, ImpostazioniProduttori impostazioni)
    : componente_(componente), impostazioni_(std::move(impostazioni)) {}

namespace {

bool Ruota(int codice) {
    return codice == hxselect::kRotoriOmbrivex || codice == hxselect::kRotoriHoval;
}
bool Hoval(int codice) {
    return codice == hxselect::kPiastreHoval || codice == hxselect::kRotoriHoval;
}
bool CodiceNoto(int codice) {
    return codice == hxselect::kPiastreOmbrivex || codice == hxselect::kRotoriOmbrivex ||
           codice == hxselect::kPiastreHoval || codice == hxselect::kRotoriHoval ||
           codice == hxselect::kPiastreERI;
}

// The product code of a record: its [0] when that is one of the five.
int CodiceProdotto(const InputRecord& in) {
    const double c = in[0];
    if (!std::isfinite(c) || c != std::trunc(c) || c < 0 || c > 100) return 0;
    const int n = int(c);
    return CodiceNoto(n) ? n : 0;
}

EsitoSelezione Rifiuto(const QString& motivo) {
    EsitoSelezione e;
    e.stato = EsitoSelezione::Stato::Rifiutato;
    e.messaggio = motivo;
    qCWarning(lcLetturaRecupero) << "exchanger selection refused:" << motivo;
    return e;
}

// The run ends without results after the component threw.
void Eccezione(EsitoSelezione& e, const QString& chiamata, const QString& perche) {
    e.stato = EsitoSelezione::Stato::Eccezione;
    e.risultati.clear();
    e.troncato = false;
    e.messaggio = chiamata + QStringLiteral(": ") + perche;
    qCWarning(lcLetturaRecupero) << "the exchanger selection component failed in" << e.messaggio;
}

// What the component says, with the customer codes it may echo blanked.
QString Nascosto(QString testo, const QStringList& codici) {
    for (const QString& c : codici)
        if (c.size() >= 3) testo.replace(c, QStringLiteral("***"));
    return testo;
}

// Holds a flag up for a scope: the component is not re-entrant.
class Turno {
public:
    explicit Turno(bool& f) : f_(f) { f_ = true; }
    ~Turno() { f_ = false; }
    Turno(const Turno&) = delete;
    Turno& operator=(const Turno&) = delete;

private:
    bool& f_;
};

} // namespace

bool CSelettoreRecupero::Imposta(int codice, int& risposta) {
    const ImpostazioniProduttori& i = impostazioni_;
    risposta = 0;
    try {
        switch (codice) {
        case hxselect::kPiastreOmbrivex:
        case hxselect::kRotoriOmbrivex:
            componente_.SetCustomerCodeHE(i.ombrivex_, QString(), QString(), QStringLiteral("0"));
            break;
        case hxselect::kPiastreHoval:
        case hxselect::kRotoriHoval:
            risposta =
                componente_.SetCustomerCodeHoval(i.hovalMain_, i.hovalPT_, i.cartellaHoval_, i.hovalRTN_);
            break;
        case hxselect::kPiastreERI:
            componente_.SetPricePathERI(i.percorsoERI_);
            break;
        default:
            break;
        }
        return true;
    } catch (...) {
        // What the component says may echo what it was given: only the fact.
        qCWarning(lcLetturaRecupero)
            << "the exchanger selection component failed in the maker set-up of product code" << codice;
        risposta = -1;
        return false;
    }
}

QStringList CSelettoreRecupero::Codici() const {
    const ImpostazioniProduttori& i = impostazioni_;
    return {i.ombrivex_, i.hovalMain_, i.hovalPT_, i.hovalRTN_};
}

int CSelettoreRecupero::ImpostaProduttore(int codice) {
    if (inCorso_) return -1;
    Turno turno(inCorso_);
    int risposta = 0;
    Imposta(codice, risposta);
    return risposta;
}

bool CSelettoreRecupero::Controlla(const InputRecord& in, EsitoSelezione& e) const {
    if (CodiceProdotto(in) == 0) {
        e = Rifiuto(QStringLiteral("the input record names no known product code"));
        return false;
    }
    for (double x : in)
        if (!std::isfinite(x)) {
            e = Rifiuto(QStringLiteral("the input record holds a value that is not a number"));
            return false;
        }
    // Every product code carries the two flows in [1] and [5].
    if (!(in[1] > 0) || !(in[5] > 0)) {
        e = Rifiuto(QStringLiteral("the input record's air flows must be above 0"));
        return false;
    }
    if (inCorso_) {
        e = Rifiuto(QStringLiteral("a selection is already running"));
        return false;
    }
    return true;
}

EsitoSelezione CSelettoreRecupero::Seleziona(const InputRecord& in) {
    EsitoSelezione e;
    if (!Controlla(in, e)) return e;
    Turno turno(inCorso_);
    return Corsa(in);
}

EsitoSelezione CSelettoreRecupero::Corsa(const InputRecord& in) {
    const int codice = CodiceProdotto(in);
    EsitoSelezione e;
    int n = 0;
    try {
        n = componente_.SelectRec(in);
    } catch (const std::exception& x) {
        Eccezione(e, QStringLiteral("SelectRec"), Nascosto(QString::fromLocal8Bit(x.what()), Codici()));
        return e;
    } catch (...) {
        Eccezione(e, QStringLiteral("SelectRec"), QStringLiteral("unknown error"));
        return e;
    }
    e.conteggio = n;
    if (n < 0) {
        e.stato = EsitoSelezione::Stato::Errore;
        e.codice = n == INT_MIN ? INT_MAX : -n;
        return e;
    }
    const int letti = std::min(n, kMassimoRisultati);
    if (n > kMassimoRisultati) {
        e.troncato = true;
        qCWarning(lcLetturaRecupero) << "the exchanger selection component answered" << n
                                     << "results; the first" << kMassimoRisultati << "are read";
    }
    // One output buffer for the run, zeroed once and reused by every result.
    OutputRecord out{};
    QString chiamata;
    try {
        e.risultati.reserve(std::size_t(letti));
        for (int i = 1; i <= letti; ++i) {
            RisultatoComponente r;
            chiamata = QStringLiteral("GetRecResults");
            componente_.GetRecResults(i, out);
            r.out = out;
            chiamata = QStringLiteral("RecModelInfo");
            const QString modello = componente_.RecModelInfo(i);
            if (Ruota(codice))
                r.testi.rMODELLO = modello;
            else
                r.testi.SetCodice(modello);
            if (Ruota(codice)) {
                chiamata = QStringLiteral("RecMotorModelInfo");
                r.testi.SetMotore(componente_.RecMotorModelInfo(i));
            }
            if (Hoval(codice) && out[41] > 0) {
                chiamata = QStringLiteral("RecWarningInfo");
                std::array<char16_t, SRecuResult::kAvvisiChars> buffer{};
                componente_.RecWarningInfo(i, buffer.data(), buffer.size());
                buffer.back() = u'\0';
                std::size_t len = 0;
                while (len < buffer.size() && buffer[len] != u'\0')
                    ++len;
                r.testi.SetAvvisi(QString(reinterpret_cast<const QChar*>(buffer.data()), qsizetype(len)));
            }
            e.risultati.push_back(std::move(r));
        }
    } catch (const std::exception& x) {
        Eccezione(e, chiamata, Nascosto(QString::fromLocal8Bit(x.what()), Codici()));
    } catch (...) {
        Eccezione(e, chiamata, QStringLiteral("unknown error"));
    }
    return e;
}

EsitoSelezione CSelettoreRecupero::Esegui(const InputRecord& in) {
    EsitoSelezione e;
    if (!Controlla(in, e)) return e;
    Turno turno(inCorso_);
    int risposta = 0;
    if (!Imposta(CodiceProdotto(in), risposta)) {
        Eccezione(e, QStringLiteral("the maker set-up"), QStringLiteral("the component threw"));
        return e;
    }
    return Corsa(in);
}

} // namespace zan::selezionerec
