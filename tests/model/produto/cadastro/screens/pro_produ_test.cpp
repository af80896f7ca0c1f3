/*
 * Drives the product selection screen through its widgets, where one set of filters feeds either a
 * printed listing or a query shown in a grid. Tests insert products and catalogue columns, open
 * the screen with abrirSelecao, type filters and press Ok, then compare printed bytes, result
 * cells or warning texts. Codes are checked as they are typed, so the names in the fake register
 * and the lookup rows must exist beforehand. Columns are needed only by the time Ok or the
 * configuration button is pressed. Modal dialogs are answered by a registered executor, so no test
 * waits for a user.
 */
#include "model/produto/cadastro/screens/pro_produ.h"

#include "model/produto/screens/cadastro_produto_teste.h"
#include "model/produto/tabelas/screens/frame_marcas.h"
#include "shell/colunas/screens/config_vendas.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_model_produto_cadastro_screens_pro_produ_test {

using ::testing::ElementsAre;

namespace {

// The product register behind the selection: its product query answers
// from the test's table of names.
class CadastroProdutoFalso : public ICadastroProdutoSelecao {
public:
    // An unknown code gives an empty name, which the screen reports as an unregistered product.
    // Keys are full six-digit codes: typing "10" finds "000010".
    QString DescricaoProduto(const QString& Codigo) override { return nomes.value(Codigo); }
    QString PesquisaProduto() override { return pesquisado; }
    QList<QPair<QString, QString>> Fornecedores() override
    {
        return {{QStringLiteral("000001"), QStringLiteral("FORNECEDOR UM")},
                {QStringLiteral("000002"), QStringLiteral("FORNECEDOR DOIS")}};
    }
    // Counted rather than flagged, so that a second notification for one closing would show.
    void SelecaoFechada() override { ++fechamentos; }

