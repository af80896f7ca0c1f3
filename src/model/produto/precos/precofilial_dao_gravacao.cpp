// The branch prices' writes for the product register's save.
#include "core/db/sql_direto.h"
#include "model/produto/precos/precofilial_dao.h"

void TPrecofilialDaoImpl::Inserir(const TPrecofilial& Preco)
{
    // The insert takes a pointer to a non-const model, hence the cast on the caller's const
    // object.
    InserirModelo(const_cast<TPrecofilial*>(&Preco));
}

int TPrecofilialDaoImpl::Excluir(const QString& CodProd, const QString& CodEmpresa)
{
    // Both codes are in the condition, so the product's prices in other branches stay.
    return db::ExecutarSql(Conexao(),
                           QStringLiteral("DELETE FROM PRECOFILIAL "
                                          "WHERE CODPROD = :PCODPROD AND CODEMPRESA = :PEMPRESA"),
                           {{QStringLiteral("PCODPROD"), CodProd}, {QStringLiteral("PEMPRESA"), CodEmpresa}});
}
