/*
 * Checks the validation of branch, customer and city registers that precedes an NF-e. It returns
 * one text listing the gaps it found, or an empty one when nothing is missing. The fixture stores
 * a complete set of registers, and the tests spoil one part at a time and compare the whole text.
 * The last test reaches the same validation through the port used by the entry form, before and
 * after the module registers itself.
 */
#include "model/fiscal/emissao/dados_emissao_filial.h"
#include "model/fiscal/emissao/servicos_emissao_nf.h"
#include "nfe/exchange/troca_nfe.h"
#include "nfe/send/envio_nfe_bo.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "nfe/registro_nfe.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_nfe_validacao_cadastros_nfe_test {

namespace {

// The registers start out complete, so a message in a test comes from what that test changed.
class ValidacaoCadastrosNFe : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) "
                       "VALUES ('00010', 'CURITIBA', 'PR', '4106902')");
        // A city without a municipality code, not used by the complete registers. Cases point the
        // customer at 00020 to provoke the gap.
        banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) "
                       "VALUES ('00020', 'SEM CODIGO', 'PR', NULL)");
        banco.executar("UPDATE FILIAIS SET CODCIDADE = '00010', NUMERO = '120' WHERE CODEMPRESA = '01'");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, ESTADO, CODCIDADE, CODCIDADEENT, CODPAIS, EMAIL) "
                       "VALUES ('00000001', 'CLIENTE', 'PR', '00010', '00010', '1058', 'a@b.com')");
        banco.executar("INSERT INTO COMPCLIE (CODCLIENTE, ENDERECONFE, NUMERONFE) VALUES ('00000001', 'RUA A', '10')");
    }
    // The codes are passed without leading zeros, though the rows hold 01 and 00000001. Only the
    // returned text is checked, and the output argument m is left aside. With series and number
    // empty no invoice is named, so the customer's register is the one examined.
    QString validar(const QString& Serie = {}, const QString& NumNF = {})
    {
        QString m;
        return TClassGerarXmlNfe::FValidaCadastrosNFe(cn.get(), QStringLiteral("1"), m, Serie, NumNF,
                                                      QStringLiteral("1"));
    }
};

TEST_F(ValidacaoCadastrosNFe, CompleteRegistersGiveNothing)
{
    EXPECT_EQ(validar(), QString());
}

TEST_F(ValidacaoCadastrosNFe, CustomerGapsInTheirOrderAndTheLastOneClosed)
{
    struct Caso {
        const char* alteracao;
        QString esperado;
    };
    // Gaps are joined with a semicolon and a line break, and the last one ends in a full stop, so
    // one gap alone has just the full stop. In the state cases the municipality code 4106902
    // begins with 41, the IBGE prefix of PR, and so disagrees with SP. The city without a code
    // goes unreported for a customer abroad, but gives two messages for one in Brazil, as main and
    // as delivery city.
    const Caso casos[] = {
        {"UPDATE CLIENTE SET EMAIL = '  '", QStringLiteral(" - Informar email no cadastro de clientes.\r\n")},
        {"UPDATE CLIENTE SET ESTADO = 'SP'",
         QStringLiteral(" - Código IBGE difere do código do municipio, verificar UF com o código do município no "
                        "cadastro de cidades.\r\n")},
        // A customer abroad by country skips the state check.
        {"UPDATE CLIENTE SET ESTADO = 'SP', CODPAIS = '0249'", QString()},
        {"UPDATE CLIENTE SET ESTADO = 'EX', CODCIDADE = '00020', CODCIDADEENT = NULL, CODPAIS = '0249'", QString()},
        {"UPDATE CLIENTE SET CODCIDADE = '00020', CODCIDADEENT = '00020'",
         QStringLiteral(" - Informar código do município do cliente no cadastro de cidades, código cidade '00020';\r\n"
                        " - Informar código do município de entrega no cadastro de cidades, código cidade "
                        "'00020'.\r\n")},
        {"UPDATE COMPCLIE SET ENDERECONFE = NULL, NUMERONFE = ''",
         QStringLiteral(" - Informar o logradouro no cadastro de cliente;\r\n"
                        " - Informar o número do logradouro no cadastro de cliente.\r\n")},
        {"UPDATE FILIAIS SET NUMERO = '' WHERE CODEMPRESA = '01'",
         QStringLiteral(" - Informar número do logradouro no cadastro de filiais.\r\n")},
    };
    // Changes stay in the database from one case to the next, so the columns the cases touch are
    // restored first. A new case that alters another column needs it added here.
    for (const Caso& c : casos) {
        banco.executar("UPDATE CLIENTE SET ESTADO = 'PR', CODCIDADE = '00010', CODCIDADEENT = '00010', "
                       "CODPAIS = '1058', EMAIL = 'a@b.com'");
        banco.executar("UPDATE COMPCLIE SET ENDERECONFE = 'RUA A', NUMERONFE = '10'");
        banco.executar("UPDATE FILIAIS SET NUMERO = '120' WHERE CODEMPRESA = '01'");
        banco.executar(QString::fromLatin1(c.alteracao));
        EXPECT_EQ(validar(), c.esperado) << c.alteracao;
    }
}

