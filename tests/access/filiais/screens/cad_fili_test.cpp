/*
 * Drives the branch register screen with keys, clicks and typed text against a test database, then
 * checks the dialogs shown, the rows stored and where the focus lands. The fixture seeds states
 * and cities and hands the screen a fake for the dependent steps, so one object carries both the
 * test's switches and the log of what a save or delete asked for. A test typically arranges rows
 * and switches, opens the screen with abrir(), picks a mode with a function key and then fills
 * fields or presses a button. Session values and registrations are changed before abrir(), while
 * rows may also change under an open screen. The proposed branch code is checked on its own,
 * without screen or database.
 */
#include "cad_fili_teste_base.h"

#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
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
#include <QTabWidget>
#include <QTableWidget>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <functional>
#include <stdexcept>

namespace teste_access_filiais_screens_cad_fili_test {

using ::testing::ElementsAre;

namespace {

// The steps the rest of the register adds, as a test sees them: what they
// were asked, and a branch in use or a failing step on demand.
class PassosFalsos : public IPassosCadastroFilial {
public:
    // Gives the same answer for whatever code it is asked about, so a test cannot have one branch
    // in use and another free at the same time. The logged entry shows that the question was
    // asked, whatever the answer.
    bool FFilialTemMovimento(const QString& CodEmpresa) override
    {
        chamadas << QStringLiteral("movimento ") + CodEmpresa;
        return comMovimento;
    }
    // Records the call and its data before it can fail, so a refused inclusion still leaves its
    // entry in the log.
    void AposIncluir(const QString& CodEmpresa, const TDadosDependentesFilial& Dados) override
    {
        chamadas << QStringLiteral("inclusao ") + CodEmpresa;
        dados = Dados;
        // Thrown in the middle of the save, which lets a test check that the work already done is
        // undone. The text comes back to the user after "Motivo: " in the dialog.
        if (falhar)
            throw std::runtime_error("gerador recusado");
    }
    // Runs the test's callback while the save is still in progress, so rows it writes are there
    // when the screen reads the branch again afterwards.
    void AposAlterar(const QString& CodEmpresa, const TDadosDependentesFilial& Dados) override
    {
        chamadas << QStringLiteral("alteracao ") + CodEmpresa;
        dados = Dados;
        // An empty std::function tests as false. Calling it without this check would throw
        // std::bad_function_call in tests that set no callback.
        if (aoAlterar)
            aoAlterar();
    }
    void AntesExcluir(const QString& CodEmpresa) override { chamadas << QStringLiteral("exclusao ") + CodEmpresa; }

    // Holds one "verb code" entry per call, in call order. Tests compare the whole list, so one
    // that includes a branch before the part it checks has to clear it first.
    QStringList chamadas;
    TDadosDependentesFilial dados;
    // Set to true to make the screen refuse a deletion because the branch has movements.
    bool comMovimento = false;
    bool falhar = false;
    std::function<void()> aoAlterar;
};

// GoogleTest builds a new fixture object for each test, so the fake starts with an empty log and
// its switches off, and nothing carries over through it.
class CadFili : public CadFiliTesteBase {
protected:
    // The returned reference points to a member of this derived class. It can be used from SetUp()
    // on, but not from the base constructor, where the member does not exist yet and the virtual
    // call would not reach this override.
    IPassosCadastroFilial& passosDoTeste() override { return passos; }
    void SetUp() override
    {
        CadFiliTesteBase::SetUp();
        // With accounts not kept per branch, a new branch shows and stores this mask, so the
        // inclusion test compares against exactly this text.
        ValoresLogin().MascaraContabil = QStringLiteral("#.##.###.");
        // Two states with one city each make it possible to type a city code that exists but
        // belongs elsewhere: 00002 is in RJ and must be refused while the state is SP.
        banco.executar(QStringLiteral("INSERT INTO ESTADOS (ESTADO) VALUES ('SP')"));
        banco.executar(QStringLiteral("INSERT INTO ESTADOS (ESTADO) VALUES ('RJ')"));
        banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'SAO PAULO', 'SP')"));
        banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00002', 'NITEROI', 'RJ')"));
    }
    // Returns 1 or 0, since generator names are unique in Firebird. The comparison is
    // case-sensitive and names created without quotes are stored in upper case, so Nome has to be
    // given in upper case.
    int generators(const QString& Nome) const
    {
        return contar(QStringLiteral("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = '%1'").arg(Nome));
    }
    // Fills a new branch's identity and address on "Dados Gerais".
    void preencherFilial(const QString& Nome) { CadFiliTesteBase::preencherFilial(Nome, Nome + QStringLiteral(" LTDA")); }
    // What the logged branch needs to be saved besides identity and address:
    // the fields NF-e issuing requires and the Smart TEF credentials.
    void completarFilialLogada()
    {
        // Touches only the row of branch 01 and changes nothing if that row is missing. Tests that
        // save a change to that branch call it first; otherwise the save would stop at these
        // fields.
        banco.executar(QStringLiteral("UPDATE FILIAIS SET INSCEST = '123456789', NUMERO = '10', EMAIL = "
                                      "'matriz@empresa.com.br', USUARIO_SMART_TEF = 'u', SENHA_SMART_TEF = 's', "
                                      "CHAVE_SMART_TEF = 'k' WHERE CODEMPRESA = '01'"));
    }
    // Writes the row straight into the table, past the screen, so no generators are created, no
    // log row is written and the fake is not called. The values are pasted into the SQL text, so
    // an apostrophe in a name would break the statement.
    void incluirFilial(const QString& Codigo, const QString& Nome, const QString& Cgc = QStringLiteral("11222333000181"))
    {
        banco.executar(QStringLiteral("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, FILIALATIVA, CGC, ESTADO) "
                                      "VALUES ('%1', '%2', 'S', '%3', 'SP')")
                           .arg(Codigo, Nome, Cgc));
    }

