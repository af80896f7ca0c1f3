// The customer register's tax and trade fields without its window, on a real
// database: SUFRAMA registration, MG state registration, regime and detail
// (a stored 99 kept), IRRF rates, the default pre-sale operation by the
// branch's state, the second seller and the payment term.
#include "core/db/sql_connection.h"
#include "registers/customers/checagens_fiscais_cliente.h"
#include "registers/customers/estado_cad_clie.h"
#include "registers/customers/visao_cad_clie_falsa.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_customers_checagens_fiscais_cliente_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Drives TChecagensFiscaisCliente through a fake view held in memory, with scripted dialogs
// standing in for message boxes and real tables behind the lookups. A test writes control texts
// into visao, sets estado.Opcao where the mode matters, calls a check or an event handler, then
// reads back texts, focus, enabled state and messages. Results land in the fixture's visao, so
// they outlive the checker that wrote them. Writing a text runs no handler, so each test calls the
// handler itself after changing a field.
class ChecagensFiscais : public TesteComConexao {
protected:
    void SetUp() override
    {
        // The base SetUp must be called explicitly because this override replaces it, and the
        // connection passed on by checagens() belongs to the base.
        TesteComConexao::SetUp();
        estado.Opcao = QStringLiteral("I");
    }
    // Builds a new checker on each call. Tests whose steps depend on one another keep a single one
    // in a local variable instead.
    TChecagensFiscaisCliente checagens() { return TChecagensFiscaisCliente(visao, estado, cn.get()); }
    void texto(const char* Controle, const QString& Valor) { visao.textos[QLatin1String(Controle)] = Valor; }
    // A control that was never written reads as an empty string, the same as one that was blanked.
    QString texto(const char* Controle) const { return visao.textos.value(QLatin1String(Controle)); }

    // The same branch code '01' is the one whose state the pre-sale operation test updates in
    // FILIAIS.
    SessaoDeTeste sessao{QStringLiteral("01")};
    VisaoCadClieFalsa visao;
    TEstadoCadClie estado;
    DialogosRoteirizados dialogos;
};

}  // namespace

// The registration is optional, so blank passes. Length is judged first, then a nine-digit value
// must not start with "00" and its last digit must match the check digit computed from the other
// eight with weights 9 down to 2.
TEST_F(ChecagensFiscais, InscricaoSuframaComDigitoVerificador)
{
    const QString tamanho = QStringLiteral("A Inscrição SUFRAMA deve conter 8 ou 9 caracteres!");
    const QString invalida = QStringLiteral("A Inscrição SUFRAMA é inválida!");
    struct Caso {
        const char* inscricao;
        QString mensagem;
    };
    const Caso casos[] = {
        {"", {}},
        {"100000002", {}},  // 1 x 9 = 9, 9 mod 11 = 9, digit 11 - 9 = 2
        {"100000003", invalida},
        {"100000000", invalida},
        {"12345678", {}},   // eight digits carry no check digit
        {"1234567", tamanho},
        {"001234567",
         QStringLiteral("A Inscrição SUFRAMA é inválida!\rOs dois primeiros dígitos não podem ser \"00\".")},
        {"110000005", {}},  // 9 + 8 = 17, 17 mod 11 = 6, digit 5
        {"500000011", invalida},  // 45 + 2 = 47, 47 mod 11 = 3, digit 8
        {"500000000", {}},  // 45 mod 11 = 1, digit 0
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.inscricao);
        // ElementsAre demands exactly one message, so one left from the previous case would fail
        // the next.
        dialogos.limpar();
        texto("edtSUFRAMA", QLatin1String(caso.inscricao));
        EXPECT_EQ(checagens().FValidaSuframa(), caso.mensagem.isEmpty());
        if (caso.mensagem.isEmpty()) {
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        } else {
            EXPECT_THAT(dialogos.textos(), ElementsAre(caso.mensagem));
            EXPECT_EQ(visao.aba, QStringLiteral("Complementares"));
            EXPECT_EQ(visao.foco, QStringLiteral("edtSUFRAMA"));
        }
    }
    // The change handler strips punctuation while the user types: "1.000.000-2" keeps its eight
    // digits and becomes "10000002".
    texto("edtSUFRAMA", QStringLiteral("1.000.000-2"));
    checagens().edtSUFRAMAChange();
    EXPECT_EQ(texto("edtSUFRAMA"), QStringLiteral("10000002"));
}

