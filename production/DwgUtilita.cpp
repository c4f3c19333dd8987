// Double lines, pens, texts, face sheets and the dimension layer switches of
// the production drawing.
#include "production/DisegnoProduzione.h"

namespace zan {

void CDisegnoProduzione::SetPenColor(CadGraphic* g, int value) {
    Riferimento(g, "Graphic")->SetProperty(QStringLiteral("PenColor"), std::int32_t(value));
}

void CDisegnoProduzione::ShowDimensionLayers() {
    CadLayers* layers = Riferimento(m_pLayers, "Layers");
    for (const QString& nome : {QStringLiteral("QUOTEPANNELLI"), QStringLiteral("OMEGA"),
                                GetLayerProfiliOmega(), QStringLiteral("QUOTEESECUTIVO")})
        Verifica(layers->Item(nome), "Layers.Item")->SetVisible(true);
}

} // namespace zan
