/*
 * Binds the generic DAO to CAD_COMISSAO_ESCALONADA, its model class and the caller's connection,
 * so RetornaLista needs only a condition to read ranges.
 */
#include "model/pedidos/parceiros/vendedores/comissao_escalonada_dao.h"

TComissaoEscalonadaDao::TComissaoEscalonadaDao(TSQLConnection* Conexao_)
{
    NomeTabela = QStringLiteral("CAD_COMISSAO_ESCALONADA");
    ClasseModelo = &TComissaoEscalonada::staticMetaObject;
    Conexao = Conexao_;
}

std::unique_ptr<TColComissaoEscalonada> TComissaoEscalonadaDao::RetornaLista(const TCondicaoSQL& Where)
{
    return RetornarLista<TComissaoEscalonada>(Where);
}
