/*
 * Drives a register screen against a test database, from browsing and searching to inserting,
 * altering and deleting product groups. A small screen derived from the base form supplies what is
 * specific to the table: whether a key exists, how its row is shown and how it is saved. These
 * share a data set made of the ordered keys and a current position, which the lookup moves and the
 * display reads. The fixture seeds two groups and sets the access level before a screen is opened;
 * the tests then press keys or call button handlers and check fields, messages and rows.
 */
#include "core/screens/frm_cadastro_basico.h"

#include "core/conexao/conexao.h"
#include "core/db/field.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/tela_ativa.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_core_screens_frm_cadastro_basico_test {

using ::testing::ElementsAre;

namespace {

TSQLConnection* conexao()
{
    return TConexao::getInstancia()->GetConexao();
}

// The product groups (GRUPROD) in code order, as a register's data set.
class ConjuntoGrupos : public IConjuntoCadastro {
public:
    // Reads the keys again and stands on the first, or on -1 when there are none. The keys are
    // trimmed because Localizar compares them exactly with what was typed, and padding would
    // prevent a match.
    void Abrir()
    {
        codigos_.clear();
        TSQLQuery q(conexao());
        q.SQL() << QStringLiteral("select CODGRUPO from GRUPROD order by CODGRUPO");
        q.Open();
        for (; !q.Eof(); q.Next())
            codigos_ << q.FieldByName(QStringLiteral("CODGRUPO")).AsString().trimmed();
        atual_ = codigos_.isEmpty() ? -1 : 0;
    }
    // Reads the table again first, so rows saved or deleted since the last reading are taken into
    // account. With keys 10 and 20, "20" gives position 1; "99" gives -1, after which Atual is
    // empty.
    bool Localizar(const QString& Codigo)
    {
        Abrir();
        atual_ = static_cast<int>(codigos_.indexOf(Codigo));
        return atual_ >= 0;
    }
    QString Atual() const { return atual_ >= 0 ? codigos_.at(atual_) : QString(); }

    bool BancoBDE() const override { return false; }
    // At the last row this returns false and stays there; going round to the first row is left to
    // the form.
    bool Proximo() override
    {
        if (atual_ + 1 >= codigos_.size())
            return false;
        ++atual_;
        return true;
    }
    bool Anterior() override
    {
        // Covers both the first row and the state without a current row, -1.
        if (atual_ <= 0)
            return false;
        --atual_;
        return true;
    }
    void Primeiro() override { atual_ = 0; }
    void Ultimo() override { atual_ = static_cast<int>(codigos_.size()) - 1; }
    // Removes the row from the table only; the list of keys still holds it until the next Abrir or
    // Localizar.
    void ExcluirAtual() override
    {
        TSQLQuery q(conexao());
        q.SQL() << QStringLiteral("delete from GRUPROD where CODGRUPO = :PCOD");
        q.ParamByName(QStringLiteral("PCOD")).SetAsString(Atual());
        q.ExecSQL();
    }
    // Has nothing to do, as the statements here go straight to the table and no change is held
    // back.
    void AplicarAtualizacoes() override {}

private:
    QStringList codigos_;
    // Index into codigos_, or -1 when there is no current row.
    int atual_ = -1;
};

// A small register over GRUPROD: key, description, a memo, a list box and
// a combo.
class TFrmGrupoTeste : public TFrmCadastroBasico {
public:
    TFrmGrupoTeste()
    {
        // The fixture files the access level under this name in capitals, so the two have to
        // change together.
        setObjectName(QStringLiteral("FGrupoTeste"));
        setWindowTitle(QStringLiteral("Grupos"));
        auto* form = new QFormLayout(AreaCampos);
        // The order of creation sets the tab order that the Enter and Up tests walk: Codigo,
        // Descricao, Obs, Lista, Tipo, Fixo.
        Codigo = new QLineEdit(AreaCampos);
        Codigo->setObjectName(QStringLiteral("Codigo"));
        Descricao = new QLineEdit(AreaCampos);
        Descricao->setObjectName(QStringLiteral("Descricao"));
        Obs = new QPlainTextEdit(AreaCampos);
        Lista = new QListWidget(AreaCampos);
        Tipo = new QComboBox(AreaCampos);
        Tipo->addItems({QStringLiteral("A"), QStringLiteral("B")});
        Fixo = new QLineEdit(AreaCampos);
        // The tag keeps this edit's text when the form is cleared for the next record.
        Fixo->setProperty("Tag", 99);
        for (QWidget* w : {static_cast<QWidget*>(Codigo), static_cast<QWidget*>(Descricao),
                           static_cast<QWidget*>(Obs), static_cast<QWidget*>(Lista), static_cast<QWidget*>(Tipo),
                           static_cast<QWidget*>(Fixo)})
            form->addRow(w);
        // Comes after the controls are made, because it is handed the key edit itself.
        DefineCadastro(&conjunto, Codigo, true, QStringLiteral("Grupo"));
    }

