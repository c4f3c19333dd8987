// The panel calculation: the walls, the sections' panels and the roof of
// the modules laid out, the panels that are not made marked, oversize panels
// divided, the clearances applied, and the unit's panel list built from every
// wall, merged, marked, numbered and sorted. Each step is traced under the
// category "zan.casing.pannelli" (debug lines, off unless enabled).
#include "casing/ModuleRecords.h"
#include "casing/PanelList.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"

#include <QLoggingCategory>
#include <exception>

namespace zan {

namespace {

Q_LOGGING_CATEGORY(lcPannelli, "zan.casing.pannelli", QtWarningMsg)

void Passo(const char* nome) {
    qCDebug(lcPannelli, "%s", nome);
}

} // namespace

void COffer::ResetCoperturaModulo(int modulo) {
    if (modulo < 0 || modulo >= int(Moduli.size())) return;
    infoPannelliSezione& m = Moduli[size_t(modulo)];
    m.LunghezzaCopertura = 0;
    m.PareteCopertura.Sviluppi.clear();
    m.PareteCopertura.Sviluppi.shrink_to_fit();
}

bool COffer::CalcolaPannelli(bool resplit, int) {
    ErrorePannelli.clear();
    if (IDMacchina < 0 || GetNumSezioni() == 0) return true;
    // A locked unit keeps the panels it has.
    if (BloccoPannelli) return true;
    auto fallisce = [this](const QString& perche) {
        ErrorePannelli = perche;
        qCWarning(lcPannelli).noquote() << "Panel calculation stopped:" << perche;
        return false;
    };
    try {
        if (resplit) {
            Passo("Divisione in moduli");
            if (!(TipoCostruzione == 1 ? CalcolaDimensioniModuli() : DividiInModuli()))
                return fallisce(
                    theTextTable.TextOr(37569, QStringLiteral("The unit could not be split into modules.")));
        }

        // Bad input is refused before any wall is touched.
        const int nModuli = int(Moduli.size());
        for (int m = 0; m < nModuli; ++m)
            if (Moduli[size_t(m)].Pareti.size() < 6)
                return fallisce(
                    theTextTable.TextOr(37570, QStringLiteral("Module %1 has %2 walls; six are needed."))
                        .arg(m + 1)
                        .arg(Moduli[size_t(m)].Pareti.size()));
        if (ModuloSelezionato != -1 && (ModuloSelezionato < 1 || ModuloSelezionato > nModuli))
            return fallisce(
                theTextTable
                    .TextOr(37571, QStringLiteral("The selected module %1 is not one of the %2 modules."))
                    .arg(ModuloSelezionato)
                    .arg(nModuli));
        if (PareteSelezionata < -1)
            return fallisce(theTextTable.TextOr(37572, QStringLiteral("The selected wall %1 does not exist."))
                                .arg(PareteSelezionata));
        const int primo = ModuloSelezionato != -1 ? ModuloSelezionato - 1 : 0;
        const int ultimo = ModuloSelezionato != -1 ? ModuloSelezionato - 1 : nModuli - 1;
        for (int m = primo; m <= ultimo && PareteSelezionata != -1; ++m)
            if (PareteSelezionata >= int(Moduli[size_t(m)].Pareti.size()))
                return fallisce(theTextTable.TextOr(37573, QStringLiteral("Module %1 has no wall %2."))
                                    .arg(m + 1)
                                    .arg(PareteSelezionata + 1));
        if (VanoTecnico && nModuli > 0 && PorteVanoEsecutivo && !LarghezzePorteVano.empty() &&
            !AltezzePorteVano.empty()) {
            const size_t nVano = size_t(std::max(NumModuliVanoTecnico, 0));
            const size_t porte = std::min(LarghezzePorteVano.size(), AltezzePorteVano.size());
            const bool usate = nVano >= LarghezzePorteVano.size() && nVano >= AltezzePorteVano.size();
            if (usate && porte < nVano)
                return fallisce(
                    theTextTable
                        .TextOr(37574,
                                QStringLiteral("Door sizes are given for %1 of the %2 compartment modules."))
                        .arg(porte)
                        .arg(nVano));
            if (usate && int(nVano) > nModuli)
                return fallisce(
                    theTextTable
                        .TextOr(37575,
                                QStringLiteral("The unit has %1 compartment modules but only %2 modules."))
                        .arg(nVano)
                        .arg(nModuli));
        }

        // The panel codes' component rows are read once per run.
        AzzeraComponentiPannelli();

        // Only the roofs of the modules in range are reset: the others keep
        // the panels of their last run, which the panel list is rebuilt from.
        for (int m = primo; m <= ultimo; ++m)
            ResetCoperturaModulo(m);

        if (PareteSelezionata != -1) CalcolaInfoVanoTecnico();

        for (int m = primo; m <= ultimo; ++m) {
            infoPannelliSezione& modulo = Moduli[size_t(m)];
            const int nPareti = int(modulo.Pareti.size());
            const int da = PareteSelezionata != -1 ? PareteSelezionata : 0;
            const int a = PareteSelezionata != -1 ? PareteSelezionata : nPareti - 1;
            for (int w = da; w <= a && w < nPareti; ++w)
                if (!modulo.Pareti[size_t(w)].SegueModulo) CalcolaPannelliParete(m + 1, w + 1, true);

            // With the return line beside the supply line, each section builds
            // its panels on its own deck's inspection side.
            struct Ripristina {
                int& valore;
                int salvato;
                ~Ripristina() { valore = salvato; }
            } ripristina{latoispezione, latoispezione};
            auto latoSezione = [this](const CBaseSect* s) {
                if (RipresaAffiancata) latoispezione = s->OnTop ? 0 : 1;
            };
            // A section may add walls or sections: the lists are read afresh each time.
            for (size_t i = 0; i < Moduli[size_t(m)].Sezioni.size(); ++i)
                if (CBaseSect* s = Moduli[size_t(m)].Sezioni[i]) {
                    latoSezione(s);
                    s->BuildPannelli(&Moduli[size_t(m)]);
                }
            for (size_t i = 0; i < Moduli[size_t(m)].Sezioni.size(); ++i)
                if (CBaseSect* s = Moduli[size_t(m)].Sezioni[i]) {
                    latoSezione(s);
                    s->Riservato117(&Moduli[size_t(m)]);
                }
        }

        if (PareteSelezionata == -1) {
            CalcolaInfoVanoTecnico();
            for (int m = primo; m <= ultimo; ++m)
                CalcolaPannelliParete(m + 1, -2, true);
        }

        Passo("Calcolo pannelli solo lamiera");
        if (!CalcolaPannelliSoloLamiera())
            ErrorePannelli = theTextTable.TextOr(
                37576, QStringLiteral("A compartment module's door could not be placed."));
        Passo("Calcolo pannelli info vano tecnico");
        CalcolaInfoVanoTecnico();
        Passo("Calcolo pannelli copertura");
        CalcolaPannelliCopertura(true);
        // The division may have laid walls out again and cleared their empty flags.
        CalcolaInfoVanoTecnico();

        Passo("CheckSviluppoPannelli");
        for (int m = primo; m <= ultimo && m < int(Moduli.size()); ++m)
            for (size_t w = 0; w < 6 && w < Moduli[size_t(m)].Pareti.size(); ++w)
                OrdinaOmega(Moduli[size_t(m)].Pareti[w].Omega);

        if (!MarcaPannelliFondo())
            return fallisce(theTextTable.TextOr(37577, QStringLiteral("A module lost its six walls.")));
        CalcolaDistintaCarpenteria();
        Passo("ORdina profili");
        OrdinaProfili();
        Passo("Setpannelli solo lamiera");
        SetPannelliSoloLamiera();
        Passo("ORdina pannelli per dimensione");
        OrdinaPannelliPerDimensione();
        MarkPannelli();
        Passo("Controllo pannelli std");
        if (!ControllaPannelliStd())
            ErrorePannelli = theTextTable.TextOr(
                37578, QStringLiteral("A standard panel part has fewer than fifteen values."));
        Passo("Sort pannelli std");
        SortPannelliStd();
    } catch (const std::exception& e) {
        return fallisce(theTextTable.TextOr(37579, QStringLiteral("Panel calculation failed: %1"))
                            .arg(QString::fromUtf8(e.what())));
    }
    if (!ErrorePannelli.isEmpty()) {
        qCWarning(lcPannelli).noquote() << ErrorePannelli;
        return false;
    }
    return true;
}

} // namespace zan
