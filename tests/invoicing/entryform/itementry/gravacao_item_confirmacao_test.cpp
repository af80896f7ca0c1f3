#include "invoicing/entryform/engine/desconto_grupo.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "gravacao_item_cenario.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/tributos/imposto.h"
#include "model/pedidos/itens/item.h"
#include "support/falha.h"
#include "params/faturamento/cdoperc.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/taxes/impostos_item_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/itementry/gravacao_item_dig_em_nf.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"

#include <QQueue>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_entryform_itementry_gravacao_item_confirmacao_test {

using ::testing::ElementsAre;

namespace {

// The release-password box: answers queued in order, nullopt = Cancel.
class SenhaRoteirizada : public IDialogosDigEmNf {
public:
    bool FInputSenha(const QString& Titulo, const QString& Rotulo, QString& Valor) override
    {
        pedidos << Titulo + QLatin1Char('|') + Rotulo;
        const std::optional<QString> r = respostas.isEmpty() ? std::nullopt : respostas.dequeue();
        if (!r)
            return false;
        Valor = *r;
        return true;
    }
    QQueue<std::optional<QString>> respostas;
    QStringList pedidos;
    Registro<IDialogosDigEmNf>::Substituicao registro{this};
};

class ConfirmacaoItem : public CenarioGravacaoItem {};

// A new item passes every check in the fixed order, is written as one
// PEDIDOI row of grade "0000" and the panel goes back to its commands.
TEST_F(ConfirmacaoItem, GravaItemNovoDepoisDeTodasAsVerificacoesEmOrdem)
{
    confirmar();

    EXPECT_THAT(dialogos.textos(), ElementsAre());
    EXPECT_THAT(chamadas, ElementsAre("CodProdExit2", "UnidadeExit2", "QuantidadeExit2", "PrecoNfExit2",
                                      "DescVlrExit2", "AliqIcmExit2", "BaseIcmExit2", "CFOPItensExit2", "CTExit2",
                                      "DescPercExit2", "FValidaCsosn", "FValidaFatorConversao", "PProximoItem",
                                      "PItemAnterior"));
    EXPECT_EQ(itensGravados(), 1);
    EXPECT_EQ(banco.valor("SELECT CODEMPRESA || '/' || CODGRADE || '/' || ID_ITEM || '/' || CODCLIENTE FROM PEDIDOI")
                  .toString(),
              QStringLiteral("01/0000/1/00000001"));
    EXPECT_DOUBLE_EQ(banco.valor("SELECT QUANTIDADE * PRECOUNIT FROM PEDIDOI").toDouble(), 20.0);
    EXPECT_DOUBLE_EQ(banco.valor("SELECT QTDEUNIDPADRAO FROM PEDIDOI").toDouble(), 2.0);
    EXPECT_DOUBLE_EQ(banco.valor("SELECT PRECOTABELA FROM PEDIDOI").toDouble(), 10.0);
    EXPECT_EQ(visao.Texto(QStringLiteral("ValorTotal")), QStringLiteral("20,00"));
    EXPECT_EQ(motor->Quadro().OpcaoItem(), QString());
    EXPECT_EQ(visao.foco, QStringLiteral("BtIncItem"));
    EXPECT_FALSE(visao.Visivel(QStringLiteral("Promocao")));
}

// A saved new item takes the panel's tax data into the document's sale.
TEST_F(ConfirmacaoItem, ItemNovoGravadoEntraNaVendaDoDocumento)
{
    motor->VendaNF().DefinirVendaAtual(std::make_shared<TVendaNF>());
    confirmar();
    ASSERT_EQ(itensGravados(), 1);
    ASSERT_EQ(motor->VendaNF().VendaAtual()->vItens->Count(), 1);
    TItem* item = motor->VendaNF().VendaAtual()->vItens->GetItem(0);
    EXPECT_EQ(item, motor->VendaNF().ItemAtual().get());
    EXPECT_EQ(item->GetIdItem(), 1);
    EXPECT_EQ(item->GetImpostos()->GetICMS()->GetBasePerc(), 20);
    EXPECT_EQ(item->GetVenda(), motor->VendaNF().VendaAtual().get());
}

// When the panel's tax data cannot be taken the clerk is told and nothing
// of the item is written.
TEST_F(ConfirmacaoItem, FalhaNosImpostosDoItemNaoGrava)
{
    motor->VendaNF().DefinirVendaAtual(std::make_shared<TVendaNF>());
    // The branch leaves the session after the checks, so the relief rule
    // of the item's tax data cannot be asked.
    auto operacoes = gravacao().Operacoes();
    operacoes.FValidaFatorConversao = [this](const QString&) {
        visao.Mostrar(QStringLiteral("chkIcmsDesonerado"), false);
        TSessao::destruirInstancia();
        return true;
    };
    gravacao().DefinirOperacoes(operacoes);
    confirmar();
    EXPECT_EQ(itensGravados(), 0);
    EXPECT_EQ(motor->VendaNF().VendaAtual()->vItens->Count(), 0);
    ASSERT_FALSE(dialogos.textos().isEmpty());
    EXPECT_TRUE(dialogos.textos().last().startsWith(QStringLiteral("Erro ao atualizar dados de impostos. \r")));
}

// A changed item goes back to the item list when the form asks so, else
// repeats the item command.
TEST_F(ConfirmacaoItem, AlteracaoVoltaParaListaOuRepeteComando)
{
    confirmar();
    for (bool volta : {true, false}) {
        chamadas.clear();
        motor->Quadro().DefinirOpcaoItem(QStringLiteral("A"));
        motor->GravacaoItem().DefinirRetornaListaItens(volta);
        painel({{"Quantidade", volta ? "3,00" : "4,00"}});
        confirmar();
        EXPECT_TRUE(chamadas.contains(volta ? QStringLiteral("VoltaConsItem") : QStringLiteral("PExecutaOpcaoItem")));
    }
    EXPECT_EQ(itensGravados(), 1);
    EXPECT_DOUBLE_EQ(banco.valor("SELECT QUANTIDADE FROM PEDIDOI").toDouble(), 4.0);
}

// The first check that refuses ends the confirmation: the ones after it do
// not run and nothing is written.
TEST_F(ConfirmacaoItem, PrimeiraVerificacaoRecusadaEncerraSemGravar)
{
    auto operacoes = gravacao().Operacoes();
    operacoes.QuantidadeExit2 = [this] {
        chamadas << QStringLiteral("QuantidadeExit2");
        return false;
    };
    gravacao().DefinirOperacoes(operacoes);
    confirmar();
    EXPECT_THAT(chamadas, ElementsAre("CodProdExit2", "UnidadeExit2", "QuantidadeExit2"));
    EXPECT_EQ(itensGravados(), 0);
    EXPECT_EQ(motor->Quadro().OpcaoItem(), QStringLiteral("I"));
}

// A price of 0 is refused by the unit-price check before the CST is looked at.
TEST_F(ConfirmacaoItem, PrecoZeroRecusadoAntesDoCST)
{
    painel({{"PrecoNf", "0,00"}});
    confirmar();
    EXPECT_THAT(dialogos.textos(), ElementsAre("Preço unitário não pode ser menor ou igual a zero!"));
    EXPECT_FALSE(chamadas.contains(QStringLiteral("CTExit2")));
    EXPECT_EQ(visao.foco, QStringLiteral("PrecoNf"));
    EXPECT_EQ(itensGravados(), 0);
}

// Price 10,00 less 1,00 against a standard price of 10,00 is a discount of
// 10,00%: above a maximum of 9,99 the release password is asked, at 10,00
// the item passes.
TEST_F(ConfirmacaoItem, DescontoMaximoDoProdutoPedeSenhaAcimaDoLiberado)
{
    const QString aviso = QStringLiteral("O preço digitado do produto menos o desconto do item não pode\r"
                                         "resultar em um desconto maior que o liberado no cadastro de produtos.");
    struct Caso {
        const char* maximo;
        bool pedeSenha;
    };
    for (const Caso& caso : {Caso{"9.99", true}, Caso{"10.00", false}}) {
        SCOPED_TRACE(caso.maximo);
        banco.executar("UPDATE PARACAD SET USARDESCMAXPROD = 'S', SENHALIB = 'LIB123'");
        banco.executar(QStringLiteral("UPDATE PRODUTO SET DESCONTOMAXIMO = %1").arg(QLatin1String(caso.maximo)));
        banco.executar("DELETE FROM PEDIDOI");
        TParametrosBO::destruirInstancia();
        dialogos.limpar();
        SenhaRoteirizada senha;
        senha.respostas.enqueue(std::nullopt);
        painel({{"DescVlr", "1,00"}});
        motor->Quadro().DefinirOpcaoItem(QStringLiteral("I"));

        confirmar();

        if (caso.pedeSenha) {
            EXPECT_THAT(dialogos.textos(), ElementsAre(aviso));
            EXPECT_THAT(senha.pedidos, ElementsAre("Informe a senha de liberação|Senha:"));
            EXPECT_EQ(visao.foco, QStringLiteral("PrecoNf"));
            EXPECT_EQ(itensGravados(), 0);
        } else {
            EXPECT_THAT(dialogos.textos(), ElementsAre());
            EXPECT_TRUE(senha.pedidos.isEmpty());
            senha.respostas.clear();
            EXPECT_EQ(itensGravados(), 1);
        }
    }
}

// A wrong release password is answered and the box comes back; the right
// one lets the item be saved.
TEST_F(ConfirmacaoItem, SenhaDeLiberacaoIncorretaPedeDeNovo)
{
    banco.executar("UPDATE PARACAD SET USARDESCMAXPROD = 'S', SENHALIB = 'LIB123'");
    banco.executar("UPDATE PRODUTO SET DESCONTOMAXIMO = 5");
    SenhaRoteirizada senha;
    senha.respostas << QStringLiteral("ERRADA") << QStringLiteral("LIB123");
    painel({{"DescVlr", "1,00"}});

    confirmar();

    EXPECT_EQ(senha.pedidos.size(), 2);
    EXPECT_EQ(dialogos.textos().value(1), QStringLiteral("Senha de liberação incorreta."));
    EXPECT_EQ(itensGravados(), 1);
}

// With manual ST to a customer that is not a final consumer, an FCP ST
// value counts once it is above a thousandth: 0,001 passes as empty,
// 0,0011 asks for the rate.
TEST_F(ConfirmacaoItem, ValorFcpStContaComoPreenchidoAcimaDeUmMilesimo)
{
    banco.executar("UPDATE CDOPERC SET SUBSTRIBMANUAL = 'S'");
    struct Caso {
        const char* campo;
        const char* valor;
        const char* mensagem;
        const char* foco;
    };
    const Caso casos[] = {
        {"edtValorFCPST", "0,001", nullptr, nullptr},
        {"edtValorFCPST", "0,0011", "Ao informar o valor de FCP ST, é necessário também informar a alíquota.",
         "edtaliqFCPST"},
        {"edtBaseFCPST", "100,00", "Ao informar os dados de FCP ST, é necessário também informar o valor de ICMS ST.",
         "VlrIcmsST"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.valor);
        banco.executar("DELETE FROM PEDIDOI");
        dialogos.limpar();
        motor->Quadro().DefinirOpcaoItem(QStringLiteral("I"));
        painel({{"edtValorFCPST", ""}, {"edtBaseFCPST", ""}});
        visao.textos[QString::fromUtf8(caso.campo)] = QString::fromUtf8(caso.valor);
        confirmar();
        if (caso.mensagem) {
            EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(caso.mensagem)));
            EXPECT_EQ(visao.foco, QString::fromUtf8(caso.foco));
            EXPECT_EQ(itensGravados(), 0);
        } else {
            EXPECT_THAT(dialogos.textos(), ElementsAre());
            EXPECT_EQ(itensGravados(), 1);
        }
    }
}

