/*
 * Edits the production data of the demo unit through the form's model, saves it and shows whether
 * it comes back. The unit is built and saved into a private copy of the empty offers database, its
 * first module is shortened and one omega moved by imitating the grid's cell events, and
 * SaveEsecutivo stores the result. A second offer then loads the same row through the same
 * session, and the printed lengths and positions can be compared. ScriviDisegno draws the unit
 * before the edits and after the reload.
 */
#include "app/DemoEsecutivo.h"

#include "app/AppInfo.h"
#include "foundation/db/DBCmd.h"
#include "foundation/db/DataSource.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/cad/CadRenderer.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"
#include "production/DisegnoProduzione.h"
#include "production/InfoProduzione.h"
#include "production/ModuleDrawingRecords.h"
#include "sections/framework/BaseSect.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>

namespace zan {

namespace {

std::shared_ptr<IImpostazioniOfferta> Impostazioni(const StartupInfo& info) {
    return info.profile ? std::make_shared<CImpostazioniProfilo>(info.profile) : nullptr;
}

// The first vertical omega of a module's wall that stands inside the wall
// (not at its start), and its index; -1 none.
int OmegaInterno(const infoPannelliSezione& m, int parete) {
    // The strict comparison below passes over an omega at x = 0, the start of the wall. The result
    // is an index into the list as it is now, so it has to be used before an edit can reorder the
    // list.
    if (parete >= int(m.Pareti.size())) return -1;
    const CSortingArray<infoOmega>& lista = m.Pareti[size_t(parete)].Omega;
    for (int k = 0; k < lista.GetSize(); ++k)
        if (!lista[k].ORIZZONTALE && lista[k].POSXOMEGA > 0) return k;
    return -1;
}

// The omega grid row of an omega (0: not listed).
int RigaOmega(CMyGridWnd& g, int modulo, int parete, int indice) {
    // Grid rows count from 1, which leaves 0 free for no match. Columns 8, 9 and 10 hold module,
    // wall and index; the test for text in column 10 keeps a blank cell from passing as index 0.
    for (int r = 1; r <= g.griglia.rowCount(); ++r)
        if (int(g.Numero(r, 8)) == modulo && int(g.Numero(r, 9)) == parete &&
            int(g.Numero(r, 10)) == indice && !g.griglia.value(r, 10).isEmpty())
            return r;
    return 0;
}

// The omegas of a module's other walls, as text, to see which followed.
QStringList AltrePareti(const infoPannelliSezione& m, int esclusa) {
    QStringList t;
    // One text per omega with wall, x, y and length, for instance 2 350 0 900. An omega that moved
    // or changed length then gives a text different from its earlier one.
    for (int w = 0; w < 6 && w < int(m.Pareti.size()); ++w) {
        if (w == esclusa) continue;
        const CSortingArray<infoOmega>& lista = m.Pareti[size_t(w)].Omega;
        for (int k = 0; k < lista.GetSize(); ++k)
            t << QStringLiteral("%1 %2 %3 %4")
                     .arg(w)
                     .arg(lista[k].POSXOMEGA)
                     .arg(lista[k].POSYOMEGA)
                     .arg(lista[k].LUNGHEZZA);
    }
    return t;
}

// The full production drawing of the unit (elevation, plan, title block)
// as `nome`.dxf and `nome`.png below the program's demo/esecutivo/ folder.
void ScriviDisegno(const StartupInfo& info, COffer& offerta, const QString& nome, QTextStream& out) {
    const QString cartella = QDir(info.programFolder).filePath(QStringLiteral("demo/esecutivo"));
    QDir().mkpath(cartella);
    ContestoDisegno c;
    c.offerta = [&offerta] { return &offerta; };
    c.profile = info.profile.get();
    c.cartellaProgramma = info.programFolder;
    c.cartellaTemporanea = QDir(cartella).filePath(QStringLiteral("dwgtemp"));
    CDisegnoProduzione d(std::move(c));
    d.m_bDisegnoVideo = false;
    d.OnRedraw(1, 1001, nullptr);
    if (!d.m_pDoc) {
        out << "  production drawing " << nome << ": the template cannot be opened\n";
        return;
    }
    const auto w = d.m_pDoc->SaveAs(QDir(cartella).filePath(nome + QStringLiteral(".dxf")));
    out << "  production drawing " << nome << ": " << d.m_pDoc->Graphics().Count() << " graphics"
        << (w ? QStringLiteral(", written ") + *w : QStringLiteral(", not written")) << "\n";
    SaveCadPng(d.m_pDoc->Flatten(), QDir(cartella).filePath(nome + QStringLiteral(".png")),
               QSize(3200, 2260));
}

} // namespace

void ScriviEsecutivoDemo(const StartupInfo& info, QTextStream& out) {
    out << "Production data of the demo unit\n";
    auto precedente = setNotifier(std::make_unique<RecordingNotifier>());
    auto& messaggi = static_cast<RecordingNotifier&>(notifier());
    // Has to run once on every way out, because it moves the earlier notifier back; the texts are
    // printed first, while the recording one is still installed.
    const auto fine = [&] {
        for (const QString& t : messaggi.texts())
            out << "  message: " << t << "\n";
        setNotifier(std::move(precedente));
    };
    // Declared before the data source and the session, so the folder is deleted after both are
    // gone.
    QTemporaryDir dir;
    const QString target = QDir(dir.path()).filePath(QStringLiteral("offerte.mdb"));
    CDataSource ds(QStringLiteral("dsOfferteEsecutivo"), QStringLiteral("offerte.mdb"),
                   db::Access::ReadWrite);
    CDBOfferte cmd;
    // QFile::copy carries the permissions over, so a read-only original would give a read-only
    // copy; the owner's write permission is set before the database is opened for writing.
    if (!dir.isValid() ||
        !QFile::copy(
            QDir(FolderOf(info, QStringLiteral("SharedMDBPathOff"))).filePath(QStringLiteral("offerte.mdb")),
            target) ||
        !QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        !OpenDataSource(target, ds, {}, {}) || !cmd.OpenConnection(ds)) {
        out << "  no empty offers database to save into\n";
        fine();
        return;
    }

    COffer offer(Impostazioni(info));
    offer.SetDatabases(&cmd, nullptr, nullptr);
    offer.TestMode = true;
    QString why;
    // The order is fixed: build, compute the figures, save, then prepare the modules. The comma
    // expression runs ComputeDemoFigure for its effect and tests only SaveOfferta. An empty module
    // list ends the run here because Moduli[0] is used from now on.
    if (!BuildDemoUnitDodiciSezioni(offer, 1, &why) || (ComputeDemoFigure(offer), !offer.SaveOfferta()) ||
        !PreparaModuliDisegno(offer, &why) || offer.Moduli.empty()) {
        out << "  the demo unit cannot be built and saved: " << why << "\n";
        fine();
        return;
    }
    CProduzioneInfoModel::Host host;
    host.offerta = [&offer] { return &offer; };
    CProduzioneInfoModel form(host);
    form.OnInitialUpdate(96);
    form.OnFill(0);
    // The unit's production drawing before the edits, to compare with the one after.
    ScriviDisegno(info, offer, QStringLiteral("produzione-prima"), out);

    // The first module shortened by 100 mm through its first section's length cell.
    CMyGridWnd& sezioni = form.grigliaSezioni();
    // Row r shows section r - 1. The first row is taken whose section belongs to the first module
    // and whose length cell, column 4, can be edited; riga stays 0 when there is none, and the
    // edit is skipped.
    int riga = 0;
    for (int r = 1; r <= sezioni.griglia.rowCount() && !riga; ++r)
        if (offer.GetSezione(r - 1) && offer.Moduli[0].Sezioni.size() &&
            std::find(offer.Moduli[0].Sezioni.begin(), offer.Moduli[0].Sezioni.end(),
                      offer.GetSezione(r - 1)) != offer.Moduli[0].Sezioni.end() &&
            !sezioni.griglia.composedStyle(r, 4).readOnly.value_or(false))
            riga = r;
    const double lunghezzaPrima = offer.Moduli[0].LunghezzaInterna;
    const int unitaPrima = offer.CalcLunghezzaMacchina();
    if (riga > 0) {
        sezioni.griglia.SetValue(riga, 4, QString::number(sezioni.Numero(riga, 4) - 100));
        sezioni.OnCellaModificata(riga, 4);
        // The cell position is packed with the column in the upper 16 bits and the row in the
        // lower: column 4, row 3 gives 262147. The value is set first, then reported as changed
        // and as finished, and only then are the lengths applied.
        form.OnFineModificaCella((4L << 16) | riga, 1);
        form.OnApplicaLunghezze();
    }
    out << "  module 1 shortened by 100 mm: length " << lunghezzaPrima << " -> "
        << offer.Moduli[0].LunghezzaInterna << " mm, unit " << unitaPrima << " -> "
        << offer.CalcLunghezzaMacchina() << " mm\n";

    // An omega of the right side wall moved 50 mm along the unit, the
    // omegas of the other walls that meet it following.
    form.controlli().spostaOmegaAdiacenti = true;
    form.controlli().parete = 1;
    form.RefreshDrawing();
    const int indice = OmegaInterno(offer.Moduli[0], 1);
    double xPrima = 0, xDopo = 0;
    int seguiti = 0;
    if (indice >= 0) {
        CMyGridWnd& omega = form.grigliaOmega();
        const int r = RigaOmega(omega, 0, 1, indice);
        const QStringList altrePrima = AltrePareti(offer.Moduli[0], 1);
        xPrima = offer.Moduli[0].Pareti[1].Omega[indice].POSXOMEGA;
        if (r > 0) {
            omega.griglia.SetValue(r, 3, QString::number(std::lround(xPrima + 50)));
            omega.OnCellaModificata(r, 3);
            form.OnFineModificaCella((3L << 16) | r, 2);
        }
        const QStringList altreDopo = AltrePareti(offer.Moduli[0], 1);
        for (const QString& a : altreDopo)
            if (!altrePrima.contains(a)) ++seguiti;
        // The omega is looked up by position, not by index, so a reordered list does not matter.
        // The half-millimetre margin takes in the rounding of the cell: 412.4 is entered as 462,
        // which is 0.4 from the target of 462.4. xDopo stays 0 when nothing is found.
        for (int k = 0; k < offer.Moduli[0].Pareti[1].Omega.GetSize(); ++k)
            if (std::abs(offer.Moduli[0].Pareti[1].Omega[k].POSXOMEGA - (xPrima + 50)) < 0.5)
                xDopo = offer.Moduli[0].Pareti[1].Omega[k].POSXOMEGA;
    }
    out << "  omega of wall B moved: x " << xPrima << " -> " << xDopo << " mm, " << seguiti
        << " omegas of the other walls followed\n";
    const bool salvato = form.SaveEsecutivo();
    out << "  production data " << (salvato ? "saved" : "NOT saved") << " for unit row " << offer.IDOfferRighe
        << "\n";

    // The unit row in a fresh offer: the form's question answered Yes.
    COffer fresca(Impostazioni(info));
    fresca.SetDatabases(&cmd, nullptr, nullptr);
    fresca.TestMode = true;
    if (!fresca.LoadOfferta(offer.IDOffer, -1, true) || !fresca.LoadSezioniRiga() ||
        (ComputeDemoFigure(fresca), !PreparaModuliDisegno(fresca, &why)) || fresca.Moduli.empty()) {
        out << "  the unit row cannot be loaded again: " << why << "\n";
        fine();
        return;
    }
    CProduzioneInfoModel::Host host2;
    host2.offerta = [&fresca] { return &fresca; };
    CProduzioneInfoModel form2(host2);
    form2.OnInitialUpdate(96);
    // The answer is queued before OnFill, because the question comes up during that call and there
    // is no one to reply.
    messaggi.scriptAnswer(IDYES);
    form2.OnFill(0);
    // Stays 0 unless an omega of the reloaded wall lies within half a millimetre of where the edit
    // left it, so a non-zero value here means the moved position was found again after loading.
    double xCaricata = 0;
    for (int k = 0; k < fresca.Moduli[0].Pareti[1].Omega.GetSize(); ++k)
        if (std::abs(fresca.Moduli[0].Pareti[1].Omega[k].POSXOMEGA - xDopo) < 0.5)
            xCaricata = fresca.Moduli[0].Pareti[1].Omega[k].POSXOMEGA;
    out << "  loaded into a fresh offer: module 1 length " << fresca.Moduli[0].LunghezzaInterna
        << " mm, unit " << fresca.CalcLunghezzaMacchina() << " mm, the moved omega at " << xCaricata
        << " mm\n";

    // The reloaded unit's production drawing.
    ScriviDisegno(info, fresca, QStringLiteral("produzione-esecutivo"), out);
    fine();
}

} // namespace zan
