/*
 * Finds a supplier's distributor link with a bound condition that grows when a branch is given.
 */
#include "registers/partners/distribuidor_b2b_dao.h"

TDistribuidorb2bDao::TDistribuidorb2bDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("DISTRIBUIDORB2B"), {QStringLiteral("CODIGODISTRIBUIDOR")})
{
}

std::unique_ptr<TDistribuidorb2b> TDistribuidorb2bDao::RetornaDistribuidor(const QString& CodFornec,
                                                                          const QString& CodEmpresa)
{
    TCondicaoSQL onde(QStringLiteral("CODFORNEC = :CODFORNEC"), {{QStringLiteral("CODFORNEC"), CodFornec}});
    if (!CodEmpresa.isEmpty()) {
        // Text and parameter are added together, giving CODFORNEC = :CODFORNEC AND CODEMPRESA =
        // :CODEMPRESA; one without the other would leave them unmatched.
        onde.Texto += QStringLiteral(" AND CODEMPRESA = :CODEMPRESA");
        onde.Parametros.append({QStringLiteral("CODEMPRESA"), CodEmpresa});
    }
    return Primeiro(onde);
}
