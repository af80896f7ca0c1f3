#pragma once

class TMotorFatura;

// The free stock of the items, the stock movements, reservations and serial
// numbers of the invoice.
class TEstoqueFatura {
public:
    explicit TEstoqueFatura(TMotorFatura& Motor) : m_(Motor) {}

    // --- added by set-up ---
    bool FChecaEstoqueItens(bool Carregando);

    // --- added by Execucao ---
    // The stock movements of the billed items, in the run; true when every
    // item was written.
    bool FGravaEstoqueFatura();

private:
    TMotorFatura& m_;
};

// --- added by set-up ---
#include "core/funcoes/registro.h"
#include "invoicing/entryform/documento_entrada.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/visao_fatura.h"
#include "model/impostos/motor/venda_nf.h"
#include "params/faturamento/cdoperc.h"

// Minimal: an operation that moves no stock has nothing to check.
inline bool TEstoqueFatura::FChecaEstoqueItens(bool)
{
    const TCdoperc* op = m_.Entrada().CdOperc();
    if (op && op->GetAtualest() == QLatin1String("S"))
        registroDetalhe::naoImplementada();
    return true;
}
