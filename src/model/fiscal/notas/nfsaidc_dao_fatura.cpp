// The reads and writes of the invoice headers that the issuing form asks for.
#include "core/db/sql_connection.h"
#include "model/fiscal/notas/nfsaidc_dao.h"

#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

QVariant TNfsaidcDao::NotaValidaDoPedido(const QString& CodEmpresa, const QString& CodPedido,
                                         const QString& TipoPedido, const QString& CodCliente)
{
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT NUMNF FROM NFSAIDC WHERE CODEMPRESA = :CodEmpresa AND CODPEDIDO = "
                                            ":CodPedido AND TIPOPEDIDO = :TipoPedido AND CODCLIENTE = :CodCliente AND "
                                            "UPPER(COALESCE(CANCELADO, 'N')) <> 'S'"),
                             {{QStringLiteral("CodEmpresa"), CodEmpresa},
                              {QStringLiteral("CodPedido"), CodPedido},
                              {QStringLiteral("TipoPedido"), TipoPedido},
                              {QStringLiteral("CodCliente"), CodCliente}});
}

bool TNfsaidcDao::LeClienteECancelamento(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                                         QString& CodCliente, QString& Cancelado)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT CODCLIENTE, CANCELADO FROM NFSAIDC WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = "
                              ":PNUMNF AND SERIE = :PSERIE");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNf);
    q.ParamByName(QStringLiteral("PSERIE")).SetAsString(Serie);
    q.Open();
    if (q.Eof())
        return false;
    CodCliente = q.FieldByName(QStringLiteral("CODCLIENTE")).AsString();
    Cancelado = q.FieldByName(QStringLiteral("CANCELADO")).AsString();
    return true;
}

QVariant TNfsaidcDao::NopDaNota(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT COALESCE(NOP, '') FROM NFSAIDC WHERE CODEMPRESA = :PCODEMPRESA AND "
                                            "NUMNF = :PNUMNF AND SERIE = :PSERIE"),
                             {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
                              {QStringLiteral("PNUMNF"), NumNf},
                              {QStringLiteral("PSERIE"), Serie}});
}

void TNfsaidcDao::AbreNota(TSQLQuery& Query, const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT * FROM NFSAIDC WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S");
    Query.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    Query.ParamByName(QStringLiteral("N")).SetAsString(NumNf);
    Query.ParamByName(QStringLiteral("S")).SetAsString(Serie);
    Query.Open();
}

int TNfsaidcDao::GravaNumeroOrdemContabil(const QString& NumOrd, const QString& CodEmpresa, const QString& NumNf,
                                          const QString& Serie)
{
    return db::ExecutarSql(conexao_,
                           QStringLiteral("UPDATE NFSAIDC SET NUMORDCTB = :NUMORD WHERE CODEMPRESA = :E AND NUMNF = :N "
                                          "AND SERIE = :S"),
                           {{QStringLiteral("NUMORD"), NumOrd},
                            {QStringLiteral("E"), CodEmpresa},
                            {QStringLiteral("N"), NumNf},
                            {QStringLiteral("S"), Serie}});
}

QList<QPair<QString, QString>> TNfsaidcDao::NotasDaOrigem(const QString& CodEmpresa, const QString& CodCliente,
                                                          const QString& NumDocOrig)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT NUMNF, SERIE FROM NFSAIDC WHERE CODEMPRESA = :CODEMPRESA AND CODCLIENTE = "
                              ":CODCLIENTE AND TIPOPEDIDO || CODPEDIDO = :NUMDOCORIG ORDER BY NUMNF");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(CodCliente);
    q.ParamByName(QStringLiteral("NUMDOCORIG")).SetAsString(NumDocOrig);
    q.Open();
    QList<QPair<QString, QString>> notas;
    for (; !q.Eof(); q.Next())
        notas.append({q.FieldByName(QStringLiteral("NUMNF")).AsString(), q.FieldByName(QStringLiteral("SERIE")).AsString()});
    return notas;
}

