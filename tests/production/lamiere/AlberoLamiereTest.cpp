// The two sheet-metal trees of the demo unit: the item data, icons and labels
// of every kind of item, the edge cases of the panels and the drip tray, a
// part without its values left out and reported, what a selection draws and
// the popups of a right click.
#include "production/AlberoLamiere.h"
#include "foundation/text/Language.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "production/DisegnoProduzione.h"
#include "production/ModuleDrawingRecords.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/StartupTables.h"
#include "tests/production/DemoUnitFixture.h"
#include "tests/support/TestSupport.h"

#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>
#include <map>

using namespace zan;

namespace {

// An item with its ancestors, parent first.
struct Trovata {
    // Null means that no item was found, which is why the tests assert on it before use. Otherwise
    // it points into the tree that was walked, as do the ancestors, so that tree must stay alive
    // and unchanged while the result is used.
    const VoceLamiera* voce = nullptr;
    std::vector<const VoceLamiera*> antenati;
};

// Walks the tree depth first and hands each item to the callback before its children. The path is
// one shared vector, changed in place during the walk, so a callback that wants to keep it must
// copy it.
void Visita(const std::vector<VoceLamiera>& voci, std::vector<const VoceLamiera*>& su,
            const std::function<void(const VoceLamiera&, const std::vector<const VoceLamiera*>&)>& f) {
    for (const VoceLamiera& v : voci) {
        // Called before the item joins the path, so the callback sees ancestors only and gets an
        // empty path for a root.
        f(v, su);
        // Inserting at the front keeps the parent at index 0 and the root last, the order that
        // Padre and Radice rely on.
        su.insert(su.begin(), &v);
        Visita(v.figli, su, f);
        // Takes the item off again, so that its next sibling starts from the same path.
        su.erase(su.begin());
    }
}

// Flattens the tree into one entry per item, parents before children, so "first" in Prima means
// first in this order.
std::vector<Trovata> Tutte(const AlberoLamiere& a) {
    std::vector<Trovata> t;
    std::vector<const VoceLamiera*> su;
    Visita(a.radici, su, [&](const VoceLamiera& v, const std::vector<const VoceLamiera*>& s) {
        // Copies the path as it stands now; a reference would end up seeing the empty path left
        // after the walk.
        t.push_back({&v, s});
    });
    return t;
}

// The first item the predicate takes.
Trovata Prima(const AlberoLamiere& a, const std::function<bool(const Trovata&)>& p) {
    for (const Trovata& t : Tutte(a))
        if (p(t)) return t;
    // No match gives a null item and no ancestors, which Padre would also report as -1 and Radice
    // must not be given.
    return {};
}

// Data of the direct parent, or -1 for a root. The same data value can occur in several branches,
// so items are recognised by parent or root as well as by their own number.
long Padre(const Trovata& t) {
    return t.antenati.empty() ? -1 : t.antenati[0]->dati;
}
// Data of the outermost ancestor. A root answers with its own data, so Radice(t) == 1111 takes the
// panels root as well as everything below it.
long Radice(const Trovata& t) {
    return t.antenati.empty() ? t.voce->dati : t.antenati.back()->dati;
}

// Gives each test a freshly prepared demo offer and the means to draw from it. Tests change the
// offer directly and then fill a tree again, since a tree already built does not follow later
// changes.
class AlberoLamiereDemo : public zantest::DemoUnitFixture {
protected:
    AlberoLamiereDemo() : DemoUnitFixture({.lamiere = true}) {}
    void SetUp() override {
        // The base set-up runs first, and the wrapper ends this one if it failed fatally;
        // otherwise the tests would go on with a half-prepared offer.
        ASSERT_NO_FATAL_FAILURE(zantest::DemoUnitFixture::SetUp());
        // The panels and modules as the production drawing prepares them.
        ASSERT_NO_FATAL_FAILURE(DemoPronta(o_));
        ASSERT_FALSE(o_.Pannelli.empty());
    }
    // A drawing of the offer on an in-memory server; the holes are not read.
    std::unique_ptr<CDisegnoProduzione> Disegno() {
        auto d = DisegnoInMemoria(o_, QStringLiteral("lamiere"));
        // Replaces the reading of hole rows with an empty answer, so drawing a part needs no hole
        // data behind it.
        d->m_righeForiLamiera = [](const QString&) { return std::vector<CDisegnoProduzione::RigaForo>{}; };
        return d;
    }
    // The width of the outline drawn, -1 with none.
    static double LarghezzaContorno(CDisegnoProduzione& d) {
        // Stops at the first graphic on the development layer, so a test that draws several parts
        // needs a new drawing for each, or it would measure an earlier outline.
        for (int i = 0; i < d.m_pGraphics->Count(); ++i) {
            CadGraphic* g = *d.m_pGraphics->Item(i);
            if (g->Layer() == CDisegnoProduzione::kLayerSviluppo) return g->Extents()->width();
        }
        return -1;
    }
    // Records the messages shown to the user, so that a test can compare them with what the tree
    // reports.
    ScopedRecordingNotifier note_;
    COffer o_;
};

TEST_F(AlberoLamiereDemo, PanelsTreeHoldsEveryKindOfItem) {
    // The second argument picks the tree: 2 fills the one of panels and modules, 1 the one of the
    // drip tray and section parts.
    const AlberoLamiere a = RiempiAlberoLamiere(o_, 2);
    EXPECT_TRUE(a.scartate.isEmpty()) << a.scartate.join(u'\n').toStdString();
    const auto tutte = Tutte(a);
    // The count covers items at every depth, roots included, so it must equal the length of the
    // flattened list.
    EXPECT_EQ(a.conteggio, int(tutte.size()));
    ASSERT_GE(a.radici.size(), 2u);
    // The root label counts pieces while its children count entries: two entries with quantities 2
    // and 1 would read "N°3" above two children.
    int somma = 0;
    for (const PannelliDim& p : o_.Pannelli)
        somma += p.quantita;
    EXPECT_EQ(a.radici[0].testo, QStringLiteral("Pannelli N°%1").arg(somma));
    EXPECT_EQ(a.radici[0].dati, 1111);
    EXPECT_EQ(a.radici[0].figli.size(), o_.Pannelli.size());

    // Every kind: its parent or root, icon and label pattern.
    const QRegularExpression pannello(QStringLiteral(
        R"(^N°\d+ [\d.]+ x [\d.]+ x [\d.]+ mm (?:[A-Z])?- \S.* \((?:[\d.]+) x (?:[\d.]+) mm\)$)"));
    // One row per kind of item: a predicate that recognises it by its data and place in the tree,
    // the icon expected and the pattern its label must match in full.
    struct Tipo {
        const char* nome;
        std::function<bool(const Trovata&)> e;
        // A negative value means that the icon is not checked for this kind.
        int icona;
        QRegularExpression testo;
    } tipi[] = {
        {"panel", [](const Trovata& t) { return Padre(t) == 1111; }, -1, pannello},
        {"face of a panel", [](const Trovata& t) { return t.voce->dati == 9988; }, 22,
         QRegularExpression(QStringLiteral(R"(^\d+[A-Z] N°\d+$)"))},
        {"external skin",
         [](const Trovata& t) { return Radice(t) == 1111 && (t.voce->dati & 0xFFFF) == 10000; }, 20,
         QRegularExpression(QStringLiteral(R"(^\d+\.\d x \d+\.\d - \d+/10$)"))},
        {"internal skin",
         [](const Trovata& t) { return Radice(t) == 1111 && (t.voce->dati & 0xFFFF) == 10001; }, 20,
         QRegularExpression(QStringLiteral(R"(^\d+\.\d x \d+\.\d - \d+/10$)"))},
        {"unit part", [](const Trovata& t) { return Padre(t) == 5554; }, 24,
         QRegularExpression(
             QStringLiteral(R"(^N°\d (STAFFATARGA|COPRIATTACCHI) : \d+\.\d x \d+\.\d - \d+/10$)"))},
        {"module", [](const Trovata& t) { return Padre(t) == 5555; }, 20,
         QRegularExpression(QStringLiteral(
             R"(^Modulo \d+ Lunghezza(?: \(fuori standard\))? L=[\d.]+ mm H=\d+ X=\d+ Y=\d+$)"))},
        {"module face",
         [](const Trovata& t) { return Radice(t) == 5555 && t.antenati.size() == 2 && t.voce->dati == 0; },
         22, QRegularExpression(QStringLiteral(R"(^[A-F] N°\d+ [\d.]+ x [\d.]+ mm $)"))},
        {"panel occurrence", [](const Trovata& t) { return t.voce->dati == 5557; }, 22,
         QRegularExpression(QStringLiteral(R"(^PANN-\d+$)"))},
        {"module parts header",
         [](const Trovata& t) { return t.voce->dati == 13000 && !t.voce->figli.empty(); }, 22,
         QRegularExpression(QStringLiteral("^Lamiere del modulo$"))},
        {"module part", [](const Trovata& t) { return Padre(t) == 13000; }, 24,
         QRegularExpression(QStringLiteral(R"(^N°\d TRAVERSOTETTO : \d+\.\d x \d+\.\d - \d+/10$)"))},
    };
    for (const Tipo& k : tipi) {
        SCOPED_TRACE(k.nome);
        int n = 0;
        for (const Trovata& t : tutte) {
            if (!k.e(t)) continue;
            ++n;
            if (k.icona >= 0) {
                EXPECT_EQ(t.voce->icona, k.icona);
            }
            EXPECT_TRUE(k.testo.match(t.voce->testo).hasMatch()) << t.voce->testo.toStdString();
        }
        // Without at least one match the checks above would pass without having tested anything.
        EXPECT_GT(n, 0);
    }
    // The unit's parts carry their index in the reloaded list.
    const Trovata seconda =
        Prima(a, [](const Trovata& t) { return Padre(t) == 5554 && t.voce->dati == 11001; });
    ASSERT_TRUE(seconda.voce);
    // 400 x 150 with 20 mm flanges all round, less two bends of 1.5 mm a side.
    EXPECT_EQ(seconda.voce->testo, QStringLiteral("N°2 COPRIATTACCHI : 434.0 x 184.0 - 15/10"));
    // A skin's data: panel type x 10000 + skin x 500 + panel index over 10000 + skin.
    const Trovata pelle =
        Prima(a, [](const Trovata& t) { return Radice(t) == 1111 && (t.voce->dati & 0xFFFF) == 10001; });
    ASSERT_TRUE(pelle.voce);
    // The data of a panel item is its index in the offer's panel list, so the parent of a skin
    // tells which panel it belongs to.
    const long indice = pelle.antenati[0]->dati;
    // For an internal skin the skin number is 1, hence the fixed 500. Type 2 and panel 3 would
    // give 20000 + 500 + 3 = 20503, which goes in the high word above 10001.
    const long alto = long(o_.Pannelli[size_t(indice)].tipopannello) * 10000 + 500 + indice;
    EXPECT_EQ(pelle.voce->dati, (alto << 16) | 10001);
    // The current module is given back.
    EXPECT_EQ(o_.ModuloCorrente, -1);
}

TEST_F(AlberoLamiereDemo, PanelEdgeCases) {
    // Both skins of panel 0 missing, panel 1 of an allowance kind that has
    // no allowance.
    ASSERT_GE(o_.Pannelli.size(), 2u);
    o_.Pannelli[0].matEsterno = o_.Pannelli[0].matInterno = 100;
    o_.Pannelli[1].link = 99;
    const AlberoLamiere a = RiempiAlberoLamiere(o_, 2);
    // With both skins gone, any child left under the panel must be a face, recognised by 9988.
    for (const VoceLamiera& v : a.radici[0].figli[0].figli)
        EXPECT_EQ(v.dati, 9988) << "only faces under a panel without skins: " << v.testo.toStdString();
    const QString& t = a.radici[0].figli[1].testo;
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^N°\d+ [\d.]+ x [\d.]+ mm - \S)")).match(t).hasMatch())
        << t.toStdString();

