#include "invoicing/entryform/specialdocs/consultas_devolucao_dig_em_nf.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

std::optional<TConsultasDevolucaoDigEmNf::TPedidoDevolvido> TConsultasDevolucaoDigEmNf::PedidoDevolvido(
    const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido, const QString& CodCliente)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral(
        "SELECT PC.CODCLIENTE, CL.NOME, PC.FATURADO, PC.CODVENDEDOR, PC.CODOPER FROM PEDIDOC PC "
        "LEFT JOIN CLIENTE CL ON CL.CODCLIENTE = PC.CODCLIENTE WHERE PC.CODEMPRESA = :CODEMPRESA AND PC.TIPOPEDIDO = "
        ":TIPOPEDIDO AND PC.CODPEDIDO = :CODPEDIDO AND PC.CODCLIENTE LIKE :CODCLIENTE AND "
        "COALESCE(PC.FATURADO, 'N') <> 'X'");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(CodCliente.isEmpty() ? QStringLiteral("%") : CodCliente);
    q.Open();
    if (q.Eof())
        return std::nullopt;
    const auto c = [&](const char* Coluna) { return q.FieldByName(QLatin1String(Coluna)).AsString().trimmed(); };
    TPedidoDevolvido pedido{c("CODCLIENTE"), c("NOME"), c("FATURADO"), c("CODVENDEDOR"), c("CODOPER")};
    q.Close();
    return pedido;
}

std::optional<double> TConsultasDevolucaoDigEmNf::DescontoForaNotaEntrada(const QString& CodEmpresa,
                                                                         const QString& CodCliente,
                                                                         const QString& NumeroNF)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT N.DESCBOLETA FROM NFENTRC N INNER JOIN CLIENTE C ON C.CODFORNEC = N.CODFORNEC "
                              "WHERE N.CODEMPRESA = :E AND C.CODCLIENTE = :C AND N.NUMERONF = :N");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("C")).SetAsString(CodCliente);
    q.ParamByName(QStringLiteral("N")).SetAsString(NumeroNF);
    q.Open();
    if (q.Eof())
        return std::nullopt;
    const double desconto = q.FieldByName(QStringLiteral("DESCBOLETA")).AsFloat();
    q.Close();
    return desconto;
}

void TConsultasDevolucaoDigEmNf::AbreLinhasDoProdutoNaOrigem(TSQLQuery& Query, const QString& CodEmpresa,
                                                             const QString& TipoPedido, const QString& CodPedido,
                                                             const QString& CodProd)
{
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral(
        "SELECT I.ID_ITEM, I.CODGRADE, I.UNIDADESAIDA, I.QUANTIDADE, I.PRECOUNIT, I.DESCONTOVLR, I.ALIQIPI, "
        "I.ALIQICM, I.ALIQISS, I.CODTRIBUT, I.CODCSOSN, I.CFOP, I.TOTALITEM, P.DESCRICAO, P.GRADE, P.CONTROLELOTE, "
        "P.CONTROLESERIE FROM PEDIDOI I "
        "JOIN PEDIDOC C ON C.CODEMPRESA = I.CODEMPRESA AND C.TIPOPEDIDO = I.TIPOPEDIDO AND C.CODPEDIDO = I.CODPEDIDO "
        "JOIN PRODUTO P ON P.CODPROD = I.CODPROD WHERE I.CODEMPRESA = :E AND I.TIPOPEDIDO = :T AND "
        "I.CODPEDIDO = :P AND I.CODPROD = :PROD AND COALESCE(C.FATURADO, 'N') <> 'X' AND "
        "COALESCE(I.CANCELADO, 'N') = 'N' ORDER BY I.ID_ITEM");
    Query.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    Query.ParamByName(QStringLiteral("T")).SetAsString(TipoPedido);
    Query.ParamByName(QStringLiteral("P")).SetAsString(CodPedido);
    Query.ParamByName(QStringLiteral("PROD")).SetAsString(CodProd);
    Query.Open();
}

