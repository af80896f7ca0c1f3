/*
 * Drives the branch register's general data, its logo window and its NF-e e-mail window, checking
 * messages, focus and the rows stored. The postal-code service, the process starter, the URL
 * opener, the file chooser and the modal executor are replaced by doubles held in shared
 * registries, which the fixture clears again. Tests open the register with abrir(), enter a mode
 * by key, fill the fields and confirm; a new branch is then looked for under code 02. LogoFilial
 * and EmailsNfe extend the common fixture with drivers for their own windows. Messages accumulate
 * until cleared, so a check covers everything since the last limpar().
 */
#include "access/filiais/cadastro_filiais_regras.h"
#include "access/filiais/screens/cad_emails_nfe.h"
#include "cad_fili_teste_base.h"
#include "access/filiais/screens/cad_logo_filial.h"
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/interface/consulta_cep.h"
#include "core/interface/servicos_desktop.h"
#include "core/processos/executa_processo.h"
#include "core/db/sql_query.h"
#include "core/screens/dialogo_arquivo.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/radio_group.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "support/banco_dbmovanta.h"
#include "support/comandos_tela_teste.h"
#include "support/conexao_parametros.h"
#include "support/consulta_cep_falsa.h"
#include "support/imagem_exibida_teste.h"
#include "support/pasta_temporaria.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <functional>
#include <optional>
#include <stdexcept>

namespace teste_access_filiais_screens_cad_fili_dados_gerais_test {

using ::testing::ElementsAre;

namespace {

// The postal-code web service as the register sees it: a fixed answer, or a
// failure, and the codes asked.
class CadFiliDadosGerais : public CadFiliTesteBase {
protected:
    // The base receives a reference to a member of this fixture, so the steps object stays owned
    // here.
    IPassosCadastroFilial& passosDoTeste() override { return passos; }
    void SetUp() override
    {
        CadFiliTesteBase::SetUp();
        // The registry is given the address of a member, so it has to be reset before this fixture
        // object goes away.
        Registro<IConsultaCEP>::registrar(&cep);
        // Two states with one city each, so an address can be resolved to 00001 in SP or 00002 in
        // RJ and a mix-up shows.
        banco.executar(QStringLiteral("INSERT INTO ESTADOS (ESTADO) VALUES ('SP')"));
        banco.executar(QStringLiteral("INSERT INTO ESTADOS (ESTADO) VALUES ('RJ')"));
        banco.executar(
            QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'SAO PAULO', 'SP')"));
        banco.executar(
            QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00002', 'NITEROI', 'RJ')"));
        // Stored with its leading zero; the tests also type it as 620150 and expect the seven
        // digits back.
        banco.executar(QStringLiteral("INSERT INTO CNAE (CODIGOCNAE, DESCRICAO) VALUES ('0620150', 'SOFTWARE')"));
    }
    // Clears the registries these tests fill, whether or not the current test used them. Several
    // doubles capture local variables of a test by reference, and a call after that test ended
    // would reach variables that no longer exist.
    void desfazRegistros() override
    {
        Registro<IConsultaCEP>::registrar(nullptr);
        Registro<IniciadorProcesso>::registrar({});
        servicosDesktop::definirAbridorUrl({});
        Registro<dialogoArquivo::Abridor>::registrar({});
        Registro<dialogoModal::Executor>::registrar({});
    }

    QVariant valor(const QString& Sql) const { return banco.valor(Sql); }
    void preencherFilial(const QString& Nome)
    {
        // The qualified name is needed, because this one-argument version hides the base's own
        // preencherFilial.
        CadFiliTesteBase::preencherFilial(Nome, Nome + QStringLiteral(" LTDA"));
        tela->CNAE->setText(QStringLiteral("0620150"));
    }
    // The logged branch "01" complete enough to be saved.
    void completarMatriz()
    {
        // An update, since the row of branch 01 is there already. It fills what the save insists
        // on, including the Smart TEF data that only the logged branch must have; tests that need
        // a gap blank single columns afterwards.
        banco.executar(QStringLiteral(
            "UPDATE FILIAIS SET NOMEEMPRESA = 'MATRIZ', RAZAOSOCIAL = 'MATRIZ LTDA', CGC = '11222333000181', "
            "INSCEST = '123', ESTADO = 'SP', CODCIDADE = '00001', CEP = '01310100', ENDERECO = 'RUA A', NUMERO = '1', "
            "BAIRRO = 'CENTRO', EMAIL = 'matriz@empresa.com.br', REGIMETRIBUTARIO = 'S', FILIALATIVA = 'S', "
            "USUARIO_SMART_TEF = 'usuario', SENHA_SMART_TEF = 'senha', CHAVE_SMART_TEF = 'chave' "
            "WHERE CODEMPRESA = '01'"));
    }
    void incluirFilial(const QString& Codigo, const QString& Ativa = QStringLiteral("S"))
    {
        // Both uses of %1 take the code, so 05 is named LOJA 05. The row holds too little to be
        // saved from the screen and serves only to exist, active or not.
        banco.executar(QStringLiteral("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, FILIALATIVA, ESTADO) "
                                      "VALUES ('%1', 'LOJA %1', '%2', 'SP')")
                           .arg(Codigo, Ativa));
    }
    // Messages raised while the branch is loaded are dropped, so the caller compares only what its
    // own steps cause.
    void alterar(const QString& Codigo)
    {
        tecla(Qt::Key_F3);
        digitar(tela->CodEmpresa, Codigo);
        dialogos.limpar();
    }

    PassosFilialSemEfeito passos;
    ConsultaCepFalsa cep;
};

// Each check of the general data run by leaving its field with Enter during
// an inclusion: the message, and what the field holds after.
TEST_F(CadFiliDadosGerais, ChecagensDosCamposAoSairComEnter)
{
    // The field is a pointer to member, so the table can name it before a case runs; it is
    // resolved against the open screen in each round.
    struct Caso {
        QLineEdit* TCadFili::*campo;
        const char* texto;
        const char* tipoPessoa;  // typed first in the partner's type
        const char* mensagem;    // empty: passes
        const char* depois;
    };
    using T = TCadFili;
    // The last column tells two kinds of refusal apart. The e-mail, the district and the partner's
    // type keep the wrong text for correction, while the CNAE and the partner's document are
    // emptied. Accepted values may be rewritten, as 620150 becomes 0620150 and 52998224725 becomes
    // 529.982.247-25.
    const Caso casos[] = {
        {&T::mail, "loja@empresa", "", "O e-mail informado não é válido ou possui caracteres especiais.",
         "loja@empresa"},
        {&T::mail, "loja@empresa.com.br", "", "", "loja@empresa.com.br"},
        {&T::mail, "   ", "", "", "   "},
        {&T::CNAE, "", "", "", ""},  // on to the list, dropped down
        {&T::CNAE, "999", "", "Código CNAE não cadastrado!", ""},
        {&T::CNAE, "620150", "", "", "0620150"},
        {&T::Bairro, "VILA <NOVA", "", "No campo \"Bairro\" o caractere \"<\" é considerado inválido para a "
                                        "geração de arquivos\rXML, como a NF-e e a integração OFF-Line, por isso "
                                        "deve ser removido. ",
         "VILA <NOVA"},
        {&T::Bairro, "D'AGUA \"X\" <Y>", "",
         "No campo \"Bairro\" os caracteres \"\"\", \"'\", \"<\", \">\" são considerados inválidos para a geração de "
         "arquivos \rXML, como a NF-e e a integração OFF-Line, por isso devem ser removidos.",
         "D'AGUA \"X\" <Y>"},
        {&T::Bairro, "CENTRO", "", "", "CENTRO"},
        {&T::edtCodTipoPes, "", "", "", "F"},  // on to the list, dropped down on "FÍSICA"
        {&T::edtCodTipoPes, "X", "", "Tipo de pessoa inválido.", "X"},
        {&T::edtCGCCPFSocio, "123", "F", "CNPJ/CPF do sócio principal inválido.", ""},
        {&T::edtCGCCPFSocio, "11111111111", "F", "CNPJ/CPF do sócio principal inválido.", ""},
        {&T::edtCGCCPFSocio, "52998224725", "F", "", "529.982.247-25"},
        {&T::edtCGCCPFSocio, "11222333000181", "J", "", "11.222.333/0001-81"},
        {&T::edtCGCCPFSocio, "52998224725", "J", "", "529.982.247-25"},  // a CPF whatever the type
    };
    abrir();
    for (const Caso& c : casos) {
        // Each case gets a new inclusion, so nothing typed in the case before can influence the
        // check.
        clicar(tela->BtCancelar);
        tecla(Qt::Key_F2);
        if (*c.tipoPessoa)
            tela->edtCodTipoPes->setText(QString::fromUtf8(c.tipoPessoa));
        dialogos.limpar();
        QLineEdit* campo = tela->*c.campo;
        digitar(campo, QString::fromUtf8(c.texto));
        // The same lines run for each case, so a failure has to name the field and the text to be
        // found in the table.
        const std::string rotulo = (campo->objectName() + QStringLiteral(" '") + QString::fromUtf8(c.texto) +
                                    QLatin1Char('\''))
                                       .toStdString();
        // An empty message marks a case that passes, which the first character alone tells.
        if (*c.mensagem) {
            EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem))) << rotulo;
            // A refused field keeps the focus; an accepted one is not checked for where the focus
            // went.
            EXPECT_EQ(tela->focusWidget(), campo) << rotulo;
        } else {
            EXPECT_THAT(dialogos.textos(), ElementsAre()) << rotulo;
        }
        EXPECT_EQ(campo->text(), QString::fromUtf8(c.depois)) << rotulo;
        // An empty CNAE or type drops its list down. Both lists are closed here so that none stays
        // open over the next case.
        tela->cmbMostraTipoPes->hidePopup();
        tela->MostraCNAEPrincipal->hidePopup();
    }
    EXPECT_EQ(tela->cmbMostraTipoPes->currentText(), QStringLiteral("JURÍDICA"));  // the type typed last, "J"
    // A type and a list that disagree leave no document.
    tela->edtCGCCPFSocio->setText(QStringLiteral("11222333000181"));
    // Picking the first entry in the list while the field says "J" makes the two disagree. The
    // document is dropped, and only the separators of the CPF mask remain.
    tela->cmbMostraTipoPes->setCurrentIndex(0);
    EXPECT_EQ(tela->edtCGCCPFSocio->text(), QStringLiteral("..-"));  // empty, in the CPF mask
}