    PassosFalsos passos;
};

TEST(CodigoDeFilialProposto, UltimoMaisUmComDoisDigitos)
{
    // The code follows the last one in the list and gaps are not filled: after 01 and 05 comes 06,
    // not 02. No branches at all gives 01, and 09 becomes 10 without a leading zero.
    const std::pair<QStringList, const char*> casos[] = {
        {{}, "01"},
        {{QStringLiteral("01"), QStringLiteral("05")}, "06"},
        {{QStringLiteral("00"), QStringLiteral("09")}, "10"},
        {{QStringLiteral("98"), QStringLiteral("99")}, "00"},  // the head office's code, refused by the code check
    };
    // The joined list is printed on failure, because the proposed code alone would not tell which
    // case broke.
    for (const auto& [codigos, proposto] : casos)
        EXPECT_EQ(TCadastroFiliaisBO::ProximoCodigo(codigos), QLatin1String(proposto)) << codigos.join(',').toStdString();
}

TEST_F(CadFili, IncluiFilialComIdentidadeEEnderecoEReabreNaConsulta)
{
    // Follows one branch through its whole path: proposed code, save, stored columns, side
    // effects, and then the same data read back in consultation.
    abrir();
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Cadastro de Filiais"));
    tecla(Qt::Key_F2);
    EXPECT_EQ(tela->Status(), QStringLiteral("Inclusão"));
    // The base fixture already has branch 01, so the proposal is the next code.
    EXPECT_EQ(tela->CodEmpresa->text(), QStringLiteral("02"));
    EXPECT_TRUE(tela->FilialAtiva->isChecked());
    EXPECT_EQ(tela->MascaraCont->text(), QStringLiteral("#.##.###."));  // accounts not kept per branch
    EXPECT_EQ(tela->focusWidget(), tela->CodEmpresa);
    preencherFilial(QStringLiteral("LOJA CENTRO"));
    clicar(tela->BtOk);

    // ElementsAre() without arguments matches only an empty list, so this asserts that no dialog
    // appeared at all.
    EXPECT_THAT(dialogos.textos(), ElementsAre());
    EXPECT_EQ(coluna(QStringLiteral("NOMEEMPRESA"), QStringLiteral("02")), QStringLiteral("LOJA CENTRO"));
    // The column keeps digits only. The punctuation is added for display, as the reopened screen
    // shows further down.
    EXPECT_EQ(coluna(QStringLiteral("CGC"), QStringLiteral("02")), QStringLiteral("11222333000181"));
    EXPECT_EQ(coluna(QStringLiteral("CIDADE"), QStringLiteral("02")), QStringLiteral("SAO PAULO"));
    EXPECT_EQ(coluna(QStringLiteral("MASCARACTB"), QStringLiteral("02")), QStringLiteral("#.##.###."));
    EXPECT_EQ(coluna(QStringLiteral("REGIMETRIBUTARIO"), QStringLiteral("02")), QStringLiteral("S"));
    EXPECT_EQ(coluna(QStringLiteral("INDEXIGIBILIDADEISS"), QStringLiteral("02")), QStringLiteral("0"));
    // Blank periods are stored open-ended by the save's checks.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT ABERTOINICIO FROM FILIAIS WHERE CODEMPRESA = '02'")).toDate(),
              QDate(1901, 1, 1));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT LANCFIM FROM FILIAIS WHERE CODEMPRESA = '02'")).toDate(),
              QDate(2999, 1, 1));
    // The save also creates two generators for the branch, named with its two-digit code as
    // suffix.
    EXPECT_EQ(generators(QStringLiteral("GENORC02")), 1);
    EXPECT_EQ(generators(QStringLiteral("GENPDV02")), 1);
    // The log row is keyed by 01, although the branch just included is 02. Looking it up by the
    // new code would find nothing.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM MOVLOG WHERE NOMETAB = 'FILIAIS' AND CHAVE = '01' AND "
                                    "OBSERVACAO STARTING WITH 'Configurado exclusão do ICMS'")),
              1);
    EXPECT_THAT(passos.chamadas, ElementsAre(QStringLiteral("inclusao 02")));
    // A successful inclusion stays in inclusion mode and proposes another code, so the test has to
    // cancel before it can switch to consultation.
    EXPECT_EQ(tela->Status(), QStringLiteral("Inclusão"));
    EXPECT_EQ(tela->CodEmpresa->text(), QStringLiteral("03"));  // ready for the next one

    clicar(tela->BtCancelar);
    tecla(Qt::Key_F5);
    EXPECT_EQ(tela->Status(), QStringLiteral("Consulta"));
    // A single digit is padded before the lookup, so typing 2 finds branch 02.
    digitar(tela->CodEmpresa, QStringLiteral("2"));
    EXPECT_EQ(tela->CodEmpresa->text(), QStringLiteral("02"));
    EXPECT_EQ(tela->NomeEmpresa->text(), QStringLiteral("LOJA CENTRO"));
    EXPECT_EQ(tela->CGC->text(), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(tela->Endereco->text(), QStringLiteral("AV PAULISTA"));
    EXPECT_EQ(tela->MostraCidade->currentText(), QStringLiteral("SAO PAULO"));
    // Index 0 of the group is the choice stored as 'S' in REGIMETRIBUTARIO, checked above.
    EXPECT_EQ(tela->rgRegimeTribut->ItemIndex(), 0);
    EXPECT_FALSE(tela->NomeEmpresa->isEnabled());
    EXPECT_TRUE(tela->BtProximo->isVisible());
    EXPECT_EQ(tela->focusWidget(), tela->BtProximo);
    clicar(tela->BtProximo);  // past the last branch: the first one, with a beep
    EXPECT_EQ(tela->CodEmpresa->text(), QStringLiteral("01"));
}

