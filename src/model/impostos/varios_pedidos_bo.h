#pragma once

#include "model/impostos/documento.h"

#include <QList>
#include <QString>

class TColecaoDocumentoVariosPedidos;

// One invoice of the invoicing of several orders (and of the NFS-e
// sending). The header value discount is spread over the items of every
// invoice of its collection.
class TVariosPedidosBO : public documentoImpostos::TDocumento {
public:
    explicit TVariosPedidosBO(TColecaoDocumentoVariosPedidos& Colecao, TSQLConnection* Conexao = nullptr);

    void CalcularTotais() override;
    void AtualizarIncidencias(const documentoImpostos::TIncidenciasPisCofins& Valor) { Incidencias = Valor; }

    TColecaoDocumentoVariosPedidos& Colecao() const { return colecao_; }
    documentoImpostos::TIncidenciasPisCofins Incidencias;
    QString NumNF;
    QString Serie;

private:
    TColecaoDocumentoVariosPedidos& colecao_;
};

// The invoices of one run of the several-orders invoicing; it does not own
// them.
class TColecaoDocumentoVariosPedidos {
public:
    void Adicionar(TVariosPedidosBO* Documento) { documentos_.append(Documento); }
    int Count() const { return static_cast<int>(documentos_.size()); }
    TVariosPedidosBO* Item(int Indice) const { return documentos_.at(Indice); }
    // Σ TotalItens of every invoice.
    double TotalItens() const;

private:
    QList<TVariosPedidosBO*> documentos_;
};
