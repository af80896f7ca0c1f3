#include "troca_pdv_venda_teste.h"

#include <gtest/gtest.h>

namespace teste_sales_closing_troca_pdv_venda_test {

using namespace Qt::Literals::StringLiterals;

namespace {

using TrocaPdvVenda = TrocaTeste;

// The earlier order is accepted zero-padded, shows its customer, salesman
// and date, and prices its lines at its unit price less its overall
// discount (10,00 on 200,00 is 5 %, plus 5 %: 10 %).
TEST_F(TrocaPdvVenda, PedidoAnteriorValeALinhaComODescontoDoPedido)
{
    abre();
    pedido(u"123"_s);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(tela.textos[u"CodPedido"_s], u"00000123"_s);
    EXPECT_EQ(tela.textos[u"MostraCliente"_s], u"MARIA"_s);
    EXPECT_EQ(tela.textos[u"MostraVendedor"_s], u"CARLOS"_s);
    EXPECT_EQ(tela.textos[u"DataPedido"_s], u"01/12/2026"_s);
    EXPECT_DOUBLE_EQ(TEstadoTrocaPdvVenda::Unidade().PercDescontoPedido, 10);
    EXPECT_DOUBLE_EQ(motor->Troca().Comissao, 3);
    // The sale had no customer: it takes the order's.
    EXPECT_EQ(visao.textos[u"CodCliente"_s], u"00000001"_s);

    enter(0, u"1"_s);
    EXPECT_EQ(celula(0, 1), u"000001"_s);
    EXPECT_EQ(celula(1, 1), u"CAFÉ"_s);
    EXPECT_EQ(celula(2, 1), u"0000 - GRADE PADRÃO"_s);
    EXPECT_EQ(celula(3, 1), u"4"_s);
    EXPECT_EQ(celula(4, 1), u"45,00"_s);
    EXPECT_EQ(troca->ColunaAtual(), 3);

    // More than was sold goes back to the sold quantity; zero is refused.
    enter(3, u"5"_s);
    EXPECT_EQ(dialogos.textos().value(0),
              u"Atenção esta sendo digitada uma quantidade maior \rque a vendida no Pedido...:  00000123"_s);
    EXPECT_EQ(celula(3, 1), u"4"_s);
    enter(3, u"0"_s);
    EXPECT_EQ(dialogos.textos().value(1), u"A quantidade não pode ser zero!"_s);

    enter(3, u"2"_s);
    EXPECT_EQ(dialogos.textos().size(), 2);
    EXPECT_EQ(troca->Grade().size(), 3);  // a new empty row
    EXPECT_EQ(troca->LinhaAtual(), 2);
    EXPECT_DOUBLE_EQ(troca->VlrTroca(), 90);
    EXPECT_EQ(tela.textos[u"VlrLiquido"_s], u"-90,00"_s);
    EXPECT_FALSE(tela.Habilitado(u"CodPedido"_s));
    EXPECT_FALSE(tela.Habilitado(u"DataPedido"_s));
}

// An earlier order of a merchandise total of 0 gives no discount.
TEST_F(TrocaPdvVenda, PedidoSemTotalNaoDaDesconto)
{
    banco.executar(u"UPDATE PEDIDOI SET PRECOUNIT = 0"_s);
    TEstadoTrocaPdvVenda::Unidade().PercDescontoPedido = 50;
    abre();
    pedido(u"123"_s);
    EXPECT_DOUBLE_EQ(TEstadoTrocaPdvVenda::Unidade().PercDescontoPedido, 0);
}

// Orders the exchange cannot be made against, and the customer rule.
TEST_F(TrocaPdvVenda, PedidosRecusados)
{
    banco.executar(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) "
                   "VALUES ('02', '55', '00000124', '00000001')"_s);
    banco.executar(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPEDIDOORIGINAL) "
                   "VALUES ('01', '55', '00000200', '00000001', '00000125')"_s);
    banco.executar(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) "
                   "VALUES ('01', '55', '00000125', '00000001')"_s);
    banco.executar(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPEDIDOVENDA) "
                   "VALUES ('01', '55', '00000126', '00000001', '00000090')"_s);
    struct Caso {
        QString pedido, clienteVenda, mensagem;
    };
    const Caso casos[] = {
        {u"124"_s, u"00000001"_s, u"Pedido não existente."_s},
        {u"125"_s, u"00000001"_s, u"Atenção: tentando fazer a Troca de um Pedido\rjá trocado"_s},
        {u"126"_s, u"00000001"_s,
         u"Atenção: este pedido que você digitou é apenas para controle\rinterno do Sistema para a troca de "
         "mercadorias"_s},
        {u"123"_s, u"00000000"_s, u"O cliente da troca deve ser o mesmo da venda!"_s},
        {u"123"_s, u"00000002"_s, u"O cliente da troca deve ser o mesmo da venda!"_s},
        {u"123"_s, u"00000001"_s, {}},
    };
    abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pedido.toStdString() + " " + c.clienteVenda.toStdString());
        dialogos.limpar();
        tela.textos.remove(u"MostraCliente"_s);
        visao.textos[u"CodCliente"_s] = c.clienteVenda;
        pedido(c.pedido);
        EXPECT_EQ(dialogos.textos().join(u'|'), c.mensagem);
        EXPECT_EQ(tela.textos[u"MostraCliente"_s].isEmpty(), !c.mensagem.isEmpty());
    }
}

