// The customer register's address checks without its window, on a real
// database: the main CEP, district and house numbers, the NF-e street,
// district, state and city, the billing and delivery CEPs with their
// numbers, and the municipality-code test of cities, suppliers and carriers.
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "registers/customers/checagens_endereco_cliente.h"
#include "registers/customers/estado_cad_clie.h"
#include "registers/customers/visao_cad_clie_falsa.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_customers_checagens_endereco_cliente_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The view, the state and the scripted dialogs live for a whole test, while the checks object is
// built anew by checagens(). Text, focus and recorded messages therefore carry over from one call
// to the next until a test clears or overwrites them.
class ChecagensEndereco : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        estado.Opcao = QStringLiteral("I");
    }
    // The two flags are read when this is called, so a test must set nfe and bloqueiaCep first; an
    // object already held in a variable keeps the values it was built with. Changes to the view do
    // reach a held object, as the municipality test relies on.
    TChecagensEnderecoCliente checagens()
    {
        TChecagensEnderecoCliente c(visao, estado, cn.get());
        c.SetUtilizaNFeNFSe(nfe);
        c.SetBloqueiaCepNaoCadastrado(bloqueiaCep);
        return c;
    }
    // Writes straight into the fake view's map, so setting a text runs no check by itself.
    void texto(const char* Controle, const QString& Valor) { visao.textos[QLatin1String(Controle)] = Valor; }

    SessaoDeTeste sessao{QStringLiteral("01")};
    VisaoCadClieFalsa visao;
    TEstadoCadClie estado;
    DialogosRoteirizados dialogos;
    bool nfe = true;
    bool bloqueiaCep = false;
};

const QString kNumeroSoDigitos = QStringLiteral(
    "O campo \"Número\" e \"Número da NF\" devem conter somente números ou \"SN\" no caso de não possuir.");

}  // namespace

// Runs the same text through the NF-e number and the main number, which share their rules and
// messages but sit on different pages.
TEST_F(ChecagensEndereco, NumeroDaCasaPelasRegrasDaNotaEletronica)
{
    struct Caso {
        const char* numero;
        bool nfe;
        QString mensagem;
    };
    // Under NF-e a text needs a digit or must be SN in either case: "12A" passes, "ABC" does not,
    // and the slash alone makes "S/N" fail. With NF-e off "S/N" passes, but the length limit still
    // holds: "123456" has six characters against five allowed. Two spaces count as blank.
    const Caso casos[] = {
        {"SN", true, {}},
        {"sn", true, {}},
        {"12", true, {}},
        {"12A", true, {}},
        {"S/N", true, kNumeroSoDigitos},
        {"ABC", true, kNumeroSoDigitos},
        {"S/N", false, {}},
        {"123456", false, QStringLiteral("Número não pode ter mais do que 5 caracteres.")},
        {"  ", true, QStringLiteral("Número não pode ficar em branco.")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.numero);
        nfe = caso.nfe;
        // Messages and pages pile up in the fakes, and the exact lists compared below would
        // otherwise include those of earlier rows.
        dialogos.limpar();
        visao.abas.clear();
        texto("NumeroNfe", QLatin1String(caso.numero));
        texto("edtNumero", QLatin1String(caso.numero));
        // Built after nfe takes the row's value, because the flag is handed over at construction.
        auto c = checagens();
        EXPECT_EQ(c.FValidaNumero(QStringLiteral("NumeroNfe")), caso.mensagem.isEmpty());
        EXPECT_EQ(c.FValidaNumero(QStringLiteral("edtNumero")), caso.mensagem.isEmpty());
        if (caso.mensagem.isEmpty()) {
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        } else {
            EXPECT_THAT(dialogos.textos(), ElementsAre(caso.mensagem, caso.mensagem));
            // The order follows the two calls above: the NF-e page for NumeroNfe, then the first
            // page for edtNumero. The focus keeps just the last control, hence edtNumero.
            EXPECT_THAT(visao.abas, ElementsAre(QStringLiteral("Cobrança/Entrega/NF-e"),
                                                QStringLiteral("Dados Iniciais")));
            EXPECT_EQ(visao.foco, QStringLiteral("edtNumero"));
        }
    }
    // REDF in use asks for the digit too.
    banco.executar(QStringLiteral("UPDATE PARANF SET UTILIZAREDF = 'S'"));
    // The branch row changed is '01', the same code the test session was opened with.
    banco.executar(QStringLiteral("UPDATE FILIAIS SET ESTADO = 'SP' WHERE CODEMPRESA = '01'"));
    // With NF-e off "S/N" passed in the table above, so the refusal below can come only from the
    // REDF setting.
    nfe = false;
    dialogos.limpar();
    texto("NumeroNfe", QStringLiteral("S/N"));
    EXPECT_FALSE(checagens().FValidaNumero(QStringLiteral("NumeroNfe")));
    EXPECT_THAT(dialogos.textos(), ElementsAre(kNumeroSoDigitos));
    // A disabled box passes even though its text is empty, so the user is not held at a field that
    // cannot be filled in.
    visao.desabilitados.insert(QStringLiteral("edtNumero"));
    texto("edtNumero", QString());
    EXPECT_TRUE(checagens().FValidaNumero(QStringLiteral("edtNumero")));
}

