// Kits: a kit and its components read back with their products (one by one
// with their stock, or in one bulk read), the component-type check of the
// invoice entry, and the kit lines of a document written and read back.
#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "model/pedidos/kits/documentokit.h"
#include "model/pedidos/kits/documentokit_dao.h"
#include "model/pedidos/kits/kit_produto_estoque.h"
#include "model/pedidos/kits/kitcab.h"
#include "model/pedidos/kits/kitcab_dao.h"
#include "model/pedidos/kits/kititem.h"
#include "model/pedidos/kits/kititem_dao.h"
#include "model/produto/cadastro/produto.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/falha.h"

#include <QHash>
#include <QStringList>
#include <gtest/gtest.h>

namespace teste_model_pedidos_kits_kit_test {

namespace {

// The item business object's stand-in: products by code with their type,
// every call recorded.
class ProdutosFalsos : public IProdutoComEstoque {
public:
    // Answers from the table of types instead of a database. The five flags do not change the
    // answer; they are just recorded, so that a test can check how the DAO asked.
    std::unique_ptr<TProduto> RetornaProdutoComEstoque(const QString& Codigo, const QString& Codempresa,
                                                       bool SomenteCodigo, bool CarregaDetalhe, bool Resumido,
                                                       bool SemBuscaPorCodigo, bool SemProdutoGenerico) override
    {
        // Recorded before the failure and the unknown code are handled, so those requests count
        // too. A call for 000001 in branch 01 with the first two flags set becomes
        // 000001/01/11000.
        chamadas << QStringLiteral("%1/%2/%3%4%5%6%7")
                        .arg(Codigo, Codempresa)
                        .arg(SomenteCodigo)
                        .arg(CarregaDetalhe)
                        .arg(Resumido)
                        .arg(SemBuscaPorCodigo)
                        .arg(SemProdutoGenerico);
        // Once a test sets this text, each later call fails with it.
        if (!falha.isEmpty())
            throw Exception(falha);
        // An unknown code gives null, which is how a component whose product left the register is
        // simulated.
        if (!tipos.contains(Codigo))
            return nullptr;
        auto p = std::make_unique<TProduto>();
        p->SetCodprod(Codigo);
        p->SetTipoprod(tipos.value(Codigo));
        return p;
    }
    // R stands for the goods and S for the services in the component-type test. The code 000999 is
    // left out on purpose, as the tests use it for a missing product.
    QHash<QString, QString> tipos{{"000001", "R"}, {"000002", "R"}, {"000003", "S"}, {"000004", "S"}};
    QStringList chamadas;
    QString falha;
};

class Kits : public TesteComBanco {
protected:
    void SetUp() override
    {
        cn = banco.novaConexao();
        // The kit reading passes the session's branch to the product lookup, so this value is the
        // 01 seen in the recorded calls.
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        TSessao::getInstancia()->DefineDataMovimento(QDateTime(QDate(2026, 3, 10), QTime(0, 0)));
    }
    // The session is a single shared instance: destroying it keeps this branch and date from
    // reaching the next test.
    void TearDown() override { TSessao::destruirInstancia(); }

    void produto(const QString& Codigo, const QString& Tipo)
    {
        banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, GRADE) "
                                      "VALUES ('%1', 'P%1', '%2', 0)")
                           .arg(Codigo, Tipo));
    }
    // The second id is ten times the first, so kit 7 has 70 and a mix-up of the two columns would
    // show. Components are written in the order given, which is the order the tests expect back.
    void kit(int Id, const QString& Codprod, const QList<QPair<QString, double>>& Componentes)
    {
        banco.executar(QStringLiteral("INSERT INTO KITCAB (ID_KIT, CODPROD, TIPOPRECO, IDKITJAVA) "
                                      "VALUES (%1, '%2', 1, %3)")
                           .arg(Id)
                           .arg(Codprod)
                           .arg(Id * 10));
        for (const auto& [codigo, quantidade] : Componentes)
            banco.executar(QStringLiteral("INSERT INTO KITITEM (ID_KIT, CODPROD, CODGRADE, QUANTIDADE, MPDOBEM) "
                                          "VALUES (%1, '%2', '0000', %3, 1)")
                               .arg(Id)
                               .arg(codigo)
                               .arg(quantidade));
    }
    // Keeps the order of the list, so comparing the result checks order and omissions at once.
    static QStringList codigos(const TKitcab& Kit)
    {
        QStringList c;
        for (const TKititem* i : Kit.GetItens()->Itens())
            c << i->GetCodprod();
        return c;
    }

    ConexaoDosParametros conexaoParametros;
    std::unique_ptr<TSQLConnection> cn;
    // The DAOs receive its address, so it must outlive them, and the recorded calls add up over
    // all the reads of a test.
    ProdutosFalsos produtos;
};

