#include "sections/coils/BatteriaRecuperoListe.h"

#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/db/Database.h"
#include "sections/coils/BatteriaRecuperoSect.h"
#include "sections/framework/SectionTypes.h"

#include <QLocale>
#include <cmath>
#include <functional>

namespace zan {

namespace {

unsigned voce(int materiale, double spessore) {
    return (unsigned(materiale) << 16) | unsigned(std::lround(spessore * 1000));
}

QString testo(int id) {
    return theTextTable.Text(id).trimmed();
}

ListaBatteria testi(std::initializer_list<std::pair<int, unsigned>> voci) {
    ListaBatteria l;
    for (const auto& [id, dati] : voci)
        l.push_back({testo(id), dati});
    return l;
}

ListaBatteria passi(const QStringList& t) {
    ListaBatteria l;
    for (const QString& p : t)
        l.push_back({p, 0});
    return l;
}

// The number a fin-pitch text begins with ("2.5 mm", "8 by inch").
double numeroPasso(const QString& t) {
    return NumeroDiTesto(t);
}

int indicePerNumero(const ListaBatteria& l, double v) {
    for (size_t i = 0; i < l.size(); ++i)
        if (std::abs(numeroPasso(l[i].testo) - v) < 1e-6) return int(i);
    return -1;
}

int millesimi(const VoceLista& v) {
    return int(v.dati & 0xFFFF);
}

// The first fin of material m (any with m < 0) whose thickness in
// thousandths satisfies the test; -1 none.
template <class T> int primaAletta(const ListaBatteria& alette, int m, T prova) {
    for (size_t i = 0; i < alette.size(); ++i)
        if ((m < 0 || alette[i].Materiale() == m) && prova(millesimi(alette[i]))) return int(i);
    return -1;
}

} // namespace

// ---- Lists -------------------------------------------------------------------------------

ListaBatteria GeometrieRecupero(int marca, int flagCatalogo) {
    const auto g = [](const char* n, int id) { return VoceLista{QString::fromLatin1(n), unsigned(id)}; };
    switch (marca) {
    case 2:
        return {g("P60", 1), g("P30", 13), g("P40", 3)};
    case 99:
        return {g("6030V", 1), g("3329S", 2), g("3333S", 3)};
    case 999:
        return {g("1/2inch", 2), g("5/8inch", 3)};
    default: {
        ListaBatteria l;
        if (flagCatalogo != 1) l.push_back(g("P30", 13));
        l.push_back(g("P3012", 2));
        l.push_back(g("P40", 94));
        return l;
    }
    }
}

ListeGeometria ListeRigaRecupero(int g, double x) {
    ListeGeometria l;
    if (g == GeomP3012)
        l.tubi = testi({{155290, voce(0, 0.35)},
                        {155300, voce(0, 0.4)},
                        {155310, voce(0, 0.6)},
                        {155311, voce(1, 0.35)},
                        {155312, voce(1, 0.4)},
                        {155313, voce(1, 0.6)}});
    else
        l.tubi = testi({{47220, voce(0, 0.4)},
                        {47225, voce(0, 0.75)},
                        {47227, voce(0, 1.0)},
                        {47211, voce(1, 0.4)},
                        {47212, voce(1, 0.75)},
                        {47213, voce(1, 1.0)},
                        {47210, voce(4, 1.5)},
                        {47214, voce(2, 0.6)},
                        {47215, voce(2, 1.0)},
                        {47216, voce(3, 0.6)},
                        {47217, voce(3, 1.0)}});
    const double t5 = g == GeomP40 && x > 7 ? 0.25 : 0.2;
    const double t6 = g == GeomP40 ? 0.25 : 0.2;
    const double spessori[8] = {0.11, 0.11, 0.1, 0.1, t5, t6, 0.2, 0.2};
    for (int i = 0; i < 8; ++i) {
        const int materiale = i % 4 + 1;
        QString t = testo(155500 + materiale);
        t.replace(QLatin1String("(V1)"), QString::asprintf("%.2f", spessori[i]));
        l.alette.push_back({t, voce(materiale, spessori[i])});
    }
    QStringList p{QStringLiteral("2.0 mm"), QStringLiteral("2.5 mm"), QStringLiteral("3.0 mm"),
                  QStringLiteral("4.0 mm"), QStringLiteral("5.0 mm"), QStringLiteral("6.0 mm")};
    if (g == GeomP40)
        p << QStringLiteral("7.0 mm") << QStringLiteral("8.0 mm") << QStringLiteral("10.0 mm")
          << QStringLiteral("12.0 mm");
    else if (g == GeomP60)
        p << QStringLiteral("7.0 mm") << QStringLiteral("8.0 mm") << QStringLiteral("10.0 mm");
    l.passi = passi(p);
    return l;
}

ListeGeometria ListeRiga99(int g) {
    ListeGeometria l;
    if (g == 2)
        l.tubi = testi({{48318, voce(5, 0.35)}, {48319, voce(5, 0.4)}, {48320, voce(5, 0.7)}});
    else
        l.tubi = testi({{48316, voce(5, 0.4)}, {48317, voce(5, 0.7)}});
    l.alette = testi({{48345, voce(5, 0.11)},
                      {48322, voce(3, 0.11)},
                      {48340, voce(13, 0.11)},
                      {47176, voce(3, 0.15)},
                      {47185, voce(13, 0.15)},
                      {48339, voce(3, 0.2)},
                      {48323, voce(13, 0.2)}});
    QStringList p;
    for (const char* t :
         {"1.6", "1.8", "2.0", "2.1", "2.4", "2.5", "2.8", "3.0", "3.2", "3.5", "4.0", "4.5", "5.0", "5.5"})
        p << QString::fromLatin1(t) + QStringLiteral(" mm");
    if (g != 1) p << QStringLiteral("6.0 mm");
    l.passi = passi(p);
    return l;
}

ListeGeometria ListeRiga999(int g) {
    ListeGeometria l;
    l.tubi = g == 2 ? testi({{49090, 350}}) : testi({{49091, 410}});
    l.alette = testi({{48400, voce(1, 0)}, {48410, voce(2, 0)}, {48445, voce(3, 0)}, {105420, voce(4, 0)}});
    QStringList p;
    for (int n = g == 3 ? 4 : 6; n <= 12; ++n)
        p << QStringLiteral("%1 by inch").arg(n);
    l.passi = passi(p);
    return l;
}

ListaBatteria TelaiRecupero(int marca) {
    ListaBatteria l;
    const auto aggiungi = [&](int da, int a) {
        for (int id = da; id <= a; ++id)
            l.push_back({testo(id), unsigned(l.size())});
    };
    if (marca == 99) {
        aggiungi(48300, 48312);
        aggiungi(48324, 48335);
    } else if (marca == 999) {
        for (int id : {49130, 49140, 49150, 49141})
            l.push_back({testo(id), unsigned(l.size())});
    } else {
        aggiungi(147221, 147224);
    }
    return l;
}

ListaBatteria GlicoliRecupero(int marca) {
    if (marca == 99) return testi({{47300, 0}, {47320, 2}});
    if (marca == 999) return testi({{47311, 1}, {47331, 3}});
    return testi({{47300, 0}, {47310, 1}, {47320, 2}, {47330, 3}});
}

ListaBatteria SeparatoriRecupero(int linea) {
    if (linea == 2) return testi({{18000, 0}, {18028, 1}, {18020, 2}});
    return testi({{18000, 0},
                  {18028, 1},
                  {18027, 3},
                  {18023, 4},
                  {18020, 2},
                  {18018, 5},
                  {18017, 7},
                  {18016, 8},
                  {18015, 6}});
}

QStringList RanghiRecupero() {
    QStringList r;
    for (int n = 4; n <= 14; ++n)
        r << QString::number(n);
    return r;
}

QStringList CollegamentiRecupero() {
    return {QStringLiteral("1/2\""),  QStringLiteral("3/4\""),  QStringLiteral("1\""),
            QStringLiteral("1\"1/4"), QStringLiteral("1\"1/2"), QStringLiteral("2\""),
            QStringLiteral("2\"1/2"), QStringLiteral("3\""),    QStringLiteral("4\"")};
}

// ---- A coil row of the pair ------------------------------------------------------------------

RigaCoppia LeggiRiga(const CBatteriaRecuperoSect& s, int riga) {
    if (riga == 0) return {s.TipoBatt, s.PassoAlette, s.MATTELAIO, s.TipoTubo, s.TipoAletta};
    return {s.TipoBattRec, s.PassoAletteRec, s.telaioRec, s.TipoTuboRec, s.TipoAlettaRec};
}

void ScriviRiga(CBatteriaRecuperoSect& s, int riga, const RigaCoppia& r) {
    if (riga == 0) {
        s.TipoBatt = short(r.geometria);
        s.PassoAlette = r.passo;
        s.MATTELAIO = r.telaio;
        s.TipoTubo = short(r.tubo);
        s.TipoAletta = short(r.aletta);
    } else {
        s.TipoBattRec = short(r.geometria);
        s.PassoAletteRec = r.passo;
        s.telaioRec = r.telaio;
        s.TipoTuboRec = short(r.tubo);
        s.TipoAlettaRec = short(r.aletta);
    }
}

ScelteRiga ScelteRiga99(const RigaCoppia& m, bool caricando) {
    ScelteRiga s;
    s.valori = m;
    RigaCoppia& v = s.valori;
    v.geometria = m.geometria == 3 || (caricando && (m.geometria == 1 || m.geometria == 2)) ? m.geometria : 2;
    const ListeGeometria l = ListeRiga99(v.geometria);
    s.passo = 2;
    v.passo = 2;
    if (caricando && m.passo > 0) {
        const int i = indicePerNumero(l.passi, m.passo);
        if (i >= 0) s.passo = i, v.passo = m.passo;
        if (m.geometria == 1 && m.passo > 5.5) {
            s.passo = indicePerNumero(l.passi, 5.5);
            v.passo = 5.5;
        }
    }
    if (caricando && m.telaio >= 0 && m.telaio <= 24)
        s.telaio = m.telaio;
    else
        s.telaio = v.telaio = 9;
    if (caricando && m.tubo > 0 && m.tubo <= int(l.tubi.size()))
        s.tubo = m.tubo - 1;
    else
        s.tubo = 0, v.tubo = 1;
    if (caricando)
        v.aletta = m.aletta > 6 || m.aletta < 0 ? 1 : m.aletta;
    else
        v.aletta = 1;
    s.aletta = v.aletta;
    return s;
}

ScelteRiga ScelteRiga999(const RigaCoppia& m, bool caricando) {
    ScelteRiga s;
    s.valori = m;
    RigaCoppia& v = s.valori;
    if (!caricando || (m.geometria != 2 && m.geometria != 3)) v.geometria = 3;
    const ListeGeometria l = ListeRiga999(v.geometria);
    const int i = caricando && m.passo > 0 ? indicePerNumero(l.passi, m.passo) : -1;
    if (i >= 0) {
        s.passo = i;
    } else {
        // The default entry, and the pitch it shows.
        s.passo = v.geometria == 3 ? 4 : 6;
        v.passo = numeroPasso(l.passi[size_t(s.passo)].testo);
    }
    if (caricando && m.telaio >= 0 && m.telaio <= 2)
        s.telaio = m.telaio;
    else
        s.telaio = v.telaio = 0;
    s.tubo = 0;
    v.tubo = 1;
    if (caricando)
        v.aletta = m.aletta > 3 || m.aletta < 0 ? 1 : m.aletta;
    else
        v.aletta = 1;
    s.aletta = v.aletta;
    return s;
}

bool RegolaAlettaRecupero(int marca, int flagCatalogo, int g, const ListeGeometria& liste, int tubo,
                          int& aletta, int& passo) {
    const ListaBatteria& alette = liste.alette;
    if (aletta < 0 || aletta >= int(alette.size())) return false;
    const int primaAl = aletta, primoPasso = passo;
    const double P =
        passo >= 0 && passo < int(liste.passi.size()) ? numeroPasso(liste.passi[size_t(passo)].testo) : 0;
    const auto scegli = [&](int i) {
        if (i >= 0) aletta = i;
    };
    if (marca == 1 && flagCatalogo == 1) {
        const int materialeTubo =
            tubo >= 0 && tubo < int(liste.tubi.size()) ? liste.tubi[size_t(tubo)].Materiale() : 0;
        int m = alette[size_t(aletta)].Materiale();
        const auto sottile = [](int t) { return t < 200; };
        const auto spessa = [](int t) { return t >= 200; };
        // Wide pitches and the stainless and steel tubes take fins of 0.2 mm and more.
        if ((P > 4 || materialeTubo == 2 || materialeTubo == 3 || materialeTubo == 4) &&
            millesimi(alette[size_t(aletta)]) < 200 && !(g == 1 && m != 1) && !(g == 2 && m == 2)) {
            int i = primaAletta(alette, m, spessa);
            if (i < 0) i = primaAletta(alette, -1, spessa);
            if (i < 0 && alette.size() == 4) i = primaAletta(alette, m, [](int) { return true; });
            scegli(i);
            m = alette[size_t(aletta)].Materiale();
        }
        // P60 with fins other than aluminium, P3012 with pre-painted fins:
        // thin fins, and at most 4 mm.
        if (g == 1 && m != 1) {
            if (P > 4) passo = 3;
            scegli(primaAletta(alette, m, sottile));
        }
        if (g == 2) {
            if (P > 4) passo = 3;
            if (m == 2) scegli(primaAletta(alette, 2, sottile));
        }
        if (g == GeomP40 && ((m == 1 && P > 7) || (m == 2 && P > 4)))
            scegli(primaAletta(alette, m, [](int t) { return t >= 250; }));
    } else if (marca == 1) {
        const int n = int(alette.size());
        const int f = aletta, p = passo;
        // The heavy tubes (steel, stainless) are told by their material, not
        // by their place in the list: the tinned copper tubes come before them.
        const int materialeTubo =
            tubo >= 0 && tubo < int(liste.tubi.size()) ? liste.tubi[size_t(tubo)].Materiale() : 0;
        const bool tuboPesante = materialeTubo == 2 || materialeTubo == 3 || materialeTubo == 4;
        if (f < 4 && n > 4) {
            bool spessa = g != 2 && tuboPesante;
            if (g == 1) spessa = spessa || (p > 3 && f > 0) || (p > 4 && f == 0);
            if (g == 2 || g == 13) spessa = spessa || p > 3;
            if (g == GeomP40) spessa = spessa || p > 2;
            if (spessa) aletta = f + 4;
        }
    } else if (marca == 99) {
        const int s = millesimi(alette[size_t(aletta)]);
        const double limite = s == 150 ? 4 : g == 1 ? 3.2 : 3.5;
        if (P > limite) {
            const int minimo = s < 150 && std::abs(P - 4) < 1e-9 ? 150 : 200;
            if (s < minimo) {
                const int m = alette[size_t(aletta)].Materiale();
                scegli(
                    primaAletta(alette, m == 3 || m == 5 ? -1 : m, [minimo](int t) { return t >= minimo; }));
            }
        }
    }
    return aletta != primaAl || passo != primoPasso;
}

int ConvertiAlettaRecupero(int g, int aletta, double passo, int tubo) {
    if (aletta < 0 || aletta > 3) return aletta;
    const bool condizione = passo > 4 || tubo >= 7;
    if (g == 1 || g == 2) {
        const bool eccezione = (g == 1 && aletta != 0) || (g == 2 && aletta == 1);
        return condizione && !eccezione ? aletta + 4 : aletta;
    }
    if (g == GeomP40) return condizione ? aletta + 4 : aletta;
    return aletta;
}

ListeGeometria ListeRigaCoppia(int marca, int geometria, double passo) {
    if (marca == 99) return ListeRiga99(geometria);
    if (marca == 999) return ListeRiga999(geometria);
    return ListeRigaRecupero(geometria, passo);
}

unsigned int VoceAlettaRiga(int marca, int geometria, double passo, int aletta) {
    const ListaBatteria alette = ListeRigaCoppia(marca, geometria, passo).alette;
    if (alette.empty()) return 0xFFFFFFFFu;
    return alette[aletta >= 0 && size_t(aletta) < alette.size() ? size_t(aletta) : 0].dati;
}

namespace {

// The index of the entry whose item is voce; -1 none.
int IndiceVoce(const ListaBatteria& voci, unsigned int voce) {
    for (size_t i = 0; i < voci.size(); ++i)
        if (voci[i].dati == voce) return int(i);
    return -1;
}

// One coil of the pair as the load step reads and writes it.
struct CoilCaricata {
    int geometria;
    double passo;
    short& tubo;   // 1-based entry
    short& aletta; // 0-based entry
    unsigned int& voceTubo;
    std::function<unsigned int()> voceAletta;
    std::function<void(unsigned int)> scriviAletta;
};

void AggiornaCoil(int marca, CoilCaricata c, bool vecchioFormato) {
    const ListeGeometria l = ListeRigaCoppia(marca, c.geometria, c.passo);
    const auto valida = [](const ListaBatteria& v, int i) { return i >= 0 && size_t(i) < v.size(); };
    constexpr unsigned int kNessuna = 0xFFFFFFFFu;
    if (vecchioFormato) {
        const int convertita = ConvertiAlettaRecupero(c.geometria, c.aletta, c.passo, c.tubo);
        if (valida(l.alette, convertita)) c.aletta = short(convertita);
        if (valida(l.alette, c.aletta)) c.scriviAletta(l.alette[size_t(c.aletta)].dati);
    } else if (c.voceTubo == kNessuna && c.voceAletta() == kNessuna) {
        if (valida(l.tubi, c.tubo - 1)) c.voceTubo = l.tubi[size_t(c.tubo - 1)].dati;
        if (valida(l.alette, c.aletta)) c.scriviAletta(l.alette[size_t(c.aletta)].dati);
    }
    if (const int t = c.voceTubo == kNessuna ? -1 : IndiceVoce(l.tubi, c.voceTubo); t >= 0)
        c.tubo = short(t + 1);
    if (const int a = c.voceAletta() == kNessuna ? -1 : IndiceVoce(l.alette, c.voceAletta()); a >= 0)
        c.aletta = short(a);
}

} // namespace

void AggiornaCoppiaCaricata(CBatteriaRecuperoSect& s, bool vecchioFormato) {
    AggiornaCoil(s.marca,
                 {s.TipoBatt, s.PassoAlette, s.TipoTubo, s.TipoAletta, s.SELTUBO,
                  [&s] {
                      return s.SelAletta == -1 ? 0xFFFFFFFFu
                                               : (quint32(quint16(s.TipoAl)) << 16) | quint16(s.SelAletta);
                  },
                  [&s](unsigned int v) { MemorizzaAletta(s, v); }},
                 vecchioFormato);
    AggiornaCoil(s.marca,
                 {s.TipoBattRec, s.PassoAletteRec, s.TipoTuboRec, s.TipoAlettaRec, s.SELTUBOREC,
                  [&s] { return s.SELALETTAREC; }, [&s](unsigned int v) { s.SELALETTAREC = v; }},
                 vecchioFormato);
}

void AggiornaCoppieCaricate(COffer& unita) {
    const bool vecchio = unita.VERSIONE <= 0 && unita.InCaricamento;
    for (CBaseSect* b : unita.ListaSezioni)
        if (auto* s = dynamic_cast<CBatteriaRecuperoSect*>(b)) AggiornaCoppiaCaricata(*s, vecchio);
}

// ---- Unit models and catalogue coils ---------------------------------------------------------

std::vector<ModelloUnita> ModelliUnita(const db::Database& macchine, int idSerie) {
    std::vector<ModelloUnita> out;
    db::Statement st = macchine.prepare(QStringLiteral(
        "SELECT IDMACCHINA, SIGLA, B1, H1, HMacchina, BMacchina FROM MACCHINE WHERE IDSERIE = ? "
        "ORDER BY NUMEROMACCHINA"));
    if (!st.isValid() || !st.bind(1, idSerie)) return out;
    while (st.next())
        out.push_back(
            {st.toInt(1), st.toText(2).trimmed(), st.toInt(3), st.toInt(4), st.toInt(5), st.toInt(6)});
    return out;
}

int ModelloUnitaAdatto(const std::vector<ModelloUnita>& modelli, const CBatteriaRecuperoSect& s, bool piena) {
    const COffer* o = s.Offerta;
    for (size_t i = 0; i < modelli.size(); ++i) {
        const ModelloUnita& m = modelli[i];
        if (piena) {
            const int pareti = o ? o->GetSpessorePareti(-1) : 0;
            double W = m.bMacchina + pareti, H = m.hMacchina + pareti;
            if (!(W > 0) || !(H > 0)) {
                W = o ? o->GetBaseConPareti(s.Posizione) : 0;
                H = o ? o->GetAltezzaConPareti(s.Posizione) : 0;
            }
            if (m.b1 <= s.BaseRec + 150 && s.BaseRec + 150 <= W && m.h1 - 80 <= s.AltezzaRec &&
                s.AltezzaRec <= H)
                return int(i);
        } else if (m.b1 == int(s.BaseRec) && m.h1 == int(s.AltezzaRec)) {
            return int(i);
        }
    }
    return -1;
}

ListaBatteria CatalogoRecupero(const db::Database& macchine, int numeroMacchina, int tipo) {
    ListaBatteria out;
    if (numeroMacchina <= 0) return out;
    db::Statement st = macchine.prepare(QStringLiteral(
        "SELECT IDBATTERIA, DESCRBATT, RANGHI, CIRCUITI FROM [SEZIONE BATTERIA] WHERE SECTTYPE = ? AND "
        "IDMACCHINA = ? AND TIPOBATTRECUPERO = ? ORDER BY RANGHI, CIRCUITI, PASSOALETTE, MATALETTA, "
        "MATTUBI"));
    if (!st.isValid() || !st.bindAll({int(SezBatteriaRecupero), numeroMacchina, tipo})) return out;
    while (st.next())
        out.push_back({st.toText(2).trimmed(), unsigned(st.toInt(1))});
    return out;
}

int TipoCatalogoRiga(int tipoRecupero, int riga) {
    const bool esterna = tipoRecupero == CBatteriaRecuperoSect::kRuoloEsterna;
    return (riga == 0) == esterna ? 1 : 2;
}

EsitoCatalogo ApplicaBatteriaCatalogo(const db::Database& macchine, CBatteriaRecuperoSect& s, bool riga2,
                                      int id) {
    db::Statement st = macchine.prepare(
        QStringLiteral("SELECT * FROM [SEZIONE BATTERIA] WHERE SECTTYPE = ? AND IDBATTERIA = ?"));
    const bool trovata = st.isValid() && st.bindAll({int(SezBatteriaRecupero), id}) && st.next();
    if (trovata) {
        const auto n = [&](const char* c) { return st.value(QString::fromLatin1(c)).toDouble(); };
        const auto i = [&](const char* c) { return int(std::trunc(n(c))); };
        if (riga2) {
            s.TipoBattRec = short(i("GEOMETRIA"));
            s.TipoTuboRec = short(i("TUBO"));
            s.TipoAlettaRec = short(i("ALETTA") - 1);
            s.PassoAletteRec = n("PASSO");
            s.RanghiRec = short(i("NRANGHI"));
            s.NCRIPRESA = short(i("NCIRCUITI"));
            s.AltezzaRec = n("ALTEZZA");
            s.BaseRec = n("LARGHEZZA");
        } else {
            s.TipoBatt = short(i("GEOMETRIA"));
            s.TipoTubo = short(i("TUBO"));
            s.TipoAletta = short(i("ALETTA") - 1);
            s.PassoAlette = n("PASSO");
            s.Ranghi = short(i("NRANGHI"));
            s.NCMANDATA = short(i("NCIRCUITI"));
            s.Alt1 = short(i("ALTEZZA"));
            s.Base1 = short(i("LARGHEZZA"));
            s.TipoPotenza = short(i("TIPOPOTENZA"));
            s.TipoCircuiti = short(i("TIPOCIRCUITI"));
            s.ProfonditaPacco = n("PROFONDITAPACCO");
            s.QuotaY = n("QUOTAY");
            s.CoeffValvola = n("COEFFVALVOLA");
            s.KvB = n("KVB");
            s.DnB = n("DNB");
            s.KvA = n("KVA");
            s.DnA = n("DNA");
        }
        return EsitoCatalogo::Applicata;
    }
    const int macchina = s.Offerta ? s.Offerta->GetNumeroMacchina(99) : 0;
    db::Statement tipo = macchine.prepare(QStringLiteral(
        "SELECT IDMACCHINA, SECTTYPE FROM [SEZIONE BATTERIA] WHERE SECTTYPE = ? AND IDMACCHINA = ?"));
    if (tipo.isValid() && tipo.bindAll({int(SezBatteriaRecupero), macchina}) && tipo.next()) {
        s.Sigla.clear();
        s.SetIdMessaggio(147410);
        s.Ranghi = 0;
        return EsitoCatalogo::NonTrovata;
    }
    return EsitoCatalogo::Assente;
}

// ---- Inputs ------------------------------------------------------------------------------------

EsitoPortata LeggiPortataDigitata(const QString& t, int unita, double& portata) {
    const QString testo = t.trimmed();
    if (testo.isEmpty()) {
        portata = 0;
        return EsitoPortata::Letta;
    }
    if (testo.endsWith(QLatin1Char('.'))) return EsitoPortata::InCorso;
    bool ok = false;
    const double v = QLocale::c().toDouble(testo, &ok);
    if (!ok || !std::isfinite(v)) return EsitoPortata::Errata;
    QString unitaTesto;
    int decimali = 0;
    COffer::ConvertiUnitaMisura(unitaTesto, unita, -1, v, portata, decimali);
    return EsitoPortata::Letta;
}

bool ScegliSeparatoreRecupero(CBatteriaRecuperoSect& s, int separatore) {
    if (s.TipoRecupero != CBatteriaRecuperoSect::kRuoloRipresa) {
        s.SetIdMessaggio(0);
        return false;
    }
    COffer* o = s.Offerta;
    s.Separatore = separatore;
    s.PiegaSeparatore = separatore >= 5 && separatore <= 8 ? 3 : 1;
    if (o) o->ResetPrezzo();
    const CBaseSect* dopo = o ? o->GetSezioneSuccessiva(s.Posizione, 1) : nullptr;
    const bool umidificatore = dopo && COffer::IsUmidificatore(dopo);
    const double v = s.Velgas;
    if (s.Separatore == 0 && v > 2.5 && v <= 3 && !umidificatore)
        s.SetIdMessaggio(102750);
    else if (!s.PREDISP)
        s.SetIdMessaggio(0);
    if (s.Separatore == 0 && v > 3 && !umidificatore) {
        s.SetIdMessaggio(102755);
        if (o) o->ResetPrezzo();
        s.Ranghi = 0;
    }
    return true;
}

} // namespace zan