TEST_F(ChecagensFiscais, InscricaoEstadualDeMinasCom11CaracteresVai13)
{
    struct Caso {
        const char* estado;
        const char* inscricao;
        const char* resultado;
    };
    // Only the pair of MG and exactly 11 characters is changed, by putting two zeros in front to
    // reach 13. Ten or 13 characters stay as typed, and so does an 11-character number from SP.
    const Caso casos[] = {
        {"MG", "12345678901", "0012345678901"},
        {"MG", "1234567890", "1234567890"},
        {"MG", "1234567890123", "1234567890123"},
        {"SP", "12345678901", "12345678901"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.inscricao);
        texto("Estado", QLatin1String(caso.estado));
        texto("InscEst", QLatin1String(caso.inscricao));
        checagens().PCompletaInscEstMG(QLatin1String(caso.inscricao));
        EXPECT_EQ(texto("InscEst"), QLatin1String(caso.resultado));
    }
}

TEST_F(ChecagensFiscais, ContribuinteDoIcmsPedeInscricaoEstadual)
{
    texto("ContribuinteICMS", QStringLiteral("S"));
    auto c = checagens();
    // The click only warns about the missing registration and leaves the mark at "S". It is
    // InscEstChange that takes the mark away, once the registration is blank.
    c.ContribuinteICMSClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Ao marcar o cliente como \"Contribuinte de ICMS\", é "
                                                              "obrigatório informar a sua inscrição estadual.")));
    EXPECT_EQ(texto("ContribuinteICMS"), QStringLiteral("S"));
    texto("InscEst", QStringLiteral("123"));
    c.InscEstChange();
    EXPECT_EQ(texto("ContribuinteICMS"), QStringLiteral("S"));
    // Two spaces count as blank, so the field is trimmed before it is judged.
    texto("InscEst", QStringLiteral("  "));
    c.InscEstChange();
    EXPECT_EQ(texto("ContribuinteICMS"), QStringLiteral("N"));
}

TEST_F(ChecagensFiscais, TipoDeVendaNaAlteracaoSoComPermissao)
{
    // All three controls start disabled so that each one enabled by the call can be told apart
    // from one left alone.
    visao.desabilitados = {QStringLiteral("CodRota"), QStringLiteral("CodTVenda"), QStringLiteral("RetemIss")};
    estado.Opcao = QStringLiteral("A");
    checagens().PHabilitaRotaTipoVenda(false);
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("CodRota")));
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("RetemIss")));
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("CodTVenda")));
    // On inclusion the same false argument no longer holds back CodTVenda; it matters on
    // alteration ("A"), where the route and ISS fields open regardless.
    estado.Opcao = QStringLiteral("I");
    checagens().PHabilitaRotaTipoVenda(false);
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("CodTVenda")));
}

