// The kit detail dialog over a real database, driven through its widgets:
// the fixed kit price split over the components, the stock reactions with
// the release password, the tax checks of the components at OK, and the
// lot quantities compared with the kit quantity.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "core/screens/radio_group.h"
#include "core/sessao/valores_login.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/estoque/screens/detalhamento_de_kit.h"
#include "model/estoque/screens/exibe_lotes.h"
#include "model/estoque/screens/exibe_series.h"
#include "model/estoque/lotes/variacao_estoque.h"
#include "model/impostos/tributos/cofins.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/motor/impostos_pedido.h"
#include "model/impostos/tributos/pis.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/item_bo.h"
#include "model/pedidos/kits/kit_produto_estoque.h"
#include "model/pedidos/kits/kitcab.h"
#include "model/pedidos/kits/kitcab_dao.h"
#include "model/pedidos/kits/kititem.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda.h"
#include "model/pedidos/itens/preco_bo.h"
#include "model/produto/cadastro/produto.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/lotes_teste.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QTableView>
#include <QLabel>
#include <QTabWidget>
#include <QLineEdit>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_model_estoque_screens_detalhamento_de_kit_test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

// The sale closing's price service: each product's price, whatever the
// level.
class PrecosFixos : public IPrecoBO {
public:
    // Keeps its own copy of the map, so a price changed after the service is created does not
    // reach it.
    explicit PrecosFixos(QMap<QString, double> Precos) : precos_(std::move(Precos)) {}
    double RetornaPrecoAtual(int, const QString& Codprod, const QString&, bool, bool) override
    {
        // A code absent from the map is priced at 0, the default value of a double.
        return precos_.value(Codprod);
    }
    // Nivel is passed by reference and comes back as 1 whatever it held before.
    double RetornaPrecoTipoVenda(int& Nivel, const QString&, const QString& Codprod, const QString&, bool,
                                 bool) override
    {
        Nivel = 1;
        return precos_.value(Codprod);
    }
    double RetornaPrecoUnidade(int, const QString& Codprod, const QString&) override { return precos_.value(Codprod); }
    double RetornaPrecoEspecial(const QString&, const QString&, const QString&, const QString&,
                                const TColPrecosespeciais*, QString&) override
    {
        // No special price, and the text passed by reference is left as it came.
        return 0;
    }

private:
    QMap<QString, double> precos_;
};

const char* const kSenhaLiberacao = "LIBERA42";

