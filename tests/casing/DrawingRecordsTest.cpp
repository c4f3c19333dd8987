/*
 * Checks the records that drawings and sheet-metal parts are made of: the values they start with,
 * what a copy carries over, and how the list's add calls turn their arguments into a record. The
 * copy tests fill a source, copy it and compare field by field, so a field left out of the copying
 * shows. They also change the copy afterwards to prove that the source keeps its own data. The add
 * calls are checked through the list they append to, mainly for argument order, which differs
 * between them.
 */
#include "casing/DrawingRecords.h"
#include "sections/framework/SectionRecords.h"

#include <gtest/gtest.h>

using namespace zan;

namespace {

// Wherever the defaults test below names a field, the value here differs from it, such as tipo 11
// against 1 and scala 6 against -1. A copy that skipped such a field would keep the default and
// fail.
infoOggettiCad OggettoPieno() {
    infoOggettiCad o;
    o.vista = 3;
    o.tipo = 11;
    o.X1 = 1;
    o.X2 = 2;
    o.Y1 = 3;
    o.Y2 = 4;
    o.attributo = 5;
    o.scala = 6;
    o.riserva1 = 7;
    o.riserva2 = 8;
    o.parametro = 9;
    o.layer = QStringLiteral("SERRANDE");
    o.testo = QStringLiteral("T");
    o.testoRiserva = QStringLiteral("R");
    o.gruppo = 10;
    o.controllo = 11;
    o.valoreRiserva = 12;
    o.proprietario = 13;
    o.vistaRistretta = true;
    o.flagRiserva = 14;
    return o;
}

} // namespace

// Most fields checked here start at -1, but the owner starts at 0, unlike the owner of a drawing
// entry, which starts at -1.
TEST(DrawingRecords, ACadObjectStartsFromItsDefaults) {
    const infoOggettiCad o;
    EXPECT_EQ(o.vista, -1);
    EXPECT_EQ(o.tipo, 1);
    EXPECT_EQ(o.scala, -1);
    EXPECT_EQ(o.riserva1, -1);
    EXPECT_EQ(o.riserva2, -1);
    EXPECT_EQ(o.layer, QStringLiteral("int"));
    EXPECT_TRUE(o.testo.isEmpty());
    EXPECT_EQ(o.gruppo, -1);
    EXPECT_EQ(o.proprietario, 0);
    EXPECT_FALSE(o.vistaRistretta);
}

TEST(DrawingRecords, ACopyOfACadObjectCopiesEveryFieldAndCutsNamesTo100) {
    infoOggettiCad src = OggettoPieno();
    infoOggettiCad copy(src);
    infoOggettiCad assigned;
    assigned = src;
    // The copy constructor and the assignment are separate paths, so both results go through the
    // same checks.
    for (const infoOggettiCad* c : {&copy, &assigned}) {
        EXPECT_EQ(c->vista, 3);
        EXPECT_EQ(c->tipo, 11);
        EXPECT_EQ(c->X1, 1);
        EXPECT_EQ(c->X2, 2);
        EXPECT_EQ(c->Y1, 3);
        EXPECT_EQ(c->Y2, 4);
        EXPECT_EQ(c->attributo, 5);
        EXPECT_EQ(c->scala, 6);
        EXPECT_EQ(c->riserva1, 7);
        EXPECT_EQ(c->riserva2, 8);
        EXPECT_EQ(c->parametro, 9);
        EXPECT_EQ(c->layer, QStringLiteral("SERRANDE"));
        EXPECT_EQ(c->testo, QStringLiteral("T"));
        EXPECT_EQ(c->testoRiserva, QStringLiteral("R"));
        EXPECT_EQ(c->gruppo, 10);
        EXPECT_EQ(c->controllo, 11);
        EXPECT_EQ(c->valoreRiserva, 12);
        EXPECT_EQ(c->proprietario, 13);
        EXPECT_TRUE(c->vistaRistretta);
        EXPECT_EQ(c->flagRiserva, 14);
    }
    // A text of 150 characters arrives in the copy with 100, so a copy need not equal its source
    // once a text is longer than that.
    src.testo = QString(150, QLatin1Char('x'));
    copy = src;
    EXPECT_EQ(copy.testo.size(), 100);
    copy.vista = 2;
    EXPECT_EQ(src.vista, 3) << "mirroring a copy into view 2 leaves the source";
}