// The partner's document is typed in the mask of the chosen kind, and the
// branch's CNPJ/CPF in the mask of what its check found.
TEST_F(CadFiliDadosGerais, DocumentosDigitadosNaMascara)
{
    abrir();
    tecla(Qt::Key_F2);
    tela->edtCodTipoPes->setText(QStringLiteral("F"));
    QLineEdit* socio = tela->edtCGCCPFSocio;
    socio->setFocus();
    // Thirteen digits are typed into a mask with eleven places, so the final 99 finds no room.
    QTest::keyClicks(socio, QStringLiteral("5299822472599"));
    EXPECT_EQ(socio->text(), QStringLiteral("529.982.247-25"));  // no room for more than a CPF
    // Changing the type swaps the mask under text already typed. The eleven digits fill the
    // fourteen places from the left: 52, 998, 224, 725, and the last two stay empty.
    tela->edtCodTipoPes->setText(QStringLiteral("J"));
    EXPECT_EQ(socio->inputMask(), QStringLiteral("99.999.999/9999-99;_"));
    EXPECT_EQ(socio->text(), QStringLiteral("52.998.224/725-"));  // the digits kept, in the new mask
    socio->clear();
    QTest::keyClicks(socio, QStringLiteral("11222333000181"));
    EXPECT_EQ(socio->text(), QStringLiteral("11.222.333/0001-81"));
    tela->edtCodTipoPes->clear();
    // Without a type there is no mask, and the limit becomes 14, the number of digits in a CNPJ
    // without punctuation.
    EXPECT_EQ(socio->inputMask(), QString());
    EXPECT_EQ(socio->maxLength(), 14);

    // No mask until the check knows the kind; emptied, either kind can be typed again.
    QLineEdit* cgc = tela->CGC;
    cgc->setFocus();
    // Eleven bare digits stay as typed until Enter; only the check finds that they are a CPF and
    // applies its mask.
    QTest::keyClicks(cgc, QStringLiteral("52998224725"));
    EXPECT_EQ(cgc->text(), QStringLiteral("52998224725"));
    QTest::keyClick(cgc, Qt::Key_Return);
    EXPECT_EQ(cgc->text(), QStringLiteral("529.982.247-25"));
    cgc->setFocus();
    // Emptied the way a user would do it. The mask has to go with the text, or the fourteen digits
    // of a CNPJ would not fit in the CPF's eleven places.
    cgc->selectAll();
    QTest::keyClick(cgc, Qt::Key_Delete);
    EXPECT_EQ(cgc->text(), QString());
    QTest::keyClicks(cgc, QStringLiteral("11222333000181"));
    EXPECT_EQ(cgc->text(), QStringLiteral("11222333000181"));
    QTest::keyClick(cgc, Qt::Key_Return);
    EXPECT_EQ(cgc->text(), QStringLiteral("11.222.333/0001-81"));
    cgc->setFocus();
    // Replaces the last check digit: 81 is right for this number, so 82 makes it fail both as CNPJ
    // and as CPF, and the field is emptied.
    cgc->setCursorPosition(cgc->text().size());
    QTest::keyClick(cgc, Qt::Key_Backspace);
    QTest::keyClicks(cgc, QStringLiteral("2"));
    EXPECT_EQ(cgc->text(), QStringLiteral("11.222.333/0001-82"));  // typed inside the mask
    QTest::keyClick(cgc, Qt::Key_Return);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Este número não é válido como CNPJ nem como CPF.")));
    EXPECT_EQ(cgc->text(), QString());
}

// What "&Ok" refuses among the general data, in the order the save checks
// them; nothing is written.
TEST_F(CadFiliDadosGerais, ConfirmacaoRecusaDadosGeraisIncompletos)
{
    // A case changes one complete form and names the single message and the field that must then
    // hold the focus.
    struct Caso {
        std::function<void(TCadFili&)> muda;
        const char* mensagem;
        QWidget* TCadFili::*foco;
    };
    using T = TCadFili;
    auto lineFoco = [](QLineEdit* TCadFili::*Campo) { return reinterpret_cast<QWidget* TCadFili::*>(Campo); };
    // Two cases break two fields at once to fix the order of the checks. With state registration
    // and number both empty the registration is reported; with number and e-mail both empty the
    // number is. Adding a check in between can change which message comes first.
    const Caso casos[] = {
        {[](T& t) { t.mail->setText(QStringLiteral("sem arroba")); },
         "O e-mail informado não é válido ou possui caracteres especiais.", lineFoco(&T::mail)},
        {[](T& t) {
             t.InscEst->clear();
             t.Numero->clear();
         },
         "Inscrição Estadual não pode ficar em branco.", lineFoco(&T::InscEst)},
        {[](T& t) {
             t.Numero->clear();
             t.mail->clear();
         },
         "Número não pode ficar em branco.", lineFoco(&T::Numero)},
        {[](T& t) { t.mail->clear(); }, "Email não pode ficar em branco.", lineFoco(&T::mail)},
        {[](T& t) { t.edtCodTipoPes->setText(QStringLiteral("J")); }, "CNPJ/CPF do sócio principal inválido.",
         lineFoco(&T::edtCGCCPFSocio)},
        // The branch issues NFS-e (its own service-invoice parameters): the main CNAE is required.
        {[](T& t) { t.CNAE->clear(); }, "Código CNAE não pode ficar em branco.", lineFoco(&T::CNAE)},
    };
    // Written for 02 before that branch exists, because the inclusion below takes this code.
    // MATCHING updates a row already there instead of adding a second one.
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFSE (CODEMPRESA, TIPOAMBIENTE) VALUES ('02', '1') "
                                  "MATCHING (CODEMPRESA)"));
    abrir();
    for (const Caso& c : casos) {
        clicar(tela->BtCancelar);
        tecla(Qt::Key_F2);
        // The form is filled in completely before the one change, so the refusal can come only
        // from that change.
        preencherFilial(QStringLiteral("LOJA"));
        c.muda(*tela);
        dialogos.limpar();
        clicar(tela->BtOk);
        EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem))) << c.mensagem;
        EXPECT_EQ(tela->focusWidget(), tela->*c.foco) << c.mensagem;
        // A refused save must not leave a half-written branch behind.
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM FILIAIS WHERE CODEMPRESA = '02'")), 0) << c.mensagem;
    }
    banco.executar(QStringLiteral("DELETE FROM PARANFSE"));
    // A partner without a type is not checked; with one, a valid document is kept.
    clicar(tela->BtCancelar);
    tecla(Qt::Key_F2);
    preencherFilial(QStringLiteral("LOJA"));
    tela->edtNomeSocio->setText(QStringLiteral("MARIA"));
    tela->edtCodTipoPes->setText(QStringLiteral("F"));
    tela->edtCGCCPFSocio->setText(QStringLiteral("52998224725"));
    dialogos.limpar();
    clicar(tela->BtOk);
    EXPECT_THAT(dialogos.textos(), ElementsAre());
    EXPECT_EQ(coluna(QStringLiteral("PESSOASOCIO_FJ"), QStringLiteral("02")), QStringLiteral("F"));
    // Stored as eleven plain digits, although the field shows them with dots and a dash.
    EXPECT_EQ(coluna(QStringLiteral("CPFPRINCIPAL"), QStringLiteral("02")), QStringLiteral("52998224725"));
    EXPECT_EQ(coluna(QStringLiteral("SOCIOPRINCIPAL"), QStringLiteral("02")), QStringLiteral("MARIA"));
}