    QHash<QString, QString> nomes;
    QString pesquisado;
    int fechamentos = 0;
};

// A product that every filter of the listing test lets through, with the
// columns given changed.
QString produto(const QString& Codigo, const QString& Descricao, double Preco, const QHash<QString, QString>& Outros = {})
{
    // Values are SQL literals with their own quotes, which lets a test pass NULL or a bare number
    // as easily as a text. Overrides in Outros follow the same form.
    QHash<QString, QString> c = {{"PRINCIPALFORNEC", "'000001'"}, {"CODTIPOPRODUTO", "'00'"},
                                 {"PRODBLOQUEADO", "'N'"},        {"CODGRUPO", "'001'"},
                                 {"CODSUBGRUPO", "'002'"},        {"CODFABRIC", "'00003'"},
                                 {"UNIDADEENT", "'CX'"},          {"UNIDADESAIDA", "'UN'"},
                                 {"EMBALAGEM", "'CX12'"},         {"CODLOCAL", "'A01'"},
                                 {"CODCLASFIS", "'0001'"},        {"ID_MARCA", "5"},
                                 {"DT_CADASTRO", "'2026-02-10'"}, {"ATIVO", "'S'"},
                                 {"REFERENCIA", "'R150'"}};
    // An override replaces the default under the same key; a new key simply adds a column.
    for (auto i = Outros.cbegin(); i != Outros.cend(); ++i)
        c[i.key()] = i.value();
    // Code and description get their quotes here, unlike the other values, so neither may contain
    // an apostrophe. The price is written with a decimal point whatever the locale, as SQL
    // requires.
    QStringList colunas{QStringLiteral("CODPROD"), QStringLiteral("DESCRICAO"), QStringLiteral("PRECO")};
    QStringList valores{QLatin1Char('\'') + Codigo + QLatin1Char('\''), QLatin1Char('\'') + Descricao + QLatin1Char('\''),
                        QString::number(Preco, 'f', 2)};
    // Names and values are appended in the same pass: the hash has no fixed order, and two
    // separate lists would otherwise depend on one.
    for (auto i = c.cbegin(); i != c.cend(); ++i) {
        colunas << i.key();
        valores << i.value();
    }
    return QStringLiteral("INSERT INTO PRODUTO (%1) VALUES (%2)").arg(colunas.join(','), valores.join(','));
}

class SelecaoProdutos : public TesteCadastroProduto<TFProProdu> {
protected:
    // The lookup rows behind the default product of produto(), plus a second group and a second
    // subgroup for the products meant to be left out. A filter code with no row here is refused
    // when typed.
    void SetUp() override
    {
        TesteCadastroProduto::SetUp();
        banco.executar("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('001', 'BEBIDAS')");
        banco.executar("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('002', 'LIMPEZA')");
        banco.executar("INSERT INTO SUBGRUP (CODGRUPO, CODSUBGRUPO, DESCRICAO) VALUES ('001', '002', 'SUCOS')");
        banco.executar("INSERT INTO SUBGRUP (CODGRUPO, CODSUBGRUPO, DESCRICAO) VALUES ('001', '003', 'AGUAS')");
        banco.executar("INSERT INTO CADFABR (CODFABRIC, DESCRICAO) VALUES ('00003', 'FABRICA')");
        banco.executar("INSERT INTO LOCPROD (CODLOCAL, DESCRICAO) VALUES ('A01', 'CORREDOR A')");
        banco.executar("INSERT INTO CLASFISC (CODCLASFIS, CODNBM) VALUES ('0001', '22021000')");
        banco.executar("INSERT INTO CADMARCA (ID, DESCRICAO) VALUES (5, 'MARCA BOA')");
    }
    // Catalogue columns of the screen: (table, field, title, size, mask,
    // totalled), shown by default in this order.
    void colunas(const QList<QStringList>& Linhas)
    {
        // Counts from 1 in each call, so a test passes all its columns in one call to keep the
        // default positions distinct.
        int ordem = 0;
        for (const QStringList& l : Linhas) {
            ++ordem;
            // Each arg call fills the lowest markers still open: %1 takes the position, the five
            // texts take %2 to %6, then come %7 and %8. ORDPAD rises while ORDEM falls, so the
            // first column gets 1 and 99, the second 2 and 98; a screen that kept ORDEM would show
            // them reversed. The total flag may be omitted and becomes 'N'; the first five entries
            // are required.
            banco.executar(QStringLiteral("INSERT INTO VARCOREL (ORDPAD, TABELA, CAMPO, NOMEFORM, DESCRICAO, ORDEM, PADRAO, "
                                          "SELECIONADO, TAMANHO, MASCARA, TOTALCOL) VALUES (%1, '%2', '%3', 'FPROPRODU', "
                                          "'%4', %7, 'S', 'N', %5, '%6', '%8')")
                               .arg(ordem)
                               .arg(l.at(0), l.at(1), l.at(2), l.at(3), l.at(4))
                               .arg(100 - ordem)  // the default order is put back when the screen opens
                               .arg(l.value(5, QStringLiteral("N"))));
        }
    }
    // Opens the screen as a grid query when Consulta is true, as a printed listing otherwise. The
    // access level is stored before the screen is created, and an empty one leaves no entry. The
    // pointer in tela is overwritten, so a test that opens twice deletes the first screen itself.
    TFProProdu* abrirSelecao(bool Consulta, const QString& Nivel = {})
    {
        TabelaAcessos().Limpar();
        if (!Nivel.isEmpty())
            TabelaAcessos().Adicionar(QStringLiteral("FPROPRODU"), Nivel);
        tela = new TFProProdu(&cadastro);
        tela->Consulta = Consulta;
        mostrarAtiva(*tela);
        return tela;
    }
    // Runs Ok in listing mode with the destination dialog's "Imprimir";
    // the pages the printer was sent.
    QByteArray listar()
    {
        // The printer setup for this listing points to port LPT1, which the ini entry below turns
        // into a file in the test's own folder. Both must be in place before Ok is pressed.
        banco.executar(QStringLiteral(
            "INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, NUMERORELATORIO, TAMANHOFORM, LINHASCABECALHO, "
            "LINHASRODAPE, PORTA, COMPRESSAO, NEGRITO, EXPANDIDO, XL_P, IMPRESSORA, ESTILOWINDOWS, PAISAGEM) VALUES "
            "('KWF', 'FProProd', '*DEFAULT*', 0, 66, 2, 3, 'LPT1', 'pCompr175', 'F', 'F', 'F', 'pfRima', 'F', 'F')"));
        TIniFile(banco.pasta().arquivo(QStringLiteral("Impressoras.ini")))
            .WriteString(QStringLiteral("Portas"), QStringLiteral("LPT1"),
                         QStringLiteral("arquivo:") + banco.pasta().arquivo(QStringLiteral("lista.prn")));
        // Shows the dialog without a nested event loop and handles pending events, so the button
        // is on screen when clicked. The click sets the result that the screen receives.
        Registro<dialogoModal::Executor>::registrar([](QDialog& d) {
            d.show();
            QApplication::processEvents();
            QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("BtImprimir")), Qt::LeftButton);
            return d.result();
        });
        clicar(tela->BtOk);
        QFile f(banco.pasta().arquivo(QStringLiteral("lista.prn")));
        // A listing that never reached the printer gives empty bytes, so the caller's comparison
        // fails instead of reading a missing file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Reads one column from the result rows, top to bottom, as formatted text: a price of 12 comes
    // back as "12,00".
    QStringList celulas(int Coluna) const
    {
        QStringList r;
        for (const QStringList& l : tela->Resultado().Linhas)
            r << l.at(Coluna);
        return r;
    }

