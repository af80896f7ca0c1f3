#include "sales/exchanges/itens_origem_trocas.h"

#include "core/funcoes/registro.h"
#include "sales/exchanges/motor_lancamento_trocas.h"

TItensOrigemTrocas::TItensOrigemTrocas(TMotorLancamentoTrocas& Motor) : m_(Motor), c_(Motor.Contexto()) {}

TItensOrigemTrocas::~TItensOrigemTrocas() = default;

void TItensOrigemTrocas::PIncluiItemTroca(bool ControlaSerie, bool ControlaLote, const QString& UsuarioLibCredito, bool IncluiTodos)
{
    (void)ControlaSerie;
    (void)ControlaLote;
    (void)UsuarioLibCredito;
    (void)IncluiTodos;
    registroDetalhe::naoImplementada();
}

void TItensOrigemTrocas::PAlteraItemTroca(bool DaListaItens)
{
    (void)DaListaItens;
    registroDetalhe::naoImplementada();
}

bool TItensOrigemTrocas::FLiberaPrecoPromocional()
{
    registroDetalhe::naoImplementada();
}

void TItensOrigemTrocas::LimparTodos()
{
    registroDetalhe::naoImplementada();
}
