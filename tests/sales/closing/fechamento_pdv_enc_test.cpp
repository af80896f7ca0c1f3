#include "fechamento_teste.h"

#include "core/db/sql_query.h"
#include "sales/closing/gravacao_pdv_enc.h"
#include "sales/closing/motor_troca_pdv_venda.h"
#include "sales/closing/troca_pdv_enc.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_sales_closing_fechamento_pdv_enc_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A walk-in sale of two 000001 (20,00) handed to the closing; the launch
// operation writes the cash row always, to the cash account 1.01, whose
// period is open.
class FechamentoPDVEnc : public FechamentoTeste {
protected:
    void SetUp() override
    {
        FechamentoTeste::SetUp();
        banco.executar(u"UPDATE CDOPERC SET INTCXA = '2' WHERE CODOPER = '001'"_s);
        parametro(u"PARAPED"_s, u"MERCCONTCX"_s, u"'1.01'"_s);
        banco.executar(u"INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDOINICIAL, SALDO) VALUES ('01', "
                       "'2026-01-01', 'S', 0)"_s);
        banco.executar(u"INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', '2026-12-01', "
                       "'2026-12-31')"_s);
    }
    void vende(const QString& Quantidade = u"2"_s) { venda({{u"000001"_s, Quantidade}}, u"99999999"_s); }
    QString campo(const QString& Controle) const { return visaoEnc.textos.value(Controle); }
    int pedidos() const { return linhas(u"SELECT COUNT(*) FROM PEDIDOC"_s); }
    // Every row a closing writes, by table (order, items, stock, summary,
    // cash, integration).
    QString gravado() const
    {
        QStringList l;
        for (const char* t : {"PEDIDOC", "PEDIDOI", "MVGERAL", "ENCEFAT", "MOVIMEN", "MVINTEG"})
            l << QString::fromLatin1(t) + u'=' +
                     QString::number(linhas(u"SELECT COUNT(*) FROM "_s + QString::fromLatin1(t)));
        return l.join(u' ');
    }
    std::string mensagens() const { return dialogos.textos().join(u'|').toStdString(); }
};

// Cash equal to the sale: no change, the summary row with term "000", the
// order billed, one cash row of the whole amount, the counter screen reset
// and the closing closed.
TEST_F(FechamentoPDVEnc, DinheiroIgualAVendaGravaPedidoResumoECaixa)
{
    vende();
    EXPECT_EQ(campo(u"TotalGeral"_s), u"20,00"_s);
    EXPECT_EQ(campo(u"TotalVenda"_s), u"20,00"_s);
    dinheiro(20);
    EXPECT_TRUE(enc->EntradaCobreVenda());
    EXPECT_EQ(campo(u"ValorPago"_s), u"20,00"_s);
    EXPECT_EQ(campo(u"Troco"_s), u"0,00"_s);
    EXPECT_EQ(campo(u"LabelTroco"_s), u"Troco"_s);
    enc->BtOkEncerraClick();
    EXPECT_THAT(dialogos.textos(), IsEmpty()) << mensagens();
    EXPECT_EQ(banco.valor(u"SELECT FATURADO || '|' || CODPRAZO FROM PEDIDOC"_s).toString(), u"S|000"_s);
    EXPECT_EQ(banco.valor(u"SELECT CODEMPRESA || '|' || TIPOPEDIDO || '|' || CODPRAZO || '|' || "
                          "CAST(VLRDINHEIRO AS NUMERIC(9, 2)) || '|' || CAST(VLRTROCO AS NUMERIC(9, 2)) FROM ENCEFAT"_s)
                  .toString()
                  .toStdString(),
              "01|55|000|20.00|0.00");
    EXPECT_EQ(banco.valor(u"SELECT CODPEDIDO FROM ENCEFAT"_s), banco.valor(u"SELECT CODPEDIDO FROM PEDIDOC"_s));
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM MOVIMEN"_s), 1);
    EXPECT_DOUBLE_EQ(banco.valor(u"SELECT VALORMOV FROM MOVIMEN"_s).toDouble(), 20);
    EXPECT_TRUE(visaoEnc.fechada);
    EXPECT_FALSE(enc->Estado().PedidoGravado);
    EXPECT_EQ(motor->Opcao(), QString());
    EXPECT_EQ(visao.textos.value(u"CodCliente"_s), QString());
}

