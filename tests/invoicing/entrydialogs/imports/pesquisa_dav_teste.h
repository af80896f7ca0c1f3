#pragma once

// The fixture of the DAV import search: a fresh database with branch "01"
// (SP) logged in on 19/12/2026 as ADMIN, customers 00000001 (ANA, CPF
// 12345678901, consumer in SP) and 00000002, the active seller 0001 and the
// inactive 0002, the sale type 01 and the DAV documents registered; DAVs
// are added with dav().
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/funcoes/relogio.h"
#include "core/sessao/valores_login.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "model/pagamentos/formas/forma_pagamento_bo.h"
#include "model/pedidos/dav/documentos_dav.h"
#include "model/pedidos/pedido/pedido_bo.h"
#include "model/pedidos/venda/venda_bo.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/sessao_teste.h"

#include <gtest/gtest.h>

// The supervisor releases whatever the DAV checks ask.
class AlcadaLiberadaDav : public IDialogosDigEmNf {
public:
    bool SenhaAlcada() override { return true; }
};

class BancoPesquisaDav : public TesteComBanco {
protected:
    SessaoDeTeste sessao{QStringLiteral("01"), QStringLiteral("ADMIN")};
    AlcadaLiberadaDav alcada;
    Registro<IDialogosDigEmNf>::Substituicao registroAlcada{&alcada};

    void SetUp() override
    {
        liberar();
        RegistrarDocumentosDav();
        Registro<TParametrosBO::TFonteConexao>::registrar([] { return TConexao::get()->GetConexao(); });
        TSessao::get()->DefineFilial(QStringLiteral("01"));
        TSessao::get()->DefineUsuario(QStringLiteral("ADMIN"));
        TSessao::get()->DefineDataMovimento(QDateTime(QDate(2026, 12, 19), QTime()));
        ValoresLogin().FilialLogada = QStringLiteral("01");
        relogio::fixar(QDateTime(QDate(2026, 12, 19), QTime(10, 0)));
        banco.executar("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, ESTADO) VALUES ('01', 'SP') MATCHING (CODEMPRESA)");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF, TIPOCLIENTE, ESTADO) VALUES ('00000001', "
                       "'ANA', '12345678901', '0', 'SP')");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF) VALUES ('00000002', 'BIA', '98765432100')");
        banco.executar("INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO) VALUES ('0001', 'JOAO', 'S')");
        banco.executar("INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO) VALUES ('0002', 'ANTIGO', 'N')");
        banco.executar("INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO) VALUES ('01', 'BALCAO')");
    }
    void TearDown() override
    {
        RemoverDocumentosDav();
        liberar();
        TSessao::destruirInstancia();
        Registro<TParametrosBO::TFonteConexao>::registrar({});
        ValoresLogin() = TValoresLogin();
        relogio::fixar(QDateTime());
    }
    static void liberar()
    {
        TParametrosBO::destruirInstancia();
        TVendaBO::destruirInstancia();
        TVendaBC::destruirInstancia();
        TFormaPagamentoBO::destruirInstancia();
        TPedidoBO::destruirInstancia();
    }
    // DAV 55/Codigo (sale type 01) with one line of 10.00; Colunas and
    // Valores add further columns with their values.
    void dav(const QString& Codigo, const QString& Colunas = {}, const QString& Valores = {},
             const QString& Tipo = QStringLiteral("D"))
    {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODVENDEDOR, ID_DAVPV, "
                       "DATAPEDIDO, TIPODAV, FATURADO, TOTALPEDIDO, CODTVENDA%1) VALUES ('01', '55', '%2', "
                       "'00000001', '0001', '00000%2', '2026-12-19', '%3', 'S', 10, '01'%4)")
                           .arg(Colunas, Codigo, Tipo, Valores));
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                       "SEQUENCIA, ID_ITEM, QUANTIDADE, PRECOUNIT, TOTALITEM, CANCELADO) VALUES ('01', '55', '%1', "
                       "'00000001', '000001', '0000', 1, 1, 1, 10, 10, 'N')").arg(Codigo));
    }
};
