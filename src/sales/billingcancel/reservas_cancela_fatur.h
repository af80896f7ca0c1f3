#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class TContextoCancelaFatur;
class TSQLConnection;
class TAuditoria;
class TPedidoc;

// The reservations of the budget and of an imported order, created again.
class TReservasCancelaFatur {
public:
    explicit TReservasCancelaFatur(TContextoCancelaFatur& Contexto);
    ~TReservasCancelaFatur();
    TReservasCancelaFatur(const TReservasCancelaFatur&) = delete;
    TReservasCancelaFatur& operator=(const TReservasCancelaFatur&) = delete;

    void PRestauraOrcamento();
    void PRecriaReservaOrcamento();
    void PRecriaReservaPedidoImportado(const QString& CodEmpresa, const QString& CodPedido,
                                       const QString& TipoPedido);
    double FPrecoKit(const QString& CodProd);

private:
    TContextoCancelaFatur& c_;
};
