#pragma once
// The accessor classes of the recordsets that stay open for the run: which
// column (position from 1) lands in which field, with which type and width.
// Fields are m_<column name>, or m_c<position> where the query is "SELECT *";
// each has a status m_...Status (see AdoBinding.h).
#include "foundation/db/AdoBinding.h"

namespace zan {

// m_rsAccessori: the accessories query (column 19 is ACCESSORI_PER_SEZIONE.visibile, 20 ACCESSORI.VISIBILE).
class CAccessoriADOAccessor : public CADORecordBinding {
public:
    ZAN_ADO_FIELD(int, m_IDAccessorio);
    ZAN_ADO_FIELD(int, m_IDValAccessorio);
    ZAN_ADO_FIELD(int, m_Default);
    ZAN_ADO_FIELD(int, m_IDDescr);
    ZAN_ADO_FIELD(int, m_IDSezione);
    ZAN_ADO_FIELD(bool, m_PrintAlways);
    ZAN_ADO_FIELD(int, m_tipo);
    ZAN_ADO_FIELD(int, m_CHECK);
    ZAN_ADO_FIELD(int, m_select);
    ZAN_ADO_FIELD(int, m_Orderacc);
    ZAN_ADO_FIELD(QString, m_ABILITA);
    ZAN_ADO_FIELD(QString, m_DISABILITA);
    ZAN_ADO_FIELD(QString, m_CODPREZZO);
    ZAN_ADO_FIELD(double, m_TEMPO);
    ZAN_ADO_FIELD(int, m_IDDESCRDB);
    ZAN_ADO_FIELD(double, m_VAL1);
    ZAN_ADO_FIELD(double, m_VAL2);
    ZAN_ADO_FIELD(double, m_VAL3);
    ZAN_ADO_FIELD(int, m_visibileSezione);
    ZAN_ADO_FIELD(int, m_VISIBILE);

    const std::vector<Entry>& GetADOBindingEntries() const override;
};

// m_rsAccessori of product line 2: the accessories query with five more columns.
class CAccessoriADOAccessorLEGO : public CAccessoriADOAccessor {
public:
    ZAN_ADO_FIELD(int, m_AI);
    ZAN_ADO_FIELD(int, m_AO);
    ZAN_ADO_FIELD(int, m_DI);
    ZAN_ADO_FIELD(int, m_DO);
    ZAN_ADO_FIELD(int, m_BUS);

    const std::vector<Entry>& GetADOBindingEntries() const override;
};

// m_rsCablaggi (product line 2): SELECT * FROM [REGOLAZIONE_CABLAGGI].
class CCablaggiADOAccessor : public CADORecordBinding {
public:
    ZAN_ADO_FIELD(int, m_c1);
    ZAN_ADO_FIELD(int, m_c2);
    ZAN_ADO_FIELD(int, m_c3);
    ZAN_ADO_FIELD(QString, m_c4);
    ZAN_ADO_FIELD(int, m_c5);
    ZAN_ADO_FIELD(QString, m_c6);
    ZAN_ADO_FIELD(double, m_c7);
    ZAN_ADO_FIELD(double, m_c8);
    ZAN_ADO_FIELD(double, m_c9);
    ZAN_ADO_FIELD(QString, m_c10);
    ZAN_ADO_FIELD(double, m_c11);

    const std::vector<Entry>& GetADOBindingEntries() const override;
};

// m_rsFileDwg: SELECT * FROM FILEDWG (column 1 is not bound).
class CFileDwgADOAccessor : public CADORecordBinding {
public:
    ZAN_ADO_FIELD(QString, m_c2);
    ZAN_ADO_FIELD(QString, m_c3);
    ZAN_ADO_FIELD(QString, m_c4);

