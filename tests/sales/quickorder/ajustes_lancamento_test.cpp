// The counter order under the settings that take it down other paths: the
// marked deletion, the extended observation, the stock of another branch,
// the term's price increase and the cash entry.
#include "lancamento_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_sales_quickorder_ajustes_lancamento_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;

namespace {

class AjustesLancamento : public LancamentoTeste {
protected:
    // An order of customer 00000001 with one row of 000002, billed.
    void pedidoGravado(const QString& Quantidade = u"3"_s)
    {
        cria();
        visao.textos[u"CodCliente"_s] = u"00000001"_s;
        ASSERT_TRUE(digita(1, u"000002"_s, Quantidade));
        ASSERT_TRUE(motor->bbOKPedidoCClick()) << dialogos.textos().join(u'|').toStdString();
        ASSERT_TRUE(fechamento.finalizar(*motor, cn.get())) << dialogos.textos().join(u'|').toStdString();
    }
    // Order 1 called up again in an option (Exc, Alt ...).
    bool chama(void (TMotorLancamento::*Botao)())
    {
        motor->bbCancPedCClick();
        (motor.get()->*Botao)();
        visao.textos[u"CodPedido"_s] = u"1"_s;
        return motor->CodPedidoExit2();
    }
};

// Where the orders are controlled, a deletion only marks the order; the
// question answered no leaves it as it was.
TEST_F(AjustesLancamento, ExclusaoControladaSoMarcaOPedido)
{
    parametro(u"PARAPED"_s, u"CONTROLAALTERACAOPEDIDOS"_s, u"'S'"_s);
    pedidoGravado();
    banco.executar(u"UPDATE PEDIDOC SET FATURADO = 'N'"_s);
    dialogos.responder(false);
    chama(&TMotorLancamento::BtExcCabClick);
    EXPECT_EQ(banco.valor(u"SELECT FATURADO FROM PEDIDOC"_s).toString(), u"N"_s);
    dialogos.limpar();
    dialogos.responder(true);
    chama(&TMotorLancamento::BtExcCabClick);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Deseja excluir o pedido?"_s, u"Pedido excluído com sucesso."_s));
    EXPECT_EQ(banco.valor(u"SELECT FATURADO FROM PEDIDOC"_s).toString(), u"X"_s);
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM PEDIDOI"_s), 1);
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM COMPLPEDIDO"_s), 1);
}

// With the extended observation, a billed order's observation is changed
// in the long column and the short one stays empty.
TEST_F(AjustesLancamento, ObservacaoEstendidaDePedidoFaturado)
{
    parametro(u"PARAPDV"_s, u"UTILIZAPEDIDOCOBSERVACAOBLOB"_s, u"'S'"_s);
    pedidoGravado();
    dialogos.responder(true);
    dlg.observacao = u"entregar 'à tarde' na portaria"_s;
    EXPECT_FALSE(chama(&TMotorLancamento::BtAltCabClick));
    EXPECT_EQ(banco.valor(u"SELECT OBSERVACAO FROM PEDIDOC"_s).toString(), u"entregar 'à tarde' na portaria"_s);
    EXPECT_TRUE(banco.valor(u"SELECT OBSERVACAO1 FROM PEDIDOC"_s).toString().isEmpty());
}

// A branch that keeps its stock under another moves the other's.
TEST_F(AjustesLancamento, EstoqueNaFilialDoMovimento)
{
    banco.executar(u"ALTER TABLE FILIAIS ADD CODEMPRESAMVGERAL VARCHAR(2)"_s);
    banco.executar(u"UPDATE FILIAIS SET CODEMPRESAMVGERAL = '02' WHERE CODEMPRESA = '01'"_s);
    pedidoGravado(u"2"_s);
    EXPECT_EQ(banco.valor(u"SELECT CODEMPRESA FROM MVGERAL WHERE CODPROD = '000002'"_s).toString().toStdString(),
              "02");
    EXPECT_DOUBLE_EQ(banco.valor(u"SELECT QUANTIDADE FROM MVGERAL WHERE CODPROD = '000002'"_s).toDouble(), 2);
    // Without one named, its own.
    banco.executar(u"UPDATE FILIAIS SET CODEMPRESAMVGERAL = NULL"_s);
    pedidoGravado(u"1"_s);
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM MVGERAL WHERE CODEMPRESA = '01' AND CODPROD = '000002'"_s), 1);
}

struct CasoAcrescimo {
    const char* alteraPreco;  // PARAFAT.ALTERAPRECOPDV
    const char* editavel;     // PARATLM.USAACRESCIMOPRECOEDITAVEL
    double acrescimo;
};

class AcrescimoDoPrazo : public AjustesLancamento, public ::testing::WithParamInterface<CasoAcrescimo> {};

// The term's price increase is handed to the closing on the sale's total
// when the prices are not recalculated, or the increase is editable.
TEST_P(AcrescimoDoPrazo, AcrescimoSobreOTotal)
{
    parametro(u"PARAFAT"_s, u"ALTERAPRECOPDV"_s, u"'%1'"_s.arg(QString::fromLatin1(GetParam().alteraPreco)));
    parametro(u"PARATLM"_s, u"USAACRESCIMOPRECOEDITAVEL"_s, u"'%1'"_s.arg(QString::fromLatin1(GetParam().editavel)));
    banco.executar(u"INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, AUMENTOPRECO1) VALUES ('030', '30 DIAS', 10)"_s);
    cria();
    visao.textos[u"CodCliente"_s] = u"00000001"_s;
    ASSERT_TRUE(digita(1, u"000002"_s, u"4"_s));
    visao.textos[u"CodPrazo"_s] = u"030"_s;
    ASSERT_TRUE(motor->bbOKPedidoCClick()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_DOUBLE_EQ(fechamento.entrega.TotalVenda, 20);
    EXPECT_DOUBLE_EQ(motor->ValorAcrescimo(), GetParam().acrescimo);
}

INSTANTIATE_TEST_SUITE_P(Casos, AcrescimoDoPrazo,
                         ::testing::Values(CasoAcrescimo{"N", "N", 2}, CasoAcrescimo{"S", "S", 2},
                                           CasoAcrescimo{"S", "N", 0}));

struct CasoCaixa {
    const char* intCxa;     // CDOPERC.INTCXA of the launch operation
    bool resposta;          // to "generate cash for the money paid?", asked on "3"
    bool gera;
};

class CaixaDoLancamento : public AjustesLancamento, public ::testing::WithParamInterface<CasoCaixa> {};

// The money paid enters the cash account with the next order number of
// the cash, always or when the user says so.
TEST_P(CaixaDoLancamento, DinheiroEntraNoCaixa)
{
    const CasoCaixa c = GetParam();
    banco.executar(u"UPDATE CDOPERC SET INTCXA = '%1' WHERE CODOPER = '001'"_s.arg(QString::fromLatin1(c.intCxa)));
    parametro(u"PARAPED"_s, u"MERCCONTCX"_s, u"'1.01'"_s);
    banco.executar(u"INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDOINICIAL, SALDO) VALUES ('01', '2026-01-01', 'S', "
                   "0)"_s);
    banco.executar(u"ALTER SEQUENCE G_NUMORD RESTART WITH 41"_s);
    cria();
    visao.textos[u"CodPedido"_s] = u"00000005"_s;
    visao.textos[u"MostraCliente"_s] = u"MARIA DAS GRACAS SILVA"_s;
    visao.textos[u"DataPedido"_s] = u"10/12/2026"_s;
    if (*c.intCxa == '3')
        dialogos.responder(c.resposta);
    motor->PGeraCxa(25);
    if (!c.gera) {
        EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM MOVIMEN"_s), 0);
        return;
    }
    EXPECT_EQ(banco.valor(u"SELECT CODEMPRESA || '|' || NUMORD || '|' || CONTACX || '|' || HISTORICO || '|' || DC "
                          "|| '|' || NUMDOCORIG || '|' || LANCAVULSO FROM MOVIMEN"_s)
                  .toString()
                  .toStdString(),
              "01|000000000042|1.01|Ref. Doc: 00000005 de MARIA DAS GRACAS -10/12/2026|C|5500000005|S");
    EXPECT_DOUBLE_EQ(banco.valor(u"SELECT VALORMOV FROM MOVIMEN"_s).toDouble(), 25);
    EXPECT_EQ(banco.valor(u"SELECT DT_MOVIMENTO FROM MOVIMEN"_s).toDateTime().date(), QDate(2026, 12, 10));
}

INSTANTIATE_TEST_SUITE_P(Casos, CaixaDoLancamento,
                         ::testing::Values(CasoCaixa{"2", false, true}, CasoCaixa{"3", true, true},
                                           CasoCaixa{"3", false, false}, CasoCaixa{"1", false, false}));

}  // namespace

}  // namespace teste_sales_quickorder_ajustes_lancamento_test
