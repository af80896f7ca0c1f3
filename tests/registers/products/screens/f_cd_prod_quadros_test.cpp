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
#include "shell/pesquisa/screens/filtro_fabr.h"
#include "shell/pesquisa/screens/filtro_gr.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <tuple>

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
        banco.executar(u"DELETE FROM TIPODEPRODUTO"_s);  // the test's own types only
        banco.executar(u"INSERT INTO TIPODEPRODUTO (CODTIPOPRODUTO, DESCRICAO) VALUES ('00', 'REVENDA')"_s);
        banco.executar(u"INSERT INTO UNIDADES (UNIDADE, FATORCONVERSAO) VALUES ('UN', 1)"_s);
        banco.executar(u"UPDATE OR INSERT INTO CST (CODTRIBUT) VALUES ('000')"_s);
    }
    int produtos() { return banco.valor(u"select count(*) from PRODUTO"_s).toInt(); }
};

}  // namespace

// OK stops at the brand or the main supplier its frame refuses, with the
// frame's message and its code cleared, and writes nothing; a deactivated
// supplier passes the frame and is refused by the register's own check; a
// listed brand and an active supplier are saved with the product.
TEST_F(CadProdQuadros, MarcaOuFornecedorRecusadoDetemAConfirmacao)
{
    cadastrosDoProduto();
    banco.executar(u"INSERT INTO CADMARCA (ID, DESCRICAO) VALUES (5, 'MARCA BOA')"_s);
    banco.executar(u"INSERT INTO FORNECE (CODFORNEC, NOME, ATIVO) VALUES ('000010', 'FORNECEDOR BOM', 'S')"_s);
    banco.executar(u"INSERT INTO FORNECE (CODFORNEC, NOME, ATIVO) VALUES ('000005', 'FORNECEDOR VELHO', 'N')"_s);
    TFCdProd* tela = abre();
    ASSERT_NE(tela, nullptr);

    const struct {
        const char16_t* campo;
        const char16_t* codigo;
        const char16_t* mensagem;
    } recusas[] = {{u"edtCodMarca", u"99", u"Marca de produto não cadastrada."},
                   {u"edtCodMarca", u"X", u"Marca de produto não cadastrada."},
                   {u"edCodFornec", u"77", u"Fornecedor não cadastrado!"},
                   {u"edCodFornec", u"5",
                    u"O fornecedor 000005 - FORNECEDOR VELHO não poderá ser utilizado como \"Principal Fornecedor\" "
                    u"pois o mesmo está DESATIVADO."}};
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
// the supplier's name; its brand shows by name in the brand frame.
TEST_F(CadProdQuadros, FornecedorPrincipalDesativadoEMarcaAoMostrar)
{
    banco.executar(u"INSERT INTO CADMARCA (ID, DESCRICAO) VALUES (5, 'MARCA BOA')"_s);
    banco.executar(u"INSERT INTO FORNECE (CODFORNEC, NOME, ATIVO) VALUES ('000005', 'FORNECEDOR VELHO', 'N')"_s);
    banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, PRINCIPALFORNEC, ID_MARCA) VALUES ('000001', "
                   u"'PARAFUSO', '000005', 5)"_s);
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
    EXPECT_EQ(edit(tela, u"edtCodMarca"_s)->text(), u"5"_s);
    EXPECT_EQ(static_cast<QComboBox*>(tela->Controles().Controle(u"cmbMostraMarca"_s))->currentText(),
              u"MARCA BOA"_s);
}

