#pragma once

#include "core/db/coluna_modelo.h"
#include "model/estoque/reservas/reservasi.h"

#include <QDateTime>
#include <QString>
#include <memory>

class TCliente;
class TFiliais;
class TVendedor;

// The header of a stock reservation (RESERVASC): one per reserving document
// (order, DAV or pre-sale) of a branch, with its seller, customer, user and
// items. Of the branch, seller and customer only the codes are columns; the
// header makes the three objects and an empty item list when created. A
// document stored without an order type matches every type.
class TReservasc {
    Q_GADGET
    MOVANTA_COLUNA(int, Codreserva, 0)
    MOVANTA_COLUNA_F(QDateTime, Datareserva, {}, "dia")
    Q_PROPERTY(QString Codempresa READ GetCodempresa WRITE SetCodempresa)
    Q_PROPERTY(QString Codvendedor READ GetCodvendedor WRITE SetCodvendedor)
    Q_PROPERTY(QString Codcliente READ GetCodcliente WRITE SetCodcliente)
    MOVANTA_COLUNA(QString, Usuario, {})
    MOVANTA_COLUNA(QString, Codpedido, {})
    MOVANTA_COLUNA(QString, Codorc, {})
    // Read only where the result has it.
    MOVANTA_COLUNA_F(QString, TipoPedido, {}, "nova,coluna=TIPOPEDIDO")
public:
    TReservasc();
    ~TReservasc();
    TReservasc(const TReservasc&) = delete;
    TReservasc& operator=(const TReservasc&) = delete;

    const std::shared_ptr<TFiliais>& GetFilial() const { return filial_; }
    const std::shared_ptr<TVendedor>& GetVendedor() const { return vendedor_; }
    const std::shared_ptr<TCliente>& GetCliente() const { return cliente_; }
    void SetCliente(std::shared_ptr<TCliente> Valor) { cliente_ = std::move(Valor); }
    // None after loading the items of a header that has none.
    TColReservasi* GetItens() const { return itens_.get(); }
    void SetItens(std::unique_ptr<TColReservasi> Valor) { itens_ = std::move(Valor); }

    QString GetCodempresa() const;
    void SetCodempresa(const QString& Valor);
    QString GetCodvendedor() const;
    void SetCodvendedor(const QString& Valor);
    QString GetCodcliente() const;
    void SetCodcliente(const QString& Valor);

private:
    std::shared_ptr<TFiliais> filial_;
    std::shared_ptr<TVendedor> vendedor_;
    std::shared_ptr<TCliente> cliente_;
    std::unique_ptr<TColReservasi> itens_;
};
