// The customer register's rural-producer tab without its window, on a real
// database: the reseller box, the producer's and the property's states and
// cities, the producer CEP and the file characters of its texts.
#include "core/db/sql_connection.h"
#include "registers/customers/checagens_produtor_rural.h"
#include "registers/customers/estado_cad_clie.h"
#include "registers/customers/visao_cad_clie_falsa.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_customers_checagens_produtor_rural_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The checks read and write the tab through the fake view's map of control texts, so a test sets
// texts, calls a check and reads the answer back from the same map. The view, the state and the
// scripted dialogs are shared by every checks object a test builds, and changes made between calls
// reach objects that already exist.
class ChecagensProdutorRural : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        estado.Opcao = QStringLiteral("I");
        banco.executar(QStringLiteral("INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('SP', 18)"));
        banco.executar(QStringLiteral("INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('MG', 18)"));
        // UBERABA goes in before ARAXA and has the lower code, so a city list that begins with
        // ARAXA can only be ordered by name.
        cidade("00010", "UBERABA", "MG");
        cidade("00011", "ARAXA", "MG");
        cidade("00020", "SANTOS", "SP");
    }
    void cidade(const char* Codigo, const char* Nome, const char* Estado)
    {
        banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('%1', '%2', '%3')")
                           .arg(QLatin1String(Codigo), QLatin1String(Nome), QLatin1String(Estado)));
    }
    // Each call builds a new object over the same view and state, with agrochemical sales switched
    // on. A test of the hidden tab has to build its own object and leave the switch alone.
    TChecagensProdutorRural checagens()
    {
        TChecagensProdutorRural c(visao, estado, cn.get());
        c.SetVendeAgrotoxicos(true);
        return c;
    }
    void texto(const char* Controle, const QString& Valor) { visao.textos[QLatin1String(Controle)] = Valor; }
    // A control that was never set reads as an empty text, the same as one a check has emptied.
    QString texto(const char* Controle) const { return visao.textos.value(QLatin1String(Controle)); }

    VisaoCadClieFalsa visao;
    TEstadoCadClie estado;
    DialogosRoteirizados dialogos;
};

}  // namespace

TEST_F(ChecagensProdutorRural, EstadoDoProdutorRecusadoSeNaoCadastradoECidadesDoSeuEstado)
{
    // The customer's own state differs from the producer's on purpose: two cities of MG in the
    // list show that it follows EstadoPR and not Estado, which would give SANTOS alone.
    texto("Estado", QStringLiteral("SP"));
    texto("EstadoPR", QStringLiteral("MG"));
    auto c = checagens();
    EXPECT_TRUE(c.FValidaEstadoPR());
    ASSERT_EQ(c.CidadesPR().size(), 2);
    EXPECT_EQ(c.CidadesPR().at(0).Descricao, QStringLiteral("ARAXA"));

    // An empty state is accepted and leaves no cities, so the list of the former state does not
    // linger.
    texto("EstadoPR", QString());
    EXPECT_TRUE(c.FValidaEstadoPR());
    EXPECT_THAT(c.CidadesPR(), IsEmpty());

    texto("EstadoProp", QStringLiteral("XX"));
    EXPECT_FALSE(c.FValidaEstadoProp());
    // The dialogs were not cleared since the start, so this exact match also shows that the two
    // accepted states above gave no message.
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Estado não cadastrado.")));
    EXPECT_EQ(texto("EstadoProp"), QString());
    EXPECT_EQ(visao.aba, QStringLiteral("Produtor Rural"));
    EXPECT_EQ(visao.foco, QStringLiteral("EstadoProp"));

    // Where agrochemicals are not sold the tab is hidden and nothing checked.
    TChecagensProdutorRural semAba(visao, estado, cn.get());
    // The refusal above emptied the control, so the unknown state is put back; otherwise this call
    // would check an empty text.
    texto("EstadoProp", QStringLiteral("XX"));
    EXPECT_TRUE(semAba.FValidaEstadoProp());
}

