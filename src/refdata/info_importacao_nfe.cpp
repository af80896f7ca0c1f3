/*
 * Creates import data objects and answers questions about their product lines. CreateExportador
 * and CreateChavesPedido fill in header fields and add no products, the second building on the
 * first. CreateDoPedido instead reads the lines of one order from PedidoICompl and hands each to
 * the object, which owns them from then on. The search and the totals walk those lines in the
 * order they were added.
 */
#include "refdata/info_importacao_nfe.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"

std::unique_ptr<TInfoImportacaoNFE> TInfoImportacaoNFE::CreateExportador(const QString& CodExportador)
{
    auto info = std::make_unique<TInfoImportacaoNFE>();
    info->CodExportador = CodExportador;
    info->TipoIntermediacao = 1;
    return info;
}

std::unique_ptr<TInfoImportacaoNFE> TInfoImportacaoNFE::CreateChavesPedido(const QString& CodExportador,
                                                                          const QString& CodPedido,
                                                                          const QString& TipoPedido,
                                                                          const QString& CodEmpresa)
{
    // Starting from CreateExportador also carries over its TipoIntermediacao of 1; CreateDoPedido
    // does not pass through there.
    auto info = CreateExportador(CodExportador);
    info->CodPedido = CodPedido;
    info->TipoPedido = TipoPedido;
    info->CodEmpresa = CodEmpresa;
    return info;
}

std::unique_ptr<TInfoImportacaoNFE> TInfoImportacaoNFE::CreateDoPedido(TCustomConnection* Conexao,
                                                                      const QString& CodPedido,
                                                                      const QString& TipoPedido,
                                                                      const QString& CodCliente,
                                                                      const QString& CodEmpresa)
{
    // The order's keys serve just to select rows below and are not copied into this object.
    auto info = std::make_unique<TInfoImportacaoNFE>();
    TSQLQuery q(Conexao);
    // There is no ORDER BY, so the lines arrive in whatever order the database gives. That matters
    // when a product appears twice, as LocalizaProduto returns the first one added.
    q.SQL() << QStringLiteral("Select CodProd, CodFabric, VlrBCII, VlrDespAdu, VlrII, VlrIOF, VlrBCPisCofins, "
                              "AFRMMItem, SISCOMEXItem, TOTALITEM From PedidoICompl")
            << QStringLiteral("Where CodEmpresa = :CodEmpresa And TipoPedido = :TipoPedido And CodPedido = :CodPedido "
                              "And CodCliente = :CodCliente");
    q.ParamByName(QStringLiteral("CodEmpresa")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("TipoPedido")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("CodPedido")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("CodCliente")).SetAsString(CodCliente);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        auto p = std::make_unique<TProdutoAdicao>();
        // Holds the query by reference, so each call reads the row the cursor stands on at that
        // moment.
        auto valor = [&q](const char* Coluna) { return q.FieldByName(QLatin1String(Coluna)).AsFloat(); };
        p->CodProd = q.FieldByName(QStringLiteral("CODPROD")).AsString();
        p->CodFabric = q.FieldByName(QStringLiteral("CODFABRIC")).AsString();
        p->VlrBCII = valor("VLRBCII");
        p->VlrDespAdu = valor("VLRDESPADU");
        p->VlrII = valor("VLRII");
        p->VlrIOF = valor("VLRIOF");
        p->VlrBCPisCofins = valor("VLRBCPISCOFINS");
        p->AFRMMItem = valor("AFRMMITEM");
        p->SISCOMEXItem = valor("SISCOMEXITEM");
        p->TOTALITEM = valor("TOTALITEM");
        // Ownership moves into the object here and p is empty afterwards; the next row allocates
        // its own product.
        info->AdicionaProduto(std::move(p));
    }
    // An order without rows gives an object with no products, not a null pointer.
    return info;
}

TProdutoAdicao* TInfoImportacaoNFE::LocalizaProduto(const QString& CodProd) const
{
    // The pointer returned still belongs to this object and must not be deleted or kept beyond its
    // life.
    for (const auto& p : produtos_)
        if (p->CodProd == CodProd)
            return p.get();
    return nullptr;
}

double TInfoImportacaoNFE::TotalVlrII() const
{
    // Lines of 10.50 and 4.50 add up to 15.00; without lines the total stays 0.
    double total = 0;
    for (const auto& p : produtos_)
        total += p->VlrII;
    return total;
}

double TInfoImportacaoNFE::TotalBCPisCofins() const
{
    double total = 0;
    for (const auto& p : produtos_)
        total += p->VlrBCPisCofins;
    return total;
}
