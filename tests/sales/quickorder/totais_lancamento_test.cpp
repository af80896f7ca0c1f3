/*
 * Checks the day's totals report as text: orders, closings, receivables and cheques are inserted
 * by SQL, TListagemTotaisLancamento turns them into lines, and the tests compare columns by
 * position. gerar() gives the main list alone, while montar() gives the main part plus the
 * optional sections that the filter flags switch on. Both fix the period to the single day
 * 10/12/2026, the date pedido() gives its orders and movimento() its movements. The last test also
 * prints a report through TTotaisLancamentoBO and checks where the pages begin.
 */
#include "lancamento_teste.h"

#include "platform/ini_file.h"
#include "printing/print_fast.h"
#include "sales/quickorder/totais_lancamento.h"
#include "sales/quickorder/totais_lancamento_bo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace teste_sales_quickorder_totais_lancamento_test {

using namespace Qt::Literals::StringLiterals;
using namespace std::string_literals;
using ::testing::Contains;
using ::testing::Not;

namespace {

// Row builders and text helpers for the tests below. Each montar() or gerar() call creates a new
// listing, so between two calls only the database carries anything over, and a test can change
// rows and build again.
class TotaisLancamento : public LancamentoTeste {
protected:
    // A counter order of MARIA on the 10th; with a closing row when Fechado.
    void pedido(int Numero, bool Fechado, const QString& Faturado = u"S"_s, double Total = 10)
    {
        // Codes are eight digits with leading zeros: 100 becomes "00000100". In the statements
        // below the strings fill their places first and Total takes the number left over.
        const QString c = QString::number(Numero).rightJustified(8, u'0');
        banco.executar(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, DATAPEDIDO, FATURADO, "
                       "TOTALPEDIDO, FRETE, DESCONTOTROCA, CODVENDEDOR) VALUES ('01', '55', '%1', '00000001', "
                       "'2026-12-10', '%2', %3, 0, 0, '0001')"_s.arg(c, Faturado).arg(Total));
        // The closing pays the whole Total in cash with no change, so order and closing agree
        // unless a test updates them.
        if (Fechado)
            banco.executar(u"INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, DT_MOVIMENTO, CODVENDEDOR, "
                           "VLRDINHEIRO, VLRTROCO, VLRCHEQUE, CODPRAZO) VALUES ('01', '55', '%1', '2026-12-10', "
                           "'0001', %2, 0, 0, '000')"_s.arg(c)
                               .arg(Total));
    }
    // Ajuste runs last, so a test can switch sections on or replace the defaults set here.
    TRelatorioTotaisLancamento montar(const std::function<void(TFiltrosTotaisLancamento&)>& Ajuste)
    {
        TListagemTotaisLancamento l(cn.get(), u"01"_s);
        TFiltrosTotaisLancamento f;
        f.DataIni = u"10/12/2026"_s;
        f.DataFim = u"10/12/2026"_s;
        f.NomeEmpresa = u"LOJA TESTE"_s;
        f.TituloSistema = u"Movanta"_s;
        Ajuste(f);
        return l.Montar(f);
    }
    // A receivable settled on the 10th: its movement and its document.
    void movimento(const QString& Docto, const QString& Forma, double Valor, const QString& Emissao,
                   const QString& TipoMov = u"04"_s, int Ordem = 0)
    {
        // Emissao decides how the settlement is classed: 2026-12-10 makes it one of the day, an
        // earlier date one of an older debt.
        banco.executar(u"INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, DT_EMISSAO, VALORDOCTO) "
                       "VALUES ('01', '00000001', 'DP', '%1', '%2', %3)"_s.arg(Docto, Emissao).arg(Valor));
        // The first arg() fills %1 and %2 together, then each later one takes the lowest place
        // left: value, form, order. An Ordem of 0 stands for no liquidation order.
        banco.executar(u"INSERT INTO MOVIREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, TIPOMOV, ESTORNADO, "
                       "VALORMOV, DT_MOVIMENTO, NUMORD, CODFORMAPGTO, ORDEMLIQRECEBER) VALUES ('01', 'DP', '%1', "
                       "'00000001', '%2', 'N', %3, '2026-12-10', 1, '%4', %5)"_s.arg(Docto, TipoMov)
                           .arg(Valor)
                           .arg(Forma)
                           .arg(Ordem));
    }
    // Gives the first match, so the prefix must be specific enough. With no match the result is a
    // null string, which the tests also use to assert that a line is absent.
    static QString linhaQueComeca(const QStringList& Linhas, const QString& Inicio)
    {
        for (const QString& l : Linhas)
            if (l.startsWith(Inicio))
                return l;
        return QString();
    }
    QStringList gerar(bool Checa = true)
    {
        TListagemTotaisLancamento l(cn.get(), u"01"_s);
        TFiltrosTotaisLancamento f;
        f.DataIni = u"10/12/2026"_s;
        f.DataFim = u"10/12/2026"_s;
        f.ChecaAusentes = Checa;
        return l.Gerar(f);
    }
    // The five asterisks mark both the orders not invoiced and the missing codes; the code is the
    // first eight characters of the line.
    static QStringList codigosConferidos(const QStringList& Linhas)
    {
        QStringList c;
        for (const QString& l : Linhas)
            if (l.contains(u"* * * * *"_s))
                c << l.left(8);
        return c;
    }
};

// The gaps between launches are checked over at most the last 48 codes
// before a launch, and up to the period's highest code after the last one.
TEST_F(TotaisLancamento, ConfereNumeracaoEntreOsLancamentos)
{
    // 101, 103 and 160 are closed launches; 100 and 170 exist but are not invoiced, and they bound
    // the period's codes.
    pedido(100, false, u"N"_s);
    pedido(101, true);
    pedido(103, true);
    pedido(160, true);
    pedido(170, false, u"N"_s);
    const QStringList linhas = gerar();
    // 100 comes before the first launch and 102 lies between two. Nothing below 100, the period's
    // lowest code, is expected.
    QStringList esperados{u"00000100"_s, u"00000102"_s};
    // The limit of 48 at work: 160 - 48 = 112, so 112 to 159 are checked and 104 to 111 are passed
    // over.
    for (int c = 112; c <= 159; ++c)
        esperados << QString::number(c).rightJustified(8, u'0');
    // After the last launch the check runs to 170 inclusive, which is listed as an order not
    // invoiced.
    for (int c = 161; c <= 170; ++c)
        esperados << QString::number(c).rightJustified(8, u'0');
    EXPECT_EQ(codigosConferidos(linhas), esperados);
    const auto linha = [&](const QString& Inicio) {
        for (const QString& l : linhas)
            if (l.startsWith(Inicio))
                return l;
        return QString();
    };
    const QString naoFaturado = linha(u"00000100"_s);
    EXPECT_EQ(naoFaturado.left(31).toStdString(), "00000100 MARIA            10,00");
    // An existing order has its mark at column 40; the mark of a missing code starts at column 42.
    EXPECT_EQ(naoFaturado.mid(40, 32).toStdString(), "* * * * * NAO FATURADO * * * * *");
    EXPECT_EQ(naoFaturado.mid(136).toStdString(), "0001 CARLOS");
    // The whole line is compared: a missing code has no order to give a customer, value or seller,
    // so nothing follows the mark.
    EXPECT_EQ(linha(u"00000102"_s).toStdString(),
              (u"00000102"_s.leftJustified(42) + u"* * * * * AUSENTE * * * * *"_s).toStdString());
    // With the check off the orders not invoiced disappear too, not just the missing codes.
    EXPECT_EQ(codigosConferidos(gerar(false)), QStringList());
}

// A closed order of 25,50 shows that amount in two ten-character columns of its line, at 21 and
// 65, with the seller from 136 on; the summary counts one order and puts the amount under A VISTA.
TEST_F(TotaisLancamento, LinhaDoLancamentoETotais)
{
    pedido(1, true, u"S"_s, 25.5);
    const QStringList linhas = gerar(false);
    ASSERT_FALSE(linhas.isEmpty());
    const QString l = linhas.first();
    EXPECT_EQ(l.left(21), u"00000001 MARIA       "_s);
    EXPECT_EQ(l.mid(21, 10), u"     25,50"_s);
    EXPECT_EQ(l.mid(65, 10), u"     25,50"_s);
    EXPECT_EQ(l.mid(136).toStdString(), "0001 CARLOS");
    // Contains compares whole lines, so the spacing of the label and number is checked as well.
    EXPECT_THAT(linhas, Contains(u"Quant. Pedidos --->        1"_s));
    EXPECT_THAT(linhas, Contains(u"A VISTA"_s.leftJustified(50) + u"     25,50"_s));
}

// The sale returns join the summary; a covenant's own rows count before the
// closing's covenant, each net of its discount.
TEST_F(TotaisLancamento, DevolucoesEConvenios)
{
    pedido(1, true, u"S"_s, 100);
    pedido(2, true, u"S"_s, 50);
    banco.executar("INSERT INTO CARTCON (CODIGO, NOME, PERCDESC) VALUES ('0001', 'CONVENIO A', 10)");
    banco.executar("INSERT INTO CARTCON (CODIGO, NOME, PERCDESC) VALUES ('0002', 'CONVENIO B', 0)");
    banco.executar("UPDATE ENCEFAT SET CONVENIO = '0001', VLRCONVENIO = 40 WHERE CODPEDIDO = '00000001'");
    // This closing also names covenant 0001, but the order gets a CONVENCEFAT row of its own
    // below, so its 20,00 must go to 0002 and not raise 0001 to 60,00.
    banco.executar("UPDATE ENCEFAT SET CONVENIO = '0001', VLRCONVENIO = 20 WHERE CODPEDIDO = '00000002'");
    banco.executar("INSERT INTO CONVENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CONVENIO, MATRICULA, VALOR) "
                   "VALUES ('01', '55', '00000002', '0002', '1', 20)");
    // The return is known by an operation flagged DEVVENDA; its order is of type 51, not the
    // counter's 55.
    banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, DEVVENDA) VALUES ('901', 'DEVOLUCAO', 'S')");
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, DATAPEDIDO, TOTALPEDIDO, "
                   "CODOPER) VALUES ('01', '51', '00000007', '00000001', '2026-12-10', 30, '901')");
    const QStringList linhas = montar([](TFiltrosTotaisLancamento& f) { f.ImpDevVenda = true; }).Principal;
    EXPECT_THAT(linhas, Contains(u"00000007  MARIA         -30,00"_s));
    // 100 + 50 in sales, no exchange and 30 returned: 150 - 0 - 30 = 120.
    EXPECT_THAT(linhas, Contains(u"(Total - Troca - DEVOLUCAO) --->    120,00"_s));
    // Gross and net: 40,00 less 10% is 36,00. Covenant B has no discount, so the totals are 60,00
    // and 56,00.
    EXPECT_EQ(linhaQueComeca(linhas, u"CONVENIO A"_s).toStdString(),
              u"CONVENIO A"_s.leftJustified(34).toStdString() + "     40,00       36,00");
    EXPECT_EQ(linhaQueComeca(linhas, u"CONVENIO B"_s).toStdString(),
              u"CONVENIO B"_s.leftJustified(34).toStdString() + "     20,00       20,00");
    EXPECT_EQ(linhaQueComeca(linhas, u"TOTAIS -->"_s).toStdString(),
              u"TOTAIS -->"_s.leftJustified(34).toStdString() + "     60,00       56,00");
    // The same rows without ImpDevVenda: the return is neither subtracted nor named in the label.
    EXPECT_THAT(montar([](TFiltrosTotaisLancamento&) {}).Principal, Contains(u"(Total - Troca) --->     150,00"_s));
}

