// The sale types register without its window: price modes, months, codes,
// the usage that keeps a type, and the save that moves a deactivated type's
// links in one transaction with the type and its terms.
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "registers/sales/cadastro_tipo_venda_bo.h"
#include "support/banco_dbmovanta.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_sales_cadastro_tipo_venda_bo_test {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Runs TCadastroTipoVendaBO on the fixture's bde connection and checks the plain functions of
// tipoVenda by value alone. The database tests seed their rows through banco, call the business
// object, then compare a whole column or a whole message. Columns are read back on a separate
// connection, so what a check finds is what the save left in the database and not what bde still
// holds. The tests on failure and on two stations rest on this: they look for a mixture of old and
// new rows after an exception.
class CadastroTipoVenda : public TesteComDbMovanta {
protected:
    // Builds a new object at each call, so nothing kept inside it passes from one call to the
    // next; two calls share only the bde connection and the stored rows.
    TCadastroTipoVendaBO bo() { return TCadastroTipoVendaBO(&bde); }
    // Goes straight to the table and past the register's checks, which lets a test store a code
    // such as ABCD. An Ativo of 0 seeds a type that is already deactivated.
    void tipo(const char* Codigo, const char* Descricao, int Ativo = 1)
    {
        // The two strings go in together as %1 and %2, which leaves %3 as the lowest marker for
        // the number in the second arg call.
        banco.executar(QStringLiteral("INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO, ATIVO) VALUES ('%1', '%2', %3)")
                           .arg(QLatin1String(Codigo), QLatin1String(Descricao))
                           .arg(Ativo));
    }
    // TipoVenda is the link that blocks a deletion and that a deactivation moves to another type.
    void cliente(const char* Codigo, const char* Nome, const char* TipoVenda)
    {
        banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, CODTVENDA) VALUES ('%1', '%2', '%3')")
                           .arg(QLatin1String(Codigo), QLatin1String(Nome), QLatin1String(TipoVenda)));
    }
    // A price belongs to a sale type through Status, written as TVEN plus the type's code:
    // TVEN0001 is a price of type 0001. The dates bound its validity; the price itself is fixed at
    // 10 because no test here looks at it.
    void preco(const char* Produto, const char* Status, const char* Inicio, const char* Fim)
    {
        banco.executar(QStringLiteral("INSERT INTO PRECOSESPECIAIS (CODPROD, CODCLIENTE_STATUS, DATAINICIAL, DATAFINAL, "
                                      "PRECO) VALUES ('%1', '%2', '%3', '%4', 10)")
                           .arg(QLatin1String(Produto), QLatin1String(Status), QLatin1String(Inicio),
                                QLatin1String(Fim)));
    }
    // Returns the first column, one entry per row, in the query's own order, so a test that
    // expects several rows must sort them. Trimming takes off the padding of fixed-width columns
    // and turns a value of blanks into an empty string.
    QStringList coluna(const QString& Sql) const
    {
        // Declared before the query so that it is destroyed after it; the query holds only the raw
        // pointer.
        auto cn = banco.novaConexao();
        QStringList r;
        TSQLQuery q(cn.get());
        q.SQL() << Sql;
        q.Open();
        for (; !q.Eof(); q.Next())
            r << q.Fields(0).AsString().trimmed();
        return r;
    }
    // Fills a row in memory; nothing is stored until Grava receives it. The code may be empty,
    // which leaves the choice to the save.
    static TTipovenda novo(const char* Codigo, const char* Descricao)
    {
        TTipovenda t;
        t.SetCodtvenda(QLatin1String(Codigo));
        t.SetDescricao(QLatin1String(Descricao));
        t.SetAtivo(1);
        return t;
    }
};

}  // namespace

