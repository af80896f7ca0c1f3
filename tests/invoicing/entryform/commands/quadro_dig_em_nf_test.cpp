#include "invoicing/entryform/commands/quadro_dig_em_nf.h"

#include "core/sessao/valores_login.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/motor_teste.h"
#include "support/conexao_parametros.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_entryform_commands_quadro_dig_em_nf_test {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

const QStringList kBotoesCab{"BtIncCab", "BtAltCab", "BtExcCab", "BtConsCab", "BtPesqCab",
                             "BtImp",    "BtFatCab", "BtOkCab",  "btPedVend"};

class QuadroDigEmNf : public MotorDigEmNfTeste {
protected:
    void SetUp() override
    {
        MotorDigEmNfTeste::SetUp();
        motor->Quadro().DefinirNivelAcesso(QStringLiteral("3"));
        auto viz = quadro().Vizinhos();
        viz.PCamposLimpaCab = [this] { chamadas << "PCamposLimpaCab"; };
        viz.PMostraDadosCab = [this] { chamadas << "PMostraDadosCab"; };
        viz.PExcluiCab = [this](bool Silencioso) { chamadas << (Silencioso ? "PExcluiCab(true)" : "PExcluiCab(false)"); };
        viz.FMudaDeOpcao = [this] {
            chamadas << "FMudaDeOpcao";
            return true;
        };
        viz.PExecutaOpcaoItem = [this] { chamadas << "PExecutaOpcaoItem:" + motor->Quadro().OpcaoItem(); };
        viz.VoltaConsItem = [this] { chamadas << "VoltaConsItem"; };
        viz.PImprimePedido = [this] { chamadas << "PImprimePedido"; };
        quadro().DefinirVizinhos(std::move(viz));
    }
    TQuadroDigEmNf& quadro() { return motor->Quadro(); }
    QStringList habilitados(const QStringList& Controles) const
    {
        QStringList r;
        for (const QString& c : Controles)
            if (visao.Habilitado(c))
                r << c;
        return r;
    }
    // An order of the branch shown in the header, of the operation given.
    void pedidoMostrado(const QString& Faturado)
    {
        TPedidoc p;
        p.SetCodempresa(QStringLiteral("01"));
        p.SetTipopedido(QStringLiteral("51"));
        p.SetCodpedido(QStringLiteral("00000007"));
        p.SetFaturado(Faturado);
        motor->PedidoC() = p;
        motor->Quadro().DefinirPedidoSelecionado(true);
        visao.DefinirTexto(QStringLiteral("CodPedido"), QStringLiteral("00000007"));
    }

    // the DAV words of the leave check read the program's parameters
    ConexaoDosParametros parametros;
    QStringList chamadas;
    // The shown order came from DAV 00000031 (of type "54", so no pre-sale),
    // or from no DAV at all.
    void deDav(bool Sim)
    {
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                                      "TIPODAV) VALUES ('01', '54', '00000031', '000001', 'D') MATCHING "
                                      "(CODEMPRESA, TIPOPEDIDO, CODPEDIDO)"));
        if (!motor->PedidoC())
            return;
        motor->PedidoC()->SetCodEmpresaImportado(Sim ? QStringLiteral("01") : QString());
        motor->PedidoC()->SetTipopedidoimportado(Sim ? QStringLiteral("54") : QString());
        motor->PedidoC()->SetCodpedidoimportado(Sim ? QStringLiteral("00000031") : QString());
    }
};

// The header buttons an access level allows, with and without a header mode.
TEST_F(QuadroDigEmNf, BotoesDoCabecalhoPorNivelDeAcesso)
{
    struct Caso {
        const char* nivel;
        const char* modo;
        QStringList ligados;
        const char* foco;
    };
    const QList<Caso> casos{
        {"1", "", {"BtConsCab", "BtPesqCab", "BtImp", "btPedVend"}, "BtConsCab"},
        {"1", "C", {"BtImp", "btPedVend"}, "BtImp"},
        {"2", "", {"BtIncCab", "BtAltCab", "BtConsCab", "BtPesqCab", "BtImp", "btPedVend"}, "BtIncCab"},
        {"3", "", {"BtIncCab", "BtAltCab", "BtExcCab", "BtConsCab", "BtPesqCab", "BtImp", "btPedVend"}, "BtIncCab"},
        {"3", "C", {"BtIncCab", "BtAltCab", "BtExcCab", "BtImp", "BtFatCab", "btPedVend"}, "BtIncCab"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.nivel) + "/" + c.modo);
        motor->Quadro().DefinirNivelAcesso(QString::fromLatin1(c.nivel));
        motor->Quadro().DefinirOpcaoCab(QString::fromLatin1(c.modo));
        quadro().HabilitaOpcaoCab();
        EXPECT_EQ(habilitados(kBotoesCab), c.ligados);
        EXPECT_EQ(visao.Habilitado("BtCancelCab"), motor->Quadro().OpcaoCab() == "C");
        EXPECT_EQ(visao.Focado(), QString::fromLatin1(c.foco));
        EXPECT_EQ(visao.Painel(0), QStringLiteral("Cabeçalho"));
    }
}

