/*
 * Builds the offer's folder path and the unit's drawing name from the offer's fields; both take
 * the number padded by Numero4 and pass through CleanNomeFile before they are returned.
 */
#include "production/DwgCartellaOfferta.h"

#include "offer/Offer.h"

namespace zan {

namespace {
// Four digits is a minimum: 7 gives "0007", while 12345 keeps its five.
QString Numero4(long progr) {
    return QStringLiteral("%1").arg(int(progr), 4, 10, QLatin1Char('0'));
}
} // namespace

QString CartellaDwgOfferta(QString base, int productLine, COffer& offer) {
    // One multi-argument call: a customer name holding "%1" stays as typed.
    QString nome =
        QStringLiteral("%1-Off%2%3").arg(offer.CLIENTE, QString::number(offer.ANNO), Numero4(offer.PROGR));
    offer.CleanNomeFile(nome);
    base.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Added when missing, so "C:\dwg" and "C:/dwg/" lead to the same folder.
    if (!base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
    if (productLine == 2) base += QStringLiteral("Jov/");
    return base + nome;
}

QString NomeDwgUnitaCartella(COffer& offer) {
    QString nome = QStringLiteral("%1-Off%2%3-%4-%5")
                       .arg(offer.PrefissoCodice, QString::number(offer.ANNO), Numero4(offer.PROGR),
                            offer.TestoRigaCorrente.trimmed(), QString::number(offer.IDOfferRighe));
    nome.remove(QLatin1Char('/'));
    offer.CleanNomeFile(nome);
    return nome;
}

} // namespace zan
