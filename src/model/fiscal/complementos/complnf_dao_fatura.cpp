// The reads and writes of the invoice complements and carriers that the issuing form asks for.
#include "core/db/sql_connection.h"
#include "model/fiscal/complementos/complnf_dao.h"

#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

// Runs on the connection of the caller's Query, not on the DAO's own, and leaves it open for the
// caller to read and close. An invoice without a complement gives an open but empty result.
void TComplnfDao::AbreComplemento(TSQLQuery& Query, const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    Query.Close();
    // The operator below appends to the text, so whatever statement the caller had there must go
    // first.
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT * FROM COMPLNF WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S");
    Query.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    Query.ParamByName(QStringLiteral("N")).SetAsString(NumNf);
    Query.ParamByName(QStringLiteral("S")).SetAsString(Serie);
    Query.Open();
}

// Works as AbreComplemento does, on the carrier table: the caller's Query loses its former text
// and result and comes back open.
void TTranspnfDao::AbreTransporte(TSQLQuery& Query, const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT * FROM TRANSPNF WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S");
    Query.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    Query.ParamByName(QStringLiteral("N")).SetAsString(NumNf);
    Query.ParamByName(QStringLiteral("S")).SetAsString(Serie);
    Query.Open();
}

// TTranspnfDao treats branch, number and series as the key of this table, so replacing an
// invoice's carrier means calling this before InsereTransporte.
void TTranspnfDao::ExcluiDaNota(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    TSQLQuery d(Conexao());
    d.SQL() << QStringLiteral("DELETE FROM TRANSPNF WHERE CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND SERIE = :SERIE");
    d.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    d.ParamByName(QStringLiteral("NUMNF")).SetAsString(NumNf);
    d.ParamByName(QStringLiteral("SERIE")).SetAsString(Serie);
    d.ExecSQL();
}

// A plain INSERT that does not look for an existing row, unlike Gravar, which updates it. Every
// field of Transporte has its column here, so a field added to the struct needs a column, a
// placeholder and a binding.
void TTranspnfDao::InsereTransporte(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                                    const TTransporteNota& Transporte)
{
    TSQLQuery i(Conexao());
    i.SQL() << QStringLiteral(
        "INSERT INTO TRANSPNF (CODEMPRESA, NUMNF, SERIE, CODTRANSP, QTDVOLUMES, PESOBRUTO, PESOLIQ, ESPECIE, "
        "MARCAVOLUME, NUMERACAOVOLUME, NUMEROLACRE, PLACA, UFPLACA, RNTC) VALUES (:CODEMPRESA, :NUMNF, :SERIE, "
        ":CODTRANSP, :QTDVOLUMES, :PESOBRUTO, :PESOLIQ, :ESPECIE, :MARCAVOLUME, :NUMERACAOVOLUME, :NUMEROLACRE, "
        ":PLACA, :UFPLACA, :RNTC)");
    i.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    i.ParamByName(QStringLiteral("NUMNF")).SetAsString(NumNf);
    i.ParamByName(QStringLiteral("SERIE")).SetAsString(Serie);
    i.ParamByName(QStringLiteral("CODTRANSP")).SetAsString(Transporte.CodTransp);
    // The three quantities start at 0 in the struct, so those the caller leaves alone are stored
    // as 0 and not as NULL.
    i.ParamByName(QStringLiteral("QTDVOLUMES")).SetAsFloat(Transporte.QtdVolumes);
    i.ParamByName(QStringLiteral("PESOBRUTO")).SetAsFloat(Transporte.PesoBruto);
    i.ParamByName(QStringLiteral("PESOLIQ")).SetAsFloat(Transporte.PesoLiq);
    i.ParamByName(QStringLiteral("ESPECIE")).SetAsString(Transporte.Especie);
    i.ParamByName(QStringLiteral("MARCAVOLUME")).SetAsString(Transporte.MarcaVolume);
    i.ParamByName(QStringLiteral("NUMERACAOVOLUME")).SetAsString(Transporte.NumeracaoVolume);
    i.ParamByName(QStringLiteral("NUMEROLACRE")).SetAsString(Transporte.NumeroLacre);
    i.ParamByName(QStringLiteral("PLACA")).SetAsString(Transporte.Placa);
    i.ParamByName(QStringLiteral("UFPLACA")).SetAsString(Transporte.UfPlaca);
    i.ParamByName(QStringLiteral("RNTC")).SetAsString(Transporte.Rntc);
    i.ExecSQL();
}

// Only updates, so the COMPLNF row must have been inserted before. If the invoice has none, for
// instance because its recipient needed no complement, no row changes and the XML is not kept. The
// method returns nothing to show this, but ExisteComplnf can tell beforehand.
void TComplnfDao::GravaXmlNaoAssinado(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                                      const QString& Xml)
{
    db::ExecutarSql(Conexao(),
                    QStringLiteral("UPDATE COMPLNF SET XMLNAOASSINADO = :X WHERE NUMNF = :N AND SERIE = :S "
                                   "AND CODEMPRESA = :E"),
                    {{QStringLiteral("X"), Xml},
                     {QStringLiteral("N"), NumNf},
                     {QStringLiteral("S"), Serie},
                     {QStringLiteral("E"), CodEmpresa}});
}
