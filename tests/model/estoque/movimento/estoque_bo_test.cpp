// The stock business object on a real database: a product's stock by its
// kind, the reservations of a DAV's grade, lot and serial items and their
// release, and that two stations cannot both take the last unit of a grade
// or the same serial.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/estoque/movimento/estoque_grade.h"
#include "model/estoque/lotes/lotemovbaixa.h"
#include "model/estoque/lotes/lotes_dao.h"
#include "model/estoque/reservas/reservasc.h"
#include "model/estoque/lotes/variacao_estoque.h"
#include "model/pedidos/itens/pedidoi.h"
#include "params/dav/paramdav.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/falha.h"
#include "support/lotes_teste.h"
#include "support/venda_estoque_teste.h"

#include <gtest/gtest.h>

namespace teste_model_estoque_movimento_estoque_bo_test {

namespace {

using namespace vendaEstoque;

// The fixture gives a test a database with seeded stock, a session logged in to branch kFilial,
// and a business object on the shared connection. The tests act through bo and then read the
// tables back with SQL, so they check what was stored as well as what the objects report.
class EstoqueBO : public TesteComBanco {
protected:
    void SetUp() override
    {
        // A locked row fails after a second instead of the installation's minute.
        banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"), QStringLiteral("[Instalacao]\nTempoEsperaBloqueio=1\n"));
        parametros = std::make_unique<ConexaoDosParametros>();
        TSessao::getInstancia()->DefineFilial(kFilial);
        TSessao::getInstancia()->DefineUsuario(QStringLiteral("ADMIN"));
        gravarEstoque(banco);
        // The connection is borrowed from the TConexao singleton and nothing here deletes it. It
        // can be used until TearDown destroys that singleton, and bo is built on it.
        cn = TConexao::getInstancia()->GetConexao();
        bo = std::make_unique<TEstoqueBO>(cn);
    }
    // The order matters: bo goes first because it works on cn, which belongs to the connection
    // singleton destroyed last. Dropping both singletons keeps the session and connection of one
    // test from reaching the next.
    void TearDown() override
    {
        bo.reset();
        parametros.reset();
        TSessao::destruirInstancia();
        TConexao::destruirInstancia();
    }

    QVariant valor(const QString& sql) { return banco.valor(sql); }
    // "product/grade=quantity@sequence " of every reservation item.
    QString reservas()
    {
        // The inner ORDER BY gives LIST its rows by product and grade, so the text can be compared
        // whole. With no reservation LIST yields NULL, which toString turns into the empty string
        // some tests expect. Quantities are cast to whole numbers, so a fraction would not show
        // here.
        return valor("SELECT LIST(TRIM(CODPROD) || '/' || CODGRADE || '=' || CAST(QUANTIDADE AS INTEGER) || '@' "
                     "|| SEQUENCIA, ' ') FROM (SELECT * FROM RESERVASI ORDER BY CODPROD, CODGRADE)")
            .toString();
    }
    double bloqueada(const char* Prod, const char* Grade)
    {
        // The filter has no branch, so the answer is clear only while a product and grade have
        // their row in a single branch, as in these tests.
        return valor(QStringLiteral("SELECT QUANTBLOQUEADA FROM COMPPROD WHERE CODPROD = '%1' AND CODGRADE = '%2'")
                         .arg(QLatin1String(Prod), QLatin1String(Grade)))
            .toDouble();
    }
    // Validation that refuses a reservation without stock.
    static void recusaSemEstoque(TVenda& Venda)
    {
        // The refusal depends on the sale's parameters and its save mode together, so both are set
        // here. The whole parameter object is replaced: call this before the reservation that
        // should be refused, and set any other DAV parameter afterwards.
        auto p = std::make_shared<TParamdav>();
        p->SetValidarEstoque(3);
        Venda.vParametrosDav = p;
        Venda.vGravaFatura = static_cast<TGravaFatura>(5);
    }
    void reservarTudo(TVenda& Venda, TEstoqueBO& Bo)
    {
        // Grade, lot and serial items go through the same ReservarItem call, which picks the kind
        // of reservation from the item. An exception on one item ends the loop, so the items after
        // it are not tried.
        for (const std::shared_ptr<TItem>& item : Venda.vItens->Itens())
            Bo.ReservarItem(*item, false, true, false);
    }

    std::unique_ptr<ConexaoDosParametros> parametros;
    TSQLConnection* cn = nullptr;
    std::unique_ptr<TEstoqueBO> bo;
};

TEST_F(EstoqueBO, CancelaReservaDaVendaLiberaItensECabecalho)
{
    std::unique_ptr<TVenda> venda = vendaDeTresItens(cn);
    reservarTudo(*venda, *bo);
    // Three rows must exist first, otherwise the zero counts after the cancellation would prove
    // nothing.
    ASSERT_EQ(valor("SELECT COUNT(*) FROM RESERVASI").toInt(), 3);

    bo->CancelaReserva(*venda);
    // The cancellation also drops the header object held by the sale, so the sale does not keep
    // pointing at a row that is gone.
    EXPECT_FALSE(venda->vReservasC);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM RESERVASC").toInt(), 0);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM RESERVASI").toInt(), 0);
    EXPECT_DOUBLE_EQ(bloqueada("000010", "0001"), 0);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM LOTEMOVBAIXA").toInt(), 0);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM CONTSER WHERE DOCTORESERVA IS NOT NULL").toInt(), 0);
}

