// The in-use mark of an order header: two stations on the same database,
// each with its own attachment, asking for the same order.
#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "model/pedidos/pedido/class_controle_pedido.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_model_pedidos_pedido_class_controle_pedido_test {

namespace {

// Checks who may hold an order for editing, with two connections playing two stations. Rows go in
// through banco; MarcaEmUso then tries to take the mark and tells whether the caller may go on,
// RetornaStatus reads the mark and its user, and LiberaRegistrosUsuario frees the marks of a user.
// The release works on the branch of the session, a singleton shared by the whole process, so
// SetUp must set the branch before a test runs and TearDown removes it again.
class ControlePedido : public TesteComBanco {
protected:
    void SetUp() override
    {
        // Two connections, not one used twice: each needs a transaction of its own for the tests
        // in which the stations compete.
        estacaoA = banco.novaConexao();
        estacaoB = banco.novaConexao();
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
    }
    // Also runs after the test that has already destroyed the session itself, so a second call
    // must do no harm.
    void TearDown() override { TSessao::destruirInstancia(); }

    // EmUso goes into the SQL as it stands and must bring its own quotes, which lets a test store
    // a real NULL. UsadoPor is quoted here, so an empty one is stored as '' and not as NULL.
    void pedido(const QString& CodEmpresa, const QString& CodPedido, const QString& EmUso, const QString& UsadoPor)
    {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOC (ID_DAVPV, CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                                      "REGISTROEMUSO, USADOPOR) VALUES (' ', '%1', '51', '%2', '00000001', %3, '%4')")
                           .arg(CodEmpresa, CodPedido, EmUso, UsadoPor));
    }
    // The values are given by position: branch, type, order, customer, user. Type '51' and
    // customer '00000001' repeat what pedido() stores; if they differed, the lookups would miss
    // the row.
    static TDadosPedido dados(const QString& Usuario, const QString& CodPedido = QStringLiteral("00000010"))
    {
        return {QStringLiteral("01"), QStringLiteral("51"), CodPedido, QStringLiteral("00000001"), Usuario};
    }
    // Reads with an empty user, since looking at a mark does not depend on who asks. The branch is
    // replaced afterwards because dados() fixes it at '01'.
    TStatusPedido status(const QString& CodEmpresa, const QString& CodPedido)
    {
        TDadosPedido d = dados({}, CodPedido);
        d.CodEmpresa = CodEmpresa;
        TStatusPedido s;
        TClassControlePedido(d, estacaoA.get()).RetornaStatus(s);
        return s;
    }

    std::unique_ptr<TSQLConnection> estacaoA;
    std::unique_ptr<TSQLConnection> estacaoB;
};

}  // namespace

TEST_F(ControlePedido, FreeOwnOrForeignMark)
{
    struct Caso {
        const char* emUso;
        const char* usadoPor;
        bool tomada;
        const char* emUsoDepois;
        const char* usadoPorDepois;
    };
    // Only a mark held by somebody else refuses the caller. In the refused case the row must also
    // stay as it was, still naming BETO.
    const Caso casos[] = {
        {"NULL", "", true, "S", "ANA"},      // never marked
        {"'N'", "", true, "S", "ANA"},       // freed
        {"'S'", "ANA", true, "S", "ANA"},    // left by ANA's own station
        {"'S'", "BETO", false, "S", "BETO"}, // held by another user
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.usadoPor);
        // Pads the counter to eight digits, so the first case uses '00000001'. Each case gets a
        // row of its own and cannot meet the mark left by the one before.
        const QString cod = QStringLiteral("%1").arg(++n, 8, 10, QLatin1Char('0'));
        pedido(QStringLiteral("01"), cod, QString::fromLatin1(c.emUso), QString::fromLatin1(c.usadoPor));
        EXPECT_EQ(TClassControlePedido(dados(QStringLiteral("ANA"), cod), estacaoA.get()).MarcaEmUso(), c.tomada);
        const TStatusPedido s = status(QStringLiteral("01"), cod);
        EXPECT_EQ(s.RegistroEmUso, QString::fromLatin1(c.emUsoDepois));
        EXPECT_EQ(s.UsadoPor, QString::fromLatin1(c.usadoPorDepois));
    }
    // Without a row both fields stay empty, which is how a missing order differs from a freed one,
    // whose mark is 'N'.
    const TStatusPedido nenhum = status(QStringLiteral("01"), QStringLiteral("99999999"));
    EXPECT_TRUE(nenhum.RegistroEmUso.isEmpty());
    EXPECT_TRUE(nenhum.UsadoPor.isEmpty());
    // An order that is not there holds no mark: the caller goes on, and
    // nothing is written.
    EXPECT_TRUE(TClassControlePedido(dados(QStringLiteral("ANA"), QStringLiteral("99999999")), estacaoA.get())
                    .MarcaEmUso());
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM PEDIDOC WHERE CODPEDIDO = '99999999'").toInt(), 0);
}

