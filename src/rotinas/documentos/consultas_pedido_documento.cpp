/*
 * Runs small lookups on orders, products and fiscal documents, each with a query of its own on the
 * caller's connection. The pattern is to set the statement, bind the values, open it and copy out
 * the results. Lookups that return bool with output arguments report a missing row as false and
 * leave those arguments as they were. TextoPesquisaProduto is the exception: it only composes SQL
 * text for the caller to run.
 */
#include "rotinas/documentos/consultas_pedido_documento.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

namespace {

// Opens a statement over one order's rows, whose parameters are the order's
// key: CODEMPRESA, CODPEDIDO, TIPOPEDIDO and CODCLIENTE.
void abrePedidoDocumento(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodPedido,
                         const QString& TipoPedido, const QString& CodCliente)
{
    // The statement must already be in Query and name all four parameters. Opening is the last
    // step, so the caller finds the cursor on the first row.
    Query.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    Query.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(CodPedido);
    Query.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(TipoPedido);
    Query.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(CodCliente);
    Query.Open();
}

}  // namespace

// Looks the product up by its code and hands back two of its columns. False means that there is no
// such product, not that it is not fractioned; the caller has to look at Fracionado for that.
bool TConsultasPedidoDocumento::FracionadoProduto(TCustomConnection* Conexao, const QString& CodProd,
                                                  QString& Fracionado, QString& CodProdBaixa)
{
    TSQLQuery q(Conexao);
    q.SQL().append(QStringLiteral("SELECT FRACIONADO, CODPRODBAIXA FROM PRODUTO WHERE CODPROD = :CODPROD"));
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.Open();
    if (q.Eof())
        return false;
    CodProdBaixa = q.FieldByName(QStringLiteral("CODPRODBAIXA")).AsString();
    Fracionado = q.FieldByName(QStringLiteral("FRACIONADO")).AsString();
    q.Close();
    return true;
}

// Collects the ISS rate of each item of the order that is not cancelled, one entry per item, so
// equal rates repeat. A null CANCELADO counts as "N". The rates are appended to AliquotasISS
// without clearing it, so a caller wanting only this order's rates passes an empty list.
bool TConsultasPedidoDocumento::AliquotasISSItens(TCustomConnection* Conexao, const QString& CodEmpresa,
                                                  const QString& CodPedido, const QString& TipoPedido,
                                                  const QString& CodCliente, QList<double>& AliquotasISS,
                                                  QString& CodOper)
{
    TSQLQuery q(Conexao);
    q.SQL().append(QStringLiteral(
        "SELECT PEDIDOI.CODPROD, PEDIDOI.ALIQISS, PEDIDOC.CODOPER FROM PEDIDOI INNER JOIN PEDIDOC ON "
        "PEDIDOC.CODEMPRESA = PEDIDOI.CODEMPRESA AND PEDIDOC.TIPOPEDIDO = PEDIDOI.TIPOPEDIDO AND "
        "PEDIDOC.CODPEDIDO = PEDIDOI.CODPEDIDO WHERE PEDIDOI.CODPEDIDO = :CODPEDIDO AND PEDIDOI.TIPOPEDIDO = "
        ":TIPOPEDIDO AND PEDIDOI.CODCLIENTE = :CODCLIENTE AND PEDIDOI.CODEMPRESA = :CODEMPRESA AND "
        "COALESCE(PEDIDOI.CANCELADO, 'N') = 'N'"));
    abrePedidoDocumento(q, CodEmpresa, CodPedido, TipoPedido, CodCliente);
    if (q.Eof())
        return false;
    // The operation code belongs to the order header and the join repeats it on the item rows, so
    // it is taken from the first row before the loop moves on.
    CodOper = q.FieldByName(QStringLiteral("CODOPER")).AsString();
    for (; !q.Eof(); q.Next())
        AliquotasISS << q.FieldByName(QStringLiteral("ALIQISS")).AsFloat();
    q.Close();
    return true;
}

// Counts item rows by the first letter of the product code, ignoring quantities: items P01, P02
// and S01 give Produtos 2 and Servicos 1. A code with another first letter counts in neither, and
// cancelled items are left out.
void TConsultasPedidoDocumento::ProdutosServicos(TCustomConnection* Conexao, const QString& CodEmpresa,
                                                 const QString& CodPedido, const QString& TipoPedido,
                                                 const QString& CodCliente, int& Produtos, int& Servicos)
{
    TSQLQuery q(Conexao);
    q.SQL().append(QStringLiteral(
        "SELECT SUM(IIF(CODPROD STARTING WITH 'P', 1, 0)) AS PRODUTOS, SUM(IIF(CODPROD STARTING WITH 'S', 1, 0)) "
        "AS SERVICOS FROM PEDIDOI WHERE CODEMPRESA = :CODEMPRESA AND CODPEDIDO = :CODPEDIDO AND TIPOPEDIDO = "
        ":TIPOPEDIDO AND CODCLIENTE = :CODCLIENTE AND COALESCE(CANCELADO, 'N') = 'N'"));
    abrePedidoDocumento(q, CodEmpresa, CodPedido, TipoPedido, CodCliente);
    // No Eof test is needed, because an aggregate without GROUP BY returns one row even when no
    // item matches.
    Produtos = q.FieldByName(QStringLiteral("PRODUTOS")).AsInteger();
    Servicos = q.FieldByName(QStringLiteral("SERVICOS")).AsInteger();
}