namespace zan {

void ApplicaRuolo(CBatteriaRecuperoSect& s, int ruolo, const DefaultRuolo& d) {
    const COffer* o = s.Offerta;
    const double inverno = o ? o->TEMPINVESTERNA : -5, urInverno = o ? o->UMINVESTERNA : 80;
    const double estate1 = o ? o->TEMPESTESTERNA : 0, urEstate1 = o ? o->UMESTESTERNA : 0;
    const double estate2 = o ? o->TEMPESTRICIR : 0, urEstate2 = o ? o->UMESTRICIR : 0;
    s.TipoRecupero = ruolo;
    const bool esterna = ruolo == CBatteriaRecuperoSect::kRuoloEsterna;
    s.PassoAlette = d.passo[esterna ? 0 : 1];
    s.PassoAletteRec = d.passo[esterna ? 1 : 0];
    s.ModoBatteria = esterna ? 1 : 2;
    s.TRATINVERNO = esterna ? 1 : 0;
    s.TginEstate = estate1;
    s.UmginEstate = urEstate1;
    s.TginRecEstate = estate2;
    s.UmginRecEstate = esterna ? 80 : urEstate2;
    if (esterna) {
        s.Tgin = inverno, s.Umgin = urInverno;
        s.TginRec = d.tRipresa, s.UmginRec = d.urRipresa;
    } else {
        s.Tgin = d.tRipresa, s.Umgin = d.urRipresa;
        s.TginRec = inverno, s.UmginRec = urInverno;
    }
    s.TipoBatt = short(d.geometria[esterna ? 0 : 1]);
    s.TipoBattRec = short(d.geometria[esterna ? 1 : 0]);
    s.TipoAletta = short(d.aletta[0]);
    s.TipoAlettaRec = short(d.aletta[1]);
    s.Ranghi = s.RanghiRec = short(d.ranghi);
    s.PortataRec = s.PortataAria;
    s.Separatore = 0;
    s.CONVASCA = ruolo == CBatteriaRecuperoSect::kRuoloRipresa ? 1 : 0;
}

bool DpLiqInRosso(const CBatteriaRecuperoSect& s) {
    return s.TipoCircuiti == 0 && s.DpLiq > s.LimiteDpLiq();
}

} // namespace zan
