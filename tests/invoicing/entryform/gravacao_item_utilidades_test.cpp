#include "invoicing/entryform/dialogos_dig_em_nf.h"
#include "invoicing/entryform/gravacao_item_cenario.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

using digEmNf::CodPedido;
using digEmNf::CodProd;

class UtilidadesItem : public CenarioGravacaoItem {};

// The deferral dialog opens only for the deferral CST, and writes back only
// while the item is being typed.
TEST_F(UtilidadesItem, DiferimentoSoParaCst51)
{
    struct Dialogo : IDialogosDigEmNf {
        bool InformaPercentualDiferimento(double& Percentual, bool Editavel) override
        {
            editavel << Editavel;
            Percentual = 12.5;
            return true;
        }
        QList<bool> editavel;
        Registro<IDialogosDigEmNf>::Substituicao registro{this};
    } dialogo;
    for (const char* ct : {"000", "020"}) {
        painel({{"CT", ct}});
        gravacao().btnICMSDiferimClick();
    }
    EXPECT_TRUE(dialogo.editavel.isEmpty());

    painel({{"CT", "051"}});
    gravacao().btnICMSDiferimClick();
    EXPECT_DOUBLE_EQ(motor->PercDiferimentoItem, 12.5);
    motor->OpcaoItem = QStringLiteral("C");
    motor->PercDiferimentoItem = 3;
    gravacao().btnICMSDiferimClick();
    EXPECT_THAT(dialogo.editavel, ElementsAre(true, false));
    EXPECT_DOUBLE_EQ(motor->PercDiferimentoItem, 3);
    gravacao().PZeraDiferimento();
    EXPECT_DOUBLE_EQ(motor->PercDiferimentoItem, 0);
}

// Base 1.000,00 at 2% gives an FCP ST value of 20,00; the FCP ST group is
// shown and hidden together, the tax fields enabled together.
TEST_F(UtilidadesItem, CamposDeFcpSt)
{
    painel({{"edtBaseFCPST", "1.000,00"}, {"edtaliqFCPST", "2,00"}});
    gravacao().PCalculaValorFCPST();
    EXPECT_EQ(visao.Texto(QStringLiteral("edtValorFCPST")), QStringLiteral("20,00"));

    gravacao().PMostraFCPST(false);
    EXPECT_FALSE(visao.Visivel(QStringLiteral("grpFCPST")));
    EXPECT_FALSE(visao.Visivel(QStringLiteral("edtaliqFCPST")));
    gravacao().PHabilitaImpostosItem(false);
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("CT")));
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("AliqCofins")));
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("Quantidade")));
}

// With delivery control off, a returned product with a pending delivery is
// accepted without a word.
TEST_F(UtilidadesItem, SemControleDeEntregaDevolucaoAceita)
{
    banco.executar("UPDATE CDOPERC SET DEVVENDA = 'S'");
    banco.executar("UPDATE PARAFAT SET UTILIZACONTROLEENTREGA = 'N'");
    EXPECT_FALSE(gravacao().FEntregaPendenteDevolucao(CodProd(QStringLiteral("000001")),
                                                      CodPedido(QStringLiteral("000050")), QStringLiteral("55")));
    EXPECT_THAT(dialogos.textos(), ElementsAre());
}

// A lot counts as reserved by a pre-sale only while its reserved quantity
// is above 0.
TEST_F(UtilidadesItem, LoteReservadoPelaPreVenda)
{
    banco.executar("INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, QUANTRESERVADA) "
                   "VALUES ('01', '55', '000300', '000001', 'L1', 2)");
    banco.executar("INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, QUANTRESERVADA) "
                   "VALUES ('01', '55', '000300', '000001', 'L2', 0)");
    const CodProd produto(QStringLiteral("000001"));
    EXPECT_TRUE(gravacao().FLoteReservadoDAV(QStringLiteral("000300"), produto, QStringLiteral("L1")));
    EXPECT_FALSE(gravacao().FLoteReservadoDAV(QStringLiteral("000300"), produto, QStringLiteral("L2")));
    EXPECT_FALSE(gravacao().FLoteReservadoDAV(QStringLiteral("000301"), produto, QStringLiteral("L1")));
}

}  // namespace