// Opens the kit detail dialog over products and kits written by each test. produto() and kit()
// fill the tables, precos gives the prices, and detalhar() opens the dialog, plays the script and
// answers the dialogs that open on top of it. The tables and precos have to be ready before
// detalhar(), since the dialog loads and splits the price before the script starts.
class DetalhamentoDeKit : public TesteComBanco {
protected:
    void SetUp() override
    {
        cn = banco.novaConexao();
        // The branch is added only when the test database does not bring it already.
        if (banco.valor("SELECT COUNT(*) FROM FILIAIS WHERE CODEMPRESA = '01'").toInt() == 0)
            banco.executar("INSERT INTO FILIAIS (CODEMPRESA) VALUES ('01')");
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        // The stock and tax services are handed to TItemBO before its instance for branch 01 is
        // created. TearDown clears them again, because they would otherwise outlast the test.
        TItemBO::DefinirEstoque([](TSQLConnection* c) { return std::make_shared<TEstoqueBO>(c); });
        TItemBO::DefinirImpostos(std::make_shared<TImpostosPedido>());
        TItemBO::getInstancia(cn.get(), QStringLiteral("01"));
        TItemBO::RegistrarProdutosDosKits();
        // The factory copies precos when it is called, not when it is registered, so a test can
        // fill the map after SetUp, and a looping test can replace it before each opening.
        Registro<precoBO::Fabrica>::registrar([this](const QString&, int) { return std::make_unique<PrecosFixos>(precos); });
        // ATUALEST 'S' makes the operation move stock, which the shortage reactions depend on; one
        // test turns it to 'N' to see them disappear.
        banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATUALEST) "
                       "VALUES ('001', 'VENDA', '4', 'S')");
        banco.executar("UPDATE CDOPERC SET ICMS = 'S' WHERE CODOPER = '001'");
        banco.executar("DELETE FROM CST");  // the test's own CSTs only
        // With the table emptied first, 000 and 040 are the only codes registered. The tax test
        // relies on this when it expects 090 to be refused as unknown.
        banco.executar("UPDATE OR INSERT INTO CST (CODTRIBUT) VALUES ('000')");
        banco.executar("UPDATE OR INSERT INTO CST (CODTRIBUT) VALUES ('040')");
        banco.executar(QStringLiteral("UPDATE PARACAD SET SENHALIB = '%1'").arg(QLatin1String(kSenhaLiberacao)));
        // Prices carry two decimals, the scale of the expected split: 100 over three components
        // gives 33.33 and leaves a cent over.
        banco.executar("UPDATE PARAFAT SET DECIMAISPRECODIGNF = 2, BAIXARLOTENAVENDA = 'S'");
        // 'B' is the reaction to short stock unless a test writes another one.
        banco.executar("UPDATE PARATLM SET DECIMAISQTDEDIGNF = 0, ACAONFSEMESTOQUE = 'B'");
        // The kit's own product has no stock, and kits are still accepted in the tests: it is the
        // components' stock that counts.
        produto("000900", "KIT ESCRITORIO", 0);
    }
    // The registered functions capture this fixture or locals of detalhar(), so they are cleared
    // before those objects are gone. The connection is a member and is still open while the
    // singletons are destroyed.
    void TearDown() override
    {
        Registro<dialogoModal::Executor>::registrar({});
        Registro<precoBO::Fabrica>::registrar({});
        Registro<kits::FabricaProdutoComEstoque>::registrar({});
        TItemBO::DefinirEstoque({});
        TItemBO::DefinirImpostos(nullptr);
        TItemBO::destruirInstancia();
        // ValoresLogin() gives access to shared values; assigning a default object keeps what one
        // test left there from reaching the next.
        ValoresLogin() = TValoresLogin();
        TSessao::destruirInstancia();
        TConexao::destruirInstancia();
    }

    // A product taxed at CST 000 without ICMS, PIS/COFINS exempt, with
    // Estoque units in stock of the branch.
    void produto(const char* Codigo, const char* Descricao, double Estoque, const char* Extra = "")
    {
        // Three rows make up a product: its record, its PIS/COFINS detail and its stock in the
        // branch under grade 0000.
        banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, GRADE, UNIDADESAIDA, "
                                      "CODTRIBUT00, ALIQICMSREG00, BASEICMSREG00) "
                                      "VALUES ('%1', '%2', 'R', 0, 'UN', '000', 0, 0)")
                           .arg(QLatin1String(Codigo), QLatin1String(Descricao)));
        banco.executar(QStringLiteral("INSERT INTO PRODUTODETALHE (CODPROD, PIS_CST, ALIQPIS, COFINS_CST, ALIQCOFINS) "
                                      "VALUES ('%1', '07', 0, '07', 0)")
                           .arg(QLatin1String(Codigo)));
        banco.executar(QStringLiteral("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, QUANTBLOQUEADA) "
                                      "VALUES ('%1', '01', '0000', %2, 0)")
                           .arg(QLatin1String(Codigo))
                           .arg(Estoque));
        // Extra is a SET list pasted as it stands into an UPDATE of PRODUTO alone, such as "GRADE
        // = 1"; columns of the other two tables need a statement of their own. An empty Extra runs
        // no update.
        if (*Extra)
            banco.executar(QStringLiteral("UPDATE PRODUTO SET %1 WHERE CODPROD = '%2'")
                               .arg(QLatin1String(Extra), QLatin1String(Codigo)));
    }
    // Kit 000900 of price mode Tipopreco over the components (code,
    // quantity per kit).
    void kit(int Tipopreco, const QList<QPair<const char*, double>>& Componentes)
    {
        // The kit number is fixed at 1 and the product at 000900, so a test that loops over
        // several kits deletes the previous one first. The tests use Tipopreco 1 for a kit with
        // its own price and 0 for one that adds up its components.
        banco.executar(QStringLiteral("INSERT INTO KITCAB (ID_KIT, CODPROD, TIPOPRECO) VALUES (1, '000900', %1)")
                           .arg(Tipopreco));
        for (const auto& [codigo, quantidade] : Componentes)
            banco.executar(QStringLiteral("INSERT INTO KITITEM (ID_KIT, CODPROD, CODGRADE, QUANTIDADE) "
                                          "VALUES (1, '%1', '0000', %2)")
                               .arg(QLatin1String(codigo))
                               .arg(quantidade));
    }

    // Opens the dialog for a new kit line; the script drives it. Passwords
    // asked are answered from senhas in order (none left: cancelled).
    std::shared_ptr<TColItens> detalhar(const std::function<void(TFrmDetalhamentoDeKit&)>& Roteiro,
                                        std::unique_ptr<TKitcab> Kit = nullptr,
                                        const std::function<void(TFrmDetalhamentoDeKit::TArgumentos&)>& Ajuste = {})
    {
        // Every modal dialog comes through here, including those opened while the script is still
        // running, so they are told apart by object name. Whatever matches none of the names is
        // cast, unchecked, to the kit detail dialog.
        Registro<dialogoModal::Executor>::registrar([&](QDialog& d) -> int {
            if (d.objectName() == QLatin1String("FrmExibeSeries")) {
                // The first ones listed, picked automatically.
                auto& series = static_cast<TFrmExibeSeries&>(d);
                // The mode is chosen, then processed, then confirmed. For a quantity of 2 with S1,
                // S2 and S3 on offer, S1 and S2 are picked.
                series.RdSelecionar->Botao(1)->click();
                QTest::mouseClick(series.BtProcessar, Qt::LeftButton);
                QTest::mouseClick(series.BtOk, Qt::LeftButton);
                return d.result();
            }
            if (d.objectName() == QLatin1String("frmExibeLotes")) {
                // Automatic mode has spread the quantity already.
                QTest::mouseClick(static_cast<TfrmExibeLotes&>(d).btnOk, Qt::LeftButton);
                return d.result();
            }
            if (d.objectName() == QLatin1String("InputSenha")) {
                // Counted before looking for an answer, so a request that ends up cancelled counts
                // as well.
                ++senhasPedidas;
                if (senhas.isEmpty())
                    return QDialog::Rejected;
                d.findChild<QLineEdit*>(QStringLiteral("Senha"))->setText(senhas.takeFirst());
                return QDialog::Accepted;
            }
            // The scripts check which widget has the focus and type into fields, which needs an
            // active window with its pending events delivered.
            QApplication::setActiveWindow(&d);
            QApplication::processEvents();
            Roteiro(static_cast<TFrmDetalhamentoDeKit&>(d));
            return d.result();
        });
        TFrmDetalhamentoDeKit::TArgumentos a;
        // The tables hold 000900 and 001 while the dialog is given 900 and 1, so each opening also
        // exercises the completion of the codes with zeros.
        a.CodKit = QStringLiteral("900");
        a.CodOperacao = QStringLiteral("1");
        a.CfopCabecalho = QStringLiteral("5102");
        a.SequencialKit = 1;
        // Runs after the defaults are set, so a test can override any of them.
        if (Ajuste)
            Ajuste(a);
        std::unique_ptr<TKitcab> k = std::move(Kit);
        // The kit goes in by reference. When none is handed in, the dialog leaves there the one it
        // loaded, with the quantity and price confirmed. The items come back null when the dialog
        // is not accepted.
        auto itens = TFrmDetalhamentoDeKit::FDetalhaKit(k, a, cn.get());
        // Kept in the fixture so that the kit and its components outlive this call and can be
        // examined by the test.
        kitDevolvido = std::move(k);
        return itens;
    }
    // Selecting everything first makes the typed digits replace the old quantity. Return then
    // leaves the field, and leaving it is what starts the stock check.
    static void quantidade(TFrmDetalhamentoDeKit& t, const char* Valor)
    {
        t.edtQuantidade->setFocus();
        t.edtQuantidade->selectAll();
        QTest::keyClicks(t.edtQuantidade, Valor);
        QTest::keyClick(t.edtQuantidade, Qt::Key_Return);
    }
    // Reads each row by its number, leaving the script free of any dependence on the dataset's
    // current record.
    static QList<double> coluna(TFrmDetalhamentoDeKit& t, const char* Campo)
    {
        QList<double> r;
        TCampoMemoria& f = t.cdsKitItens->FieldByName(QLatin1String(Campo));
        for (int l = 0; l < t.cdsKitItens->RecordCount(); ++l)
            r << t.cdsKitItens->ValorNaLinha(l, f.Index()).toDouble();
        return r;
    }
    // Sale prices in the order of the items, for comparison with the split.
    static QList<double> precosVendidos(const TColItens& Itens)
    {
        QList<double> r;
        for (const auto& i : Itens.Itens())
            r << i->GetPrecoVenda();
        return r;
    }

    std::unique_ptr<TSQLConnection> cn;
    ConexaoDosParametros parametros;
    DialogosRoteirizados dialogos;
    // Price by product code, the kit's own code included. It has to be filled before detalhar().
    QMap<QString, double> precos;
    // Answers for the password dialog, used up from the front.
    QStringList senhas;
    // Password dialogs opened, including the cancelled ones. A test that loops sets it back to 0
    // itself.
    int senhasPedidas = 0;
    // The kit of the last detalhar() call, whether the dialog was accepted or not.
    std::unique_ptr<TKitcab> kitDevolvido;
};

}  // namespace

