// "Cadastro de Dados de Produtos para E-Commerce" headless through its real
// widgets on a real database: the operation a product opens in by the
// user's rights and its store data, the refusal while one is open, the
// offer price above the full price refused on Ok, a save with its
// information, and the 160-column list against its page file.
#include "registers/ecommerce/screens/cad_produto_ecom.h"

#include "core/screens/num_edit.h"
#include "model/produto/screens/cadastro_produto_teste.h"
#include "registers/ecommerce/ecommerce_produto.h"
#include "registers/ecommerce/screens/frame_edicao_html.h"
#include "registers/screens/janela_registros_teste.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_ecommerce_screens_cad_produto_ecom_test {

using ::testing::ElementsAre;
using namespace Qt::Literals::StringLiterals;

namespace {

class CadProdutoECom : public TesteCadastroProduto<TFCadProdutoECom> {
protected:
    void SetUp() override
    {
        TesteCadastroProduto<TFCadProdutoECom>::SetUp();
        banco.executar(u"INSERT INTO CADFABR (CODFABRIC, DESCRICAO) VALUES ('00001', 'FABRICA UM')"_s);
        banco.executar(u"INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('010', 'ROUPAS')"_s);
        produto("000100", "CAMISA POLO MANGA CURTA AZUL", "REF-A", 90, 100);
        banco.executar(u"INSERT INTO ECOM_PRODUTO (CODPROD, TITULOPROD, MODELO, ATIVOECOM, TIPOPRODWEB, PRESENTE, "
                       "PESOPROD) VALUES ('000100', 'CAMISA POLO PARA O VERAO EM ALGODAO', 'POLO CLASSICA MANGA "
                       "CURTA', 'S', 1, 2, 0.5)"_s);
        produto("000200", "CANETA", "REF-B", 2.5, 3);
    }
    void produto(const char* Codigo, const char* Descricao, const char* Ref, double Preco, double Preco2)
    {
        banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFFABRICANTE, CODFABRIC, CODGRUPO, ATIVO, PRECO, "
                       "PRECO2, UNIDADESAIDA, CODTRIBUT00) VALUES ('%1', '%2', '%3', '00001', '010', 'S', %4, %5, "
                       "'UN', '000')"_s.arg(QLatin1String(Codigo), QLatin1String(Descricao), QLatin1String(Ref))
                           .arg(Preco)
                           .arg(Preco2));
    }
    QString texto(const QString& Sql) const { return banco.valor(Sql).toString().trimmed(); }
};

}  // namespace