    CadastroProdutoFalso cadastro;
};

TEST_F(SelecaoProdutos, ListagemComTodosOsFiltrosETotais)
{
    colunas({{"PRODUTO", "CODPROD", "CODIGO", "6", ""},
             {"PRODUTO", "DESCRICAO", "DESCRICAO", "14", ""},
             {"GRUPROD", "DESCRICAO", "GRUPO", "10", ""},
             {"LOCPROD", "DESCRICAO", "LOCAL", "10", ""},
             {"CADMARCA", "DESCRICAO", "MARCA", "9", ""},
             {"COMPPROD", "ESTOQUE", "ESTOQUE", "8", "#,##0.00", "S"},
             {"PRODUTO", "PRECO", "PRECO", "12", "###,##0.00", "S"}});
    banco.executar(produto("000010", "SUCO UVA", 1500.5));
    banco.executar(produto("000011", "SUCO LARANJA", 2000));
    banco.executar("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, ESTOQUE) VALUES ('01', '000010', 1200)");
    banco.executar("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, ESTOQUE) VALUES ('02', '000011', 7)");
    // Each of these fails one filter only.
    const QList<QPair<QString, QString>> fora = {
        {"PRINCIPALFORNEC", "'000002'"}, {"CODTIPOPRODUTO", "'01'"},     {"PRODBLOQUEADO", "'S'"},
        {"CODSUBGRUPO", "'003'"},        {"CODFABRIC", "'00004'"},       {"UNIDADEENT", "'PC'"},
        {"UNIDADESAIDA", "'KG'"},        {"EMBALAGEM", "'CX6'"},         {"CODLOCAL", "'B01'"},
        {"CODCLASFIS", "'0002'"},        {"ID_MARCA", "6"},              {"DT_CADASTRO", "'2026-03-01'"},
        {"ATIVO", "'N'"},                {"REFERENCIA", "'R300'"},       {"CODGRUPO", "'002'"}};
    int n = 12;
    for (const auto& [coluna, valor] : fora)
        banco.executar(produto(QString::number(n++).rightJustified(6, '0'), QStringLiteral("FORA"), 1, {{coluna, valor}}));
    // Matches the default product in all but code and description, so the code range ending at
    // 000020 is what keeps it out.
    banco.executar(produto("000099", "FORA DA FAIXA", 1));
    // The names of both range ends come from here and not from PRODUTO; without them the typed
    // codes would be refused.
    cadastro.nomes = {{"000010", "SUCO UVA"}, {"000020", "OUTRO"}};

    abrirSelecao(false);
    EXPECT_EQ(tela->lblLocal->text(), QStringLiteral("Localização"));
    digitar(tela->ProdutoInic, QStringLiteral("10"));
    EXPECT_EQ(tela->DescProdutoInic->text(), QStringLiteral("SUCO UVA"));
    digitar(tela->ProdutoFim, QStringLiteral("20"));
    digitar(tela->PrincFornec, QStringLiteral("1"));
    // A single "0" is completed to type "00", which also selects the matching description in the
    // combo.
    digitar(tela->TipoProd, QStringLiteral("0"));
    EXPECT_EQ(tela->MostraTipoProd->currentText(), QStringLiteral("Mercadoria para Revenda"));
    tela->MostraBloqueado->setCurrentText(QStringLiteral("Não"));
    // The group goes first because the subgroup belongs to it: 002 is looked up within group 001,
    // and the field must be enabled before it can take keys.
    digitar(tela->Grupo, QStringLiteral("1"));
    ASSERT_TRUE(tela->SubGrupo->isEnabled());
    digitar(tela->SubGrupo, QStringLiteral("2"));
    digitar(tela->CodFabric, QStringLiteral("3"));
    digitar(tela->UnidEnt, QStringLiteral("CX"));
    digitar(tela->UnidSaida, QStringLiteral("UN"));
    digitar(tela->Embalagem, QStringLiteral("CX12"));
    digitar(tela->CodLocal, QStringLiteral("A01"));
    digitar(tela->CodClassFiscal, QStringLiteral("1"));
    tela->FrameMarcas->edtCodMarca->setText(QStringLiteral("5"));
    // The period covers the default registration date, 2026-02-10, and ends before 2026-03-01.
    digitar(tela->edtIni, QStringLiteral("01/02/2026"));
    digitar(tela->edtFim, QStringLiteral("28/02/2026"));
    tela->Desativados->setCurrentIndex(0);
    // The second option opens the range fields. As text, R150 lies between R1 and R2 while R300
    // does not; the bounds are typed in lower case although the column holds upper case.
    tela->RGFiltroPor->findChildren<QRadioButton*>().at(1)->setChecked(true);
    EXPECT_TRUE(tela->gbFaixa->isEnabled());
    tela->edtFaixaIni->setText(QStringLiteral("r1"));
    tela->edtFaixaFim->setText(QStringLiteral("r2"));
    tela->OrdemRel->findChildren<QRadioButton*>().at(1)->setChecked(true);
    // The whole output is compared with a stored file, so layout, masks, order and totals are all
    // checked together; a deliberate change to any of them means updating that file.
    EXPECT_EQ(listar(), esperado("listagem_produtos.txt"));
    // The listing clears the filters for the next one.
    EXPECT_TRUE(tela->ProdutoInic->text().isEmpty());
}

