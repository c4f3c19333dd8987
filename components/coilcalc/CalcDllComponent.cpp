/*
 * Binds a calculation library loaded at run time and carries calls across its C boundary. Carica
 * resolves the entries before it hands out a component, so the calling methods use their function
 * pointers without testing them. Calls that return values go through ChiamaConValori, which turns
 * the Valore array into ABI values, makes the call and converts the block back. Prices take a
 * second path: PrezzoBatteria holds m_mutexPrezzi while it finds or loads the price copy of the
 * given folder and uses it.
 */
#include "components/coilcalc/CalcDllComponent.h"

#include "foundation/util/ModuleVersion.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <cstring>
#include <dlfcn.h>
#include <unordered_set>

namespace zan::coilcalc {

namespace valori {

// inviati owns the text buffers the block points to, so it must outlive both the library call and
// DallaLibreria, which recognises the caller's texts by those addresses. Clearing it invalidates
// an earlier block filled with the same inviati.
void VersoLibreria(const Valore* da, std::size_t n, abi::CalcDllValore* a, TestiInviati& inviati) {
    inviati.testi.clear();
    for (std::size_t i = 0; i < n; ++i) {
        abi::CalcDllValore& v = a[i];
        std::memset(&v, 0, sizeof v);
        v.tag = std::uint16_t(da[i].tag);
        switch (da[i].tag) {
        case Tag::Doppio:
            v.numero = da[i].numero;
            break;
        case Tag::Errore:
            v.codice = da[i].codice;
            break;
        case Tag::Testo: {
            const QByteArray utf8 = da[i].testo.toUtf8();
            auto copia = std::make_unique<char[]>(std::size_t(utf8.size()) + 1);
            // The extra byte copies the NUL that QByteArray keeps after its data: a text of 5
            // UTF-8 bytes takes 6.
            std::memcpy(copia.get(), utf8.constData(), std::size_t(utf8.size()) + 1);
            v.testo = copia.get();
            inviati.testi.push_back(std::move(copia));
            break;
        }
        default:
            break;
        }
    }
}

void DallaLibreria(abi::CalcDllValore* da, std::size_t n, Valore* a, const TestiInviati& inviati,
                   abi::FnLiberaTesto libera) {
    std::unordered_set<const char*> nostri;
    for (const auto& t : inviati.testi)
        nostri.insert(t.get());
    // The library's own texts go back to it once every value is copied (a
    // text may stand in two places), each once; the caller's stay the caller's.
    std::vector<char*> daLiberare;
    std::unordered_set<const char*> visti;
    for (std::size_t i = 0; i < n; ++i) {
        const abi::CalcDllValore& v = da[i];
        Valore out;
        out.tag = Tag(v.tag);
        out.codice = 0;
        switch (v.tag) {
        case abi::kTagDoppio:
            out.numero = v.numero;
            break;
        case abi::kTagErrore:
            out.codice = v.codice;
            break;
        case abi::kTagTesto:
            if (v.testo) {
                out.testo = QString::fromUtf8(v.testo);
                // A pointer left from VersoLibreria is in nostri and is skipped; visti lets a
                // pointer through the first time only. If the library puts one text in results 33
                // and 34, both are copied but it is released once.
                if (!nostri.count(v.testo) && visti.insert(v.testo).second) daLiberare.push_back(v.testo);
            }
            break;
        default:
            break;
        }
        a[i] = std::move(out);
    }
    if (libera)
        for (char* t : daLiberare)
            libera(t);
}

} // namespace valori

namespace {

// dlerror hands out the pending message and clears it, and a later dl call may overwrite its
// buffer, so the text is copied at once. Empty when no error is pending.
QString DlErrore() {
    const char* e = dlerror();
    return e ? QString::fromLocal8Bit(e) : QString();
}

template <typename Fn> Fn Simbolo(void* handle, const char* nome) {
    return reinterpret_cast<Fn>(dlsym(handle, nome));
}

// One call with its values converted there and back; an exception thrown
// by the library counts as a failed call.
template <std::size_t N, typename Call>
int ChiamaConValori(std::array<Valore, N>& risultati, abi::FnLiberaTesto libera, int fallimento, Call call) {
    std::array<abi::CalcDllValore, N> blocco;
    valori::TestiInviati inviati;
    valori::VersoLibreria(risultati.data(), N, blocco.data(), inviati);
    int esito = fallimento;
    try {
        esito = call(blocco.data());
    } catch (...) {
        esito = fallimento;
    }
    // Runs after a throw as well: whatever the library had written by then still reaches
    // risultati, and its texts are still released.
    valori::DallaLibreria(blocco.data(), N, risultati.data(), inviati, libera);
    return esito;
}

} // namespace

std::unique_ptr<CCalcDllComponent> CCalcDllComponent::Carica(const QString& cartellaProgramma,
                                                             QString& errore) {
    errore.clear();
    if (cartellaProgramma.isEmpty() || !QDir::isAbsolutePath(cartellaProgramma)) {
        errore = QStringLiteral("%1: not an absolute folder").arg(cartellaProgramma);
        return nullptr;
    }
    const QString file = QDir::cleanPath(cartellaProgramma) + u'/' + QString::fromLatin1(abi::kFileLibreria);
    // The constructor is private, so make_unique cannot call it. From here c owns the handle, and
    // each early return closes the library through the destructor.
    std::unique_ptr<CCalcDllComponent> c(new CCalcDllComponent);
    c->m_file = file;
    // Drops any older pending message, so that DlErrore below reports this load.
    dlerror();
    // RTLD_NOW makes an unresolved function fail here instead of in the middle of a calculation.
    // RTLD_LOCAL keeps the symbols out of the global scope, as price copies export some of the
    // same names.
    c->m_handle = dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!c->m_handle) {
        errore = DlErrore();
        if (errore.isEmpty()) errore = file;
        return nullptr;
    }
    c->m_calcola = Simbolo<abi::FnCalcola>(c->m_handle, abi::kCalcola);
    c->m_coppia = Simbolo<abi::FnCalcolaCoppia>(c->m_handle, abi::kCalcolaCoppia);
    c->m_risultatiCoppia = Simbolo<abi::FnRisultatiCoppia>(c->m_handle, abi::kRisultatiCoppia);
    c->m_casoEstivo = Simbolo<abi::FnRisultatiCoppia>(c->m_handle, abi::kCasoEstivoCoppia);
    c->m_libera = Simbolo<abi::FnLiberaTesto>(c->m_handle, abi::kLiberaTesto);
    QStringList mancanti;
    const std::pair<const void*, const char*> entrate[] = {
        {reinterpret_cast<const void*>(c->m_calcola), abi::kCalcola},
        {reinterpret_cast<const void*>(c->m_coppia), abi::kCalcolaCoppia},
        {reinterpret_cast<const void*>(c->m_risultatiCoppia), abi::kRisultatiCoppia},
        {reinterpret_cast<const void*>(c->m_casoEstivo), abi::kCasoEstivoCoppia},
        {reinterpret_cast<const void*>(c->m_libera), abi::kLiberaTesto}};
    for (const auto& [fn, nome] : entrate)
        if (!fn) mancanti << QString::fromLatin1(nome);
    if (!mancanti.isEmpty()) {
        errore = QStringLiteral("%1: no entry %2").arg(file, mancanti.join(QStringLiteral(", ")));
        return nullptr;
    }
    // Unreadable version data does not fail the load; m_versione then stays empty.
    CModuleVersion versione;
    if (versione.ReadFixedFileInfo(file))
        c->m_versione = QStringLiteral("%1.%2.%3.%4")
                            .arg(versione.major())
                            .arg(versione.minor())
                            .arg(versione.build())
                            .arg(versione.revision());
    return c;
}

