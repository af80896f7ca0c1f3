// Re-creating the reservations a billing consumed: the budget's (kits opened,
// priced by the budget settings) and the imported order's (one line per
// product), each under a free reservation code drawn once.
#include "pedido_teste.h"

#include "sales/billingcancel/reservas_cancela_fatur.h"

#include <gmock/gmock.h>

namespace {

// Each test runs on the settings, products and kit that SetUp writes, then makes its own budget or
// order and reads back RESERVASC, the reservation headers, and RESERVASI, their lines.
class ReservasCancelaFatur : public PedidoCancelaTeste {
protected:
    void SetUp() override
    {
        PedidoCancelaTeste::SetUp();
        // With 'N' here a reservation is due again when the billing is undone; the case that sets
        // 'S' expects none to be written.
        parametro(QStringLiteral("PARATLM"), QStringLiteral("BAIXAESTGRVPDV = 'N'"));
        parametro(QStringLiteral("PARAFAT"), QStringLiteral("NUMPDVIGUALORC = 'S'"));
        // PRECOKIT = 0 picks the PRECO column, so each kit component is expected at 10.
        parametro(QStringLiteral("PARAORC"), QStringLiteral("PRECOKIT = 0"));
        // The four price columns hold different values, so the price read back tells which column
        // it came from.
        for (const char* p : {"00000A", "00000B", "00000C"})
            executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, PRECO, PRECO2, PRECO3, PRECO4) VALUES "
                                    "('%1', 10, 20, 30, 40)")
                         .arg(QLatin1String(p)));
        // Kit K1: 2 of B and 3 of C.
        executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, PRECO) VALUES ('0000K1', 99)"));
        // Quantities are per kit: a budget of 4 kits reserves 4 × 2 = 8 of B and 4 × 3 = 12 of C.
        // The kit's own 99 must not show up in any line.
        executar(QStringLiteral("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('0000K1', '00000B', 2)"));
        executar(QStringLiteral("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('0000K1', '00000C', 3)"));
    }
    // A budget "ORC1" of seller "V9" made into pre-sale "00000070".
    void orcamento(const QString& GeraReserva)
    {
        // GERARESERVA comes from the argument: 'S' lets the budget have its reservation back, 'N'
        // stops it.
        executar(QStringLiteral("INSERT INTO ORCCABE (CODEMPRESA, CODORC, CODVENDEDOR, CODCLIENTE, GERARESERVA, "
                                "DATAORCAMENTO, CODIGOFEED) VALUES ('01', 'ORC1', 'V9', '0001', '%1', '2026-04-30', "
                                "'FEED')")
                     .arg(GeraReserva));
        // This second row bears the pre-sale's number. Its 'F70' is what the tests look at to see
        // whether the restore cleared the field.
        executar(QStringLiteral("INSERT INTO ORCCABE (CODEMPRESA, CODORC, CODIGOFEED) VALUES ('01', '00000070', 'F70')"));
        // The grade G1 belongs to the kit's item; the components have none of their own and are
        // expected to take this one. The price of 500 must not reach their lines.
        executar(QStringLiteral("INSERT INTO ORCITEM (CODEMPRESA, CODORC, CODPROD, CODGRADE, QUANTIDADE, PRECOUNIT, "
                                "DESCONTOVLR) VALUES ('01', 'ORC1', '0000K1', 'G1', 4, 500, 0)"));
        executar(QStringLiteral("INSERT INTO ORCITEM (CODEMPRESA, CODORC, CODPROD, CODGRADE, QUANTIDADE, PRECOUNIT, "
                                "DESCONTOVLR) VALUES ('01', 'ORC1', '00000A', '0000', 5, 12, 2)"));
        // The last two arguments add one more column and its value, here the link from the
        // pre-sale back to budget ORC1.
        pedido(QStringLiteral("55"), QStringLiteral("00000070"), QStringLiteral(", CODORC"), QStringLiteral(", 'ORC1'"));
        cancelar(QStringLiteral("55"), QStringLiteral("00000070"));
    }
    // The tests read the tables only after comTransacao has returned, so they see the finished
    // work.
    void restaurarOrcamento()
    {
        comTransacao([&] { ctx().Reservas().PRestauraOrcamento(); });
    }
    // The reservation lines: product|grade|quantity|price|written off.
    QString itens() const
    {
        // Columns are joined by a bar and rows by a space, as in "00000A|0000|5|10|N". Sorting by
        // product alone gives a stable text because the tests that read it expect one line per
        // product.
        return linhas(QStringLiteral("SELECT CODPROD, CODGRADE, QUANTIDADE, PRECO, BAIXADO FROM RESERVASI ORDER BY "
                                     "CODPROD"));
    }
    // A step of 0 reads the generator without advancing it. Generators stand outside transactions,
    // so a drawn value would show here even after a rollback.
    int gerador() const { return valor(QStringLiteral("SELECT GEN_ID(GEN_RESERVASC_ID, 0) FROM RDB$DATABASE")).toInt(); }
};

