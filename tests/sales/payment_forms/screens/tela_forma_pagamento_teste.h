#pragma once

#include "core/screens/dialogo_modal.h"
#include "core/screens/frm_basico.h"
#include "invoicing/issuing/base/dialogos_fatura.h"
#include "invoicing/several_orders/closing/formas_pagamento_nf_var_ped.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "sales/payment_forms/forma_pagamento_teste.h"
#include "sales/payment_forms/screens/frm_forma_pagamento.h"

#include <QDialog>
#include <functional>

// The real payment-forms screen opened through the program's slots on the
// test's database: the composite of customer 00000001 under operation 001
// of branch 01, and what the clerk does on the screen (roteiro) while it is
// shown.
class TelaFormaPagamentoTeste : public FormaPagamentoTeste {
protected:
    TFormaPagamentoMovanta forma;
    std::function<void(TFrmFormaPagamento&)> roteiro;

    void SetUp() override
    {
        FormaPagamentoTeste::SetUp();
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(cn.get());
        forma.CodEmpresa = QStringLiteral("01");
        forma.CodCliente = QStringLiteral("00000001");
        forma.CodOper = QStringLiteral("001");
        TFrmFormaPagamento::Registrar();
        Registro<dialogoModal::Executor>::registrar([this](QDialog& d) {
            if (auto* tela = qobject_cast<TFrmFormaPagamento*>(&d); tela && roteiro)
                roteiro(*tela);
            return d.result();
        });
    }
    void TearDown() override
    {
        Registro<dialogoModal::Executor>::registrar({});
        Registro<TTelaFormasPagamentoFatura>::registrar({});
        Registro<TTelaFormasPagamentoNfVarPed>::registrar({});
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(nullptr);
        FormaPagamentoTeste::TearDown();
    }
};
