#include "platform/cad3d/StepWrite.h"

#include "platform/ui/Clock.h"

#include <APIHeaderSection_MakeHeader.hxx>
#include <BRep_Builder.hxx>
#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <Quantity_Color.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <STEPControl_Controller.hxx>
#include <StepData_StepModel.hxx>
#include <StepRepr_NextAssemblyUsageOccurrence.hxx>
#include <TCollection_HAsciiString.hxx>
#include <TDF_Label.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopoDS_Compound.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XSControl_WorkSession.hxx>
#include <cstdio>
#include <map>
#include <mutex>

namespace zan::solid::detail {

void SilenceMessages() {
    static std::once_flag once;
    std::call_once(once, [] {
        Message::DefaultMessenger()->ChangePrinters().Clear();
        STEPControl_Controller::Init();
    });
}

namespace {

Handle(TCollection_HAsciiString) ascii(const QString& s) {
    return new TCollection_HAsciiString(s.toUtf8().constData());
}

struct Writer {
    Handle(XCAFDoc_ShapeTool) shapes;
    Handle(XCAFDoc_ColorTool) colours;
    const StepSource& source;
    std::map<QString, TDF_Label> labels;

    TDF_Label part(const Model& m) {
        TopoDS_Compound c;
        BRep_Builder b;
        b.MakeCompound(c);
        for (const auto& o : m.out)
            b.Add(c, o.shape);
        const TDF_Label label = shapes->AddShape(c, false, false);
        TDataStd_Name::Set(label, TCollection_ExtendedString(
                                      QFileInfo(m.path).completeBaseName().toUtf8().constData(), true));
        for (const auto& o : m.out) {
            const TDF_Label sub = shapes->AddSubShape(label, o.shape);
            const Quantity_Color col(o.colour.redF(), o.colour.greenF(), o.colour.blueF(), Quantity_TOC_RGB);
            if (!sub.IsNull()) colours->SetColor(sub, col, XCAFDoc_ColorSurf);
        }
        return label;
    }

    TDF_Label assembly(const Model& m, int depth) {
        if (depth > 64) throw Error(QStringLiteral("%1: assemblies nest too deep").arg(m.path));
        const TDF_Label label = shapes->NewShape();
        TDataStd_Name::Set(label, TCollection_ExtendedString(
                                      QFileInfo(m.path).completeBaseName().toUtf8().constData(), true));
        for (const auto& o : m.occurrences) {
            TDF_Label child;
            const auto it = labels.find(o.file);
            if (it != labels.end()) {
                child = it->second;
            } else {
                auto ref = source.load(o.file);
                child = ref->kind == DocumentKind::Part ? part(*ref) : assembly(*ref, depth + 1);
                labels[o.file] = child;
            }
            const auto& v = o.matrix.Values();
            gp_Trsf t;
            t.SetValues(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]);
            const TDF_Label comp = shapes->AddComponent(label, child, TopLoc_Location(t));
            TDataStd_Name::Set(comp, TCollection_ExtendedString(o.name.toUtf8().constData(), true));
        }
        return label;
    }
};

} // namespace

void WriteStep(Model& top, const QString& path, const StepSource& source) {
    SilenceMessages();
    Handle(TDocStd_Document) doc;
    XCAFApp_Application::GetApplication()->NewDocument("MDTV-XCAF", doc);
    Writer w{XCAFDoc_DocumentTool::ShapeTool(doc->Main()),
             XCAFDoc_DocumentTool::ColorTool(doc->Main()),
             source,
             {}};
    if (top.kind == DocumentKind::Part)
        w.part(top);
    else
        w.assembly(top, 0);
    w.shapes->UpdateAssemblies();

    Interface_Static::SetCVal("write.step.schema", "AP214IS");
    Interface_Static::SetCVal("write.step.unit", "MM");
    Interface_Static::SetIVal("write.surfacecurve.mode", 0);
    STEPCAFControl_Writer writer;
    writer.SetColorMode(true);
    writer.SetNameMode(true);
    if (!writer.Transfer(doc, STEPControl_AsIs))
        throw Error(QStringLiteral("cannot make the STEP model of %1").arg(top.path));
    // The assembly usages are numbered by a counter of the process: number
    // them per file, so that the same model gives the same bytes.
    const Handle(StepData_StepModel) stepModel = writer.ChangeWriter().Model();
    int usage = 0;
    for (int i = 1; i <= stepModel->NbEntities(); ++i) {
        const Handle(Standard_Transient)& e = stepModel->Value(i);
        if (e->IsKind(STANDARD_TYPE(StepRepr_NextAssemblyUsageOccurrence)))
            Handle(StepRepr_NextAssemblyUsageOccurrence)::DownCast(e)->SetId(ascii(QString::number(++usage)));
    }
    APIHeaderSection_MakeHeader header(writer.ChangeWriter().Model());
    header.SetName(ascii(QFileInfo(path).fileName()));
    header.SetTimeStamp(ascii(zan::now().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))));
    header.SetAuthorValue(1, ascii(QStringLiteral("Zan")));
    header.SetOrganizationValue(1, ascii(QStringLiteral("Zan")));
    header.SetOriginatingSystem(ascii(QStringLiteral("Zan")));
    header.SetPreprocessorVersion(ascii(QStringLiteral("Zan")));
    header.SetAuthorisation(ascii(QStringLiteral("Zan")));

    const QString tmp = path + QStringLiteral(".tmp") +
                        QString::number(QRandomGenerator::global()->generate() % 1000000 + 1000000).mid(1);
    const QByteArray tmpName = QFile::encodeName(tmp);
    const IFSelect_ReturnStatus status = writer.Write(tmpName.constData());
    // A write cut short (a full disk) does not end with the file's closing line.
    bool complete = false;
    {
        QFile f(tmp);
        if (f.open(QIODevice::ReadOnly) && f.size() > 64) {
            f.seek(f.size() - 64);
            complete = f.readAll().trimmed().endsWith("END-ISO-10303-21;");
        }
    }
    if (status != IFSelect_RetDone || !complete) {
        QFile::remove(tmp);
        throw Error(QStringLiteral("cannot write %1").arg(path));
    }
    if (std::rename(tmpName.constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(tmp);
        throw Error(QStringLiteral("cannot write %1").arg(path));
    }
    doc->Close();
}

} // namespace zan::solid::detail