TEST_F(ReservasCancelaFatur, OrcamentoReservaOsComponentesDoKitComAGradeDoItem)
{
    orcamento(QStringLiteral("S"));
    restaurarOrcamento();
    EXPECT_EQ(texto(QStringLiteral("SELECT CODIGOFEED FROM ORCCABE WHERE CODORC = '00000070'")), QString())
        << "the pre-sale number is the budget's";
    // NULLIF makes an empty order code print as "-", the same as null. Seller, customer and date
    // are those of budget ORC1, not of the pre-sale.
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODEMPRESA, CODVENDEDOR, CODCLIENTE, USUARIO, CODORC, "
                                    "NULLIF(CODPEDIDO, ''), DATARESERVA FROM RESERVASC")),
              QStringLiteral("01|V9|0001|ADMIN|ORC1|-|2026-04-30"));
    // The kit itself gets no line: its 4 units become 8 of B and 12 of C, both with grade G1 and
    // priced at 10 from PRECO.
    EXPECT_EQ(itens(), QStringLiteral("00000A|0000|5|10|N 00000B|G1|8|10|N 00000C|G1|12|10|N"));
}

TEST_F(ReservasCancelaFatur, PrecoDoKitSegueOParametroDoOrcamento)
{
    // Settings 2, 3 and 4 pick PRECO2, PRECO3 and PRECO4; 0, 1 and an unknown value such as 7 fall
    // back to PRECO.
    const std::pair<int, double> casos[] = {{0, 10}, {1, 10}, {2, 20}, {3, 30}, {4, 40}, {7, 10}};
    for (const auto& [precoKit, preco] : casos) {
        parametro(QStringLiteral("PARAORC"), QStringLiteral("PRECOKIT = %1").arg(precoKit));
        EXPECT_DOUBLE_EQ(ctx().Reservas().FPrecoKit(QStringLiteral("00000B")), preco) << precoKit;
    }
    EXPECT_DOUBLE_EQ(ctx().Reservas().FPrecoKit(QStringLiteral("XXXXXX")), 0) << "no product, no price";
}

TEST_F(ReservasCancelaFatur, SemReservaDoOrcamentoNadaEGravadoNemOCodigoTirado)
{
    struct Caso {
        const char* nome;
        const char* baixaNaGravacao;
        const char* geraReserva;
    };
    // Each case breaks just one of the two conditions for a reservation, so either one alone must
    // be enough to prevent it.
    for (const Caso& caso : {Caso{"stock lowered on saving", "S", "S"}, Caso{"budget without reservation", "N", "N"}}) {
        // orcamento() inserts the same keys on every pass, so the rows of the pass before have to
        // go first.
        executar(QStringLiteral("DELETE FROM PEDIDOC"));
        executar(QStringLiteral("DELETE FROM ORCITEM"));
        executar(QStringLiteral("DELETE FROM ORCCABE"));
        parametro(QStringLiteral("PARATLM"),
                  QStringLiteral("BAIXAESTGRVPDV = '%1'").arg(QLatin1String(caso.baixaNaGravacao)));
        orcamento(QString::fromLatin1(caso.geraReserva));
        // The generator is read after the set-up and just before the restore, so a difference
        // could only come from the restore.
        const int antes = gerador();
        restaurarOrcamento();
        EXPECT_EQ(contar(QStringLiteral("RESERVASC")), 0) << caso.nome;
        EXPECT_EQ(contar(QStringLiteral("RESERVASI")), 0) << caso.nome;
        EXPECT_EQ(gerador(), antes) << caso.nome << ": no code drawn for nothing";
        // Releasing the pre-sale number does not hang on the reservation: the field is cleared in
        // both cases.
        EXPECT_EQ(texto(QStringLiteral("SELECT CODIGOFEED FROM ORCCABE WHERE CODORC = '00000070'")), QString())
            << caso.nome;
    }
}