// The forbidden characters meet three barriers: the single key press, leaving the field, and the
// save, which cleans the text itself and stops so that the user sees the change.
TEST_F(CadFiliDadosGerais, CaracteresQueOsXmlRecusam)
{
    abrir();
    tecla(Qt::Key_F2);
    // Typed: refused key by key.
    tela->NomeEmpresa->setFocus();
    // The "<" is swallowed and announced, while the letters around it go in, which leaves "AB".
    QTest::keyClicks(tela->NomeEmpresa, QStringLiteral("A<B"));
    EXPECT_EQ(tela->NomeEmpresa->text(), QStringLiteral("AB"));
    EXPECT_THAT(dialogos.textos(TipoMensagem::Informacao),
                ElementsAre(QStringLiteral("O caractere digitado não pode ser inserido neste campo, pois ele é "
                                           "considerado \rinválido para a geração de arquivos XML, como a NF-e e a "
                                           "integração OFF-Line. ")));
    // Pasted: reported when the field is left with Enter.
    dialogos.limpar();
    digitar(tela->NomeEmpresa, QStringLiteral("JO<AO"));
    EXPECT_EQ(dialogos.textos().size(), 1);
    // value(0) gives an empty string for an empty list, so a missing message fails the check
    // without ending the program.
    EXPECT_TRUE(dialogos.textos().value(0).startsWith(QStringLiteral("No campo \"Nome\" o caractere \"<\"")));
    EXPECT_EQ(tela->focusWidget(), tela->NomeEmpresa);

    // At confirmation an accented name is cleaned and the save stops once.
    preencherFilial(QStringLiteral("JOÃO"));
    // Set again without the accent, so that only the name and the district are left for the save
    // to clean.
    tela->RazaoSocial->setText(QStringLiteral("JOAO LTDA"));
    // Both the accents and the doubled space are cleaned: the second stop must leave "SAO JOSE"
    // with one space.
    tela->Bairro->setText(QStringLiteral("SÃO  JOSÉ"));
    dialogos.limpar();
    clicar(tela->BtOk);
    // The district is wrong as well, but one confirmation reports one field. The exact count also
    // guards the indexed access below.
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos()[0].startsWith(
        QStringLiteral("Não é permitido utilizar nenhum dos caracteres abaixo no nome da empresa:\r&;")));
    EXPECT_TRUE(dialogos.textos()[0].endsWith(
        QStringLiteral("ÇÝŸÑ€\r\rSe no nome da empresa houver algum dos caracteres citados acima, os mesmos serão "
                       "removidos.")));
    EXPECT_EQ(tela->NomeEmpresa->text(), QStringLiteral("JOAO"));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM FILIAIS WHERE CODEMPRESA = '02'")), 0);
    dialogos.limpar();
    clicar(tela->BtOk);  // then the district
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos()[0].startsWith(QStringLiteral("Não é permitido utilizar nenhum dos caracteres abaixo no bairro:")));
    EXPECT_EQ(tela->Bairro->text(), QStringLiteral("SAO JOSE"));
    dialogos.limpar();
    // With both texts cleaned by the earlier stops, the third confirmation goes through and writes
    // the branch.
    clicar(tela->BtOk);
    EXPECT_THAT(dialogos.textos(), ElementsAre());
    EXPECT_EQ(coluna(QStringLiteral("NOMEEMPRESA"), QStringLiteral("02")), QStringLiteral("JOAO"));
}

TEST_F(CadFiliDadosGerais, CamposQueSoAceitamDigitosECnpjSemColar)
{
    abrir();
    tecla(Qt::Key_F2);
    tela->InscEst->setFocus();
    // The letter and the point are dropped without a message, unlike in the name field: the next
    // message check in this test finds only the one from the CNAE button.
    QTest::keyClicks(tela->InscEst, QStringLiteral("12a.3"));
    EXPECT_EQ(tela->InscEst->text(), QStringLiteral("123"));
    tela->CNAE->setFocus();
    QTest::keyClicks(tela->CNAE, QStringLiteral("62x01"));
    EXPECT_EQ(tela->CNAE->text(), QStringLiteral("6201"));
    // A known CNAE shows in the list, which hands on to the branch CNAEs.
    digitar(tela->CNAE, QStringLiteral("620150"));
    // Six digits are completed with a zero on the left to the seven of the stored code.
    EXPECT_EQ(tela->CNAE->text(), QStringLiteral("0620150"));
    EXPECT_EQ(tela->MostraCNAEPrincipal->currentText(), QStringLiteral("SOFTWARE"));
    EXPECT_EQ(tela->focusWidget(), tela->MostraCNAEPrincipal);
    QTest::keyClick(tela->MostraCNAEPrincipal, Qt::Key_Return);
    EXPECT_EQ(tela->focusWidget(), tela->btnCNAEFilial);
    clicar(tela->btnCNAEFilial);  // the branch-CNAE register is not part of this program yet
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Rotina não implementada!")));

    tela->CGC->setFocus();
    // An incomplete number is enough, because the point is that the refused paste leaves it as it
    // was.
    tela->CGC->setText(QStringLiteral("1122"));
    // Covers both keyboard shortcuts for pasting. Inside this loop tecla is the key and hides the
    // fixture's method of the same name.
    for (auto [tecla, modificador] : {std::pair{Qt::Key_V, Qt::ControlModifier}, {Qt::Key_Insert, Qt::ShiftModifier}}) {
        dialogos.limpar();
        QTest::keyClick(tela->CGC, tecla, modificador);
        EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Não é permitido fazer uso da função colar (Ctrl + "
                                                                  "V, Shift + Insert ou botão direito do mouse).")));
        EXPECT_EQ(tela->CGC->text(), QStringLiteral("1122"));
    }

    // The telephone is typed as digits and shown formatted.
    tela->Telefone->setFocus();
    tela->Telefone->setText(QStringLiteral("1133334444"));
    // Moving the focus elsewhere is what formats the number; coming back to the field strips it to
    // digits again for editing.
    tela->Numero->setFocus();
    EXPECT_EQ(tela->Telefone->text(), QStringLiteral("(11)3333-4444"));
    tela->Telefone->setFocus();
    EXPECT_EQ(tela->Telefone->text(), QStringLiteral("1133334444"));
}

// The last active branch cannot be switched off. The count of other active branches is put to the
// test with none, with an inactive one and with an active one.
TEST_F(CadFiliDadosGerais, UnicaFilialAtivaNaoSeDesativa)
{
    completarMatriz();
    abrir();
    alterar(QStringLiteral("01"));
    tela->FilialAtiva->setFocus();
    QTest::mouseClick(tela->FilialAtiva, Qt::LeftButton);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Esta filial não poderá ser desativada porque não existem outras filiais "
                                           "ativas na base de dados. Esta ação impossibilitaria o uso do sistema no "
                                           "próximo acesso dos usuários.")));
    // The click tries to clear the box, so it must be ticked again once the message has been
    // shown.
    EXPECT_TRUE(tela->FilialAtiva->isChecked());

    incluirFilial(QStringLiteral("05"), QStringLiteral("N"));  // an inactive one does not count
    dialogos.limpar();
    QTest::mouseClick(tela->FilialAtiva, Qt::LeftButton);
    EXPECT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(tela->FilialAtiva->isChecked());

    // Inserted while the screen is already open, and the next click takes it into account, so the
    // other branches are looked up at the click and not when the screen opens.
    incluirFilial(QStringLiteral("06"));
    dialogos.limpar();
    QTest::mouseClick(tela->FilialAtiva, Qt::LeftButton);
    EXPECT_THAT(dialogos.textos(), ElementsAre());
    EXPECT_FALSE(tela->FilialAtiva->isChecked());
    clicar(tela->BtOk);
    EXPECT_EQ(coluna(QStringLiteral("FILIALATIVA"), QStringLiteral("01")), QStringLiteral("N"));
}