// An item with a subject the form does not handle yet is stopped at that
// check, before anything is written.
// The group limits: the item as the check sees it and its net price.
class GruposDoItem : public IDescontoGrupoDigEmNf {
public:
    TColProdutoSimplificado ValidaDescontoItens(const TColItens&, double) override { return {}; }
    bool ValidaDescontoItem(const TProdutoSimplificado& Produto, double PrecoLiquido) override
    {
        vistos << Produto.CodProd + QLatin1Char('|') + Produto.Grade + QLatin1Char('|') +
                      QString::number(Produto.Quantidade) + QLatin1Char('|') + QString::number(PrecoLiquido);
        return permitido;
    }
    bool permitido = false;
    QStringList vistos;
};

// An item beyond its group's limit: refused under rule 1; under another
// rule the clerk may go on, the password coming at the document's end.
TEST_F(ConfirmacaoItem, DescontoMaximoDoGrupoDoProduto)
{
    GruposDoItem grupos;
    Registro<IDescontoGrupoDigEmNf>::Substituicao registrado(&grupos);
    banco.executar("INSERT INTO PARAFAT (ULTRAPASSARDESCONTOMAXIMOGRUPO) SELECT 1 FROM RDB$DATABASE "
                   "WHERE NOT EXISTS (SELECT 1 FROM PARAFAT)");
    struct Caso {
        int regra;
        bool resposta;
        bool grava;
        const char* mensagem;
    };
    const Caso casos[] = {
        {1, true, false, "O limite máximo de desconto do grupo deste produto foi excedido!"},
        {2, false, false,
         "O limite máximo de desconto do grupo deste produto foi excedido.\rNa finalização do documento será "
         "solicitada a senha para liberação.\rDeseja prosseguir?"},
        {2, true, true,
         "O limite máximo de desconto do grupo deste produto foi excedido.\rNa finalização do documento será "
         "solicitada a senha para liberação.\rDeseja prosseguir?"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.regra);
        banco.executar(QStringLiteral("UPDATE PARAFAT SET ULTRAPASSARDESCONTOMAXIMOGRUPO = %1").arg(caso.regra));
        banco.executar("DELETE FROM PEDIDOI");
        TParametrosBO::destruirInstancia();
        dialogos.limpar();
        if (caso.regra != 1)
            dialogos.responder(caso.resposta);
        painel({{"DescVlr", "1,00"}});
        motor->Quadro().DefinirOpcaoItem(QStringLiteral("I"));
        confirmar();
        EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(caso.mensagem)));
        EXPECT_EQ(itensGravados(), caso.grava ? 1 : 0);
    }
    ASSERT_FALSE(grupos.vistos.isEmpty());
    EXPECT_THAT(grupos.vistos.first().toStdString(), ::testing::EndsWith("|2|9"));
}

