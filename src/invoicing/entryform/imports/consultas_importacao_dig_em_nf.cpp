/*
 * Runs the SELECTs that feed the entry form's imports from quotes, coupons, invoices, orders and
 * stock transfers. The methods are independent and need no order of calls; the connection is the
 * only state they share. Four of the item reads build on one common select and add their own
 * condition, while the others carry their full statement. Lists come from TodasLinhas, and the two
 * discount figures take one column of PrimeiraLinha and convert it to double. Keys are bound as
 * named parameters, so a placeholder renamed in the text must be renamed in its list too.
 */
#include "invoicing/entryform/imports/consultas_importacao_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "invoicing/entryform/engine/itens_dig_em_nf_dados.h"

using db::PrimeiraLinha;
using db::TodasLinhas;

namespace {

// The origin's items with their product's kind: the select and join every
// origin shares, before its own table.
QString itensComTipoProduto(const char* Tabela)
{
    return QStringLiteral("SELECT I.CODPROD, I.QUANTIDADE, P.CODTIPOPRODUTO, P.TIPOPROD FROM ") +
           QLatin1String(Tabela) + QStringLiteral(" I JOIN PRODUTO P ON P.CODPROD = I.CODPROD WHERE ");
}

}  // namespace

QList<QVariantHash> TConsultasImportacaoDigEmNf::ItensOrcamento(const QString& CodEmpresa, const QString& CodOrc)
{
    return TodasLinhas(conexao_,
                       itensComTipoProduto("ORCITEM") +
                           QStringLiteral("I.CODORC = :PCODIGO AND I.CODEMPRESA = :PEMPRESA"),
                       {{QStringLiteral("PEMPRESA"), CodEmpresa}, {QStringLiteral("PCODIGO"), CodOrc}});
}

QList<QVariantHash> TConsultasImportacaoDigEmNf::ItensCupomECF(const QString& CodEmpresa, const QString& Pdv,
                                                               const QString& Cupom)
{
    // Here :PCODIGO holds the cash register, not the document as in ItensOrcamento. COALESCE makes
    // a null CANCELADO count as "N"; a plain comparison would lose those items.
    return TodasLinhas(conexao_,
                       itensComTipoProduto("VENDPDV") +
                           QStringLiteral("I.CUPOM = :PCUPOM AND I.PDV = :PCODIGO AND I.CODEMPRESA = :PEMPRESA AND "
                                          "COALESCE(I.CANCELADO, 'N') = 'N'"),
                       {{QStringLiteral("PEMPRESA"), CodEmpresa},
                        {QStringLiteral("PCUPOM"), Cupom},
                        {QStringLiteral("PCODIGO"), Pdv}});
}

QList<QVariantHash> TConsultasImportacaoDigEmNf::ItensCupomSAT(const QString& CodEmpresa, const QString& Cupom)
{
    // The coupon is matched against CODPEDIDO, and there is no test for cancelled items.
    return TodasLinhas(conexao_,
                       itensComTipoProduto("CFESATI") +
                           QStringLiteral("I.CODPEDIDO = :PCUPOM AND I.CODEMPRESA = :PEMPRESA"),
                       {{QStringLiteral("PEMPRESA"), CodEmpresa}, {QStringLiteral("PCUPOM"), Cupom}});
}

QList<QVariantHash> TConsultasImportacaoDigEmNf::ItensNFCe(const QString& CodEmpresa, const QString& Cupom)
{
    // The fixed type keeps out rows of NFSAIDI that have the same branch and code under another
    // TIPOPEDIDO.
    return TodasLinhas(conexao_,
                       itensComTipoProduto("NFSAIDI") +
                           QStringLiteral("I.CODPEDIDO = :PCUPOM AND I.CODEMPRESA = :PEMPRESA AND I.TIPOPEDIDO = '56'"),
                       {{QStringLiteral("PEMPRESA"), CodEmpresa}, {QStringLiteral("PCUPOM"), Cupom}});
}

QList<QVariantHash> TConsultasImportacaoDigEmNf::ItensPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                                             const QString& CodPedido)
{
    // SEGURO, OUTRASDESPESAS and FRETE belong to the header and are repeated on each item row:
    // with three items and a freight of 30, adding up the rows would give 90, so they must be read
    // once. A null FATURADO counts as "N", and only "X" leaves the order out.
    return TodasLinhas(
        conexao_,
        QStringLiteral("SELECT I.CODPROD, I.QUANTIDADE, I.CODGRADE, I.UNIDADESAIDA, I.NUMPECAS, I.COMPRIMENTO, "
                       "I.LARGURA, I.ESPESSURA, P.CODTIPOPRODUTO, P.TIPOPROD, C.SEGURO, C.OUTRASDESPESAS, "
                       "C.FRETE FROM PEDIDOI I JOIN PEDIDOC C ON C.CODPEDIDO = I.CODPEDIDO AND "
                       "C.TIPOPEDIDO = I.TIPOPEDIDO AND C.CODEMPRESA = I.CODEMPRESA AND "
                       "C.CODCLIENTE = I.CODCLIENTE JOIN PRODUTO P ON P.CODPROD = I.CODPROD "
                       "WHERE I.CODPEDIDO = :PCODIGO AND I.TIPOPEDIDO = :PTIPO AND I.CODEMPRESA = :PEMPRESA "
                       "AND COALESCE(I.CANCELADO, 'N') = 'N' AND COALESCE(C.FATURADO, 'N') <> 'X' ORDER BY I.ID_ITEM"),
        {{QStringLiteral("PEMPRESA"), CodEmpresa},
         {QStringLiteral("PCODIGO"), CodPedido},
         {QStringLiteral("PTIPO"), TipoPedido}});
}