TEST_F(ValidacaoCadastrosNFe, OneOffRecipientOfTheInvoiceIsCheckedInsteadOfTheCustomer)
{
    // Customer and invoice recipient get different gaps, the email here and the street number
    // below, so the message tells which of the two was read.
    banco.executar("UPDATE CLIENTE SET EMAIL = NULL");
    banco.executar("INSERT INTO COMPLNF (CODEMPRESA, NUMNF, SERIE, ESTADO, CODCIDADE, CODPAIS, EMAIL, NUMERONFE) "
                   "VALUES ('01', '123', '1', 'PR', '00010', '1058', 'x@y.com', '')");
    // The customer's missing email is not reported, which shows that the recipient replaces the
    // customer and is not checked on top of it.
    EXPECT_EQ(validar(QStringLiteral("1"), QStringLiteral("123")),
              QStringLiteral(" - Informar o número do logradouro no cadastro de cliente.\r\n"));
    // Another invoice has none: the customer's register is checked.
    EXPECT_EQ(validar(QStringLiteral("1"), QStringLiteral("124")),
              QStringLiteral(" - Informar email no cadastro de clientes.\r\n"));
}

TEST_F(ValidacaoCadastrosNFe, EntryFormReachesItThroughItsPortOnceRegistered)
{
    banco.executar("UPDATE CLIENTE SET EMAIL = ''");
    // Empties the port for this test, so the call below throws whether or not an earlier test had
    // registered the module.
    const Registro<TValidacaoCadastrosNFe>::Substituicao vazio{{}};
    EXPECT_ANY_THROW(TValidacaoCadastrosNFe::FValidaCadastrosNFe(cn.get(), QStringLiteral("01"),
                                                                 QStringLiteral("00000001")));
    // The background synchronisation stays off for the tests that follow.
    const Registro<TIniciaSincronizacaoNFe>::Substituicao semSincronizacao{{}};
    // registrarNfe() also fills other ports. These are substituted before it runs, so that what it
    // registers there does not remain after the test.
    const Registro<IDanfeEnvioNFe>::Substituicao semDanfe{nullptr};
    const Registro<IEnvioNFe>::Substituicao semEnvio{nullptr};
    registrarNfe();
    // The same call that threw above now returns the validation's text, so registration is what
    // connects the port.
    EXPECT_EQ(TValidacaoCadastrosNFe::FValidaCadastrosNFe(cn.get(), QStringLiteral("01"), QStringLiteral("00000001")),
              QStringLiteral(" - Informar email no cadastro de clientes.\r\n"));
}

}  // namespace

}  // namespace teste_nfe_validacao_cadastros_nfe_test