// The main supplier left with Enter runs the frame's check once: an unknown
// code is refused and cleared, a known one padded and named.
TEST_F(CadProdQuadros, FornecedorPrincipalDeixadoComEnter)
{
    banco.executar(u"INSERT INTO FORNECE (CODFORNEC, NOME, ATIVO) VALUES ('000010', 'FORNECEDOR BOM', 'S')"_s);
    TFCdProd* tela = abre();
    ASSERT_NE(tela, nullptr);
    clica(tela, u"BtInc"_s);
    tela->MostrarAba(u"Precos"_s);
    QLineEdit* codigo = edit(tela, u"edCodFornec"_s);
    for (const auto& [digitado, mensagens, fica, nome] :
         {std::tuple{u"77"_s, QStringList{u"Fornecedor não cadastrado!"_s}, QString(), QString()},
          std::tuple{u"10"_s, QStringList(), u"000010"_s, u"FORNECEDOR BOM"_s}}) {
        dialogos.limpar();
        digita(tela, u"edCodFornec"_s, digitado);
        QTest::keyClick(codigo, Qt::Key_Return);
        EXPECT_EQ(dialogos.textos(), mensagens) << digitado.toStdString();
        EXPECT_EQ(codigo->text(), fica);
        EXPECT_EQ(edit(tela, u"edMostraFornec"_s)->text(), nome);
    }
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

// A group or manufacturer code left blank with Enter opens its search
// ("Localiza Grupo", "Localiza Fabricante"): the row the user picks there
// fills the code and its description; giving up leaves both blank.
TEST_F(CadProdQuadros, GrupoEFabricanteEmBrancoEscolhidosNaPesquisa)
{
    banco.executar(u"INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('001', 'CALCAS')"_s);
    banco.executar(u"INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('002', 'CAMISAS')"_s);
    banco.executar(u"INSERT INTO CADFABR (CODFABRIC, DESCRICAO) VALUES ('00003', 'ALFA')"_s);
    banco.executar(u"INSERT INTO CADFABR (CODFABRIC, DESCRICAO) VALUES ('00004', 'BETA')"_s);
    TFCdProd* tela = abre();
    ASSERT_NE(tela, nullptr);
    clica(tela, u"BtInc"_s);

    const struct {
        const char16_t* pagina;
        const char16_t* codigo;
        const char16_t* descricao;
        const char16_t* titulo;
        const char16_t* escolhido;
        const char16_t* nome;
    } buscas[] = {{u"DadosIniciais", u"CodGrupo", u"MostraGrupo", u"Localiza Grupo", u"002", u"CAMISAS"},
                  {u"Precos", u"CodFabric", u"MostraFabricante", u"Localiza Fabricante", u"00004", u"BETA"}};
    for (const auto& b : buscas) {
        for (const bool escolhe : {true, false}) {
            QStringList titulos;
            Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
                titulos << d.windowTitle();
                if (escolhe) {
                    if (auto* g = qobject_cast<TFFiltroGr*>(&d)) {
                        g->edtPesquisa->setText(u"CAM"_s);
                        g->Consulta();
                    } else if (auto* f = qobject_cast<TFFiltroFabr*>(&d)) {
                        f->edtPesquisa->setText(u"BE"_s);
                        f->Pesquisar();
                    }
                }
                d.close();
                return static_cast<int>(QDialog::Rejected);
            });
            tela->MostrarAba(QString::fromUtf16(b.pagina));
            QLineEdit* codigo = edit(tela, QString::fromUtf16(b.codigo));
            codigo->setFocus();
            codigo->selectAll();
            QTest::keyClick(codigo, Qt::Key_Backspace);
            QTest::keyClick(codigo, Qt::Key_Return);
            const std::string caso = QString::fromUtf16(b.codigo).toStdString() + (escolhe ? " escolhe" : " desiste");
            EXPECT_EQ(titulos, QStringList{QString::fromUtf16(b.titulo)}) << caso;
            EXPECT_EQ(codigo->text(), escolhe ? QString::fromUtf16(b.escolhido) : QString()) << caso;
            EXPECT_EQ(edit(tela, QString::fromUtf16(b.descricao))->text(),
                      escolhe ? QString::fromUtf16(b.nome) : QString())
                << caso;
        }
    }
}

}  // namespace teste_registers_products_screens_f_cd_prod_quadros_test
