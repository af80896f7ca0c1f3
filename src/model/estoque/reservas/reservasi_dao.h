#pragma once

#include "core/db/condicao_sql.h"
#include "core/db/dao_tabela.h"
#include "model/estoque/reservas/reservasi.h"

#include <QString>
#include <memory>

class TReserva;
class TReservasc;

namespace reservasiDao {
struct Linhas;
}  // namespace reservasiDao

// The items of the stock reservations (RESERVASI) on the connection it is
// given (not owned), in the caller's transaction. Readers answer nullptr
// when nothing matches; what they answer belongs to the caller. Writes
// raise "Ocorreu um erro ao tentar <inserir|apagar> os dados da
// TReservasiDaoImpl.\rMotivo: " + the cause, keeping a database failure's
// codes.
//
// Inside a run (TCacheExecucao) the rows of a reservation are read once, at
// the first item asked of it, and the run's writes through this class keep
// them up to date; a write by any other way forgets them (EsquecerReserva).
class TReservasiDaoImpl : public db::TDaoModelo<TReservasi> {
public:
    explicit TReservasiDaoImpl(TCustomConnection* Conexao);

    // Every item, or those of the condition (written without WHERE).
    std::unique_ptr<TColReservasi> RetornarLista(const TCondicaoSQL& Filtro = {});
    // The header's items. Raises "Erro ao retornar coleçaão de reservas.\r"
    // + the cause.
    std::unique_ptr<TColReservasi> RetornaItensReserva(const TReservasc& Reservasc);
    // The item of that key.
    std::unique_ptr<TReservasi> RetornaItem(int CodReserva, const QString& CodProd, const QString& CodGrade,
                                            int Sequencia);
    // The first item of the product with that sequence, whatever its grade.
    std::unique_ptr<TReservasi> RetornaItemSequencia(int CodReserva, const QString& CodProd, const QString& CodGrade,
                                                     int Sequencia);
    // The first item of the product in the reservation.
    std::unique_ptr<TReservasi> RetornaItemProduto(int CodReserva, const QString& CodProd);
    // Whether the item of that key exists (the fourth value is not used).
    // Raises "Erro ao consultar reserva da grade.\r" + the cause.
    bool ExisteItemGrade(int CodReserva, const QString& CodProd, const QString& CodGrade, const QString& NaoUsado,
                         int Sequencia);

    // The items of the product and sequence in the reservation whose grade
    // is not CodGrade.
    std::unique_ptr<TColReservasi> RetornaOutrasGrades(int CodReserva, const QString& CodProd, int Sequencia,
                                                       const QString& CodGrade);

    // The run reads the items of that reservation (of every reservation on
    // the connection) again: for a write that did not go through this class.
    static void EsquecerReserva(TCustomConnection* Conexao, int CodReserva);
    static void EsquecerReservas(TCustomConnection* Conexao);

    bool Inserir(const TReservasi& Item);
    // UPDATE OR INSERT matching the reservation, product and grade (with
    // SemSequencia) or the whole key; true once the statement ran.
    bool Gravar(const TReservasi& Item, bool SemSequencia);
    bool ExcluirChave(int CodReserva, const QString& CodProd, const QString& CodGrade, int Sequencia);
    bool Excluir(const TReservasi& Item);

    // Deletes every item of the reservation (the run's cache of it
    // forgotten); database errors reach the caller unchanged.
    void ExcluirItensDaReserva(int CodReserva);

    // Inserts the lines of a reservation that keeps no serial numbers under
    // its code, one statement prepared once for every line; failures pass
    // unchanged.
    void InsereItensReserva(const TReserva& Reserva);

private:
    std::unique_ptr<TColReservasi> lista(const TCondicaoSQL& Filtro);
    std::shared_ptr<reservasiDao::Linhas> linhasDaExecucao(int CodReserva);
    void lembrarGravado(const TReservasi& Item);
};
