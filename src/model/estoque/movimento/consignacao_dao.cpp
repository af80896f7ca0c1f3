/*
 * Stores consignments, one CONSIGNACAO row for an agent's product and grade on a document, and
 * finds them again by document or by agent. A new row takes two calls: ProximoId for the number,
 * then Insere with it. That number is the key by which AtualizaSituacao and Exclui later reach the
 * row, and the searches give it back to callers who know only the agent or document. The methods
 * begin and end no transaction themselves, so callers who need several steps to hold together must
 * arrange that on the connection.
 */
#include "model/estoque/movimento/consignacao_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

int TConsignacaoDao::ProximoId()
{
    // GEN_ID advances the generator by 1 and returns the new value; RDB$DATABASE holds a single
    // row, so this happens once per call. Firebird generators stand outside transactions: a
    // rollback does not give the number back, so gaps are normal and two sessions never draw the
    // same one.
    return db::PrimeiroValor(conexao_, QStringLiteral("SELECT GEN_ID(GEN_IDCONSIGNACAO, 1) FROM RDB$DATABASE")).toInt();
}

// The id must come from the caller, as nothing is generated here, and the state is written just as
// passed.
void TConsignacaoDao::Insere(int IdConsignacao, const QString& CodEmpresa, const QString& TipoAgente,
                             const QString& CodigoAgente, const QString& CodProd, const QString& CodGrade,
                             const QString& Documento, double Quantidade, const QString& Situacao)
{
    db::ExecutarSql(conexao_,
                    QStringLiteral("INSERT INTO CONSIGNACAO (IDCONSIGNACAO, CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, CODPROD, "
                                   "CODGRADE, DOCUMENTO, QUANTIDADE, SITUACAO) VALUES (:I, :E, :T, :A, :P, :G, :D, :Q, :S)"),
                    {{QStringLiteral("I"), IdConsignacao},
                     {QStringLiteral("E"), CodEmpresa},
                     {QStringLiteral("T"), TipoAgente},
                     {QStringLiteral("A"), CodigoAgente},
                     {QStringLiteral("P"), CodProd},
                     {QStringLiteral("G"), CodGrade},
                     {QStringLiteral("D"), Documento},
                     {QStringLiteral("Q"), Quantidade},
                     {QStringLiteral("S"), Situacao}});
}

// An id that matches no row changes nothing, and the caller gets no count to tell.
void TConsignacaoDao::AtualizaSituacao(int IdConsignacao, const QString& Situacao)
{
    db::ExecutarSql(conexao_, QStringLiteral("UPDATE CONSIGNACAO SET SITUACAO = :S WHERE IDCONSIGNACAO = :I"),
                    {{QStringLiteral("S"), Situacao}, {QStringLiteral("I"), IdConsignacao}});
}

// The value goes back as a QVariant, not forced to int, so a missing id need not be confused with
// 0. Without an ORDER BY, several matching rows leave the choice to the server.
QVariant TConsignacaoDao::IdDoDocumento(const QString& CodEmpresa, const QString& TipoAgente,
                                        const QString& CodigoAgente, const QString& Documento,
                                        const QString& CodProd, const QString& CodGrade)
{
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT IDCONSIGNACAO FROM CONSIGNACAO WHERE CODEMPRESA = :E AND TIPOAGENTE = :T "
                                            "AND CODIGOAGENTE = :A AND DOCUMENTO = :D AND CODPROD = :P AND CODGRADE = :G"),
                             {{QStringLiteral("E"), CodEmpresa},
                              {QStringLiteral("T"), TipoAgente},
                              {QStringLiteral("A"), CodigoAgente},
                              {QStringLiteral("D"), Documento},
                              {QStringLiteral("P"), CodProd},
                              {QStringLiteral("G"), CodGrade}});
}