TEST_F(EstoqueBO, DavReservaGradeLoteESerieEDepoisLibera)
{
    std::unique_ptr<TVenda> venda = vendaDeTresItens(cn);
    reservarTudo(*venda, *bo);

    // One header for the DAV; a grade row per item, lot and serial items on "0000".
    ASSERT_TRUE(venda->vReservasC);
    // Counting on the full set of header fields checks two things at once: the three items share
    // one header, and it carries the DAV's number, type, branch and customer.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM RESERVASC WHERE CODPEDIDO = '00000100' AND TIPOPEDIDO = '55' "
                    "AND CODEMPRESA = '01' AND CODCLIENTE = '000001'").toInt(), 1);
    // The part after "@" is the item's sequence. Item 1 holds 2 of grade "0001", item 2 holds 3 of
    // the lot product and item 3 holds 2 serials.
    EXPECT_EQ(reservas(), "000010/0001=2@1 000020/0000=3@2 000030/0000=2@3");
    EXPECT_DOUBLE_EQ(bloqueada("000010", "0001"), 2);
    EXPECT_DOUBLE_EQ(bloqueada("000010", "0002"), 0);
    // The lot holds 3 for the item; the serials are marked and their use recorded.
    EXPECT_DOUBLE_EQ(valor("SELECT QTDERESERVADA FROM LOTES WHERE CODLOTE = 'L1'").toDouble(), 3);
    EXPECT_EQ(valor("SELECT TRIM(DOCUMENTO) || '/' || TIPOMOV || '/' || ID_ITEM || '/' || "
                    "CAST(QUANTRESERVADA AS INTEGER) FROM LOTEMOVBAIXA").toString(), "00000100/55/2/3");
    // A marked serial names its holder by document, type and item id, so S1 and S2 both point at
    // item 3 of DAV 00000100.
    EXPECT_EQ(valor("SELECT LIST(TRIM(NUMSERIE) || ':' || DOCTORESERVA || ':' || TIPODOCRESERVA || ':' || "
                    "ID_ITEM_RESERVA, ' ') FROM (SELECT * FROM CONTSER WHERE DOCTORESERVA IS NOT NULL ORDER BY NUMSERIE)")
                  .toString(),
              "S1:00000100:55:3 S2:00000100:55:3");
    EXPECT_EQ(valor("SELECT LIST(TRIM(NUMSERIE), ',') FROM (SELECT * FROM MVUSOSERIAL WHERE CODDOCTO = '00000100' "
                    "AND TIPODOCTO = '55' AND ID_ITEM = 3 ORDER BY NUMSERIE)").toString(), "S1,S2");
    for (const std::shared_ptr<TItem>& item : venda->vItens->Itens())
        EXPECT_TRUE(bo->ExisteReservaItem(*item, false, false));

    // Reserving again changes nothing: the item's own holdings count as its.
    reservarTudo(*venda, *bo);
    // The second pass must not add to the first: the lot stays at 3 rather than 6, and the serial
    // use stays at two rows rather than four.
    EXPECT_EQ(reservas(), "000010/0001=2@1 000020/0000=3@2 000030/0000=2@3");
    EXPECT_DOUBLE_EQ(valor("SELECT QTDERESERVADA FROM LOTES WHERE CODLOTE = 'L1'").toDouble(), 3);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM MVUSOSERIAL").toInt(), 2);

    // A second DAV cannot take S2.
    std::unique_ptr<TVenda> outra = novaVenda(QStringLiteral("00000101"));
    std::shared_ptr<TItem> serial = item(*outra, 1, produto(kSerie, "CELULAR", 0, "N", "S"), 1, "0000",
                                         variacaoSeries(cn, {QStringLiteral("S2")}));
    // The message has two layers: the outer one names the step and the exception class, and the
    // inner one gives the reason. The inner text ends with its own full stop and the outer one
    // adds another, hence the two dots.
    EXPECT_EQ(falha([&] { bo->ReservarItem(*serial, false, false, false); }),
              "Erro ao reservar série do item.\rClasse: Exception - Já existe uma reserva com a série que está sendo "
              "utilizada no produto '000030'..");
    // The refused attempt must leave no serial marked for the second DAV.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM CONTSER WHERE DOCTORESERVA = '00000101'").toInt(), 0);

    // The stored DAV's items read back their reserved stock.
    TPedidoi linha;
    // The order item is found by branch, type, document and item id. Its product must be set too,
    // because the product's lot and serial flags tell which kind of holding to read.
    linha.SetCodempresa(kFilial);
    linha.SetTipopedido(QStringLiteral("55"));
    linha.SetCodpedido(QStringLiteral("00000100"));
    linha.SetId_Item(3);
    linha.SetProduto(produto(kSerie, "CELULAR", 0, "N", "S"));
    linha.SetCodprod(kSerie);
    std::shared_ptr<IVariacaoEstoque> v = bo->RetornaVariacaoItemPedido(linha, 0);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Series(), QStringList({"S1", "S2"}));
    // The same object is pointed at item 2. Id, product object and product code change together,
    // or the lookup would mix the serial item with the lot product.
    linha.SetId_Item(2);
    linha.SetProduto(produto(kLote, "REMEDIO", 0, "S", "N"));
    linha.SetCodprod(kLote);
    v = bo->RetornaVariacaoItemPedido(linha, 0);
    ASSERT_TRUE(v);
    ASSERT_EQ(v->Lotes().size(), 1);
    EXPECT_EQ(v->Lotes().first().Codlote.trimmed(), "L1");
    EXPECT_DOUBLE_EQ(v->Lotes().first().Quantidade, 3);
    // The second argument selects what is read: 0 returned the reserved lot above, while 1 asks
    // for what was billed. When there is nothing the result is a null pointer, not an empty
    // variation, so callers must test it.
    EXPECT_FALSE(bo->RetornaVariacaoItemPedido(linha, 1)) << "nothing billed yet";

    // Releasing the DAV gives everything back and leaves an audit row per item.
    bo->ExcluirReservasVenda(*venda);
    EXPECT_FALSE(venda->vReservasC);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM RESERVASC").toInt(), 0);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM RESERVASI").toInt(), 0);
    EXPECT_DOUBLE_EQ(bloqueada("000010", "0001"), 0);
    EXPECT_DOUBLE_EQ(valor("SELECT QTDERESERVADA FROM LOTES WHERE CODLOTE = 'L1'").toDouble(), 0);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM LOTEMOVBAIXA").toInt(), 0);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM CONTSER WHERE DOCTORESERVA IS NOT NULL").toInt(), 0);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM MVUSOSERIAL").toInt(), 0);
    // A log row reads table|key|text, and the key is branch;type;document. The lot and serial rows
    // list what was given back, with a slash after the last name as well. The grade item has
    // nothing to list and is logged under RESERVASC. Ordering by table name fixes the sequence of
    // the three rows.
    EXPECT_EQ(valor("SELECT LIST(NOMETAB || '|' || CHAVE || '|' || OBSERVACAO, '#') FROM "
                    "(SELECT * FROM MOVLOG ORDER BY NOMETAB)").toString(),
              "CONTSER|01;55;00000100|Exclusão da reserva do item \"000030-0000\" Série(s): S1/S2/#"
              "LOTEMOVBAIXA|01;55;00000100|Exclusão da reserva do item \"000020-0000\" Lote(s): L1/#"
              "RESERVASC|01;55;00000100|Exclusão da reserva do item \"000010-0001\"");
}

