/*
 * Adds up the cheques, cash and vouchers of a sale, and rethrows a failure as an Exception that
 * keeps the cause's message.
 */
#include "model/pagamentos/col_pagamentos.h"

#include "core/funcoes/excecao.h"

TColPagamentos::TColPagamentos(TSQLConnection* Conexao) : conexao_(Conexao) {}

double TColPagamentos::Total() const
{
    try {
        return cheques_.GetValorTotal() + dinheiro_ + ticket_.Total();
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao obter total de pagamentos informados.\r") + MensagemDe(e));
    }
}