    const std::vector<Entry>& GetADOBindingEntries() const override;
};

// m_rsFiltri: the filters query (columns 11 ATTIVO, 13 IDTELAIO, 17 MATERIALE, 21 IDMATERIALE are not bound).
class CFiltriADOAccessor : public CADORecordBinding {
public:
    ZAN_ADO_FIELD(int, m_IDFILTRO);
    ZAN_ADO_FIELD(int, m_TIPO);
    ZAN_ADO_FIELD(int, m_EFFICIENZA);
    ZAN_ADO_FIELD(int, m_DIMB);
    ZAN_ADO_FIELD(int, m_DIMA);
    ZAN_ADO_FIELD(int, m_DIMC);
    ZAN_ADO_FIELD(int, m_IDDIMTELAIO);
    ZAN_ADO_FIELD(int, m_LIMITE);
    ZAN_ADO_FIELD(double, m_PESOFILTRO);
    ZAN_ADO_FIELD(QString, m_CODICEPREZZO);
    ZAN_ADO_FIELD(QString, m_NOMEBLOCCO);
    ZAN_ADO_FIELD(int, m_DIMBTEL);
    ZAN_ADO_FIELD(int, m_DIMATEL);
    ZAN_ADO_FIELD(int, m_DIMCTEL);
    ZAN_ADO_FIELD(QString, m_CODICE);
    ZAN_ADO_FIELD(double, m_PESO);
    ZAN_ADO_FIELD(QString, m_NOMEBLOCCOTEL);
    ZAN_ADO_FIELD(QString, m_EN1822_2009);
    ZAN_ADO_FIELD(QString, m_EN779_2012);
    ZAN_ADO_FIELD(QString, m_ISO16890);
    ZAN_ADO_FIELD(QString, m_ISOCOARSE);
    ZAN_ADO_FIELD(QString, m_ISOePM1);
    ZAN_ADO_FIELD(QString, m_ISOePM25);
    ZAN_ADO_FIELD(QString, m_ISOePM10);
    ZAN_ADO_FIELD(QString, m_ClasseEURO);

    const std::vector<Entry>& GetADOBindingEntries() const override;
};

// m_rsGruppiDettaglio (product line 2): SELECT * FROM [GRUPPI_DETTAGLIO].
class CGruppiDettaglioADOAccessor : public CADORecordBinding {
public:
    ZAN_ADO_FIELD(int, m_c1);
    ZAN_ADO_FIELD(int, m_c2);
    ZAN_ADO_FIELD(int, m_c3);
    ZAN_ADO_FIELD(QString, m_c4);
    ZAN_ADO_FIELD(int, m_c5);
    ZAN_ADO_FIELD(int, m_c6);
    ZAN_ADO_FIELD(int, m_c7);
    ZAN_ADO_FIELD(QString, m_c8);

    const std::vector<Entry>& GetADOBindingEntries() const override;
};

// m_rsInfoLen (product line 2): SELECT * FROM [INFO LEN SEZIONI] ORDER BY IDSEZIONE, INCREMENTO DESC,
// [ORDER].
class CInfoLenADOAccessor : public CADORecordBinding {
public:
    ZAN_ADO_FIELD(int, m_c1);
    ZAN_ADO_FIELD(int, m_c2);
    ZAN_ADO_FIELD(int, m_c3);
    ZAN_ADO_FIELD(QString, m_c4);
    ZAN_ADO_FIELD(QString, m_c5);
    ZAN_ADO_FIELD(int, m_c6);
    ZAN_ADO_FIELD(int, m_c7);

    const std::vector<Entry>& GetADOBindingEntries() const override;
};

// m_rsInfoDivisioni: SELECT * FROM [INFO DIVISIONI PANNELLI] ORDER BY IDSEZIONE, [ORDER].
class CInfoOmegaADOAccessor : public CADORecordBinding {
public:
    ZAN_ADO_FIELD(double, m_c2);
    ZAN_ADO_FIELD(double, m_c3);
    ZAN_ADO_FIELD(QString, m_c4);
    ZAN_ADO_FIELD(QString, m_c5);

