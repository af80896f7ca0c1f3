/*
 * Reads CSOSN_CFOP links through the mapped base class, one by its pair of columns or many by the
 * caller's condition.
 */
#include "model/impostos/codigos/situacoes/csosn_cfop_dao.h"

TCsosn_cfopDAO::TCsosn_cfopDAO(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("CSOSN_CFOP"), {QStringLiteral("CSOSN"), QStringLiteral("CFOP")})
{
}

std::unique_ptr<TCsosn_cfop> TCsosn_cfopDAO::Retornar(const QString& CSOSN, const QString& CFOP)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CSOSN = :CSOSN and CFOP = :CFOP"),
                                 {{QStringLiteral("CSOSN"), CSOSN}, {QStringLiteral("CFOP"), CFOP}}));
}

std::unique_ptr<TColCsosn_cfop> TCsosn_cfopDAO::RetornarLista(const TCondicaoSQL& Condicao)
{
    // The callers' conditions either carry their own WHERE or start right
    // after it.
    auto lista = std::make_unique<TColCsosn_cfop>(true);
    // The condition is passed twice, first to complete the statement's text and then to supply its
    // bound values. A count of 0 drops the new list, so callers must test for nullptr.
    if (Acrescentar(*lista, Consulta(ComCondicao(QStringLiteral("SELECT CSOSN_CFOP.CSOSN, CSOSN_CFOP.CFOP FROM CSOSN_CFOP"),
                                                 Condicao),
                                     Condicao))
        == 0)
        return nullptr;
    return lista;
}
