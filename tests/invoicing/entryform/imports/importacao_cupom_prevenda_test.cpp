/*
 * Runs the entry form's import of fiscal coupons and pre-sales against fake dialogs instead of
 * real ones. A fake in the registry hands over a coupon key or a pre-sale, the menu click carries
 * it through the import, and the fake's copy step returns a header, returns nothing or throws. The
 * tests then read the outcome from the view, the recorded dialog texts, the motor and the fakes'
 * own lists. Fakes are registered as plain pointers, so each must be filled before the click and
 * taken out of the registry before it is destroyed.
 */
#include "importacao_teste.h"

#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/documents/pedidos_selecionados.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pagamentos/digital/pagamento_digital.h"
#include "model/pagamentos/fechamento/col_pagamentos.h"
#include "model/pagamentos/fechamento/receber.h"
#include "model/pagamentos/formas/condpag.h"
#include "core/sessao/valores_login.h"
#include "params/parametros_bo.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda.h"
#include "model/produto/cadastro/produto.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/imports/importacao_dig_em_nf.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"

#include <gmock/gmock.h>

namespace teste_invoicing_entryform_imports_importacao_cupom_prevenda_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The coupon dialog leaves Chave; the pre-sale search hands over the
// pre-sale 00000888; the copies are recorded and fail when asked.
class DialogosCopiaFalsos : public IDialogosDigEmNf {
public:
    QString ImportaCupomFiscal(const QString&) override { return chave; }
    std::unique_ptr<TPedidoc> ImportaCupom(int Tipo, const QString&, const TPedidoc& Cupom, QString&,
                                           QString&) override
    {
        // The attempt is recorded before its outcome is decided, so a failed copy is listed too.
        // Type 1 with order 12001234 gives "1:12001234".
        copias << QString::number(Tipo) + QLatin1Char(':') + Cupom.GetCodpedido();
        // A null result tells the import that no order was made.
        if (!copiaFeita)
            return nullptr;
        auto novo = std::make_unique<TPedidoc>();
        novo->SetCodempresa(QStringLiteral("01"));
        novo->SetTipopedido(QStringLiteral("51"));
        novo->SetCodpedido(QStringLiteral("00000200"));
        novo->SetCodcliente(QStringLiteral("00000001"));
        // The copy carries a payment term of its own, unlike the pre-sale copy further down.
        novo->SetCodprazo(QStringLiteral("030"));
        return novo;
    }
    // Copies fail unless a test asks for success.
    bool copiaFeita = false;
    std::shared_ptr<TVenda> SelecionaPreVenda(const QString&, bool) override
    {
        auto venda = std::make_shared<TVenda>();
        // The header is created only if TVenda did not already make one.
        if (!venda->vCabecalho)
            venda->vCabecalho = std::make_shared<TPedidoc>();
        venda->vCabecalho->SetCodempresa(QStringLiteral("01"));
        venda->vCabecalho->SetTipopedido(QStringLiteral("55"));
        venda->vCabecalho->SetCodpedido(QStringLiteral("00000888"));
        return venda;
    }
    std::unique_ptr<TPedidoc> ImportaPreVenda(const QString&, TVenda&, const QString&, QString&, QString&) override
    {
        // The copy fails by throwing, so the caller has to catch the exception and clear its
        // pending state. The derived fake below overrides this to succeed.
        throw Exception(QStringLiteral("Pré-venda já faturada."));
    }
    QString chave;
    QStringList copias;
};

// Stands in for the table of selected orders: no order is ever held by another user, and only the
// order number of each registration is kept.
class SelecaoRegistrada : public IPedidosSelecionados {
public:
    void LimpaPedidosSelecionados(const QString&) override {}
    bool PedidoSelecionadoOutroUsuario(const QString&, const QString&, const QString&, const QString&) override
    {
        return false;
    }
    void RegistraPedidoSelecionado(const QString&, const QString&, const QString&, const QString& CodPedido) override
    {
        registrados << CodPedido;
    }
    QStringList registrados;
};

