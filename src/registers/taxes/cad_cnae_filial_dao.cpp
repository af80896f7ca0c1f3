/*
 * Keeps the rows that tie a CNAE code to a branch, each found by the pair of code and branch.
 * Every method builds its own query on the shared connection and binds its values as parameters.
 * The reads pass each row through linhaAtual, so they give trimmed fields and a filled principal
 * flag, while the writes catch what the query throws and hand it to falha. No transaction is
 * opened here, so grouping several writes is up to the caller.
 */
#include "registers/taxes/cad_cnae_filial_dao.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"

namespace {

// The trailing space matters: the callers append their WHERE clause straight after it. linhaAtual
// reads these three columns by name, so dropping one here breaks it.
const QString kColunas = QStringLiteral("SELECT CODIGOCNAE, CODEMPRESA, CNAEPRINCIPAL FROM CNAEPORFILIAL ");

TCadCNAEFilial linhaAtual(TSQLQuery& Q)
{
    TCadCNAEFilial l;
    l.CodigoCNAE = Q.FieldByName(QStringLiteral("CODIGOCNAE")).AsString().trimmed();
    l.CodEmpresa = Q.FieldByName(QStringLiteral("CODEMPRESA")).AsString().trimmed();
    l.CNAEPrincipal = Q.FieldByName(QStringLiteral("CNAEPRINCIPAL")).AsString().trimmed();
    // A flag that is blank after trimming counts as not principal, so the caller gets "0" rather
    // than an empty text.
    if (l.CNAEPrincipal.isEmpty())
        l.CNAEPrincipal = QStringLiteral("0");
    return l;
}

// Expects the query's text and parameters to be set already; opens it and converts the first row,
// ignoring further ones.
std::unique_ptr<TCadCNAEFilial> primeira(TSQLQuery& Q)
{
    Q.Open();
    if (Q.IsEmpty())
        return nullptr;
    return std::make_unique<TCadCNAEFilial>(linhaAtual(Q));
}

}  // namespace

void TCadCNAEFilialDAO::falha(const QString& Operacao, const std::exception& Erro)
{
    // Operacao is an infinitive that completes the sentence, as in "tentar inserir os dados". Both
    // texts go in through one arg call, so a "%1" inside the database's message is left as it is.
    throw Exception(QStringLiteral("Ocorreu um erro ao tentar %1 os dados da TCadCNAEFilialDAO.\rMotivo: %2")
                        .arg(Operacao, MensagemDe(Erro)));
}

std::unique_ptr<TColCadCNAEFilial> TCadCNAEFilialDAO::RetornarLista(const QString& CodEmpresa)
{
    TSQLQuery q(conexao_);
    q.SQL() << kColunas + QStringLiteral("WHERE CODEMPRESA = :PEmpresa ORDER BY CODIGOCNAE");
    q.ParamByName(QStringLiteral("PEmpresa")).SetAsString(CodEmpresa);
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto lista = std::make_unique<TColCadCNAEFilial>();
    for (; !q.Eof(); q.Next())
        lista->append(linhaAtual(q));
    return lista;
}

std::unique_ptr<TCadCNAEFilial> TCadCNAEFilialDAO::Localizar(const QString& Codigo, const QString& CodEmpresa)
{
    TSQLQuery q(conexao_);
    q.SQL() << kColunas + QStringLiteral("WHERE CODIGOCNAE = :CNAE AND CODEMPRESA = :EMPRESA");
    q.ParamByName(QStringLiteral("CNAE")).SetAsString(Codigo);
    q.ParamByName(QStringLiteral("EMPRESA")).SetAsString(CodEmpresa);
    return primeira(q);
}

