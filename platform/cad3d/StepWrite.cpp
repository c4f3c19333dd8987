/*
 * Turns an evaluated model into an XCAF document and writes that as a STEP file whose bytes depend
 * on the model and the clock, not on memory addresses or process counters. WriteStep lets Writer
 * build the label tree, transfers it to STEP entities, then reorders the styles and renumbers the
 * assembly usages before it fills in the header. The order matters: entities can be rearranged
 * only after the transfer and before the write. The result goes to a temporary file, which is
 * checked and then renamed over the target.
 */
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
#include <StepAP214.hxx>
#include <StepAP214_Protocol.hxx>
#include <StepData_StepModel.hxx>
#include <StepRepr_NextAssemblyUsageOccurrence.hxx>
#include <StepRepr_RepresentationItem.hxx>
#include <StepVisual_ContextDependentOverRidingStyledItem.hxx>
#include <StepVisual_StyleContextSelect.hxx>
#include <StepVisual_StyledItem.hxx>
#include <StepVisual_StyledItemTarget.hxx>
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
#include <algorithm>
#include <cstdio>
#include <map>
#include <mutex>

namespace zan::solid::detail {

// The first caller does the work and concurrent callers wait for it. It also initialises the STEP
// controller, which registers the "write.step" settings; WriteStep calls this first because
// setting them has no effect before that.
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

// Builds the XCAF labels for one WriteStep call. `source` is held by reference and must outlive
// the writer; `labels` remembers the label made for each referenced file.
struct Writer {
    Handle(XCAFDoc_ShapeTool) shapes;
    Handle(XCAFDoc_ColorTool) colours;
    const StepSource& source;
    std::map<QString, TDF_Label> labels;

    // Puts all the bodies of a part in one compound, so that it becomes a single product, then
    // colours each body as a subshape of it. The bodies go in unchanged, which is what lets
    // AddSubShape find them again.
    TDF_Label part(const Model& m) {
        TopoDS_Compound c;
        BRep_Builder b;
        b.MakeCompound(c);
        for (const auto& o : m.out)
            b.Add(c, o.shape);
        // The first false keeps the compound as one part; with true XCAF would split it into an
        // assembly of its bodies.
        const TDF_Label label = shapes->AddShape(c, false, false);
        // The product name is the file name without its last suffix: "gear.v2.abc" gives
        // "gear.v2". The `true` has the bytes decoded as UTF-8.
        TDataStd_Name::Set(label, TCollection_ExtendedString(
                                      QFileInfo(m.path).completeBaseName().toUtf8().constData(), true));
        for (const auto& o : m.out) {
            const TDF_Label sub = shapes->AddSubShape(label, o.shape);
            const Quantity_Color col(o.colour.redF(), o.colour.greenF(), o.colour.blueF(), Quantity_TOC_RGB);
            // A null label means the body was not found in the part; it then stays uncoloured and
            // the write goes on.
            if (!sub.IsNull()) colours->SetColor(sub, col, XCAFDoc_ColorSurf);
        }
        return label;
    }

    // Makes an empty product and adds a placed component for each occurrence, building the
    // referenced documents on the way down. A file is loaded and built at its first use; later
    // occurrences share that label, so a bolt used ten times is one product with ten placements.
    TDF_Label assembly(const Model& m, int depth) {
        // A file enters `labels` only after it is built, so an assembly that contains itself is
        // not found there and keeps descending. This limit ends that: the top is depth 0, and
        // depth 65 throws.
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
            // The twelve values are a 3 x 4 matrix row by row, with the translation in v[3], v[7]
            // and v[11]: a pure shift of 10 along x has v[3] = 10 and ones in v[0], v[5] and
            // v[10].
            t.SetValues(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]);
            const TDF_Label comp = shapes->AddComponent(label, child, TopLoc_Location(t));
            // The component carries the occurrence's name, while the product it points to keeps
            // the name of its file.
            TDataStd_Name::Set(comp, TCollection_ExtendedString(o.name.toUtf8().constData(), true));
        }
        return label;
    }
};