class ImportacaoCupomPreVenda : public ImportacaoTeste {
protected:
    void SetUp() override
    {
        ImportacaoTeste::SetUp();
        // These fakes go in after the base set-up, so they are the ones in force when the test
        // body runs.
        Registro<IDialogosDigEmNf>::registrar(&copia);
        Registro<IPedidosSelecionados>::registrar(&selecao);
    }
    void TearDown() override
    {
        // The registry holds addresses of members of this fixture, so they are removed before the
        // fixture goes away.
        Registro<IDialogosDigEmNf>::registrar(nullptr);
        Registro<IPedidosSelecionados>::registrar(nullptr);
        ImportacaoTeste::TearDown();
    }
    DialogosCopiaFalsos copia;
    SelecaoRegistrada selecao;
};

TEST(ChaveDoCupom, PedidoEOTipoDaChave)
{
    struct Caso {
        const char* chave;
        const char* pedido;
        int tipo;
    };
    // The first key loses its bar and its two leading zeros: "0012|001234" becomes "12001234". The
    // other two lose only their letters, so "NFCE00000077" keeps the zeros of its number.
    const Caso casos[] = {{"0012|001234", "12001234", 1}, {"NFCE00000077", "00000077", 2}, {"SAT4567", "4567", 3}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave);
        // Zero is none of the expected types, so the check fails if the method leaves its output
        // untouched.
        int tipo = 0;
        EXPECT_EQ(TImportacaoDigEmNf::FPedidoDoCupom(QString::fromLatin1(c.chave), tipo), QString::fromLatin1(c.pedido));
        EXPECT_EQ(tipo, c.tipo);
    }
}

// A coupon with an added amount is copied only when the clerk goes on; No
// leaves no coupon pending.
TEST_F(ImportacaoCupomPreVenda, CupomComAcrescimoPergunta)
{
    // The stored order number is what the key used below decodes to, 12001234, and the added
    // amount of 2 is what brings up the question.
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO, VLRACRESCIMO) "
                   "VALUES ('01', '56', '12001234', '00000001', 'N', 2)");
    copia.chave = QStringLiteral("0012|001234");
    for (bool sim : {false, true}) {
        SCOPED_TRACE(sim);
        copia.copias.clear();
        // The answer is prepared before the click, because the question is asked during it.
        dialogos.responder(sim);
        importacao().N51e551Click();
        EXPECT_THAT(dialogos.textos(), ::testing::Contains(QStringLiteral("O pedido possui acréscimo. Deseja prosseguir?")));
        // After Yes the key is still pending, because this test leaves copiaFeita false and the
        // copy returns nothing. After No it is gone.
        EXPECT_EQ(motor->Importacao().ChaveCupomImportacao().isEmpty(), !sim);
        EXPECT_EQ(copia.copias, sim ? QStringList{QStringLiteral("1:12001234")} : QStringList());
        // Without this, the question left from the first pass would satisfy the Contains check of
        // the second.
        dialogos.limpar();
    }
}

// A copied coupon becomes the header shown: the copy's number, customer
// with its name and payment term, and the key no longer pending.
TEST_F(ImportacaoCupomPreVenda, CupomCopiadoMostraONovoPedido)
{
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO) "
                   "VALUES ('01', '56', '00000077', '00000001', 'N')");
    // The fake copy writes nothing to the database, so the order it claims to have made is
    // inserted beforehand with the same number, customer and term.
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO, CODPRAZO) "
                   "VALUES ('01', '51', '00000200', '00000001', 'N', '030')");
    copia.chave = QStringLiteral("NFCE00000077");
    copia.copiaFeita = true;
    // The number starts out empty, so the 00000200 checked below can only come from the import.
    visao.textos[QStringLiteral("CodPedido")] = QString();
    visao.Habilitar(QStringLiteral("CodPedido"), false);
    importacao().N51e551Click();
    EXPECT_EQ(copia.copias, QStringList{QStringLiteral("2:00000077")}) << textosLegiveis(dialogos.textos());
    EXPECT_EQ(visao.Texto(QStringLiteral("CodPedido")), QStringLiteral("00000200"));
    // The copy carries only the customer's code; the name has to be looked up from it.
    EXPECT_EQ(visao.Texto(QStringLiteral("MostraCliente")), QStringLiteral("MARIA"));
    EXPECT_EQ(visao.Texto(QStringLiteral("CodPrazo")), QStringLiteral("030"));
    EXPECT_TRUE(motor->Importacao().ChaveCupomImportacao().isEmpty());
}