struct CasoRecusa {
    const char* caso;
    double dinheiro;
    const char* mensagem;
};

class RecusaDoFechamento : public FechamentoPDVEnc, public ::testing::WithParamInterface<CasoRecusa> {};

// Change with receivables, a financing or cheques of no client, and cash
// below the sale, are refused before anything is written; the screen stays
// open for the clerk, the focus in the cash box.
TEST_P(RecusaDoFechamento, RecusadoSemGravar)
{
    const CasoRecusa c = GetParam();
    vende();
    const std::string caso = c.caso;
    if (caso == "receber") {
        enc->Estado().ReceberInformado = true;
        enc->Estado().ValorReceber = 5;
    } else if (caso == "financiamento")
        enc->Estado().FinanciamentoInformado = true;
    else if (caso == "cheque sem cliente") {
        enc->Estado().ChequeInformado = true;
        visao.textos[u"CodCliente"_s] = QString();
    }
    dinheiro(c.dinheiro);
    visaoEnc.foco.clear();
    enc->BtOkEncerraClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem)));
    EXPECT_EQ(gravado().toStdString(), "PEDIDOC=0 PEDIDOI=0 MVGERAL=0 ENCEFAT=0 MOVIMEN=0 MVINTEG=0");
    EXPECT_FALSE(visaoEnc.fechada);
    EXPECT_FALSE(visaoEnc.desabilitados.contains(u"PanelBot"_s));
    EXPECT_FALSE(enc->Estado().EncerramentoEmAndamento);
    EXPECT_EQ(visaoEnc.foco, u"Entrada"_s);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RecusaDoFechamento,
    ::testing::Values(CasoRecusa{"receber", 30, "Não pode haver troco."},
                      CasoRecusa{"financiamento", 30, "Não pode haver troco."},
                      CasoRecusa{"cheque sem cliente", 30, "Não pode haver troco."},
                      CasoRecusa{"pouco dinheiro", 10, "Total da venda e acréscimo maior que valor pago."}));

// A discount accepted on the proposal page is added to the order's.
TEST_F(FechamentoPDVEnc, DescontoDaPropostaSomaNoPedido)
{
    vende();
    dinheiro(20);
    enc->Estado().DescontoProposta = 2.5;
    enc->BtOkEncerraClick();
    EXPECT_THAT(dialogos.textos(), IsEmpty()) << mensagens();
    EXPECT_DOUBLE_EQ(banco.valor(u"SELECT DESCONTOVLR FROM PEDIDOC"_s).toDouble(), 2.5);
}

struct CasoTroco {
    double desconto, dinheiro;
    const char* totalVenda;
    const char* troco;
    const char* rotulo;
};

class TrocoDoFechamento : public FechamentoPDVEnc, public ::testing::WithParamInterface<CasoTroco> {};

// The amount due is the order total less the discount, never below 0; a
// discount that swallows the sale leaves the excess as the client's
// credit.
TEST_P(TrocoDoFechamento, TotalEATrocoSeguemODesconto)
{
    const CasoTroco c = GetParam();
    vende();
    enc->DefinirValor(u"Desconto"_s, c.desconto);
    enc->PValorTroco();
    if (c.dinheiro > 0)
        dinheiro(c.dinheiro);
    EXPECT_EQ(campo(u"TotalVenda"_s).toStdString(), c.totalVenda);
    EXPECT_EQ(campo(u"Troco"_s).toStdString(), c.troco);
    EXPECT_EQ(campo(u"LabelTroco"_s).toStdString(), c.rotulo);
}

INSTANTIATE_TEST_SUITE_P(Casos, TrocoDoFechamento,
                         ::testing::Values(CasoTroco{0, 25, "20,00", "5,00", "Troco"},
                                           CasoTroco{5, 10, "15,00", "0,00", "Troco"},
                                           CasoTroco{25, 0, "0,00", "5,00", "Crédito"},
                                           CasoTroco{25, 10, "0,00", "15,00", "Crédito"}));

// The numeric pad's minus takes cash back, never more than was given.
TEST_F(FechamentoPDVEnc, MenosDoTecladoNumericoDevolveDinheiro)
{
    vende();
    dinheiro(15);
    enc->DefinirValor(u"Entrada"_s, 20);
    enc->EntradaKeyDown(109);
    EXPECT_EQ(campo(u"ValorPago"_s), u"15,00"_s);
    enc->DefinirValor(u"Entrada"_s, 5);
    enc->EntradaKeyDown(109);
    enc->EntradaKeyUp(109);
    EXPECT_EQ(campo(u"ValorPago"_s), u"10,00"_s);
    EXPECT_DOUBLE_EQ(enc->Estado().ValorDinheiro, 10);
    EXPECT_EQ(campo(u"Entrada"_s), QString());
}

