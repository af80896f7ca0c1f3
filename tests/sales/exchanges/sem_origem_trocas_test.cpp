#include "sem_origem_trocas_teste.h"

#include "core/interface/liberacoes/liberacao_gerente.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;

namespace teste_sales_exchanges_sem_origem {

using SemOrigemTrocas = SemOrigemTrocasTeste;

// A release that answers what the test set, counting the calls.
class LiberacaoSemOrigemFalsa : public ILiberacaoGerente {
public:
    TResultadoLiberacaoGerente resposta;
    int pedidos = 0;
    TResultadoLiberacaoGerente Solicita(bool, QWidget*) override
    {
        ++pedidos;
        return resposta;
    }
};

// A product without grades and a single unit: the standard grade and the
// sale unit, both disabled, the price of the tables as price and credit,
// the focus on the quantity.
TEST_F(SemOrigemTrocas, ProdutoSemGradeComUmaUnidade)
{
    abre();
    digita(u"1"_s);
    EXPECT_EQ(texto("cmbGrade"), u"0000 - GRADE PADRÃO"_s);
    EXPECT_FALSE(tela.Habilitado(u"cmbGrade"_s));
    EXPECT_EQ(texto("cmbUnidade"), u"UN"_s);
    EXPECT_FALSE(tela.Habilitado(u"cmbUnidade"_s));
    EXPECT_EQ(texto("edtPrecoSemOrig"), u"50,00"_s);
    EXPECT_EQ(texto("edtVlrCredito"), u"50,00"_s);
    EXPECT_FALSE(tela.Habilitado(u"edtPrecoSemOrig"_s));
    EXPECT_EQ(tela.Focado(), u"edtQtdeSemOrig"_s);
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

// A product of grades lists each grade with its description and waits on
// the list; a grade with its own price takes it, another the product's.
TEST_F(SemOrigemTrocas, GradesDoProdutoEPrecoDaGrade)
{
    TSemOrigemTrocas& s = abre();
    digita(u"000002"_s);
    ASSERT_TRUE(ctx().cdsGrades.Active());
    ASSERT_EQ(ctx().cdsGrades.RecordCount(), 2);
    EXPECT_EQ(ctx().cdsGrades.TextoNaLinha(0, 1), u"0001 - AZUL"_s);
    EXPECT_EQ(ctx().cdsGrades.TextoNaLinha(1, 1), u"0002 - PRETO"_s);
    EXPECT_TRUE(tela.Habilitado(u"cmbGrade"_s));
    EXPECT_EQ(tela.Focado(), u"cmbGrade"_s);

    tela.DefinirTexto(u"cmbGrade"_s, u"0001 - AZUL"_s);
    s.cmbGradeClick();
    EXPECT_EQ(texto("edtPrecoSemOrig"), u"90,00"_s);
    EXPECT_EQ(texto("edtVlrCredito"), u"90,00"_s);
    tela.DefinirTexto(u"cmbGrade"_s, u"0002 - PRETO"_s);
    s.cmbGradeClick();
    EXPECT_EQ(texto("edtPrecoSemOrig"), u"80,00"_s);
}

// A product with another unit: the sale unit selected and the list open;
// choosing the box prices the box.
TEST_F(SemOrigemTrocas, UnidadesDoProduto)
{
    TSemOrigemTrocas& s = abre();
    digita(u"7"_s);
    ASSERT_EQ(ctx().cdsUnidade.RecordCount(), 2);
    EXPECT_EQ(texto("cmbUnidade"), u"PR"_s);
    EXPECT_TRUE(tela.Habilitado(u"cmbUnidade"_s));
    EXPECT_EQ(tela.Focado(), u"cmbUnidade"_s);
    tela.DefinirTexto(u"cmbUnidade"_s, u"CX"_s);
    s.cmbUnidadeClick();
    EXPECT_EQ(texto("edtPrecoSemOrig"), u"600,00"_s);
    tela.DefinirTexto(u"edtQtdeSemOrig"_s, u"2"_s);
    s.edtQtdeSemOrigChange();
    EXPECT_EQ(texto("edtTotalSemOrig"), u"1200,00"_s);
}

// Each kind of product the tab does not take, refused with its message and
// the focus back on the code; nothing is written.
TEST_F(SemOrigemTrocas, ProdutosRecusados)
{
    const struct {
        const char* codigo;
        QString mensagem;
    } casos[] = {
        {"000003", u"Não é possível realizar a troca de um serviço."_s},
        {"000006", u"O produto informado é um Kit. Para devolvê-lo, informe os itens que compôem o kit."_s},
        {"000004", u"O produto informado possúi controle de Série. Não é possível realizar troca de item com série "
                   u"sem documento de origem."_s},
        {"000005", u"O produto informado possúi controle de Lote. Não é possível realizar troca de item com lote "
                   u"sem documento de origem."_s},
        {"999999", u"Informe um produto válido."_s},
    };
    abre();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.codigo);
        dialogos.limpar();
        tela.foco.clear();
        digita(QString::fromLatin1(caso.codigo));
        EXPECT_THAT(dialogos.textos(), ElementsAre(caso.mensagem));
        EXPECT_EQ(tela.Focado(), u"vProdutoSemOrig.edCodProd"_s);
        motor->SemOrigem().btnLimparSemOrigClick();
    }
    EXPECT_FALSE(ctx().cdsTrocas.Active() && !ctx().cdsTrocas.IsEmpty());
}

