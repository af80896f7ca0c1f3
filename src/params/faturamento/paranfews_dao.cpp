/*
 * Looks up and stores web-service addresses in PARANFEWS, where UFWS, TIPOWS, TIPOAMB and
 * VERSAOXML together identify an address. One function reads a single address, another reads the
 * addresses of all types at once, and the third writes one. They share no state: each builds its
 * own query on the caller's connection, and none starts or commits a transaction.
 */
#include "params/faturamento/paranfews.h"

#include "core/db/sql_query.h"

namespace paranfews {

// An empty result can mean either that no row matches or that the stored address is blank.
QString RetornaURLWebService(TCustomConnection* Conexao, const QString& UFWS, const QString& TipoWs,
                             const QString& TipoAmb, const QString& VersaoXML)
{
    TSQLQuery q(Conexao);
    // ROWS 1 without an ORDER BY: if several rows had the same four values, the database would
    // choose which one is read.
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

// Maps each TIPOWS to its address with one query, leaving only the type out of the filter. No
// match gives an empty hash.
QHash<QString, QString> URLsWebService(TCustomConnection* Conexao, const QString& UFWS, const QString& TipoAmb,
                                       const QString& VersaoXML)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT TIPOWS, URLWS FROM PARANFEWS WHERE UFWS = :PUFWS AND TIPOAMB = :PTIPOAMB "
                              "AND VERSAOXML = :PVERSAO");
    q.ParamByName(QStringLiteral("PUFWS")).SetAsString(UFWS);
    q.ParamByName(QStringLiteral("PTIPOAMB")).SetAsString(TipoAmb);
    q.ParamByName(QStringLiteral("PVERSAO")).SetAsString(VersaoXML);
    q.Open();
    QHash<QString, QString> urls;
    // Keys are trimmed, so look them up without padding. insert replaces the value of an existing
    // key, so of two rows with the same trimmed type the one read last stays.
    for (; !q.Eof(); q.Next())
        urls.insert(q.FieldByName(QStringLiteral("TIPOWS")).AsString().trimmed(),
                    q.FieldByName(QStringLiteral("URLWS")).AsString().trimmed());
    q.Close();
    return urls;
}

void GravaURLWebService(TCustomConnection* Conexao, const QString& UFWS, const QString& TipoWs, const QString& TipoAmb,
                        const QString& VersaoXML, const QString& URL)
{
    TSQLQuery q(Conexao);
    // MATCHING names the four identifying columns, so an existing row only has its URLWS replaced
    // and a new combination becomes a new row. The URL is stored as given; the reads above do the
    // trimming.
    q.SQL() << QStringLiteral("UPDATE OR INSERT INTO PARANFEWS (UFWS, TIPOWS, TIPOAMB, VERSAOXML, URLWS) "
                              "VALUES (:PUFWS, :PTIPOWS, :PTIPOAMB, :PVERSAO, :PURLWS) "
                              "MATCHING (UFWS, TIPOWS, TIPOAMB, VERSAOXML)");
    q.ParamByName(QStringLiteral("PUFWS")).SetAsString(UFWS);
    q.ParamByName(QStringLiteral("PTIPOWS")).SetAsString(TipoWs);
    q.ParamByName(QStringLiteral("PTIPOAMB")).SetAsString(TipoAmb);
    q.ParamByName(QStringLiteral("PVERSAO")).SetAsString(VersaoXML);
    q.ParamByName(QStringLiteral("PURLWS")).SetAsString(URL);
    q.ExecSQL();
}

}  // namespace paranfews