TEST_F(ConfirmacaoItem, GradeDoItemVerificadaAntesDeGravar)
{
    banco.executar("UPDATE PRODUTO SET GRADE = 1");
    TParametrosBO::destruirInstancia();
    motor->Itens().DefinirProduto({});
    painel({{"ComboGrade", ""}});
    confirmar();
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Grade não pode ficar em branco.")));
    EXPECT_EQ(itensGravados(), 0);
}

// A sales return that names its order in the header takes its items as
// typed: no origin document is asked of the item.
TEST_F(ConfirmacaoItem, DevolucaoPeloCabecalhoGravaOItem)
{
    banco.executar("UPDATE CDOPERC SET TPOPERACAO = 'A', DEVVENDA = 'S'");
    confirmar();
    EXPECT_EQ(itensGravados(), 1);
}

// The ST and IPI fields are checked in the item's order: the first failing
// one speaks, focuses its field, and nothing is written.
TEST_F(ConfirmacaoItem, CamposDeSTEIPIConferidosAntesDeGravar)
{
    struct Caso {
        std::initializer_list<std::pair<const char*, const char*>> campos;
        const char* mensagem;
        const char* foco;
    };
    const Caso casos[] = {
        {{{"VlrIcmsST", "3,00"}},
         "Quando o valor do ICMS ST for informado a alíquota ICMS ST não pode ser zero.\rInforme o valor da alíquota.",
         "AliqIcmsST"},
        {{{"BaseST", "-1,00"}}, "Base ST não pode ser menor que zero.", "BaseST"},
        {{{"edtCstIpi", "77"}}, "Código de CST IPI não cadastrado.", "edtCstIpi"},
        {{{"AliqIpi", "5,00"}}, "CST do IPI não pode ficar em branco!", "edtCstIpi"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.mensagem);
        dialogos.limpar();
        painel({{"VlrIcmsST", ""}, {"BaseST", ""}, {"edtCstIpi", ""}, {"AliqIpi", ""}});
        painel(caso.campos);
        confirmar();
        EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(caso.mensagem)));
        EXPECT_EQ(visao.foco, QLatin1String(caso.foco));
        EXPECT_EQ(itensGravados(), 0);
    }
}

