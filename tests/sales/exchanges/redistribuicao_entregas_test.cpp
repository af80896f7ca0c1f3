// The redistribution of exchanged goods over the pending delivery items of
// their origin orders, on a real database: the automatic fills, the checks
// of a typed quantity, the rules for what stays undistributed, the delivery
// items handed to the caller, the texts of the return mode, consult mode
// and the in-use mark of the deliveries.
#include "sales/exchanges/redistribuicao_entregas_teste.h"

#include "core/interface/liberacoes/liberacao_gerente.h"
#include "core/interface/relatorios/lista_inconsistencias.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace teste_sales_exchanges_redistribuicao_entregas_test {

namespace {

using Visao = IVisaoRedistribuicaoEntregas;

class RedistribuicaoEntregas : public RedistribuicaoTeste {};

// Top-down fills the lower item first, bottom-up the higher one; what finds
// no room stays undistributed without a message.
TEST_F(RedistribuicaoEntregas, CimaParaBaixoEBaixoParaCima)
{
    struct Caso {
        double qtdTroca;
        bool cimaParaBaixo;
        QList<double> esperado;
    };
    const Caso casos[] = {{4, true, {3, 1}}, {4, false, {2, 2}}, {6, true, {3, 2}}, {6, false, {3, 2}},
                          {1, false, {0, 1}}};
    for (const Caso& c : casos) {
        dados = TColDadosTrocaControleEntrega();
        linha("00000777", "000010", c.qtdTroca);
        cria();
        EXPECT_THAT(quantidades(), ElementsAre(0, 0));
        EXPECT_FALSE(tela.Habilitado("btnConfirmaEdicao"));
        c.cimaParaBaixo ? motor->btnRedistribuirCimaBaixoClick() : motor->btnRedistribuirBaixoCimaClick();
        EXPECT_EQ(quantidades(), c.esperado) << c.qtdTroca << (c.cimaParaBaixo ? " top-down" : " bottom-up");
        EXPECT_TRUE(tela.Habilitado("btnConfirmaEdicao"));
        EXPECT_TRUE(tela.Habilitado("btnCancelaEdicao"));
        EXPECT_TRUE(motor->Confirmados().empty()) << "filled rows count only once confirmed";
    }
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// Confirmed and accepted: the item whose whole balance comes back becomes an
// exchanged item ("13", type "D"); the item that gives part of it keeps the
// rest and a new exchanged item holds the part. Nothing is written: the
// caller writes the list.
TEST_F(RedistribuicaoEntregas, OkEntregaItensAlteradosENovos)
{
    linha("00000777", "000010", 4);
    cria();
    motor->btnRedistribuirCimaBaixoClick();
    motor->btnConfirmaEdicaoClick();
    EXPECT_FALSE(tela.Habilitado("btnConfirmaEdicao"));
    EXPECT_EQ(tela.foco, "btnOk") << "a single order, nothing left to confirm";
    motor->btnOkClick();
    EXPECT_TRUE(tela.fechada && tela.aceita);
    EXPECT_TRUE(motor->Aceito());
    ASSERT_EQ(entregas.Count(), 3);

    const TEntregai* inteiro = naLista(51);
    ASSERT_TRUE(inteiro);
    EXPECT_EQ(inteiro->GetStatus(), "13");
    EXPECT_EQ(inteiro->GetTipoentrega(), "D");
    EXPECT_EQ(inteiro->GetStatusOriginal(), "02");
    EXPECT_EQ(inteiro->GetTipoentregaOriginal(), "E");
    EXPECT_EQ(inteiro->GetIdtroca(), "2600000001");
    EXPECT_DOUBLE_EQ(inteiro->GetQuantidade(), 3);

    const TEntregai* parte = naLista(52);
    ASSERT_TRUE(parte);
    EXPECT_EQ(parte->GetStatus(), "02");
    EXPECT_DOUBLE_EQ(parte->GetQuantidade(), 1);

    const TEntregai* novo = entregas.GetItem(2);
    EXPECT_NE(novo->GetIdentregai(), 52);
    EXPECT_GT(novo->GetIdentregai(), 0);
    EXPECT_EQ(novo->GetIdentregac(), 5);
    EXPECT_EQ(novo->GetCodempresa(), "01");
    EXPECT_EQ(novo->GetStatus(), "13");
    EXPECT_EQ(novo->GetTipoentrega(), "D");
    EXPECT_EQ(novo->GetTipoentregaOriginal(), "E");
    EXPECT_EQ(novo->GetIditem(), 7);
    EXPECT_DOUBLE_EQ(novo->GetQuantidade(), 1);
    EXPECT_EQ(novo->GetHorainiciostatus(), "15:30");
    EXPECT_EQ(novo->GetIdtroca(), "2600000001");
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM ENTREGAI WHERE STATUS = '13'").toInt(), 0);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// 6 over balances of 3 and 2 leaves 1 undistributed: OK follows the
// delivery settings' rule.
TEST_F(RedistribuicaoEntregas, OkComQuantidadeNaoRedistribuidaSegueARegra)
{
    struct Caso {
        int regra;
        bool aceito;
        QStringList mensagens;
    };
    const Caso casos[] = {
        {0, true, {}},
        {1, true, {"Existem itens onde a quantidade trocada não foi totalmente redistribuída."}},
        {2, false,
         {"A quantidade 6,00 informada na troca para o produto 000010 não foi redistribuída entre as entregas.\r\n\r\n"
          "Favor concluir a redistribuição."}},
        {4, true, {}},
    };
    for (const Caso& c : casos) {
        regra(c.regra);
        dados = TColDadosTrocaControleEntrega();
        entregas.LiberarItens();
        tela.fechada = false;
        dialogos.limpar();
        linha("00000777", "000010", 6);
        cria();
        motor->btnRedistribuirCimaBaixoClick();
        motor->btnConfirmaEdicaoClick();
        motor->btnOkClick();
        EXPECT_EQ(motor->Aceito(), c.aceito) << "rule " << c.regra;
        EXPECT_EQ(tela.fechada, c.aceito) << "rule " << c.regra;
        EXPECT_EQ(entregas.Count(), c.aceito ? 2 : 0) << "rule " << c.regra;
        EXPECT_EQ(dialogos.textos(), c.mensagens) << "rule " << c.regra;
    }
}

// The manager release: its answer, the switches it was asked with.
class LiberacaoFalsa : public ILiberacaoGerente {
public:
    TResultadoLiberacaoGerente Solicita(bool SomenteGerente, QWidget*) override
    {
        pedidos << SomenteGerente;
        return {libera, libera ? QStringLiteral("GERENTE") : QString()};
    }
    bool libera = false;
    QList<bool> pedidos;
};

// The shared list of inconsistencies: every line added and each showing.
class ListaFalsa : public IListaInconsistencias {
public:
    void Adicionar(const TLinhaInconsistencia& Linha) override
    {
        linhas << Linha;
        todas << Linha;
    }
    int Quantidade() const override { return static_cast<int>(linhas.size()); }
    int QuantidadeErros() const override { return Quantidade(); }
    void Exibir() override { exibidas << static_cast<int>(linhas.size()); }
    void Limpar() override { linhas.clear(); }
    QList<TLinhaInconsistencia> linhas, todas;
    QList<int> exibidas;
};

// The rule 3 lists the products left undistributed and accepts only what a
// manager releases; with nothing confirmed it warns first.
TEST_F(RedistribuicaoEntregas, RegraTresPedeLiberacaoDoGerente)
{
    LiberacaoFalsa gerente;
    const Registro<ILiberacaoGerente>::Substituicao registro(&gerente);
    ListaFalsa lista;
    const Registro<IListaInconsistencias>::Substituicao registroLista(&lista);
    regra(3);
    linha("00000777", "000010", 6);
    cria();
    motor->btnRedistribuirCimaBaixoClick();
    motor->btnConfirmaEdicaoClick();
    motor->btnOkClick();
    EXPECT_FALSE(tela.fechada);
    EXPECT_THAT(gerente.pedidos, ElementsAre(true));
    EXPECT_THAT(lista.exibidas, ElementsAre(1));
    ASSERT_EQ(lista.todas.size(), 1);
    EXPECT_EQ(lista.todas[0].Mensagem, "Quantidade 6,00 informada na troca não foi redistribuída - Pedido: 00000777");
    EXPECT_EQ(lista.todas[0].Codigo, "000010");
    EXPECT_EQ(lista.todas[0].TipoMensagem, 1);
    EXPECT_TRUE(lista.linhas.isEmpty()) << "the shared list is emptied at the end";

    gerente.libera = true;
    motor->btnOkClick();
    EXPECT_TRUE(tela.fechada && tela.aceita);
    EXPECT_EQ(entregas.Count(), 2);

    dialogos.limpar();
    tela.fechada = false;
    cria();
    motor->btnOkClick();
    EXPECT_TRUE(tela.fechada && tela.aceita);
    EXPECT_THAT(dialogos.textos(), ElementsAre("A quantidade informada na troca não foi redistribuída entre as "
                                               "entregas.\r\n\r\nFavor informar a senha para liberação."));
}

// Nothing confirmed at OK: the rule decides alone; with the rule 2 an order
// whose exchanged quantity exceeds its balance is not even shown when
// including.
TEST_F(RedistribuicaoEntregas, OkSemNadaConfirmado)
{
    linha("00000777", "000010", 4);
    regra(2);
    cria();
    motor->btnOkClick();
    EXPECT_FALSE(tela.fechada);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("A quantidade informada na troca não foi redistribuída entre as entregas."));

    dialogos.limpar();
    regra(1);
    cria();
    motor->btnOkClick();
    EXPECT_TRUE(tela.fechada && tela.aceita);
    EXPECT_EQ(entregas.Count(), 0);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("A quantidade informada na troca não foi redistribuída entre as entregas."));

    dados = TColDadosTrocaControleEntrega();
    linha("00000777", "000010", 6);
    regra(2);
    cria(QStringLiteral("I"));
    EXPECT_TRUE(tela.pedidos.isEmpty());
    EXPECT_TRUE(tela.itens.isEmpty());
}

// A typed quantity above the row's balance, one that makes the product's sum
// exceed the exchanged quantity, and a fraction of a product sold whole are
// refused with their message and become 0; a text that is not a number is
// ignored.
TEST_F(RedistribuicaoEntregas, QuantidadeDigitadaValidada)
{
    banco.executar("UPDATE PARAFAT SET CONTROLAPRODUTOFRACIONADO = 'S'");
    linha("00000777", "000010", 4);
    cria();
    motor->cdsItensQuantidadeSetText(0, "3,5");
    EXPECT_EQ(motor->QuantidadeItem(0), 0);
    motor->cdsItensQuantidadeSetText(1, "x");
    EXPECT_EQ(motor->QuantidadeItem(1), 0);
    motor->cdsItensQuantidadeSetText(1, "2");
    EXPECT_EQ(motor->QuantidadeItem(1), 2);
    EXPECT_TRUE(motor->ItemEditado(1));
    EXPECT_EQ(tela.textos.value("lblDescricaoProduto"), "000010 - TIJOLO");
    EXPECT_EQ(tela.textos.value("lblQtdTroca"), "4,00");
    motor->cdsItensQuantidadeSetText(0, "3");
    EXPECT_EQ(motor->QuantidadeItem(0), 0);
    EXPECT_EQ(motor->QuantidadeItem(1), 2) << "the other row keeps its quantity";
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("O item não pode ser fracionado.",
                            "Quantidade trocada informada é maior que o saldo informado na troca."));