// A pre-sale whose digital-wallet payments were none of them effected is
// refused; an effected one, or none at all, lets it through.
TEST_F(ImportacaoCupomPreVenda, CarteiraDigitalNaoEfetivada)
{
    struct Caso {
        QList<int> status;
        bool pendente;
    };
    // Status 3 alone is refused and status 2 alone passes. An empty list passes as well, so having
    // no such payment is not the same as having only refused ones, and the pair 0 and 1 passes
    // too.
    const Caso casos[] = {{{3}, true}, {{2}, false}, {{}, false}, {{0, 1}, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.status.size());
        TVenda venda;
        if (!venda.vCabecalho)
            venda.vCabecalho = std::make_shared<TPedidoc>();
        venda.vCabecalho->SetCodpedido(QStringLiteral("00000888"));
        venda.vCabecalho->SetCodoper(QStringLiteral("007"));
        venda.vPagamentos = std::make_shared<TColPagamentos>();
        auto digitais = std::make_unique<TColPagamentoDigital>();
        for (int s : c.status) {
            auto p = new TPagamentoDigital();
            p->SetStatus(s);
            digitais->Adicionar(p);
        }
        // The move leaves digitais empty, so the payments are added before this point.
        venda.vPagamentos->SetPagamentosDigitais(std::move(digitais));
        dialogos.limpar();
        EXPECT_EQ(importacao().FPreVendaCarteiraPendente(venda), c.pendente);
        // A refusal shows exactly one message, naming the pre-sale. A pre-sale let through must
        // show none, which is why the texts are cleared for each case.
        if (c.pendente)
            EXPECT_THAT(dialogos.textos(),
                        ElementsAre(QStringLiteral("Não será possível importar a Pré-venda 00000888.\r\rA Pré-venda "
                                                   "selecionada possui pagamentos com carteira digital que não foram "
                                                   "efetivados.")));
        else
            EXPECT_THAT(dialogos.textos(), IsEmpty());
    }
}

// A copy that fails leaves the pre-sale no longer pending; its selection
// row stays for the clerk.
TEST_F(ImportacaoCupomPreVenda, CopiaDaPreVendaQueFalhaNaoFicaPendente)
{
    importacao().mniImportarDavFaturadoClick();
    EXPECT_FALSE(importacao().ImportacaoPreVendaPendente());
    // The selection was registered before the copy failed, and the failure does not undo it.
    EXPECT_EQ(selecao.registrados, QStringList{QStringLiteral("00000888")});
    // QList::value gives an empty string for an index out of range, so with no dialog shown the
    // comparison fails in the ordinary way instead of reading outside the list.
    EXPECT_EQ(dialogos.textos().value(dialogos.textos().size() - 1), QStringLiteral("Pré-venda já faturada."));
}