// A lot-controlled item of an operation that moves stock needs its lots,
// adding up to its quantity; they are stored with the item.
TEST_F(ConfirmacaoItem, LotesDoItemConferidosEGravadosComOItem)
{
    banco.executar("UPDATE PARAFAT SET CONTROLELOTE = 'S', BAIXARLOTENAVENDA = 'S'");
    banco.executar("UPDATE PRODUTO SET CONTROLELOTE = 'S'");
    banco.executar("UPDATE CDOPERC SET ATUALEST = 'S'");
    TParametrosBO::destruirInstancia();
    motor->CdOperc() = *TCdopercDaoImpl(cn.get()).BuscaPorCodigo(QStringLiteral("001"));
    TPedidoc cab;
    cab.SetCodempresa(QStringLiteral("01"));
    cab.SetTipopedido(QStringLiteral("51"));
    cab.SetCodpedido(QStringLiteral("000100"));
    motor->PedidoC() = cab;

    confirmar();
    EXPECT_THAT(dialogos.textos(), ElementsAre("O lote do produto não foi informado."));
    EXPECT_EQ(itensGravados(), 0);

    TClientDataSet& lotes = motor->MvLotesTmp();
    lotes.AppendRecord({QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("000100"), QStringLiteral("000001"),
                        QStringLiteral("L7"), 2.0});
    lotes.Edit();
    lotes.FieldByName(QStringLiteral("ID_ITEM")).SetValue(1);
    lotes.Post();
    dialogos.limpar();
    confirmar();
    EXPECT_EQ(itensGravados(), 1);
    EXPECT_EQ(banco.valor("SELECT TRIM(CODLOTE) || ':' || CAST(QUANTIDADE AS INTEGER) || ':' || CODFORNEC FROM "
                          "MVLOTES WHERE DOCUMENTO = '000100' AND ID_ITEM = 1")
                  .toString(),
              QStringLiteral("L7:2:000000"));
}

