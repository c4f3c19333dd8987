#pragma once
// The coil calculation component as the program binds it: the library
// libcalcdll.so of the program folder, loaded by absolute path, called
// through its exported entries, its result values converted to and from
// Valore with their tags (texts copied, then given back to the library to
// free). Its price copy, "<program folder>/DBM DLL PREZZI/libcalcdll.so", is
// loaded by absolute path at its first price and kept loaded for the
// component's life: a load and a release for each price costs some 55 us
// even for a small library, more than a coil's whole price may take.
// The process's current folder is never changed.
//
// The component keeps no state of its own between calls but the loaded
// price copies: calls may come from several threads at once. Prices are
// taken one at a time, each copy told its folder right before its price.
#include "components/coilcalc/CalcDllAbi.h"
#include "components/coilcalc/CoilComponent.h"

#include <QString>

#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace zan::coilcalc {

class CCalcDllComponent : public ICoilComponent {
public:
    // Loads the library of the program folder (an absolute folder). Null
    // when it does not load or lacks one of its entries; errore says why.
    static std::unique_ptr<CCalcDllComponent> Carica(const QString& cartellaProgramma, QString& errore);
    ~CCalcDllComponent() override;
    CCalcDllComponent(const CCalcDllComponent&) = delete;
    CCalcDllComponent& operator=(const CCalcDllComponent&) = delete;

    int Calcola(const Richiesta& richiesta, Risultati& risultati, BloccoErrore& errore) override;
    int CalcolaCoppia(const RichiestaCoppia& richiesta) override;
    int RisultatiDellaCoppia(double& zero, RisultatiCoppia& risultati) override;
    int CasoEstivoCoppia(double& zero, RisultatiCoppia& risultati) override;
    // cartellaPrezzi must be absolute; the price copy in it is loaded by its
    // absolute path. -1 when it does not load (or lacks the entry that frees
    // its texts), -2 without SetPricePath, -3 without GetPriceDBMCoilExt.
    double PrezzoBatteria(const QString& cartellaPrezzi, const Richiesta& richiesta, Risultati& risultati,
                          BloccoLavoroPrezzo& lavoro) override;
    // The library's ZANVERSION, read when it was loaded.
    QString Versione() const override { return m_versione; }

    // The absolute file the component was loaded from.
    const QString& File() const { return m_file; }

private:
    CCalcDllComponent() = default;

    // A loaded price copy; kept until the component is destroyed.
    struct CopiaPrezzi {
        void* handle = nullptr;
        abi::FnSetPricePath setPricePath = nullptr;
        abi::FnPrezzo prezzo = nullptr;
        abi::FnLiberaTesto libera = nullptr;
        double esito = 0; // 0 usable, else the failure of the price entry
    };
    const CopiaPrezzi& copiaPrezzi(const QString& file);

    void* m_handle = nullptr;
    abi::FnCalcola m_calcola = nullptr;
    abi::FnCalcolaCoppia m_coppia = nullptr;
    abi::FnRisultatiCoppia m_risultatiCoppia = nullptr;
    abi::FnRisultatiCoppia m_casoEstivo = nullptr;
    abi::FnLiberaTesto m_libera = nullptr;
    QString m_file;
    QString m_versione;

    std::mutex m_mutexPrezzi;
    std::map<QString, CopiaPrezzi> m_copiePrezzi;
};

// Result values across the library boundary (exposed for the tests).
namespace valori {
// Texts of the caller's values handed to the library for one call: they
// stay the caller's, whatever the library leaves in their places.
struct TestiInviati {
    std::vector<std::unique_ptr<char[]>> testi;
};
void VersoLibreria(const Valore* da, std::size_t n, abi::CalcDllValore* a, TestiInviati& inviati);
// Converts back keeping the tags. A text the library put there is copied
// and freed with libera (each pointer once); a text of the caller's is kept.
void DallaLibreria(abi::CalcDllValore* da, std::size_t n, Valore* a, const TestiInviati& inviati,
                   abi::FnLiberaTesto libera);
} // namespace valori

} // namespace zan::coilcalc
