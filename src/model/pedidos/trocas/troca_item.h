#pragma once

#include "core/datas/datas.h"
#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"
#include "model/pedidos/trocas/troca_item_complemento_lote.h"
#include "model/pedidos/trocas/troca_item_complemento_serie.h"

#include <QDateTime>
#include <QString>
#include <memory>

class TEntregac;

// One exchanged item (TROCA_ITEM): what came back, its credit value (of the
// whole quantity), the origin document it was sold on (empty when it was
// accepted without one) and, once the exchange has been used, the document
// that used it. The product description, the origin customer's name and the
// reason's text are read with the item, never written. The lot and serial
// lists are the item's own; the delivery data is filled by the exchange
// entry screen and lives only in memory.
class TTroca_item {
    Q_GADGET
    MOVANTA_TABELA("dia")
    MOVANTA_COLUNA(QString, Idtroca, {})
    MOVANTA_COLUNA(int, Iditemtroca, 0)
    MOVANTA_COLUNA(QString, Codprod, {})
    MOVANTA_COLUNA(QString, Codgrade, {})
    MOVANTA_COLUNA(double, Quantidade, 0)
    MOVANTA_COLUNA(double, Valor, 0)
    MOVANTA_COLUNA(QString, Codempresadoctoorigem, {})
    MOVANTA_COLUNA(QString, Tipodoctoorigem, {})
    MOVANTA_COLUNA(QString, Coddoctoorigem, {})
    MOVANTA_COLUNA(QString, Codclienteorigem, {})
    MOVANTA_COLUNA(int, Iditemdocorigem, 0)
    MOVANTA_COLUNA(int, Motivo, 0)
    MOVANTA_COLUNA(QString, Codcliente, {})
    MOVANTA_COLUNA(QString, Tipodocto, {})
    MOVANTA_COLUNA(QString, Codpedido, {})
    MOVANTA_COLUNA(QString, Numnf, {})
    MOVANTA_COLUNA(QString, Serie, {})
    MOVANTA_COLUNA(QString, DocumentoFiscal, {})
    MOVANTA_COLUNA(QString, Unidade, {})
    MOVANTA_COLUNA(double, QuantNoPedidoOriginal, 0)
    MOVANTA_COLUNA(double, ValorUnitarioOriginal, 0)
    MOVANTA_COLUNA(int, Estoqueprocessado, 0)
    MOVANTA_COLUNA(QString, Justificativa, {})
    MOVANTA_COLUNA(QString, Semdocorigliberadopor, {})
    MOVANTA_COLUNA(QString, Precopromoliberadopor, {})
    MOVANTA_COLUNA(QString, AlteraCredliberadopor, {})
    MOVANTA_COLUNA(QDateTime, DataCreditoAlterado, datas::dataZero())
    MOVANTA_COLUNA(QString, HoraCreditoAlterado, {})
    MOVANTA_COLUNA_F(QString, Descricao, {}, "leitura")
    MOVANTA_COLUNA_F(QString, Nome, {}, "leitura")
    MOVANTA_COLUNA_F(QString, DescMotivo, {}, "leitura")
    MOVANTA_COLUNA_F(bool, ControleEntrega, false, "fora")

public:
    TTroca_item();
    ~TTroca_item();

    const std::shared_ptr<TColTroca_item_complemento_lote>& GetLotes() const { return lotes_; }
    void SetLotes(std::shared_ptr<TColTroca_item_complemento_lote> Valor) { lotes_ = std::move(Valor); }
    const std::shared_ptr<TColTroca_item_complemento_serie>& GetSeries() const { return series_; }
    void SetSeries(std::shared_ptr<TColTroca_item_complemento_serie> Valor) { series_ = std::move(Valor); }
    const std::shared_ptr<TEntregac>& GetEntrega() const { return entrega_; }
    void SetEntrega(std::shared_ptr<TEntregac> Valor) { entrega_ = std::move(Valor); }

    bool PossuiLotes() const { return lotes_ && lotes_->Count() > 0; }
    bool PossuiSeries() const { return series_ && series_->Count() > 0; }

private:
    std::shared_ptr<TColTroca_item_complemento_lote> lotes_;
    std::shared_ptr<TColTroca_item_complemento_serie> series_;
    std::shared_ptr<TEntregac> entrega_;
};

// The items of an exchange, owned by the list.
class TColTroca_item : public TListaDe<TTroca_item> {
    Q_GADGET
public:
    TColTroca_item() : TListaDe<TTroca_item>(true) {}
    int Add(TTroca_item* Item) { return Adicionar(Item); }
    // Sums over every item, 0 for an empty list.
    double RetornaTotalValor() const;
    double RetornaTotalQuantidade() const;
};
