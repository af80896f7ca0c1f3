#pragma once

#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

class TCustomConnection;

// The import values of one product of an import declaration: what the DI
// group of the invoice item carries.
class TProdutoAdicao {
public:
    QString CodProd;
    QString Descricao;
    // The addition of the declaration and the item's sequence within it.
    int NumeroAdicao = 1;
    int SequencialAdicao = 1;
    // The foreign manufacturer.
    QString CodFabric;
    QString DescricaoFabricante;
    double VlrBCPisCofins = 0;
    double AFRMMItem = 0;
    double SISCOMEXItem = 0;
    // Import-tax base, customs expenses, import tax and IOF.
    double VlrBCII = 0;
    double VlrDespAdu = 0;
    double VlrII = 0;
    double VlrIOF = 0;
    double TOTALITEM = 0;
};

// The import declaration (DI) of one document: the declaration's header and
// one line per product. It owns its product lines. An empty one (no
// declaration number) stands for a document that imports nothing.
class TInfoImportacaoNFE {
public:
    // Empty, with no product lines.
    TInfoImportacaoNFE() = default;
    TInfoImportacaoNFE(const TInfoImportacaoNFE&) = delete;
    TInfoImportacaoNFE& operator=(const TInfoImportacaoNFE&) = delete;

    // For the exporter (the document's customer): texts empty, dates and
    // amounts zero, route 0, the form of import 1.
    static std::unique_ptr<TInfoImportacaoNFE> CreateExportador(const QString& CodExportador);
    // The same for an order of the branch.
    static std::unique_ptr<TInfoImportacaoNFE> CreateChavesPedido(const QString& CodExportador,
                                                                  const QString& CodPedido, const QString& TipoPedido,
                                                                  const QString& CodEmpresa);
    // The product lines of an order (PEDIDOICOMPL), in the order read, on the
    // caller's connection; the header stays empty. Database errors reach the
    // caller.
    static std::unique_ptr<TInfoImportacaoNFE> CreateDoPedido(TCustomConnection* Conexao, const QString& CodPedido,
                                                              const QString& TipoPedido, const QString& CodCliente,
                                                              const QString& CodEmpresa);

    // The order the data belongs to.
    QString CodEmpresa;
    QString TipoPedido;
    QString CodPedido;
    QString CodExportador;
    // The declaration: number, registration date, place, state and date of
    // clearance, transport route (1 the sea route, where AFRMM applies),
    // AFRMM, SISCOMEX fee and form of import.
    QString NumeroDI;
    QDateTime DtRegDI;
    QString LocalDesembaraco;
    QString UFDesembaraco;
    QDateTime DataDesembaraco;
    int ViaTransporte = 0;
    double ValorAFRMM = 0;
    double ValorSiscomex = 0;
    int TipoIntermediacao = 0;

    void AdicionaProduto(std::unique_ptr<TProdutoAdicao> Produto) { produtos_.push_back(std::move(Produto)); }
    int QuantidadeProdutos() const { return static_cast<int>(produtos_.size()); }
    // Raises std::out_of_range outside the list.
    TProdutoAdicao* GetProduto(int Indice) const { return produtos_.at(static_cast<size_t>(Indice)).get(); }
    // The first line of that product code (exact match), nullptr when none.
    TProdutoAdicao* LocalizaProduto(const QString& CodProd) const;
    // Sums over the lines; 0 without lines.
    double TotalVlrII() const;
    double TotalBCPisCofins() const;
    // Drops every line; the header stays.
    void LimpaProdutos() { produtos_.clear(); }

private:
    std::vector<std::unique_ptr<TProdutoAdicao>> produtos_;
};
