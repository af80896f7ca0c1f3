#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class TInfoImportacaoNFE;
class TSQLConnection;

// Rules of the import declaration data of an invoice that need no window:
// the apportioning of the AFRMM and SISCOMEX amounts over the items and the
// clearance date's limits.
class TInfoImportacaoBO {
public:
    // Valor spread over the items in proportion to their totals, each share
    // rounded to cents and the rounding difference added to the last one
    // (never below 0). Nothing to spread (Valor not above 0) gives no
    // shares; a total sum of 0 gives shares of 0.
    static QList<double> Rateia(double Valor, const QList<double>& TotaisItens);

    // The refusal of a clearance date against Hoje, empty when valid: not
    // after today and not before the same day five years back.
    static QString VerificaDataDesembaraco(const QDate& Data, const QDate& Hoje);

    // The states of the clearance, "EX" left out.
    static QStringList Estados(TSQLConnection* Conexao);
    // The manufacturer's description for a code padded to five digits;
    // empty when none is registered.
    static QString DescricaoFabricante(TSQLConnection* Conexao, const QString& CodFabric);

    // Writes the order's import declaration and each item's import data
    // (grade "0000") into the existing complement rows of the order of
    // Dados, in one transaction; raises after rolling back.
    static void Grava(TSQLConnection* Conexao, const TInfoImportacaoNFE& Dados);
};
