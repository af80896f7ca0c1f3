// The read of the ST by state that the issuing form asks for.
#include "model/impostos/difal/st_por_uf_dao.h"

#include "core/db/sql_query.h"

// The three outputs are assigned only when a row is found; on false they keep what the caller had
// in them. Unlike Retornar, this read does not reword database errors.
bool TSTPorUFDao::LeSTSaida(const QString& UF, const QString& CodProd, double& PercBase, double& MVA,
                            double& Aliquota)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT PERCBASE, MVA, ALIQUOTA FROM STNASAIDAPORUF WHERE UF = :PUF AND CODPROD = :PCODPROD");
    q.ParamByName(QStringLiteral("PUF")).SetAsString(UF);
    q.ParamByName(QStringLiteral("PCODPROD")).SetAsString(CodProd);
    q.Open();
    if (q.IsEmpty())
        return false;
    // Reads the current row straight after Open, with no loop, since one row is expected per
    // product and state.
    PercBase = q.FieldByName(QStringLiteral("PERCBASE")).AsFloat();
    MVA = q.FieldByName(QStringLiteral("MVA")).AsFloat();
    Aliquota = q.FieldByName(QStringLiteral("ALIQUOTA")).AsFloat();
    return true;
}