TEST_F(CadFili, InclusaoDesfeitaInteiraQuandoUmPassoDependenteFalha)
{
    // The branch row, both generators and the log row must vanish together when a dependent step
    // throws. Each is checked separately, because any of them committed on its own would survive
    // the rollback.
    passos.falhar = true;
    abrir();
    tecla(Qt::Key_F2);
    preencherFilial(QStringLiteral("LOJA NOVA"));
    clicar(tela->BtOk);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Problemas ao inserir a filial.\rMotivo: gerador recusado")));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM FILIAIS WHERE CODEMPRESA = '02'")), 0);
    EXPECT_EQ(generators(QStringLiteral("GENORC02")), 0);
    EXPECT_EQ(generators(QStringLiteral("GENPDV02")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM MOVLOG WHERE NOMETAB = 'FILIAIS'")), 0);
    EXPECT_EQ(tela->NomeEmpresa->text(), QStringLiteral("LOJA NOVA"));  // entries kept
}

TEST_F(CadFili, SemOsPassosDaFilialNadaEGravado)
{
    // With null registered, the screen still opens and accepts entries. The absence only shows
    // when the save needs the steps, and the inserted row must not remain.
    Registro<IPassosCadastroFilial>::registrar(nullptr);
    abrir();
    tecla(Qt::Key_F2);
    preencherFilial(QStringLiteral("LOJA NOVA"));
    clicar(tela->BtOk);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Problemas ao inserir a filial.\rMotivo: Rotina não implementada!")));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM FILIAIS WHERE CODEMPRESA = '02'")), 0);
}

