/*
 * Tests the header services that work behind the field exits: checks of the customer's
 * registrations, navigation between orders, observation lines, lookup lists, field enabling, the
 * in-use mark, the CFOP against the destination state and the readiness to issue. The tests mostly
 * call cab() directly and put the needed state straight into motor, instead of typing a whole
 * header. Results come back as return values, reference arguments, view fields, dialogs or changed
 * rows. The order in motor->PedidoC() is shared state: navigation replaces or clears it, while the
 * in-use check, the operation rights and the deletion step work from it. Settings changed before
 * the first call need nothing more; those changed after it are followed by parametrosMudaram().
 */
#include "cabecalho_teste.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/registro.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "model/fiscal/emissao/dados_emissao_filial.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"

#include <gmock/gmock.h>

namespace teste_invoicing_entryform_header_cabecalho_servicos_test {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// --- customer tests, change handlers and navigation ---------------------------

class CabecalhoTestesCliente : public CabecalhoDigEmNfTeste {
protected:
    // Builds a company customer in memory, with a CNPJ whose check digits are right, so that a
    // test can spoil one thing at a time without a customer exit or a database row.
    void clienteJuridico(const QString& Estado, const QString& InscEst)
    {
        auto c = std::make_unique<TCliente>();
        c->SetCodcliente("00000001");
        c->SetPessoa_fj("J");
        c->SetEstado(Estado);
        c->SetInscest(InscEst);
        c->SetCgccpf("11222333000181");
        // Ownership passes to the header here. Afterwards the customer is reached through
        // motor->Cabecalho().Cliente(), as CNPJInvalido does.
        motor->Cabecalho().DefinirCliente(std::move(c));
    }
};

// "ISENTO" in lower case passes; "NÃO INSCRITO" in lower case keeps its
// accented letter, so it goes on to the check digits (and fails them).
TEST_F(CabecalhoTestesCliente, InscricaoEstadual)
{
    // With blocking on, an invalid registration changes the result and not just the messages, so
    // the two calls below can be told apart by their return values.
    banco.executar("UPDATE PARACAD SET BLOQIEINVCLI = 'S'");
    clienteJuridico("SP", "isento");
    EXPECT_TRUE(cab().FValidaIECliente());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    clienteJuridico("SP", "não inscrito");
    EXPECT_FALSE(cab().FValidaIECliente());
    EXPECT_THAT(dialogos.textos(), ElementsAre("Inscrição estadual do cliente inválida."));
}

// An invalid registration only warns unless the settings block it.
TEST_F(CabecalhoTestesCliente, InscricaoInvalidaSoAvisaSemBloqueio)
{
    clienteJuridico("SP", "123");
    // The text is the same as when the setting blocks; just the result differs. Callers have to go
    // by the returned value, not by whether a message appeared.
    EXPECT_TRUE(cab().FValidaIECliente());
    EXPECT_THAT(dialogos.textos(), ElementsAre("Inscrição estadual do cliente inválida."));
}

// Wrong check digits only warn at first, refuse once the setting blocks them, and pass again for
// customer code 99999999.
TEST_F(CabecalhoTestesCliente, CNPJInvalido)
{
    clienteJuridico("SP", "ISENTO");
    // Just the two check digits change, 81 to 00; the rest of the number stays valid.
    motor->Cabecalho().Cliente()->SetCgccpf("11222333000100");
    EXPECT_TRUE(cab().FValidaCPFCNPJCliente());
    EXPECT_THAT(dialogos.textos(), ElementsAre("CNPJ do cliente inválido."));
    banco.executar("UPDATE PARACAD SET BLOQCGCINVCLI = 'S'");
    parametrosMudaram();
    EXPECT_FALSE(cab().FValidaCPFCNPJCliente());
    // The CNPJ is still wrong and blocking is still on, so the acceptance is due to this code
    // alone.
    motor->Cabecalho().Cliente()->SetCodcliente("99999999");
    EXPECT_TRUE(cab().FValidaCPFCNPJCliente());
}

// Only receivables of the branch, open (situations 1, 3, 5) and due before
// the movement date count, net of discounts and payments.
TEST_F(CabecalhoTestesCliente, DebitoVencido)
{
    const char* insere = "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, SITUACAO, DT_VENCIMENTO, "
                         "VALORDOCTO, VALORDESC, VALORPAGO) VALUES ('%1', '00000001', 'DP', '%2', '%3', '%4', %5, %6, %7)";
    // Counted rows: 100 - 10 - 20 = 70 here and 50 in the next, 120 in all. The other three each
    // break one condition: due on the movement date itself, situation 2, and branch 02. They are
    // worth 1000 each, so one counted by mistake would stand out.
    banco.executar(QString(insere).arg("01", "1", "1", "2026-03-01", "100", "10", "20"));
    banco.executar(QString(insere).arg("01", "2", "3", "2026-03-09", "50", "0", "0"));
    banco.executar(QString(insere).arg("01", "3", "1", "2026-03-10", "1000", "0", "0"));
    banco.executar(QString(insere).arg("01", "4", "2", "2026-03-01", "1000", "0", "0"));
    banco.executar(QString(insere).arg("02", "5", "1", "2026-03-01", "1000", "0", "0"));
    // The customer's code is given short and still matches 00000001.
    EXPECT_DOUBLE_EQ(cab().FTotalDebitoVencido("01", "1"), 120.0);
}

// The navigation skips voided orders and, for a user tied to some
// operations, the orders of any other; before the first there is none.
TEST_F(CabecalhoTestesCliente, NavegacaoDePedidos)
{
    const char* insere = "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODOPER, FATURADO) "
                         "VALUES ('01', '51', '%1', '%2', '%3')";
    // Order 2 has another operation, order 3 is voided (X) and order 4 is invoiced (S). Invoiced
    // orders are still visited.
    banco.executar(QString(insere).arg("00000001", "001", "N"));
    banco.executar(QString(insere).arg("00000002", "002", "N"));
    banco.executar(QString(insere).arg("00000003", "001", "X"));
    banco.executar(QString(insere).arg("00000004", "001", "S"));
    QString achado;
    // The company is given as "1" and still finds the orders of 01.
    cab().FProximoPedido("1", "51", "00000001", achado);
    EXPECT_EQ(achado, "00000002");
    // The navigation does more than return a number: the order found becomes the engine's current
    // one.
    ASSERT_TRUE(motor->PedidoC());
    EXPECT_EQ(motor->PedidoC()->GetCodpedido(), "00000002");
    // From here the user is tied to operation 001, and the next call already follows it: going
    // forward from order 1 it passes over 2 (operation 002) and 3 (voided) and stops at 4.
    banco.executar("INSERT INTO CDOPERC_CADUSUA (CODOPER, USUARIO) VALUES ('001', 'JOAO')");
    cab().FProximoPedido("01", "51", "00000001", achado);
    EXPECT_EQ(achado, "00000004");
    cab().FPedidoAnterior("01", "51", "00000004", achado);
    EXPECT_EQ(achado, "00000001");
    cab().FPedidoAnterior("01", "51", "00000001", achado);
    // With nothing before order 1 the result is emptied instead of keeping the last number found,
    // and the engine's order is cleared. A caller must not count on the previous order still being
    // loaded.
    EXPECT_EQ(achado, "");
    EXPECT_FALSE(motor->PedidoC());
}

// The observation window edits the three lines, the first as typed in the
// header.
TEST_F(CabecalhoTestesCliente, LinhasDeObservacao)
{
    // Plays the user in the window: keeps the first line as it was received, then writes all three
    // through the reference arguments.
    struct Observacao : IDialogosDigEmNf {
        void ObservacaoEmNf(QString& O1, QString& O2, QString& O3) override
        {
            recebida = O1;
            O1 = QStringLiteral("PRIMEIRA ALTERADA");
            O2 = QStringLiteral("SEGUNDA");
            O3 = QStringLiteral("TERCEIRA");
        }
        QString recebida;
    } janela;
    const Registro<IDialogosDigEmNf>::Substituicao registrada(&janela);
    visao.textos["Observacao"] = "PRIMEIRA";
    cab().BtObsClick();
    EXPECT_EQ(janela.recebida, "PRIMEIRA");
    // The edit shows line 1 as the window left it.
    EXPECT_EQ(visao.Texto("Observacao"), "PRIMEIRA ALTERADA");
    EXPECT_EQ(motor->GravacaoCab().Observacoes().value(0), "PRIMEIRA ALTERADA");
    EXPECT_EQ(motor->GravacaoCab().Observacoes().value(1), "SEGUNDA");
    EXPECT_EQ(motor->GravacaoCab().Observacoes().value(2), "TERCEIRA");
    visao.textos["Observacao"] = "OUTRA";
    cab().ObservacaoChange();
    EXPECT_EQ(motor->GravacaoCab().Observacoes().value(0), "OUTRA");
}

// The change handlers drop everything but digits while the user types. The code is not completed
// yet at this point: "1a2" becomes "12" and not "0012", and the lookup follows the same text.
TEST_F(CabecalhoTestesCliente, CodigosAceitamSoDigitos)
{
    visao.textos["CodVendedor"] = "1a2";
    cab().CodVendedorChange();
    EXPECT_EQ(visao.Texto("CodVendedor"), "12");
    EXPECT_EQ(visao.Texto("MostraVendedor"), "12");
    visao.textos["CFOPCabec"] = "5102/6102";
    // Nothing is left of this code once the letter is dropped, and without an operation its CFOP
    // must not stay in the header.
    visao.textos["CodOper"] = "x";
    cab().CodOperChange();
    EXPECT_EQ(visao.Texto("CodOper"), "");
    EXPECT_EQ(visao.Texto("CFOPCabec"), "");
}

// --- header checks ---------------------------------------------------------------

class CabecalhoVerificacoes : public CabecalhoDigEmNfTeste {};

// The ICMS-ST apuration complements are listed only for a branch in MG;
// inactive operations and other users' never are.
TEST_F(CabecalhoVerificacoes, ListaDeOperacoes)
{
    // NFAPURACAOICMSST = 1 marks this operation as an apuration complement, which is missing from
    // the first list and appears after the state changes to MG.
    banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, NOP, ATIVO, NFAPURACAOICMSST) "
                   "VALUES ('050', 'APURACAO', 'C', '5603/    ', 'S', 1)");
    // ATIVO is left out and the operation is still listed; the N of operation 070 below is what
    // excludes one.
    banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, NOP) VALUES ('060', 'SEM ATIVO', 'D', '5603/    ')");
    banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, NOP, ATIVO) VALUES ('070', 'INATIVA', '2', '5102', 'N')");
    banco.executar("INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO) VALUES ('0013', 'INATIVO', 'N')");
    // Takes just the code of each pair, so the comparisons do not depend on the descriptions.
    const auto codigos = [](const QList<QPair<QString, QString>>& Lista) {
        QStringList r;
        for (const auto& [codigo, nome] : Lista)
            r << codigo;
        return r;
    };
    cab().PAbreListasCabecalho();
    // ElementsAre checks the order too, and the order is not by code: 060 comes before 001.
    EXPECT_THAT(codigos(motor->Cabecalho().ListaOperacoes()), ElementsAre("060", "001"));
    EXPECT_THAT(codigos(motor->Cabecalho().ListaVendedores()), ElementsAre("0012"));
    EXPECT_THAT(codigos(motor->Cabecalho().ListaTransportadoras()), ElementsAre("0003"));
    // The lookups list what the engine read.
    EXPECT_EQ(visao.listas.value("MostraOperacao"), motor->Cabecalho().ListaOperacoes());
    EXPECT_EQ(visao.listas.value("MostraVendedor2"), motor->Cabecalho().ListaVendedores());
    EXPECT_EQ(visao.listas.value("MostraTipoVenda"), motor->Cabecalho().ListaTiposVenda());
    motor->GravacaoCab().DefinirUFEmpresa("MG");
    // The lists are built when this runs; a change of state or of the user's operations shows only
    // after it is called again.
    cab().PAbreListasCabecalho();
    EXPECT_THAT(codigos(motor->Cabecalho().ListaOperacoes()), ElementsAre("050", "060", "001"));
    banco.executar("INSERT INTO CDOPERC_CADUSUA (CODOPER, USUARIO) VALUES ('050', 'JOAO')");
    cab().PAbreListasCabecalho();
    // One tie is enough to turn the full list into just the user's operations. 050 remains because
    // the branch is still in MG.
    EXPECT_THAT(codigos(motor->Cabecalho().ListaOperacoes()), ElementsAre("050"));
}