void TNfsaidcDao::AbreNotaDoPedidoCliente(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido,
                                          const QString& CodPedido, const QString& CodCliente)
{
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT NUMNF, CODEMPRESA, CODCLIENTE FROM NFSAIDC WHERE CODEMPRESA = :CODEMPRESA "
                                  "AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO AND CODCLIENTE = "
                                  ":CODCLIENTE AND COALESCE(CANCELADO, 'N') <> 'S'");
    Query.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    Query.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(TipoPedido);
    Query.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(CodPedido);
    Query.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(CodCliente);
    Query.Open();
}

void TNfsaidcDao::AbreNotasValidasDoPedido(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido,
                                           const QString& CodPedido)
{
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT * FROM NFSAIDC WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P "
                                  "AND (CANCELADO IS NULL OR CANCELADO <> 'S') ORDER BY NUMNF");
    Query.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    Query.ParamByName(QStringLiteral("T")).SetAsString(TipoPedido);
    Query.ParamByName(QStringLiteral("P")).SetAsString(CodPedido);
    Query.Open();
}

QStringList TNfsaidcDao::NumerosDaSerieDesde(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    TSQLQuery notas(conexao_);
    notas.SQL() << QStringLiteral("SELECT NUMNF FROM NFSAIDC WHERE NFSAIDC.CODEMPRESA = :PCODEMPRESA "
                                  "AND NFSAIDC.NUMNF >= :PNUMNF AND NFSAIDC.SERIE = :PSERIE");
    notas.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    notas.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNf);
    notas.ParamByName(QStringLiteral("PSERIE")).SetAsString(Serie);
    notas.Open();
    QStringList numeros;
    for (; !notas.Eof(); notas.Next())
        numeros << notas.FieldByName(QStringLiteral("NUMNF")).AsString();
    return numeros;
}

void TNfsaidcDao::AbreNotaDaSerie(TSQLQuery& Query, const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT * FROM NFSAIDC WHERE NFSAIDC.CODEMPRESA = :PCODEMPRESA "
                                  "AND NFSAIDC.NUMNF = :PNUMNF AND NFSAIDC.SERIE = :PSERIE");
    Query.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    Query.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNf);
    Query.ParamByName(QStringLiteral("PSERIE")).SetAsString(Serie);
    Query.Open();
}

int TNfsaidcDao::ContaNotas(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT COUNT(*) FROM NFSAIDC WHERE CODEMPRESA = :PCodEmpresa AND NUMNF = "
                                            ":PNumNF AND SERIE = :PSerie"),
                             {{QStringLiteral("PCodEmpresa"), CodEmpresa},
                              {QStringLiteral("PNumNF"), NumNf},
                              {QStringLiteral("PSerie"), Serie}})
        .toInt();
}

int TNfsaidcDao::ContaNotasSerieOuUnica(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT COUNT(*) FROM NFSAIDC WHERE CODEMPRESA = :PCodEmpresa AND NUMNF = "
                                            ":PNumNf AND (SERIE = :PSerie OR SERIE = 'U')"),
                             {{QStringLiteral("PCodEmpresa"), CodEmpresa},
                              {QStringLiteral("PNumNf"), NumNf},
                              {QStringLiteral("PSerie"), Serie}})
        .toInt();
}

bool TNfsaidcDao::LeNotaDoCupom(const QString& CodEmpresa, const QString& CodPedido, const QString& Serie,
                                QString& NumNf, QString& SerieLida)
{
    TSQLQuery nfce(conexao_);
    nfce.SQL() << QStringLiteral("SELECT NUMNF, SERIE FROM NFSAIDC WHERE CODEMPRESA = :CODEMPRESA AND "
                                 "CODPEDIDO = :CODPEDIDO AND SERIE = :SERIE AND TIPOPEDIDO = '56'");
    nfce.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    nfce.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(CodPedido);
    nfce.ParamByName(QStringLiteral("SERIE")).SetAsString(Serie);
    nfce.Open();
    if (nfce.Eof())
        return false;
    NumNf = nfce.FieldByName(QStringLiteral("NUMNF")).AsString();
    SerieLida = nfce.FieldByName(QStringLiteral("SERIE")).AsString();
    return true;
}