// Without an order: refused where reservations are used, free where
// serial control is on, else the release password after a question.
TEST_F(TrocaPdvVenda, SemPedido)
{
    parametro(u"PARAFAT"_s, u"USARESERVA"_s, u"'S'"_s);
    abre();
    pedido({});
    EXPECT_EQ(dialogos.textos(),
              QStringList{u"Não é permitida a troca de mercadorias sem selecionar o pedido anterior!"_s});

    parametro(u"PARAFAT"_s, u"USARESERVA"_s, u"'N'"_s);
    parametro(u"PARAFAT"_s, u"CONTROLESERIE"_s, u"'S'"_s);
    dialogos.limpar();
    pedido({});
    EXPECT_TRUE(dialogos.textos().isEmpty());
    EXPECT_TRUE(TEstadoTrocaPdvVenda::Unidade().TrocaSemPedido);

    parametro(u"PARAFAT"_s, u"CONTROLESERIE"_s, u"'N'"_s);
    parametro(u"PARACAD"_s, u"SENHALIB"_s, u"'ABC'"_s);
    dialogos.responder(true);
    pedido({});
    EXPECT_EQ(dialogos.textos().value(0), u"Atenção: nenhum pedido selecionado.\rtrocar mesmo assim?"_s);
    EXPECT_TRUE(tela.Visivel(u"PanelSenha"_s));
    EXPECT_EQ(tela.foco, u"Senha"_s);
    tela.textos[u"Senha"_s] = u"abd"_s;
    troca->SenhaExit();
    EXPECT_EQ(dialogos.textos().value(1), u"Senha inválida!"_s);
    EXPECT_FALSE(TEstadoTrocaPdvVenda::Unidade().SenhaTrocaLiberada);
    tela.textos[u"Senha"_s] = u"abc"_s;
    troca->SenhaExit();
    EXPECT_EQ(dialogos.textos().size(), 2);
    EXPECT_TRUE(TEstadoTrocaPdvVenda::Unidade().SenhaTrocaLiberada);
    EXPECT_FALSE(tela.Visivel(u"PanelSenha"_s));

    // Released: leaving the field again clears the free exchange and asks
    // nothing; the lines still go on, valued at the earlier sale's line.
    pedido({});
    EXPECT_EQ(dialogos.textos().size(), 2);
    EXPECT_FALSE(TEstadoTrocaPdvVenda::Unidade().TrocaSemPedido);
    enter(0, u"000001"_s);
    EXPECT_EQ(celula(4, 1), u"50,00"_s);
    EXPECT_EQ(celula(3, 1), u"4"_s);
}