TEST_F(ChecagensFiscais, RegimeNormalPedeDetalheENoventaENoveFicaGuardado)
{
    texto("cmbRegime", QStringLiteral("REGIME NORMAL"));
    auto c = checagens();
    EXPECT_FALSE(c.FValidaRegimeTributario());
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("É necessário escolher um \"Detalhamento\" quando a "
                                                              "opção de \"Regime Normal\" estiver selecionada.")));
    EXPECT_EQ(visao.foco, QStringLiteral("cmbDetalhe"));
    texto("cmbDetalhe", QStringLiteral("LUCRO REAL"));
    EXPECT_TRUE(c.FValidaRegimeTributario());
    // Another regime forces the blank detail.
    texto("cmbRegime", QStringLiteral("SIMPLES NACIONAL"));
    c.cmbRegimeChange();
    EXPECT_EQ(texto("cmbDetalhe"), QString());
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("cmbDetalhe")));
    EXPECT_TRUE(c.FValidaRegimeTributario());

    using T = TChecagensFiscaisCliente;
    // A stored 99 has no entry in the list, so it maps to -1, nothing selected. On saving,
    // ValorRegimeGravar receives that -1 with the stored value and gives 99 back, so opening and
    // saving a customer untouched does not lose it. A real choice, such as 1, replaces it.
    EXPECT_EQ(T::IndiceRegime(99), -1);
    EXPECT_EQ(T::IndiceRegime(2), 2);
    EXPECT_EQ(T::ValorRegimeGravar(-1, 99), 99);  // nothing chosen on a stored 99: kept
    EXPECT_EQ(T::ValorRegimeGravar(-1, 0), -1);
    EXPECT_EQ(T::ValorRegimeGravar(1, 99), 1);
}

TEST_F(ChecagensFiscais, AliquotasDeIrrfDeZeroACem)
{
    struct Caso {
        const char* servico;
        const char* produto;
        QString mensagem;
    };
    // The limits are inclusive and the decimal separator is a comma: 100 passes, 100,01 does not.
    // Blank and non-numeric text pass too, raising no message.
    const Caso casos[] = {
        {"100", "0", {}},
        {"100,01", "0", QStringLiteral("A alíquota de IRRF de Serviço não pode ser superior a 100%.")},
        {"0", "-0,01", QStringLiteral("A alíquota de IRRF de Produto não pode ser negativa.")},
        {"", "abc", {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.servico);
        dialogos.limpar();
        texto("edtAliqIRRFServc", QLatin1String(caso.servico));
        texto("edtAliqIRRFProd", QLatin1String(caso.produto));
        EXPECT_EQ(checagens().FValidaAliquotasIRRF(), caso.mensagem.isEmpty());
        if (!caso.mensagem.isEmpty()) {
            EXPECT_THAT(dialogos.textos(), ElementsAre(caso.mensagem));
        }
    }
    // Unlike the SUFRAMA check, a refused rate does not switch tabs.
    EXPECT_THAT(visao.abas, IsEmpty());
}

TEST_F(ChecagensFiscais, OperacaoDaPreVendaPeloEstadoDaFilial)
{
    banco.executar(QStringLiteral("UPDATE FILIAIS SET ESTADO = 'SP' WHERE CODEMPRESA = '01'"));
    banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, NOP, DESCRICAO, TPOPERACAO, ATIVO, DEVVENDA, DEVCMP) "
                                  "VALUES ('061', '6102', 'VENDA FORA', '1', 'S', 'N', 'N')"));
    banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, NOP, DESCRICAO, TPOPERACAO, ATIVO, DEVVENDA, DEVCMP) "
                                  "VALUES ('051', '5102', 'VENDA DENTRO', '1', 'S', 'N', 'N')"));
    // One checker serves the whole test because FValidaTPOPrevenda receives no state: its verdict
    // follows the state given to the last PCarregaTPOPrevenda.
    auto c = checagens();
    // The branch is in SP, so delivery in SP is within the state and operation 061, with NOP 6102,
    // is not loaded. Delivery in RJ below accepts the same code and pads "61" to "061".
    c.PCarregaTPOPrevenda(QStringLiteral("SP"), QStringLiteral("61"), true);
    EXPECT_EQ(texto("edtTPOPadraoPrevenda"), QString());
    texto("edtTPOPadraoPrevenda", QStringLiteral("61"));
    EXPECT_FALSE(c.FValidaTPOPrevenda(true));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("O tipo de operação informado para cálculo de impostos na pré-venda não "
                                           "está cadastrado ou é inválido para o estado de entrega informado.")));
    EXPECT_EQ(texto("edtTPOPadraoPrevenda"), QString());
    EXPECT_EQ(visao.foco, QStringLiteral("edtTPOPadraoPrevenda"));

    c.PCarregaTPOPrevenda(QStringLiteral("RJ"), QStringLiteral("61"), true);
    EXPECT_EQ(texto("edtTPOPadraoPrevenda"), QStringLiteral("061"));
    EXPECT_TRUE(c.FValidaTPOPrevenda(true));
    EXPECT_EQ(texto("cmbTPOPadraoPrevenda"), QStringLiteral("VENDA FORA"));

    // Blank: refused only when the field is mandatory.
    dialogos.limpar();
    texto("edtTPOPadraoPrevenda", QString());
    EXPECT_TRUE(c.FValidaTPOPrevenda(true));
    banco.executar(QStringLiteral("INSERT INTO CAMPOSOBRIGATORIOS (ROTINA, CAMPO, OBRIGATORIO) "
                                  "VALUES ('CLIENTE', 'TPOPADRAOPREVENDA', 1)"));
    // The mandatory row alone does not refuse a blank; the argument must be true as well. The row
    // is inserted after a blank has already passed, so the setting is read again on each check.
    EXPECT_TRUE(c.FValidaTPOPrevenda(false));
    EXPECT_FALSE(c.FValidaTPOPrevenda(true));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral(
                    "Tipo de operação para cálculo de impostos na pré-venda não pode ficar em branco.")));
    // The frame hidden: nothing is checked.
    visao.ocultos.insert(QStringLiteral("grpTPOPadraoPrevenda"));
    EXPECT_TRUE(c.FValidaTPOPrevenda(true));
}

