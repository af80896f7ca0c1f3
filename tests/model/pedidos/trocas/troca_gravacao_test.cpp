// The life of an exchange on a real database: its number, the save with
// its stock, credit, cash payback and audit rows in the caller's
// transaction, a change, a deletion on a later day, and the "Financeiro
// Troca" screen driven headless through its real widgets.
#include "access/sessao.h"
#include "core/conexao/conexao.h"
#include "core/datas/relogio.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/db/field.h"
#include "core/funcoes/excecao.h"
#include "core/interface/client_data_set.h"
#include "core/interface/liberacao_gerente.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/valores_login.h"
#include "model/estoque/movimento/item_baixar_bo.h"
#include "model/pedidos/screens/sem_abatimento_financeiro.h"
#include "model/pedidos/trocas/troca_bo.h"
#include "model/pedidos/trocas/troca_cab.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

// The manager release: answers as told and counts the requests.
class LiberacaoFalsa : public ILiberacaoGerente {
public:
    LiberacaoFalsa() { Registrar(this); }
    ~LiberacaoFalsa() override { Registrar(nullptr); }
    TResultadoLiberacaoGerente Solicita(bool SomenteGerente, QWidget*) override
    {
        ++pedidos;
        somenteGerente = SomenteGerente;
        return {liberar, liberar ? QStringLiteral("GERENTE") : QString()};
    }
    bool liberar = false;
    bool somenteGerente = false;
    int pedidos = 0;
};

class TrocaGravacao : public TesteComBanco {
protected:
    void SetUp() override
    {
        relogio::fixar(QDateTime(QDate(2026, 5, 4), QTime(15, 0)));
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        TSessao::getInstancia()->DefineUsuario(QStringLiteral("ADMIN"));
        ValoresLogin().UsuarioLogado = QStringLiteral("ADMIN");
        ValoresLogin().FilialLogada = QStringLiteral("01");
        ValoresLogin().DataMovimento = QStringLiteral("04/05/2026");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'ANA')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, GRADE) VALUES ('000010', 'CAMISA', 'R', 0)");
        banco.executar("UPDATE PARACAD SET USARLOG = 'S'");
        banco.executar("UPDATE PARAFAT SET CONTROLESERIE = 'S', CONTROLELOTE = 'N'");
        banco.executar("UPDATE PARAMTROCAS SET ABATERFINANCEIROCONTACXDEV = '1010009', "
                       "ABATERFINANCEIROCONTACXEXC = '1010007', GERACREDITOFINALTROCA = 2");
        bo = TTrocaBO::getInstancia();
    }
    void TearDown() override
    {
        dialogoModal::definirExecutor({});
        TTrocaBO::DefinirFinanceiroTroca({});
        TTrocaBO::destruirInstancia();
        // It holds a DAO on this test's connection.
        TItemBaixarBO::destruirInstancia();
        TSessao::destruirInstancia();
        ValoresLogin() = TValoresLogin();
        relogio::fixar({});
    }

    int linhas(const QString& Tabela) { return banco.valor(QStringLiteral("SELECT COUNT(*) FROM ") + Tabela).toInt(); }
    QStringList coluna(const QString& Sql)
    {
        QStringList v;
        auto cn = banco.novaConexao();
        TSQLQuery q(cn.get());
        q.SQL() << Sql;
        for (q.Open(); !q.Eof(); q.Next())
            v << q.Fields(0).AsString().trimmed();
        return v;
    }
    void abrirCaixa()
    {
        banco.executar("INSERT INTO ABERTURACAIXA (USUARIO, DT_ABERTURA, HORA_AB, CODEMPRESA, CODTURNO) "
                       "VALUES ('ADMIN', '2026-05-04', '08:00', '01', 'T1')");
    }

    // Exchange Id of customer 00000001: item 1 of product 000010 from order
    // 55/00000777 with serial SN-1, and item 2 of the same product when
    // Valor2 is above 0.
    static std::unique_ptr<TTroca_cab> troca(const char* Id, double Valor1 = 30, double Valor2 = 10)
    {
        auto t = std::make_unique<TTroca_cab>();
        t->SetIdtroca(QLatin1String(Id));
        t->SetCodempresa("01");
        t->SetData(QDateTime(QDate(2026, 5, 4), QTime(0, 0)));
        t->SetHora("15:00:00");
        t->SetCodcliente("00000001");
        t->SetUsuario("ADMIN");
        t->SetCodVendedor("0001");
        const auto item = [&](int Numero, double Quantidade, double Valor) {
            auto* i = new TTroca_item;
            i->SetIdtroca(QLatin1String(Id));
            i->SetIditemtroca(Numero);
            i->SetCodprod("000010");
            i->SetCodgrade("0000");
            i->SetQuantidade(Quantidade);
            i->SetValor(Valor);
            i->SetUnidade("UN");
            i->SetCodempresadoctoorigem("01");
            i->SetTipodoctoorigem("55");
            i->SetCoddoctoorigem("00000777");
            i->SetCodclienteorigem("00000001");
            return i;
        };
        auto* comSerie = item(1, 2, Valor1);
        auto* s = new TTroca_item_complemento_serie;
        s->SetIdtroca(QLatin1String(Id));
        s->SetIditemtroca(1);
        s->SetCodserie("SN-1");
        comSerie->GetSeries()->Add(s);
        t->GetItens()->Add(comSerie);
        if (Valor2 > 0)
            t->GetItens()->Add(item(2, 1, Valor2));
        return t;
    }

    TSQLConnection* cn() { return TConexao::getInstancia()->GetConexao(); }

    TTrocaBO* bo = nullptr;
    ConexaoDosParametros parametros;
};

}  // namespace