struct CasoEntrega {
    const char* data;
    const char* hora;
    const char* mensagem;  // "": accepted
    const char* dataFinal;
    const char* horaFinal;
};

class EntregaDoFechamento : public FechamentoPDVEnc, public ::testing::WithParamInterface<CasoEntrega> {};

// The delivery fields are checked at F12: an empty date is the movement
// date and an empty time the current time; a wrong one stops the closing
// before anything is written.
TEST_P(EntregaDoFechamento, DataEHoraDeEntrega)
{
    const CasoEntrega c = GetParam();
    vende();
    dinheiro(20);
    visaoEnc.textos[u"DataEntrega"_s] = QString::fromUtf8(c.data);
    visaoEnc.textos[u"HoraEntrega"_s] = QString::fromUtf8(c.hora);
    enc->BtOkEncerraClick();
    if (*c.mensagem) {
        EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem)));
        EXPECT_EQ(pedidos(), 0);
    } else {
        EXPECT_THAT(dialogos.textos(), IsEmpty()) << mensagens();
        EXPECT_EQ(banco.valor(u"SELECT HORAENTREGA FROM PEDIDOC"_s).toString().toStdString(), c.horaFinal);
    }
    EXPECT_EQ(campo(u"DataEntrega"_s).toStdString(), c.dataFinal);
    if (!*c.mensagem || std::string(c.mensagem) == "Hora inválida.")
        return;
    EXPECT_EQ(visaoEnc.foco, u"DataEntrega"_s);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EntregaDoFechamento,
    ::testing::Values(CasoEntrega{"31/02/2024", "", "Data inválida.", "", ""},
                      CasoEntrega{"09/12/2026", "", "Data de entrega não pode ser menor que a data de movimento.", "",
                                  ""},
                      CasoEntrega{"15/12/2026", "25:99", "Hora inválida.", "15/12/2026", ""},
                      CasoEntrega{"  /  /    ", "  :  ", "", "10/12/2026", "10:00"}));

// A failure late in the transaction (the integration rows, after the
// totals were zeroed) undoes every row of the attempt and leaves the
// screen enabled with the payment as typed: the second F12 records the
// right totals.
TEST_F(FechamentoPDVEnc, FalhaNaTransacaoDesfazTudoESegundoF12GravaOsTotais)
{
    parametro(u"PARACAD"_s, u"USARINTEG"_s, u"'S'"_s);
    banco.executar(u"CREATE TABLE PARAINT (IMPPDVNAOFISCAL VARCHAR(1))"_s);
    banco.executar(u"INSERT INTO PARAINT (IMPPDVNAOFISCAL) VALUES ('S')"_s);
    banco.executar(u"CREATE SEQUENCE G_FALHA_TESTE"_s);
    banco.executar(u"CREATE EXCEPTION E_FALHA_TESTE 'diario indisponivel'"_s);
    banco.executar(u"CREATE TRIGGER T_FALHA_TESTE FOR MVINTEG BEFORE INSERT AS BEGIN "
                   "IF (GEN_ID(G_FALHA_TESTE, 0) = 0) THEN EXCEPTION E_FALHA_TESTE; END"_s);
    vende();
    dinheiro(20);
    enc->BtOkEncerraClick();
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos()[0].startsWith(u"Ocorreu um erro durante a gravação/faturamento do PDV:\r"_s));
    EXPECT_TRUE(dialogos.textos()[0].contains(u"diario indisponivel"_s)) << mensagens();
    EXPECT_EQ(gravado().toStdString(), "PEDIDOC=0 PEDIDOI=0 MVGERAL=0 ENCEFAT=0 MOVIMEN=0 MVINTEG=0");
    for (const QString& c : {u"PanelBot"_s, u"BtOkEncerra"_s, u"PageEnc"_s})
        EXPECT_FALSE(visaoEnc.desabilitados.contains(c)) << c.toStdString();
    EXPECT_FALSE(enc->Estado().EncerramentoEmAndamento);
    EXPECT_FALSE(enc->Estado().PedidoGravado);
    EXPECT_DOUBLE_EQ(enc->Estado().ValorDinheiro, 20);
    EXPECT_FALSE(visaoEnc.fechada);

    dialogos.limpar();
    banco.executar(u"ALTER SEQUENCE G_FALHA_TESTE RESTART WITH 1"_s);
    enc->BtOkEncerraClick();
    EXPECT_THAT(dialogos.textos(), IsEmpty()) << mensagens();
    EXPECT_EQ(gravado().toStdString(), "PEDIDOC=1 PEDIDOI=1 MVGERAL=1 ENCEFAT=1 MOVIMEN=1 MVINTEG=5");
    EXPECT_DOUBLE_EQ(banco.valor(u"SELECT VLRDINHEIRO FROM ENCEFAT"_s).toDouble(), 20);
    EXPECT_DOUBLE_EQ(banco.valor(u"SELECT VALORMOV FROM MOVIMEN"_s).toDouble(), 20);
    const QString pedido = banco.valor(u"SELECT CODPEDIDO FROM PEDIDOC"_s).toString();
    QStringList diario;
    TSQLQuery q(cn.get());
    // The order's own rows (its complement, its items) come with the
    // recording; the closing adds the header, the summary and the items.
    q.SQL() << u"SELECT TABELA, ACAO, CHAVE FROM MVINTEG WHERE TABELA <> 'COMPLPEPIDO' ORDER BY TABELA"_s;
    q.Open();
    for (; !q.Eof(); q.Next())
        diario << q.Fields(0).AsString() + u'|' + q.Fields(1).AsString() + u'|' + q.Fields(2).AsString();
    EXPECT_EQ(diario.join(u' ').toStdString(),
              (u"ENCEFAT|I|01;55;"_s + pedido + u" PEDIDOC|I|01;55;"_s + pedido + u";99999999 PEDIDOI|I|01;55;"_s +
               pedido + u";99999999;000001;0000 PEDIDOI|I|01;55;"_s + pedido + u";99999999;000001;0000"_s)
                  .toStdString());
}