    // More than a question: it also moves the data set to the typed key, and PMostraDados shows
    // the row found there.
    bool RegistroExiste() override { return conjunto.Localizar(Codigo->text().trimmed()); }
    void PMostraDados() override
    {
        TSQLQuery q(conexao());
        q.SQL() << QStringLiteral("select DESCRICAO from GRUPROD where CODGRUPO = :PCOD");
        q.ParamByName(QStringLiteral("PCOD")).SetAsString(conjunto.Atual());
        q.Open();
        Codigo->setText(conjunto.Atual());
        // A key that has left the table since the list was read shows an empty description.
        Descricao->setText(q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("DESCRICAO")).AsString().trimmed());
    }
    void PGravaDados() override
    {
        TFrmCadastroBasico::PGravaDados();
        TSQLQuery q(conexao());
        // One statement serves both insertion and alteration: a row with the same CODGRUPO is
        // updated, otherwise a new one is added.
        q.SQL() << QStringLiteral("update or insert into GRUPROD (CODGRUPO, DESCRICAO) values (:PCOD, :PDESC) "
                                  "matching (CODGRUPO)");
        q.ParamByName(QStringLiteral("PCOD")).SetAsString(Codigo->text().trimmed());
        q.ParamByName(QStringLiteral("PDESC")).SetAsString(Descricao->text());
        q.ExecSQL();
        // Thrown after the statement has run, so the row is already changed and only a rollback
        // can bring it back.
        if (falharGravacao)
            throw Exception(QStringLiteral("Falha de gravação"));
    }

    ConjuntoGrupos conjunto;
    QLineEdit* Codigo;
    QLineEdit* Descricao;
    QPlainTextEdit* Obs;
    QListWidget* Lista;
    QComboBox* Tipo;
    QLineEdit* Fixo;
    bool falharGravacao = false;
};

class FrmCadastroBasico : public TesteComBanco {
protected:
    void SetUp() override
    {
        banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"),
                               QStringLiteral("[Instalacao]\nTempoEsperaBloqueio=1\n"));
        // Key order matters to the tests: 10 is the first row and 20 the last.
        banco.executar(QStringLiteral("insert into GRUPROD (CODGRUPO, DESCRICAO) values ('10', 'FERRAGENS')"));
        banco.executar(QStringLiteral("insert into GRUPROD (CODGRUPO, DESCRICAO) values ('20', 'TINTAS')"));
        ValoresLogin().UsuarioLogado = QStringLiteral("JOAO");
        // Level 3 enables all the operations, so a test meets access limits only if it sets a
        // lower level itself.
        definirNivel(QStringLiteral("3"));
    }
    void TearDown() override
    {
        // Null when the screen has already closed and freed itself, and then nothing is deleted.
        // The tables cleared next are shared by the whole program and would carry over into the
        // next test.
        delete tela.data();
        TabelaAcessos().Limpar();
        ValoresLogin() = TValoresLogin();
    }
    void definirNivel(const QString& Nivel)
    {
        // Cleared first, so that the screen has a single entry and no earlier level remains. Tests
        // call this before abrir.
        TabelaAcessos().Limpar();
        TabelaAcessos().Adicionar(QStringLiteral("FGRUPOTESTE"), Nivel);
    }
    TFrmGrupoTeste* abrir()
    {
        // The previous screen is not deleted here, so a test that opens several has to delete each
        // one itself.
        tela = new TFrmGrupoTeste;
        mostrarAtiva(*tela);
        return tela;
    }
    void tecla(Qt::Key Tecla)
    {
        // Goes to the focused child as a real key press would, or to the screen itself when no
        // child has the focus, as may happen while the fields are disabled.
        QWidget* alvo = tela->focusWidget() ? tela->focusWidget() : tela.data();
        QTest::keyClick(alvo, Tecla);
    }
    void digitarCodigo(const QString& Texto)
    {
        // Replaces the whole text, but Enter goes to whatever has the focus, so the key edit must
        // have it for the code to be taken.
        tela->Codigo->setText(Texto);
        tecla(Qt::Key_Return);
    }
    // Asks the database and not the screen; the value is null when the row does not exist.
    QVariant descricaoNoBanco(const char* Codigo)
    {
        return banco.valor(QStringLiteral("select DESCRICAO from GRUPROD where CODGRUPO = '%1'").arg(QLatin1String(Codigo)));
    }

    // Becomes null when the screen deletes itself, which is how the Esc test sees that it was
    // freed.
    QPointer<TFrmGrupoTeste> tela;
    DialogosRoteirizados dialogos;
};

