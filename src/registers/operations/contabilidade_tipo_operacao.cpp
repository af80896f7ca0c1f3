/*
 * Reads the per-branch switch and hangs the accounting writes on the operation type's save and
 * deletion as callbacks, which receive the type's code.
 */
#include "registers/operations/contabilidade_tipo_operacao.h"

#include "core/db/sql_connection.h"
#include "params/financeiro/paractb.h"
#include "params/parametros_bo.h"
#include "registers/operations/contas_filial_tipo_operacao.h"
#include "registers/operations/gravacao_tipo_operacao.h"
#include "registers/operations/lancamentos_contabeis_tipo_operacao.h"
#include "rotinas/conexao/parametros_da_conexao.h"

using namespace Qt::Literals::StringLiterals;

bool ContasContabeisPorFilial(TSQLConnection* Conexao)
{
    const auto paractb = ParametrosDaConexao(Conexao)->RetornaParactb();
    // Without a parameter object the answer is false, as for any value but "S".
    return paractb && paractb->GetContasporfilial() == u"S"_s;
}

void LigaContabilidadeNaGravacao(TGravacaoTipoOperacao& Gravacao, TContasFilialTipoOperacao& Contas,
                                 TLancamentosContabeisTipoOperacao& Lancamentos, bool PorFilial,
                                 std::function<TEstadoContabilTipoOperacao()> Estado)
{
    // Contas and Lancamentos are captured by reference, Estado by copy. Estado is called when the
    // step runs, so it gives the register's state at saving, whereas PorFilial is fixed at wiring.
    Gravacao.AdicionarPassoGravacao([&Contas, &Lancamentos, PorFilial, Estado](const QString& CodOper) {
        const TEstadoContabilTipoOperacao e = Estado();
        if (PorFilial)
            Contas.Grava(CodOper, e.Inclusao ? u"I"_s : u"A"_s, e.TipoOperacao);
        Lancamentos.Grava(CodOper);
    });
    Gravacao.AdicionarPassoExclusao([&Contas, Estado](const QString& CodOper) {
        Contas.Grava(CodOper, u"E"_s, Estado().TipoOperacao);
    });
}