// Enter on an empty lookup puts it on the first entry and drops it down;
// with a code typed it shows that code.
TEST_F(CabecalhoVerificacoes, EntradaNasListas)
{
    // The lowest code is deactivated, so the first entry of the lookup must be 030 and not 000.
    banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, DESATIVADO) VALUES ('000', 'A VISTA', 'S')");
    banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('030', '30 DIAS')");
    cab().PAbreListasCabecalho();
    // 13 is the Enter key. It is set once and both lookups below react to it, so MostraPrazoEnter
    // leaves the key in place.
    motor->Quadro().DefinirUltimaTecla(13);
    EXPECT_TRUE(cab().MostraPrazoEnter());
    EXPECT_EQ(visao.Texto("MostraPrazo"), "030");
    EXPECT_TRUE(cab().MostraVendedorEnter());
    EXPECT_EQ(visao.Texto("MostraVendedor"), "0012");
    visao.textos["CodOper"] = "001";
    // The result is false because there is nothing to drop down: the lookup simply takes over the
    // typed code.
    EXPECT_FALSE(cab().MostraOperacaoEnter());
    EXPECT_EQ(visao.Texto("MostraOperacao"), "001");
    // 9 is the Tab key. Passing through an empty lookup with it must not choose an entry for the
    // user.
    motor->Quadro().DefinirUltimaTecla(9);
    EXPECT_FALSE(cab().MostraTransportadoraEnter());
    EXPECT_EQ(visao.Texto("MostraTransportadora"), "");
}

