#pragma once
// The stored offer: the offer header and the unit-row texts and keys, the unit
// rows of the offer, the template the unit came from, the databases the save
// and load use, and the transfer files' state.
// Owned by offer/OfferPersistence.cpp, OfferRows.cpp, OfferExport.cpp and
// OfferImport.cpp; COffer derives from it.
#include <QDateTime>
#include <QString>
#include <functional>
#include <vector>

namespace zan {

class CDBCmdBase;
class COffer;

// One unit row of the offer.
struct RigheOffertaS {
    QString riferimento;
    int idOfferRighe = -1;
    int posMacchina = -1;
    QString riferimento2;
    QString testo;
    int valore1 = 0, valore2 = 0;
};

struct OffertaPersistenza {
    // Asks the user for the offer number of a new offer; false cancels the
    // save. Without a handler the proposed number is taken.
    std::function<bool(short& progr)> ChiediNumeroOfferta;
    // The transfer file's base name of the last GetFileEsportazione; the
    // cloud code names the archive with it.
    QString NomeFileEsportazione;
    // Set while a shared project is opened; cleared by the reset.
    bool ImportSilenzioso = false;
    // The test offers database; the template offer and unit row the unit was made
    // from, the unit type, arrangement and treatment of a template, and the
    // temporary name of a new template offer.
    bool DatabaseTest = false;
    // The regression test's run: the air flow follows the coil face (read
    // by the coil and fan pages), and the folder its documents go to.
    bool PortataDaBatteriaTest = false;
    QString CartellaOutputTest;
    int IDTEMPLATE = -1, IDTEMPLATERIGA = -1;
    int TIPO_MACCHINA = 1, DISPOSIZIONE_MACCHINA = 2, TRATTAMENTO_MACCHINA = 1;
    QString NomeTemporaneo;

    // Offer header and unit-row texts
    int IDOffer = -1;
    short ANNO = -1;
    QDateTime DataOfferta;
    QString CLIENTE, Localita;
    int IDCliente = 0;
    QString RiferimentoCliente, Attenzione, RiferimentoSpv, InCopiaA;
    int IDOfferRighe = -1;
    QString VALIDITA, CONSEGNA, PAGAMENTO, RIFERIMENTO, GARANZIA, TRASPORTO, NOTE;
    int IDValuta = 11;
    double cambio = 1.0;
    short PROGR = -1;
    QString OrigineUtente;
    short OrigineAnno = 0, OrigineProgr = 0;
    QString OrigineFile;
    int LOCKED = -1, EXPORT = -1;
    short Resa = 1;
    int IDRegione = -1;
    short VERSIONE = 2;
    int VERSIONEOFFERTA = 1;
    bool NuovaRiga = true, NuovaOfferta = true;
    // The terms are the language's defaults (a new offer): the information
    // sheet resets them when the print language changes. A loaded offer keeps its own.
    bool CondizioniDefault = true;
    std::vector<RigheOffertaS> RigheOfferta;
    int POSMACCHINA = 1;
    short NMACCHINE = 1;
    double Sconto = 0, Moltiplicatore = 1.0;
    bool ModoTemplate = false;
    QString NomeUtente; // the user who saves (column OPER)

private:
    friend class COffer;
    // The offers databases (SetDatabases).
    struct Connessioni {
        CDBCmdBase* offerte = nullptr;
        CDBCmdBase* template_ = nullptr;
        CDBCmdBase* test = nullptr;
    } conn_;

    CDBCmdBase* connessioneDelete() const;

public:
    // The offers databases. The application sets them after opening its data
    // sources; each may be null (the operation that needs it then fails).
    void SetDatabases(CDBCmdBase* offerte, CDBCmdBase* template_, CDBCmdBase* test);
    // The command object the offer and unit operations use (test, template, offers).
    CDBCmdBase* GetConnessione() const;
    // The test offers database alone: the regression test points it at the
    // test offers it runs on and gives the previous one back after.
    CDBCmdBase* ConnessioneTest() const { return conn_.test; }
    void SetConnessioneTest(CDBCmdBase* test) { conn_.test = test; }
    // Where an import stands, for a progress display: the 1-based number of
    // the unit being stored and of its table block in the unit (both 0 while
    // the offer row is stored), out of the file's units and the unit's
    // blocks, and the line to show.
    struct AvanzamentoImport {
        int unita = 0, numeroUnita = 0;
        int blocco = 0, numeroBlocchi = 0;
        QString testo;
    };
};

} // namespace zan
