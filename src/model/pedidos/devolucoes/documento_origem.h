#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"
#include "core/negocio/tipo_documento_pedido.h"
#include "model/pedidos/devolucoes/documento_origem_item.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>

// One document an origin search found: its order type (first two
// characters: "51" invoice or order, "55" order or PDV order, "56" coupon,
// NFC-e or SAT), the label of its kind, its order code (or a received
// invoice's key), dates, customer (or supplier), series (or the SAT
// equipment's serial), the number shown, a received invoice's internal
// number, the coupon and PDV, and the lines that may be returned.
//
// For type "56" TipoDocumentoPedido tells the fiscal document: a coupon
// number makes it tdCupomFiscal, else an invoice number tdNFCe, else a SAT
// number tdSAT (see DefineTipoDocumento); other types stay tdNenhum.
class TSQLQuery;

class TDocumentoOrigem {
    Q_GADGET
    MOVANTA_COLUNA(QString, Tipopedido, {})
    MOVANTA_COLUNA(QString, Descricao, {})
    MOVANTA_COLUNA(QString, Codpedido, {})
    MOVANTA_COLUNA(QDateTime, Data, {})
    MOVANTA_COLUNA(QDateTime, DataEmissao, {})
    MOVANTA_COLUNA(QString, Codcliente, {})
    MOVANTA_COLUNA(QString, Nomecliente, {})
    MOVANTA_COLUNA(QString, Serie, {})
    MOVANTA_COLUNA(QString, Documento, {})
    MOVANTA_COLUNA(QString, Numnf, {})
    MOVANTA_COLUNA(QString, Cupom, {})
    MOVANTA_COLUNA(QString, Pdv, {})
    MOVANTA_COLUNA(tiposPedido::TTipoDocumentoPedido, TipoDocumentoPedido, tiposPedido::tdNenhum)
    MOVANTA_COLUNA(QString, Codfornec, {})
public:
    TDocumentoOrigem();
    ~TDocumentoOrigem();
    TDocumentoOrigem(const TDocumentoOrigem&) = delete;
    TDocumentoOrigem& operator=(const TDocumentoOrigem&) = delete;

    TColDocumentoOrigemItem* GetItens() const { return itens_.get(); }

    // The fiscal document of a document of that order type from the numbers
    // its sale left: for type "56" the coupon number first, then the
    // invoice number, then the SAT number; tdNenhum otherwise or when none.
    static tiposPedido::TTipoDocumentoPedido TipoDocumento(const QString& Tipopedido, const QString& Cupom,
                                                          const QString& NumeroNF, const QString& NumeroSat);

    // The current row of a listing of documents with their balances
    // (TIPOPEDIDO, CODPEDIDO, DATA, CODCLIENTE, NOMECLIENTE, DOCUMENTO and
    // COMPLDOCFISCAL as the series) as a new document; its label and kind
    // are the listing's to set.
    static std::unique_ptr<TDocumentoOrigem> DaListagemDeSaldos(TSQLQuery& Query);

private:
    std::unique_ptr<TColDocumentoOrigemItem> itens_;
};

// The documents found, in the order found; the list owns them.
class TColDocumentoOrigem : public TListaDe<TDocumentoOrigem> {
    Q_GADGET
public:
    TColDocumentoOrigem() : TListaDe<TDocumentoOrigem>(true) {}
    int Add(std::unique_ptr<TDocumentoOrigem> Documento) { return Adicionar(Documento.release()); }
    // Takes the document out of the list and frees it.
    void Exclui(int Indice) { Remover(Indice); }
    // What may still be returned over every document's lines; 0 for none.
    double Total() const;

    // Reads an open listing of documents with their balances (SALDO, see
    // TDocumentoOrigem::DaListagemDeSaldos) and closes it: nullptr when it
    // has no row, else the documents whose balance is above 0 (possibly
    // none), each finished by Completa while its row is current.
    static std::unique_ptr<TColDocumentoOrigem> LeListagemDeSaldos(
        TSQLQuery& Query, const std::function<void(TDocumentoOrigem&, TSQLQuery&)>& Completa);
};