// A plain TEST without the fixture: these functions take and return values, so no database is
// needed.
TEST(TipoVenda, ModosDePrecoMesesEPercentuais)
{
    // Item of the radio group -> USARPRECO: "Preço 4" stores 5, 4 is "Nenhum".
    const int usar[] = {1, 2, 3, 5, 6, 7, 4, 8};
    // Each item is mapped there and back, and its name must sit at the same position in
    // ModosPreco. Item 3 gives 5 and 5 gives 3 again, while item 6 gives 4, so a simple "item plus
    // one" would fail at items 3 to 6.
    for (int item = 0; item < 8; ++item) {
        EXPECT_EQ(tipoVenda::UsarPrecoDoItem(item), usar[item]);
        EXPECT_EQ(tipoVenda::ItemDoUsarPreco(usar[item]), item);
        EXPECT_EQ(tipoVenda::TipoPreco(usar[item]), tipoVenda::ModosPreco().at(item));
    }
    EXPECT_EQ(tipoVenda::TipoPreco(4), QStringLiteral("Nenhum"));
    // 0 and 9 lie just outside the stored values 1 to 8: an unknown value has an empty name and
    // the item -1.
    EXPECT_EQ(tipoVenda::TipoPreco(0), QString());
    EXPECT_EQ(tipoVenda::ItemDoUsarPreco(9), -1);

    // A number above the limit is cut to 9999, and a negative, fractional or non-numeric text
    // becomes 0: "1.5" gives "0", it is not rounded to 1 or 2.
    const std::pair<const char*, const char*> meses[] = {
        {"12345", "9999"}, {"9999", "9999"}, {"-3", "0"}, {"1.5", "0"}, {"abc", "0"}, {"24", "24"}};
    for (const auto& [digitado, fica] : meses)
        EXPECT_EQ(tipoVenda::MesesNoIntervalo(QLatin1String(digitado)), QLatin1String(fica)) << digitado;

    // The limit is the lowest profit that is not zero, here 12.5. A discount of 13 is above it
    // although below 30, and 12.5 itself is still allowed; if the zeros counted, 12.5 would be
    // refused too. With the item kItemNenhum the same 13 passes.
    const std::array<double, 4> lucros{0, 12.5, 0, 30};
    EXPECT_TRUE(tipoVenda::DescontoAcimaDoLucro(tipoVenda::kItemCalculado, lucros, 13));
    EXPECT_FALSE(tipoVenda::DescontoAcimaDoLucro(tipoVenda::kItemCalculado, lucros, 12.5));
    EXPECT_FALSE(tipoVenda::DescontoAcimaDoLucro(tipoVenda::kItemNenhum, lucros, 13));
    // Four zeros mean that no profit was calculated; the list above, with two of its four filled,
    // already counts as calculated.
    EXPECT_TRUE(tipoVenda::SemLucroCalculado(tipoVenda::kItemCalculado, {0, 0, 0, 0}));
    EXPECT_FALSE(tipoVenda::SemLucroCalculado(tipoVenda::kItemCalculado, lucros));

    // One entry per comma, blanks kept.
    EXPECT_THAT(tipoVenda::EntradasDaLista(QStringLiteral("000001-ANA SILVA,000002-BIA, LTDA")),
                ElementsAre("000001-ANA SILVA", "000002-BIA", " LTDA"));
    // Splitting an empty string in Qt gives one empty entry by default, so the empty list has to
    // be a case of its own.
    EXPECT_TRUE(tipoVenda::EntradasDaLista(QString()).isEmpty());
}

// Each inserted row changes the highest code, so the order of the steps below is part of the test.
TEST_F(CadastroTipoVenda, CodigosPropostosEConferidos)
{
    // An empty table starts at 0001. With 0042 as the only row the proposal is 0043: it follows
    // the highest code and does not fill the gap below it.
    EXPECT_EQ(bo().ProximoCodigo().Codigo, QStringLiteral("0001"));
    tipo("0042", "ATACADO");
    EXPECT_EQ(bo().ProximoCodigo().Codigo, QStringLiteral("0043"));
    // As text ABCD sorts after 0042 and becomes the highest code. It has no successor, so nothing
    // is proposed and the warning names it.
    tipo("ABCD", "ERRADO");
    const TProximoCodigo p = bo().ProximoCodigo();
    EXPECT_FALSE(p.Proposto());
    EXPECT_THAT(p.Aviso.toStdString(), HasSubstr("ABCD"));

    struct Caso {
        const char* digitado;
        bool inclusao;
        const char* recusa;
    };
    // An empty recusa means accepted. "42" finds the stored 0042, so the typed code is completed
    // with zeros before the search. In an inclusion the existing "42" passes as well, since Grava
    // picks the next code itself when the proposed one is taken.
    for (const Caso& c : {Caso{"", false, "Código do tipo de venda não pode ficar em branco."},
                          Caso{"4X", false, "Código inválido."}, Caso{"42", false, ""},
                          Caso{"43", false, "Código não cadastrado."}, Caso{"42", true, ""}}) {
        const TCodigoCadastro r = bo().ConfereCodigo(QLatin1String(c.digitado), c.inclusao);
        EXPECT_EQ(r.Recusa, QString::fromUtf8(c.recusa)) << c.digitado;
    }
    EXPECT_EQ(TCadastroTipoVendaBO::CodigoCompleto(QStringLiteral("42")), QStringLiteral("0042"));
}

