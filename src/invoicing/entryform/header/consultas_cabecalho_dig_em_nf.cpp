// The header's reads that are no one table's DAO's.

#include "invoicing/entryform/header/consultas_cabecalho_dig_em_nf.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

namespace digEmNf {

std::optional<TProjetoCabecalho> ProjetoDaFilial(TSQLConnection* Conexao, int CodProj, const QString& CodEmpresa)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT PROJETOC.* FROM PROJETOC WHERE PROJETOC.CODPROJ = :PCODPROJ AND "
                              "PROJETOC.CODEMPRESA = :PCODEMPRESA");
    q.ParamByName(QStringLiteral("PCODPROJ")).SetAsInteger(CodProj);
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.Open();
    if (q.Eof())
        return std::nullopt;
    return TProjetoCabecalho{!q.FieldByName(QStringLiteral("DATACONCLUSAO")).IsNull(),
                             q.FieldByName(QStringLiteral("CODCLIENTE")).AsString(),
                             q.FieldByName(QStringLiteral("NOME")).AsString()};
}

std::optional<QString> NomeProjeto(TSQLConnection* Conexao, int CodProj)
{
    TSQLQuery projeto(Conexao);
    projeto.SQL() << QStringLiteral("SELECT NOME FROM PROJETOC WHERE CODPROJ = :CODPROJ");
    projeto.ParamByName(QStringLiteral("CODPROJ")).SetAsInteger(CodProj);
    projeto.Open();
    if (projeto.Eof())
        return std::nullopt;
    return projeto.FieldByName(QStringLiteral("NOME")).AsString();
}

std::optional<TCTeAnulacao> CTeAnulacao(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumeroNF,
                                        const QString& Serie)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral(
        "SELECT N.NUMERONF, N.SERIE, N.DT_EMISSAO, N.CODFORNEC, COALESCE(F.CODCLIENTE, '') AS CODCLIENTE, "
        "N.NOP, N.CHAVENFE, N.TOTALNF, N.TOTALICM, N.BASEICM, C.CONTRIBUINTEICMS FROM NFENTRCMAT N "
        "LEFT JOIN FORNECE F ON F.CODFORNEC = N.CODFORNEC LEFT JOIN CLIENTE C ON C.CODCLIENTE = F.CODCLIENTE "
        "WHERE N.CODEMPRESA = :PCODEMPRESA AND N.NUMERONF = :PNUMERONF AND N.SERIE = :PSERIE AND "
        "N.ESPECIENF = 'CTE'");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMERONF")).SetAsString(NumeroNF);
    q.ParamByName(QStringLiteral("PSERIE")).SetAsString(Serie);
    q.Open();
    if (q.Eof())
        return std::nullopt;
    const auto texto = [&q](const char* Campo) { return q.FieldByName(QLatin1String(Campo)).AsString().trimmed(); };
    TCTeAnulacao nota;
    nota.Numero = texto("NUMERONF");
    nota.Serie = texto("SERIE");
    nota.DataEmissao = q.FieldByName(QStringLiteral("DT_EMISSAO")).AsDateTime();
    nota.CodFornec = texto("CODFORNEC");
    nota.CodCliente = texto("CODCLIENTE");
    nota.Nop = texto("NOP");
    nota.Chave = texto("CHAVENFE");
    nota.Valor = q.FieldByName(QStringLiteral("TOTALNF")).AsFloat();
    nota.TotalIcm = q.FieldByName(QStringLiteral("TOTALICM")).AsFloat();
    nota.BaseIcm = q.FieldByName(QStringLiteral("BASEICM")).AsFloat();
    nota.ContribuinteIcms = texto("CONTRIBUINTEICMS");
    return nota;
}

int TiposProdutoPedido(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& TipoPedido,
                       const QString& CodPedido)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT DISTINCT CASE WHEN P.TIPOPROD = 'S' THEN 'S' ELSE 'M' END AS TIPO FROM PEDIDOC C "
                              "JOIN PEDIDOI I ON I.CODEMPRESA = C.CODEMPRESA AND I.TIPOPEDIDO = C.TIPOPEDIDO AND "
                              "I.CODPEDIDO = C.CODPEDIDO JOIN PRODUTO P ON P.CODPROD = I.CODPROD WHERE "
                              "C.CODEMPRESA = :PCODEMPRESA AND C.TIPOPEDIDO = :PTIPOPEDIDO AND C.CODPEDIDO = :PCODPEDIDO");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(CodPedido);
    int tipos = 0;
    for (q.Open(); !q.Eof(); q.Next())
        ++tipos;
    return tipos;
}

}  // namespace digEmNf
