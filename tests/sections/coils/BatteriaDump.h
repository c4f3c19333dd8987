/*
 * Turns a coil's state into plain text, one value per line, so that two states can be compared as
 * text. One function reads the object's fields in memory, the other queries the database rows
 * stored for a section. Both format reals and texts through the valoreDump overloads, so such a
 * value looks the same from either source. Labels and line order are part of the result, so
 * changing either changes the dump.
 */
#pragma once
// Readable dumps of a coil for the golden files: its fields in the order of
// the class, and a stored row of a coil table as the database holds it.
// Numbers in the C locale: whole numbers as they are, reals with up to 10
// significant digits, texts quoted.
#include "platform/db/Database.h"
#include "sections/coils/BatteriaSect.h"

#include <QString>
#include <QStringList>

namespace zantest {

// A whole value loses its decimal point: 150.0 gives "150", the same as an integer. Past ten
// digits the exponent form appears: 12345678901 becomes 1.23456789e+10.
inline QString valoreDump(double v) {
    return QString::asprintf("%.10g", v);
}
// The quotes keep an empty text visible and tell the text "5" from the number 5.
inline QString valoreDump(const QString& v) {
    return QLatin1Char('"') + v + QLatin1Char('"');
}
// Integers of any width and bool match this template exactly, so they don't convert to double and
// lose digits after the tenth; a bool prints as 0 or 1.
template <class N> QString valoreDump(N v) requires std::is_integral_v<N> {
    return QString::number(qint64(v));
}

// The coil's own fields, one "name = value" line each.
inline QString DumpCampiBatteria(const zan::CBatteriaSect& s) {
    QStringList righe;
// The label is the member's own spelling, so Ranghi holding 6 gives "Ranghi = 6", and renaming a
// field changes the dump.
#define ZAN_DUMP(campo) righe << QStringLiteral(#campo " = ") + valoreDump(s.campo)
    ZAN_DUMP(IdSezione);
    ZAN_DUMP(ModoBatteria);
    ZAN_DUMP(TRATINVERNO);
    ZAN_DUMP(TIPOCALCOLO);
    ZAN_DUMP(TIPOSELEZIONE);
    ZAN_DUMP(VERIFICA);
    ZAN_DUMP(STAMPAVERIFICA);
    ZAN_DUMP(PREDISP);
    ZAN_DUMP(TUBOLISCIO);
    ZAN_DUMP(TERMOSTATO);
    ZAN_DUMP(ValoreRichiesto);
    ZAN_DUMP(TipoPotenza);
    ZAN_DUMP(IdAvvisoCalcolo);
    ZAN_DUMP(CodiceCatalogo);
    ZAN_DUMP(TestoCatalogo);
    ZAN_DUMP(MargineLato);
    ZAN_DUMP(marca);
    ZAN_DUMP(FlagCatalogo);
    ZAN_DUMP(SELTUBO);
    ZAN_DUMP(TOLLERANZA);
    ZAN_DUMP(TolleranzaDefault);
    ZAN_DUMP(VelgasRec);
    ZAN_DUMP(Ranghi);
    ZAN_DUMP(TipoBatt);
    ZAN_DUMP(PassoAlette);
    ZAN_DUMP(TipoTubo);
    ZAN_DUMP(TipoAletta);
    ZAN_DUMP(SelAletta);
    ZAN_DUMP(TipoAl);
    ZAN_DUMP(NCircuiti);
    ZAN_DUMP(TipoCircuiti);
    ZAN_DUMP(NBatt);
    ZAN_DUMP(Spessore);
    ZAN_DUMP(AltezzaAlettata);
    ZAN_DUMP(LunghezzaAlettata);
    ZAN_DUMP(AltezzaAlettata2);
    ZAN_DUMP(LunghezzaAlettata2);
    ZAN_DUMP(ProfonditaPacco);
    ZAN_DUMP(QuotaY);
    ZAN_DUMP(QuotaD);
    ZAN_DUMP(QuotaD2);
    ZAN_DUMP(SpessoreTelaio);
    ZAN_DUMP(SpessoreAletta);
    ZAN_DUMP(SpessoreTubo);
    ZAN_DUMP(MATTELAIO);
    ZAN_DUMP(Collin);
    ZAN_DUMP(Collout);
    ZAN_DUMP(NumCollettori);
    ZAN_DUMP(ValoreC);
    ZAN_DUMP(Circuitazione);
    ZAN_DUMP(Base1);
    ZAN_DUMP(Alt1);
    ZAN_DUMP(TipoLiq);
    ZAN_DUMP(TipoGlic);
    ZAN_DUMP(PercGlicole);
    ZAN_DUMP(Tlin);
    ZAN_DUMP(Tlout);
    ZAN_DUMP(TLOUT1);
    ZAN_DUMP(TipoPortLiq);
    ZAN_DUMP(PortataLiq);
    ZAN_DUMP(PORTATALIQKG);
    ZAN_DUMP(DpLiq);
    ZAN_DUMP(CIRCUITIDPMAX);
    ZAN_DUMP(Velliq);
    ZAN_DUMP(PortataAria);
    ZAN_DUMP(Tgin);
    ZAN_DUMP(Umgin);
    ZAN_DUMP(TipoUmgin);
    ZAN_DUMP(UMGIN1);
    ZAN_DUMP(Tgout);
    ZAN_DUMP(Umgout);
    ZAN_DUMP(DpAir);
    ZAN_DUMP(DpAirSecco);
    ZAN_DUMP(Velgas);
    ZAN_DUMP(Potenza);
    ZAN_DUMP(Condensa);
    ZAN_DUMP(RappST);
    ZAN_DUMP(Superficie);
    ZAN_DUMP(safety);
    ZAN_DUMP(ValoreAria);
    ZAN_DUMP(PressioneA);
    ZAN_DUMP(PressioneB);
    // One line per element, numbered from 0. The value is substituted last, so a percent sign in
    // it is never taken for a placeholder.
    for (size_t i = 0; i < s.RisultatiAggiuntivi.size(); ++i)
        righe << QStringLiteral("RisultatiAggiuntivi[%1] = %2")
                     .arg(i)
                     .arg(valoreDump(s.RisultatiAggiuntivi[i]));
    ZAN_DUMP(PrezzoBatteria);
    ZAN_DUMP(PesoBatteria);
    ZAN_DUMP(Sigla);
    ZAN_DUMP(Separatore);
    ZAN_DUMP(PiegaSeparatore);
    ZAN_DUMP(PerditaSeparatore);
    ZAN_DUMP(DISTANZIALE);
    ZAN_DUMP(LENDISTANZIALE);
    ZAN_DUMP(MATBAC);
    ZAN_DUMP(PostRiscaldamento);
    ZAN_DUMP(DopoPostRiscaldamento);
    ZAN_DUMP(DistVT);
    ZAN_DUMP(TIPOPOTENZAVER);
    ZAN_DUMP(PORTATALIQVER);
    ZAN_DUMP(POTENZAVER);
    ZAN_DUMP(TGINVER);
    ZAN_DUMP(TGOUTVER);
    ZAN_DUMP(TLINVER);
    ZAN_DUMP(TLOUTVER);
    ZAN_DUMP(UMGINVER);
    ZAN_DUMP(UMGOUTVER);
    ZAN_DUMP(TEMPUSCITAFREDDAVER);
    ZAN_DUMP(ValoreVer);
    ZAN_DUMP(PortataVerKg);
    ZAN_DUMP(CoeffValvola);
    ZAN_DUMP(KvB);
    ZAN_DUMP(DnB);
    ZAN_DUMP(KvA);
    ZAN_DUMP(DnA);
    ZAN_DUMP(TestoPerditaValvola);
    ZAN_DUMP(TestoValvola);
    ZAN_DUMP(MessaggioLimiti);
    ZAN_DUMP(MessaggioLimiti2);
#undef ZAN_DUMP
    // Read through its getter and written as a number, so the label is spelled by hand and
    // renumbering the states would change this line.
    righe << QStringLiteral("StatoPrezzoBatteria = %1").arg(int(s.GetStatoPrezzoBatteria()));
    return righe.join(u'\n') + u'\n';
}

// The rows of a coil table under a section row key, every column with its
// stored kind: "name = value" lines, "(null)" for a null.
inline QString DumpRigaTabella(const zan::db::Database& db, const QString& tabella, int sectionRowId) {
    // A placeholder can stand only for a value, so the table name is spliced into the SQL and must
    // be a valid identifier. Sorting by ID fixes the order when a section has several rows.
    zan::db::Statement st =
        db.prepare(QStringLiteral("SELECT * FROM %1 WHERE IDSEZOFFERTA = ? ORDER BY ID").arg(tabella));
    // Parameters count from 1; the key must be bound before the first next() runs the query.
    st.bind(1, sectionRowId);
    QStringList righe;
    // With no matching row the loop is skipped and the result is a lone line break.
    while (st.next()) {
        righe << QStringLiteral("[%1]").arg(tabella);
        for (int c = 1; c <= st.columnCount(); ++c) {
            const QString nome = st.columnName(c);
            // These numbers depend on what was inserted before, so equal coils would otherwise
            // give different dumps. The comparison is case-sensitive.
            if (nome == QLatin1String("ID") || nome == QLatin1String("IDOFFER") ||
                nome == QLatin1String("IDSEZOFFERTA"))
                continue; // keys of the database, not of the coil
            const QVariant v = st.value(c);
            QString testo;
            // Null is tested first because its conversion to a number would read as 0. A real
            // carries a suffix, so a stored 150.0 gives "150 (real)" and an integer 150 gives
            // "150".
            if (v.isNull())
                testo = QStringLiteral("(null)");
            else if (v.typeId() == QMetaType::Double)
                testo = valoreDump(v.toDouble()) + QStringLiteral(" (real)");
            else if (v.typeId() == QMetaType::QString)
                testo = valoreDump(v.toString());
            else
                testo = QString::number(v.toLongLong());
            righe << nome + QStringLiteral(" = ") + testo;
        }
    }
    return righe.join(u'\n') + u'\n';
}

} // namespace zantest