// Deleting a document made from a pre-sale gives the pre-sale back its
// status: "06" when its deliveries were recorded, none otherwise.
TEST_F(CabecalhoVerificacoes, StatusDaPreVendaDeOrigem)
{
    // Starts at "09", a status that neither outcome leaves, so both an emptied status and "06"
    // show that the row was written.
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, STATUSPEDIDO) "
                   "VALUES ('01', '55', '00000123', '09')");
    // The document carries nothing but the reference to its origin: type, number and company, the
    // three parts that identify the pre-sale.
    TPedidoc doc;
    doc.SetTipopedidoimportado("55");
    doc.SetCodpedidoimportado("00000123");
    doc.SetCodEmpresaImportado("01");
    motor->PedidoC() = doc;
    const auto status = [this] {
        return banco.valor("SELECT STATUSPEDIDO FROM PEDIDOC WHERE CODPEDIDO = '00000123'");
    };
    cab().PedidoCBeforeDelete();
    // The status becomes NULL and not an empty string.
    EXPECT_TRUE(status().isNull());
    banco.executar("INSERT INTO CONTROLEENTREGA (CODEMPRESA, TIPOPEDIDO, CODPEDIDO) VALUES ('01', '55', '00000123')");
    // The status is already NULL at this point, so "06" comes from the delivery row and not from
    // the earlier status.
    cab().PedidoCBeforeDelete();
    EXPECT_EQ(status().toString(), "06");
}

