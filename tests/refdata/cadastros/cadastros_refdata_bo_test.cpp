/*
 * Runs the rules behind the country, phone operator and city registers against a real test
 * connection, without any screen. Code checks return a refusal text plus a flag, and the expected
 * pair depends on whether the operation is an inclusion, which needs a free code, or works on an
 * existing record, which needs a known one. The writing tests go through the business objects and
 * read the result back from their lists. The city tests insert rows directly and exercise the
 * checks alone.
 */
#include "refdata/cadastros/cadastro_cidades_bo.h"
#include "refdata/cadastros/cadastro_operadoras_cel_bo.h"
#include "refdata/cadastros/cadastro_paises_bo.h"

#include "core/db/sql_connection.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

#include <functional>

namespace teste_refdata_cadastros_cadastros_refdata_bo_test {

namespace {

class CadastrosRefdata : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The three tables are emptied so that counts, next codes and duplicate checks depend on
        // nothing but the rows a test adds.
        banco.executar(QStringLiteral("DELETE FROM PAISES"));
        banco.executar(QStringLiteral("DELETE FROM OPERADORASCEL"));
        banco.executar(QStringLiteral("DELETE FROM CIDADES"));
        conexao = banco.novaConexao();
    }
    // The fixture owns the connection, while the business objects receive a raw pointer to it and
    // must not be used after it is gone.
    std::unique_ptr<TSQLConnection> conexao;
};

// One line of a code-check table. The cases are written as positional braces, so reordering these
// fields would change their meaning.
struct CasoCodigo {
    const char* digitado;
    bool inclusao;
    const char* recusa;  // empty: accepted
    bool limpa;
};

// Runs each case through the given check and compares both the refusal and the flag. The typed
// text is streamed into the failure message because the loop gives no other hint of which case
// broke.
void confere(const std::function<TCodigoCadastro(const QString&, bool)>& Confere, std::initializer_list<CasoCodigo> Casos)
{
    for (const CasoCodigo& c : Casos) {
        const TCodigoCadastro r = Confere(QString::fromUtf8(c.digitado), c.inclusao);
        EXPECT_EQ(r.Recusa, QString::fromUtf8(c.recusa)) << c.digitado << " " << c.inclusao;
        EXPECT_EQ(r.Limpa, c.limpa) << c.digitado;
    }
}

TEST_F(CadastrosRefdata, CodigoDePaisPeloQueAOperacaoPede)
{
    TCadastroPaisesBO bo(conexao.get());
    bo.Inclui(QStringLiteral("0105"), QStringLiteral("BRASIL"));
    // Short codes are completed before the lookup: "105" finds the stored "0105", so it is refused
    // on inclusion and accepted otherwise. A blank code is refused with Limpa false, unlike the
    // duplicate and unknown ones.
    confere([&](const QString& d, bool i) { return bo.ConfereCodigo(d, i); }, {
        {"  ", true, "Código não pode ficar em branco!", false},
        {"105", true, "Código já cadastrado!", true},
        {"0105", false, "", false},
        {"105", false, "", false},
        {"97", true, "", false},
        {"97", false, "Código não cadastrado!", true},
    });
    // Spaces are trimmed before padding to four digits; padding first would count them as part of
    // the code.
    EXPECT_EQ(TCadastroPaisesBO::CodigoCompleto(QStringLiteral(" 97 ")), QStringLiteral("0097"));
}

TEST_F(CadastrosRefdata, PaisIncluidoAlteradoEExcluido)
{
    TCadastroPaisesBO bo(conexao.get());
    bo.Inclui(QStringLiteral("0105"), QStringLiteral("BRASIL"));
    bo.Inclui(QStringLiteral("0063"), QStringLiteral("ARGENTINA"));
    bo.Altera(QStringLiteral("0105"), QStringLiteral("BRASIL (REPUBLICA)"));
    auto lista = bo.Lista();
    ASSERT_EQ(lista->Count(), 2);
    // The list comes ordered by code, so 0063 is first although it was included second.
    EXPECT_EQ(lista->GetItem(0)->GetCodpais(), QStringLiteral("0063"));
    EXPECT_EQ(lista->GetItem(1)->GetNomepais(), QStringLiteral("BRASIL (REPUBLICA)"));
    bo.Exclui(QStringLiteral("0063"));
    EXPECT_EQ(bo.Lista()->Count(), 1);
    // A repeated code is refused by the database and nothing is kept.
    EXPECT_ANY_THROW(bo.Inclui(QStringLiteral("0105"), QStringLiteral("OUTRO")));
    EXPECT_EQ(bo.Lista()->GetItem(0)->GetNomepais(), QStringLiteral("BRASIL (REPUBLICA)"));
    // The failed insert must not leave its transaction open, or later work on this connection
    // would join it.
    EXPECT_FALSE(conexao->InTransaction());
}

