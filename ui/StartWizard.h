#pragma once
// The rules of the new-unit start wizard that need no window: the texts of
// its offer data page and the confirmation that resets the offer and loads
// the chosen template unit row.
#include <QString>

namespace zan {

class COffer;

// The result codes of the wizard.
enum RisultatoStart { StartAnnullato = 0, StartConfermato = 1, StartTemplateCaricato = 77 };

// The ten offer texts of the offer data page.
struct TestiOffertaStart {
    QString cliente, localita, riferimentoCliente, attenzione;
    QString validita, garanzia, consegna, pagamento, trasporto, note;

    static TestiOffertaStart Leggi(const COffer& offer);
    void Scrivi(COffer& offer) const;
};

// The template unit row chosen in the tree (-1: none).
struct SceltaTemplate {
    int idOfferta = -1;
    int idRiga = -1;
};

struct EsitoTemplate {
    bool caricato = false; // the template row was loaded: the caller loads its sections
    bool fallito = false;  // a row was chosen and could not be loaded (reported)
};

// The confirmation of the template page on the offer: the unit reset (with
// the offer header too when resetCompleto), the chosen template row loaded
// from the template database, and the unit left as a new unit whose current
// row id is the template row. The offer texts typed on the offer data page
// are kept across the reset. A row that cannot be loaded is reported and
// leaves an empty new unit, as a confirmation without a template does.
EsitoTemplate ApplicaTemplate(COffer& offer, const SceltaTemplate& scelta, bool carica, bool resetCompleto);

// The picture of a template unit row: "Template<id>.emf" in the folder
// (a ".emf" name is read from the SVG of the same base name).
QString FileImmagineTemplate(const QString& cartella, int idRiga);

} // namespace zan