TEST_F(EstoqueBO, TrocaDeGradeDeixaUmaReservaEUnidadeComFatorReservaMultiplicado)
{
    banco.executar("INSERT INTO PRODUNID (CODPROD, UNIDADE, FATORCONVERSAO, CODEMPRESA) VALUES ('000010', 'CX', 6, '01')");
    std::unique_ptr<TVenda> venda = novaVenda(QStringLiteral("00000200"));
    std::shared_ptr<TItem> camisa = item(*venda, 1, produto(kGrade, "CAMISA", 1, "N", "N"), 2, "0001",
                                         variacaoGrade(cn, QStringLiteral("0001")));
    bo->ReservarItem(*camisa, false, true, false);
    // The grade code and the variation object both name the grade, so they are changed together
    // before reserving again.
    camisa->SetCodGrade(QStringLiteral("0002"));
    camisa->SetEstoqueVariacao(variacaoGrade(cn, QStringLiteral("0002")));
    bo->ReservarItem(*camisa, false, true, false);
    // The item's reservation moves instead of gaining a second row: the 2 units blocked on "0001"
    // are released and 2 are blocked on "0002".
    EXPECT_EQ(reservas(), "000010/0002=2@1");
    EXPECT_DOUBLE_EQ(bloqueada("000010", "0001"), 0);
    EXPECT_DOUBLE_EQ(bloqueada("000010", "0002"), 2);

    // Half a box of six is three units.
    camisa->SetUnidade(QStringLiteral("CX"));
    camisa->SetQuantidade(0.5);
    bo->ReservarItem(*camisa, false, true, false);
    // The new quantity replaces the old one: 0.5 x 6 = 3 units, not 2 + 3 = 5.
    EXPECT_EQ(reservas(), "000010/0002=3@1");

    // Without stock the reservation is refused when the DAV validates it.
    recusaSemEstoque(*venda);
    camisa->SetQuantidade(1);  // 6 units, 4 in stock
    EXPECT_EQ(falha([&] { bo->ReservarItem(*camisa, false, true, false); }).toStdString(),
              "Não foi possível reservar o item.\rMotivo: Não há estoque suficiente para reservar o produto "
              "000010 -CAMISA / Grade 0002-VERDE.");
    // A refused change leaves the earlier reservation of 3 units as it was; the item does not lose
    // what it held.
    EXPECT_EQ(reservas(), "000010/0002=3@1");

    // An order item whose sequence differs from its id still finds the
    // reservation it holds, so its header is not cleaned under it.
    camisa->SetIdItem(7);
    EXPECT_TRUE(bo->ExisteReservaItem(*camisa, false, false));
    bo->LimparCabecalhoReserva(*venda, false);
    EXPECT_EQ(reservas(), "000010/0002=3@1");

    // Headers whose items hold nothing are cleaned, the object stays.
    bo->ExcluirReservaItem(*camisa, false, true, false);
    bo->LimparCabecalhoReserva(*venda, false);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM RESERVASC").toInt(), 0);
    // This differs from CancelaReserva and ExcluirReservasVenda, after which the sale has no
    // header object. Here only the stored row goes.
    EXPECT_TRUE(venda->vReservasC);
}

