#pragma once

#include "core/db/condicao_sql.h"
#include "core/db/dao_tabela.h"
#include "rotinas/diarios/movlog.h"

#include <QDateTime>
#include <memory>

class TCustomConnection;
class TSQLQuery;

// Writes and reads the audit journal MOVLOG on the connection given (not
// owned), inside whatever transaction is open on it.
class TMovlogDao : public db::TDaoModelo<TMovlog> {
public:
    explicit TMovlogDao(TCustomConnection* Conexao);

    // Inserts the row, each text cut to what its column keeps (the key to 50
    // characters). Raises "Ocorreu um erro ao tentar inserir os dados da
    // TMovlogDao.\rMotivo: " and the reason.
    bool Insere(const TMovlog& Log);
    // The first row matching the condition, or nullptr. Database errors
    // reach the caller unchanged.
    std::unique_ptr<TMovlog> Busca(const TCondicaoSQL& Filtro);
    // The server's moment ('NOW' as a date of dialect 1).
    QDateTime MomentoServidor();

    // The audit rows of the journal routines, each column as the caller
    // fills it (no cut). Database errors reach the caller unchanged.
    // DATA the server's timestamp; Log's date is not used.
    void InsereMomentoServidor(const TMovlog& Log);
    // DATA Log's date.
    void InsereComData(const TMovlog& Log);
    // DATA the server's timestamp and an empty remark; Log's date and
    // remark are not used.
    void InsereSemObservacao(const TMovlog& Log);
    // As InsereComData, in the caller's query: its statement is closed and
    // replaced by the insert, so a query that writes row after row keeps
    // the insert prepared.
    static void InsereNaConsulta(TSQLQuery& Consulta, const TMovlog& Log);

private:
    static QString textoInsercaoComData();
};