// Each mode button prepares the header: inclusion clears and enables it,
// consultation waits for an order number, deletion of a shown order runs
// at once, passing on whether to ask.
TEST_F(QuadroDigEmNf, ModosDoCabecalho)
{
    ValoresLogin().DataMovimento = QStringLiteral("10/03/2026");
    auto vizinhos = quadro().Vizinhos();
    vizinhos.PHabilitaCamposCab = [this](bool Prazo) { chamadas << (Prazo ? "Habilita(true)" : "Habilita(false)"); };
    quadro().DefinirVizinhos(std::move(vizinhos));
    visao.Mostrar("CBReceberImpOrc", true);
    motor->Quadro().DefinirEmItens(true);
    quadro().BtIncCabClick();
    EXPECT_EQ(motor->Quadro().OpcaoCab(), "I");
    EXPECT_EQ(motor->Quadro().OpcaoAnterior(), "I");
    EXPECT_FALSE(motor->Quadro().EmItens());
    EXPECT_EQ(visao.Painel(1), QStringLiteral("Inclusão"));
    EXPECT_EQ(habilitados(kBotoesCab), QStringList{"BtOkCab"});
    EXPECT_TRUE(visao.Habilitado("BtCancelCab"));
    EXPECT_FALSE(visao.Visivel("CBReceberImpOrc"));
    EXPECT_EQ(visao.Texto("DataPedido"), "10/03/2026");
    EXPECT_EQ(visao.Focado(), "CodOper");
    EXPECT_FALSE(motor->PedidoC().has_value());
    // the items were active without an order number: no way back to the header was needed
    EXPECT_THAT(chamadas, ElementsAre("Habilita(true)", "PCamposLimpaCab"));

    chamadas.clear();
    quadro().BtConsCabClick();
    EXPECT_EQ(motor->Quadro().OpcaoCab(), "C");
    EXPECT_EQ(visao.Painel(1), QStringLiteral("Consulta"));
    EXPECT_TRUE(visao.Habilitado("CodPedido"));
    EXPECT_EQ(visao.Focado(), "CodPedido");

    pedidoMostrado("N");
    chamadas.clear();
    quadro().BtExcCabClick();
    EXPECT_EQ(visao.Painel(1), QStringLiteral("Exclusão"));
    EXPECT_THAT(chamadas, ElementsAre("PExcluiCab(false)"));
    ValoresLogin() = TValoresLogin();
}

// A billed order is neither altered nor deleted.
TEST_F(QuadroDigEmNf, PedidoFaturadoNaoSeAlteraNemSeExclui)
{
    pedidoMostrado("S");
    quadro().BtAltCabClick();
    quadro().BtExcCabClick();
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("O pedido \"00000007\" está faturado. Não poderá ser alterado.",
                            "O pedido \"00000007\" está faturado. Não poderá ser excluído."));
    EXPECT_TRUE(motor->Quadro().OpcaoCab().isEmpty());
    EXPECT_THAT(chamadas, IsEmpty());
}

// An order whose stored row is billed and that has an invoice refuses the
// action with the invoice's number.
TEST_F(QuadroDigEmNf, NotaVinculadaAoPedidoRecusa)
{
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, FATURADO) VALUES ('01', '51', '00000007', 'S')");
    pedidoMostrado("N");
    EXPECT_FALSE(quadro().FNotaVinculadaPedido("excluir"));  // billed, but no invoice yet
    banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO) "
                   "VALUES ('01', '00000123', '1', '51', '00000007')");
    quadro().BtExcCabClick();
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Não se pode excluir, pois Nota Fiscal 00000123, já está vinculada ao pedido."));
    EXPECT_TRUE(motor->Quadro().OpcaoCab().isEmpty());
    EXPECT_THAT(chamadas, IsEmpty());
}