    // The variant letter: index 1 is "A"; a panel without one shows none.
    ASSERT_GE(o_.Pannelli.size(), 3u);
    o_.Pannelli[1].link = -1;
    // The two values sit on either side of the limit: 1 must give a letter and 0 must give none.
    o_.Pannelli[1].valoreUnione = 1;
    o_.Pannelli[2].valoreUnione = 0;
    const AlberoLamiere c = RiempiAlberoLamiere(o_, 2);
    EXPECT_TRUE(c.radici[0].figli[1].testo.contains(QStringLiteral(" mm A- ")))
        << c.radici[0].figli[1].testo.toStdString();
    EXPECT_TRUE(c.radici[0].figli[2].testo.contains(QStringLiteral(" mm - ")))
        << c.radici[0].figli[2].testo.toStdString();
    // "@" comes just before "A" in the character table, so counting letters from it would turn
    // index 0 into "@" instead of nothing.
    EXPECT_FALSE(c.radici[0].figli[2].testo.contains(u'@'));

    // A unit without modules: the panels root alone.
    o_.Moduli.clear();
    const AlberoLamiere b = RiempiAlberoLamiere(o_, 2);
    ASSERT_EQ(b.radici.size(), 1u);
    EXPECT_EQ(b.radici[0].dati, 1111);
    EXPECT_EQ(b.radici[0].figli.size(), o_.Pannelli.size());
}

