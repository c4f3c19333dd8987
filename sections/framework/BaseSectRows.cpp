// The section's rows in the offers database, its BIM properties, JSON values
// and panel-division profiles.
#include "foundation/db/DBCmd.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "offer/OfferRows.h"
#include "platform/db/Recordset.h"
#include "platform/db/StoredNumber.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"

namespace zan {

namespace {

// Checked reads of whole numbers of a catalogue row (null reads as 0); false
// when one does not fit.
bool leggiNumeri(const db::Recordset& rs, std::initializer_list<std::pair<int, int*>> columns) {
    // The field is zeroed before the read, so a null leaves 0. The loop stops at the first
    // overflow, and the fields listed after it are not touched.
    for (const auto& [column, field] : columns) {
        *field = 0;
        if (rs.read(column, *field) == db::ColumnStatus::DataOverflow) return false;
    }
    return true;
}

} // namespace

// ---- Row persistence ------------------------------------------------------------------

bool CBaseSect::SaveSezione(int unitRowId, int sectionRowId, int, CDBCmdBase& command) {
    // Writes one row for each option that differs from its default. The first failed insert ends
    // the save: rows already written are not undone here, and IdSezOfferta keeps its old value
    // because it is set after the last insert.
    const TabellaDi<RigaSezioneAccessori>& t = OfferRows::accessori();
    const QString insert = t.insertSql();
    // An option at its catalogue default is not stored (the load restores
    // it) unless its quantity is not 1: the load would lose that quantity.
    for (auto it = Accessori.cbegin(); it != Accessori.cend(); ++it) {
        if (it->valore == it->valoreDefault && it->quantita == 1.0) continue;
        const RigaSezioneAccessori riga{it.key(), it->valore, it->quantita};
        if (!command.ExecuteSql(insert, t.values(riga, {.unita = unitRowId, .sezione = sectionRowId})))
            return false;
    }
    IdSezOfferta = sectionRowId;
    return true;
}

// Reads this section's rows from a cursor shared with the other sections and leaves it on the
// first row of another section. The rows must therefore be grouped by section, and the sections
// loaded in that same order. Accessori must already hold the section's options, since the rows
// change entries and do not create them.
bool CBaseSect::LoadSezione(db::Recordset& rowset, int, int sectionRowId) {
    // Everything goes back to its default first, because the save leaves out options at their
    // default and a missing row has to mean just that.
    for (auto it = Accessori.begin(); it != Accessori.end(); ++it) {
        it->valore = it->valoreDefault;
        const auto v = ValoriAccessori.constFind(it->valore);
        const CValAccessorioInfo fresh = v != ValoriAccessori.constEnd() ? *v : CValAccessorioInfo();
        it->prezzo = fresh.prezzo;
        it->minuti = fresh.minuti;
        it->idDescrDiBa = fresh.idDescrDiBa;
        it->valoreExtra = fresh.val1;
        it->quantita = 1.0;
    }
    // An option row whose ids or quantity do not fit fails the section's
    // load (the row is skipped; the caller reports the unit as not fully
    // loaded).
    const TabellaDi<RigaSezioneAccessori>& t = OfferRows::accessori();
    const int chiave = rowset.fieldNumber(t.descrizione().colonnaDi(Legame::Sezione));
    bool ok = true;
    while (rowset.hasRow() && rowset.toInt(chiave) == sectionRowId) {
        StoredRow row(rowset);
        RigaSezioneAccessori r;
        if (!t.load(r, row)) {
            ok = false;
            // The cursor must move on before the continue, or the same unreadable row would be
            // tried for ever.
            if (!rowset.moveNext()) break;
            continue;
        }
        auto it = Accessori.find(r.accessorio);
        // A row for an option this section does not have is passed over without failing the load.
        // A value absent from ValoriAccessori is kept, with the price, minutes and other figures
        // of an empty CValAccessorioInfo.
        if (it != Accessori.end()) {
            it->valore = r.valore;
            it->quantita = r.quantita;
            const auto v = ValoriAccessori.constFind(r.valore);
            const CValAccessorioInfo fresh = v != ValoriAccessori.constEnd() ? *v : CValAccessorioInfo();
            it->prezzo = fresh.prezzo;
            it->minuti = fresh.minuti;
            it->idDescrDiBa = fresh.idDescrDiBa;
            it->valoreExtra = fresh.val1;
            UpdateImmagine(r.accessorio, r.valore);
        }
        if (!rowset.moveNext()) break;
    }
    return ok;
}

// ---- BIM properties ---------------------------------------------------------------------

short CBaseSect::LoadProprietaBim(infoPannelliSezione* module) {
    // Both lists are rebuilt from nothing, so a repeated call does not double them. The connector
    // is added before the query, and stays in place when the method returns -1.
    Connettori.clear();
    ProprietaBim.clear();
    bool connessione = true;
    short faccia = 1;
    CBaseSect* P = GetSezionePrecedente(1, false);
    // An empty plenum that closes the unit behind a fan compares its own deck with the fan's
    // orientation. Unless the fan is of type 3, a connector needs the two to differ; for type 3
    // they must agree and the fan's option 56 must not be 157.
    if (IsUltimaSezione() && IdSezione == SezPlenumVuoto && P && P->IdSezione == SezVentilatore) {
        const bool U = OnTop != 0, F = P->Orientamento != 0;
        if (P->TipoVentilatore != 3)
            connessione = U != F;
        else
            connessione = (U != F) ? false : P->GetValoreAccessorio(56) != 157;
    }
    if (connessione) {
        // In a unit with upper sections and a divided panel, being first or last is not enough:
        // the section has to stand at one of the deck ends tested below, or be a fan at the end.
        // Others get no connector.
        if (Offerta && Offerta->HasSezioniSopra() && Offerta->TipoCostruzione > 0 && PannelloDiviso) {
            const int p = Posizione;
            const bool fine = IdSezione == SezVentilatore && IsUltimaSezione();
            const bool a =
                p == Offerta->GetUltimaSottoMandata() + 1 || p == Offerta->GetUltimaSopraMandata() + 1;
            const bool b =
                p == Offerta->GetPrimaSottoRipresa() + 1 || p == Offerta->GetPrimaSopraRipresa() + 1;
            if (!(a || b || fine))
                connessione = false;
            else {
                // When a section meets both a and b, a decides and the connector goes on face 3.
                faccia = (a || fine) ? 3 : 1;
                // Faces 1 and 3 are the walls 0 and 2: a fan compares its own
                // connection wall with the face's.
                if (IdSezione == SezVentilatore)
                    connessione = GetLatoConnessioneBim() != faccia - 1;
                else
                    connessione = IsFacciaLibera(short(faccia - 1), module);
            }
        } else if (IsUltimaSezione()) {
            faccia = 3;
            connessione = IsFacciaLibera(2, module);
        } else {
            faccia = 1;
            // A section that is neither first nor last ends up without a connector here.
            connessione = IsFacciaLibera(0, module) && IsPrimaSezione();
        }
    }
    if (connessione) {
        // Without an offer the connector is still made, with position and air flow at 0.
        connectorinfo c;
        c.x = c.y = Offerta ? Offerta->GetProfiloSerie(-1) : 0;
        c.base = GetBaseOmega();
        c.altezza = GetAltezzaOmega();
        c.direzione = faccia == 1 ? 1 : 2;
        c.portata = Offerta ? Offerta->GetPortata(Posizione) : 0;
        c.faccia = faccia;
        Connettori.push_back(c);
    }
    db::Recordset rs;
    // Fields are read below by their place in this list, counted from 1: IDDESCR is 2, COND is 8
    // and TIPOVAL is 10. A column inserted in the middle means renumbering the reads.
    if (!rs.open(
            theCatalogoSezioni().Macchine(),
            QStringLiteral("SELECT IDPROPERTY, IDDESCR, VALORE, TIPO, LINK, GRUPPO, UOM, COND, IDSEZIONE, "
                           "TIPOVAL FROM [BIM PROPERTIES] WHERE IDSEZIONE = ?"),
            {IdSezione}))
        return -1;
    // A catalogue number that does not fit fails the properties (-1); the
    // properties read so far stay.
    for (; rs.hasRow(); rs.moveNext()) {
        // An empty condition lets the row through; otherwise a formula result of 0 drops it.
        const QString cond = rs.toText(8);
        if (!cond.isEmpty() && EvalFormula(cond) == 0) continue;
        propertyinfo p;
        int descr = 0, tipoValore = 0;
        if (!leggiNumeri(rs, {{6, &p.gruppo}, {7, &p.uom}, {4, &p.tipo}, {2, &descr}, {10, &tipoValore}}))
            return -1;
        p.descrizione = theTextTable.Text(descr);
        QString text;
        GetDescrizioneTecnica(0, rs.toText(3), text);
        // A value type of 0 stores the expanded text as a number, and other types store it as
        // text.
        p.valore = tipoValore == 0 ? QVariant(NumeroDaTesto(text)) : QVariant(text);
        ProprietaBim.push_back(p);
    }
    return 0;
}

// ---- JSON values ------------------------------------------------------------------------

short CBaseSect::BuildJson(int ord) {
    // Returns the number of properties built, or -1 when the query or a catalogue number fails.
    // After an overflow the list still holds the properties read before it.
    ProprietaJson.clear();
    // The length exported is the section's length: a section without one
    // (an invalid section, a fan not chosen) exports 0, as a section of no
    // length does. LEN itself keeps answering the stored length field, which
    // the construction formulas read.
    const auto valoreEsportato = [this](const QString& nome) {
        if (nome.compare(QLatin1String("LEN"), Qt::CaseInsensitive) == 0 && GetLunghezza() < 0) return 0.0;
        return GetVariabile(nome);
    };
    db::Recordset rs;
    // The columns come from two starred tables, so the numbers used below depend on the column
    // order of JSONTESTA followed by that of JSONVAL.
    if (!rs.open(
            theCatalogoSezioni().Macchine(),
            QStringLiteral("SELECT JSONTESTA.*, JSONVAL.* FROM JSONTESTA INNER JOIN JSONVAL ON "
                           "JSONTESTA.IDJSON = JSONVAL.IDJSONTESTA WHERE IDSEZ = ? AND JSONTESTA.ORD = ? "
                           "AND JSONEXPORT <> 0 ORDER BY JSONTESTA.ORDINTERNO, JSONVAL.ORD"),
            {IdSezione, ord}))
        return -1;
    // For 1234.56, code 2 gives 1235, code 3 gives 1234.6 and code 4 gives 1234.56. Other codes
    // return the fallback, which is the text being processed.
    auto formatta = [](double v, int kind, const QString& fallback) {
        switch (kind) {
        case 2:
            return QString::asprintf("%.0f", v);
        case 3:
            return QString::asprintf("%.1f", v);
        case 4:
            return QString::asprintf("%.2f", v);
        default:
            return fallback;
        }
    };
    // A catalogue number that does not fit fails the export (-1).
    for (; rs.hasRow(); rs.moveNext()) {
        const QString cond = rs.toText(4);
        if (!cond.isEmpty() && EvalFormula(cond) == 0) continue;
        jsonproperty j;
        if (!leggiNumeri(rs, {{2, &j.intero1}, {10, &j.intero2}, {11, &j.formato}})) return -1;
        j.testo1 = rs.toText(5);
        j.testo2 = rs.toText(9);
        QString v = rs.toText(8);
        // The name sits between two marker characters after the equals sign, so mid drops two
        // characters in front and one at the end: "=@LEN@" asks for LEN. With a question mark as
        // marker the code of the variable is taken, without number formatting.
        if (v.startsWith(u'=') && v.left(2).contains(u'@'))
            v = formatta(valoreEsportato(v.mid(2, v.size() - 3)), j.formato, v);
        else if (v.startsWith(u'=') && v.left(2).contains(u'?'))
            v = GetCodiceVariabile(v.mid(2, v.size() - 3));
        // This test and the next look at the result so far and not at the catalogue text, so a
        // value that comes out of the steps above starting with a dollar sign is evaluated as a
        // formula in turn.
        if (v.startsWith(u'$')) v = formatta(EvalFormula(v.mid(1)), j.formato, v);
        if (v.startsWith(QLatin1String("/v"))) {
            QString t;
            GetDescrizioneTecnica(0, v, t);
            v = t;
        }
        j.valore = v;
        ProprietaJson.push_back(j);
    }
    return short(ProprietaJson.size());
}

// ---- Panel-division profiles --------------------------------------------------------------

void CBaseSect::BuildComponentiStruttura(infoPannelliSezione* module) {
    if (!module || !IsValida()) return;
    double dummy = 0;
    // A module type above 1 is marked not valid, and so is type 1 for a section that gives no fan
    // position. Nothing is placed in either case.
    if (module->TipoModulo > 1 || (module->TipoModulo > 0 && !GetQuotaVentilatore(&dummy))) {
        module->Valido = 0;
        return;
    }
    const double S = module->LunghezzaInterna;
    // The module's inner length so far is where this section begins, and the positions below are
    // offsets from it. It must already cover the preceding sections; this method does not add its
    // own length to it.
    InizioNelModulo = S;
    if (QuotaCustom) TipoPorta = GetLineaProdotto() == 2 ? 1 : 0;

    db::Recordset rs;
    const bool filtrato = theCatalogoSezioni().InfoDivisioniDi(IdSezione, rs);
    // StatoFiltro tells the caller how the row query ended. These two early returns also leave the
    // door sizes at the end of the method unset.
    if (!rs.isOpen()) {
        StatoFiltro = db::kNotOpen;
        return;
    }
    if (!filtrato) {
        StatoFiltro = rs.lastResult();
        return;
    }
    StatoFiltro = db::kOk;
    // A neighbour of zero length is passed over in favour of the one beyond it. This happens once,
    // so the second neighbour is taken whatever its length.
    CBaseSect* P = Posizione >= 2 ? GetSezionePrecedente(1, false) : nullptr;
    if (P && P->Lunghezza == 0) P = GetSezionePrecedente(2, false);
    CBaseSect* N = GetSezioneSuccessiva(1, false);
    if (N && N->Lunghezza == 0) N = GetSezioneSuccessiva(2, false);
    const double R = Offerta ? Offerta->GetProfiloSerie(-1) : 0;
    // Reversed flow is ignored in an upright unit, which is laid out as for normal flow.
    const bool reversed = FlussoInverso && !(Offerta && Offerta->Verticale);
    const double L = GetLunghezza();
    // Without a neighbour this is false, so a value of -1 places nothing at the start of the first
    // section in normal flow.
    const bool pSenza = P && P->HasDivisionePannelli(2) == 0;
    const bool nSenza = N && N->HasDivisionePannelli(1) == 0;
    const int latoIsp = Offerta ? Offerta->latoispezione : 0;
    const int latoAtt = Offerta ? Offerta->latoattacchi : 0;

    for (; rs.hasRow(); rs.moveNext()) {
        const QString cond = rs.toText(5);
        if (!cond.isEmpty() && EvalFormula(cond) == 0) continue;
        const QString vt = rs.toText(4);
        // The value is either a plain whole number or a formula after an equals sign. From 1 up it
        // is an offset into the section; -1 and -2 name its ends.
        int v = 0;
        if (!vt.startsWith(u'='))
            v = InteroDaTesto(vt);
        else if (db::convertStored(QVariant(EvalFormula(vt)), v) == db::ColumnStatus::DataOverflow)
            continue; // a formula value beyond an int (or not finite) places no profile
        int k = 0;
        if (rs.read(3, k) == db::ColumnStatus::DataOverflow) continue; // no profile kind
        infoOmega o;
        o.LUNGHEZZA = GetAltezzaOmega();
        int wall = -1;
        bool add = false;
        // With S = 1000, L = 800 and R = 50 the end named by trigger gives 1750, so the profile
        // finishes flush with the section, and other values give its start, 1000.
        auto endValue = [&](int trigger) { return S + (v == trigger ? L - R : 0); };
        if (k == -5) {
            // Panel divisions: at the downstream end, at the upstream end
            // when the neighbour there does not divide its own end already,
            // or at an offset.
            const bool aggiungi = v == -2 || v >= 1 || (v == -1 && (reversed ? nSenza : pSenza));
            if (aggiungi) AddDivisioniPannelli(module, v);
            continue;
        }
        if (k >= -4 && k <= -1) {
            if (v >= 1) {
                // Against the flow the offset counts from the other end: v = 200 gives 1550
                // instead of 1200 with the same figures. Kind -4 takes no offsets.
                o.POSXOMEGA = reversed && k != -4 ? S + L - v - R : S + v;
                add = k != -4;
            } else if (!reversed) {
                // In normal flow -2 places a profile at the far end unconditionally, while -1
                // places one at the start if the previous section has no division of its own
                // there.
                o.POSXOMEGA = endValue(-2);
                add = v == -2 || (v == -1 && pSenza);
            } else {
                // Against the flow the end values swap sides; only the
                // inspection-side uprights (-1) then ask the next section.
                o.POSXOMEGA = endValue(-1);
                if (k == -1)
                    add = v == -1 || (v == -2 && nSenza);
                else
                    add = v == -2 || (v == -1 && pSenza);
            }
            // Kinds -1 and -3 stand on opposite side walls, chosen by the inspection side; -2 and
            // -4 do the same by the connection side. With the inspection side at 1, kind -1 goes
            // on wall 1 and kind -3 on wall 3.
            if (k == -1)
                wall = latoIsp == 1 ? 1 : 3;
            else if (k == -2)
                wall = latoAtt == 1 ? 1 : 3;
            else if (k == -3)
                wall = latoIsp == 1 ? 3 : 1;
            else
                wall = latoAtt == 1 ? 3 : 1;
        } else if (k >= 1 && k <= 6 && v >= 1) {
            // Kinds 1 to 6 name walls 0 to 5 directly. The first four take the height as profile
            // length and the last two the base, and the offset is not mirrored for reversed flow.
            o.LUNGHEZZA = k <= 4 ? GetAltezzaOmega() : GetBaseOmega();
            o.POSXOMEGA = S + v;
            wall = k - 1;
            add = true;
        }
        // wall stays -1 for a row that matched no kind, but add is then false, so GetParete is not
        // asked for it.
        if (infoPareteSezione* p = add && wall < 6 ? module->GetParete(wall) : nullptr) p->Omega.FindOrAdd(o);
    }
    // A fan gets door sizes even when no door is required.
    if (IsPortaRichiesta(true) || IdSezione == SezVentilatore) {
        LarghezzaPorta = GetLunghezzaPorta(module);
        AltezzaPorta = GetAltezzaOmega();
    }
}

} // namespace zan