// The listing of a complement document is refused and the header's
// cancel is clicked; any other document is printed.
TEST_F(QuadroDigEmNf, ListagemDeComplementoRecusada)
{
    pedidoMostrado("N");
    motor->Cabecalho().DefinirTpOperacaoAtual(QStringLiteral("C"));
    quadro().BtImpClick();
    EXPECT_EQ(motor->Quadro().OpcaoCab(), "L");
    EXPECT_EQ(visao.Painel(1), QStringLiteral("Listagem"));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Não há itens para serem impressos, pois é uma Nota de Complemento."));
    EXPECT_THAT(visao.cliques, ElementsAre("BtCancelCab"));
    EXPECT_THAT(chamadas, IsEmpty());

    motor->Cabecalho().DefinirTpOperacaoAtual(QStringLiteral("2"));
    quadro().BtImpClick();
    EXPECT_THAT(chamadas, ElementsAre("PImprimePedido"));
}

// Leaving an unbilled DIFAL complement asks; No keeps the document, Yes
// deletes it without a second question and lets the clerk go on.
TEST_F(QuadroDigEmNf, SaidaDeComplementoDifalPergunta)
{
    pedidoMostrado("N");
    TCdoperc difal;
    difal.SetCodoper(QStringLiteral("600"));
    difal.SetNotacomplementodifal(true);
    motor->CdOperc() = difal;
    motor->Quadro().DefinirOpcaoCab(QStringLiteral("C"));
    dialogos.responder(false);
    quadro().BtConsCabClick();
    EXPECT_THAT(chamadas, IsEmpty());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Este pedido é de complemento de DIFAL, portanto deverá ser transmitido, caso contrário o "
                            "mesmo será excluído.\rDeseja excluir o pedido?"));

    dialogos.responder(true);
    EXPECT_TRUE(quadro().FValidaSaidaComplementoDifal());
    EXPECT_THAT(chamadas, ElementsAre("PExcluiCab(true)"));
}

// An unbilled order imported from a DAV with no client typed is deleted
// without a question, and this key press stays on it.
TEST_F(QuadroDigEmNf, SaidaDePedidoImportadoDeDav)
{
    pedidoMostrado("N");
    deDav(true);
    EXPECT_FALSE(quadro().FValidaSaidaPedidoImportado());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_THAT(chamadas, ElementsAre("PExcluiCab(true)"));

    chamadas.clear();
    visao.DefinirTexto("CodCliente", "000001");
    dialogos.responder(false);
    EXPECT_FALSE(quadro().FValidaSaidaPedidoImportado());
    EXPECT_THAT(chamadas, IsEmpty());
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().first().endsWith("importado, devendo portanto, ser faturado.\nDeseja cancelar a importação?"));
}

// The F-keys act through the enabled buttons of the active section: F2 in
// the items adds an item, never a header; nothing acts from the header grid
// except the item search.
TEST_F(QuadroDigEmNf, TeclasDeFuncaoPelosBotoesDaSecao)
{
    motor->Quadro().DefinirEmItens(true);
    EXPECT_TRUE(quadro().TeclaFuncao(113));
    EXPECT_FALSE(quadro().TeclaFuncao(116));  // F5: header consultation only
    visao.Habilitar("BtAltItem", false);
    EXPECT_FALSE(quadro().TeclaFuncao(114));
    visao.Focar("GridPedidoC");
    EXPECT_FALSE(quadro().TeclaFuncao(115));
    EXPECT_TRUE(quadro().TeclaFuncao(119));
    EXPECT_THAT(visao.cliques, ElementsAre("BtIncItem", "BtPesqItem"));
    // F10: the free description, only while an item is typed
    int descricoes = 0;
    auto vizinhos = quadro().Vizinhos();
    vizinhos.PMostraDescricaoLivre = [&descricoes] { ++descricoes; };
    quadro().DefinirVizinhos(std::move(vizinhos));
    visao.Focar("CodProd");
    EXPECT_FALSE(quadro().TeclaFuncao(121));
    motor->Quadro().DefinirOpcaoItem(QStringLiteral("A"));
    EXPECT_TRUE(quadro().TeclaFuncao(121));
    EXPECT_EQ(descricoes, 1);
    // Up on the quantity opens it for a loose code only
    visao.Focar("Quantidade");
    visao.DefinirTexto("CodProd", "000123");
    EXPECT_FALSE(quadro().TeclaAcima());
    visao.DefinirTexto("CodProd", "S12");
    EXPECT_TRUE(quadro().TeclaAcima());
    EXPECT_EQ(descricoes, 2);
    motor->Quadro().DefinirOpcaoItem({});
    visao.DefinirTexto("CodProd", QString());

    visao.cliques.clear();
    motor->Quadro().DefinirEmItens(false);
    visao.Focar("CodOper");
    EXPECT_TRUE(quadro().TeclaFuncao(113));
    EXPECT_TRUE(quadro().TeclaFuncao(116));
    motor->Quadro().DefinirPesquisandoPedido(true);
    EXPECT_FALSE(quadro().TeclaFuncao(120));
    EXPECT_THAT(visao.cliques, ElementsAre("BtIncCab", "BtConsCab"));
}

