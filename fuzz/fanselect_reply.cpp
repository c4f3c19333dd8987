// Replies of the second fan maker's selection library as the fan selection
// reads them: the objects of a reply, every fan's figures into a working-data
// record, the octave bands, the ErP year and the chart copy's name. The first
// byte picks the series (odd: the series of the EC fans), the rest is the
// reply.
#include "fuzz/FuzzSupport.h"
#include "sections/fans/InfoFunzionamento.h"
#include "sections/fans/VentilZiehl.h"

#include <cmath>

namespace {

bool finito(double v) {
    return std::isfinite(v);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 65536) return 0;
    zanfuzz::ensureApplication(false);
    const bool serie2 = data[0] & 1;
    const QString risposta = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    zan::RispostaVuotaZiehl(risposta);
    zan::RispostaErroreZiehl(risposta);
    const QStringList oggetti = zan::OggettiRispostaZiehl(risposta);
    zanfuzz::check(oggetti.size() <= risposta.count(u'{'), "more objects than opening braces", risposta);
    for (const QString& o : oggetti) {
        zanfuzz::check(o.startsWith(u'{') && o.endsWith(u'}'), "an object without its braces", o);
        zan::infoFunzionamento r;
        r.Setkwfunz(1.5);
        const bool letto = zan::LeggiOggettoZiehl(r, o, serie2, 250);
        const double campi[] = {r.PotenzaIngresso(),
                                r.kwmoto(),
                                r.RendimentoMotore(),
                                r.PotenzaElettrica(),
                                r.PotenzaElettrica2(),
                                r.UFunzi(),
                                r.FrequenzaMassima(),
                                r.Pstafu(),
                                r.ClasseProtezione(),
                                r.ClasseIE(),
                                r.SFP(),
                                r.FattoreK(),
                                r.LivelloLwa6(),
                                r.dbaFun(),
                                r.CorrenteZA(),
                                r.Tensione(),
                                r.TemperaturaMin(),
                                r.TemperaturaMax()};
        for (double v : campi)
            zanfuzz::check(finito(v), "a figure of the record is not finite", o);
        zanfuzz::check(letto || r.PotenzaElettrica2() == -999, "a refused object without its marker", o);
        zanfuzz::check(r.SFP() >= 0 && r.FattoreK() >= 0, "a negative SFP or K factor", o);
        for (const auto& b :
             {r.Spettro(zan::infoFunzionamento::kSpettro3), r.Spettro(zan::infoFunzionamento::kSpettro4)})
            for (double v : b)
                zanfuzz::check(finito(v), "an octave band is not finite", o);
        // The object read once finds what the text's reader finds.
        const zan::OggettoZiehl lettura(o);
        for (const char* k : {"ZA_N", "ZA_BG", "ZA_PL", "\"ZA_I", "IS_VALID", "\"TYPE", "CALC_LW6_OKT"}) {
            const QString chiave = QString::fromLatin1(k);
            zanfuzz::check(finito(zan::NumeroZiehl(o, chiave)), "a number is not finite", o);
            zanfuzz::check(lettura.Valore(chiave) == zan::ValoreZiehl(o, chiave),
                           "the object read once gives another value", o);
        }
        zan::AnnoErpZiehl(zan::ValoreZiehl(o, QStringLiteral("ERP_CLASS")), false);
        // The chart copy's name stays a plain file name of the folder.
        const QString nome = zan::NomeCopiaGraficoZiehl(zan::ValoreZiehl(o, QStringLiteral("\"TYPE")), 1, 2);
        zanfuzz::check(!nome.contains(u'/') && !nome.contains(u'\\') && !nome.contains(QLatin1String("..")) &&
                           !nome.startsWith(u'.'),
                       "the chart copy's name leaves its folder", nome);
    }
    return 0;
}