// Cancelling the print destination prints nothing and keeps the form
// where it is.
TEST_F(CabecalhoVerificacoes, ImpressaoCancelada)
{
    // Records the menu option it is asked about and answers "C", which cancels.
    struct Cancela : IDialogosDigEmNf {
        QString DestinoImpressao(const QString& OpcaoMenu) override
        {
            opcao = OpcaoMenu;
            return QStringLiteral("C");
        }
        QString opcao;
    } cancela;
    const Registro<IDialogosDigEmNf>::Substituicao registrada(&cancela);
    int mudancas = 0;
    // A copy of the current actions is changed and handed back whole, so the other actions stay as
    // they were.
    auto acoes = cab().Acoes();
    // Counts its calls and returns true; the count must still be 0 at the end, as a change of
    // option would move the form.
    acoes.FMudaDeOpcao = [&mudancas] { return ++mudancas > 0; };
    cab().DefinirAcoes(std::move(acoes));
    motor->PedidoC() = TPedidoc();
    cab().PImprimePedido51();
    EXPECT_EQ(cancela.opcao, "PEDIDO51");
    EXPECT_FALSE(visao.Habilitado("BtOkCab"));
    EXPECT_EQ(mudancas, 0);
}

// A blank code passes because there is no sale type to check. An unknown code is refused just like
// an inactive one.
TEST_F(CabecalhoVerificacoes, TipoDeVendaAtivo)
{
    banco.executar("INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO, ATIVO) VALUES ('01', 'ATIVO', 1)");
    banco.executar("INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO, ATIVO) VALUES ('02', 'INATIVO', 0)");
    EXPECT_TRUE(cab().FTipoVendaAtivo("  "));
    EXPECT_TRUE(cab().FTipoVendaAtivo("01"));
    EXPECT_FALSE(cab().FTipoVendaAtivo("02"));
    EXPECT_FALSE(cab().FTipoVendaAtivo("77"));
}

// Without a registered period no date is accepted. The time of day is ignored, and the day after
// the last one of the period is outside it.
TEST_F(CabecalhoVerificacoes, PeriodoDeCaixa)
{
    EXPECT_FALSE(cab().FDataNoPeriodoCaixa("10/03/2026"));
    banco.executar("INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', '2026-03-01', '2026-03-31')");
    EXPECT_TRUE(cab().FDataNoPeriodoCaixa("10/03/2026 12:00:00"));
    EXPECT_FALSE(cab().FDataNoPeriodoCaixa("01/04/2026"));
}

