#pragma once
// The second maker's request texts and reply reading, as plain functions the
// fan selection (VentilZiehl.cpp), its tests and the reply reader's fuzz
// harness share.
#include "sections/fans/FanSelectLibrary.h"
#include "sections/fans/InfoFunzionamento.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace zan {

class CVentMandata;

// The product selection code: "PF_00", or "PF_%02.0f" with the brand
// option ZIEHL_PF when it is above 0.
QString CodiceProdottiZiehl();

// The start-up warm-up search (UTF-8): compact, the members in the
// library's order, every value an escaped JSON string.
QByteArray RichiestaAvvioZiehl(const AccountFanSelect& account, const QString& codiceProdotti);

// The fan search request's optional block and switches, as the selection
// settles them.
struct RichiestaRicercaZiehlValori {
    AccountFanSelect account;
    QString specProducts;
    double qv = 0, psf = 0, tolleranza = 0, densita = 0, temperatura = 0, margineMotore = 0;
    bool faseTensione = true; // current_phase "3" and voltage "400"
    QString articolo;         // article_no ("" left out)
    QString zWall;            // zawall_size ("" no zawall members)
    double altezza = 0, larghezza = 0;
    bool unArticolo = false; // the three switches "false"
};
// The fan search request (UTF-8), every value an escaped JSON string.
QByteArray RichiestaRicercaZiehl(const RichiestaRicercaZiehlValori& v);

// The chart request (UTF-8) of a fan.
struct RichiestaGraficoZiehlValori {
    AccountFanSelect account;
    QString specProducts;
    double scala = 1; // logical pixels per inch / 96
    QString articolo;
    double psf = 0, qv = 0, densita = 0, temperatura = 0;
    int zWall = 1; // fans of the wall; 1: no zawall members
};
QByteArray RichiestaGraficoZiehl(const RichiestaGraficoZiehlValori& v);

// The air density the requests send: p / ((T + 273.15) x 287); 0 when it
// cannot be had (never infinite).
double DensitaAriaZiehl(double pressionePa, double temperaturaC);

// ---- Replies -----------------------------------------------------------------------------
// An empty reply or exactly "[]" (not trimmed): no fan qualifies.
bool RispostaVuotaZiehl(const QString& risposta);
// A reply that holds "ERROR_JSON": the library refused the request.
bool RispostaErroreZiehl(const QString& risposta);
// The reply's objects in order (a flat object per fan; a cut-short last one
// is not taken).
QStringList OggettiRispostaZiehl(const QString& risposta);
// A member's text (the key's rules of the reply form: "\"KEY" names the
// member exactly).
QString ValoreZiehl(const QString& oggetto, const QString& chiave);
// A member read as a decimal number with a point: 0 when it is missing,
// empty, not a number or not finite.
double NumeroZiehl(const QString& oggetto, const QString& chiave);
// Up to eight octave bands of a comma-separated list; the bands the list
// does not give are 0.
std::array<double, 8> BandeZiehl(const QString& oggetto, const QString& chiave);
// One reply object read once: its members are found as ValoreZiehl,
// NumeroZiehl and BandeZiehl find them in its text, without reading the
// whole object again for every key.
class OggettoZiehl {
public:
    explicit OggettoZiehl(const QString& testo);
    const QString& Testo() const { return testo_; }
    QString Valore(const QString& chiave) const;
    double Numero(const QString& chiave) const;
    std::array<double, 8> Bande(const QString& chiave) const;

private:
    struct Membro {
        QString nome;
        QString valore;
    };
    QString testo_;
    bool json_ = false; // a well-formed object: its members below
    std::vector<Membro> membri_;
};

// The ErP year of ERP_CLASS (0 for "nein" in any case, or with an ATEX motor).
int AnnoErpZiehl(const QString& erpClass, bool atex);

// The motor, electrical and sound keys of one search object into a record
// (serie2: the series selection is 2; pressioneStatica: the section's total
// static pressure). False, with the -999 markers, for an error object or
// one whose IS_VALID is below 1.
bool LeggiOggettoZiehl(infoFunzionamento& record, const QString& oggetto, bool serie2,
                       double pressioneStatica);
bool LeggiOggettoZiehl(infoFunzionamento& record, const OggettoZiehl& oggetto, bool serie2,
                       double pressioneStatica);

// The local name of a fan's chart copy: the fan's name with "." as "_" and
// every character that could leave the folder (separators, "..", quotes,
// controls) as "_", then "-<position>-<unit row>.png".
QString NomeCopiaGraficoZiehl(const QString& nomVent, int posizione, int idRiga);
// Copies a chart picture into the folder under that name: only a regular
// file (no link, device or folder) holding a PNG picture is copied; the old
// copy is removed first.
// The local path, or "" when nothing was copied.
QString CopiaGraficoZiehl(const QString& sorgente, const QString& cartella, const QString& nome);

} // namespace zan
