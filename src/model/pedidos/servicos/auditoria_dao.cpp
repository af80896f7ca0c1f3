/*
 * Binds the generic DAO to the AUDITORIA table and to TAuditoria's Qt metaobject, then passes
 * records to its insert.
 */
#include "model/pedidos/servicos/auditoria_dao.h"

#include "core/negocio/auditoria.h"

TAuditoriaDAO::TAuditoriaDAO(TSQLConnection* Conexao)
{
    NomeTabela = QStringLiteral("AUDITORIA");
    ClasseModelo = &TAuditoria::staticMetaObject;
    this->Conexao = Conexao;
}

bool TAuditoriaDAO::Inserir(const TAuditoria& Auditoria)
{
    return TGenericDAO::Inserir(TObjetoRtti(&Auditoria));
}
