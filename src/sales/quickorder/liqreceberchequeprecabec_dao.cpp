/*
 * Adds up the five payment-form amounts of one branch's liquidations in a period with a single
 * aggregate query and returns them in a struct.
 */
#include "sales/quickorder/liqreceberchequeprecabec_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

using namespace Qt::Literals::StringLiterals;

TSomasLiquidacoes TLiqreceberchequeprecabecDao::SomasDoPeriodo(const QString& CodEmpresa, const QDateTime& Inicio,
                                                               const QDateTime& Fim)
{
    TSQLQuery liq(conexao_);
    // The sums are read back by position, so their order here must match the Fields indexes below,
    // not the struct's order; BETWEEN includes both end moments.
    liq.SQL() << u"SELECT SUM(VALORCHEQUE), SUM(VALORCONVENIO), SUM(VALORDINHEIRO), SUM(VALORCREDAPROVT), "
                 "SUM(VALORCREDGERADO) FROM LIQRECEBERCHEQUEPRECABEC WHERE CODEMPRESA = :E AND DT_MOVIMENTO BETWEEN "
                 ":DI AND :DF"_s;
    liq.ParamByName(u"E"_s).SetAsString(CodEmpresa);
    liq.ParamByName(u"DI"_s).SetAsDateTime(Inicio);
    liq.ParamByName(u"DF"_s).SetAsDateTime(Fim);
    liq.Open();
    TSomasLiquidacoes s;
    s.Cheque = liq.Fields(0).AsFloat();
    s.Convenio = liq.Fields(1).AsFloat();
    s.Dinheiro = liq.Fields(2).AsFloat();
    s.CredAprovt = liq.Fields(3).AsFloat();
    s.CredGerado = liq.Fields(4).AsFloat();
    liq.Close();
    return s;
}