double TConsultasImportacaoDigEmNf::DescontoTrocaPreVenda(const QString& CodEmpresa, const QString& CodPedido)
{
    // The join demands a row in ENCEFAT, so an order not yet closed gives no discount. A missing
    // row or a null column ends as 0, because an empty QVariant converts to 0.
    return PrimeiraLinha(conexao_,
                      QStringLiteral("SELECT C.DESCONTOTROCA FROM ENCEFAT E JOIN PEDIDOC C ON C.CODPEDIDO = E.CODPEDIDO "
                                     "AND C.TIPOPEDIDO = E.TIPOPEDIDO AND C.CODEMPRESA = E.CODEMPRESA AND C.CODCLIENTE = "
                                     "E.CODCLIENTE WHERE E.CODPEDIDO = :P AND E.TIPOPEDIDO = '55' AND E.CODEMPRESA = :E "
                                     "AND COALESCE(C.FATURADO, 'N') <> 'X'"),
                      {{QStringLiteral("P"), CodPedido}, {QStringLiteral("E"), CodEmpresa}})
        .value(QStringLiteral("DESCONTOTROCA"))
        .toDouble();
}

QList<QVariantHash> TConsultasImportacaoDigEmNf::ItensOrcamentoComProduto(const QString& CodEmpresa,
                                                                         const QString& CodOrc)
{
    // I.* already brings the item's columns, and the alias GRADEPRODUTO keeps the product's value
    // from clashing with an item column called GRADE.
    return TodasLinhas(conexao_,
                       QStringLiteral("SELECT I.*, P.GRADE AS GRADEPRODUTO, P.TIPOPROD FROM ORCITEM I JOIN PRODUTO P ON "
                                      "P.CODPROD = I.CODPROD WHERE I.CODEMPRESA = :E AND I.CODORC = :O"),
                       {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("O"), CodOrc}});
}

double TConsultasImportacaoDigEmNf::DescontoTotalOrcamento(const QString& CodEmpresa, const QString& CodOrc)
{
    // Items of 2 x 50 and 1 x 20 make 120; with a total of 125, freight 10 and service fee 5 the
    // net total is 110 and the discount 10. The header repeats on each item row, so MAX takes its
    // value once beside the SUM. The result is negative when the net total exceeds the items.
    // Without items the aggregates are null, which becomes 0.
    return PrimeiraLinha(conexao_,
                      QStringLiteral("SELECT SUM(I.QUANTIDADE * I.PRECOUNIT) - MAX(C.TOTALORCAMENTO - COALESCE(C.FRETE, "
                                     "0) - COALESCE(C.TAXASERVICO, 0)) AS DESCONTO FROM ORCITEM I JOIN ORCCABE C ON "
                                     "C.CODEMPRESA = I.CODEMPRESA AND C.CODORC = I.CODORC WHERE I.CODEMPRESA = :E AND "
                                     "I.CODORC = :O"),
                      {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("O"), CodOrc}})
        .value(QStringLiteral("DESCONTO"))
        .toDouble();
}

QList<QVariantHash> TConsultasImportacaoDigEmNf::ItensComControleLote(const QString& CodEmpresa,
                                                                     const QString& TipoPedido,
                                                                     const QString& CodPedido)
{
    // One row comes back per item, so a product on two lines appears twice, each time with its own
    // quantity. A null CONTROLELOTE does not equal "S" and leaves the item out.
    return TodasLinhas(
        conexao_,
        QStringLiteral("SELECT I.CODPROD, I.QUANTIDADE FROM PEDIDOI I JOIN PRODUTO P ON P.CODPROD = I.CODPROD WHERE "
                       "I.CODEMPRESA = :E AND I.TIPOPEDIDO = :T AND I.CODPEDIDO = :P AND COALESCE(I.CANCELADO, 'N') = "
                       "'N' AND P.CONTROLELOTE = 'S' ORDER BY I.ID_ITEM"),
        {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("T"), TipoPedido}, {QStringLiteral("P"), CodPedido}});
}

QList<QVariantHash> TConsultasImportacaoDigEmNf::ItensTransferencia(const QString& EmpresaOrigem,
                                                                   const QString& Documento)
{
    // Only the origin branch and the document select the rows; the destination plays no part.
    // Without an ORDER BY their sequence is up to the database.
    return TodasLinhas(conexao_,
                       QStringLiteral("SELECT CODPROD, CODGRADE, QUANTIDADE, PRECOCUSTO FROM TRANSFESTOQUE WHERE "
                                      "EMPRESAORIGEM = :E AND DOCUMENTO = :D"),
                       {{QStringLiteral("E"), EmpresaOrigem}, {QStringLiteral("D"), Documento}});
}
