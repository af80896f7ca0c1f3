// The sale units register without its window: the checks of a unit before
// it is saved, what keeps a unit from being deleted, and the writes with
// their journal rows, whole or not at all.
#include "core/sessao/valores_sistema.h"
#include "registers/sales/cadastro_unidades_bo.h"
#include "support/banco_dbmovanta.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_sales_cadastro_unidades_bo_test {

using ::testing::ElementsAre;
using Campo = TCadastroUnidadesBO::CampoUnidade;

namespace {

// Checks the units register from the typed values to the stored rows. ConfereUnidade, ConfereFator
// and Linha are static and work on values only; Linha makes the row that Grava then stores, and
// deletion goes by the code alone. The helpers read UNIDADES and MVINTEG back as short texts, so
// one comparison covers a whole row or the whole journal. The integration switch is global, and
// TearDown resets it for the next test.
class CadastroUnidades : public TesteComDbMovanta {
protected:
    void TearDown() override
    {
        ValoresSistema() = TValoresSistema{};
        TesteComDbMovanta::TearDown();
    }
    // Joins description, factor and multiply or divide flag, as in "CAIXA 12 M". A missing row
    // gives a fixed text instead of an empty one, so a deletion can be told from a row with blank
    // fields.
    QString linha(const char* Unidade) const
    {
        const QString onde = QStringLiteral(" FROM UNIDADES WHERE UNIDADE = '%1'").arg(QLatin1String(Unidade));
        const QVariant d = banco.valor(QStringLiteral("SELECT TRIM(DESCRICAO)") + onde);
        if (d.isNull())
            return QStringLiteral("(sem linha)");
        // QString::number keeps six significant digits here: 12 and 1000 print as they are, but
        // 1000000 would come out as 1e+06.
        return d.toString() + QLatin1Char(' ')
               + QString::number(banco.valor(QStringLiteral("SELECT FATORCONVERSAO") + onde).toDouble())
               + QLatin1Char(' ')
               + banco.valor(QStringLiteral("SELECT MULTDIVIDE") + onde).toString();
    }
    // The journal rows ("TABELA CHAVE ACAO"), sorted.
    QStringList integracoes() const
    {
        const QString l = banco.valor("SELECT LIST(L, '|') FROM (SELECT TRIM(TABELA) || ' ' || TRIM(CHAVE) || ' ' || "
                                      "TRIM(ACAO) AS L FROM MVINTEG ORDER BY 1)")
                              .toString();
        // Splitting an empty text would give one empty entry, and an empty journal would then look
        // like one row.
        return l.isEmpty() ? QStringList() : l.split(QLatin1Char('|'));
    }
    TCadastroUnidadesBO bo() { return TCadastroUnidadesBO(&bde); }
};

}  // namespace

TEST_F(CadastroUnidades, ConfereUnidadeNaOrdemDoCadastro)
{
    struct Caso {
        const char* unidade;
        const char* descricao;
        bool divide;
        Campo campo;
        const char* texto;
    };
    // Each refusal also names the field it belongs to. Values are compared without outer blanks
    // and without regard to case: " cx " counts as equal to "CX", and a description of two blanks
    // counts as empty.
    for (const Caso& c : {
             Caso{"CX", "CAIXA", true, Campo::MultDivide,
                  "De acordo com as regras do SPED, o fator de conversão não pode ser \"Divide\""},
             Caso{" ", "CAIXA", false, Campo::Unidade, "A unidade não pode ficar em branco."},
             Caso{"CX", "  ", false, Campo::Descricao, "A descrição não pode ficar em branco."},
             Caso{"CX", " cx ", false, Campo::Descricao, "Unidade e descrição não pode ser iguais."},
             Caso{"CX", "CX", false, Campo::Descricao, "Unidade e descrição não pode ser iguais."},
             Caso{"CX", "CAIXA", false, Campo::Nenhum, ""},
         }) {
        const auto r = TCadastroUnidadesBO::ConfereUnidade(QLatin1String(c.unidade), QString::fromUtf8(c.descricao),
                                                           c.divide);
        EXPECT_EQ(r.Campo, c.campo) << c.unidade << "/" << c.descricao;
        EXPECT_EQ(r.Texto, QString::fromUtf8(c.texto)) << c.unidade << "/" << c.descricao;
    }
    // A factor of 0 is treated as not filled in, hence the message about a blank field.
    EXPECT_EQ(TCadastroUnidadesBO::ConfereFator(0), QStringLiteral("Fator de conversão não pode ficar em branco."));
    EXPECT_TRUE(TCadastroUnidadesBO::ConfereFator(1000).isEmpty());
    // With the divide flag false the row gets "M", and the description is stored in capitals
    // whatever was typed.
    EXPECT_EQ(TCadastroUnidadesBO::Linha("CX", "caixa", 12, false).GetMultdivide(), QStringLiteral("M"));
    EXPECT_EQ(TCadastroUnidadesBO::Linha("CX", "caixa", 12, false).GetDescricao(), QStringLiteral("CAIXA"));
}

