#pragma once

#include "core/db/condicao_sql.h"
#include "model/pedidos/trocas/troca_bo.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QMap>
#include <QString>
#include <QStringList>

class TCustomConnection;

// What the exchanges ask of several tables at once: the origin documents a
// customer may exchange goods from and what of them is still open, the
// documents that used exchanged items, and the serial numbers and lots an
// exchange took back. Every statement runs on the connection given, in its
// transaction; failures pass unchanged.
class TConsultasTroca {
public:
    explicit TConsultasTroca(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The document query of the exchange screen (its values bound) and its
    // item query, which takes :Codempresa, :Tipopedido and :Codpedido of
    // the chosen document (its other values bound), over the order types
    // Tipos of the branch Filial with one of the operations Operacoes;
    // Devolucoes are the sale-return operations. Runs nothing.
    static void MontaSqlDocumentosOrigem(const TTrocaBO::TFiltroDocumentosOrigem& Filtro, const QStringList& Tipos,
                                         const QStringList& Operacoes, const QStringList& Devolucoes,
                                         const QString& Filial, TCondicaoSQL& SqlDocumentos, TCondicaoSQL& SqlItens);

    // The first order of that key (holding the product, when given):
    // its branch, type and code; all three empty when none.
    void RetornaPedidoComProduto(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                 const QString& Codprod, QString& Empresa, QString& Tipo, QString& Codigo);
    // Whether a delivery of the document holds that order item of the
    // product.
    bool ItemEmEntrega(const QString& Codempresa, const QString& Tipo, const QString& Documento,
                       const QString& Codprod, int IdItem);
    // The exchange (and its origin document) of the latest origin document
    // whose serial rows hold the number; false when none.
    bool RetornaTrocaPorSerie(const QString& Numserie, QString& Idtroca, QString& Coddoctoorigem);
    // The customer registered with the branch's own CNPJ; empty when none.
    QString RetornaClienteFilial(const QString& Codempresa);
    // The fiscal documents of the branch's exchanged items that an order
    // (type "51") used, one per item.
    QStringList RetornaDocumentosFiscaisPedido(const QString& Codempresa, const QString& Codpedido);
    // The ID_ITEM of the first item of the product and grade on an invoice
    // not cancelled of that order; 0 when none.
    int RetornaIdItemNota(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                          const QString& Codprod, const QString& Codgrade);
    // The number of the first invoice (by issue day, then number) not
    // cancelled of the orders (type "51") that imported the pre-sale;
    // empty when none.
    QString RetornaNumNfPedidoDaPreVenda(const QString& Codempresa, const QString& Codpedido);

    // The serials (trimmed) the document line took out of the branch and
    // no exchange of that document took back yet, by number.
    QStringList RetornaSeriesDisponiveis(const QString& Codprod, const QString& Codempresa, int IdItem,
                                         const QString& Documento, const QString& Tipomov);
    // The serials (trimmed) of the document the exchange took back.
    QStringList RetornaSeriesTroca(const QString& Codempresa, const QString& Documento, const QString& Tipomov,
                                   const QString& Codprod, const QString& Idtroca);
    // What the exchanges of the document took back of the product, summed
    // by lot code (of the origin item IdItem only, when given).
    QMap<QString, double> RetornaLotesTrocados(const QString& Codprod, const QString& Codempresa,
                                               const QString& Tipomov, const QString& Documento, const int* IdItem);

    // What moving an exchanged product's stock needs of it: its write-off
    // product with the factor, and what its stock kind comes from.
    struct TProdutoEstoqueTroca {
        QString Codprod;
        QString Codprodbaixa;
        double Fatorconvbaixa = 0;
        QString Multdivbaixa;
        QString Controleserie;
        QString Controlelote;
        int Grade = 0;
    };
    // Those of the products (by code) in one statement; a code that is not
    // registered is absent.
    QHash<QString, TProdutoEstoqueTroca> RetornaProdutosEstoque(const QStringList& Codprods);
    // The conversion factor and "M"/"D" of the products' units registered
    // for the branch given ("" the rows of no branch), keyed by product,
    // "|" and unit, in one statement; a unit without a row is absent.
    QHash<QString, QPair<double, QString>> RetornaFatoresUnidades(const QStringList& Codprods,
                                                                   const QString& Codempresa);

private:
    TCustomConnection* conexao_;
};
