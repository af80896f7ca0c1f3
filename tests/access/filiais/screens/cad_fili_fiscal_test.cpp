// The branch register's service-invoice settings, accountant, treasury
// account, referenced process and tax characteristic, driven through the
// screen's widgets against a fresh database.

#include "cad_fili_teste_base.h"

#include "access/sessao/sessao.h"
#include "core/interface/escolha_conta_contabil.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/radio_group.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "support/banco_dbmovanta.h"
#include "support/comandos_tela_teste.h"
#include "support/conexao_parametros.h"
#include "support/tela_ativa.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <functional>

namespace teste_access_filiais_screens_cad_fili_fiscal_test {

using ::testing::ElementsAre;
using ::testing::StartsWith;

namespace {

// The chart-of-accounts chooser as the clerk uses it: answers the account
// queued, or cancels.
class EscolhaContaFalsa : public IEscolhaContaContabil {
public:
    // The same object carries the request and the answer: the branch comes in and the two account
    // codes go out. A contaRedu of 0 leaves the analytic code empty as well, which stands for a
    // cancelled choice.
    void Escolhe(TEscolhaContaContabil& Escolha) override
    {
        filial = Escolha.CodEmpresa;
        Escolha.ContaRedu = contaRedu;
        Escolha.ContaAnal = contaRedu ? QStringLiteral("1.1.01") : QString();
    }
    int contaRedu = 0;
    // Holds the branch received in the latest call, so a test can check which branch the screen
    // asked for.
    QString filial;
};

class CadFiliFiscal : public CadFiliTesteBase {
protected:
    // Gives the base steps that do nothing, so what these tests find in the database was written
    // by the screen's own save and not by the dependent steps.
    IPassosCadastroFilial& passosDoTeste() override { return passos; }
    void SetUp() override
    {
        // The base comes first because it prepares the database and the session that the following
        // lines fill.
        CadFiliTesteBase::SetUp();
        ValoresLogin().MascaraContabil = QStringLiteral("#.##.###.");
        // Only SP and MG are registered. Several tests use RS or ZZ as a state that does not
        // exist, so adding either of them here would break those checks.
        for (const char* uf : {"SP", "MG"})
            banco.executar(QStringLiteral("INSERT INTO ESTADOS (ESTADO) VALUES ('%1')").arg(QLatin1String(uf)));
        // The three cities have different parts: 00001 belongs to SP, 00123 to MG without ISS
        // Digital, and 00300 to MG with it. The zero-filled codes also serve the test that types
        // 123 and expects 00123.
        banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) VALUES "
                                      "('00001', 'SAO PAULO', 'SP', '3550308')"));
        banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) VALUES "
                                      "('00123', 'ARAXA', 'MG', '3104007')"));
        banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) VALUES "
                                      "('00300', 'NOVA LIMA', 'MG', '3144805')"));
        banco.executar(QStringLiteral("INSERT INTO CNAE (CODIGOCNAE, DESCRICAO) VALUES ('0620150', 'SOFTWARE')"));
    }
    // The registrations are global and outlive a test, while several of the callbacks capture the
    // fixture or local variables. Leaving one in place would let the next test call into objects
    // that no longer exist.
    void desfazRegistros() override
    {
        Registro<TCadFili::CadastroProcesso>::registrar({});
        Registro<TCadFili::ConfiguracaoAlertaFiscal>::registrar({});
        Registro<TCadFili::UsoParceiroTributario>::registrar({});
        Registro<IEscolhaContaContabil>::registrar(nullptr);
        Registro<dialogoModal::Executor>::registrar({});
    }

    // The default code is 02 because that is what the first branch included on a fresh database
    // receives. Column and code are put straight into the SQL text, so pass only fixed names from
    // the tests.
    QVariant valor(const QString& Coluna, const QString& Codigo = QStringLiteral("02")) const
    {
        return banco.valor(QStringLiteral("SELECT %1 FROM FILIAIS WHERE CODEMPRESA = '%2'").arg(Coluna, Codigo));
    }
    QString coluna(const QString& Coluna, const QString& Codigo = QStringLiteral("02")) const
    {
        // The qualified name is essential: without it this function would call itself without end.
        // It exists to add the default branch code to the base's version.
        return CadFiliTesteBase::coluna(Coluna, Codigo);
    }
    int filiais(const QString& Codigo) const
    {
        return contar(QStringLiteral("SELECT COUNT(*) FROM FILIAIS WHERE CODEMPRESA = '%1'").arg(Codigo));
    }
    QStringList seriesGravadas(const QString& Codigo) const
    {
        // LIST joins the rows into one text and the ordered subquery fixes their order, so B and C
        // come back as "B,C".
        const QString lista =
            banco.valor(QStringLiteral("SELECT LIST(SERIE, ',') FROM (SELECT SERIE FROM FILIAISSERIESERVICO WHERE "
                                       "CODEMPRESA = '%1' ORDER BY SERIE)")
                            .arg(Codigo))
                .toString();
        // Splitting an empty text would give a list with one empty entry, so a branch without
        // series is returned as an empty list explicitly.
        return lista.isEmpty() ? QStringList() : lista.split(QLatin1Char(','));
    }
    // Tells a missing generator from one at zero: the first gives an invalid QVariant, the second
    // 0. The catalogue is consulted first because GEN_ID on an unknown name is an SQL error. The
    // step of 0 reads the value without advancing it.
    QVariant generator(const QString& Nome) const
    {
        if (contar(QStringLiteral("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = '%1'").arg(Nome)) == 0)
            return {};
        return banco.valor(QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(Nome));
    }
    // The branch's parameters of service invoices, with that environment.
    void nfse(const QString& Codigo, const QString& Ambiente)
    {
        // Matching on the branch code keeps a single row per branch, so a test may call this again
        // to change the environment without clearing the table.
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFSE (CODEMPRESA, TIPOAMBIENTE) VALUES ('%1', '%2') "
                                      "MATCHING (CODEMPRESA)")
                           .arg(Codigo, Ambiente));
    }
    // Branch 02, complete, with its NFS-e series "B".
    void inserirFilial02()
    {
        // Written directly to the table, so neither the screen's checks nor its generator creation
        // take part. A test that needs the NFS-e generator of this branch creates it itself.
        banco.executar(QStringLiteral("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, RAZAOSOCIAL, CGC, ESTADO, CODCIDADE, "
                                      "CEP, ENDERECO, REGIMETRIBUTARIO, SERIEFILIAISSERVICO, NUMERO, INSCEST, EMAIL, BAIRRO, CODCNAE) "
                                      "VALUES ('02', 'LOJA', 'LOJA LTDA', '11222333000181', 'SP', '00001', '01310100', "
                                      "'RUA', 'S', 'B', '10', '123456789', 'loja@empresa.com.br', 'CENTRO', '0620150')"));
        // The default series sits in the branch row and the permitted ones sit here. Both must
        // agree on "B", or the default would be refused as not configured once the branch issues
        // NFS-e.
        banco.executar(QStringLiteral("INSERT INTO FILIAISSERIESERVICO (CODEMPRESA, SERIE) VALUES ('02', 'B')"));
    }
    // A new branch with what every branch needs on "Dados Gerais".
    void incluirNaTela()
    {
        // The screen must be open and free of another operation. The code is assigned by the
        // screen, so callers that need it read CodEmpresa.
        tecla(Qt::Key_F2);
        preencherFilial(QStringLiteral("LOJA"), QStringLiteral("LOJA LTDA"));
        tela->CNAE->setText(QStringLiteral("0620150"));
    }
    void consultar(const QString& Codigo)
    {
        // Cancel comes first to leave whatever operation the test was in, since F5 has to start
        // from an idle screen.
        clicar(tela->BtCancelar);
        tecla(Qt::Key_F5);
        digitar(tela->CodEmpresa, Codigo);
    }
    // The series dialog: its caption, then the letters checked as given.
    void escolherSeries(const QStringList& Series)
    {
        // The executor takes the place of the modal loop and runs while the button's click is
        // being handled, so it has to be registered before that click. The series are captured by
        // value because the registration remains after this helper returns.
        Registro<dialogoModal::Executor>::registrar([this, Series](QDialog& Dialogo) {
            EXPECT_EQ(Dialogo.windowTitle(), QStringLiteral("Séries para NFS-e"));
            EXPECT_TRUE(tela->CheckListBoxSeries->isEnabled());
            // Unmarking everything first makes the final choice exactly the given list; otherwise
            // the starting "A" or the stored series would stay marked.
            clicar(tela->BitBtnDesmarcaTodos);
            // Each letter must exist in the list: first() on an empty search result is not
            // allowed.
            for (const QString& s : Series)
                tela->CheckListBoxSeries->findItems(s, Qt::MatchExactly).first()->setCheckState(Qt::Checked);
            clicar(tela->btOkSerie);
            return Dialogo.result();
        });
        clicar(tela->BtSerieNFSe);
    }
    QStringList seriesMarcadasNaTela() const { return tela->SeriesMarcadas(); }
    void processo(int Id, const char* NumReg, const char* NumProc)
    {
        // NumReg ties the process to an origin: in these tests 1010 goes with the judicial origin,
        // stored as 1, and 1020 with the administrative one, stored as 3.
        banco.executar(QStringLiteral("INSERT INTO PROCESSOREFERENCIADO (ID, NUM_REG, NUM_PROC) VALUES (%1, '%2', '%3')")
                           .arg(Id)
                           .arg(QLatin1String(NumReg), QLatin1String(NumProc)));
    }
    // An origin chosen by the clerk.
    void escolherOrigem(int Indice)
    {
        tela->cbbOrigem->setCurrentIndex(Indice);
        // Setting the index from code does not emit activated, which Qt reserves for a choice made
        // by the user. Without this line the screen would not react to the new origin. Index 0 is
        // stored as 1 and index 1 as 3.
        emit tela->cbbOrigem->activated(Indice);
    }

    // A member of the fixture, so the object returned by passosDoTeste lives for the whole test.
    PassosFilialSemEfeito passos;
};

