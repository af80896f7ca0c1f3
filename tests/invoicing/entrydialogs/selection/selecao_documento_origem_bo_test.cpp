// The origin selection of a return: moving marked rows, the automatic choice
// for an unidentified origin and the hand-back of the selection.
#include "invoicing/entrydialogs/selection/selecao_documento_origem_bo.h"

#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "model/impostos/tributos/imposto.h"
#include "model/pedidos/devolucoes/devolucao_venda_bo.h"
#include "model/pedidos/devolucoes/pedidoidevolucao.h"
#include "params/parametros_bo.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/produto_bo.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/liberacao_gerente_roteirizada.h"
#include "support/sessao_teste.h"

#include <gtest/gtest.h>

namespace teste_invoicing_entrydialogs_selection_selecao_documento_origem_bo_test {

using namespace Qt::Literals::StringLiterals;

namespace {

using Linhas = QList<TLinhaOrigemDevolucao>;

// Checks how rows of origin documents become the returned rows of an item. Rows built by linha are
// marked and given a quantity, go through SelecionaMarcados, DistribuiAutomatico or
// IncluiSelecionado into Selecionados, and leave through TransfereDevolucoes; CarregaSelecionados
// takes the opposite way. The plain tests work without a connection, while those on the database
// fixture store registers and parameters first. Parameters are held in a singleton, so a test that
// changes them destroys it before the next check.
TLinhaOrigemDevolucao linha(const QString& Documento, double Saldo, double Preco, int IdItem = 1)
{
    TLinhaOrigemDevolucao l;
    l.TipoDocOrigem = u"Nota Fiscal"_s;
    l.Tipo = u"1"_s;
    l.Documento = Documento;
    l.CodProd = u"000123"_s;
    l.IdItemOrigem = IdItem;
    l.Saldo = Saldo;
    l.QtdeTotal = Saldo;
    l.PrecoVenda = Preco;
    l.CSTICMS = u"000"_s;
    l.AliqICMS = 18;
    l.PercBaseICMS = 100;
    return l;
}

// Builds a selection by item with the given item quantity and grade 0000, the rest of the
// configuration at its defaults. No connection is passed, so callers must keep to paths that work
// without one.
TSelecaoDocumentoOrigemBO porItem(double Quantidade)
{
    TSelecaoDocumentoOrigemBO::TConfiguracao c;
    c.QuantidadeItem = Quantidade;
    c.CodGrade = u"0000"_s;
    return TSelecaoDocumentoOrigemBO(nullptr, c);
}

TEST(SelecaoDocumentoOrigem, ValoresProporcionaisAQuantidadeDevolvida)
{
    TLinhaOrigemDevolucao l = linha(u"00000010"_s, 5, 10);
    l.ValorIPI = 10;
    l.BaseIPI = 100;
    l.ValorST = 7.77;
    l.ValorFCP = -1;
    const TLinhaOrigemDevolucao dois = TSelecaoDocumentoOrigemBO::Proporcional(l, 2);
    // Returning 2 of 5 takes a share of 0.4: 10 x 0.4 = 4, 100 x 0.4 = 40, and 7.77 x 0.4 = 3.108,
    // rounded to 3.11. A negative amount becomes 0 in a partial return.
    EXPECT_DOUBLE_EQ(dois.ValorIPI, 4.0);
    EXPECT_DOUBLE_EQ(dois.BaseIPI, 40.0);
    EXPECT_DOUBLE_EQ(dois.ValorST, 3.11);
    EXPECT_DOUBLE_EQ(dois.ValorFCP, 0.0);
    const TLinhaOrigemDevolucao todos = TSelecaoDocumentoOrigemBO::Proporcional(l, 5);
    EXPECT_DOUBLE_EQ(todos.ValorIPI, 10.0);
    // For the whole quantity the amounts come back as they are, the negative one included.
    EXPECT_DOUBLE_EQ(todos.ValorFCP, -1.0);

    // Two passes over the same origin item add up in one selection row.
    auto bo = porItem(5);
    Linhas resultado{l};
    resultado[0].ValorIPI = 10;
    for (double q : {2.0, 3.0}) {
        resultado[0].Selecionado = true;
        resultado[0].QtdDevolvida = q;
        ASSERT_TRUE(bo.SelecionaMarcados(resultado));
    }
    ASSERT_EQ(bo.Selecionados().size(), 1);
    // Quantity and ST add up over the passes, 2 + 3 = 5 and 3.11 + 4.66 = 7.77, while the IPI
    // stays at the first pass's 10 x 2/5 = 4.
    EXPECT_DOUBLE_EQ(bo.Selecionados()[0].Quantidade, 5.0);
    EXPECT_DOUBLE_EQ(bo.Selecionados()[0].ValorIPI, 4.0);
    EXPECT_DOUBLE_EQ(bo.Selecionados()[0].ValorST, 7.77);
    EXPECT_DOUBLE_EQ(resultado[0].Saldo, 0.0);
    // Deleting it gives the balance back.
    bo.ExcluiSelecionado(0, resultado);
    EXPECT_TRUE(bo.Selecionados().isEmpty());
    // The 5 of both passes returns at once, to the result row that the selection row came from.
    EXPECT_DOUBLE_EQ(resultado[0].Saldo, 5.0);
}

TEST(SelecaoDocumentoOrigem, RecusasAoSelecionar)
{
    // One refusal: prepara changes one of two rows that would otherwise pass, quantidadeItem is
    // the quantity of the item, and mensagem is the complete text expected in the dialog.
    struct Caso {
        const char* nome;
        std::function<void(Linhas&)> prepara;
        double quantidadeItem;
        QString mensagem;
    };
    // Common ending of the two messages about differing values; the \r characters belong to the
    // text and are compared too.
    const QString diferentes = u" diferentes.\rNão será possível referenciar todos os documentos em um mesmo item.\r"
                               "Realize a digitação do item de forma separada, repetindo o mesmo na nota fiscal."_s;
    // Both rows start with quantity 1, so an item quantity of 1 is exceeded by 1 + 1 = 2, and the
    // other cases use 10 to stay clear of that limit. In "acima do saldo" the 4.5 is a fraction as
    // well as more than the balance of 4; the single message expected shows that the balance is
    // checked first.
    const QList<Caso> casos = {
        {"sem quantidade", [](Linhas& r) { r[1].QtdDevolvida = 0; }, 10,
         u"Favor informar quantidade a devolver para todos os documentos selecionados."_s},
        {"acima do item", [](Linhas&) {}, 1, u"A quantidade selecionada ultrapassa a quantidade informada para o item."_s},
        {"alíquota diferente", [](Linhas& r) { r[1].AliqICMS = 12; }, 10,
         u"Foram selecionados documentos de origem cujas alíquotas de ICMS estão"_s + diferentes},
        {"preço diferente", [](Linhas& r) { r[1].PrecoVenda = 9; }, 10,
         u"Foram selecionados documentos de origem cujos valor unitário estão"_s + diferentes},
        {"acima do saldo", [](Linhas& r) { r[1].QtdDevolvida = 4.5; r[1].Saldo = 4; }, 10,
         u"Quantidade de devolução informada é maior que o saldo."_s},
        {"fração", [](Linhas& r) { r[1].QtdDevolvida = 1.5; }, 10, u"Este produto não pode ser fracionado."_s},
    };
    for (const Caso& c : casos) {
        // Dialogs and selection are new for each case, so messages and moved rows don't carry
        // over.
        DialogosRoteirizados dialogos;
        auto bo = porItem(c.quantidadeItem);
        Linhas r{linha(u"00000010"_s, 3, 10), linha(u"00000011"_s, 4, 10, 2)};
        for (auto& l : r) {
            l.Selecionado = true;
            l.QtdDevolvida = 1;
        }
        c.prepara(r);
        EXPECT_FALSE(bo.SelecionaMarcados(r)) << c.nome;
        EXPECT_EQ(dialogos.textos(), QStringList{c.mensagem}) << c.nome;
        // Rows moved before the refusal stay; the refused one is not.
        EXPECT_LE(bo.Selecionados().size(), 1) << c.nome;
    }
}

TEST(SelecaoDocumentoOrigem, OrigemNaoIdentificada)
{
    const double preco = 10;
    {
        // 5 over two documents of 10.00 with 3 and 4: 3 + 2.
        Linhas r{linha(u"00000010"_s, 3, 10), linha(u"00000011"_s, 4, 10, 2)};
        auto bo = porItem(5);
        ASSERT_TRUE(bo.DistribuiAutomatico(r, preco));
        ASSERT_EQ(bo.Selecionados().size(), 2);
        EXPECT_DOUBLE_EQ(bo.Selecionados()[0].Quantidade, 3.0);
        EXPECT_DOUBLE_EQ(bo.Selecionados()[1].Quantidade, 2.0);
        // The result list ends up empty although 2 of the second row's 4 were not needed.
        EXPECT_TRUE(r.isEmpty());
    }
    {
        // 9.50 holds 2, 10.00 holds 6: only 10.00 is used.
        Linhas r{linha(u"00000010"_s, 2, 9.5), linha(u"00000011"_s, 6, 10, 2)};
        auto bo = porItem(5);
        // The row of 10.00 stands second in the list, yet it alone covers the 5, so the order of
        // the rows doesn't decide. Its price is also the one passed in.
        ASSERT_TRUE(bo.DistribuiAutomatico(r, preco));
        ASSERT_EQ(bo.Selecionados().size(), 1);
        EXPECT_EQ(bo.Selecionados()[0].Documento, u"00000011"_s);
        EXPECT_DOUBLE_EQ(bo.Selecionados()[0].Quantidade, 5.0);
    }
}

TEST(SelecaoDocumentoOrigem, TiposDeDocumento)
{
    // The text "Nota Fiscal" is listed twice because the sale flag decides its type: NF for a
    // sale, NE otherwise.
    const QList<std::tuple<QString, bool, QString>> casos = {
        {u"Nota Fiscal Própria"_s, true, u"NP"_s}, {u"Nota Fiscal"_s, true, u"NF"_s},
        {u"Nota Fiscal"_s, false, u"NE"_s},        {u"Cupom Fiscal"_s, true, u"CF"_s},
        {u"NFC-e"_s, true, u"NC"_s},               {u"CF-e/SAT"_s, true, u"ST"_s},
        {u"PDV"_s, true, u"PD"_s},
    };
    for (const auto& [texto, venda, tipo] : casos)
        EXPECT_EQ(TSelecaoDocumentoOrigemBO::TipoDoctoOrigem(texto, venda), tipo) << texto.toStdString();
    // PD has two descriptions, told apart by the second argument: 51 gives "Pedido" and 0001 gives
    // "PDV".
    EXPECT_EQ(TSelecaoDocumentoOrigemBO::DescricaoTipoDocumento(u"PD"_s, u"51"_s), u"Pedido"_s);
    EXPECT_EQ(TSelecaoDocumentoOrigemBO::DescricaoTipoDocumento(u"PD"_s, u"0001"_s), u"PDV"_s);
}

// Adds a database, the parameters and a session of branch 01 for the tests that depend on stored
// rows.
class SelecaoDocumentoOrigemBanco : public TesteComBanco {
protected:
    ConexaoDosParametros parametros;
    SessaoDeTeste sessao{u"01"_s, u"ADMIN"_s};
    // The branch is set on the session singleton, which TearDown destroys, so it has to be set
    // again before each test.
    void SetUp() override { TSessao::getInstancia()->DefineFilial(u"01"_s); }
    void TearDown() override
    {
        // These singletons would outlive the test; destroying them keeps what they hold away from
        // the next one.
        TDevolucaoVendaBO::destruirInstancia();
        TProdutoBO::destruirInstancia();
        TSessao::destruirInstancia();
    }
};

// By item 10, 7 selected: refused with both quantities. Then two invoices
// with FCP 1.00 on 50.00 at 2 and 3.00 on 100.00 at 3: the item returns
// 4.00 on 150.00 at 4/150 x 100, and a second OK gives the same values.
TEST_F(SelecaoDocumentoOrigemBanco, ConfirmacaoPorItem)
{
    auto bo = porItem(10);
    TLinhaOrigemDevolucao a = linha(u"00000010"_s, 7, 10);
    bo.IncluiSelecionado(a, 7, true);
    EXPECT_EQ(bo.VerificaConfirmacao(),
              u"Quantidade total dos documentos de origem selecionados é menor que a quantidade a ser devolvida "
              "informada para o item.\r\rQuantidade informada: 10\rQuantidade selecionada: 7"_s);

    // The new selection drops the 7 chosen above; with nothing selected, the confirmation refuses
    // with another message, of which the beginning is compared.
    bo = porItem(5);
    EXPECT_TRUE(bo.VerificaConfirmacao().startsWith(u"Nenhum documento foi selecionado para a devolução, caso"_s));
    a = linha(u"00000010"_s, 2, 10);
    a.ValorFCP = 1;
    a.BaseFCP = 50;
    a.AliqFCP = 2;
    a.ValorST = 5;
    TLinhaOrigemDevolucao b = linha(u"00000011"_s, 3, 10, 2);
    b.ValorFCP = 3;
    b.BaseFCP = 100;
    b.AliqFCP = 3;
    bo.IncluiSelecionado(a, 2, true);
    bo.IncluiSelecionado(b, 3, true);
    // The 2 + 3 selected equal the item's 5, and an empty string means that nothing stands against
    // the confirmation.
    EXPECT_EQ(bo.VerificaConfirmacao(), QString());
    TItem item;
    // The second round shows that a transfer replaces what the item had. If it added, the value
    // would be 8.00 on a base of 300.00, with four rows.
    for (int vez = 0; vez < 2; ++vez) {
        bo.TransfereDevolucoes(item);
        const TFCP& fcp = *item.GetImpostos()->GetICMS()->GetFCP();
        EXPECT_DOUBLE_EQ(fcp.GetValorDevol(), 4.0) << vez;
        EXPECT_DOUBLE_EQ(fcp.GetBaseDevol(), 150.0) << vez;
        // The rate comes from the totals, 4 / 150 x 100 = 2.67 rounded, and is not the average 2.5
        // of the rows' rates 2 and 3. The division doesn't end, hence the tolerance.
        EXPECT_NEAR(fcp.GetAliquotaDevol(), 4.0 / 150.0 * 100, 1e-9) << vez;
        EXPECT_DOUBLE_EQ(fcp.GetValor(), 4.0) << vez;
        ASSERT_EQ(item.GetDevolucaoItens()->Count(), 2);
    }
    const TPedidoidevolucao& primeira = *item.GetDevolucaoItens()->GetItem(0);
    EXPECT_EQ(primeira.GetTipoDoctoOrigem(), u"NF"_s);
    EXPECT_EQ(primeira.GetDoctoOrigem(), u"00000010"_s);
    EXPECT_DOUBLE_EQ(primeira.GetQuantidade(), 2.0);

    // Reopened, the item's rows keep their origin item and ST values.
    auto reaberto = porItem(5);
    reaberto.CarregaSelecionados(item);
    ASSERT_EQ(reaberto.Selecionados().size(), 2);
    // Index 1 is the row made from b, whose origin item is 2, so the rows are reloaded in the
    // order in which they were added.
    EXPECT_EQ(reaberto.Selecionados()[1].IdItemOrigem, 2);
    EXPECT_DOUBLE_EQ(reaberto.Selecionados()[0].ValorST, 5.0);
    EXPECT_DOUBLE_EQ(reaberto.Selecionados()[0].QtdeTotal, 2.0);

    // The last row's rate 0 leaves the returned rate 0.
    auto semTaxa = porItem(5);
    // Value and base of b stay at 3.00 and 100.00, so a rate could still be worked out from the
    // totals; the zero expected below comes from this rate alone.
    b.AliqFCP = 0;
    semTaxa.IncluiSelecionado(a, 2, true);
    semTaxa.IncluiSelecionado(b, 3, true);
    TItem outro;
    semTaxa.TransfereDevolucoes(outro);
    EXPECT_DOUBLE_EQ(outro.GetImpostos()->GetICMS()->GetFCP()->GetAliquotaDevol(), 0.0);
}

// The NF-e of an invoice counts as authorised with status "A" or "G" only,
// a missing row included; by item, invoices moved that are not authorised
// empty the whole selection.
TEST_F(SelecaoDocumentoOrigemBanco, NotasNaoAutorizadasEsvaziamASelecao)
{
    // Invoice 00000011 gets no row in this table and stands for the missing one in the cases
    // below.
    banco.executar("INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, STATUS) VALUES ('01', '00000010', '1', 'A')");
    banco.executar("INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, STATUS) VALUES ('01', '00000012', '1', 'G')");
    banco.executar("INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, STATUS) VALUES ('01', '00000013', '1', 'E')");
    TSelecaoDocumentoOrigemBO::TConfiguracao c;
    c.QuantidadeItem = 5;
    c.CodEmpresa = u"01"_s;
    // The status is looked up in COMPLNFE by branch, number and series, so this selection needs a
    // connection and CodEmpresa, which porItem doesn't give.
    TSelecaoDocumentoOrigemBO bo(TConexao::getInstancia()->GetConexao(), c);
    const QList<std::pair<QString, bool>> casos = {
        {u"00000010"_s, false}, {u"00000012"_s, false}, {u"00000013"_s, true}, {u"00000011"_s, true}};
    for (const auto& [numero, recusada] : casos)
        EXPECT_EQ(bo.NFeNaoAutorizada(numero, u"1"_s), recusada) << numero.toStdString();

    Linhas resultado{linha(u"00000010"_s, 3, 10), linha(u"00000011"_s, 2, 10, 2), linha(u"00000013"_s, 2, 10, 3)};
    for (TLinhaOrigemDevolucao& r : resultado) {
        r.SerieNf = u"1"_s;
        r.Selecionado = true;
        // The quantities are 1, 2 and 2, together the item's 5 and within each balance, so no
        // quantity rule can refuse before the status does.
        r.QtdDevolvida = r.Saldo == 3 ? 1 : 2;
    }
    DialogosRoteirizados dialogos;
    EXPECT_FALSE(bo.SelecionaMarcados(resultado));
    EXPECT_TRUE(bo.NotasNaoAutorizadas());
    // The authorised 00000010 goes too, not just the two that were refused.
    EXPECT_TRUE(bo.Selecionados().isEmpty());
    // One message names the refused invoices together, with a comma after each, the last one
    // included.
    EXPECT_EQ(dialogos.textos(), QStringList{u"As Notas Fiscais relacionadas a seguir não estão \"Autorizadas\".\r"
                                             "00000011,00000013,\rVerifique a rotina de \"Pesquisa Status NF-e\"."_s});
    // An authorised one moves.
    resultado = {linha(u"00000010"_s, 3, 10)};
    resultado[0].SerieNf = u"1"_s;
    resultado[0].Selecionado = true;
    resultado[0].QtdDevolvida = 3;
    EXPECT_TRUE(bo.SelecionaMarcados(resultado));
    // The flag belongs to the latest move: the accepted one clears what the refused one had set.
    EXPECT_FALSE(bo.NotasNaoAutorizadas());
    EXPECT_EQ(bo.Selecionados().size(), 1);
}

// A pending delivery of the product on the origin order, by the delivery
// parameters: refused with the cancellation lines, told and accepted, or
// left to the supervisor.
TEST_F(SelecaoDocumentoOrigemBanco, EntregaPendentePelosParametrosDaEntrega)
{
    // Header and line are joined by IDENTREGAC 5: order 00000099 still has 2 of the product to
    // deliver, with status 01.
    banco.executar("INSERT INTO ENTREGAC (IDENTREGAC, CODEMPRESA, DOCUMENTO, TIPO) VALUES (5, '01', '00000099', '1')");
    banco.executar("INSERT INTO ENTREGAI (IDENTREGAI, CODEMPRESA, IDENTREGAC, CODPROD, QUANTIDADE, STATUS) VALUES "
                   "(1, '01', 5, '000123', 2, '01')");
    TSelecaoDocumentoOrigemBO::TConfiguracao c;
    c.QuantidadeItem = 5;
    c.CodEmpresa = u"01"_s;
    c.CodProd = u"000123"_s;
    c.TextoProduto = u"000123 - CAFÉ"_s;
    TSelecaoDocumentoOrigemBO bo(TConexao::getInstancia()->GetConexao(), c);
    const QString texto = u"Existe entrega pendente para o produto \"000123 - CAFÉ\" no pedido \"00000099\"."_s;
    // The three possible texts share their beginning: alone it is a notice, cancela adds what to
    // do before returning the item, and senha adds the request for a password.
    const QString cancela = texto + u"\rFaça o cancelamento da entrega no módulo Dravelin e em seguida faça a "
                                    "devolução desse item."_s;
    const QString senha = texto + u"\rInforme a senha alçada para continuar."_s;
    // controle goes to PARAFAT, and incluiTroca, abate and regra to PARAMENTREGA. liberar is the
    // scripted answer of the supervisor and pedidos the number of times the supervisor is asked.
    struct Caso {
        const char* controle;
        const char* incluiTroca;
        int abate, regra;
        bool liberar, aceito;
        QString mensagem;
        int pedidos;
    };
    // INCLUIITEMDETROCA at N, or ABATEITEMDETROCA at 0, refuses even under rule 1. With S and 1
    // the rule decides: 1 tells and accepts, 2 refuses, and 3 leaves the answer to the supervisor.
    // ABATEITEMDETROCA at 2, or the delivery control switched off, accepts without a message.
    const QList<Caso> casos = {
        {"S", "N", 1, 1, false, false, cancela, 0}, {"S", "S", 0, 1, false, false, cancela, 0},
        {"S", "S", 1, 1, false, true, texto, 0},    {"S", "S", 1, 2, false, false, cancela, 0},
        {"S", "S", 1, 3, false, false, senha, 1},   {"S", "S", 1, 3, true, true, senha, 1},
        {"S", "S", 2, 2, false, true, {}, 0},       {"N", "N", 0, 0, false, true, {}, 0},
    };
    for (const Caso& k : casos) {
        banco.executar(u"UPDATE PARAFAT SET UTILIZACONTROLEENTREGA = '%1'"_s.arg(QLatin1String(k.controle)));
        banco.executar(u"UPDATE PARAMENTREGA SET INCLUIITEMDETROCA = '%1', ABATEITEMDETROCA = %2, "
                       "REGRAQTDINFORMADAMENORTROCADA = %3"_s.arg(QLatin1String(k.incluiTroca))
                           .arg(k.abate)
                           .arg(k.regra));
        // The parameters were changed by SQL behind the singleton; destroyed, it is built again
        // and reads the values of this case.
        TParametrosBO::DestroyInstancia();
        DialogosRoteirizados dialogos;
        LiberacaoGerenteRoteirizada gerente;
        gerente.liberar = k.liberar;
        const QString rotulo = u"%1 %2 %3"_s.arg(QLatin1String(k.incluiTroca)).arg(k.abate).arg(k.regra);
        EXPECT_EQ(bo.PermiteEntregaPendente(u"00000099"_s, u"1"_s), k.aceito) << rotulo.toStdString();
        EXPECT_EQ(dialogos.textos(), k.mensagem.isEmpty() ? QStringList{} : QStringList{k.mensagem})
            << rotulo.toStdString();
        EXPECT_EQ(gerente.pedidos, k.pedidos) << rotulo.toStdString();
    }
    // Nothing pending on another order.
    banco.executar("UPDATE PARAFAT SET UTILIZACONTROLEENTREGA = 'S'");
    TParametrosBO::DestroyInstancia();
    DialogosRoteirizados dialogos;
    EXPECT_TRUE(bo.PermiteEntregaPendente(u"00000098"_s, u"1"_s));
    EXPECT_TRUE(dialogos.textos().isEmpty());
    // A purchase return has no delivery to wait for.
    c.DevolucaoVenda = false;
    // The order is the one with the pending delivery and the parameters are unchanged since the
    // last check, so the acceptance comes from DevolucaoVenda being false.
    EXPECT_TRUE(TSelecaoDocumentoOrigemBO(TConexao::getInstancia()->GetConexao(), c).PermiteEntregaPendente(u"00000099"_s, u"1"_s));
}

// A purchase return from another state (first header CFOP from "6000" on)
// tells of each entry invoice without an access key; one within the state
// asks nothing.
TEST_F(SelecaoDocumentoOrigemBanco, NotaDeEntradaSemChaveDeAcesso)
{
    // Invoice 100 is stored with a key and 101 without one. The 102 used below is not stored at
    // all and is told of in the same way as 101.
    banco.executar("INSERT INTO NFENTRC (CODEMPRESA, NUMERONF, SERIE, CODFORNEC, CHAVENFE) VALUES ('01', '100', '1', "
                   "'0001', '35200000000000000000550010000001001000001000')");
    banco.executar("INSERT INTO NFENTRC (CODEMPRESA, NUMERONF, SERIE, CODFORNEC) VALUES ('01', '101', '1', '0001')");
    for (const char* cfop : {"6202", "5202"}) {
        TSelecaoDocumentoOrigemBO::TConfiguracao c;
        c.PorDocumento = true;
        c.DevolucaoVenda = false;
        c.DevolucaoCompra = true;
        c.CFOP1 = QLatin1String(cfop);
        TSelecaoDocumentoOrigemBO bo(TConexao::getInstancia()->GetConexao(), c);
        for (const char* numero : {"100", "101", "102"}) {
            TLinhaOrigemDevolucao l = linha(QLatin1String(numero), 1, 10);
            l.TipoDocOrigem = u"Nota Fiscal"_s;
            bo.IncluiSelecionado(l, 1, true);
        }
        DialogosRoteirizados dialogos;
        TColPedidoidevolucao lista;
        bo.TransfereDevolucoes(lista);
        // The messages hold nothing back: the three rows are handed over for both CFOPs.
        EXPECT_EQ(lista.Count(), 3);
        const QString semChave = u" a ser devolvida está sem chave de acesso em seu lançamento, assim podendo causar "
                                 "rejeição na transmissão."_s;
        EXPECT_EQ(dialogos.textos(), QLatin1String(cfop) == u"6202"_s
                                         ? (QStringList{u"A nota fiscal de entrada 101"_s + semChave,
                                                        u"A nota fiscal de entrada 102"_s + semChave})
                                         : QStringList{})
            << cfop;
    }
}

// Reopened, a purchase return priced from the product register shows the
// register's price; priced from the entry invoice, the row's own.
TEST_F(SelecaoDocumentoOrigemBanco, CompraReabertaComPrecoDoCadastro)
{
    // The register has 12 and the saved row below has 7, so the price shown tells which of them
    // was used.
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, PRECO) VALUES ('000123', 'CAFÉ', 12)");
    auto linhas = std::make_shared<TColPedidoidevolucao>();
    auto l = std::make_shared<TPedidoidevolucao>();
    l->SetCodprod(u"000123"_s);
    l->SetTipoDoctoOrigem(u"NE"_s);
    l->SetDoctoOrigem(u"100"_s);
    l->SetPreco(7);
    l->SetQuantidade(1);
    linhas->Adiciona(l);
    TItem item;
    item.SetDevolucaoItens(linhas);
    // Parameter 0 takes the price from the register, parameter 1 keeps the row's own.
    for (const auto& [parametro, preco] : QList<std::pair<int, double>>{{0, 12.0}, {1, 7.0}}) {
        banco.executar(u"UPDATE PARANF SET PRECODEVOLUCAOCOMPRAS = %1"_s.arg(parametro));
        TParametrosBO::destruirInstancia();
        TSelecaoDocumentoOrigemBO::TConfiguracao c;
        c.DevolucaoVenda = false;
        c.DevolucaoCompra = true;
        TSelecaoDocumentoOrigemBO bo(TConexao::getInstancia()->GetConexao(), c);
        bo.CarregaSelecionados(item);
        ASSERT_EQ(bo.Selecionados().size(), 1);
        EXPECT_DOUBLE_EQ(bo.Selecionados()[0].PrecoVenda, preco) << parametro;
    }
}

// A new selection row takes its grade as the registers know it: a common or
// special grade from the grade register, a composed grade (not in it) from
// the product's grade line, "0000" when neither knows the code.
TEST_F(SelecaoDocumentoOrigemBanco, GradeDaLinhaSelecionada)
{
    // Each code exists in one table only, 0007 in GRADE and 0102 in PRODGRADE, so a code that is
    // kept shows where it was found.
    banco.executar("INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0007', 'TAMANHO 40')");
    banco.executar("INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000123', '0102')");
    // The stock type picks the table: "Grade Comum" with 0102 gives 0000 although the product has
    // that grade line, because a common grade is looked up in GRADE. An empty code gives 0000 as
    // well.
    const struct {
        QString tipo, grade, esperada;
    } casos[] = {
        {u"Grade Comum"_s, u"0007"_s, u"0007"_s},        {u"Grade Especial"_s, u"0007"_s, u"0007"_s},
        {u"Grade Composta"_s, u"0102"_s, u"0102"_s}, {u"Grade Composta"_s, u"0103"_s, u"0000"_s},
        {u"Grade Comum"_s, u"0102"_s, u"0000"_s},      {u"Comum"_s, QString(), u"0000"_s},
    };
    for (const auto& c : casos) {
        TSelecaoDocumentoOrigemBO::TConfiguracao cfg;
        cfg.PorDocumento = true;
        TSelecaoDocumentoOrigemBO bo(TConexao::getInstancia()->GetConexao(), cfg);
        TLinhaOrigemDevolucao l = linha(u"00000010"_s, 2, 10);
        l.TipoEstoque = c.tipo;
        l.CodGrade = c.grade;
        bo.IncluiSelecionado(l, 1, false);
        ASSERT_EQ(bo.Selecionados().size(), 1);
        EXPECT_EQ(bo.Selecionados()[0].CodGrade, c.esperada) << c.tipo.toStdString() << ' ' << c.grade.toStdString();
    }
    // By item the invoice item's grade is kept.
    TSelecaoDocumentoOrigemBO::TConfiguracao cfg;
    // The configured 0009 is in neither table and still wins over the row's 0102, which could be
    // found in PRODGRADE.
    cfg.CodGrade = u"0009"_s;
    TSelecaoDocumentoOrigemBO item(TConexao::getInstancia()->GetConexao(), cfg);
    TLinhaOrigemDevolucao l = linha(u"00000010"_s, 2, 10);
    l.TipoEstoque = u"Grade Composta"_s;
    l.CodGrade = u"0102"_s;
    item.IncluiSelecionado(l, 1, false);
    EXPECT_EQ(item.Selecionados()[0].CodGrade, u"0009"_s);
}

}  // namespace

}  // namespace teste_invoicing_entrydialogs_selection_selecao_documento_origem_bo_test
