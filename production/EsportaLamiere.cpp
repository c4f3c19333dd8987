#include "production/EsportaLamiere.h"

namespace zan {

QString NomeCartellaLamiereUnita(COffer&) { return {}; }
QString CartellaBaseLamiere(COffer&, Profile*) { return {}; }

EsitoEsportazioneLamiere EsportaDxfLamiere(COffer&, CDisegnoProduzione&, const AlberoLamiere&, int, const QString&,
                                           const AvanzamentoLamiere&) {
    return {};
}
EsitoEsportazioneLamiere EsportaInfoLamierati(COffer&, const AlberoLamiere&, int, const QString&,
                                              const AvanzamentoLamiere&) {
    return {};
}
EsitoEsportazioneLamiere EsportaExcelOfficina(COffer&, Profile*, const QString&) { return {}; }

} // namespace zan