// --- Service invoices -------------------------------------------------------------------

TEST_F(CadFiliFiscal, ConfiguracaoNFSeGravadaEReaberta)
{
    nfse(QStringLiteral("01"), QStringLiteral("2"));
    abrir();
    incluirNaTela();
    // A new branch starts with series "A" and the ISS retention.
    EXPECT_EQ(tela->SerieNFSe->text(), QStringLiteral("A"));
    EXPECT_THAT(seriesMarcadasNaTela(), ElementsAre(QStringLiteral("A")));
    EXPECT_TRUE(tela->chkGeraRetencaoISS->isChecked());
    EXPECT_FALSE(tela->CheckListBoxSeries->isEnabled());
    // Leaves "A" out, so the default series has to be changed to one of the marked ones, here "C".
    escolherSeries({QStringLiteral("B"), QStringLiteral("C")});
    EXPECT_FALSE(tela->CheckListBoxSeries->isEnabled());  // only while the dialog is open
    tela->SerieNFSe->setText(QStringLiteral("C"));
    // The combo position is not what is stored: index 2 becomes "3" and index 0 of the incentive
    // becomes "1". The reopened screen must turn these codes back into the same items.
    tela->cbExigibilidadeISS->setCurrentIndex(2);
    tela->CbIncentivoFiscal->setCurrentIndex(0);
    tela->chkGeraRetencaoISS->setChecked(false);
    // Typed key by key because the filter acts on input; setText could put the letter and the dot
    // straight into the field. Of "12a.345" only 12345 must remain.
    QTest::keyClicks(tela->edtCadEspInssCei, QStringLiteral("12a.345"));  // digits only
    // The state goes in before the city, as the city is looked up within its state. Together they
    // make the ISS Digital group appear.
    tela->Estado->setText(QStringLiteral("MG"));
    tela->CodCidade->setText(QStringLiteral("00300"));
    EXPECT_FALSE(tela->gbISSDigital->isHidden());  // a municipality with ISS Digital
    tela->edtSenhaISS->setText(QStringLiteral("segredo1"));
    tela->edtFraseISS->setText(QStringLiteral("frase123"));
    clicar(tela->BtOk);

    EXPECT_THAT(dialogos.textos(), ElementsAre());
    EXPECT_THAT(seriesGravadas(QStringLiteral("02")), ElementsAre(QStringLiteral("B"), QStringLiteral("C")));
    // The inclusion creates the branch's RPS generator and leaves it at 0. Comparing with a
    // QVariant also fails if the generator does not exist.
    EXPECT_EQ(generator(QStringLiteral("GEN_NUMERONFSE02")), QVariant(0));
    EXPECT_EQ(coluna(QStringLiteral("SERIEFILIAISSERVICO")), QStringLiteral("C"));
    EXPECT_EQ(coluna(QStringLiteral("INDEXIGIBILIDADEISS")), QStringLiteral("3"));
    EXPECT_EQ(coluna(QStringLiteral("INDINCENTIVOFISCAL")), QStringLiteral("1"));
    EXPECT_EQ(valor(QStringLiteral("GERARETENCAOISS")).toInt(), 0);
    EXPECT_EQ(coluna(QStringLiteral("CADESPINSS_CEI")), QStringLiteral("12345"));
    EXPECT_EQ(coluna(QStringLiteral("SENHAISSDIGITAL")), QStringLiteral("segredo1"));
    EXPECT_EQ(coluna(QStringLiteral("FRASEISSDIGITAL")), QStringLiteral("frase123"));

    // The new branch still has no NFS-e parameters, and without them the series group stays hidden
    // in the consultation that follows.
    nfse(QStringLiteral("02"), QStringLiteral("1"));
    consultar(QStringLiteral("02"));
    EXPECT_FALSE(tela->GbSerieNFSe->isHidden());  // the branch issues NFS-e and ADMIN sees its series
    EXPECT_EQ(tela->SerieNFSe->text(), QStringLiteral("C"));
    EXPECT_THAT(seriesMarcadasNaTela(), ElementsAre(QStringLiteral("B"), QStringLiteral("C")));
    EXPECT_EQ(tela->cbExigibilidadeISS->currentText(), QStringLiteral("3 - Isenção"));
    EXPECT_EQ(tela->CbIncentivoFiscal->currentText(), QStringLiteral("1 - Sim"));
    EXPECT_FALSE(tela->chkGeraRetencaoISS->isChecked());
    EXPECT_EQ(tela->edtCadEspInssCei->text(), QStringLiteral("12345"));
    EXPECT_FALSE(tela->gbISSDigital->isHidden());
    EXPECT_EQ(tela->edtSenhaISS->text(), QStringLiteral("segredo1"));
    EXPECT_EQ(tela->edtSenhaISS->echoMode(), QLineEdit::Password);
    // In a consultation the series are shown, not changed.
    EXPECT_TRUE(tela->BtSerieNFSe->isEnabled());
    // Replaces the executor left by escolherSeries, which expects an enabled list and would try to
    // mark letters. This one only looks at the list and closes the dialog.
    Registro<dialogoModal::Executor>::registrar([this](QDialog&) {
        EXPECT_FALSE(tela->CheckListBoxSeries->isEnabled());
        // The cast makes the lambda return an int like the executor, not the enumeration type.
        return int(QDialog::Rejected);
    });
    clicar(tela->BtSerieNFSe);
}