// Each check of "Dados Gerais" and "Complemento", run by leaving its field
// with Enter during an inclusion: the message, and what the field holds after.
TEST_F(CadFili, ChecagensDosCamposAoSairComEnter)
{
    struct Caso {
        // Pointers to members let the table be built before the screen exists. Each row is bound
        // to the open screen later with tela->*.
        QLineEdit* TCadFili::*campo;
        const char* texto;
        // Filled with setText, not typed, so this field's own Enter check does not run and cannot
        // add a dialog to the ones being compared.
        QLineEdit* TCadFili::*outro;  // a second field filled first (or null)
        const char* textoOutro;
        const char* mensagem;  // empty: passes
        // Refused text is not treated alike everywhere: three spaces stay in RazaoSocial, while ZZ
        // is wiped from Estado. Accepted text may be rewritten, as with 7 becoming 07.
        const char* depois;
    };
    using T = TCadFili;
    // The company code is padded before the duplicate check, so 1 collides with the existing 01. A
    // mask without its closing dot gets one appended, as #.##.### becomes #.##.###., but the
    // longer of the two long masks is refused instead of being completed. Blank period dates turn
    // into 01/01/1901 for a start and 01/01/2999 for an end. The paired dates put a start after
    // its end, such as 10/05 against 01/05, or let one period reach outside the other, such as an
    // end of 30/06 against 31/05.
    const Caso casos[] = {
        {&T::CodEmpresa, "", nullptr, "", "Código não pode ficar em branco!", ""},
        {&T::CodEmpresa, "ab", nullptr, "", "Código inválido!", ""},
        {&T::CodEmpresa, "1", nullptr, "", "Código já cadastrado!", ""},
        {&T::CodEmpresa, "7", nullptr, "", "", "07"},
        {&T::NomeEmpresa, "", nullptr, "", "Nome da empresa não pode ficar em branco!", ""},
        {&T::RazaoSocial, "   ", nullptr, "", "A razão social não pode ficar em branco!", "   "},
        {&T::CGC, "", nullptr, "", "Este número não é válido como CNPJ nem como CPF.", ""},
        {&T::CGC, "11111111111", nullptr, "", "Este número não é válido como CNPJ nem como CPF.", ""},
        {&T::CGC, "11222333000181", nullptr, "", "", "11.222.333/0001-81"},
        {&T::CGC, "52998224725", nullptr, "", "", "529.982.247-25"},
        {&T::Endereco, "", nullptr, "", "O endereço não pode ficar em branco!", ""},
        {&T::Estado, " ", nullptr, "", "O estado não pode ficar em branco!", " "},
        {&T::Estado, "ZZ", nullptr, "", "Este estado não foi cadastrado!", ""},
        {&T::CodCidade, "", &T::Estado, "SP", "Cidade não pode ficar em branco!", ""},
        {&T::CodCidade, "2", &T::Estado, "SP", "Código da cidade não cadastrada!", ""},  // a city of RJ
        {&T::CodCidade, "1", &T::Estado, "SP", "", "00001"},
        {&T::CEP, "", nullptr, "", "O CEP não pode ficar em branco!", "-"},  // the mask's dash
        {&T::MascaraCont, " ", nullptr, "", "Informe a máscara contábil da filial corrente!", ""},
        {&T::MascaraCont, "#.a", nullptr, "", "Máscara inválida. Digite apenas os caracteres \"#\" ou \".\"!", ""},
        {&T::MascaraCont, ".#", nullptr, "", "Máscara inválida. A máscara deve começar com o caracter \"#\"!", ""},
        {&T::MascaraCont, "###", nullptr, "", "Máscara inválida. A máscara deve possuir pelo menos um nível superior!", ""},
        {&T::MascaraCont, "#..#", nullptr, "", "Máscara inválida. O nível \"..\" não é válido!", ""},
        {&T::MascaraCont, "#.##################", nullptr, "",
         "Máscara inválida. A máscara deve terminar com o caracter \".\"!", ""},
        {&T::MascaraCont, "#.#################", nullptr, "", "", "#.#################."},
        {&T::MascaraCont, "#.##.###", nullptr, "", "", "#.##.###."},
        {&T::LancIni, "31/02/2024", nullptr, "", "Data inválida!", ""},
        {&T::LancIni, "", nullptr, "", "", "01/01/1901"},
        {&T::LancFim, "", nullptr, "", "", "01/01/2999"},
        {&T::LancIni, "10/05/2024", &T::LancFim, "01/05/2024",
         "A data inicial dos recebimentos não pode ser maior do que a final!", ""},
        {&T::LancFim, "01/05/2024", &T::LancIni, "10/05/2024",
         "A data final dos recebimentos não pode ser menor do que a inicial!", ""},
        {&T::RecIni, "10/05/2024", &T::RecFim, "01/05/2024",
         "A data inicial dos lançamentos não pode ser maior do que a final!", ""},
        {&T::RecIni, "01/04/2024", &T::LancIni, "10/04/2024",
         "A data inicial dos lançamentos não pode ser menor do que a data inicial dos recebimentos!", ""},
        {&T::RecFim, "01/05/2024", &T::RecIni, "10/05/2024",
         "A data final dos lançamentos não pode ser menor do que a inicial!", ""},
        {&T::RecFim, "30/06/2024", &T::LancFim, "31/05/2024",
         "A data final dos lançamentos não pode ser maior do que a data final dos recebimentos!", ""},
        {&T::FiscalIni, "10/05/2024", &T::FiscalFim, "01/05/2024",
         "A data inicial dos lançamentos fiscais não pode ser maior do que a final!", ""},
        {&T::FiscalFim, "01/05/2024", &T::FiscalIni, "10/05/2024",
         "A data final dos lançamentos fiscais não pode ser menor do que a inicial!", ""},
    };
    ValoresLogin().ContasPorFilial = true;  // the mask field is editable
    abrir();
    for (const Caso& c : casos) {
        // Cancelling and starting a new inclusion for each row keeps values from the previous row
        // out of the checks that compare two fields.
        clicar(tela->BtCancelar);
        tecla(Qt::Key_F2);
        // Cleared after the mode change and before typing, so only dialogs raised by this row's
        // check are compared.
        dialogos.limpar();
        if (c.outro)
            (tela->*c.outro)->setText(QString::fromUtf8(c.textoOutro));
        QLineEdit* campo = tela->*c.campo;
        digitar(campo, QString::fromUtf8(c.texto));
        // All rows share the same assertions, so the field name and typed text are what identify
        // the failing row.
        const QString rotulo = campo->objectName() + QStringLiteral(" '") + QString::fromUtf8(c.texto) + QLatin1Char('\'');
        if (*c.mensagem)
            EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem))) << rotulo.toStdString();
        else
            EXPECT_THAT(dialogos.textos(), ElementsAre()) << rotulo.toStdString();
        EXPECT_EQ(campo->text(), QString::fromUtf8(c.depois)) << rotulo.toStdString();
        // Focus is checked only after a refusal, where it must stay on the field. After an
        // accepted value it moves on to a place that depends on the field.
        if (*c.mensagem) {
            EXPECT_EQ(tela->focusWidget(), campo) << rotulo.toStdString();
        }
    }
}

