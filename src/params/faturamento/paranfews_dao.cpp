#include "params/faturamento/paranfews.h"

#include "core/db/sql_query.h"

namespace paranfews {

QString RetornaURLWebService(TCustomConnection* Conexao, const QString& UFWS, const QString& TipoWs,
                             const QString& TipoAmb, const QString& VersaoXML)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT URLWS FROM PARANFEWS WHERE UFWS = :PUFWS AND TIPOWS = :PTIPOWS "
                              "AND TIPOAMB = :PTIPOAMB AND VERSAOXML = :PVERSAO ROWS 1");
    q.ParamByName(QStringLiteral("PUFWS")).SetAsString(UFWS);
    q.ParamByName(QStringLiteral("PTIPOWS")).SetAsString(TipoWs);
    q.ParamByName(QStringLiteral("PTIPOAMB")).SetAsString(TipoAmb);
    q.ParamByName(QStringLiteral("PVERSAO")).SetAsString(VersaoXML);
    q.Open();
    const QString url = q.Eof() ? QString() : q.FieldByName(QStringLiteral("URLWS")).AsString().trimmed();
    q.Close();
    return url;
}

}  // namespace paranfews
