// The shared routines that link a CST to CFOPs, with the logged user's
// rights from the session and the links kept by the reference registers.
#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/funcoes.h"
#include "core/negocio/vinculos_cst_cfop.h"
#include "refdata/fiscal/cst_cfop_dao.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_access_sessao_vinculo_cst_cfop_test {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// The full warning for CST 060 and CFOP 5405, shared by the tests of a user without rights and of
// a refused question. Both have to use these two codes, and the \r breaks are part of the compared
// text.
const QString kSemPermissao = QStringLiteral(
    "O CST 060 não está vinculado ao(s) CFOP(s) 5405.\rPara vincular um CFOP a um CST acesse: \r"
    "'Cadastros > Produtos > Dados Tributários > CST'.");

// Brings together what the link routines work with: a session that holds the user's rights, a
// registered keeper of the links, a connection to write through, and scripted dialogs that answer
// questions and record the texts shown.
class VinculoCSTCFOP : public TesteComBanco {
protected:
    void SetUp() override
    {
        TSessao::destruirInstancia();
        // Puts the implementation behind IVinculosCSTCFOP in place before a test calls the
        // routines; TearDown takes it out again.
        RegistrarVinculosCSTCFOP();
        banco.executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO) VALUES ('JOAO')"));
        conexao = banco.novaConexao();
    }
    void TearDown() override
    {
        TSessao::destruirInstancia();
        // The registration is global and would otherwise stay in force for tests that run later in
        // the same process.
        Registro<IVinculosCSTCFOP>::registrar(nullptr);
    }

    // Gives the user a level for the FCST form only, as that is the level these tests vary to
    // allow or deny linking. No branch is defined, so the routines under test must work without
    // one.
    void logar(const QString& usuario, const QString& nivelFCST)
    {
        TSessao* sessao = TSessao::getInstancia();
        sessao->DefineUsuario(usuario);
        sessao->DefineNivelAcesso(nivelFCST, QStringLiteral("FCST"));
    }
    // Probes four fixed CFOPs against CST 060, so the result comes in this order whatever the
    // order of linking. A link to any other CFOP or CST would go unnoticed here; a test that needs
    // one has to extend the list.
    QStringList vinculos()
    {
        QStringList r;
        for (const char* cfop : {"5102", "5405", "6102", "6405"})
            if (banco.valor(QStringLiteral("SELECT COUNT(*) FROM CST_CFOP WHERE CODTRIBUT = '060' AND CFOP = '%1'")
                                .arg(QLatin1String(cfop)))
                    .toInt()
                > 0)
                r << cfop;
        return r;
    }

    std::unique_ptr<TSQLConnection> conexao;
    DialogosRoteirizados dialogos;
};

TEST_F(VinculoCSTCFOP, VinculaOsCodigosDaListaPulandoOsEmBranco)
{
    EXPECT_TRUE(TFuncoes::VincularCSTCFOP(conexao.get(), QStringLiteral("060"), QStringLiteral("5102")));
    EXPECT_THAT(vinculos(), ElementsAre("5102"));
    // The blank piece between the commas is skipped and the space before 6405 is trimmed, so this
    // text adds exactly two links to the 5102 made above.
    EXPECT_TRUE(TFuncoes::VincularCSTCFOP(conexao.get(), QStringLiteral("060"), QStringLiteral("5405,     , 6405")));
    EXPECT_THAT(vinculos(), ElementsAre("5102", "5405", "6405"));
    // A null connection and a blank CST both give false without a dialog, as the empty message
    // list below confirms, and 6102 stays unlinked.
    EXPECT_FALSE(TFuncoes::VincularCSTCFOP(nullptr, QStringLiteral("060"), QStringLiteral("6102")));
    EXPECT_FALSE(TFuncoes::VincularCSTCFOP(conexao.get(), QStringLiteral(" "), QStringLiteral("6102")));
    EXPECT_THAT(dialogos.mensagens(), IsEmpty());
}

TEST_F(VinculoCSTCFOP, FalhaAoVincularInformaOMotivo)
{
    TFuncoes::VincularCSTCFOP(conexao.get(), QStringLiteral("060"), QStringLiteral("5102"));
    // The routine does not look for an existing link first: the repeated pair fails on insertion,
    // and the failure becomes a message and a false result instead of an exception.
    EXPECT_FALSE(TFuncoes::VincularCSTCFOP(conexao.get(), QStringLiteral("060"), QStringLiteral("5102")));
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens()[0].tipo, TipoMensagem::Informacao);
    // The reasons are nested: the routine's own text, then the DAO's, then the cause. Only the
    // fixed part is compared, as the cause after the last Motivo is left open.
    EXPECT_THAT(dialogos.mensagens()[0].texto.toStdString(),
                ::testing::StartsWith("Falha ao vincular CST ao CFOP.\rMotivo: Ocorreu um erro ao tentar inserir os "
                                      "dados da TCst_cfopDao.\rMotivo: "));
}

TEST_F(VinculoCSTCFOP, UsuarioSemPermissaoNoCadastroDeCSTSoEAvisado)
{
    // Level 1 on FCST is not enough to link, so the user gets the warning with no question before
    // it. No answer is scripted for that reason.
    logar(QStringLiteral("JOAO"), QStringLiteral("1"));
    EXPECT_FALSE(TFuncoes::ValidarVinculoCSTCFOP(conexao.get(), QStringLiteral("060"), QStringLiteral("5405"),
                                                 QStringLiteral("000015"), 1));
    EXPECT_THAT(dialogos.textos(), ElementsAre(kSemPermissao));
    EXPECT_THAT(vinculos(), IsEmpty());
}