TEST_F(EstoqueBO, DuasEstacoesNaoReservamAUltimaUnidadeDaGrade)
{
    // Two connections of their own let the transactions overlap as they would on two machines. The
    // fixture's cn serves only to build the grade variations.
    auto estacao1 = banco.novaConexao();
    auto estacao2 = banco.novaConexao();
    TEstoqueBO bo1(estacao1.get());
    TEstoqueBO bo2(estacao2.get());
    // Grade "0002" has 4: each DAV wants all four.
    std::unique_ptr<TVenda> dav1 = novaVenda(QStringLiteral("00000301"));
    std::unique_ptr<TVenda> dav2 = novaVenda(QStringLiteral("00000302"));
    recusaSemEstoque(*dav1);
    recusaSemEstoque(*dav2);
    std::shared_ptr<TItem> i1 = item(*dav1, 1, produto(kGrade, "CAMISA", 1, "N", "N"), 4, "0002",
                                     variacaoGrade(cn, QStringLiteral("0002")));
    std::shared_ptr<TItem> i2 = item(*dav2, 1, produto(kGrade, "CAMISA", 1, "N", "N"), 4, "0002",
                                     variacaoGrade(cn, QStringLiteral("0002")));

    // Both transactions are open before either one reserves, and the first stays uncommitted while
    // the second tries. That overlap is what the test is about.
    estacao1->StartTransaction({});
    estacao2->StartTransaction({});
    bo1.ReservarItem(*i1, false, true, false);
    // The exception is caught by type, because its text alone would not tell a lock conflict from
    // another database error. If no exception comes, FAIL ends the test at once.
    try {
        bo2.ReservarItem(*i2, false, true, false);
        FAIL() << "a grade em reserva deveria estar bloqueada";
    } catch (const db::EDatabaseError& e) {
        // The reason has to be the lock and not a lack of stock: station 1 could still roll back,
        // so the outcome is not yet known. The one-second wait set in SetUp keeps this step short.
        EXPECT_TRUE(e.EhConflitoDeBloqueio()) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().startsWith("Não foi possível reservar o item.\rMotivo: ")) << e.Message().toStdString();
    }
    // Station 2 ends its failed transaction and later opens a new one, so that its next attempt
    // reads the stock as station 1 committed it.
    estacao2->Rollback({});
    estacao1->Commit({});

    // Once station 1 committed, station 2 sees the stock taken.
    estacao2->StartTransaction({});
    // With 4 in stock and 4 reserved by the first DAV nothing is left, so the same call now fails
    // with the stock message.
    EXPECT_EQ(falha([&] { bo2.ReservarItem(*i2, false, true, false); }).toStdString(),
              "Não foi possível reservar o item.\rMotivo: Não há estoque suficiente para reservar o produto 000010 "
              "-CAMISA / Grade 0002-VERDE.");
    estacao2->Rollback({});
    // Only the first DAV's row remains, and the blocked quantity is 4 rather than 8.
    EXPECT_EQ(reservas(), "000010/0002=4@1");
    EXPECT_DOUBLE_EQ(bloqueada("000010", "0002"), 4);
}