// All lines belong to the same document, 01/51/00000010, and are told apart by their sequence.
// Prices are fixed; a test changes them on the result when it needs to.
std::unique_ptr<TDocumentokit> linha(int Idseqkit, int Id_kit, double Quantidade)
{
    auto d = std::make_unique<TDocumentokit>();
    d->SetCodempresa("01");
    d->SetTipodocto("51");
    d->SetCoddocto("00000010");
    d->SetIdseqkit(Idseqkit);
    d->SetId_kit(Id_kit);
    d->SetQuantidade(Quantidade);
    d->SetPcounitario(30.5);
    d->SetVlrdesconto(1.25);
    d->SetVlracrescimo(0.5);
    return d;
}

}  // namespace

TEST_F(Kits, KitDeUmDocumentoGravadoELidoComSeusComponentes)
{
    // 000999 left the register: its row drops out of the kit.
    kit(7, "000100", {{"000001", 2}, {"000999", 1}, {"000003", 0.5}});
    TDocumentokitDao documentos(cn.get());
    ASSERT_TRUE(documentos.Insere(*linha(1, 7, 3)));

    auto lidos = documentos.RetornaDocumentosKit(
        TCondicaoSQL("CODEMPRESA = :E AND TIPODOCTO = :T AND CODDOCTO = :D", {{"E", "01"}, {"T", "51"}, {"D", "00000010"}}));
    ASSERT_TRUE(lidos);
    ASSERT_EQ(lidos->Count(), 1);
    // The pointer belongs to the list, so lidos must stay alive while d is used.
    const TDocumentokit* d = lidos->RetornaPorSequencial(1);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->GetId_kit(), 7);
    EXPECT_DOUBLE_EQ(d->GetQuantidade(), 3);
    EXPECT_DOUBLE_EQ(d->GetPcounitario(), 30.5);
    EXPECT_DOUBLE_EQ(d->GetVlrdesconto(), 1.25);
    EXPECT_DOUBLE_EQ(d->GetVlracrescimo(), 0.5);

    TKitcabDao kits(cn.get(), &produtos);
    auto k = kits.RetornaKit(d->GetId_kit());
    ASSERT_TRUE(k);
    EXPECT_EQ(k->GetCodprod(), QStringLiteral("000100"));
    EXPECT_EQ(k->GetTipopreco(), 1);
    EXPECT_EQ(k->GetIdKitJava(), 70);
    // The dropped component leaves no gap: 000003, written third, is now at index 1 with its
    // quantity 0.5.
    EXPECT_EQ(codigos(*k), QStringList({"000001", "000003"}));
    const TKititem* primeiro = k->GetItens()->GetItem(0);
    ASSERT_TRUE(primeiro->GetProduto());
    EXPECT_EQ(primeiro->GetId_kit(), 7);
    EXPECT_EQ(primeiro->GetCodgrade(), QStringLiteral("0000"));
    EXPECT_DOUBLE_EQ(primeiro->GetQuantidade(), 2);
    EXPECT_EQ(primeiro->GetMPdoBem(), 1);
    EXPECT_DOUBLE_EQ(k->GetItens()->GetItem(1)->GetQuantidade(), 0.5);
    // With two components left, 2 is just past the end. An index out of range on either side gives
    // null instead of an exception.
    EXPECT_FALSE(k->GetItens()->GetItem(2));
    EXPECT_FALSE(k->GetItens()->GetItem(-1));
    // Each product asked with its stock for the logged branch, the first
    // two option flags set.
    EXPECT_EQ(produtos.chamadas,
              QStringList({"000001/01/11000", "000999/01/11000", "000003/01/11000"}));

    // The kit line is the one document kit of the sale: by product too.
    auto porProduto = kits.RetornaKitPorProduto("000100");
    ASSERT_TRUE(porProduto);
    EXPECT_EQ(porProduto->GetId_kit(), 7);
    EXPECT_EQ(porProduto->GetItens()->Count(), 2);
    // The search goes by the product that is the kit itself: 000001 is just a component of kit 7,
    // so it finds nothing.
    EXPECT_FALSE(kits.RetornaKitPorProduto("000001"));
    EXPECT_FALSE(kits.RetornaKit(8));
}

