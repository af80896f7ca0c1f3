/*
 * Answers four questions about a product, each with one SELECT run through a shared helper that
 * binds the single parameter and hands back the first value as trimmed text. Only the connection
 * is kept between calls, so their order does not matter.
 */
#include "registers/taxes/parceiro/consultas_parceiro_tributario.h"

#include "core/db/sql_direto.h"

namespace {

QString texto(TCustomConnection* Conexao, const QString& Sql, const QString& Parametro, const QString& Valor)
{
    return db::PrimeiroValor(Conexao, Sql, {{Parametro, Valor}}).toString().trimmed();
}

}  // namespace

QString TConsultasParceiroTributario::NcmDoProduto(const QString& CodProd)
{
    // The inner join drops a product whose CODCLASFIS matches no classification, so that case
    // reads as empty too.
    return texto(conexao_,
                 QStringLiteral("SELECT C.CODIGONCM FROM CLASFISC C JOIN PRODUTO P ON P.CODCLASFIS = C.CODCLASFIS "
                                "WHERE P.CODPROD = :CODPROD"),
                 QStringLiteral("CODPROD"), CodProd);
}

QString TConsultasParceiroTributario::ReferenciaDoProduto(const QString& CodProd)
{
    return texto(conexao_, QStringLiteral("SELECT REFERENCIA FROM PRODUTO WHERE CODPROD = :CODPROD"),
                 QStringLiteral("CODPROD"), CodProd);
}

QString TConsultasParceiroTributario::NaturezaReceitaDoProduto(const QString& CodProd)
{
    return texto(conexao_, QStringLiteral("SELECT CODNATRECEITA FROM PRODUTO WHERE CODPROD = :CODPROD"),
                 QStringLiteral("CODPROD"), CodProd);
}

QString TConsultasParceiroTributario::CodigoPorReferencia(const QString& Referencia)
{
    // Several products may carry the same reference; ORDER BY with FIRST 1 makes the answer
    // repeatable, the lowest CODPROD instead of whichever row comes first.
    return texto(conexao_,
                 QStringLiteral("SELECT FIRST 1 CODPROD FROM PRODUTO WHERE REFERENCIA = :REFERENCIA ORDER BY CODPROD"),
                 QStringLiteral("REFERENCIA"), Referencia);
}
