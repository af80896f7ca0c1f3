/*
 * The product search screen is tested from typing a text to the answer left in
 * ResultadoPesqProduto, including its side panels for stock, lots and purchases. The fixture fills
 * a small catalogue and its column settings, abrir shows the screen, w finds its widgets by object
 * name, and digitarEBuscar types and searches. Stock, lot, purchase and barcode answers come from
 * fakes placed in the registry, which also log what they were asked. Settings are changed before
 * the screen opens, and pending events are processed after it closes, before the outcome is
 * checked or it is opened again.
 */
#include "core/datas/datas.h"
#include "core/db/sql_connection.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/interface/pesquisa/colunas_pesquisa.h"
#include "core/interface/pesquisa/screens/grade_pesquisa.h"
#include "core/screens/radio_group.h"
#include "core/sessao/valores_login.h"
#include "core/screens/dialogo_modal.h"
#include "platform/ini_file.h"
#include "shell/pesquisa/consultas_pesquisa_produto.h"
#include "shell/pesquisa/estoques_pesquisa_produto.h"
#include "shell/pesquisa/screens/conf_pesq.h"
#include "shell/pesquisa/screens/pesq_produto.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/tela_ativa.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QScrollBar>
#include <QWheelEvent>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>

namespace teste_shell_pesquisa_screens_pesq_produto_test {

using ::testing::ElementsAre;

namespace {

// Unlike a plain widget test, the state here reaches past the screen: login values, the search
// answer, the active search key and the registries belong to the process. SetUp gives them known
// values and TearDown clears them.
class PesqProduto : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The first two active products share the start PARAFUSO, product 3 does not, and product
        // 4 would match but is marked 'N'. Only product 2 gets stock below, and product 3 is
        // stored as similar to product 1.
        const char* produtos[] = {
            "'000001', 'PARAFUSO SEXTAVADO', 'REF-1', 'UN', 10, 'S'",
            "'000002', 'PARAFUSO ALLEN', 'REF-2', 'CX', 20, 'S'",
            "'000003', 'PORCA', 'REF-3', 'UN', 30, 'S'",
            "'000004', 'PARAFUSO VELHO', 'REF-4', 'UN', 40, 'N'",
        };
        for (const char* p : produtos)
            banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, UNIDADESAIDA, PRECO, ATIVO) VALUES (%1)")
                               .arg(QLatin1String(p)));
        banco.executar(QStringLiteral("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000002', '01', '0000', 3.5)"));
        banco.executar(QStringLiteral("INSERT INTO CADSIMILAR (CODPROD, CODPROD2) VALUES ('000001', '000003')"));
        // Three columns, each name ended by '#', with two decimals for numbers. The positions 0 to
        // 2 used in the tests follow from this order.
        banco.executar(QStringLiteral("INSERT INTO CONFPESQUISA (TABELA, CAMPOS, DECIMAIS) VALUES ('COMBOPRODUTO', 'CODPROD#DESCRICAO#PRECO#', 2)"));
        cn = banco.novaConexao();
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(cn.get());
        // The logged branch must match the one in COMPPROD for the stock of 3.5 to be found.
        ValoresLogin().FilialLogada = QStringLiteral("01");
        ValoresLogin().DataMovimento = QStringLiteral("10/05/2024");
        ResultadoPesqProduto() = {};
        TabelaPesquisa().clear();
    }
    void TearDown() override
    {
        Registro<dialogoModal::Executor>::registrar({});
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(nullptr);
        ValoresLogin() = TValoresLogin{};
        ResultadoPesqProduto() = {};
        TabelaPesquisa().clear();
    }

    // The pointer turns null if the screen deletes itself on closing, which is why tests check for
    // null before asking whether it is still visible.
    TFPesqProduto* abrir()
    {
        auto* f = new TFPesqProduto;
        mostrarAtiva(*f);
        form = f;
        return f;
    }
    // A missing widget is reported with its name but does not stop the test, because fatal checks
    // cannot be used in a function that returns a value. The caller then receives null. The search
    // starts from form, so abrir must have been called.
    template <class T>
    T* w(const char* nome)
    {
        auto* r = form->findChild<T*>(QLatin1String(nome));
        EXPECT_TRUE(r) << nome;
        return r;
    }
    // The text is typed key by key and not set, so that the screen's handling of typed characters
    // takes part, such as the change to capitals. With an empty text only the Enter is sent, which
    // searches without a text filter.
    void digitarEBuscar(const QString& texto)
    {
        auto* edt = w<QLineEdit>("edtPesquisa");
        edt->setFocus();
        edt->clear();
        QTest::keyClicks(edt, texto);
        QTest::keyClick(edt, Qt::Key_Return);
    }
    // The result is read row by row and gives an empty list when it is closed, so nothing is asked
    // of a data set that is not open.
    QStringList codigos()
    {
        QStringList r;
        TClientDataSet* ds = form->Resultado();
        for (int i = 0; ds->Active() && i < ds->RecordCount(); ++i)
            r << ds->ValorNaLinha(i, ds->FieldByName(QStringLiteral("CODPROD")).Index()).toString();
        return r;
    }

    ConexaoDosParametros conexaoDosParametros;
    DialogosRoteirizados dialogos;
    std::unique_ptr<TSQLConnection> cn;
    QPointer<TFPesqProduto> form;
};