TEST_F(DetalhamentoDeKit, PrecoFixoRateadoEntreOsComponentesComASobraNaLinhaDeUmaUnidade)
{
    // Position i in each list belongs to component 00000(i+1); the unit prices, discounts and
    // surcharges are those expected in its row.
    struct Caso {
        const char* nome;
        QList<double> quantidades;
        QList<double> unitarios;
        QList<double> descontos;
        QList<double> acrescimos;
    };
    const Caso casos[] = {
        // 33.33 x 3 = 99.99: the cent left goes to the first row of one unit.
        {"1, 1, 1", {1, 1, 1}, {33.34, 33.33, 33.33}, {0, 0, 0}, {0, 0, 0}},
        // 33.33 + 33.33 + 2 x 16.67 = 100.00: nothing left.
        {"1, 1, 2", {1, 1, 2}, {33.33, 33.33, 16.67}, {0, 0, 0}, {0, 0, 0}},
        // 3 x 2 x 16.67 = 100.02 and no row of one unit: the largest total
        // (the first, on a tie) takes 0.02 off as discount.
        {"2, 2, 2", {2, 2, 2}, {16.67, 16.67, 16.67}, {0.02, 0, 0}, {0, 0, 0}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts from a clean catalogue, keeping only the kit's own product. The items
        // go before the header and the products they refer to.
        banco.executar("DELETE FROM KITITEM");
        banco.executar("DELETE FROM KITCAB");
        banco.executar("DELETE FROM PRODUTO WHERE CODPROD <> '000900'");
        banco.executar("DELETE FROM PRODUTODETALHE WHERE CODPROD <> '000900'");
        banco.executar("DELETE FROM COMPPROD WHERE CODPROD <> '000900'");
        produto("000001", "CANETA", 100);
        produto("000002", "LAPIS", 100);
        produto("000003", "BORRACHA", 100);
        // The components' prices do not weigh in the split: each row takes an equal third of 100,
        // divided by its quantity. A row of two units gets 100 / 3 / 2 = 16.67, whether its list
        // price is 7, 3 or 2.
        precos = {{"000900", 100}, {"000001", 7}, {"000002", 3}, {"000003", 2}};
        kit(1, {{"000001", c.quantidades[0]}, {"000002", c.quantidades[1]}, {"000003", c.quantidades[2]}});
        auto itens = detalhar([&](TFrmDetalhamentoDeKit& t) {
            EXPECT_EQ(t.edtDescProd->text(), "KIT ESCRITORIO");
            EXPECT_DOUBLE_EQ(t.edtPreco->Value(), 100);
            EXPECT_FALSE(t.edtPreco->isReadOnly());
            EXPECT_EQ(t.lblPreco->text(), "Preço 1");
            // Read before any quantity is typed, so the split is already made when the dialog
            // loads.
            const QList<double> unit = coluna(t, "Precounit");
            for (int i = 0; i < 3; ++i) {
                EXPECT_NEAR(unit[i], c.unitarios[i], 1e-9) << i;
                EXPECT_NEAR(coluna(t, "Descunit")[i], c.descontos[i], 1e-9) << i;
                EXPECT_NEAR(coluna(t, "Acresunit")[i], c.acrescimos[i], 1e-9) << i;
            }
            quantidade(t, "2");
            // Two kits at 100 each; the split rows do not change the total, not even by the 0.02
            // of the third case.
            EXPECT_DOUBLE_EQ(t.edtTotalProduto->Value(), 200);
            QTest::mouseClick(t.btnOk, Qt::LeftButton);
        });
        EXPECT_THAT(dialogos.textos(), IsEmpty());
        ASSERT_TRUE(itens);
        ASSERT_EQ(itens->Count(), 3);
        const QList<double> vendidos = precosVendidos(*itens);
        for (int i = 0; i < 3; ++i) {
            // The sale price is the split unit price as it stands: in the third case the first
            // item is sold at 16.67, with its 0.02 kept apart as discount.
            EXPECT_NEAR(vendidos[i], c.unitarios[i], 1e-9) << i;
            // Kits times units per kit: in the third case, 2 x 2 = 4 of each component.
            EXPECT_DOUBLE_EQ(itens->GetItem(i)->GetQuantidade(), 2 * c.quantidades[i]) << i;
            EXPECT_EQ(itens->GetItem(i)->GetSequencialKit(), 1);
            EXPECT_EQ(itens->GetItem(i)->GetImpostos()->GetCFOP(), "5102");
        }
        ASSERT_TRUE(kitDevolvido);
        // The kit handed back carries the quantity and price left on the screen, not just what was
        // loaded from the tables.
        EXPECT_DOUBLE_EQ(kitDevolvido->GetQuantidade(), 2);
        EXPECT_DOUBLE_EQ(kitDevolvido->GetPcounitario(), 100);
        dialogos.limpar();
    }
}

TEST_F(DetalhamentoDeKit, KitQueSomaOsComponentesSoTemPrecoNoSegundoRateio)
{
    produto("000001", "CANETA", 100);
    produto("000002", "LAPIS", 100);
    // The kit has no price of its own. Its components add up to 1 x 7.50 + 2 x 2.25 = 12.00, the
    // value expected further down.
    precos = {{"000900", 0}, {"000001", 7.5}, {"000002", 2.25}};
    kit(0, {{"000001", 1}, {"000002", 2}});
    auto itens = detalhar([&](TFrmDetalhamentoDeKit& t) {
        // The first split adds the row totals still at 0.
        EXPECT_DOUBLE_EQ(t.edtPreco->Value(), 0);
        quantidade(t, "1");
        // The handler is called directly instead of clicking, so no field loses the focus and no
        // second split runs. The price is still 0 and the kit is refused.
        t.btnOkClick();
        EXPECT_THAT(dialogos.textos(), ElementsAre("O kit não pode ter o valor menor ou igual a zero."));
        // Leaving the price (here by clicking OK) splits again over the
        // previous totals.
        t.edtPreco->setFocus();
        QTest::mouseClick(t.btnOk, Qt::LeftButton);
        EXPECT_DOUBLE_EQ(t.edtPreco->Value(), 12);
    });
    ASSERT_TRUE(itens);
    // The components keep their own prices, because their sum is the kit's price and nothing is
    // left to spread.
    EXPECT_THAT(precosVendidos(*itens), ElementsAre(7.5, 2.25));
}

TEST_F(DetalhamentoDeKit, ReacoesDoEstoqueCurto)
{
    // senhas are the answers given in order, and senhasPedidas is how many times the dialog asked,
    // counting the requests it got no answer to.
    struct Caso {
        const char* acao;
        QStringList senhas;
        bool aceito;
        QStringList mensagens;
        int senhasPedidas;
    };
    const QString falta = QStringLiteral("Não há estoque suficiente para o item \"000002-LAPIS\".");
    const QString pedeSenha = QStringLiteral("O estoque do componente \"000002-LAPIS\" não é suficiente para compor "
                                             "todo o KIT.\rInforme a senha para que o KIT possa ser utilizado.");
    const QString zero = QStringLiteral("O kit não pode ter sua quantidade igual a zero.");
    // Two kits need two pencils and there is one. The check runs on leaving the quantity and again
    // at OK, which is why messages repeat: "A" warns twice and goes on. With "S" and no answers,
    // both checks ask and both are cancelled, making 2 requests. With three wrong answers, the
    // first check uses them all and the one at OK asks a fourth time, now cancelled.
    const Caso casos[] = {
        {"A", {}, true, {falta, falta}, 0},
        // The quantity is cleared on leaving it, and again at OK.
        {"B", {}, false, {falta, zero, falta}, 0},
        {"", {}, false, {falta, zero, falta}, 0},
        // A wrong password, then the right one: once given, the dialog does
        // not ask again (OK runs the check a second time).
        {"S", {"ERRADA", kSenhaLiberacao}, true, {pedeSenha, "Senha de liberação incorreta."}, 2},
        {"S", {}, false, {pedeSenha, pedeSenha}, 2},
        // Attempts are bounded: three wrong ones end the asking.
        {"S", {"X1", "X2", "X3"}, false,
         {pedeSenha, "Senha de liberação incorreta.", "Senha de liberação incorreta.",
          "Senha de liberação incorreta.", pedeSenha},
         4},
    };
    // Only the pencil runs short, so the messages name 000002 and say nothing of 000001.
    produto("000001", "CANETA", 10);
    produto("000002", "LAPIS", 1);
    precos = {{"000900", 20}, {"000001", 7}, {"000002", 3}};
    kit(1, {{"000001", 1}, {"000002", 1}});
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string("acao ") + c.acao);
        banco.executar(QStringLiteral("UPDATE PARATLM SET ACAONFSEMESTOQUE = '%1'").arg(QLatin1String(c.acao)));
        // Drops the parameters object, so that the next opening reads the action just written
        // rather than one kept from the previous case.
        TParametrosBO::destruirInstancia();
        senhas = c.senhas;
        senhasPedidas = 0;
        dialogos.limpar();
        bool quantidadeLimpa = false;
        auto itens = detalhar([&](TFrmDetalhamentoDeKit& t) {
            quantidade(t, "2");
            // Noted right after leaving the field, because the text typed below would hide that it
            // had been cleared.
            quantidadeLimpa = t.edtQuantidade->text().isEmpty();
            // A cleared quantity is typed again, so that OK is tried with the same 2 in every
            // case.
            if (quantidadeLimpa)
                QTest::keyClicks(t.edtQuantidade, "2");
            QTest::mouseClick(t.btnOk, Qt::LeftButton);
            // A refused OK leaves the dialog open, so the script leaves through the exit button
            // and detalhar() returns null.
            if (t.result() != QDialog::Accepted)
                QTest::mouseClick(t.btnSair, Qt::LeftButton);
        });
        EXPECT_EQ(bool(itens), c.aceito);
        // An empty action clears the quantity just as "B" does. "S" leaves it in place even when
        // the password is cancelled.
        EXPECT_EQ(quantidadeLimpa, QString::fromLatin1(c.acao) == "B" || !*c.acao);
        EXPECT_EQ(dialogos.textos(), c.mensagens);
        EXPECT_EQ(senhasPedidas, c.senhasPedidas);
        // The password is never shown.
        for (const QString& m : dialogos.textos())
            EXPECT_FALSE(m.contains(QLatin1String(kSenhaLiberacao)));
    }
}

