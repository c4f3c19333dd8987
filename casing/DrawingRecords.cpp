/*
 * Builds the CAD records of a module drawing and defines how records are copied. The Add methods
 * and LineaCad put geometry into generic coordinate fields, whose meaning depends on tipo. The
 * methods of CArrayCad append through push_back, which copies by way of the assignment operator,
 * so the name limit holds for what the list stores. Reset gives a drawing entry its starting
 * values.
 */
#include "casing/DrawingRecords.h"

namespace zan {

namespace {

// A name of exactly 100 characters passes whole; one of 101 loses its last.
QString nomeLimitato(const QString& s) {
    return s.size() > kLunghezzaNomeCad ? s.left(kLunghezzaNomeCad) : s;
}

infoOggettiCad oggetto(int tipo, short vista, short proprietario, double attributo, const QString& layer,
                       int gruppo) {
    infoOggettiCad o;
    o.tipo = tipo;
    o.vista = vista;
    o.proprietario = proprietario;
    o.attributo = attributo;
    o.layer = nomeLimitato(layer);
    o.gruppo = gruppo;
    return o;
}

} // namespace

// The copy constructor runs this operator too, so a field left out of this list would silently
// keep its default in every copied record, including those relocated when the vector grows.
infoOggettiCad& infoOggettiCad::operator=(const infoOggettiCad& o) {
    if (this == &o) return *this;
    vista = o.vista;
    tipo = o.tipo;
    X1 = o.X1;
    X2 = o.X2;
    Y1 = o.Y1;
    Y2 = o.Y2;
    attributo = o.attributo;
    scala = o.scala;
    riserva1 = o.riserva1;
    riserva2 = o.riserva2;
    parametro = o.parametro;
    layer = nomeLimitato(o.layer);
    testo = nomeLimitato(o.testo);
    testoRiserva = nomeLimitato(o.testoRiserva);
    gruppo = o.gruppo;
    controllo = o.controllo;
    valoreRiserva = o.valoreRiserva;
    proprietario = o.proprietario;
    vistaRistretta = o.vistaRistretta;
    flagRiserva = o.flagRiserva;
    return *this;
}

void CArrayCad::AddQuotaVerticale(double x, double y1, double y2, double offset, short vista,
                                  short proprietario, double attributo, const QString& layer, int gruppo) {
    infoOggettiCad o = oggetto(6, vista, proprietario, attributo, layer, gruppo);
    o.X1 = o.X2 = x;
    o.Y1 = y1;
    o.Y2 = y2;
    o.scala = offset;
    push_back(o);
}

// proprietario and vista are both short, so a call that passes them in the order of
// AddQuotaVerticale still compiles and swaps view and owner.
void CArrayCad::AddQuotaOrizzontale(double y, double x1, double x2, double offset, short proprietario,
                                    short vista, double attributo, const QString& layer, int gruppo) {
    infoOggettiCad o = oggetto(7, vista, proprietario, attributo, layer, gruppo);
    o.Y1 = o.Y2 = y;
    o.X1 = x1;
    o.X2 = x2;
    o.scala = offset;
    push_back(o);
}

// X2 holds the width, not the right edge: x 10 and larghezza 5 are stored as X1 10 and X2 5, for a
// right edge at 15.
void CArrayCad::AddRettangolo(double y2, double x, double y1, double larghezza, short vista,
                              short proprietario, double attributo, const QString& layer, int gruppo) {
    if (larghezza == 0) return;
    infoOggettiCad o = oggetto(2, vista, proprietario, attributo, layer, gruppo);
    o.X1 = x;
    o.X2 = larghezza;
    o.Y1 = y1;
    o.Y2 = y2;
    push_back(o);
}

// The layer is not cut here; a name over the limit is cut when the record is copied into a list.
infoOggettiCad LineaCad(double x1, double y1, double x2, double y2, short vista, short proprietario,
                        int gruppo, const QString& layer, double attributo) {
    infoOggettiCad o;
    o.tipo = 1;
    o.vista = vista;
    o.X1 = x1;
    o.Y1 = y1;
    o.X2 = x2;
    o.Y2 = y2;
    o.proprietario = proprietario;
    o.gruppo = gruppo;
    o.layer = layer;
    o.attributo = attributo;
    return o;
}

// The copy constructor relies on this field list as well, so a new field must be added here.
infoDwg& infoDwg::operator=(const infoDwg& o) {
    if (this == &o) return *this;
    blocco = nomeLimitato(o.blocco);
    for (int i = 0; i < 3; ++i)
        codici[i] = o.codici[i];
    offsetX = o.offsetX;
    offsetY = o.offsetY;
    larghezza = o.larghezza;
    altezza = o.altezza;
    codice = o.codice;
    nome2 = nomeLimitato(o.nome2);
    nome3 = nomeLimitato(o.nome3);
    vista = o.vista;
    fattoreX = o.fattoreX;
    fattoreY = o.fattoreY;
    riferimentoX = o.riferimentoX;
    riferimentoY = o.riferimentoY;
    posizioneX = o.posizioneX;
    posizioneY = o.posizioneY;
    valoreAlternato = o.valoreAlternato;
    allineamentoH = o.allineamentoH;
    allineamentoV = o.allineamentoV;
    valori[0] = o.valori[0];
    valori[1] = o.valori[1];
    passoSuccessivo = o.passoSuccessivo;
    proprietario = o.proprietario;
    layer = nomeLimitato(o.layer);
    larghezzaMax = o.larghezzaMax;
    altezzaMax = o.altezzaMax;
    valoreRiserva = o.valoreRiserva;
    conta = o.conta;
    gruppo = o.gruppo;
    flag[0] = o.flag[0];
    flag[1] = o.flag[1];
    return *this;
}

// These values repeat the member initialisers in the header and must change with them; the default
// constructor ends with the ones set here.
void infoDwg::Reset() {
    blocco.clear();
    nome2.clear();
    nome3.clear();
    layer.clear();
    codici[0] = codici[1] = codici[2] = -1;
    offsetX = offsetY = -1;
    larghezza = altezza = -1;
    codice = -1;
    vista = -1;
    fattoreX = fattoreY = 0;
    riferimentoX = riferimentoY = 0;
    posizioneX = posizioneY = 0;
    valoreAlternato = 0;
    allineamentoH = 1;
    allineamentoV = 4;
    valori[0] = valori[1] = -1;
    passoSuccessivo = 0;
    proprietario = -1;
    larghezzaMax = altezzaMax = -1;
    valoreRiserva = 0;
    conta = 0;
    gruppo = -1;
    flag[0] = flag[1] = 0;
}

} // namespace zan
