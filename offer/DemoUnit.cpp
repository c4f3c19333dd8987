#include "offer/DemoUnit.h"

#include "casing/CasingDump.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/db/Recordset.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"

#include <QDir>

namespace zan {

std::vector<DemoSize> DemoSizes() {
    std::vector<DemoSize> sizes;
    db::Recordset rs;
    if (!rs.open(
            theCatalogoSezioni().Macchine(),
            QStringLiteral("SELECT IDMACCHINA, SIGLA, B1, H1, PORTATANOM FROM MACCHINE ORDER BY IDSERIE, "
                           "NUMEROMACCHINA")))
        return sizes;
    // A size whose machine id, net passage or nominal flow does not fit its
    // field is no size of the series.
    for (; rs.hasRow(); rs.moveNext()) {
        short base1 = 0, alt1 = 0;
        int portata = 0, idMacchina = 0;
        if (rs.read(3, base1) == db::ColumnStatus::DataOverflow ||
            rs.read(4, alt1) == db::ColumnStatus::DataOverflow ||
            rs.read(5, portata) == db::ColumnStatus::DataOverflow ||
            rs.read(1, idMacchina) == db::ColumnStatus::DataOverflow) {
            if (const auto info = db::takeErrorInfo())
                qWarning("MACCHINE: a size left out: %s", qPrintable(info->description));
            continue;
        }
        sizes.push_back({rs.toText(2), base1, alt1, portata, idMacchina});
    }
    return sizes;
}

namespace {
// The kinds of the demo unit and the option values chosen from the catalogue.
struct DemoKind {
    int tipo;
    std::vector<std::pair<int, int>> opzioni;
};
const std::vector<DemoKind>& demoKinds() {
    static const std::vector<DemoKind> kinds = {
        {SezPlenumVuoto, {{850, 852}}},         // empty plenum with an inspection door
        {SezCameraMiscela, {{22, 53}}},         // mixing box, damper with a protection grille
        {SezFiltroCella, {{127, 677}}},         // panel filter G4 with a manometer
        {SezFiltroTasca, {{6, 812}, {3, 436}}}, // bag filter F9 with pre-filter
        {SezBatteriaFredda, {{840, 842}}},      // cooling coil with coated fins
        {SezVentilatore, {{57, 816}}},          // fan with an outlet damper
        {SezPlenum, {{853, 855}}},              // outlet plenum with a lamp
    };
    return kinds;
}
} // namespace

bool BuildDemoUnit(COffer& o, int sizeIndex, int sections, QString* error) {
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        o.ClearSezioni();
        return false;
    };
    const auto& sizes = DemoSizes();
    if (!theCatalogoSezioni().IsCaricato())
        return fail(QStringLiteral("the section catalogue is not loaded"));
    if (sizeIndex < 0 || sizeIndex >= int(sizes.size()))
        return fail(QStringLiteral("no demo size %1").arg(sizeIndex));
    const DemoSize& z = sizes[size_t(sizeIndex)];
    o.InitMacchina(true);
    o.IDMacchina = z.idMacchina;
    o.SetGrandezza(true, z.sigla, 2.5, 0, 0, z.idMacchina, z.alt1, z.base1);
    o.Portata = z.portata;
    o.Velgas = RoundTo(z.portata / 3600.0 / (z.base1 * double(z.alt1) / 1e6), 2);
    o.LunghezzaMaxModulo = o.LunghezzaMaxModuloStretto;
    o.CLIENTE = QStringLiteral("Demo customer");
    o.RIFERIMENTO = QStringLiteral("Demo unit %1").arg(z.sigla);

    const auto& kinds = demoKinds();
    std::vector<const DemoKind*> order;
    order.push_back(&kinds.front());
    const int middle = std::max(0, sections - 2);
    for (int i = 0; i < middle; ++i)
        order.push_back(&kinds[size_t(1 + i % int(kinds.size() - 2))]);
    if (sections >= 2) order.push_back(&kinds.back());
    for (const DemoKind* k : order) {
        CBaseSect* s = o.AddSezione(unsigned(k->tipo), -1);
        if (!s) return fail(QStringLiteral("the factory makes no section of type %1").arg(k->tipo));
        s->NomeSezione = QStringLiteral("Section %1").arg(k->tipo);
        if (!s->CaricaAccessoriCatalogo())
            return fail(QStringLiteral("the catalogue has no options for type %1").arg(k->tipo));
        for (const auto& [opt, val] : k->opzioni)
            if (!s->SetValoreAccessorio(opt, val))
                return fail(QStringLiteral("the catalogue has no value %1 of option %2").arg(val).arg(opt));
    }
    o.UpdatePosizioniSezioni(false);
    for (CBaseSect* s : o.ListaSezioni) {
        s->SetMacchina(o.IDMacchina);
        if (!s->Valida) return fail(QStringLiteral("the catalogue has no row of type %1").arg(s->IdSezione));
    }
    return true;
}