TEST_F(TrocaGravacao, NumberIsTheYearAndEightDigitsRestartingPastTheLast)
{
    EXPECT_EQ(bo->RetornaIdTroca(), "2600000001");
    EXPECT_EQ(bo->RetornaIdTroca(), "2600000002");
    banco.executar("ALTER SEQUENCE GEN_IDTROCA RESTART WITH 99999999");
    EXPECT_EQ(bo->RetornaIdTroca(), "2600000001") << "the generator's 100000000 starts again at 1";
    EXPECT_EQ(bo->RetornaIdTroca(), "2600000002");
}

TEST_F(TrocaGravacao, SavedWithStockCreditPaybackAndAuditThenDeletedOnALaterDay)
{
    abrirCaixa();
    // The save joins the caller's transaction: the caller's rollback takes
    // back every row of it, also those of the routines that commit when
    // they run alone.
    cn()->StartTransaction({});
    ASSERT_TRUE(bo->GravaTroca(troca("2600000001").get(), true, true, true));
    EXPECT_TRUE(cn()->InTransaction());
    cn()->Rollback({});
    for (const char* tabela :
         {"TROCA_CAB", "TROCA_ITEM", "MVGERAL", "CREDITOS", "CONTSER", "MOVIMEN", "SANGRIA", "MOVLOG"})
        EXPECT_EQ(linhas(tabela), 0) << tabela;

    cn()->StartTransaction({});
    ASSERT_TRUE(bo->GravaTroca(troca("2600000001").get(), true, true, true));
    cn()->Commit({});
    EXPECT_FALSE(bo->CreditoGerado()) << "no sale was listed for the financial question";
    EXPECT_EQ(banco.valor("SELECT BAIXOUESTNATROCA FROM TROCA_CAB").toInt(), 1);
    EXPECT_THAT(coluna("SELECT TIPOMOV || '|' || CODIGOAGENTE || '|' || ID_ITEM || '|' || CAST(QUANTIDADE AS INTEGER) "
                       "FROM MVGERAL ORDER BY ID_ITEM"),
                ElementsAre("09|00000001|1|2", "09|00000001|2|1"));
    EXPECT_DOUBLE_EQ(banco.valor("SELECT VALORMOVIMENTO FROM CREDITOS WHERE TIPOREGISTRO = 'C'").toDouble(), 40);
    EXPECT_EQ(linhas("CONTSER WHERE TIPOMOV = '09' AND DOCUMENTO = '2600000001'"), 1);
    // The sale has no receivables: each line is paid back in cash.
    EXPECT_THAT(coluna("SELECT CONTACX || DC || CAST(VALORMOV AS INTEGER) FROM MOVIMEN ORDER BY VALORMOV"),
                ElementsAre("1010009D10", "1010009D30"));
    EXPECT_EQ(linhas("SANGRIA"), 2);
    EXPECT_THAT(coluna("SELECT NOMETAB || '|' || CHAVE || '|' || ACAO || '|' || OBSERVACAO FROM MOVLOG "
                       "ORDER BY NOMETAB, OBSERVACAO"),
                ElementsAre("TROCA_CAB|01260000000100000001|Inclusão|Troca incluída em: 04/05/2026 às 15:00, pelo "
                            "usuário: ADMIN.",
                            "TROCA_ITEM|012600000001000000010000100000|Inclusão|Item incluído em: 04/05/2026 às "
                            "15:00, pelo usuário: ADMIN.",
                            "TROCA_ITEM|012600000001000000010000100000|Inclusão|Item incluído em: 04/05/2026 às "
                            "15:00, pelo usuário: ADMIN."));

    // The next day the paybacks are in a closed cash book: each gets a
    // reversal instead of going.
    relogio::fixar(QDateTime(QDate(2026, 5, 5), QTime(9, 10)));
    ValoresLogin().DataMovimento = QStringLiteral("05/05/2026");
    banco.executar("DELETE FROM MOVLOG");
    auto guardada = bo->ConsultaTroca("2600000001");
    ASSERT_TRUE(guardada);
    ASSERT_EQ(guardada->GetItens()->Count(), 2);
    cn()->StartTransaction({});
    ASSERT_TRUE(bo->ExcluiTroca(guardada.get(), true));
    cn()->Commit({});
    for (const char* tabela : {"TROCA_CAB", "TROCA_ITEM", "MVGERAL", "CREDITOS", "CONTSER", "SANGRIA"})
        EXPECT_EQ(linhas(tabela), 0) << tabela;
    EXPECT_THAT(coluna("SELECT CONTACX || DC || CAST(VALORMOV AS INTEGER) FROM MOVIMEN ORDER BY DC, VALORMOV"),
                ElementsAre("1010007C10", "1010007C30", "1010009D10", "1010009D30"));
    EXPECT_THAT(coluna("SELECT NOMETAB || '|' || ACAO || '|' || OBSERVACAO FROM MOVLOG ORDER BY NOMETAB"),
                ElementsAre("TROCA_CAB|Exclusão|Troca excluída em: 05/05/2026 às 09:10, pelo usuário: ADMIN.",
                            "TROCA_ITEM|Exclusão|Item excluído em: 05/05/2026 às 09:10, pelo usuário: ADMIN.",
                            "TROCA_ITEM|Exclusão|Item excluído em: 05/05/2026 às 09:10, pelo usuário: ADMIN."));
}