// The quantity: no fractions of a product sold whole, never 0; the minus
// sign is dropped.
TEST_F(SemOrigemTrocas, Quantidade)
{
    TSemOrigemTrocas& s = abre();
    digita(u"1"_s);
    seleciona(u"1,5"_s);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Esse produto não pode ser fracionado."_s));
    EXPECT_EQ(texto("edtQtdeSemOrig"), QString());
    EXPECT_EQ(tela.Focado(), u"edtQtdeSemOrig"_s);

    dialogos.limpar();
    seleciona(u"0"_s);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Quantidade não pode ser menor ou igual a zero."_s));
    EXPECT_FALSE(ctx().cdsTrocas.Active() && !ctx().cdsTrocas.IsEmpty());

    tela.DefinirTexto(u"edtQtdeSemOrig"_s, u"-3"_s);
    s.edtQtdeSemOrigChange();
    EXPECT_EQ(texto("edtQtdeSemOrig"), u"3"_s);
    EXPECT_EQ(texto("edtTotalSemOrig"), u"150,00"_s);
}

// "&Selecionar item" writes the row without origin and clears the tab; the
// same product, grade and unit again updates that row.
TEST_F(SemOrigemTrocas, SelecionarItemGravaEAtualizaALinha)
{
    abre();
    digita(u"2"_s);
    tela.DefinirTexto(u"cmbGrade"_s, u"0001 - AZUL"_s);
    motor->SemOrigem().cmbGradeClick();
    seleciona(u"2"_s, u"1"_s, u"Rasgada"_s);
    ASSERT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    ASSERT_EQ(ctx().cdsTrocas.RecordCount(), 1);
    EXPECT_EQ(campo(0, "Codprod").toString(), u"000002"_s);
    EXPECT_EQ(campo(0, "Codgrade").toString(), u"0001"_s);
    EXPECT_EQ(campo(0, "DescGrade").toString(), u"0001 - AZUL"_s);
    EXPECT_EQ(campo(0, "Descricao").toString(), u"CALCA"_s);
    EXPECT_EQ(campo(0, "Unidade").toString(), u"UN"_s);
    EXPECT_EQ(campo(0, "Documentoorig").toString(), QString());
    EXPECT_DOUBLE_EQ(campo(0, "PrecoUnit").toDouble(), 90);
    EXPECT_DOUBLE_EQ(campo(0, "Qtdetroca").toDouble(), 2);
    EXPECT_DOUBLE_EQ(campo(0, "Valor").toDouble(), 180);
    EXPECT_EQ(campo(0, "Motivo").toString(), u"1"_s);
    EXPECT_EQ(campo(0, "DescMotivo").toString(), u"DEFEITO"_s);
    EXPECT_EQ(campo(0, "Justificativa").toString(), u"Rasgada"_s);
    EXPECT_EQ(campo(0, "IdComp").toInt(), 1);
    EXPECT_FALSE(campo(0, "ComDoctoOrigem").toBool());
    EXPECT_EQ(texto("vProdutoSemOrig.edCodProd"), QString());
    EXPECT_EQ(motor->SemOrigem().Produto(), nullptr);
    EXPECT_EQ(tela.Focado(), u"vProdutoSemOrig.edCodProd"_s);

    // The same item again, with the lists enabled: the row is updated.
    digita(u"2"_s);
    tela.DefinirTexto(u"cmbGrade"_s, u"0001 - AZUL"_s);
    motor->SemOrigem().cmbGradeClick();
    seleciona(u"3"_s, u"2"_s);
    ASSERT_EQ(ctx().cdsTrocas.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(campo(0, "Qtdetroca").toDouble(), 3);
    EXPECT_DOUBLE_EQ(campo(0, "Valor").toDouble(), 270);
    EXPECT_EQ(campo(0, "DescMotivo").toString(), u"TAMANHO"_s);

    // Another grade is another row.
    digita(u"2"_s);
    tela.DefinirTexto(u"cmbGrade"_s, u"0002 - PRETO"_s);
    motor->SemOrigem().cmbGradeClick();
    seleciona(u"1"_s);
    EXPECT_EQ(ctx().cdsTrocas.RecordCount(), 2);
}

// Blank product, reason: refused in that order with the focus on the field.
TEST_F(SemOrigemTrocas, CamposObrigatorios)
{
    TSemOrigemTrocas& s = abre();
    s.btnSelecionarItemClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Informe o código do produto a ser trocado."_s));
    digita(u"1"_s);
    dialogos.limpar();
    seleciona(u"1"_s, QString());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Motivo da troca não pode ficar em branco."_s));
    EXPECT_EQ(tela.Focado(), u"edtCodMotivo"_s);
    EXPECT_FALSE(ctx().cdsTrocas.Active() && !ctx().cdsTrocas.IsEmpty());
}

// A product whose single unit and grade leave nothing to choose: leaving
// the code finds the row already in the grid; Yes puts it under
// alteration, "Atualizar item" then updates it and the tab is cleared.
TEST_F(SemOrigemTrocas, MesmoItemNaGradeEAlteracao)
{
    TSemOrigemTrocas& s = abre();
    digita(u"1"_s);
    seleciona(u"2"_s, u"1"_s, u"Manchada"_s);
    ASSERT_EQ(ctx().cdsTrocas.RecordCount(), 1);

    dialogos.responder(true);
    digita(u"1"_s);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O item 000001 - CAMISA\r já foi inserido na troca!\r\rDeseja "
                                               u"alterar o mesmo?"_s));
    EXPECT_EQ(texto("btnSelecionarItem"), u"Atualizar item"_s);
    EXPECT_EQ(texto("edtQtdeSemOrig"), u"2"_s);
    EXPECT_EQ(texto("edtVlrCredito"), u"50,00"_s);
    EXPECT_EQ(texto("edtCodMotivo"), u"1"_s);
    EXPECT_EQ(texto("edtJustificativaSemOrig"), u"Manchada"_s);
    EXPECT_FALSE(tela.Habilitado(u"vProdutoSemOrig.edCodProd"_s));
    EXPECT_FALSE(tela.Habilitado(u"grdItensTroca"_s));
    EXPECT_EQ(tela.Focado(), u"edtQtdeSemOrig"_s);

    dialogos.limpar();
    tela.DefinirTexto(u"edtQtdeSemOrig"_s, u"4"_s);
    s.edtQtdeSemOrigChange();
    s.btnSelecionarItemClick();
    ASSERT_EQ(ctx().cdsTrocas.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(campo(0, "Qtdetroca").toDouble(), 4);
    EXPECT_DOUBLE_EQ(campo(0, "Valor").toDouble(), 200);
    EXPECT_EQ(texto("btnSelecionarItem"), u"&Selecionar item"_s);
    EXPECT_TRUE(tela.Habilitado(u"grdItensTroca"_s));

    // No: the tab is cleared.
    dialogos.responder(false);
    digita(u"1"_s);
    EXPECT_EQ(texto("vProdutoSemOrig.edCodProd"), QString());
    EXPECT_EQ(s.Produto(), nullptr);
}

