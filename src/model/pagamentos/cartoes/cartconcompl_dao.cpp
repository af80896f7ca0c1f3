/*
 * Reads the contract rates of one CARTCON code, branch by branch, into a list handed over to the
 * caller.
 */
#include "model/pagamentos/cartoes/cartconcompl_dao.h"

TCartconcomplDao::TCartconcomplDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("CARTCONCOMPL"), {QStringLiteral("CODIGO"), QStringLiteral("CODEMPRESA")})
{
}

std::unique_ptr<TColCartconcompl> TCartconcomplDao::RetornarLista(const QString& Codigo)
{
    auto lista = std::make_unique<TColCartconcompl>();
    Acrescentar(*lista, Consulta(QStringLiteral("SELECT CODIGO, CODEMPRESA, TXCONTRATO FROM CARTCONCOMPL "
                                                "WHERE CODIGO = :CODIGO"),
                                 TCondicaoSQL({}, {{QStringLiteral("CODIGO"), Codigo}})));
    // TCartconDao::RetornarComplementos relies on this nullptr and replaces it with an empty list.
    if (lista->Count() == 0)
        return nullptr;
    return lista;
}
