#include "registers/sales/consultas_registros.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"

// Sale types

// Units

// Document types

// Routes

// Customer statuses, market segments and manufacturers

namespace {

bool algumaLinha(TCustomConnection* Conexao, const QString& Sql, const QString& Parametro, const QString& Valor)
{
    TSQLQuery q(Conexao);
    q.SQL() << Sql;
    q.ParamByName(Parametro).SetAsString(Valor);
    q.Open();
    return !q.Eof();
}

}  // namespace

bool TConsultasRegistros::StatusEmUso(const QString& CodClasCli)
{
    return algumaLinha(conexao_,
                       QStringLiteral("SELECT FIRST 1 CLIENTE.CODCLIENTE FROM CLIENTE WHERE CLIENTE.CODCLASCLI = "
                                      ":CODCLASSCLI"),
                       QStringLiteral("CODCLASSCLI"), CodClasCli);
}

bool TConsultasRegistros::SegmentoEmUso(const QString& CodSegmento)
{
    return algumaLinha(conexao_,
                       QStringLiteral("SELECT FIRST 1 CLIENTE.CODCLIENTE FROM CLIENTE WHERE CLIENTE.CODSEGMENTO = "
                                      ":CODSEG"),
                       QStringLiteral("CODSEG"), CodSegmento);
}

bool TConsultasRegistros::FabricanteEmUso(const QString& CodFabric)
{
    return algumaLinha(conexao_,
                       QStringLiteral("SELECT FIRST 1 PRODUTO.CODPROD FROM PRODUTO WHERE PRODUTO.CODFABRIC = "
                                      ":CODFABRIC"),
                       QStringLiteral("CODFABRIC"), CodFabric);
}
