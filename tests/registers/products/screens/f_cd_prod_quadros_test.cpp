// The product register's frames and searches through its real widgets, as
// the running program opens it: the brand and main-supplier checks of the
// confirmation, the brand's include button, a main supplier shown
// deactivated, the packaging types offered and the group search left blank.
#include "access/sessao/sessao.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/valores_login.h"
#include "params/parametros_bo.h"
#include "registers/products/motor_cad_prod.h"
#include "registers/products/screens/f_cd_prod.h"
#include "registers/screens/janela_registros_teste.h"
#include "shell/pesquisa/screens/filtro_gr.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_products_screens_f_cd_prod_quadros_test {

namespace {

using namespace Qt::Literals::StringLiterals;
using ::testing::Contains;

class CadProdQuadros : public JanelaRegistrosTeste {
protected:
    CadProdQuadros() : JanelaRegistrosTeste({u"CadPrd"_s}) {}
    void prepararLogin() override
    {
        ValoresLogin().UsuarioLogado = u"ADMIN"_s;
        TSessao::get()->DefineFilial(u"01"_s);
        TSessao::get()->DefineUsuario(u"ADMIN"_s);
    }

    TFCdProd* abre()
    {
        TParametrosBO::destruirInstancia();
        janela->ExecutaItem(u"CadPrd"_s);
        return aberta<TFCdProd>();
    }
    static void clica(TFCdProd* Tela, const QString& Botao)
    {
        QTest::mouseClick(static_cast<QAbstractButton*>(Tela->Controles().Controle(Botao)), Qt::LeftButton);
    }
    static QLineEdit* edit(TFCdProd* Tela, const QString& Nome)
    {
        return static_cast<QLineEdit*>(Tela->Controles().Controle(Nome));
    }
    static void digita(TFCdProd* Tela, const QString& Campo, const QString& Texto)
    {
        QLineEdit* campo = edit(Tela, Campo);
        campo->setFocus();
        campo->selectAll();
        QTest::keyClicks(campo, Texto);
    }

    // A product that passes every check of the confirmation, typed into a
    // new inclusion.
    void digitaProdutoValido(TFCdProd* Tela)
    {
        clica(Tela, u"BtInc"_s);
        ASSERT_EQ(Tela->Motor().Estado().Opcao, u"I"_s);
        digita(Tela, u"TipoProd"_s, u"T"_s);
        digita(Tela, u"TipoProduto"_s, u"00"_s);
        digita(Tela, u"Descricao"_s, u"PARAFUSO SEXTAVADO"_s);
        digita(Tela, u"UnidadeEnt"_s, u"UN"_s);
        digita(Tela, u"UnidadeSaida"_s, u"UN"_s);
        digita(Tela, u"PrecoCusto"_s, u"10"_s);
        digita(Tela, u"CodTribut00"_s, u"000"_s);
        digita(Tela, u"AliqICMSReg00"_s, u"18"_s);
        digita(Tela, u"BaseICMSReg00"_s, u"100"_s);
        for (const auto& [campo, texto] :
             {std::pair{u"CstPis"_s, u"01"_s}, std::pair{u"AliqPis"_s, u"1,65"_s}, std::pair{u"CstCofins"_s, u"01"_s},
              std::pair{u"AliqCofins"_s, u"7,6"_s}, std::pair{u"CstPisEnt"_s, u"50"_s},
              std::pair{u"AliqPisEnt"_s, u"1,65"_s}, std::pair{u"CstCofinsEnt"_s, u"50"_s},
              std::pair{u"AliqCofinsEnt"_s, u"7,6"_s}})
            digita(Tela, campo, texto);
        for (const QString& preco : {u"Preco"_s, u"Preco2"_s, u"Preco3"_s, u"Preco4"_s})
            digita(Tela, preco, u"12"_s);
    }
    void cadastrosDoProduto()
    {
        banco.executar(u"INSERT INTO TIPODEPRODUTO (CODTIPOPRODUTO, DESCRICAO) VALUES ('00', 'REVENDA')"_s);
        banco.executar(u"INSERT INTO UNIDADES (UNIDADE, FATORCONVERSAO) VALUES ('UN', 1)"_s);
        banco.executar(u"INSERT INTO CST (CODTRIBUT) VALUES ('000')"_s);
    }
    int produtos() { return banco.valor(u"select count(*) from PRODUTO"_s).toInt(); }
};

}  // namespace