// A sale already recorded by this closing whose payment was then changed
// is not recorded twice.
TEST_F(FechamentoPDVEnc, PedidoJaGravadoComPagamentoAlteradoERecusado)
{
    vende();
    dinheiro(20);
    enc->Estado().PedidoGravado = true;
    enc->Estado().PedidoGravadoAoIncluirPagamento = true;
    visao.textos[u"CodPedido"_s] = u"00000007"_s;
    enc->BtOkEncerraClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Este pedido já foi faturado.\rPara mudar a forma de pagamento do "
                                               "pedido \"00000007\", o seu faturamento tem que ser cancelado."_s));
    EXPECT_EQ(pedidos(), 0);
    EXPECT_TRUE(visaoEnc.desabilitados.contains(u"PanelBot"_s));
}

// An order date not after the stock closing is refused: in the include
// option nothing is recorded and the screen stays locked.
TEST_F(FechamentoPDVEnc, DataNoFechamentoDoEstoqueNaoGrava)
{
    parametro(u"PARAFAT"_s, u"DT_MOVBLOQUEIO"_s, u"'2026-12-10'"_s);
    vende();
    dinheiro(20);
    enc->BtOkEncerraClick();
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Atenção.\rA data da movimentação atual está inferior a data do fechamento de estoque.\r"
                            "O sistema não irá gravar este pedido."_s));
    EXPECT_EQ(pedidos(), 0);
    EXPECT_TRUE(visaoEnc.desabilitados.contains(u"BtOkEncerra"_s));
}

// With IntCxa "3" the cash question is asked before the transaction, and a
// No writes no cash row.
TEST_F(FechamentoPDVEnc, PerguntaDoCaixaAntesDaTransacao)
{
    banco.executar(u"UPDATE CDOPERC SET INTCXA = '3' WHERE CODOPER = '001'"_s);
    vende();
    dinheiro(20);
    dialogos.responder(false);
    enc->BtOkEncerraClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Deseja gerar caixa para o valor pago em dinheiro?"_s));
    EXPECT_EQ(pedidos(), 1);
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM MOVIMEN"_s), 0);
}

