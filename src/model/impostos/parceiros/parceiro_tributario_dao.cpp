/*
 * Looks up a company's partner row by CODEMPRESA, the key column given to the base DAO.
 */
#include "model/impostos/parceiros/parceiro_tributario_dao.h"

TParceiroTributarioDao::TParceiroTributarioDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("PARCEIROTRIBUTARIO"), {QStringLiteral("CODEMPRESA")})
{
}

std::unique_ptr<TParceiroTributario> TParceiroTributarioDao::RetornarPorEmpresa(const QString& CodEmpresa)
{
    auto parceiro = Primeiro(
        TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA"), {{QStringLiteral("CODEMPRESA"), CodEmpresa}}));
    // An absent row becomes a default-built object, so the result needs no null test.
    return parceiro ? std::move(parceiro) : std::make_unique<TParceiroTributario>();
}