TEST_F(TrocaGravacao, ChangeRewritesItemsStockAndCreditAndTellsTheNewTotal)
{
    ASSERT_TRUE(bo->GravaTroca(troca("2600000001", 30, 0).get(), true, true, false));
    banco.executar("DELETE FROM MOVLOG");

    auto semItens = troca("2600000001", 30, 0);
    semItens->SetItens(std::make_shared<TColTroca_item>());
    EXPECT_FALSE(bo->AlteraTroca(semItens.get(), true));
    EXPECT_EQ(linhas("TROCA_ITEM") + linhas("MVGERAL") + linhas("CONTSER"), 3) << "nothing deleted";

    auto alterada = bo->ConsultaTroca("2600000001");
    ASSERT_TRUE(alterada);
    alterada->GetItens()->GetItem(0)->SetQuantidade(3);
    alterada->GetItens()->GetItem(0)->SetValor(45);
    ASSERT_TRUE(bo->AlteraTroca(alterada.get(), true));
    EXPECT_DOUBLE_EQ(banco.valor("SELECT VALOR FROM TROCA_ITEM").toDouble(), 45);
    EXPECT_DOUBLE_EQ(banco.valor("SELECT QUANTIDADE FROM MVGERAL").toDouble(), 3);
    EXPECT_EQ(linhas("CONTSER"), 1);
    EXPECT_DOUBLE_EQ(banco.valor("SELECT VALORMOVIMENTO FROM CREDITOS").toDouble(), 45);

    // A change that keeps the total (within 0.001) says nothing of it.
    alterada->GetItens()->GetItem(0)->SetValor(45.0005);
    ASSERT_TRUE(bo->AlteraTroca(alterada.get(), false));
    EXPECT_THAT(coluna("SELECT NOMETAB || '|' || ACAO || '|' || OBSERVACAO FROM MOVLOG ORDER BY NOMETAB, OBSERVACAO"),
                ElementsAre("TROCA_CAB|Alteração|Troca alterada em: 04/05/2026 às 15:00, pelo usuário: ADMIN.",
                            "TROCA_CAB|Alteração|Troca alterada em: 04/05/2026 às 15:00, pelo usuário: ADMIN. Total "
                            "da troca alterado de R$30,00 para R$45,00.",
                            "TROCA_ITEM|Alteração|Item alterado:0000100000",
                            "TROCA_ITEM|Alteração|Item alterado:0000100000"));
}