TEST_F(FrmCadastroBasico, BotoesSeguemONivelDeAcessoDaTela)
{
    struct Caso {
        const char* nivel;
        bool incluir, alterar, excluir, consultar, listar;
    };
    const Caso casos[] = {
        {"3", true, true, true, true, true},
        {"2", true, true, false, true, true},
        {"1", false, false, false, true, false},
        {"0", false, false, false, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nivel);
        definirNivel(QString::fromLatin1(c.nivel));
        abrir();
        EXPECT_EQ(tela->BtIncluir->isEnabled(), c.incluir);
        EXPECT_EQ(tela->BtAlterar->isEnabled(), c.alterar);
        EXPECT_EQ(tela->BtExcluir->isEnabled(), c.excluir);
        EXPECT_EQ(tela->BtConsulta->isEnabled(), c.consultar);
        EXPECT_EQ(tela->BtPesquisa->isEnabled(), c.consultar);
        EXPECT_EQ(tela->BtLista->isEnabled(), c.listar);
        // With no operation started, OK and the fields are disabled at each level, 3 included.
        EXPECT_FALSE(tela->BtOk->isEnabled());
        EXPECT_FALSE(tela->Descricao->isEnabled());
        delete tela.data();
    }
}

TEST_F(FrmCadastroBasico, EnterAvancaMenosEmMemoEAcimaVoltaMenosEmLista)
{
    abrir();
    tela->BtIncluirClick();  // manual key: only the key is enabled
    ASSERT_EQ(tela->focusWidget(), tela->Codigo);
    digitarCodigo(QStringLiteral("30"));  // a new key opens the fields
    EXPECT_FALSE(tela->Codigo->isEnabled());
    EXPECT_EQ(tela->focusWidget(), tela->Descricao);

    tecla(Qt::Key_Return);
    EXPECT_EQ(tela->focusWidget(), tela->Obs);
    tecla(Qt::Key_Return);  // the memo keeps Enter
    EXPECT_EQ(tela->focusWidget(), tela->Obs);
    tecla(Qt::Key_Up);  // the memo keeps Up too
    EXPECT_EQ(tela->focusWidget(), tela->Obs);

    tela->Lista->addItems({QStringLiteral("x"), QStringLiteral("y")});
    tela->Lista->setFocus();
    tecla(Qt::Key_Up);  // a list box keeps Up
    EXPECT_EQ(tela->focusWidget(), tela->Lista);
    // Tipo was created right after Lista, so going back from it lands on the list.
    tela->Tipo->setFocus();
    tecla(Qt::Key_Up);  // an edit-like control goes back
    EXPECT_EQ(tela->focusWidget(), tela->Lista);
    EXPECT_EQ(tela->UltimaTecla, 0);  // cleared on release
}