// Esc: with no mode it closes the window; in a header mode it asks and Yes
// cancels; in the items with nothing typed it returns to the header.
TEST_F(QuadroDigEmNf, CadeiaDoEsc)
{
    EXPECT_EQ(quadro().TeclaEsc(), TQuadroDigEmNf::TResultadoEsc::FecharJanela);

    motor->Quadro().DefinirOpcaoCab(QStringLiteral("I"));
    visao.DefinirPainel(1, "Inclusão");
    dialogos.responder(false).responder(true);
    EXPECT_EQ(quadro().TeclaEsc(), TQuadroDigEmNf::TResultadoEsc::Nada);
    EXPECT_THAT(visao.cliques, IsEmpty());
    EXPECT_EQ(quadro().TeclaEsc(), TQuadroDigEmNf::TResultadoEsc::Nada);
    EXPECT_THAT(visao.cliques, ElementsAre("BtCancelCab"));
    EXPECT_THAT(dialogos.textos(), ElementsAre("Deseja sair da nota atual?", "Deseja sair da nota atual?"));
    EXPECT_TRUE(visao.Painel(1).isEmpty());

    motor->Quadro().DefinirEmItens(true);
    motor->Quadro().DefinirOpcaoCab(QStringLiteral("C"));
    EXPECT_EQ(quadro().TeclaEsc(), TQuadroDigEmNf::TResultadoEsc::Nada);
    EXPECT_THAT(chamadas, ElementsAre("FMudaDeOpcao"));

    // an item being typed: with Cancel off the clerk is asked to go back
    // to the header; with Cancel on the item is abandoned
    motor->Quadro().DefinirOpcaoItem(QStringLiteral("I"));
    visao.Habilitar("BtCancelItem", false);
    dialogos.responder(true);
    quadro().TeclaEsc();
    EXPECT_EQ(dialogos.textos().last(), "Deseja voltar ao cabeçalho da nota?");
    EXPECT_EQ(visao.cliques.last(), "BtUp");
    visao.Habilitar("BtCancelItem", true);
    quadro().TeclaEsc();
    EXPECT_TRUE(motor->Quadro().OpcaoItem().isEmpty());
    EXPECT_TRUE(visao.Habilitado("BtCancelItem"));
    EXPECT_EQ(visao.Focado(), "BtCancelItem");
    EXPECT_FALSE(visao.Visivel("DescLivre"));

    // the header grid shown after a search: Esc leaves it with no mode
    motor->Quadro().DefinirEmItens(false);
    visao.Focar("GridPedidoC");
    EXPECT_EQ(quadro().TeclaEsc(), TQuadroDigEmNf::TResultadoEsc::Nada);
    EXPECT_FALSE(visao.Visivel("GridPedidoC"));
    EXPECT_TRUE(motor->Quadro().OpcaoCab().isEmpty());
}

// The item commands an access level allows; OK, Cancel and the serial and
// lot buttons wait for a command.
TEST_F(QuadroDigEmNf, ComandosDeItemPorNivelDeAcesso)
{
    const QStringList comandos{"BtIncItem", "BtAltItem", "BtExcItem", "BtPesqItem", "BtOkItem", "BtCancelItem",
                               "BtSerie", "btLote"};
    struct Caso {
        const char* nivel;
        QStringList ligados;
        const char* foco;
    };
    const QList<Caso> casos{
        {"3", {"BtIncItem", "BtAltItem", "BtExcItem", "BtPesqItem"}, "BtIncItem"},
        {"2", {"BtIncItem", "BtAltItem", "BtPesqItem"}, "BtIncItem"},
        {"1", {"BtPesqItem"}, "BtPesqItem"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nivel);
        motor->Quadro().DefinirNivelAcesso(QString::fromLatin1(c.nivel));
        motor->Quadro().DefinirOpcaoItem(QStringLiteral("A"));
        quadro().HabilitaOpcaoItem(true);
        EXPECT_TRUE(motor->Quadro().OpcaoItem().isEmpty());
        EXPECT_EQ(habilitados(comandos), c.ligados);
        EXPECT_EQ(visao.Focado(), QString::fromLatin1(c.foco));
        EXPECT_EQ(visao.Painel(0), "Itens");
    }
}