// In current-sale mode the quantity may pass the sold one by less than
// 0,005.
TEST_F(TrocaPdvVenda, VendaAtualToleraMeioCentesimo)
{
    parametro(u"PARAPED"_s, u"CASASDECIMAISQUANT"_s, u"3"_s);
    parametro(u"PARATLM"_s, u"ABATETROCANFENTREGA"_s, u"'S'"_s);
    cria();
    ASSERT_TRUE(digita(1, u"000001"_s, u"2"_s));
    abre();
    EXPECT_FALSE(tela.Habilitado(u"CodPedido"_s));
    struct Caso {
        QString quantidade;
        bool aceita;
    };
    for (const Caso& c : {Caso{u"2,006"_s, false}, Caso{u"2,004"_s, true}}) {
        SCOPED_TRACE(c.quantidade.toStdString());
        dialogos.limpar();
        enter(0, u"000001"_s);
        EXPECT_EQ(celula(4, 1), u"10,00"_s);
        enter(3, c.quantidade);
        if (c.aceita) {
            EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
            EXPECT_EQ(troca->Grade().size(), 3);
            EXPECT_NEAR(troca->VlrTroca(), 20.04, 1e-9);
        } else {
            EXPECT_EQ(dialogos.textos(),
                      QStringList{u"Atenção você esta tentando fazer uma troca com quantidade superior a venda "
                                  "atual!"_s});
            EXPECT_EQ(celula(3, 1), u"0,00"_s);
        }
    }
}

// Ok hands the lines and their value to the counter order and the value to
// the closing's discount; opening again takes it back out.
TEST_F(TrocaPdvVenda, OkEntregaERecarrega)
{
    enc.totalVenda = 270;
    enc.credito = 30;
    enc.desconto = 5;
    abre();
    pedido(u"123"_s);
    enter(0, u"000001"_s);
    enter(3, u"2"_s);
    troca->BtOkClick();
    ASSERT_TRUE(tela.fechada) << dialogos.textos().join(u'|').toStdString();
    const TRegistroTroca& t = motor->Troca();
    EXPECT_EQ(t.Flag, 1);
    EXPECT_EQ(t.PedidoOrigem, u"00000123"_s);
    EXPECT_EQ(t.CodCliente, u"00000001"_s);
    EXPECT_EQ(t.CodVendedor, u"0001"_s);
    EXPECT_DOUBLE_EQ(t.Valor, 90);
    EXPECT_DOUBLE_EQ(t.Percentual, 30);  // 90 of 270 + 30
    ASSERT_EQ(t.Itens.size(), 1);
    EXPECT_EQ(t.Itens[0].CodProd, u"000001"_s);
    EXPECT_DOUBLE_EQ(t.Itens[0].Quantidade, 2);
    EXPECT_DOUBLE_EQ(t.Itens[0].Preco, 45);
    EXPECT_EQ(t.Itens[0].Grade, u"0000"_s);
    EXPECT_DOUBLE_EQ(enc.desconto, 95);
    EXPECT_TRUE(enc.dinheiroZerado);

    enc.totalVenda = 180;
    enc.valorPago = 20;
    tela = VisaoTrocaFalsa();
    abre();
    EXPECT_EQ(tela.textos[u"CodPedido"_s], u"00000123"_s);
    EXPECT_EQ(tela.textos[u"MostraCliente"_s], u"MARIA"_s);
    ASSERT_EQ(troca->Grade().size(), 3);
    EXPECT_EQ(troca->Grade()[1], (QStringList{u"000001"_s, u"CAFÉ"_s, u"0000 - GRADE PADRÃO"_s, u"2"_s,
                                              u"45,00"_s, QString()}));
    EXPECT_DOUBLE_EQ(troca->VlrTroca(), 90);
    EXPECT_DOUBLE_EQ(enc.desconto, 5);
    EXPECT_EQ(enc.trocos, 1);
    EXPECT_DOUBLE_EQ(troca->VlrPedido(), 160);

    // "Sair" drops the exchange from the sale; the discount stays without it.
    troca->BtSairClick();
    EXPECT_EQ(motor->Troca().Flag, 0);
    EXPECT_DOUBLE_EQ(enc.desconto, 5);
}

