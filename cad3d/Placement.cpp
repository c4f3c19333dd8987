// The omega profiles and the panels of one module placed into its module
// assembly, each an occurrence of its part file at the placement of
// PlacementGeometry.cpp.
#include "cad3d/Integrator.h"

#include "platform/cad3d/Cad3d.h"
#include "platform/ui/Notifier.h"

namespace zan::cad3d {

solid::Document C3DInventor::ApriAssiemeModulo(short numero, const CModuleInfo& info) {
    if (!engine_) throw solid::Error(QStringLiteral("The solid-model engine is not connected"));
    solid::Document doc = engine_->Open(ModuleAssemblyPath(info, numero), false);
    engine_->SetSwitch(QLatin1String(kEditSwitch), true);
    return doc;
}

short C3DInventor::AddOmegaModulo(short numero, MyModule& m, const CModuleInfo& info, bool sopra) {
    solid::Document assieme = ApriAssiemeModulo(numero, info);
    const QString cartella = CartellaModulo(info);
    const QString nome = info.profileCode2;
    for (const infoOmega& o : m.omegas) {
        if (OmegaEscluso(o)) continue;
        const double lunghezza = o.lunghezzaOverride > 0 ? o.lunghezzaOverride : o.LUNGHEZZA;
        const short indice = lavorazioniProfili ? o.indiceLavorazione : short(-1);
        if (!nome.isEmpty()) {
            // The builder's text stays for the unit build's "Err %d %s": cleared
            // here, the user would be told a code and not which file failed.
            const short code = BuildOmega(nome, lunghezza, cartella, indice, numero);
            if (code > 0) return code;
        }
        const solid::Matrix posa = PosizioneOmega(o, m, sopra);
        if (nome.isEmpty()) continue;
        try {
            assieme.AddOccurrence(NomeFileOmega(nome, lunghezza, indice), posa);
        } catch (const solid::Error& e) {
            lastError = e.text();
            return -23;
        }
    }
    return 0;
}

short C3DInventor::AddPannelliModulo(short numero, MyModule& m, const CModuleInfo& info, bool sopra) {
    solid::Document assieme = ApriAssiemeModulo(numero, info);
    moduloCorrente = short(numero - 1);
    const QString cartella = CartellaModulo(info);
    for (size_t i = 0; i < m.pannelli.size(); ++i) {
        const svilPann& p = m.pannelli[i];
        pannelloCorrente = short(i);
        const QString modello = p.bDoor == 1   ? info.doorTemplate1
                                : p.bDoor == 2 ? info.doorTemplate2
                                               : info.panelTemplate;
        const short code = BuildPannello(modello, p, cartella);
        if (code > 0) {
            MessageBox(QStringLiteral("Err %1 %2").arg(code).arg(lastError));
            lastError.clear();
            return code;
        }
        assieme.AddOccurrence(NomeFilePannello(modello, p), PosizionePannello(p, m, sopra));
    }
    return 0;
}

} // namespace zan::cad3d