// The previous item of the first is the last, the next of the last the
// first; neither moves during an item command.
TEST_F(QuadroDigEmNf, NavegacaoEntreItensDaVolta)
{
    for (int id : {1, 2, 3}) {
        TPedidoi i;
        i.SetId_Item(id);
        motor->PedidoI() << i;
    }
    motor->Itens().DefinirPosicaoItem(0); // the first item is shown
    quadro().PItemAnterior();
    EXPECT_EQ(motor->Itens().IdItemAtual(), 3);
    quadro().PProximoItem();
    EXPECT_EQ(motor->Itens().IdItemAtual(), 1);
    quadro().PProximoItem();
    EXPECT_EQ(motor->Itens().IdItemAtual(), 2);
    EXPECT_TRUE(motor->Quadro().ItemSelecionado());
    EXPECT_EQ(chamadas.count("VoltaConsItem"), 3);

    motor->Quadro().DefinirOpcaoItem(QStringLiteral("I"));
    quadro().PProximoItem();
    EXPECT_EQ(motor->Itens().IdItemAtual(), 2);
}

// Starting an item inclusion: the item mode "I" goes to the item room;
// a billed order refuses.
TEST_F(QuadroDigEmNf, InclusaoDeItem)
{
    pedidoMostrado("N");
    quadro().BtIncItemClick();
    EXPECT_THAT(chamadas, ElementsAre("PExecutaOpcaoItem:I"));
    EXPECT_FALSE(visao.Habilitado("BtLeftItem"));

    chamadas.clear();
    motor->Quadro().DefinirOpcaoItem({});
    motor->PedidoC()->SetFaturado("S");
    quadro().BtIncItemClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre("Não é permitida a alteração dos itens de um pedido faturado."));
    EXPECT_THAT(chamadas, IsEmpty());
}

// An order that billed an in-transit stock transfer takes no new item and
// loses none; altering one keeps its product and quantity.
TEST_F(QuadroDigEmNf, ItensDePedidoDeTransferenciaEmTransito)
{
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODTRANSFESTOQUE) "
                   "VALUES ('01', '51', '00000007', '000001', 'TR0001')");
    pedidoMostrado("N");
    motor->PedidoI() << TPedidoi();
    quadro().BtIncItemClick();
    quadro().BtExcItemClick();
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Não é permitida a inclusão de itens de um pedido importado de Estoque em Trânsito.",
                            "Não é permitida a exclusão dos itens de um pedido importado."));
    EXPECT_THAT(chamadas, IsEmpty());

    dialogos.limpar();
    quadro().BtAltItemClick();
    EXPECT_THAT(chamadas, ElementsAre("PExecutaOpcaoItem:A"));
    EXPECT_FALSE(visao.Habilitado("CodProd"));
    EXPECT_FALSE(visao.Habilitado("Quantidade"));
}

// With serial control, an item with serials of an imported sale cannot be
// deleted: the message names where the sale came from.
TEST_F(QuadroDigEmNf, ExclusaoDeItemComSerieImportado)
{
    banco.executar("DELETE FROM PARAFAT");
    banco.executar("INSERT INTO PARAFAT (CONTROLESERIE) VALUES ('S')");
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, CONTROLESERIE) VALUES ('000010', 'A', 'P', 'S')");
    bool sat = false;
    auto viz = quadro().Vizinhos();
    viz.FImportadoDeCupomSat = [&sat] { return sat; };
    quadro().DefinirVizinhos(std::move(viz));
    pedidoMostrado("N");
    motor->PedidoI() << TPedidoi();
    visao.DefinirTexto(QStringLiteral("CodProd"), QStringLiteral("000010"));
    struct Caso {
        const char* tipoImportado;
        bool sat;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"55", false, "Não é permitida a alteração/exclusão de itens com série que utilizou importação do pdv."},
        {"56", false, "Não é permitida a alteração/exclusão de itens com série que utilizou importação do ECF."},
        {"", true, "Não é permitida a alteração/exclusão de itens com série importados do SAT."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        dialogos.limpar();
        sat = c.sat;
        motor->PedidoC()->SetTipopedidoimportado(QLatin1String(c.tipoImportado));
        motor->PedidoC()->SetCodpedidoimportado(*c.tipoImportado ? QStringLiteral("00000031") : QString());
        quadro().BtExcItemClick();
        EXPECT_THAT(dialogos.textos(), ElementsAre(c.mensagem));
        EXPECT_THAT(chamadas, IsEmpty());
    }

    // A product without serials of a SAT import falls to the SAT refusal.
    banco.executar("UPDATE PRODUTO SET CONTROLESERIE = 'N'");
    dialogos.limpar();
    quadro().BtExcItemClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre("Não é permitida a exclusão de itens importados do SAT."));
}