TEST_F(ChecagensEndereco, CepPrincipalEmBrancoIncompletoOuForaDaTabela)
{
    banco.executar(QStringLiteral("INSERT INTO CEP (CEP, TIPOLOC, RUA, BAIRRO1, CIDADE, UF) "
                                  "VALUES ('01001000', 'R', 'DAS FLORES', 'SE', 'SAO PAULO', 'SP')"));
    struct Caso {
        const char* cep;
        bool bloqueia;
        QString mensagem;
    };
    // An empty text and a mask holding just its dash are both blank, and seven digits are one
    // short of a full CEP. The unknown 99999999 appears twice to show that the flag alone decides:
    // it passes with blocking off and is refused with it on.
    const Caso casos[] = {
        {"", false, QStringLiteral("O CEP não pode ficar em branco.")},
        {"     -   ", false, QStringLiteral("O CEP não pode ficar em branco.")},
        {"0100100", false, QStringLiteral("Preencha todos os dígitos do CEP.")},
        {"99999999", false, {}},
        {"01001000", true, {}},
        {"99999999", true,
         QStringLiteral("CEP não cadastrado.\rPara cadastrá-lo, acesse: Cadastros > Clientes > CEP.")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.cep);
        dialogos.limpar();
        // Must come before checagens(), which copies the flag into the object it builds.
        bloqueiaCep = caso.bloqueia;
        texto("Cep", QLatin1String(caso.cep));
        EXPECT_EQ(checagens().FValidaCep(), caso.mensagem.isEmpty());
        if (caso.mensagem.isEmpty())
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        else
            EXPECT_THAT(dialogos.textos(), ElementsAre(caso.mensagem));
    }
    // The focus is not cleared between rows, so this shows that a refusal focused the box, not
    // which row did it.
    EXPECT_EQ(visao.foco, QStringLiteral("Cep"));

    // A failure reading the table comes out with the check's own text.
    banco.executar(QStringLiteral("DROP TABLE CEP"));
    // The last row already left this true; setting it again keeps the step independent of the
    // order of the table, as an unknown CEP passes with blocking off.
    bloqueiaCep = true;
    texto("Cep", QStringLiteral("01001000"));
    // Only the start of the message is compared, since what follows the line break depends on the
    // failure itself. A call that returns normally is reported by ADD_FAILURE, and an exception of
    // another type leaves the block and fails the test.
    try {
        checagens().FValidaCep();
        ADD_FAILURE() << "no exception";
    } catch (const EMovanta& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Houve um problema ao validar o CEP.\r"))) << e.what();
    }
}

TEST_F(ChecagensEndereco, BairroDaNotaEletronicaAteTrintaCaracteres)
{
    struct Caso {
        QString bairro;
        QString mensagem;
    };
    // The limits are tested on both sides: 30 letters pass and 31 do not, while a single letter is
    // refused with a text of its own, distinct from the blank one.
    const Caso casos[] = {
        {QString(30, u'A'), {}},
        {QString(31, u'A'), QStringLiteral("Bairro NFe não pode ter mais do que 30 caracteres.")},
        {QStringLiteral("A"), QStringLiteral("Bairro NFe não pode ter apenas 1 caractere.")},
        {QString(), QStringLiteral("Bairro NFe não pode ficar em branco.")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.bairro.toStdString());
        dialogos.limpar();
        // Cleared so that a focus left by the previous row cannot satisfy the check below.
        visao.foco.clear();
        texto("edtBairroNfe", caso.bairro);
        EXPECT_EQ(checagens().FValidaBairroNfe(), caso.mensagem.isEmpty());
        if (!caso.mensagem.isEmpty()) {
            EXPECT_THAT(dialogos.textos(), ElementsAre(caso.mensagem));
            EXPECT_EQ(visao.foco, QStringLiteral("edtBairroNfe"));
        }
    }
    // Under the single address the main district answers for it.
    texto("chkEnderecoUnico", QStringLiteral("S"));
    // The NF-e district is valid and the main one has 31 letters, so a refusal proves which of the
    // two was read.
    texto("edtBairroNfe", QStringLiteral("CENTRO"));
    texto("Bairro", QString(31, u'B'));
    dialogos.limpar();
    EXPECT_FALSE(checagens().FValidaBairroNfe());
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Bairro não pode ter mais do que 30 caracteres.")));
    EXPECT_EQ(visao.foco, QStringLiteral("Bairro"));
    EXPECT_EQ(visao.aba, QStringLiteral("Dados Iniciais"));
}