// The group needs two things at once: a branch with a filled NFS-e environment, and a user who is
// ADMIN, MESTRE or a manager in CADUSUA.
TEST_F(CadFiliFiscal, GrupoDeSeriesSoParaFilialComNFSeEUsuarioGerente)
{
    banco.executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, CODEMPRESA, GERENTE) VALUES ('JOAO', '01', 'S')"));
    banco.executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, CODEMPRESA, GERENTE) VALUES ('MARIA', '01', 'N')"));
    struct Caso {
        const char* ambiente;  // nullptr: the branch has no NFS-e parameters
        const char* usuario;
        bool visivel;
    };
    // A missing parameter row and a row with a blank environment are separate cases and both hide
    // the group. With environment "1", JOAO sees it because of GERENTE 'S' and MARIA, with 'N',
    // does not.
    const Caso casos[] = {
        {nullptr, "ADMIN", false}, {"", "ADMIN", false},  {"1", "ADMIN", true},
        {"1", "MESTRE", true},     {"1", "JOAO", true},   {"1", "MARIA", false},
    };
    for (const Caso& c : casos) {
        // Removes the row of the previous case, since nfse is skipped when the environment is
        // nullptr and an old row would otherwise still count.
        banco.executar(QStringLiteral("DELETE FROM PARANFSE"));
        if (c.ambiente)
            nfse(QStringLiteral("01"), QLatin1String(c.ambiente));
        ValoresLogin().UsuarioLogado = QLatin1String(c.usuario);
        abrir();
        tecla(Qt::Key_F5);
        digitar(tela->CodEmpresa, QStringLiteral("01"));
        // isHidden tells whether the widget itself was hidden. isVisible would also depend on its
        // parents and on which page is in front.
        EXPECT_EQ(!tela->GbSerieNFSe->isHidden(), c.visivel) << c.usuario << " " << (c.ambiente ? c.ambiente : "-");
        EXPECT_EQ(!tela->SerieNFSe->isHidden(), c.visivel);
        // The screen is destroyed so that the next case opens a new one under its own user.
        delete tela.data();
    }
}

// The default series must be filled in and be among the marked ones, both on OK and on leaving the
// field with Enter.
TEST_F(CadFiliFiscal, SeriePadraoPrecisaSerUmaSerieMarcada)
{
    nfse(QStringLiteral("01"), QStringLiteral("1"));
    nfse(QStringLiteral("02"), QStringLiteral("1"));
    inserirFilial02();
    struct Caso {
        const char* serie;
        QStringList marcadas;
        const char* mensagem;
    };
    const QString naoConfigurada =
        QStringLiteral("Série padrão informada não esta configurada.\rFavor efetuar a configuração.");
    // A nullptr message stands for the common "not configured" text. The stored series is "B", but
    // the check must use the marks on the screen: with only "A" marked, "B" is refused although it
    // is still in the table.
    const Caso casos[] = {
        {"", {QStringLiteral("A")}, "A série padrão não pode ficar em branco."},
        {"D", {QStringLiteral("A")}, nullptr},  // no D nor U among the series
        {"U", {QStringLiteral("A")}, nullptr},
        {"B", {QStringLiteral("A")}, nullptr},
        {"A", {}, nullptr},
    };
    abrir();
    for (const Caso& c : casos) {
        tecla(Qt::Key_F3);
        digitar(tela->CodEmpresa, QStringLiteral("02"));
        // The rule depends on the branch issuing NFS-e. The next test saves a branch without
        // parameters and with no series marked, and gets no message, so a hidden group would make
        // these cases meaningless.
        ASSERT_FALSE(tela->GbSerieNFSe->isHidden());
        escolherSeries(c.marcadas);
        tela->SerieNFSe->setText(QLatin1String(c.serie));
        // Moves to another page so that the check on the current page below proves that the screen
        // came back to the field by itself.
        tela->PageControl1->setCurrentWidget(tela->tsTributos);
        dialogos.limpar();
        clicar(tela->BtOk);
        const QString esperada = c.mensagem ? QString::fromUtf8(c.mensagem) : naoConfigurada;
        EXPECT_THAT(dialogos.textos(), ElementsAre(esperada)) << c.serie;
        EXPECT_EQ(tela->focusWidget(), tela->SerieNFSe);
        EXPECT_EQ(tela->PageControl1->currentWidget(), tela->TbDadosGerais);
        // The marks changed in the dialog must not reach the table when the save is refused.
        EXPECT_THAT(seriesGravadas(QStringLiteral("02")), ElementsAre(QStringLiteral("B")));  // nothing written
        clicar(tela->BtCancelar);
    }
    // Leaving the field with Enter checks it too.
    tecla(Qt::Key_F3);
    digitar(tela->CodEmpresa, QStringLiteral("02"));
    dialogos.limpar();
    // No OK is clicked here; the message comes from entering the value alone.
    digitar(tela->SerieNFSe, QStringLiteral("Z"));
    EXPECT_THAT(dialogos.textos(), ElementsAre(naoConfigurada));
}