TEST_F(DetalhamentoDeKit, OperacaoQueNaoMovimentaEstoqueNaoReage)
{
    // Everything else matches a shortage: 5 units are asked with none in stock, and the only thing
    // that stops the reaction is the operation.
    banco.executar("UPDATE CDOPERC SET ATUALEST = 'N'");
    produto("000001", "CANETA", 0);
    precos = {{"000900", 20}, {"000001", 20}};
    kit(1, {{"000001", 1}});
    auto itens = detalhar([&](TFrmDetalhamentoDeKit& t) {
        quantidade(t, "5");
        QTest::mouseClick(t.btnOk, Qt::LeftButton);
    });
    EXPECT_TRUE(itens);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(DetalhamentoDeKit, TributosDosComponentesConferidosNoOk)
{
    // produto is the SET list applied to the second component, and foco is the field left focused
    // by the refusal. A null foco means that OK accepts the kit.
    struct Caso {
        const char* nome;
        const char* produto;
        QStringList mensagens;
        const char* foco;
    };
    // The first two cases differ only in the ICMS rate: 040 is refused with 18 and accepted with
    // none. 090 is missing from the table SetUp wrote. For ISS, 100 is the last rate accepted.
    const Caso casos[] = {
        {"CST sem tributação com alíquota de ICMS", "CODTRIBUT00 = '040', ALIQICMSREG00 = 18",
         {"O Código de Situação Tributária informado (040) não tem tributação, \r"
          "mas foi informado valores para alíquota e base de ICMS.\r"
          "Altere o CST ou remova a alíquota e base de ICMS."},
         "edtCst"},
        {"CST sem tributação sem alíquota nem base", "CODTRIBUT00 = '040'", {}, nullptr},
        {"CST fora do cadastro", "CODTRIBUT00 = '090'", {"Código tributário não cadastrado."}, "edtCst"},
        // Any ISS rate from 0 to 100 % is accepted.
        {"ISS de 5%", "ALIQISS = 5", {}, nullptr},
        {"ISS de 100%", "ALIQISS = 100", {}, nullptr},
        {"ISS acima de 100%", "ALIQISS = 150", {"Campo  não pode ser maior que 100% nem menor que zero."},
         "edtAliqIss"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco.executar("DELETE FROM KITITEM");
        banco.executar("DELETE FROM KITCAB");
        banco.executar("DELETE FROM PRODUTO WHERE CODPROD <> '000900'");
        banco.executar("DELETE FROM PRODUTODETALHE WHERE CODPROD <> '000900'");
        banco.executar("DELETE FROM COMPPROD WHERE CODPROD <> '000900'");
        produto("000001", "CANETA", 10);
        // The faulty component is the second one, so the refusal has to move the dialog to its row
        // for the checks below to pass.
        produto("000002", "LAPIS", 10, c.produto);
        precos = {{"000900", 20}, {"000001", 7}, {"000002", 3}};
        kit(1, {{"000001", 1}, {"000002", 1}});
        dialogos.limpar();
        // Both are copied out inside the script, because the widgets and the dataset belong to the
        // dialog and are not available here once it has closed.
        QString foco;
        QString linhaAtual;
        auto itens = detalhar([&](TFrmDetalhamentoDeKit& t) {
            quantidade(t, "1");
            QTest::mouseClick(t.btnOk, Qt::LeftButton);
            // An accepted case leaves foco and linhaAtual empty; they are compared only when a
            // refusal is expected.
            if (t.result() == QDialog::Accepted)
                return;
            foco = t.focusWidget() ? t.focusWidget()->objectName() : QString();
            linhaAtual = t.cdsKitItens->FieldByName(QStringLiteral("Codprod")).AsString();
            // The tax page has to be in front, or the focused field would not be visible to the
            // user.
            EXPECT_EQ(t.pgcDetalhes->currentWidget(), t.tabTributos);
            QTest::mouseClick(t.btnSair, Qt::LeftButton);
        });
        EXPECT_EQ(dialogos.textos(), c.mensagens);
        EXPECT_EQ(bool(itens), c.foco == nullptr);
        if (c.foco) {
            EXPECT_EQ(foco, c.foco);
            EXPECT_EQ(linhaAtual, "000002");
        }
    }
}

TEST_F(DetalhamentoDeKit, CstSemTributacaoConferidoAoSairDoCampoComEnter)
{
    // CST 000 with a rate of 18 raises nothing on loading; the conflict appears only when the
    // script changes the CST to 040.
    produto("000001", "CANETA", 10, "ALIQICMSREG00 = 18");
    precos = {{"000900", 20}, {"000001", 20}};
    kit(1, {{"000001", 1}});
    detalhar([&](TFrmDetalhamentoDeKit& t) {
        // Selecting the row is what loads its taxes into the fields and enables them for editing.
        t.grdItensKitCellClick();
        // A failed ASSERT inside the script returns from the lambda only; detalhar() still
        // finishes and the test goes on after it.
        ASSERT_TRUE(t.edtCst->isEnabled());
        t.edtCst->setFocus();
        t.edtCst->setText("040");
        QTest::keyClick(t.edtCst, Qt::Key_Return);
        // The focus is held on the field, so the user is still there to correct it.
        EXPECT_EQ(t.focusWidget(), t.edtCst);
        ASSERT_EQ(dialogos.textos().size(), 1);
        EXPECT_TRUE(dialogos.textos().first().startsWith(
            QStringLiteral("O Código de Situação Tributária informado (040) não tem tributação")));
        // The refused code is already in the dataset: the check warns and keeps the focus but does
        // not bring the old value back.
        EXPECT_EQ(t.cdsTributos->FieldByName(QStringLiteral("Cst")).AsString(), "040");
        QTest::mouseClick(t.btnSair, Qt::LeftButton);
    });
}

TEST_F(DetalhamentoDeKit, QuantidadeDosLotesComparadaNaEscalaDaColuna)
{
    // 0.1 + 0.2 is not exactly 0.3 as a double; the lots are equal to the
    // kit's need at the scale of the lots' quantity column.
    produto("000001", "PARAFUSO", 10, "CONTROLELOTE = 'S'");
    precos = {{"000900", 20}, {"000001", 20}};
    banco.executar("INSERT INTO KITCAB (ID_KIT, CODPROD, TIPOPRECO) VALUES (1, '000900', 1)");
    // One kit needs 0.3 of the component, to be compared with lots of 0.1 and 0.2, whose sum as
    // doubles is 0.30000000000000004.
    banco.executar("INSERT INTO KITITEM (ID_KIT, CODPROD, CODGRADE, QUANTIDADE) VALUES (1, '000001', '0000', 0.3)");
    detalhar([&](TFrmDetalhamentoDeKit& t) {
        t.edtQuantidade->SetValue(1);
        auto lotes = std::make_shared<TColMvlotes>();
        for (double q : {0.1, 0.2}) {
            auto m = new TMvlotes;
            m->SetCodlote(QStringLiteral("L%1").arg(q));
            m->SetQuantidade(q);
            lotes->Adicionar(m);
        }
        // The items are built straight from the dialog's rows without pressing OK, which lets the
        // test attach lots of its own choosing.
        auto itens = t.FMontaItens(false);
        ASSERT_TRUE(itens);
        itens->GetItem(0)->SetEstoqueVariacao(std::make_shared<TVariacaoMvlotes>(lotes));
        // False means that the quantities agree; a plain comparison of the two doubles would
        // report a difference.
        EXPECT_FALSE(t.FQuantidadeSeriesLotesDiferente(itens.get()));
        // Two kits need 0.6 against the same 0.3 in lots, a real difference. The items are built
        // again to take the new quantity, and the new ones come without the lots, so these are
        // attached once more.
        t.edtQuantidade->SetValue(2);
        itens = t.FMontaItens(false);
        itens->GetItem(0)->SetEstoqueVariacao(std::make_shared<TVariacaoMvlotes>(lotes));
        EXPECT_TRUE(t.FQuantidadeSeriesLotesDiferente(itens.get()));
        QTest::mouseClick(t.btnSair, Qt::LeftButton);
    });
}

TEST_F(DetalhamentoDeKit, ComponenteDeGradeAbertaAvisadoAoCarregar)
{
    produto("000001", "CAMISA", 10, "GRADE = 1");
    produto("000002", "MEIA", 10, "GRADE = 1");
    precos = {{"000900", 20}, {"000001", 10}, {"000002", 10}};
    banco.executar("INSERT INTO KITCAB (ID_KIT, CODPROD, TIPOPRECO) VALUES (1, '000900', 1)");
    // The grade is left empty, which kit() cannot do because it writes 0000, so the rows are
    // inserted by hand.
    banco.executar("INSERT INTO KITITEM (ID_KIT, CODPROD, CODGRADE, QUANTIDADE) VALUES (1, '000001', '', 1)");
    banco.executar("INSERT INTO KITITEM (ID_KIT, CODPROD, CODGRADE, QUANTIDADE) VALUES (1, '000002', '', 1)");
    detalhar([&](TFrmDetalhamentoDeKit& t) {
        EXPECT_TRUE(t.lblGradePendente->isVisible());
        EXPECT_TRUE(t.btnInfGrade->isVisible());
        // No quantity was typed, so OK stops at the zero quantity and does not repeat the warning
        // about the grades.
        QTest::mouseClick(t.btnOk, Qt::LeftButton);
        QTest::mouseClick(t.btnSair, Qt::LeftButton);
    });
    // Loading gives a single message that lists both components, rather than one for each.
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Para o produto Kit selecionado será necessário \rinformar a grade para os seguintes "
                            "itens que o compõe: \r\"000001-CAMISA\",\r\"000002-MEIA\".",
                            "O kit não pode ter sua quantidade igual a zero."));
}