TEST_F(Kits, ListaDeKitsComComponentesLidosEmLoteOuKitAKit)
{
    produto("000001", "R");
    produto("000002", "R");
    kit(1, "000100", {{"000001", 1}, {"000002", 2}});
    kit(2, "000200", {{"000001", 3}, {"000999", 1}});
    kit(3, "000300", {});
    TKitcabDao dao(cn.get(), &produtos);

    // One read of the products, shared by the kits that use them; no
    // product asked one by one.
    auto lote = dao.RetornaKits({}, true, true);
    ASSERT_TRUE(lote);
    ASSERT_EQ(lote->Count(), 3);
    EXPECT_TRUE(produtos.chamadas.isEmpty());
    const TKitcab& k1 = *lote->GetItem(0);
    const TKitcab& k2 = *lote->GetItem(1);
    EXPECT_EQ(codigos(k1), QStringList({"000001", "000002"}));
    EXPECT_EQ(codigos(k2), QStringList({"000001"}));
    // A kit without components still has a list, just an empty one.
    EXPECT_EQ(lote->GetItem(2)->GetItens()->Count(), 0);
    // Compares addresses: both kits point to the same product object, so a change made through one
    // would be seen in the other.
    EXPECT_EQ(k1.GetItens()->GetItem(0)->GetProduto(), k2.GetItens()->GetItem(0)->GetProduto());
    EXPECT_EQ(k1.GetItens()->GetItem(1)->GetProduto()->GetDescricao(), QStringLiteral("P000002"));
    EXPECT_DOUBLE_EQ(k2.GetItens()->GetItem(0)->GetQuantidade(), 3);

    // With a condition each kit reads its own components.
    auto filtrados = dao.RetornaKits(TCondicaoSQL("ID_KIT >= :ID", {{"ID", 2}}), true, true);
    ASSERT_TRUE(filtrados);
    ASSERT_EQ(filtrados->Count(), 2);
    EXPECT_EQ(codigos(*filtrados->GetItem(0)), QStringList({"000001"}));
    // Kit 2 asked for 000001 and for the missing 000999, and kit 3 has nothing to ask for: two
    // calls, although a single component came back.
    EXPECT_EQ(produtos.chamadas.size(), 2);

    // With the first flag off the components are not read: the list is there but empty, and the
    // calls stay at two.
    auto semItens = dao.RetornaKits({}, false, true);
    ASSERT_TRUE(semItens);
    EXPECT_EQ(semItens->GetItem(0)->GetItens()->Count(), 0);
    EXPECT_EQ(produtos.chamadas.size(), 2);
    EXPECT_FALSE(dao.RetornaKits(TCondicaoSQL("ID_KIT > :ID", {{"ID", 3}}), true, false));
}

TEST_F(Kits, SemTabelaDeKitsNenhumKitPorId)
{
    banco.executar("DROP TABLE KITCAB");
    // Opened after the table is dropped, so it starts from a database that already lacks it.
    auto outra = banco.novaConexao();
    // The missing table is answered as no kit found, not as a database error.
    EXPECT_FALSE(TKitcabDao(outra.get(), &produtos).RetornaKit(1));
}