TEST_F(TrocaGravacao, WithoutStockNorAuditTheDeletionTouchesNoStockSerialOrLog)
{
    banco.executar("UPDATE PARACAD SET USARLOG = 'N'");
    auto t = troca("2600000001");
    t->GetItens()->GetItem(0)->SetCodempresadoctoorigem({});
    t->GetItens()->GetItem(0)->SetTipodoctoorigem({});
    t->GetItens()->GetItem(0)->SetCoddoctoorigem({});
    ASSERT_TRUE(bo->GravaTroca(t.get(), false, false, false));
    EXPECT_EQ(banco.valor("SELECT BAIXOUESTNATROCA FROM TROCA_CAB").toInt(), 0);
    EXPECT_EQ(linhas("MVGERAL") + linhas("CONTSER") + linhas("CREDITOS") + linhas("MOVLOG"), 0);

    // The invoice entry lists it among the exchanges with goods taken
    // without an origin document, once.
    const QDateTime maio(QDate(2026, 5, 1), QTime(0, 0));
    const QDateTime junho(QDate(2026, 6, 1), QTime(0, 0));
    auto semOrigem = bo->ConsultaTrocasSemOrigem("01", "00000001", maio, junho, "2600000001");
    ASSERT_TRUE(semOrigem);
    ASSERT_EQ(semOrigem->Count(), 1);
    EXPECT_EQ(semOrigem->GetItem(0)->GetItens()->Count(), 1);
    EXPECT_FALSE(bo->ConsultaTrocasSemOrigem("01", "00000002", maio, junho, "2600000001"));
    EXPECT_FALSE(bo->ConsultaTrocasSemOrigem("01", {}, junho, junho, "2600000001"));

    // A serial row of the number that the exchange did not write stays.
    banco.executar("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE) "
                   "VALUES ('SN-1', '000010', '01', '09', '2600000001', '00000001')");
    ASSERT_TRUE(bo->ExcluiTroca(t.get(), false));
    EXPECT_EQ(linhas("TROCA_CAB"), 0);
    EXPECT_EQ(linhas("CONTSER"), 1);
    EXPECT_EQ(linhas("MVGERAL") + linhas("MOVLOG"), 0);
}

// Without a caller's transaction a save or change runs in one of its own: a
// step that fails raises with its text and leaves nothing of the run.
TEST_F(TrocaGravacao, FailedStepRaisesWithItsTextAndUndoesItsOwnRun)
{
    ASSERT_TRUE(bo->GravaTroca(troca("2600000001", 30, 0).get(), true, false, false));
    banco.executar("DELETE FROM MOVLOG");

    const struct {
        const char* nome;
        std::function<bool()> grava;
        const char* falha;
    } casos[] = {
        {"save moving the stock of no item",
         [&] {
             auto t = troca("2600000002");
             t->SetItens(std::make_shared<TColTroca_item>());
             return bo->GravaTroca(t.get(), true, false, false);
         },
         "Não foi possível gravar o movimento de estoque da troca."},
        {"change of an exchange never saved",
         [&] { return bo->AlteraTroca(troca("2600000003").get(), false); },
         "Não foi possível excluir os itens da troca."},
        {"change of an exchange whose stock movements are gone",
         [&] {
             banco.executar("DELETE FROM MVGERAL");
             auto t = bo->ConsultaTroca("2600000001");
             return bo->AlteraTroca(t.get(), false);
         },
         "Não foi possível excluir o movimento de estoque da troca."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        try {
            c.grava();
            ADD_FAILURE() << "no failure";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.falha) + QStringLiteral("\rException"));
        }
        EXPECT_FALSE(cn()->InTransaction());
        EXPECT_THAT(coluna("SELECT IDTROCA FROM TROCA_CAB"), ElementsAre("2600000001"));
        EXPECT_EQ(linhas("TROCA_ITEM") + linhas("CONTSER") + linhas("MOVLOG"), 2) << "the stored item and serial";
    }
}

