#pragma once

#include <QString>
#include <functional>

class TContasFilialTipoOperacao;
class TGravacaoTipoOperacao;
class TLancamentosContabeisTipoOperacao;
class TSQLConnection;

// What the accounting steps ask of the register when it saves: whether the
// type is being included and its kind.
struct TEstadoContabilTipoOperacao {
    bool Inclusao = false;
    QString TipoOperacao;
};

// Whether the accounting parameters keep the accounts per branch
// (PARACTB.CONTASPORFILIAL "S").
bool ContasContabeisPorFilial(TSQLConnection* Conexao);

// Joins the accounting topics to the type's one transaction: a save writes
// the accounts per branch (only when they are kept per branch) and the
// entry templates right after the CDOPERC row; a deletion removes the
// accounts per branch. A failure of either undoes the whole save or
// deletion. The topics (not owned) outlive Gravacao.
void LigaContabilidadeNaGravacao(TGravacaoTipoOperacao& Gravacao, TContasFilialTipoOperacao& Contas,
                                 TLancamentosContabeisTipoOperacao& Lancamentos, bool PorFilial,
                                 std::function<TEstadoContabilTipoOperacao()> Estado);
