#include "canc_fat_teste.h"

#include "nfe/exchange/troca_interna_nfe.h"
#include "sales/cancelform/servicos_nfe_canc_fat.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// The NF-e side of the billing cancellation as the program registers it:
// the exchange's own routines behind the screen's questions.

namespace teste_sales_cancelform_servicos_nfe_canc_fat_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;

namespace {

class ServicosNFeCancFat : public CancFatTeste {
protected:
    void SetUp() override
    {
        CancFatTeste::SetUp();
        registrarServicosNFeCancFat();
        // An authorised NF-e 00000010/1 of the billed order.
        banco.executar(u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODPEDIDO, TIPOPEDIDO, CODCLIENTE, "
                       "CODOPER, CANCELADO, DT_EMISSAO) VALUES ('01', '00000010', '1', '00000001', '51', "
                       "'00000001', '001', 'N', '2026-12-10')"_s);
        banco.executar(u"INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, CHAVEACESSO, PROTOCOLO, STATUS) VALUES "
                       "('01', '00000010', '1', '3526', '135', 'A')"_s);
        banco.executar(u"INSERT INTO PARANFE (CODEMPRESA) VALUES ('01')"_s);
    }
    void TearDown() override
    {
        trocaNFe::valores() = {};
        CancFatTeste::TearDown();
    }

    // Whatever the test registered is given back after it.
    Registro<IServicosNFeCancFat>::Substituicao antes_{nullptr};
};

TEST_F(ServicosNFeCancFat, SerieDeContingenciaDigitadaVaiCodificada)
{
    cria();
    visao.textos[u"NumNf"_s] = u"00000010"_s;
    visao.textos[u"Serie"_s] = u"901"_s;
    const TMotorCancFat::TDadosNota n = motor->PRetornaNumeroSerie();
    EXPECT_EQ(n.NumNf + u'/' + n.Serie, u"00000010/91"_s);
    // Typed with an order, the series is taken as it is.
    visao.textos[u"TipoPedido"_s] = u"51"_s;
    EXPECT_EQ(motor->PRetornaNumeroSerie().Serie, u"901"_s);
}

// The authority's service cannot be asked: the user reads why, an audit row
// stays, and the click stops at OK.
TEST_F(ServicosNFeCancFat, StatusDaAutoridadeQueNaoRespondeParaOClique)
{
    cria();
    motor->UtilizaNFe = true;
    visao.textos[u"NumNf"_s] = u"00000010"_s;
    visao.textos[u"Serie"_s] = u"1"_s;
    visao.textos[u"Motivo"_s] = u"Cliente desistiu da compra"_s;
    TMotorCancFat::TDadosNota e;
    EXPECT_FALSE(motor->FValidaParteNFe({u"00000010"_s, u"1"_s}, e));
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Falta informação do tipo de ambiente nos parametros da NFe."_s));
    EXPECT_EQ(movlog(u"CANCFAT"_s), 1);
    EXPECT_EQ(visao.foco, u"BtOk"_s);
}

// After the run: the SVC switch of the exchange is off, and the summary of
// the cancellation event is shown (none stored: the rejection text).
TEST_F(ServicosNFeCancFat, FimDaExecucaoDesligaSVCEMostraOResumo)
{
    banco.executar(u"UPDATE CADUSUA SET CANCELAFATURAMENTOAPOSPRAZO = 1"_s);
    ASSERT_TRUE(carregaPedido());
    motor->UtilizaNFe = true;
    // With REDF the authority's status is not asked.
    motor->UtilizaREDF = true;
    visao.textos[u"Motivo"_s] = u"Cliente desistiu da compra"_s;
    trocaNFe::valores().ForcarSVC = true;
    motor->BtOkClick();
    EXPECT_EQ(banco.valor(u"SELECT FATURADO FROM PEDIDOC WHERE TIPOPEDIDO = '51'"_s).toString(), u"N"_s);
    EXPECT_FALSE(trocaNFe::valores().ForcarSVC);
    ASSERT_FALSE(dialogos.textos().isEmpty());
    EXPECT_EQ(dialogos.textos().last(), u"Houve rejeição no cancelamento"_s);
}

}  // namespace

}  // namespace teste_sales_cancelform_servicos_nfe_canc_fat_test
