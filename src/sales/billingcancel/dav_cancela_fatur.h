#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class TContextoCancelaFatur;
class TSQLConnection;
class TAuditoria;
class TPedidoc;

// An order made from a DAV handed back to that DAV.
class TDavCancelaFatur {
public:
    explicit TDavCancelaFatur(TContextoCancelaFatur& Contexto);
    ~TDavCancelaFatur();
    TDavCancelaFatur(const TDavCancelaFatur&) = delete;
    TDavCancelaFatur& operator=(const TDavCancelaFatur&) = delete;

    void PDevolvePedidoAoDAV(bool Excluir);

private:
    TContextoCancelaFatur& c_;
};
