#pragma once

#include "core/db/condicao_sql.h"
#include "core/db/dao_tabela.h"
#include "model/estoque/reservas/reservasc.h"

#include <QString>
#include <QVariant>
#include <memory>

class TReserva;

// The headers of the stock reservations (RESERVASC) on the connection it is
// given (not owned), in the caller's transaction. Readers answer nullptr
// when nothing matches; what they answer belongs to the caller. Writes raise
// "Ocorreu um erro ao tentar <inserir|atualizar|apagar> os dados da
// TReservascDaoImpl.\rMotivo: " + the cause, keeping a database failure's
// codes.
//
// A header stored without an order type matches every type asked for, and
// a blank type asked for matches every header. Deleting a header takes its
// items with it (the table's delete trigger).
class TReservascDaoImpl : public db::TDaoModelo<TReservasc> {
public:
    explicit TReservascDaoImpl(TCustomConnection* Conexao);

    // A new reservation code from the generator; raises "Erro ao obter
    // próximo código para reserva.\r" + the cause.
    int ProximoCodigo();
    bool Inserir(const TReservasc& Reservasc);
    // UPDATE OR INSERT matching the code.
    bool Gravar(const TReservasc& Reservasc);
    bool Atualizar(const TReservasc& Reservasc);
    bool Excluir(int CodReserva);

    // The document's first header in the branch; with CarregaItens, its
    // items too (none when it has none).
    std::unique_ptr<TReservasc> RetornaReservaPedido(const QString& CodEmpresa, const QString& CodPedido,
                                                     const QString& TipoPedido, bool CarregaItens);
    // The first header of the condition (the caller's WHERE).
    std::unique_ptr<TReservasc> RetornaReservaPorFiltro(const TCondicaoSQL& Filtro, bool CarregaItens);
    // Inside a run (TCacheExecucao) answered once, until the run writes a
    // header through this class.
    bool ExisteReserva(int CodReserva, const QString& CodEmpresa, const QString& TipoPedido);
    // The run asks the headers' existence again: for a write that did not
    // go through this class.
    static void EsquecerCabecalhos(TCustomConnection* Conexao);
    bool ExisteReservaPedido(const QString& CodEmpresa, const QString& CodPedido, const QString& TipoPedido);
    // Deletes the items, then the header, of the document's first header;
    // true also when there is none.
    bool ExcluirReservaPedido(const QString& CodEmpresa, const QString& CodPedido, const QString& TipoPedido);

    // What the issuing form reads of the headers, past the run's cache.

    // How many headers the branch's order has of that type, or without one
    // (NULL or blank).
    int ContaReservasDoPedido(const QString& CodEmpresa, const QString& CodPedido, const QString& TipoPedido);
    // CODRESERVA of the first header of the branch's order of exactly that
    // type (first value: an invalid QVariant when there is none).
    QVariant CodigoReservaDoPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);

    // What the rebuilding of an order's reservation (TClassReserva) asks;
    // failures pass unchanged. How many headers the order of the branch
    // has.
    int ContaReservasPedido(const QString& CodEmpresa, const QString& CodPedido);
    // Inserts the reservation's header, its columns bound from Reserva.
    void InsereCabecalhoReserva(const TReserva& Reserva);

private:
    bool ExisteReservaSemCache(int CodReserva, const QString& CodEmpresa, const QString& TipoPedido);
    std::unique_ptr<TReservasc> completar(std::unique_ptr<TReservasc> Reservasc, bool CarregaItens);
    bool existe(TCondicaoSQL Onde, const QString& TipoPedido);
};