TEST(DrawingRecords, ADrawingEntryStartsFromItsDefaultsAndResetRestoresThem) {
    infoDwg d;
    // One set of checks serves both the new entry and the one after Reset, so the two states
    // cannot drift apart.
    auto expectDefaults = [](const infoDwg& e) {
        EXPECT_TRUE(e.blocco.isEmpty());
        EXPECT_TRUE(e.layer.isEmpty());
        EXPECT_EQ(e.codici[2], -1);
        EXPECT_EQ(e.offsetX, -1);
        EXPECT_EQ(e.larghezza, -1);
        EXPECT_EQ(e.allineamentoH, 1);
        EXPECT_EQ(e.allineamentoV, 4);
        EXPECT_EQ(e.larghezzaMax, -1);
        EXPECT_EQ(e.altezzaMax, -1);
        EXPECT_EQ(e.valoreRiserva, 0);
        EXPECT_EQ(e.proprietario, -1);
        EXPECT_EQ(e.conta, 0);
        EXPECT_EQ(e.gruppo, -1);
    };
    expectDefaults(d);
    // These three fields are what Reset has to bring back: the block name to empty, the maximum
    // width to -1 and the vertical alignment from 6 to 4.
    d.blocco = QStringLiteral("Aletta");
    d.larghezzaMax = 300;
    d.allineamentoV = 6;
    d.Reset();
    expectDefaults(d);
}

TEST(DrawingRecords, ACopyOfADrawingEntryCopiesEveryField) {
    infoDwg d;
    d.blocco = QStringLiteral("Aletta1");
    // For the arrays codici, valori and flag the test sets the element at index 1, so a copy of
    // the first element alone would fail.
    d.codici[1] = 5;
    d.offsetX = 1;
    d.offsetY = 2;
    d.larghezza = 3;
    d.altezza = 4;
    d.codice = 6;
    d.nome2 = QStringLiteral("n2");
    d.nome3 = QString(120, QLatin1Char('z'));
    d.vista = 1;
    d.fattoreX = 0.5;
    d.fattoreY = 1.5;
    d.riferimentoX = 1;
    d.riferimentoY = 2;
    d.posizioneX = 7;
    d.posizioneY = 8;
    d.valoreAlternato = 9;
    d.allineamentoH = 2;
    d.allineamentoV = 5;
    d.valori[1] = 10;
    d.passoSuccessivo = 1;
    d.proprietario = 4;
    d.layer = QStringLiteral("0");
    d.larghezzaMax = 11;
    d.altezzaMax = 12;
    d.valoreRiserva = 13;
    d.conta = 3;
    d.gruppo = 14;
    d.flag[1] = 1;
    infoDwg c;
    c = d;
    EXPECT_EQ(c.blocco, d.blocco);
    EXPECT_EQ(c.codici[1], 5);
    EXPECT_EQ(c.offsetX, 1);
    EXPECT_EQ(c.offsetY, 2);
    EXPECT_EQ(c.larghezza, 3);
    EXPECT_EQ(c.altezza, 4);
    EXPECT_EQ(c.codice, 6);
    EXPECT_EQ(c.nome2, d.nome2);
    // This name is compared by length, not with the source, because its 120 characters are cut to
    // 100 in the copy.
    EXPECT_EQ(c.nome3.size(), 100);
    EXPECT_EQ(c.vista, 1);
    EXPECT_EQ(c.fattoreX, 0.5);
    EXPECT_EQ(c.fattoreY, 1.5);
    EXPECT_EQ(c.riferimentoX, 1);
    EXPECT_EQ(c.riferimentoY, 2);
    EXPECT_EQ(c.posizioneX, 7);
    EXPECT_EQ(c.posizioneY, 8);
    EXPECT_EQ(c.valoreAlternato, 9);
    EXPECT_EQ(c.allineamentoH, 2);
    EXPECT_EQ(c.allineamentoV, 5);
    EXPECT_EQ(c.valori[1], 10);
    EXPECT_EQ(c.passoSuccessivo, 1);
    EXPECT_EQ(c.proprietario, 4);
    EXPECT_EQ(c.layer, QStringLiteral("0"));
    EXPECT_EQ(c.larghezzaMax, 11);
    EXPECT_EQ(c.altezzaMax, 12);
    EXPECT_EQ(c.valoreRiserva, 13);
    EXPECT_EQ(c.conta, 3);
    EXPECT_EQ(c.gruppo, 14);
    EXPECT_EQ(c.flag[1], 1);
    // The fields were compared after an assignment; the copy constructor is sampled with two of
    // them.
    const infoDwg cc(d);
    EXPECT_EQ(cc.gruppo, 14);
    EXPECT_EQ(cc.larghezzaMax, 11);
}