    dialogos.limpar();
    banco.executar("UPDATE PRODUTO SET FRACIONADO = 'S'");
    cria();
    motor->cdsItensQuantidadeSetText(1, "2,5");
    EXPECT_EQ(motor->QuantidadeItem(1), 0);
    EXPECT_THAT(dialogos.textos(), ElementsAre("Quantidade trocada informada é maior que o saldo a entregar."));
}

// A product sold whole with 2.5 exchanged: top-down puts 2.5 on the first
// item, which is refused.
TEST_F(RedistribuicaoEntregas, RedistribuicaoDeFracaoRecusada)
{
    banco.executar("UPDATE PARAFAT SET CONTROLAPRODUTOFRACIONADO = 'S'");
    linha("00000777", "000010", 2.5);
    cria();
    motor->btnRedistribuirCimaBaixoClick();
    EXPECT_THAT(quantidades(), ElementsAre(0, 0));
    EXPECT_THAT(dialogos.textos(), ElementsAre("O item não pode ser fracionado."));
}

// "C&ancelar" discards the edits of the order and its confirmed rows; a row
// confirmed with 0 is not kept; "&Confirmar" with nothing to confirm warns.
TEST_F(RedistribuicaoEntregas, ConfirmarECancelar)
{
    linha("00000777", "000010", 4);
    cria();
    motor->btnConfirmaEdicaoClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre("Não existe item em edição para este pedido."));
    motor->cdsItensQuantidadeSetText(0, "3");
    motor->cdsItensQuantidadeSetText(1, "0");
    motor->btnConfirmaEdicaoClick();
    ASSERT_EQ(motor->Confirmados().size(), 1u);
    EXPECT_EQ(motor->Confirmados()[0].first, 51);
    motor->cdsItensQuantidadeSetText(1, "1");
    motor->btnConfirmaEdicaoClick();
    EXPECT_EQ(motor->Confirmados().size(), 2u) << "a row confirmed earlier and left alone stays confirmed";
    motor->btnCancelaEdicaoClick();
    EXPECT_TRUE(motor->Confirmados().empty());
    EXPECT_THAT(quantidades(), ElementsAre(0, 0));
}