TEST_F(VinculoCSTCFOP, UsuarioComPermissaoVinculaAoConfirmar)
{
    // Level 2 is enough to be asked, where level 1 in the test above was only warned.
    logar(QStringLiteral("JOAO"), QStringLiteral("2"));
    // The answer has to be scripted before the call, because the question is raised and answered
    // inside it.
    dialogos.responder(true);
    EXPECT_TRUE(TFuncoes::ValidarVinculoCSTCFOP(conexao.get(), QStringLiteral("060"), QStringLiteral("5405"),
                                                QStringLiteral("000015"), 1));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("O CFOP 5405 não está vinculado ao CST 060 do produto 000015.\rDeseja "
                                           "vincular os cadastros?"),
                            QStringLiteral("Cadastros vinculados.")));
    EXPECT_THAT(vinculos(), ElementsAre("5405"));

    // Linked now: no question the next time.
    dialogos.limpar();
    EXPECT_TRUE(TFuncoes::ValidarVinculoCSTCFOP(conexao.get(), QStringLiteral("060"), QStringLiteral("5405"),
                                                QStringLiteral("000015"), 1));
    EXPECT_THAT(dialogos.mensagens(), IsEmpty());
}

// A list of an operation's CFOPs is asked about, and linked, as a whole.
TEST_F(VinculoCSTCFOP, ListaDeCFOPsVaiDiretoAPergunta)
{
    logar(QStringLiteral("JOAO"), QStringLiteral("2"));
    dialogos.responder(true);
    // The 2 tells the routine how many CFOPs the text holds. One scripted yes covers the whole
    // list, and both codes end up linked.
    EXPECT_TRUE(TFuncoes::ValidarVinculoCSTCFOP(conexao.get(), QStringLiteral("060"), QStringLiteral("5102, 5405"),
                                                QStringLiteral("000015"), 2));
    EXPECT_THAT(vinculos(), ElementsAre("5102", "5405"));
}

TEST_F(VinculoCSTCFOP, AdministradorQueRecusaEAvisado)
{
    // ADMIN is asked even with level 0, so the administrator does not depend on the level that
    // stops an ordinary user.
    logar(QStringLiteral("ADMIN"), QStringLiteral("0"));
    dialogos.responder(false);
    EXPECT_FALSE(TFuncoes::PerguntarVincularCSTCFOP(conexao.get(), QStringLiteral("060"), QStringLiteral("5405"),
                                                    QString(), 0));
    // A refusal is followed by the same warning that a user without rights gets, so two texts are
    // expected in this order.
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("O CFOP 5405 não está vinculado ao CST 060.\rDeseja vincular os cadastros?"),
                            kSemPermissao));
}

TEST_F(VinculoCSTCFOP, PerguntaConformeProdutoEQuantidadeDeCFOPs)
{
    struct Caso {
        const char* produto;
        int qtde;
        const char* cfops;
        const char* pergunta;
    };
    // The product and the count choose the wording. With 1 the product follows the CST, with 2 the
    // CFOPs are not named one by one, with 0 the product stands beside the CFOP, and an empty
    // product leaves it out altogether.
    const Caso casos[] = {
        {"000015", 1, "5405", "O CFOP 5405 não está vinculado ao CST 060 do produto 000015."},
        {"000015", 2, "5405, 6405", "Os CFOPs do tipo de operação não estão vinculados ao CST 060 do produto 000015."},
        {"000015", 0, "5405", "O CFOP 5405 do produto 000015 não está vinculado ao CST 060."},
        {"", 1, "5405", "O CFOP 5405 não está vinculado ao CST 060."},
    };
    logar(QStringLiteral("JOAO"), QStringLiteral("3"));
    for (const Caso& c : casos) {
        dialogos.limpar();
        dialogos.responder(false);
        TFuncoes::PerguntarVincularCSTCFOP(conexao.get(), QStringLiteral("060"), QString::fromUtf8(c.cfops),
                                           QString::fromUtf8(c.produto), c.qtde);
        // Each refusal also brings a warning, so only the questions are picked out. The assertion
        // comes first because first() must not be called on an empty list.
        ASSERT_FALSE(dialogos.textos(TipoMensagem::Pergunta).isEmpty());
        EXPECT_EQ(dialogos.textos(TipoMensagem::Pergunta).first(),
                  QString::fromUtf8(c.pergunta) + QStringLiteral("\rDeseja vincular os cadastros?"));
    }
}

TEST_F(VinculoCSTCFOP, VinculoQueFalhaDepoisDeConfirmadoEAvisado)
{
    logar(QStringLiteral("JOAO"), QStringLiteral("3"));
    // The link exists beforehand, yet PerguntarVincularCSTCFOP still asks, since checking for it
    // is left to ValidarVinculoCSTCFOP. The confirmed insertion then collides with this row.
    banco.executar(QStringLiteral("INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('060', '5405')"));
    dialogos.responder(true);
    EXPECT_FALSE(TFuncoes::PerguntarVincularCSTCFOP(conexao.get(), QStringLiteral("060"), QStringLiteral("5405"),
                                                    QString(), 1));
    // The expected order is the question, the failure with its reason and the closing notice. The
    // size is asserted first because the entries are then read by index.
    ASSERT_EQ(dialogos.textos().size(), 3);
    EXPECT_THAT(dialogos.textos()[1].toStdString(), HasSubstr("Falha ao vincular CST ao CFOP."));
    EXPECT_EQ(dialogos.textos()[2], QStringLiteral("Cadastros não vinculados.\rPara vincular um CFOP a um CST acesse: \r"
                                                   "'Cadastros > Produtos > Dados Tributários > CST'."));
}

}  // namespace

}  // namespace teste_access_sessao_vinculo_cst_cfop_test