// Compares the two ways of treating the RPS numbering: an alteration keeps the value 5, while
// including a branch under a code used before takes the old 7 back to 0.
TEST_F(CadFiliFiscal, AlteracaoSemSeriesApagaAsLinhasEReinclusaoZeraOGerador)
{
    inserirFilial02();
    // A second row, so the check after the save shows that every series of the branch is removed
    // and not just the default one.
    banco.executar(QStringLiteral("INSERT INTO FILIAISSERIESERVICO (CODEMPRESA, SERIE) VALUES ('02', 'K')"));
    banco.executar(QStringLiteral("CREATE GENERATOR GEN_NUMERONFSE02"));
    banco.executar(QStringLiteral("SET GENERATOR GEN_NUMERONFSE02 TO 5"));
    // Branch 03 was deleted once and left its RPS numbering behind.
    banco.executar(QStringLiteral("CREATE GENERATOR GEN_NUMERONFSE03"));
    banco.executar(QStringLiteral("SET GENERATOR GEN_NUMERONFSE03 TO 7"));
    abrir();
    tecla(Qt::Key_F3);
    digitar(tela->CodEmpresa, QStringLiteral("02"));
    EXPECT_THAT(seriesMarcadasNaTela(), ElementsAre(QStringLiteral("B"), QStringLiteral("K")));
    escolherSeries({});
    clicar(tela->BtOk);
    EXPECT_THAT(dialogos.textos(), ElementsAre());
    EXPECT_THAT(seriesGravadas(QStringLiteral("02")), ElementsAre());
    EXPECT_EQ(generator(QStringLiteral("GEN_NUMERONFSE02")), QVariant(5));  // an altered branch keeps its numbering

    clicar(tela->BtCancelar);
    incluirNaTela();
    // Code 02 is taken, so the next inclusion must receive 03. The test depends on this to meet
    // the generator prepared above.
    EXPECT_EQ(tela->CodEmpresa->text(), QStringLiteral("03"));
    clicar(tela->BtOk);
    EXPECT_THAT(dialogos.textos(), ElementsAre());
    EXPECT_THAT(seriesGravadas(QStringLiteral("03")), ElementsAre(QStringLiteral("A")));
    // The generator already existed, so the inclusion has to cope with that and reset it; a new
    // numbering that carried on from 7 would skip numbers.
    EXPECT_EQ(generator(QStringLiteral("GEN_NUMERONFSE03")), QVariant(0));
}

TEST_F(CadFiliFiscal, FalhaAoGravarAsSeriesDesfazAInclusao)
{
    // Without the table, writing the series fails after the screen's checks have passed, in the
    // middle of the save.
    banco.executar(QStringLiteral("DROP TABLE FILIAISSERIESERVICO"));
    abrir();
    incluirNaTela();
    clicar(tela->BtOk);
    // Must hold before first() is called on the list below, which is not allowed on an empty one.
    ASSERT_EQ(dialogos.textos().size(), 1);
    // Only the beginning is compared, since the text after "Motivo:" comes from the database.
    EXPECT_THAT(dialogos.textos().first().toStdString(),
                StartsWith("Problemas ao inserir a Séries de Serviço da Filial.\rMotivo: "));
    EXPECT_EQ(filiais(QStringLiteral("02")), 0);
    // Invalid and not 0: the generator itself must be gone, not merely reset. The log entry of the
    // inclusion must vanish with it.
    EXPECT_FALSE(generator(QStringLiteral("GEN_NUMERONFSE02")).isValid());
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM MOVLOG WHERE NOMETAB = 'FILIAIS'")), 0);
    EXPECT_EQ(tela->NomeEmpresa->text(), QStringLiteral("LOJA"));  // entries kept for another try
}

// Checks the minimum length of both ISS Digital secrets, then that a change of city clears what
// was stored.
TEST_F(CadFiliFiscal, AcessoAoISSDigital)
{
    struct Caso {
        const char* senha;
        const char* frase;
        QLineEdit* TCadFili::*foco;  // nullptr: saved
    };
    // The limit is tested from both sides: five characters are refused and six accepted. The
    // password is short in the first case and the phrase in the second, so the focus shows which
    // field was found wrong.
    const Caso casos[] = {
        {"12345", "123456", &TCadFili::edtSenhaISS},
        {"123456", "12345", &TCadFili::edtFraseISS},
        {"123456", "abcdef", nullptr},
    };
    abrir();
    for (const Caso& c : casos) {
        incluirNaTela();
        tela->Estado->setText(QStringLiteral("MG"));
        tela->CodCidade->setText(QStringLiteral("00300"));
        tela->edtSenhaISS->setText(QLatin1String(c.senha));
        tela->edtFraseISS->setText(QLatin1String(c.frase));
        dialogos.limpar();
        clicar(tela->BtOk);
        if (!c.foco) {
            // The accepted case comes last, because it leaves branch 02 in the table and the
            // refused cases expect none.
            EXPECT_THAT(dialogos.textos(), ElementsAre());
            continue;
        }
        EXPECT_THAT(dialogos.textos(),
                    ElementsAre(QStringLiteral("A senha e a frase secreta do ISS Digital deve ter no\rmínimo 6 "
                                               "caracteres.")));
        // The pointer to member is applied to the plain pointer from data(), as ->* is not passed
        // on by a smart pointer.
        EXPECT_EQ(tela->focusWidget(), tela.data()->*c.foco);
        EXPECT_EQ(tela->PageControl1->currentWidget(), tela->TbComplemento);
        EXPECT_EQ(filiais(QStringLiteral("02")), 0);
        clicar(tela->BtCancelar);
    }
    // The removal checked below only means something if the password was really stored first.
    ASSERT_EQ(coluna(QStringLiteral("SENHAISSDIGITAL")), QStringLiteral("123456"));

    // Moving the branch to a city without ISS Digital drops its access.
    clicar(tela->BtCancelar);
    tecla(Qt::Key_F3);
    digitar(tela->CodEmpresa, QStringLiteral("02"));
    EXPECT_FALSE(tela->gbISSDigital->isHidden());
    // City 00123 is in the same state but has no ISS Digital. The group hides as soon as the code
    // is set, and the save then has to empty both columns instead of keeping the loaded values.
    tela->Estado->setText(QStringLiteral("MG"));
    tela->CodCidade->setText(QStringLiteral("00123"));
    EXPECT_TRUE(tela->gbISSDigital->isHidden());
    clicar(tela->BtOk);
    EXPECT_THAT(dialogos.textos(), ElementsAre());
    EXPECT_EQ(coluna(QStringLiteral("SENHAISSDIGITAL")), QString());
    EXPECT_EQ(coluna(QStringLiteral("FRASEISSDIGITAL")), QString());
}