// The uses are added from the last check to the first and none is removed. Each new one must
// therefore take over the message, which proves the order: customers, invoices, orders,
// progressive discounts.
TEST_F(CadastroTipoVenda, UsoQueImpedeAExclusaoNaOrdemDasChecagens)
{
    tipo("0001", "VAREJO");
    EXPECT_EQ(bo().UsoQueImpedeExclusao(QStringLiteral("0001")), QString());

    banco.executar("INSERT INTO DESCONTOPROGRESSIVO (CODTIPOVENDA) VALUES ('0001')");
    EXPECT_EQ(bo().UsoQueImpedeExclusao(QStringLiteral("0001")),
              QStringLiteral("O \"Tipo de Venda\" não pode ser excluído porque possui faixas de Desconto Progressivo."));

    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODTVENDA) VALUES ('01', '01', '00000007', "
                   "'0001')");
    EXPECT_EQ(bo().UsoQueImpedeExclusao(QStringLiteral("0001")),
              QStringLiteral("O \"Tipo de Venda\" não pode ser excluído porque está vinculado ao(s) PDV(s) abaixo:\n\n"
                             "00000007\n\nOBS: Listagem limitada a 10 registros por vez."));

    // The invoice row names no sale type. It is tied to the type through the order inserted above,
    // with the same company, order type and order number.
    banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, NUMNF) VALUES ('01', '01', '00000007', "
                   "'000123')");
    EXPECT_EQ(bo().UsoQueImpedeExclusao(QStringLiteral("0001")),
              QStringLiteral("O \"Tipo de Venda\" não pode ser excluído porque está vinculado a(s) Nota(s) de "
                             "Saída(s) abaixo:\n\n000123\nOBS: Listagem limitada a 10 registros por vez."));

    // Inserted in reverse on purpose: the message must list the customers by code, not in the
    // order of insertion.
    cliente("000002", "BIA", "0001");
    cliente("000001", "ANA SILVA", "0001");
    EXPECT_EQ(bo().UsoQueImpedeExclusao(QStringLiteral("0001")),
              QStringLiteral("O \"Tipo de Venda\" não pode ser excluído porque está vinculado ao(s) cliente(s) "
                             "abaixo:\n\n000001-ANA SILVA\n000002-BIA\nOBS: Listagem limitada a 10 registros por vez."));
}

TEST_F(CadastroTipoVenda, GravaOsPrazosEExcluiComEles)
{
    // The flag true marks an inclusion, and the list holds the complete set of terms, not
    // additions to it.
    bo().Grava(novo("0001", "VAREJO"), true, {QStringLiteral("001"), QStringLiteral("030")});
    EXPECT_THAT(coluna("SELECT CODPRAZO FROM PRAZOSTIPOVENDA WHERE CODTVENDA = '0001' ORDER BY CODPRAZO"),
                ElementsAre("001", "030"));
    // Rewritten whole on every save.
    bo().Grava(novo("0001", "VAREJO"), false, {QStringLiteral("060")});
    EXPECT_THAT(coluna("SELECT CODPRAZO FROM PRAZOSTIPOVENDA WHERE CODTVENDA = '0001'"), ElementsAre("060"));
    // Only the code is passed, so the removal of the terms is up to Exclui; a term left behind
    // would show in the second check.
    bo().Exclui(QStringLiteral("0001"));
    EXPECT_TRUE(coluna("SELECT CODTVENDA FROM TIPOVENDA").isEmpty());
    EXPECT_TRUE(coluna("SELECT CODTVENDA FROM PRAZOSTIPOVENDA").isEmpty());
}

