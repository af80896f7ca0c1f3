// The walk-in recipient of the several-orders invoices on a real database:
// where its checks differ from the issuing form's twin, and the filling
// from a registered customer.
#include "invoicing/dialogs/imports/importacao_pedido_teste.h"
#include "invoicing/dialogs/customer/dados_cli_avulso_bo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_dialogs_customer_dados_cli_avulso_bo_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Runs the checks of the several-orders recipient on the order import data, to which it adds the
// state SP and the city 00042. bo() gives a new object on the shared connection. Messages collect
// in dialogos, so a test clears that list before it compares the texts of a later step.
class DadosCliAvulso : public ImportacaoPedido {
protected:
    void SetUp() override
    {
        ImportacaoPedido::SetUp();
        // SP may already be in the table, and this form updates the row instead of failing on a
        // duplicate.
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO) VALUES ('SP') MATCHING (ESTADO)"));
        banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00042', 'CAMPINAS', "
                                      "'SP')"));
    }
    TDadosCliAvulsoBO bo() { return TDadosCliAvulsoBO(TConexao::get()->GetConexao()); }
};

TEST_F(DadosCliAvulso, InscricaoDosGemeos)
{
    struct Caso {
        QString ie;
        bool avulso;   // several-orders dialog
        bool fatura;   // issuing form's dialog
    };
    // Two rows set the twins apart: NÃO INSCRITO passes in the issuing form alone, and the number
    // with dots passes in the several-orders dialog alone. Both accept the bare number and refuse
    // an empty one for type J.
    const QList<Caso> casos = {
        {QStringLiteral("ISENTO"), true, true},
        {QStringLiteral("NÃO INSCRITO"), false, true},
        {QStringLiteral("110.042.490.114"), true, false},
        {QStringLiteral("110042490114"), true, true},
        {QString(), false, false},
    };
    auto avulso = bo();
    TDadosClienteAvBO fatura(TConexao::get()->GetConexao(), {}, {});
    for (const Caso& c : casos) {
        // uf is set again before each call, so neither check starts from a value left by the
        // other.
        QString uf = QStringLiteral("SP");
        EXPECT_EQ(avulso.ValidaInscricao(c.ie, QStringLiteral("J"), uf), c.avulso) << c.ie.toStdString();
        uf = QStringLiteral("SP");
        EXPECT_EQ(fatura.ValidaInscricao(c.ie, QStringLiteral("J"), uf), c.fatura) << c.ie.toStdString();
    }
    // Drops the messages of the loop above, so the two refusals that follow make up the whole
    // list.
    dialogos.limpar();
    QString uf = QStringLiteral("SP");
    avulso.ValidaInscricao(QStringLiteral("1"), QStringLiteral("J"), uf);
    avulso.ValidaInscricao(QString(), QStringLiteral("J"), uf);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Inscrição Estadual Inválida para o Estado SP"),
                                               QStringLiteral("Inscrição Estadual não pode ficar em branco!")));
    // A natural person passes, but not past an unknown state.
    uf = QStringLiteral("ZZ");
    EXPECT_FALSE(avulso.ValidaInscricao(QString(), QStringLiteral("F"), uf));
}

TEST_F(DadosCliAvulso, PreenchidoDoCadastroEConfirmado)
{
    banco.executar(QStringLiteral("UPDATE CLIENTE SET BAIRRO = 'CENTRO', ESTADO = 'SP', CODCIDADE = '00042', CEP = "
                                  "'13010000', CGCCPF = '11222333000181', INSCEST = 'ISENTO', FONE = '1932321000', "
                                  "PESSOA_FJ = 'J' WHERE CODCLIENTE = '00000001'"));
    // DoCadastro takes the street and the complement from this row, found by the client code.
    banco.executar(QStringLiteral("INSERT INTO COMPCLIE (CODCLIENTE, ENDERECONFE, NUMERONFE, COMPLEMENTONFE) VALUES "
                                  "('00000001', 'RUA A', '10', 'SALA 2')"));
    auto b = bo();
    EXPECT_FALSE(b.DoCadastro(QStringLiteral("9")));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Código não enontrado")));
    // The short code 1 reaches client 00000001. An unknown code gives an empty result, so the
    // result is checked before it is used.
    auto dados = b.DoCadastro(QStringLiteral("1"));
    ASSERT_TRUE(dados);
    EXPECT_EQ(dados->Nome, QStringLiteral("CLIENTE UM"));
    EXPECT_EQ(dados->Endereco, QStringLiteral("RUA A"));
    EXPECT_EQ(dados->Complemento, QStringLiteral("SALA 2"));
    dialogos.limpar();
    EXPECT_EQ(b.Confirma(*dados), TCampoClienteAv::Nenhum) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // A lone blank counts as no number. Confirma returns the field to correct, and Nenhum when the
    // record is accepted.
    dados->Numero = QStringLiteral(" ");
    EXPECT_EQ(b.Confirma(*dados), TCampoClienteAv::NumeroNfe);
    // The number is restored so that the missing document is the one fault left in the record.
    dados->Numero = QStringLiteral("10");
    dados->CGCCPF.clear();
    dialogos.limpar();
    EXPECT_EQ(b.Confirma(*dados), TCampoClienteAv::Cgccpf);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("CNPJ/CPF não pode ficar em branco.")));
}

}  // namespace

}  // namespace teste_invoicing_dialogs_customer_dados_cli_avulso_bo_test