TEST_F(SelecaoProdutos, CamposRecusadosComSeuAviso)
{
    // Only products 000005 and 000009 exist for the screen: "7" is refused below, while 9 and 5
    // pass the lookup and fail only by their order.
    cadastro.nomes = {{"000005", "A"}, {"000009", "B"}};
    abrirSelecao(true);
    struct Caso {
        QLineEdit* campo;
        const char* texto;
    };
    // The cases follow the order of the warnings expected at the end. Texts pile up over the whole
    // test, so that list also proves one warning per refusal. 31/02/2026 is well formed but no
    // real day.
    for (const Caso& c : {Caso{tela->ProdutoInic, "7"}, Caso{tela->PrincFornec, "9"}, Caso{tela->TipoProd, "55"},
                          Caso{tela->Grupo, "9"}, Caso{tela->CodFabric, "9"}, Caso{tela->CodLocal, "Z9"},
                          Caso{tela->CodClassFiscal, "9"}, Caso{tela->edtIni, "31/02/2026"}}) {
        digitar(c.campo, QLatin1String(c.texto));
        // A refused value is wiped and the focus stays on its field, so the user cannot move on
        // with a wrong filter.
        EXPECT_TRUE(c.campo->text().isEmpty()) << c.texto;
        EXPECT_EQ(tela->focusWidget(), c.campo) << c.texto;
    }
    // Both fields were left empty or untouched by the loop. Each end is valid by itself; 5 after 9
    // and 01/03 after 10/03 break only the rule that the end may not precede the start.
    digitar(tela->ProdutoInic, QStringLiteral("9"));
    digitar(tela->ProdutoFim, QStringLiteral("5"));
    digitar(tela->edtIni, QStringLiteral("10/03/2026"));
    digitar(tela->edtFim, QStringLiteral("01/03/2026"));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Produto não cadastrado!"), QStringLiteral("Fornecedor não cadastrado!"),
                            QStringLiteral("Tipo de produto inválido!"), QStringLiteral("Grupo não cadastrado!"),
                            QStringLiteral("Fabricante não cadastrado!"), QStringLiteral("Localização não cadastrada!"),
                            QStringLiteral("Classificação fiscal não cadastrada!"), QStringLiteral("Data inválida!"),
                            QStringLiteral("Produto final não pode ser menor que o inicial!"),
                            QStringLiteral("Data final não pode ser menor que a inicial!")));
}