TEST_F(CadFili, SaidaPeloMouseNaoChecaMasOkRecusa)
{
    abrir();
    tecla(Qt::Key_F2);
    preencherFilial(QStringLiteral("LOJA"));
    tela->NomeEmpresa->clear();
    // The field must hold the focus first, or moving to RazaoSocial would not count as leaving it.
    tela->NomeEmpresa->setFocus();
    tela->RazaoSocial->setFocus();  // left without Enter
    EXPECT_THAT(dialogos.textos(), ElementsAre());
    // Leaving by focus alone raised no dialog, so the blank name is still there. OK runs the
    // checks again and is what keeps it out of the table.
    clicar(tela->BtOk);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Nome da empresa não pode ficar em branco!")));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM FILIAIS WHERE CODEMPRESA = '02'")), 0);
}

TEST_F(CadFili, RegimeNormalSemDetalheRecusadoAntesDeGravar)
{
    abrir();
    tecla(Qt::Key_F2);
    preencherFilial(QStringLiteral("LOJA"));
    // Index 1 needs a further detail that preencherFilial does not supply, so the save stops
    // before any row is written.
    tela->rgRegimeTribut->SetItemIndex(1);
    clicar(tela->BtOk);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Detalhe do regime não informado.")));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM FILIAIS WHERE CODEMPRESA = '02'")), 0);
}

