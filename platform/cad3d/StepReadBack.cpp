/*
 * Loads a STEP file into an XCAF document and reports what it holds, either as a text table or as
 * a plain struct. Both entry points go through read(), which throws on a file it cannot load, and
 * then through whole(), which gathers the placed roots into one compound for the model's box and
 * solid count. The table adds a line for each part that is not an assembly, measured in its own
 * frame.
 */
#include "platform/cad3d/StepReadBack.h"

#include "platform/cad3d/Cad3d.h"
#include "platform/cad3d/StepWrite.h"

#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <BRep_Builder.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <STEPCAFControl_Reader.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Compound.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

namespace zan::solid {

namespace {

// The shape tool works on labels inside the document, so the two handles travel together.
struct Read {
    Handle(TDocStd_Document) doc;
    Handle(XCAFDoc_ShapeTool) shapes;
};

Read read(const QString& path) {
    detail::SilenceMessages();
    if (!QFileInfo(path).isFile()) throw Error(QStringLiteral("cannot read the STEP file %1").arg(path));
    Read r;
    XCAFApp_Application::GetApplication()->NewDocument("MDTV-XCAF", r.doc);
    STEPCAFControl_Reader reader;
    reader.SetNameMode(true);
    reader.SetColorMode(true);
    if (reader.ReadFile(QFile::encodeName(path).constData()) != IFSelect_RetDone || !reader.Transfer(r.doc))
        throw Error(QStringLiteral("cannot read the STEP file %1").arg(path));
    r.shapes = XCAFDoc_DocumentTool::ShapeTool(r.doc->Main());
    return r;
}

// The explorer visits a shared solid once per placement: a part with one solid placed three times
// counts 3 in the whole model and 1 on its own line.
int solids(const TopoDS_Shape& s) {
    int n = 0;
    for (TopExp_Explorer ex(s, TopAbs_SOLID); ex.More(); ex.Next())
        ++n;
    return n;
}

QString boxText(const Bnd_Box& b) {
    // Bnd_Box::Get throws on a void box, so an empty shape has to be caught first.
    if (b.IsVoid()) return QStringLiteral("box void");
    double x0, y0, z0, x1, y1, z1;
    b.Get(x0, y0, z0, x1, y1, z1);
    // Values that would round to zero become plain 0.0, otherwise -0.003 would print as "-0.00"
    // and differ from "0.00" in a text comparison.
    auto f = [](double v) { return QString::asprintf("%.2f", std::abs(v) < 0.005 ? 0.0 : v); };
    return QStringLiteral("box %1 %2 %3 %4 %5 %6").arg(f(x0), f(y0), f(z0), f(x1), f(y1), f(z1));
}

TopoDS_Shape whole(const Read& r) {
    TDF_LabelSequence free;
    // Free shapes are those no assembly uses, so the parts below a root come in through its
    // placements and not a second time by themselves.
    r.shapes->GetFreeShapes(free);
    TopoDS_Compound c;
    BRep_Builder b;
    b.MakeCompound(c);
    for (int i = 1; i <= free.Length(); ++i)
        b.Add(c, XCAFDoc_ShapeTool::GetShape(free.Value(i)));
    return c;
}

} // namespace

QString StepReadBackTable(const QString& stepPath) {
    const Read r = read(stepPath);
    TDF_LabelSequence labels;
    r.shapes->GetShapes(labels);
    QStringList out;
    for (int i = 1; i <= labels.Length(); ++i) {
        const TDF_Label l = labels.Value(i);
        // An assembly has no geometry of its own beyond its components, and their parts have
        // labels in this same list.
        if (XCAFDoc_ShapeTool::IsAssembly(l)) continue;
        const TopoDS_Shape s = XCAFDoc_ShapeTool::GetShape(l);
        Handle(TDataStd_Name) name;
        QString text = QStringLiteral("?");
        if (l.FindAttribute(TDataStd_Name::GetID(), name))
            text = QString::fromUtf16(reinterpret_cast<const char16_t*>(name->Get().ToExtString()),
                                      name->Get().Length());
        Bnd_Box box;
        // The two false flags measure the exact geometry: no triangulation is used and the box is
        // not widened by the shape's tolerances.
        BRepBndLib::AddOptimal(s, box, false, false);
        GProp_GProps props;
        BRepGProp::VolumeProperties(s, props);
        out << QStringLiteral("%1 solids %2 %3 volume %4")
                   .arg(text)
                   .arg(solids(s))
                   .arg(boxText(box), QString::asprintf("%.1f", props.Mass()));
    }
    const TopoDS_Shape all = whole(r);
    Bnd_Box box;
    BRepBndLib::AddOptimal(all, box, false, false);
    out << QStringLiteral("model solids %1 %2").arg(solids(all)).arg(boxText(box));
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

StepBox StepBoundingBox(const QString& stepPath) {
    const Read r = read(stepPath);
    const TopoDS_Shape all = whole(r);
    Bnd_Box box;
    BRepBndLib::AddOptimal(all, box, false, false);
    StepBox b;
    b.solids = solids(all);
    // With a void box the corners keep their zero defaults.
    if (!box.IsVoid()) box.Get(b.x0, b.y0, b.z0, b.x1, b.y1, b.z1);
    return b;
}

} // namespace zan::solid