TEST(DrawingRecords, TheDimensionAddsFillTheirKindAndKeepTheirArgumentOrder) {
    CArrayCad a;
    // The single coordinate comes first, then the two ends: x 100 fills both X1 and X2, and 10 and
    // 20 become Y1 and Y2. The view comes before the owner here.
    a.AddQuotaVerticale(100, 10, 20, 35, /*view*/ 1, /*owner*/ 4, 2, QStringLiteral("QUOTE"), 7);
    // Here 50 fills both Y1 and Y2, and the owner comes before the view. As both are plain
    // numbers, a swapped call would still compile; the different values 6 and 3 reveal it.
    a.AddQuotaOrizzontale(50, 5, 15, 40, /*owner*/ 6, /*view*/ 3, 1, QStringLiteral("QUOTEESECUTIVO"), 8);
    // The size is asserted first, since the checks below index the list.
    ASSERT_EQ(a.size(), 2u);
    const infoOggettiCad& v = a[0];
    EXPECT_EQ(v.tipo, 6);
    EXPECT_EQ(v.X1, 100);
    EXPECT_EQ(v.X2, 100);
    EXPECT_EQ(v.Y1, 10);
    EXPECT_EQ(v.Y2, 20);
    EXPECT_EQ(v.scala, 35);
    EXPECT_EQ(v.vista, 1);
    EXPECT_EQ(v.proprietario, 4);
    EXPECT_EQ(v.attributo, 2);
    EXPECT_EQ(v.layer, QStringLiteral("QUOTE"));
    EXPECT_EQ(v.gruppo, 7);
    const infoOggettiCad& h = a[1];
    EXPECT_EQ(h.tipo, 7);
    EXPECT_EQ(h.Y1, 50);
    EXPECT_EQ(h.Y2, 50);
    EXPECT_EQ(h.X1, 5);
    EXPECT_EQ(h.X2, 15);
    EXPECT_EQ(h.scala, 40);
    EXPECT_EQ(h.proprietario, 6) << "the owner comes before the view";
    EXPECT_EQ(h.vista, 3);
    EXPECT_EQ(h.layer, QStringLiteral("QUOTEESECUTIVO"));
    EXPECT_EQ(h.gruppo, 8);
}

TEST(DrawingRecords, AddRectangleAddsNothingForWidthZeroAndKeepsANegativeWidth) {
    struct Case {
        double larghezza;
        bool aggiunto;
    };
    // Negative zero compares equal to zero, so it adds nothing either.
    for (const Case c : {Case{0, false}, Case{-0.0, false}, Case{250, true}, Case{-250, true}}) {
        CArrayCad a;
        a.AddRettangolo(/*y2*/ 900, /*x*/ 100, /*y1*/ 50, c.larghezza, 0, 2, 2.0, QStringLiteral("SERRANDE"),
                        3);
        ASSERT_EQ(a.size(), c.aggiunto ? 1u : 0u) << c.larghezza;
        if (!c.aggiunto) continue;
        EXPECT_EQ(a[0].tipo, 2);
        EXPECT_EQ(a[0].X1, 100);
        // X2 of a rectangle holds the width, not the right edge: x 100 with width 250 stores 100
        // and 250, not 350. A width of -250 keeps its sign.
        EXPECT_EQ(a[0].X2, c.larghezza);
        EXPECT_EQ(a[0].Y1, 50);
        EXPECT_EQ(a[0].Y2, 900);
        EXPECT_EQ(a[0].vista, 0);
        EXPECT_EQ(a[0].proprietario, 2);
        EXPECT_EQ(a[0].attributo, 2.0);
    }
    // An upright line drawn as a width-0 rectangle goes in with the plain add.
    CArrayCad a;
    infoOggettiCad o;
    o.tipo = 2;
    o.X2 = 0;
    a.Add(o);
    EXPECT_EQ(a.size(), 1u);
}