// The writer collects the colour styles in a map keyed by shape addresses,
// so their order (and the numbers of every entity after them) changes from
// one run to the next. The presentation entities are put back in an order
// of the model alone: each styled item by the number of the item it styles
// and of its contexts, the rest as first reached from them.
void OrdinaStili(const Handle(StepData_StepModel) & model) {
    // Presentation entities are told apart by the prefix of their class name, which covers styles,
    // colours and contexts without listing the types.
    const auto visivo = [](const Handle(Standard_Transient) & e) {
        return QByteArray(e->DynamicType()->Name()).startsWith("StepVisual_");
    };
    std::vector<Handle(Standard_Transient)> resto, stili;
    std::vector<Handle(StepVisual_StyledItem)> styled;
    // Model numbers start at 1. The vectors hold handles, which keep the entities alive when the
    // model is cleared further down.
    for (int i = 1; i <= model->NbEntities(); ++i) {
        const Handle(Standard_Transient)& e = model->Value(i);
        if (!visivo(e)) {
            resto.push_back(e);
            continue;
        }
        stili.push_back(e);
        if (e->IsKind(STANDARD_TYPE(StepVisual_StyledItem)))
            styled.push_back(Handle(StepVisual_StyledItem)::DownCast(e));
    }
    if (stili.empty()) return;
    // The sort key is a list of entity numbers compared element by element: {12} comes before {12,
    // 5}, and that before {13}. The numbers are the model's present ones, so the keys have to be
    // taken before ClearEntities. A null item counts as 0 and sorts first.
    const auto chiave = [&model](const Handle(StepVisual_StyledItem) & s) {
        std::vector<int> k;
        const Handle(Standard_Transient) item = s->ItemAP242().Value();
        k.push_back(item.IsNull() ? 0 : model->Number(item));
        if (s->IsKind(STANDARD_TYPE(StepVisual_ContextDependentOverRidingStyledItem))) {
            const auto c = Handle(StepVisual_ContextDependentOverRidingStyledItem)::DownCast(s);
            for (int i = 1; i <= c->NbStyleContext(); ++i)
                k.push_back(model->Number(c->StyleContextValue(i).Value()));
        }
        return k;
    };
    std::vector<std::pair<std::vector<int>, Handle(StepVisual_StyledItem)>> ordinati;
    for (const auto& s : styled)
        ordinati.emplace_back(chiave(s), s);
    std::stable_sort(ordinati.begin(), ordinati.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // The styled items inside each presentation in that order too.
    std::map<const Standard_Transient*, size_t> rango;
    // The addresses serve only to look up a rank here, never to decide an order.
    for (size_t i = 0; i < ordinati.size(); ++i)
        rango[ordinati[i].second.get()] = i;
    std::vector<std::pair<size_t, Handle(StepRepr_Representation)>> presentazioni;
    for (const auto& e : stili) {
        const auto r = Handle(StepRepr_Representation)::DownCast(e);
        if (r.IsNull() || r->Items().IsNull()) continue;
        const Handle(StepRepr_HArray1OfRepresentationItem) items = r->Items();
        std::vector<Handle(StepRepr_RepresentationItem)> v;
        for (int i = items->Lower(); i <= items->Upper(); ++i)
            v.push_back(items->Value(i));
        const auto r2 = [&rango](const Handle(StepRepr_RepresentationItem) & x) {
            const auto it = rango.find(x.get());
            // Items that are not styled items all get the rank after the last one; the stable sort
            // leaves them at the end in their existing order.
            return it == rango.end() ? rango.size() : it->second;
        };
        std::stable_sort(v.begin(), v.end(), [&](const auto& a, const auto& b) { return r2(a) < r2(b); });
        // The array keeps its own bounds, so the index is shifted by Lower() to address the
        // vector.
        for (int i = items->Lower(); i <= items->Upper(); ++i)
            items->SetValue(i, v[size_t(i - items->Lower())]);
        // A representation is ranked by its first item after sorting. With three styled items, one
        // holding the second gets 1, and one without items gets 3 and goes last.
        presentazioni.emplace_back(v.empty() ? rango.size() : r2(v.front()), r);
    }
    std::stable_sort(presentazioni.begin(), presentazioni.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const Handle(Interface_Protocol) protocollo = StepAP214::Protocol();
    // The model is refilled in four steps: the other entities in their old order and without
    // following references, then styled items, then representations, then leftovers. AddWithRefs
    // brings in what an entity refers to and passes over what is already there, so numbers follow
    // the order of first reach.
    model->ClearEntities();
    for (const auto& e : resto)
        model->AddEntity(e);
    for (const auto& [k, s] : ordinati)
        model->AddWithRefs(s, protocollo);
    for (const auto& [k, r] : presentazioni)
        model->AddWithRefs(r, protocollo);
    // Picks up presentation entities that nothing added so far refers to; without this they would
    // drop out of the file.
    for (const auto& e : stili)
        if (!model->Contains(e)) model->AddWithRefs(e, protocollo);
}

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
    // Adding components does not rebuild the assemblies' own compounds, so they are brought up to
    // date here, before the transfer reads them.
    w.shapes->UpdateAssemblies();

    // These settings belong to the process, not to the writer, so they are set on each call and
    // before the writer is made. Mode 0 leaves the curves in surface parameters out of the file.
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
    OrdinaStili(stepModel);
    int usage = 0;
    for (int i = 1; i <= stepModel->NbEntities(); ++i) {
        const Handle(Standard_Transient)& e = stepModel->Value(i);
        if (e->IsKind(STANDARD_TYPE(StepRepr_NextAssemblyUsageOccurrence)))
            Handle(StepRepr_NextAssemblyUsageOccurrence)::DownCast(e)->SetId(ascii(QString::number(++usage)));
    }
    APIHeaderSection_MakeHeader header(writer.ChangeWriter().Model());
    // The header names the final file, so the random temporary name does not get into the bytes.
    header.SetName(ascii(QFileInfo(path).fileName()));
    header.SetTimeStamp(ascii(zan::now().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))));
    header.SetAuthorValue(1, ascii(QStringLiteral("Zan")));
    header.SetOrganizationValue(1, ascii(QStringLiteral("Zan")));
    header.SetOriginatingSystem(ascii(QStringLiteral("Zan")));
    header.SetPreprocessorVersion(ascii(QStringLiteral("Zan")));
    header.SetAuthorisation(ascii(QStringLiteral("Zan")));

    // Adding 1000000 and dropping the first digit keeps leading zeros: 42 becomes 1000042 and then
    // "000042". The temporary file stands in the target's directory, which keeps the rename within
    // one file system.
    const QString tmp = path + QStringLiteral(".tmp") +
                        QString::number(QRandomGenerator::global()->generate() % 1000000 + 1000000).mid(1);
    const QByteArray tmpName = QFile::encodeName(tmp);
    const IFSelect_ReturnStatus status = writer.Write(tmpName.constData());
    // A write cut short (a full disk) does not end with the file's closing line.
    bool complete = false;
    {
        QFile f(tmp);
        if (f.open(QIODevice::ReadOnly) && f.size() > 64) {
            // The closing line is short, so the last 64 bytes are enough to find it without
            // reading a large file; trimming allows for the line end after it.
            f.seek(f.size() - 64);
            complete = f.readAll().trimmed().endsWith("END-ISO-10303-21;");
        }
    }
    if (status != IFSelect_RetDone || !complete) {
        QFile::remove(tmp);
        throw Error(QStringLiteral("cannot write %1").arg(path));
    }
    // The rename replaces an existing file in one step, so a reader sees the old model or the
    // complete new one.
    if (std::rename(tmpName.constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(tmp);
        throw Error(QStringLiteral("cannot write %1").arg(path));
    }
    doc->Close();
}

} // namespace zan::solid::detail
