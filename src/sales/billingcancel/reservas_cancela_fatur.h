#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class TContextoCancelaFatur;
class TSQLConnection;
class TAuditoria;
class TPedidoc;
class TReservasc;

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

    // The code a new reservation header takes: the next value of the
    // generator, or the first one above it under which no reservation row
    // stands yet. Only the first value is drawn; call it only for a header
    // that is then inserted, inside the run.
    int ProximoCodigoReserva();

private:
    // Inserts the header under a new code; answers the code.
    int insereCabecalho(TReservasc& Cabecalho);
    // The product's line of the reservation written (overwritten when the
    // reservation already holds that product and grade), not written off.
    void gravaItem(int CodReserva, const QString& CodProd, const QString& CodGrade, double Quantidade,
                   double Preco);

    TContextoCancelaFatur& c_;
};