TEST_F(FrmCadastroBasico, EscCancelaAOperacaoEFechaQuandoOcioso)
{
    abrir();
    tela->BtIncluirClick();
    EXPECT_EQ(tela->Status(), QStringLiteral("Inclusão"));
    // The first Esc only ends the insertion and leaves the screen open; the second, with nothing
    // under way, closes it.
    tecla(Qt::Key_Escape);
    ASSERT_TRUE(tela);
    EXPECT_TRUE(tela->isVisible());
    EXPECT_TRUE(tela->Opcao.isEmpty());
    EXPECT_EQ(tela->Status(), QString());

    tecla(Qt::Key_Escape);
    // The deletion is only queued on closing, and no event loop runs here to carry it out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(tela);  // closed and freed
}

TEST_F(FrmCadastroBasico, CodigoEmBrancoInexistenteEConsulta)
{
    abrir();
    tecla(Qt::Key_F5);
    EXPECT_EQ(tela->Opcao, QStringLiteral("C"));
    EXPECT_EQ(tela->focusWidget(), tela->Codigo);

    // Both refusals empty the key and leave the focus on it, so the next code can be typed at
    // once.
    digitarCodigo(QString());
    digitarCodigo(QStringLiteral("99"));
    EXPECT_THAT(dialogos.textos(TipoMensagem::Informacao),
                ElementsAre(QStringLiteral("O código do grupo não pode ficar em branco!"),
                            QStringLiteral("Grupo não cadastrado!")));
    EXPECT_EQ(tela->focusWidget(), tela->Codigo);
    EXPECT_TRUE(tela->Codigo->text().isEmpty());

    digitarCodigo(QStringLiteral("20"));
    EXPECT_EQ(tela->Descricao->text(), QStringLiteral("TINTAS"));
    // Consulting shows the row without opening it for editing, yet offers alteration and deletion
    // for it.
    EXPECT_FALSE(tela->Descricao->isEnabled());
    EXPECT_TRUE(tela->RegistroSelecionado);
    EXPECT_TRUE(tela->BtAlterar->isEnabled());
    EXPECT_TRUE(tela->BtExcluir->isEnabled());
}

TEST_F(FrmCadastroBasico, GeneroDaEntidade)
{
    abrir();
    // The part after the semicolon gives the article: "a" turns "do" into "da" in the message.
    // Without it the entity is masculine, and the second case also shows that the earlier "a" does
    // not linger.
    const std::pair<const char*, const char*> casos[] = {
        {"Família;a", "A código da família não pode ficar em branco!"},
        {"Grupo", "O código do grupo não pode ficar em branco!"},
    };
    for (const auto& [entidade, mensagem] : casos) {
        tela->DefineCadastro(&tela->conjunto, tela->Codigo, true, QString::fromUtf8(entidade));
        tela->BtConsultaClick();
        // Drops earlier messages, so that the check sees only the one from the blank code.
        dialogos.limpar();
        digitarCodigo(QString());
        EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(mensagem)));
    }
    EXPECT_EQ(tela->Entidade, QStringLiteral("Grupo"));
    EXPECT_EQ(tela->Genero, QStringLiteral("o"));
}

TEST_F(FrmCadastroBasico, InclusaoGravaComF9ERepeteAOperacao)
{
    abrir();
    tecla(Qt::Key_F2);
    digitarCodigo(QStringLiteral("10"));  // existing key refused on inclusion
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Grupo já cadastrado!")));
    // The refusal did not end the insertion, so another key can be entered straight away.
    digitarCodigo(QStringLiteral("30"));
    tela->Descricao->setText(QStringLiteral("ELETRICOS"));
    tela->Fixo->setText(QStringLiteral("fica"));
    tecla(Qt::Key_F9);
    EXPECT_EQ(descricaoNoBanco("30").toString().trimmed(), QStringLiteral("ELETRICOS"));
    // ready for the next inclusion; a control tagged 99 is never cleared
    EXPECT_EQ(tela->Opcao, QStringLiteral("I"));
    EXPECT_TRUE(tela->Codigo->isEnabled());
    EXPECT_TRUE(tela->Codigo->text().isEmpty());
    EXPECT_EQ(tela->Fixo->text(), QStringLiteral("fica"));
}

