#include "invoicing/entryform/items/utilitarios_item_dig_em_nf.h"

#include "access/sessao/sessao.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/motor_teste.h"
#include "model/pedidos/devolucoes/devolucao_venda_bo.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/taxes/impostos_item_dig_em_nf.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_entryform_items_utilitarios_item_dig_em_nf_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

struct DialogosAlcada : IDialogosDigEmNf {
    bool liberado = false;
    int pedidos = 0;
    double percentual = 0;
    bool SenhaAlcada() override
    {
        ++pedidos;
        return liberado;
    }
    bool InformaPercentualDiferimento(double& Percentual, bool Editavel) override
    {
        ++pedidos;
        if (Editavel)
            Percentual = percentual;
        return true;
    }
};

class UtilitariosItem : public MotorDigEmNfTeste {
protected:
    DialogosAlcada alcada;
    Registro<IDialogosDigEmNf>::Substituicao comDialogos{&alcada};

    void SetUp() override
    {
        MotorDigEmNfTeste::SetUp();
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('01', 'LOJA') "
                                      "MATCHING (CODEMPRESA)"));
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        TCdoperc op;
        op.SetDevvenda(QStringLiteral("S"));
        motor->CdOperc() = op;
    }
    void TearDown() override
    {
        MotorDigEmNfTeste::TearDown();
        TDevolucaoVendaBO::destruirInstancia();
        TSessao::destruirInstancia();
    }
    TUtilitariosItemDigEmNf& util() { return motor->UtilitariosItem(); }
};

// A product whose delivery is pending under the returned pre-sale: off
// without delivery control; with it, the exchange rules decide.
TEST_F(UtilitariosItem, EntregaPendenteNaDevolucao)
{
    banco.executar(QStringLiteral("INSERT INTO ENTREGAC (IDENTREGAC, CODEMPRESA, DOCUMENTO, TIPO) VALUES (1, '01', "
                                  "'00000011', '55')"));
    banco.executar(QStringLiteral("INSERT INTO ENTREGAI (IDENTREGAC, CODEMPRESA, CODPROD, QUANTIDADE, STATUS) VALUES "
                                  "(1, '01', '000010', 2, '01')"));
    banco.executar(QStringLiteral("DELETE FROM PARAFAT"));
    banco.executar(QStringLiteral("INSERT INTO PARAFAT (UTILIZACONTROLEENTREGA) VALUES ('N')"));
    banco.executar(QStringLiteral("DELETE FROM PARAMENTREGA"));
    banco.executar(QStringLiteral("INSERT INTO PARAMENTREGA (INCLUIITEMDETROCA, ABATEITEMDETROCA, "
                                  "REGRAQTDINFORMADAMENORTROCADA) VALUES ('S', 1, 1)"));
    const auto pendente = [&] {
        TParametrosBO::destruirInstancia();
        return util().FEntregaPendenteDevolucao(QStringLiteral("000010"), QStringLiteral("00000011"),
                                                QStringLiteral("55"));
    };
    EXPECT_FALSE(pendente());
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    banco.executar(QStringLiteral("UPDATE PARAFAT SET UTILIZACONTROLEENTREGA = 'S'"));
    const QString aviso = QStringLiteral("Existe entrega pendente para o produto \"000010\" no pedido \"00000011\".");
    struct Caso {
        const char* inclui;
        int abate, regra;
        bool liberado, recusa;
        QString texto;
    } casos[] = {
        {"S", 1, 1, false, false, aviso},
        {"S", 1, 2, false, true,
         aviso + QStringLiteral("\rFaça o cancelamento da entrega no módulo Dravelin e em seguida faça a devolução "
                                "desse item.")},
        {"N", 1, 1, false, true,
         aviso + QStringLiteral("\rFaça o cancelamento da entrega no módulo Dravelin e em seguida faça a devolução "
                                "desse item.")},
        {"S", 1, 3, false, true, aviso + QStringLiteral("\rInforme a senha alçada para continuar.")},
        {"S", 1, 3, true, false, aviso + QStringLiteral("\rInforme a senha alçada para continuar.")},
        {"S", 1, 0, false, false, QString()},
        {"S", 2, 2, false, false, QString()},
    };
    for (const Caso& c : casos) {
        dialogos.limpar();
        banco.executar(QStringLiteral("UPDATE PARAMENTREGA SET INCLUIITEMDETROCA = '%1', ABATEITEMDETROCA = %2, "
                                      "REGRAQTDINFORMADAMENORTROCADA = %3")
                           .arg(QLatin1String(c.inclui))
                           .arg(c.abate)
                           .arg(c.regra));
        alcada.liberado = c.liberado;
        EXPECT_EQ(pendente(), c.recusa) << c.inclui << c.abate << c.regra;
        if (c.texto.isEmpty())
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        else
            EXPECT_THAT(dialogos.textos(), ElementsAre(c.texto));
    }
}