TEST_F(EstoqueBO, DuasEstacoesNaoReservamOMesmoSerial)
{
    auto estacao1 = banco.novaConexao();
    auto estacao2 = banco.novaConexao();
    TEstoqueBO bo1(estacao1.get());
    TEstoqueBO bo2(estacao2.get());
    std::unique_ptr<TVenda> dav1 = novaVenda(QStringLiteral("00000401"));
    std::unique_ptr<TVenda> dav2 = novaVenda(QStringLiteral("00000402"));
    // Both chose S3 while it was free.
    std::shared_ptr<TItem> i1 = item(*dav1, 1, produto(kSerie, "CELULAR", 0, "N", "S"), 1, "0000",
                                     variacaoSeries(cn, {QStringLiteral("S3")}));
    std::shared_ptr<TItem> i2 = item(*dav2, 1, produto(kSerie, "CELULAR", 0, "N", "S"), 1, "0000",
                                     variacaoSeries(cn, {QStringLiteral("S3")}));

    estacao1->StartTransaction({});
    estacao2->StartTransaction({});
    // The first station reserves S3 and does not commit yet, so the second one meets the serial
    // while its fate is open.
    bo1.ReservarItem(*i1, false, false, false);
    try {
        bo2.ReservarItem(*i2, false, false, false);
        FAIL() << "o serial em reserva deveria estar bloqueado";
    } catch (const db::EDatabaseError& e) {
        EXPECT_TRUE(e.EhConflitoDeBloqueio()) << e.Message().toStdString();
        // The serial step wraps the database error in its own text but still throws an
        // EDatabaseError, so a caller can ask whether it was a lock conflict. The class name in
        // the text also differs from the plain Exception of a serial that is already reserved.
        EXPECT_TRUE(e.Message().startsWith("Erro ao reservar série do item.\rClasse: EDatabaseError - Erro ao reservar a série\r"))
            << e.Message().toStdString();
    }
    estacao2->Rollback({});
    estacao1->Commit({});

    estacao2->StartTransaction({});
    // After the commit the serial is no longer locked but taken, so the failure changes from a
    // lock conflict to the ordinary refusal. Only the inner sentence is compared here.
    EXPECT_TRUE(falha([&] { bo2.ReservarItem(*i2, false, false, false); })
                    .contains("Já existe uma reserva com a série que está sendo utilizada no produto '000030'."));
    estacao2->Rollback({});
    EXPECT_EQ(valor("SELECT DOCTORESERVA FROM CONTSER WHERE NUMSERIE = 'S3'").toString(), "00000401");
    // The single row belongs to the first DAV; neither attempt of the second left a record of use.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM MVUSOSERIAL").toInt(), 1);
}

TEST_F(EstoqueBO, EstoqueDeGradesPeloTipoDoProduto)
{
    // Grid kind 1 with a "0000" row: only its grades, described.
    banco.executar("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000010', '01', '0000', 7)");
    std::shared_ptr<IEstoque> e = bo->RetornaEstoqueGrades(*produto(kGrade, "CAMISA", 1, "N", "N"), kFilial);
    ASSERT_TRUE(e);
    ASSERT_EQ(e->Count(), 2);
    // Joining codes and descriptions checks the values and their order in one comparison: "0001"
    // is AZUL and "0002" is VERDE.
    EXPECT_EQ(e->Codigo(0) + e->Descricao(0) + e->Codigo(1) + e->Descricao(1), "0001AZUL0002VERDE");

    // Grid kind 2: every grade of the product carries the stock of "0000".
    banco.executar("UPDATE PRODUTO SET GRADE = 2 WHERE CODPROD = '000010'");
    // The kind is changed in the table and also in the product object passed in, so that the two
    // agree.
    e = bo->RetornaEstoqueGrades(*produto(kGrade, "CAMISA", 2, "N", "N"), kFilial);
    ASSERT_EQ(e->Count(), 2);
    // The 7 comes from the "0000" row inserted above and takes the place of the grades' own
    // quantities.
    for (int i = 0; i < 2; ++i)
        EXPECT_DOUBLE_EQ(e->QuantidadeEstoque(i), 7);
    EXPECT_EQ(e->Codigo(1) + e->Descricao(1), "0002VERDE");

    // A plain product without stock rows: one empty standard grade.
    e = bo->RetornaEstoqueGrades(*produto("000099", "NADA", 0, "N", "N"), kFilial);
    ASSERT_EQ(e->Count(), 1);
    EXPECT_EQ(e->Codigo(0) + e->Descricao(0), "0000GRADE PADRÃO");
    EXPECT_DOUBLE_EQ(e->QuantidadeEstoque(0), 0);

    // Serials in stock, lots with something left.
    EXPECT_EQ(bo->RetornaEstoqueSeries(*produto(kSerie, "CELULAR", 0, "N", "S"), kFilial)->Count(), 3);
    // A branch without serials gives a null pointer, unlike the grade query just above, which
    // falls back to a standard grade with zero stock.
    EXPECT_FALSE(bo->RetornaEstoqueSeries(*produto(kSerie, "CELULAR", 0, "N", "S"), "02"));
    EXPECT_EQ(bo->RetornaEstoqueLotes(*produto(kLote, "REMEDIO", 0, "S", "N"), kFilial)->Count(), 1);
    // What a product offers an item, by its kind.
    std::shared_ptr<IVariacaoEstoque> v = bo->RetornaVariacaoProduto(*produto(kLote, "REMEDIO", 0, "S", "N"), "0000", kFilial);
    ASSERT_EQ(v->Lotes().size(), 1);
    EXPECT_EQ(v->Lotes().first().Codlote.trimmed(), "L1");
    v = bo->RetornaVariacaoProduto(*produto(kSerie, "CELULAR", 0, "N", "S"), "0000", kFilial);
    EXPECT_EQ(v->Series(), QStringList({"S1", "S2", "S3"}));
    v = bo->RetornaVariacaoProduto(*produto(kGrade, "CAMISA", 2, "N", "N"), "0002", kFilial);
    // The grade row is reachable only through the concrete type. The assertion checks both the
    // cast and the row before they are dereferenced below.
    auto* grade = dynamic_cast<TVariacaoGrade*>(v.get());
    ASSERT_TRUE(grade && grade->GetCompprod());
    EXPECT_EQ(grade->GetCompprod()->GetCodgrade() + grade->GetCompprod()->GetDescricaoGrade(), "0002VERDE");
    EXPECT_DOUBLE_EQ(grade->GetCompprod()->GetEstoque(), 7);

    // The check uses the grade's own row, which has 5, although this product now shows the 7 of
    // "0000" in its grade list. The limit is inclusive: 5 passes and 5.001 does not. A grade the
    // product does not have counts as no stock.
    EXPECT_TRUE(bo->TemEstoqueGrade(kFilial, kGrade, 5, 0, "0001"));
    EXPECT_FALSE(bo->TemEstoqueGrade(kFilial, kGrade, 5.001, 0, "0001"));
    EXPECT_FALSE(bo->TemEstoqueGrade(kFilial, kGrade, 1, 0, "0009"));
}

