// The transport block's checks: plates, the vehicle's state and the RNTRC,
// and what the vehicle register says, against real rows.
#include "core/conexao/conexao.h"
#include "invoicing/dialogs/invoicedata/dados_transporte_bo.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_dialogs_invoicedata_dados_transporte_bo_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Each check answers true or false and explains a refusal through a message, which the scripted
// dialogs collect. The tests therefore compare both the answer and the exact texts. The plate
// check and the vehicle lookups read rows inserted by the test through the current connection,
// while the state and RNTRC checks are static and need no rows.
class DadosTransporte : public TesteComBanco {
protected:
    DialogosRoteirizados dialogos;
    TDadosTransporteBO bo() { return TDadosTransporteBO(TConexao::get()->GetConexao()); }
};

TEST_F(DadosTransporte, Placas)
{
    // The two carriers differ in TRANSPORTEPROPRIO, the column that decides whether a blank plate
    // is accepted.
    banco.executar(QStringLiteral("INSERT INTO TRANSPT (CODTRANSPT, NOME, TRANSPORTEPROPRIO) VALUES ('0001', 'PROPRIA', 'S')"));
    banco.executar(QStringLiteral("INSERT INTO TRANSPT (CODTRANSPT, NOME, TRANSPORTEPROPRIO) VALUES ('0002', 'OUTRA', 'N')"));
    struct Caso {
        const char* placa;
        const char* transp;
        bool passa;
        QString aviso;
    };
    // Both plate patterns pass, with a digit or a letter in fifth place, while the six-character
    // ABC123 does not. A blank plate is refused just for carrier 0001, whose transport is its own;
    // with carrier 0002 or no carrier it passes.
    const QList<Caso> casos = {
        {"ABC1234", "0001", true, {}},
        {"ABC1D23", "0001", true, {}},
        {"ABC123", "0002", false, QStringLiteral("Placa inválida!")},
        {"", "0001", false, QStringLiteral("A placa não pode ficar em branco quando a transportadora é de transporte próprio!")},
        {"", "0002", true, {}},
        {"", "", true, {}},
    };
    for (const Caso& c : casos) {
        // Messages pile up across calls, so without clearing them a row would also see those of
        // the rows before it.
        dialogos.limpar();
        EXPECT_EQ(bo().VerificaPlaca(QLatin1String(c.placa), QLatin1String(c.transp)), c.passa) << c.placa;
        if (c.aviso.isEmpty()) {
            EXPECT_THAT(dialogos.textos(), IsEmpty()) << c.placa;
        } else {
            EXPECT_THAT(dialogos.textos(), ElementsAre(c.aviso)) << c.placa;
        }
    }
    // A plate out of the legal pattern is refused by the plate rule itself.
    dialogos.limpar();
    // Seven characters long, but it starts with a digit. The wording is not compared, just that
    // some message appears.
    EXPECT_FALSE(bo().VerificaPlaca(QStringLiteral("1BC1234"), QStringLiteral("0002")));
    EXPECT_FALSE(dialogos.textos().isEmpty());
}

TEST_F(DadosTransporte, EstadoERntrc)
{
    EXPECT_TRUE(TDadosTransporteBO::VerificaEstadoVeiculo(QString(), QString()));
    // Lower case is accepted for the state.
    EXPECT_TRUE(TDadosTransporteBO::VerificaEstadoVeiculo(QStringLiteral("sp"), QStringLiteral("ABC1234")));
    EXPECT_FALSE(TDadosTransporteBO::VerificaEstadoVeiculo(QString(), QStringLiteral("ABC1234")));
    EXPECT_FALSE(TDadosTransporteBO::VerificaEstadoVeiculo(QStringLiteral("EX"), QStringLiteral("ABC1234")));
    // A mask with nothing typed in it counts as no RNTRC at all, so a missing plate does not
    // matter.
    EXPECT_TRUE(TDadosTransporteBO::VerificaRntrc(QStringLiteral("  -  -  /        "), QString()));
    EXPECT_TRUE(TDadosTransporteBO::VerificaRntrc(QStringLiteral("12-34-56/12345678"), QStringLiteral("ABC1234")));
    // One place still holds the mask's underscore, so the code is incomplete and refused even
    // though a plate was given.
    EXPECT_FALSE(TDadosTransporteBO::VerificaRntrc(QStringLiteral("12-34-5_/12345678"), QStringLiteral("ABC1234")));
    EXPECT_FALSE(TDadosTransporteBO::VerificaRntrc(QStringLiteral("12-34-56/12345678"), QString()));
    // Four refusals, four texts, in the order of the calls; the calls that passed must not have
    // added one.
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Ao informar a placa é necessário informar também o estado do veículo."),
                            QStringLiteral("Estado informado para o veículo inválido."),
                            QStringLiteral("Código RNTRC informado é inválido."),
                            QStringLiteral("RNTRC foi informado, obrigatória a informação da placa e da UF do veículo.")));
}

TEST_F(DadosTransporte, VeiculoCadastrado)
{
    banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'CURITIBA', 'PR')"));
    banco.executar(QStringLiteral("INSERT INTO VEICULOS (PLACA, RNTC, CODCIDADE) VALUES ('ABC1234', '12-34-56/12345678', "
                                  "'00001')"));
    banco.executar(QStringLiteral("INSERT INTO VEICULOS (PLACA, RNTC, CODCIDADE) VALUES ('XYZ9876', '  -  -  /', "
                                  "'00001')"));
    // The state is not on the vehicle row: it comes from the city the row points to, 00001 in PR.
    EXPECT_EQ(bo().EstadoVeiculo(QStringLiteral("ABC1234")), QStringLiteral("PR"));
    // An unregistered plate gives an empty state, not an error.
    EXPECT_EQ(bo().EstadoVeiculo(QStringLiteral("QQQ0000")), QString());
    EXPECT_EQ(bo().RntrcVeiculo(QStringLiteral("ABC1234")), QStringLiteral("12-34-56/12345678"));
    // The register holds just the empty mask for this vehicle, and that is returned as an empty
    // text.
    EXPECT_EQ(bo().RntrcVeiculo(QStringLiteral("XYZ9876")), QString());
}

}  // namespace

}  // namespace teste_invoicing_dialogs_invoicedata_dados_transporte_bo_test
