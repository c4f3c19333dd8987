// The described tables of the offers database against the schema the
// databases are built from: every column described with the schema's
// spelling and kind, the key where the schema has it, nothing described that
// the schema lacks; and against the transfer file's table list: every table
// of it described but the section kinds' own, the same unit-row column and
// key position, and link columns where the file writes its keys negated.
#include "offer/OfferRows.h"
#include "offer/TransferFormat.h"
#include "platform/db/Database.h"
#include "sections/framework/KindRows.h"
#include "tests/sections/ModelFixture.h"
#include "tests/support/SchemaColumns.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

using namespace zan;

namespace {

using zantest::ColonnaSchema;
using zantest::schema;

} // namespace

TEST(DescribedTables, AgreeWithTheSchemaAndTheTransferFilesTableList) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString percorso = QDir(dir.path()).filePath(QStringLiteral("offerte.mdb"));
    QString error;
    ASSERT_TRUE(zantest::buildDatabase(percorso, {"data/db/offerte.schema.sql"}, &error))
        << error.toStdString();
    db::Database db;
    ASSERT_TRUE(db.open(percorso));

    QStringList tabelle = {QStringLiteral("OFFERTE")};
    for (const txp::TabellaFiglia& t : txp::kTabelleFiglie)
        tabelle << QString::fromLatin1(t.nome);
    for (const QString& tabella : tabelle) {
        const DescrizioneTabella* d = TrovaDescrizione(tabella);
        if (!d) {
            // The section kinds' own tables are described by the kinds.
            EXPECT_TRUE(
                std::any_of(KindTables().begin(), KindTables().end(),
                            [&](const KindTableName& k) { return tabella == QLatin1String(k.table); }))
                << tabella.toStdString() << " is not described";
            continue;
        }
        SCOPED_TRACE(tabella.toStdString());
        const std::vector<ColonnaSchema> colonne = schema(db, tabella);
        ASSERT_EQ(colonne.size(), d->colonne().size());
        int posizioneChiave = 0;
        for (size_t i = 0; i < colonne.size(); ++i) {
            const ColonnaSchema& s = colonne[i];
            SCOPED_TRACE(s.nome.toStdString());
            const ColonnaTabella* c = d->colonna(s.nome);
            ASSERT_TRUE(c);
            EXPECT_EQ(c->nome, s.nome.toStdString()) << "spelled as the schema spells it";
            EXPECT_EQ(c->tipo, txp::TipoDaDichiarazione(s.tipo));
            EXPECT_EQ(c->legame == Legame::Propria, s.chiave);
            if (s.chiave) posizioneChiave = int(i) + 1;
        }
        const txp::TabellaFiglia* figlia = txp::TrovaTabellaFiglia(tabella);
        if (!figlia) {
            EXPECT_EQ(posizioneChiave, 1) << "the offer row's key";
            continue;
        }
        EXPECT_EQ(posizioneChiave, figlia->posizioneChiave);
        // The unit row's own key is the key its child rows hang on.
        const Legame riga = figlia == &txp::kTabelleFiglie[0] ? Legame::Propria : Legame::Unita;
        EXPECT_EQ(d->colonnaDi(riga).compare(QLatin1String(figlia->colonnaRiga), Qt::CaseInsensitive), 0)
            << d->colonnaDi(riga).toStdString();
        // The file negates the unit-row column and the columns named as links.
        for (const ColonnaTabella& c : d->colonne()) {
            const QString nome = QString::fromLatin1(c.nome);
            const bool negata = c.legame != Legame::Propria &&
                                (txp::IsColonnaLegame(nome) ||
                                 nome.compare(QLatin1String(figlia->colonnaRiga), Qt::CaseInsensitive) == 0);
            EXPECT_EQ(negata, c.legame != Legame::Nessuno && c.legame != Legame::Propria) << c.nome;
        }
    }
}
