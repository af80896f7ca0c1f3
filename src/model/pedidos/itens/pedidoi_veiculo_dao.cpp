/*
 * Keeps the vehicle rows of order items in PEDIDOIVEICULO by passing objects and conditions to
 * TDaoModelo, and hands whatever those base calls throw to db::FalhaNaTabela with the operation's
 * text and the table name.
 */
#include "model/pedidos/itens/pedidoi_veiculo_dao.h"

#include "core/db/erro_banco.h"
#include "core/funcoes/excecao.h"

TPedidoiVeiculoDAO::TPedidoiVeiculoDAO(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("PEDIDOIVEICULO"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("TIPOPEDIDO"), QStringLiteral("CODPEDIDO"),
                  QStringLiteral("CODPROD"), QStringLiteral("CODGRADE"), QStringLiteral("ID_ITEM")})
{
}

bool TPedidoiVeiculoDAO::Inserir(TPedidoiVeiculo& Veiculo)
{
    try {
        InserirModelo(&Veiculo);
    } catch (const std::exception& e) {
        db::FalhaNaTabela(QStringLiteral("Não foi possível inserir o registro da tabela "), Tabela(), e);
    }
    return true;
}

bool TPedidoiVeiculoDAO::Atualizar(const TPedidoiVeiculo& Veiculo, const TCondicaoSQL& Where)
{
    // An empty condition would rewrite every vehicle of every order.
    if (Where.Texto.trimmed().isEmpty())
        throw Exception(QStringLiteral("Não foi possível atualizar o registro na tabela PEDIDOIVEICULO. "
                                       "Condição não informada."));
    // The empty-condition check stands before this try, so its message reaches the caller as
    // written, without a second prefix from FalhaNaTabela.
    try {
        AtualizarModelo(&Veiculo, Where);
    } catch (const std::exception& e) {
        db::FalhaNaTabela(QStringLiteral("Não foi possível atualizar o registro na tabela "), Tabela(), e);
    }
    return true;
}

std::unique_ptr<TPedidoiVeiculo> TPedidoiVeiculoDAO::Retornar(const TCondicaoSQL& Where)
{
    try {
        return Primeiro(Where);
    } catch (const std::exception& e) {
        // No return follows this call, so the method relies on FalhaNaTabela leaving by an
        // exception.
        db::FalhaNaTabela(QStringLiteral("Não foi possível retornar o registro da tabela "), Tabela(), e);
    }
}
