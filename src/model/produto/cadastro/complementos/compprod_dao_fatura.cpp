// The reads and writes of the product's branch rows that the issuing form
// asks for.
#include "core/db/sql_connection.h"
#include "model/produto/cadastro/complementos/compprod_dao.h"

#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

// The filter leaves the grade out, so a product with several grades in the branch answers with the
// first row the database delivers. An absent row or a NULL cost converts to 0, which the caller
// cannot tell from a stored cost of 0.
double TCompprodDaoImpl::PrecoCustoDaFilial(const QString& CodProd, const QString& CodEmpresa)
{
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT PRECOCUSTO FROM COMPPROD WHERE CODPROD = :PCODPROD AND CODEMPRESA = "
                                            ":PCODEMP"),
                             {{QStringLiteral("PCODPROD"), CodProd}, {QStringLiteral("PCODEMP"), CodEmpresa}})
        .toDouble();
}

void TCompprodDaoImpl::AbreCompprod(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodProd, const QString& CodGrade)
{
    // Close comes before the text is replaced, and the parameters are filled only once the new
    // text defines them. The statement runs on the connection Query itself carries, not on
    // conexao_, and the result stays open for the caller to read.
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT * FROM COMPPROD WHERE CODEMPRESA = :E AND CODPROD = :P AND CODGRADE = :G");
    Query.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    Query.ParamByName(QStringLiteral("P")).SetAsString(CodProd);
    Query.ParamByName(QStringLiteral("G")).SetAsString(CodGrade);
    Query.Open();
}

namespace {

// A column name cannot be bound as a parameter, so it is spliced into the statement text; only
// these two literals can come out of here.
QString colunaSaldoConsignacao(TCompprodDaoImpl::SaldoConsignacao Saldo)
{
    return Saldo == TCompprodDaoImpl::SaldoConsignacao::Consignado ? QStringLiteral("ESTOQUECONSIG")
                                                                   : QStringLiteral("ESTOQUEEMCONSIG");
}

}  // namespace

int TCompprodDaoImpl::SomaSaldoConsignacao(SaldoConsignacao Saldo, const QString& CodEmpresa, const QString& CodProd,
                                           const QString& CodGrade, double Quantidade)
{
    // The marker %1 stands twice and both are replaced by the same column. Without COALESCE a NULL
    // balance would stay NULL after the sum: NULL plus 5 gives 5 here, and a negative Quantidade
    // lowers the balance, 5 with -2 giving 3. A result of 0 means no such row exists, the case
    // InsereSaldoConsignacao serves.
    return db::ExecutarSql(conexao_,
                           QStringLiteral("UPDATE COMPPROD SET %1 = COALESCE(%1, 0) + :Q WHERE CODEMPRESA = :E AND "
                                          "CODPROD = :P AND CODGRADE = :G")
                               .arg(colunaSaldoConsignacao(Saldo)),
                           {{QStringLiteral("E"), CodEmpresa},
                            {QStringLiteral("P"), CodProd},
                            {QStringLiteral("G"), CodGrade},
                            {QStringLiteral("Q"), Quantidade}});
}

void TCompprodDaoImpl::InsereSaldoConsignacao(SaldoConsignacao Saldo, const QString& CodEmpresa,
                                              const QString& CodProd, const QString& CodGrade, double Quantidade)
{
    // Both balance columns are named in the INSERT, so the one not asked for starts at 0 rather
    // than NULL. Consignado with 5 stores ESTOQUECONSIG 5 and ESTOQUEEMCONSIG 0.
    const SaldoConsignacao outro =
        Saldo == SaldoConsignacao::Consignado ? SaldoConsignacao::EmConsignacao : SaldoConsignacao::Consignado;
    db::ExecutarSql(conexao_,
                    QStringLiteral("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, %1, %2, QUANTBLOQUEADA, "
                                   "PRECOMEDIO) VALUES (:E, :P, :G, :Q, 0, 0, 0)")
                        .arg(colunaSaldoConsignacao(Saldo), colunaSaldoConsignacao(outro)),
                    {{QStringLiteral("E"), CodEmpresa},
                     {QStringLiteral("P"), CodProd},
                     {QStringLiteral("G"), CodGrade},
                     {QStringLiteral("Q"), Quantidade}});
}

void TCompprodDaoImpl::GravaCustoCalculado(const QString& CodEmpresa, const QString& CodProd,
                                           const QString& CodGrade, double PrecoCusto, const QDateTime& DataCusto)
{
    // On an existing row only the cost and its date change; a new row gets just these five
    // columns, the rest taking the table's defaults. DataCusto is stored as passed, not replaced
    // by today.
    db::ExecutarSql(conexao_,
                    QStringLiteral("UPDATE OR INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, PRECOCUSTO, "
                                   "DATACUSTOCALC) VALUES (:CODEMPRESA, :CODPROD, :CODGRADE, :PRECOCUSTO, "
                                   ":DATACUSTOCALC) MATCHING (CODEMPRESA, CODPROD, CODGRADE)"),
                    {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                     {QStringLiteral("CODPROD"), CodProd},
                     {QStringLiteral("CODGRADE"), CodGrade},
                     {QStringLiteral("PRECOCUSTO"), PrecoCusto},
                     {QStringLiteral("DATACUSTOCALC"), DataCusto}});
}