// Two orders: choosing the other while rows are edited asks; No keeps the
// edits and the items shown, Yes discards them and shows the other order.
TEST_F(RedistribuicaoEntregas, OutroPedidoComEdicaoPendente)
{
    entrega(6, "00000888");
    item(61, 6, "000010", 5);
    linha("00000777", "000010", 4);
    linha("00000888", "000010", 1);
    cria();
    EXPECT_EQ(motor->QtdePedidos(), 2);
    ASSERT_EQ(tela.pedidos.size(), 2);
    EXPECT_EQ(tela.pedidos[1], (QStringList{"01", "55", "00000888"}));
    motor->cdsItensQuantidadeSetText(0, "3");
    dialogos.responder(false);
    motor->grdPedidosCellClick(1);
    EXPECT_THAT(dialogos.textos(), ElementsAre("Existe item em edição para o pedido 55-00000777.\r\n"
                                               "Deseja descartar as alterações?"));
    EXPECT_EQ(motor->QtdeItensMostrados(), 2);
    EXPECT_EQ(motor->QuantidadeItem(0), 3);
    EXPECT_EQ(tela.pedidoAtual, 0);

    dialogos.responder(true);
    motor->grdPedidosCellClick(1);
    EXPECT_EQ(motor->QtdeItensMostrados(), 1);
    EXPECT_EQ(tela.itens.value(0).value(Visao::ColSaldo), "5,00");
    motor->grdPedidosCellClick(0);
    EXPECT_THAT(quantidades(), ElementsAre(0, 0)) << "the edits were discarded";
}