QString TNfsaidcDao::NumeroNfse(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT NUMERONFSE FROM NFSAIDC WHERE CODEMPRESA = :PCODEMPRESA AND "
                                            "NUMNF = :PNUMNF AND SERIE = :PSERIE"),
                             {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
                              {QStringLiteral("PNUMNF"), NumNf},
                              {QStringLiteral("PSERIE"), Serie}})
        .toString();
}

QVariant TNfsaidcDao::FreteDaNota(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT COALESCE(FRETE, 0) FROM NFSAIDC WHERE CODEMPRESA = :CODEMPRESA AND "
                                            "NUMNF = :NUMNF AND SERIE = :SERIE"),
                             {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                              {QStringLiteral("NUMNF"), NumNf},
                              {QStringLiteral("SERIE"), Serie}});
}

QVariant TNfsaidcDao::TotalDaNota(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT COALESCE(TOTALNF, 0) FROM NFSAIDC WHERE CODEMPRESA = :CODEMPRESA AND "
                                            "NUMNF = :NUMNF AND SERIE = :SERIE"),
                             {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                              {QStringLiteral("NUMNF"), NumNf},
                              {QStringLiteral("SERIE"), Serie}});
}

void TNfsaidcDao::SomaSTDoFrete(const QString& CodEmpresa, const QString& NumNf, const QString& Serie, double Base,
                                double Valor)
{
    db::ExecutarSql(conexao_,
                    QStringLiteral("UPDATE NFSAIDC SET BASESUBSTRIB = COALESCE(BASESUBSTRIB, 0) + :BASE, "
                                   "TOTALICMSSUBSTRIB = COALESCE(TOTALICMSSUBSTRIB, 0) + :VALOR, "
                                   "TOTALNF = COALESCE(TOTALNF, 0) + :VALOR WHERE CODEMPRESA = :CODEMPRESA "
                                   "AND NUMNF = :NUMNF AND SERIE = :SERIE"),
                    {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                     {QStringLiteral("NUMNF"), NumNf},
                     {QStringLiteral("SERIE"), Serie},
                     {QStringLiteral("BASE"), Base},
                     {QStringLiteral("VALOR"), Valor}});
}

void TNfsaidcDao::GravaTotaisReceber(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                                     double AVista, double APrazo, bool Dav, const QString& CodEmpresaDav,
                                     const QString& CodPedidoDav)
{
    db::ExecutarSql(conexao_,
                    QStringLiteral("UPDATE NFSAIDC SET TOTALAVISTA = :AVISTA, TOTALAPRAZO = :APRAZO, "
                                   "CODEMPRESADAV = IIF(:DAV = 1, :CODEMPRESADAV, CODEMPRESADAV), "
                                   "CODPEDIDODAV = IIF(:DAV = 1, :CODPEDIDODAV, CODPEDIDODAV) "
                                   "WHERE CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND SERIE = :SERIE"),
                    {{QStringLiteral("AVISTA"), AVista},
                     {QStringLiteral("APRAZO"), APrazo},
                     {QStringLiteral("DAV"), Dav ? 1 : 0},
                     {QStringLiteral("CODEMPRESADAV"), CodEmpresaDav},
                     {QStringLiteral("CODPEDIDODAV"), CodPedidoDav},
                     {QStringLiteral("CODEMPRESA"), CodEmpresa},
                     {QStringLiteral("NUMNF"), NumNf},
                     {QStringLiteral("SERIE"), Serie}});
}

