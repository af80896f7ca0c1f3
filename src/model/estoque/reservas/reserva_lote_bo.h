#pragma once

#include "core/db/condicao_sql.h"

#include <QDateTime>
#include <QString>
#include <memory>

class TColLotemovbaixa;
class TCustomConnection;
class TEstoqueLote;
class TLotemovbaixa;
class TLotes;
class TProduto;

// Reservations and write-offs of lots by document lines (LOTEMOVBAIXA), on
// one connection and inside whatever transaction runs there. The stock
// business object decides when to reserve, release and write off; this one
// reads the lots and writes the rows.
class TReservaLoteBO {
public:
    // On that connection (not owned).
    explicit TReservaLoteBO(TCustomConnection* Conexao);
    // The process-wide instance, on the shared connection of TConexao as it
    // is at each call.
    static TReservaLoteBO* getInstancia();

    // The product's lots in the branch that still have stock (Quantidade −
    // QtdeBaixada above 0, reserved or not), in expiry order; nothing when
    // none. Failures read "Erro ao obter estoque de lotes." + carriage
    // return + the cause.
    std::shared_ptr<TEstoqueLote> RetornaEstoqueLote(const TProduto& Produto, const QString& CodEmpresa);
    // The lot group of branch, product and lot code, of those dates when not
    // the zero date; kind, supplier and documents take no part.
    std::unique_ptr<TLotes> RetornaLote(const QString& CodEmpresa, const QString& TipoMov, const QString& CodFornec,
                                        const QString& Documento, const QString& CodProd, const QString& CodLote,
                                        const QString& NumDocOrig, const QDateTime& DtFabricacao,
                                        const QDateTime& DtValidade);
    // Whether the lot (all its entries) has, with QuantidadeLivre added, at
    // least QuantidadeReservar free (within 0.0001); false for a lot without
    // entries. A quick check for the screens: the reservation itself is
    // decided again under a lock by Reservar.
    bool TemSaldoLote(const TLotes& Lote, double QuantidadeLivre, double QuantidadeReservar);
    std::unique_ptr<TLotemovbaixa> RetornaMovimento(const QString& CodEmpresa, const QString& TipoMov,
                                                    const QString& Documento, const QString& CodProd,
                                                    const QString& CodLote, int IdItem);
    // Whether the line has a row for the lot (the attached lot's code; the
    // row's own when none is attached).
    bool ExisteMovimento(const TLotemovbaixa& Mov);
    void Inserir(const TLotemovbaixa& Mov);
    // TodoItem: every lot row of Mov's document line; otherwise Mov's row.
    void Excluir(const TLotemovbaixa& Mov, bool TodoItem);
    void ExcluirItem(const QString& CodEmpresa, const QString& TipoMov, const QString& Documento,
                     const QString& CodProd, int IdItem);
    // Writes Mov as the line's row for its lot: an existing row is deleted
    // and Mov inserted, so the lot gives back the old reservation and takes
    // the new one. The lot's entries are locked first and what Mov reserves
    // is checked against what the lot has free once the old row is gone:
    // two stations cannot both take the last free quantity (the second
    // waits, then fails), and a lot that cannot cover the reservation is
    // refused with "Não há estoque suficiente para reservar o produto %s /
    // Lote: %s.". Failures read "Erro ao reservar lote." + carriage return +
    // the cause (a database failure keeps its codes). In the running
    // transaction, or in one of its own when none runs.
    void Reservar(const TLotemovbaixa& Mov);
    // Inserts Mov, a written-off line, when its lot (all entries of its
    // branch, product and lot code) still has Mov's quantity not written
    // off; false, writing nothing, when it has less (no tolerance). The
    // lot's entries are locked first, as Reservar does, so two stations
    // cannot both write off the last units. In the running transaction, or
    // in one of its own when none runs.
    bool Baixar(const TLotemovbaixa& Mov);
    // The rows that meet the condition, their lots attached. Failures keep
    // their class and read "Houve um problema ao consultar as reservas do
    // lote." + carriage return + the cause + carriage return + its class.
    std::unique_ptr<TColLotemovbaixa> RetornaReservas(const TCondicaoSQL& Filtro);

private:
    TCustomConnection* conexao() const;

    TCustomConnection* conexao_;
};