TEST_F(DetalhamentoDeKit, SeriesEscolhidasFicamNoKitMesmoAoSair)
{
    // The branch stock is 0, yet asking for 2 and then 3 brings no shortage message: three serials
    // are free in CONTSER.
    produto("000001", "CELULAR", 0, "CONTROLESERIE = 'S'");
    for (const char* n : {"S1", "S2", "S3"})
        banco.executar(QStringLiteral("INSERT INTO CONTSER (CODEMPRESA, CODPROD, TIPOMOV, DOCUMENTO, CODIGOAGENTE, "
                                      "NUMSERIE, MOVATUAL) VALUES ('01', '000001', '01', 'NF1', 'F1', '%1', 'S')")
                           .arg(QLatin1String(n)));
    // Reserved for another document: not offered.
    banco.executar("INSERT INTO CONTSER (CODEMPRESA, CODPROD, TIPOMOV, DOCUMENTO, CODIGOAGENTE, NUMSERIE, MOVATUAL, "
                   "DOCTORESERVA) VALUES ('01', '000001', '01', 'NF1', 'F1', 'S0', 'S', 'OUTRO')");
    precos = {{"000900", 30}, {"000001", 30}};
    kit(1, {{"000001", 1}});
    // The kit is loaded beforehand and handed to the dialog, so the test can check afterwards what
    // was written into that same object.
    auto kitDoCaixa = TKitcabDao(cn.get()).RetornaKitPorProduto(QStringLiteral("000900"));
    ASSERT_TRUE(kitDoCaixa);
    // Points into the kit and stays usable after the kit is moved, because moving the owner does
    // not relocate the object. detalhar() ends by keeping the kit in kitDevolvido.
    TKititem* componente = kitDoCaixa->GetItens()->GetItem(0);
    QStringList exibidas;
    auto itens = detalhar(
        [&](TFrmDetalhamentoDeKit& t) {
            EXPECT_TRUE(t.btnInfSerie->isVisible());
            quantidade(t, "2");
            t.grdItensKitCellClick();
            ASSERT_TRUE(t.btnInfSerie->isEnabled());
            // Opens the serial selector on top of this dialog; the executor in detalhar() answers
            // it by picking the first ones listed.
            QTest::mouseClick(t.btnInfSerie, Qt::LeftButton);
            const QAbstractItemModel* m = t.grdSeries->model();
            for (int l = 0; l < m->rowCount(); ++l)
                exibidas << m->data(m->index(l, 0)).toString().trimmed();
            // One serial more is asked than was picked.
            quantidade(t, "3");
            QTest::mouseClick(t.btnOk, Qt::LeftButton);
            // Three kits need three serials and two were picked, so OK refuses the kit.
            EXPECT_NE(t.result(), QDialog::Accepted);
            QTest::mouseClick(t.btnSair, Qt::LeftButton);
        },
        std::move(kitDoCaixa));
    EXPECT_FALSE(itens);
    EXPECT_THAT(exibidas, ElementsAre("S1", "S2"));
    EXPECT_THAT(dialogos.textos(), ElementsAre("Quantidade do kit está diferente da quantidade de séries/lotes "
                                               "informados.\rCorrija essa situação."));
    // Cancelled, the kit handed in keeps the serials picked for it.
    ASSERT_TRUE(kitDevolvido);
    // The selection is stored in the component itself, so leaving the dialog does not lose it even
    // though no items came back.
    ASSERT_TRUE(componente->GetSelecaoEstoque());
    EXPECT_THAT(componente->GetSelecaoEstoque()->Series(), ElementsAre("S1", "S2"));
}

