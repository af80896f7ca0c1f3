// The invoice label layouts: the print list, the command kept and the codes.
#include "invoicing/entrydialogs/printing/configuracao_etiqueta_nf_bo.h"

#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <gtest/gtest.h>

namespace teste_invoicing_entrydialogs_printing_configuracao_etiqueta_nf_bo_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// Checks how an invoice label layout is built, stored and read back. The chosen fields form an
// ordered list of TABLE.COLUMN names, from which a Select with the joins it needs is made. That
// command is what is kept, and the field list is recovered from it when a layout is loaded. The
// tests compare with the real database catalogue and with the rows of CONFIGETIQUETA, and the
// refusals are read from the scripted dialogs.
class ConfiguracaoEtiquetaTeste : public TesteComConexao {
protected:
    DialogosRoteirizados dialogos;
};

// The coding group of a field's settings is offered for number columns only.
TEST_F(ConfiguracaoEtiquetaTeste, CampoNumericoPeloCatalogo)
{
    TConfiguracaoEtiquetaNFBO bo(cn.get());
    // The answer follows the column's type and not its name: NUMNF is not numeric. An unknown
    // column, a table outside the label's tables and a name without its table all give false.
    const std::pair<const char16_t*, bool> casos[] = {
        {u"NFSAIDC.TOTALNF", true},   {u"FILIAIS.ORDEMLIVROENT", true}, {u"NFSAIDC.NUMNF", false},
        {u"NFSAIDC.DT_EMISSAO", false}, {u"NFSAIDC.NAOEXISTE", false},   {u"PRODUTO.PRECO", false},
        {u"TOTALNF", false},
    };
    for (const auto& [campo, numerico] : casos)
        EXPECT_EQ(bo.CampoNumerico(QString::fromUtf16(campo)), numerico) << QString::fromUtf16(campo).toStdString();
}

TEST_F(ConfiguracaoEtiquetaTeste, ListaDeCamposEComando)
{
    TConfiguracaoEtiquetaNFBO bo(cn.get());
    const QStringList colunas = bo.ColunasDaTabela(u"NFSAIDC"_s);
    // The loop and the refusal below read indexes 0 to 50, so at least 51 columns must exist.
    ASSERT_GT(colunas.size(), 50);
    EXPECT_TRUE(bo.ColunasDaTabela(u"PRODUTO"_s).isEmpty());
    QStringList lista;
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(bo.AdicionaCampo(lista, u"NFSAIDC"_s, colunas[i]));
    EXPECT_FALSE(bo.AdicionaCampo(lista, u"NFSAIDC"_s, colunas[50]));
    EXPECT_EQ(dialogos.textos(), QStringList{u"Não é possível informar mais de 50 campos para a etiqueta!"_s});
    EXPECT_EQ(lista.size(), 50);

    QStringList curta;
    EXPECT_FALSE(bo.AdicionaCampo(curta, u"NFSAIDC"_s, u"NAOEXISTE"_s));
    ASSERT_TRUE(bo.AdicionaCampo(curta, u"NFSAIDC"_s, u"NUMNF"_s));
    ASSERT_TRUE(bo.AdicionaCampo(curta, u"CIDADES"_s, u"CIDADE"_s));
    // The offset -1 moves the second field up to first place. The first field cannot go higher, so
    // the next call returns false.
    ASSERT_TRUE(bo.MoveCampo(curta, 1, -1));
    EXPECT_FALSE(bo.MoveCampo(curta, 0, -1));
    const QString comando = TConfiguracaoEtiquetaNFBO::MontaComando(curta);
    // The fields keep the order of the list. The city is reached through the customer, so the join
    // of CLIENTE must come before that of CIDADES, although no customer field was chosen.
    EXPECT_EQ(comando, u" Select CIDADES.CIDADE,NFSAIDC.NUMNF From NFSAIDC  LEFT JOIN CLIENTE ON (NFSAIDC.CODCLIENTE = "
                       "CLIENTE.CODCLIENTE)  LEFT JOIN CIDADES ON (CIDADES.CODCIDADE  = CLIENTE.CODCIDADE)  "_s);
    EXPECT_EQ(bo.CamposDoComando(comando), curta);
    // Read back, only catalogue columns of the five tables stay.
    EXPECT_EQ(bo.CamposDoComando(u" Select NFSAIDC.NUMNF,PRODUTO.CUSTO,NFSAIDC.X,(SELECT 1) From NFSAIDC"_s),
              QStringList{u"NFSAIDC.NUMNF"_s});
}

TEST_F(ConfiguracaoEtiquetaTeste, CodigosGravacaoEExclusao)
{
    TConfiguracaoEtiquetaNFBO bo(cn.get());
    EXPECT_EQ(bo.ProximoCodigo(), u"001"_s);
    TEtiquetaNF e;
    // PRODUTO is not one of the label's tables, so this second field is dropped on the way and is
    // absent when the layout is loaded.
    e.Campos = {u"NFSAIDC.NUMNF"_s, u"PRODUTO.CUSTO"_s};
    EXPECT_FALSE(bo.Grava(e, true));
    EXPECT_EQ(dialogos.textos().last(), u"Nome da etiqueta não pode ficar em branco!"_s);
    e.Nome = u"caixa"_s;
    // A row with TABELA 'P' takes part in the numbering, so the next code is 007, but it is not an
    // invoice label and loading code 6 fails below.
    banco.executar(u"INSERT INTO CONFIGETIQUETA (CODETIQ, NOME, TABELA) VALUES ('006', 'PRODUTO', 'P')"_s);
    ASSERT_TRUE(bo.Grava(e, true));
    EXPECT_EQ(e.CodEtiq, u"007"_s);
    const auto lida = bo.Carrega(u"7"_s);
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->Nome, u"CAIXA"_s);
    EXPECT_EQ(lida->Campos, QStringList{u"NFSAIDC.NUMNF"_s});
    // The line and the mask were not set on e, so 16 and ###,##0.00 are the defaults.
    EXPECT_EQ(lida->Linha, 16);
    EXPECT_EQ(lida->Mascara, u"###,##0.00"_s);
    EXPECT_EQ(banco.valor(u"SELECT ATENDERDECRETO5903 FROM CONFIGETIQUETA WHERE CODETIQ = '007'"_s).toString(), u"N"_s);
    EXPECT_FALSE(bo.Carrega(u"6"_s));
    // The deletion asks for confirmation, so the answer must be set before the call.
    dialogos.responder(true);
    ASSERT_TRUE(bo.Exclui(u"7"_s));
    EXPECT_FALSE(bo.Carrega(u"007"_s));
}

// A layout whose command does not run (here the carrier's join lost its
// column) is told and not kept.
TEST_F(ConfiguracaoEtiquetaTeste, ComandoQueNaoRodaNaoEGravado)
{
    banco.executar(u"ALTER TABLE NFSAIDC DROP CODTRANSPT"_s);
    TConfiguracaoEtiquetaNFBO bo(cn.get());
    TEtiquetaNF e;
    e.Nome = u"caixa"_s;
    e.Campos = {u"NFSAIDC.NUMNF"_s, u"TRANSPT.CODTRANSPT"_s};
    EXPECT_FALSE(bo.Grava(e, true));
    EXPECT_EQ(dialogos.textos(),
              QStringList{u"Os campos selecionados não geram um comando correto.\rVerifique e tente novamente!"_s});
    // The whole table is counted, so a refused layout may not leave a row behind.
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM CONFIGETIQUETA"_s).toInt(), 0);
}

}  // namespace

}  // namespace teste_invoicing_entrydialogs_printing_configuracao_etiqueta_nf_bo_test
