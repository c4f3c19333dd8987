// The drawing's files: the names the save-as offers, the save-as through the
// server's save-file request, and the save under a given path. Every DWG or
// DXF name is written as DXF 2000 (AC1015); a DWG name gets the ".dxf" file
// beside it, since no free library writes the closed DWG format.
#include "offer/Offer.h"
#include "platform/cad/CadKeys.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"
#include "production/DisegnoProduzione.h"

#include <QDir>
#include <QFileInfo>

namespace zan {

namespace {

// True when the name ends in "dwg" or "dxf", in any case.
bool NomeDwgDxf(const QString& nome) {
    const QString ext = nome.right(3);
    return ext.compare(QLatin1String("dwg"), Qt::CaseInsensitive) == 0 ||
           ext.compare(QLatin1String("dxf"), Qt::CaseInsensitive) == 0;
}

} // namespace

QString CDisegnoProduzione::NomeDisegno(bool foglioPannelli, bool completo, int vista,
                                        const QString& codiceOfferta, int anno, int numero,
                                        const QString& riferimento, int idRiga) {
    // One multi-argument call each: a text holding "%1" stays as typed.
    if (foglioPannelli)
        return QStringLiteral("Off%1-%2-%3Pannelli")
            .arg(QString::number(anno), QString::number(numero), codiceOfferta);
    const QString numero4 = QStringLiteral("%1").arg(numero, 4, 10, QLatin1Char('0'));
    if (completo)
        return QStringLiteral("%1-Off%2%3-%4-%5")
            .arg(codiceOfferta, QString::number(anno), numero4, riferimento, QString::number(idRiga));
    return QStringLiteral("%1-Off%2%3-%4-%5-%6")
        .arg(codiceOfferta, QString::number(anno), numero4, riferimento, QString(QChar(u'A' + vista)),
             QString::number(idRiga));
}

QString CDisegnoProduzione::NomeDisegnoProposto() const {
    COffer* o = Riferimento(Offerta(), "Offer");
    QString nome = NomeDisegno(m_bFoglioPannelli, m_bDisegnoCompleto, m_nVista, o->CLIENTE, o->ANNO, o->PROGR,
                               o->RIFERIMENTO, o->IDOfferRighe);
    o->CleanNomeFile(nome);
    return nome.trimmed() + QStringLiteral(".dwg");
}

void CDisegnoProduzione::ImpostaFormatoDxf() {
    Verifica(
        Riferimento(m_pDoc, "Document")->SetProperty(QStringLiteral("AutoCADVersion"), CadDxfVersionKey()),
        "Document.SetProperty");
    CadApplication* app = Riferimento(m_pApp.get(), "Application");
    for (const auto& [chiave, valore] :
         {std::pair{"IsAcad14", "0"}, {"IsAcad2000", "1"}, {"IsAcad2004", "0"}, {"IsAcad2007", "0"}})
        app->SetOption(CadExportSection(), QLatin1String(chiave), QLatin1String(valore));
}

QString CDisegnoProduzione::SalvaDisegnoCorrente(const QString& nome, bool avvisaDxf) {
    CadDoc* doc = Riferimento(m_pDoc, "Document");
    // A folder that is missing or read-only is named, not left to a bare
    // write error.
    const QFileInfo file(nome);
    const QFileInfo cartella(file.absolutePath());
    if (!cartella.isDir() || !cartella.isWritable()) {
        MessageBox(QStringLiteral("Unable to save the drawing: the folder %1 cannot be written.")
                       .arg(QDir::toNativeSeparators(cartella.absoluteFilePath())),
                   {}, MsgButtons::Ok, MsgIcon::Error);
        return {};
    }
    // The server writes into a temporary file and puts it in place when it
    // is whole: a failed write leaves no partial file under the name.
    const auto scritto = doc->SaveAs(nome);
    if (!scritto) {
        MessageBox(QStringLiteral("Unable to save the drawing %1: %2")
                       .arg(QDir::toNativeSeparators(file.absoluteFilePath()), scritto.error()),
                   {}, MsgButtons::Ok, MsgIcon::Error);
        return {};
    }
    if (avvisaDxf && file.suffix().compare(QLatin1String("dwg"), Qt::CaseInsensitive) == 0)
        MessageBox(QStringLiteral("DWG is a closed format this program does not write: the drawing was saved "
                                  "as DXF 2000 in %1.")
                       .arg(QDir::toNativeSeparators(*scritto)),
                   {}, MsgButtons::Ok, MsgIcon::Information);
    return *scritto;
}

bool CDisegnoProduzione::OnSaveDrawingAs() {
    try {
        CadApplication* app = Riferimento(m_pApp.get(), "Application");
        Riferimento(m_pDoc, "Document");
        const QString proposto = NomeDisegnoProposto();
        if (m_richiestaNomeFile) app->SetSaveFileHook(m_richiestaNomeFile);
        QString nome =
            Verifica(app->SaveFileDialog(proposto, QStringLiteral("*.DWG")), "Application.SaveFileDialog");
        if (nome.isEmpty()) return false;
        if (!nome.right(4).startsWith(QLatin1Char('.'))) nome += QStringLiteral(".dwg");
        // The extension compared without case, as the save under a path does:
        // ".DWG" is a DWG name too.
        if (NomeDwgDxf(nome)) ImpostaFormatoDxf();
        return !SalvaDisegnoCorrente(nome).isEmpty();
    } catch (const CadErrore& e) {
        MessageBox(e.Testo(), {}, MsgButtons::Ok, MsgIcon::Error);
        return false;
    }
}

bool CDisegnoProduzione::SaveDrawingFile(const QString& path, int numero) {
    try {
        const int indice = numero > 1000 ? numero - 1000 : numero;
        CadDrawings* docs = Riferimento(m_pDocs, "Documents");
        if (indice < 0 || indice >= docs->Count()) {
            MessageBox(QStringLiteral("Unable to save files. Check Drawing"));
            return false;
        }
        const auto scelto = docs->Item(indice);
        if (!scelto || !*scelto) {
            MessageBox(QStringLiteral("Unable to save files. CAD Engine is not running"));
            return false;
        }
        if (NomeDwgDxf(path)) ImpostaFormatoDxf();
        const bool salvato = !SalvaDisegnoCorrente(path).isEmpty();
        // The selected drawing only serves the checks; above 1000 the caller
        // opened it for this save, and it is closed also after a failure.
        if (numero > 1000) ChiudiDisegno(*scelto);
        return salvato;
    } catch (const CadErrore& e) {
        MessageBox(e.Testo(), {}, MsgButtons::Ok, MsgIcon::Error);
        return false;
    }
}

QString CDisegnoProduzione::LettereUnita(int posizione) {
    if (posizione < 1) return {};
    if (posizione <= 26) return QString(QChar(u'A' + posizione - 1));
    const int k = (posizione - 27) / 26 + 1;
    return QString(k, QLatin1Char('A')) + QChar(u'A' + (posizione - 26 * k) - 1);
}

QString CDisegnoProduzione::CartellaDocumenti() const {
    QString cartella =
        m_ctx.profile ? m_ctx.profile->GetProfileString(QStringLiteral("Path"), QStringLiteral("DocPath"))
                      : QString();
    cartella.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QDir::isRelativePath(cartella) && !m_ctx.cartellaProgramma.isEmpty())
        cartella = QDir(m_ctx.cartellaProgramma).filePath(cartella);
    if (!cartella.isEmpty() && !cartella.endsWith(QLatin1Char('/'))) cartella += QLatin1Char('/');
    return cartella;
}

