#include "core/interface/pesquisa/client_data_set.h"
#include "core/screens/dialogo_modal.h"
#include "core/interface/pesquisa/screens/grade_pesquisa.h"
#include "core/sessao/valores_login.h"
#include "shell/pesquisa/pesquisa_cliente.h"
#include "shell/dialogos/screens/digita_data.h"
#include "shell/pesquisa/screens/dlg_lista_gru_prod.h"
#include "shell/pesquisa/screens/dlg_pesq.h"
#include "shell/pesquisa/screens/pesq_cliente.h"
#include "shell/pesquisa/screens/pesq_projeto.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/tela_ativa.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>

namespace teste_shell_pesquisa_screens_dialogos_selecao_test {

using ::testing::ElementsAre;

namespace {

class DialogosSelecao : public TesteComBanco {
protected:
    void SetUp() override
    {
        cn = banco.novaConexao();
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(cn.get());
    }
    void TearDown() override
    {
        Registro<dialogoModal::Executor>::registrar({});
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(nullptr);
        ValoresLogin() = TValoresLogin{};
    }
    DialogosRoteirizados dialogos;
    std::unique_ptr<TSQLConnection> cn;
    TPeriodoDigitado periodo;  // the period dialog's answer
};

TEST_F(DialogosSelecao, PeriodoVazioVaiDe1950A2099)
{
    periodo.DataIni = QStringLiteral("x");
    QPointer<TFDigitaData> f = new TFDigitaData(periodo);
    EXPECT_TRUE(periodo.DataIni.isEmpty()) << "emptied when created";
    mostrarAtiva(*f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Digite um período"));
    QTest::mouseClick(f->BtOk, Qt::LeftButton);
    EXPECT_TRUE(telaFechada(f));
    EXPECT_EQ(periodo.DataIni, QStringLiteral("01/01/1950"));
    EXPECT_EQ(periodo.DataFim, QStringLiteral("31/12/2099"));
}

TEST_F(DialogosSelecao, PeriodoInvertidoRecusadoECancelarEsvazia)
{
    QPointer<TFDigitaData> f = new TFDigitaData(periodo);
    mostrarAtiva(*f);
    f->edtDataIni->setText(QStringLiteral("10/05/2024"));
    f->edtDataFim->setText(QStringLiteral("01/05/2024"));
    f->edtDataFim->setFocus();
    QTest::keyClick(f->edtDataFim, Qt::Key_Return);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("A Data Final não pode ser menor que a Data Inicial!")));
    EXPECT_EQ(f->focusWidget(), f->edtDataFim);
    f->edtDataFim->setText(QStringLiteral("20/05/2024"));
    QTest::mouseClick(f->BtOk, Qt::LeftButton);
    EXPECT_EQ(periodo.DataIni, QStringLiteral("10/05/2024"));
    EXPECT_EQ(periodo.DataFim, QStringLiteral("20/05/2024"));

