// The product register's fields run their topics' handlers from the real
// widgets: a field left with Enter, a key a field refuses, a grade kind
// ticked, a price left with Enter and a page shown.
#include "core/screens/num_edit.h"
#include "core/sessao/valores_login.h"
#include "params/parametros_bo.h"
#include "registers/products/screens/f_cd_prod.h"
#include "registers/screens/janela_registros_teste.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_registers_products_screens_f_cd_prod_eventos_test {

namespace {

using namespace Qt::Literals::StringLiterals;

class CadProdEventos : public JanelaRegistrosTeste {
protected:
    CadProdEventos() : JanelaRegistrosTeste({u"CadPrd"_s}) {}
    void prepararLogin() override { ValoresLogin().UsuarioLogado = u"ADMIN"_s; }

    // The window opened from its menu item, in Inclusão from its button.
    TFCdProd* abreIncluindo()
    {
        TParametrosBO::destruirInstancia();
        janela->ExecutaItem(u"CadPrd"_s);
        auto* tela = aberta<TFCdProd>();
        if (tela)
            QTest::mouseClick(static_cast<QPushButton*>(tela->Controles().Controle(u"BtInc"_s)), Qt::LeftButton);
        dialogos.limpar();
        return tela;
    }
    static QLineEdit* edit(TFCdProd* Tela, const QString& Nome)
    {
        return static_cast<QLineEdit*>(Tela->Controles().Controle(Nome));
    }
    // Types Texto into the field (emptied first) and leaves it with Enter.
    static void digitaEDeixa(TFCdProd* Tela, const QString& Nome, const QString& Texto)
    {
        QLineEdit* e = edit(Tela, Nome);
        e->setFocus();
        e->clear();
        QTest::keyClicks(e, Texto);
        QTest::keyClick(e, Qt::Key_Return);
    }
};

}  // namespace

// A group code left with Enter is padded and shows its description; an
// indicator of two letters is refused and emptied; a description drops the
// characters a fiscal document cannot carry.
TEST_F(CadProdEventos, CamposDaPrimeiraPaginaDeixadosComEnter)
{
    banco.executar(u"INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('007', 'FERRAGENS')"_s);
    TFCdProd* tela = abreIncluindo();
    ASSERT_NE(tela, nullptr);

    digitaEDeixa(tela, u"CodGrupo"_s, u"7"_s);
    EXPECT_EQ(tela->Texto(u"CodGrupo"_s), u"007"_s);
    EXPECT_EQ(tela->Texto(u"MostraGrupo"_s), u"FERRAGENS"_s);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join('\n').toStdString();

    digitaEDeixa(tela, u"TipoProd"_s, u"TP"_s);
    EXPECT_EQ(dialogos.textos(), QStringList{u"Tipo de produto inválido."_s});
    EXPECT_EQ(tela->Texto(u"TipoProd"_s), QString());
    EXPECT_EQ(tela->Focado(), u"TipoProd"_s);

    // Left with Tab, the indicator is not checked.
    dialogos.limpar();
    QLineEdit* tipo = edit(tela, u"TipoProd"_s);
    QTest::keyClicks(tipo, u"TP"_s);
    QTest::keyClick(tipo, Qt::Key_Tab);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join('\n').toStdString();

    QLineEdit* descricao = edit(tela, u"Descricao"_s);
    descricao->setFocus();
    QTest::keyClicks(descricao, u"A<B"_s);
    EXPECT_EQ(descricao->text(), u"AB"_s);
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().at(0).startsWith(u"O caractere digitado não pode ser inserido neste campo"_s));
}

