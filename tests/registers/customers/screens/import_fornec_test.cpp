// The customer register's "Im&portar" as a clerk works it: the register
// opened by its menu item in inclusion, "Importar Fornecedores" driven
// through its real widgets (the code typed with Enter, the supplier search
// on an empty code, OK filling the register's fields, Esc leaving them as
// they were), on a real database.
#include "core/screens/dialogo_modal.h"
#include "registers/customers/controles_import_fornec.h"
#include "registers/customers/screens/cad_clie.h"
#include "registers/customers/screens/import_fornec.h"
#include "registers/customers/screens/janela_cad_clie_teste.h"
#include "shell/pesquisa/pesquisa_fornecedor.h"
#include "support/tabela_controles_tela.h"
#include "support/tela_ativa.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_customers_screens_import_fornec_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

namespace {

// Runs the supplier import against rows seeded in a real database and compares what reaches the
// customer register. A test opens the register, stores its dialog steps in roteiro and only then
// presses the import button, because the executor registered by abrirEmInclusao runs those steps
// before importar returns. The same executor answers the supplier search and notes each dialog in
// modais, so the checks after importar can tell which dialogs appeared and in what order.
class TelaImportFornec : public JanelaCadClieTeste {
protected:
    void prepararBanco() override
    {
        // The state may already be in the table, so it is matched by key instead of inserted
        // blindly, which could fail on a duplicate.
        banco.executar(u"UPDATE OR INSERT INTO ESTADOS (ESTADO) VALUES ('SP') MATCHING (ESTADO)"_s);
        banco.executar(u"INSERT INTO CIDADES (CODCIDADE, ESTADO, CIDADE, CODMUNICIPIO) "
                       "VALUES ('50308', 'SP', 'SAO PAULO', '3550308')"_s);
        // Both phones are stored as bare digits and the document with its punctuation, so the
        // first test can tell formatted values from copied ones.
        banco.executar(u"INSERT INTO FORNECE (CODFORNEC, NOME, NOMEFANTASIA, BAIRRO, CEP, ESTADO, ENDERECO, NUMERO, "
                       "COMPLEMENTO, CODCIDADE, FONE, CELULAR, CGCCPF, PESSOA_FJ, EMAIL) VALUES ('000025', "
                       "'DISTRIBUIDORA ALFA', 'ALFA', 'INDUSTRIAL', '01310-100', 'SP', 'ROD DAS INDUSTRIAS', '500', "
                       "'GALPAO 3', '50308', '1133334444', '11987654321', '123.456.789-09', 'F', "
                       "'vendas@alfa.com')"_s);
    }
    void prepararLogin() override { ValoresLogin().DataMovimento = u"05/03/2024"_s; }

    // The register in inclusion, the dialog's steps run by Roteiro when
    // Importar shows it.
    TFCadClie* abrirEmInclusao()
    {
        // Null when the menu item is missing or opens something else; the tests assert on it
        // before going on.
        TFCadClie* tela = abrir();
        if (!tela)
            return nullptr;
        tela->findChild<QAbstractButton*>(u"BtInc"_s)->click();
        QApplication::processEvents();
        // Replaces the executor left by SetUp, which only returned the result. Nothing here runs
        // exec(), so the dialog does not wait for a user: the steps in roteiro have to close it
        // themselves.
        Registro<dialogoModal::Executor>::registrar([this](QDialog& d) {
            modais << d.objectName();
            if (d.objectName() == u"FImportFornec"_s) {
                mostrarAtiva(d);
                // Taken while the dialog is on screen, since its instance is gone by the time the
                // test checks the size.
                tamanho = d.size();
                if (roteiro)
                    roteiro(static_cast<TFImportFornec&>(d));
            } else if (d.objectName() == u"FPesqFornece"_s) {
                // An empty escolhaPesquisa leaves both code and name empty, which stands for a
                // search closed without a choice.
                ResultadoPesqFornece().CodFornecPesq = escolhaPesquisa;
                ResultadoPesqFornece().NomeFornecPesq = escolhaPesquisa.isEmpty() ? QString() : u"ALFA"_s;
                d.close();
            }
            return d.result();
        });
        return tela;
    }
    static void importar(TFCadClie* Tela)
    {
        auto* b = Tela->findChild<QAbstractButton*>(u"btImportar"_s);
        // A failed ASSERT leaves only this helper, not the test that called it, so the checks
        // after importar still run.
        ASSERT_TRUE(b->isEnabled());
        b->click();
        QApplication::processEvents();
    }
    static QLineEdit* edit(QWidget& D, const QString& Nome) { return D.findChild<QLineEdit*>(Nome); }
    static void tecla(QWidget& D, Qt::Key Tecla)
    {
        // The key goes to whichever widget has the focus, as from a keyboard, so a focus that has
        // moved changes who receives it. The window itself is the fallback when nothing is
        // focused.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &D, Tecla);
        QApplication::processEvents();
    }