// The address from the postal code: the web service first, the local table
// when the service gives no postal code or fails.
TEST_F(CadFiliDadosGerais, EnderecoPeloCep)
{
    // The local table with the street's kind, street and district.
    banco.executar(QStringLiteral("INSERT INTO CEP (CEP, CIDADE, UF, TIPOLOC, RUA, BAIRRO1) VALUES ('24020000', "
                                  "'NITEROI', 'RJ', 'RUA', 'DA CONCEICAO', 'CENTRO')"));
    struct Caso {
        const char* nome;
        // No value stands for a failing service, which is not the same as an answer that arrives
        // without a postal code.
        std::optional<TJSONConsultaCEP> resposta;
        const char* cep;
        const char* endereco;
        const char* bairro;
        const char* estado;
        const char* cidade;
        const char* mensagem;
    };
    // The city comes in mixed case and the postal code with a dash; the city must still match the
    // stored SAO PAULO and give code 00001.
    const TJSONConsultaCEP paulista{QStringLiteral("01310-100"), QStringLiteral("SP"), QStringLiteral("Sao Paulo"),
                                    QStringLiteral("BELA VISTA"), QStringLiteral("AVENIDA PAULISTA")};
    // The remaining fields are filled on purpose: X and Y must not reach the screen when the
    // answer lacks its postal code.
    const TJSONConsultaCEP semCep{QString(), QStringLiteral("SP"), QStringLiteral("SAO PAULO"), QStringLiteral("X"),
                                  QStringLiteral("Y")};
    // The second and third cases end in the same local row for different reasons, a failure and an
    // unusable answer. The street is built from its kind, a point and its name, so RUA and DA
    // CONCEICAO give "RUA. DA CONCEICAO".
    const Caso casos[] = {
        {"servico encontra", paulista, "01310100", "AVENIDA PAULISTA", "BELA VISTA", "SP", "00001", ""},
        {"servico falha, tabela local", std::nullopt, "24020000", "RUA. DA CONCEICAO", "CENTRO", "RJ", "00002", ""},
        {"resposta sem CEP, tabela local", semCep, "24020000", "RUA. DA CONCEICAO", "CENTRO", "RJ", "00002", ""},
        {"em nenhum", std::nullopt, "99999999", "", "", "", "", "CEP não encontrado."},
    };
    abrir();
    for (const Caso& c : casos) {
        clicar(tela->BtCancelar);
        tecla(Qt::Key_F2);
        cep.resposta = c.resposta;
        cep.pedidos.clear();
        dialogos.limpar();
        // An old number is put in first, so that finding the field empty afterwards shows that the
        // look-up cleared it.
        tela->Numero->setText(QStringLiteral("77"));
        digitar(tela->CEP, QString::fromUtf8(c.cep));  // address, district and state blank: looked up
        // The service is asked exactly once, with the eight digits and no dash, even where the
        // address ends up coming from the local table.
        EXPECT_THAT(cep.pedidos, ElementsAre(QString::fromUtf8(c.cep))) << c.nome;
        EXPECT_EQ(tela->Endereco->text(), QString::fromUtf8(c.endereco)) << c.nome;
        EXPECT_EQ(tela->Bairro->text(), QString::fromUtf8(c.bairro)) << c.nome;
        EXPECT_EQ(tela->Estado->text(), QString::fromUtf8(c.estado)) << c.nome;
        EXPECT_EQ(tela->CodCidade->text(), QString::fromUtf8(c.cidade)) << c.nome;
        EXPECT_TRUE(tela->Numero->text().isEmpty()) << c.nome;
        if (*c.mensagem) {
            ASSERT_EQ(dialogos.mensagens().size(), 1) << c.nome;
            EXPECT_EQ(dialogos.mensagens()[0].texto, QString::fromUtf8(c.mensagem));
            // This warning is checked for its title as well as its text.
            EXPECT_EQ(dialogos.mensagens()[0].titulo, QStringLiteral("Alerta"));
        } else {
            EXPECT_THAT(dialogos.textos(), ElementsAre()) << c.nome;
            // The number is what a postal code does not supply, so a found address sends the user
            // there.
            EXPECT_EQ(tela->focusWidget(), tela->Numero) << c.nome;
        }
    }

    // A web answer without a postal code and no local row: the button keeps
    // what the user typed.
    cep.resposta = semCep;
    dialogos.limpar();
    // These values differ from those in the unusable answer, so anything copied from it would be
    // noticed.
    tela->Endereco->setText(QStringLiteral("RUA DIGITADA"));
    tela->Bairro->setText(QStringLiteral("BAIRRO DIGITADO"));
    tela->Estado->setText(QStringLiteral("RJ"));
    tela->CEP->setText(QStringLiteral("99999-999"));
    clicar(tela->btCep);
    EXPECT_EQ(tela->Endereco->text(), QStringLiteral("RUA DIGITADA"));
    EXPECT_EQ(tela->Bairro->text(), QStringLiteral("BAIRRO DIGITADO"));
    EXPECT_EQ(tela->Estado->text(), QStringLiteral("RJ"));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("CEP não encontrado.")));

    // With the web look-up turned off the service is not asked; the button looks up again.
    banco.executar(QStringLiteral("UPDATE PARACAD SET BUSCACEPBRASILAPI = 0"));
    // A usable answer is left waiting as a trap: if the service were asked after all, the address
    // would be AVENIDA PAULISTA and not the local street.
    cep.resposta = paulista;
    cep.pedidos.clear();
    tela->CEP->setText(QStringLiteral("24020-000"));
    clicar(tela->btCep);
    EXPECT_TRUE(cep.pedidos.isEmpty());
    EXPECT_EQ(tela->Endereco->text(), QStringLiteral("RUA. DA CONCEICAO"));
}

TEST_F(CadFiliDadosGerais, SmartTefObrigatorioSoParaAFilialLogada)
{
    completarMatriz();
    // Only the user and the key are blanked. The password stays, which is why the second refusal
    // is about the key.
    banco.executar(QStringLiteral("UPDATE FILIAIS SET USUARIO_SMART_TEF = NULL, CHAVE_SMART_TEF = NULL, CODCAPS = "
                                  "NULL WHERE CODEMPRESA = '01'"));
    abrir();
    alterar(QStringLiteral("01"));
    EXPECT_EQ(tela->CodCaps->text(), QStringLiteral("0"));
    EXPECT_EQ(tela->edtSenhaSmartTEF->echoMode(), QLineEdit::Password);
    clicar(tela->BtOk);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Usuário do Smart TEF não pode ficar em branco.")));
    // The refusal has to bring up the tab that holds the field, otherwise the focus would be on
    // something the user cannot see.
    EXPECT_EQ(tela->PageControl1->currentWidget(), tela->tshIntegracao);
    EXPECT_EQ(tela->focusWidget(), tela->edtUsuarioSmartTEF);
    // The spaces around the text are there to be removed; the stored value is compared without
    // them.
    tela->edtUsuarioSmartTEF->setText(QStringLiteral(" usuario "));
    dialogos.limpar();
    clicar(tela->BtOk);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Chave OCP do Smart TEF não pode ficar em branco.")));
    dialogos.limpar();
    // Two blanks count as empty, and here Enter on the field reports it without waiting for the
    // confirmation.
    digitar(tela->edtSenhaSmartTEF, QStringLiteral("  "));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Senha do Smart TEF não pode ficar em branco.")));
    tela->edtSenhaSmartTEF->setText(QStringLiteral("senha"));
    tela->edtChaveSmartTEF->setText(QStringLiteral("chave"));
    tela->CodCaps->setFocus();
    tela->CodCaps->clear();
    // Taking the focus away is what puts the 0 into the emptied field.
    tela->edtClientIdCAPS->setFocus();  // left empty: 0
    EXPECT_EQ(tela->CodCaps->text(), QStringLiteral("0"));
    dialogos.limpar();
    clicar(tela->BtOk);
    EXPECT_THAT(dialogos.textos(), ElementsAre());
    EXPECT_EQ(coluna(QStringLiteral("USUARIO_SMART_TEF"), QStringLiteral("01")), QStringLiteral("usuario"));
    EXPECT_EQ(valor(QStringLiteral("SELECT CODCAPS FROM FILIAIS WHERE CODEMPRESA = '01'")).toInt(), 0);
    // A null column would also read as 0 through toInt, so this check is the one that proves a
    // zero was written.
    EXPECT_FALSE(valor(QStringLiteral("SELECT CODCAPS FROM FILIAIS WHERE CODEMPRESA = '01'")).isNull());
}

