// The headless run's production drawings of the demo offer: the
// drawings-folder command's files below a documents folder, and the
// drawing pages' drawer of the offer print, on the staged catalogue.
#include "app/DemoDwg.h"
#include "offer/DemoOffer.h"
#include "offer/Offer.h"
#include "platform/gdi/DeviceContext.h"
#include "production/DwgCartellaOfferta.h"
#include "reports/ReportCells.h"
#include "tests/support/TestSupport.h"

#include "tests/reports/ReportFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

// Opens the files with ezdxf, an independent reader (python3-ezdxf), and
// audits them: the problems found, empty when none.
QString AuditEzdxf(const QStringList& files) {
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            QStringList{source(QStringLiteral("tests/platform/cad/audit_dxf.py"))} + files);
    if (!p.waitForFinished(120000)) return QStringLiteral("the audit did not finish");
    const QString out = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return out.isEmpty()
                   ? QStringLiteral("the audit failed (is python3-ezdxf installed? scripts/setup.sh)")
                   : out;
    return QString();
}

class DemoDwgHeadless : public ReportFixture {
protected:
    // A program folder with the shipped production templates and block libraries.
    static QString programma() { return source(QStringLiteral("data/templates")); }
};

TEST_F(DemoDwgHeadless, EveryUnitOfTheOfferIsWrittenAsDxfUnderTheCommandsNames) {
    QTemporaryDir docs;
    QString testo;
    QTextStream out(&testo);
    const QStringList scritti = ScriviDisegniOffertaDemo(nullptr, programma(), 1, docs.path(), out);
    out.flush();
    const int unita = int(DemoOffertaRighe().size());
    ASSERT_EQ(scritti.size(), unita) << testo.toStdString();
    for (int i = 0; i < unita; ++i) {
        COffer o;
        o.TestMode = true;
        ASSERT_TRUE(BuildDemoOffertaUnita(o, i, unita));
        const QString atteso = CartellaDwgOfferta(QDir(docs.path()).filePath(QStringLiteral("DWG")), 1, o) +
                               QLatin1Char('/') + NomeDwgUnitaCartella(o) + QStringLiteral(".dxf");
        EXPECT_EQ(scritti[i], atteso);
        // The offer's code text leads the name and the unit's reference follows the number.
        EXPECT_EQ(QFileInfo(atteso).fileName(), QStringLiteral("OM-Off%1%2-%3-%4.dxf")
                                                    .arg(o.ANNO)
                                                    .arg(o.PROGR, 4, 10, QLatin1Char('0'))
                                                    .arg(o.RIFERIMENTO)
                                                    .arg(o.IDOfferRighe));
        EXPECT_TRUE(testo.contains(atteso)) << "the path is printed";
        QFile f(atteso);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << atteso.toStdString();
        const QByteArray dxf = f.readAll();
        // A DXF 2000 file with the unit drawn.
        EXPECT_TRUE(dxf.contains("\nAC1015"));
        EXPECT_TRUE(dxf.contains("ENTITIES"));
        EXPECT_GT(dxf.count("\nLINE"), 10);
        EXPECT_TRUE(dxf.trimmed().endsWith("EOF"));
    }
    // An independent reader takes every file without a problem.
    EXPECT_EQ(AuditEzdxf(scritti), QString());
    // Nothing but the unit drawings in the offer's folder (no .dwg, no temporary file).
    const QFileInfo primo(scritti.value(0));
    EXPECT_EQ(primo.dir().entryList(QDir::Files).size(), unita);
}

TEST_F(DemoDwgHeadless, FolderThatCannotBeMadeIsReportedAndNothingWritten) {
    QTemporaryDir docs;
    // A file where the drawings folder must be.
    QFile blocco(QDir(docs.path()).filePath(QStringLiteral("DWG")));
    ASSERT_TRUE(blocco.open(QIODevice::WriteOnly));
    blocco.close();
    QString testo;
    QTextStream out(&testo);
    EXPECT_TRUE(ScriviDisegniOffertaDemo(nullptr, programma(), 1, docs.path(), out).isEmpty());
    out.flush();
    EXPECT_TRUE(testo.contains(QStringLiteral("cannot be made"))) << testo.toStdString();
}

TEST_F(DemoDwgHeadless, DrawingPageDrawerDrawsTheUnitAndRemovesOnlyItsOwnFiles) {
    ICadPictureDrawer* prima = GetCadPictureDrawer();
    COffer o;
    o.TestMode = true;
    ASSERT_TRUE(BuildDemoOffertaUnita(o, 0, 3));
    QStringList file;
    {
        DisegniStampaDemo disegni(nullptr, programma(), o);
        ICadPictureDrawer* drawer = GetCadPictureDrawer();
        ASSERT_NE(drawer, prima);
        QString perche;
        ASSERT_TRUE(disegni.Prepara(&perche)) << perche.toStdString();
        file = disegni.FileScritti();
        ASSERT_EQ(file.size(), 1);
        // The report cell names the file through the drawer.
        EXPECT_EQ(drawer->FileTemporaneo(o.IDOfferRighe), file[0]);
        ASSERT_TRUE(QFileInfo(file[0]).isFile());

        QImage img(600, 400, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            QPainter p(&img);
            CDC dc(&p, DcKind::Printer);
            drawer->DrawCadPicture(dc, file[0], QRect(0, 0, 600, 400), 3);
        }
        EXPECT_EQ(disegni.Disegnati(), 1);
        int scuri = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                scuri += qGray(img.pixel(x, y)) < 128;
        EXPECT_GT(scuri, 500) << "the unit is drawn into the cell";

        // A file of another copy of the program in the same place stays.
        const QString altro = QFileInfo(file[0]).dir().filePath(QStringLiteral("altro.tcw"));
        QFile a(altro);
        ASSERT_TRUE(a.open(QIODevice::WriteOnly));
        a.close();
        drawer->EndPrintDrawings();
        EXPECT_FALSE(QFileInfo::exists(file[0]));
        EXPECT_TRUE(QFileInfo::exists(altro));
        EXPECT_TRUE(disegni.FileScritti().isEmpty());
    }
    EXPECT_EQ(GetCadPictureDrawer(), prima);
}

} // namespace
