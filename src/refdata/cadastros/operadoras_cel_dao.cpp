/*
 * Maps operators to OPERADORASCEL through the generic model methods of the base, keyed by
 * CODOPCEL, and adds one direct query on CLIENTE. Exclui does not consult UsadaEmClientes; a
 * caller that wants that check makes it first.
 */
#include "refdata/cadastros/operadoras_cel_dao.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"

TOperadorasCelDao::TOperadorasCelDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("OPERADORASCEL"), {QStringLiteral("CODOPCEL")})
{
}

std::unique_ptr<TColOperadorascel> TOperadorasCelDao::Lista()
{
    auto lista = std::make_unique<TColOperadorascel>();
    Acrescentar(*lista, TCondicaoSQL(), QStringLiteral("CODOPCEL"));
    return lista;
}

void TOperadorasCelDao::Inclui(const TOperadorascel& Operadora)
{
    InserirModelo(const_cast<TOperadorascel*>(&Operadora));
}

void TOperadorasCelDao::Altera(const TOperadorascel& Operadora)
{
    AtualizarModelo(&Operadora);
}

void TOperadorasCelDao::Exclui(const QString& CodOpCel)
{
    // Only the key is filled, the one column the constructor names as key.
    TOperadorascel chave;
    chave.SetCodopcel(CodOpCel);
    ExcluirModelo(&chave);
}

bool TOperadorasCelDao::UsadaEmClientes(const QString& CodOpCel)
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT COUNT(*) AS QTDE FROM CLIENTE WHERE CODOPCEL = :CODOPCEL"),
                            TCondicaoSQL(QString(), {{QStringLiteral("CODOPCEL"), CodOpCel}}));
    // COUNT gives one row even when no customer matches, so QTDE can be read without testing for
    // an empty result.
    q.Open();
    const bool usada = q.FieldByName(QStringLiteral("QTDE")).AsInteger() > 0;
    q.Close();
    return usada;
}