// --- Accountant and treasury account ----------------------------------------------------

TEST_F(CadFiliFiscal, DadosDoContadorGravadosEReabertos)
{
    // The account is registered under branch 01 while the branch being included is 02, and its
    // description is still found.
    banco.executar(QStringLiteral("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, CODEMPRESA, DESCRICAO) VALUES "
                                  "(12, '1.1.01', '01', 'CAIXA GERAL')"));
    EscolhaContaFalsa escolha;
    escolha.contaRedu = 12;
    Registro<IEscolhaContaContabil>::registrar(&escolha);
    abrir();
    incluirNaTela();
    tela->Contador->setText(QStringLiteral("JOSE CONTADOR"));
    // Typed as digits only, and stored the same way even where the screen displays a mask.
    QTest::keyClicks(tela->CpfContador, QStringLiteral("52998224725"));
    tela->CnpjContador->setText(QStringLiteral("11222333000181"));
    tela->CepContador->setText(QStringLiteral("38180000"));
    // Typed in lower case to show that the field turns it into capitals. The e-mail further down
    // keeps its mixed case.
    QTest::keyClicks(tela->EnderecoContador, QStringLiteral("rua das contas"));
    tela->NumEndContador->setText(QStringLiteral("10"));
    tela->BairroContador->setText(QStringLiteral("CENTRO"));
    QTest::keyClicks(tela->UFContador, QStringLiteral("m1g"));  // digits refused
    EXPECT_EQ(tela->UFContador->text(), QStringLiteral("MG"));
    // Entered short on purpose: the save must store 00123, the form used in CIDADES.
    tela->CodCidadeContador->setText(QStringLiteral("123"));
    // The field needs the focus first, because its formatting is triggered by losing it. Setting
    // the text alone would leave 3432221100 as it is.
    tela->FoneContador->setFocus();
    tela->FoneContador->setText(QStringLiteral("3432221100"));
    tela->EMailContador->setFocus();  // leaving the telephone formats it
    EXPECT_EQ(tela->FoneContador->text(), QStringLiteral("(34)3222-1100"));
    tela->EMailContador->setText(QStringLiteral("Jose@Contas.com.br"));
    tela->edSequencialCRC->setText(QStringLiteral("SEQ1"));
    tela->edCRC->setText(QStringLiteral("MG-12345"));
    tela->edValidadeCRC->setText(QStringLiteral("31/12/2027"));
    // The treasury account comes from the chart-of-accounts chooser.
    QTest::mouseDClick(tela->MostraCtaCtb, Qt::LeftButton);
    EXPECT_EQ(tela->CtaCtb->text(), QStringLiteral("12"));
    EXPECT_EQ(tela->MostraCtaCtb->text(), QStringLiteral("CAIXA GERAL"));
    // The chooser was asked for the branch being included, although that branch has not been saved
    // yet.
    EXPECT_EQ(escolha.filial, QStringLiteral("02"));
    clicar(tela->BtOk);

    EXPECT_THAT(dialogos.textos(), ElementsAre());
    EXPECT_EQ(coluna(QStringLiteral("CONTADOR")), QStringLiteral("JOSE CONTADOR"));
    EXPECT_EQ(coluna(QStringLiteral("CPFCONTADOR")), QStringLiteral("52998224725"));
    EXPECT_EQ(coluna(QStringLiteral("CEPCONTADOR")), QStringLiteral("38180000"));
    EXPECT_EQ(coluna(QStringLiteral("ENDERECOCONTADOR")), QStringLiteral("RUA DAS CONTAS"));
    EXPECT_EQ(coluna(QStringLiteral("ESTADOCONTADOR")), QStringLiteral("MG"));
    EXPECT_EQ(coluna(QStringLiteral("CODCIDADECONTADOR")), QStringLiteral("00123"));  // zero-filled
    EXPECT_EQ(coluna(QStringLiteral("FONECONTADOR")), QStringLiteral("(34)3222-1100"));
    EXPECT_EQ(coluna(QStringLiteral("EMAILCONTADOR")), QStringLiteral("Jose@Contas.com.br"));
    EXPECT_EQ(coluna(QStringLiteral("CRC")), QStringLiteral("MG-12345"));
    EXPECT_EQ(valor(QStringLiteral("DATAVALIDADECRC")).toDate(), QDate(2027, 12, 31));
    EXPECT_EQ(valor(QStringLiteral("CONTAREDUTESOURARIA")).toInt(), 12);

    consultar(QStringLiteral("02"));
    EXPECT_EQ(tela->Contador->text(), QStringLiteral("JOSE CONTADOR"));
    // The column holds 38180000 and the screen adds the hyphen, so comparisons against the table
    // must use the bare digits.
    EXPECT_EQ(tela->CepContador->text(), QStringLiteral("38180-000"));
    EXPECT_EQ(tela->MostraCidadeContador->currentText(), QStringLiteral("ARAXA"));
    EXPECT_EQ(tela->FoneContador->text(), QStringLiteral("(34)3222-1100"));
    EXPECT_EQ(tela->edValidadeCRC->text(), QStringLiteral("31/12/2027"));
    EXPECT_EQ(tela->CtaCtb->text(), QStringLiteral("12"));
    EXPECT_EQ(tela->MostraCtaCtb->text(), QStringLiteral("CAIXA GERAL"));
}