// Altering items: none to alter is told; a document imported from a DAV
// only warns that its tax data alone may change and the command goes on;
// a pre-sale PARANF lets be altered keeps its include and delete commands.
TEST_F(QuadroDigEmNf, AlteracaoDeItemDeDocumentoImportado)
{
    pedidoMostrado("N");
    quadro().BtAltItemClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre("Não existem itens cadastrados para este pedido."));
    EXPECT_THAT(chamadas, IsEmpty());

    dialogos.limpar();
    motor->PedidoI() << TPedidoi();
    deDav(true);
    quadro().BtAltItemClick();
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Esse pedido é oriundo de uma importação, somente dados tributários poderão ser alterados."));
    EXPECT_THAT(chamadas, ElementsAre("PExecutaOpcaoItem:A"));
    quadro().HabilitaOpcaoItem(false);
    EXPECT_FALSE(visao.Habilitado("BtIncItem"));
    EXPECT_FALSE(visao.Habilitado("BtExcItem"));

    deDav(false);
    banco.executar("INSERT INTO PARANF (PERMITEALTERARPDVIMPORTADO) VALUES ('S')");
    motor->PedidoC()->SetTipopedidoimportado("55");
    motor->PedidoC()->SetCodpedidoimportado("00000031");
    quadro().HabilitaOpcaoItem(false);
    EXPECT_TRUE(visao.Habilitado("BtIncItem"));
    EXPECT_TRUE(visao.Habilitado("BtExcItem"));
}

// The next order after the last one: the header is cleared, the clerk told
// and the header's cancel clicked; a found order is shown in consultation.
TEST_F(QuadroDigEmNf, NavegacaoEntrePedidos)
{
    QString achado;
    auto vizinhos = quadro().Vizinhos();
    vizinhos.FProximoPedido = [&achado](const QString& Empresa, const QString& Tipo, const QString& Atual) {
        EXPECT_EQ(Empresa, "01");
        EXPECT_EQ(Tipo, "51");
        EXPECT_EQ(Atual, "00000001");
        return achado;
    };
    quadro().DefinirVizinhos(std::move(vizinhos));
    visao.DefinirTexto("CodPedido", "00000001");
    quadro().BtRightCabClick();
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Não existem pedidos cadastrados ou este é o último pedido do período selecionado."));
    EXPECT_THAT(visao.cliques, ElementsAre("BtCancelCab"));
    EXPECT_THAT(chamadas, ElementsAre("PCamposLimpaCab"));

    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO) VALUES ('01', '51', '00000002')");
    achado = QStringLiteral("00000002");
    chamadas.clear();
    quadro().BtRightCabClick();
    ASSERT_TRUE(motor->PedidoC().has_value());
    EXPECT_EQ(motor->PedidoC()->GetCodpedido(), "00000002");
    EXPECT_TRUE(motor->Quadro().PedidoSelecionado());
    EXPECT_EQ(motor->Quadro().OpcaoCab(), "C");
    EXPECT_EQ(visao.Painel(1), "Consulta");
    EXPECT_THAT(chamadas, ElementsAre("PMostraDadosCab"));

    // while typing a header the buttons do not move
    motor->Quadro().DefinirOpcaoCab(QStringLiteral("I"));
    chamadas.clear();
    quadro().BtRightCabClick();
    EXPECT_THAT(chamadas, IsEmpty());
}