TEST_F(CadFili, AlteracaoDaFilialLogadaRecarregaASessao)
{
    // Gives branch 01 valid values for what OK checks, so that the dialog list stays empty and the
    // name is a visible change. The start date 2024-01-01 is there to be replaced.
    banco.executar(QStringLiteral("UPDATE FILIAIS SET NOMEEMPRESA = 'MATRIZ ANTIGA', RAZAOSOCIAL = 'X', CGC = "
                                  "'11222333000181', ESTADO = 'SP', CODCIDADE = '00001', CEP = '01310100', ENDERECO = "
                                  "'RUA A', REGIMETRIBUTARIO = 'S', ABERTOINICIO = '2024-01-01' WHERE CODEMPRESA = '01'"));
    completarFilialLogada();
    abrir();
    tecla(Qt::Key_F3);
    EXPECT_EQ(tela->Status(), QStringLiteral("Alteração"));
    digitar(tela->CodEmpresa, QStringLiteral("01"));
    EXPECT_EQ(tela->focusWidget(), tela->NomeEmpresa);  // the first acceptance only loads the branch
    // The code is locked once the branch is loaded, so the save cannot land on a different row.
    EXPECT_FALSE(tela->CodEmpresa->isEnabled());
    tela->NomeEmpresa->setText(QStringLiteral("LOJA MATRIZ"));
    tela->LancIni->clear();  // a blank date leaves the column as it was... once its check has run
    clicar(tela->BtOk);
    EXPECT_THAT(dialogos.textos(), ElementsAre());
    EXPECT_EQ(coluna(QStringLiteral("NOMEEMPRESA"), QStringLiteral("01")), QStringLiteral("LOJA MATRIZ"));
    // The cleared field passed through its check during OK, which filled in 01/01/1901, and that
    // replaced the stored 2024-01-01.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT ABERTOINICIO FROM FILIAIS WHERE CODEMPRESA = '01'")).toDate(),
              QDate(1901, 1, 1));
    // The session object must show the new name without a new login. The value is trimmed because
    // only the name itself matters here, not padding.
    EXPECT_EQ(TSessao::getInstancia()->RetornaFilial()->GetNomeempresa().trimmed(), QStringLiteral("LOJA MATRIZ"));
    EXPECT_THAT(passos.chamadas, ElementsAre(QStringLiteral("alteracao 01")));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM MOVLOG WHERE NOMETAB = 'FILIAIS'")), 1);
}

TEST_F(CadFili, InicioDoPeriodoDeLancamentosAposOInicioDoSaldo)
{
    // The balance starts in March 2024, so the first date allowed is 01/04/2024. Typing 15/03/2024
    // falls in that month and is moved forward with a warning, while 01/04/2024 is kept silently.
    // A blank becomes 01/01/1901, which is also too early, and ends up at 01/04/2024.
    banco.executar(QStringLiteral("INSERT INTO INICIOSALDOCTB (CODEMPRESA, ANOMES) VALUES ('01', '202403')"));
    abrir();
    tecla(Qt::Key_F3);
    digitar(tela->CodEmpresa, QStringLiteral("01"));
    // Drops whatever appeared while the branch was loading, so the comparison below sees only the
    // date's dialog.
    dialogos.limpar();
    digitar(tela->RecIni, QStringLiteral("15/03/2024"));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Data inicial de lançamento informado é igual ou inferior ao Mês/Ano de "
                                           "início de saldo\rO sistema irá assumir o Mês/Ano posterior ao início do "
                                           "saldo.")));
    EXPECT_EQ(tela->RecIni->text(), QStringLiteral("01/04/2024"));
    dialogos.limpar();
    digitar(tela->RecIni, QStringLiteral("01/04/2024"));  // after that month: kept
    EXPECT_THAT(dialogos.textos(), ElementsAre());
    EXPECT_EQ(tela->RecIni->text(), QStringLiteral("01/04/2024"));
    digitar(tela->RecIni, QString());  // a blank start is open-ended, so it moves past the balance start too
    EXPECT_EQ(tela->RecIni->text(), QStringLiteral("01/04/2024"));
}

TEST_F(CadFili, CidadeSoDepoisDoEstado)
{
    abrir();
    tecla(Qt::Key_F2);
    tela->CodCidade->setFocus();
    // Lets events queued by the focus change run before the dialog list and the focus are read.
    QApplication::processEvents();
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("O estado não pode ficar em branco!")));
    EXPECT_EQ(tela->focusWidget(), tela->Estado);
    dialogos.limpar();
    tela->Estado->setText(QStringLiteral("ZZ"));
    tela->CodCidade->setFocus();
    QApplication::processEvents();
    // This check runs on entering the city and has its own wording, different from the message
    // given when the state itself is left with Enter.
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("O estado não está cadastrado!")));
    EXPECT_TRUE(tela->Estado->text().isEmpty());
}