// The print's failure is told; the order stays recorded and the counter
// screen is reset for the next sale.
TEST_F(FechamentoPDVEnc, FalhaNaImpressaoMantemOPedido)
{
    class DialogosSemImpressora : public DialogosLancaFalsos {
    public:
        QString DestinoImpressao(bool) override { throw EMovanta(u"impressora desligada"_s); }
    } semImpressora;
    regDialogos.emplace(&semImpressora);
    vende();
    dinheiro(20);
    enc->BtOkEncerraClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Ocorreu um erro durante a impressão do PDV:\rimpressora desligada"_s));
    EXPECT_EQ(pedidos(), 1);
    EXPECT_EQ(motor->Opcao(), QString());
    EXPECT_TRUE(visaoEnc.fechada);
    regDialogos.emplace(&dlg);
}

// The copies are asked again until the answer is a number.
TEST_F(FechamentoPDVEnc, CopiasPerguntadasAteSeremNumero)
{
    parametro(u"PARAFAT"_s, u"ALTNUMCOP"_s, u"'S'"_s);
    class DialogosQueGuardamAsCopias : public DialogosLancaFalsos {
    public:
        explicit DialogosQueGuardamAsCopias(VisaoLancaFalsa& V) : v(V) {}
        QString DestinoImpressao(bool) override
        {
            copias = v.textos.value(u"NumCopias"_s);
            return u"C"_s;
        }
        VisaoLancaFalsa& v;
        QString copias;
    } guardaCopias(visao);
    regDialogos.emplace(&guardaCopias);
    QStringList respostas{u"dois"_s, u"2"_s};
    QStringList perguntas;
    Registro<TGravacaoPDVEnc::TPerguntaCopias>::Substituicao copias(
        [&](const QString& Titulo, const QString& Rotulo, const QString& Padrao) {
            perguntas << Titulo + u'|' + Rotulo + u'|' + Padrao;
            return respostas.takeFirst();
        });
    vende();
    dinheiro(20);
    enc->BtOkEncerraClick();
    EXPECT_THAT(perguntas, ElementsAre(u"Impressão|Número de cópias|1"_s, u"Impressão|Número de cópias|1"_s));
    EXPECT_EQ(guardaCopias.copias, u"2"_s);
    EXPECT_EQ(pedidos(), 1);
    regDialogos.emplace(&dlg);
}

struct CasoLucro {
    int exibir;
    const char* codigo;
    const char* lucro;
};

class LucroDoFechamento : public FechamentoPDVEnc, public ::testing::WithParamInterface<CasoLucro> {};