// Ok on the empty grid hands over an empty exchange; with nothing left of
// the sale the percentage is 0, not a division by zero.
TEST_F(TrocaPdvVenda, OkVazioSemDivisor)
{
    abre();
    troca->BtOkClick();
    EXPECT_TRUE(tela.fechada);
    EXPECT_EQ(motor->Troca().Flag, 1);
    EXPECT_TRUE(motor->Troca().Itens.isEmpty());
    EXPECT_DOUBLE_EQ(motor->Troca().Percentual, 0);
    EXPECT_FALSE(std::isnan(motor->Troca().Percentual));

    // Without the closing the counter order's total is the divisor.
    motor->Troca().Flag = 0;
    tela = VisaoTrocaFalsa();
    abre(false);
    troca->BtOkClick();
    EXPECT_DOUBLE_EQ(motor->Troca().Percentual, 0);
}

// Ok checks every cell again: a quantity that is no number keeps the form
// open on it.
TEST_F(TrocaPdvVenda, OkRecusaQuantidadeNaoNumerica)
{
    abre();
    pedido(u"123"_s);
    enter(0, u"000001"_s);
    troca->DefinirCelula(3, 1, u"1,5x"_s);
    troca->Posicionar(0, 2);
    troca->BtOkClick();
    EXPECT_FALSE(tela.fechada);
    EXPECT_EQ(dialogos.textos(), QStringList{u"\"1,5x\" não é um valor numérico!"_s});
    EXPECT_EQ(troca->ColunaAtual(), 3);
    EXPECT_EQ(troca->LinhaAtual(), 1);
    EXPECT_EQ(motor->Troca().Flag, 0);
}

// The counter order records 99 lines of exchange: the 100th row is never
// opened.
TEST_F(TrocaPdvVenda, CentesimaLinhaRecusada)
{
    parametro(u"PARAFAT"_s, u"CONTROLESERIE"_s, u"'S'"_s);
    for (int i = 100; i < 199; ++i)
        banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, PRECO, ATIVO, PRODBLOQUEADO) VALUES ('%1', "
                       "'P%1', 1, 'S', 'N')"_s.arg(i, 6, 10, QChar(u'0')));
    abre();
    pedido({});
    for (int i = 100; i < 199; ++i) {
        enter(0, u"%1"_s.arg(i, 6, 10, QChar(u'0')));
        enter(3);
    }
    EXPECT_EQ(dialogos.textos(),
              QStringList{u"A relação de troca já tem 99 produtos: não é possível incluir outro."_s});
    EXPECT_EQ(troca->Grade().size(), 100);
    EXPECT_EQ(celula(0, 99), u"000198"_s);
    EXPECT_DOUBLE_EQ(troca->VlrTroca(), 99);
    troca->BtOkClick();
    EXPECT_EQ(motor->Troca().Itens.size(), 99);
}

// Delete on the only line empties it; on the second of three lines the
// third moves up.
TEST_F(TrocaPdvVenda, ExcluiLinha)
{
    parametro(u"PARAFAT"_s, u"CONTROLESERIE"_s, u"'S'"_s);
    abre();
    pedido({});
    enter(0, u"000001"_s);
    dialogos.responder(true);
    troca->StringTrocaKeyDown(46);
    EXPECT_EQ(troca->Grade().size(), 2);
    EXPECT_TRUE(celula(0, 1).isEmpty());

    for (const QString& p : {u"000001"_s, u"000002"_s, u"000007"_s}) {
        enter(0, p);
        enter(3);
    }
    troca->Posicionar(0, 2);
    dialogos.responder(true);
    troca->StringTrocaKeyDown(46);
    ASSERT_EQ(troca->Grade().size(), 4);
    EXPECT_EQ(celula(0, 1), u"000001"_s);
    EXPECT_EQ(celula(0, 2), u"000007"_s);
    EXPECT_TRUE(celula(0, 3).isEmpty());
    EXPECT_DOUBLE_EQ(troca->VlrTroca(), 13);
}