// The liquidations of the period: none with no payment form chosen; the
// ones settled on their issue day marked and counted apart; a "VC" form
// without liquidation orders has zeros in its order columns.
TEST_F(TotaisLancamento, Liquidacoes)
{
    pedido(1, true, u"S"_s, 100);
    // One receivable issued and settled on the 10th, one issued in November and settled on the
    // 10th; this difference drives the mark and the two LIQ. totals.
    movimento(u"000001"_s, u"DI"_s, 30, u"2026-12-10"_s);
    movimento(u"000002"_s, u"VC"_s, 20, u"2026-11-02"_s);
    banco.executar("INSERT INTO FORPGTO (CODFORMA, DESCFORMA) VALUES ('DI', 'DINHEIRO')");
    banco.executar("INSERT INTO FORPGTO (CODFORMA, DESCFORMA) VALUES ('VC', 'VARIOS CHEQUES')");
    const auto secoes = [&](const QStringList& Formas) {
        return montar([&](TFiltrosTotaisLancamento& f) {
                   f.Liquidados = true;
                   f.FormasPgto = Formas;
               })
            .Secoes;
    };
    // An empty choice means no form at all, not every form. The three sections are still built,
    // with zero totals.
    const auto vazio = secoes({});
    ASSERT_EQ(vazio.size(), 3);
    EXPECT_EQ(vazio[0].Titulo1, u"LIQUIDACOES"_s);
    EXPECT_EQ(vazio[0].Linhas.size(), 4);
    EXPECT_TRUE(vazio[0].Linhas[1].startsWith(u"TOTAl GERAL -->      0,00"_s));
    EXPECT_EQ(vazio[1].Linhas.size(), 4);

    const auto todas = secoes({u"DI"_s, u"VC"_s});
    const QStringList& detalhe = todas[0].Linhas;
    // The four lines of the empty section plus one for each settlement.
    ASSERT_EQ(detalhe.size(), 6);
    EXPECT_EQ(detalhe[0].mid(150).toStdString(), "(*)");
    EXPECT_EQ(detalhe[1].size(), 112);  // no mark: settled after its issue day
    // 100 in cash from the order, plus 30 + 20 settled, less no change: 150.
    EXPECT_EQ(linhaQueComeca(detalhe, u"TOTAl GERAL"_s).mid(30).toStdString(),
              "--->> Dinheiro + Liquidacoes - Troco...:    150,00");
    EXPECT_EQ(linhaQueComeca(detalhe, u"LIQ. DIA"_s).toStdString(), "LIQ. DIA -------->       30,00");
    EXPECT_EQ(linhaQueComeca(detalhe, u"LIQ. ANT."_s).toStdString(), "LIQ. ANT. ------->       20,00");
    EXPECT_EQ(linhaQueComeca(todas[1].Linhas, u"DI "_s).toStdString(),
              "DI  DINHEIRO                         30,00");
    // Without a liquidation order the whole 20,00 stays in the third column and the columns that
    // depend on an order are zero.
    EXPECT_EQ(linhaQueComeca(todas[1].Linhas, u"VC "_s).mid(32).toStdString(),
              "     20,00        0,00       20,00        0,00        0,00        0,00");
    // The third section sums by customer: 30 + 20 for MARIA.
    EXPECT_EQ(linhaQueComeca(todas[2].Linhas, u"00000001"_s).mid(72).toStdString(), "     50,00");

    // A "VC" liquidation order: its cheques, card and credits.
    banco.executar("UPDATE MOVIREC SET ORDEMLIQRECEBER = 7 WHERE CODDOCTO = '000002'");
    // Order 7 splits the same 20,00: cheque 12, cash 2, covenant 5 and credit used 2, less credit
    // generated 1.
    banco.executar("INSERT INTO LIQRECEBERCHEQUEPRECABEC (CODEMPRESA, ORDEMLIQRECEBER, DT_MOVIMENTO, VALORDINHEIRO, "
                   "VALORCONVENIO, VALORCHEQUE, VALORCREDGERADO, VALORCREDAPROVT) VALUES ('01', 7, '2026-12-10', 2, 5, "
                   "12, 1, 2)");
    EXPECT_EQ(linhaQueComeca(secoes({u"VC"_s})[1].Linhas, u"VC "_s).mid(32).toStdString(),
              "     20,00       12,00        2,00        5,00        2,00        1,00");
}