TEST_F(AlberoLamiereDemo, PartsTreeWithDripTrayAndSectionParts) {
    // The tray loses 40 mm of length, so 2540 leaves 2500, exactly twice the 1250 maximum. The
    // piece count still adds one to the quotient, giving 3 and not 2. The 800 depth is used whole
    // and, being below 1500, stays in one piece.
    o_.LunghezzaBacinelle = 2540;
    o_.LarghezzaBacinella = 800;
    o_.LunghezzaMaxBacinella = 1250;
    o_.LarghezzaMaxBacinella = 1500;
    o_.matBacinella = 1;
    for (int variante : {0, 1}) {
        SCOPED_TRACE(variante);
        // The variant changes only the code of the piece among the values checked here; label,
        // data and count are the same for both.
        o_.VarianteBacinella = short(variante);
        const AlberoLamiere a = RiempiAlberoLamiere(o_, 1);
        EXPECT_EQ(a.conteggio, int(Tutte(a).size()));
        ASSERT_EQ(a.radici.size(), 2u);
        const VoceLamiera& vasca = a.radici[0];
        EXPECT_EQ(vasca.testo, QStringLiteral("Bacinella"));
        EXPECT_EQ(vasca.dati, 2222);
        ASSERT_EQ(vasca.figli.size(), 1u);
        // nL = int(2500 / 1250 + 1) = 3 pieces of 833.33 mm; one along the depth.
        EXPECT_EQ(vasca.figli[0].testo, QStringLiteral("N°3 833 x 800 mm - Zincata"));
        ASSERT_EQ(vasca.figli[0].figli.size(), 1u);
        EXPECT_EQ(vasca.figli[0].figli[0].dati, 20000);
        // The code is not in the tree: it is read from the offer's own part list, which filling
        // the tree has loaded with the tray piece.
        EXPECT_EQ(o_.Lamiere[0].codice, variante == 1 ? QStringLiteral("H40260") : QStringLiteral("H40297"));
    }
    const AlberoLamiere a = RiempiAlberoLamiere(o_, 1);
    const VoceLamiera& sezioni = a.radici[1];
    EXPECT_EQ(sezioni.dati, 3333);
    EXPECT_EQ(sezioni.testo, QStringLiteral("Lamiere delle sezioni"));
    // Every section has its item, also one with no parts to list, so a position under this root
    // equals the section index.
    ASSERT_EQ(int(sezioni.figli.size()), o_.GetNumSezioni());
    int parti = 0;
    const QRegularExpression etichetta(
        QStringLiteral(R"(^N°\d+ \S+ [\d.]+x[\d.]+x[\d.]+ mm - \S.* -\[[\d.]+ x [\d.]+\]$)"));
    for (size_t k = 0; k < sezioni.figli.size(); ++k) {
        const VoceLamiera& s = sezioni.figli[k];
        EXPECT_EQ(s.dati, long(k));
        EXPECT_EQ(s.testo, o_.GetSezione(int(k))->GetNomeSezione(0));
        for (const VoceLamiera& p : s.figli) {
            // The data of a part packs two indices: the section in the high word and the place in
            // that section's list in the low word. Section 2, part 5 is 2 x 65536 + 5 = 131077.
            // The place is needed because parts left out of the tree make positions differ.
            EXPECT_EQ(p.dati >> 16, long(k));
            const CQuotaLamiera& q = o_.GetSezione(int(k))->Lamiere[size_t(p.dati & 0xFFFF)];
            EXPECT_TRUE(
                p.testo.startsWith(QString::asprintf("N°%.0f %s ", q.Quantita(), qUtf8Printable(q.codice))))
                << p.testo.toStdString();
            // Only folded parts with a computed development carry the sizes that the full label
            // pattern asks for; the others are checked by quantity and code alone.
            if (q.tipo != 2 || q.baseSviluppo <= 0) continue;
            ++parti;
            EXPECT_TRUE(etichetta.match(p.testo).hasMatch()) << p.testo.toStdString();
        }
    }
    EXPECT_GT(parti, 0);
    // No drip tray: no root of it.
    o_.LunghezzaBacinelle = 0;
    EXPECT_EQ(RiempiAlberoLamiere(o_, 1).radici.front().dati, 3333);
}

