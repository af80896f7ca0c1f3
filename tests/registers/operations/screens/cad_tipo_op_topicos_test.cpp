// The operation-type register's widgets run the handlers of its topics: the
// kind clicked, a box or button clicked, a list picked by the user and a
// field left with Enter, each reaching the rule that owns it.
#include "core/screens/radio_group.h"
#include "core/sessao/valores_login.h"
#include "registers/operations/motor_cad_tipo_op.h"
#include "registers/operations/notas_especificas_tipo_operacao.h"
#include "registers/operations/screens/cad_tipo_op.h"
#include "registers/screens/janela_registros_teste.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_registers_operations_screens_cad_tipo_op_topicos_test {

namespace {

using namespace Qt::Literals::StringLiterals;

class CadTipoOpTopicos : public JanelaRegistrosTeste {
protected:
    CadTipoOpTopicos() : JanelaRegistrosTeste({u"CadOper"_s}) {}
    void prepararLogin() override { ValoresLogin().UsuarioLogado = u"ADMIN"_s; }

    // The window opened from its menu item, in Inclusão from its button.
    TCadTipoOP* abreIncluindo()
    {
        janela->ExecutaItem(u"CadOper"_s);
        auto* tela = aberta<TCadTipoOP>();
        if (tela)
            QTest::mouseClick(botao(tela, u"BtInc"_s), Qt::LeftButton);
        return tela;
    }
    static QPushButton* botao(TCadTipoOP* Tela, const QString& Nome)
    {
        return static_cast<QPushButton*>(Tela->Controles().Controle(Nome));
    }
    // The kind's item clicked as the user clicks it.
    static void clicaTipo(TCadTipoOP* Tela, const char* Tipo)
    {
        auto* grupo = static_cast<TRadioGroup*>(Tela->Controles().Controle(u"TpOperacao"_s));
        Tela->MostrarAba(u"TabDadInic"_s);
        QTest::mouseClick(grupo->Botao(static_cast<int>(QStringLiteral("123456789ABCDE").indexOf(
                              QLatin1String(Tipo)))),
                          Qt::LeftButton);
    }
};

}  // namespace

// The kind clicked runs the kinds' rules and, through them, the per-kind
// table: a service type takes no third CFOP and no payables.
TEST_F(CadTipoOpTopicos, TipoClicadoAplicaAsRegrasDoTipo)
{
    TCadTipoOP* tela = abreIncluindo();
    ASSERT_NE(tela, nullptr);
    clicaTipo(tela, "5");
    EXPECT_FALSE(tela->Habilitado(u"MapaVenda"_s));
    tela->DefinirTexto(u"NOP2"_s, u"1102/    "_s);
    clicaTipo(tela, "1");
    EXPECT_TRUE(tela->Habilitado(u"MapaVenda"_s));
    EXPECT_EQ(tela->Texto(u"NOP2"_s), u"    /    "_s);
    EXPECT_FALSE(tela->Habilitado(u"GeraPagar"_s));
    EXPECT_FALSE(tela->Habilitado(u"cmbNotasEspecificas"_s));
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join('\n').toStdString();
}

// The special note picked by the user in its list is the type's note; the
// commission button tells why the box is locked.
TEST_F(CadTipoOpTopicos, NotaEscolhidaNaListaEBotaoDeComissao)
{
    TCadTipoOP* tela = abreIncluindo();
    ASSERT_NE(tela, nullptr);
    clicaTipo(tela, "B");
    auto* lista = static_cast<QComboBox*>(tela->Controles().Controle(u"cmbNotasEspecificas"_s));
    ASSERT_EQ(lista->findText(u"Nota de anulação de frete"_s), 1);
    tela->MostrarAba(u"TabComp"_s);
    lista->setFocus();
    QTest::keyClick(lista, Qt::Key_Down);
    EXPECT_EQ(lista->currentText(), u"Nota de anulação de frete"_s);
    EXPECT_TRUE(tela->Motor().NotasEspecificas().NotaAnulacaoFrete());

    dialogos.limpar();
    botao(tela, u"btnInfoComissao"_s)->click();
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().at(0).startsWith(u"O parâmetro \"Considerar em Comissão\" foi desabilitado"_s));
}

// The description left blank with Enter is refused on the spot.
TEST_F(CadTipoOpTopicos, DescricaoEmBrancoDeixadaComEnter)
{
    TCadTipoOP* tela = abreIncluindo();
    ASSERT_NE(tela, nullptr);
    auto* descricao = static_cast<QLineEdit*>(tela->Controles().Controle(u"Descricao"_s));
    descricao->clear();
    descricao->setFocus();
    QTest::keyClick(descricao, Qt::Key_Return);
    EXPECT_EQ(dialogos.textos(), QStringList{u"Descrição não pode ficar em branco!"_s});
    EXPECT_EQ(tela->Focado(), u"Descricao"_s);
}

// An own-document entry offers the ICMS credit note when its list drops
// down with the CFOP 1949 typed; the code edits take digits only.
TEST_F(CadTipoOpTopicos, ListaDeNotasAoAbrirECodigosSoComDigitos)
{
    TCadTipoOP* tela = abreIncluindo();
    ASSERT_NE(tela, nullptr);
    clicaTipo(tela, "A");
    auto* lista = static_cast<QComboBox*>(tela->Controles().Controle(u"cmbNotasEspecificas"_s));
    ASSERT_EQ(lista->findText(u"Nota de crédito de ICMS"_s), -1);
    tela->DefinirTexto(u"NOP"_s, u"1949/    "_s);
    tela->Habilitar(u"cmbNotasEspecificas"_s, true);
    tela->MostrarAba(u"TabComp"_s);
    QTest::keyClick(lista, Qt::Key_F4);
    lista->hidePopup();
    EXPECT_EQ(lista->findText(u"Nota de crédito de ICMS"_s), 1);

    // The bank data open with a bank integration.
    clicaTipo(tela, "2");
    tela->DefinirIndice(u"IntBan"_s, 1);
    auto* conta = static_cast<QLineEdit*>(tela->Controles().Controle(u"Conta"_s));
    tela->MostrarAba(u"TabIntegracao"_s);
    ASSERT_TRUE(conta->isEnabled());
    conta->setFocus();
    QTest::keyClicks(conta, u"1a-2"_s);
    EXPECT_EQ(conta->text(), u"12"_s);
}

}  // namespace teste_registers_operations_screens_cad_tipo_op_topicos_test
