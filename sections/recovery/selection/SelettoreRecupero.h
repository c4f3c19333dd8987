#pragma once
// The program's side of the exchanger selection component: the only code
// that calls it. One run makes the component's calls in their order:
//
//   1. the maker set-up of the record's product code (the first maker's
//      customer code, the Hoval codes and data folder, the ERI price file),
//      made each time an input record is built; a repeated run reuses it;
//   2. SelectRec;
//   3. for i = 1 to n: GetRecResults, RecModelInfo, RecMotorModelInfo for
//      wheels, and RecWarningInfo for Hoval when the record's warning count
//      [41] is above 0; each text is copied at once into its bounded field.
//
// The count stays an int. A negative count is the component's error code
// (never a result); at most 500 results are read. Whatever the component
// throws is caught: the run then has no results. A record with a value that
// is not a number, or of an unknown product code, is refused without a call.
//
// The customer codes come from the brand configuration and go nowhere but
// to the component: never logged, shown or kept in an outcome.
#include "components/hxselect/HxSelect.h"
#include "sections/recovery/selection/LetturaRisultato.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace zan {
class IImpostazioniOfferta;
}

namespace zan::selezionerec {

// The Hoval data folder of a stored setting (Path\HovalPath): "\" and "/"
// both separate, a relative folder lies below the program's folder, the
// trailing separator is kept; an empty (or blank) setting names no folder.
QString CartellaHoval(const QString& impostazione, const QString& cartellaProgramma);
// The ERI price file: "<folder>/PriceERI.ceceri" of the program-data folder
// (Path\PathProgramDataClient, resolved like the Hoval folder) when that file
// exists, else the copy in the program's folder when that exists, else the
// data folder's path (empty for an empty or blank setting: no file).
QString PercorsoPrezziERI(const QString& datiProgramma, const QString& cartellaProgramma);

// What the component gets in the maker set-up.
class ImpostazioniProduttori {
public:
    ImpostazioniProduttori() = default;
    ImpostazioniProduttori(QString codiceOmbrivex, QString hovalMain, QString hovalPT, QString hovalRTN,
                           QString cartellaHoval, QString percorsoERI);

    // The brand configuration's codes (BRAND_OMBRIVEXPASS_MAIN,
    // BRAND_HOVALPASS_MAIN, _PT, _RTN), the Hoval folder (Path\HovalPath,
    // default ".\HOVAL2040\") and the ERI price file (from
    // Path\PathProgramDataClient) of the settings, resolved against the
    // program's folder: Path\Installation, else the folder start-up found,
    // else the working folder.
    static ImpostazioniProduttori DaConfigurazione(const IImpostazioniOfferta* impostazioni);

    const QString& CartellaHovalRisolta() const { return cartellaHoval_; }
    const QString& PercorsoERI() const { return percorsoERI_; }

private:
    friend class CSelettoreRecupero;
    QString ombrivex_, hovalMain_, hovalPT_, hovalRTN_;
    QString cartellaHoval_, percorsoERI_;
};

// The outcome of one run.
struct EsitoSelezione {
    enum class Stato {
        Risultati, // n >= 0: the results read (maybe none)
        Errore,    // the component answered -codice
        Eccezione, // the component threw: no results
        Rifiutato, // the record was refused before any call
    };
    Stato stato = Stato::Risultati;
    int conteggio = 0;     // the count SelectRec answered
    int codice = 0;        // Errore: the component's code (-count)
    bool troncato = false; // more than 500 results: the first 500 read
    QString messaggio;     // Eccezione and Rifiutato: why
    std::vector<RisultatoComponente> risultati;

    bool Riuscito() const { return stato == Stato::Risultati; }
};

class CSelettoreRecupero {
public:
    static constexpr int kMassimoRisultati = 500;

    CSelettoreRecupero(hxselect::IHxSelect& componente, ImpostazioniProduttori impostazioni);

    // Step 1 for a product code: the first maker (23, 31) gets
    // SetCustomerCodeHE(code, "", "", "0"), Hoval (17, 19)
    // SetCustomerCodeHoval(main, PT, folder, RTN) whose answer is returned,
    // ERI (20) SetPricePathERI(file). 0 for an unknown code (no call). A
    // throwing component gives -1 and is logged (without its message).
    int ImpostaProduttore(int codiceProdotto);

    // Steps 2 and 3 for a record whose set-up was made.
    EsitoSelezione Seleziona(const hxselect::InputRecord& in);

    // Steps 1 to 3; a set-up that throws ends the run (Eccezione) before
    // SelectRec.
    EsitoSelezione Esegui(const hxselect::InputRecord& in);

private:
    bool Imposta(int codiceProdotto, int& risposta);
    bool Controlla(const hxselect::InputRecord& in, EsitoSelezione& e) const;
    EsitoSelezione Corsa(const hxselect::InputRecord& in);
    QStringList Codici() const;

    hxselect::IHxSelect& componente_;
    ImpostazioniProduttori impostazioni_;
    bool inCorso_ = false;
};

} // namespace zan::selezionerec