TEST_F(DetalhamentoDeKit, CfopDoComponenteDeveSerDoCabecalho)
{
    struct Caso {
        const char* cfop;
        bool aceito;
    };
    // The header is opened with two codes, "5405 5102", and the component may have either of them.
    // A code outside that list is refused, and so is an empty one.
    const Caso casos[] = {{"5405", true}, {"5102", true}, {"6102", false}, {"", false}};
    produto("000001", "CANETA", 10);
    precos = {{"000900", 20}, {"000001", 20}};
    kit(1, {{"000001", 1}});
    detalhar(
        [&](TFrmDetalhamentoDeKit& t) {
            // The cases share one opening of the dialog, since the check is called directly and
            // each pass starts with the messages cleared.
            for (const Caso& c : casos) {
                SCOPED_TRACE(c.cfop);
                dialogos.limpar();
                EXPECT_EQ(t.FValidaCfop(QLatin1String(c.cfop)), c.aceito);
                // A message appears exactly when the code is refused.
                EXPECT_EQ(dialogos.textos().isEmpty(), c.aceito);
            }
            QTest::mouseClick(t.btnSair, Qt::LeftButton);
        },
        nullptr, [](TFrmDetalhamentoDeKit::TArgumentos& a) { a.CfopCabecalho = QStringLiteral("5405 5102"); });
}