// A check of another room that nobody connected stops the item the same way.
TEST_F(ConfirmacaoItem, VerificacaoNaoLigadaInterrompeSemGravar)
{
    auto operacoes = gravacao().Operacoes();
    operacoes.CTExit2 = nullptr;
    gravacao().DefinirOperacoes(operacoes);
    EXPECT_EQ(falha([&] { confirmar(); }), QStringLiteral("Rotina não implementada!"));
    EXPECT_EQ(itensGravados(), 0);
}

// A return CFOP on an operation that is no return is only a warning.
TEST_F(ConfirmacaoItem, CfopDeDevolucaoEmOperacaoComumSoAvisa)
{
    banco.executar("INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('000', '5202')");
    painel({{"CFOPItens", "5202"}});
    confirmar();
    EXPECT_THAT(dialogos.textos(), ElementsAre("CFOP de devolução/retorno informado mas tipo de operação não "
                                               "configurado para notas de devolução.\rVerifique as configurações "
                                               "do tipo de operação."));
    EXPECT_EQ(itensGravados(), 1);
}

// The relief motive: asked when missing; an answer of -5 unchecks the
// relief box and, the reason still 0, refuses the item; a motive given is
// saved with the relieved ICMS.
TEST_F(ConfirmacaoItem, MotivoDeDesoneracaoPedidoQuandoFalta)
{
    struct Motivo : IDialogosDigEmNf {
        int FInformaMotivoDesoneracao(const QString& CST, const QString& CodCliente) override
        {
            pedidos << CST + QLatin1Char('|') + CodCliente;
            return resposta;
        }
        int resposta = -5;
        QStringList pedidos;
        Registro<IDialogosDigEmNf>::Substituicao registro{this};
    } motivo;
    banco.executar("INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('040', '5102')");
    painel({{"chkIcmsDesonerado", "S"}, {"CT", "040"}});

    confirmar();
    EXPECT_THAT(dialogos.textos(), ElementsAre("Informe o motivo de desoneração de ICMS."));
    EXPECT_THAT(motivo.pedidos, ElementsAre("040|00000001"));
    EXPECT_EQ(visao.Texto(QStringLiteral("chkIcmsDesonerado")), QStringLiteral("N"));
    EXPECT_EQ(itensGravados(), 0);

    motivo.resposta = 2;  // not a motive of CST 40: asked again
    painel({{"chkIcmsDesonerado", "S"}});
    motor->ImpostosItem().DefinirMotivoDesoneracaoItem(2);
    motor->Quadro().DefinirOpcaoItem(QStringLiteral("I"));
    confirmar();
    EXPECT_EQ(motivo.pedidos.size(), 2);

    motor->ImpostosItem().DefinirMotivoDesoneracaoItem(10);
    motor->Quadro().DefinirOpcaoItem(QStringLiteral("I"));
    banco.executar("DELETE FROM PEDIDOI");
    painel({{"chkIcmsDesonerado", "S"}});
    confirmar();
    EXPECT_EQ(motivo.pedidos.size(), 2);
    EXPECT_EQ(banco.valor("SELECT ICMSDESONERADO || '/' || MOTIVODESONERACAO FROM PEDIDOI").toString(),
              QStringLiteral("1/10"));
}

