#pragma once

#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

// The import values of one product of an import declaration.
class TProdutoAdicao {
public:
    QString CodProd;
    // The PIS and COFINS base the declaration gives the product.
    double VlrBCPisCofins = 0;
    // The import tax of the product.
    double VlrII = 0;
};

// The import declaration data of an invoice or order. The invoicing sale
// creates an empty one (no declarations) on first read and holds it; the
// reference registers give it its declarations. It owns its product lines.
class TInfoImportacaoNFE {
public:
    TInfoImportacaoNFE() = default;

    // The invoice's AFRMM amount (COMPLNFE "Afrmm"), spread over the goods
    // items by the tax engine.
    double Afrmm = 0;

    // The declaration number, as typed.
    QString NroDocImp;
    // The declaration's registration and clearance dates, the state and
    // place of clearance, the transport route code and the SISCOMEX fee.
    QDateTime DtRegDI;
    QDateTime DtDesembaraco;
    QString UfLocEmbarque;
    QString NomeLocEmbarque;
    int ViaTransp = 0;
    double Siscomex = 0;

    void AdicionaProduto(std::unique_ptr<TProdutoAdicao> Produto) { produtos_.push_back(std::move(Produto)); }
    int QuantidadeProdutos() const { return static_cast<int>(produtos_.size()); }
    TProdutoAdicao* GetProduto(int Indice) const { return produtos_.at(static_cast<size_t>(Indice)).get(); }
    // The import tax of every product line; 0 without lines.
    double TotalVlrII() const
    {
        double total = 0;
        for (const auto& p : produtos_)
            total += p->VlrII;
        return total;
    }
    // The first line of that product code (exact match), nil when none.
    TProdutoAdicao* LocalizaProduto(const QString& CodProd) const
    {
        for (const auto& p : produtos_)
            if (p->CodProd == CodProd)
                return p.get();
        return nullptr;
    }

private:
    std::vector<std::unique_ptr<TProdutoAdicao>> produtos_;
};