// A product opens for alteration when it has store data, for inclusion
// when it has none, and for consultation whatever it has when the user may
// not alter.
TEST_F(CadProdutoECom, AbreProdutoNaOperacaoDosDireitos)
{
    const struct {
        const char* nivel;
        const char* codigo;
        const char* opcao;
        const char* titulo;
        bool editavel;
    } casos[] = {{"3", "000100", "A", "CAMISA POLO PARA O VERAO EM ALGODAO", true},
                 {"3", "000200", "I", "CANETA", true},
                 {"1", "000100", "C", "CAMISA POLO PARA O VERAO EM ALGODAO", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        ValoresLogin().UsuarioLogado = u"JOAO"_s;  // ADMIN has every level
        abrir(QLatin1String(c.nivel));
        tela->AbreProduto(QLatin1String(c.codigo));
        EXPECT_EQ(tela->Opcao.toStdString(), c.opcao) << tela->Status().toStdString();
        EXPECT_EQ(tela->CodProd->text(), QLatin1String(c.codigo));
        EXPECT_FALSE(tela->CodProd->isEnabled());
        EXPECT_EQ(tela->TituloProd->text(), QString::fromUtf8(c.titulo));
        EXPECT_EQ(tela->MostraFabricante->text(), u"FABRICA UM");
        EXPECT_EQ(tela->MostraGrupo->text(), u"ROUPAS");
        EXPECT_EQ(tela->TituloProd->isEnabled(), c.editavel);
        EXPECT_EQ(tela->BtOk->isEnabled(), c.editavel);
        EXPECT_FALSE(tela->MostraGrupo->isEnabled());
        EXPECT_TRUE(dialogos.textos().isEmpty());
        delete tela.data();
    }

    // While a product is being edited another one is refused.
    abrir();
    tela->AbreProduto(u"000100"_s);
    tela->AbreProduto(u"000200"_s);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Já há um produto aberto no momento."_s));
    EXPECT_EQ(tela->CodProd->text(), u"000100");
    EXPECT_EQ(tela->Opcao, u"A");
}

// The key typed in an inclusion: a product that has store data already is
// altered instead; a manufacturer reference finds the product; one that no
// product has is refused; a type out of its range becomes the first.
TEST_F(CadProdutoECom, CodigoEReferenciaDigitados)
{
    abrir();
    clicar(tela->BtIncluir);
    EXPECT_TRUE(tela->RefFabricante->isEnabled());
    digitar(tela->CodProd, u"100"_s);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Este produto já possui dados de E-Commerce. Será feita uma alteração."_s));
    EXPECT_EQ(tela->Opcao, u"A");
    EXPECT_EQ(tela->CodProd->text(), u"000100");
    EXPECT_FALSE(tela->CodProd->isEnabled());
    EXPECT_EQ(tela->focusWidget(), tela->RefFabricante);
    dialogos.limpar();

    tela->pgcPrincipal->setCurrentWidget(tela->tshECommerce);
    digitar(tela->TipoProdWeb, u"5"_s);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Tipo de produto inválido."_s));
    EXPECT_EQ(tela->TipoProdWeb->Value(), 1);
    EXPECT_EQ(tela->MostraTipoProdWeb->currentText(), u"Produto");
    dialogos.limpar();

    clicar(tela->BtCancelar);
    clicar(tela->BtIncluir);
    digitar(tela->RefFabricante, u"NINGUEM"_s);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Não foi encontrado nenhum produto com esta Referência de Fabricante."_s));
    EXPECT_TRUE(tela->RefFabricante->text().isEmpty());
    dialogos.limpar();
    // Typed in lower case, kept in upper case.
    tela->RefFabricante->setFocus();
    QTest::keyClicks(tela->RefFabricante, u"ref-b"_s);
    QTest::keyClick(tela->RefFabricante, Qt::Key_Return);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(tela->CodProd->text(), u"000200");
    EXPECT_EQ(tela->Opcao, u"I");
    EXPECT_EQ(tela->TituloProd->text(), u"CANETA");
}

// Ok checks the prices: an offer above the full price is refused and
// nothing is written; a valid save writes and tells, and the register is
// ready for the next product.
TEST_F(CadProdutoECom, OkRecusaPrecoPorAcimaDoCheioEGrava)
{
    abrir();
    tela->AbreProduto(u"000100"_s);
    tela->PrecoCheio->SetValue(100);
    tela->PrecoPor->SetValue(120);
    clicar(tela->BtOk);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"\"Preço Por\" não pode ser superior ao \"Preço Cheio\"."_s));
    EXPECT_EQ(tela->focusWidget(), tela->PrecoPor);
    EXPECT_EQ(tela->PrecoPor->Value(), 0);
    EXPECT_EQ(texto(u"SELECT CAST(PRECO AS INTEGER) FROM PRODUTO WHERE CODPROD = '000100'"_s), u"90");
    dialogos.limpar();

    tela->PrecoPor->SetValue(95);
    tela->Modelo->setText(u"POLO NOVA"_s);
    clicar(tela->BtOk);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Dados de e-commerce do produto 000100 atualizados com sucesso."_s));
    EXPECT_EQ(texto(u"SELECT CAST(PRECO AS INTEGER) FROM PRODUTO WHERE CODPROD = '000100'"_s), u"95");
    EXPECT_EQ(texto(u"SELECT MODELO FROM ECOM_PRODUTO WHERE CODPROD = '000100'"_s), u"POLO NOVA");
    EXPECT_EQ(tela->Opcao, u"A");
    EXPECT_TRUE(tela->CodProd->isEnabled());
    EXPECT_TRUE(tela->CodProd->text().isEmpty());
}

