// The reads of the SAT coupons that the issuing form asks for.
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "model/fiscal/pdv/cfesat_dao.h"

#include "core/db/sql_direto.h"

bool TCfesatcDao::ExisteCupomInterno(const QString& NumCupomInterno, const QString& CodEmpresa)
{
    return db::ExisteLinha(Conexao(),
                           QStringLiteral("SELECT NUMCUPOMINTERNO FROM CFESATC WHERE NUMCUPOMINTERNO = :PNUMCUPOM AND "
                                          "CODEMPRESA = :PCODEMPRESA"),
                           {{QStringLiteral("PNUMCUPOM"), NumCupomInterno}, {QStringLiteral("PCODEMPRESA"), CodEmpresa}});
}

bool TCfesatcDao::LeCupomSat(const QString& CodEmpresa, const QString& NumCupomInterno, QString& NumCupomSat,
                             QString& NumeroSerie)
{
    TSQLQuery sat(Conexao());
    sat.SQL() << QStringLiteral("SELECT NUMCUPOMSAT, NUMEROSERIE FROM CFESATC WHERE CODEMPRESA = :CODEMPRESA "
                                "AND NUMCUPOMINTERNO = :NUMCUPOMINTERNO");
    sat.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    sat.ParamByName(QStringLiteral("NUMCUPOMINTERNO")).SetAsString(NumCupomInterno);
    sat.Open();
    if (sat.Eof())
        return false;
    NumCupomSat = sat.FieldByName(QStringLiteral("NUMCUPOMSAT")).AsString();
    NumeroSerie = sat.FieldByName(QStringLiteral("NUMEROSERIE")).AsString();
    return true;
}
