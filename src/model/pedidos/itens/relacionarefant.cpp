/*
 * Binds the generic DAO to its table and to the metaobject of TRelacionarefant in the constructor,
 * so the lookup by old reference needs to supply only a condition with its bound value.
 */
#include "model/pedidos/itens/relacionarefant.h"

TRelacionarefantDao::TRelacionarefantDao(TSQLConnection* Conexao_)
{
    NomeTabela = QStringLiteral("RELACIONAREFANT");
    ClasseModelo = &TRelacionarefant::staticMetaObject;
    Conexao = Conexao_;
}

std::unique_ptr<TRelacionarefant> TRelacionarefantDao::RetornaPorReferenciaAntiga(const QString& ReferenciaAntiga)
{
    return Retornar<TRelacionarefant>(TCondicaoSQL(QStringLiteral("REFERENCIAANTIGA = :REFERENCIAANTIGA"),
                                                   {{QStringLiteral("REFERENCIAANTIGA"), ReferenciaAntiga}}));
}