TEST_F(ChecagensEndereco, RuaDaNotaEletronicaOuPrincipalNoEnderecoUnico)
{
    // The NF-e street is good and the main street has one letter, so the result tells which one
    // was checked. With chkEnderecoUnico not set yet, the NF-e street answers.
    texto("EnderecoNfe", QStringLiteral("R. DAS FLORES"));
    texto("Endereco", QStringLiteral("R"));
    EXPECT_TRUE(checagens().FValidaEnderecoNfe());
    texto("chkEnderecoUnico", QStringLiteral("S"));
    EXPECT_FALSE(checagens().FValidaEnderecoNfe());
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Endereço não pode ter apenas 1 caractere.")));
    EXPECT_EQ(visao.foco, QStringLiteral("Endereco"));
    texto("chkEnderecoUnico", QStringLiteral("N"));
    // Double quotes are enough to refuse a street that is otherwise acceptable. The single address
    // is off again, so the focus goes to the NF-e box.
    texto("EnderecoNfe", QStringLiteral("R. \"FLORES\""));
    EXPECT_FALSE(checagens().FValidaEnderecoNfe());
    EXPECT_EQ(visao.foco, QStringLiteral("EnderecoNfe"));
}

TEST_F(ChecagensEndereco, CepDeCobrancaEmBrancoAvisaDuasVezesAntesDeFalhar)
{
    // Street and number are filled in, leaving the empty CEP as the one thing wrong. It fails both
    // the blank and the digit-count test, hence two messages for one refusal.
    texto("EnderecoCob", QStringLiteral("RUA A"));
    texto("edtNumeroCob", QStringLiteral("10"));
    EXPECT_FALSE(checagens().FValidaEnderecoCob());
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("O CEP não pode ficar em branco."),
                                               QStringLiteral("Preencha todos os dígitos do CEP.")));
    EXPECT_EQ(visao.foco, QStringLiteral("CepCob"));
    dialogos.limpar();
    // Eight digits get past the CEP check, with bloqueiaCep off, and let the missing number be
    // reached.
    texto("CepCob", QStringLiteral("01001000"));
    texto("edtNumeroCob", QString());
    EXPECT_FALSE(checagens().FValidaEnderecoCob());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Informe o número referente ao endereço de cobrança.")));
    EXPECT_EQ(visao.foco, QStringLiteral("edtNumeroCob"));
    // No delivery address at all.
    EXPECT_TRUE(checagens().FValidaEnderecoEnt());
}

