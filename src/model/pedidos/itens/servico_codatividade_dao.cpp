// The writes of TServico_codatividadeDao.
#include "core/db/sql_query.h"
#include "model/pedidos/itens/servico_codatividade.h"

void TServico_codatividadeDao::GravaCodigoAtividade(const QString& Codprod, const QString& Codmunicipio,
                                                    const QString& Codigoatividade, const QString& Codigolistaservico)
{
    TSQLQuery q(Conexao());
    // MATCHING makes the product and city pair decide the write: a row with both values gets its
    // activity and list item replaced, otherwise a row is inserted. Saving the same pair twice
    // therefore leaves the second activity in place, with no lookup needed beforehand.
    q.SQL() << QStringLiteral("UPDATE OR INSERT INTO SERVICO_CODATIVIDADE (CODPROD, CODMUNICIPIO, CODIGOATIVIDADE, "
                              "CODIGOLISTASERVICO) VALUES (:COD, :MUN, :ATIV, :LISTA) MATCHING (CODPROD, "
                              "CODMUNICIPIO)");
    q.ParamByName(QStringLiteral("COD")).SetAsString(Codprod);
    q.ParamByName(QStringLiteral("MUN")).SetAsString(Codmunicipio);
    q.ParamByName(QStringLiteral("ATIV")).SetAsString(Codigoatividade);
    q.ParamByName(QStringLiteral("LISTA")).SetAsString(Codigolistaservico);
    q.ExecSQL();
}