// The reminder of an imported pre-sale names every item that needs its
// lots or serials, in item order.
TEST_F(ImportacaoCupomPreVenda, LembreteDeLotesESeriesNomeiaTodos)
{
    banco.executar("UPDATE CDOPERC SET ATUALEST = 'S'");
    // The operation is read after the update, so the motor's copy carries ATUALEST 'S'. The
    // dereference relies on operation 007 being stored.
    motor->CdOperc() = *TCdopercDaoImpl(cn.get()).BuscaPorCodigo(QStringLiteral("007"));
    TPedidoc cab;
    // The header is marked as coming from pre-sale 00000888, of type 55, since the reminder
    // concerns imported pre-sales.
    cab.SetCodorc(QStringLiteral("00000888"));
    cab.SetCodpedidoimportado(QStringLiteral("00000888"));
    cab.SetTipopedidoimportado(QStringLiteral("55"));
    motor->PedidoC() = cab;
    motor->VendaNF().DefinirVendaAtual(std::make_shared<TVendaNF>());
    // The item collection is built with its sale as owner, so the sale has to be set on the line
    // before.
    motor->VendaNF().VendaAtual()->vItens = std::make_shared<TColItens>(motor->VendaNF().VendaAtual().get());
    struct Produto {
        const char *codigo, *descricao, *lote, *serie;
    };
    // TINTA and LIXA need lots, FURADEIRA needs serials and PINCEL needs neither. PINCEL sits
    // second on purpose, to leave a gap in the list.
    for (const Produto& p : {Produto{"000001", "TINTA", "S", "N"}, Produto{"000002", "PINCEL", "N", "N"},
                             Produto{"000003", "LIXA", "S", "N"}, Produto{"000004", "FURADEIRA", "N", "S"}}) {
        auto produto = std::make_shared<TProduto>();
        produto->SetCodprod(QString::fromLatin1(p.codigo));
        produto->SetDescricao(QString::fromLatin1(p.descricao));
        produto->SetControlelote(QString::fromLatin1(p.lote));
        produto->SetControleserie(QString::fromLatin1(p.serie));
        auto item = std::make_shared<TItem>();
        item->SetProduto(produto);
        motor->VendaNF().VendaAtual()->vItens->Adiciona(item);
    }
    // No item is given a number here, so 001, 003 and 004 follow from the order of adding. The
    // skipped second item keeps its place and the later ones are not renumbered.
    EXPECT_EQ(importacao().FAvisoLotesSeries(),
              QStringLiteral("Antes de faturar a nota fiscal, informe os lotes/séries dos produtos abaixo:\r\r"
                             "Item  001: 000001 - TINTA\rItem  003: 000003 - LIXA\rItem  004: 000004 - FURADEIRA\r"));
}

// The pre-sale search gives a pre-sale whose taxes were computed under the
// operation 008 and whose receivables carry the term 030; the copy makes
// the order 00000200 with the sale type 02 and no term, and records the
// operation it was given.
class DialogosPreVendaCopiada : public DialogosCopiaFalsos {
public:
    std::shared_ptr<TVenda> SelecionaPreVenda(const QString& Oper, bool Orcamento) override
    {
        // The base fake supplies the header with the pre-sale's key; only the tax and payment data
        // are added here.
        auto venda = DialogosCopiaFalsos::SelecionaPreVenda(Oper, Orcamento);
        venda->vCabecalho->SetCodoperImpostosPrevenda(QStringLiteral("008"));
        venda->vCabecalho->SetTotalImpostosPrevenda(12.5);
        venda->vPagamentos = std::make_shared<TColPagamentos>();
        auto termo = std::make_unique<TCondpag>();
        termo->SetCodprazo(QStringLiteral("030"));
        // The term is set on the receivables and not on the header, so the import has to fetch it
        // from there.
        venda->vPagamentos->Receber().SetCondpag(std::move(termo));
        return venda;
    }
    std::unique_ptr<TPedidoc> ImportaPreVenda(const QString& CodOper, TVenda&, const QString& CodPedido, QString&,
                                              QString&) override
    {
        // The operation is kept as it arrives, which shows whether the exchange took place before
        // the copy.
        operacoes << CodOper;
        auto novo = std::make_unique<TPedidoc>();
        novo->SetCodempresa(QStringLiteral("01"));
        novo->SetTipopedido(QStringLiteral("51"));
        // The number is the one the form passes in, not a fixed one as in the coupon copy. No term
        // is set, which leaves room for the pre-sale's 030.
        novo->SetCodpedido(CodPedido);
        novo->SetCodcliente(QStringLiteral("00000001"));
        novo->SetCodtvenda(QStringLiteral("02"));
        return novo;
    }
    QStringList operacoes;
};

