// The entry form's document-wide reads that are no table's own.

#include "invoicing/entryform/engine/consultas_documento_dig_em_nf.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"

#include <QVariantHash>

namespace digEmNf {

// CodEmpresa is bound as received, without the zero-padding of CodEmpresaConsulta, so the caller
// must pass it as the table stores it.
bool OrcamentoRecebidoCaixa(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& CodOrc)
{
    // COUNT without GROUP BY returns one row even when nothing matches, so an unknown quote reads
    // as 0 and answers false.
    const QVariant quantos = db::PrimeiroValor(
        Conexao,
        QStringLiteral(
            "SELECT COUNT(CODORC) AS QTDE FROM CAIXAORC WHERE CODEMPRESA = :PCODEMPRESA AND CODORC = :PCODORC"),
        {{QStringLiteral("PCODEMPRESA"), CodEmpresa}, {QStringLiteral("PCODORC"), CodOrc}});
    return static_cast<int>(db::comoInteiro(quantos)) > 0;
}

std::vector<TValoresItemTruncagem> ValoresItensComTruncagem(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                            const QString& TipoPedido, const QString& CodPedido)
{
    // The inner join repeats the header's TRUNCAVALOR on each item row and drops items without a
    // header. An unknown order and one with all items cancelled both give an empty list.
    const QList<QVariantHash> linhas = db::TodasLinhas(
        Conexao,
        QStringLiteral("SELECT PEDIDOC.TRUNCAVALOR, PEDIDOI.QUANTIDADE, PEDIDOI.PRECOUNIT, PEDIDOI.DESCONTOVLR,"
                       " PEDIDOI.ALIQIPI FROM PEDIDOI JOIN PEDIDOC ON PEDIDOC.CODEMPRESA = PEDIDOI.CODEMPRESA"
                       " AND PEDIDOC.TIPOPEDIDO = PEDIDOI.TIPOPEDIDO AND PEDIDOC.CODPEDIDO = PEDIDOI.CODPEDIDO"
                       " WHERE PEDIDOI.CODEMPRESA = :PCODEMPRESA AND PEDIDOI.TIPOPEDIDO = :PTIPOPEDIDO"
                       " AND PEDIDOI.CODPEDIDO = :PCODPEDIDO AND COALESCE(PEDIDOI.CANCELADO, 'N') = 'N'"),
        {{QStringLiteral("PCODEMPRESA"), CodEmpresa}, {QStringLiteral("PTIPOPEDIDO"), TipoPedido},
         {QStringLiteral("PCODPEDIDO"), CodPedido}});
    // The hash is case-sensitive: a column name that differs from the key yields an empty
    // QVariant, not an error.
    const auto real = [](const QVariantHash& l, const char* Coluna) {
        return db::comoReal(l.value(QLatin1String(Coluna)));
    };
    std::vector<TValoresItemTruncagem> itens;
    // The braces fill TValoresItemTruncagem by position. Its last four fields are doubles, so
    // reordering the struct or these values would still compile and mix up the amounts.
    for (const QVariantHash& l : linhas)
        itens.push_back({static_cast<int>(db::comoInteiro(l.value(QStringLiteral("TRUNCAVALOR")))),
                         real(l, "QUANTIDADE"), real(l, "PRECOUNIT"), real(l, "DESCONTOVLR"), real(l, "ALIQIPI")});
    return itens;
}

}  // namespace digEmNf