// Type 0001 has one customer and two prices, of which one is valid on the given day. The customer
// ends without a type, the valid price goes to 0002 and the expired one keeps its link.
TEST_F(CadastroTipoVenda, DesativacaoMoveClientesESoOPrecoVigente)
{
    tipo("0001", "VAREJO");
    tipo("0002", "ATACADO");
    tipo("0003", "ANTIGO", 0);
    cliente("000001", "ANA", "0001");
    cliente("000002", "BIA", "0002");
    preco("000010", "TVEN0001", "2026-03-01", "2026-03-31");  // valid on the movement date, 10/03/2026
    preco("000011", "TVEN0001", "2026-01-01", "2026-02-28");  // expired last month
    // The day is handed in, so which price counts as valid does not depend on the computer's
    // clock.
    const QDateTime dia(QDate(2026, 3, 10), QTime(0, 0));

    const auto v = bo().VinculosDesativacao(QStringLiteral("0001"), dia);
    EXPECT_TRUE(v.Clientes);
    EXPECT_TRUE(v.Precos);
    EXPECT_FALSE(bo().VinculosDesativacao(QStringLiteral("0003"), dia).Algum());
    // Only the active types but the one deactivated, by description.
    const auto oferecidos = bo().TiposOferecidos(QStringLiteral("0001"));
    ASSERT_EQ(oferecidos.size(), 1);
    EXPECT_EQ(oferecidos.first().first, QStringLiteral("0002"));

    // Starting from the stored row means that ATIVO is the only field the save changes.
    TTipovenda t = *bo().Retorna(QStringLiteral("0001"));
    t.SetAtivo(0);
    // After the links found come the customers' new type, here empty, and the prices' new type,
    // 0002; the two are moved independently.
    TCadastroTipoVendaBO::TReligacao religacao{v, QString(), QStringLiteral("0002"), dia};
    bo().Grava(t, false, {}, &religacao);
    // COALESCE would show a NULL as "NULO", so the empty entry proves that the link was stored as
    // an empty string. The customer of 0002 is not touched.
    EXPECT_THAT(coluna("SELECT COALESCE(CODTVENDA, 'NULO') FROM CLIENTE ORDER BY CODCLIENTE"), ElementsAre("", "0002"));
    EXPECT_THAT(coluna("SELECT CODCLIENTE_STATUS FROM PRECOSESPECIAIS ORDER BY CODPROD"),
                ElementsAre("TVEN0002", "TVEN0001"));
    EXPECT_THAT(coluna("SELECT ATIVO FROM TIPOVENDA WHERE CODTVENDA = '0001'"), ElementsAre("0"));
}

