/*
 * Prepares a database, a session and an item-entry engine over a fake view, so that a test can
 * confirm an order item and look at the outcome. A test adjusts the panel texts or rows, triggers
 * the confirmation, then reads the call list, the view and the stored rows. The engine, the view
 * and the parameter source all work with the fixture's own members, so setup goes from connection
 * to rows to engine to callbacks, and teardown starts with the engine.
 */
#pragma once

#include "access/sessao/sessao.h"
#include "core/sessao/valores_login.h"
#include "invoicing/entryform/itementry/gravacao_item_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/visao_falsa.h"
#include "params/parametros_bo.h"
#include "refdata/fiscal/cst_cfop_dao.h"
#include "support/banco_dbmovanta.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"

#include <QStringList>
#include <memory>

// Branch "01" entering order 000100 for customer 00000001 with the sale
// operation 001 (an invoice, no ST, no return): product 000001 "CANETA AZUL"
// (price 10, unit UN, no grade, lot or serial) is on the item panel in mode
// "I" as item 1, two units at 10,00 with CST 000 and CFOP 5102, PIS and
// COFINS 07 without rates. The checks of the other rooms pass and are
// recorded in Chamadas; the item commands are recorded too.
class CenarioGravacaoItem : public TesteComDbMovanta {
protected:
    void SetUp() override
    {
        TesteComDbMovanta::SetUp();
        // Both singletons outlive a single test; dropping them here keeps values read from another
        // test's database out of this one.
        TParametrosBO::destruirInstancia();
        TSessao::destruirInstancia();
        RegistrarVinculosCSTCFOP();
        cn = banco.novaConexao();
        // The lambda asks cn at each call instead of keeping a pointer, and it captures the
        // fixture, so TearDown has to replace it.
        Registro<TParametrosBO::TFonteConexao>::registrar([this] { return cn.get(); });
        banco.executar("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, ESTADO) VALUES ('01', 'SP') MATCHING (CODEMPRESA)");
        TSessao::get()->DefineFilial(QStringLiteral("01"));
        TSessao::get()->DefineUsuario(QStringLiteral("ADMIN"));
        banco.executar("INSERT INTO CDOPERC (CODOPER, TPOPERACAO, DEVVENDA, DEVCMP, SUBSTRIBMANUAL, NAOGERAPISCOFINS) "
                       "VALUES ('001', '1', 'N', 'N', 'N', 0)");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, DESCRICAO2, DESCRICAO3, TIPOPROD, UNIDADESAIDA, "
                       "PRECO, DESCONTOMAXIMO, GRADE, CONTROLELOTE, CONTROLESERIE, CODGRUPO) VALUES ('000001', "
                       "'CANETA AZUL', 'TINTA GEL', '', 'P', 'UN', 10, 100, 0, 'N', 'N', '001')");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE) VALUES ('00000001', 'JOSE', '1')");
        banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, TOTALPEDIDO) "
                       "VALUES ('01', '51', '000100', '00000001', '001', 0)");
        // The panel's CST and CFOP pair needs its row here; tests that expect another pair to
        // pass, such as 000 with 5202, insert their own.
        banco.executar("INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('000', '5102')");
        banco.executar("UPDATE PARACAD SET USARLOG = 'N', USARDESCMAXPROD = 'N'");

        motor = std::make_unique<TMotorDigEmNf>(visao, cn.get());
        // A successful save empties this mode, so a test that confirms a second new item sets "I"
        // again first.
        motor->Quadro().DefinirOpcaoItem(QStringLiteral("I"));
        motor->Quadro().DefinirEmItens(true);
        motor->Itens().DefinirIdItemAtual(1);
        // Texts use the decimal comma, and the ICMS base agrees with the item: 2,00 x 10,00 =
        // 20,00.
        painel({{"CodPedido", "000100"}, {"CodCliente", "00000001"}, {"CodOper", "001"}, {"CFOPCabec", "5102"},
                {"CodProd", "000001"}, {"MostraProduto", "CANETA AZUL"}, {"Unidade", "UN"},
                {"Quantidade", "2,00"}, {"PrecoNf", "10,00"}, {"DescVlr", "0,00"}, {"CT", "000"},
                {"CFOPItens", "5102"}, {"AliqIcm", "18,00"}, {"BaseIcm", "20,00"}, {"CSTPis", "07"},
                {"AliqPis", "0,00"}, {"CSTCofins", "07"}, {"AliqCofins", "0,00"}, {"chkIcmsDesonerado", "N"}});
        ligarOperacoes();
    }
    void TearDown() override
    {
        // The engine was built on the raw pointer from cn and goes first, while the connection is
        // still open.
        motor.reset();
        TSessao::destruirInstancia();
        TParametrosBO::destruirInstancia();
        Registro<TParametrosBO::TFonteConexao>::registrar({});
        TesteComDbMovanta::TearDown();
    }

    // Only the named fields are overwritten; the others keep their text, so a test calls this
    // again with just what it changes and passes "" to blank a field.
    void painel(std::initializer_list<std::pair<const char*, const char*>> Campos)
    {
        for (const auto& [nome, texto] : Campos)
            visao.textos[QString::fromUtf8(nome)] = QString::fromUtf8(texto);
    }

    TGravacaoItemDigEmNf& gravacao() { return motor->GravacaoItem(); }
    // OK pressed: the button has the focus while the item is confirmed.
    void confirmar()
    {
        visao.foco = QStringLiteral("BtOkItem");
        gravacao().PConfirmaItem();
    }
    void clicarOk()
    {
        visao.foco = QStringLiteral("BtOkItem");
        gravacao().BtOkItemClick();
    }

    // Every operation of the other rooms answers true and is recorded.
    void ligarOperacoes()
    {
        // Works on a copy: nothing changes until DefinirOperacoes receives it, and operations not
        // assigned here stay as they were.
        TOperacoesItemDigEmNf o = gravacao().Operacoes();
        const auto registra = [this](const char* Nome) {
            return [this, Nome] {
                chamadas << QString::fromUtf8(Nome);
                return true;
            };
        };
        o.CodProdExit2 = [this](bool, bool) {
            chamadas << QStringLiteral("CodProdExit2");
            return true;
        };
        o.UnidadeExit2 = registra("UnidadeExit2");
        o.QuantidadeExit2 = registra("QuantidadeExit2");
        o.PrecoNfExit2 = registra("PrecoNfExit2");
        o.DescVlrExit2 = registra("DescVlrExit2");
        o.AliqIcmExit2 = registra("AliqIcmExit2");
        o.BaseIcmExit2 = registra("BaseIcmExit2");
        o.CFOPItensExit2 = registra("CFOPItensExit2");
        o.CTExit2 = registra("CTExit2");
        o.DescPercExit2 = registra("DescPercExit2");
        o.FValidaCsosn = registra("FValidaCsosn");
        o.FValidaFatorConversao = [this](const QString&) {
            chamadas << QStringLiteral("FValidaFatorConversao");
            return true;
        };
        // Not recorded in chamadas, so exact call lists leave it out; precoPadrao is read at call
        // time and may be changed after SetUp.
        o.FPrecoPadrao = [this](bool, const QString&, const QString&) { return precoPadrao; };
        const auto comando = [this](const char* Nome) {
            return [this, Nome] { chamadas << QString::fromUtf8(Nome); };
        };
        o.PExecutaOpcaoItem = comando("PExecutaOpcaoItem");
        o.VoltaConsItem = comando("VoltaConsItem");
        o.PProximoItem = comando("PProximoItem");
        o.PItemAnterior = comando("PItemAnterior");
        o.PCamposLimpaItem = comando("PCamposLimpaItem");
        o.PCamposNaoEnabledItem = comando("PCamposNaoEnabledItem");
        // The flag is dropped, so the list cannot tell enabling from disabling.
        o.HabilitaOpcaoItem = [this](bool) { chamadas << QStringLiteral("HabilitaOpcaoItem"); };
        gravacao().DefinirOperacoes(std::move(o));
    }

    // Counts by order number alone, so rows a test inserts itself are included.
    int itensGravados() const
    {
        return banco.valor("SELECT COUNT(*) FROM PEDIDOI WHERE CODPEDIDO = '000100'").toInt();
    }

    VisaoDigEmNfFalsa visao;
    std::unique_ptr<TSQLConnection> cn;
    std::unique_ptr<TMotorDigEmNf> motor;
    // Grows across confirmations; a test that confirms twice clears it to see only the second run.
    QStringList chamadas;
    // Basis of the discount checks: 10,00 less 1,00 gives 9,00, which is 10% below this price.
    double precoPadrao = 10;
};