TEST_F(CadFiliDadosGerais, ConfiguracaoSpcSerasaEVideo)
{
    PastaProgramaTemporaria& pasta = banco.pasta();
    QStringList chamada;
    QString programaChamado, pastaChamada;
    // The result the starter double reports: true for a program that started, false for one that
    // did not.
    bool inicia = true;
    // Records the call and starts nothing. It works on local variables by reference, so it must
    // not stay registered beyond this test.
    Registro<IniciadorProcesso>::registrar([&](const QString& Programa, const QStringList& Argumentos, const QString& Pasta) {
        programaChamado = Programa;
        chamada = Argumentos;
        pastaChamada = Pasta;
        return inicia;
    });
    // Quotes, spaces and a piece that looks like the password option are there to show that the
    // name is passed as one argument and not split up as a command line.
    ValoresLogin().UsuarioLogado = QStringLiteral("JOSE \"X\" -p");
    abrir();
    tecla(Qt::Key_F2);
    clicar(tela->btnConfiguracaoSPCSerasa);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Não foi possível localizar o arquivo NegativacaoQVD.jar.")));
    // Without the jar file nothing may be started; the message alone would not prove that.
    EXPECT_TRUE(chamada.isEmpty());

    // The content does not matter, as the program is never really run; the file only has to exist
    // in the program's folder.
    pasta.escrever(QStringLiteral("NegativacaoQVD.jar"), QStringLiteral("jar"));
    dialogos.limpar();
    clicar(tela->btnConfiguracaoSPCSerasa);
    EXPECT_THAT(dialogos.textos(), ElementsAre());
    // The expected path, user and password come from the same resolver, so the test holds for
    // whatever database it runs on. The -f argument carries 01, the logged branch, although a new
    // branch is being entered.
    const TConexao::Configuracao base = TConexao::ResolverConfiguracao();
    EXPECT_EQ(programaChamado, QStringLiteral("java"));
    EXPECT_EQ(pastaChamada, pasta.caminho());
    // The user's name reaches the program as one argument, quotes and all.
    EXPECT_THAT(chamada, ElementsAre(QStringLiteral("-jar"), pasta.arquivo(QStringLiteral("NegativacaoQVD.jar")),
                                     QStringLiteral("-h"), QStringLiteral("jdbc:firebirdsql:") + base.caminho,
                                     QStringLiteral("-u"), base.usuario, QStringLiteral("-p"), base.senha,
                                     QStringLiteral("-l"), QStringLiteral("JOSE \"X\" -p"), QStringLiteral("-f"),
                                     QStringLiteral("01"), QStringLiteral("-a"), QStringLiteral("S"),
                                     QStringLiteral("-s"), QStringLiteral("I")));
    // From here the double reports a failed start, which must be told to the user with the
    // program's name.
    inicia = false;
    dialogos.limpar();
    clicar(tela->btnConfiguracaoSPCSerasa);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Ocorreu um erro ao tentar abrir a configuração SPC / "
                                                              "Serasa: \rO programa \"java\" não pôde ser iniciado.")));

    QStringList abertos;
    // Notes the address and reports success, so no browser is opened.
    servicosDesktop::definirAbridorUrl([&](const QString& Endereco) {
        abertos << Endereco;
        return true;
    });
    // The video is found by the form name CADFIL, and its address must reach the opener unchanged.
    banco.executar(QStringLiteral("INSERT INTO VIDEOS_TREINAMENTO (NOME_FORM, URL_VIDEO) VALUES ('CADFIL', "
                                  "'https://videos.exemplo/filiais')"));
    clicar(tela->btnVideoTrei);
    EXPECT_THAT(abertos, ElementsAre(QStringLiteral("https://videos.exemplo/filiais")));

    dialogos.limpar();
    clicar(tela->btnInfNfce);
    ASSERT_EQ(dialogos.textos().size(), 1);
    // Only the beginning is compared, so the rest of this long explanation may change without
    // breaking the test.
    EXPECT_TRUE(dialogos.textos()[0].startsWith(
        QStringLiteral("Ao habilitar este campo, o sistema irá apresentar a rotina 'Pesquisa Status'")));
}

// --- Logo ------------------------------------------------------------------------------------

QByteArray imagemLogo(int Largura, int Altura, const char* Formato, const QColor& Cor = Qt::red)
{
    // Encodes an image of one colour in memory. The single colour lets a test recognise which
    // image a window shows, and the size is free so that the limits can be tried.
    QImage img(Largura, Altura, QImage::Format_RGB32);
    img.fill(Cor);
    QByteArray dados;
    QBuffer buffer(&dados);
    buffer.open(QIODevice::WriteOnly);
    // The format has to be named, because a buffer has no file name from which it could be taken.
    img.save(&buffer, Formato);
    return dados;
}

class LogoFilial : public CadFiliDadosGerais {
protected:
    QString gravar(const QString& Nome, const QByteArray& Dados)
    {
        // Returns the full path for the file chooser's double. The file is closed when f goes out
        // of scope, so its bytes are on disk before the caller uses the path.
        QFile f(pasta.arquivo(Nome));
        f.open(QIODevice::WriteOnly);
        f.write(Dados);
        return f.fileName();
    }
    // The logo screen, driven by Acao while it is shown.
    void naTelaDoLogo(std::function<void(TfrmCadLogoFilial&)> Acao)
    {
        // Replaces the modal loop, which would otherwise block the test waiting for a user. The
        // action is captured by value because it runs later, when the window is opened.
        Registro<dialogoModal::Executor>::registrar([this, Acao](QDialog& d) {
            auto* t = qobject_cast<TfrmCadLogoFilial*>(&d);
            // An ASSERT cannot be used in a function that returns a value, so the check is an
            // EXPECT followed by an if.
            EXPECT_NE(t, nullptr);
            if (t) {
                // Noted before the action runs, so vistos describes the window as it opened and
                // not what the action made of it.
                vistos.push_back({corExibida(*t->imgPrinc), t->btnSelecImg->isEnabled(), t->btnRemover->isEnabled()});
                Acao(*t);
            }
            // The result is the same in all cases, even where a test expects a new logo back, so
            // handing back the image must not depend on it.
            return int(QDialog::Rejected);
        });
    }
    struct Visto {
        QString cor;
        bool carregar;
        bool remover;
    };
    // A short name for the program folder that belongs to the test database.
    PastaProgramaTemporaria& pasta = banco.pasta();
    std::vector<Visto> vistos;
};

TEST_F(LogoFilial, LogoEscolhidoGravadoEMostradoNaConsulta)
{
    completarMatriz();
    // Exactly the largest size allowed, in a colour that the consultation further down can
    // recognise.
    const QString arquivo = gravar(QStringLiteral("logo.png"), imagemLogo(400, 500, "PNG", Qt::green));
    Registro<dialogoArquivo::Abridor>::registrar([&](const dialogoArquivo::PedidoAbrir&) { return arquivo; });
    abrir();
    alterar(QStringLiteral("01"));
    naTelaDoLogo([](TfrmCadLogoFilial& t) { t.btnSelecImg->click(); });
    clicar(tela->btnIncluirLogo);
    EXPECT_THAT(dialogos.textos(), ElementsAre());
    ASSERT_EQ(vistos.size(), 1u);
    // No logo was stored yet, and the state is noted before the button is clicked, hence nothing
    // shown.
    EXPECT_EQ(vistos[0].cor, QStringLiteral("nada"));
    EXPECT_TRUE(vistos[0].carregar);
    clicar(tela->BtOk);
    EXPECT_THAT(dialogos.textos(), ElementsAre());
    QImage gravada;
    // Decoding strictly as PNG, together with the size below, shows that the chosen image was
    // stored at its full dimensions.
    ASSERT_TRUE(gravada.loadFromData(
        valor(QStringLiteral("SELECT LOGO_PRINCIPAL FROM FILIAIS WHERE CODEMPRESA = '01'")).toByteArray(), "PNG"));
    EXPECT_EQ(gravada.size(), QSize(400, 500));

    // Consult: shown, nothing can change, nothing is handed back.
    clicar(tela->BtCancelar);
    tecla(Qt::Key_F5);
    digitar(tela->CodEmpresa, QStringLiteral("01"));
    // Forgets the first opening, so the count below belongs to the consultation alone.
    vistos.clear();
    // In consultation the button is disabled, and a click on a disabled button has no effect, so
    // the chooser's file is not taken again.
    naTelaDoLogo([](TfrmCadLogoFilial& t) { t.btnSelecImg->click(); });
    clicar(tela->btnIncluirLogo);
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_EQ(vistos[0].cor, QStringLiteral("verde"));
    EXPECT_FALSE(vistos[0].carregar);
    EXPECT_FALSE(vistos[0].remover);
    EXPECT_TRUE(tela->Logo.Nome.isEmpty());
}