// The keys each field drops before it sees them.
TEST_F(CadProdEventos, TeclasQueCadaCampoRecusa)
{
    TFCdProd* tela = abreIncluindo();
    ASSERT_NE(tela, nullptr);
    const struct {
        const char16_t* campo;
        const char16_t* pagina;
        const char16_t* digitado;
        const char16_t* fica;
    } casos[] = {
        {u"Descricao2", u"DadosIniciais", u"A\"B'C", u"ABC"},
        {u"CodTribut00", u"ICMSIPI", u"0a6", u"06"},
        {u"edtVlrPautaICMS", u"SubstTribut", u"-5", u"5"},
        {u"edtConvEtiqPrecos", u"tbsPrecoPadrao", u"-2", u"2"},
        {u"CodCEST", u"DadosPrinc", u"12a3.4", u"1234"},
        {u"edtCodPerfilImposto", u"tabPerfilImposto", u"7x", u"7"},
    };
    for (const auto& c : casos) {
        const QString campo = QString::fromUtf16(c.campo);
        tela->MostrarAba(QString::fromUtf16(c.pagina));
        QLineEdit* e = edit(tela, campo);
        e->setEnabled(true);
        e->setFocus();
        e->clear();
        QTest::keyClicks(e, QString::fromUtf16(c.digitado));
        EXPECT_EQ(e->text(), QString::fromUtf16(c.fica)) << campo.toStdString();
    }
}

// Ticking a grade kind runs the grades' rules: a service takes no grade,
// another product keeps the kind ticked.
TEST_F(CadProdEventos, TipoDeGradeMarcadoPassaPelasRegrasDaGrade)
{
    TFCdProd* tela = abreIncluindo();
    ASSERT_NE(tela, nullptr);
    auto* grade = static_cast<QListWidget*>(tela->Controles().Controle(u"Grade"_s));

    tela->DefinirTexto(u"TipoProd"_s, u"S"_s);
    grade->item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(dialogos.textos(), QStringList{u"Este produto é um serviço e não poderá controlar grade."_s});
    EXPECT_EQ(grade->item(0)->checkState(), Qt::Unchecked);

    dialogos.limpar();
    tela->DefinirTexto(u"TipoProd"_s, u"T"_s);
    grade->item(1)->setCheckState(Qt::Checked);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join('\n').toStdString();
    EXPECT_EQ(tela->Texto(u"Grade"_s), u"NSN"_s);
}

// The prices per grade take typing in the price column only, its digits
// and comma; Enter keeps the price typed in the row.
TEST_F(CadProdEventos, PrecoPorGradeDigitadoNaColunaDoPreco)
{
    TFCdProd* tela = abreIncluindo();
    ASSERT_NE(tela, nullptr);
    tela->MostrarAba(u"tbsPrecoGrade"_s);
    tela->DefinirLinhas(u"GridCustos"_s, {{{u"CODGRADE"_s, u"001"_s}, {u"DESCRICAO"_s, u"P"_s},
                                          {u"GRADE"_s, u"0,00"_s}}});
    auto* grade = static_cast<QTableWidget*>(tela->Controles().Controle(u"GridCustos"_s));
    grade->setEnabled(true);
    grade->setFocus();
    grade->setCurrentCell(0, 1);
    grade->editItem(grade->item(0, 1));
    EXPECT_EQ(QApplication::focusWidget(), grade);

    grade->setCurrentCell(0, 2);
    grade->editItem(grade->item(0, 2));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(grade->isAncestorOf(editor));
    editor->selectAll();
    QTest::keyClicks(editor, u"1a2.,5"_s);
    EXPECT_EQ(editor->text(), u"12,5"_s);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(tela->Linhas(u"GridCustos"_s).value(0).value(u"GRADE"_s), u"12,5"_s);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join('\n').toStdString();
}

// A price left with Enter fills its margin over the cost.
TEST_F(CadProdEventos, PrecoDeixadoComEnterCalculaAMargem)
{
    banco.executar(u"UPDATE PARAFAT SET CALCTXLUCRO = 'S'"_s);
    banco.executar(u"UPDATE OR INSERT INTO CADUSUA (USUARIO, NOME, PRECOSAALTERAR) VALUES ('ADMIN', 'ADMIN', "
                   u"'1/2/3/4/C') MATCHING (USUARIO)"_s);
    TFCdProd* tela = abreIncluindo();
    ASSERT_NE(tela, nullptr);
    tela->MostrarAba(u"Precos"_s);
    tela->DefinirTexto(u"PrecoCusto"_s, u"10"_s);
    ASSERT_TRUE(edit(tela, u"Preco"_s)->isEnabled());
    digitaEDeixa(tela, u"Preco"_s, u"12"_s);
    // As the margin shows without the focus.
    EXPECT_EQ(static_cast<TNumEdit*>(tela->Controles().Controle(u"Lucro"_s))->TextoExibido(), u"20,00"_s);
}

