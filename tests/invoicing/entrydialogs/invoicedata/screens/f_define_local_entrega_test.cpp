// "Define local de entrega" driven headless over a customer register that
// answers from memory.
#include "core/funcoes/excecao.h"
#include "core/funcoes/registro.h"
#include "core/screens/dialogo_modal.h"
#include "invoicing/entrydialogs/invoicedata/screens/f_define_local_entrega.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace teste_invoicing_entrydialogs_invoicedata_screens_f_define_local_entrega_test {

using namespace Qt::Literals::StringLiterals;

namespace {

using Tela = TFDefineLocalEntrega;
using C = ILocalEntregaController;

// Customer 00000001 has a default address, the place "LOJA CENTRO" and a
// cancelled one; 00000002 has neither.
class RegistroDeLocais : public C {
public:
    // The two addresses differ in street, number and postcode but share city 00123, so the tests
    // tell them apart by the street.
    C::TEndereco padrao{u"13000000"_s, u"RUA DAS FLORES"_s, u"10"_s, {}, u"CENTRO"_s, u"SP"_s, u"00123"_s};
    C::TEndereco loja{u"13000100"_s, u"AV BRASIL"_s, u"500"_s, u"SALA 2"_s, u"JARDIM"_s, u"SP"_s, u"00123"_s};
    QStringList cadastrosAbertos;

    QStringList CarregarEstados() override { return {u"RJ"_s, u"SP"_s}; }
    QList<TCidade> CarregarCidades() override
    {
        // Two cities belong to SP and one to RJ, so 00300 is a registered code that is still wrong
        // while the state is SP.
        return {{u"00123"_s, u"CAMPINAS"_s, u"SP"_s},
                {u"00200"_s, u"SANTOS"_s, u"SP"_s},
                {u"00300"_s, u"NITEROI"_s, u"RJ"_s}};
    }
    QList<TLocalEntrega> CarregarLocais(const QString& Cliente) override
    {
        if (Cliente != u"00000001"_s)
            return {};
        // DEPOSITO has the shop's address and differs in its last value, 1, which marks it as
        // cancelled. The dialog must therefore offer two of these three places and match the
        // shop's address to LOJA CENTRO.
        return {{0, Cliente, u"PADRÃO"_s, padrao, u"CAMPINAS"_s, 0, 0},
                {5, Cliente, u"LOJA CENTRO"_s, loja, u"CAMPINAS"_s, 1, 0},
                {6, Cliente, u"DEPOSITO"_s, loja, u"CAMPINAS"_s, 1, 1}};
    }
    std::optional<TEndereco> RetornarEnderecoPadrao(const QString& Cliente) override
    {
        if (Cliente == u"00000001"_s)
            return padrao;
        return std::nullopt;
    }
    std::optional<TCep> RetornarCep(const QString& Cep) override
    {
        // Postcodes are compared as bare digits, so a search for 13000-200 succeeds only if the
        // dialog drops the hyphen first. Street and street type come apart here, R and DAS
        // PALMEIRAS, and the dialog joins them as R. DAS PALMEIRAS.
        if (Cep == u"13000200"_s)
            return TCep{u"DAS PALMEIRAS"_s, u"CAMPINAS"_s, u"BOSQUE"_s, {}, Cep, u"SP"_s, u"R"_s, u"00123"_s};
        return std::nullopt;
    }
    std::optional<TCepWeb> ConsultarCepWeb(const QString& Cep) override
    {
        // A web answer has a city name but no city code. Santos must be matched to the registered
        // SANTOS, while Nova Cidade below matches no city of CarregarCidades.
        if (Cep == u"11000000"_s)
            return TCepWeb{Cep, u"AVENIDA DA PRAIA"_s, u"GONZAGA"_s, u"SP"_s, u"Santos"_s};
        if (Cep == u"11999999"_s)
            return TCepWeb{Cep, u"ESTRADA VELHA"_s, u"RURAL"_s, u"SP"_s, u"Nova Cidade"_s};
        return std::nullopt;
    }
    // The customer is only noted down; no further screen opens that would wait for a user.
    void CadastroLocaisEntrega(const QString& Cliente) override { cadastrosAbertos << Cliente; }
};

// Ties the in-memory register to the dialog: while the fixture lives, registro stands in as the
// registered controller, and executar runs a script on the form that Tela::Executar opens. Tests
// prepare an address, run the script and then compare the address with what the register holds.
class LocalEntregaTela : public TesteComConexao {
protected:
    SessaoDeTeste sessao{u"01"_s, u"MESTRE"_s};
    DialogosRoteirizados dialogos;
    RegistroDeLocais registro;
    // Declared after registro, so it is destroyed first and the registry never points to a
    // register that is already gone.
    Registro<ILocalEntregaController>::Substituicao substituicao{&registro};