// The order counts as an e-commerce one only when its relation row carries a non-blank external
// code; a row with a null or blank code is ignored. COUNT always returns a row, so the result is
// read without an Eof test.
bool TConsultasPedidoDocumento::PedidoEcommerce(TSQLConnection* Conexao, const QString& CodPedido,
                                                const QString& CodEmpresa)
{
    TSQLQuery q(Conexao);
    q.SQL().append(QStringLiteral(
        "SELECT COUNT(*) EXISTE FROM ECOM_RELACIONA_PEDIDO WHERE CODIGOERP = :PCODPEDIDOERP AND "
        "(TRIM(CODIGOECOM) <> '') AND (CODIGOECOM IS NOT NULL) AND CODEMPRESA = :PCODEMPRESA"));
    q.ParamByName(QStringLiteral("PCODPEDIDOERP")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.Open();
    return q.FieldByName(QStringLiteral("EXISTE")).AsInteger() > 0;
}

// The external code is returned only when the order also has an external id. An empty result can
// therefore mean no such order, a null or zero id, or an empty code.
QString TConsultasPedidoDocumento::CodigoPedidoEcommerce(TCustomConnection* Conexao, const QString& TipoPedido,
                                                         const QString& CodPedido, const QString& CodEmpresa)
{
    TSQLQuery q(Conexao);
    q.SQL().append(QStringLiteral(
        "SELECT PEDIDOC.CODPEDIDOECOM, PEDIDOC.IDPEDIDOECOM FROM PEDIDOC WHERE PEDIDOC.CODPEDIDO = :PCODPEDIDO "
        "AND PEDIDOC.TIPOPEDIDO = :PTIPOPEDIDO AND PEDIDOC.CODEMPRESA = :PCODEMPRESA"));
    q.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.Open();
    // Eof is tested first so that no field is read without a row. An id of 0 is treated like null,
    // so a row with a code but id 0 still gives the empty text.
    if (!q.Eof() && !q.FieldByName(QStringLiteral("IDPEDIDOECOM")).IsNull()
        && q.FieldByName(QStringLiteral("IDPEDIDOECOM")).AsInteger() != 0)
        return q.FieldByName(QStringLiteral("CODPEDIDOECOM")).AsString();
    return {};
}

bool TConsultasPedidoDocumento::CupomTruncado(TCustomConnection* Conexao, const QString& CodEmpresa,
                                              const QString& PDV, const QString& Cupom)
{
    TSQLQuery q(Conexao);
    q.SQL().append(QStringLiteral("SELECT ENCERRA.TRUNCARRED FROM ENCERRA WHERE ENCERRA.CUPOM = :PCUPOM AND "
                                  "ENCERRA.PDV = :PPDV AND ENCERRA.CODEMPRESA = :PCODEMPRESA"));
    q.ParamByName(QStringLiteral("PCUPOM")).SetAsString(Cupom);
    q.ParamByName(QStringLiteral("PPDV")).SetAsString(PDV);
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.Open();
    // A receipt with no ENCERRA row gives false, the same answer as one whose flag is anything
    // other than "T".
    return !q.Eof() && q.FieldByName(QStringLiteral("TRUNCARRED")).AsString() == QLatin1String("T");
}

// Looks for a COMPLNFE record with STATUS 'D' for the invoice and hands back its STATUSPROC
// without surrounding blanks. Only the first matching row is read.
bool TConsultasPedidoDocumento::StatusDenegacao(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                const QString& NumNF, const QString& Serie, bool SerieEletronica,
                                                QString& Status)
{
    TSQLQuery q(Conexao);
    // A column name cannot be a bound parameter, so the choice of series column is made in the
    // text. Both variants use the same :SERIE, which keeps the binding below common.
    q.SQL().append(QStringLiteral("SELECT STATUSPROC FROM COMPLNFE WHERE STATUS = 'D' AND CODEMPRESA = :CODEMPRESA "
                                  "AND NUMNF = :NUMNF AND ")
                   + (SerieEletronica ? QStringLiteral("SERIEARQUIVOELETRONICO = :SERIE")
                                      : QStringLiteral("SERIE = :SERIE")));
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("NUMNF")).SetAsString(NumNF);
    q.ParamByName(QStringLiteral("SERIE")).SetAsString(Serie);
    q.Open();
    if (q.Eof())
        return false;
    Status = q.FieldByName(QStringLiteral("STATUSPROC")).AsString().trimmed();
    return true;
}

// Builds the product search from its parts, one clause per line. Filial, Zero and PrefixoCodigo
// enter the SQL exactly as given, so each must be a complete operand, such as a quoted literal or
// a parameter marker; for LIKE it must include its wildcard.
QString TConsultasPedidoDocumento::TextoPesquisaProduto(const QStringList& Colunas, bool PrecoFilial,
                                                        const QString& Filial, const QString& Zero,
                                                        const QString& PrefixoCodigo)
{
    QStringList linhas{QStringLiteral("Select  ") + Colunas.join(QStringLiteral(", "))};
    if (PrecoFilial) {
        // The branch condition sits in the ON clause, not in the WHERE: products without a price
        // for that branch stay in the result with null price columns, whereas a WHERE test would
        // remove them.
        linhas << QStringLiteral("From Produto LEFT JOIN  PRECOFILIAL ON")
               << QStringLiteral("PRODUTO.CODPROD=PRECOFILIAL.CODPROD AND PRECOFILIAL.CODEMPRESA=") + Filial
                      + QStringLiteral(" WHERE PRODUTO.CODPROD<> ") + Zero;
    } else {
        linhas << QStringLiteral("From PRODUTO ") << QStringLiteral("Where PRODUTO.CodProd <> ") + Zero;
    }
    // Both branches above already end in a WHERE condition, which is why this one can start with
    // AND. An empty prefix adds no filter.
    if (!PrefixoCodigo.isEmpty())
        linhas << QStringLiteral("AND PRODUTO.CODPROD LIKE ") + PrefixoCodigo;
    return linhas.join(QLatin1Char('\n'));
}
