#pragma once
// The rules of the four size dialogs of the production-information form,
// without their widgets: the module sizes (CDlgDimModulo), the unit's outer
// sizes (CDlgSetDimZan), the silencer splitters (CDlgDimSilenziatore) and
// the fan's production settings (CDlgVentilatore). Each model takes its
// object, gives the values the dialog starts with and which controls are
// enabled, and checks and writes back on OK. Messages and questions go
// through the notifier; OnOK answers IDOK when the dialog may close and
// kRestaAperto when it stays open with the user's values.
//
// The window classes (production/views/DlgDimensioni) show these values,
// write the user's changes into the model's members and call it.
#include <QString>
#include <array>
#include <vector>

namespace zan {

class COffer;
class CBaseSect;
class CSilenziatore;
class CVentMandata;
struct infoPannelliSezione;

namespace dimdlg {
// OnOK's answer when a check refused the values: the dialog stays open.
inline constexpr int kRestaAperto = 0;

// A text of the language table, or its Italian default when the table has
// none (empty or a single blank).
QString Testo(int id, const char* italiano);
// True when the table has no text for the id (empty or a single blank).
bool TestoMancante(int id);
} // namespace dimdlg

// ---- module sizes --------------------------------------------------------------------
class CDlgDimModuloModel {
public:
    CDlgDimModuloModel(COffer& offerta, infoPannelliSezione& modulo);

    // The profile size p: the module's override when above 0, else the series'.
    double Profilo() const { return m_p; }
    // Lunghezza is enabled for the technical-compartment modules at the end
    // of the module list and for modules with a placement code; X and Y are
    // always disabled, Z always enabled.
    bool LunghezzaAbilitata() const;
    // The labels by text id (title 910010, group 910056, Base 44020,
    // Altezza 44030, cancel 44040, Lunghezza 910040, X 910050, Y 910055,
    // Z 910057, profile 155000, panel thickness 26060). Without a text for
    // the Z label, the Y label is the X label with " X" made " Y".
    static QString Etichetta(int id);
    // At most one of height, width and length may exceed its limit.
    bool ViolaLimiti() const;
    // The checks, the question, then the omegas and dampers follow the new
    // sizes and the module takes them.
    int OnOK();

    // The dialog's values (outer width and length, height, position).
    double Base = 0, Altezza = 0, Lunghezza = 0, PosX = 0, PosY = 0, PosZ = 0;

    // The limits the check uses: the unit's maximum module height and
    // length, and the largest width that may go with another excess.
    double AltezzaMax() const;
    double LunghezzaMax() const;
    static constexpr double kBaseMax = 2400;

private:
    void AdattaOmega(double p) const;
    void AdattaSerrande(double p) const;

    COffer& m_offerta;
    infoPannelliSezione& m_modulo;
    double m_p = 0;
};

// ---- the unit's outer sizes ----------------------------------------------------------
class CDlgSetDimZanModel {
public:
    explicit CDlgSetDimZanModel(COffer& offerta);

    bool HaRipresa() const;
    // The values in the offer's length unit as shown, and back to mm.
    double AUnitaOfferta(double mm) const;
    double DaUnitaOfferta(double valore) const;
    QString TestoUnita() const;
    // Typing in the supply width copies it into the return width.
    void OnBaseMandataCambiata(double valore);
    // The trial fit of every section with the new sizes; the unit keeps its
    // sizes in every case. Empty text: every section fits.
    bool SezioniEntrano() const;
    int OnOK();

    // Outer sizes in mm: supply width, supply height, return width, return height.
    double BaseMandata = 0, AltezzaMandata = 0, BaseRipresa = 0, AltezzaRipresa = 0;

private:
    COffer& m_offerta;
};

// ---- silencer splitters --------------------------------------------------------------
// The gap between splitters that fills the usable width:
// (usable - 2 x side - count x width) / (count + 1), two decimals.
double DistanzaSettiPerLarghezza(double larghezzaUtile, double laterale, int numero, double larghezza);
// The width the splitters and gaps take, two decimals.
double IngombroSetti(int numero, double larghezza, double laterale, double distanza);
// The gap as the edit shows it: cut (not rounded) to two decimals.
QString TestoDistanza(double distanza);

class CDlgDimSilenziatoreModel {
public:
    explicit CDlgDimSilenziatoreModel(CSilenziatore& silenziatore);

    // The widths the two combos list.
    static const std::array<int, 3>& LarghezzeSetti();
    // A width was chosen or the count changed to a value above 0: the gap
    // is recomputed; a result not above 0 shows text 800100 and the gap
    // keeps its value. False then.
    bool RicalcolaDistanza();
    void OnLarghezza(double larghezza, bool laterale);
    void OnNumero(int numero, bool vuoto);
    int OnOK();

    double AltezzaSetti = 0, DistanzaSetti = 0, LarghezzaSetti = 0, LarghezzaLaterale = 0;
    short NumeroSetti = 0;
    // The usable width and the unit's height at the section.
    double LarghezzaUtile = 0, AltezzaUnita = 0;

private:
    CSilenziatore& m_silenziatore;
};

// ---- fan production settings ---------------------------------------------------------
class CDlgVentilatoreModel {
public:
    // Null: no fan section; the dialog only shows its labels.
    explicit CDlgVentilatoreModel(CVentMandata* ventilatore);

    bool HaVentilatore() const { return m_ventilatore != nullptr; }
    // The fan profile row is hidden for the selected type code 3 and the
    // makers 3 and 4.
    bool RigaProfiloVentilatoreVisibile() const;
    // A combo's index: the current value's, else the first (-1 empty list).
    static int IndiceCorrente(const std::vector<int>& lista, int valore);
    int OnOK();

    int LunghezzaDiaframma = 0;
    double SpostamentoY = 0;
    double AltezzaProfilo1 = 0, AltezzaProfilo2 = 0;
    bool DivisioneStd = false;
    bool Cambiato = false;
    // The allowed heights (empty: the edit stays).
    std::vector<int> AltezzePannello, AltezzeVentilatore;

private:
    CVentMandata* m_ventilatore;
};

} // namespace zan