TEST_F(CabecalhoVerificacoes, OrcamentoRecebidoNoCaixa)
{
    banco.executar("INSERT INTO CAIXAORC (CODEMPRESA, CODORC) VALUES ('01', '00000123')");
    // The number comes first and the company second, the reverse of the other calls in these tests
    // that take both. The same number in company 02 is not the same budget.
    EXPECT_TRUE(cab().FOrcamentoRecebidoCaixa("00000123", "01"));
    EXPECT_FALSE(cab().FOrcamentoRecebidoCaixa("00000123", "02"));
}

// The call names no order type, and yet it deletes only type 51. Of the three rows, the one of
// type 52 with the same number and the one of order 2 must remain.
TEST_F(CabecalhoVerificacoes, ExclusaoDasParcelasSoDoPedido)
{
    const char* insere = "INSERT INTO PARCPEDC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, VLRPARC01) VALUES ('01', '%1', '%2', 1)";
    banco.executar(QString(insere).arg("51", "00000001"));
    banco.executar(QString(insere).arg("52", "00000001"));
    banco.executar(QString(insere).arg("51", "00000002"));
    cab().PExcluiParcelasPedido("01", "00000001");
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM PARCPEDC").toInt(), 2);
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM PARCPEDC WHERE TIPOPEDIDO = '51' AND CODPEDIDO = '00000001'").toInt(), 0);
}

// The receivable extra of an item counts as quantity: 3 + 2 units of 10.
TEST_F(CabecalhoVerificacoes, ValorBaseCFOPContaAQuantidadeExtra)
{
    const char* insere = "INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, SEQUENCIA, NUMSERIE, "
                         "CONTRATO, IDSEQKIT, ID_ITEM, QUANTIDADE, QTAUXRECPORCFOP, PRECOUNIT, DESCONTOVLR, CANCELADO) "
                         "VALUES ('01', '51', '00000001', '000001', '000', %1, '', '', 0, %1, %2, %3, 10, 0, '%4')";
    banco.executar(QString(insere).arg("1", "3", "2", "N"));
    // This item is cancelled; if it counted, its 7 x 10 would add 70 to the value.
    banco.executar(QString(insere).arg("2", "7", "0", "S"));
    EXPECT_DOUBLE_EQ(cab().FValorPedidoBaseCFOP("01", "51", "00000001", true, 0, 0, 0, 0, 0, 0, "1", 0), 50.0);
    EXPECT_DOUBLE_EQ(cab().FValorPedidoBaseCFOP("01", "51", "00000001", true, 10, 0, 7, 0, 0, 0, "2", 2), 52.0);
}

// --- header enabling and operation rights -----------------------------------------

class CabecalhoHabilitacao : public CabecalhoDigEmNfTeste {};

// With automatic numbering a new document's number is given on saving;
// in alteration it is open.
TEST_F(CabecalhoHabilitacao, NumeroDoPedidoComNumeracaoAutomatica)
{
    banco.executar("UPDATE PARAFAT SET NUMERARPEDAUTO = 'S'");
    // The argument true opens the term but not the number, which follows the numbering setting.
    cab().PHabilitaCamposCab(true);
    EXPECT_FALSE(visao.Habilitado("CodPedido"));
    EXPECT_TRUE(visao.Habilitado("CodPrazo"));
    motor->Quadro().DefinirOpcaoCab("A");
    // The reverse case: false closes the term, while the number is open because the option is "A",
    // alteration.
    cab().PHabilitaCamposCab(false);
    EXPECT_TRUE(visao.Habilitado("CodPedido"));
    EXPECT_FALSE(visao.Habilitado("CodPrazo"));
}

// A discount typed as a percentage keeps the value closed, and the reverse.
TEST_F(CabecalhoHabilitacao, DescontosExcluemUmAoOutro)
{
    banco.executar("UPDATE PARAFAT SET DESCONTOCAB = 'S'");
    // Changed before the operation is left, so that the two discount texts decide what is enabled
    // below.
    banco.executar("UPDATE CDOPERC SET ICMSBASEREDUZIDA = 'N'");
    visao.textos["CodOper"] = "1";
    ASSERT_TRUE(cab().CodOperExit2());
    visao.textos["DescontoPerc"] = "5,00";
    cab().PHabilitaCamposCab(true);
    EXPECT_TRUE(visao.Habilitado("DescontoPerc"));
    EXPECT_FALSE(visao.Habilitado("DescontoVlr"));
    // "0,00" counts as not typed. The percentage has to go back to zero, otherwise both discounts
    // would be filled at once.
    visao.textos["DescontoPerc"] = "0,00";
    visao.textos["DescontoVlr"] = "3,00";
    cab().PHabilitaCamposCab(true);
    EXPECT_FALSE(visao.Habilitado("DescontoPerc"));
    EXPECT_TRUE(visao.Habilitado("DescontoVlr"));
}