TEST_F(DetalhamentoDeKit, ComponenteDoMpDoBemLevaPisCofins09)
{
    produto("000001", "NOTEBOOK", 10);
    // Gives the product ordinary taxed PIS and COFINS, so that the 09 and the zero rates seen
    // later can come only from the kit item's mark.
    banco.executar("UPDATE PRODUTODETALHE SET PIS_CST = '01', ALIQPIS = 1.65, COFINS_CST = '01', ALIQCOFINS = 7.6");
    precos = {{"000900", 20}, {"000001", 20}};
    // Written by hand because kit() does not fill MPDOBEM.
    banco.executar("INSERT INTO KITCAB (ID_KIT, CODPROD, TIPOPRECO) VALUES (1, '000900', 1)");
    banco.executar("INSERT INTO KITITEM (ID_KIT, CODPROD, CODGRADE, QUANTIDADE, MPDOBEM) "
                   "VALUES (1, '000001', '0000', 1, 1)");
    auto itens = detalhar([&](TFrmDetalhamentoDeKit& t) {
        t.grdItensKitCellClick();
        EXPECT_EQ(t.edtCstPis->text(), "09");
        EXPECT_DOUBLE_EQ(t.edtAliqPis->Value(), 0);
        // The fields are locked as well, so the user cannot put back the rates of the product's
        // record.
        EXPECT_FALSE(t.edtCstPis->isEnabled());
        EXPECT_FALSE(t.edtAliqCofins->isEnabled());
        EXPECT_FALSE(t.lblMPdoBem->isHidden());
        quantidade(t, "1");
        QTest::mouseClick(t.btnOk, Qt::LeftButton);
    });
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    ASSERT_TRUE(itens);
    // The override has to reach the item returned and not just the screen, since the item is what
    // leaves the dialog.
    EXPECT_EQ(itens->GetItem(0)->GetImpostos()->GetPIS()->GetCST(), "09");
    EXPECT_EQ(itens->GetItem(0)->GetImpostos()->GetCOFINS()->GetCST(), "09");
    EXPECT_DOUBLE_EQ(itens->GetItem(0)->GetImpostos()->GetCOFINS()->GetAliquota(), 0);
}

TEST_F(DetalhamentoDeKit, LotesEscolhidosPeloSeletorVaoParaOItem)
{
    banco.executar("UPDATE PARAFAT SET CONFLOTESAIDA = 0");
    produto("000001", "PARAFUSO", 0, "CONTROLELOTE = 'S'");
    // The two entries hold 6 + 8 = 14 units. Ten are asked, so the automatic spread takes all 6 of
    // A1 and the remaining 4 from B2.
    gravarEntradaDeLote(banco, {.documento = "NF1", .lote = "A1", .quantidade = 6});
    gravarEntradaDeLote(banco, {.documento = "NF2", .lote = "B2", .quantidade = 8});
    precos = {{"000900", 30}, {"000001", 30}};
    kit(1, {{"000001", 1}});
    QStringList exibidos;
    auto itens = detalhar([&](TFrmDetalhamentoDeKit& t) {
        EXPECT_FALSE(t.grbLotes->isHidden());
        quantidade(t, "10");
        t.grdItensKitCellClick();
        ASSERT_TRUE(t.btnInfLotes->isEnabled());
        // Opens the lot selector, which the executor in detalhar() confirms with the quantities it
        // already shows.
        QTest::mouseClick(t.btnInfLotes, Qt::LeftButton);
        const QAbstractItemModel* m = t.grdLotes->model();
        // Each row is kept as lot=quantity, so a single comparison covers the lots, their amounts
        // and their order.
        for (int l = 0; l < m->rowCount(); ++l)
            exibidos << m->data(m->index(l, 0)).toString().trimmed() + QLatin1Char('=') +
                            m->data(m->index(l, 1)).toString();
        QTest::mouseClick(t.btnOk, Qt::LeftButton);
    });
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_THAT(exibidos, ElementsAre("A1=6", "B2=4"));
    ASSERT_TRUE(itens);
    ASSERT_TRUE(itens->GetItem(0)->GetEstoqueVariacao());
    // The same spread must be in the item as in the grid, because the grid is only the dialog's
    // display of it.
    const auto lotes = itens->GetItem(0)->GetEstoqueVariacao()->Lotes();
    ASSERT_EQ(lotes.size(), 2);
    EXPECT_EQ(lotes[0].Codlote, "A1");
    EXPECT_DOUBLE_EQ(lotes[0].Quantidade, 6);
    EXPECT_EQ(lotes[1].Codlote, "B2");
    EXPECT_DOUBLE_EQ(lotes[1].Quantidade, 4);
    // The supplier goes along with the lot, though the entries above do not name one.
    EXPECT_EQ(lotes[1].Codfornec, "000009");
}