    std::function<void(TFImportFornec&)> roteiro;
    QString escolhaPesquisa;
    QStringList modais;
    QSize tamanho;
};

}  // namespace

TEST_F(TelaImportFornec, OCodigoComEnterEOOkPreenchemOCadastroDeClientes)
{
    TFCadClie* tela = abrirEmInclusao();
    ASSERT_NE(tela, nullptr);
    ASSERT_EQ(tela->Estado().Opcao, u"I"_s);
    // Starting from another tab gives the later check of "Dados Iniciais" its meaning: the import
    // has to bring the register back to that tab.
    tela->MostrarAba(u"Complementares"_s);
    roteiro = [](TFImportFornec& d) {
        EXPECT_EQ(controlesAusentes(d.Controles(), controlesImportFornec::Nomes), "");
        EXPECT_EQ(d.windowTitle(), u"Importar Fornecedores"_s);
        EXPECT_EQ(edit(d, u"CodFornec"_s)->maxLength(), 8);
        EXPECT_FALSE(edit(d, u"MostraFornec"_s)->isEnabled());
        QLineEdit* codigo = edit(d, u"CodFornec"_s);
        ASSERT_EQ(QApplication::focusWidget(), codigo);
        // The field takes up to 8 characters, but Enter pads the code to six digits: "25" becomes
        // "000025", the key of the seeded supplier.
        QTest::keyClicks(codigo, u"25"_s);
        tecla(d, Qt::Key_Return);
        EXPECT_EQ(codigo->text(), u"000025"_s);
        EXPECT_EQ(edit(d, u"MostraFornec"_s)->text(), u"DISTRIBUIDORA ALFA"_s);
        QTest::mouseClick(d.findChild<QPushButton*>(u"BtOk"_s), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(d.isVisible());
    };
    importar(tela);
    EXPECT_THAT(modais, ElementsAre(u"FImportFornec"_s));
    EXPECT_LE(tamanho.width(), 1366);
    EXPECT_LE(tamanho.height(), 768);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(TFImportFornec::Instancia(), nullptr);

    // The phone 1133334444 arrives as (11)3333-4444, while the mobile 11987654321 is split into
    // prefix 11 and number 98765-4321. The person type F also brings its description.
    const std::pair<const char*, QString> esperados[] = {
        {"CodFornec", u"000025"_s},
        {"Nome", u"DISTRIBUIDORA ALFA"_s},
        {"NomeFantasia", u"ALFA"_s},
        {"Endereco", u"ROD DAS INDUSTRIAS"_s},
        {"edtNumero", u"500"_s},
        {"edtComplemento", u"GALPAO 3"_s},
        {"Bairro", u"INDUSTRIAL"_s},
        {"Estado", u"SP"_s},
        {"CodCidade", u"50308"_s},
        {"Fone", u"(11)3333-4444"_s},
        {"PrefixCelular", u"11"_s},
        {"Celular", u"98765-4321"_s},
        {"CodTipoPes", u"F"_s},
        {"MostraTipoPes", u"FÍSICA"_s},
        {"EMail", u"vendas@alfa.com"_s},
    };
    for (const auto& [controle, valor] : esperados)
        EXPECT_EQ(tela->Texto(QString::fromLatin1(controle)), valor) << controle;
    // The document under the CPF mask, the city named in its list.
    auto* documento = tela->findChild<QLineEdit*>(u"CGCCPF"_s);
    EXPECT_EQ(documento->inputMask(), u"999.999.999-99;_"_s);
    EXPECT_EQ(documento->text(), u"123.456.789-09"_s);
    // With no mask on this field, the parentheses and hyphen checked above are part of the text
    // itself.
    EXPECT_TRUE(tela->findChild<QLineEdit*>(u"Fone"_s)->inputMask().isEmpty());
    EXPECT_EQ(tela->findChild<QComboBox*>(u"MostraCidade"_s)->currentText(), u"SAO PAULO"_s);
    EXPECT_EQ(tela->AbaAtual(), u"Dados Iniciais"_s);
    // The window's own focusWidget() is asked, which remembers the chosen child even while the
    // window is not the active one.
    EXPECT_EQ(tela->focusWidget(), tela->findChild<QWidget*>(u"Dt_Cadastro"_s));
}

// Enter has two outcomes here: an empty code opens the search, and a typed code that matches no
// supplier gives a warning.
TEST_F(TelaImportFornec, EnterNoCodigoVazioAbreAPesquisaECodigoSemFornecedorAvisa)
{
    TFCadClie* tela = abrirEmInclusao();
    ASSERT_NE(tela, nullptr);
    roteiro = [](TFImportFornec& d) {
        // The search closed without a choice: the code empty and focused.
        tecla(d, Qt::Key_Return);
        EXPECT_TRUE(edit(d, u"CodFornec"_s)->text().isEmpty());
        EXPECT_EQ(d.focusWidget(), edit(d, u"CodFornec"_s));
        // A code of no supplier.
        d.focusWidget()->setFocus();
        // tecla relies on the application's focus, which exists only in an active window, so the
        // dialog is activated again once the search has closed.
        QApplication::setActiveWindow(&d);
        QApplication::processEvents();
        QTest::keyClicks(edit(d, u"CodFornec"_s), u"7"_s);
        tecla(d, Qt::Key_Return);
        // The code is padded even though no supplier has it, and it stays in the field with the
        // focus, ready to be corrected.
        EXPECT_EQ(edit(d, u"CodFornec"_s)->text(), u"000007"_s);
        EXPECT_EQ(d.focusWidget(), edit(d, u"CodFornec"_s));
        d.Fechar();
    };
    importar(tela);
    // The search opens from inside the import dialog's steps, hence the order; the import's name
    // is noted before its steps run.
    EXPECT_THAT(modais, ElementsAre(u"FImportFornec"_s, u"FPesqFornece"_s));
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Fornecedor não cadastrado !"_s));
    EXPECT_TRUE(tela->Texto(u"CodFornec"_s).isEmpty());
}

TEST_F(TelaImportFornec, EscDeixaOCadastroComoEstava)
{
    TFCadClie* tela = abrirEmInclusao();
    ASSERT_NE(tela, nullptr);
    // A name different from the supplier's, so that any overwriting by the import would show.
    tela->DefinirTexto(u"Nome"_s, u"DIGITADO"_s);
    roteiro = [](TFImportFornec& d) {
        // The code is typed without Enter, so Esc arrives while the entry is still unfinished.
        QTest::keyClicks(edit(d, u"CodFornec"_s), u"25"_s);
        tecla(d, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    };
    importar(tela);
    EXPECT_THAT(modais, ElementsAre(u"FImportFornec"_s));
    EXPECT_EQ(tela->Texto(u"Nome"_s), u"DIGITADO"_s);
    EXPECT_TRUE(tela->Texto(u"CodFornec"_s).isEmpty());
    EXPECT_TRUE(tela->Texto(u"Endereco"_s).isEmpty());
    EXPECT_EQ(TFImportFornec::Instancia(), nullptr);
}

}  // namespace teste_registers_customers_screens_import_fornec_test
