// The reads of the entry invoices that the issuing form asks for.
#include "core/db/sql_connection.h"
#include "model/fiscal/notas/entrada/nfentrc_dao.h"

#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

// The row is picked by internal number, supplier and branch together, each bound as text, and only
// the first row of the result is read.
bool TNfentrcDao::LeNumeroOriginal(const QString& NumeroNF, const QString& CodFornec, const QString& CodEmpresa,
                                   QString& NumeroOriginal, QDateTime& Emissao)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT NUMERONF, NUMERONFORIGINAL, DT_EMISSAO FROM NFENTRC WHERE NUMERONF = :PNUMERONF "
                              "AND CODFORNEC = :PCODFORNEC AND CODEMPRESA = :PCODEMPRESA");
    q.ParamByName(QStringLiteral("PNUMERONF")).SetAsString(NumeroNF);
    q.ParamByName(QStringLiteral("PCODFORNEC")).SetAsString(CodFornec);
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.Open();
    // The outputs are written only past this test, so without a match the caller's NumeroOriginal
    // and Emissao keep the values they had.
    if (q.Eof())
        return false;
    NumeroOriginal = q.FieldByName(QStringLiteral("NUMERONFORIGINAL")).AsString();
    Emissao = q.FieldByName(QStringLiteral("DT_EMISSAO")).AsDateTime();
    return true;
}
