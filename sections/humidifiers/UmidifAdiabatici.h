#pragma once
// What the evaporative pack (type 18) and the spray-nozzle (type 19)
// humidifiers share beside their base: the adiabatic kind's class
// (CUmidifAdiabatico: picture, outlet command, reload, data-grid labels and
// the inlet and outlet cells, the separator's formula variables, drop,
// price item and component row), the air density their separator drops
// take, the unit's pressure-drop percentage and the separator materials
// (codes, texts, discount entries).
#include "sections/framework/SectionRecords.h"
#include "sections/framework/ViewServices.h"
#include "sections/humidifiers/Umidificatore.h"

#include <QString>

namespace zan {

class CBaseSect;
class CCoreGrid;
class COffer;

// Small text helpers of the two kinds' texts and rows.
namespace umidif {
QString T(int id); // screen text
QString P(int id); // print text
// Names of formula variables compare without case.
bool uguale(const QString& a, const char* b);
// "€. " and the amount.
QString euro(const COleCurrency& c);
// The amount times n (0 when n is not finite).
COleCurrency per(const COleCurrency& c, double n);
// The number with the decimals given (0 when it is not finite).
QString numero(double v, int decimali);
} // namespace umidif

// The density the separator drops are corrected with: the unit's air
// pressure over 287 x 293.15, 3 decimals (1.204 at 101325 Pa).
double DensitaSeparatore(const COffer* o);
// The unit's pressure-drop percentage: the second entry of its correction
// percentages (the one the base drop rule applies), 100 when there is none.
double PercentualePerditeUmidificatore(const COffer* o);

// The largest coil attribute (GetAttributoBatteria) over the unit's coil
// sections, selected or not: the side margin of the pack's and the nozzle
// set's plan. 0 without coils.
double AttributoMaxBatterieUnita(const COffer* o);

// A separator material of the adiabatic kinds.
struct MaterialeSeparatore {
    int codice = -1;            // price material 1, 2, 3; -1 none (polypropylene)
    int testoMateriale = 0;     // screen text of the price item (506751..506753)
    int testoStampa = 0;        // print text of the data sheet (98160, 98170, 98150, 98180)
    int sconto = 0;             // [SCONTI] entry (13 to 16, 1-based)
    const char* formato = "";   // component-grid line
    bool polipropilene = false; // no separator price item
};
MaterialeSeparatore MaterialePacco(int valoreOpzione68);
MaterialeSeparatore MaterialeUgelli(int valoreOpzione73);
// The discount of a [SCONTI] entry (1-based) as a fraction; 0 outside 1..18.
double ScontoSeparatore(int entry);

// What a separator's or a splash guard's price item is made of: the kind
// (the separator's fold count 1 or 3, 6 for a splash guard), the price
// material 1 to 3 with its text, and the screen texts of the description
// (506680 separator, 506690 splash guard) and of the bill-of-materials line.
struct ArticoloSeparatore {
    int tipo = 3;
    int materiale = 1;
    QString testoMateriale;
    int testoDescrizione = 506680;
    int testoDiBa2 = 506710;
    int testoDiBa3 = 506740;
};

// The price item of a separator (kind 1 or 3, its fold count) or a splash
// guard (kind 6) of material 1 to 3 of any humidifier: amount, piece count,
// weight, description (text testoDescrizione) and its bill-of-materials
// element (texts testoDiBa2, testoDiBa3). W and H come back as the piece's
// size.
priceInfo VoceSeparatore(CBaseSect& s, int kind, int materiale, const QString& testoMateriale,
                         int testoDescrizione, int testoDiBa2, int testoDiBa3, int& W, int& H);

// The rows a kind appends below the component grid's last row.
class RigheComponenti {
public:
    explicit RigheComponenti(CCoreGrid& grid);
    // A new row below the last one.
    void nuova();
    void testo(int col, const QString& t);
    // The price columns of an item at a discount d (fraction): amount,
    // "Listino", the list price, "Sconto" and the discount in %.
    void colonnePrezzo(const priceInfo& voce, double d);

private:
    CCoreGrid& grid_;
    int row_;
};

// The base of the pack and nozzle kinds.
class CUmidifAdiabatico : public CUmidificatore, public IServiziVista {
public:
    // The page's outlet command and option rules recalculate through this.
    void CalcolaUscita() override;
    // The stored row, then the outlet again from the stored inlet and
    // efficiency: the section comes back calculated when it gives one.
    bool LoadDatiUmidificazione(int idSezOfferta) override;
    // Label tokens /d0 and /d1 by the section's rule, the others by the
    // option texts.
    void GetEtichetta(int id, const QString& cell, QString& out) override;
    // The kind's own value cells, then the inlet and outlet (14 to 17) and
    // the figures every section prints; a token no rule knows is empty.
    void GetDescrizioneTecnica(int id, const QString& cell, QString& out) override;
    // The separator's variables (PIEGASEP, NSEP, BSEP, HSEP, VELSEP,
    // ALETTESEP), then the base's.
    double GetVariabile(const QString& name) override;
    // The custom length in custom-length mode; -1 when not valid; the
    // base's rule on product line 2; else the kind's own length. Stored.
    int GetLunghezza() override;

protected:
    CUmidifAdiabatico(int tipo, int testoNome, const QString& immagine, const QString& griglia);
    // The kind's own value cell n into out (which starts as " "); false
    // when n is none of the kind's.
    virtual bool DescrizioneTipo(int n, QString& out) = 0;
    // The kind's own length, mm (the unit's and the section's rules hold).
    virtual int LunghezzaTipo() = 0;
    // The section divides its panels at its inlet and the one before it
    // does not at its outlet: the inlet takes one more profile.
    bool DivisioneIngresso();
    // Loads the section picture when it is not the one shown.
    void mostraImmagine(const QString& nome);
    // The first or second number (numero 1 or 2) of an option value's
    // catalogue record: the section's own copy, else the kind's catalogue;
    // 0 when neither holds the value.
    double NumeroValore(int opzione, int valore, int numero) const;
    // The section before this one on its deck is a coil.
    bool PrimaBatteria() const;
    // Print text 98160, 98170 or 98150 of the unit's panel material 1 to 3.
    QString TestoMaterialePannelli() const;
    // Print text 102400 with the separator material's print text.
    QString RigaMaterialeSeparatore(const MaterialeSeparatore& m) const;
    // The component-grid line of the separator (pieces, folds, piece size);
    // empty for a material the table does not know.
    QString RigaSeparatore(const MaterialeSeparatore& m);
    // A separator drop row at the separator velocity, density-corrected,
    // without the unit's percentage.
    double PerditaRigaSeparatore(int riga);
    // The price item of a separator or splash guard: amount, piece count,
    // weight, description, and its bill-of-materials element.
    priceInfo VoceSeparatore(const ArticoloSeparatore& a);
    // The separator's item of the material (none for polypropylene; a
    // material the table does not know carries the failed price).
    void AggiungiSeparatore(const MaterialeSeparatore& m);
    // The item of the section's options.
    void AggiungiAccessori();

private:
    QString m_immagine;
};

class CUmidifUgelli;

// The outlet of a pack or nozzle humidifier from its efficiency at the
// unit's face velocity (command 1080 of their page, after the page has put
// its inlet into the section): the efficiency, then the adiabatic outlet.
// The section counts as calculated only when the outlet could be made;
// false, logged, otherwise (the page then shows text 30240).
bool CalcolaUscitaAdiabatica(CUmidificatore& s);
// The inlet taken from the treatment chain, then the outlet (button 1144):
// only when the unit calculates its treatments; without, or when the outlet
// cannot be made, the section stays not calculated. False then.
bool IngressoDaTrattamento(CUmidificatore& s);
// The unit's treatment data changed (hint 1062): with the unit's treatment
// calculation on, the inlet from the chain and the outlet at the efficiency
// the section holds; calculated on success only, the outlet kept and false,
// logged, otherwise. Without the unit's treatment calculation nothing
// changes (true). The unit keeps no humidifier outlet of its own: a
// following coil reads this outlet through IUmidificatoreTrattamento.
bool UscitaDaTrattamento(CUmidificatore& s);
// A loaded section's outlet, made again from its stored inlet with its
// stored efficiency (the calculated flag is not stored): calculated when
// the outlet can be made, else not, logged, the stored outlet kept. The
// section's page makes it again at the unit's face velocity when it opens.
bool UscitaDopoCaricamento(CUmidificatore& s);
// The nozzle section behind a heating coil or a junction needs its splash
// guard (option 76 = 206): true when the page must switch it on.
bool RichiedeParaspruzzi(const CUmidifUgelli& s);
// The page's warning after a unit recalculation: the nozzle sizing's
// warning when the sizing was refused (46101, 46102), else 103335 (check
// the pump's water pressure) for a nozzle section with pump, else none (0,
// as a section holds no message).
int AvvisoDopoRicalcolo(const CUmidificatore& s);

} // namespace zan