TEST_F(Kits, TipoDosComponentesDoKit)
{
    kit(1, "000100", {{"000001", 1}, {"000002", 1}});  // goods only
    kit(2, "000200", {{"000003", 1}, {"000004", 1}});  // services only
    kit(3, "000300", {{"000003", 1}, {"000001", 1}});  // a service and a good
    kit(4, "000400", {});
    TKititemDao dao(cn.get(), &produtos);
    // The two answers expected when the check is asked for services (S) and for goods (P).
    const struct {
        const char* codprod;
        bool servicos;
        bool mercadorias;
    } casos[] = {
        {"", true, true},       {"   ", true, true},     {"000001", true, true},  // no kit
        {"000100", false, true}, {"000200", true, false}, {"000300", false, false},
        {"000400", true, true},
    };
    // The check fails as soon as a component is of the other type, so the mixed kit 000300 fails
    // both ways. With no component to object, as in a blank code, a product that is no kit or the
    // empty kit 000400, both answers are true.
    for (const auto& c : casos) {
        EXPECT_EQ(dao.VerificaTipoItensKit(c.codprod, "S"), c.servicos) << c.codprod;
        EXPECT_EQ(dao.VerificaTipoItensKit(c.codprod, "P"), c.mercadorias) << c.codprod;
        // Any other letter sets no requirement: even the mixed kit passes.
        EXPECT_TRUE(dao.VerificaTipoItensKit(c.codprod, "X")) << c.codprod;
    }

    produtos.falha = "sem estoque";
    // The failure crosses two levels. Each puts its own sentence in front and adds the exception's
    // class name at the end, which is why Exception appears twice after the original text.
    EXPECT_EQ(falha([&] { dao.VerificaTipoItensKit("000100", "S"); }),
              QStringLiteral("Houve um problema ao verificar se existe um serviço no kit informado..\r"
                             "Houve um erro ao consultar o kit pelo código do produto do kit.\r"
                             "sem estoque\rException\rException"));
}

TEST_F(Kits, ProdutosComEstoqueDaOrigemRegistrada)
{
    kit(1, "000100", {{"000001", 1}});
    // Without a product source in the constructor the DAO looks for a registered one, and none is
    // registered yet. It fails with a message instead of returning components without products.
    // The text is searched inside the message because other levels wrap it.
    EXPECT_TRUE(falha([&] { TKitcabDao(cn.get()).RetornaKitPorProduto("000100"); })
                    .contains(QStringLiteral("Não há serviço registrado para ler os produtos dos componentes do kit")));

    TSQLConnection* conexaoPedida = nullptr;
    // The registration outlives this block and the function holds a reference to the local
    // conexaoPedida, so it must be removed before the test ends.
    Registro<kits::FabricaProdutoComEstoque>::registrar([&](TSQLConnection* c) {
        conexaoPedida = c;
        auto p = std::make_unique<ProdutosFalsos>();
        return std::unique_ptr<IProdutoComEstoque>(std::move(p));
    });
    auto k = TKitcabDao(cn.get()).RetornaKitPorProduto("000100");
    // Removed before the assertions, because a failing ASSERT_TRUE leaves the test at once and
    // would keep a function that refers to a dead local.
    Registro<kits::FabricaProdutoComEstoque>::registrar({});
    ASSERT_TRUE(k);
    EXPECT_EQ(codigos(*k), QStringList({"000001"}));
    // The factory was given the DAO's own connection, so the products can be read on the same one.
    EXPECT_EQ(conexaoPedida, cn.get());
}

