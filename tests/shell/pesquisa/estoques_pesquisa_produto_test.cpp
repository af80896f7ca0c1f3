/*
 * Checks the reads behind the product search's stock details: stock per branch, open lots, and
 * quantities still due on purchase orders. SetUp writes three branches and the stock of product
 * 000001 through banco, then opens cn, the connection the calls under test read through. The lot
 * and order tests add their own rows first. The texto overloads flatten a returned model into one
 * string, so one comparison covers its fields, and the expected lists fix the order of the rows as
 * well as their content.
 */
#include "core/db/sql_connection.h"
#include "shell/pesquisa/estoques_pesquisa_produto.h"
#include "support/banco_teste.h"

#include <gmock/gmock.h>

namespace teste_shell_pesquisa_estoques_pesquisa_produto_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// QString::number drops trailing zeros, so a stock of 4 appears as 4 and one of 2.5 as 2.5; the
// expected strings have to be written the same way.
QString texto(const TEstoqueFilialPesquisa& e)
{
    return QStringList{e.GetCodempresa(), e.GetNomeempresa(), QString::number(e.GetEstoque()), e.GetCodgrade(), e.GetCodprod()}
        .join(QLatin1Char('|'));
}
QString texto(const TLotePesquisa& l)
{
    return QStringList{l.GetCodempresa(), l.GetCodlote(), l.GetDtFabricacao().date().toString(Qt::ISODate),
                       l.GetDtValidade().date().toString(Qt::ISODate), QString::number(l.GetQuantidade()),
                       QString::number(l.GetQtdereservada()), QString::number(l.GetDisponivel())}
        .join(QLatin1Char('|'));
}
QString texto(const TQtdCompradaPesquisa& c)
{
    return QStringList{c.GetNumerooc(), c.GetDtEntrega().date().toString(Qt::ISODate), QString::number(c.GetQuantidade())}
        .join(QLatin1Char('|'));
}
// The call to texto is resolved by overload on M. The three overloads must stay above this
// template: ordinary lookup stops at the template's definition, and argument-dependent lookup
// searches the model types' own namespaces, not this one.
template <class M>
QStringList textos(const QList<M>& Linhas)
{
    QStringList r;
    for (const M& l : Linhas)
        r << texto(l);
    return r;
}

class EstoquesPesquisaProduto : public TesteComBanco {
protected:
    void SetUp() override
    {
        // MATCHING on the branch code overwrites a branch that is already there instead of
        // inserting it a second time.
        for (const char* f : {"'00', 'MATRIZ', 'S'", "'01', 'LOJA CENTRO', 'S'", "'02', 'LOJA FECHADA', 'N'"})
            banco.executar(QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, FILIALATIVA) VALUES (%1) MATCHING (CODEMPRESA)").arg(QLatin1String(f)));
        // Branch 01 holds two grades, 2.5 and 9, so a read by grade and a read over all grades
        // give different figures. The 7 of the inactive branch 02 must turn up in no stock result.
        for (const char* c : {"'00', '0000', 4", "'01', '0000', 2.5", "'01', '0001', 9", "'02', '0000', 7"})
            banco.executar(QStringLiteral("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000001', %1)")
                               .arg(QLatin1String(c)));
        cn = banco.novaConexao();
    }
    std::unique_ptr<TSQLConnection> cn;
    TEstoquesPesquisaProdutoBanco estoques;
};

TEST_F(EstoquesPesquisaProduto, EstoqueDasFiliaisAtivasNaGrade)
{
    EXPECT_THAT(textos(estoques.EstoqueFiliais(cn.get(), QStringLiteral("000001"), QStringLiteral("0000"))),
                ElementsAre(QStringLiteral("00|MATRIZ|4|0000|000001"), QStringLiteral("01|LOJA CENTRO|2.5|0000|000001")));
    EXPECT_THAT(estoques.EstoqueFiliais(cn.get(), QStringLiteral("000009"), QStringLiteral("0000")), IsEmpty());

    // The second branch: the head office for a shop, the first shop for the
    // head office (every grade counts).
    EXPECT_EQ(estoques.EstoqueSegundaFilial(cn.get(), QStringLiteral("01"), QStringLiteral("000001")), 4.0);
    EXPECT_EQ(estoques.EstoqueSegundaFilial(cn.get(), QStringLiteral("00"), QStringLiteral("000001")), 11.5);
    // With only the head office left there is no second branch, and the answer is then no value at
    // all, which differs from a stock of 0.
    banco.executar(QStringLiteral("DELETE FROM FILIAIS WHERE CODEMPRESA <> '00'"));
    EXPECT_EQ(estoques.EstoqueSegundaFilial(cn.get(), QStringLiteral("00"), QStringLiteral("000001")), std::nullopt);
}

