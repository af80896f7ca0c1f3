#pragma once

#include <QList>
#include <QString>
#include <memory>

// One exported product as the clerk enters it before billing.
struct TProdutoExporta {
    QString CodProd;
    QString DescProd;
    QString CodGrade;
    QString CFOP;
    QString NrDrawback;
    QString NrRegExport;
    double QuantNota = 0;
    double QuantExport = 0;
    QString ChaveNfeOrigem;
};

// The export data of an NF-e: the document's key and its exported products.
// The invoicing sale creates an empty one on first read and holds it.
class TInfoExportacaoNFE {
public:
    QString CodEmpresa;
    QString TipoPedido;
    QString CodPedido;
    QString CodCliente;

    int Count() const { return static_cast<int>(produtos_.size()); }
    TProdutoExporta* Items(int Indice) const { return produtos_.at(Indice).get(); }
    int Add(std::unique_ptr<TProdutoExporta> Produto)
    {
        produtos_.append(std::shared_ptr<TProdutoExporta>(std::move(Produto)));
        return Count() - 1;
    }
    void Limpa() { produtos_.clear(); }

private:
    QList<std::shared_ptr<TProdutoExporta>> produtos_;
};
