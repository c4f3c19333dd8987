#pragma once
// The plenum and junction tests' units: the model fixture's databases with
// the plenum rows of the demo catalogue applied and the English texts open,
// and a unit of the 050 demo size made of the section types asked for, each
// with its catalogue options and the unit's machine. The fans get the
// figures the plenum reads by hand (their plenum dimension and options), as
// their selection would leave them.
#include "foundation/grid/CoreGrid.h"
#include "foundation/util/Numbers.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "sections/fans/VentMandata.h"
#include "sections/plenum/Plenum.h"
#include "tests/sections/TestiInglesi.h"
#include "tests/support/DemoCatalogue.h"
#include <optional>
#include <vector>

#include <QTextStream>
#include <initializer_list>
#include <vector>

namespace zantest {

class PlenumFixture : public ModelTestiFixture {
protected:
    void SetUp() override {
        ModelTestiFixture::SetUp();
        if (HasFatalFailure()) return;
        // The plenum rows on the fixture's catalogue copy, read again.
        for (const char* db : {"macchine.mdb", "prezzi.mdb"}) {
            zan::db::Database w;
            ASSERT_TRUE(w.open(path(QLatin1String(db)), zan::db::Access::ReadWrite));
            const QString script = QLatin1String(db) == QLatin1String("macchine.mdb")
                                       ? QStringLiteral("data/db/macchine-plenum.seed.sql")
                                       : QStringLiteral("data/db/prezzi-plenum.seed.sql");
            ASSERT_TRUE(w.execScript(QString::fromUtf8(readAll(source(script)))))
                << w.lastError().message.toStdString();
        }
        QString error;
        ASSERT_TRUE(zan::theCatalogoSezioni().Carica(macchine_, prezzi_, &error)) << error.toStdString();
        // The start-up tables hold the sheet-metal parts: read again too.
        ASSERT_TRUE(zan::theTabelleAvvio().Carica(avvio_, 1));
        offer_.SetDatabases(&offerte_, &offerte_, nullptr);
        offer_.TestMode = true;
        QString why;
        ASSERT_TRUE(zan::BuildDemoUnit(offer_, demo::kTaglio050, 1, &why)) << why.toStdString();
    }

    // The unit made again of sections of these types, in order.
    void unita(const std::vector<int>& tipi, std::optional<bool> verticale = std::nullopt) {
        while (offer_.GetNumSezioni() > 0)
            offer_.RemoveSezione(0);
        for (int t : tipi) {
            zan::CBaseSect* s = offer_.AddSezione(unsigned(t), -1);
            ASSERT_TRUE(s) << t;
            s->CaricaAccessoriCatalogo();
        }
        if (verticale) offer_.Verticale = *verticale;
        offer_.UpdatePosizioniSezioni(false);
        for (zan::CBaseSect* s : offer_.ListaSezioni)
            s->SetMacchina(offer_.IDMacchina);
    }
    zan::CBaseSect* sezione(int i) const { return offer_.GetSezione(i); }
    zan::CPlenum* plenum(int i) const { return dynamic_cast<zan::CPlenum*>(sezione(i)); }
    // The fan at i as its selection would leave it: plenum dimension D,
    // arrangement (option 52), twin code (option 209) and kind (option 51).
    zan::CVentMandata* ventilatore(int i, int D, int disposizione = 176, int gemellare = 583,
                                   int genere = 146) {
        auto* f = dynamic_cast<zan::CVentMandata*>(sezione(i));
        EXPECT_TRUE(f) << i;
        if (!f) return nullptr;
        f->lunghezzaPlenum1 = f->lunghezzaPlenum2 = D;
        f->Accessori[52].valore = disposizione;
        f->Accessori[209].valore = gemellare;
        f->Accessori[51].valore = genere;
        return f;
    }
    double profilo() const { return offer_.GetProfiloSerie(-1); }
    // The component rows a section writes after the common rows, as
    // "|column text" pieces of columns 3 and 18.
    static QStringList righe(zan::CBaseSect& s) {
        zan::CCoreGrid base, g;
        const QString rpt = stage(QStringLiteral("rpt")) + QLatin1Char('/');
        if (!base.LoadLayout(rpt, QStringLiteral("empty.ogl")) ||
            !g.LoadLayout(rpt, QStringLiteral("empty.ogl")))
            return {QStringLiteral("no layout")};
        s.FillDatiComponentiBase(&base);
        s.FillDatiComponenti(&g);
        QStringList out;
        for (int r = base.GetRowCount() + 1; r <= g.GetRowCount(); ++r) {
            QString riga;
            for (const int c : {3, 18}) {
                const QString t = g.GetValueRowCol(r, c);
                if (!t.isEmpty()) riga += QStringLiteral("|%1 %2").arg(c).arg(t);
            }
            out << riga;
        }
        return out;
    }
    // The section's price, item count, component rows and texts, for a golden.
    static QString voci(zan::CBaseSect& s) {
        QString text;
        QTextStream out(&text);
        s.GetLunghezza();
        s.SuperficieLamiere = s.CalcLamierati();
        const zan::COleCurrency prezzo = s.CalcPrezzo(false);
        out << "type " << s.IdSezione << " length " << s.Lunghezza << " price "
            << QString::asprintf("%.2f", zan::CurrencyToDouble(prezzo)) << " items " << s.Prezzi.size()
            << " sheet " << QString::asprintf("%.3f", s.TotaleLamiere) << "\n";
        for (const QString& r : righe(s))
            out << "  row " << r << "\n";
        QStringList brevi;
        s.GetDescrizioneBreve(brevi);
        out << "  short " << brevi.join(QStringLiteral("; ")) << "\n";
        for (int id = 1; id <= 4; ++id) {
            QString t = QStringLiteral("(unset)");
            s.GetDescrizioneTecnica(id, QString(), t);
            out << "  /v" << id << " " << t << "\n";
        }
        out.flush();
        return text;
    }

    zan::COffer offer_;
};

} // namespace zantest