// Cheques entered on their issue day are cash; the counter orders' cheques
// are compared with the PDV cheques in cents, 0,02 apart passing.
TEST_F(TotaisLancamento, ChequesEAvisoDoPdv)
{
    pedido(1, true, u"S"_s, 100);
    // NUMDOCORIG ties the cheque to its order: type 55 followed by code 00000001.
    banco.executar("INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, NOMEBANCO, DT_EMISSAO, "
                   "DT_ENTRADA, VLRCHEQUE, SACADO, NUMDOCORIG) VALUES ('01', '001', '0001', '123', '000001', "
                   "'BANCO UM', '2026-12-10', '2026-12-10', 60, 'JOSE', '5500000001')");
    // Entered a month after its issue, so its 40,00 counts as pre-dated, apart from the 60,00
    // above.
    banco.executar("INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, NOMEBANCO, DT_EMISSAO, "
                   "DT_ENTRADA, VLRCHEQUE, SACADO, NUMDOCORIG) VALUES ('01', '001', '0001', '123', '000002', "
                   "'BANCO UM', '2026-12-10', '2027-01-10', 40, 'JOSE', '5500000001')");
    const auto cheques = [&] {
        return montar([](TFiltrosTotaisLancamento& f) { f.Cheques = true; }).Secoes;
    };
    const auto s = cheques();
    // The general cheque list comes first, the PDV one second; the warning is looked for in the
    // second only.
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[0].Titulo1, u"CHEQUES (GERAL)"_s);
    EXPECT_EQ(s[0].Linhas[0].left(24).toStdString(), "10/12/2026  10/12/2026  ");
    EXPECT_EQ(linhaQueComeca(s[0].Linhas, u"TOTAL CH. A VISTA"_s).mid(120).toStdString(), "       60,00");
    EXPECT_EQ(linhaQueComeca(s[0].Linhas, u"TOTAL CH. PRE"_s).mid(120).toStdString(), "       40,00");
    EXPECT_EQ(linhaQueComeca(s[1].Linhas, u"TOTAL GERAL"_s).mid(120).toStdString(), "      100,00");
    const auto aviso = [](const TSecaoTotaisLancamento& Pdv) {
        return std::any_of(Pdv.Linhas.begin(), Pdv.Linhas.end(),
                           [](const QString& l) { return l.contains(u"ATENCAO"_s); });
    };
    // The PDV cheques add up to 100,00. Against 99,98 the gap is 0,02 and passes; against 99,97 it
    // is 0,03 and warns.
    for (const auto& [lancados, avisa] : {std::pair{99.99, false}, std::pair{99.98, false}, std::pair{99.97, true},
                                          std::pair{100.0, false}}) {
        // There is a single closing, so no WHERE is needed; the report is built again for each
        // value.
        banco.executar(u"UPDATE ENCEFAT SET VLRCHEQUE = %1"_s.arg(lancados));
        EXPECT_EQ(aviso(cheques()[1]), avisa) << lancados;
    }
}

