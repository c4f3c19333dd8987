#pragma once
// The rules of the offer information sheet that need no window: what the
// caller gets back, the copy of what the sheet may change (put back on
// Cancel), the date the sheet opens on, the save choice, the terms of a
// language, and the unit-drawing source of the preview.
#include "foundation/pictures/Disegno.h"

#include <QDateTime>
#include <QString>

#include <functional>

class CLanguage;

namespace zan {

class COffer;

// The sheet's modes, set by the caller.
enum class InfoOfferMode { Stampa = 1, Salva = 2, Anteprima = 3, Template = 4 };

// Handed to the caller after OK.
struct InfoOfferRisultati {
    QString lingua;            // the chosen print language (print and preview)
    bool esportaPdf = false;   // 1169
    bool stampaWord = false;   // 1228
    bool soloWord = false;     // 1229
    bool pdfDettaglio = false; // 1176
};

// The save choices of page 1 (the radio ids).
enum SceltaSalvataggio { NuovaOffertaScelta = 1156, ModificaRigaScelta = 1157, NuovaRigaScelta = 1158 };

// Sets the offer's save flags for a choice: new offer sets both, modify
// clears both, new unit clears new-offer and sets new-row.
void ApplicaSceltaSalvataggio(COffer& offer, int scelta);

// The date the sheet shows: the stored date of an offer that was saved
// before and is not being saved as a new one (saving it again keeps its
// date); today otherwise.
QDate DataInizialeOfferta(const COffer& offer, const QDate& oggi);

// The five default terms of a language (texts 25060 validity, 25070
// warranty, 25090 delivery, 25080 transport, 25100 payment) into the offer.
// False, with the offer unchanged, when the texts cannot be read.
bool ImpostaCondizioniLingua(COffer& offer, CLanguage& lingua);

// Everything the sheet may change in the offer before OK (header, terms,
// print choices, template ids, save flags, drawing settings); Cancel puts
// it back.
class InfoOfferCopia {
public:
    explicit InfoOfferCopia(const COffer& offer);
    void Ripristina(COffer& offer) const;

private:
    QDateTime m_data;
    QString m_cliente, m_localita, m_rifCliente, m_attenzione, m_rifSpv, m_inCopia, m_riferimento;
    QString m_validita, m_garanzia, m_consegna, m_pagamento, m_trasporto, m_note;
    short m_nMacchine = 1;
    int m_stampaPrezzi = 0, m_stampaTavolaCad = 0, m_salvaFileDwg = 0, m_stampaDiagramma = 0;
    int m_tipo = 1, m_disposizione = 1, m_trattamento = 1;
    bool m_nuovaOfferta = true, m_nuovaRiga = true, m_condizioniDefault = true;
    int m_zoom = 100;
    double m_rappyx = 1.0;
    bool m_printScaled = true, m_drawScaled = false;
};

// The preview's view of the offer: the print settings stored with the unit
// row (print to scale, zoom, ratio), the unit drawing's two symbol switches
// (to scale, keep the pictures' proportions) and the unit drawn by the
// offer's own unit drawing. Another drawing can be given (tests).
class CDisegnoOfferta : public CDisegnoSource {
public:
    using Disegnatore = std::function<void(COffer&, CDC&, const QRect&)>;
    explicit CDisegnoOfferta(COffer& offer, Disegnatore disegnatore = {});

    double drawingRatio() const override;
    void setDrawingRatio(double ratio) override;
    int sizePercent() const override;
    void setSizePercent(int percent) override;
    bool printToScale() const override;
    void setPrintToScale(bool on) override;
    bool drawToScale() const override;
    void setDrawToScale(bool on) override;
    bool keepProportions() const override;
    void setKeepProportions(bool on) override;
    void CalcAltezzaMacchina() override;
    void DrawMacchina(CDC& dc, const QRect& rect, int first, int second, int mode) override;

private:
    COffer& m_offer;
    Disegnatore m_disegnatore;
};

} // namespace zan
