/*
 * Lists the product types together with the CFOP pair stored for one operation code, in a single
 * joined query whose rows become trimmed structs.
 */
#include "registers/operations/consultas_operacoes_conversoes.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"

namespace operacoes {

QList<TLinhaConversaoCfop> TConsultasConversoesCfop::TiposProdutoComConversoes(const QString& CodOper)
{
    // The CODOPER test belongs in the ON clause: in a WHERE it would discard the product types
    // without a stored conversion, which the LEFT JOIN keeps. For those COALESCE turns the null
    // CFOP columns into empty text.
    const auto linhas = db::TodasLinhas(
        conexao_,
        QStringLiteral("SELECT T.CODTIPOPRODUTO, T.DESCRICAO, COALESCE(C.CFOP, '') AS CFOP, "
                       "COALESCE(C.CFOP_ST, '') AS CFOP_ST FROM TIPODEPRODUTO T "
                       "LEFT JOIN CFOP_TIPOOPER_TIPOPRODUTO C ON C.CODTIPOPRODUTO = T.CODTIPOPRODUTO "
                       "AND C.CODOPER = :CODOPER ORDER BY T.CODTIPOPRODUTO"),
        {{QStringLiteral("CODOPER"), CodOper}});
    QList<TLinhaConversaoCfop> resultado;
    for (const QVariantHash& l : linhas)
        resultado << TLinhaConversaoCfop{db::TextoDaLinha(l, QStringLiteral("CODTIPOPRODUTO")).trimmed(),
                                         db::TextoDaLinha(l, QStringLiteral("DESCRICAO")).trimmed(),
                                         db::TextoDaLinha(l, QStringLiteral("CFOP")).trimmed(),
                                         db::TextoDaLinha(l, QStringLiteral("CFOP_ST")).trimmed()};
    return resultado;
}

}  // namespace operacoes