// The cash closing: the liquidations apart from the same-day receivables,
// the net sales, each form and the running subtotal.
TEST_F(TotaisLancamento, FechamentoDoCaixa)
{
    // The figures below come from this order: cash 70 less change 5 is 65, cheques 35, and 30 left
    // to receive.
    pedido(1, true, u"S"_s, 100);
    banco.executar("UPDATE ENCEFAT SET VLRDINHEIRO = 70, VLRTROCO = 5, VLRCHEQUE = 35, VLRRECEBER = 30");
    banco.executar("UPDATE PEDIDOC SET FRETE = 10, DESCONTOTROCA = 4");
    movimento(u"000001"_s, u"DI"_s, 30, u"2026-12-10"_s);
    movimento(u"000002"_s, u"BO"_s, 20, u"2026-11-02"_s);
    const auto secoes = montar([](TFiltrosTotaisLancamento& f) { f.CaixaDia = true; }).Secoes;
    ASSERT_EQ(secoes.size(), 1);
    const QStringList& l = secoes[0].Linhas;
    const auto valorDe = [&](const QString& Rotulo) { return linhaQueComeca(l, Rotulo).mid(50).trimmed(); };
    // Only the November document counts here; the 30,00 was issued and settled on the same day and
    // belongs to the day's sale.
    EXPECT_EQ(valorDe(u"LIQUIDACOES "_s), u"20,00"_s);
    // The 110,00 is the order's 100 plus 10 of freight, and the 4,00 is the exchange discount.
    EXPECT_EQ(linhaQueComeca(l, u"VENDAS LIQUIDAS"_s).toStdString(),
              u"VENDAS LIQUIDAS (110,00 - 4,00)"_s.leftJustified(50).toStdString() + "      106,00");
    // 20 of older debts plus 106 of net sales.
    EXPECT_EQ(valorDe(u"TOTAL"_s), u"126,00"_s);
    EXPECT_EQ(valorDe(u"LIQ. DI"_s), u"30,00"_s);
    EXPECT_EQ(valorDe(u"LIQ. BO"_s), u"20,00"_s);
    EXPECT_EQ(valorDe(u"DINHEIRO"_s), u"65,00"_s);
    EXPECT_EQ(valorDe(u"CHEQUE "_s), u"35,00"_s);
    // A form with no value gets no line instead of a zero.
    EXPECT_EQ(linhaQueComeca(l, u"CHEQUE PRE"_s), QString());
    // 30 + 20 settled, plus 65 in cash and 35 in cheques.
    EXPECT_EQ(valorDe(u"SUBTOTAL"_s), u"150,00"_s);
    // The order's receivable settled on its day is in the liquidations, not
    // again under RECEBER.
    EXPECT_EQ(linhaQueComeca(l, u"RECEBER"_s), QString());
    // Nothing follows the subtotal that would change it, so the closing ends on the same 150,00.
    EXPECT_EQ(l.last().mid(50).trimmed(), u"150,00"_s);
}