TEST_F(CadastrosRefdata, CodigoDeOperadoraEProximoCodigo)
{
    TCadastroOperadorasCelBO bo(conexao.get());
    // With no operators the numbering starts at 001. Below, with 007 as the sole record, the next
    // is 008: the free codes before it are not reused.
    EXPECT_EQ(TCadastroOperadorasCelBO::ProximoCodigo(bo.Lista().get()), QStringLiteral("001"));
    TOperadorascel o;
    o.SetCodopcel(QStringLiteral("007"));
    o.SetNome(QStringLiteral("VIVA"));
    o.SetExtensaoendereco(QStringLiteral("viva.com.br"));
    bo.Grava(o, true);
    EXPECT_EQ(TCadastroOperadorasCelBO::ProximoCodigo(bo.Lista().get()), QStringLiteral("008"));
    // Here a blank code does set Limpa, unlike in the country register. "7" is matched against the
    // stored "007".
    confere([&](const QString& d, bool i) { return bo.ConfereCodigo(d, i); }, {
        {"", true, "O campo do Código não pode ficar em branco !", true},
        {"x1", true, "Código inválido !", true},
        {"7", true, "Código já Cadastrado !", true},
        {"7", false, "", false},
        {"8", false, "Código não cadastrado !", true},
        {"8", true, "", false},
    });
    EXPECT_FALSE(TCadastroOperadorasCelBO::NomeValido(QString()));
    EXPECT_FALSE(TCadastroOperadorasCelBO::ExtensaoValida(QStringLiteral("   ")));
    // No client was inserted with this operator, so it counts as unused and can be deleted.
    EXPECT_FALSE(bo.UsadaEmClientes(QStringLiteral("007")));
    bo.Exclui(QStringLiteral("007"));
    EXPECT_EQ(bo.Lista()->Count(), 0);
}

TEST_F(CadastrosRefdata, ConferenciasDaCidade)
{
    // The municipality code is required and numeric for a state such as SP, but may be left blank
    // for EX.
    struct {
        const char* codigo;
        const char* uf;
        const char* recusa;
    } municipios[] = {
        {"3550308", "SP", ""},
        {"", "SP", "O código do município não pode ficar em branco."},
        {"35A0", "SP", "O código do município deve ser somente números."},
        {"", "EX", ""},
    };
    for (const auto& m : municipios)
        EXPECT_EQ(TCadastroCidadesBO::ConfereCodMunicipio(QString::fromUtf8(m.codigo), QString::fromUtf8(m.uf)).Recusa,
                  QString::fromUtf8(m.recusa))
            << m.codigo << " " << m.uf;
    // This label is placed inside the refusal text, after the article "A", so it is written in
    // lower case and without one.
    const QString irrf = QStringLiteral("alíquota de IRRF de Serviço");
    // Both ends of the range 0 to 100 are accepted; -0.01 and 100.5 fall just outside and get
    // different messages.
    EXPECT_TRUE(TCadastroCidadesBO::ConfereAliquota(0, irrf).Aceito());
    EXPECT_TRUE(TCadastroCidadesBO::ConfereAliquota(100, irrf).Aceito());
    EXPECT_EQ(TCadastroCidadesBO::ConfereAliquota(-0.01, irrf).Recusa,
              QStringLiteral("A alíquota de IRRF de Serviço não pode ser negativa."));
    EXPECT_EQ(TCadastroCidadesBO::ConfereAliquota(100.5, irrf).Recusa,
              QStringLiteral("A alíquota de IRRF de Serviço não pode ser superior a 100%."));
}

TEST_F(CadastrosRefdata, CidadeRepetidaNoEstado)
{
    banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) "
                                  "VALUES ('00001', 'CAMPINAS', 'SP', '3509502')"));
    banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) "
                                  "VALUES ('00002', 'SANTOS', 'SP', '3548500')"));
    TCadastroCidadesBO bo(conexao.get());
    // The name is trimmed before it is compared, so the padded CAMPINAS still matches record
    // 00001. The next line shows that the same name in another state is free.
    EXPECT_TRUE(bo.Duplicada(QStringLiteral("00003"), QStringLiteral(" CAMPINAS "), QStringLiteral("SP"), true));
    EXPECT_FALSE(bo.Duplicada(QStringLiteral("00003"), QStringLiteral("CAMPINAS"), QStringLiteral("MG"), true));
    // The city kept as it was is no duplicate; renamed to another's name it is.
    EXPECT_FALSE(bo.Duplicada(QStringLiteral("00001"), QStringLiteral("CAMPINAS"), QStringLiteral("SP"), false));
    EXPECT_TRUE(bo.Duplicada(QStringLiteral("00002"), QStringLiteral("CAMPINAS"), QStringLiteral("SP"), false));
    // "1" is completed to "00001" and found. "9" is unknown, which is a refusal here but exactly
    // what an inclusion needs.
    EXPECT_EQ(bo.ConfereCodigo(QStringLiteral("1"), false).Recusa, QString());
    EXPECT_EQ(bo.ConfereCodigo(QStringLiteral("9"), false).Recusa, QStringLiteral("Código não cadastrado."));
    EXPECT_TRUE(bo.ConfereCodigo(QStringLiteral("9"), true).Aceito());
}

}  // namespace

}  // namespace teste_refdata_cadastros_cadastros_refdata_bo_test