// Return mode: the return words, the order number of the identifier, and
// every row starting at 0 even when the whole quantity comes back; exchange
// mode starts such rows at their quantity.
TEST_F(RedistribuicaoEntregas, ModoDevolucaoTextosEQuantidadesIniciais)
{
    linha("00000777", "000010", 5, true);
    cria(QString(), true, QStringLiteral("5100000900"));
    EXPECT_EQ(tela.titulo, "Redistribuição de Devoluções na Entrega");
    EXPECT_EQ(tela.textos.value("gbRedistribuicao"), "Redistribuição de Devoluções na Entrega");
    EXPECT_EQ(tela.titulos.value(Visao::ColQuantidade), "Quantidade Devolvida");
    EXPECT_EQ(tela.textos.value("lblDicaItem"),
              "Clique para visualizar a quantidade informada na devolução para cada item");
    EXPECT_EQ(tela.textos.value("lblQuantidadeInformada"), "Quantidade informada na devolução:");
    EXPECT_EQ(tela.textos.value("lblNumeroTroca"), "Número Pedido Devolução:");
    EXPECT_EQ(tela.textos.value("lblIdTroca"), "00000900");
    EXPECT_THAT(quantidades(), ElementsAre(0, 0));
    motor->cdsItensQuantidadeSetText(0, "9");
    motor->btnInfoGeralClick();
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Quantidade devolvida informada é maior que o saldo a entregar.",
                            "Redistribuição de devoluções na entrega:\r\n\r\n- Cima p/ Baixo: O sistema irá "
                            "distribuir a quantidade devolvida de cima para baixo de acordo com o saldo a "
                            "entregar;\r\n\r\n- Baixo p/ Cima: O sistema irá distribuir a quantidade devolvida de "
                            "baixo para cima de acordo com o saldo a entregar."));

    cria();
    EXPECT_EQ(tela.titulo, "Redistribuição de Trocas na Entrega");
    EXPECT_EQ(tela.titulos.value(Visao::ColQuantidade), "Quantidade Trocada");
    EXPECT_EQ(tela.textos.value("lblNumeroTroca"), "Número Troca:");
    EXPECT_EQ(tela.textos.value("lblIdTroca"), "2600000001");
    EXPECT_THAT(quantidades(), ElementsAre(3, 2));
    cria(QStringLiteral("I"));
    EXPECT_TRUE(tela.itens.isEmpty()) << "including, an order taken back whole shows no items";
}