// Where products are sold as parents with children the SKU page shows the
// family; the product's own row follows the price typed and the save
// writes the family with it.
TEST_F(CadProdutoECom, FamiliaDeSKUsNaPaginaSKU)
{
    banco.executar(u"INSERT INTO PARAECOM (CODEMPRESAECOM, CODPARAECOM, PRODPAIFILHO) VALUES ('01', '1', 'S')"_s);
    banco.executar(u"UPDATE ECOM_PRODUTO SET TAMANHOSKU = 'M' WHERE CODPROD = '000100'"_s);
    banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFFABRICANTE, CODPRODPAI, CODFABRIC, ATIVO, PRECO, "
                   "UNIDADESAIDA, CODTRIBUT00) VALUES ('000101', 'CAMISA P', 'REF-A-P', '000100', '00001', 'S', 90, "
                   "'UN', '000')"_s);
    banco.executar(u"INSERT INTO ECOM_PRODUTO (CODPROD, TITULOPROD, ATIVOECOM, TIPOPRODWEB, PRESENTE, TAMANHOSKU) "
                   "VALUES ('000101', 'CAMISA P', 'S', 1, 2, 'P')"_s);
    abrir();
    ASSERT_GE(tela->pgcECommerce->indexOf(tela->tshSKU), 0);
    tela->AbreProduto(u"000100"_s);
    tela->PrecoPor->SetValue(95);
    clicar(tela->BtOk);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Dados de e-commerce do produto 000100 atualizados com sucesso."
                                               "\rSKU's atualizados: 000100 (REF-A), 000101 (REF-A-P)"_s));
    EXPECT_EQ(texto(u"SELECT LIST(CODPROD || '=' || CAST(PRECO AS INTEGER), ' ') FROM (SELECT * FROM PRODUTO "
                    "WHERE CODPROD STARTING '0001' ORDER BY CODPROD)"_s),
              u"000100=95 000101=90");
}

// The list of the products with store data whose description or title
// holds the filter typed, 160 columns wide.
TEST_F(CadProdutoECom, ListaEm160Colunas)
{
    banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFFABRICANTE, CODPRODPAI, CODFABRIC, CODGRUPO, "
                   "CODSUBGRUPO, ATIVO, PRECO, PRECO2, UNIDADESAIDA, CODTRIBUT00) VALUES ('000101', 'CAMISA POLO P', "
                   "'REF-A-P', '000100', '00001', '010', '001', 'S', 1234.5, 1500, 'UN', '000')"_s);
    banco.executar(u"INSERT INTO ECOM_PRODUTO (CODPROD, TITULOPROD, ATIVOECOM, TIPOPRODWEB, PRESENTE) VALUES "
                   "('000101', 'CAMISA POLO P', 'S', 1, 2)"_s);
    abrir();
    banco.executar(QStringLiteral(
        "INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, NUMERORELATORIO, TAMANHOFORM, LINHASCABECALHO, "
        "LINHASRODAPE, PORTA, COMPRESSAO, NEGRITO, EXPANDIDO, XL_P, IMPRESSORA, ESTILOWINDOWS, PAISAGEM) VALUES "
        "('KWF', '%1', '*DEFAULT*', 0, 66, 2, 3, 'LPT1', 'pCompr175', 'F', 'F', 'F', 'pfRima', 'F', 'F')")
                       .arg(tela->objectName().left(8)));
    TIniFile(banco.pasta().arquivo(u"Impressoras.ini"_s))
        .WriteString(u"Portas"_s, u"LPT1"_s, u"arquivo:"_s + banco.pasta().arquivo(u"lista.prn"_s));
    QStringList filtros;
    bool cancela = true;
    Registro<dialogoModal::Executor>::registrar([&filtros, &cancela](QDialog& d) {
        d.show();
        QApplication::processEvents();
        if (d.objectName() == u"Filtragem") {
            filtros << d.windowTitle();
            d.findChild<QLineEdit*>(u"Valor"_s)->setText(u" camisa "_s);
            return int(cancela ? QDialog::Rejected : QDialog::Accepted);
        }
        QTest::mouseClick(d.findChild<QPushButton*>(u"BtImprimir"_s), Qt::LeftButton);
        return d.result();
    });
    // A cancelled filter prints nothing and asks for no destination.
    clicar(tela->BtLista);
    EXPECT_FALSE(QFile::exists(banco.pasta().arquivo(u"lista.prn"_s)));
    EXPECT_EQ(tela->Opcao, QString());
    cancela = false;
    clicar(tela->BtLista);
    EXPECT_THAT(filtros, ElementsAre(u"Filtragem"_s, u"Filtragem"_s));
    QFile saida(banco.pasta().arquivo(u"lista.prn"_s));
    ASSERT_TRUE(saida.open(QIODevice::ReadOnly));
    QFile esperado(QStringLiteral(MOVANTA_DADOS_TESTE "/registers/ecommerce/screens/dados/lista_produtos_ecom.txt"));
    ASSERT_TRUE(esperado.open(QIODevice::ReadOnly));
    EXPECT_EQ(saida.readAll(), esperado.readAll());
}