// Each case spoils a single thing in an otherwise valid branch and expects one message, the focus
// on the guilty field, its page in front and nothing saved.
TEST_F(CadFiliFiscal, ChecagensDoContadorEDaContaDeTesouraria)
{
    struct Caso {
        std::function<void(TCadFili&)> preencher;
        const char* mensagem;
        QLineEdit* TCadFili::*foco;
    };
    // The first case gives a city without a state, so the state is what is asked for. RS is not
    // registered. The CPF ends in 00 where the valid one ends in 25, and the CNPJ in 00 where the
    // valid one ends in 81, so only the check digits are wrong.
    const Caso casos[] = {
        {[](TCadFili& t) { t.CodCidadeContador->setText(QStringLiteral("00001")); },
         "O Estado não pode ficar em branco!", &TCadFili::UFContador},
        {[](TCadFili& t) { t.UFContador->setText(QStringLiteral("RS")); }, "Este estado não foi cadastrado!",
         &TCadFili::UFContador},
        // 00123 is a city of MG, not of SP.
        {[](TCadFili& t) {
             t.UFContador->setText(QStringLiteral("SP"));
             t.CodCidadeContador->setText(QStringLiteral("123"));
         },
         "Código da cidade do contador não cadastrada!", &TCadFili::CodCidadeContador},
        {[](TCadFili& t) { t.EMailContador->setText(QStringLiteral("contador@x")); }, "E-mail do contador inválido.",
         &TCadFili::EMailContador},
        {[](TCadFili& t) { t.CpfContador->setText(QStringLiteral("52998224700")); }, "CPF do contador inválido.",
         &TCadFili::CpfContador},
        {[](TCadFili& t) { t.CnpjContador->setText(QStringLiteral("11222333000100")); }, "CNPJ do contador inválido.",
         &TCadFili::CnpjContador},
        {[](TCadFili& t) { t.edValidadeCRC->setText(QStringLiteral("31/02/2024")); },
         "Data de validade do CRC inválida!", &TCadFili::edValidadeCRC},
        {[](TCadFili& t) { t.CtaCtb->setText(QStringLiteral("999")); }, "Conta contábil de tesouraria não encontrada.",
         &TCadFili::CtaCtb},
    };
    abrir();
    for (const Caso& c : casos) {
        incluirNaTela();
        c.preencher(*tela);
        dialogos.limpar();
        clicar(tela->BtOk);
        EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem)));
        QLineEdit* foco = tela.data()->*c.foco;
        EXPECT_EQ(tela->focusWidget(), foco) << c.mensagem;
        // The treasury account is on a different page from the accountant's fields, hence the
        // choice of page by field.
        EXPECT_EQ(tela->PageControl1->currentWidget(), foco == tela->CtaCtb ? tela->TbComplemento : tela->tbDadosContador);
        EXPECT_EQ(filiais(QStringLiteral("02")), 0);
        clicar(tela->BtCancelar);
    }
    // An unknown state takes its city with it; a refused validity goes back to blank.
    incluirNaTela();
    tela->UFContador->setText(QStringLiteral("RS"));
    tela->CodCidadeContador->setText(QStringLiteral("00001"));
    // Called directly to see the field's side effect: 00001 is a valid city of SP, but it is
    // cleared because its state was refused.
    EXPECT_FALSE(tela->FValidaUFContador());
    EXPECT_TRUE(tela->CodCidadeContador->text().isEmpty());
    // Puts back a registered state, so the earlier refusal plays no part in the date checks that
    // follow.
    tela->UFContador->setText(QStringLiteral("SP"));
    tela->edValidadeCRC->setText(QStringLiteral("99/99/2024"));
    EXPECT_FALSE(tela->FValidaValidadeCRC());
    // The slashes belong to the mask, so an empty date reads as "//" and not as an empty text. The
    // validity is optional, which is why the same call then succeeds.
    EXPECT_EQ(tela->edValidadeCRC->text(), QStringLiteral("//"));
    EXPECT_TRUE(tela->FValidaValidadeCRC());  // the blank mask passes
}

// The accountant's city list cannot be entered until the branch's own state is filled in and
// registered.
TEST_F(CadFiliFiscal, CidadeDoContadorSoDepoisDoEstadoDaFilial)
{
    abrir();
    incluirNaTela();
    tela->Estado->clear();
    tela->MostraCidadeContador->setFocus();
    // Lets pending events run before the checks, so that focus changes the screen has queued have
    // taken effect.
    QApplication::processEvents();
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("O Estado da filial não pode ficar em branco!")));
    EXPECT_EQ(tela->focusWidget(), tela->Estado);
    dialogos.limpar();
    tela->Estado->setText(QStringLiteral("ZZ"));
    tela->MostraCidadeContador->setFocus();
    QApplication::processEvents();
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("O Estado da filial não está cadastrado!")));
    // A state that is not registered is erased, while a blank one only gets the message and the
    // focus.
    EXPECT_TRUE(tela->Estado->text().isEmpty());
}

// The question depends on an active alert configuration with an SMTP server for the branch.
// Answering no leaves the branch unsaved, and answering yes saves it without the e-mail.
TEST_F(CadFiliFiscal, SemEmailDoContadorPerguntaQuandoHaAlertaFiscalPorEmail)
{
    // The configuration can be there before the branch is, as it is found by the code 02 that the
    // inclusion will use.
    banco.executar(QStringLiteral("INSERT INTO CONFIGURAALERTAFISCAL (ID, CODEMPRESA, ATIVO, SERVIDORSMTP, "
                                  "USUARIOEMAIL) VALUES (1, '02', 1, 'smtp.loja.com', 'alertas')"));
    const QString pergunta = QStringLiteral(
        "Atenção: \r\rO e-mail do contador não foi informado e existem configurações de \renvio de e-mail de alerta "
        "para geração de documento fiscal. \rNesta condição, ao gerar o arquivo Sintegra o e-mail não será "
        "enviado.\r\rDeseja prosseguir?");
    abrir();
    incluirNaTela();
    dialogos.responder(false);
    clicar(tela->BtOk);
    EXPECT_THAT(dialogos.textos(), ElementsAre(pergunta));
    EXPECT_EQ(tela->focusWidget(), tela->EMailContador);
    EXPECT_EQ(filiais(QStringLiteral("02")), 0);

    dialogos.limpar();
    // The entries survive the refusal, so a second OK with another answer is enough and nothing is
    // typed again.
    dialogos.responder(true);
    clicar(tela->BtOk);
    EXPECT_THAT(dialogos.textos(), ElementsAre(pergunta));
    EXPECT_EQ(filiais(QStringLiteral("02")), 1);
    EXPECT_TRUE(valor(QStringLiteral("CONTAREDUTESOURARIA")).isNull());  // no treasury account: null, not 0

    // Without an SMTP server no alert goes by e-mail: nothing asked.
    banco.executar(QStringLiteral("UPDATE CONFIGURAALERTAFISCAL SET CODEMPRESA = '03', SERVIDORSMTP = ''"));
    // After the save the screen already offers the next code. The configuration was moved to that
    // same 03 while its server was blanked, so it is the missing server, and not a different
    // branch, that keeps the question away.
    EXPECT_EQ(tela->CodEmpresa->text(), QStringLiteral("03"));
    dialogos.limpar();
    incluirNaTela();
    clicar(tela->BtOk);
    EXPECT_THAT(dialogos.textos(), ElementsAre());
    EXPECT_EQ(filiais(QStringLiteral("03")), 1);
}