// An order of the header grid in use elsewhere is not taken: the header
// stays empty with no mode.
TEST_F(QuadroDigEmNf, PedidoDaGradeEmUsoNaoEhMostrado)
{
    pedidoMostrado("S");
    motor->Quadro().DefinirOpcaoCab(QStringLiteral("C"));
    auto vizinhos = quadro().Vizinhos();
    vizinhos.FVerificaPedidoEmUso = [] { return false; };
    quadro().DefinirVizinhos(std::move(vizinhos));
    quadro().GridPedidoCDblClick();
    EXPECT_FALSE(visao.Visivel("GridPedidoC"));
    EXPECT_TRUE(motor->Quadro().OpcaoCab().isEmpty());
    EXPECT_TRUE(quadro().PedidoEscolhidoNaGrade());
    EXPECT_THAT(chamadas, ElementsAre("PCamposLimpaCab"));

    vizinhos = quadro().Vizinhos();
    vizinhos.FVerificaPedidoEmUso = [] { return true; };
    quadro().DefinirVizinhos(std::move(vizinhos));
    chamadas.clear();
    quadro().GridPedidoCDblClick();
    EXPECT_EQ(motor->Quadro().OpcaoCab(), "C");
    EXPECT_THAT(chamadas, ElementsAre("PMostraDadosCab"));
}

// The order search: a choice fills the header grid, focused, and Enter on
// it shows the order in consultation; a search ended without a choice
// leaves no mode.
TEST_F(QuadroDigEmNf, PesquisaDePedidos)
{
    struct Pesquisa : IDialogosDigEmNf {
        QString escolhido;
        bool PesquisaPedidos(QString& CodEmpresa, QString& CodPedido) override
        {
            CodEmpresa = QStringLiteral("01");
            CodPedido = escolhido;
            return !escolhido.isEmpty();
        }
    } pesquisa;
    Registro<IDialogosDigEmNf>::Substituicao registrada(&pesquisa);

    quadro().BtPesqCabClick();
    EXPECT_TRUE(motor->Quadro().OpcaoCab().isEmpty());
    EXPECT_FALSE(motor->Quadro().PedidoSelecionado());
    EXPECT_FALSE(motor->Quadro().PesquisandoPedido());

    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO) VALUES ('01', '51', '00000009')");
    pesquisa.escolhido = QStringLiteral("00000009");
    visao.Mostrar("GridPedidoC", false);
    quadro().BtPesqCabClick();
    EXPECT_EQ(motor->Quadro().OpcaoCab(), "C");
    EXPECT_EQ(motor->Quadro().OpcaoAnterior(), "C");
    EXPECT_TRUE(motor->Quadro().PedidoSelecionado());
    ASSERT_TRUE(motor->PedidoC().has_value());
    EXPECT_EQ(motor->PedidoC()->GetCodpedido(), "00000009");
    EXPECT_TRUE(visao.Visivel("GridPedidoC"));
    EXPECT_EQ(visao.Focado(), "GridPedidoC");

    quadro().GridPedidoCEnter();
    EXPECT_FALSE(visao.Visivel("GridPedidoC"));
    EXPECT_EQ(visao.Painel(1), "Consulta");
    EXPECT_THAT(chamadas, ElementsAre("PMostraDadosCab"));
}

// The alteration and deletion buttons of the active section follow the
// level; an order from a fiscal coupon takes no new or deleted item.
TEST_F(QuadroDigEmNf, PermissaoDaSecaoAtiva)
{
    motor->Quadro().DefinirNivelAcesso(QStringLiteral("2"));
    quadro().PTestaPermissao();
    EXPECT_TRUE(visao.Habilitado("BtAltCab"));
    EXPECT_FALSE(visao.Habilitado("BtExcCab"));
    motor->Quadro().DefinirEmItens(true);
    quadro().PTestaPermissao();
    EXPECT_TRUE(visao.Habilitado("BtAltItem"));
    EXPECT_TRUE(visao.Habilitado("BtExcItem"));

    pedidoMostrado("N");
    motor->PedidoC()->SetTipopedidoimportado("56");
    motor->PedidoC()->SetCodpedidoimportado("00000044");
    quadro().PTestaPermissao();
    EXPECT_FALSE(visao.Habilitado("BtIncItem"));
    EXPECT_FALSE(visao.Habilitado("BtExcItem"));
    EXPECT_TRUE(visao.Habilitado("BtAltItem"));
}