TEST_F(LogoFilial, RemoverApagaOLogoGravado)
{
    completarMatriz();
    banco.executar(QStringLiteral("UPDATE FILIAIS SET LOGO_PRINCIPAL = NULL WHERE CODEMPRESA = '01'"));
    {
        // A connection of its own that ends with this block, before the screen opens. The image
        // goes in as a parameter because its bytes cannot be written into the SQL text.
        auto cn = banco.novaConexao();
        cn->ExecutarEmTransacao([&] {
            TSQLQuery q(cn.get());
            q.SQL() << QStringLiteral("UPDATE FILIAIS SET LOGO_PRINCIPAL = :L WHERE CODEMPRESA = '01'");
            q.ParamByName(QStringLiteral("L")).SetAsBlob(imagemLogo(10, 10, "BMP", Qt::blue));
            q.ExecSQL();
        });
    }
    abrir();
    alterar(QStringLiteral("01"));
    // The confirmation is asked while the window is being driven, so its answer has to be ready
    // beforehand.
    dialogos.responder(true);
    naTelaDoLogo([](TfrmCadLogoFilial& t) { t.btnRemover->click(); });
    clicar(tela->btnIncluirLogo);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Deseja remover a logo?")));
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_EQ(vistos[0].cor, QStringLiteral("azul"));
    // A removal and an untouched logo both come without an image; the name is what tells them
    // apart. The save must read this mark as an order to empty the column, as the last check
    // shows.
    EXPECT_EQ(tela->Logo.Nome, QStringLiteral("Imagem Removida"));
    EXPECT_FALSE(tela->Logo.Imagem.has_value());
    clicar(tela->BtOk);
    EXPECT_TRUE(valor(QStringLiteral("SELECT LOGO_PRINCIPAL FROM FILIAIS WHERE CODEMPRESA = '01'")).isNull());
}

// The limits of a file chosen as logo, each with its warning; the logo held stays as it was.
TEST_F(LogoFilial, ArquivosRecusados)
{
    // The size limit is 10 x 1024 x 1024 = 10485760 bytes. This file is one byte longer, while its
    // dimensions are still allowed, so only the size can refuse it.
    QByteArray grande = imagemLogo(400, 500, "PNG");
    grande.append(QByteArray(10485761 - grande.size(), '\0'));  // bytes after the image's end
    // One column too wide and one byte too long at once: a single combined message is expected,
    // not two.
    QByteArray grandeLargo = imagemLogo(401, 500, "PNG");
    grandeLargo.append(QByteArray(10485761 - grandeLargo.size(), '\0'));
    // Exactly at both limits, with the same kind of padding, and therefore accepted.
    QByteArray limite = imagemLogo(400, 500, "PNG");
    limite.append(QByteArray(10485760 - limite.size(), '\0'));
    struct Caso {
        const char* arquivo;
        QByteArray dados;
        const char* mensagem;
    };
    // The type is judged by the file name first: logo.gif holds a perfectly good PNG and is still
    // refused. falso.jpg passes by its name and fails when it is decoded.
    const Caso casos[] = {
        {"largo.png", imagemLogo(401, 500, "PNG"), "A imagem selecionada excede as dimensões máximas de 400x500px."},
        {"alto.bmp", imagemLogo(400, 501, "BMP"), "A imagem selecionada excede as dimensões máximas de 400x500px."},
        {"grande.png", grande, "A imagem selecionada excede o tamanho máximo de 10MB."},
        {"ambos.png", grandeLargo,
         "A imagem selecionada excede o tamanho máximo de 10MB e também excede as dimensões máximas de 400x500px."},
        {"logo.gif", imagemLogo(10, 10, "PNG"),
         "O arquivo selecionado não é uma imagem dos seguintes tipos: png, jpg, jpeg ou bmp."},
        {"falso.jpg", QByteArray("nada de imagem"), "Não foi possível carregar a imagem. Tente novamente."},
        {"limite.png", limite, ""},
        {"foto.jpeg", imagemLogo(20, 20, "JPEG"), ""},
    };
    abrir();
    tecla(Qt::Key_F2);
    for (const Caso& c : casos) {
        const QString arquivo = gravar(QString::fromUtf8(c.arquivo), c.dados);
        // The path is captured by value, as it belongs to this round of the loop while the
        // registry keeps the function beyond it.
        Registro<dialogoArquivo::Abridor>::registrar([arquivo](const dialogoArquivo::PedidoAbrir&) { return arquivo; });
        // Starts without a logo each time, so an image accepted earlier cannot make a refusal look
        // wrong.
        tela->Logo = TLogoFilial();
        dialogos.limpar();
        naTelaDoLogo([](TfrmCadLogoFilial& t) { t.btnSelecImg->click(); });
        clicar(tela->btnIncluirLogo);
        if (*c.mensagem) {
            EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem))) << c.arquivo;
            EXPECT_FALSE(tela->Logo.Imagem.has_value()) << c.arquivo;  // an empty working image is not handed back
        } else {
            EXPECT_THAT(dialogos.textos(), ElementsAre()) << c.arquivo;
            EXPECT_TRUE(tela->Logo.Imagem.has_value() && !tela->Logo.Imagem->isEmpty()) << c.arquivo;
            // The name handed back is the full path, not just the file's name.
            EXPECT_EQ(tela->Logo.Nome, arquivo) << c.arquivo;
        }
    }
}

TEST_F(LogoFilial, ImagemGravadaDeOutroFormatoNaoEhMostrada)
{
    // The length is given because the data contains zero bytes; without it the array would end at
    // the first one.
    QByteArray gif("GIF89a\x01\x00\x01\x00\x00\x00\x00;", 14);
    TLogoFilial logo{gif, QStringLiteral("antigo.gif")};
    naTelaDoLogo([](TfrmCadLogoFilial&) {});
    // Opened directly, without the register, so the logo passed in is the only thing the window
    // can change.
    TfrmCadLogoFilial::Exibir(nullptr, logo, QStringLiteral("I"));
    EXPECT_THAT(dialogos.textos(), ElementsAre());
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_EQ(vistos[0].cor, QStringLiteral("nada"));
    // In include mode the logo held goes back as it came.
    EXPECT_EQ(logo.Imagem, std::optional<QByteArray>(gif));
    EXPECT_EQ(logo.Nome, QStringLiteral("antigo.gif"));
}

// The logo screen opens over the main window holding the register.
TEST_F(LogoFilial, AbreSobreAJanelaPrincipal)
{
    // A fixed size gives the expected position below a known width to work with.
    QMainWindow principal;
    principal.resize(1100, 800);
    auto* area = new QWidget;
    principal.setCentralWidget(area);
    principal.show();
    // Starting values that fail the checks, so the test cannot pass if the window was never
    // opened.
    QPoint dentro(-1, -1);
    int largura = 0;
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        // Turns the window's screen position into one relative to the main window, so the result
        // does not depend on where that is placed.
        dentro = d.pos() - principal.mapToGlobal(QPoint(0, 0));
        largura = d.frameGeometry().width();
        return int(QDialog::Rejected);
    });
    TLogoFilial logo;
    // The caller passes the inner area, as the register would, and the logo window must still line
    // up with the main window around it.
    TfrmCadLogoFilial::Exibir(area, logo, QStringLiteral("A"));
    // Centred across: a window 500 wide would start at (1100 - 500) / 2 = 300.
    EXPECT_EQ(dentro.x(), (1100 - largura) / 2);
    EXPECT_GT(dentro.y(), 0);
}

// --- NF-e e-mail recipients -----------------------------------------------------------------

class EmailsNfe : public CadFiliDadosGerais {
protected:
    // Sets the level, loads the branch's addresses in the given mode, then shows the window. Only
    // the latest window is remembered, so a test that opens several has to delete each one before
    // calling this again.
    TFCadEmailsNfe* abrirEmails(const QString& Nivel, const QString& Codigo, const QString& Modo)
    {
        emails = new TFCadEmailsNfe;
        emails->NivelAcesso = Nivel;
        emails->CarregaEmails(Codigo, Modo);
        mostrarAtiva(*emails);
        return emails;
    }
    void TearDown() override
    {
        // Deletes the window before the base takes the database down. The pointer is null if a
        // test already deleted it, and deleting null does nothing.
        delete emails.data();
        CadFiliDadosGerais::TearDown();
    }
    void teclaEmails(Qt::Key Tecla)
    {
        // Sends the key where a real one would arrive, to the focused child, or to the window
        // itself when no child has the focus.
        QWidget* alvo = emails->focusWidget() ? emails->focusWidget() : emails.data();
        QTest::keyClick(alvo, Tecla);
    }
    QString celula(int Linha, int Coluna) const
    {
        // A cell that was never filled has no item; it is read here as empty text.
        auto* item = emails->GridEmails->item(Linha, Coluna);
        return item ? item->text() : QString();
    }
    void editar(int Linha, const QString& Email)
    {
        auto* item = emails->GridEmails->item(Linha, 2);
        // In a helper an ASSERT leaves only the helper, so a missing cell fails the test but the
        // caller goes on.
        ASSERT_NE(item, nullptr);
        item->setText(Email);
    }
    QStringList gravados(const QString& Codigo) const
    {
        QStringList r;
        for (int i = 1; i <= 5; ++i) {
            const QVariant v = banco.valor(
                QStringLiteral("SELECT EMAIL FROM FILIAISEMAIL WHERE CODEMPRESA = '%1' AND CODEMAIL = %2").arg(Codigo).arg(i));
            // Numbers without an address are left out, so a deleted one appears as a gap in the
            // list.
            if (v.isValid() && !v.isNull())
                r << QString::number(i) + QLatin1Char('=') + v.toString().trimmed();
        }
        return r;
    }
    // Becomes null by itself when the window is destroyed, which lets a test delete it early and
    // the teardown delete it again.
    QPointer<TFCadEmailsNfe> emails;
};