// The discount list carries its own heading and gives the same total
// every time it is printed.
TEST_F(TotaisLancamento, DescontosAutorizados)
{
    pedido(1, true, u"S"_s, 90);
    pedido(2, true, u"S"_s, 50);
    banco.executar("UPDATE ENCEFAT SET VLRDESCONTO = 10 WHERE CODPEDIDO = '00000001'");
    // The order leads to the authorising user through its CODORC, matched in LIBERAORC.
    banco.executar("UPDATE PEDIDOC SET CODORC = '00000099' WHERE CODPEDIDO = '00000001'");
    banco.executar("INSERT INTO LIBERAORC (CODEMPRESA, CODORC, USUARIO) VALUES ('01', '00000099', 'GERENTE')");
    const auto lista = [&] {
        // value(0) gives an empty section if none was built.
        return montar([](TFiltrosTotaisLancamento& f) { f.AutorizaDesc = true; }).Secoes.value(0);
    };
    const auto s = lista();
    EXPECT_FALSE(s.CabecalhoPagina);
    EXPECT_EQ(s.Linhas[0].mid(63), u"Relacao de Pedidos c/ Descontos Autorizacao"_s);
    EXPECT_EQ(s.Linhas[2], u"LOJA TESTE"_s);
    // Net value, discount and the value before it: 90 + 10 = 100.
    EXPECT_EQ(linhaQueComeca(s.Linhas, u"01   00000001"_s).mid(21).toStdString(),
              "     90,00       10,00       100,00    GERENTE");
    // The total takes in order 2, which has no discount: 90 + 50 = 140 net, and 150 before the
    // discount.
    EXPECT_EQ(s.Linhas.last().toStdString(), "Total: "s + std::string(14, ' ') + "    140,00       10,00       150,00");
    // Lists a second time, so a sum carried over from the first listing would show as a larger
    // total.
    EXPECT_EQ(lista().Linhas.last(), s.Linhas.last());
}

