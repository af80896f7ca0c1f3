#pragma once

#include "core/db/coluna_modelo.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TCustomConnection;
class TItemReserva;
class TItemReservaSerie;

// The reservation of a stored order being put together before it is
// written (RESERVASC and its lines): the header's values and one line per
// product and grade (and serial number, for a reservation that keeps
// serials). It owns its lines. A reservation that keeps serials holds only
// serial lines: a plain line added to it becomes a serial line without
// serial and contract.
//
// Adding a kit adds its components instead, each quantity multiplied by the
// kit's; a component that is a kit is opened in turn, down to the plain
// products. A kit that contains itself, directly or through another kit,
// raises "O kit "X" contém a si mesmo (X > Y > X). Corrija a composição do
// kit antes de reservar." and adds nothing of that line. A line of a
// product, grade (and serial) already held adds its quantity to it.
//
// Kits are read on the connection given (not owned), any of the two kinds.
class TReserva {
    Q_GADGET
    MOVANTA_COLUNA(int, CodReserva, 0)
    MOVANTA_COLUNA(QDateTime, DataReserva, {})
    MOVANTA_COLUNA(QString, CodEmpresa, {})
    MOVANTA_COLUNA(QString, CodVendedor, {})
    MOVANTA_COLUNA(QString, CodCliente, {})
    MOVANTA_COLUNA(QString, Usuario, {})
    MOVANTA_COLUNA(QString, CodPedido, {})
    MOVANTA_COLUNA(QString, CodOrc, {})
public:
    TReserva(TCustomConnection* Conexao, bool UsaSerie);
    ~TReserva();
    TReserva(const TReserva&) = delete;
    TReserva& operator=(const TReserva&) = delete;

    TCustomConnection* Conexao() const { return conexao_; }
    bool UsaSerie() const { return usaSerie_; }

    // Lines matched by product and grade.
    void Adicionar(std::unique_ptr<TItemReserva> Item);
    // Lines matched by product, grade and serial number.
    void AdicionarSerie(std::unique_ptr<TItemReservaSerie> Item);
    // The line held of the same product and grade (and serial), or nullptr.
    TItemReserva* Localizar(const TItemReserva& Item) const;
    TItemReservaSerie* LocalizarSerie(const TItemReservaSerie& Item) const;

    int Count() const { return static_cast<int>(itens_.size()); }
    // The line at that position; nullptr outside the list (or, for
    // GetItemSerie, when the line keeps no serial).
    TItemReserva* GetItem(int Indice) const;
    TItemReservaSerie* GetItemSerie(int Indice) const;

private:
    void adicionar(std::unique_ptr<TItemReserva> Item, bool PorSerie, QStringList& Kits);

    TCustomConnection* conexao_;
    bool usaSerie_;
    std::vector<std::unique_ptr<TItemReserva>> itens_;
};
