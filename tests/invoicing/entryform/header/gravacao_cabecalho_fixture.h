#pragma once

#include "access/sessao/sessao.h"
#include "core/sessao/valores_login.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/motor_teste.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"

#include <gtest/gtest.h>

// Branch "01" with automatic order numbers and the audit log on, a sale
// operation "007", the seller "0012", the client "00000001" and an order
// 00000150 already saved; the clerk "JOAO" on the entry form, whose
// connection is the main window's.
class GravacaoCabecalhoTeste : public MotorDigEmNfTeste {
protected:
    void SetUp() override
    {
        MotorDigEmNfTeste::SetUp();
        Registro<TParametrosBO::TFonteConexao>::registrar([this] { return cn.get(); });
        banco.executar("UPDATE PARAFAT SET NUMERARPEDAUTO = 'S'");
        banco.executar("UPDATE PARACAD SET USARLOG = 'S'");
        ValoresLogin().DataMovimento = QStringLiteral("19/12/2026");
        banco.executar("UPDATE FILIAIS SET CODEMPRESA = '01', ESTADO = 'SP', CGC = '11222333000181', "
                       "ABERTOINIFISC = '2026-12-01', ABERTOFIMFISC = '2026-12-31'");
        banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, NOP, NOP2, ATIVO, GERAREC, ICMS, "
                       "GERALIVROS) VALUES ('007', 'VENDA', '2', '5102', '', 'S', 'S', 'S', '1')");
        banco.executar("INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO, COMISSAO) VALUES ('0012', 'CARLOS', 'S', 3)");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO, CLIBLOQUEADO, ESTADO, ESTADOENT, TIPOCLIENTE, "
                       "PESSOA_FJ, CGCCPF, INSCEST) VALUES ('00000001', 'MARIA', 'S', 'N', 'SP', 'SP', '1', 'F', "
                       "'52998224725', '')");
        banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO) "
                       "VALUES ('01', '51', '00000150', '00000001', 'N')");
        banco.executar("SET GENERATOR G_CODPEDIDO TO 120");
        // The items are read for the access session's branch; the rest of
        // the form asks the test's session.
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        Registro<ISessaoAtual>::registrar(&sessao);
        motor->GravacaoCab().DefinirUFEmpresa(QStringLiteral("SP"));
    }
    void TearDown() override
    {
        motor.reset();
        TSessao::destruirInstancia();
        Registro<ISessaoAtual>::registrar(&sessao);
        Registro<TParametrosBO::TFonteConexao>::registrar({});
        ValoresLogin() = TValoresLogin();
        MotorDigEmNfTeste::TearDown();
    }

    TGravacaoCabecalhoDigEmNf& gravacao() { return motor->GravacaoCab(); }

    // The clerk starts a new header of a sale (the return fields hidden)
    // and types operation, date, client and seller.
    void digitarCabecalhoNovo()
    {
        motor->Quadro().DefinirOpcaoCab(QStringLiteral("I"));
        visao.Mostrar(QStringLiteral("TipoPedidoDevol"), false);
        visao.Mostrar(QStringLiteral("CodPedidoDevol"), false);
        visao.textos[QStringLiteral("CodOper")] = QStringLiteral("007");
        visao.textos[QStringLiteral("DataPedido")] = QStringLiteral("19/12/2026");
        visao.textos[QStringLiteral("CodCliente")] = QStringLiteral("00000001");
        visao.textos[QStringLiteral("CodVendedor")] = QStringLiteral("0012");
    }

    // The branch and its client in Brasília, where every service order
    // fixes its place of service.
    void emBrasilia()
    {
        motor->GravacaoCab().DefinirUFEmpresa(QStringLiteral("DF"));
        banco.executar("UPDATE FILIAIS SET ESTADO = 'DF'");
        banco.executar("UPDATE CLIENTE SET ESTADO = 'DF', ESTADOENT = 'DF'");
        banco.executar("UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('DF', 18) MATCHING (ESTADO)");
    }

    int contar(const char* Sql) const { return banco.valor(QString::fromUtf8(Sql)).toInt(); }
};
