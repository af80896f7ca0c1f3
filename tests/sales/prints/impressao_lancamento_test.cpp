/*
 * Checks what TImpressaoLancamento prints for a stored order, and when the entry screen and
 * TSaidaPedidosBO let an order be printed again. The fixture stores one order header of type 55;
 * the tests add item and layout rows, and imprimir runs the print on a TPrintFast that keeps its
 * lines in memory, so that text and position can be compared. Layout rows in the database drive
 * the result: TABPDV for the counter order, TABULAPD for the exit authorisation of type 66. The
 * reprint tests set VEZESIMPRESSO directly and watch which questions are asked and which messages
 * appear.
 */
#include "sales/prints/impressao_lancamento.h"

#include "../quickorder/lancamento_teste.h"
#include "sales/exitauth/saida_pedidos_bo.h"
#include "platform/ini_file.h"
#include "printing/print_fast.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_sales_prints_impressao_lancamento_test {

using ::testing::Contains;

namespace {

// A stored counter order of MARIA printed by a small layout on the engine
// kept in memory.
class ImpressaoLancamento : public LancamentoTeste {
protected:
    void SetUp() override
    {
        // The base comes first: the lines below need its banco, and customer 00000001 is only
        // updated here, so that row must already exist or the CPF lines would have nothing to
        // print.
        LancamentoTeste::SetUp();
        // Maps the port LPT1, which imprimir gives to the engine, to a file in the test's own
        // folder, so that no real device is needed.
        TIniFile(banco.pasta().arquivo(u"Impressoras.ini"_s))
            .WriteString(u"Portas"_s, u"LPT1"_s, u"arquivo:"_s + banco.pasta().arquivo(u"pdv.prn"_s));
        banco.executar(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, DATAPEDIDO, FATURADO, "
                       "TOTALPEDIDO, ID_DAVPV) VALUES ('01', '55', '00000050', '00000001', '2026-12-10', 'N', 0, 0)"_s);
        banco.executar("UPDATE CLIENTE SET CGCCPF = '12345678901' WHERE CODCLIENTE = '00000001'");
    }
    // The defaults give 2 x (10 - 1) = 18,00 without IPI and 19,80 with its 10%. N becomes both
    // SEQUENCIA and ID_ITEM, so each item of an order needs its own number.
    void item(int N, double Quantidade = 2, double Preco = 10, double Desconto = 1, double Ipi = 10)
    {
        banco.executar(u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, NUMSERIE, CONTRATO, "
                       "SEQUENCIA, ID_ITEM, IDSEQKIT, QUANTIDADE, PRECOUNIT, DESCONTOVLR, ALIQIPI, CANCELADO) VALUES "
                       "('01', '55', '00000050', '000001', '0000', '', '', %1, %1, 0, %2, %3, %4, %5, 'N')"_s.arg(N)
                           .arg(Quantidade)
                           .arg(Preco)
                           .arg(Desconto)
                           .arg(Ipi));
    }
    // A layout row: position, name, line feeds, column, size and the rest
    // as SQL values (TIPO, TABELA, CAMPO, DADOPRODUTO, ROTULO, DECIMAIS, FIXO,
    // SELECIONADO_IMPRESSO).
    void linha(int Posicao, const QString& Nome, int Linha, int Coluna, int Tamanho, const QString& Tipo = u"M"_s,
               const QString& Tabela = {}, const QString& Campo = {}, const QString& Produto = u"N"_s,
               const QString& Rotulo = {}, int Decimais = 0, const QString& Fixo = u"N"_s,
               const QString& Impresso = u"S"_s)
    {
        // The order of the arg calls matters, because each one fills the lowest placeholders still
        // left: the five strings passed together take %6 to %10, Decimais takes %11 and the last
        // pair %12 and %13.
        banco.executar(u"INSERT INTO TABPDV (POSICAO, NOME, LINHA, COLUNA, TAMANHO, TIPO, TABELA, CAMPO, DADOPRODUTO, "
                       "ROTULO, DECIMAIS, FIXO, SELECIONADO_IMPRESSO) VALUES (%1, '%2', %3, %4, %5, '%6', '%7', '%8', "
                       "'%9', '%10', %11, '%12', '%13')"_s.arg(Posicao)
                           .arg(Nome)
                           .arg(Linha)
                           .arg(Coluna)
                           .arg(Tamanho)
                           .arg(Tipo, Tabela, Campo, Produto, Rotulo)
                           .arg(Decimais)
                           .arg(Fixo, Impresso));
    }
    // Prints order 00000050 and returns the lines held by the engine. TotalPedido plays the total
    // shown on the screen, and Saida chooses the exit authorisation instead of the counter order.
    QStringList imprimir(double TotalPedido = 0, bool Saida = false)
    {
        TPrintFast motor;
        motor.PrinterPort = u"LPT1"_s;
        motor.GerarRelatorioMemoria = true;
        motor.ForcarGuardarConteudo = true;
        motor.PageHeader = false;
        motor.DefineArquivoSaida(QString());
        EXPECT_TRUE(motor.IniciaImpressao());
        TTelaImpressaoLancamento tela;
        tela.CodPedido = u"00000050"_s;
        tela.TotalPedido = TotalPedido;
        tela.PedidoVendido = u"00000050"_s;
        // Differs from the order number, so that a line starting with 00000777 can only be the
        // exit layout's CODPEDIDOTROCA field.
        tela.CodPedidoTroca = u"00000777"_s;
        TImpressaoLancamento(cn.get(), motor, tela,
                             Saida ? TImpressaoLancamento::TDocumento::Saida : TImpressaoLancamento::TDocumento::Lancamento)
            .PImprimePedido();
        motor.FinalizaImpressao();
        QStringList linhas = motor.Conteudo;
        // Blank lines at the end are dropped so that last() is the last line with text; blank
        // lines in between stay, because a test counts them.
        while (!linhas.isEmpty() && linhas.last().trimmed().isEmpty())
            linhas.removeLast();
        return linhas;
    }
};

// 23 items at 10 per page: three pages, the counter on each, the item rows
// continuing across pages, the product feed filling the last page.
TEST_F(ImpressaoLancamento, PaginasItensEAvancoDeProdutos)
{
    for (int i = 1; i <= 23; ++i)
        item(i);
    linha(1, u"Pagina"_s, 0, 20, 0, u"M"_s, {}, {}, u"N"_s, u"Pág."_s);
    linha(2, u"Codigo"_s, 1, 0, 0, u"A"_s, u"PedidoI"_s, u"SEQUENCIA"_s, u"S"_s);
    linha(3, u"Total Item"_s, 0, 10, 8, u"M"_s, {}, {}, u"S"_s, {}, 2);
    // Has no line feeds of its own; it adds one feed for each item missing from the page, which
    // keeps the rows after it at the same height on a short last page.
    linha(4, u"Avanço Produtos"_s, 0, 0, 0);
    linha(5, u"CPF"_s, 1, 0, 0, u"A"_s, u"CLIENTE"_s, u"CGCCPF"_s, u"N"_s, u"CPF:"_s);
    // The size of this row is the number of items per page: 10, so 23 items make pages of 10, 10
    // and 3. The row itself is marked as not printed.
    linha(6, u"Qtd. De Itens"_s, 0, 0, 10, u"M"_s, {}, {}, u"N"_s, {}, 0, u"S"_s, u"N"_s);
    const QStringList l = imprimir();
    QStringList paginas;
    for (const QString& t : l)
        if (t.contains(u"/3"_s))
            paginas << t.trimmed();
    EXPECT_EQ(paginas, (QStringList{u"1/3"_s, u"2/3"_s, u"3/3"_s}));
    // (10 - 1) x 2 = 18,00 per item, right-aligned to 8.
    EXPECT_THAT(l, Contains(u"1"_s.leftJustified(10) + u"   18,00"_s));
    EXPECT_THAT(l, Contains(u"23"_s.leftJustified(10) + u"   18,00"_s));
    // The customer's row comes once per page, hence 3, and the digits stored without punctuation
    // are printed as a formatted CPF.
    EXPECT_EQ(l.count(u"CPF: 123.456.789-01"_s), 3);
    // Page 3: three items, then 7 feeds before the customer's line.
    const int ultimoItem = l.indexOf(u"23"_s.leftJustified(10) + u"   18,00"_s);
    // The distance of 8 is the 7 feeds for the missing items plus the one line feed of the CPF row
    // itself.
    EXPECT_EQ(l.indexOf(u"CPF: 123.456.789-01"_s, ultimoItem), ultimoItem + 8);
}

// The amount in words fills its row with "*"; a row naming a data set the
// print lacks warns and prints empty; the layout stops at the first row not
// printed.
TEST_F(ImpressaoLancamento, ExtensoTabelaDesconhecidaEFimDoLeiaute)
{
    item(1);
    linha(1, u"Codigo"_s, 1, 0, 0, u"A"_s, u"PedidoI"_s, u"CODPROD"_s, u"S"_s);
    linha(2, u"Extenso 1"_s, 1, 0, 60);
    // CADUSUA is not among the data sets of the print. The row costs one warning but does not end
    // the layout, as the \"Extenso 2\" row after it still prints.
    linha(3, u"Senha"_s, 1, 0, 0, u"A"_s, u"CADUSUA"_s, u"SENHA"_s);
    linha(4, u"Extenso 2"_s, 1, 0, 60);
    // This row is neither fixed nor printed, so the layout ends here; the last line expected below
    // is therefore that of \"Extenso 2\".
    linha(5, u"Soma Quantidade"_s, 1, 0, 0, u"M"_s, {}, {}, u"N"_s, {}, 0, u"N"_s, u"N"_s);
    linha(6, u"Qtd. De Itens"_s, 0, 0, 5, u"M"_s, {}, {}, u"N"_s, {}, 0, u"S"_s, u"N"_s);
    const QStringList l = imprimir(19.8);
    EXPECT_THAT(l, Contains(u"DEZENOVE REAIS E OITENTA CENTAVOS"_s.leftJustified(60, u'*')));
    // The whole amount fits in the 60 characters of the first row, so the second has no words left
    // and is filled with asterisks alone.
    EXPECT_THAT(l, Contains(QString(60, u'*')));
    EXPECT_EQ(dialogos.textos(),
              QStringList{u"A tabela \"CADUSUA\", configurada na tabulação não foi encontrada.\rFavor entrar em "
                          "contato com o suporte da QVD."_s});
    EXPECT_EQ(l.last(), QString(60, u'*'));
}

// The values the print computes.
TEST_F(ImpressaoLancamento, ValoresDoPedido)
{
    item(1);
    item(2, 1, 5, 0, 0);
    item(3, 1, 100, 0, 0);
    // The cancelled item is worth 100, so counting it by mistake would turn the expected 24,80
    // into 124,80.
    banco.executar("UPDATE PEDIDOI SET CANCELADO = 'S' WHERE SEQUENCIA = 3");
    // 2 x (10 - 1) x 1,1 + 5.
    EXPECT_DOUBLE_EQ(TImpressaoLancamento::FCalCulaValorPedidoQ(cn.get(), u"01"_s, u"55"_s, u"00000050"_s, false, 0,
                                                                {0, 0, 0, 0, 0}, u"1"_s),
                     24.8);
    EXPECT_EQ(TImpressaoLancamento::CasasDecimais(0), u"###,###,##0."_s);
    EXPECT_EQ(TImpressaoLancamento::CasasDecimais(2), u"###,###,##0.00"_s);
    EXPECT_EQ(TImpressaoLancamento::FDescricaoPrazo(cn.get(), QString()), u"PARCELADO"_s);

    // Both installments carry 5500000050, the order type 55 followed by the order number 00000050,
    // which is the key MatrizDocuRec is given below.
    for (const auto& [docto, vencimento] : {std::pair{u"000001"_s, u"2026-12-10"_s}, std::pair{u"000002"_s, u"2026-12-11"_s}})
        banco.executar(u"INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, DT_VENCIMENTO, "
                       "VALORDOCTO, VALORDESC) VALUES ('01', '00000001', 'DP', '%1', '5500000050', '%2', 150, 0)"_s
                           .arg(docto, vencimento));
    // The date passed is compared with each due date: the installment due on that same day reads
    // \"A VISTA\", the one due a day later shows its date.
    const auto m = TImpressaoLancamento::MatrizDocuRec(cn.get(), u"01"_s, u"5500000050"_s, u"10/12/2026"_s);
    // Stops the test on a wrong size, since the lines below index both entries.
    ASSERT_EQ(m.size(), 2);
    EXPECT_EQ(m[0].Vencimento, u"A VISTA"_s);
    EXPECT_EQ(m[1].Vencimento, u"11/12/2026"_s);
    EXPECT_EQ(m[1].Valor, u"150,00"_s);

    // The grade code 0102 is read in two halves: 01 is looked up in division 1 and 02 in division
    // 2, and the descriptions are joined by a blank as \"AZUL M\".
    banco.executar("UPDATE PRODUTO SET GRADE = 3 WHERE CODPROD = '000001'");
    banco.executar("INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000001', '0102')");
    banco.executar("INSERT INTO SUBGRADE (CODSUBGRADE, TIPODIVISAO, DESCSUBGRADE) VALUES ('01', 1, 'AZUL')");
    banco.executar("INSERT INTO SUBGRADE (CODSUBGRADE, TIPODIVISAO, DESCSUBGRADE) VALUES ('02', 2, 'M')");
    EXPECT_EQ(TImpressaoLancamento::FImprimeGrade(cn.get(), u"000001"_s, u"0102"_s), u"AZUL M"_s);
    EXPECT_EQ(TImpressaoLancamento::FImprimeGrade(cn.get(), u"000002"_s, u"0000"_s), u"GRADE PADRAO"_s);
}

// The screen's print: the first print asks the destination and counts it;
// a second one without the reprint switch needs the manager's password.
TEST_F(ImpressaoLancamento, ReimpressaoSoComSenhaDoGerente)
{
    item(1);
    cria(false);
    visao.DefinirTexto(u"CodPedido"_s, u"00000050"_s);
    const auto vezes = [&] { return linhas("SELECT VEZESIMPRESSO FROM PEDIDOC WHERE CODPEDIDO = '00000050'"); };
    dlg.destino = u"C"_s;
    motor->PImprimePedido();
    EXPECT_EQ(dlg.destinos.size(), 1);
    // Answering \"C\" leaves the stored count at 0, so the next step raises it by hand to make the
    // order look already printed.
    EXPECT_EQ(vezes(), 0);
    banco.executar("UPDATE PEDIDOC SET VEZESIMPRESSO = 1 WHERE CODPEDIDO = '00000050'");
    banco.executar("UPDATE PARACAD SET SENHALIB = 'certa'");
    dlg.senhaGerente = u"errada"_s;
    motor->PImprimePedido();
    // The destination list has not grown, which shows that the password is checked before the
    // destination is asked.
    EXPECT_EQ(dlg.destinos.size(), 1);
    EXPECT_EQ(dialogos.textos(), QStringList{u"Não é permitido reimprimir esse pedido."_s});
    EXPECT_EQ(vezes(), 1);
    dlg.senhaGerente = u"certa"_s;
    motor->PImprimePedido();
    EXPECT_EQ(dlg.destinos.size(), 2);
}

// An exit authorisation by TABULAPD: each page as many times as its copies,
// the installment value on the first copy only, its own memory fields; a
// second print without the reprint switch needs the manager.
TEST_F(ImpressaoLancamento, AutorizacaoDeSaidaComCopias)
{
    // Shares the number 00000050 with the type 55 order of the fixture; only TIPOPEDIDO tells the
    // two headers apart.
    banco.executar(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, DATAPEDIDO, TOTALPEDIDO, "
                   "VEZESIMPRESSO, ID_DAVPV) VALUES ('01', '66', '00000050', '00000001', '2026-12-10', 20, 0, 0)"_s);
    banco.executar("UPDATE PEDIDOI SET TIPOPEDIDO = '66'");
    for (int i = 1; i <= 3; ++i)
        banco.executar(u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, NUMSERIE, CONTRATO, "
                       "SEQUENCIA, ID_ITEM, IDSEQKIT, QUANTIDADE, PRECOUNIT, DESCONTOVLR, ALIQIPI, CANCELADO) VALUES "
                       "('01', '66', '00000050', '000001', '0000', '', '', %1, %1, 0, 1, 10, 0, 0, 'N')"_s.arg(i));
    // Filed under the sold order, type 55, and not under the authorisation's 66; this is where the
    // 30,00 in the first header comes from.
    banco.executar(u"INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, DT_VENCIMENTO, "
                   "VALORDOCTO, VALORDESC) VALUES ('01', '00000001', 'DP', '000001', '5500000050', '2027-01-10', 30, 0)"_s);
    const auto pd = [&](int Posicao, const QString& Nome, int Linha, int Coluna, int Tamanho, const QString& Tipo,
                        const QString& Tabela, const QString& Campo, const QString& Produto, const QString& Fixo,
                        const QString& Impresso) {
        banco.executar(u"INSERT INTO TABULAPD (POSICAO, NOME, LINHA, COLUNA, TAMANHO, TIPO, TABELA, CAMPO, "
                       "DADOPRODUTO, FIXO, SELECIONADO_IMPRESSO, DECIMAIS) VALUES (%1, '%2', %3, %4, %5, '%6', '%7', "
                       "'%8', '%9', '%10', '%11', 0)"_s.arg(Posicao)
                           .arg(Nome)
                           .arg(Linha)
                           .arg(Coluna)
                           .arg(Tamanho)
                           .arg(Tipo, Tabela, Campo, Produto, Fixo, Impresso));
    };
    pd(1, u"CODPEDIDOTROCA"_s, 0, 0, 0, u"M"_s, {}, {}, u"N"_s, u"N"_s, u"S"_s);
    pd(2, u"Mês da Impressão"_s, 0, 10, 0, u"M"_s, {}, {}, u"N"_s, u"N"_s, u"S"_s);
    pd(3, u"Valor 1"_s, 0, 30, 10, u"M"_s, {}, {}, u"N"_s, u"N"_s, u"S"_s);
    pd(4, u"Codigo"_s, 1, 0, 0, u"A"_s, u"PedidoI"_s, u"SEQUENCIA"_s, u"S"_s, u"N"_s, u"S"_s);
    pd(5, u"Total Pedido"_s, 1, 0, 0, u"M"_s, {}, {}, u"N"_s, u"N"_s, u"S"_s);
    // Sizes are used as settings in these two rows: 2 items per page splits the three items into
    // two pages, and 2 copies doubles them to four printed pages.
    pd(6, u"Qtd. De Itens"_s, 0, 0, 2, u"M"_s, {}, {}, u"N"_s, u"S"_s, u"N"_s);
    pd(7, u"Numero de Copias"_s, 0, 0, 2, u"M"_s, {}, {}, u"N"_s, u"S"_s, u"N"_s);
    const QStringList l = imprimir(0, true);
    QStringList cabecalhos;
    for (const QString& t : l)
        if (t.startsWith(u"00000777"_s))
            cabecalhos << t;
    // Two pages of two items, each twice; the value only on page 1, copy 1.
    ASSERT_EQ(cabecalhos.size(), 4);
    // The spacing follows the columns: the 8 digits start at 0, the month at 10, and the value is
    // right-aligned in the 10 characters from column 30.
    EXPECT_EQ(cabecalhos[0], u"00000777  Dezembro"_s.leftJustified(30) + u"     30,00"_s);
    EXPECT_EQ(cabecalhos[1].trimmed(), u"00000777  Dezembro"_s);
    // The third item is alone on page 2, so its line appears once for each of the two copies.
    EXPECT_EQ(l.count(u"3"_s), 2);
    EXPECT_THAT(l, Contains(u"20"_s));

    // The screen's print: counted once; then refused without the manager.
    cria(false);
    TSaidaPedidosBO bo(cn.get());
    int destinos = 0;
    // The first callback answers the destination and counts how often it is asked; the second
    // always refuses the manager's release.
    const TPerguntasImpressao perguntas{[&destinos](bool) {
                                            ++destinos;
                                            return u"C"_s;
                                        },
                                        [](const QString&) { return false; }};
    EXPECT_FALSE(bo.PImprimePedido(u"00000050"_s, u"00000050"_s, {}, perguntas));
    EXPECT_EQ(destinos, 1);
    banco.executar("UPDATE PEDIDOC SET VEZESIMPRESSO = 1 WHERE TIPOPEDIDO = '66'");
    bo.PCarregaParametros();
    // Both prints return false, so the return value cannot show the refusal; the unchanged
    // destination count and the message do.
    EXPECT_FALSE(bo.PImprimePedido(u"00000050"_s, u"00000050"_s, {}, perguntas));
    EXPECT_EQ(destinos, 1);
    EXPECT_THAT(dialogos.textos(), Contains(u"Não é permitido reimprimir essa autorização."_s));
}

}  // namespace

}  // namespace teste_sales_prints_impressao_lancamento_test