TEST_F(CadastroUnidades, GravaEExcluiComUmaLinhaDeIntegracaoPorAcao)
{
    ValoresSistema().UsaIntegracao = true;
    // The flag true asks for an inclusion, and the last argument gives the unit's code; the
    // alteration below passes false with the same code.
    bo().Grava(TCadastroUnidadesBO::Linha("CX", "caixa", 1000, false), true, "CX");
    EXPECT_EQ(linha("CX"), QStringLiteral("CAIXA 1000 M"));
    bo().Grava(TCadastroUnidadesBO::Linha("CX", "caixa com 12", 12, false), false, "CX");
    EXPECT_EQ(linha("CX"), QStringLiteral("CAIXA COM 12 12 M"));
    bo().Exclui("CX");
    EXPECT_EQ(linha("CX"), QStringLiteral("(sem linha)"));
    EXPECT_THAT(integracoes(),
                ElementsAre(QStringLiteral("UNIDADES CX A"), QStringLiteral("UNIDADES CX E"),
                            QStringLiteral("UNIDADES CX I")));

    ValoresSistema().UsaIntegracao = false;
    // Clears the three rows of the first half, so that the empty journal at the end is the result
    // of the switch being off.
    banco.executar("DELETE FROM MVINTEG");
    bo().Grava(TCadastroUnidadesBO::Linha("UN", "unidade", 1, false), true, "UN");
    bo().Exclui("UN");
    EXPECT_TRUE(integracoes().isEmpty());
}

TEST_F(CadastroUnidades, FalhaDepoisDaLinhaDeIntegracaoNaoDeixaNenhumaDasDuas)
{
    ValoresSistema().UsaIntegracao = true;
    bo().Grava(TCadastroUnidadesBO::Linha("CX", "caixa", 12, false), true, "CX");
    // The inclusion has left its own journal row. Without this step the last check could not tell
    // it from a row of the failed deletion.
    banco.executar("DELETE FROM MVINTEG");
    banco.executar("CREATE EXCEPTION E_TESTE_UNIDADE 'unidade presa'");
    // The trigger stops the deletion in the database itself; the unit must then still be there
    // with all its values, and the journal empty.
    banco.executar("CREATE TRIGGER T_TESTE_UNIDADE FOR UNIDADES BEFORE DELETE AS BEGIN EXCEPTION E_TESTE_UNIDADE; END");
    EXPECT_ANY_THROW(bo().Exclui("CX"));
    EXPECT_EQ(linha("CX"), QStringLiteral("CAIXA 12 M"));
    EXPECT_TRUE(integracoes().isEmpty());
}

TEST_F(CadastroUnidades, ProdutosQueUsamAUnidade)
{
    // CX is the exit unit of product 000002 and the entry unit of 000001, and either use blocks
    // the deletion. The products are inserted out of order because the message must list them by
    // code.
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADEENT, UNIDADESAIDA) VALUES ('000002', 'FEIJAO', "
                   "'FD', 'CX')");
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADEENT, UNIDADESAIDA) VALUES ('000001', 'ARROZ', "
                   "'CX', 'UN')");
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADEENT, UNIDADESAIDA) VALUES ('000003', 'SAL', "
                   "'UN', 'UN')");
    banco.executar("INSERT INTO PRODUNID (CODPROD, UNIDADE) VALUES ('000003', 'PC')");
    EXPECT_EQ(bo().ProdutosQueImpedem("CX"),
              QStringLiteral("A \"Unidade\" não pode ser excluída porque está vinculada ao(s) \"Produto(s)\" "
                             "abaixo:\n\n"
                             "000001-ARROZ\n000002-FEIJAO\n\n"
                             "OBS: Essa listagem está limitada a apenas 10 produtos.\n"
                             "Para uma listagem completa dos produtos que utilizam essa unidade\n"
                             "acesse o \"Cadastro de Produtos\" e clique no botão \"Listagem (F6)\"."));
    // PC is tied to product 000003 through PRODUNID only. That does not block the deletion, but
    // ProdutosComUnidade does find it, and it ignores the blanks around the code.
    EXPECT_TRUE(bo().ProdutosQueImpedem("PC").isEmpty());
    // A quote is a value like any other.
    EXPECT_TRUE(bo().ProdutosQueImpedem("'").isEmpty());
    EXPECT_THAT(bo().ProdutosComUnidade(" PC "),
                ElementsAre(qMakePair(QStringLiteral("000003"), QStringLiteral("SAL"))));
    // A blank unit matches no product, rather than those whose unit was never filled in.
    EXPECT_TRUE(bo().ProdutosComUnidade(" ").isEmpty());
}

TEST_F(CadastroUnidades, MaisDeDezProdutosListaOsDezPrimeiros)
{
    // Twelve products are inserted from the highest code to the lowest, so the ten listed must
    // come from sorting and not from the order of insertion. The code is padded to six digits: 7
    // becomes 000007.
    for (int i = 12; i >= 1; --i)
        banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES ('%1', 'P%2', "
                                      "'KG')")
                           .arg(i, 6, 10, QLatin1Char('0'))
                           .arg(i));
    const QStringList linhas = bo().ProdutosQueImpedem("KG").split(QLatin1Char('\n'));
    EXPECT_EQ(linhas.value(2), QStringLiteral("000001-P1"));
    EXPECT_EQ(linhas.value(11), QStringLiteral("000010-P10"));
    // The blank line after the tenth product: 000011 and 000012 are left out.
    EXPECT_TRUE(linhas.value(12).isEmpty());
}

}  // namespace teste_registers_sales_cadastro_unidades_bo_test