TEST_F(ChecagensProdutorRural, CidadeDaPropriedadeNoEstadoDaPropriedade)
{
    texto("EstadoProp", QStringLiteral("MG"));
    // The code is filled with zeros to five digits before the search: "10" becomes "00010", is
    // written back that way and brings UBERABA.
    texto("CodCidadeProp", QStringLiteral("10"));
    auto c = checagens();
    EXPECT_TRUE(c.FValidaCidadeProp());
    EXPECT_EQ(texto("CodCidadeProp"), QStringLiteral("00010"));
    EXPECT_EQ(texto("MostraCidadeProp"), QStringLiteral("UBERABA"));

    // SANTOS exists as 00020, but the property's state is still MG, so the pair of state and code
    // finds nothing and the city counts as not registered.
    texto("CodCidadeProp", QStringLiteral("20"));  // a city of SP
    visao.aba = QStringLiteral("Produtor Rural");
    EXPECT_FALSE(c.FValidaCidadeProp());
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Cidade não cadastrada.")));
    EXPECT_EQ(texto("CodCidadeProp"), QString());
    EXPECT_EQ(visao.foco, QStringLiteral("CodCidadeProp"));

    // In consultation an unknown code says nothing.
    dialogos.limpar();
    // The object was built while Opcao was "I" and still sees the new value, because it works on
    // the fixture's state.
    estado.Opcao = QStringLiteral("C");
    // The refused code was emptied, so it has to be typed again to be unknown here.
    texto("CodCidadeProp", QStringLiteral("20"));
    EXPECT_TRUE(c.FValidaCidadeProp());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // An empty code passes.
    texto("CodCidadePR", QString());
    EXPECT_TRUE(c.FValidaCidadePR());
}

TEST_F(ChecagensProdutorRural, CepDoProdutorCompletoOuVazio)
{
    struct Caso {
        const char* cep;
        bool ok;
    };
    // A mask with only its hyphen and blanks counts as empty. Five or seven digits are refused and
    // eight are accepted.
    const Caso casos[] = {{"", true}, {"     -   ", true}, {"12345", false}, {"1234567", false}, {"12345678", true}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.cep);
        // Without this the message of "12345" would still be there when "1234567" is checked, and
        // the match on a single message would fail.
        dialogos.limpar();
        texto("CEPPR", QLatin1String(caso.cep));
        EXPECT_EQ(checagens().FValidaCepPR(), caso.ok);
        if (!caso.ok) {
            EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("CEP do produtor rural inválido.")));
        }
    }
}

TEST_F(ChecagensProdutorRural, RevendedorEsvaziaEDesabilitaOsDados)
{
    texto("EnderecoPR", QStringLiteral("SITIO"));
    texto("NomeProp", QStringLiteral("FAZENDA"));
    texto("ckRevendedor", QStringLiteral("S"));
    auto c = checagens();
    // Ticking the box empties and disables the producer's fields and the property's fields in the
    // same click.
    c.ckRevendedorClick();
    EXPECT_EQ(texto("EnderecoPR"), QString());
    EXPECT_EQ(texto("NomeProp"), QString());
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("EnderecoPR")));
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("NomeProp")));
    texto("ckRevendedor", QStringLiteral("N"));
    c.ckRevendedorClick();
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("EnderecoPR")));
    EXPECT_EQ(texto("EnderecoPR"), QString());  // not brought back

    // A legal person's producer frame is left as it is; the property follows.
    texto("CodTipoPes", QStringLiteral("J"));
    texto("ckRevendedor", QStringLiteral("S"));
    // Both frames were enabled again by the click before, so the producer's address staying
    // enabled shows that type "J" spares it, while the property is disabled as before.
    c.ckRevendedorClick();
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("EnderecoPR")));
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("NomeProp")));
}

TEST_F(ChecagensProdutorRural, CaracteresQueQuebramArquivosNosTextos)
{
    // Only the district holds the angle brackets. The address and the property name stay empty and
    // pass, so a single message is expected.
    texto("BairroPR", QStringLiteral("CENTRO <A>"));
    EXPECT_TRUE(checagens().FValidaEnderecoPR());
    EXPECT_FALSE(checagens().FValidaBairroPR());
    EXPECT_EQ(dialogos.textos().size(), 1);
    // The message has to name the field, since several texts go through the same kind of check.
    EXPECT_TRUE(dialogos.textos().at(0).contains(QStringLiteral("Bairro do produtor rural")));
    EXPECT_EQ(visao.foco, QStringLiteral("BairroPR"));
    EXPECT_TRUE(checagens().FValidaNomeProp());
}

}  // namespace teste_registers_customers_checagens_produtor_rural_test