// A user without ties gets an empty list, which means no restriction and not that nothing is
// allowed. With ties the codes come quoted and separated by commas, in the form of an SQL IN list,
// and the order's operation 001 is refused because it is not among them.
TEST_F(CabecalhoHabilitacao, OperacoesDoUsuario)
{
    TPedidoc pedido;
    pedido.SetCodoper("001");
    motor->PedidoC() = pedido;
    QString lista;
    cab().FListaOperacoesUsuario(lista);
    EXPECT_EQ(lista, "");
    EXPECT_TRUE(cab().FOperacaoPermitidaUsuario());
    banco.executar("INSERT INTO CDOPERC_CADUSUA (CODOPER, USUARIO) VALUES ('002', 'JOAO')");
    banco.executar("INSERT INTO CDOPERC_CADUSUA (CODOPER, USUARIO) VALUES ('005', 'JOAO')");
    cab().FListaOperacoesUsuario(lista);
    EXPECT_EQ(lista, "'002','005'");
    EXPECT_FALSE(cab().FOperacaoPermitidaUsuario());
}

// --- in-use mark and header guards -------------------------------------------------

class CabecalhoEmUso : public CabecalhoDigEmNfTeste {
protected:
    // Puts the same order in the database and in the engine: the check takes the order from the
    // engine, and the mark is read back from the row.
    void SetUp() override
    {
        CabecalhoDigEmNfTeste::SetUp();
        banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER) "
                       "VALUES ('01', '51', '00000005', '00000001', '001')");
        TPedidoc p;
        p.SetCodempresa("01");
        p.SetTipopedido("51");
        p.SetCodpedido("00000005");
        p.SetCodcliente("00000001");
        motor->PedidoC() = p;
    }
    // Reads the row itself, so the tests see what another station would see. Callers trim the name
    // before comparing it.
    QString usadoPor() { return banco.valor("SELECT USADOPOR FROM PEDIDOC WHERE CODPEDIDO = '00000005'").toString(); }
};

// A free order is marked for the user at once (seen by the other stations);
// an order the same user holds is taken again silently.
TEST_F(CabecalhoEmUso, LivreOuDoMesmoUsuario)
{
    EXPECT_TRUE(cab().FVerificaPedidoEmUso(true));
    EXPECT_EQ(usadoPor().trimmed(), "JOAO");
    EXPECT_EQ(banco.valor("SELECT REGISTROEMUSO FROM PEDIDOC WHERE CODPEDIDO = '00000005'").toString(), "S");
    // The row now carries the user's own mark, so this call meets an order in use and not a free
    // one.
    EXPECT_TRUE(cab().FVerificaPedidoEmUso(true));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// Another user's mark refuses the order, told only when asked.
TEST_F(CabecalhoEmUso, DeOutroUsuario)
{
    banco.executar("UPDATE PEDIDOC SET REGISTROEMUSO = 'S', USADOPOR = 'PEDRO'");
    EXPECT_FALSE(cab().FVerificaPedidoEmUso(false));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_FALSE(cab().FVerificaPedidoEmUso(true));
    EXPECT_THAT(dialogos.textos(), ElementsAre("O pedido selecionado está em uso pelo usuário PEDRO.\rA operação será "
                                               "cancelada."));
    // A refusal must leave the holder's mark as it was; overwriting it would take the order away
    // from PEDRO.
    EXPECT_EQ(usadoPor().trimmed(), "PEDRO");
}

// With no order in the engine there is nothing to mark, so the check succeeds although a row
// exists in the database.
TEST_F(CabecalhoEmUso, SemPedidoNaoHaTrava)
{
    motor->PedidoC().reset();
    EXPECT_TRUE(cab().FVerificaPedidoEmUso(true));
}

// The answer comes in the third argument. The order's own TIPODOCTO goes before what its note
// suggests: "NC" comes from the note while the column is not filled, and "NF" replaces it
// afterwards.
TEST_F(CabecalhoEmUso, TipoDoDocumento)
{
    QString tipo;
    cab().PTipoDocumentoPedido("01", "51", tipo, "00000005");
    EXPECT_EQ(tipo, "");
    banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, SISTEMAORIGEM) "
                   "VALUES ('01', '000456', '1', '51', '00000005', '1')");
    cab().PTipoDocumentoPedido("01", "51", tipo, "00000005");
    EXPECT_EQ(tipo, "NC");
    banco.executar("UPDATE PEDIDOC SET TIPODOCTO = 'NF'");
    cab().PTipoDocumentoPedido("01", "51", tipo, "00000005");
    EXPECT_EQ(tipo, "NF");
    // tipo still holds "NF" from the call before, so the empty result shows that an unknown order
    // clears the argument.
    cab().PTipoDocumentoPedido("01", "51", tipo, "00000099");
    EXPECT_EQ(tipo, "");
}