std::unique_ptr<TCadCNAEFilial> TCadCNAEFilialDAO::RetornarEmUso(const QString& Codigo, const QString& CodEmpresa)
{
    TSQLQuery q(conexao_);
    // EXISTS keeps the answer to the branch's own row however many orders or invoices carry the
    // code; a join would repeat it. Each subquery also compares the branch, so use by another
    // branch does not count.
    q.SQL() << QStringLiteral(
        "SELECT C.CODIGOCNAE, C.CODEMPRESA, C.CNAEPRINCIPAL FROM CNAEPORFILIAL C "
        "WHERE C.CODIGOCNAE = :CODIGO AND C.CODEMPRESA = :EMPRESA AND ("
        "EXISTS (SELECT 1 FROM PEDIDOI I WHERE I.CODEMPRESA = C.CODEMPRESA AND I.CODCNAE = C.CODIGOCNAE) OR "
        "EXISTS (SELECT 1 FROM PEDIDOC P WHERE P.CODEMPRESA = C.CODEMPRESA AND P.CODCNAE = C.CODIGOCNAE) OR "
        "EXISTS (SELECT 1 FROM NFSAIDC N WHERE N.CODEMPRESA = C.CODEMPRESA AND N.CODCNAE = C.CODIGOCNAE))");
    q.ParamByName(QStringLiteral("CODIGO")).SetAsString(Codigo);
    q.ParamByName(QStringLiteral("EMPRESA")).SetAsString(CodEmpresa);
    return primeira(q);
}

// Stores the three fields as given: the trimming and the "0" default apply only on reading.
bool TCadCNAEFilialDAO::Inserir(const TCadCNAEFilial& Linha)
{
    try {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral("INSERT INTO CNAEPORFILIAL (CODIGOCNAE, CODEMPRESA, CNAEPRINCIPAL) "
                                  "VALUES (:CODCNAE, :EMPRESA, :CNAEPRINCIPAL)");
        q.ParamByName(QStringLiteral("CODCNAE")).SetAsString(Linha.CodigoCNAE);
        q.ParamByName(QStringLiteral("EMPRESA")).SetAsString(Linha.CodEmpresa);
        q.ParamByName(QStringLiteral("CNAEPRINCIPAL")).SetAsString(Linha.CNAEPrincipal);
        q.ExecSQL();
    } catch (const std::exception& e) {
        falha(QStringLiteral("inserir"), e);
    }
    // Reached only when the statement ran, since falha never returns.
    return true;
}

bool TCadCNAEFilialDAO::Atualizar(const TCadCNAEFilial& Linha)
{
    try {
        TSQLQuery q(conexao_);
        // The flag changes on this row alone, so moving the principal mark to another code takes
        // one call for each of the two rows.
        q.SQL() << QStringLiteral("UPDATE CNAEPORFILIAL SET CNAEPRINCIPAL = :CNAEPRINCIPAL "
                                  "WHERE CODIGOCNAE = :CODIGO AND CODEMPRESA = :EMPRESA");
        q.ParamByName(QStringLiteral("CNAEPRINCIPAL")).SetAsString(Linha.CNAEPrincipal);
        q.ParamByName(QStringLiteral("CODIGO")).SetAsString(Linha.CodigoCNAE);
        q.ParamByName(QStringLiteral("EMPRESA")).SetAsString(Linha.CodEmpresa);
        q.ExecSQL();
    } catch (const std::exception& e) {
        falha(QStringLiteral("atualizar"), e);
    }
    return true;
}

// Does not look for orders or invoices that carry the code; RetornarEmUso answers that beforehand.
bool TCadCNAEFilialDAO::Excluir(const QString& Codigo, const QString& CodEmpresa)
{
    try {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral("DELETE FROM CNAEPORFILIAL WHERE CODIGOCNAE = :CODIGO AND CODEMPRESA = :EMPRESA");
        q.ParamByName(QStringLiteral("CODIGO")).SetAsString(Codigo);
        q.ParamByName(QStringLiteral("EMPRESA")).SetAsString(CodEmpresa);
        q.ExecSQL();
    } catch (const std::exception& e) {
        falha(QStringLiteral("apagar"), e);
    }
    return true;
}