// Rows come in ascending id, which for ids drawn from ProximoId is the order they were numbered
// in.
QList<QPair<int, QString>> TConsignacaoDao::ConsignacoesDoAgente(const QString& CodEmpresa, const QString& TipoAgente,
                                                                 const QString& CodigoAgente, const QString& CodProd,
                                                                 const QString& CodGrade, bool SoEmAberto)
{
    TSQLQuery q(conexao_);
    // Only fixed text fills %1, and its leading space keeps it apart from :G. The extra condition
    // drops state '2' and also rows whose SITUACAO is NULL, because a comparison with NULL is not
    // true in SQL.
    q.SQL() << QStringLiteral("SELECT IDCONSIGNACAO, DOCUMENTO FROM CONSIGNACAO WHERE CODEMPRESA = :E "
                              "AND TIPOAGENTE = :T AND CODIGOAGENTE = :A AND CODPROD = :P AND CODGRADE = :G%1 "
                              "ORDER BY IDCONSIGNACAO")
                   .arg(SoEmAberto ? QStringLiteral(" AND SITUACAO <> '2'") : QString());
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("T")).SetAsString(TipoAgente);
    q.ParamByName(QStringLiteral("A")).SetAsString(CodigoAgente);
    q.ParamByName(QStringLiteral("P")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("G")).SetAsString(CodGrade);
    QList<QPair<int, QString>> consignacoes;
    for (q.Open(); !q.Eof(); q.Next())
        consignacoes.append({q.FieldByName(QStringLiteral("IDCONSIGNACAO")).AsInteger(),
                             q.FieldByName(QStringLiteral("DOCUMENTO")).AsString()});
    return consignacoes;
}

// The invoice entry form's item rules (invoicing/entryform/items).
QList<QPair<int, QString>> TConsignacaoDao::ConsignacoesDoAgenteNoDocumento(
    const QString& CodEmpresa, const QString& TipoAgente, const QString& CodigoAgente, const QString& CodProd,
    const QString& CodGrade, const std::optional<QString>& Documento)
{
    // Unlike ConsignacoesDoAgente, this search ignores the state and promises no row order. The
    // document filter depends on whether the optional holds a value, not on its content: an empty
    // string still filters, while nullopt takes in all the agent's documents.
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT IDCONSIGNACAO, DOCUMENTO FROM CONSIGNACAO WHERE CODEMPRESA = :E AND "
                              "TIPOAGENTE = :T AND CODIGOAGENTE = :A AND CODPROD = :P AND CODGRADE = :G%1")
                   .arg(Documento ? QStringLiteral(" AND DOCUMENTO = :D") : QString());
    q.ParamByName(QStringLiteral("E")).Value = QVariant(CodEmpresa);
    q.ParamByName(QStringLiteral("T")).Value = QVariant(TipoAgente);
    q.ParamByName(QStringLiteral("A")).Value = QVariant(CodigoAgente);
    q.ParamByName(QStringLiteral("P")).Value = QVariant(CodProd);
    q.ParamByName(QStringLiteral("G")).Value = QVariant(CodGrade);
    // The :D parameter is in the text only when a document was given, so this test must stay in
    // step with the one that built the SQL.
    if (Documento)
        q.ParamByName(QStringLiteral("D")).Value = QVariant(*Documento);
    QList<QPair<int, QString>> consignacoes;
    for (q.Open(); !q.Eof(); q.Next())
        consignacoes.append({q.FieldByName(QStringLiteral("IDCONSIGNACAO")).Value().toInt(),
                             q.FieldByName(QStringLiteral("DOCUMENTO")).Value().toString()});
    q.Close();
    return consignacoes;
}

// Deletes by id alone, without looking at the state; an unknown id removes nothing.
void TConsignacaoDao::Exclui(int IdConsignacao)
{
    db::ExecutarSql(conexao_, QStringLiteral("DELETE FROM CONSIGNACAO WHERE IDCONSIGNACAO = :I"),
                    {{QStringLiteral("I"), IdConsignacao}});
}