// A sale paid in full gets its part of the exchange back in cash from the
// "Financeiro Troca" screen: the clerk is told so once the exchange is kept,
// and never when the exchange fails after the refund.
TEST_F(TrocaGravacao, CashRefundIsToldOnlyOnceTheExchangeIsKept)
{
    abrirCaixa();
    banco.executar("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, SITUACAO, "
                   "VALORDOCTO, VALORPAGO, VALORVENDA, NOSSONUMERO, DT_EMISSAO, VALORORIGABATIMENTO) VALUES "
                   "('01', '00000001', 'DP', 'A', '5500000777', '2', 100, 100, 100, '', '2026-04-01', 0)");
    // The second exchange's stock movement is refused.
    banco.executar("CREATE EXCEPTION E_MVGERAL_TESTE 'movimento recusado'");
    banco.executar("CREATE TRIGGER MVGERAL_TESTE FOR MVGERAL BEFORE INSERT AS BEGIN "
                   "IF (NEW.DOCUMENTO = '2600000002') THEN EXCEPTION E_MVGERAL_TESTE; END");
    TfrmSemAbatimentoFinanceiro::Registrar();
    const QString gerada = QStringLiteral("Devolução gerada no valor R$ 30,00.");
    for (const bool falhaDepois : {false, true}) {
        SCOPED_TRACE(falhaDepois ? "the stock movement fails after the refund" : "kept");
        if (falhaDepois)
            banco.executar("UPDATE DOCUREC SET VALORDOCTO = 100, VALORPAGO = 100, SITUACAO = '2', "
                           "VALORORIGABATIMENTO = 0");
        DialogosRoteirizados dialogos;
        QStringList naDevolucao;
        dialogoModal::definirExecutor([&](QDialog& d) {
            auto& tela = static_cast<TfrmSemAbatimentoFinanceiro&>(d);
            tela.btnDevCxaClick();
            naDevolucao = dialogos.textos();
            return d.result();
        });
        auto t = troca(falhaDepois ? "2600000002" : "2600000001", 30, 0);
        if (falhaDepois) {
            EXPECT_THROW(bo->GravaTroca(t.get(), true, true, true), std::exception);
            EXPECT_FALSE(dialogos.textos().contains(gerada));
        } else {
            ASSERT_TRUE(bo->GravaTroca(t.get(), true, true, true));
            EXPECT_THAT(dialogos.textos(), ElementsAre(gerada));
        }
        EXPECT_FALSE(naDevolucao.contains(gerada)) << "told before the exchange was kept";
        EXPECT_FALSE(cn()->InTransaction());
        EXPECT_THAT(coluna("SELECT IDTROCA FROM TROCA_CAB"), ElementsAre("2600000001"));
        EXPECT_EQ(linhas("MOVIMEN"), 1) << "the kept exchange's refund only";
        EXPECT_EQ(linhas("SANGRIA"), 1);
    }
}