// The deferral dialog opens only for a CST of situation 51, and writes back
// only in item inclusion or alteration.
TEST_F(UtilitariosItem, DiferimentoSoParaCST51)
{
    alcada.percentual = 33.33;
    motor->Quadro().DefinirOpcaoItem(QStringLiteral("I"));
    for (const char* cst : {"000", "020"}) {
        visao.DefinirTexto(QStringLiteral("CT"), QLatin1String(cst));
        util().btnICMSDiferimClick();
    }
    EXPECT_EQ(alcada.pedidos, 0);
    visao.DefinirTexto(QStringLiteral("CT"), QStringLiteral("051"));
    motor->Quadro().DefinirOpcaoItem(QStringLiteral("C"));
    util().btnICMSDiferimClick();
    EXPECT_EQ(motor->ImpostosItem().PercDiferimentoItem(), 0);
    motor->Quadro().DefinirOpcaoItem(QStringLiteral("A"));
    util().btnICMSDiferimClick();
    EXPECT_EQ(motor->ImpostosItem().PercDiferimentoItem(), 33.33);
    EXPECT_EQ(alcada.pedidos, 2);
    util().PZeraDiferimento();
    EXPECT_EQ(motor->ImpostosItem().PercDiferimentoItem(), 0);
}

TEST_F(UtilitariosItem, FcpStLoteReservadoECamposDeImposto)
{
    visao.DefinirTexto(QStringLiteral("edtBaseFCPST"), QStringLiteral("1.000,00"));
    visao.DefinirTexto(QStringLiteral("edtaliqFCPST"), QStringLiteral("2"));
    util().PCalculaValorFCPST();
    EXPECT_EQ(visao.Texto(QStringLiteral("edtValorFCPST")), QStringLiteral("20,00"));
    util().PMostraFCPST(false);
    EXPECT_FALSE(visao.Visivel(QStringLiteral("edtaliqFCPST")));
    util().PHabilitaImpostosItem(false);
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("AliqCofins")));
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("btnICMSDiferim")));

    banco.executar(QStringLiteral("INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, "
                                  "QUANTRESERVADA) VALUES ('01', '55', '00000011', '000010', 'L1', 2)"));
    banco.executar(QStringLiteral("INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, "
                                  "QUANTRESERVADA) VALUES ('01', '55', '00000011', '000010', 'L2', 0)"));
    EXPECT_TRUE(util().FLoteReservadoDAV(QStringLiteral("00000011"), QStringLiteral("000010"), QStringLiteral("L1")));
    EXPECT_FALSE(util().FLoteReservadoDAV(QStringLiteral("00000011"), QStringLiteral("000010"), QStringLiteral("L2")));
    EXPECT_FALSE(util().FLoteReservadoDAV(QStringLiteral("00000011"), QStringLiteral("000010"), QStringLiteral("L3")));
}

// Items of an order imported from a DAV may be added and deleted when the
// parameter allows it.
TEST_F(UtilitariosItem, ImportadoDeDAVPermiteAlterar)
{
    banco.executar(QStringLiteral("DELETE FROM PARANF"));
    banco.executar(QStringLiteral("INSERT INTO PARANF (PERMITEALTERARPDVIMPORTADO) VALUES ('S')"));
    visao.Habilitar(QStringLiteral("BtIncItem"), false);
    util().PPermiteAlterarImportado();
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("BtIncItem")));
    TPedidoc pedido;
    pedido.SetTipopedidoimportado(QStringLiteral("55"));
    pedido.SetCodpedidoimportado(QStringLiteral("00000011"));
    motor->PedidoC() = pedido;
    util().PPermiteAlterarImportado();
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("BtIncItem")));
    EXPECT_TRUE(motor->FImportadoDeDAV());
    EXPECT_FALSE(motor->FImportadoDeCupom());
}

}  // namespace

}  // namespace teste_invoicing_entryform_items_utilitarios_item_dig_em_nf_test
