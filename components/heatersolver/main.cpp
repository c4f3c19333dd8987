// The heater solver program: reads export/DATIIN.LTN below its working folder,
// dimensions the heater and writes export/datiout.ltn there. Its price and
// weight tables (listino.txt) sit beside the program file. It always answers
// when it can write: a missing or unreadable request gets error 5, missing
// tables error 6. Exit code 0 when the answer was written, 1 when it could not.
#include "components/heatersolver/Solutore.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// At most `massimo` + 1 bytes of a regular file (one more than a valid file
// may hold, so that the reader can tell an oversized one).
std::optional<std::string> Leggi(const fs::path& p, std::size_t massimo) {
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) return std::nullopt;
    std::ifstream f(p, std::ios::binary);
    if (!f) return std::nullopt;
    std::string s(massimo + 1, '\0');
    f.read(s.data(), std::streamsize(s.size()));
    if (f.bad()) return std::nullopt;
    s.resize(std::size_t(f.gcount()));
    return s;
}

fs::path CartellaProgramma() {
    std::error_code ec;
    const fs::path exe = fs::canonical("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

} // namespace

int main() {
    using namespace heatersolver;
    std::error_code ec;
    const fs::path cartella = "export";
    fs::create_directories(cartella, ec);

    std::optional<Richiesta> richiesta;
    if (const auto testo = Leggi(cartella / "DATIIN.LTN", kMaxRichiesta)) richiesta = LeggiRichiesta(*testo);
    std::optional<Listino> listino;
    if (const fs::path dir = CartellaProgramma(); !dir.empty())
        if (const auto testo = Leggi(dir / "listino.txt", kMaxListino)) listino = LeggiListino(*testo);

    const std::string risposta = ScriviRisposta(Dimensiona(richiesta, listino));
    // Written beside the answer and renamed over it: a reader never sees half of one.
    const fs::path provvisoria = cartella / "datiout.ltn.tmp";
    {
        std::ofstream f(provvisoria, std::ios::binary | std::ios::trunc);
        if (!f) return 1;
        f.write(risposta.data(), std::streamsize(risposta.size()));
        f.close();
        if (!f) {
            fs::remove(provvisoria, ec);
            return 1;
        }
    }
    fs::rename(provvisoria, cartella / "datiout.ltn", ec);
    if (ec) {
        fs::remove(provvisoria, ec);
        return 1;
    }
    return 0;
}