// The profit over the cost of the items, as a percentage or coded by the
// installation's table of letters.
TEST_P(LucroDoFechamento, RotuloDoLucro)
{
    const CasoLucro c = GetParam();
    parametro(u"PARAFAT"_s, u"EXIBIRLUCROPDV"_s, QString::number(c.exibir));
    parametro(u"PARAFAT"_s, u"CODIFICACAOLUCRO"_s, u"'%1'"_s.arg(QString::fromLatin1(c.codigo)));
    banco.executar(u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, PRECOCUSTO) VALUES ('000001', '01', "
                   "'0000', 7.3686)"_s);
    vende();
    EXPECT_EQ(campo(u"Lucro"_s).toStdString(), c.lucro);
    EXPECT_NEAR(enc->Estado().CustoTotal, 14.7372, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Casos, LucroDoFechamento,
                         ::testing::Values(CasoLucro{0, "ABCDEFGHIJ,-", ""}, CasoLucro{1, "ABCDEFGHIJ,-", "35,71"},
                                           CasoLucro{2, "ABCDEFGHIJ,-", "DF,HB"}, CasoLucro{2, "", "35,71"}));

// A code whose character is the digit itself leaves that digit alone while
// the others are replaced.
TEST(CodificacaoDoLucro, DigitoIgualAoCodigoFica)
{
    EXPECT_EQ(TMotorPDVEnc::CodificarLucro(u"-10,05"_s, u"0BCDEFGHIJ.X"_s), u"XB0.0F"_s);
}

// The buttons the counter screen disables for a blocked client stay
// disabled when the screen is activated again.
TEST_F(FechamentoPDVEnc, BotoesDesabilitadosNaEntregaFicamDesabilitados)
{
    vende();
    enc->DesabilitarBotoes({u"F5 &Proposta"_s, u"F8 C&heque"_s, u"F9 &Receber"_s, u"F11 &Bancos"_s, u"F10 &Troca"_s});
    enc->FormActivate();
    for (const QString& b : {u"btProposta"_s, u"BtCheque"_s, u"BtReceber"_s, u"BtDeposito"_s, u"BtTroca"_s})
        EXPECT_TRUE(visaoEnc.desabilitados.contains(b)) << b.toStdString();
    for (const QString& b : {u"BtConvenio"_s, u"btFinanciamento"_s, u"BtOkEncerra"_s, u"PanelBot"_s})
        EXPECT_FALSE(visaoEnc.desabilitados.contains(b)) << b.toStdString();
}

class TravaDoPrazo : public FechamentoPDVEnc, public ::testing::WithParamInterface<double> {};

// A term that already raised the item prices locks the receivables term
// and value; one that raised nothing leaves them free.
TEST_P(TravaDoPrazo, PrazoQueAumentouOPrecoFicaTravado)
{
    banco.executar(u"INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, AUMENTOPRECO1) VALUES ('030', '30 DIAS', %1)"_s.arg(
        GetParam()));
    cria();
    enc = std::make_unique<TMotorPDVEnc>(visaoEnc, *motor);
    regFechamento.emplace(enc.get());
    visao.textos[u"CodCliente"_s] = u"00000001"_s;
    ASSERT_TRUE(digita(1, u"000001"_s, u"2"_s));
    visao.textos[u"CodPrazo"_s] = u"030"_s;
    // The customer box locked: the client lock of the receivables page
    // is not asked for.
    visao.desabilitados.insert(u"CodCliente"_s);
    ASSERT_TRUE(motor->bbOKPedidoCClick()) << mensagens();
    EXPECT_EQ(campo(u"CodPrazo"_s), u"030"_s);
    for (const QString& c : {u"CodPrazo"_s, u"MostraPrazo"_s, u"ValorRec"_s})
        EXPECT_EQ(visaoEnc.desabilitados.contains(c), GetParam() != 0) << c.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casos, TravaDoPrazo, ::testing::Values(2.0, 0.0));

struct CasoEsc {
    const char* pagina;
    const char* foco;
    const char* listaAberta;
    bool grupoSenha;   // the proposal's password group shown
    const char* clique;  // the button clicked, "" none
    const char* paginaFinal;
    const char* focoFinal;
    bool fechada;
};

class EscDoFechamento : public FechamentoPDVEnc, public ::testing::WithParamInterface<CasoEsc> {};

// Esc closes the screen from the main page; on the other pages it closes
// the page, its list or the proposal's password group.
TEST_P(EscDoFechamento, EscDeCadaPagina)
{
    const CasoEsc c = GetParam();
    vende();
    visaoEnc.MostrarPagina(QString::fromLatin1(c.pagina));
    visaoEnc.foco = QString::fromLatin1(c.foco);
    visaoEnc.listaAberta = QString::fromLatin1(c.listaAberta);
    if (!c.grupoSenha)
        visaoEnc.ocultos.insert(u"SenhaProposta"_s);
    visaoEnc.textos[u"Codigo"_s] = u"07"_s;
    EXPECT_EQ(enc->FormKeyDown(27), TMotorPDVEnc::TAcaoTecla::Tratada);
    EXPECT_EQ(visaoEnc.cliques.join(u',').toStdString(), c.clique);
    EXPECT_EQ(visaoEnc.pagina.toStdString(), c.paginaFinal);
    EXPECT_EQ(visaoEnc.foco.toStdString(), c.focoFinal);
    EXPECT_EQ(visaoEnc.fechada, c.fechada);
    if (std::string(c.pagina) == "TabConvenio") {
        EXPECT_EQ(campo(u"Codigo"_s), QString());
        EXPECT_TRUE(visaoEnc.ocultos.contains(u"TabConvenio"_s));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EscDoFechamento,
    ::testing::Values(CasoEsc{"TabEncerra", "Entrada", "", false, "", "TabEncerra", "Entrada", true},
                      CasoEsc{"TabEncerra", "Entrada", "CodPrazo", false, "", "TabEncerra", "Entrada", false},
                      CasoEsc{"TabCheque", "Entrada", "", false, "", "TabEncerra", "Entrada", false},
                      CasoEsc{"TabConvenio", "Entrada", "", false, "", "TabEncerra", "Entrada", false},
                      CasoEsc{"TabReceber", "MostraPrazo", "MostraPrazo", false, "", "TabReceber", "ValorRec", false},
                      CasoEsc{"TabReceber", "CodPrazo", "", false, "", "TabEncerra", "CodPrazo", false},
                      CasoEsc{"TabFinanciamento", "CodFinanc", "MostraFinanc", false, "", "TabFinanciamento",
                              "CodFinanc", false},
                      CasoEsc{"TabFinanciamento", "Entrada", "", false, "btCancelFinanc", "TabFinanciamento",
                              "Entrada", false},
                      CasoEsc{"TabProposta", "Entrada", "", false, "btCancelarProposta", "TabProposta", "Entrada",
                              false},
                      CasoEsc{"TabProposta", "SenhaProposta", "", true, "", "TabProposta", "VlrProposta", false}));

// The Up arrow moves back, as key 12, unless a list is dropped down.
TEST_F(FechamentoPDVEnc, SetaAcimaVoltaUmControle)
{
    vende();
    EXPECT_EQ(enc->FormKeyDown(38), TMotorPDVEnc::TAcaoTecla::Anterior);
    EXPECT_EQ(enc->UltimaTecla(), 12);
    visaoEnc.listaAberta = u"CodPrazo"_s;
    EXPECT_EQ(enc->FormKeyDown(38), TMotorPDVEnc::TAcaoTecla::Segue);
    enc->FormKeyUp();
    EXPECT_EQ(enc->UltimaTecla(), 0);
}

// F2 empties the payment and brings the counter screen's discount back.
TEST_F(FechamentoPDVEnc, LimparApagaOPagamento)
{
    vende();
    dinheiro(25);
    enc->DefinirValor(u"Desconto"_s, 3);
    enc->Estado().ChequeInformado = true;
    enc->BtLimparClick();
    EXPECT_EQ(campo(u"ValorPago"_s), QString());
    EXPECT_EQ(campo(u"Desconto"_s), u"0,00"_s);
    EXPECT_EQ(campo(u"Troco"_s), u"0,00"_s);
    EXPECT_DOUBLE_EQ(enc->Estado().ValorDinheiro, 0);
    EXPECT_FALSE(enc->Estado().ChequeInformado);
    EXPECT_EQ(enc->Estado().CodClienteOriginal, u"99999999"_s);
}

// The creation locks the cheque and receivables clients of a real client
// only, and lists the document types.
TEST_F(FechamentoPDVEnc, CriacaoTravaOClienteRealEListaOsTiposDeDocumento)
{
    banco.executar(u"INSERT INTO TIPODOC (TIPODOCTO, DESCTIPO) VALUES ('DP', 'DUPLICATA')"_s);
    for (const auto& [cliente, trava] : {std::pair{u"00000001"_s, true}, {u"99999999"_s, false}}) {
        SCOPED_TRACE(cliente.toStdString());
        visaoEnc.desabilitados.clear();
        venda({{u"000001"_s, u"2"_s}}, cliente);
        for (const QString& c : {u"CodClienteCh"_s, u"MostraCliente1"_s, u"CodCliente"_s})
            EXPECT_EQ(visaoEnc.desabilitados.contains(c), trava) << c.toStdString();
        EXPECT_EQ(visaoEnc.listas.value(u"MostraTipoDoc"_s),
                  (QList<QPair<QString, QString>>{{u"DP"_s, u"DUPLICATA"_s}}));
    }
}

// An exchange of 150 of customer 00000001's goods attached to a sale of 100
// to the same customer, its value moved into the discount as the exchange
// screen's Ok does.
class TrocaNoFechamento : public FechamentoPDVEnc {
protected:
    void vendaComTroca(const QString& Regra)
    {
        parametro(u"PARAFAT"_s, u"TPOPTROCA"_s, u"'001'"_s);
        parametro(u"PARATLM"_s, u"TROCOTROCAGERACREDITO"_s, u"'"_s + Regra + u"'"_s);
        venda({{u"000001"_s, u"10"_s}});
        TRegistroTroca& t = motor->Troca();
        t.Flag = 1;
        t.CodCliente = u"00000001"_s;
        t.Valor = 150;
        t.Itens = {{u"000001"_s, 15, 10, u"0000"_s}};
        enc->Troca().Fechamento().DefinirDesconto(enc->Valor(u"Desconto"_s) + 150);
        enc->PValorTroco();
    }
    // count|sum of the customer's credit rows.
    QString creditos() const
    {
        return banco.valor(u"SELECT COUNT(*) || '|' || CAST(COALESCE(SUM(VALORMOVIMENTO), 0) AS NUMERIC(9, 2)) "
                           "FROM CREDITOS WHERE CODCLIENTE = '00000001'"_s)
            .toString();
    }
};

struct CasoTrocaNoFechamento {
    const char* regra;
    std::optional<bool> resposta;  // the question asked, and its answer
    bool credito;
};

class CreditoDaTrocaNoFechamento : public TrocaNoFechamento,
                                   public ::testing::WithParamInterface<CasoTrocaNoFechamento> {};

// The change of 50 left by the exchange: "S" makes it the customer's
// credit without a question, "X" asks; the exchange order is recorded
// with the sale either way.
TEST_P(CreditoDaTrocaNoFechamento, TrocoDaTrocaViraCredito)
{
    const CasoTrocaNoFechamento c = GetParam();
    vendaComTroca(QString::fromUtf8(c.regra));
    EXPECT_EQ(campo(u"TotalVenda"_s), u"0,00"_s);
    EXPECT_EQ(campo(u"Troco"_s), u"50,00"_s);
    EXPECT_EQ(campo(u"LabelTroco"_s), u"Crédito"_s);
    if (c.resposta)
        dialogos.responder(*c.resposta);
    enc->BtOkEncerraClick();
    QStringList esperadas;
    if (c.resposta)
        esperadas << u"O valor da troca é maior do que o valor da venda.\rDeseja gerar crédito para o cliente?"_s;
    if (c.credito)
        esperadas << u"Foi gerado um crédito de 50,00 para o cliente 00000001."_s;
    EXPECT_EQ(dialogos.textos(), esperadas);
    EXPECT_EQ(creditos(), c.credito ? u"1|50.00"_s : u"0|0.00"_s);
    EXPECT_DOUBLE_EQ(banco.valor(u"SELECT VLRTROCO FROM ENCEFAT"_s).toDouble(), 50);
    EXPECT_DOUBLE_EQ(
        banco.valor(u"SELECT DESCONTOTROCA FROM PEDIDOC WHERE CODPEDIDOTROCA IS NOT NULL AND CODPEDIDOTROCA <> ''"_s)
            .toDouble(),
        150);
    EXPECT_EQ(pedidos(), 2);
    EXPECT_TRUE(visaoEnc.fechada);
}

INSTANTIATE_TEST_SUITE_P(Regras, CreditoDaTrocaNoFechamento,
                         ::testing::Values(CasoTrocaNoFechamento{"S", std::nullopt, true},
                                           CasoTrocaNoFechamento{"X", true, true},
                                           CasoTrocaNoFechamento{"X", false, false}));

// A recording that fails undoes the sale, the exchange order and the
// credit together and leaves the exchange attached: the next F12 records
// it once.
TEST_F(TrocaNoFechamento, FalhaDesfazTudoEMantemATroca)
{
    banco.executar(u"CREATE SEQUENCE G_FALHA_TROCA"_s);
    banco.executar(u"CREATE EXCEPTION E_FALHA_TROCA 'credito indisponivel'"_s);
    banco.executar(u"CREATE TRIGGER T_FALHA_TROCA FOR CREDITOS BEFORE INSERT AS BEGIN "
                   "IF (GEN_ID(G_FALHA_TROCA, 0) = 0) THEN EXCEPTION E_FALHA_TROCA; END"_s);
    vendaComTroca(u"S"_s);
    enc->BtOkEncerraClick();
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos()[0].contains(u"credito indisponivel"_s)) << mensagens();
    EXPECT_EQ(pedidos(), 0);
    EXPECT_EQ(creditos(), u"0|0.00"_s);
    EXPECT_EQ(motor->Troca().Flag, 1);
    EXPECT_EQ(campo(u"Desconto"_s), u"150,00"_s);
    EXPECT_FALSE(visaoEnc.fechada);

    dialogos.limpar();
    banco.executar(u"ALTER SEQUENCE G_FALHA_TROCA RESTART WITH 1"_s);
    enc->BtOkEncerraClick();
    EXPECT_EQ(dialogos.textos(), QStringList{u"Foi gerado um crédito de 50,00 para o cliente 00000001."_s});
    EXPECT_EQ(pedidos(), 2);
    EXPECT_EQ(creditos(), u"1|50.00"_s);
    EXPECT_TRUE(visaoEnc.fechada);
}

}  // namespace

}  // namespace teste_sales_closing_fechamento_pdv_enc_test
