#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QString>
#include <memory>

class TProduto;

// One item of a stock reservation (RESERVASI): the quantity of a product's
// grade that a line of the reserving document holds, with its price and
// whether it has been written off ("S"). The product is the item's own,
// made with it; only its code is a column.
class TReservasi {
    Q_GADGET
    MOVANTA_COLUNA(int, Codreserva, 0)
    Q_PROPERTY(QString Codprod READ GetCodprod WRITE SetCodprod)
    MOVANTA_COLUNA(double, Quantidade, 0)
    MOVANTA_COLUNA(double, Preco, 0)
    MOVANTA_COLUNA(QString, Baixado, {})
    MOVANTA_COLUNA(QString, Codgrade, {})
    MOVANTA_COLUNA(int, Sequencia, 0)
public:
    TReservasi();
    ~TReservasi();
    TReservasi(const TReservasi&) = delete;
    TReservasi& operator=(const TReservasi&) = delete;

    TProduto* GetProduto() const { return produto_.get(); }
    QString GetCodprod() const;
    void SetCodprod(const QString& Valor);

private:
    std::unique_ptr<TProduto> produto_;
};

// Reservation items in the order they were read; the lists the DAO returns
// free them.
class TColReservasi : public TListaDe<TReservasi> {
    Q_GADGET
public:
    explicit TColReservasi(bool Dono = false) : TListaDe<TReservasi>(Dono) {}
};