// Delete on the item grid deletes the row only while the header is being
// typed and never at level "2"; a kit row goes with its whole kit.
TEST_F(QuadroDigEmNf, ExclusaoPelaGradeDeItens)
{
    auto vizinhos = quadro().Vizinhos();
    vizinhos.FExcluiItem = [this] {
        chamadas << "FExcluiItem:" + QString::number(motor->Itens().IdItemAtual());
        motor->PedidoI().removeAt(motor->Itens().PosicaoItem());
        return true;
    };
    vizinhos.FExcluiKit = [this](bool ComLog) {
        chamadas << (ComLog ? "FExcluiKit(true)" : "FExcluiKit(false)");
        return true;
    };
    quadro().DefinirVizinhos(std::move(vizinhos));
    TPedidoi solto, kit;
    solto.SetId_Item(4);
    kit.SetId_Item(5);
    kit.SetIdSeqKit(1);
    motor->PedidoI() << solto << kit;
    motor->Itens().DefinirPosicaoItem(0);

    motor->Quadro().DefinirOpcaoCab(QStringLiteral("C"));
    quadro().GridPedidoIKeyDown(46);
    motor->Quadro().DefinirOpcaoCab(QStringLiteral("A"));
    motor->Quadro().DefinirNivelAcesso(QStringLiteral("2"));
    quadro().GridPedidoIKeyDown(46);
    EXPECT_THAT(chamadas, IsEmpty());

    motor->Quadro().DefinirNivelAcesso(QStringLiteral("3"));
    quadro().GridPedidoIKeyDown(46);
    EXPECT_THAT(chamadas, ElementsAre("FExcluiItem:4"));
    EXPECT_EQ(visao.Focado(), "GridPedidoI");
    quadro().GridPedidoIKeyDown(46);
    EXPECT_THAT(chamadas, ElementsAre("FExcluiItem:4", "FExcluiKit(false)"));
}

TEST(QuadroDigEmNfGrupos, ListaDeGruposDeTresCaracteres)
{
    EXPECT_TRUE(TQuadroDigEmNf::FExisteGrupo("001,002,003", "002"));
    EXPECT_FALSE(TQuadroDigEmNf::FExisteGrupo("001,002", "00"));
    EXPECT_TRUE(TQuadroDigEmNf::FExisteGrupo("*.*", "XYZ"));
    EXPECT_FALSE(TQuadroDigEmNf::FExisteGrupo("   ", "001"));
}

}  // namespace

namespace {

// The measures window answers with the values it is given plus these.
class MedidasInformadas : public IDialogosDigEmNf {
public:
    bool Medidas(const QString& Unidade, double& Pecas, double& Comprimento, double& Largura,
                 double& Espessura) override
    {
        unidades << Unidade;
        oferecidas << Pecas;
        if (!aceitar)
            return false;
        Pecas = pecas;
        Comprimento = 2;
        Largura = 1.5;
        Espessura = 1;
        return true;
    }
    bool aceitar = true;
    double pecas = 3;
    QList<double> oferecidas;
    QStringList unidades;
};

}  // namespace

// F11 on an item sold by the square metre: the quantity becomes the
// product of the measures, kept per product and grade and offered again;
// cancelled or zero measures keep the quantity typed.
TEST_F(QuadroDigEmNf, MedidasDoItemPorF11)
{
    MedidasInformadas janela;
    Registro<IDialogosDigEmNf>::Substituicao registro{&janela};
    banco.executar("UPDATE PARANF SET EXIBETELADEMEDIDA = 'S'");
    motor->Quadro().DefinirOpcaoItem(QStringLiteral("I"));
    motor->Itens().DefinirIdItemAtual(7);
    visao.DefinirTexto("CodProd", "000010");
    visao.DefinirTexto("ComboGrade", "0001 - AZUL");
    visao.DefinirTexto("Unidade", "UN");
    visao.DefinirTexto("Quantidade", "1,000");
    EXPECT_FALSE(quadro().TeclaFuncao(122));  // not sold by area or volume

    visao.DefinirTexto("Unidade", "M2");
    EXPECT_TRUE(quadro().TeclaFuncao(122));
    EXPECT_EQ(visao.Texto("Quantidade"), "9,000");
    ASSERT_EQ(motor->MedidasItens().size(), 1);
    EXPECT_EQ(motor->MedidasItens().first().CodGrade, "0001");
    EXPECT_EQ(motor->MedidasItens().first().IdItem, 7);

    janela.pecas = 0;
    EXPECT_TRUE(quadro().TeclaFuncao(122));
    EXPECT_EQ(visao.Texto("Quantidade"), "9,000");
    janela.aceitar = false;
    EXPECT_TRUE(quadro().TeclaFuncao(122));
    EXPECT_THAT(janela.oferecidas, ElementsAre(0, 3, 0));
    EXPECT_THAT(janela.unidades, Each(QStringLiteral("M2")));
    EXPECT_EQ(motor->MedidasItens().size(), 1);

    banco.executar("UPDATE PARANF SET EXIBETELADEMEDIDA = 'N'");
    EXPECT_FALSE(quadro().TeclaFuncao(122));
}

}  // namespace teste_invoicing_entryform_commands_quadro_dig_em_nf_test