// The four lists start at their full size, so code may set an entry by index, up to 20, without
// growing them first. The machinings start empty and are pushed back.
TEST(SheetMetalRecords, APartStartsWith21FormulasAndTheTableDefaults) {
    const CQuotaLamiera q;
    EXPECT_TRUE(q.lavorazioni.empty());
    EXPECT_EQ(q.formule.size(), 21u);
    EXPECT_EQ(q.valori.size(), 21u);
    EXPECT_EQ(q.misureInterne.size(), 21u);
    EXPECT_EQ(q.lista5.size(), 21u);
    EXPECT_EQ(q.Quantita(), 0);
    EXPECT_FALSE(q.abilitata);
    EXPECT_EQ(q.spessore, 0);
    EXPECT_EQ(q.unitaMisura, QStringLiteral("NR"));
    EXPECT_EQ(q.double17, 1.0);
    EXPECT_EQ(q.filtri[3], -1);
    EXPECT_EQ(q.filtroPosizione, 1);
    EXPECT_EQ(q.tipoSezione, -1);
    EXPECT_EQ(q.double48, 1.0);
    EXPECT_EQ(q.intero56, -1);
}

TEST(SheetMetalRecords, ACopyOfAPartOwnsItsListsAndMachinings) {
    CQuotaLamiera q;
    lavlamiera l;
    l.tipo = 3;
    l.ripeti = 4;
    l.passo = 25;
    l.valori2[5] = 6;
    q.lavorazioni.push_back(l);
    // Index 14 is the quantity: the formula and its value are both set here, and Quantita() gives
    // 2.
    q.formule[14] = QStringLiteral("=2");
    q.valori[14] = 2;
    q.testi[12] = QStringLiteral("k");
    q.flag[5] = 1;
    q.intero56 = 9;
    q.prezzo = COleCurrency(3, 0);
    CQuotaLamiera c = q;
    ASSERT_EQ(c.lavorazioni.size(), 1u);
    EXPECT_EQ(c.lavorazioni[0].ripeti, 4);
    EXPECT_EQ(c.lavorazioni[0].passo, 25);
    EXPECT_EQ(c.lavorazioni[0].valori2[5], 6);
    EXPECT_EQ(c.formule[14], QStringLiteral("=2"));
    EXPECT_EQ(c.Quantita(), 2);
    EXPECT_EQ(c.testi[12], QStringLiteral("k"));
    EXPECT_EQ(c.flag[5], 1);
    EXPECT_EQ(c.intero56, 9);
    EXPECT_EQ(c.prezzo, COleCurrency(3, 0));
    // Changing the copy's machining and quantity must leave the source at 3 and 2; lists shared
    // between the two would fail here.
    c.lavorazioni[0].tipo = 8;
    c.valori[14] = 5;
    EXPECT_EQ(q.lavorazioni[0].tipo, 3);
    EXPECT_EQ(q.Quantita(), 2);
    // With doubles aligned to 8 bytes the sum is 48 + 4 + 4 of padding + 24 + 8 + 48 = 136. Adding
    // a field or changing its type usually alters it, and so can a new order.
    EXPECT_EQ(sizeof(lavlamiera), 136u) << "six doubles, two shorts, three doubles, two ints, six doubles";
}