TEST_F(FrmCadastroBasico, FalhaNaGravacaoDesfazATransacaoEMostraOErro)
{
    abrir();
    tela->falharGravacao = true;
    tela->BtAlterarClick();
    digitarCodigo(QStringLiteral("10"));
    EXPECT_TRUE(tela->BtOk->isEnabled());
    tela->Descricao->setText(QStringLiteral("OUTRA"));
    QTest::mouseClick(tela->BtOk, Qt::LeftButton);
    EXPECT_THAT(dialogos.textos(TipoMensagem::Erro), ElementsAre(QStringLiteral("Falha de gravação")));
    // The update had already run when the exception came, so finding the old description shows
    // that the transaction was undone.
    EXPECT_EQ(descricaoNoBanco("10").toString().trimmed(), QStringLiteral("FERRAGENS"));
    // The alteration stays open after the error.
    EXPECT_EQ(tela->Opcao, QStringLiteral("A"));
}

TEST_F(FrmCadastroBasico, PesquisaSeguidaDeAlteracaoEExclusao)
{
    abrir();
    tecla(Qt::Key_F8);
    EXPECT_TRUE(tela->GridPesq->isVisible());
    EXPECT_FALSE(tela->BtOk->isEnabled());
    EXPECT_TRUE(tela->BtVoltar->isEnabled());
    // the register's search puts the data set on the picked row
    tela->conjunto.Localizar(QStringLiteral("20"));
    tela->SelecionaPesquisa();
    EXPECT_FALSE(tela->GridPesq->isVisible());
    EXPECT_EQ(tela->Descricao->text(), QStringLiteral("TINTAS"));

    tecla(Qt::Key_F3);  // alters the picked row without asking its key
    EXPECT_EQ(tela->Status(), QStringLiteral("Alteração"));
    EXPECT_TRUE(tela->Descricao->isEnabled());
    EXPECT_FALSE(tela->Codigo->isEnabled());
    EXPECT_EQ(tela->Descricao->text(), QStringLiteral("TINTAS"));
    tela->BtCancelarClick();

    tela->conjunto.Localizar(QStringLiteral("20"));
    tela->SelecionaPesquisa();
    // Proximo returns false on row 20, and the form then goes to the first row, 10.
    tela->BtProximoClick();  // past the last row: back to the first
    EXPECT_EQ(tela->Descricao->text(), QStringLiteral("FERRAGENS"));
    // Back on row 20, the one to be deleted.
    tela->BtProximoClick();
    // The answer has to be ready beforehand, because the question is asked while the key press is
    // still being handled.
    dialogos.responder(true);
    tecla(Qt::Key_F4);  // asks, deletes, then waits for the next key
    EXPECT_THAT(dialogos.textos(TipoMensagem::Pergunta), ElementsAre(QStringLiteral("Deseja excluir este registro?")));
    EXPECT_TRUE(descricaoNoBanco("20").isNull());
    EXPECT_EQ(tela->Opcao, QStringLiteral("E"));
    EXPECT_TRUE(tela->Codigo->isEnabled());
    EXPECT_EQ(tela->focusWidget(), tela->Codigo);
}

// The position is measured from below the tool bar, so its height is not added back: (700 - 40 -
// 30 - 300) / 2 = 165. In the second case (600 - 41 - 31 - 301) / 2 is 113.5, which becomes 113.
TEST(FrmChildBasico, CentralizaEntreBarraEPainel)
{
    // 1000x700 client, tool bar 1000x40, bottom panel 30, form 400x300:
    // centred in the 630 pixels between the bars.
    EXPECT_EQ(TFrmChildBasico::PosicaoCentralizada(1000, 700, 1000, 40, 30, 400, 300), QPoint(300, 165));
    // halves drop their fraction
    EXPECT_EQ(TFrmChildBasico::PosicaoCentralizada(801, 600, 801, 41, 31, 401, 301), QPoint(200, 113));
}

}  // namespace

}  // namespace teste_core_screens_frm_cadastro_basico_test