TEST_F(AlberoLamiereDemo, ThePricedDemoUnitListsItsOwnDripTray) {
    // The unit's price sums the drain-pan runs of its coil: one 430 mm run
    // across the unit, below both maxima.
    o_.GetPrice(false, {}, true);
    ASSERT_GT(o_.LunghezzaBacinelle, 0);
    ASSERT_GT(o_.LarghezzaBacinella, 0);
    const AlberoLamiere a = RiempiAlberoLamiere(o_, 1);
    ASSERT_EQ(a.radici.front().dati, 2222);
    const VoceLamiera& riepilogo = a.radici.front().figli.at(0);
    EXPECT_EQ(riepilogo.testo, QStringLiteral("N°1 %1 x %2 mm - Peraluman plastificato")
                                   .arg(o_.LunghezzaBacinelle - 40)
                                   .arg(o_.LarghezzaBacinella));
    // Filling the tree leaves just the tray piece in the offer's list, so index 0 is that piece
    // and is also the current one.
    ASSERT_EQ(o_.Lamiere.size(), 1u);
    const CQuotaLamiera& pezzo = o_.Lamiere[0];
    EXPECT_EQ(pezzo.codice, QStringLiteral("H40297"));
    EXPECT_EQ(o_.LamieraCorrente, 0);
    EXPECT_EQ(riepilogo.figli.at(0).testo,
              QString::asprintf("%.1f x %.1f", pezzo.baseSviluppo, pezzo.altezzaSviluppo));
    // The flat sheet is longer than the run itself: what the folds add outweighs the 40 mm taken
    // off.
    EXPECT_GT(pezzo.baseSviluppo, o_.LunghezzaBacinelle);
}