TEST_F(SelecaoProdutos, ConsultaPorDescricaoComGradesEPadroes)
{
    colunas({{"PRODUTO", "DESCRICAO", "DESCRICAO", "20", ""},
             {"PRODGRADE", "CODGRADE", "GRADE", "4", ""},
             {"PRODGRADE", "PRECOGRADE", "PRECO", "10", "###,##0.00", "S"}});
    banco.executar(produto("000001", "CAIXA GRANDE", 10));
    banco.executar(produto("000002", "CAIXB", 20));
    banco.executar(produto("000003", "CAIXC", 30));
    banco.executar(produto("000004", "ZEBU", 40, {{"ATIVO", "NULL"}}));
    banco.executar(produto("000005", "ABACATE", 50, {{"ATIVO", "'N'"}}));
    // Product 000001 gets three grades, the middle one priced 0, to show that a grade without a
    // price takes the product's price of 10.
    for (const char* g : {"0101", "0102", "0103"})
        banco.executar(QStringLiteral("INSERT INTO PRODGRADE (CODPROD, CODGRADE, PRECOGRADE) VALUES ('000001', '%1', %2)")
                           .arg(QLatin1String(g))
                           .arg(QLatin1String(g) == QLatin1String("0102") ? 0 : 12));
    abrirSelecao(true);
    tela->RbAlfabetica->setChecked(true);
    // Only the end of the description range is given; Ok fills the empty start with "0", which
    // sorts before the letters.
    tela->edtDescProdFim->setText(QStringLiteral("CAIXA"));
    tela->Desativados->setCurrentIndex(2);
    clicar(tela->BtOk);
    EXPECT_EQ(tela->edtDescProdIni->text(), QStringLiteral("0"));
    // The end "CAIXA" lets in longer names such as CAIXA GRANDE and also CAIXB itself, but not
    // CAIXC or ZEBU: it acts as if its last letter were moved on by one, inclusive. One line per
    // grade repeats the product, and ABACATE comes last because the lines follow the product code.
    EXPECT_THAT(celulas(0), ElementsAre(QStringLiteral("CAIXA GRANDE"), QStringLiteral("CAIXA GRANDE"),
                                        QStringLiteral("CAIXA GRANDE"), QStringLiteral("CAIXB"),
                                        QStringLiteral("ABACATE")));
    // Products without grades still get a line, with grade "0000" and their own price.
    EXPECT_THAT(celulas(1), ElementsAre(QStringLiteral("0101"), QStringLiteral("0102"), QStringLiteral("0103"),
                                        QStringLiteral("0000"), QStringLiteral("0000")));
    EXPECT_THAT(celulas(2), ElementsAre(QStringLiteral("12,00"), QStringLiteral("10,00"), QStringLiteral("12,00"),
                                        QStringLiteral("20,00"), QStringLiteral("50,00")));
    // 12 + 10 + 12 + 20 + 50 = 104: the total adds the prices shown, so the replaced zero counts
    // as 10.
    EXPECT_EQ(tela->Resultado().Totais.value(2), QStringLiteral("104,00"));
    // Grid and filters take turns on the screen, and Ok stays disabled while the results are up.
    EXPECT_TRUE(tela->GridVendas->isVisible());
    EXPECT_FALSE(tela->gbSelecao->isVisible());
    EXPECT_FALSE(tela->BtOk->isEnabled());
    // Esc goes back to the filters; "Somente Desativados" takes products
    // never marked too.
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(tela->gbSelecao->isVisible());
    tela->Desativados->setCurrentIndex(1);
    clicar(tela->BtOk);
    // ZEBU sorts after the earlier end "CAIXA", so finding it here shows that the description
    // range did not survive the return to the filters.
    EXPECT_THAT(celulas(0), ElementsAre(QStringLiteral("ZEBU"), QStringLiteral("ABACATE")));
}