TEST_F(PesqProduto, DigitarBuscarEEnterNaGradeDevolveOProduto)
{
    abrir();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Pesquisa de Produtos"));
    digitarEBuscar(QStringLiteral("paraf"));
    EXPECT_EQ(w<QLineEdit>("edtPesquisa")->text(), QStringLiteral("PARAF"));
    // The rows follow the code here: by description, ALLEN would come before SEXTAVADO.
    EXPECT_THAT(codigos(), ElementsAre(QStringLiteral("000001"), QStringLiteral("000002"))) << "inactive products are left out";
    auto* grade = w<TGradePesquisa>("DbGridPesquisaProd");
    EXPECT_EQ(form->focusWidget(), grade);
    EXPECT_EQ(grade->TituloColuna(0), QStringLiteral("PROD"));
    // The price 10 is shown with the two decimals configured in CONFPESQUISA and a decimal comma.
    EXPECT_EQ(grade->TextoCelula(0, 2), QStringLiteral("10,00"));

    QTest::keyClick(grade, Qt::Key_Down);
    // Moving to the second row has to refresh the stock: product 2 has 3.5 in branch 01.
    EXPECT_EQ(w<QLabel>("lblValorEstoque")->text(), QStringLiteral("3,50"));
    QTest::keyClick(grade, Qt::Key_Return);
    // The closing may be finished by the event loop, so pending events run before the screen is
    // checked.
    QApplication::processEvents();

    // Either outcome counts as closed: the screen has been deleted or is merely hidden. The null
    // test comes first, because isVisible needs a living object.
    EXPECT_TRUE(form.isNull() || !form->isVisible());
    const auto& r = ResultadoPesqProduto();
    EXPECT_EQ(r.CodProdPesq, QStringLiteral("000002"));
    EXPECT_EQ(r.DescProdPesq, QStringLiteral("PARAFUSO ALLEN"));
    EXPECT_EQ(r.UnidadeProdPesq, QStringLiteral("CX"));
    EXPECT_EQ(r.ReferenciaProdPesq, QStringLiteral("REF-2"));
    EXPECT_DOUBLE_EQ(r.PrecoProdPesq, 20);
    EXPECT_EQ(r.TextoPesqProd, QStringLiteral("PARAF"));
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

TEST_F(PesqProduto, EscNaoDevolveNadaEGuardaOTexto)
{
    abrir();
    digitarEBuscar(QStringLiteral("porca"));
    EXPECT_THAT(codigos(), ElementsAre(QStringLiteral("000003")));
    // One Esc closes this screen even with a result open. No product is returned, but the typed
    // text is kept for the next opening.
    QTest::keyClick(w<TGradePesquisa>("DbGridPesquisaProd"), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(form.isNull() || !form->isVisible());
    EXPECT_TRUE(ResultadoPesqProduto().CodProdPesq.isEmpty());
    EXPECT_EQ(ResultadoPesqProduto().TextoPesqProd, QStringLiteral("PORCA"));

    // The next opening starts with the kept text; Sair returns nothing
    // either.
    abrir();
    EXPECT_EQ(w<QLineEdit>("edtPesquisa")->text(), QStringLiteral("PORCA"));
    // The kept text can be searched again as it is. Leaving with the button while a row is current
    // must still return nothing.
    QTest::keyClick(w<QLineEdit>("edtPesquisa"), Qt::Key_Return);
    QTest::mouseClick(w<QPushButton>("btSair"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(ResultadoPesqProduto().CodProdPesq.isEmpty());
}

TEST_F(PesqProduto, FiltrosENadaEncontrado)
{
    abrir();
    // "Contendo" finds the word anywhere in the description; a typed
    // wildcard is taken as it stands.
    w<TRadioGroup>("rgProcurar")->Botao(3)->click();
    digitarEBuscar(QStringLiteral("ALLEN"));
    EXPECT_THAT(codigos(), ElementsAre(QStringLiteral("000002")));
    digitarEBuscar(QStringLiteral("%"));
    // None of the descriptions contains a percent sign, so the literal character finds nothing.
    // Were it treated as a wildcard, every active product would be listed and there would be no
    // message.
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Não existem produtos cadastrados com estas iniciais.")));
    EXPECT_FALSE(form->Resultado()->Active()) << "an empty search clears the dialog";
    EXPECT_EQ(w<QLineEdit>("edtPesquisa")->text(), QString());
    EXPECT_EQ(form->focusWidget(), w<QLineEdit>("edtPesquisa"));

    // Only products with positive stock: an empty text lists everything the
    // filters allow.
    w<TRadioGroup>("rgProcurar")->Botao(0)->click();
    // Choice 1 of the stock filter leaves only product 2, the one with a stock row.
    w<TRadioGroup>("rgEstoque")->Botao(1)->click();
    digitarEBuscar(QString());
    EXPECT_THAT(codigos(), ElementsAre(QStringLiteral("000002")));

    // Finalizar returns the current row.
    QTest::mouseClick(w<QPushButton>("btFinalizar"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(ResultadoPesqProduto().CodProdPesq, QStringLiteral("000002"));
    // The file is read after the screen has closed. The search choice is stored as a letter, 'N'
    // for button 0, and the stock filter as its index.
    const TIniFile ini(banco.pasta().arquivo(QStringLiteral("Quenvar.ini")));
    EXPECT_EQ(ini.ReadString(QStringLiteral("FPesqProduto"), QStringLiteral("ProcurarProdutoPor")), QStringLiteral("N"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("FPesqProduto"), QStringLiteral("Estoque")), QStringLiteral("1"));
}

TEST_F(PesqProduto, NcmNaoEGravadoEAEscolhaAnteriorVolta)
{
    abrir();
    // Choice 5 is stored and is there at the next opening. Choice 8 works while the screen is open
    // but is not stored, so the third opening shows 5 again.
    w<TRadioGroup>("rgProcurar")->Botao(5)->click();
    form->Sair();
    // The first screen is allowed to finish closing before another one reads the stored choice.
    QApplication::processEvents();
    abrir();
    EXPECT_EQ(w<TRadioGroup>("rgProcurar")->ItemIndex(), 5);
    w<TRadioGroup>("rgProcurar")->Botao(8)->click();
    form->Sair();
    QApplication::processEvents();
    abrir();
    EXPECT_EQ(w<TRadioGroup>("rgProcurar")->ItemIndex(), 5);
    form->Sair();
}

TEST_F(PesqProduto, SimilaresEVoltar)
{
    abrir();
    // The extra S narrows the search to SEXTAVADO, product 1, the only one with a similar product.
    digitarEBuscar(QStringLiteral("PARAFUSO S"));
    auto* similares = w<QPushButton>("btSimilares");
    // isHidden tells whether the button itself was hidden, regardless of whether its parents are
    // on screen.
    EXPECT_FALSE(similares->isHidden());
    similares->click();
    EXPECT_THAT(codigos(), ElementsAre(QStringLiteral("000003")));
    // While similar products are listed, the field only carries a caption and is disabled, so it
    // cannot be searched as text. Voltar has to restore both the earlier rows and the typed text.
    EXPECT_EQ(w<QLineEdit>("edtPesquisa")->text(), QStringLiteral("Similares do produto 000001 PARAFUSO SEXTAVADO"));
    EXPECT_FALSE(w<QLineEdit>("edtPesquisa")->isEnabled());
    w<QPushButton>("btVoltar")->click();
    EXPECT_THAT(codigos(), ElementsAre(QStringLiteral("000001")));
    EXPECT_EQ(w<QLineEdit>("edtPesquisa")->text(), QStringLiteral("PARAFUSO S"));
    form->Sair();
}

TEST_F(PesqProduto, ConfigurarPesquisaSoParaOsAdministradores)
{
    QStringList abertos;
    // This takes the place of the modal loop and acts as the administrator would. The table key
    // shown is recorded, so the test knows how often and for which search the settings were
    // opened.
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        auto* conf = qobject_cast<TFConfPesq*>(&d);
        if (conf) {
            abertos << conf->findChild<QLabel*>(QStringLiteral("lblTabela"))->text();
            // The administrator adds the reference after the price.
            auto* tabela = conf->findChild<QListWidget*>(QStringLiteral("lbCamposTabela"));
            const auto referencia = tabela->findItems(QStringLiteral("REFERENCIA"), Qt::MatchExactly);
            // By the second opening REFERENCIA is already a chosen field and may be gone from this
            // list. Taking the first element of an empty list is not allowed, hence the test.
            if (!referencia.isEmpty())
                conf->PIncluiCampo(tabela->row(referencia.first()));
            conf->Ok();
        }
        d.close();
        return int(QDialog::Accepted);
    });
    ValoresLogin().UsuarioLogado = QStringLiteral("JOAO");
    abrir();
    auto* grade = w<TGradePesquisa>("DbGridPesquisaProd");
    auto* configurar = grade->findChild<QAction*>(QStringLiteral("ConfigurarPesquisa"));
    ASSERT_TRUE(configurar);
    // The action must belong to the grid itself as well as exist, or the grid would not offer it.
    EXPECT_TRUE(grade->actions().contains(configurar));
    EXPECT_EQ(configurar->text(), QStringLiteral("Configurar Pesquisa"));
    configurar->trigger();
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Você não tem acesso a configuração dos campos de pesquisa.")));
    EXPECT_THAT(abertos, ::testing::IsEmpty());

    ValoresLogin().UsuarioLogado = QStringLiteral("MESTRE");
    digitarEBuscar(QStringLiteral("PORCA"));
    // Another search's key is left in the shared variable on purpose: the screen has to set its
    // own before opening the settings.
    TabelaPesquisa() = QStringLiteral("CLIENTE");
    configurar->trigger();
    EXPECT_THAT(abertos, ElementsAre(QStringLiteral("COMBOPRODUTO"))) << "the product search configures its own key";
    EXPECT_FALSE(form->Resultado()->Active()) << "the result is closed, its columns changed";
    // CODPROD, DESCRICAO and PRECO hold 0 to 2, so the added field comes at 3. The grid shows the
    // new column without the screen being opened again.
    EXPECT_EQ(grade->IndiceColuna(QStringLiteral("REFERENCIA")), 3);
    EXPECT_EQ(form->focusWidget(), w<QLineEdit>("edtPesquisa"));
    digitarEBuscar(QStringLiteral("PORCA"));
    EXPECT_EQ(grade->TextoCelula(0, 3), QStringLiteral("REF-3"));

    ValoresLogin().UsuarioLogado = QStringLiteral("ADMIN");
    configurar->trigger();
    EXPECT_EQ(abertos.size(), 2);
    // The one message is still the refusal for JOAO, so neither MESTRE nor ADMIN was turned away.
    EXPECT_EQ(dialogos.textos().size(), 1);
    form->Sair();
}

TEST_F(PesqProduto, CodigoDaAplicacaoSoDigitosEListaQuandoEmBranco)
{
    banco.executar(QStringLiteral("INSERT INTO APLICACOES (CODAPLIC, APLICACAO) VALUES ('000001', 'MOTOR')"));
    banco.executar(QStringLiteral("INSERT INTO APLICACOES (CODAPLIC, APLICACAO) VALUES ('000002', 'FREIO')"));
    abrir();
    auto* codigo = w<QLineEdit>("edtCodAplic");
    auto* lista = w<QComboBox>("cbAplicacao");
    // The field opens with six zeros, so it is cleared before the typing.
    EXPECT_EQ(codigo->text(), QStringLiteral("000000"));
    codigo->setFocus();
    codigo->clear();
    QTest::keyClicks(codigo, QStringLiteral("a1-b 2"));
    // Letters, the dash and the blank are dropped as they are typed, and 1 and 2 remain. Two
    // Backspaces then empty the field again.
    EXPECT_EQ(codigo->text(), QStringLiteral("12"));
    QTest::keyClick(codigo, Qt::Key_Backspace);
    QTest::keyClick(codigo, Qt::Key_Backspace);
    QTest::keyClicks(codigo, QStringLiteral("2"));
    // The list follows the code while it is typed: a bare 2 already selects FREIO, stored as
    // 000002. Enter then writes the full code back and moves to the list.
    EXPECT_EQ(lista->currentText(), QStringLiteral("FREIO"));
    QTest::keyClick(codigo, Qt::Key_Return);
    EXPECT_EQ(codigo->text(), QStringLiteral("000002")) << "the code becomes the list's";
    EXPECT_EQ(form->focusWidget(), lista);

    // A blank code drops the list down on its first entry.
    codigo->setFocus();
    codigo->clear();
    QTest::keyClick(codigo, Qt::Key_Return);
    EXPECT_EQ(form->focusWidget(), lista);
    EXPECT_EQ(lista->currentIndex(), 0);
    EXPECT_TRUE(lista->view()->isVisible());
    // The open popup is closed first, so that the screen does not close with the list still
    // hanging open.
    lista->hidePopup();
    form->Sair();
}

TEST_F(PesqProduto, RodaDoMouseMoveUmaLinhaPorPassoSoNaGradeComFoco)
{
    abrir();
    // An empty text lists the three active products in code order, enough rows for a move of two.
    digitarEBuscar(QString());
    ASSERT_EQ(codigos().size(), 3);
    auto* grade = w<TGradePesquisa>("DbGridPesquisaProd");
    // A notch of the wheel is 120 units, negative towards the user. The event is sent straight to
    // the viewport and handled before sendEvent returns, so the row can be checked on the next
    // line.
    auto rodar = [&](int Passo) {
        const QPointF ponto(10, 10);
        QWheelEvent roda(ponto, grade->viewport()->mapToGlobal(ponto), QPoint(), QPoint(0, Passo), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(grade->viewport(), &roda);
    };
    // Rows are counted from 1 here, so the first product is row 1.
    auto linha = [&] { return form->Resultado()->RecNo(); };
    EXPECT_EQ(form->focusWidget(), grade);
    rodar(-120);
    EXPECT_EQ(linha(), 2) << "towards the user: one row down";
    EXPECT_EQ(w<QLabel>("lblValorEstoque")->text(), QStringLiteral("3,50")) << "the row's details follow";
    rodar(120);
    EXPECT_EQ(linha(), 1);
    // Two notches in one event move two rows, from 1 to 3.
    rodar(-240);
    EXPECT_EQ(linha(), 3);
    rodar(60);
    EXPECT_EQ(linha(), 3) << "half a notch moves nothing yet";
    // The two halves add up to 120 and make one step up, from 3 to 2. The remainder must therefore
    // be kept between events.
    rodar(60);
    EXPECT_EQ(linha(), 2);

    w<QLineEdit>("edtPesquisa")->setFocus();
    rodar(-120);
    EXPECT_EQ(linha(), 2) << "the wheel does nothing to a grid without the focus";
    // The wheel must not scroll the view either; an unmoved current row alone would not show that.
    EXPECT_EQ(grade->verticalScrollBar()->value(), 0);
    form->Sair();
}

TEST_F(PesqProduto, ObservacaoNumaLinha)
{
    // The note holds blanks around a CR LF pair and a single LF at the end, so both kinds of line
    // break are covered.
    banco.executar(QStringLiteral("UPDATE PRODUTO SET OBSERVACAO = 'LINHA 1  ' || ASCII_CHAR(13) || ASCII_CHAR(10) || "
                                  "'  LINHA 2' || ASCII_CHAR(10) WHERE CODPROD = '000003'"));
    banco.executar(QStringLiteral("UPDATE CONFPESQUISA SET CAMPOS = 'CODPROD#DESCRICAO#OBSERVACAO#'"));
    abrir();
    digitarEBuscar(QStringLiteral("PORCA"));
    auto* grade = w<TGradePesquisa>("DbGridPesquisaProd");
    const int coluna = grade->IndiceColuna(QStringLiteral("OBSERVACAO"));
    // A fatal check, because the index is used to read cells and the column's settings below.
    ASSERT_GE(coluna, 0);
    // A break together with the blanks around it becomes one blank, and the final LF becomes the
    // blank at the end. The text is not trimmed, so that last blank is expected.
    EXPECT_EQ(grade->TextoCelula(0, coluna), QStringLiteral("LINHA 1 LINHA 2 "));
    EXPECT_EQ(grade->Coluna(coluna).Alinhamento, Qt::AlignLeft | Qt::AlignVCenter);
    form->Sair();
}

TEST_F(PesqProduto, NomeOuReferenciaPeloTecladoLimpaAPesquisa)
{
    abrir();
    auto* procurar = w<TRadioGroup>("rgProcurar");
    auto aberto = [&] { return form->Resultado()->Active(); };

    // Left from Descrição 3 (beside Referência) chooses Referência: a new
    // search begins.
    digitarEBuscar(QStringLiteral("PARAF"));
    ASSERT_TRUE(aberto());
    // Button 6 is checked from code before the key is sent, so that the arrow starts from the
    // current choice. Setting it this way is only preparation; the arrow key is what clears the
    // search.
    procurar->Botao(6)->setChecked(true);
    procurar->Botao(6)->setFocus();
    QTest::keyClick(procurar->Botao(6), Qt::Key_Left);
    QApplication::processEvents();
    EXPECT_EQ(procurar->ItemIndex(), 1);
    EXPECT_FALSE(aberto());
    EXPECT_EQ(w<QLineEdit>("edtPesquisa")->text(), QString());
    EXPECT_EQ(form->focusWidget(), w<QLineEdit>("edtPesquisa"));

    // Down onto Referência keeps the result, and so does the mouse on Nome.
    procurar->Botao(0)->setChecked(true);
    digitarEBuscar(QStringLiteral("PARAF"));
    procurar->Botao(0)->setFocus();
    QTest::keyClick(procurar->Botao(0), Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(procurar->ItemIndex(), 1);
    EXPECT_TRUE(aberto());
    // The click goes near the left edge at half height, where the round mark is. A radio button
    // reacts only on its mark and text, which the middle of a wide button may miss.
    QTest::mouseClick(procurar->Botao(0), Qt::LeftButton, {}, QPoint(6, procurar->Botao(0)->height() / 2));
    QApplication::processEvents();
    EXPECT_EQ(procurar->ItemIndex(), 0);
    EXPECT_TRUE(aberto());
    EXPECT_EQ(w<QLineEdit>("edtPesquisa")->text(), QStringLiteral("PARAF"));
    form->Sair();
}

// The stock and purchasing subsystems' answers, as they would register them.
class EstoquesFalsos : public IEstoquesPesquisaProduto {
public:
    // Only product 1 has stock, so moving to another row must empty the lists. The request is
    // logged with product and grade before the early return, so requests that find nothing are
    // recorded too.
    QList<TEstoqueFilialPesquisa> EstoqueFiliais(TSQLConnection*, const QString& CodProd, const QString& CodGrade) override
    {
        pedidos << QStringLiteral("filiais ") + CodProd + QLatin1Char(' ') + CodGrade;
        if (CodProd != QLatin1String("000001"))
            return {};
        auto filial = [&](const char* Codigo, const char* Nome, double Estoque) {
            TEstoqueFilialPesquisa e;
            e.SetCodempresa(QLatin1String(Codigo));
            e.SetNomeempresa(QLatin1String(Nome));
            e.SetEstoque(Estoque);
            e.SetCodgrade(CodGrade);
            e.SetCodprod(CodProd);
            return e;
        };
        // The amounts test the formatting: 1234.5 needs a thousands separator and -2 a sign.
        return {filial("00", "MATRIZ", 1234.5), filial("01", "LOJA CENTRO", -2)};
    }
    QList<TLotePesquisa> Lotes(TSQLConnection*, const QString& CodEmpresa, const QString& CodProd) override
    {
        // The branch is put in brackets so that an empty one stays visible in the log: "lotes []
        // 000001" means the lots of all branches.
        pedidos << QStringLiteral("lotes [") + CodEmpresa + QStringLiteral("] ") + CodProd;
        if (CodProd != QLatin1String("000001"))
            return {};
        TLotePesquisa l;
        l.SetCodempresa(QStringLiteral("01"));
        l.SetCodlote(QStringLiteral("L-A"));
        l.SetDtFabricacao(QDateTime(QDate(2024, 1, 10), QTime(0, 0)));
        // The zero date stands for no expiry date and must be shown as an empty cell.
        l.SetDtValidade(datas::dataZero());
        l.SetQuantidade(11);
        l.SetQtdereservada(1);
        l.SetDisponivel(10);
        return {l};
    }
    QList<TQtdCompradaPesquisa> QuantidadesCompradas(TSQLConnection*, const QString& CodEmpresa, const QString& CodProd) override
    {
        pedidos << QStringLiteral("compras ") + CodEmpresa + QLatin1Char(' ') + CodProd;
        if (CodProd != QLatin1String("000001"))
            return {};
        TQtdCompradaPesquisa c;
        c.SetNumerooc(QStringLiteral("000010"));
        c.SetDtEntrega(QDateTime(QDate(2024, 6, 1), QTime(0, 0)));
        c.SetQuantidade(8);
        return {c};
    }
    std::optional<double> EstoqueSegundaFilial(TSQLConnection*, const QString& FilialLogada, const QString& CodProd) override
    {
        pedidos << QStringLiteral("segunda ") + FilialLogada + QLatin1Char(' ') + CodProd;
        // No value is different from a stock of zero: for other products the label must stay empty
        // and not show 0,00.
        return CodProd == QLatin1String("000001") ? std::optional<double>(4) : std::nullopt;
    }
    QStringList pedidos;
};

// Returns a row's cells from left to right. A cell without an item counts as an empty text, so the
// list always has as many entries as the table has columns.
QStringList linhaDaLista(QTableWidget* Lista, int Linha)
{
    QStringList r;
    for (int c = 0; c < Lista->columnCount(); ++c)
        r << (Lista->item(Linha, c) ? Lista->item(Linha, c)->text() : QString());
    return r;
}

TEST_F(PesqProduto, EstoqueDasFiliaisLotesComprasESegundaFilial)
{
    // These settings turn on the branch list, the lots and the second branch's stock. The column
    // QUANTIDADECOMPRADA is what makes the screen ask for purchases. They are written before
    // abrir, since the panels are laid out when the screen opens.
    banco.executar(QStringLiteral("UPDATE PARAPESQ SET ESTOQUEFILIAIS = 'S'"));
    banco.executar(QStringLiteral("UPDATE PARAFAT SET CONTROLELOTE = 'S'"));
    banco.executar(QStringLiteral("UPDATE CONFPESQUISA SET CAMPOS = 'CODPROD#DESCRICAO#QUANTIDADECOMPRADA#'"));
    TIniFile(banco.pasta().arquivo(QStringLiteral("Quenvar.ini")))
        .WriteString(QStringLiteral("FPesqProduto"), QStringLiteral("EstoqueSegundaFilial"), QStringLiteral("S"));
    EstoquesFalsos estoques;
    // The registry keeps a plain pointer to a local object and the fixture does not clear this
    // entry, so the test has to remove it itself before estoques goes away.
    Registro<IEstoquesPesquisaProduto>::registrar(&estoques);
    abrir();
    auto* filiais = w<QTableWidget>("grdEstoqueFiliais");
    auto* lotes = w<QTableWidget>("grdLotes");
    auto* compras = w<QTableWidget>("grdQtdComprada");
    EXPECT_TRUE(w<QWidget>("pnlInferior")->isVisible());
    EXPECT_TRUE(filiais->isVisible());
    EXPECT_TRUE(lotes->isVisible());
    // The purchases panel stays hidden until a current product has something on order.
    EXPECT_FALSE(w<QGroupBox>("pnlQtdComprada")->isVisible());

    digitarEBuscar(QStringLiteral("PARAF"));
    // Only the presence of the requests is required. Their order is left open and repeats are
    // allowed, because the screen may ask again when the row is set.
    EXPECT_THAT(estoques.pedidos,
                ::testing::IsSupersetOf({QStringLiteral("segunda 01 000001"), QStringLiteral("compras 01 000001"),
                                         QStringLiteral("filiais 000001 0000"), QStringLiteral("lotes [] 000001")}))
        << "with the stock of every branch shown, the lots of every branch are listed";
    ASSERT_EQ(filiais->rowCount(), 2);
    EXPECT_EQ(linhaDaLista(filiais, 0), (QStringList{QStringLiteral("00"), QStringLiteral("MATRIZ"), QStringLiteral("1.234,50"),
                                                     QStringLiteral("0000"), QStringLiteral("000001")}));
    EXPECT_EQ(linhaDaLista(filiais, 1)[2], QStringLiteral("-2,00"));
    ASSERT_EQ(lotes->rowCount(), 1);
    // The lot was made on 10/01/2024 and its zero expiry date appears as an empty fourth cell.
    EXPECT_EQ(linhaDaLista(lotes, 0),
              (QStringList{QStringLiteral("01"), QStringLiteral("L-A"), QStringLiteral("10/01/2024"), QString(),
                           QStringLiteral("11,00"), QStringLiteral("1,00"), QStringLiteral("10,00")}));
    auto* painelCompras = w<QGroupBox>("pnlQtdComprada");
    EXPECT_TRUE(painelCompras->isVisible());
    ASSERT_EQ(compras->rowCount(), 1);
    EXPECT_EQ(linhaDaLista(compras, 0), (QStringList{QStringLiteral("000010"), QStringLiteral("01/06/2024"), QStringLiteral("8,00")}));
    auto* grade = w<TGradePesquisa>("DbGridPesquisaProd");
    // right() of a rectangle is its last pixel, so adding 1 gives the edge itself. The panel's
    // edge lies 16 pixels inside the grid's.
    EXPECT_EQ(painelCompras->geometry().right() + 1, grade->geometry().right() + 1 - 16) << "at the grid's right edge";
    EXPECT_EQ(w<QLabel>("lblEstoqueSegundaFilial")->text(), QStringLiteral("4,00"));

    // A product with nothing on order hides the panel; its lists are empty.
    QTest::keyClick(grade, Qt::Key_Down);
    EXPECT_FALSE(painelCompras->isVisible());
    EXPECT_EQ(filiais->rowCount(), 0);
    EXPECT_EQ(lotes->rowCount(), 0);
    EXPECT_EQ(w<QLabel>("lblEstoqueSegundaFilial")->text(), QString());

    // Going back to product 1 has to fill the lists again, which also gives btLimpar something to
    // empty.
    QTest::keyClick(grade, Qt::Key_Up);
    EXPECT_EQ(filiais->rowCount(), 2);
    w<QPushButton>("btLimpar")->click();
    EXPECT_EQ(filiais->rowCount(), 0);
    EXPECT_EQ(lotes->rowCount(), 0);
    EXPECT_FALSE(painelCompras->isVisible());
    form->Sair();
    Registro<IEstoquesPesquisaProduto>::registrar(nullptr);
}

TEST_F(PesqProduto, LotesDaFilialSemEstoqueDasFiliaisNemCompras)
{
    // Only lot control is turned on here, so the bottom panel appears with the lots and without
    // the branch list.
    banco.executar(QStringLiteral("UPDATE PARAFAT SET CONTROLELOTE = 'S'"));
    EstoquesFalsos estoques;
    Registro<IEstoquesPesquisaProduto>::registrar(&estoques);
    abrir();
    EXPECT_TRUE(w<QWidget>("pnlInferior")->isVisible());
    EXPECT_FALSE(w<QTableWidget>("grdEstoqueFiliais")->isVisible());
    EXPECT_TRUE(w<QTableWidget>("grdLotes")->isVisible());
    EXPECT_FALSE(w<QLabel>("lblEstoqueSegundaFilial")->isVisible()) << "the second branch is off unless asked for";
    digitarEBuscar(QStringLiteral("PARAFUSO S"));
    // Repeated requests are merged first, so the check is about what was asked and not how often.
    estoques.pedidos.removeDuplicates();
    // Without the list of all branches the lots are asked for the logged branch only, hence [01]
    // where the previous test had an empty bracket.
    EXPECT_THAT(estoques.pedidos, ElementsAre(QStringLiteral("lotes [01] 000001")))
        << "no purchased-quantity column: no purchase orders read";
    EXPECT_EQ(w<QTableWidget>("grdLotes")->rowCount(), 1);
    form->Sair();
    Registro<IEstoquesPesquisaProduto>::registrar(nullptr);

    // Neither lots nor the stock of every branch: no bottom panel.
    banco.executar(QStringLiteral("UPDATE PARAFAT SET CONTROLELOTE = 'N'"));
    QApplication::processEvents();
    abrir();
    EXPECT_FALSE(w<QWidget>("pnlInferior")->isVisible());
    form->Sair();
}

// The product catalogue's services, as the catalogue would register them.
class ServicosFalsos : public IServicosProdutoPesquisa {
public:
    // Recognises a single barcode and answers with the code of product 3. Any other text gives no
    // value, which the screen has to treat as nothing found.
    std::optional<QString> PesquisaProduto(TSQLConnection*, const QString& Texto) override
    {
        pedidos << Texto;
        if (Texto == QLatin1String("7890000000017"))
            return QStringLiteral("000003");
        return std::nullopt;
    }
    QImage FotoProduto(TSQLConnection*, const QString&) override { return {}; }
    QStringList pedidos;
};

TEST_F(PesqProduto, VendaSoPorCodigoDeBarras)
{
    banco.executar(QStringLiteral("UPDATE PARAPDV SET VENDERSOMENTECODBARRA = 'S'"));
    ServicosFalsos servicos;
    // Registered before the screen opens and removed at the end of the test, since the registry
    // holds only a pointer to this local object.
    Registro<IServicosProdutoPesquisa>::registrar(&servicos);
    abrir();
    auto* procurar = w<TRadioGroup>("rgProcurar");
    // Under this setting the screen opens on choice 1 and search by name is disabled, while choice
    // 8 remains available.
    EXPECT_EQ(procurar->ItemIndex(), 1);
    EXPECT_FALSE(procurar->Botao(0)->isEnabled());
    EXPECT_TRUE(procurar->Botao(8)->isEnabled());
    digitarEBuscar(QStringLiteral("7890000000017"));
    // The barcode is in none of the product rows inserted by the fixture, so product 3 can only
    // come from the service's answer.
    EXPECT_THAT(codigos(), ElementsAre(QStringLiteral("000003")));
    // The service has no product for 999, and the user gets the same message as for any search
    // without rows.
    digitarEBuscar(QStringLiteral("999"));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Não existem produtos cadastrados com estas iniciais.")));
    form->Sair();
    Registro<IServicosProdutoPesquisa>::registrar(nullptr);
}

// Closing the search with the focus in the grid runs none of its focus
// handling on the half-destroyed screen.
TEST_F(PesqProduto, FechadaComOFocoNaGradeNaoOuveMaisOFoco)
{
    abrir();
    EXPECT_FALSE(ouviaFocoAoSerDestruida(form, w<TGradePesquisa>("DbGridPesquisaProd")));
}

}  // namespace

}  // namespace teste_shell_pesquisa_screens_pesq_produto_test