TEST_F(Kits, LinhasDeKitDoDocumentoEscritasAlteradasEApagadas)
{
    TDocumentokitDao dao(cn.get());
    TColDocumentokit vazia;
    // Nothing to insert counts as success.
    EXPECT_TRUE(dao.InsereLista(vazia));
    TColDocumentokit lista;
    lista.Add(linha(1, 7, 1));
    lista.Add(linha(2, 8, 2));
    lista.Add(linha(3, 7, 4));
    ASSERT_TRUE(dao.InsereLista(lista));
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM DOCUMENTOKIT").toInt(), 3);

    // Sequence 1 of the document is already taken, so the insert fails even with another quantity.
    const QString repetida = falha([&] { dao.Insere(*linha(1, 7, 9)); });
    EXPECT_TRUE(repetida.startsWith(
        QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TDocumentokitDao.\rMotivo: ")))
        << qPrintable(repetida);

    // Has the key of the second line, with new values: quantity 5 from the helper and price 12 set
    // below.
    auto alterada = linha(2, 8, 5);
    alterada->SetPcounitario(12);
    EXPECT_TRUE(dao.Atualiza(*alterada));
    EXPECT_DOUBLE_EQ(banco.valor("SELECT QUANTIDADE FROM DOCUMENTOKIT WHERE IDSEQKIT = 2").toDouble(), 5);
    EXPECT_DOUBLE_EQ(banco.valor("SELECT PCOUNITARIO FROM DOCUMENTOKIT WHERE IDSEQKIT = 2").toDouble(), 12);
    // There is no line of sequence 9: an update that reaches no row returns false and raises
    // nothing.
    EXPECT_FALSE(dao.Atualiza(*linha(9, 8, 5)));

    EXPECT_FALSE(dao.Exclui("01", "51", "00000010", 2, 7));  // the line of sequence 2 is of kit 8
    EXPECT_TRUE(dao.Exclui("01", "51", "00000010", 2, 8));
    // Without a condition, or with one of blanks alone, the deletion returns false instead of
    // emptying the table. The count below confirms it: three lines less the one deleted by key.
    EXPECT_FALSE(dao.ExcluiPorCondicao({}));
    EXPECT_FALSE(dao.ExcluiPorCondicao(TCondicaoSQL("  ")));
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM DOCUMENTOKIT").toInt(), 2);
    // A valid condition that matches no row also gives false, so false alone does not tell a
    // refusal from an empty match.
    EXPECT_FALSE(dao.ExcluiPorCondicao(TCondicaoSQL("CODDOCTO = :D", {{"D", "00000099"}})));
    EXPECT_TRUE(dao.ExcluiPorCondicao(TCondicaoSQL("CODDOCTO = :D", {{"D", "00000010"}})));
    // The previous deletion took the last lines, and the reading gives null for none.
    EXPECT_FALSE(dao.RetornaDocumentosKit({}));

    // A condition the database rejects does raise an exception, with the class name of the
    // database error closing the message.
    EXPECT_TRUE(falha([&] { dao.ExcluiPorCondicao(TCondicaoSQL("NAOEXISTE = 1")); }).endsWith("\rEDatabaseError"));
}

TEST(ListasDeKit, ComponentesDeUmKitCompartilhadosComALista)
{
    auto todos = std::make_unique<TColKititem>();
    for (int kit : {1, 2, 1}) {
        auto i = std::make_shared<TKititem>();
        i->SetId_kit(kit);
        todos->Add(i);
    }
    // A plain pointer that owns nothing: it stays valid after the reset below because the kit's
    // list shares ownership of the component.
    TKititem* terceiro = todos->GetItem(2);
    auto doKit = todos->RetornaItensDoKit(1);
    todos.reset();
    ASSERT_EQ(doKit->Count(), 2);
    EXPECT_EQ(doKit->GetItem(1), terceiro);  // still alive after the bulk list went
    EXPECT_EQ(doKit->GetItem(1)->GetId_kit(), 1);
    // A kit without components in the list gives an empty list, not null.
    EXPECT_EQ(doKit->RetornaItensDoKit(3)->Count(), 0);
    // Removes by position, so the component that was at index 1 moves to 0.
    doKit->Remover(0);
    EXPECT_EQ(doKit->Count(), 1);
    EXPECT_EQ(doKit->GetItem(0), terceiro);
}

TEST(ListasDeKit, LinhaDeKitPorSequencial)
{
    TColDocumentokit lista;
    EXPECT_FALSE(lista.RetornaPorSequencial(1));
    lista.Add(linha(1, 7, 1));
    lista.Add(linha(2, 7, 2));
    // Repeats sequence 1 with another kit, to show which of the two lines the search returns.
    lista.Add(linha(1, 9, 3));
    ASSERT_TRUE(lista.RetornaPorSequencial(1));
    EXPECT_EQ(lista.RetornaPorSequencial(1)->GetId_kit(), 9);  // the last one
    EXPECT_FALSE(lista.RetornaPorSequencial(5));
    EXPECT_FALSE(lista.GetItem(3));
    // Takes a position and not a sequence: index 2 is the line of kit 9, and without it sequence 1
    // leads to kit 7 again.
    lista.Remove(2);
    EXPECT_EQ(lista.RetornaPorSequencial(1)->GetId_kit(), 7);
    // Reading outside the list gives null, but removing there raises an exception that names the
    // index.
    EXPECT_EQ(falha([&] { lista.Remove(5); }), QStringLiteral("List index out of bounds (5)"));
}

}  // namespace teste_model_pedidos_kits_kit_test