TEST_F(ChecagensEndereco, CidadeSemCodigoDoMunicipioRecusadaMenosParaEstrangeiro)
{
    // City 00001 has no municipality code and 00002 has one. The supplier and the carrier below
    // both point to 00001, so their answers depend on following CODCIDADE to the city.
    banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) "
                                  "VALUES ('00001', 'SEM CODIGO', 'SP', NULL)"));
    banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) "
                                  "VALUES ('00002', 'CAMPINAS', 'SP', '3509502')"));
    banco.executar(QStringLiteral("INSERT INTO FORNECE (CODFORNEC, NOME, ESTADO, CODCIDADE) "
                                  "VALUES ('0001', 'FORNECEDOR', 'SP', '00001')"));
    banco.executar(QStringLiteral("INSERT INTO TRANSPT (CODTRANSPT, NOME, ESTADO, CODCIDADE) "
                                  "VALUES ('0001', 'TRANSPORTADORA', 'SP', '00001')"));
    using T = TChecagensEnderecoCliente;
    texto("Estado", QStringLiteral("SP"));
    auto c = checagens();
    // True here means that the code is missing, the opposite sense of FValidaCidadeCodMunicipio,
    // where true means the field may stay. The second argument says whose code the first one is:
    // '0001' is both a supplier and a carrier.
    EXPECT_TRUE(c.FVerificaCidadeSemCodMunicipio(QStringLiteral("00001"), T::CodigoCidade));
    EXPECT_FALSE(c.FVerificaCidadeSemCodMunicipio(QStringLiteral("00002"), T::CodigoCidade));
    EXPECT_TRUE(c.FVerificaCidadeSemCodMunicipio(QStringLiteral("0001"), T::CodigoFornecedor));
    EXPECT_TRUE(c.FVerificaCidadeSemCodMunicipio(QStringLiteral("0001"), T::CodigoTransportadora));

    texto("CodCidadeCob", QStringLiteral("00001"));
    EXPECT_FALSE(c.FValidaCidadeCodMunicipio(QStringLiteral("CodCidadeCob")));
    EXPECT_EQ(visao.aba, QStringLiteral("Cobrança/Entrega/NF-e"));
    EXPECT_EQ(visao.foco, QStringLiteral("CodCidadeCob"));
    // A single message in the whole test so far: the four queries above answered silently, and the
    // warning belongs to the field check.
    EXPECT_EQ(dialogos.textos().size(), 1);

    // The exemption comes from the customer's Estado box, not from the rows, whose state is still
    // SP. The object built earlier sees the new text, and the same city code is now accepted.
    texto("Estado", QStringLiteral("EX"));
    EXPECT_FALSE(c.FVerificaCidadeSemCodMunicipio(QStringLiteral("00001"), T::CodigoCidade));
    EXPECT_FALSE(c.FVerificaCidadeSemCodMunicipio(QStringLiteral("0001"), T::CodigoFornecedor));
    EXPECT_FALSE(c.FVerificaCidadeSemCodMunicipio(QStringLiteral("0001"), T::CodigoTransportadora));
    EXPECT_TRUE(c.FValidaCidadeCodMunicipio(QStringLiteral("CodCidadeCob")));
}

TEST_F(ChecagensEndereco, CidadeEEstadoDaNotaEletronica)
{
    banco.executar(QStringLiteral("INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('SP', 18)"));
    banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) "
                                  "VALUES ('00007', 'CAMPINAS', 'SP', '3509502')"));
    // No such row is in ESTADOS, so the box is emptied as well as refused.
    texto("edtEstadoNfe", QStringLiteral("XX"));
    EXPECT_FALSE(checagens().FValidaEstadoNfe());
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Estado não cadastrado.")));
    EXPECT_EQ(visao.textos.value(QStringLiteral("edtEstadoNfe")), QString());

    dialogos.limpar();
    texto("edtEstadoNfe", QStringLiteral("SP"));
    EXPECT_TRUE(checagens().FValidaEstadoNfe());
    // The typed "7" is padded to the five digits of the stored key, 00007, and the city's name
    // goes to the combo beside it.
    texto("edtCodCidadeNfe", QStringLiteral("7"));
    EXPECT_TRUE(checagens().FValidaCidadeNfe());
    EXPECT_EQ(visao.textos.value(QStringLiteral("edtCodCidadeNfe")), QStringLiteral("00007"));
    EXPECT_EQ(visao.textos.value(QStringLiteral("cmbMostraCidadeNfe")), QStringLiteral("CAMPINAS"));

    texto("edtCodCidadeNfe", QStringLiteral("8"));
    EXPECT_FALSE(checagens().FValidaCidadeNfe());
    // One message since the last clearing, so the state and the city accepted before it raised
    // none.
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Cidade não cadastrada.")));
    EXPECT_EQ(visao.textos.value(QStringLiteral("edtCodCidadeNfe")), QString());
    // In consultation an unknown city says nothing.
    dialogos.limpar();
    // The same unknown "8" that was refused in "I" is accepted here, so browsing a record with an
    // old city code does not stop the user.
    estado.Opcao = QStringLiteral("C");
    texto("edtCodCidadeNfe", QStringLiteral("8"));
    EXPECT_TRUE(checagens().FValidaCidadeNfe());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(ChecagensEndereco, BairroPrincipalEmBrancoEComplementoNormalizado)
{
    // No text was set for the control, and a missing entry reads as blank.
    EXPECT_FALSE(checagens().FValidaBairro());
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Bairro não pode ficar em branco.")));
    texto("Bairro", QStringLiteral("São João"));
    texto("edtComplemento", QStringLiteral("Açaí"));
    EXPECT_TRUE(checagens().FValidaBairro());
    EXPECT_TRUE(checagens().FNormalizaComplemento());
    // Compared with the shared routine's own result instead of a fixed text, so the test follows
    // that routine if its rules change.
    EXPECT_EQ(visao.textos.value(QStringLiteral("edtComplemento")), TFuncoes::NormalizarTexto(QStringLiteral("Açaí")));
}

}  // namespace teste_registers_customers_checagens_endereco_cliente_test