TEST_F(EstoqueBO, ProdutoBaseReservaSuaGradeZeroNaFilialLogada)
{
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, GRADE, UNIDADESAIDA) "
                   "VALUES ('000040', 'TECIDO', 'R', 0, 'UN')");
    banco.executar("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000040', '01', '0000', 10)");
    std::unique_ptr<TVenda> venda = novaVenda(QStringLiteral("00000500"));
    std::shared_ptr<TItem> camisa = item(*venda, 1, produto(kGrade, "CAMISA", 1, "N", "N"), 2, "0001",
                                         variacaoGrade(cn, QStringLiteral("0001")));
    std::shared_ptr<TProduto> tecido = produto("000040", "TECIDO", 0, "N", "N");

    // A missing base product makes the reservation return false rather than throw, and the query
    // on the next line does the same for a missing item.
    EXPECT_FALSE(bo->ReservarProdutoBase(camisa.get(), false, nullptr, true, false));
    EXPECT_FALSE(bo->ExisteReservaProdutoBase(nullptr, tecido));
    // The quantity and sequence come from the item, while the product and grade "0000" come from
    // the base product, which gives "000040/0000=2@1". No branch is passed in.
    EXPECT_TRUE(bo->ReservarProdutoBase(camisa.get(), false, tecido, true, false));
    EXPECT_EQ(reservas(), "000040/0000=2@1");
    EXPECT_DOUBLE_EQ(bloqueada("000040", "0000"), 2);
    EXPECT_TRUE(bo->ExisteReservaProdutoBase(camisa.get(), tecido));
    // A holding is looked up by product as well as by item, so the base product's row must not
    // count as a reservation of the shirt.
    EXPECT_FALSE(bo->ExisteReservaItem(*camisa, false, false)) << "the item itself holds nothing";
    // The item keeps its own product and grade.
    EXPECT_EQ(camisa->GetProduto()->GetCodprod(), kGrade);
    EXPECT_EQ(camisa->GetCodGrade(), "0001");

    EXPECT_TRUE(bo->ExcluirReservaProdutoBase(camisa.get(), tecido));
    EXPECT_EQ(reservas(), "");
    EXPECT_DOUBLE_EQ(bloqueada("000040", "0000"), 0);
}