TEST_F(TrocaGravacao, FinancialScreenDecidesWhatTheSaveGenerates)
{
    // The sale's receivable is partly paid: it cannot simply take the
    // deduction, so the save asks.
    banco.executar("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, SITUACAO, "
                   "VALORDOCTO, VALORPAGO, VALORVENDA, NOSSONUMERO, DT_EMISSAO, VALORORIGABATIMENTO) VALUES "
                   "('01', '00000001', 'DP', 'A', '5500000777', '2', 50, 20, 100, '', '2026-04-01', 0)");
    TfrmSemAbatimentoFinanceiro::Registrar();
    LiberacaoFalsa liberacao;
    liberacao.liberar = true;

    struct Caso {
        const char* botao;
        bool gerarCredito;
        bool gravada;
        double credito;  // -1: no credit row
        bool creditoGerado;
    };
    const Caso casos[] = {
        {"btnCancelar", true, false, -1, false},
        {"btnNaoGerar", true, true, -1, false},
        {"btnCredito", false, true, 30, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.botao);
        DialogosRoteirizados dialogos;
        if (QLatin1String(caso.botao) == QLatin1String("btnCredito"))
            dialogos.responder(true);
        QStringList listados;
        dialogoModal::definirExecutor([&](QDialog& d) {
            auto& tela = static_cast<TfrmSemAbatimentoFinanceiro&>(d);
            for (int i = 0; i < tela.cdsPedidos->RecordCount(); ++i)
                listados << tela.cdsPedidos->TextoNaLinha(i, 2) + QLatin1Char('|') + tela.cdsPedidos->TextoNaLinha(i, 3)
                                + QLatin1Char('|') + tela.cdsPedidos->TextoNaLinha(i, 4) + QLatin1Char('|')
                                + tela.cdsPedidos->TextoNaLinha(i, 5);
            QTest::mouseClick(d.findChild<QPushButton*>(QLatin1String(caso.botao)), Qt::LeftButton);
            return d.result();
        });
        cn()->StartTransaction({});
        auto t = troca("2600000001", 30, 0);
        EXPECT_EQ(bo->GravaTroca(t.get(), true, caso.gerarCredito, true), caso.gravada);
        EXPECT_THAT(listados, ElementsAre("00000777|00000001 - ANA|80,00|30,00")) << "the sale of 100 less 20 paid";
        EXPECT_EQ(bo->CreditoGerado(), caso.creditoGerado);
        EXPECT_EQ(bo->ExisteCreditoTroca(t.get()), caso.credito >= 0);
        if (caso.credito >= 0) {
            EXPECT_DOUBLE_EQ(bo->RetornaValorCredito(), caso.credito);
        }
        cn()->Rollback({});
    }
}

namespace {

class TelaFinanceiroTroca : public TrocaGravacao {
protected:
    void SetUp() override
    {
        TrocaGravacao::SetUp();
        tela = std::make_unique<TfrmSemAbatimentoFinanceiro>();
    }
    void TearDown() override
    {
        tela.reset();
        TrocaGravacao::TearDown();
    }
    // Shows the screen with the sales and focuses the grid on row Linha.
    void mostra(const QStringList& Lista, int Linha = 0)
    {
        tela->CarregaPedidos(Lista, "2600000001");
        tela->show();
        QApplication::setActiveWindow(tela.get());
        QApplication::processEvents();
        tela->cdsPedidos->SetRecNo(Linha + 1);
        tela->dbgPedidos->setFocus();
        QTest::mouseClick(tela->dbgPedidos->viewport(), Qt::LeftButton, {},
                          tela->dbgPedidos->visualRect(tela->dbgPedidos->model()->index(Linha, 0)).center());
    }
    QString linhaAtual()
    {
        const int l = tela->cdsPedidos->RecNo() - 1;
        return tela->cdsPedidos->TextoNaLinha(l, 0) + QLatin1Char('|') + tela->cdsPedidos->TextoNaLinha(l, 1)
               + QLatin1Char('|') + tela->cdsPedidos->TextoNaLinha(l, 2) + QLatin1Char('|')
               + tela->cdsPedidos->TextoNaLinha(l, 3) + QLatin1Char('|') + tela->cdsPedidos->TextoNaLinha(l, 4)
               + QLatin1Char('|') + tela->cdsPedidos->TextoNaLinha(l, 5);
    }
    QPoint centroDevolucao() { return tela->btnDevCxa->mapToGlobal(tela->btnDevCxa->rect().center()); }

    std::unique_ptr<TfrmSemAbatimentoFinanceiro> tela;
};

}  // namespace