TEST_F(DetalhamentoDeKit, LinhaGravadaMostraAsSeriesDoItemDoDocumento)
{
    // No serial is put in CONTSER, so what the grid shows can only come from the saved document.
    produto("000001", "CELULAR", 0, "CONTROLESERIE = 'S'");
    for (const char* n : {"S1", "S2"})
        banco.executar(QStringLiteral("INSERT INTO MVUSOSERIAL (CODEMPRESA, CODDOCTO, TIPODOCTO, CODCLIENTE, CODPROD, "
                                      "NUMSERIE, ID_ITEM) VALUES ('01', 'P1', '51', 'C1', '000001', '%1', 7)")
                           .arg(QLatin1String(n)));
    // Another item of the same document: not this line's.
    banco.executar("INSERT INTO MVUSOSERIAL (CODEMPRESA, CODDOCTO, TIPODOCTO, CODCLIENTE, CODPROD, NUMSERIE, ID_ITEM) "
                   "VALUES ('01', 'P1', '51', 'C1', '000001', 'S9', 8)");
    precos = {{"000900", 30}, {"000001", 30}};
    kit(1, {{"000001", 1}});
    auto kitGravado = TKitcabDao(cn.get()).RetornaKitPorProduto(QStringLiteral("000900"));
    ASSERT_TRUE(kitGravado);
    // The same 1 is given to the item below and, by default, to the dialog's arguments; this
    // number ties the saved item to the kit line.
    kitGravado->SetIdseqkit(1);
    TVenda venda;
    venda.vCabecalho = std::make_shared<TPedidoc>();
    venda.vCabecalho->SetCodempresa(QStringLiteral("01"));
    venda.vCabecalho->SetCodpedido(QStringLiteral("P1"));
    // The collection and the item hold pointers to venda, which is declared first and so is
    // destroyed after the collection.
    TColItens itensDoDocumento(&venda);
    auto item = std::make_shared<TItem>();
    // Taken from the kit while kitGravado still owns it; further down the kit is moved into
    // detalhar().
    item->SetProduto(kitGravado->GetItens()->GetItem(0)->GetProduto());
    item->SetVenda(&venda);
    // Matches the ID_ITEM of the S1 and S2 rows. S9 belongs to item 8 of the same document and
    // must stay out.
    item->SetIdItem(7);
    item->SetSequencialKit(1);
    item->SetQuantidade(2);
    auto contser = std::make_shared<TColContser>(true);
    for (const char* n : {"S1", "S2"}) {
        auto c = new TContser;
        c->SetNumserie(QLatin1String(n));
        contser->Adicionar(c);
    }
    item->SetEstoqueVariacao(std::make_shared<TVariacaoSeries>(contser));
    itensDoDocumento.Adiciona(item);
    QStringList exibidas;
    // Starts at a value that no item has, so a script that did not run cannot pass for a match.
    int reserva = -1;
    detalhar(
        [&](TFrmDetalhamentoDeKit& t) {
            // Finding 7 here shows that the row was linked to the saved item and not treated as a
            // new one.
            reserva = t.cdsKitItens->FieldByName(QStringLiteral("IdItemReserva")).AsInteger();
            t.grdItensKitCellClick();
            const QAbstractItemModel* m = t.grdSeries->model();
            for (int l = 0; l < m->rowCount(); ++l)
                exibidas << m->data(m->index(l, 0)).toString().trimmed();
            QTest::mouseClick(t.btnSair, Qt::LeftButton);
        },
        std::move(kitGravado),
        [&](TFrmDetalhamentoDeKit::TArgumentos& a) {
            a.Modo = QStringLiteral("A");
            a.Quantidade = 2;
            // The dialog receives only a pointer, so the collection has to live until detalhar()
            // returns.
            a.Itens = &itensDoDocumento;
            a.CodPedido = QStringLiteral("P1");
        });
    EXPECT_EQ(reserva, 7);
    EXPECT_THAT(exibidas, ElementsAre("S1", "S2"));
}

TEST_F(DetalhamentoDeKit, IpiPorValorMantemOValorQuandoAQuantidadeMuda)
{
    // The operation has to charge IPI for the value field to be enabled, which the script asserts
    // before typing.
    banco.executar("UPDATE CDOPERC SET IPI = 'S'");
    produto("000001", "CANETA", 100);
    precos = {{"000900", 50}, {"000001", 50}};
    kit(1, {{"000001", 1}});
    detalhar([&](TFrmDetalhamentoDeKit& t) {
        quantidade(t, "2");
        t.grdItensKitCellClick();
        ASSERT_TRUE(t.edtValorIpi->isEnabled());
        t.edtValorIpi->setFocus();
        t.edtValorIpi->selectAll();
        QTest::keyClicks(t.edtValorIpi, "10");
        QTest::keyClick(t.edtValorIpi, Qt::Key_Return);
        // 10.00 over 2 x 50.00.
        EXPECT_DOUBLE_EQ(t.edtAliqIpi->Value(), 10);
        // Typing a new quantity recalculates the taxes of the rows, where a fixed IPI value could
        // be lost.
        quantidade(t, "4");
        // The value stays; the rate is taken over the unit price alone.
        ASSERT_TRUE(t.cdsTributos->Locate(QStringLiteral("Indice"), {0}));
        EXPECT_DOUBLE_EQ(t.cdsTributos->FieldByName(QStringLiteral("ValorIpi")).AsFloat(), 10);
        // 10.00 over one unit at 50.00 gives 20; the four units do not enter the rate.
        EXPECT_DOUBLE_EQ(t.cdsTributos->FieldByName(QStringLiteral("AliqIpi")).AsFloat(), 20);
        QTest::mouseClick(t.btnSair, Qt::LeftButton);
    });
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(DetalhamentoDeKit, SetaParaBaixoNoPrecoPassaAoNivelSeguinte)
{
    produto("000001", "CANETA", 100);
    // The price service gives the same 50 at every level, so only the label can show that the
    // level changed.
    precos = {{"000900", 50}, {"000001", 50}};
    kit(1, {{"000001", 1}});
    QStringList rotulos;
    detalhar([&](TFrmDetalhamentoDeKit& t) {
        rotulos << t.lblPreco->text();
        t.edtPreco->setFocus();
        // Three presses go from level 1 to level 4, and the fourth shows the return to level 1.
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(t.edtPreco, Qt::Key_Down);
            rotulos << t.lblPreco->text();
        }
        QTest::mouseClick(t.btnSair, Qt::LeftButton);
    });
    EXPECT_THAT(rotulos, ElementsAre("Preço 1", "Preço 2", "Preço 3", "Preço 4", "Preço 1"));
}

}  // namespace teste_model_estoque_screens_detalhamento_de_kit_test