// The additional quantity the product asks for must lie between 0 and
// 9.999,99 on the operations that take it.
TEST_F(ConfirmacaoItem, QuantidadeAdicionalEntreZeroE9999)
{
    banco.executar("UPDATE PRODUTO SET SOLICITA_QUANTIDADE_ADICIONAL = 1");
    banco.executar("UPDATE PARATLM SET UTILIZA_QUANTIDADE_ADICIONAL = 1");
    banco.executar("UPDATE CDOPERC SET TPOPERACAO = '2'");
    struct Caso {
        const char* valor;
        const char* mensagem;
    };
    for (const Caso& caso : {Caso{"0,00", "A quantidade adicional deve ser maior que zero."},
                             Caso{"10.000,00", "A quantidade adicional não pode ser maior que 9.999,99."},
                             Caso{"9.999,99", nullptr}}) {
        SCOPED_TRACE(caso.valor);
        dialogos.limpar();
        motor->Quadro().DefinirOpcaoItem(QStringLiteral("I"));
        painel({{"edtQtdAdic", caso.valor}});
        confirmar();
        if (caso.mensagem) {
            EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(caso.mensagem)));
            EXPECT_EQ(visao.foco, QStringLiteral("edtQtdAdic"));
            EXPECT_EQ(visao.Texto(QStringLiteral("edtQtdAdic")), QString());
            EXPECT_EQ(itensGravados(), 0);
        } else {
            EXPECT_EQ(itensGravados(), 1);
        }
    }
}

// A grouped product must be registered and agree with the items already
// grouped under it (the tax message is the item's own); the differences are
// listed grade first, CFOP last.
TEST_F(ConfirmacaoItem, ProdutoAgrupado)
{
    banco.executar("UPDATE PARAFAT SET GRUPOSAGRUPAVEIS = '001'");
    painel({{"CodProdAgrup", "99"}});
    confirmar();
    EXPECT_THAT(dialogos.textos(), ElementsAre("Produto não cadastrado."));
    EXPECT_EQ(visao.Texto(QStringLiteral("CodProdAgrup")), QString());

    banco.executar("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, ID_ITEM, "
                   "CODTRIBUT, UNIDADESAIDA, CFOP, CODPRODAGRUPADO, CANCELADO, MENSAGEMTRIB) VALUES ('01', '51', "
                   "'000100', '00000001', '000001', '0001', 9, '000', 'UN', '5405', '000001', 'N', '010')");
    dialogos.limpar();
    motor->ImpostosItem().DefinirCodMensagemTrib(QStringLiteral("010"));
    painel({{"CodProdAgrup", "1"}});
    confirmar();
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Para agrupar um produto, todos os produtos a serem agrupados tem que ter os dados "
                            "iguais.\r- A grade está diferente\r- O CFOP está diferente\r"));
    EXPECT_EQ(visao.Texto(QStringLiteral("MostraProdAgrup")), QStringLiteral("CANETA AZUL"));
    EXPECT_EQ(itensGravados(), 1);
}