TEST_F(CadFili, PreVendaLigadaNaAlteracaoAvisaEDesligaABaixaDoPDV)
{
    banco.executar(QStringLiteral("UPDATE FILIAIS SET NOMEEMPRESA = 'MATRIZ', RAZAOSOCIAL = 'X', CGC = "
                                  "'11222333000181', ESTADO = 'SP', CODCIDADE = '00001', CEP = '01310100', ENDERECO = "
                                  "'RUA A', REGIMETRIBUTARIO = 'S' WHERE CODEMPRESA = '01'"));
    completarFilialLogada();
    // The update below changes nothing in an empty table, so a row is created first if there is
    // none. The flag then starts at 'S', and the 'N' at the end can only come from the save.
    if (contar(QStringLiteral("SELECT COUNT(*) FROM PARATLM")) == 0)
        banco.executar(QStringLiteral("INSERT INTO PARATLM (BAIXAESTGRVPDV) VALUES ('S')"));
    banco.executar(QStringLiteral("UPDATE PARATLM SET BAIXAESTGRVPDV = 'S'"));
    // The pre-sale flag is the branch's parameter row, written by the save's dependent steps.
    passos.aoAlterar = [this] {
        banco.executar(QStringLiteral("INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) "
                                      "VALUES ('01', 'UTILIZADAV', 'I', 1)"));
    };
    abrir();
    tecla(Qt::Key_F5);
    digitar(tela->CodEmpresa, QStringLiteral("01"));
    EXPECT_FALSE(tela->chkUtilizaDav->isChecked());  // no UTILIZADAV row for the branch
    // Changing from consultation keeps the branch already shown, so the focus goes straight to the
    // name and no code is typed again.
    clicar(tela->BtAlt);
    EXPECT_EQ(tela->Status(), QStringLiteral("Alteração"));
    EXPECT_EQ(tela->focusWidget(), tela->NomeEmpresa);
    tela->chkUtilizaDav->setChecked(true);
    clicar(tela->BtOk);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Reinicie o sistema para utilizar a Pré-venda.")));
    EXPECT_TRUE(tela->chkUtilizaDav->isChecked());  // back on the branch shown, as saved
    // The change was started from consultation, so the save returns there.
    EXPECT_EQ(tela->Status(), QStringLiteral("Consulta"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT BAIXAESTGRVPDV FROM PARATLM")).toString(), QStringLiteral("N"));
}

TEST_F(CadFili, ExclusaoRecusadaParaAMatrizEParaFilialEmUso)
{
    incluirFilial(QStringLiteral("00"), QStringLiteral("MATRIZ"));
    incluirFilial(QStringLiteral("05"), QStringLiteral("LOJA 5"));
    // Stays on for both branches. Code 00 still gets the head office message, which shows that
    // this refusal wins over the one for movements.
    passos.comMovimento = true;
    abrir();
    tecla(Qt::Key_F4);
    digitar(tela->CodEmpresa, QStringLiteral("00"));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Não é permitido a exclusão da matriz.")));
    dialogos.limpar();
    digitar(tela->CodEmpresa, QStringLiteral("05"));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Não é permitido a exclusão, pois existe(m) movimento(s) para esta "
                                           "Filial.\rCaso deseje desativa-la, desmarque a opção \"Ativa\".")));
    EXPECT_EQ(tela->focusWidget(), tela->CodEmpresa);
    // Changed directly in the table while the screen is open. The next attempt must read the row
    // again, and it drops the hint about deactivating because the branch is already inactive.
    banco.executar(QStringLiteral("UPDATE FILIAIS SET FILIALATIVA = 'N' WHERE CODEMPRESA = '05'"));
    dialogos.limpar();
    digitar(tela->CodEmpresa, QStringLiteral("05"));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral(
                                       "Não é permitido a exclusão, pois existe(m) movimento(s) para esta Filial.")));
    // Branch 01 from the base fixture plus the two added here: no attempt removed anything.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM FILIAIS")), 3);
}

TEST_F(CadFili, ExclusaoConfirmadaLevaGeneratorsEEmailsNumaTransacao)
{
    abrir();
    // The branch is created through the screen because its generators must exist for their removal
    // to prove anything. A row inserted by incluirFilial would have none.
    tecla(Qt::Key_F2);
    preencherFilial(QStringLiteral("LOJA 2"));
    clicar(tela->BtOk);
    banco.executar(QStringLiteral("INSERT INTO FILIAISEMAIL (CODEMPRESA, CODEMAIL, EMAIL) VALUES ('02', 1, 'a@b.c')"));
    banco.executar(QStringLiteral("INSERT INTO REGIMEESPECIAL (ID, CODEMPRESA, DESCRICAO) VALUES (1, '02', 'REGIME')"));
    clicar(tela->BtCancelar);
    // Removes the "inclusao 02" entry left by the setup, so the list at the end covers only the
    // two deletion attempts.
    passos.chamadas.clear();

    tecla(Qt::Key_F4);
    // The answer must be queued before typing, because accepting the code opens the confirmation
    // at once.
    dialogos.responder(false);
    digitar(tela->CodEmpresa, QStringLiteral("02"));
    // Answering no keeps the row, empties the form and returns to the code field, ready for
    // another attempt.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM FILIAIS WHERE CODEMPRESA = '02'")), 1);
    EXPECT_EQ(tela->focusWidget(), tela->CodEmpresa);
    EXPECT_TRUE(tela->NomeEmpresa->text().isEmpty());

    dialogos.limpar();
    dialogos.responder(true);
    digitar(tela->CodEmpresa, QStringLiteral("02"));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Confirma exclusão desta filial?")));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM FILIAIS WHERE CODEMPRESA = '02'")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM FILIAISEMAIL WHERE CODEMPRESA = '02'")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM REGIMEESPECIAL WHERE CODEMPRESA = '02'")), 0);
    EXPECT_EQ(generators(QStringLiteral("GENORC02")), 0);
    EXPECT_EQ(generators(QStringLiteral("GENPDV02")), 0);
    // Movements are asked about once per attempt, before the confirmation, hence twice. The step
    // before deletion runs only after the yes.
    EXPECT_THAT(passos.chamadas, ElementsAre(QStringLiteral("movimento 02"), QStringLiteral("movimento 02"),
                                             QStringLiteral("exclusao 02")));
}