// A credit other than the price: without the setting it passes after the
// warning; with it, a release that is cancelled keeps the row out.
TEST_F(SemOrigemTrocas, CreditoDiferenteDoPreco)
{
    const QString aviso = u"O valor de crédito está diferente do valor que o item foi vendido, \rinforme usuário e "
                          u"senha para autorizar essa operação."_s;
    LiberacaoSemOrigemFalsa liberacao;
    const Registro<ILiberacaoGerente>::Substituicao registro(&liberacao);

    executar(u"UPDATE PARAMTROCAS SET ALTERACREDITOITEM = 1"_s);
    abre();
    digita(u"1"_s);
    tela.DefinirTexto(u"edtVlrCredito"_s, u"45,00"_s);
    seleciona(u"1"_s);
    EXPECT_THAT(dialogos.textos(), ElementsAre(aviso));
    EXPECT_EQ(liberacao.pedidos, 1);
    EXPECT_EQ(tela.Focado(), u"btnSelecionarItem"_s);
    EXPECT_FALSE(ctx().cdsTrocas.Active() && !ctx().cdsTrocas.IsEmpty());

    executar(u"UPDATE PARAMTROCAS SET ALTERACREDITOITEM = 0"_s);
    ctx().RelerParamTrocas();
    dialogos.limpar();
    motor->SemOrigem().btnSelecionarItemClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(aviso));
    EXPECT_EQ(liberacao.pedidos, 1);
    ASSERT_EQ(ctx().cdsTrocas.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(campo(0, "Valor").toDouble(), 45);
    EXPECT_DOUBLE_EQ(campo(0, "PrecoUnit").toDouble(), 50);
}

