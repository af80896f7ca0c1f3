/*
 * Reads, inserts, updates and deletes rows through the generic model DAO, which gets the table and
 * its three key columns once, in the constructor. The read states its condition on the same three
 * columns itself and lets database errors through. The writes hand a caught std::exception to
 * FalhaDeEscrita with the verb and this DAO's name.
 */
#include "model/impostos/nfsaidcapuracaoicmsst_dao.h"

#include "model/pagamentos/falha_escrita.h"

namespace {
const char* const kDaoApuracaoST = "TNfsaidcapuracaoicmsstDAO";
}

TNfsaidcapuracaoicmsstDAO::TNfsaidcapuracaoicmsstDAO(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("NFSAIDCAPURACAOICMSST"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("CODPEDIDO"), QStringLiteral("TIPOPEDIDO")})
{
}

std::unique_ptr<TNfsaidcapuracaoicmsst> TNfsaidcapuracaoicmsstDAO::Retornar(const QString& CodEmpresa,
                                                                            const QString& TipoPedido,
                                                                            const QString& CodPedido)
{
    return Primeiro(TCondicaoSQL(
        QStringLiteral("CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO"),
        {{QStringLiteral("CODEMPRESA"), CodEmpresa},
         {QStringLiteral("TIPOPEDIDO"), TipoPedido},
         {QStringLiteral("CODPEDIDO"), CodPedido}}));
}

bool TNfsaidcapuracaoicmsstDAO::Inserir(const TNfsaidcapuracaoicmsst& Linha)
{
    try {
        // The cast is there because InserirModelo takes a mutable model, while the update and the
        // delete pass the const row as it is.
        InserirModelo(const_cast<TNfsaidcapuracaoicmsst*>(&Linha));
        return true;
    } catch (const std::exception& e) {
        // This call raises, so no value is returned from this path.
        pagamentos::FalhaDeEscrita("inserir", kDaoApuracaoST, e);
    }
}

bool TNfsaidcapuracaoicmsstDAO::Atualizar(const TNfsaidcapuracaoicmsst& Linha)
{
    try {
        // The row count becomes the answer: 0 rows gives false without an exception.
        return AtualizarModelo(&Linha) > 0;
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("atualizar", kDaoApuracaoST, e);
    }
}

bool TNfsaidcapuracaoicmsstDAO::Excluir(const TNfsaidcapuracaoicmsst& Linha)
{
    try {
        return ExcluirModelo(&Linha) > 0;
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("apagar", kDaoApuracaoST, e);
    }
}