TEST_F(AlberoLamiereDemo, APartWithoutItsValuesIsLeftOutAndReported) {
    CBaseSect* s = nullptr;
    // Takes the first section that already has parts, so the faulty one is added beside good ones.
    for (int k = 0; k < o_.GetNumSezioni() && !s; ++k)
        if (!o_.GetSezione(k)->Lamiere.empty()) s = o_.GetSezione(k);
    ASSERT_TRUE(s);
    // Filled before the short part is added, as the baseline for the item count.
    const AlberoLamiere prima = RiempiAlberoLamiere(o_, 1);
    CQuotaLamiera corta;
    corta.codice = QStringLiteral("CORTA");
    // Fourteen values are too few for a part, and the formulas get the same length so that the two
    // lists agree. Adding the part at the end leaves the indices of the others as they were.
    corta.valori.assign(14, 100.0);
    corta.formule.assign(14, QString());
    s->Lamiere.push_back(corta);
    const AlberoLamiere a = RiempiAlberoLamiere(o_, 1);
    ASSERT_EQ(a.scartate.size(), 1);
    EXPECT_TRUE(a.scartate[0].contains(QStringLiteral("CORTA")));
    EXPECT_TRUE(a.scartate[0].contains(s->GetNomeSezione(0)));
    // The user is shown the same text that the tree keeps in its list of rejected parts.
    EXPECT_EQ(note_->texts().last(), a.scartate[0]);
    // Every other part is listed as before.
    EXPECT_EQ(a.conteggio, prima.conteggio);
}