// "Pesquisa" asks for a piece of the description or title, shows the
// matching products with the titled columns only, and the row picked is
// the product shown.
TEST_F(CadProdutoECom, PesquisaMostraAsColunasTituladasEAbreOEscolhido)
{
    abrir();
    Registro<dialogoModal::Executor>::registrar([](QDialog& d) {
        d.findChild<QLineEdit*>(u"Valor"_s)->setText(u"verao"_s);
        return int(QDialog::Accepted);
    });
    clicar(tela->BtPesquisa);
    QTableView* grade = tela->GridPesq;
    ASSERT_TRUE(grade->isVisible());
    ASSERT_EQ(grade->model()->rowCount(), 1);
    QStringList titulos;
    for (int c = 0; c < grade->model()->columnCount(); ++c)
        if (!grade->isColumnHidden(c))
            titulos << grade->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titulos, (QStringList{u"Código"_s, u"Código Pai"_s, u"Referência"_s, u"Descrição"_s, u"Preço Por"_s,
                                    u"Preço Cheio"_s, u"Título"_s, u"Modelo"_s}));
    grade->setFocus();
    QTest::keyClick(grade, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(tela->CodProd->text(), u"000100");
    EXPECT_EQ(tela->TituloProd->text(), u"CAMISA POLO PARA O VERAO EM ALGODAO");
}

// As the running program opens it: the product register's store slot opens
// one child window that fits a 1366×768 desktop, and a second call brings
// the same window up with the other product.
class CadProdutoEComPeloCadastro : public JanelaRegistrosTeste {
protected:
    CadProdutoEComPeloCadastro() : JanelaRegistrosTeste({}, {TFCadProdutoECom::NomeForm()}) {}
};

TEST_F(CadProdutoEComPeloCadastro, SlotDoCadastroAbreUmaJanelaQueCabe)
{
    banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, PRECO, UNIDADESAIDA, CODTRIBUT00) VALUES "
                   "('000100', 'CAMISA', 'S', 10, 'UN', '000')"_s);
    banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, PRECO, UNIDADESAIDA, CODTRIBUT00) VALUES "
                   "('000200', 'CANETA', 'S', 2, 'UN', '000')"_s);
    TabelaAcessos().Adicionar(u"FCADPRODUTOECOM"_s, u"3"_s);
    Registro<IEcommerceProduto>::exigido().AbrirDadosProdutoEcommerce(u"000100"_s);
    QApplication::processEvents();
    TFCadProdutoECom* tela = aberta<TFCadProdutoECom>();
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->windowTitle(), u"Cadastro de Dados de Produtos para E-Commerce");
    EXPECT_EQ(tela->Opcao, u"I");
    EXPECT_EQ(tela->TituloProd->text(), u"CAMISA");
    EXPECT_TRUE(cabe(*tela, janela->AreaMdi()->width()));

    // The product being included stays: the register says so.
    Registro<IEcommerceProduto>::exigido().AbrirDadosProdutoEcommerce(u"000200"_s);
    EXPECT_EQ(aberta<TFCadProdutoECom>(), tela);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Já há um produto aberto no momento."_s));
    EXPECT_EQ(tela->CodProd->text(), u"000100");
}

}  // namespace teste_registers_ecommerce_screens_cad_produto_ecom_test
