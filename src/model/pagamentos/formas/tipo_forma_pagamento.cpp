#include "model/pagamentos/formas/tipo_forma_pagamento.h"

#include "core/funcoes/excecao.h"

#include <iterator>

namespace {

struct Tipo {
    const char* descricao;
    const char* codigo;
};

// Indexed by the stored number.
constexpr Tipo kTipos[] = {
    {"Dinheiro", "DINHEIRO"},
    {"Cheque", "CHEQUE"},
    {"Convênio", "CONVENIO"},
    {"Cartão - TEF", "TEF"},
    {"Cartão - POS", "POS"},
    {"Receber", "RECEBER"},
    {"Ticket", "TICKET"},
    {"Crédito aproveitado", "CREDITO"},
    {"Depósito bancário", "DEPOSITO"},
    {"Financiamento", "FINANCIAMENTO"},
    {"Não informado", "NENHUM"},
};

constexpr int kQuantidade = static_cast<int>(std::size(kTipos));
static_assert(kQuantidade == static_cast<int>(TTipoFormaPagamento::Nenhum) + 1);

int conferido(int Valor)
{
    if (Valor < 0 || Valor >= kQuantidade)
        throw Exception(QStringLiteral("Tipo de forma de pagamento inválido: ") + QString::number(Valor));
    return Valor;
}

const Tipo& tipo(TTipoFormaPagamento Valor)
{
    return kTipos[conferido(static_cast<int>(Valor))];
}

}  // namespace

QString TTipoFormaPagamentoUtil::RetornaDescricaoTipoPagamento(TTipoFormaPagamento Tipo)
{
    return QString::fromUtf8(tipo(Tipo).descricao);
}

QString TTipoFormaPagamentoUtil::RetornaCodigoTipoPagamento(TTipoFormaPagamento Tipo)
{
    return QString::fromUtf8(tipo(Tipo).codigo);
}

int TTipoFormaPagamentoUtil::RetornaValorTipoPagamento(TTipoFormaPagamento Tipo)
{
    return static_cast<int>(Tipo);
}

TTipoFormaPagamento TTipoFormaPagamentoUtil::RetornaTipoPagamento(int Valor)
{
    return static_cast<TTipoFormaPagamento>(conferido(Valor));
}