    const std::vector<Entry>& GetADOBindingEntries() const override;
};

// The columns 1 to 31 of LAMIERATI that both product lines read alike.
class CLamieratiColonne : public CADORecordBinding {
public:
    ZAN_ADO_FIELD(int, m_c1);
    ZAN_ADO_FIELD(int, m_c2);
    ZAN_ADO_FIELD(int, m_c3);
    ZAN_ADO_FIELD(QString, m_c4);
    ZAN_ADO_FIELD(int, m_c5);
    ZAN_ADO_FIELD(QString, m_c6);
    ZAN_ADO_FIELD(QString, m_c7);
    ZAN_ADO_FIELD(QString, m_c8);
    ZAN_ADO_FIELD(QString, m_c9);
    ZAN_ADO_FIELD(QString, m_c10);
    ZAN_ADO_FIELD(QString, m_c11);
    ZAN_ADO_FIELD(QString, m_c12);
    ZAN_ADO_FIELD(QString, m_c13);
    ZAN_ADO_FIELD(QString, m_c14);
    ZAN_ADO_FIELD(QString, m_c15);
    ZAN_ADO_FIELD(QString, m_c16);
    ZAN_ADO_FIELD(QString, m_c17);
    ZAN_ADO_FIELD(QString, m_c18);
    ZAN_ADO_FIELD(QString, m_c19);
    ZAN_ADO_FIELD(QString, m_c20);
    ZAN_ADO_FIELD(QString, m_c21);
    ZAN_ADO_FIELD(double, m_c22);
    ZAN_ADO_FIELD(QString, m_c23);
    ZAN_ADO_FIELD(int, m_c24);
    ZAN_ADO_FIELD(QString, m_c25);
    ZAN_ADO_FIELD(QString, m_c26);
    ZAN_ADO_FIELD(QString, m_c27);
    ZAN_ADO_FIELD(QString, m_c28);
    ZAN_ADO_FIELD(QString, m_c29);
    ZAN_ADO_FIELD(QString, m_c30);
    ZAN_ADO_FIELD(QString, m_c31);

protected:
    // The binding entries of columns 1 to 31.
    static const std::vector<Entry>& ColonneComuni();
};

// m_rsLamierati: SELECT * FROM LAMIERATI ORDER BY IDSEZIONE, [ORDER].
class CLamieratiAccessor : public CLamieratiColonne {
public:
    ZAN_ADO_FIELD(QString, m_c32);

    const std::vector<Entry>& GetADOBindingEntries() const override;
};

// m_rsLamieratiEdition (product line 2): the same query on the product-line-2
// machines database. Our table keeps line 1's columns and adds the line's
// codes after them: the first condition (32), then the machine, the
// inspection and connection sides, the two decks and the position (33-38).
class CLamieratiAccessorLEGO : public CLamieratiColonne {
public:
    ZAN_ADO_FIELD(QString, m_c32);
    ZAN_ADO_FIELD(int, m_c33);
    ZAN_ADO_FIELD(int, m_c34);
    ZAN_ADO_FIELD(int, m_c35);
    ZAN_ADO_FIELD(int, m_c36);
    ZAN_ADO_FIELD(int, m_c37);
    ZAN_ADO_FIELD(int, m_c38);

    const std::vector<Entry>& GetADOBindingEntries() const override;
};

// m_rsPerdite: table PERDITE DI CARICO (column 9 is not bound).
class CPerditeADOAccessor : public CADORecordBinding {
public:
    ZAN_ADO_FIELD(int, m_c1);
    ZAN_ADO_FIELD(double, m_c2);
    ZAN_ADO_FIELD(double, m_c3);
    ZAN_ADO_FIELD(double, m_c4);
    ZAN_ADO_FIELD(double, m_c5);
    ZAN_ADO_FIELD(double, m_c6);
    ZAN_ADO_FIELD(double, m_c7);
    ZAN_ADO_FIELD(double, m_c8);
    ZAN_ADO_FIELD(double, m_c10);
    ZAN_ADO_FIELD(double, m_c11);

    const std::vector<Entry>& GetADOBindingEntries() const override;
};

// m_rsPrezzi: table PREZZI, index CODINTERNO.
class CPrezziAccessor : public CADORecordBinding {
public:
    ZAN_ADO_FIELD(QString, m_c2);
    ZAN_ADO_FIELD(QString, m_c3);
    ZAN_ADO_FIELD(::zan::COleCurrency, m_c4);
    ZAN_ADO_FIELD(double, m_c6);
    ZAN_ADO_FIELD(double, m_c7);
    ZAN_ADO_FIELD(double, m_c8);
    ZAN_ADO_FIELD(QString, m_c9);
    ZAN_ADO_FIELD(qint64, m_c10);

    const std::vector<Entry>& GetADOBindingEntries() const override;
};

// m_rsTelai: SELECT [TELAI PER FILTRI].* FROM [TELAI PER FILTRI].
class CTelaiADOAccessor : public CADORecordBinding {
public:
    ZAN_ADO_FIELD(int, m_IDTELAIO);
    ZAN_ADO_FIELD(int, m_DIMBTEL);
    ZAN_ADO_FIELD(int, m_DIMATEL);
    ZAN_ADO_FIELD(int, m_DIMCTEL);
    ZAN_ADO_FIELD(QString, m_MATERIALE);
    ZAN_ADO_FIELD(QString, m_CODICE);
    ZAN_ADO_FIELD(double, m_PESO);
    ZAN_ADO_FIELD(QString, m_NOMEBLOCCOTEL);
    ZAN_ADO_FIELD(int, m_IDMATERIALE);