TEST_F(EstoqueBO, DavFaturadoGravaAReservaDaGradePeloModoDeGravacao)
{
    // Billing a DAV does not weigh the stock again (9 of a grade with 5):
    // the save mode and the order's operation decide whether the grade
    // reservation is written.
    banco.executar("INSERT INTO CDOPERC (CODOPER, ATUALEST) VALUES ('001', 'S')");
    banco.executar("INSERT INTO CDOPERC (CODOPER, ATUALEST) VALUES ('002', 'N')");
    // The first four fields go into the sale's save mode, its operation code and two DAV
    // parameters; the last is the expected result. Mode 5 writes even with operation "001", mode 6
    // writes only with "002", and mode 0 writes only when acaoAoValidar is 1. In that last case 9
    // units are written against a stock of 5, because this combination does not refuse them.
    const struct {
        int modo;
        const char* operacao;
        int efetuarReserva;
        int acaoAoValidar;
        const char* reservas;
    } casos[] = {
        {5, "001", 0, 0, "000010/0001=9@1"},
        {6, "001", 0, 0, ""},  // the operation moves stock itself
        {6, "002", 0, 0, "000010/0001=9@1"},
        {6, "002", 2, 0, ""},  // the DAV reserves no stock
        {0, "002", 0, 0, ""},
        // Validating on billing goes the way of an edited DAV: weighed, and
        // written unless refused.
        {0, "002", 0, 1, "000010/0001=9@1"},
    };
    for (const auto& c : casos) {
        // The trace prints the inputs of the current case, since a failure inside the loop would
        // otherwise not show which row of the table caused it.
        SCOPED_TRACE(testing::Message() << c.modo << " " << c.operacao << " " << c.efetuarReserva << " "
                                        << c.acaoAoValidar);
        // The cases share one document number, so rows left by the previous case would be taken
        // for this one's result. Items are deleted before their headers.
        banco.executar("DELETE FROM RESERVASI");
        banco.executar("DELETE FROM RESERVASC");
        std::unique_ptr<TVenda> venda = novaVenda(QStringLiteral("00000300"));
        venda->vTipoDAV = 10;
        venda->vGravaFatura = static_cast<TGravaFatura>(c.modo);
        venda->vCabecalho->SetCodoper(QLatin1String(c.operacao));
        auto parametrosDav = std::make_shared<TParamdav>();
        parametrosDav->SetValidarEstoque(3);
        parametrosDav->SetEfetuarreserva(c.efetuarReserva);
        parametrosDav->SetAcaoAoValidarEstoque(c.acaoAoValidar);
        venda->vParametrosDav = parametrosDav;
        std::shared_ptr<TItem> camisa = item(*venda, 1, produto(kGrade, "CAMISA", 1, "N", "N"), 9, "0001",
                                             variacaoGrade(cn, QStringLiteral("0001")));
        // ReservarGrade is called directly, so the result depends on the grade rules alone and not
        // on the steps ReservarItem puts around them.
        bo->ReservarGrade(*camisa);
        EXPECT_EQ(reservas(), QLatin1String(c.reservas));
    }
}

TEST_F(EstoqueBO, ReservaDeLoteSemLotesEscolhidosPeloComplemento)
{
    std::unique_ptr<TVenda> venda = novaVenda(QStringLiteral("00000400"));
    // The null variation stands for an item whose lots have not been chosen.
    std::shared_ptr<TItem> semLotes = item(*venda, 1, produto(kLote, "REMEDIO", 0, "S", "N"), 3, "0000", nullptr);
    // Lots and serials completed later: an item without lots counts as
    // reserved; otherwise only when the caller says so.
    const struct {
        const char* complemento;  // nullptr: no setting
        bool semVariacaoConta;
        bool existe;
    } casos[] = {
        {nullptr, false, false}, {nullptr, true, true}, {"0", false, false}, {"1", false, true}, {"1", true, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << (c.complemento ? c.complemento : "-") << " " << c.semVariacaoConta);
        banco.executar("DELETE FROM PARADIV WHERE ID_DESCRICAO = 'UTILIZACOMPLEMENTOLOTESERIE'");
        if (c.complemento)
            banco.executar(QStringLiteral("INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOINTEGER) "
                                          "VALUES ('UTILIZACOMPLEMENTOLOTESERIE', 'I', %1)")
                               .arg(QLatin1String(c.complemento)));
        // The parameter object is a singleton. Destroying it after the table changes keeps a value
        // read in the previous case from deciding this one.
        TParametrosBO::destruirInstancia();
        // Without lots the answer is true when the caller's flag is set or the setting is "1". No
        // setting and "0" both leave a false flag false.
        EXPECT_EQ(bo->ExisteReservaLote(*semLotes, c.semVariacaoConta), c.existe);
    }

    // With lots chosen the setting plays no part: the stored row decides.
    std::shared_ptr<TItem> comLotes = item(*venda, 2, produto(kLote, "REMEDIO", 0, "S", "N"), 3, "0000",
                                           variacaoLote(cn, 3));
    // The flag that made the item without lots count as reserved has no effect here, because
    // nothing is stored for this item yet. After the reservation the answer is true even with the
    // flag off.
    EXPECT_FALSE(bo->ExisteReservaLote(*comLotes, true));
    bo->ReservarItem(*comLotes, false, false, false);
    EXPECT_TRUE(bo->ExisteReservaLote(*comLotes, false));
}