long CDisegnoProduzione::OnSaveDwg(long codice) {
    m_strFileSalvato.clear();
    try {
        Riferimento(m_pApp.get(), "Application");
        Riferimento(m_pDoc, "Document");
        COffer* o = Riferimento(Offerta(), "Offer");
        QString nome;
        if (o->DwgForzato) {
            nome = QString(o->PercorsoDwgForzato).replace(QLatin1Char('\\'), QLatin1Char('/')) +
                   QStringLiteral(".dwg");
        } else if (codice == 999 || codice == 888) {
            QString cartella;
            // The regression test's run (the test offers database) saves into
            // its own output folder.
            if (o->DatabaseTest) {
                const QString utente = m_ctx.profile
                                           ? m_ctx.profile->GetProfileString(QStringLiteral("Options"),
                                                                             QStringLiteral("UserName"))
                                           : QString();
                QString file = QStringLiteral("%1%2CAD%3-%4-%5")
                                   .arg(utente, LettereUnita(o->POSMACCHINA), QString::number(o->IDOffer),
                                        QString::number(o->IDOfferRighe), QString::number(o->GetPortata(99)));
                o->CleanNomeFile(file);
                // The test run's own folder, used as the run made it: nothing made here.
                cartella = QString(o->CartellaOutputTest).replace(QLatin1Char('\\'), QLatin1Char('/'));
                if (!cartella.endsWith(QLatin1Char('/'))) cartella += QLatin1Char('/');
                cartella += QStringLiteral("DWG");
                nome = cartella + QLatin1Char('/') + file;
            } else {
                const QString numero4 = QStringLiteral("%1").arg(int(o->PROGR), 4, 10, QLatin1Char('0'));
                QString offerta =
                    QStringLiteral("%1-Off%2%3").arg(o->CLIENTE, QString::number(o->ANNO), numero4);
                o->CleanNomeFile(offerta);
                QString file = NomeDisegno(false, true, 0, o->CLIENTE, o->ANNO, o->PROGR, o->RIFERIMENTO,
                                           o->IDOfferRighe);
                o->CleanNomeFile(file);
                cartella = CartellaDocumenti() + QStringLiteral("DWG/") + offerta;
                nome = cartella + QLatin1Char('/') + file;
                // The offer's folder only: the folders above it must be there already.
                if (!QFileInfo(cartella).isDir() && !QDir().mkdir(cartella)) {
                    MessageBox(QStringLiteral("Unable to save the drawing: the folder %1 cannot be made.")
                                   .arg(QDir::toNativeSeparators(cartella)),
                               {}, MsgButtons::Ok, MsgIcon::Error);
                    return 1;
                }
            }
            nome += QStringLiteral(".dwg");
        } else {
            // The picture of the report cells: this program's own temporary
            // drawing, in the native format, without the DXF settings.
            nome = FileTemporaneo(o->IDOfferRighe);
            const QString cartella = QFileInfo(nome).absolutePath();
            if (!QDir().mkpath(cartella)) {
                MessageBox(QStringLiteral("Unable to save the drawing: the folder %1 cannot be made.")
                               .arg(QDir::toNativeSeparators(cartella)),
                           {}, MsgButtons::Ok, MsgIcon::Error);
                return 1;
            }
            m_strFileSalvato = SalvaDisegnoCorrente(nome, false);
            return 1;
        }
        ImpostaFormatoDxf();
        m_strFileSalvato = SalvaDisegnoCorrente(nome, false);
    } catch (const CadErrore& e) {
        MessageBox(e.Testo(), {}, MsgButtons::Ok, MsgIcon::Error);
    }
    return 1;
}

} // namespace zan