TEST(RegraEmailNfe, EnderecosAceitosERecusados)
{
    // Needs neither screen nor database. Each refused address breaks one point: where dots may
    // stand, the first character, spaces, a second @, an accent, another symbol, or a domain
    // without a dot. The empty text passes here; refusing a blank address is left to the e-mail
    // window, which has its own message for it.
    const std::pair<const char*, bool> casos[] = {
        {"", true},
        {"nfe@empresa.com.br", true},
        {"nome.sobrenome-1@empresa.com", true},
        {"nfe@.empresa.com", false},
        {"@empresa.com", false},
        {"nfe@empresa.com.", false},
        {".nfe@empresa.com", false},
        {"_nfe@empresa.com", false},
        {"-nfe@empresa.com", false},
        {"nfe @empresa.com", false},
        {"nfe@emp@resa.com", false},
        {"nfe@empresa..com", false},
        {"joão@empresa.com", false},
        {"nfe#1@empresa.com", false},
        {"nfe@empresa", false},
    };
    for (const auto& [email, valido] : casos)
        EXPECT_EQ(regrasFilial::FEmailNfeValido(QString::fromUtf8(email)), valido) << email;
}

TEST_F(EmailsNfe, InclusaoNumeraAPartirDoMaiorEGrava)
{
    abrirEmails(QStringLiteral("3"), QStringLiteral("01"), QStringLiteral("A"));
    EXPECT_EQ(emails->GridEmails->rowCount(), 1);  // a branch without e-mails: one empty row
    EXPECT_TRUE(celula(0, 0).isEmpty());
    EXPECT_TRUE(emails->BtExc->isEnabled());
    teclaEmails(Qt::Key_F2);
    EXPECT_EQ(emails->Status(), QStringLiteral("Inclusão"));
    // The inclusion takes over the empty row shown at the start instead of adding a second one.
    EXPECT_EQ(emails->GridEmails->rowCount(), 1);
    // Column 0 holds the number, which starts at 1 for a branch without addresses, column 1 the
    // branch code and column 2 the address.
    EXPECT_EQ(celula(0, 0), QStringLiteral("1"));
    EXPECT_EQ(celula(0, 1), QStringLiteral("01"));
    EXPECT_FALSE(emails->BtInc->isEnabled());
    editar(0, QStringLiteral("nfe@empresa.com.br"));
    // Enter on a good address opens the next row; on a bad one, says so.
    emails->GridEmails->setFocus();
    emails->GridEmails->setCurrentCell(0, 2);
    QTest::keyClick(emails->GridEmails, Qt::Key_Return);
    EXPECT_EQ(emails->GridEmails->rowCount(), 2);
    EXPECT_EQ(celula(1, 0), QStringLiteral("2"));
    // The domain has no dot, so Enter reports it and no third row is opened.
    editar(1, QStringLiteral("contabil@empresa"));
    emails->GridEmails->setCurrentCell(1, 2);
    QTest::keyClick(emails->GridEmails, Qt::Key_Return);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Email inválido.")));
    EXPECT_EQ(emails->GridEmails->rowCount(), 2);
    editar(1, QStringLiteral("contabil@empresa.com"));
    dialogos.limpar();
    QTest::mouseClick(emails->BtOk, Qt::LeftButton);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Email(s) cadastrado(s) com sucesso.")));
    // Both rows are written by the one confirmation, in the numbers they were given on the grid.
    EXPECT_THAT(gravados(QStringLiteral("01")), ElementsAre(QStringLiteral("1=nfe@empresa.com.br"),
                                                            QStringLiteral("2=contabil@empresa.com")));
    EXPECT_FALSE(emails->BtOk->isEnabled());
    EXPECT_TRUE(emails->BtInc->isEnabled());
    EXPECT_EQ(emails->GridEmails->rowCount(), 2);

    teclaEmails(Qt::Key_F2);  // the next number follows the highest stored
    // The two stored rows stay in place, so the new one is at index 2, with 2 + 1 = 3 as its
    // number.
    EXPECT_EQ(celula(2, 0), QStringLiteral("3"));
}

TEST_F(EmailsNfe, OkComLinhaMarcadaInvalidaNaoGravaNada)
{
    // The blank has its own message. The second address is well formed and fails for its length
    // alone, and the third for the dot right after the @.
    const std::pair<const char*, const char*> casos[] = {
        {"", "Email não pode ficar em branco!"},
        {"a2345678901234567890123456789012345678901@empresa.com", "Email inválido."},  // 51 characters
        {"nfe@.empresa.com", "Email inválido."},
    };
    abrirEmails(QStringLiteral("3"), QStringLiteral("01"), QStringLiteral("I"));
    for (const auto& [email, mensagem] : casos) {
        // Leaves the inclusion refused in the round before, so that row 0 is new for each address.
        QTest::mouseClick(emails->BtCancelar, Qt::LeftButton);
        QTest::mouseClick(emails->BtInc, Qt::LeftButton);
        editar(0, QString::fromUtf8(email));
        dialogos.limpar();
        QTest::mouseClick(emails->BtOk, Qt::LeftButton);
        EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(mensagem))) << email;
        // After a refusal the window stays in the inclusion with Ok enabled, so the address can be
        // corrected and confirmed again.
        EXPECT_EQ(emails->Operacao(), QStringLiteral("I"));
        EXPECT_TRUE(emails->BtOk->isEnabled()) << email;
    }
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM FILIAISEMAIL")), 0);
}

TEST_F(EmailsNfe, AlteracaoGravaSoAsLinhasEditadasEExclusaoPergunta)
{
    incluirFilial(QStringLiteral("05"));
    for (int i = 1; i <= 3; ++i)
        banco.executar(QStringLiteral("INSERT INTO FILIAISEMAIL (CODEMPRESA, CODEMAIL, EMAIL) VALUES ('01', %1, "
                                      "'e%1@empresa.com')")
                           .arg(i));
    // Another branch's address with the same number 1, to show that a change or deletion also goes
    // by the branch.
    banco.executar(QStringLiteral("INSERT INTO FILIAISEMAIL (CODEMPRESA, CODEMAIL, EMAIL) VALUES ('05', 1, 'outra@x.com')"));
    abrirEmails(QStringLiteral("3"), QStringLiteral("01"), QStringLiteral("A"));
    EXPECT_EQ(emails->GridEmails->rowCount(), 3);
    teclaEmails(Qt::Key_F3);
    EXPECT_EQ(emails->Status(), QStringLiteral("Alteração"));
    // Rows 0 and 2 are edited and the one between is not, so e2 must come back from the table
    // unchanged.
    editar(0, QStringLiteral("novo1@empresa.com"));
    editar(2, QStringLiteral("novo3@empresa.com"));
    QTest::mouseClick(emails->BtOk, Qt::LeftButton);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Email(s) alterado(s) com sucesso.")));
    EXPECT_THAT(gravados(QStringLiteral("01")),
                ElementsAre(QStringLiteral("1=novo1@empresa.com"), QStringLiteral("2=e2@empresa.com"),
                            QStringLiteral("3=novo3@empresa.com")));
    EXPECT_THAT(gravados(QStringLiteral("05")), ElementsAre(QStringLiteral("1=outra@x.com")));

    // Deleting asks; No keeps the row, Yes deletes only the selected one.
    emails->GridEmails->setCurrentCell(1, 2);
    dialogos.limpar();
    dialogos.responder(false);
    teclaEmails(Qt::Key_F4);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM FILIAISEMAIL WHERE CODEMPRESA = '01'")), 3);
    // Selected again, so that the second attempt surely aims at number 2, whatever the refused one
    // left selected.
    emails->GridEmails->setCurrentCell(1, 2);
    dialogos.responder(true);
    teclaEmails(Qt::Key_F4);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Confirma exclusão do email?"), QStringLiteral("Confirma exclusão do email?")));
    // The remaining addresses keep their numbers, 1 and 3; the gap is not closed.
    EXPECT_THAT(gravados(QStringLiteral("01")),
                ElementsAre(QStringLiteral("1=novo1@empresa.com"), QStringLiteral("3=novo3@empresa.com")));
    EXPECT_EQ(emails->GridEmails->rowCount(), 2);
}