// Only digits stay in the grouped code; a code of one digit drops the
// description shown.
TEST_F(ConfirmacaoItem, CodigoAgrupadoSoComDigitos)
{
    painel({{"CodProdAgrup", "12a"}, {"MostraProdAgrup", "CANETA AZUL"}});
    motor->GravacaoItem().CodProdAgrupChange();
    EXPECT_EQ(visao.Texto(QStringLiteral("CodProdAgrup")), QStringLiteral("12"));
    EXPECT_EQ(visao.Texto(QStringLiteral("MostraProdAgrup")), QStringLiteral("CANETA AZUL"));
    painel({{"CodProdAgrup", "x1"}});
    motor->GravacaoItem().CodProdAgrupChange();
    EXPECT_EQ(visao.Texto(QStringLiteral("CodProdAgrup")), QStringLiteral("1"));
    EXPECT_EQ(visao.Texto(QStringLiteral("MostraProdAgrup")), QString());
}

// The item's purchase-order line goes with the header's purchase order.
TEST_F(ConfirmacaoItem, LinhaDoPedidoDeCompra)
{
    struct Caso {
        const char* pedido;
        const char* linha;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"", "3", "Pedido de compra no cabeçalho deve ser preenchido para que se possa informar uma linha no item do "
                  "pedido."},
        {"PC-77", "", "Linha de pedido compra deve ser informada , pois foi informado linha de pedido compra nos "
                      "itens."},
        {"PC-77", "3", nullptr},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.linha);
        dialogos.limpar();
        motor->Quadro().DefinirOpcaoItem(QStringLiteral("I"));
        painel({{"EdPedidoCompra", caso.pedido}, {"EdLinhaPedidoCompra", caso.linha}});
        confirmar();
        if (caso.mensagem) {
            EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(caso.mensagem)));
            EXPECT_EQ(itensGravados(), 0);
        } else {
            EXPECT_THAT(dialogos.textos(), ElementsAre());
            EXPECT_DOUBLE_EQ(banco.valor("SELECT LINHAPEDIDOCOMPRA FROM PEDIDOI").toDouble(), 3);
        }
    }
}

// A sundry product with an empty memo opens the free description and saves
// nothing.
TEST_F(ConfirmacaoItem, ProdutoAvulsoSemDescricaoAbreDescricaoLivre)
{
    painel({{"CodProd", "P00001"}, {"DescLivre", "  "}});
    confirmar();
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens().at(0).texto, QStringLiteral("A descrição do produto avulso não pode ficar em branco."));
    EXPECT_EQ(dialogos.mensagens().at(0).titulo, QStringLiteral("Atenção"));
    EXPECT_THAT(visao.cliques, ElementsAre("btDescAvulsa"));
    EXPECT_EQ(itensGravados(), 0);
}

// An NF-e item with ST values is refused for the CSTs whose NF-e group has
// no ST fields.
TEST_F(ConfirmacaoItem, STSemReferenciaNaNFe)
{
    struct Caso {
        const char* ct;
        bool recusa;
    };
    motor->GravacaoCab().DefinirEmiteNFe(true);
    painel({{"VlrIcmsST", "3,00"}});
    for (const Caso& caso : {Caso{"000", true}, Caso{"040", true}, Caso{"151", true}, Caso{"010", false},
                             Caso{"060", false}}) {
        SCOPED_TRACE(caso.ct);
        dialogos.limpar();
        painel({{"CT", caso.ct}});
        EXPECT_EQ(gravacao().FSTSemReferenciaNFe(), caso.recusa);
        EXPECT_EQ(dialogos.textos().size(), caso.recusa ? 1 : 0);
    }
    motor->GravacaoCab().DefinirEmiteNFe(false);
    EXPECT_FALSE(gravacao().FSTSemReferenciaNFe());
}

}  // namespace

}  // namespace teste_invoicing_entryform_itementry_gravacao_item_confirmacao_test
