#pragma once

#include "model/impostos/motor/documento.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

class TColecaoDocumentoVariosPedidos;

// One invoice of the invoicing of several orders (and of the NFS-e
// sending), identified by its number and series. The header value discount
// is spread over the items of every invoice of its collection.
class TVariosPedidosBO : public documentoImpostos::TDocumento {
public:
    explicit TVariosPedidosBO(TColecaoDocumentoVariosPedidos& Colecao, TSQLConnection* Conexao = nullptr);

    void CalcularTotais() override;
    void AtualizarIncidencias(const documentoImpostos::TIncidenciasPisCofins& Valor) { Incidencias = Valor; }

    // The sentence of the approximate taxes of all items, or of the service
    // items only, read with the document's connection: empty when the
    // branch does not state them or the items bear none.
    void TextoTributosAproximados(QString& Texto) const;
    void TextoTributosAproximadosServicos(QString& Texto) const;

    TColecaoDocumentoVariosPedidos& Colecao() const { return colecao_; }
    documentoImpostos::TIncidenciasPisCofins Incidencias;
    QString NumNF;
    QString Serie;

private:
    void textoTributos(bool SoServicos, QString& Texto) const;

    TColecaoDocumentoVariosPedidos& colecao_;
};

// A list of documents: the document at a position and appending one.
template <class T>
class TColDocumento {
public:
    virtual ~TColDocumento() = default;
    virtual T* Item(int Indice) const { return documentos_.at(Indice); }
    virtual void Adicionar(T* Documento) { documentos_.append(Documento); }
    int Count() const { return static_cast<int>(documentos_.size()); }

protected:
    QList<T*> documentos_;
};

// The invoices of one run of the several-orders invoicing. It does not own
// the invoices added to it; those it creates itself live as long as it.
class TColecaoDocumentoVariosPedidos : public TColDocumento<TVariosPedidosBO> {
public:
    // Conexao: given to the invoices the collection creates.
    explicit TColecaoDocumentoVariosPedidos(TSQLConnection* Conexao = nullptr) : conexao_(Conexao) {}

    // The first invoice of that number whose series, trimmed, is the one
    // given trimmed; nullptr when none.
    TVariosPedidosBO* RetornarDocumento(const documentoImpostos::TIdentificacaoNF& NF) const;
    // That invoice, or a new one of that number and series appended.
    TVariosPedidosBO* RetornarOuCriarDocumento(const documentoImpostos::TIdentificacaoNF& NF);
    // The first item of that product and grade, searching the invoices in
    // order; nullptr when none.
    documentoImpostos::TItemDocumento* LocalizarItem(const documentoImpostos::TIdentificacaoProduto& Produto) const;
    // As LocalizarItem within the invoices whose number and series are
    // exactly the ones given.
    documentoImpostos::TItemDocumento* LocalizarItemNota(const QString& NumNF, const QString& Serie,
                                                         const documentoImpostos::TIdentificacaoProduto& Produto) const;
    // A copy for Documento of the item LocalizarItem finds (still to be
    // added to it); nullptr when there is none.
    std::shared_ptr<documentoImpostos::TItemDocumento> CopiarItem(
        documentoImpostos::TDocumento* Documento, const documentoImpostos::TIdentificacaoProduto& Produto) const;
    // Takes that product and grade out of every invoice.
    void RemoverProduto(const documentoImpostos::TIdentificacaoProduto& Produto);
    // Σ TotalItens of every invoice.
    double TotalItens() const;

private:
    TSQLConnection* conexao_;
    std::vector<std::unique_ptr<TVariosPedidosBO>> criados_;
};
