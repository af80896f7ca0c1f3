#pragma once

#include <QString>
#include <memory>
#include <vector>

class TCustomConnection;
class TItemReserva;
class TReserva;

// Rebuilds, in one go, the stock reservation of an order already stored:
// the order's items become reservation lines (kits opened into their
// components, equal products merged) written under a new reservation code
// as one RESERVASC header with its RESERVASI lines, or RESERVASISERIES
// lines for a reservation that keeps serial numbers. The billing
// cancellation uses it to reserve again the stock of an order whose billing
// was undone.
//
// Every call runs on the connection given (not owned; either kind), inside
// whatever transaction the caller holds there: nothing is committed or
// rolled back here. Settings are read afresh through the parameters facade
// on that connection (on the program's own when it is of the older
// screens' kind, which the facade does not take). Database failures reach
// the caller unchanged.
class TClassReserva {
public:
    TClassReserva() = delete;

    // PARAPDV.RESERVAESTOQUE and PARAFAT.USARESERVA are "S".
    static bool ReservaAtiva(TCustomConnection* Conexao);
    static bool ReservaEstoque(TCustomConnection* Conexao);
    static bool UsaReserva(TCustomConnection* Conexao);
    // PARAPDV.VALIDARESERVA is "S": only items with free stock are reserved.
    static bool ValidaReserva(TCustomConnection* Conexao);

    // Whether the order of the branch has a reservation; false for an
    // empty order code, without asking the database.
    static bool ExisteReservaPedido(TCustomConnection* Conexao, const QString& CodEmpresa, const QString& CodPedido);

    // Reserves the stock of the stored order: a new code is drawn (also
    // when the order is then not found), the header comes from the order
    // (not voided: FATURADO other than "X"), the lines from its items not
    // cancelled; with ValidaReserva on, an item without free stock is left
    // out. Nothing is written for an order not found. A kit that contains
    // itself fails as TReserva says, with nothing written.
    static void GravaReservaPedido(TCustomConnection* Conexao, const QString& CodEmpresa, const QString& CodPedido,
                                   const QString& TipoPedido, const QString& CodCliente, bool UsaSerie);

    // The product is a kit: it has KITPADRAO rows as CODKIT.
    static bool EhKit(TCustomConnection* Conexao, const QString& CodProd);
    // PRODUTO.GRADE of the product is 2 (its stock is kept on grade "0000").
    static bool ProdutoGrade2(TCustomConnection* Conexao, const QString& CodProd);
    // The PRODUTO column a kit component is priced by: PRECO, PRECO2,
    // PRECO3 or PRECO4 as PARAPDV.PRECOKIT is 1 to 4; PRECO otherwise.
    static QString RetornaPrecoKit(TCustomConnection* Conexao);
    // The next value of GEN_RESERVASC_ID. Raises "Erro ao obter próximo
    // código para reserva.\r" and the cause.
    static int ProximoCodigoReserva(TCustomConnection* Conexao);
    // Estoque − QuantBloqueada of the product's COMPPROD row in the branch
    // and grade covers the quantity (no row: no stock).
    static bool TemEstoque(TCustomConnection* Conexao, const QString& CodEmpresa, const QString& CodProd,
                           const QString& CodGrade, double Quantidade);
    // Whether the item may be reserved: always when ValidaReserva is off,
    // else as VerificaEstoqueItem says.
    static bool ValidaItem(TCustomConnection* Conexao, const QString& CodEmpresa, const TItemReserva& Item);
    // A kit passes when one of its components, in the order read, has free
    // stock for its quantity per kit in the item's grade; a product of
    // grade kind 2 is checked on grade "0000"; any other on the item's.
    static bool VerificaEstoqueItem(TCustomConnection* Conexao, const QString& CodEmpresa, const TItemReserva& Item);
    // The components of the kit (KITPADRAO joined to PRODUTO): product,
    // quantity per kit, the price of RetornaPrecoKit, grade "0000",
    // Baixado "N". Empty for a product that is no kit.
    static std::vector<std::unique_ptr<TItemReserva>> RetornaItensKit(TCustomConnection* Conexao,
                                                                      const QString& CodKit);
    // Writes the header and then its lines in their order.
    static void GravaReserva(TCustomConnection* Conexao, const TReserva& Reserva);

    // The billing cancellation's names for the same services.
    // Reservations are in use: PARAPDV.RESERVAESTOQUE and PARAFAT.USARESERVA
    // are "S" (ReservaAtiva).
    static bool FUsaReserva(TCustomConnection* Conexao);
    // The order's reservation made again under a new code, as
    // GravaReservaPedido does; Serial keeps serial numbers and contracts.
    static void PGeraReservaPedido(TCustomConnection* Conexao, const QString& CodEmpresa, bool Serial,
                                   const QString& CodCliente, const QString& TipoPedido, const QString& CodPedido);
};