TEST_F(AlberoLamiereDemo, SelectionDrawsThePartOfTheItem) {
    auto d = Disegno();
    const AlberoLamiere parti = RiempiAlberoLamiere(o_, 1);
    // A folded part of the coil section, not its first item.
    const Trovata sez = Prima(parti, [this](const Trovata& t) {
        // Two ancestors, the root and the section, mark a part. This must be tested first, because
        // only a part's data can be split into section and part index for the lookup below. Low
        // word 0 is refused so that a selection that falls back to the first part would be
        // noticed.
        if (Radice(t) != 3333 || t.antenati.size() != 2 || (t.voce->dati & 0xFFFF) == 0) return false;
        const CQuotaLamiera& q =
            o_.GetSezione(int(t.voce->dati >> 16))->Lamiere[size_t(t.voce->dati & 0xFFFF)];
        return q.tipo == 2 && q.baseSviluppo > 0;
    });
    ASSERT_TRUE(sez.voce);
    // The third argument says which tree the item comes from, 0 for the parts and 1 for the
    // panels. The result is true when something was drawn.
    EXPECT_TRUE(SelezionaVoceLamiera(o_, *d, 0, *sez.voce, sez.antenati));
    CBaseSect* s = o_.GetSezione(int(sez.voce->dati >> 16));
    const size_t j = size_t(sez.voce->dati & 0xFFFF);
    // The selection also makes the part current in its own section, not in the offer.
    EXPECT_EQ(s->LamieraCorrente, short(j));
    EXPECT_DOUBLE_EQ(LarghezzaContorno(*d), s->Lamiere[j].baseSviluppo);

    const AlberoLamiere pannelli = RiempiAlberoLamiere(o_, 2);
    // The unit's part at index 1, not the first.
    d = Disegno();
    const Trovata unita = Prima(pannelli, [](const Trovata& t) { return t.voce->dati == 11001; });
    ASSERT_TRUE(unita.voce);
    EXPECT_TRUE(SelezionaVoceLamiera(o_, *d, 1, *unita.voce, unita.antenati));
    EXPECT_EQ(o_.LamieraCorrente, 1);
    // The developed width of the 400 mm part: 400 + 2 x 20 - 6 = 434.
    EXPECT_DOUBLE_EQ(LarghezzaContorno(*d), 434);
    // A skin: the reload leaves that skin alone.
    d = Disegno();
    const Trovata pelle = Prima(
        pannelli, [](const Trovata& t) { return Radice(t) == 1111 && (t.voce->dati & 0xFFFF) == 10001; });
    ASSERT_TRUE(pelle.voce);
    EXPECT_TRUE(SelezionaVoceLamiera(o_, *d, 1, *pelle.voce, pelle.antenati));
    // The list held the parts of the whole tree before; selecting the skin replaces it with that
    // one entry.
    ASSERT_EQ(o_.Lamiere.size(), 1u);
    EXPECT_EQ(o_.Lamiere[0].testo32, QStringLiteral("PANN-4025_I"));
    EXPECT_DOUBLE_EQ(LarghezzaContorno(*d), o_.Lamiere[0].baseSviluppo);
    // A module's part, drawn with that module current, which is given back.
    d = Disegno();
    const Trovata modulo = Prima(pannelli, [](const Trovata& t) { return Padre(t) == 13000; });
    ASSERT_TRUE(modulo.voce);
    EXPECT_TRUE(SelezionaVoceLamiera(o_, *d, 1, *modulo.voce, modulo.antenati));
    EXPECT_GT(LarghezzaContorno(*d), 0);
    // The module is made current only for the drawing; leaving it set would affect later work on
    // the offer.
    EXPECT_EQ(o_.ModuloCorrente, -1);

    // Faces and panel occurrences draw nothing; a module item selects it.
    for (long dati : {9988L, 5557L}) {
        d = Disegno();
        const Trovata t = Prima(pannelli, [dati](const Trovata& x) { return x.voce->dati == dati; });
        ASSERT_TRUE(t.voce) << dati;
        // False means nothing to draw for this item, and the empty drawing confirms it.
        EXPECT_FALSE(SelezionaVoceLamiera(o_, *d, 1, *t.voce, t.antenati)) << dati;
        EXPECT_EQ(d->m_pGraphics->Count(), 0) << dati;
    }
    const Trovata m = Prima(pannelli, [](const Trovata& t) { return Padre(t) == 5555; });
    ASSERT_TRUE(m.voce);
    EXPECT_FALSE(SelezionaVoceLamiera(o_, *d, 1, *m.voce, m.antenati));
    // A module item also answers false, yet it does have an effect: its index becomes the chosen
    // module.
    EXPECT_EQ(o_.ModuloScelto, int(m.voce->dati));
}

