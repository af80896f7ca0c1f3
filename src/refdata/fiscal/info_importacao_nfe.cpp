/*
 * Builds the import data of a document and looks up or sums its product lines. The three factories
 * fill different parts: CreateExportador and CreateChavesPedido set header fields and leave the
 * lines empty, while CreateDoPedido reads the lines and sets no header field, not even the order's
 * keys.
 */
#include "refdata/fiscal/info_importacao_nfe.h"

#include "refdata/fiscal/pedidoicompl_dao.h"

std::unique_ptr<TInfoImportacaoNFE> TInfoImportacaoNFE::CreateExportador(const QString& CodExportador)
{
    auto info = std::make_unique<TInfoImportacaoNFE>();
    info->CodExportador = CodExportador;
    // Differs from the member's default of 0, which is what an object from CreateDoPedido keeps.
    info->TipoIntermediacao = 1;
    return info;
}

std::unique_ptr<TInfoImportacaoNFE> TInfoImportacaoNFE::CreateChavesPedido(const QString& CodExportador,
                                                                          const QString& CodPedido,
                                                                          const QString& TipoPedido,
                                                                          const QString& CodEmpresa)
{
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
    auto info = std::make_unique<TInfoImportacaoNFE>();
    // Each line is moved out of the list read, so the new object becomes its only owner.
    for (auto& p : TPedidoicomplDao(Conexao).ProdutosDoPedido(CodPedido, TipoPedido, CodCliente, CodEmpresa))
        info->AdicionaProduto(std::move(p));
    return info;
}

// The object keeps ownership of the line returned; the pointer is good until LimpaProdutos or the
// object's end. Later lines with the same code are not reached.
TProdutoAdicao* TInfoImportacaoNFE::LocalizaProduto(const QString& CodProd) const
{
    for (const auto& p : produtos_)
        if (p->CodProd == CodProd)
            return p.get();
    return nullptr;
}

double TInfoImportacaoNFE::TotalVlrII() const
{
    // Added up as stored, without rounding: lines of 10.50 and 4.25 give 14.75.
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