// A promotional price in force with exchanges of such items forbidden.
TEST_F(SemOrigemTrocas, PrecoPromocionalProibido)
{
    executar(u"UPDATE PARAMTROCAS SET TROCAITEMPRECOPROMOCIONAL = 0"_s);
    const QString hoje = QDate::currentDate().toString(u"yyyy-MM-dd"_s);
    executar(u"UPDATE PRODUTO SET PRECOPROMO = 40, DATAINIPROMO = '%1', DATAFIMPROMO = '%1' "
             u"WHERE CODPROD = '000001'"_s.arg(hoje));
    abre();
    digita(u"1"_s);
    dialogos.limpar();
    seleciona(u"1"_s);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Não é permitido fazer trocas de itens que foram vendidos com preço promocional."_s));
    EXPECT_FALSE(ctx().cdsTrocas.Active() && !ctx().cdsTrocas.IsEmpty());
}

// The reason code: written back as a number and shown in the list; an
// unknown code is refused and cleared; choosing in the list copies the id.
TEST_F(SemOrigemTrocas, CodigoDoMotivo)
{
    TSemOrigemTrocas& s = abre();
    ctx().FUltimaTecla = 13;
    tela.DefinirTexto(u"edtCodMotivo"_s, u"002"_s);
    s.edtCodMotivoExit();
    EXPECT_EQ(texto("edtCodMotivo"), u"2"_s);
    EXPECT_EQ(texto("cmbMotivos"), u"TAMANHO"_s);

    tela.DefinirTexto(u"edtCodMotivo"_s, u"9"_s);
    s.edtCodMotivoExit();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Motivo de troca não encontrado."_s));
    EXPECT_EQ(texto("edtCodMotivo"), QString());
    EXPECT_EQ(tela.Focado(), u"edtCodMotivo"_s);

    tela.DefinirTexto(u"cmbMotivos"_s, u"DEFEITO"_s);
    s.cmbMotivosClick();
    EXPECT_EQ(texto("edtCodMotivo"), u"1"_s);
    EXPECT_EQ(TSemOrigemTrocas::FiltraCodigoMotivo(u"1a2,3"_s), u"123"_s);
}

// Line breaks do not count against the 250 characters of the justification.
TEST_F(SemOrigemTrocas, JustificativaSemContarQuebras)
{
    TSemOrigemTrocas& s = abre();
    tela.DefinirTexto(u"edtJustificativaSemOrig"_s, u"ab\r\ncd"_s);
    s.edtJustificativaSemOrigChange();
    EXPECT_EQ(texto("lblContador"), u"Restam 246/250 caracteres."_s);

    const QString longo = QString(200, u'x') + u"\r\n"_s + QString(60, u'y');
    tela.DefinirTexto(u"edtJustificativaSemOrig"_s, longo);
    s.edtJustificativaSemOrigChange();
    EXPECT_EQ(texto("edtJustificativaSemOrig"), QString(200, u'x') + u"\r\n"_s + QString(50, u'y'));
    EXPECT_EQ(texto("lblContador"), u"Restam 0/250 caracteres."_s);
}

}  // namespace teste_sales_exchanges_sem_origem
