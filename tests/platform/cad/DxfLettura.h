#pragma once
// Reads a DXF file back with dxflib and counts its model-space entities per
// layer and kind (entities inside block definitions are counted apart).
#include "tests/support/TestSupport.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>
#include <map>
#include <string>

namespace zan::test {

struct ConteggioDxf : DL_CreationAdapter {
    std::map<std::string, int> perLayer;                        // model-space entities per layer
    std::map<std::pair<std::string, std::string>, int> perTipo; // (layer, kind)
    std::map<std::string, int> nelBlocco;                       // entities per block
    std::map<std::string, int> inserimenti;                     // insertions per block name
    std::vector<std::string> layers;
    std::string bloccoCorrente;
    std::vector<std::string> testi;
    std::vector<double> altezzeTesti;
    std::vector<std::string> fontStili;     // the text styles' font files
    std::map<std::string, int> coloriLayer; // layer colours (negative: off)
    std::vector<DL_DimLinearData> quote;    // linear dimensions, in order
    std::vector<int> verticiLeader;         // vertices of each leader

    // Inside a block definition, not the model or paper space's.
    bool inBlocco() const {
        return !bloccoCorrente.empty() && bloccoCorrente.rfind("*Model_Space", 0) != 0 &&
               bloccoCorrente.rfind("*Paper_Space", 0) != 0;
    }
    void conta(const char* tipo) {
        if (inBlocco()) {
            ++nelBlocco[bloccoCorrente];
            return;
        }
        const std::string l = getAttributes().getLayer();
        ++perLayer[l];
        ++perTipo[{l, tipo}];
    }
    void addLayer(const DL_LayerData& d) override {
        layers.push_back(d.name);
        coloriLayer[d.name] = getAttributes().getColor();
    }
    void addTextStyle(const DL_StyleData& d) override { fontStili.push_back(d.primaryFontFile); }
    void addCircle(const DL_CircleData&) override { conta("CIRCLE"); }
    void addLeader(const DL_LeaderData&) override {
        conta("LEADER");
        verticiLeader.push_back(0);
    }
    void addLeaderVertex(const DL_LeaderVertexData&) override {
        if (!verticiLeader.empty()) ++verticiLeader.back();
    }
    void addBlock(const DL_BlockData& d) override { bloccoCorrente = d.name; }
    void endBlock() override { bloccoCorrente.clear(); }
    void addLine(const DL_LineData&) override { conta("LINE"); }
    void addPolyline(const DL_PolylineData&) override { conta("POLYLINE"); }
    void addInsert(const DL_InsertData& d) override {
        conta("INSERT");
        ++inserimenti[d.name];
    }
    void addText(const DL_TextData& d) override {
        conta("TEXT");
        if (inBlocco()) return;
        testi.push_back(d.text);
        altezzeTesti.push_back(d.height);
    }
    void addDimLinear(const DL_DimensionData&, const DL_DimLinearData& l) override {
        conta("DIMENSION");
        quote.push_back(l);
    }
    void addHatch(const DL_HatchData&) override { conta("HATCH"); }
};

// Opens the files with ezdxf, an independent reader (python3-ezdxf), and
// audits them: the problems found, empty when none.
inline QString AuditEzdxf(const QStringList& files) {
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            QStringList{zantest::source(QStringLiteral("tests/platform/cad/audit_dxf.py"))} + files);
    if (!p.waitForFinished(60000)) return QStringLiteral("the audit did not finish");
    const QString out = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return out.isEmpty()
                   ? QStringLiteral("the audit failed (is python3-ezdxf installed? scripts/setup.sh)")
                   : out;
    return QString();
}

inline bool LeggiDxf(const QString& path, ConteggioDxf& c) {
    DL_Dxf dxf;
    return dxf.in(path.toStdString(), &c);
}

} // namespace zan::test