// Consult mode: read only, no quantity column, nothing changes, OK closes
// without a result.
TEST_F(RedistribuicaoEntregas, ModoConsultaSomenteLeitura)
{
    linha("00000777", "000010", 4);
    cria(QStringLiteral("C"));
    EXPECT_TRUE(tela.somenteLeitura);
    EXPECT_TRUE(tela.colunasOcultas.contains(Visao::ColQuantidade));
    EXPECT_EQ(tela.titulos.value(Visao::ColSaldo), "Quantidade");
    EXPECT_FALSE(tela.Visivel("pnlEdicao"));
    EXPECT_FALSE(tela.Visivel("pnlRedistribuicao"));
    EXPECT_FALSE(tela.Habilitado("btnConfirmaEdicao"));
    motor->btnRedistribuirCimaBaixoClick();
    motor->cdsItensQuantidadeSetText(0, "1");
    EXPECT_THAT(quantidades(), ElementsAre(0, 0));
    motor->btnOkClick();
    EXPECT_TRUE(tela.fechada);
    EXPECT_FALSE(tela.aceita);
    EXPECT_FALSE(motor->Aceito());
}

// "&Sair" empties the caller's list, even of what an earlier OK gave it.
TEST_F(RedistribuicaoEntregas, SairEsvaziaALista)
{
    linha("00000777", "000010", 4);
    cria();
    motor->btnRedistribuirCimaBaixoClick();
    motor->btnConfirmaEdicaoClick();
    motor->btnOkClick();
    ASSERT_EQ(entregas.Count(), 3);
    cria();
    motor->btnSairClick();
    EXPECT_EQ(entregas.Count(), 0);
    EXPECT_FALSE(motor->Aceito());
    EXPECT_FALSE(tela.aceita);
}

// The deliveries shown are in use by the logged user until the dialog
// closes; one another user holds is not taken and the dialog is not made.
TEST_F(RedistribuicaoEntregas, EntregasMarcadasEmUso)
{
    linha("00000777", "000010", 4);
    cria();
    EXPECT_EQ(banco.valor("SELECT REGISTROEMUSOPOR FROM ENTREGAC WHERE IDENTREGAC = 5").toString(), "ADMIN");
    motor->FormClose();
    EXPECT_EQ(banco.valor("SELECT COALESCE(REGISTROEMUSOPOR, '') FROM ENTREGAC WHERE IDENTREGAC = 5").toString(), "");

    motor.reset();
    entrega(6, "00000888");
    item(61, 6, "000010", 5);
    linha("00000888", "000010", 1);
    banco.executar("UPDATE ENTREGAC SET REGISTROEMUSOPOR = 'MARIA' WHERE IDENTREGAC = 6");
    try {
        cria();
        ADD_FAILURE() << "a delivery held by another user was taken";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), "A entrega 6 está em uso pelo usuário MARIA.");
    }
    EXPECT_EQ(banco.valor("SELECT COALESCE(REGISTROEMUSOPOR, '') FROM ENTREGAC WHERE IDENTREGAC = 5").toString(), "")
        << "what was marked before the refusal is freed";
    EXPECT_EQ(banco.valor("SELECT REGISTROEMUSOPOR FROM ENTREGAC WHERE IDENTREGAC = 6").toString(), "MARIA");
}

}  // namespace

}  // namespace teste_sales_exchanges_redistribuicao_entregas_test