CCalcDllComponent::~CCalcDllComponent() {
    for (auto& [file, copia] : m_copiePrezzi)
        if (copia.handle) dlclose(copia.handle);
    if (m_handle) dlclose(m_handle);
}

int CCalcDllComponent::Calcola(const Richiesta& richiesta, Risultati& risultati, BloccoErrore& errore) {
    return ChiamaConValori(risultati, m_libera, 0, [&](abi::CalcDllValore* blocco) {
        return m_calcola(richiesta.data(), blocco, errore.data());
    });
}

// Only a code comes back, so no values are converted. A throw gives -1, which EsitoDellaCoppia
// classes as FallitaNegativa.
int CCalcDllComponent::CalcolaCoppia(const RichiestaCoppia& richiesta) {
    try {
        return m_coppia(richiesta.data());
    } catch (...) {
        return -1;
    }
}

int CCalcDllComponent::RisultatiDellaCoppia(double& zero, RisultatiCoppia& risultati) {
    return ChiamaConValori(risultati, m_libera, 0,
                           [&](abi::CalcDllValore* blocco) { return m_risultatiCoppia(&zero, blocco); });
}

int CCalcDllComponent::CasoEstivoCoppia(double& zero, RisultatiCoppia& risultati) {
    return ChiamaConValori(risultati, m_libera, 0,
                           [&](abi::CalcDllValore* blocco) { return m_casoEstivo(&zero, blocco); });
}