bool TNfsaidcDao::LeFreteESt(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                             QString& TipoFrete, double& BaseSt, double& ValorSt)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT TIPOFRETE, COALESCE(BASESUBSTRIB, 0) AS BASEST, "
                              "COALESCE(TOTALICMSSUBSTRIB, 0) AS VALORST FROM NFSAIDC WHERE CODEMPRESA = "
                              ":CODEMPRESA AND NUMNF = :NUMNF AND SERIE = :SERIE");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("NUMNF")).SetAsString(NumNf);
    q.ParamByName(QStringLiteral("SERIE")).SetAsString(Serie);
    q.Open();
    if (q.Eof())
        return false;
    TipoFrete = q.FieldByName(QStringLiteral("TIPOFRETE")).AsString().trimmed();
    BaseSt = q.FieldByName(QStringLiteral("BASEST")).AsFloat();
    ValorSt = q.FieldByName(QStringLiteral("VALORST")).AsFloat();
    return true;
}

void TNfsaidcDao::ZeraSTDaNota(const QString& CodEmpresa, const QString& NumNf, const QString& Serie, bool Dav,
                               const QString& CodEmpresaDav, const QString& CodPedidoDav)
{
    db::ExecutarSql(conexao_,
                    QStringLiteral("UPDATE NFSAIDC SET BASESUBSTRIB = 0, TOTALICMSSUBSTRIB = 0, "
                                   "CODEMPRESADAV = IIF(:DAV = 1, :CODEMPRESADAV, CODEMPRESADAV), "
                                   "CODPEDIDODAV = IIF(:DAV = 1, :CODPEDIDODAV, CODPEDIDODAV) "
                                   "WHERE CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND SERIE = :SERIE"),
                    {{QStringLiteral("DAV"), Dav ? 1 : 0},
                     {QStringLiteral("CODEMPRESADAV"), CodEmpresaDav},
                     {QStringLiteral("CODPEDIDODAV"), CodPedidoDav},
                     {QStringLiteral("CODEMPRESA"), CodEmpresa},
                     {QStringLiteral("NUMNF"), NumNf},
                     {QStringLiteral("SERIE"), Serie}});
}

bool TNfsaidcDao::LeTotalEIssRetido(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                                    double& Total, double& IssRetido)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT COALESCE(TOTALNF, 0) AS TOTALNF, COALESCE(VALORISSRETIDO, 0) AS ISSRETIDO "
                              "FROM NFSAIDC WHERE CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND SERIE = :SERIE");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("NUMNF")).SetAsString(NumNf);
    q.ParamByName(QStringLiteral("SERIE")).SetAsString(Serie);
    q.Open();
    if (q.Eof())
        return false;
    Total = q.FieldByName(QStringLiteral("TOTALNF")).AsFloat();
    IssRetido = q.FieldByName(QStringLiteral("ISSRETIDO")).AsFloat();
    q.Close();
    return true;
}

void TNfsaidcDao::GravaTotaisAVistaAPrazo(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                                          double AVista, double APrazo)
{
    db::ExecutarSql(conexao_,
                    QStringLiteral("UPDATE NFSAIDC SET TOTALAVISTA = :AVISTA, TOTALAPRAZO = :APRAZO "
                                   "WHERE CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND SERIE = :SERIE"),
                    {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                     {QStringLiteral("NUMNF"), NumNf},
                     {QStringLiteral("SERIE"), Serie},
                     {QStringLiteral("AVISTA"), AVista},
                     {QStringLiteral("APRAZO"), APrazo}});
}

void TNfsaidcDao::AbreNotasDoPedidoVenda(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodPedido)
{
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT NUMNF, SERIE FROM NFSAIDC WHERE CODEMPRESA = :E AND TIPOPEDIDO = '51' "
                                  "AND CODPEDIDO = :P ORDER BY NUMNF");
    Query.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    Query.ParamByName(QStringLiteral("P")).SetAsString(CodPedido);
    Query.Open();
}