TEST_F(AlberoLamiereDemo, RightClickPopups) {
    lavPann l;
    l.tipo = 2;
    l.sx = 300;
    l.sy = 200;
    l.x = 150;
    l.y = 400;
    // Two identical machinings, so only the index can tell them apart: the second must come out as
    // 8000 + 1 = 8001.
    o_.Pannelli[1].lavorazioni = {l, l};
    const AlberoLamiere a = RiempiAlberoLamiere(o_, 2);
    const Trovata lav = Prima(a, [](const Trovata& t) { return Padre(t) == 4444 && t.voce->dati == 8001; });
    ASSERT_TRUE(lav.voce);
    EXPECT_EQ(lav.voce->testo,
              QStringLiteral("Apertura - 300.0 mm x 200.0 mm - PosX: 150.0 mm PosY: 400.0 mm"));
    auto menu = MenuVoceAlbero(o_, *lav.voce, lav.antenati, false);
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->risorsa, 10119);
    EXPECT_EQ(menu->testi,
              (std::vector<std::pair<int, QString>>{{32883, QStringLiteral("Elimina lavorazione")}}));
    EXPECT_EQ(o_.PannelloLavorazioneSelezionato, 1);
    // The selection keeps the item's data as it is, 8001, and not the bare index 1, while the
    // panel above is kept as an index.
    EXPECT_EQ(o_.LavorazioneSelezionata, 8001);

    const Trovata m = Prima(a, [](const Trovata& t) { return Padre(t) == 5555; });
    ASSERT_TRUE(m.voce);
    // The flag tells whether a single module is being shown, and it changes only the wording of
    // the last command.
    for (bool singolo : {false, true}) {
        menu = MenuVoceAlbero(o_, *m.voce, m.antenati, singolo);
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->risorsa, 10125);
        EXPECT_EQ(menu->testi, (std::vector<std::pair<int, QString>>{
                                   {32887, QStringLiteral("Dimensioni modulo")},
                                   {32906, QStringLiteral("Vista posteriore")},
                                   {40007, singolo ? QStringLiteral("Mostra tutti i moduli")
                                                   : QStringLiteral("Mostra solo questo modulo")}}));
        EXPECT_EQ(o_.ModuloScelto, int(m.voce->dati));
        // The machining selection is reset by every right click.
        EXPECT_EQ(o_.PannelloLavorazioneSelezionato, -1);
        // The right click on the machining had left 1 and 8001 here, so the first pass proves that
        // they are cleared.
        EXPECT_EQ(o_.LavorazioneSelezionata, -1);
    }
    // A root or a face: no popup.
    EXPECT_FALSE(MenuVoceAlbero(o_, a.radici[0], {}, false));
    const Trovata f = Prima(a, [](const Trovata& t) { return t.voce->dati == 9988; });
    EXPECT_FALSE(MenuVoceAlbero(o_, *f.voce, f.antenati, false));
}

} // namespace

