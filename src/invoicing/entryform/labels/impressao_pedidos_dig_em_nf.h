#pragma once

#include <QString>

class TMotorDigEmNf;

// The entry form's order printing through the issuing form, and the
// installation's separate invoice database:
//   PChecaConexoesEspeciais  opens the database of section DATABASENF of
//                            "caminho.ini" (none when its path is empty),
//                            kept on the engine as DbNfRemota for the form's
//                            life and handed to the issuing form at billing;
//   PImprimeVariosPedidos    the not-billed orders "51" of the branch in a
//                            period (and of a seller), one after the other,
//                            on the issuing form's order printout;
//   PImprimePedidoPeloNfVarPed  one stored order consulted and printed as
//                            the form's print button does.
class TImpressaoPedidosDigEmNf {
public:
    explicit TImpressaoPedidosDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

    void PChecaConexoesEspeciais();
    // DataIni, DataFim: "dd/mm/yyyy" or blank; CodVendedor empty for all.
    // UmPedidoPorPagina: a new page after each order.
    void PImprimeVariosPedidos(const QString& DataIni, const QString& DataFim, const QString& CodVendedor,
                               bool UmPedidoPorPagina = false);
    void PImprimePedidoPeloNfVarPed(const QString& CodPedido);

private:
    TMotorDigEmNf& m_;
};
