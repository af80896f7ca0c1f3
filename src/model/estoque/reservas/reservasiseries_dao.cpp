/*
 * Writes a reservation's serial-number lines by binding each one in turn to the same INSERT and
 * executing it; a reservation without lines executes nothing.
 */
#include "model/estoque/reservas/reservasiseries_dao.h"

#include "core/conexao/query_bde_dbexpress.h"
#include "core/db/mapeamento.h"
#include "model/estoque/reservas/reserva.h"
#include "model/estoque/series/item_reserva_serie.h"

void TReservasiseriesDao::InsereItens(const TReserva& Reserva)
{
    TQueryBdeDbExpress q(conexao_);
    q.SQL() << QStringLiteral(
        "INSERT INTO RESERVASISERIES (CODRESERVA, CODPROD, NUMSERIE, QUANTIDADE, PRECO, BAIXADO, CODGRADE, "
        "CONTRATO) VALUES (:CODRESERVA, :CODPROD, :NUMSERIE, :QUANTIDADE, :PRECO, :BAIXADO, :CODGRADE, "
        ":CONTRATO)");
    const db::TVinculadorModelo linha(db::TMapeamento::De(TItemReservaSerie::staticMetaObject), q.Params());
    for (int i = 0; i < Reserva.Count(); ++i) {
        linha.Vincular(Reserva.GetItemSerie(i));
        // Must follow Vincular: the code comes from the reservation and replaces whatever the
        // line's binding left there.
        q.ParamByName(QStringLiteral("CODRESERVA")).SetAsInteger(Reserva.GetCodReserva());
        q.ExecSQL();
    }
}