const CCalcDllComponent::CopiaPrezzi& CCalcDllComponent::copiaPrezzi(const QString& file) {
    // Under m_mutexPrezzi. A copy that did not load is tried again at the
    // next price (it may have been installed since).
    auto trovata = m_copiePrezzi.find(file);
    if (trovata != m_copiePrezzi.end()) return trovata->second;
    // Returned without entering the map, which is why the next price calls dlopen again. A copy
    // that opens but lacks an entry is stored with its failure and not tried again.
    static const CopiaPrezzi nonCaricata{nullptr, nullptr, nullptr, nullptr, kPrezzoSenzaLibreria};
    void* handle = dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return nonCaricata;
    CopiaPrezzi c;
    c.handle = handle;
    c.setPricePath = Simbolo<abi::FnSetPricePath>(handle, abi::kSetPricePath);
    c.prezzo = Simbolo<abi::FnPrezzo>(handle, abi::kPrezzo);
    c.libera = Simbolo<abi::FnLiberaTesto>(handle, abi::kLiberaTesto);
    if (!c.setPricePath)
        c.esito = kPrezzoSenzaPercorso;
    else if (!c.prezzo)
        c.esito = kPrezzoSenzaFunzione;
    else if (!c.libera)
        c.esito = kPrezzoSenzaLibreria;
    // std::map nodes do not move, so the reference stays valid when other folders are added later.
    return m_copiePrezzi.emplace(file, c).first->second;
}

// Returns a failure marker (-1 to -3) or a price of at least 0.01, so the sign tells them apart. A
// library answer of 0 therefore comes back as 0.01, not as a failure.
double CCalcDllComponent::PrezzoBatteria(const QString& cartellaPrezzi, const Richiesta& richiesta,
                                         Risultati& risultati, BloccoLavoroPrezzo& lavoro) {
    if (cartellaPrezzi.isEmpty() || !QDir::isAbsolutePath(cartellaPrezzi)) return kPrezzoSenzaLibreria;
    const QString cartella = QDir::cleanPath(cartellaPrezzi);
    const QString file = cartella + u'/' + QString::fromLatin1(abi::kFileLibreria);
    // Held to the end of the method: it guards the map and keeps another thread from setting a
    // different price folder between the two library calls below.
    std::lock_guard lock(m_mutexPrezzi);
    const CopiaPrezzi& copia = copiaPrezzi(file);
    if (copia.esito != 0) return copia.esito;
    double prezzo = 0;
    // A library that throws has given no price: the failure of a copy that
    // does not work.
    const int riuscito = ChiamaConValori(risultati, copia.libera, 0, [&](abi::CalcDllValore* blocco) {
        copia.setPricePath(cartella.toUtf8().constData());
        prezzo = copia.prezzo(richiesta.data(), blocco, lavoro.data());
        return 1;
    });
    if (!riuscito) return kPrezzoSenzaLibreria;
    // A price of 0.01 or less (or no finite number at all) counts as 0.01.
    return std::isfinite(prezzo) && prezzo > 0.01 ? prezzo : 0.01;
}

} // namespace zan::coilcalc
