#include "cancela_fatur_teste.h"

#include "core/db/condicao_sql.h"
#include "model/fiscal/notas/nfsaidc.h"
#include "model/pagamentos/titulos/creditos.h"

namespace {

using BaseCancelaFatur = CancelaFaturTeste;

TEST_F(BaseCancelaFatur, SemBancoNFSeparadoUsaAConexaoPrincipal)
{
    EXPECT_EQ(ctx().Conexao, cn.get());
    EXPECT_EQ(ctx().ConexaoNF, cn.get());
    EXPECT_FALSE(ctx().BancoNFSeparado());
}

TEST_F(BaseCancelaFatur, FiltroDeNotasSegueOCanceladoEANFe)
{
    executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CANCELADO) "
                            "VALUES ('01', '00000001', '1', '51', '00000010', 'S')"));
    executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CANCELADO) "
                            "VALUES ('01', '00000002', '1', '51', '00000010', 'N')"));
    const auto conta = [&](const QString& Cancelado) {
        const auto notas = ctx().FAbreNfSaidC(QStringLiteral("01"), QStringLiteral("51"),
                                              QStringLiteral("00000010"), {}, {}, Cancelado);
        return notas ? notas->Count() : 0;
    };
    EXPECT_EQ(conta({}), 2);
    EXPECT_EQ(conta(QStringLiteral("S")), 1);
    EXPECT_EQ(conta(QStringLiteral("N")), 1);
    ctx().UsaNFe = true;
    EXPECT_EQ(conta(QStringLiteral("S")), 1) << "an NF-e branch's order 51 sees only active invoices";
    EXPECT_EQ(conta({}), 1);
    EXPECT_EQ(ctx().FAbreNfSaidC(QStringLiteral("02"), {}, {}, {}, {}, {}), nullptr);
}

TEST_F(BaseCancelaFatur, RetornaCampoLeVazioOQueNaoExiste)
{
    executar(QStringLiteral("UPDATE PARAFAT SET UTILIZACONTROLEENTREGA = 'S'"));
    ASSERT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM PARAFAT")).toInt(), 1);
    EXPECT_EQ(ctx().PRetornaCampo(QStringLiteral("PARAFAT"), QStringLiteral("UTILIZACONTROLEENTREGA"), {}),
              QStringLiteral("S"));
    EXPECT_EQ(ctx().PRetornaCampo(QStringLiteral("PARAFAT"), QStringLiteral("COLUNAQUENAOEXISTE"), {}), QString());
    EXPECT_EQ(ctx().PRetornaCampo(QStringLiteral("TABELAQUENAOEXISTE"), QStringLiteral("X"), {}), QString());
    EXPECT_EQ(ctx().PRetornaCampo(QStringLiteral("CLIENTE"), QStringLiteral("NOME"), {}), QString())
        << "only settings tables are read";
}

}  // namespace