    const std::vector<Entry>& GetADOBindingEntries() const override;
};

// m_rsTempiComponenti: SELECT CODICE,IDCC,VMIN,TMIN,VMED,TMED,VMAX,TMAX FROM [TEMPI COMPONENTI].
class CTempiLamieratiAccessor : public CADORecordBinding {
public:
    ZAN_ADO_FIELD(QString, m_CODICE);
    ZAN_ADO_FIELD(int, m_IDCC);
    ZAN_ADO_FIELD(double, m_VMIN);
    ZAN_ADO_FIELD(double, m_TMIN);
    ZAN_ADO_FIELD(double, m_VMED);
    ZAN_ADO_FIELD(double, m_TMED);
    ZAN_ADO_FIELD(double, m_VMAX);
    ZAN_ADO_FIELD(double, m_TMAX);

    const std::vector<Entry>& GetADOBindingEntries() const override;
};

// m_rsTempiManod: SELECT * FROM [TEMPI MANODOPERA] ORDER BY IDSEZIONE, ORDINE.
class CTempiManodAccessor : public CADORecordBinding {
public:
    ZAN_ADO_FIELD(int, m_c1);
    ZAN_ADO_FIELD(int, m_c2);
    ZAN_ADO_FIELD(int, m_c3);
    ZAN_ADO_FIELD(QString, m_c4);
    ZAN_ADO_FIELD(QString, m_c5);
    ZAN_ADO_FIELD(int, m_c6);
    ZAN_ADO_FIELD(QString, m_c7);

    const std::vector<Entry>& GetADOBindingEntries() const override;
};

// m_rsTipoCavi (product line 2): SELECT * FROM [REGOLAZIONE_CAVI].
class CTipoCaviADOAccessor : public CADORecordBinding {
public:
    ZAN_ADO_FIELD(int, m_c1);
    ZAN_ADO_FIELD(int, m_c2);
    ZAN_ADO_FIELD(double, m_c3);
    ZAN_ADO_FIELD(double, m_c4);
    ZAN_ADO_FIELD(QString, m_c5);

    const std::vector<Entry>& GetADOBindingEntries() const override;
};

// m_rsDocumentiWord: the word-document query.
class CWordCapitolatoAccessor : public CADORecordBinding {
public:
    ZAN_ADO_FIELD(int, m_IDSEZIONE);
    ZAN_ADO_FIELD(QString, m_NOMEFILESTD);
    ZAN_ADO_FIELD(int, m_IDNOMEFILE);
    ZAN_ADO_FIELD(int, m_IDNOMEFILERIGHE);
    ZAN_ADO_FIELD(int, m_TIPOSOST);
    ZAN_ADO_FIELD(int, m_NUMERO);
    ZAN_ADO_FIELD(int, m_IDACC);
    ZAN_ADO_FIELD(int, m_IDVALACC);
    ZAN_ADO_FIELD(int, m_IDDESCR);

    const std::vector<Entry>& GetADOBindingEntries() const override;
};

// m_rsZiehl: SELECT * FROM [VENTILATORI ZIEHL] WHERE ATTIVO <> 0.
class CZiehlADOAccessor : public CADORecordBinding {
public:
    ZAN_ADO_FIELD(int, m_c1);
    ZAN_ADO_FIELD(QString, m_c2);
    ZAN_ADO_FIELD(double, m_c3);
    ZAN_ADO_FIELD(int, m_c4);
    ZAN_ADO_FIELD(int, m_c5);
    ZAN_ADO_FIELD(int, m_c6);
    ZAN_ADO_FIELD(int, m_c7);
    ZAN_ADO_FIELD(int, m_c8);
    ZAN_ADO_FIELD(int, m_c9);
    ZAN_ADO_FIELD(int, m_c10);
    ZAN_ADO_FIELD(int, m_c11);
    ZAN_ADO_FIELD(int, m_c12);
    ZAN_ADO_FIELD(int, m_c13);
    ZAN_ADO_FIELD(QString, m_c14);
    ZAN_ADO_FIELD(double, m_c15);

    const std::vector<Entry>& GetADOBindingEntries() const override;
};

} // namespace zan