    void TearDown() override { Registro<dialogoModal::Executor>::registrar({}); }
    bool executar(const QString& Cliente, C::TEndereco& Endereco, std::function<void(Tela&)> Roteiro)
    {
        // The script is copied into the executor and must be registered before Tela::Executar,
        // which opens the dialog. Endereco is both the address shown at the start and the one
        // filled in on OK; the return value tells whether the dialog was accepted.
        Registro<dialogoModal::Executor>::registrar([Roteiro](QDialog& d) {
            Roteiro(static_cast<Tela&>(d));
            return d.result();
        });
        return Tela::Executar(cn.get(), Cliente, Endereco);
    }
};

TEST_F(LocalEntregaTela, LocalCadastradoTravaOEnderecoEOutroLocalPreenche)
{
    // Starting from the shop's own address makes the dialog recognize the place by its contents,
    // as no place is named in the call.
    C::TEndereco e = registro.loja;
    ASSERT_TRUE(executar(u"00000001"_s, e, [](Tela& f) {
        // The document's address is the shop's: it is shown and locked; the
        // cancelled place is not offered.
        EXPECT_EQ(f.cmbLocalEntrega->currentText(), u"LOJA CENTRO"_s);
        EXPECT_EQ(f.cmbLocalEntrega->count(), 2);
        EXPECT_FALSE(f.chkEnderecoDocumento->isChecked());
        EXPECT_FALSE(f.Endereco->isEnabled());
        EXPECT_FALSE(f.MostraCidade->isEnabled());
        EXPECT_TRUE(f.btnLocalEntrega->isEnabled());
        EXPECT_EQ(f.MostraCidade->currentData().toString(), u"00123"_s);
        f.cmbLocalEntrega->setCurrentIndex(f.cmbLocalEntrega->findText(u"PADRÃO"_s));
        // Setting the index by code does not emit activated, which Qt keeps for a choice by the
        // user. Without this line the address fields would not follow the new place.
        emit f.cmbLocalEntrega->activated(f.cmbLocalEntrega->currentIndex());
        EXPECT_EQ(f.Endereco->text(), u"RUA DAS FLORES"_s);
        // Freed for this document only, then locked again on the place.
        QTest::mouseClick(f.chkEnderecoDocumento, Qt::LeftButton);
        EXPECT_TRUE(f.Endereco->isEnabled());
        // This text exists only while the address is freed. Clearing the check box drops it and
        // brings back the street of the selected place.
        f.Endereco->setText(u"OUTRA RUA"_s);
        QTest::mouseClick(f.chkEnderecoDocumento, Qt::LeftButton);
        EXPECT_FALSE(f.Endereco->isEnabled());
        EXPECT_EQ(f.Endereco->text(), u"RUA DAS FLORES"_s);
        QTest::mouseClick(f.BtOk, Qt::LeftButton);
    }));
    // The whole address of the chosen place is written back, not just the street checked above.
    EXPECT_EQ(e, registro.padrao);
}

TEST_F(LocalEntregaTela, ClienteSemLocaisDigitaOEnderecoEACidadeCurta)
{
    C::TEndereco e;
    ASSERT_TRUE(executar(u"00000002"_s, e, [this](Tela& f) {
        // With no place to choose from, the form opens with the check box already set and the
        // address free to type.
        EXPECT_TRUE(f.chkEnderecoDocumento->isChecked());
        EXPECT_TRUE(f.Endereco->isEnabled());
        EXPECT_EQ(f.cmbLocalEntrega->count(), 0);
        f.Endereco->setText(u"RUA NOVA"_s);
        f.Estado->setText(u"SP"_s);
        // Leaving the city with Enter and no code only opens the list;
        // Esc then closes the list, not the dialog.
        f.CodCidade->setFocus();
        QTest::keyClick(f.CodCidade, Qt::Key_Return);
        EXPECT_TRUE(f.MostraCidade->view()->isVisible());
        EXPECT_TRUE(dialogos.textos().isEmpty());
        // Esc is sent to the dialog itself rather than to the list, because the dialog is what
        // must not close.
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_FALSE(f.isHidden());
        // Makes sure the list is shut before the focus moves on, so that later keys reach the
        // fields.
        f.MostraCidade->hidePopup();
        // OK with no city and the focus on OK is refused.
        f.BtOk->setFocus();
        f.BtOkClick();
        // A failed ASSERT only returns from this lambda. The dialog is then left unaccepted, so
        // the ASSERT_TRUE around executar fails too.
        ASSERT_EQ(dialogos.textos(), QStringList{u"Cidade não pode ficar em branco!"_s});
        EXPECT_EQ(dialogos.mensagens().last().titulo, u"Atenção"_s);
        // 123 in a state with city 00123 is that city.
        f.CodCidade->setText(u"123"_s);
        f.CodCidade->setFocus();
        QTest::keyClick(f.CodCidade, Qt::Key_Return);
        EXPECT_EQ(f.CodCidade->text(), u"00123"_s);
        EXPECT_EQ(f.MostraCidade->currentData().toString(), u"00123"_s);
        // A code the state lacks is refused and cleared.
        f.CodCidade->setText(u"300"_s);
        f.CodCidade->setFocus();
        QTest::keyClick(f.CodCidade, Qt::Key_Return);
        ASSERT_EQ(dialogos.textos().size(), 2);
        EXPECT_EQ(dialogos.textos().last(), u"Código da Cidade Não Cadastrada!"_s);
        EXPECT_TRUE(f.CodCidade->text().isEmpty());
        // The full code is set without Enter this time, so OK itself has to accept the city.
        f.CodCidade->setText(u"00200"_s);
        QTest::mouseClick(f.BtOk, Qt::LeftButton);
    }));
    EXPECT_EQ(e.Endereco, u"RUA NOVA"_s);
    EXPECT_EQ(e.CodCidade, u"00200"_s);
    EXPECT_EQ(e.Estado, u"SP"_s);
}

TEST_F(LocalEntregaTela, CepPeloCadastroEPelaWeb)
{
    C::TEndereco e;
    EXPECT_FALSE(executar(u"00000002"_s, e, [this](Tela& f) {
        // Each search goes the user's way: the postcode is put in with its hyphen, then the button
        // is clicked.
        const auto buscar = [&](const QString& Cep) {
            f.Cep->setText(Cep);
            QTest::mouseClick(f.btnCep, Qt::LeftButton);
        };
        // A house number belongs to the old address; it is filled here to show that a successful
        // search empties it.
        f.Numero->setText(u"99"_s);
        buscar(u"13000-200"_s);
        EXPECT_EQ(f.Endereco->text(), u"R. DAS PALMEIRAS"_s);
        EXPECT_EQ(f.Bairro->text(), u"BOSQUE"_s);
        EXPECT_TRUE(f.Numero->text().isEmpty());
        EXPECT_EQ(f.CodCidade->text(), u"00123"_s);
        // The focus lands on the number, which the postcode cannot supply. The dialog's own
        // focusWidget is asked, as it does not depend on the window being active.
        EXPECT_EQ(f.focusWidget(), f.Numero);
        // Only on the web: the city is found by its name in upper case; an
        // unknown name keeps the code.
        buscar(u"11000-000"_s);
        EXPECT_EQ(f.Endereco->text(), u"AVENIDA DA PRAIA"_s);
        EXPECT_EQ(f.CodCidade->text(), u"00200"_s);
        buscar(u"11999-999"_s);
        EXPECT_EQ(f.Endereco->text(), u"ESTRADA VELHA"_s);
        // 00200 is left from the search before, since Nova Cidade is not registered.
        EXPECT_EQ(f.CodCidade->text(), u"00200"_s);
        // Falling back from the register to the web must be silent; only a postcode missing from
        // both, as in the next search, gives a message.
        EXPECT_TRUE(dialogos.textos().isEmpty());
        buscar(u"99999-999"_s);
        EXPECT_EQ(dialogos.textos(), QStringList{u"CEP não cadastrado."_s});
        // An emptied field may still show its hyphen and blanks, so these are removed before the
        // check.
        EXPECT_TRUE(f.Cep->text().remove(u'-').trimmed().isEmpty());
        QTest::mouseClick(f.BtSair, Qt::LeftButton);
    }));
    // The searches filled the form's fields only; leaving by Sair keeps the caller's address
    // empty.
    EXPECT_EQ(e, C::TEndereco{});
}

TEST_F(LocalEntregaTela, EstadoEmBrancoOuDesconhecidoRecusaOOk)
{
    C::TEndereco e;
    EXPECT_FALSE(executar(u"00000002"_s, e, [this](Tela& f) {
        // Street and city are filled so that the state is the one thing left to refuse.
        f.Endereco->setText(u"RUA"_s);
        f.CodCidade->setText(u"00123"_s);
        f.BtOkClick();
        f.Estado->setText(u"XX"_s);
        f.BtOkClick();
        // One message per click: first for the blank state, then for XX, which CarregarEstados
        // does not return.
        EXPECT_EQ(dialogos.textos(),
                  (QStringList{u"Estado não pode ficar em branco!"_s, u"Estado não cadastrado!"_s}));
        EXPECT_TRUE(f.Estado->text().isEmpty());
        // A refused state takes its cities with it, so none can be chosen before a valid state is
        // entered.
        EXPECT_EQ(f.MostraCidade->count(), 0);
        QTest::mouseClick(f.BtSair, Qt::LeftButton);
    }));
}

TEST(LocalEntregaSemCadastro, RotinaNaoImplementadaAntesDaJanela)
{
    // A null substitution leaves the registry without a controller. The connection passed below is
    // null as well, so the failure has to come before either is used.
    Registro<ILocalEntregaController>::Substituicao nenhum{nullptr};
    bool mostrada = false;
    // The executor refers to the local flag, so it has to be unregistered before the test ends, as
    // the last line does.
    Registro<dialogoModal::Executor>::registrar([&](QDialog&) {
        mostrada = true;
        return 0;
    });
    C::TEndereco e;
    try {
        Tela::Executar(nullptr, u"00000001"_s, e);
        // Reached only when nothing was thrown; without it the test would pass in silence.
        ADD_FAILURE() << "no failure";
    } catch (const Exception& x) {
        EXPECT_EQ(x.Message(), u"Rotina não implementada!"_s);
    }
    EXPECT_FALSE(mostrada);
    Registro<dialogoModal::Executor>::registrar({});
}

}  // namespace

}  // namespace teste_invoicing_entrydialogs_invoicedata_screens_f_define_local_entrega_test