TEST_F(CabecalhoEmUso, NumeroDaNotaNoRodape)
{
    banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO) "
                   "VALUES ('01', '456', '1', '51', '00000005')");
    visao.textos["CodPedido"] = "00000005";
    cab().PMostraNumeroNotaEmitida(true);
    EXPECT_EQ(visao.Painel(2), "Número NF-e: 456/Série: 1");
    // With an NFS-e number filled, the panel shows that number in place of the NF-e's number and
    // series.
    banco.executar("UPDATE NFSAIDC SET NUMERONFSE = '123'");
    cab().PMostraNumeroNotaEmitida(true);
    EXPECT_EQ(visao.Painel(2), "Número NFS-e: 123");
    cab().PMostraNumeroNotaEmitida(false);
    EXPECT_EQ(visao.Painel(2), "");
}

// The customer of an ST adjustment note must be the branch itself: a street
// that differs only in case is another street.
TEST_F(CabecalhoEmUso, EnderecoDaFilialDoCliente)
{
    banco.executar("UPDATE FILIAIS SET ENDERECO = 'RUA A', NUMERO = '10', BAIRRO = 'CENTRO', CODCIDADE = '00001', "
                   "INSCEST = '1'");
    banco.executar("UPDATE CLIENTE SET BAIRRO = 'CENTRO', CODCIDADE = '00001', CGCCPF = '11222333000181', "
                   "INSCEST = '1'");
    // The customer's side is split over two tables: street and number are here, while district,
    // city, CNPJ and registration are in CLIENTE.
    banco.executar("INSERT INTO COMPCLIE (CODCLIENTE, ENDERECONFE, NUMERONFE) VALUES ('00000001', 'RUA A', '10')");
    visao.textos["CodCliente"] = "1";
    EXPECT_TRUE(cab().FValidaEnderecoFilialCliente());
    banco.executar("UPDATE COMPCLIE SET ENDERECONFE = 'Rua A'");
    EXPECT_FALSE(cab().FValidaEnderecoFilialCliente());
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_THAT(dialogos.textos().first().toStdString(), HasSubstr("devem ser equivalentes a filial"));
    EXPECT_EQ(visao.Texto("CodCliente"), "");
    EXPECT_EQ(visao.foco, "CodCliente");
}

// --- CFOP against the destination state ---------------------------------------------

class CabecalhoCFOPDestino : public CabecalhoDigEmNfTeste {};

