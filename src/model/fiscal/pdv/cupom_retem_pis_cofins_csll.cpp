/*
 * Walks the coupon's items, opened by TConsultasCupomPdv, and stops at the first that brings
 * withholding; with no items the answer is false.
 */
#include "model/fiscal/pdv/cupom_retem_pis_cofins_csll.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "model/fiscal/pdv/consultas_cupom_pdv.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"

bool FCupomRetemPisCofinsCsll(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& CodPedido,
                              const QString& CodCliente)
{
    // The withholding percentages of the order parameters weigh on every item.
    const std::unique_ptr<TParatlm> paratlm = TParametrosBO::NovaInstancia(Conexao)->BuscaParatlm();
    // One positive percentage is enough, and then the items' own rates no longer matter; without a
    // parameter record only those rates count.
    const bool percentuais = paratlm && (paratlm->GetPercpis() > 0 || paratlm->GetPerccofins() > 0
                                         || paratlm->GetPerccsll() > 0);
    TSQLQuery q(Conexao);
    TConsultasCupomPdv::AbreItensRetencao(q, CodEmpresa, CodPedido, CodCliente);
    bool retem = false;
    // The customer's mark is the same on each row, so the first decides. RETEMPISCONFIS here and
    // RETEMPISCOFINS below are two different columns, customer and segment.
    if (!q.Eof() && q.FieldByName(QStringLiteral("RETEMPISCONFIS")).AsString() == QLatin1String("S")) {
        for (; !q.Eof() && !retem; q.Next()) {
            const bool comAliquota = percentuais || q.FieldByName(QStringLiteral("ALIQPIS")).AsFloat() > 0
                                     || q.FieldByName(QStringLiteral("ALIQCOFINS")).AsFloat() > 0;
            // The loop header still advances the query after this continue.
            if (!comAliquota)
                continue;
            retem = q.FieldByName(QStringLiteral("TIPOPROD")).AsString() == QLatin1String("S")
                    || q.FieldByName(QStringLiteral("RETEMPISCOFINS")).AsString() == QLatin1String("S");
        }
    }
    q.Close();
    return retem;
}