std::optional<TConsultasDevolucaoDigEmNf::TPrecoNotaEntrada> TConsultasDevolucaoDigEmNf::PrecoNotaEntrada(
    const QString& CodEmpresa, const QString& NumeroNF, const QString& CodGrade, const QString& CodProd,
    const QString& CodCliente)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral(
        "SELECT NFENTRI.CODPROD, NFENTRI.QUANTIDADE, NFENTRI.QTDUNIDSAIDA, NFENTRI.PRECONF, NFENTRI.UNIDADEENT, "
        "PRODUTO.UNIDADESAIDA FROM NFENTRI JOIN PRODUTO ON PRODUTO.CODPROD = NFENTRI.CODPROD "
        "JOIN FORNECE ON FORNECE.CODFORNEC = NFENTRI.CODFORNEC WHERE NFENTRI.CODEMPRESA = :PCODEMPRESA AND "
        "NFENTRI.NUMERONF = :PNUMERONF AND FORNECE.CODCLIENTE = :PCODCLIENTE AND NFENTRI.CODPROD = :PCODPROD AND "
        "NFENTRI.CODGRADE = :PCODGRADE");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMERONF")).SetAsString(NumeroNF);
    q.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(CodCliente);
    q.ParamByName(QStringLiteral("PCODPROD")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("PCODGRADE")).SetAsString(CodGrade.isEmpty() ? QStringLiteral("0000") : CodGrade);
    q.Open();
    if (q.Eof())
        return std::nullopt;
    TPrecoNotaEntrada preco;
    preco.Preco = q.FieldByName(QStringLiteral("PRECONF")).AsFloat();
    q.Next();
    preco.MaisDeUm = !q.Eof();
    q.Close();
    return preco;
}

std::optional<TConsultasDevolucaoDigEmNf::TSaldosManifesto> TConsultasDevolucaoDigEmNf::SaldosManifesto(
    const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido, const QString& CodProd,
    const QString& CodGrade)
{
    TSQLQuery q(conexao_);
    q.SQL().append(QStringLiteral(
        "SELECT (SELECT COALESCE(SUM(I.QUANTIDADE), 0) FROM PEDIDOI I WHERE I.CODEMPRESA = :CODEMPRESA AND "
        "I.TIPOPEDIDO = :TIPOPEDIDO AND I.CODPEDIDO = :CODPEDIDO AND I.CODPROD = :CODPROD AND I.CODGRADE = "
        ":CODGRADE) AS QUANTIDADE, "
        "(SELECT COALESCE(SUM(I.QUANTIDADE), 0) FROM PEDIDOC C JOIN PEDIDOI I ON I.CODEMPRESA = C.CODEMPRESA AND "
        "I.TIPOPEDIDO = C.TIPOPEDIDO AND I.CODPEDIDO = C.CODPEDIDO WHERE C.CODEMPRESA = :CODEMPRESA AND "
        "C.TIPOPEDIDODEVOLUCAO = :TIPOPEDIDO AND C.CODPEDIDODEVOLUCAO = :CODPEDIDO AND I.CODPROD = :CODPROD AND "
        "I.CODGRADE = :CODGRADE) AS QUANTIDADEDEV, "
        "(SELECT COALESCE(SUM(I.QUANTIDADE), 0) FROM PEDIDOC C JOIN PEDIDOI I ON I.CODEMPRESA = C.CODEMPRESA AND "
        "I.TIPOPEDIDO = C.TIPOPEDIDO AND I.CODPEDIDO = C.CODPEDIDO WHERE C.CODEMPRESA = :CODEMPRESA AND "
        "C.TIPOPEDIDO = :TIPOPEDIDO AND C.PEDIDOCLIENTE = :CODPEDIDO AND COALESCE(C.FATURADO, 'X') = 'S' AND "
        "I.CODPROD = :CODPROD AND I.CODGRADE = :CODGRADE) AS QUANTIDADEVENDA FROM RDB$DATABASE"));
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("CODGRADE")).SetAsString(CodGrade);
    q.Open();
    if (q.Eof())
        return std::nullopt;
    TSaldosManifesto saldos;
    saldos.Inicial = q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
    saldos.Devolvido = q.FieldByName(QStringLiteral("QUANTIDADEDEV")).AsFloat();
    saldos.Vendido = q.FieldByName(QStringLiteral("QUANTIDADEVENDA")).AsFloat();
    q.Close();
    return saldos;
}
