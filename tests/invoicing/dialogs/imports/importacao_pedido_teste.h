/*
 * Builds the session and data on which the import tests run and undoes the global part afterwards.
 * SetUp drops shared objects first, then registers the connection for the parameters, sets user,
 * branch and dates, and inserts the base rows; a derived fixture must call it before adding its
 * own. Tests then write orders with pedido(), run the object from bo() and count locks with
 * travas(). Session, clock and registrations are shared by the whole process, so TearDown has to
 * reset them.
 */
#pragma once

// The order import's fixture: a fresh database with branch "01" (SP)
// logged in on 19/12/2026 as ADMIN, customer 00000001 "CLIENTE UM", the
// entry form's operation "500" (moves no stock) and the orders' "600"
// (moved stock), messages scripted; the several-orders lock keeps its
// PEDIDOSSELNFVARPED rows.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/funcoes/relogio.h"
#include "core/sessao/valores_login.h"
#include "invoicing/dialogs/imports/importacao_pedido_bo.h"
#include "model/pagamentos/formas/forma_pagamento_bo.h"
#include "model/pedidos/pedido/pedido_bo.h"
#include "model/pedidos/trocas/troca_bo.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"

#include <gtest/gtest.h>


class ImportacaoPedido : public TesteComBanco {
protected:
    SessaoDeTeste sessao{QStringLiteral("01"), QStringLiteral("ADMIN")};
    DialogosRoteirizados dialogos;

    void SetUp() override
    {
        // Instances left by an earlier test would still belong to its database, so they go before
        // the new connection is registered.
        liberar();
        Registro<TParametrosBO::TFonteConexao>::registrar([] { return TConexao::get()->GetConexao(); });
        TSessao::get()->DefineFilial(QStringLiteral("01"));
        TSessao::get()->DefineUsuario(QStringLiteral("ADMIN"));
        TSessao::get()->DefineDataMovimento(QDateTime(QDate(2026, 12, 19), QTime()));
        ValoresLogin().FilialLogada = QStringLiteral("01");
        // Fixes the clock on the movement date, so that lists limited to recent days give the same
        // result whenever the tests run.
        relogio::fixar(QDateTime(QDate(2026, 12, 19), QTime(10, 0)));
        // The row for branch 01 may already exist, so it is updated or inserted; a plain INSERT
        // could fail on the key.
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, ESTADO) VALUES ('01', 'SP') "
                                      "MATCHING (CODEMPRESA)"));
        banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'CLIENTE UM')"));
        // The entry form's operation moves no stock; the orders' did.
        banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATUALEST, GERAREC) VALUES ('500', "
                                      "'NOTA', 'N', 'N')"));
        banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATUALEST, GERAREC) VALUES ('600', "
                                      "'PEDIDO', 'S', 'N')"));
    }
    void TearDown() override
    {
        liberar();
        TSessao::destruirInstancia();
        Registro<TParametrosBO::TFonteConexao>::registrar({});
        ValoresLogin() = TValoresLogin();
        relogio::fixar(QDateTime());
    }
    static void liberar()
    {
        TParametrosBO::destruirInstancia();
        TFormaPagamentoBO::destruirInstancia();
        TPedidoBO::destruirInstancia();
        TTrocaBO::destruirInstancia();
    }
    // Extras and Valores extend the column list and the value list of the INSERT. Each must start
    // with a comma, as in ", USUARIO" with ", 'MARIA'".
    void pedido(const QString& Tipo, const QString& Numero, const QString& Data = QStringLiteral("2026-12-19"),
                const QString& Faturado = QStringLiteral("S"), const QString& Extras = {},
                const QString& Valores = {})
    {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, "
                                      "DATAPEDIDO, TOTALPEDIDO, FATURADO%5) VALUES ('01', '%1', '%2', '00000001', "
                                      "'600', '%3', 150.5, '%4'%6)")
                           .arg(Tipo, Numero, Data, Faturado, Extras, Valores));
    }
    // Order 51/Numero taken by another user's selection today.
    void travadoPorOutro(const QString& Numero)
    {
        // CURRENT_TIMESTAMP is the database server's real time, not the date fixed in SetUp.
        banco.executar(QStringLiteral("INSERT INTO PEDIDOSSELNFVARPED (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, DATASELECAO, "
                                      "USUARIO) VALUES ('01', '51', '%1', CURRENT_TIMESTAMP, 'MARIA')")
                           .arg(Numero));
    }
    int travas() { return banco.valor(QStringLiteral("SELECT COUNT(*) FROM PEDIDOSSELNFVARPED")).toInt(); }
    // Operation 500 moves no stock, so tests of the stock and serial checks build their own object
    // with 600.
    TImportacaoPedidoBO bo(bool Servicos = false)
    {
        return TImportacaoPedidoBO(TConexao::get()->GetConexao(), QStringLiteral("500"), Servicos);
    }
};