TEST_F(TelaFinanceiroTroca, LinesAreReadOrRefusedWithTheirTexts)
{
    mostra({"5100012345/01/00000001/51/150,00/0,00", " 5500000777/01/00000009/55/20,5/3,25 "});
    tela->cdsPedidos->SetRecNo(1);
    EXPECT_EQ(linhaAtual(), "01|51|00012345|00000001 - ANA|0,00|150,00");
    tela->cdsPedidos->SetRecNo(2);
    EXPECT_EQ(linhaAtual(), "01|55|00000777|00000009 - |3,25|20,50") << "an unknown customer has no name";
    EXPECT_EQ(tela->lblValorTroca->text(), "170,50");
    EXPECT_EQ(tela->windowTitle(), "Financeiro Troca");

    const struct {
        const char* linha;
        const char* erro;
    } recusadas[] = {
        {"5100012345/01/00000001/51/150,00", "Erro no formato da linha: 5100012345/01/00000001/51/150,00"},
        {"5100012345/01/00000001/51/abc/0,00",
         "Erro ao preencher pedidos sem abatimento financeiro: 'abc' não é um valor numérico válido"},
    };
    for (const auto& r : recusadas) {
        TfrmSemAbatimentoFinanceiro outra;
        try {
            outra.CarregaPedidos({QLatin1String(r.linha)}, "2600000001");
            ADD_FAILURE() << r.linha;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message().toStdString(), r.erro);
        }
        EXPECT_EQ(outra.cdsPedidos->RecordCount(), 0);
    }

    // Esc right after opening cancels.
    dialogoModal::definirExecutor([](QDialog& d) {
        QTest::keyClick(&d, Qt::Key_Escape);
        return d.result();
    });
    EXPECT_EQ(TfrmSemAbatimentoFinanceiro::MostraPedidos({"5100012345/01/00000001/51/150,00/0,00"}, "2600000001"), 0);
}

TEST_F(TelaFinanceiroTroca, CashRefundOnlyForSalesWithNothingOpen)
{
    mostra({"5500000777/01/00000001/55/40,00/20,00", "5500000778/01/00000001/55/15,00/0,00"}, 0);
    EXPECT_FALSE(tela->btnDevCxa->isEnabled()) << "20,00 still open";
    tela->AtualizaHint(centroDevolucao());
    EXPECT_TRUE(tela->lblHint->isVisibleTo(tela.get()));
    EXPECT_EQ(tela->lblHint->text(), "Não permitido para vendas parcialmente liquidadas.");

    QTest::mouseClick(tela->dbgPedidos->viewport(), Qt::LeftButton, {},
                      tela->dbgPedidos->visualRect(tela->dbgPedidos->model()->index(1, 0)).center());
    EXPECT_TRUE(tela->btnDevCxa->isEnabled());
    tela->AtualizaHint(centroDevolucao());
    EXPECT_FALSE(tela->lblHint->isVisibleTo(tela.get()));

    tela->btnNaoGerar->setFocus();
    tela->AtualizaBotaoDevolucao();
    EXPECT_FALSE(tela->btnDevCxa->isEnabled()) << "only while the grid has the focus";
}

TEST_F(TelaFinanceiroTroca, RefundedRowsLeaveTheListAndTheLastClosesIt)
{
    abrirCaixa();
    DialogosRoteirizados dialogos;
    mostra({"5500000777/01/00000001/55/40,00/0,00", "5500000778/01/00000001/55/15,00/0,00"}, 0);
    QTest::mouseClick(tela->btnDevCxa, Qt::LeftButton);
    EXPECT_THAT(dialogos.textos(), ElementsAre("Devolução gerada no valor R$ 40,00."));
    EXPECT_EQ(tela->cdsPedidos->RecordCount(), 1);
    EXPECT_EQ(tela->lblValorTroca->text(), "15,00");
    EXPECT_EQ(tela->Decisao(), 0);
    EXPECT_TRUE(tela->isVisible());
    EXPECT_EQ(banco.valor("SELECT CONTACX || DC || NUMDOCORIG || '|' || HISTORICO FROM MOVIMEN").toString(),
              "1010009D5500000777|Ref. Devolução de troca nº 2600000001 do Pedido 55 - 00000777 de ANA;");
    EXPECT_EQ(banco.valor("SELECT TRIM(MOTIVO) FROM SANGRIA").toString(),
              "Troco referente a troca nº 2600000001 do pedido 00000777");

    QTest::mouseClick(tela->dbgPedidos->viewport(), Qt::LeftButton, {},
                      tela->dbgPedidos->visualRect(tela->dbgPedidos->model()->index(0, 0)).center());
    QTest::mouseClick(tela->btnDevCxa, Qt::LeftButton);
    EXPECT_EQ(tela->Decisao(), 2);
    EXPECT_FALSE(tela->isVisible());
    EXPECT_EQ(linhas("MOVIMEN") + linhas("SANGRIA"), 4);
}