TEST_F(EmailsNfe, BotoesPeloNivelEPeloModo)
{
    // Level 3 allows all three commands, level 2 all but the deletion, and level 1 none. The modes
    // C and P turn everything off even for level 3 and show the window as a consultation.
    const std::tuple<const char*, const char*, bool, bool, bool, const char*> casos[] = {
        {"3", "A", true, true, true, ""},
        {"2", "I", true, true, false, ""},
        {"1", "A", false, false, false, ""},
        {"3", "C", false, false, false, "Consulta"},
        {"3", "P", false, false, false, "Consulta"},
    };
    for (const auto& [nivel, modo, inc, alt, exc, status] : casos) {
        abrirEmails(QString::fromUtf8(nivel), QStringLiteral("01"), QString::fromUtf8(modo));
        const std::string rotulo = std::string(nivel) + "/" + modo;
        EXPECT_EQ(emails->BtInc->isEnabled(), inc) << rotulo;
        EXPECT_EQ(emails->BtAlt->isEnabled(), alt) << rotulo;
        EXPECT_EQ(emails->BtExc->isEnabled(), exc) << rotulo;
        EXPECT_EQ(emails->Status(), QString::fromUtf8(status)) << rotulo;
        teclaEmails(Qt::Key_F2);  // a disabled button's key does nothing
        EXPECT_EQ(emails->Status(), inc ? QStringLiteral("Inclusão") : QString::fromUtf8(status)) << rotulo;
        // The next round opens a new window and would otherwise lose track of this one.
        delete emails.data();
    }
}

// The register opens the window once for the typed code, and what was typed
// for a branch never saved goes when the inclusion is given up; an existing
// branch keeps its own.
TEST_F(EmailsNfe, RegistroAbreAJanelaEDescartaOsDeUmaInclusaoDesistida)
{
    abrir();
    tela->UsaDocumentosFiscais.NFe = true;  // NF-e issued: the recipients button shows
    tecla(Qt::Key_F2);
    ASSERT_TRUE(tela->sbEmails->isVisible());
    // Without a code there is no branch to which the addresses could belong, so the window must
    // not open.
    tela->CodEmpresa->clear();
    clicar(tela->sbEmails);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Informe primeiro o código da empresa!")));
    tela->CodEmpresa->setText(QStringLiteral("02"));
    clicar(tela->sbEmails);
    TFCadEmailsNfe* janela = tela->EmailsNfe();
    ASSERT_NE(janela, nullptr);
    EXPECT_TRUE(janela->isVisible());
    clicar(tela->sbEmails);
    // The second click has to find the window that is already open and not create another.
    EXPECT_EQ(tela->EmailsNfe(), janela);
    // Written straight into the table in place of a save in the window: 02 has addresses now but
    // no row in FILIAIS. The row for 01 belongs to a branch that does exist.
    banco.executar(QStringLiteral("INSERT INTO FILIAISEMAIL (CODEMPRESA, CODEMAIL, EMAIL) VALUES ('02', 1, 'a@b.com')"));
    banco.executar(QStringLiteral("INSERT INTO FILIAISEMAIL (CODEMPRESA, CODEMAIL, EMAIL) VALUES ('01', 1, 'm@b.com')"));
    clicar(tela->BtCancelar);
    // Giving up the inclusion has to remove them, or the next branch to get code 02 would inherit
    // these addresses.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM FILIAISEMAIL WHERE CODEMPRESA = '02'")), 0);

    tecla(Qt::Key_F2);
    tela->CodEmpresa->setText(QStringLiteral("01"));  // typed but never accepted
    clicar(tela->BtCancelar);
    // The code of an existing branch was only typed into the field, so cancelling must not treat
    // its addresses as leftovers.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM FILIAISEMAIL WHERE CODEMPRESA = '01'")), 1);
}

}  // namespace

// The main CNAE left empty with Enter drops its list down; Esc closes the
// list where it is, Enter takes the choice and stays, any other key that
// closes it moves on.
TEST_F(CadFiliDadosGerais, ListaDoCnaePrincipalAbreAoEntrarComEnterSemCodigo)
{
    // A second entry, so that choosing from the list can lead to a code other than the one seeded
    // by the fixture.
    banco.executar(QStringLiteral("INSERT INTO CNAE (CODIGOCNAE, DESCRICAO) VALUES ('4711302', 'MERCADO')"));
    abrir();
    tecla(Qt::Key_F2);
    QComboBox* lista = tela->MostraCNAEPrincipal;
    // Leaves the CNAE empty with Enter and makes sure the list is open and focused. The ASSERT
    // ends only this helper, which returns nothing.
    auto entrarVazio = [&] {
        dialogos.limpar();
        digitar(tela->CNAE, QString());
        EXPECT_THAT(dialogos.textos(), ElementsAre());
        EXPECT_EQ(tela->focusWidget(), lista);
        ASSERT_TRUE(lista->view()->isVisible());
    };
    entrarVazio();
    QTest::keyClick(lista->view(), Qt::Key_Escape);
    EXPECT_FALSE(lista->view()->isVisible());
    EXPECT_EQ(tela->focusWidget(), lista);
    // The Esc must stop at the list; if it also reached the register, the inclusion would be
    // cancelled.
    EXPECT_EQ(tela->Opcao, QStringLiteral("I"));
    EXPECT_TRUE(tela->CNAE->text().isEmpty());

    entrarVazio();
    // Entries carry the CNAE code as their data, so the row is found by code and not by
    // description. Moving there is not yet a choice; the Enter that follows makes it.
    lista->view()->setCurrentIndex(lista->model()->index(lista->findData(QStringLiteral("4711302")), 0));
    QTest::keyClick(lista->view(), Qt::Key_Return);
    EXPECT_FALSE(lista->view()->isVisible());
    EXPECT_EQ(tela->CNAE->text(), QStringLiteral("4711302"));
    EXPECT_EQ(tela->focusWidget(), lista);

    tela->CNAE->clear();
    entrarVazio();
    // F4 stands for any key other than Esc and Enter that closes the list: the focus goes on to
    // the button for the branch's CNAEs.
    QTest::keyClick(lista->view(), Qt::Key_F4);
    EXPECT_FALSE(lista->view()->isVisible());
    EXPECT_EQ(tela->focusWidget(), tela->btnCNAEFilial);

    // A typed code goes to the list without dropping it.
    digitar(tela->CNAE, QStringLiteral("620150"));
    EXPECT_EQ(tela->focusWidget(), lista);
    EXPECT_FALSE(lista->view()->isVisible());
}

// Enter on an empty partner type goes to the list, dropped down on "FÍSICA".
TEST_F(CadFiliDadosGerais, ListaDoTipoDoSocioAbreAoEntrarComEnterSemTipo)
{
    abrir();
    tecla(Qt::Key_F2);
    // Besides opening the list, this already fills in "F", since the list opens on its first kind
    // of person.
    digitar(tela->edtCodTipoPes, QString());
    EXPECT_EQ(tela->focusWidget(), tela->cmbMostraTipoPes);
    EXPECT_TRUE(tela->cmbMostraTipoPes->view()->isVisible());
    EXPECT_EQ(tela->cmbMostraTipoPes->currentText(), QStringLiteral("FÍSICA"));
    EXPECT_EQ(tela->edtCodTipoPes->text(), QStringLiteral("F"));
    // Closed by hand so that no open list is left when the screen is torn down.
    tela->cmbMostraTipoPes->hidePopup();
}

// The postal code is typed in its mask and stored as its eight digits.
TEST_F(CadFiliDadosGerais, CepDigitadoNaMascaraGravaOitoDigitos)
{
    banco.executar(QStringLiteral("DELETE FROM PARANFSE"));
    abrir();
    tecla(Qt::Key_F2);
    preencherFilial(QStringLiteral("LOJA"));
    tela->CEP->clear();
    tela->CEP->setFocus();
    // Ten digits are typed into a mask with eight places, so the final 99 is dropped and 01310-100
    // remains.
    QTest::keyClicks(tela->CEP, QStringLiteral("0131010099"));
    EXPECT_EQ(tela->CEP->text(), QStringLiteral("01310-100"));
    dialogos.limpar();
    clicar(tela->BtOk);
    EXPECT_THAT(dialogos.textos(), ElementsAre());
    // The dash belongs to the mask only and must not reach the table.
    EXPECT_EQ(coluna(QStringLiteral("CEP"), QStringLiteral("02")), QStringLiteral("01310100"));
}

}  // namespace teste_access_filiais_screens_cad_fili_dados_gerais_test
