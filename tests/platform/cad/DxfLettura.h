#pragma once
// Reads a DXF file back with dxflib and counts its model-space entities per
// layer and kind (entities inside block definitions are counted apart).
#include <QString>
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

    void conta(const char* tipo) {
        if (!bloccoCorrente.empty() && bloccoCorrente[0] != '*') {
            ++nelBlocco[bloccoCorrente];
            return;
        }
        const std::string l = getAttributes().getLayer();
        ++perLayer[l];
        ++perTipo[{l, tipo}];
    }
    void addLayer(const DL_LayerData& d) override { layers.push_back(d.name); }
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
        testi.push_back(d.text);
        altezzeTesti.push_back(d.height);
    }
    void addDimLinear(const DL_DimensionData&, const DL_DimLinearData&) override { conta("DIMENSION"); }
    void addHatch(const DL_HatchData&) override { conta("HATCH"); }
};

inline bool LeggiDxf(const QString& path, ConteggioDxf& c) {
    DL_Dxf dxf;
    return dxf.in(path.toStdString(), &c);
}

} // namespace zan::test
