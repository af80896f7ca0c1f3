#include "model/produto/precos/precofilial_dao.h"

TPrecofilialDaoImpl::TPrecofilialDaoImpl(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("PRECOFILIAL"), {QStringLiteral("CODEMPRESA"), QStringLiteral("CODPROD")})
{
}

std::unique_ptr<TPrecofilial> TPrecofilialDaoImpl::RetornaPrecofilial(const QString& CodEmpresa, const QString& CodProd)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND CODPROD = :CODPROD"),
                                 {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("CODPROD"), CodProd}}));
}