// Where the branch computes the pre-sale's taxes, the operation they were
// computed under replaces the typed one before the copy; the copy takes
// the pre-sale's term when it has none, and its sale type unless the one
// shown is no longer active.
TEST_F(ImportacaoCupomPreVenda, PreVendaCopiadaComOperacaoPrazoETipoDeVenda)
{
    DialogosPreVendaCopiada preVenda;
    // This replaces the fixture's fake with a local object, which has to leave the registry before
    // the function ends.
    Registro<IDialogosDigEmNf>::registrar(&preVenda);
    // The logged-in branch has to match the '01' of the parameter rows below.
    ValoresLogin().FilialLogada = QStringLiteral("01");
    banco.executar("INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, CAMPOINTEGER) VALUES ('01', 'UTILIZADAV', 1)");
    banco.executar("INSERT INTO PARAMDAV (CODEMPRESA, USACALCULOIMPOSTOSNAPREVENDA) VALUES ('01', 1)");
    // Operation 008 is stored because the import switches the form to it.
    banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, NOP, NOP2, ATIVO, GERAREC, ICMS, GERALIVROS) "
                   "VALUES ('008', 'VENDA PRE', '2', '5102', '', 'S', 'S', 'S', '1')");
    // Type 01 is inactive and type 02, the one the copy brings, is active; the two cases below
    // turn on this difference.
    banco.executar("INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO, ATIVO) VALUES ('01', 'ANTIGO', 0)");
    banco.executar("INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO, ATIVO) VALUES ('02', 'BALCAO', 1)");
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO, CODOPER) "
                   "VALUES ('01', '51', '00000200', '00000001', 'N', '008')");
    // The parameters live in a shared instance. Destroying it makes the next use build a new one,
    // after the rows above exist, rather than go on with values read earlier.
    TParametrosBO::destruirInstancia();
    const QString troca = QStringLiteral(
        "Foi utilizado no documento sendo importado um tipo de operação diferente do que foi indicado no início "
        "desta operação. O tipo de operação será alterado para o tipo de operação do documento sendo importado.");
    struct Caso {
        const char* tipoMostrado;
        bool desativado;
    };
    // The first pass shows no sale type and the second shows the inactive 01; only the second
    // expects the warning.
    for (const Caso& c : {Caso{"", false}, Caso{"01", true}}) {
        SCOPED_TRACE(c.tipoMostrado);
        // Each pass types a new header, because the pass before has already changed the operation
        // to 008. The fields set below must come after it, or it could overwrite them.
        digitarCabecalhoNovo();
        visao.textos[QStringLiteral("CodPedido")] = QStringLiteral("00000200");
        motor->Cabecalho().DefinirUFDestino(QStringLiteral("SP"));
        visao.textos[QStringLiteral("TipoVenda")] = QString::fromLatin1(c.tipoMostrado);
        visao.Mostrar(QStringLiteral("TipoVenda"), true);
        preVenda.operacoes.clear();
        dialogos.limpar();
        importacao().mniImportarDavFaturadoClick();
        EXPECT_THAT(dialogos.textos(), ::testing::Contains(troca));
        // Exactly one copy is made, and it receives the pre-sale's operation and not the typed
        // one.
        EXPECT_EQ(preVenda.operacoes, QStringList{QStringLiteral("008")});
        EXPECT_EQ(visao.Texto(QStringLiteral("CodOper")).trimmed(), QStringLiteral("008"));
        // The copy had no term, so 030 can only have come from the pre-sale's receivables.
        EXPECT_EQ(motor->Entrada().CodPrazoMemorizado(), QStringLiteral("030"));
        EXPECT_EQ(dialogos.textos().contains(QStringLiteral("Tipo de venda desativado.")), c.desativado)
            << textosLegiveis(dialogos.textos());
        // An inactive sale type shown leaves only the active ones to choose.
        QStringList tipos;
        for (const auto& t : motor->Cabecalho().ListaTiposVenda())
            tipos << t.first.trimmed();
        // Without the warning the list still holds both types, the inactive one included; after it
        // only 02 remains. The comparison also fixes their order.
        const QStringList esperados = c.desativado ? QStringList{QStringLiteral("02")}
                                                   : QStringList{QStringLiteral("01"), QStringLiteral("02")};
        EXPECT_EQ(tipos, esperados);
    }
    // The local fake is about to be destroyed, so the fixture's own goes back in the registry
    // first.
    Registro<IDialogosDigEmNf>::registrar(&copia);
}

}  // namespace

}  // namespace teste_invoicing_entryform_imports_importacao_cupom_prevenda_test