TEST_F(SelecaoProdutos, SemColunasOuComTabelaDesconhecida)
{
    banco.executar(produto("000001", "CAIXA", 10));
    abrirSelecao(true);
    // With no columns in the catalogue the query stops at a warning and the filters stay up, so
    // the same screen can be tried again.
    clicar(tela->BtOk);
    // Added with the screen already open, and still found by the next Ok. One column from a table
    // the screen does not know rejects the whole query, even though the first column is valid.
    colunas({{"PRODUTO", "DESCRICAO", "DESCRICAO", "20", ""}, {"CLIENTES", "NOME", "CLIENTE", "20", ""}});
    clicar(tela->BtOk);
    EXPECT_FALSE(tela->GridVendas->isVisible());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Não existem campos definidos para esta consulta!"),
                            QStringLiteral("O relatório não foi desenvolvido para imprimir dados da tabela \"CLIENTES\", "
                                           "favor entrar em contato com o suporte e solicitar uma evolução do sistema.")));
    tela->close();
    // Two failed attempts did not count as closings; only close() notifies the register, and once.
    EXPECT_EQ(cadastro.fechamentos, 1);
}

TEST_F(SelecaoProdutos, PrefixoDaFilialNoCodigo)
{
    // With this parameter on, a product code is the branch's two digits followed by four of its
    // own. It is set, like the logged branch, before the screen opens.
    banco.executar("UPDATE PARACAD SET CODEMPRESAPROD = 'S'");
    colunas({{"PRODUTO", "CODPROD", "CODIGO", "6", ""}});
    ValoresLogin().FilialLogada = QStringLiteral("03");
    for (const char* c : {"030012", "030013", "040001"})
        banco.executar(produto(QLatin1String(c), QStringLiteral("P"), 1));
    cadastro.nomes = {{"030012", "P"}};
    abrirSelecao(true);
    // "12" is padded to "0012" and prefixed with the logged branch 03, giving 030012, which must
    // be the key in nomes.
    digitar(tela->ProdutoInic, QStringLiteral("12"));
    EXPECT_EQ(tela->ProdutoInic->text(), QStringLiteral("030012"));
    clicar(tela->BtOk);
    // Only the start of the range was typed, so 030013 follows; 040001 is higher too, yet stays
    // out because it belongs to another branch.
    EXPECT_THAT(celulas(0), ElementsAre(QStringLiteral("030012"), QStringLiteral("030013")));
}

