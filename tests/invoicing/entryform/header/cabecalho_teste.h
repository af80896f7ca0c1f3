#pragma once

#include "core/sessao/valores_login.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/motor_teste.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"

#include <gtest/gtest.h>

// The header of the entry form over the engine's fixture (branch "01",
// user JOAO): the branch in SP with its fiscal period open for March 2026
// and the movement date 10/03/2026. Sales operation "001"
// (5102/6102, generating receivables), customer "00000001" of SP, seller
// "0012" and carrier "0003" are registered.
class CabecalhoDigEmNfTeste : public MotorDigEmNfTeste {
protected:
    void SetUp() override
    {
        MotorDigEmNfTeste::SetUp();
        ValoresLogin().DataMovimento = QStringLiteral("10/03/2026");
        banco.executar("UPDATE FILIAIS SET ESTADO = 'SP', CGC = '11222333000181', ABERTOINIFISC = '2026-03-01', "
                       "ABERTOFIMFISC = '2026-03-31' WHERE CODEMPRESA = '01'");
        banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, NOP, NOP2, ATIVO, GERAREC, ICMS, GERALIVROS) "
                       "VALUES ('001', 'VENDA', '2', '5102/6102', '', 'S', 'S', 'S', '1')");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO, CLIBLOQUEADO, ESTADO, ESTADOENT, TIPOCLIENTE, "
                       "PESSOA_FJ, CGCCPF, INSCEST) VALUES ('00000001', 'MARIA', 'S', 'N', 'SP', 'SP', '1', 'F', "
                       "'52998224725', '')");
        banco.executar("INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO, COMISSAO) VALUES ('0012', 'ANA', 'S', 3.5)");
        banco.executar("INSERT INTO TRANSPT (CODTRANSPT, NOME) VALUES ('0003', 'RAPIDO')");
        motor->GravacaoCab().DefinirUFEmpresa(QStringLiteral("SP"));
        motor->Quadro().DefinirOpcaoCab(QStringLiteral("I"));
    }
    void TearDown() override
    {
        MotorDigEmNfTeste::TearDown();
        ValoresLogin() = TValoresLogin();
    }

    TCabecalhoDigEmNf& cab() { return motor->Cabecalho(); }
    // The field is left with Enter.
    void enter() { motor->Quadro().DefinirUltimaTecla(13); }
    // The settings read again after a test changed them.
    void parametrosMudaram() { TParametrosBO::destruirInstancia(); }
};