TEST_F(ReservasCancelaFatur, NotaNaoLiberaONumeroDoOrcamento)
{
    orcamento(QStringLiteral("N"));
    // orcamento() prepared a pre-sale of type 55. Changing the type to 51 afterwards leaves the
    // rows alone and alters only what the restore takes the order for, so 'F70' must stay.
    ctx().TipoPedido = QStringLiteral("51");
    restaurarOrcamento();
    EXPECT_EQ(texto(QStringLiteral("SELECT CODIGOFEED FROM ORCCABE WHERE CODORC = '00000070'")), QStringLiteral("F70"));
}

TEST_F(ReservasCancelaFatur, CodigoPulaOsJaUsadosSemTirarOutros)
{
    // The next draw gives 501. Lines already hold 501 and 502, so the search goes on by counting
    // to 503 and the generator stays at 501.
    executar(QStringLiteral("SET GENERATOR GEN_RESERVASC_ID TO 500"));
    executar(QStringLiteral("INSERT INTO RESERVASI (CODRESERVA, CODPROD, CODGRADE) VALUES (501, '00000A', '0000')"));
    executar(QStringLiteral("INSERT INTO RESERVASI (CODRESERVA, CODPROD, CODGRADE) VALUES (502, '00000A', '0000')"));
    orcamento(QStringLiteral("S"));
    restaurarOrcamento();
    // The codes in use were put in RESERVASI only, so RESERVASC holds just the new header and the
    // query needs no filter.
    EXPECT_EQ(valor(QStringLiteral("SELECT CODRESERVA FROM RESERVASC")).toInt(), 503);
    // The three lines are A and the kit's components B and C, all under the one code.
    EXPECT_EQ(contar(QStringLiteral("RESERVASI"), QStringLiteral("CODRESERVA = 503")), 3);
    EXPECT_EQ(gerador(), 501) << "only the first value is drawn";
}

TEST_F(ReservasCancelaFatur, CodigoPulaCabecalhoSemItens)
{
    executar(QStringLiteral("SET GENERATOR GEN_RESERVASC_ID TO 500"));
    // A header without lines also makes its code taken: 501 is skipped and 502 used. RESERVASC
    // then has two rows, hence the MAX below.
    executar(QStringLiteral("INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA) VALUES (501, '01')"));
    orcamento(QStringLiteral("S"));
    restaurarOrcamento();
    EXPECT_EQ(valor(QStringLiteral("SELECT MAX(CODRESERVA) FROM RESERVASC")).toInt(), 502);
}

TEST_F(ReservasCancelaFatur, PedidoImportadoReservaCadaProdutoUmaVezComPrecoMedio)
{
    pedido(QStringLiteral("52"), QStringLiteral("00000080"), QStringLiteral(", CODVENDEDOR2"), QStringLiteral(", 'V2'"));
    // Product A comes twice, 1 at 10 and 2 at 20. The single line expected has quantity 3 and
    // price 15, the plain mean of the two prices; weighting by quantity would give 16.67.
    item(QStringLiteral("52"), QStringLiteral("00000080"), QStringLiteral("00000A"), 1, 10, 1);
    item(QStringLiteral("52"), QStringLiteral("00000080"), QStringLiteral("00000A"), 2, 20, 2);
    // The cancelled item of B still yields a line, but with quantity 0 and price 0.
    item(QStringLiteral("52"), QStringLiteral("00000080"), QStringLiteral("00000B"), 5, 7, 3, QStringLiteral(", CANCELADO"),
         QStringLiteral(", 'S'"));
    // The order being cancelled is 51/00000081; the one whose reservation returns is the
    // 52/00000080 it imported, passed to the call by branch, code and type.
    cancelar(QStringLiteral("51"), QStringLiteral("00000081"));
    comTransacao([&] {
        ctx().Reservas().PRecriaReservaPedidoImportado(QStringLiteral("01"), QStringLiteral("00000080"),
                                                       QStringLiteral("52"));
    });
    // The header names the imported order and leaves the budget empty, the reverse of a budget's
    // reservation. The seller is V1, not the V2 given as CODVENDEDOR2.
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODEMPRESA, CODVENDEDOR, CODCLIENTE, USUARIO, CODPEDIDO, TIPOPEDIDO, "
                                    "NULLIF(CODORC, ''), DATARESERVA FROM RESERVASC")),
              QStringLiteral("01|V1|0001|ADMIN|00000080|52|-|2026-05-04"));
    EXPECT_EQ(itens(), QStringLiteral("00000A|0000|3|15|N 00000B|0000|0|0|N"));
}

}  // namespace