// The button hands the branch on the screen to a registered routine, and tells the clerk when none
// is registered.
TEST_F(CadFiliFiscal, ConfiguracaoDoAlertaFiscalParaAFilialMostrada)
{
    QStringList abertas;
    abrir();
    incluirNaTela();
    ASSERT_TRUE(tela->btnConfigAlertaFiscal->isEnabled());
    clicar(tela->btnConfigAlertaFiscal);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Rotina não implementada!")));
    Registro<TCadFili::ConfiguracaoAlertaFiscal>::registrar([&abertas](const QString& Codigo) { abertas << Codigo; });
    clicar(tela->btnConfigAlertaFiscal);
    // The code is passed although the branch is still being included and has no row yet.
    EXPECT_THAT(abertas, ElementsAre(QStringLiteral("02")));
    delete tela.data();

    // Only ADMIN, MESTRE and the managers configure the alerts.
    banco.executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, CODEMPRESA, GERENTE) VALUES ('MARIA', '01', 'N')"));
    // The user is changed before the screen is opened again, so the new screen works with MARIA's
    // rights from the start.
    ValoresLogin().UsuarioLogado = QStringLiteral("MARIA");
    abrir();
    incluirNaTela();
    EXPECT_FALSE(tela->btnConfigAlertaFiscal->isEnabled());
}

// --- Referenced process and tax characteristic ------------------------------------------

TEST_F(CadFiliFiscal, ProcessoReferenciadoGravadoEReaberto)
{
    // One judicial and two administrative processes: the list must drop the first, and choosing
    // the second of the remaining ones shows that the identification follows the choice.
    processo(1, "1010", "JF-0001");
    processo(2, "1020", "RFB-0002");
    processo(3, "1020", "RFB-0003");
    abrir();
    incluirNaTela();
    tela->PageControl1->setCurrentWidget(tela->tsTributos);
    EXPECT_TRUE(tela->cmbProcesso->isHidden());  // no origin: the free identification
    EXPECT_FALSE(tela->edtNumProcesso->isHidden());
    escolherOrigem(1);
    EXPECT_FALSE(tela->cmbProcesso->isHidden());
    EXPECT_FALSE(tela->btnCadProcesso->isHidden());
    EXPECT_TRUE(tela->edtNumProcesso->isHidden());
    // Stops the test on a wrong count, since the items read next would not be the expected ones.
    ASSERT_EQ(tela->cmbProcesso->count(), 2);  // the administrative processes only
    EXPECT_EQ(tela->cmbProcesso->itemText(0), QStringLiteral("RFB-0002"));
    tela->cmbProcesso->setCurrentIndex(1);
    tela->chkTransitoJulgado->setChecked(true);
    clicar(tela->BtOk);

    EXPECT_THAT(dialogos.textos(), ElementsAre());
    // Two different values that happen to be equal: this 3 is the origin code behind combo index
    // 1, while the 3 in the next check is the ID of process RFB-0003.
    EXPECT_EQ(valor(QStringLiteral("ORIGEMPROCESSOC111")).toInt(), 3);
    EXPECT_EQ(coluna(QStringLiteral("IDENTIFICACAOPROCESSOC111")), QStringLiteral("3"));
    EXPECT_EQ(valor(QStringLiteral("TRANSITOJULGADO")).toInt(), 1);
    // The log spells the settings out with the process number, not its ID, so it can be read
    // without the process table.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT OBSERVACAO FROM MOVLOG WHERE NOMETAB = 'FILIAIS'")).toString(),
              QStringLiteral("Configurado exclusão do ICMS na base de cálculo do PIS e da Cofins. Trânsito em "
                             "Julgado: Sim. Origem: 3- Secretaria da Receita Federal do Brasil. Processo: RFB-0003"));

    consultar(QStringLiteral("02"));
    EXPECT_EQ(tela->cbbOrigem->currentIndex(), 1);
    EXPECT_EQ(tela->cmbProcesso->currentText(), QStringLiteral("RFB-0003"));
    EXPECT_TRUE(tela->chkTransitoJulgado->isChecked());

    // A stored origin other than 1, 3 or 9 shows none.
    banco.executar(QStringLiteral("UPDATE FILIAIS SET ORIGEMPROCESSOC111 = 2 WHERE CODEMPRESA = '02'"));
    consultar(QStringLiteral("02"));
    EXPECT_EQ(tela->cbbOrigem->currentIndex(), -1);
}

// Ticking the final-judgment box calls for an origin, and each origin calls for its own
// identification. Leaving everything blank is allowed.
TEST_F(CadFiliFiscal, ChecagemDoProcessoReferenciado)
{
    processo(1, "1010", "JF-0001");
    const QString mensagem = QStringLiteral(
        "Ao informar exclusão do ICMS para base de cálculo do PIS e da Cofins,\ré preciso informar os dados do "
        "processo referenciado para a geração do\rregistro C111 do SPED Contribuições.\rA ausência desta "
        "informação pode gerar problemas fiscais.");
    struct Caso {
        const char* nome;
        bool transito;
        int origem;
        const char* livre;
        bool escolhe;
        std::function<QWidget*(TCadFili&)> foco;  // empty: saved with that origin
        int origemGravada;
    };
    // The numbers are combo indexes, with -1 for no choice, while the last column is the code
    // stored. Index 0 with a process is saved as 1, nothing at all as 0, and free text without an
    // origin as 9.
    const Caso casos[] = {
        {"transito sem origem", true, -1, "", false, [](TCadFili& t) { return t.cbbOrigem; }, 0},
        {"outros sem texto", false, 2, "", false, [](TCadFili& t) { return t.edtNumProcesso; }, 0},
        {"judicial sem processo", false, 0, "", false, [](TCadFili& t) { return t.cmbProcesso; }, 0},
        {"judicial com processo", true, 0, "", true, {}, 1},
        {"sem nada", false, -1, "", false, {}, 0},
        {"texto sem origem", false, -1, "ATO 123", false, {}, 9},
    };
    abrir();
    for (const Caso& c : casos) {
        // Accepted cases leave branch 02 behind. Deleting it lets each round include 02 again and
        // keeps the count of 0 valid for refused cases.
        banco.executar(QStringLiteral("DELETE FROM FILIAIS WHERE CODEMPRESA = '02'"));
        incluirNaTela();
        tela->chkTransitoJulgado->setChecked(c.transito);
        // With -1 the helper is skipped, because calling it would emit activated as if the clerk
        // had made a choice.
        if (c.origem >= 0)
            escolherOrigem(c.origem);
        tela->edtNumProcesso->setText(QLatin1String(c.livre));
        if (c.escolhe)
            tela->cmbProcesso->setCurrentIndex(0);
        dialogos.limpar();
        clicar(tela->BtOk);
        // An empty std::function converts to false, which marks the case as one that must be
        // saved.
        if (c.foco) {
            EXPECT_THAT(dialogos.textos(), ElementsAre(mensagem)) << c.nome;
            EXPECT_EQ(tela->focusWidget(), c.foco(*tela)) << c.nome;
            EXPECT_EQ(tela->PageControl1->currentWidget(), tela->tsTributos);
            EXPECT_EQ(filiais(QStringLiteral("02")), 0);
            clicar(tela->BtCancelar);
            continue;
        }
        EXPECT_THAT(dialogos.textos(), ElementsAre()) << c.nome;
        EXPECT_EQ(valor(QStringLiteral("ORIGEMPROCESSOC111")).toInt(), c.origemGravada) << c.nome;
        if (c.origemGravada == 9) {
            EXPECT_EQ(coluna(QStringLiteral("IDENTIFICACAOPROCESSOC111")), QStringLiteral("ATO 123"));
        }
        clicar(tela->BtCancelar);
    }
}