// OK stops at the brand or the main supplier its frame refuses, with the
// frame's message and its code cleared, and writes nothing; a listed brand
// and an active supplier are saved with the product.
TEST_F(CadProdQuadros, MarcaOuFornecedorRecusadoDetemAConfirmacao)
{
    cadastrosDoProduto();
    banco.executar(u"INSERT INTO CADMARCA (ID, DESCRICAO) VALUES (5, 'MARCA BOA')"_s);
    banco.executar(u"INSERT INTO FORNECE (CODFORNEC, NOME, ATIVO) VALUES ('000010', 'FORNECEDOR BOM', 'S')"_s);
    TFCdProd* tela = abre();
    ASSERT_NE(tela, nullptr);

    const struct {
        const char16_t* campo;
        const char16_t* codigo;
        const char16_t* mensagem;
    } recusas[] = {{u"edtCodMarca", u"99", u"Marca de produto não cadastrada."},
                   {u"edtCodMarca", u"X", u"Marca de produto não cadastrada."},
                   {u"edCodFornec", u"77", u"Fornecedor não cadastrado!"}};
    for (const auto& r : recusas) {
        const QString campo = QString::fromUtf16(r.campo);
        digitaProdutoValido(tela);
        edit(tela, campo)->setText(QString::fromUtf16(r.codigo));
        dialogos.limpar();
        clica(tela, u"BtOk"_s);
        EXPECT_THAT(dialogos.textos(), Contains(QString::fromUtf16(r.mensagem))) << campo.toStdString();
        EXPECT_EQ(edit(tela, campo)->text(), QString()) << campo.toStdString();
        EXPECT_EQ(tela->Motor().Estado().Opcao, u"I"_s);
        EXPECT_EQ(produtos(), 0) << dialogos.textos().join(u" | "_s).toStdString();
        dialogos.responder(true);
        clica(tela, u"BtCancelar"_s);
    }

    digitaProdutoValido(tela);
    edit(tela, u"edtCodMarca"_s)->setText(u"5"_s);
    edit(tela, u"edCodFornec"_s)->setText(u"10"_s);
    dialogos.limpar();
    clica(tela, u"BtOk"_s);
    ASSERT_EQ(produtos(), 1) << dialogos.textos().join(u" | "_s).toStdString();
    EXPECT_EQ(banco.valor(u"select ID_MARCA from PRODUTO"_s).toInt(), 5);
    EXPECT_EQ(banco.valor(u"select PRINCIPALFORNEC from PRODUTO"_s).toString(), u"000010"_s);
}

// The brand include button opens the brand register and looks the typed
// code up again when it closes: a brand created meanwhile is found.
TEST_F(CadProdQuadros, IncluirMarcaProcuraOCodigoDigitadoDeNovo)
{
    TFCdProd* tela = abre();
    ASSERT_NE(tela, nullptr);
    clica(tela, u"BtInc"_s);
    edit(tela, u"edtCodMarca"_s)->setText(u"7"_s);
    QStringList abertos;
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        abertos << d.objectName();
        banco.executar(u"INSERT INTO CADMARCA (ID, DESCRICAO) VALUES (7, 'MARCA NOVA')"_s);
        return static_cast<int>(QDialog::Rejected);
    });
    tela->Controles().Controle(u"btnIncluiMarca"_s)->setEnabled(true);
    clica(tela, u"btnIncluiMarca"_s);
    EXPECT_EQ(abertos.size(), 1);
    EXPECT_EQ(edit(tela, u"edtCodMarca"_s)->text(), u"7"_s);
    EXPECT_EQ(static_cast<QComboBox*>(tela->Controles().Controle(u"cmbMostraMarca"_s))->currentText(),
              u"MARCA NOVA"_s);
}

