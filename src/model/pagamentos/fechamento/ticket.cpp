/*
 * Works out what a voucher payment is worth, prefixing any failure with its own message.
 */
#include "model/pagamentos/fechamento/ticket.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"

double TTicket::Total() const
{
    try {
        // Three vouchers of 10.00, less 1.00 and 5 percent, give (9.00 - 0.50) x 3 = 25.50.
        return ((Valorunitario - Descontovalor) - TFuncoes::CalcularPercentual(Valorunitario, Descontoperc)) * Quantidade;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao obter total de ticket´s.\r") + MensagemDe(e));
    }
}
