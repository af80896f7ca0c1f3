/*
 * Sets the generic DAO to CONFIGBALANCA and its model, then finds a branch's row by handing
 * Retornar the condition that parametros::DaFilial builds.
 */
#include "params/pdv/configbalanca.h"

#include "params/dao_parametros.h"

TConfigBalancaDAO::TConfigBalancaDAO(TSQLConnection* Conexao)
{
    NomeTabela = QStringLiteral("CONFIGBALANCA");
    ClasseModelo = &TConfigBalanca::staticMetaObject;
    this->Conexao = Conexao;
}

std::unique_ptr<TConfigBalanca> TConfigBalancaDAO::BuscaPorEmpresa(const QString& Codempresa)
{
    if (Codempresa.trimmed().isEmpty())
        return nullptr;
    return Retornar<TConfigBalanca>(parametros::DaFilial(Codempresa));
}