// A product shown with a deactivated main supplier tells so and still shows
// the supplier's name; in the deletion no supplier message appears.
TEST_F(CadProdQuadros, FornecedorPrincipalDesativadoAoMostrar)
{
    banco.executar(u"INSERT INTO FORNECE (CODFORNEC, NOME, ATIVO) VALUES ('000005', 'FORNECEDOR VELHO', 'N')"_s);
    banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, PRINCIPALFORNEC) VALUES ('000001', 'PARAFUSO', "
                   u"'000005')"_s);
    TFCdProd* tela = abre();
    ASSERT_NE(tela, nullptr);
    clica(tela, u"BtCons"_s);
    dialogos.limpar();
    digita(tela, u"CodProd"_s, u"000001"_s);
    QTest::keyClick(edit(tela, u"CodProd"_s), Qt::Key_Return);
    ASSERT_EQ(tela->Texto(u"Descricao"_s), u"PARAFUSO"_s) << dialogos.textos().join(u" | "_s).toStdString();
    EXPECT_THAT(dialogos.textos(), Contains(u"Fornecedor desativado."_s));
    EXPECT_EQ(edit(tela, u"edCodFornec"_s)->text(), u"000005"_s);
    EXPECT_EQ(edit(tela, u"edMostraFornec"_s)->text(), u"FORNECEDOR VELHO"_s);
}

// The packaging types and materials offered, in their stored order.
TEST_F(CadProdQuadros, TiposDeEmbalagemNaOrdem)
{
    TFCdProd* tela = abre();
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->Itens(u"cbxTipoMatEmbalagem"_s),
              (QStringList{u"PL - Lavável rígida (plástico)"_s, u"ML - Lavável rígida (metal)"_s,
                           u"VL - Lavável rígida (vidro)"_s, u"NC - Não lavável contaminada"_s,
                           u"NN - Não lavavel não contamidada"_s}));
}

// A group code left blank with Enter opens "Localiza Grupo": the group the
// user picks there fills the code and its description; giving up leaves
// both blank.
TEST_F(CadProdQuadros, GrupoEmBrancoEscolhidoNaPesquisa)
{
    banco.executar(u"INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('001', 'CALCAS')"_s);
    banco.executar(u"INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('002', 'CAMISAS')"_s);
    TFCdProd* tela = abre();
    ASSERT_NE(tela, nullptr);
    clica(tela, u"BtInc"_s);

    for (const bool escolhe : {true, false}) {
        QStringList titulos;
        Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
            titulos << d.windowTitle();
            auto* f = qobject_cast<TFFiltroGr*>(&d);
            if (f && escolhe) {
                f->edtPesquisa->setText(u"CAM"_s);
                f->Consulta();
            }
            d.close();
            return static_cast<int>(QDialog::Rejected);
        });
        QLineEdit* grupo = edit(tela, u"CodGrupo"_s);
        grupo->setFocus();
        grupo->selectAll();
        QTest::keyClick(grupo, Qt::Key_Backspace);
        QTest::keyClick(grupo, Qt::Key_Return);
        EXPECT_EQ(titulos, QStringList{u"Localiza Grupo"_s});
        EXPECT_EQ(grupo->text(), escolhe ? u"002"_s : QString()) << dialogos.textos().join(u" | "_s).toStdString();
        EXPECT_EQ(edit(tela, u"MostraGrupo"_s)->text(), escolhe ? u"CAMISAS"_s : QString());
    }
}

}  // namespace teste_registers_products_screens_f_cd_prod_quadros_test