TEST_F(ChecagensFiscais, SegundoVendedorAtivo)
{
    banco.executar(QStringLiteral("INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO) VALUES ('0007', 'ANA', 'S')"));
    banco.executar(QStringLiteral("INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO) VALUES ('0008', 'BETO', 'N')"));
    // The typed code is padded to the four digits stored in VENDEND before the seller is shown.
    texto("CodVendend2Landix", QStringLiteral("7"));
    EXPECT_TRUE(checagens().FValidaVendedorLandix());
    EXPECT_EQ(texto("CodVendend2Landix"), QStringLiteral("0007"));
    EXPECT_EQ(texto("MostraVendedorLandix"), QStringLiteral("ANA"));
    EXPECT_EQ(visao.foco, QStringLiteral("BtOk"));

    // Seller 0008 exists but is inactive. The refusal clears the code, which is why the last call
    // finds an empty field and passes.
    texto("CodVendend2Landix", QStringLiteral("8"));
    EXPECT_FALSE(checagens().FValidaVendedorLandix());
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Vendedor inválido.")));
    EXPECT_EQ(texto("CodVendend2Landix"), QString());
    EXPECT_EQ(visao.foco, QStringLiteral("CodVendend2Landix"));
    EXPECT_TRUE(checagens().FValidaVendedorLandix());  // empty
}

TEST_F(ChecagensFiscais, PrazoDesativadoSoServeNaConsulta)
{
    banco.executar(QStringLiteral("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, DESATIVADO) VALUES ('001', 'A', 'S')"));
    // DESATIVADO is left out on purpose: a term without that mark counts as active.
    banco.executar(QStringLiteral("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('002', 'B')"));
    for (const char* opcao : {"I", "A", "C"}) {
        SCOPED_TRACE(opcao);
        estado.Opcao = QLatin1String(opcao);
        // The deactivated term is accepted only in mode "C", while 003, which has no row, is
        // refused in all three modes.
        EXPECT_EQ(checagens().FCodPrazoValido(QStringLiteral("001")), estado.Opcao == QStringLiteral("C"));
        EXPECT_TRUE(checagens().FCodPrazoValido(QStringLiteral("002")));
        EXPECT_FALSE(checagens().FCodPrazoValido(QStringLiteral("003")));
    }
}

}  // namespace teste_registers_customers_checagens_fiscais_cliente_test
