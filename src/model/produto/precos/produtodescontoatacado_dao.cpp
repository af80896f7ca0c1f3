/*
 * Builds the filter for one product and grade, adds the branch on request and returns the first
 * row found, or nullptr; a database failure goes on with a longer message.
 */
#include "model/produto/precos/produtodescontoatacado_dao.h"

#include "core/db/erro_banco.h"

TProdutodescontoatacadoDAO::TProdutodescontoatacadoDAO(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("PRODUTODESCONTOATACADO"),
                 {QStringLiteral("CODPROD"), QStringLiteral("CODGRADE"), QStringLiteral("CODEMPRESA")})
{
}

std::unique_ptr<TProdutodescontoatacado> TProdutodescontoatacadoDAO::RetornaDescontoAtacado(
    const QString& CodProd, const QString& CodGrade, const QString& CodEmpresa, bool PorEmpresa)
{
    TCondicaoSQL onde(QStringLiteral("CODPROD = :CODPROD AND CODGRADE = :CODGRADE"),
                      {{QStringLiteral("CODPROD"), CodProd}, {QStringLiteral("CODGRADE"), CodGrade}});
    // Text and bound value grow together, since the marker needs its parameter; without
    // PorEmpresa, CodEmpresa has no effect.
    if (PorEmpresa) {
        onde.Texto += QStringLiteral(" AND CODEMPRESA = :CODEMPRESA");
        onde.Parametros.append({QStringLiteral("CODEMPRESA"), CodEmpresa});
    }
    try {
        return Primeiro(onde);
    } catch (const db::EDatabaseError& e) {
        // This branch returns nothing, so the call has to leave by an exception.
        db::RelancarComMensagem(QStringLiteral("Não foi possível retornar o registro da tabela PRODUTODESCONTOATACADO. ")
                                + e.Message(),
                            e);
    }
}
