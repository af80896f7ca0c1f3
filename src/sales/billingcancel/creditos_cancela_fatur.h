#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class TContextoCancelaFatur;
class TSQLConnection;
class TAuditoria;
class TPedidoc;

// Customer credits, received cheques and purchase-return abatements given
// back.
class TCreditosCancelaFatur {
public:
    explicit TCreditosCancelaFatur(TContextoCancelaFatur& Contexto);
    ~TCreditosCancelaFatur();
    TCreditosCancelaFatur(const TCreditosCancelaFatur&) = delete;
    TCreditosCancelaFatur& operator=(const TCreditosCancelaFatur&) = delete;

    void PEstornaDevolucaoCompra();
    void PEstornaChequesTerceiros();
    void PEstornaCreditos(bool PorNota);

private:
    TContextoCancelaFatur& c_;
};
