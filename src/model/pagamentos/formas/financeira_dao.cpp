/*
 * Looks up one financing company by its code and turns the row found into a new object that the
 * caller owns. The lookup opens the query, passes its current row to the mapping step, which the
 * base class carries out, and closes it.
 */
#include "model/pagamentos/formas/financeira_dao.h"

#include "core/db/sql_query.h"

TFinanceiraDaoImpl::TFinanceiraDaoImpl(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("FINANCEIRA"), {QStringLiteral("CODFINANCEIRA")})
{
}

std::unique_ptr<TFinanceira> TFinanceiraDaoImpl::RetornarFinanceira(const QString& CodFinanceira)
{
    TSQLQuery& q = Consulta(
        QStringLiteral("SELECT CODFINANCEIRA, DESCRICAO, ENDERECO, TELEFONE, VENDESEMENTRADA, CONTATO, GERACXA, "
                       "GERAREC, CODEMPRESACXA, CODEMPRESAREC, CODCLIENTE, CODPRAZO, DIASCOMPENSACAO, CONTACX, "
                       "CENTROCUSTO, CONTACXFINANC, LIMITEAJUSTEPARCELA, CARTAOPROPRIO, VERSION, COD_CONV_JAVA, "
                       "COD_FILIAL_JAVA, ID_FILIAL_JAVA FROM Financeira Where CODFINANCEIRA = :CODFINANCEIRA"),
        TCondicaoSQL({}, {{QStringLiteral("CODFINANCEIRA"), CodFinanceira}}));
    q.Open();
    // The object is built before Close, because it is read from the open query's current row.
    std::unique_ptr<TFinanceira> financeira = q.IsEmpty() ? nullptr : CriarFinanceira(q);
    q.Close();
    return financeira;
}

std::unique_ptr<TFinanceira> TFinanceiraDaoImpl::CriarFinanceira(TSQLQuery& Query)
{
    return Ler(Query);
}
