/*
 * Answers the initial-balance question through consultas_, and opens a query supplied by the
 * caller over the whole table.
 */
#include "sales/quickorder/saldost_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "sales/quickorder/consultas_preparadas.h"

using namespace Qt::Literals::StringLiterals;

TSaldostDao::TSaldostDao(TSQLConnection* Conexao) : consultas_(std::make_unique<TConsultasPreparadas>(Conexao)) {}

// Defined here, where TConsultasPreparadas is a complete type, as the unique_ptr needs to delete
// it.
TSaldostDao::~TSaldostDao() = default;

bool TSaldostDao::TemSaldoInicial(const QString& CodEmpresa)
{
    return !consultas_
                ->Valor(u"SELECT 1 FROM SALDOST WHERE CODEMPRESA = :E AND SALDOINICIAL = 'S'"_s, {{u"E"_s, CodEmpresa}})
                .isNull();
}

void TSaldostDao::AbreSaldos(TSQLQuery& Saldos)
{
    Saldos.SQL() << u"SELECT * FROM SALDOST"_s;
    Saldos.Open();
}