TEST_F(CadFili, NivelDeConsultaSoConsultaEPesquisa)
{
    ValoresLogin().UsuarioLogado = QStringLiteral("JOAO");
    // Level "1" leaves only consultation and search enabled.
    abrir(QStringLiteral("1"));
    EXPECT_FALSE(tela->BtInc->isEnabled());
    EXPECT_FALSE(tela->BtAlt->isEnabled());
    EXPECT_FALSE(tela->BtExc->isEnabled());
    EXPECT_FALSE(tela->BtLista->isEnabled());
    EXPECT_TRUE(tela->BtCons->isEnabled());
    EXPECT_TRUE(tela->BtPesq->isEnabled());
    // The function keys are another way into the same operations, so they are tried separately
    // from the disabled buttons. An empty status shows that no mode was entered.
    tecla(Qt::Key_F2);
    tecla(Qt::Key_F4);
    EXPECT_EQ(tela->Status(), QString());
}

TEST_F(CadFili, PesquisaPorNomeEscolheAFilial)
{
    // Names and codes sort in opposite directions, 05 BETA and 06 ALFA, so the results below tell
    // a search by name from browsing by code.
    incluirFilial(QStringLiteral("05"), QStringLiteral("BETA"));
    incluirFilial(QStringLiteral("06"), QStringLiteral("ALFA"));
    abrir();
    tecla(Qt::Key_F8);
    EXPECT_EQ(tela->Status(), QStringLiteral("Pesquisa"));
    EXPECT_TRUE(tela->GridFiliais->isVisible());
    EXPECT_FALSE(tela->PageControl1->isVisible());
    // Typed letters add up in TextoPesquisa and move the grid to the matching name. Enter then
    // opens that branch in consultation.
    QTest::keyClicks(tela->GridFiliais, QStringLiteral("BE"));
    EXPECT_EQ(tela->TextoPesquisa, QStringLiteral("BE"));
    QTest::keyClick(tela->GridFiliais, Qt::Key_Return);
    EXPECT_EQ(tela->Status(), QStringLiteral("Consulta"));
    EXPECT_EQ(tela->CodEmpresa->text(), QStringLiteral("05"));
    EXPECT_EQ(tela->Opcao, QStringLiteral("P"));
    EXPECT_TRUE(tela->BtAlt->isEnabled());
    // Going back from 05 gives 01, which is code order. By name, the branch before BETA would be
    // ALFA, code 06.
    clicar(tela->BtAnterior);
    EXPECT_EQ(tela->CodEmpresa->text(), QStringLiteral("01"));
    clicar(tela->BtAnterior);  // before the first: the last
    EXPECT_EQ(tela->CodEmpresa->text(), QStringLiteral("06"));
}

TEST_F(CadFili, TabelaVaziaRecusaAsOperacoesSobreFiliais)
{
    // Removes the base fixture's branch as well, before the screen opens, so it starts with
    // nothing to show.
    banco.executar(QStringLiteral("DELETE FROM FILIAIS"));
    abrir();
    tecla(Qt::Key_F3);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Não existe nenhuma filial cadastrada.")));
    // Inclusion must remain possible with no branches, or the register could never get its first
    // one. The proposed code is 01, as for the empty list in the code test.
    tecla(Qt::Key_F2);
    EXPECT_EQ(tela->CodEmpresa->text(), QStringLiteral("01"));
}

}  // namespace

}  // namespace teste_access_filiais_screens_cad_fili_test