// The applications page reads its list as it is shown.
TEST_F(CadProdEventos, PaginaDeAplicacoesCarregaAListaAoSerMostrada)
{
    banco.executar(u"INSERT INTO APLICACOES (CODAPLIC, APLICACAO) VALUES ('000001', 'TRATOR')"_s);
    banco.executar(u"INSERT INTO APLICACOES (CODAPLIC, APLICACAO) VALUES ('000002', 'COLHEITADEIRA')"_s);
    TFCdProd* tela = abreIncluindo();
    ASSERT_NE(tela, nullptr);
    auto* grade = static_cast<QTableWidget*>(tela->Controles().Controle(u"dbgAplicacoes"_s));
    EXPECT_EQ(grade->rowCount(), 0);
    tela->MostrarAba(u"TabAplic"_s);
    QStringList aplicacoes;
    for (const TLinhaGradeCadProd& l : tela->Linhas(u"dbgAplicacoes"_s))
        aplicacoes << l.value(u"APLICACAO"_s);
    aplicacoes.sort();
    EXPECT_EQ(aplicacoes, (QStringList{u"COLHEITADEIRA"_s, u"TRATOR"_s}));

    // A click on the tick column ticks the row, one on the text does not;
    // Space ticks the row and moves to the next.
    const auto marcas = [tela] {
        QString m;
        for (const TLinhaGradeCadProd& l : tela->Linhas(u"dbgAplicacoes"_s))
            m += l.value(u"CHECKED"_s);
        return m;
    };
    ASSERT_EQ(grade->rowCount(), 2);
    grade->setFocus();
    const auto clica = [grade](int Coluna) {
        const QRect r = grade->visualRect(grade->model()->index(0, Coluna));
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, r.center());
    };
    clica(1);
    EXPECT_EQ(marcas(), u"NN"_s);
    clica(0);
    EXPECT_EQ(marcas(), u"SN"_s);
    QTest::keyClick(grade, Qt::Key_Space);
    EXPECT_EQ(marcas(), u"NN"_s);
    EXPECT_EQ(grade->currentRow(), 1);
    QTest::keyClick(grade, Qt::Key_Space);
    EXPECT_EQ(marcas(), u"NS"_s);
}

// A service's type list: the arrows moving in its open list set the code
// to the key of the row they reach.
TEST_F(CadProdEventos, SetasNaListaDeTiposDeServico)
{
    banco.executar(u"INSERT INTO CLASTIPOSERVICO (CODTIPOSERVICO, DESCRICAO) VALUES ('000101', 'PINTURA')"_s);
    banco.executar(u"INSERT INTO CLASTIPOSERVICO (CODTIPOSERVICO, DESCRICAO) VALUES ('000202', 'ELETRICA')"_s);
    // Products may carry the ISS base: the type is offered on inclusion.
    banco.executar(u"UPDATE PARANF SET PERMITEPRODBASEISSQN = 'S'"_s);
    TFCdProd* tela = abreIncluindo();
    ASSERT_NE(tela, nullptr);
    auto* tipos = static_cast<QComboBox*>(tela->Controles().Controle(u"MostraTipoSevico"_s));
    ASSERT_TRUE(tipos->isEnabled()) << dialogos.textos().join('\n').toStdString();
    ASSERT_EQ(tipos->count(), 2);

    tipos->showPopup();
    ASSERT_TRUE(tipos->view()->isVisible());
    tipos->view()->setCurrentIndex(tipos->model()->index(0, 0));
    QTest::keyClick(tipos->view(), Qt::Key_Down);
    EXPECT_EQ(tela->Texto(u"CodTipoServico"_s), u"000101"_s);
    QTest::keyClick(tipos->view(), Qt::Key_Up);
    EXPECT_EQ(tela->Texto(u"CodTipoServico"_s), u"000202"_s);
    tipos->hidePopup();
    dialogos.responder(true);
    tela->close();
}

}  // namespace teste_registers_products_screens_f_cd_prod_eventos_test