namespace {

TEST_F(AlberoLamiereDemo, ASkinOfAPanelTypeOfTwoOrMoreDrawsItsOwnPanel) {
    // The high word is panel type x 10000 + skin x 500 + panel index.
    ASSERT_GE(o_.Pannelli.size(), 2u);
    // The last of at least two panels has an index above 0, so a decoding that loses the index and
    // falls back to panel 0 would fail.
    const size_t i = o_.Pannelli.size() - 1;
    // Type 3 with an internal skin gives 30500 plus the index, which still fits below 32768, so
    // the packed value stays positive even where a long has 32 bits.
    for (short tipo : {0, 1, 2, 3}) {
        SCOPED_TRACE(tipo);
        o_.Pannelli[i].tipopannello = tipo;
        // The tree is filled again for each type, because the type is part of the data stored in
        // the skin items.
        const AlberoLamiere a = RiempiAlberoLamiere(o_, 2);
        for (long pelle : {10000L, 10001L}) {
            SCOPED_TRACE(pelle);
            const Trovata t = Prima(a, [&](const Trovata& x) {
                // The parent picks the panel and the root keeps out other branches, where a parent
                // may carry the same small number.
                return Padre(x) == long(i) && Radice(x) == 1111 && (x.voce->dati & 0xFFFF) == pelle;
            });
            ASSERT_TRUE(t.voce);
            // Cleared first, so that the value found afterwards can only come from this selection.
            o_.PannelloCorrente = -1;
            auto d = Disegno();
            EXPECT_TRUE(SelezionaVoceLamiera(o_, *d, 1, *t.voce, t.antenati));
            EXPECT_EQ(o_.PannelloCorrente, short(i));
            EXPECT_GT(LarghezzaContorno(*d), 0);
        }
    }
}

} // namespace
namespace {

TEST_F(AlberoLamiereDemo, EverySectionPartListedIsANamedSheetPartWithItsSizes) {
    // Each demo section carries the common identification plate, a counted
    // item without sizes: it is no sheet part to draw or cut.
    const AlberoLamiere a = RiempiAlberoLamiere(o_, 1);
    int parti = 0;
    // The sections root is the last one, with or without a drip tray before it.
    for (const VoceLamiera& s : a.radici.back().figli)
        for (const VoceLamiera& p : s.figli) {
            const CQuotaLamiera& q = o_.GetSezione(int(s.dati))->Lamiere[size_t(p.dati & 0xFFFF)];
            EXPECT_NE(q.tipo, 1) << p.testo.toStdString();
            EXPECT_FALSE(q.codice.trimmed().isEmpty()) << p.testo.toStdString();
            // Type 7 parts are listed without a developed size, so only the others must have both
            // dimensions.
            if (q.tipo != 7) {
                EXPECT_GT(q.baseSviluppo, 0) << p.testo.toStdString();
                EXPECT_GT(q.altezzaSviluppo, 0) << p.testo.toStdString();
            }
            ++parti;
        }
    EXPECT_GT(parti, 0);
}

} // namespace

namespace {

TEST_F(AlberoLamiereDemo, TheDripTrayPieceIsDrawnAfterThePanelsTreeRefilledTheList) {
    // Message 1035 refills the parts tree, then the panels tree, which loads
    // the skins and the unit's and modules' parts into the offer's list.
    o_.GetPrice(false, {}, true);
    ASSERT_GT(o_.LunghezzaBacinelle, 0);
    const AlberoLamiere parti = RiempiAlberoLamiere(o_, 1);
    // Reading the last element of an empty list is undefined, so the test stops here if nothing
    // was loaded.
    ASSERT_FALSE(o_.Lamiere.empty());
    // Kept as a plain number, since the next fill replaces the list it comes from.
    const double larghezza = o_.Lamiere.back().baseSviluppo;
    // Called only for its effect on the offer's list; the tree it returns is not needed.
    RiempiAlberoLamiere(o_, 2);
    // The piece is the item without children under the tray root; the summary line above it has
    // one.
    const Trovata pezzo =
        Prima(parti, [](const Trovata& t) { return Radice(t) == 2222 && t.voce->figli.empty(); });
    ASSERT_TRUE(pezzo.voce);
    auto d = Disegno();
    // The item comes from the older tree, so the selection has to load the tray piece again
    // instead of using what the list now holds.
    EXPECT_TRUE(SelezionaVoceLamiera(o_, *d, 0, *pezzo.voce, pezzo.antenati));
    EXPECT_DOUBLE_EQ(LarghezzaContorno(*d), larghezza);
    EXPECT_EQ(o_.Lamiere.back().codice, QStringLiteral("H40297"));
}

} // namespace
