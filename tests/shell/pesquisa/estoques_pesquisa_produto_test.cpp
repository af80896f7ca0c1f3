#include "core/db/sql_connection.h"
#include "shell/pesquisa/estoques_pesquisa_produto.h"
#include "support/banco_teste.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class EstoquesPesquisaProduto : public TesteComBanco {
protected:
    void SetUp() override
    {
        for (const char* f : {"'00', 'MATRIZ', 'S'", "'01', 'LOJA CENTRO', 'S'", "'02', 'LOJA FECHADA', 'N'"})
            banco.executar(QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, FILIALATIVA) VALUES (%1) MATCHING (CODEMPRESA)").arg(QLatin1String(f)));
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
    EXPECT_THAT(estoques.EstoqueFiliais(cn.get(), QStringLiteral("000001"), QStringLiteral("0000")),
                ElementsAre(TEstoqueFilialPesquisa{QStringLiteral("00"), QStringLiteral("MATRIZ"), 4, QStringLiteral("0000"),
                                                   QStringLiteral("000001")},
                            TEstoqueFilialPesquisa{QStringLiteral("01"), QStringLiteral("LOJA CENTRO"), 2.5,
                                                   QStringLiteral("0000"), QStringLiteral("000001")}));
    EXPECT_THAT(estoques.EstoqueFiliais(cn.get(), QStringLiteral("000009"), QStringLiteral("0000")), IsEmpty());

    // The second branch: the head office for a shop, the first shop for the
    // head office (every grade counts).
    EXPECT_EQ(estoques.EstoqueSegundaFilial(cn.get(), QStringLiteral("01"), QStringLiteral("000001")), 4.0);
    EXPECT_EQ(estoques.EstoqueSegundaFilial(cn.get(), QStringLiteral("00"), QStringLiteral("000001")), 11.5);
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
                                      "DT_FABRICACAO, DT_VALIDADE, CODPROD) VALUES (%1, '000001')")
                           .arg(QLatin1String(l)));
    const QDateTime fab(QDate(2024, 1, 10), QTime(0, 0));
    const QDateTime val(QDate(2025, 1, 10), QTime(0, 0));
    const auto daFilial = estoques.Lotes(cn.get(), QStringLiteral("01"), QStringLiteral("000001"));
    ASSERT_EQ(daFilial.size(), 2);
    EXPECT_EQ(daFilial[0], (TLotePesquisa{QStringLiteral("01"), QStringLiteral("L-A"), fab, val, 11, 1, 10}));
    EXPECT_EQ(daFilial[1].CodLote, QStringLiteral("L-C"));

    QStringList todas;
    for (const auto& l : estoques.Lotes(cn.get(), QString(), QStringLiteral("000001")))
        todas << l.CodEmpresa + QLatin1Char(' ') + l.CodLote;
    EXPECT_THAT(todas, ElementsAre(QStringLiteral("02 L-0"), QStringLiteral("01 L-A"), QStringLiteral("01 L-C")));
}

TEST_F(EstoquesPesquisaProduto, QuantidadesAEntregarDosPedidosDeCompraAbertos)
{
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
    EXPECT_THAT(estoques.QuantidadesCompradas(cn.get(), QStringLiteral("01"), QStringLiteral("000001")),
                ElementsAre(TQtdCompradaPesquisa{QStringLiteral("000010"), QDateTime(QDate(2024, 6, 1), QTime(0, 0)), 8},
                            TQtdCompradaPesquisa{QStringLiteral("000013"), QDateTime(QDate(2024, 8, 15), QTime(0, 0)), 1}));
}

}  // namespace