// Printed, the main part goes under its page header and every optional
// part starts a page of its own; the discount list without page header.
TEST_F(TotaisLancamento, ImpressaoPorPaginas)
{
    pedido(1, true, u"S"_s, 100);
    // Points LPT1 at a file in the test's folder, so no printer is needed. It must be written
    // before the engine opens its output.
    TIniFile(banco.pasta().arquivo(u"Impressoras.ini"_s))
        .WriteString(u"Portas"_s, u"LPT1"_s, u"arquivo:"_s + banco.pasta().arquivo(u"totais.prn"_s));
    const TRelatorioTotaisLancamento r = montar([](TFiltrosTotaisLancamento& f) {
        f.CaixaDia = true;
        f.AutorizaDesc = true;
    });
    TPrintFast motor;
    motor.PrinterPort = u"LPT1"_s;
    // These two flags keep the printed lines in Conteudo, which is what the checks below read.
    motor.GerarRelatorioMemoria = true;
    motor.ForcarGuardarConteudo = true;
    motor.HeaderData().PrintDateTime = false;
    motor.DefineArquivoSaida(QString());
    ASSERT_TRUE(motor.IniciaImpressao());
    // montar() keeps its filters to itself, so the period and company that the page header shows
    // are given again here.
    TFiltrosTotaisLancamento f;
    f.DataIni = u"10/12/2026"_s;
    f.DataFim = u"10/12/2026"_s;
    f.NomeEmpresa = u"LOJA TESTE"_s;
    TTotaisLancamentoBO::Imprimir(motor, r, f, u"NO PED"_s);
    const QStringList& c = motor.Conteudo;
    // Gives the index of the first line with the text, counted from 0, or -1 when there is none.
    const auto linhaCom = [&](const QString& Texto) {
        for (int i = 0; i < c.size(); ++i)
            if (c[i].contains(Texto))
                return i;
        return -1;
    };
    EXPECT_EQ(linhaCom(u"Totais do Lançamento"_s), 0);
    EXPECT_TRUE(c.value(1).startsWith(u"LOJA TESTE"_s));
    EXPECT_TRUE(c.value(1).contains(u"Período: 10/12/2026 a 10/12/2026"_s));
    // Each page fills QtLines lines, so the second part starts at index QtLines and the third at
    // twice that; a part that ran on without a page break would sit at a lower index.
    EXPECT_EQ(linhaCom(u"FECHAMENTO DE CAIXA"_s), motor.QtLines);
    const int descontos = linhaCom(u"Relacao de Pedidos c/ Descontos Autorizacao"_s);
    EXPECT_EQ(descontos, 2 * motor.QtLines);
    EXPECT_EQ(c.value(descontos).trimmed(), u"Relacao de Pedidos c/ Descontos Autorizacao"_s);
    EXPECT_FALSE(c.value(descontos).contains(u"Página"_s));
}

}  // namespace

}  // namespace teste_sales_quickorder_totais_lancamento_test
