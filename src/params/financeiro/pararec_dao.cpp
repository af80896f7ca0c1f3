#include "params/financeiro/pararec.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

TPararecDao::TPararecDao(TSQLConnection* Conexao)
    : TDaoParametros(Conexao, QStringLiteral("PARAREC")), conexao_(Conexao)
{
}

std::unique_ptr<TPararec> TPararecDao::Busca()
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT * FROM PARAREC"));
    q.Open();
    if (q.IsEmpty()) {
        q.Close();
        return nullptr;
    }
    auto pararec = Ler(q);
    // The card-operation columns are codes, held as the objects they name.
    const QString opLiquidacao = q.FieldByName(QStringLiteral("OPLIQOPERCARTAO")).AsString();
    const QString formaPagamento = q.FieldByName(QStringLiteral("FORPGTOOPERCARTAO")).AsString();
    const QString opAntecipacao = q.FieldByName(QStringLiteral("OPANTOPERCARTAO")).AsString().trimmed();
    q.Close();

    // The settlement type and the payment form are looked up by the code as
    // stored; the anticipation type by its code without blanks.
    TCdopercDaoImpl operacoes(conexao_);
    if (!opLiquidacao.trimmed().isEmpty())
        pararec->SetOpliqopercartao(operacoes.BuscaPorCodigo(opLiquidacao).release());
    if (!formaPagamento.trimmed().isEmpty())
        pararec->SetForpgtoopercartao(TForpgtoDao(conexao_).Busca(formaPagamento).release());
    if (!opAntecipacao.isEmpty())
        pararec->SetOpantopercartao(operacoes.BuscaPorCodigo(opAntecipacao).release());
    return pararec;
}
