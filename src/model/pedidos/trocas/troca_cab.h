#pragma once

#include "core/datas/datas.h"
#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"
#include "model/pedidos/trocas/troca_item.h"

#include <QDateTime>
#include <QString>
#include <memory>

// The header of an exchange of goods (TROCA_CAB): its number (two digits of
// the year and eight of the generator), branch, day and time, the customer
// who gets the credit, the user and seller, and whether the exchange itself
// moved the goods back into stock (1) or left that to the document that
// uses it (0). It holds its items; whether an item's origin document is
// under delivery control is known only in memory.
class TTroca_cab {
    Q_GADGET
    MOVANTA_TABELA("dia")
    MOVANTA_COLUNA(QString, Idtroca, {})
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QDateTime, Data, datas::dataZero())
    MOVANTA_COLUNA(QString, Hora, {})
    MOVANTA_COLUNA(QString, Codcliente, {})
    MOVANTA_COLUNA(QString, Usuario, {})
    MOVANTA_COLUNA(int, BaixouEstNaTroca, 0)
    MOVANTA_COLUNA(QString, CodVendedor, {})
    MOVANTA_COLUNA_F(bool, PossuiControleEntrega, false, "fora")

public:
    TTroca_cab();
    ~TTroca_cab();

    const std::shared_ptr<TColTroca_item>& GetItens() const { return itens_; }
    void SetItens(std::shared_ptr<TColTroca_item> Valor) { itens_ = std::move(Valor); }

    // The credit of the exchange: the items' values summed; 0 without an
    // item list.
    double RetornaTotal() const;

private:
    std::shared_ptr<TColTroca_item> itens_;
};

// Exchange headers, owned by the list.
class TColTroca_cab : public TListaDe<TTroca_cab> {
    Q_GADGET
public:
    TColTroca_cab() : TListaDe<TTroca_cab>(true) {}
    int Add(TTroca_cab* Troca) { return Adicionar(Troca); }
};
