#pragma once

#include "core/funcoes/registro.h"

#include <memory>

class TFormaPagamentoMovanta;
class TSQLConnection;

// What the several-orders screen opens the shared payment-forms screen
// with, besides the composite it edits.
struct TAberturaFormasPagamentoNfVarPed {
    TSQLConnection* Conexao = nullptr;  // the main connection
    bool EmitirNF = false;              // "Emitir NF" is checked
    // Only the receivables page is shown and cash is disabled.
    bool ApenasReceber = false;
    // A payment term may be typed.
    bool PrazoPermitido = false;
    // The term page is shown.
    bool ExibePaginaPrazo = false;
    // The payment screen's two further options, as this screen always
    // opens it.
    quint8 Opcao4 = 1;
    quint8 Opcao5 = 0;
    // The payment is rebuilt from the orders when the screen opens.
    bool ReformularPagamento = false;
    // What the payment forms must cover, and the taxes withheld on it.
    double ValorNota = 0;
    double TotalRetido = 0;
};

// "Formas de Pagamento": the shared payment-forms screen edits the composite
// modally and returns the one to keep (the same one when the clerk leaves
// it unchanged). Unregistered: "Rotina não implementada!".
struct TTelaFormasPagamentoNfVarPed
    : FuncaoRegistrada<std::shared_ptr<TFormaPagamentoMovanta>(std::shared_ptr<TFormaPagamentoMovanta> Forma,
                                                              const TAberturaFormasPagamentoNfVarPed& Abertura)> {};
