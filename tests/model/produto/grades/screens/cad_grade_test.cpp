#include "model/produto/grades/screens/cad_grade.h"

#include "core/interface/pesquisa/client_data_set.h"
#include "core/interface/pesquisa/screens/grade_pesquisa.h"
#include "model/produto/screens/cadastro_produto_teste.h"
#include "shell/pesquisa/screens/filtro_gr.h"
#include "shell/menu/screens/menu_itens.h"

#include <QComboBox>
#include <QLabel>
#include <QTableView>
#include <QTableWidget>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_model_produto_grades_screens_cad_grade_test {

using ::testing::ElementsAre;

namespace {

class CadGrade : public TesteCadastroProduto<TCdGrade> {
protected:
    void SetUp() override
    {
        TesteCadastroProduto::SetUp();
        banco.executar("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('001', 'CALCADOS')");
        banco.executar("INSERT INTO SUBGRUP (CODGRUPO, CODSUBGRUPO, DESCRICAO) VALUES ('001', '002', 'TENIS')");
        servidorDaIntegracao(QStringLiteral("SERVIDOR"));
    }
    // This workstation's role in the client/server integration.
    void servidorDaIntegracao(const QString& Papel)
    {
        banco.executar("DELETE FROM PARAWEB");
        banco.executar(QStringLiteral("INSERT INTO PARAWEB (CLIENTESERVIDOR) VALUES ('%1')").arg(Papel));
    }
    void grade(const char* Codigo, const char* Descricao)
    {
        banco.executar(QStringLiteral("INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('%1', '%2')")
                           .arg(QLatin1String(Codigo), QLatin1String(Descricao)));
    }
    QString coluna(const char* Coluna, const char* Codigo) const
    {
        return banco.valor(QStringLiteral("SELECT %1 FROM GRADE WHERE CODGRADE = '%2'")
                               .arg(QLatin1String(Coluna), QLatin1String(Codigo)))
            .toString()
            .trimmed();
    }
};

TEST_F(CadGrade, IncluiComGrupoESubgrupoEAltera)
{
    ValoresSistema().UsaIntegracao = true;
    grade("0011", "P");
    abrir();
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Cadastro de Grade Comum"));
    tecla(Qt::Key_F2);
    EXPECT_EQ(tela->CodGrade->text(), QStringLiteral("0012"));
    digitar(tela->CodGrade, QStringLiteral("0"));
    digitar(tela->CodGrade, QStringLiteral("11"));
    digitar(tela->CodGrade, QStringLiteral("1A"));
    digitar(tela->CodGrade, QStringLiteral("12"));
    EXPECT_EQ(tela->CodGrade->text(), QStringLiteral("0012"));
    EXPECT_EQ(tela->focusWidget(), tela->Descricao);
    tela->Descricao->setText(QStringLiteral("MÉDIO  & LARGO"));
    EXPECT_FALSE(tela->CodSubGrupo->isEnabled());  // no group yet
    digitar(tela->CodGrupo, QStringLiteral("9"));
    EXPECT_EQ(tela->focusWidget(), tela->CodGrupo);
    digitar(tela->CodGrupo, QStringLiteral("1"));
    EXPECT_EQ(tela->DescGrupo->text(), QStringLiteral("CALCADOS"));
    ASSERT_TRUE(tela->CodSubGrupo->isEnabled());
    digitar(tela->CodSubGrupo, QStringLiteral("3"));
    digitar(tela->CodSubGrupo, QStringLiteral("2"));
    EXPECT_EQ(tela->CbSubGrupo->currentText(), QStringLiteral("TENIS"));
    clicar(tela->BtOk);
    EXPECT_EQ(coluna("DESCRICAO", "0012"), QStringLiteral("MEDIO LARGO"));
    EXPECT_EQ(coluna("CODGRUPO", "0012"), QStringLiteral("001"));
    EXPECT_EQ(coluna("CODSUBGRUPO", "0012"), QStringLiteral("002"));
    EXPECT_EQ(tela->CodGrade->text(), QStringLiteral("0013"));
    tecla(Qt::Key_Escape);

    tecla(Qt::Key_F3);
    digitar(tela->CodGrade, QStringLiteral("0"));
    digitar(tela->CodGrade, QStringLiteral("12"));
    EXPECT_EQ(tela->focusWidget(), tela->Descricao);
    tela->DescCompleta->setText(QStringLiteral("MEDIO LARGO PARA PES ALTOS"));
    clicar(tela->BtOk);
    EXPECT_EQ(coluna("DESCGRADECOMPLETA", "0012"), QStringLiteral("MEDIO LARGO PARA PES ALTOS"));
    EXPECT_EQ(tela->Opcao, QStringLiteral("A"));

    const QStringList t = dialogos.textos();
    ASSERT_EQ(t.size(), 7);
    EXPECT_EQ(t[0], QStringLiteral("Não é permitido cadastrar a (0000)GRADE PADRÃO do sistema."));
    EXPECT_EQ(t[1], QStringLiteral("Código já cadastrado!"));
    EXPECT_EQ(t[2], QStringLiteral("Código inválido!"));
    EXPECT_EQ(t[3], QStringLiteral("Não existem grupos cadastrados com esse código!"));
    EXPECT_EQ(t[4], QStringLiteral("Sub-grupo não cadastrado!"));
    EXPECT_TRUE(t[5].startsWith(QStringLiteral("Não é permitido utilizar nenhum dos caracteres abaixo na descrição da grade:\r")));
    EXPECT_EQ(t[6], QStringLiteral("Código não cadastrado!"));
    EXPECT_THAT(integracoes(), ElementsAre(QStringLiteral("GRADE 0012 A"), QStringLiteral("GRADE 0012 I")));
}

TEST_F(CadGrade, GradeComMovimentoOuProdutoNaoEExcluida)
{
    ValoresSistema().UsaIntegracao = true;
    grade("0001", "P");
    grade("0002", "M");
    grade("0003", "G");
    banco.executar("INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, SEQUENCIA, TIPOAGENTE, "
                   "CODIGOAGENTE, TIPOMOV, DOCUMENTO) VALUES ('02', '000001', '0001', '2026-03-01', 1, 'C', '1', "
                   "'VE', '1')");
    banco.executar("INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000001', '0001')");
    banco.executar("INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000002', '0002')");
    abrir();
    for (const char* codigo : {"1", "2", "3"}) {
        tecla(Qt::Key_F4);
        dialogos.responder(true);
        digitar(tela->CodGrade, QLatin1String(codigo));
        tecla(Qt::Key_Escape);
    }
    EXPECT_THAT(dialogos.textos(TipoMensagem::Alerta),
                ElementsAre(QStringLiteral("Atenção!\rExiste movimentação para esta grade.\rA mesma não poderá ser "
                                           "excluída."),
                            QStringLiteral("Atenção!\rExiste produtos relacionados com esta grade.\rA mesma não "
                                           "poderá ser excluída.")));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM GRADE"), 2);
    EXPECT_THAT(integracoes(), ElementsAre(QStringLiteral("GRADE 0003 E")));
}

TEST_F(CadGrade, PesquisaPeloCodigoENavegacao)
{
    grade("0001", "P");
    grade("0005", "M");
    grade("0009", "G");
    abrir();
    tecla(Qt::Key_F8);
    QTest::keyClicks(tela->GridPesq, QStringLiteral("0004"));
    QTest::keyClick(tela->GridPesq, Qt::Key_Return);
    EXPECT_EQ(tela->CodGrade->text(), QStringLiteral("0005"));
    EXPECT_EQ(tela->Opcao, QStringLiteral("P"));
    EXPECT_EQ(tela->focusWidget(), tela->BtProximo);
    clicar(tela->BtProximo);
    clicar(tela->BtProximo);
    EXPECT_EQ(tela->CodGrade->text(), QStringLiteral("0001"));
    tecla(Qt::Key_Escape);
    EXPECT_EQ(tela->Opcao, QString());
}

TEST_F(CadGrade, EstacaoClienteDaIntegracaoSoConsulta)
{
    grade("0001", "P");
    servidorDaIntegracao(QStringLiteral("CLIENTE"));
    abrir();
    for (QPushButton* b : {tela->BtIncluir, tela->BtAlterar, tela->BtExcluir})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    tecla(Qt::Key_F5);
    digitar(tela->CodGrade, QStringLiteral("1"));
    EXPECT_TRUE(tela->Navegando());
    EXPECT_FALSE(tela->BtAlterar->isEnabled());
    EXPECT_FALSE(tela->BtExcluir->isEnabled());
}

TEST_F(CadGrade, Lista)
{
    banco.executar("INSERT INTO GRADE (CODGRADE, DESCRICAO, DESCGRADECOMPLETA, CODGRUPO, CODSUBGRUPO) VALUES "
                   "('0002', 'M', 'MEDIO TAMANHO COM DESCRICAO QUE PASSA DE QUARENTA', '001', '002')");
    grade("0001", "P");
    abrir();
    EXPECT_EQ(imprimirLista(), esperado("lista_grades.txt"));
}

TEST_F(CadGrade, GrupoESubgrupoAbremSeusCadastrosEGrupoEmBrancoPesquisa)
{
    banco.executar("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('007', 'BOLSAS')");
    QStringList abertos;
    Registro<AbridorTelaMenu>::registrar([&abertos](const QString& Item) { abertos << Item; });
    QStringList titulos;
    Registro<dialogoModal::Executor>::registrar([&titulos](QDialog& d) {
        auto& busca = static_cast<TFFiltroGr&>(d);
        titulos << busca.windowTitle();
        // every group (nothing typed), by description: BOLSAS first, then CALCADOS
        QTest::mouseClick(busca.BtConsulta, Qt::LeftButton);
        EXPECT_EQ(busca.GridGrupos->TextoCelula(0, 1), QStringLiteral("BOLSAS"));
        busca.Resultado()->SetRecNo(2);
        QTest::keyClick(busca.GridGrupos, Qt::Key_Return);
        return d.result();
    });
    abrir();
    tecla(Qt::Key_F2);
    tela->CodGrupo->setFocus();
    EXPECT_EQ(tela->Status(), QStringLiteral("Clique no botão ao lado ou aperte F2 para incluir um Grupo."));
    tecla(Qt::Key_F2);
    EXPECT_EQ(tela->Opcao, QStringLiteral("I"));  // still including: F2 went to the group register
    clicar(tela->BtIncluiGrupo);
    // no code typed: Enter picks the group from the search
    tela->CodGrupo->setFocus();
    QTest::keyClick(tela->CodGrupo, Qt::Key_Return);
    EXPECT_EQ(tela->CodGrupo->text(), QStringLiteral("001"));
    EXPECT_EQ(tela->DescGrupo->text(), QStringLiteral("CALCADOS"));
    ASSERT_TRUE(tela->CodSubGrupo->isEnabled());
    tela->CodSubGrupo->setFocus();
    EXPECT_EQ(tela->Status(), QStringLiteral("Clique no botão ao lado ou aperte F2 para incluir um Sub-grupo."));
    tecla(Qt::Key_F2);
    clicar(tela->BtIncluiSubGrupo);
    EXPECT_THAT(abertos, ElementsAre(QStringLiteral("CadGrup"), QStringLiteral("CadGrup"), QStringLiteral("CadSbGr"),
                                     QStringLiteral("CadSbGr")));
    EXPECT_THAT(titulos, ElementsAre(QStringLiteral("Localiza Grupo")));
    Registro<AbridorTelaMenu>::registrar({});
}

}  // namespace

}  // namespace teste_model_produto_grades_screens_cad_grade_test