TEST_F(EstoquesPesquisaProduto, LotesAbertosDaFilialOuDeTodas)
{
    const char* lotes[] = {
        "1, '01', 'L-A', 10, 4, 1, '2024-01-10', '2025-01-10'",
        // An entry nothing was written off from yet.
        "2, '01', 'L-A', 5, NULL, NULL, '2024-01-10', '2025-01-10'",
        "3, '01', 'L-B', 3, 3, 0, '2024-02-01', '2025-02-01'",  // used up
        "4, '02', 'L-0', 7, 0, 0, '2024-03-01', '2025-03-01'",
        "5, '01', 'L-C', 6, 0, 0, '2024-03-01', '2025-03-01'",
    };
    for (const char* l : lotes)
        banco.executar(QStringLiteral("INSERT INTO LOTES (ID, CODEMPRESA, CODLOTE, QUANTIDADE, QTDEBAIXADA, QTDERESERVADA, "
                                      "DT_FABRICACAO, DT_VALIDADE, CODPROD, TIPOMOV) VALUES (%1, '000001', '01')")
                           .arg(QLatin1String(l)));
    // The two entries of L-A become one row: (10 - 4) + (5 - 0) = 11 in stock, 1 + 0 = 1 reserved,
    // 11 - 1 = 10 available, with NULL counting as 0. L-B is left out because 3 - 3 leaves
    // nothing, and L-0 because it belongs to branch 02.
    EXPECT_THAT(textos(estoques.Lotes(cn.get(), QStringLiteral("01"), QStringLiteral("000001"))),
                ElementsAre(QStringLiteral("01|L-A|2024-01-10|2025-01-10|11|1|10"),
                            QStringLiteral("01|L-C|2024-03-01|2025-03-01|6|0|6")));

    QStringList todas;
    // An empty branch code means every branch, inactive ones included. The expected order follows
    // the lot code: L-0 of branch 02 comes before L-A of 01, although it was made later.
    for (const auto& l : estoques.Lotes(cn.get(), QString(), QStringLiteral("000001")))
        todas << l.GetCodempresa() + QLatin1Char(' ') + l.GetCodlote();
    EXPECT_THAT(todas, ElementsAre(QStringLiteral("02 L-0"), QStringLiteral("01 L-A"), QStringLiteral("01 L-C")));
}

TEST_F(EstoquesPesquisaProduto, QuantidadesAEntregarDosPedidosDeCompraAbertos)
{
    // A NULL in FECHADO counts as open, just like N; only order 000011 is closed.
    banco.executar(QStringLiteral("INSERT INTO OCCABEC (NUMEROOC, CODEMPRESA, FECHADO) VALUES ('000010', '01', NULL)"));
    banco.executar(QStringLiteral("INSERT INTO OCCABEC (NUMEROOC, CODEMPRESA, FECHADO) VALUES ('000011', '01', 'S')"));
    banco.executar(QStringLiteral("INSERT INTO OCCABEC (NUMEROOC, CODEMPRESA, FECHADO) VALUES ('000012', '02', 'N')"));
    banco.executar(QStringLiteral("INSERT INTO OCCABEC (NUMEROOC, CODEMPRESA, FECHADO) VALUES ('000013', '01', 'N')"));
    const char* itens[] = {
        "'000010', '01', '000001', 10, 4, '2024-06-01'",
        "'000010', '01', '000001', 2, NULL, '2024-06-01'",
        "'000010', '01', '000001', 3, 3, '2024-07-01'",  // delivered
        "'000011', '01', '000001', 5, 0, '2024-06-01'",  // closed order
        "'000012', '02', '000001', 5, 0, '2024-06-01'",  // another branch
        "'000013', '01', '000002', 5, 0, '2024-06-01'",  // another product
        "'000013', '01', '000001', 1, 0, '2024-08-15'",
    };
    for (const char* i : itens)
        banco.executar(QStringLiteral("INSERT INTO OCITENS (NUMEROOC, CODEMPRESA, CODITEM, QUANTIDADE, QUANTENTREGUE, DT_ENTREGA) "
                                      "VALUES (%1)")
                           .arg(QLatin1String(i)));
    // Order 000010 sums what is missing per delivery date: (10 - 4) + (2 - 0) = 8 for 2024-06-01.
    // Its July item is fully delivered and gives no row.
    EXPECT_THAT(textos(estoques.QuantidadesCompradas(cn.get(), QStringLiteral("01"), QStringLiteral("000001"))),
                ElementsAre(QStringLiteral("000010|2024-06-01|8"), QStringLiteral("000013|2024-08-15|1")));
}

}  // namespace

}  // namespace teste_shell_pesquisa_estoques_pesquisa_produto_test