TEST_F(TelaFinanceiroTroca, RefundThatCannotBeKeptSaysSoAndKeepsTheRow)
{
    abrirCaixa();
    // The change withdrawal is refused after the cash movement went in.
    banco.executar("CREATE EXCEPTION E_SANGRIA_TESTE 'sangria recusada'");
    banco.executar("CREATE TRIGGER SANGRIA_TESTE FOR SANGRIA BEFORE INSERT AS BEGIN "
                   "EXCEPTION E_SANGRIA_TESTE; END");
    DialogosRoteirizados dialogos;
    mostra({"5500000777/01/00000001/55/40,00/0,00"}, 0);
    QTest::mouseClick(tela->btnDevCxa, Qt::LeftButton);
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens().at(0).tipo, TipoMensagem::Erro);
    EXPECT_THAT(dialogos.textos().at(0).toStdString(), ::testing::HasSubstr("sangria recusada"));
    EXPECT_EQ(tela->cdsPedidos->RecordCount(), 1);
    EXPECT_EQ(tela->Decisao(), 0);
    EXPECT_EQ(linhas("MOVIMEN"), 0) << "the movement went back with the withdrawal";

    // Inside the exchange's transaction the same failure takes back only
    // this refund: what the exchange wrote before stays for its commit.
    cn()->StartTransaction({});
    {
        TSQLQuery antes(cn());
        antes.SQL() << QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000002', 'BIA')");
        antes.ExecSQL();
    }
    dialogos.limpar();
    QTest::mouseClick(tela->dbgPedidos->viewport(), Qt::LeftButton, {},
                      tela->dbgPedidos->visualRect(tela->dbgPedidos->model()->index(0, 0)).center());
    QTest::mouseClick(tela->btnDevCxa, Qt::LeftButton);
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens().at(0).tipo, TipoMensagem::Erro);
    EXPECT_TRUE(cn()->InTransaction());
    cn()->Commit({});
    EXPECT_EQ(linhas("CLIENTE WHERE CODCLIENTE = '00000002'"), 1);
    EXPECT_EQ(linhas("MOVIMEN"), 0);
    EXPECT_EQ(tela->cdsPedidos->RecordCount(), 1);
}

TEST_F(TelaFinanceiroTroca, CreditNeedsTheParameterAndAManagersRelease)
{
    LiberacaoFalsa liberacao;
    mostra({"5500000777/01/00000001/55/40,00/20,00", "5500000778/01/00000001/55/15,00/0,00"});
    EXPECT_TRUE(tela->btnCredito->isEnabled());

    {
        DialogosRoteirizados dialogos;
        dialogos.responder(false);
        QTest::mouseClick(tela->btnCredito, Qt::LeftButton);
        EXPECT_THAT(dialogos.textos(), ElementsAre("Deseja gerar crédito na troca?"));
        EXPECT_EQ(liberacao.pedidos, 0);
    }
    {
        DialogosRoteirizados dialogos;
        dialogos.responder(true);
        QTest::mouseClick(tela->btnCredito, Qt::LeftButton);
        EXPECT_EQ(liberacao.pedidos, 1);
        EXPECT_TRUE(liberacao.somenteGerente);
        EXPECT_TRUE(tela->isVisible()) << "refused: the screen stays with nothing changed";
        EXPECT_EQ(tela->Decisao(), 0);
        EXPECT_DOUBLE_EQ(bo->ValorCreditoTroca, 0);
    }
    {
        DialogosRoteirizados dialogos;
        dialogos.responder(true);
        liberacao.liberar = true;
        QTest::mouseClick(tela->btnCredito, Qt::LeftButton);
        EXPECT_EQ(tela->Decisao(), 3);
        EXPECT_FALSE(tela->isVisible());
        EXPECT_DOUBLE_EQ(bo->ValorCreditoTroca, 55);
    }

    banco.executar("UPDATE PARAMTROCAS SET GERACREDITOFINALTROCA = 1");
    TParametrosBO::destruirInstancia();
    TfrmSemAbatimentoFinanceiro semCredito;
    semCredito.AtualizaBotaoCredito();
    EXPECT_FALSE(semCredito.btnCredito->isEnabled());
}