// Takes the new-process button through its three situations: no origin chosen, no routine
// registered, and a routine that adds a process.
TEST_F(CadFiliFiscal, ProcessoIncluidoPeloBotaoPodeSerEscolhido)
{
    abrir();
    incluirNaTela();
    clicar(tela->btnCadProcesso);  // hidden without an origin, but its rule holds
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Selecione uma origem do processo.")));
    escolherOrigem(1);
    EXPECT_EQ(tela->cmbProcesso->count(), 0);
    dialogos.limpar();
    clicar(tela->BtOk);  // origin 3 with no process to choose
    EXPECT_EQ(dialogos.textos().size(), 1);
    EXPECT_EQ(filiais(QStringLiteral("02")), 0);

    dialogos.limpar();
    clicar(tela->btnCadProcesso);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Rotina não implementada!")));
    QStringList registros;
    // Plays the part of the registration window: it notes the origin it was given and inserts a
    // process for it, which the list must contain when the click returns.
    Registro<TCadFili::CadastroProcesso>::registrar([this, &registros](QWidget* Dono, const QString& NumReg) {
        EXPECT_EQ(Dono, tela.data());
        registros << NumReg;
        processo(7, "1020", "RFB-0007");
    });
    dialogos.limpar();
    clicar(tela->btnCadProcesso);
    // The screen translates the origin for the routine: the third-coded origin chosen above is
    // passed as 1020, the value its processes carry in NUM_REG.
    EXPECT_THAT(registros, ElementsAre(QStringLiteral("1020")));
    ASSERT_EQ(tela->cmbProcesso->count(), 1);
    EXPECT_EQ(tela->cmbProcesso->currentIndex(), -1);  // reloaded, nothing chosen yet
    tela->cmbProcesso->setCurrentIndex(0);
    clicar(tela->BtOk);
    EXPECT_THAT(dialogos.textos(), ElementsAre());
    EXPECT_EQ(coluna(QStringLiteral("IDENTIFICACAOPROCESSOC111")), QStringLiteral("7"));
}

// Of the eleven characters sent, only A, B and 1 may remain. The counter must follow the accepted
// text, 3 of 20, and not the number of keys pressed.
TEST_F(CadFiliFiscal, IdentificacaoLivreRecusaAcentosESimbolosEContaOsCaracteres)
{
    abrir();
    incluirNaTela();
    tela->PageControl1->setCurrentWidget(tela->tsTributos);
    // Key events go to this widget one by one, and it receives the focus first as it would when a
    // clerk types.
    tela->edtNumProcesso->setFocus();
    // Typed one key at a time, accented letters included.
    for (const QChar c : QStringLiteral("Aé<B>'\"ç|~1"))
        QTest::sendKeyEvent(QTest::Click, tela->edtNumProcesso, Qt::Key_A, QString(c), Qt::NoModifier);
    EXPECT_EQ(tela->edtNumProcesso->text(), QStringLiteral("AB1"));
    EXPECT_EQ(tela->lblContOutrosProcessos->text(), QStringLiteral("(3/20)"));
}

// The tax characteristic depends on whether the partner is in use: hidden and stored as -1 without
// it, chosen from CADASTROTRIBUTARIO with it.
TEST_F(CadFiliFiscal, CaracteristicaTributariaComOParceiroTributario)
{
    banco.executar(QStringLiteral("INSERT INTO CADASTROTRIBUTARIO (COD_TRIBUTARIO, DESCRICAO) VALUES (4, 'COMERCIO')"));
    banco.executar(QStringLiteral("INSERT INTO CADASTROTRIBUTARIO (COD_TRIBUTARIO, DESCRICAO) VALUES (7, 'INDUSTRIA')"));
    abrir();
    EXPECT_TRUE(tela->grpCaracTribut->isHidden());  // the partner is not in use
    incluirNaTela();
    clicar(tela->BtOk);
    EXPECT_EQ(valor(QStringLiteral("CARACTERISTICA_TRIBUTARIA")).toInt(), -1);
    // The group was hidden on the screen opened without the partner, so a new one is opened after
    // the registration.
    delete tela.data();

    Registro<TCadFili::UsoParceiroTributario>::registrar([] { return true; });
    abrir();
    EXPECT_FALSE(tela->grpCaracTribut->isHidden());
    incluirNaTela();
    // Found by its text, so the test does not depend on the order of the list. What is saved is
    // the code 7 and not the position.
    tela->cmbOpcoesTributarias->setCurrentIndex(tela->cmbOpcoesTributarias->findText(QStringLiteral("INDUSTRIA")));
    clicar(tela->BtOk);
    EXPECT_EQ(valor(QStringLiteral("CARACTERISTICA_TRIBUTARIA"), QStringLiteral("03")).toInt(), 7);
    consultar(QStringLiteral("03"));
    EXPECT_EQ(tela->cmbOpcoesTributarias->currentText(), QStringLiteral("INDUSTRIA"));
    EXPECT_EQ(tela->CodCaracteristicaTributaria, 7);
    // Branch 02 was saved with -1, which matches no entry. The choice left over from branch 03
    // must be cleared and not stay on the screen.
    consultar(QStringLiteral("02"));
    EXPECT_EQ(tela->cmbOpcoesTributarias->currentIndex(), -1);
}

}  // namespace

}  // namespace teste_access_filiais_screens_cad_fili_fiscal_test
