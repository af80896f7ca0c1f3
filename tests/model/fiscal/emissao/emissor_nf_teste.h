#pragma once

// Base of the tests of the invoice issuer's hand-offs: branch "01" in SP
// logged in, the issuer on the shared connection, and every singleton the
// hand-offs create freed before and after each test.
#include "core/conexao/conexao.h"
#include "model/estoque/movimento/item_baixar_bo.h"
#include "model/fiscal/emissao/emissor_nf_bo.h"
#include "model/fiscal/pdv/registros_ecf_bo.h"
#include "model/pagamentos/formas/forma_pagamento_bo.h"
#include "support/venda_impostos_teste.h"

class TesteEmissorNF : public TesteVendaImpostos {
protected:
    void SetUp() override
    {
        TesteVendaImpostos::SetUp();
        filial(QStringLiteral("SP"));
    }
    void liberar() override
    {
        TEmissorNFBO::destruirInstancia();
        TRegistrosECFBO::destruirInstancia();
        TFormaPagamentoBO::destruirInstancia();
        TItemBaixarBO::destruirInstancia();
        TesteVendaImpostos::liberar();
    }

    TSQLConnection* cn() { return TConexao::get()->GetConexao(); }
    TEmissorNFBO* emissor() { return TEmissorNFBO::getInstancia(cn(), QStringLiteral("01"), nullptr); }
    QVariant valor(const QString& Sql) { return banco.valor(Sql); }
};
