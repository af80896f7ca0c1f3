#include "access/login/parametros_menu.h"

#include "core/seguranca/criptografia.h"
#include "support/falha.h"
#include "support/pasta_temporaria.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace teste_access_login_parametros_menu_test {

namespace {

class ParametrosMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        pasta.escrever(QStringLiteral("MovantaInstalacao.ini"), QStringLiteral("[Instalacao]\nChaveCredenciais=4321\n"));
    }
    // The launcher's argument: the marker, a separator, then each field
    // scrambled and ended by ";".
    static QString argumento(const QStringList& campos)
    {
        QString a = QStringLiteral("ControleMovanta#");
        for (const QString& c : campos)
            a += FCriptografa(c, 0) + QLatin1Char(';');
        return a;
    }

    PastaProgramaTemporaria pasta;
};

TEST_F(ParametrosMenu, LeParametrosDoLancador)
{
    struct Caso {
        const char* nome;
        QString argumento;
        TColParametros esperado;
    };
    const QList<Caso> casos = {
        {"quatro campos", argumento({"JOAO", "SENHA1", "01", "10/03/2025"}), {"JOAO", "SENHA1", "01", "10/03/2025"}},
        {"campo vazio desloca os seguintes", argumento({"JOAO", "", "01", "10/03/2025"}), {"JOAO", "01", "10/03/2025", ""}},
        {"quinto campo descartado", argumento({"A", "B", "C", "D", "E"}), {"A", "B", "C", "D"}},
        {"restos depois do último ;", argumento({"JOAO"}) + QStringLiteral("1A2B"), {"JOAO", "", "", ""}},
        {"só 16 caracteres", QStringLiteral("ControleMovanta#"), {}},
        {"sem nenhum ;", QStringLiteral("ControleMovanta#") + FCriptografa(QStringLiteral("JOAO"), 0), {}},
        {"sem o marcador", QStringLiteral("OutroPrograma#") + FCriptografa(QStringLiteral("JOAO"), 0) + ';', {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TColParametros p{"x", "x", "x", "x"};
        TParametrosMenu::LeParametros(caso.argumento, p);
        EXPECT_EQ(p.Usuario, caso.esperado.Usuario);
        EXPECT_EQ(p.Senha, caso.esperado.Senha);
        EXPECT_EQ(p.CodEmpresa, caso.esperado.CodEmpresa);
        EXPECT_EQ(p.DataMovimento, caso.esperado.DataMovimento);
    }
}

TEST_F(ParametrosMenu, ProcessoEmExecucaoPeloNomeOuCaminho)
{
    const QString proprio = QCoreApplication::applicationFilePath();
    EXPECT_TRUE(TParametrosMenu::ProcessoEmExecucao(QFileInfo(proprio).fileName().toLower()));
    EXPECT_TRUE(TParametrosMenu::ProcessoEmExecucao(proprio.toUpper()));
    EXPECT_FALSE(TParametrosMenu::ProcessoEmExecucao(QStringLiteral("MENUMOVANTA.EXE")));
    EXPECT_FALSE(TParametrosMenu::ProcessoEmExecucao(QString()));
    EXPECT_FALSE(TParametrosMenu::AbertoPeloMenu());
}

TEST_F(ParametrosMenu, AbrirMenuSemOLancadorRecusa)
{
    // The test process was not started by the launcher.
    EXPECT_EQ(falha([] { TParametrosMenu::AbrirMenu(false); }),
              QStringLiteral("Este módulo não foi aberto pelo Menu Movanta."));
    EXPECT_EQ(falha([] { TParametrosMenu::AbrirMenu(true); }),
              QStringLiteral("Este módulo não foi aberto pelo Menu Movanta."));
    EXPECT_FALSE(TParametrosMenu::TrazJanelaFrente(QStringLiteral("Menu Movanta")));
}

}  // namespace

}  // namespace teste_access_login_parametros_menu_test