    f = new TFDigitaData(periodo);
    mostrarAtiva(*f);
    f->edtDataIni->setText(QStringLiteral("10/05/2024"));
    QTest::mouseClick(f->BtCancelar, Qt::LeftButton);
    EXPECT_TRUE(telaFechada(f));
    EXPECT_TRUE(periodo.DataIni.isEmpty());
    EXPECT_TRUE(periodo.DataFim.isEmpty());
}

TEST_F(DialogosSelecao, PeriodoEscEsvaziaAsDatasEDepoisFecha)
{
    QPointer<TFDigitaData> f = new TFDigitaData(periodo);
    mostrarAtiva(*f);
    f->edtDataIni->setFocus();
    QTest::keyClicks(f->edtDataIni, QStringLiteral("0105"));
    QTest::keyClick(f->edtDataIni, Qt::Key_Escape);
    ASSERT_FALSE(telaFechada(f));
    EXPECT_EQ(f->edtDataIni->text(), QStringLiteral("//"));
    QTest::keyClick(f->edtDataIni, Qt::Key_Escape);
    EXPECT_TRUE(telaFechada(f));
    EXPECT_TRUE(periodo.DataIni.isEmpty());
}

TEST_F(DialogosSelecao, GruposNaOrdemEscolhidaPreselecionadosMantidosECancelarDevolveALista)
{
    for (const char* g : {"001", "005", "012"})
        banco.executar(QStringLiteral("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('%1', 'G%1')").arg(QLatin1String(g)));
    QString resultado;
    Registro<dialogoModal::Executor>::registrar([](QDialog& d) {
        auto& f = static_cast<TFDlgListaGruProd&>(d);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Seleção de Grupos de Produto"));
        EXPECT_TRUE(f.Escolhido(QStringLiteral("005")));
        f.DbGridGrupos->setFocus();
        f.Grupos()->SetRecNo(3);
        QTest::keyClick(f.DbGridGrupos, Qt::Key_Space);  // 012 chosen
        f.Grupos()->SetRecNo(2);
        QTest::keyClick(f.DbGridGrupos, Qt::Key_Space);  // 005 taken back
        f.Grupos()->SetRecNo(1);
        QTest::keyClick(f.DbGridGrupos, Qt::Key_Space);  // 001 chosen
        EXPECT_EQ(f.DbGridGrupos->CorFundo(0), QApplication::palette().color(QPalette::ToolTipBase));
        EXPECT_FALSE(f.DbGridGrupos->CorFundo(1).isValid());
        QTest::keyClick(f.DbGridGrupos, Qt::Key_Return);
        return d.result();
    });
    SelecionaGruposProduto(QStringLiteral("999/005"), resultado);
    EXPECT_EQ(resultado, QStringLiteral("999/012/001")) << "a code no longer registered stays";

    Registro<dialogoModal::Executor>::registrar([](QDialog& d) {
        auto& f = static_cast<TFDlgListaGruProd&>(d);
        f.AlternaGrupo();
        QTest::keyClick(f.DbGridGrupos, Qt::Key_Escape);
        return d.result();
    });
    SelecionaGruposProduto(QStringLiteral("/005/"), resultado);
    EXPECT_EQ(resultado, QStringLiteral("/005/"));
}

TEST_F(DialogosSelecao, PesquisaGenericaPosicionaNoAtualEDevolveOCampo)
{
    banco.executar("INSERT INTO CADFABR (CODFABRIC, DESCRICAO, CGCCPF) VALUES ('00001', 'ACME  ', '1')");
    banco.executar("INSERT INTO CADFABR (CODFABRIC, DESCRICAO, CGCCPF) VALUES ('00002', 'BETA  ', '1')");
    banco.executar("INSERT INTO CADFABR (CODFABRIC, DESCRICAO, CGCCPF) VALUES ('00003', 'GAMA', '2')");
    const QString sql = QStringLiteral("select CODFABRIC, DESCRICAO from CADFABR where CGCCPF = :PCodComp order by CODFABRIC");
    struct Caso {
        const char* atual;
        bool ok;
        QString esperado;
    };
    const Caso casos[] = {
        {"BETA  ", true, QStringLiteral("BETA")},
        {"ZETA", true, QStringLiteral("ACME")},  // no such row: the first stays current
        {"BETA  ", false, QString()},
    };
    for (const auto& c : casos) {
        Registro<dialogoModal::Executor>::registrar([&c](QDialog& d) {
            auto& f = static_cast<TFDlgPesq&>(d);
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Fabricantes"));
            EXPECT_EQ(f.focusWidget(), f.DbGridPesq);
            EXPECT_EQ(f.Dados()->RecordCount(), 2);
            QTest::keyClick(f.DbGridPesq, c.ok ? Qt::Key_Return : Qt::Key_Escape);
            return d.result();
        });
        QString resultado;
        (new TFDlgPesq)->Pesquisa(cn.get(), QStringLiteral("Fabricantes"), resultado, QStringLiteral("1"),
                                  QLatin1String(c.atual), QStringLiteral("DESCRICAO"), sql);
        EXPECT_EQ(resultado, c.esperado) << c.atual;
    }
}

class PesqProjeto : public DialogosSelecao {
protected:
    void SetUp() override
    {
        DialogosSelecao::SetUp();
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000123', 'CONSTRUTORA ALFA')");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000200', 'BETA OBRAS')");
        banco.executar("INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO, TIPOVENDEDOR) VALUES ('0001', 'ZECA', 'S', 'V')");
        banco.executar("INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO, TIPOVENDEDOR) VALUES ('0002', 'ANA', 'S', 'R')");
        banco.executar("INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO, TIPOVENDEDOR) VALUES ('0003', 'INATIVO', 'N', 'V')");
        const char* projetos[] = {
            "'01', 1, 'TORRE A', '00000123', '0001', '2024-01-10', '2024-06-30'",
            "'01', 2, 'Torre B', '00000123', '0002', '2024-02-01', '2024-12-31'",
            "'01', 3, 'SEM DATA', '00000123', '0001', NULL, '2024-12-31'",
            "'01', 4, 'PONTE', '00000200', '0001', '2023-01-01', '2023-12-31'",
            "'02', 5, 'TORRE A', '00000123', '0001', '2024-01-10', '2024-06-30'",
        };
        for (const char* p : projetos)
            banco.executar(QStringLiteral("INSERT INTO PROJETOC (CODEMPRESA, CODPROJ, NOME, CODCLIENTE, CODVENDEDOR, DATAINICIO, "
                                          "DATAFIM) VALUES (%1)")
                               .arg(QLatin1String(p)));
        ValoresLogin().FilialLogada = QStringLiteral("01");
    }
    TFPesqProjeto* abrir()
    {
        form = new TFPesqProjeto;
        mostrarAtiva(*form);
        return form;
    }
    QStringList numeros()
    {
        QStringList r;
        TClientDataSet* ds = form->Projetos();
        for (int i = 0; ds->Active() && i < ds->RecordCount(); ++i)
            r << ds->ValorNaLinha(i, ds->FieldByName(QStringLiteral("CODPROJ")).Index()).toString();
        return r;
    }
    void TearDown() override
    {
        if (form)
            delete form.data();
        DialogosSelecao::TearDown();
    }
    ConexaoDosParametros conexaoDosParametros;
    QPointer<TFPesqProjeto> form;
};

