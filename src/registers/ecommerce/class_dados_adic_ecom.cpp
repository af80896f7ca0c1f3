/*
 * Checks for and removes a product's additional store data by handing the work to a DAO built for
 * the call over the shared connection.
 */
#include "registers/ecommerce/class_dados_adic_ecom.h"

#include "core/db/custom_connection.h"
#include "params/dao_parametros.h"
#include "registers/ecommerce/dadosadicecom_dao.h"

bool TClassDadosAdicEcom::Existe(const QString& CodProd)
{
    return TDadosadicecomDao(conexao_).Existe(CodProd);
}

void TClassDadosAdicEcom::Exclui(const QString& CodProd)
{
    try {
        // The three deletes are one unit: an exception from one of them leaves the lambda, and the
        // catch below passes it to FalhaDeGravacao.
        conexao_->ExecutarEmTransacao([&] {
            TDadosadicecomDao dao(conexao_);
            dao.Excluir(CodProd);
            dao.ExcluiImagens(CodProd);
            dao.ExcluiCategorias(CodProd);
        });
    } catch (const std::exception& e) {
        parametros::FalhaDeGravacao(QStringLiteral("apagar"), QStringLiteral("TDadosadicecomDao"), e);
    }
}

void TClassDadosAdicEcom::ExcluiImagens(const QString& CodProd)
{
    TDadosadicecomDao(conexao_).ExcluiImagens(CodProd);
}