TEST_F(SelecaoProdutos, ConfigurarEscolheEOrdenaAsColunasComAcessoTotal)
{
    colunas({{"PRODUTO", "CODPROD", "CODIGO", "6", ""},
             {"PRODUTO", "DESCRICAO", "DESCRICAO", "20", ""},
             {"PRODUTO", "PRECO", "PRECO", "10", "###,##0.00"}});
    banco.executar(produto("000001", "CAIXA", 10));
    // an ordinary user: the level decides, not the name
    const QString usuario = ValoresLogin().UsuarioLogado;
    ValoresLogin().UsuarioLogado = QStringLiteral("MARIA");
    abrirSelecao(true, QStringLiteral("2"));
    EXPECT_FALSE(tela->BtConfig->isEnabled());
    // The first screen goes away before a second one takes its place in tela.
    delete tela.data();

    abrirSelecao(true, QStringLiteral("3"));
    // Put back before the ASSERT, which leaves the test at once on failure and would otherwise
    // skip the restoring.
    ValoresLogin().UsuarioLogado = usuario;
    ASSERT_TRUE(tela->BtConfig->isEnabled());
    QStringList disponiveis;
    Registro<dialogoModal::Executor>::registrar([&disponiveis](QDialog& d) {
        // The cast is unchecked and holds because the configuration button is the only thing
        // pressed while this executor is registered.
        auto& config = static_cast<TFConfigVendas&>(d);
        EXPECT_EQ(config.windowTitle(), QStringLiteral("Configuração de Consultas e Relatórios"));
        for (int i = 0; i < config.lbDisponiveis->count(); ++i)
            disponiveis << config.lbDisponiveis->item(i)->text();
        config.lbDisponiveis->setCurrentRow(2);
        config.BtIncluir->click();  // PRECO
        config.lbDisponiveis->setCurrentRow(0);
        config.BtIncluir->click();  // CODIGO, after PRECO
        config.lbSelecionados->setCurrentRow(1);
        config.BtSobe->click();
        config.BtOk->click();
        return d.result();
    });
    clicar(tela->BtConfig);
    // the default order was put back before the dialog read it
    EXPECT_THAT(disponiveis, ElementsAre("CODIGO", "DESCRICAO", "PRECO"));
    // Each text serves twice: the part before "=" selects the row, the whole is the expected
    // answer. Chosen columns are numbered from 1 and marked S; the one left out goes to 999 and N.
    for (const char* c : {"CODPROD=1S", "PRECO=2S", "DESCRICAO=999N"})
        EXPECT_EQ(banco.valor(QStringLiteral("SELECT TRIM(CAMPO) || '=' || ORDEM || SELECIONADO FROM VARCOREL "
                                             "WHERE NOMEFORM = 'FPROPRODU' AND CAMPO = '%1'")
                                  .arg(QString::fromLatin1(c).section(QLatin1Char('='), 0, 0)))
                      .toString(),
                  QLatin1String(c));
    clicar(tela->BtOk);
    // Two columns and not three: a saved selection replaces the defaults, which show only while
    // nothing is selected.
    ASSERT_EQ(tela->Resultado().Colunas.size(), 2);
    EXPECT_EQ(tela->Resultado().Colunas.at(0).Campo, QStringLiteral("CODPROD"));
    EXPECT_EQ(tela->Resultado().Colunas.at(1).Campo, QStringLiteral("PRECO"));
    EXPECT_THAT(celulas(0), ElementsAre("000001"));
}

TEST_F(SelecaoProdutos, ConfigurarSemColunasDaTelaApontaOSuporte)
{
    bool mostrado = false;
    Registro<dialogoModal::Executor>::registrar([&mostrado](QDialog& d) {
        mostrado = true;
        return d.result();
    });
    // Full access keeps the button enabled, so the click reaches the check for columns. The
    // warning proves it did, since a disabled button would also leave the dialog unopened.
    abrirSelecao(true, QStringLiteral("3"));
    clicar(tela->BtConfig);
    EXPECT_FALSE(mostrado);
    EXPECT_THAT(dialogos.textos(), ElementsAre("Não existem campos configurados para esta tela.\rEntre em contato "
                                               "com o suporte."));
}

}  // namespace

}  // namespace teste_model_produto_cadastro_screens_pro_produ_test
