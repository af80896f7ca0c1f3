#pragma once

#include <QString>
#include <QtGlobal>

// The kinds of payment of a sale, in the order of their stored numbers
// (0 cash ... 10 none).
enum class TTipoFormaPagamento : quint8 {
    Dinheiro,
    Cheque,
    Convenio,
    CartaoTef,
    CartaoPos,
    Receber,
    Ticket,
    Credito,
    Deposito,
    Financiamento,
    Nenhum,
};

// Conversions of a payment kind: the text shown to the user, the code
// written to the rows and the stored number.
class TTipoFormaPagamentoUtil {
public:
    TTipoFormaPagamentoUtil() = delete;

    // "Dinheiro", "Cheque", "Convênio", "Cartão - TEF", ...
    static QString RetornaDescricaoTipoPagamento(TTipoFormaPagamento Tipo);
    // "DINHEIRO", "CHEQUE", "CONVENIO", "TEF", ...
    static QString RetornaCodigoTipoPagamento(TTipoFormaPagamento Tipo);
    static int RetornaValorTipoPagamento(TTipoFormaPagamento Tipo);
    // The kind stored as 0 to 10; any other number is refused with
    // "Tipo de forma de pagamento inválido: " and the number.
    static TTipoFormaPagamento RetornaTipoPagamento(int Valor);
};
