/*
 * Turns an open listing of documents with balances into a list of origin documents, and classifies
 * and totals documents. LeListagemDeSaldos walks the query, has DaListagemDeSaldos build a
 * document from each row with a balance, lets the caller's Completa finish it and then gives it to
 * the list. A document starts with an empty set of lines, so Total counts only what is added to it
 * afterwards.
 */
#include "model/pedidos/devolucoes/documento_origem.h"

#include "core/db/sql_query.h"

TDocumentoOrigem::TDocumentoOrigem() : itens_(std::make_unique<TColDocumentoOrigemItem>()) {}

TDocumentoOrigem::~TDocumentoOrigem() = default;

tiposPedido::TTipoDocumentoPedido TDocumentoOrigem::TipoDocumento(const QString& Tipopedido, const QString& Cupom,
                                                                  const QString& NumeroNF, const QString& NumeroSat)
{
    // Only the first two characters count, so a longer order type beginning with "56" is
    // classified too. Numbers made only of blanks are taken as absent.
    if (Tipopedido.left(2) != QLatin1String("56"))
        return tiposPedido::tdNenhum;
    if (!Cupom.trimmed().isEmpty())
        return tiposPedido::tdCupomFiscal;
    if (!NumeroNF.trimmed().isEmpty())
        return tiposPedido::tdNFCe;
    if (!NumeroSat.trimmed().isEmpty())
        return tiposPedido::tdSAT;
    return tiposPedido::tdNenhum;
}

double TColDocumentoOrigem::Total() const
{
    double total = 0;
    for (const TDocumentoOrigem* d : Itens())
        total += d->GetItens()->Total();
    return total;
}

std::unique_ptr<TDocumentoOrigem> TDocumentoOrigem::DaListagemDeSaldos(TSQLQuery& Query)
{
    auto doc = std::make_unique<TDocumentoOrigem>();
    doc->SetTipopedido(Query.FieldByName(QStringLiteral("TIPOPEDIDO")).AsString().left(2));
    doc->SetCodpedido(Query.FieldByName(QStringLiteral("CODPEDIDO")).AsString());
    doc->SetData(Query.FieldByName(QStringLiteral("DATA")).AsDateTime());
    doc->SetCodcliente(Query.FieldByName(QStringLiteral("CODCLIENTE")).AsString());
    doc->SetNomecliente(Query.FieldByName(QStringLiteral("NOMECLIENTE")).AsString());
    doc->SetDocumento(Query.FieldByName(QStringLiteral("DOCUMENTO")).AsString());
    doc->SetSerie(Query.FieldByName(QStringLiteral("COMPLDOCFISCAL")).AsString());
    return doc;
}

std::unique_ptr<TColDocumentoOrigem> TColDocumentoOrigem::LeListagemDeSaldos(
    TSQLQuery& Query, const std::function<void(TDocumentoOrigem&, TSQLQuery&)>& Completa)
{
    if (Query.Eof()) {
        Query.Close();
        return nullptr;
    }
    auto lista = std::make_unique<TColDocumentoOrigem>();
    while (!Query.Eof()) {
        if (Query.FieldByName(QStringLiteral("SALDO")).AsFloat() > 0) {
            auto doc = TDocumentoOrigem::DaListagemDeSaldos(Query);
            // Must run before Next, while the query still stands on this document's row. Completa
            // is called without a test, so an empty function would throw.
            Completa(*doc, Query);
            lista->Add(std::move(doc));
        }
        Query.Next();
    }
    Query.Close();
    return lista;
}