TEST_F(PesqProjeto, FiltrosDoRamoComNomeInteiroEPeriodoSempreAplicado)
{
    abrir();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Pesquisa de Projetos"));
    EXPECT_EQ(form->cbVendedor->count(), 2) << "active sellers and representatives only";
    EXPECT_EQ(form->cbVendedor->itemText(0), QStringLiteral("ANA"));
    EXPECT_FALSE(form->BtOk->isEnabled());
    QTest::mouseClick(form->BtFiltrar, Qt::LeftButton);
    EXPECT_THAT(numeros(), ElementsAre(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4")))
        << "the logged branch's, a project without start date never";
    EXPECT_EQ(form->edtDataIni->text(), QStringLiteral("01/01/1950"));
    EXPECT_EQ(form->edtDataFim->text(), QStringLiteral("01/01/2999"));
    EXPECT_TRUE(form->BtOk->isEnabled());

    form->edtNome->setText(QStringLiteral("torre"));
    QTest::mouseClick(form->BtFiltrar, Qt::LeftButton);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Nenhum projeto encontrado.")));
    EXPECT_TRUE(form->edtDataIni->text().remove(QLatin1Char('/')).isEmpty()) << "every edit emptied";
    EXPECT_EQ(form->focusWidget(), form->edtNome);

    form->edtNome->setText(QStringLiteral("torre b"));
    form->edtCodVendedor->setText(QStringLiteral("2"));
    form->edtDataIni->setText(QStringLiteral("01/01/2024"));
    QTest::mouseClick(form->BtFiltrar, Qt::LeftButton);
    EXPECT_THAT(numeros(), ElementsAre(QStringLiteral("2")));
    EXPECT_EQ(form->edtCodVendedor->text(), QStringLiteral("0002"));
    EXPECT_EQ(form->cbVendedor->currentText(), QStringLiteral("ANA"));
}

TEST_F(PesqProjeto, ClientePorCodigoCurtoOuPelaPesquisaDeClientes)
{
    abrir();
    form->edtCodCliente->setFocus();
    form->edtCodCliente->setText(QStringLiteral("123"));
    QTest::keyClick(form->edtCodCliente, Qt::Key_Return);
    EXPECT_EQ(form->edtCodCliente->text(), QStringLiteral("00000123"));
    EXPECT_EQ(form->edtNomeCliente->text(), QStringLiteral("CONSTRUTORA ALFA"));

    form->edtCodCliente->setFocus();
    form->edtCodCliente->setText(QStringLiteral("999"));
    QTest::keyClick(form->edtCodCliente, Qt::Key_Return);
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens().first(), DialogosRoteirizados::Mensagem(TipoMensagem::Alerta,
                                                                           QStringLiteral("Cliente não cadastrado."),
                                                                           QStringLiteral("Aviso")));
    EXPECT_EQ(form->focusWidget(), form->edtCodCliente);

    Registro<dialogoModal::Executor>::registrar([](QDialog& d) {
        auto& p = static_cast<TFPesqCliente&>(d);
        p.edtPesquisa->setText(QStringLiteral("BETA"));
        p.Pesquisa();
        QTest::keyClick(p.DbGridPesquisa, Qt::Key_Return);
        return QDialog::Accepted;
    });
    form->edtCodCliente->clear();
    EXPECT_TRUE(form->edtNomeCliente->text().isEmpty());
    QTest::keyClick(form->edtCodCliente, Qt::Key_Return);
    EXPECT_EQ(form->edtCodCliente->text(), QStringLiteral("00000200"));
    EXPECT_EQ(form->edtNomeCliente->text(), QStringLiteral("BETA OBRAS"));
    EXPECT_TRUE(ResultadoPesqCliente().CodClientePesq.isEmpty()) << "the search's answer is used once";
    QTest::mouseClick(form->BtFiltrar, Qt::LeftButton);
    EXPECT_THAT(numeros(), ElementsAre(QStringLiteral("4")));
}

TEST_F(PesqProjeto, ExecutaDevolveONumeroSoComOk)
{
    Registro<dialogoModal::Executor>::registrar([](QDialog& d) {
        auto& p = static_cast<TFPesqProjeto&>(d);
        QTest::mouseClick(p.BtFiltrar, Qt::LeftButton);
        p.Projetos()->SetRecNo(2);
        QTest::mouseClick(p.BtOk, Qt::LeftButton);
        return d.result();
    });
    form = new TFPesqProjeto;
    EXPECT_EQ(form->Executa(), 2);
    delete form.data();

    Registro<dialogoModal::Executor>::registrar([](QDialog& d) {
        auto& p = static_cast<TFPesqProjeto&>(d);
        QTest::mouseClick(p.BtFiltrar, Qt::LeftButton);
        QTest::keyClick(p.DbGridProjetos, Qt::Key_Escape);
        return d.result();
    });
    form = new TFPesqProjeto;
    EXPECT_EQ(form->Executa(), 0);
}

}  // namespace

}  // namespace teste_shell_pesquisa_screens_dialogos_selecao_test