// Calls the check with no operation or customer loaded. Destination and delivery state are put
// into the engine, the rest goes in as arguments.
TEST_F(CabecalhoCFOPDestino, Casos)
{
    // With the setting on, a mismatch refuses, so in these cases a message and a false result go
    // together.
    banco.executar("UPDATE PARAFAT SET AVISARNOPERRO = 'S'");
    struct Caso {
        const char* nome;
        const char* tipo;
        const char* cfop;
        const char* tipoCliente;
        const char* destino;
        const char* localEntrega;
        const char* mensagem;  // nullptr: accepted silently
    };
    // The first digit of the CFOP decides: 5 is inside the state, 6 another state, 7 abroad. The
    // exceptions are customer type "0" (final consumer), operation type "D" with 3102, and a CFOP
    // of blanks, all accepted in silence. A delivery state equal to the destination does not
    // excuse 5102 for RJ; it just brings another message.
    const Caso casos[] = {
        {"estadual para outro estado", "2", "5102", "1", "RJ", "", "Você está utilizando um CFOP estadual"},
        {"interestadual dentro do estado", "2", "6102", "1", "SP", "", "Você está utilizando um CFOP para outro estado"},
        {"consumidor final de fora", "2", "5102", "0", "RJ", "", nullptr},
        {"entrega em outro estado", "2", "5102", "1", "RJ", "RJ", "A indicação de um endereço de entrega"},
        {"importação de complemento", "D", "3102", "1", "RJ", "", nullptr},
        {"exterior com CFOP interno", "2", "5102", "1", "EX", "", "Você está utilizando um CFOP estadual"},
        {"exterior", "2", "7102", "1", "EX", "", nullptr},
        {"interestadual correto", "2", "6102", "1", "RJ", "", nullptr},
        {"vazio", "2", "  ", "1", "RJ", "", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        motor->Cabecalho().DefinirUFDestino(c.destino);
        motor->Cabecalho().DefinirUFLocalEntrega(c.localEntrega);
        dialogos.limpar();
        visao.foco.clear();
        // The delivery state goes in twice, through the engine above and as an argument here; both
        // hold the same value in every case.
        const bool aceito = cab().FValidaCFOPDestino(c.tipo, c.cfop, c.tipoCliente, c.localEntrega);
        EXPECT_EQ(aceito, c.mensagem == nullptr);
        if (c.mensagem) {
            ASSERT_EQ(dialogos.textos().size(), 1);
            EXPECT_THAT(dialogos.textos().first().toStdString(), HasSubstr(c.mensagem));
            EXPECT_EQ(visao.foco, "CodOper");
        } else {
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        }
    }
}

// Without the setting the mismatch is only a notice; the walk-in customer
// is never tested.
TEST_F(CabecalhoCFOPDestino, AvisoSemBloqueioEClienteAvulso)
{
    motor->Cabecalho().DefinirUFDestino("RJ");
    // The mismatch is told and the result is still true.
    EXPECT_TRUE(cab().FValidaCFOPDestino("2", "5102", "1", ""));
    EXPECT_EQ(dialogos.textos().size(), 1);
    // Blocking is turned on together with the walk-in customer, so the silent acceptance is due to
    // the customer and not to a missing setting.
    banco.executar("UPDATE PARAFAT SET AVISARNOPERRO = 'S', GERANFCLIENTEAV = 'S', CLIENTEAV = '00000001'");
    parametrosMudaram();
    // The customer is recognised by the code in the header field; no customer record is loaded in
    // this test.
    visao.textos["CodCliente"] = "00000001";
    dialogos.limpar();
    EXPECT_TRUE(cab().FValidaCFOPDestino("2", "5102", "1", ""));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// The registers' gaps stop the NF-e with their list; a branch issuing
// neither NF-e nor NFS-e has nothing to check.
TEST_F(CabecalhoCFOPDestino, EmissaoDaNFe)
{
    EXPECT_TRUE(cab().FValidaEmissaoNFe());
    motor->GravacaoCab().DefinirEmiteNFe(true);
    // The branch now issues NF-e, and a missing check must not pass for a register without gaps:
    // the call throws instead of returning true.
    EXPECT_THROW(cab().FValidaEmissaoNFe(), Exception);  // no NF-e builder registered
    QString cliente;
    Registro<TValidacaoCadastrosNFe>::Substituicao validacao(
        [&cliente](TSQLConnection*, const QString&, const QString& CodCliente) {
            cliente = CodCliente;
            return QStringLiteral("Cliente sem endereço.");
        });
    visao.textos["CodCliente"] = "00000001";
    EXPECT_FALSE(cab().FValidaEmissaoNFe());
    // The code handed to the check is the one in the header field.
    EXPECT_EQ(cliente, "00000001");
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens().first().texto,
              "Nota Fiscal Eletrônica não poderá ser emitida, motivo(s):\r\nCliente sem endereço.");
    EXPECT_EQ(dialogos.mensagens().first().titulo, "Operação Cancelada");
    // Replaces the check with one that finds no gaps; the empty text lets the same header through.
    Registro<TValidacaoCadastrosNFe>::registrar([](TSQLConnection*, const QString&, const QString&) { return QString(); });
    EXPECT_TRUE(cab().FValidaEmissaoNFe());
}

// An NFS-e branch without its city in the register may not issue.
TEST_F(CabecalhoCFOPDestino, EmissaoDaNFSeSemCidade)
{
    // Just the NFS-e is turned on. The refusal comes without the NF-e's register check, which is
    // not registered in this test and would throw as in EmissaoDaNFe.
    motor->GravacaoCab().DefinirEmiteNFSe(true);
    EXPECT_FALSE(cab().FValidaEmissaoNFe());
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens().first().titulo, "Operação Cancelada");
}

}  // namespace

}  // namespace teste_invoicing_entryform_header_cabecalho_servicos_test
