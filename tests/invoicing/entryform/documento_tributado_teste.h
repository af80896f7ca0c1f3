#pragma once

#include "access/sessao/sessao.h"
#include "invoicing/entryform/motor_teste.h"
#include "model/impostos/beneficios/codigo_beneficio_controller.h"
#include "model/impostos/beneficios/motivo_desoneracao_controller.h"
#include "params/faturamento/cdoperc.h"
#include "support/venda_impostos_teste.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"

// Branch "01" in SP under the normal regime with order 00000001 of customer
// 00000001 on the sale operation "500" and product 000001 (goods, CST 000),
// for the tests that build the document's sale for the tax engine. A test's
// SetUp may add to the operation's columns (cenario.operacao) and the
// product (produto) before gravarDocumento writes them; the branch and the
// clerk ADMIN are then logged in, and the header's fields and operation are
// as the header's entry leaves them.
class DocumentoTributadoTeste : public MotorDigEmNfTeste {
protected:
    void SetUp() override
    {
        MotorDigEmNfTeste::SetUp();
        TSessao::destruirInstancia();
        Registro<TParametrosBO::TFonteConexao>::registrar([this] { return cn.get(); });
        cenario.operacao = {{QStringLiteral("TPOPERACAO"), QStringLiteral("'2'")},
                            {QStringLiteral("DEVVENDA"), QStringLiteral("'N'")},
                            {QStringLiteral("DEVCMP"), QStringLiteral("'N'")}};
        produto.produto = {{QStringLiteral("CODTRIBUT00"), QStringLiteral("'000'")}};
    }
    void TearDown() override
    {
        motor.reset();
        TMotivoDesoneracaoController::destruirInstancia();
        TCodigoBeneficioController::destruirInstancia();
        TSessao::destruirInstancia();
        Registro<TParametrosBO::TFonteConexao>::registrar({});
        MotorDigEmNfTeste::TearDown();
    }

    // Paranfe and Pedidoc: extra columns of the branch's NF-e parameters
    // and of the order's header.
    void gravarDocumento(const vendaImpostos::Colunas& Paranfe = {}, const vendaImpostos::Colunas& Pedidoc = {})
    {
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, ESTADO, REGIMETRIBUTARIO) "
                                      "VALUES ('01', 'SP', 'N') MATCHING (CODEMPRESA)"));
        QString valores = QStringLiteral("'01', '3'");
        QString nomes = vendaImpostos::colunasInsert(Paranfe, valores);
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFE (CODEMPRESA, CODREGTRIBUT%1) VALUES (%2) "
                                      "MATCHING (CODEMPRESA)")
                           .arg(nomes, valores));
        vendaImpostos::gravarCadastros(banco, cenario);
        vendaImpostos::gravarProduto(banco, produto);
        valores = QStringLiteral("'01', '51', '00000001', '00000001', '500', 20");
        nomes = vendaImpostos::colunasInsert(Pedidoc, valores);
        banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, "
                                      "TOTALPEDIDO%1) VALUES (%2)")
                           .arg(nomes, valores));
        TSessao::get()->DefineFilial(QStringLiteral("01"));
        TSessao::get()->DefineUsuario(QStringLiteral("ADMIN"));
        if (auto op = TCdopercDaoImpl(cn.get()).BuscaPorCodigo(QStringLiteral("500")))
            motor->CdOperc() = std::move(*op);
        motor->GravacaoCab().DefinirUFEmpresa(QStringLiteral("SP"));
        for (const auto& [controle, valor] : {std::pair{"CodPedido", "00000001"}, std::pair{"CodCliente", "00000001"},
                                              std::pair{"CodOper", "500"}, std::pair{"CFOPCabec", "5102"}})
            visao.textos[QLatin1String(controle)] = QLatin1String(valor);
    }

    vendaImpostos::CenarioImpostos cenario;
    vendaImpostos::ProdutoImpostos produto;
};