TEST_F(CadastroTipoVenda, FalhaNaReligacaoNaoDeixaNada)
{
    tipo("0001", "VAREJO");
    tipo("0002", "ATACADO");
    cliente("000001", "ANA", "0001");
    // Goes through Grava to give the type a term, 001, that the failed save below must leave in
    // place.
    bo().Grava(novo("0001", "VAREJO"), false, {QStringLiteral("001")});
    preco("000010", "TVEN0001", "2026-03-01", "2026-03-31");
    // The same product already has that price for the new type: the move breaks the key.
    preco("000010", "TVEN0002", "2026-03-01", "2026-03-31");
    const QDateTime dia(QDate(2026, 3, 10), QTime(0, 0));

    TTipovenda t = *bo().Retorna(QStringLiteral("0001"));
    t.SetAtivo(0);
    t.SetDescricao(QStringLiteral("VAREJO VELHO"));
    // Customers and prices both go to 0002 here, so the failure on the prices must also leave the
    // customer's link as it was.
    TCadastroTipoVendaBO::TReligacao religacao{bo().VinculosDesativacao(QStringLiteral("0001"), dia),
                                               QStringLiteral("0002"), QStringLiteral("0002"), dia};
    try {
        bo().Grava(t, false, {QStringLiteral("030")}, &religacao);
        ADD_FAILURE() << "the move should have failed";
    } catch (const std::exception& e) {
        // The exception reaches the caller with the register's own sentence in front, which tells
        // which of the moves failed.
        EXPECT_TRUE(MensagemDe(e).startsWith(QStringLiteral("Houve um erro ao atualizar os preços especiais.\r")));
    }
    // A transaction left open here would make later work on bde part of the failed save.
    EXPECT_FALSE(bde.InTransaction());
    // The active flag is appended to the description: "VAREJO1" means that neither the new name
    // nor the 0 was kept.
    EXPECT_THAT(coluna("SELECT DESCRICAO || ATIVO FROM TIPOVENDA WHERE CODTVENDA = '0001'"), ElementsAre("VAREJO1"));
    EXPECT_THAT(coluna("SELECT CODPRAZO FROM PRAZOSTIPOVENDA"), ElementsAre("001"));
    EXPECT_THAT(coluna("SELECT CODTVENDA FROM CLIENTE"), ElementsAre("0001"));
    EXPECT_THAT(coluna("SELECT CODCLIENTE_STATUS FROM PRECOSESPECIAIS ORDER BY CODCLIENTE_STATUS"),
                ElementsAre("TVEN0001", "TVEN0002"));
}

TEST_F(CadastroTipoVenda, CodigoTomadoDentroDaGravacao)
{
    // A lock on a row another station writes is waited on for a second.
    banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"), QStringLiteral("[Instalacao]\nTempoEsperaBloqueio=1\n"));
    // The code shown is only proposed: the save takes the next one then.
    tipo("0001", "VAREJO");
    // The row asks for 0001, which exists, and is stored as 0002. The caller has to go on with the
    // returned code, not with the one it sent.
    EXPECT_EQ(bo().Grava(novo("0001", "ATACADO"), true, {QStringLiteral("001")}), QStringLiteral("0002"));
    EXPECT_THAT(coluna("SELECT CODTVENDA || DESCRICAO FROM TIPOVENDA ORDER BY CODTVENDA"),
                ElementsAre("0001VAREJO", "0002ATACADO"));

    // Two stations on one code: the other station's inclusion of 0003 is
    // under way; this one's fails whole, its terms with it.
    auto outra = banco.novaConexao();
    // Left without a commit, the insert of 0003 is invisible to bde. The highest code seen there
    // is still 0002, so this save arrives at 0003 too and runs into the other station's row.
    outra->StartTransaction({});
    db::ExecutarSql(outra.get(), QStringLiteral("INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO) VALUES ('0003', 'BALCAO')"));
    EXPECT_ANY_THROW(bo().Grava(novo("0003", "DELIVERY"), true, {QStringLiteral("030")}));
    EXPECT_FALSE(bde.InTransaction());
    outra->Commit({});
    EXPECT_THAT(coluna("SELECT DESCRICAO FROM TIPOVENDA WHERE CODTVENDA = '0003'"), ElementsAre("BALCAO"));
    // Type and term are joined: "0002001" is term 001 of type 0002. A term left by the failed save
    // would appear as 0003030.
    EXPECT_THAT(coluna("SELECT CODTVENDA || CODPRAZO FROM PRAZOSTIPOVENDA"), ElementsAre("0002001"));

    // A highest code that is not a number gives no code: nothing is saved.
    tipo("ABCD", "ERRADO");
    try {
        bo().Grava(novo("", "NOVO"), true, {});
        ADD_FAILURE() << "saved without a code";
    } catch (const std::exception& e) {
        EXPECT_THAT(MensagemDe(e).toStdString(), HasSubstr("ABCD"));
    }
    // The four are 0001, 0002, 0003 and ABCD; the row without a code was not added.
    EXPECT_THAT(coluna("SELECT COUNT(*) FROM TIPOVENDA"), ElementsAre("4"));
}

}  // namespace teste_registers_sales_cadastro_tipo_venda_bo_test