TEST_F(EstoqueBO, GradeCompostaDescritaPelasSubgrades)
{
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, GRADE, UNIDADESAIDA) "
                   "VALUES ('000050', 'CALCA', 'R', 3, 'UN')");
    for (const char* grade : {"0000", "0102", "0103"})
        banco.executar(QStringLiteral("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) "
                                      "VALUES ('000050', '01', '%1', 1)")
                           .arg(QLatin1String(grade)));
    for (const char* grade : {"0102", "0103"})
        banco.executar(QStringLiteral("INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA) VALUES ('000050', '%1', 'S')")
                           .arg(QLatin1String(grade)));
    // A kind 3 grade code is read in two halves: the first two digits are a subgrade of division 1
    // and the last two one of division 2. So "0102" is "01" (P) plus "02" (AZUL).
    banco.executar("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('01', 'P', 1)");
    banco.executar("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('02', 'AZUL', 2)");
    // "02" of the first division is not the second division's "02".
    banco.executar("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('03', 'VERDE', 1)");

    // The "0000" row is not shown; a grade whose second subgrade does not
    // exist stays undescribed.
    std::shared_ptr<IEstoque> e = bo->RetornaEstoqueGrades(*produto("000050", "CALCA", 3, "N", "N"), kFilial);
    ASSERT_TRUE(e);
    ASSERT_EQ(e->Count(), 2);
    // "03" exists only in division 1, so it cannot describe the second half of "0103". The
    // description is then left empty as a whole, rather than showing just the "P" of the first
    // half.
    EXPECT_EQ(e->Codigo(0) + "=" + e->Descricao(0) + " " + e->Codigo(1) + "=" + e->Descricao(1), "0102=P AZUL 0103=");

    std::shared_ptr<IVariacaoEstoque> v =
        bo->RetornaVariacaoProduto(*produto("000050", "CALCA", 3, "N", "N"), "0102", kFilial);
    auto* grade = dynamic_cast<TVariacaoGrade*>(v.get());
    ASSERT_TRUE(grade && grade->GetCompprod());
    // Asking for a single grade must build the same description as the list does.
    EXPECT_EQ(grade->GetCompprod()->GetDescricaoGrade(), "P AZUL");
}

TEST_F(EstoqueBO, ReservaCompletaDoLoteSaiInteira)
{
    gravarEntradaDeLote(banco, {.documento = "NF2", .produto = "000020", .lote = "L2", .quantidade = 5});
    std::unique_ptr<TVenda> venda = novaVenda(QStringLiteral("00000600"));
    std::shared_ptr<TItem> remedio = item(*venda, 2, produto(kLote, "REMEDIO", 0, "S", "N"), 5, "0000",
                                          variacaoLote(cn, 3));
    // A second lot on the same item, and another item of the same DAV.
    auto l2 = std::make_shared<TLotemovbaixa>(*dynamic_cast<TVariacaoLotes&>(*remedio->GetEstoqueVariacao())
                                                   .GetLotes()
                                                   ->GetItem(0));
    // The copy keeps the other fields of the L1 row, so it belongs to the same item and document.
    // Lot code, quantity and lot object are replaced together, since a leftover lot object would
    // still be L1's. The amounts 3 + 2 make up the item's 5.
    l2->SetCodlote(QStringLiteral("L2"));
    l2->SetQuantreservada(2);
    l2->SetLote(std::shared_ptr<TLotes>(TLotesDaoImpl(cn).RetornaLoteProduto(kFilial, kLote, QStringLiteral("L2"))));
    dynamic_cast<TVariacaoLotes&>(*remedio->GetEstoqueVariacao()).GetLotes()->Adicionar(l2);
    // This item shares lot L1 with the first one, so the release below has to tell the two apart
    // by item id.
    std::shared_ptr<TItem> outro = item(*venda, 3, produto(kLote, "REMEDIO", 0, "S", "N"), 1, "0000",
                                        variacaoLote(cn, 1));
    bo->ReservarItem(*remedio, false, false, false);
    bo->ReservarItem(*outro, false, false, false);
    ASSERT_EQ(valor("SELECT COUNT(*) FROM LOTEMOVBAIXA").toInt(), 3);

    // The call names branch, type, item, product and document but no lot, so both lots of item 2
    // must go in one step.
    bo->ExcluirReservaCompletaLote(kFilial, QStringLiteral("55"), 2, kLote, QStringLiteral("00000600"));
    EXPECT_EQ(valor("SELECT LIST(ID_ITEM || ':' || TRIM(CODLOTE)) FROM LOTEMOVBAIXA").toString(), "3:L1");
    // L1 held 3 + 1 = 4 and gives back the 3 of item 2, which leaves 1. L2 held 2 and returns to
    // 0.
    EXPECT_EQ(valor("SELECT LIST(TRIM(CODLOTE) || '=' || CAST(QTDERESERVADA AS INTEGER)) FROM "
                    "(SELECT * FROM LOTES ORDER BY CODLOTE)")
                  .toString(),
              "L1=1,L2=0");
}

}  // namespace

}  // namespace teste_model_estoque_movimento_estoque_bo_test
