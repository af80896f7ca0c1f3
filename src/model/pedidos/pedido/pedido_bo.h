#pragma once

#include "core/db/condicao_sql.h"
#include "core/negocio/tipo_documento_pedido.h"

#include <QString>
#include <memory>

class TCdoperc;
class TPedidoc;
class TPrdncad;
class TSQLConnection;
struct TPedidoImportador;

// How screens and other business objects reach an order without holding a
// DAO: load it, find what imported or billed it, check and set its in-use
// mark, look for ad-hoc items, rewrite its items, and name document kinds.
// It holds no state: each call opens the DAO it needs on the shared
// connection and runs in whatever transaction the caller has there, never
// starting or ending one. Not found is never an error (nullptr, empty text
// or false); DAO failures reach the caller with their own texts unless said
// otherwise. What it returns belongs to the caller.
class TPedidoBO {
public:
    static TPedidoBO* getInstancia();
    static TPedidoBO* get() { return getInstancia(); }
    static void destruirInstancia();

    // The order with its related objects and all its items.
    std::unique_ptr<TPedidoc> BuscaPedido(const QString& Codempresa, const QString& Tipopedido,
                                          const QString& Codpedido);
    // The order with its related objects and its items read in ModoItens
    // narrowed by FiltroItens; nullptr, asking nothing, when a key part is
    // blank.
    std::unique_ptr<TPedidoc> RetornaPedido(const QString& Codempresa, const QString& Tipopedido,
                                            const QString& Codpedido, const TCondicaoSQL& FiltroItens, int ModoItens);
    void RetornaImportador(const TPedidoc& Pedidoc, TPedidoImportador& Importador);
    void RetornaImportadorPorChave(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                   TPedidoImportador& Importador);
    QString RetornaCodigoPedidoImportador(const QString& Codempresa, const QString& Tipopedido,
                                          const QString& Codpedido);
    QString RetornaCodigoPedidoFaturado(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido);
    bool PedidoEmUso(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                     const QString& Usuario);
    QString RetornaUsuarioEmUso(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                const QString& Usuario);
    // Marks the order as held by Usuario on this station (Aplicativo named
    // when given), or frees it when Usuario is blank; an order that does not
    // exist is left alone.
    void setaUsadoPor(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                      const QString& Usuario, const QString& Aplicativo);
    bool PossuiItemAvulso(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido);
    // Rewrites the order's items one by one by their full keys; the first
    // failure stops it, with the items before it written.
    void AtualizaItensPedido(const TPedidoc& Pedidoc);
    std::unique_ptr<TCdoperc> RetornaOperacao(const QString& Codoper);
    std::unique_ptr<TPrdncad> RetornaPrdncad(const QString& Codempresa, const QString& Tipopedido,
                                             const QString& Codpedido, const QString& Codprod, int IdItem);
    static QString RetornaDescricaoTipoDocumento(tiposPedido::TTipoDocumentoPedido Tipo);
    static QString RetornaDescricaoTipoDocumentoImportador(int Codigo);
    // Whether the invoice's orders come from a closed service order; false,
    // asking nothing, when a key part is blank.
    bool NotaProvenienteDeOS(const QString& Codempresa, const QString& NumNF, const QString& Serie);

private:
    TPedidoBO() = default;
    static TSQLConnection* conexao();
};
