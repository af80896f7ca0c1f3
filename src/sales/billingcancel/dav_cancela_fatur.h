#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class TContextoCancelaFatur;
class TSQLConnection;
class TAuditoria;
class TPedidoc;
class TPedidoi;

// An order made from a DAV handed back to that DAV.
class TDavCancelaFatur {
public:
    explicit TDavCancelaFatur(TContextoCancelaFatur& Contexto);
    ~TDavCancelaFatur();
    TDavCancelaFatur(const TDavCancelaFatur&) = delete;
    TDavCancelaFatur& operator=(const TDavCancelaFatur&) = delete;

    void PDevolvePedidoAoDAV(bool Excluir);
    // Puts one item imported with a reservation back into the DAV's
    // reservation (its header made when the DAV has none); nothing when
    // either is missing.
    void PRecriaReservaItemDAV(const TPedidoi* Item, const TPedidoc* DAV);
    // Moves the item's lot reservations from the order to the DAV.
    void PRecriaLotesItemDAV(const TPedidoi& Item, const TPedidoc* DAV, const TPedidoc& Pedido);

private:
    void devolve(bool Excluir);

    TContextoCancelaFatur& c_;
};