DemoFigure ComputeDemoFigure(COffer& o) {
    DemoFigure f;
    o.UpdatePosizioniSezioni(false);
    for (CBaseSect* s : o.ListaSezioni) {
        DemoRiga r;
        r.posizione = s->GetPosizione();
        r.tipo = s->IdSezione;
        r.lunghezza = s->GetLunghezza();
        r.prezzo = s->CalcPrezzo(false);
        r.prezzoValido = s->GetStatoPrezzo() == StatoPrezzo::Valido;
        r.peso = s->GetPeso();
        r.perdita = s->GetPerditaCarico(0);
        // The section's hours already hold its options' minutes.
        r.ore = s->GetPrezzoCodice();
        f.peso += r.peso;
        f.perdita += std::max(0.0, r.perdita);
        f.ore += r.ore;
        if (r.prezzoValido)
            f.prezzo += r.prezzo;
        else
            f.prezzoValido = false;
        f.righe.push_back(r);
    }
    f.lunghezzaUnita = o.CalcLunghezzaMacchina();
    if (!f.prezzoValido) f.prezzo = COleCurrency::FailedPrice();
    return f;
}

void PrintDemoFigure(const COffer& o, const DemoFigure& f, QTextStream& out) {
    out << "Demo unit " << o.sigla << ": " << o.Portata << " m3/h, net passage " << o.Base1 << " x " << o.Alt1
        << " mm\n";
    out << "pos type  length mm   weight kg   drop Pa   hours   price\n";
    for (const auto& r : f.righe) {
        out << qSetFieldWidth(3) << r.posizione << qSetFieldWidth(0) << "  " << qSetFieldWidth(4) << r.tipo
            << qSetFieldWidth(11) << r.lunghezza << qSetFieldWidth(12) << FormatNumber(r.peso, 1)
            << qSetFieldWidth(10) << FormatNumber(r.perdita, 1) << qSetFieldWidth(8) << FormatNumber(r.ore, 2)
            << qSetFieldWidth(0) << "   "
            << (r.prezzoValido ? FormatNumber(CurrencyToDouble(r.prezzo), 2) : QStringLiteral("not priced"))
            << "\n";
    }
    out << "unit length " << f.lunghezzaUnita << " mm, weight " << FormatNumber(f.peso, 1)
        << " kg, pressure drop " << FormatNumber(f.perdita, 1) << " Pa, " << FormatNumber(f.ore, 2)
        << " h, price "
        << (f.prezzoValido ? FormatNumber(CurrencyToDouble(f.prezzo), 2) : QStringLiteral("not priced"))
        << "\n";
}

int PrintModuliUnita(COffer& o, QTextStream& out) {
    if (!o.DividiInModuli()) {
        out << "No transport modules: " << o.GetErroreModuli() << "\n";
        return 1;
    }
    out << DumpModuli(o);
    return 0;
}

int RunDemoUnit(const QString& archiveFolder, QTextStream& out, QTextStream& err) {
    const QDir dir(archiveFolder);
    db::Database macchine, prezzi;
    if (!macchine.open(dir.filePath(QStringLiteral("macchine.mdb")), db::Access::ReadOnly) ||
        !prezzi.open(dir.filePath(QStringLiteral("prezzi.mdb")), db::Access::ReadOnly)) {
        err << "The demo databases cannot be opened in " << archiveFolder << "\n";
        return 1;
    }
    QString why;
    if (!theCatalogoSezioni().Carica(macchine, prezzi, &why)) {
        err << "The section catalogue cannot be read: table " << why << "\n";
        return 1;
    }
    COffer offer;
    offer.TestMode = true;
    if (!BuildDemoUnit(offer, 1, 7, &why)) {
        err << "The demo unit cannot be built: " << why << "\n";
        return 1;
    }
    PrintDemoFigure(offer, ComputeDemoFigure(offer), out);
    return 0;
}

} // namespace zan