// A product with grids offers the order's grids in the picker, placed at
// the line's height; the one picked prices the line from its order line.
TEST_F(TrocaPdvVenda, SeletorDeGrades)
{
    banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, PRECO, ATIVO, PRODBLOQUEADO, GRADE) "
                   "VALUES ('000020', 'CAMISA', 80, 'S', 'N', 1)"_s);
    for (const char* g : {"('0002', 'AZUL')", "('0001', 'VERDE')", "('0003', 'PRETA')"})
        banco.executar(u"INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES "_s + QString::fromUtf8(g));
    for (const char* g : {"0001", "0002", "0003"})
        banco.executar(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000020', '%1')"_s.arg(QString::fromUtf8(g)));
    for (const char* l : {"('0002', 1, 60)", "('0001', 3, 70)"})
        banco.executar(u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                       "QUANTIDADE, PRECOUNIT) VALUES ('01', '55', '00000123', '00000001', '000020', "_s +
                       QString::fromUtf8(l).mid(1));
    banco.executar(u"UPDATE PEDIDOC SET DESCONTOVLR = 0"_s);
    abre();
    pedido(u"123"_s);
    enter(0, u"000020"_s);
    EXPECT_EQ(troca->ColunaAtual(), 2);
    enter(2);
    EXPECT_EQ(tela.lista, (QStringList{u"0001 - VERDE"_s, u"0002 - AZUL"_s}));
    EXPECT_EQ(tela.topo, 20);
    troca->ListaGradeEscolhe(u"0001 - VERDE"_s);
    EXPECT_EQ(celula(2, 1), u"0001 - VERDE"_s);
    EXPECT_EQ(celula(4, 1), u"66,50"_s);  // 70 less 5 %
    EXPECT_EQ(celula(3, 1), u"3"_s);
    EXPECT_EQ(troca->ColunaAtual(), 3);
    EXPECT_FALSE(tela.Visivel(u"ListaGrade"_s));
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
}

// A serial product takes one unit and its serial: empty, typed twice or
// still in stock it is refused; one that went out with a sale is taken.
TEST_F(TrocaPdvVenda, NumeroDeSerie)
{
    parametro(u"PARAFAT"_s, u"CONTROLESERIE"_s, u"'S'"_s);
    banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, PRECO, ATIVO, PRODBLOQUEADO, CONTROLESERIE) "
                   "VALUES ('000030', 'TV', 900, 'S', 'N', 'S')"_s);
    for (const char* s : {"('A1', '01')", "('B2', '55')", "('C3', '55')"})
        banco.executar(u"INSERT INTO CONTSER (NUMSERIE, TIPOMOV, CODPROD, CODEMPRESA, DOCUMENTO, CODIGOAGENTE, "
                       "MOVATUAL) VALUES "_s +
                       QString::fromUtf8(s).chopped(1) + u", '000030', '01', '1', '00000001', 'S')"_s);
    abre();
    pedido({});
    enter(0, u"000030"_s);
    EXPECT_EQ(celula(3, 1), u"1"_s);
    EXPECT_EQ(troca->ColunaAtual(), 5);
    struct Caso {
        QString serie, mensagem;
    };
    const Caso casos[] = {
        {u""_s, u"Nº de série não pode ficar em branco!"_s},
        {u"A1"_s, u"Este número de série já está em estoque!"_s},
        {u"B2"_s, {}},
        {u"B2"_s, u"Nº de série já digitado!"_s},
        {u"C3"_s, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.serie.toStdString());
        dialogos.limpar();
        if (celula(0, troca->LinhaAtual()).isEmpty())
            enter(0, u"000030"_s);
        enter(5, c.serie);
        EXPECT_EQ(dialogos.textos().join(u'|'), c.mensagem);
    }
    EXPECT_EQ(troca->Grade().size(), 4);
    EXPECT_DOUBLE_EQ(troca->VlrTroca(), 1800);
}

}  // namespace

}  // namespace teste_sales_closing_troca_pdv_venda_test