// Having read the order as free is no right to it: both stations see 'N' before either writes. The
// decision has to fall when the mark is written, so the second attempt must find ANA's mark and be
// refused.
TEST_F(ControlePedido, TwoStationsThatBothReadTheOrderFreeCannotBothTakeIt)
{
    pedido(QStringLiteral("01"), QStringLiteral("00000010"), QStringLiteral("'N'"), {});
    TClassControlePedido ana(dados(QStringLiteral("ANA")), estacaoA.get());
    TClassControlePedido beto(dados(QStringLiteral("BETO")), estacaoB.get());
    TStatusPedido lidoA, lidoB;
    ana.RetornaStatus(lidoA);
    beto.RetornaStatus(lidoB);
    // If either station did not see the order free, the attempts below would prove nothing about
    // the race, hence ASSERT.
    ASSERT_EQ(lidoA.RegistroEmUso, "N");
    ASSERT_EQ(lidoB.RegistroEmUso, "N");

    EXPECT_TRUE(ana.MarcaEmUso());
    EXPECT_FALSE(beto.MarcaEmUso());
    beto.RetornaStatus(lidoB);
    EXPECT_EQ(lidoB.RegistroEmUso, "S");
    EXPECT_EQ(lidoB.UsadoPor, "ANA");
}

TEST_F(ControlePedido, MarkIsCommittedApartFromTheStationsRun)
{
    pedido(QStringLiteral("01"), QStringLiteral("00000010"), QStringLiteral("NULL"), {});
    pedido(QStringLiteral("01"), QStringLiteral("00000011"), QStringLiteral("NULL"), {});
    // Station B starts its work before A takes the mark: its own attempt
    // still sees A's committed mark.
    estacaoB->StartTransaction({});
    estacaoA->StartTransaction({});
    EXPECT_TRUE(TClassControlePedido(dados(QStringLiteral("ANA")), estacaoA.get()).MarcaEmUso());
    EXPECT_FALSE(TClassControlePedido(dados(QStringLiteral("BETO")), estacaoB.get()).MarcaEmUso());
    // Station B can still take another order inside the same open transaction, so the refusal
    // above came from ANA's mark and not from B's own state.
    EXPECT_TRUE(
        TClassControlePedido(dados(QStringLiteral("BETO"), QStringLiteral("00000011")), estacaoB.get()).MarcaEmUso());
    // Both runs are undone; the marks stay.
    estacaoA->Rollback({});
    estacaoB->Rollback({});
    // A mark written in the station's own transaction would have gone with the rollback and left
    // the empty user stored at the start.
    EXPECT_EQ(banco.valor("SELECT USADOPOR FROM PEDIDOC WHERE CODPEDIDO = '00000010'").toString(), "ANA");
    EXPECT_EQ(banco.valor("SELECT USADOPOR FROM PEDIDOC WHERE CODPEDIDO = '00000011'").toString(), "BETO");
}

// Each row left alone differs from the freed ones in one respect: '00000012' in its user, the
// order of branch '02' in its branch. That last one even shares its number with a freed order, so
// a release by user or by number alone would show.
TEST_F(ControlePedido, ReleaseFreesTheUsersMarksOfTheLoggedBranchOnly)
{
    pedido(QStringLiteral("01"), QStringLiteral("00000010"), QStringLiteral("'S'"), QStringLiteral("ANA"));
    pedido(QStringLiteral("01"), QStringLiteral("00000011"), QStringLiteral("'S'"), QStringLiteral("ANA"));
    pedido(QStringLiteral("01"), QStringLiteral("00000012"), QStringLiteral("'S'"), QStringLiteral("BETO"));
    pedido(QStringLiteral("02"), QStringLiteral("00000010"), QStringLiteral("'S'"), QStringLiteral("ANA"));

    TClassControlePedido::LiberaRegistrosUsuario(QStringLiteral("ANA"), estacaoA.get());

    for (const char* cod : {"00000010", "00000011"}) {
        const TStatusPedido s = status(QStringLiteral("01"), QString::fromLatin1(cod));
        // Freed means 'N' and an empty user, not the NULL of an order that was never marked.
        EXPECT_EQ(s.RegistroEmUso, "N") << cod;
        EXPECT_EQ(s.UsadoPor, "") << cod;
    }
    EXPECT_EQ(status(QStringLiteral("01"), QStringLiteral("00000012")).UsadoPor, "BETO");
    EXPECT_EQ(status(QStringLiteral("02"), QStringLiteral("00000010")).UsadoPor, "ANA");
    // Freed, the order is BETO's to take.
    EXPECT_TRUE(TClassControlePedido(dados(QStringLiteral("BETO")), estacaoB.get()).MarcaEmUso());
}

TEST_F(ControlePedido, FailedReleaseIsSwallowed)
{
    pedido(QStringLiteral("01"), QStringLiteral("00000010"), QStringLiteral("'S'"), QStringLiteral("ANA"));
    // Destroyed only after the row is in place, so the release has a mark it could wrongly free.
    TSessao::destruirInstancia();  // no logged branch: the release cannot know which marks are its
    EXPECT_NO_THROW(TClassControlePedido::LiberaRegistrosUsuario(QStringLiteral("ANA"), estacaoA.get()));
    // The failure raises nothing and changes nothing: the mark is still ANA's, and callers get no
    // sign that it was not freed.
    EXPECT_EQ(banco.valor("SELECT USADOPOR FROM PEDIDOC WHERE CODPEDIDO = '00000010'").toString(), "ANA");
}

}  // namespace teste_model_pedidos_pedido_class_controle_pedido_test
