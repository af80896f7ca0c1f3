#include "itens_fixture.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/tributos/imposto.h"
#include "model/pedidos/itens/item.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/unidades/produnid.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"
#include "params/parametros_bo.h"

#include <gmock/gmock.h>

namespace teste_invoicing_entryform_itementry_itens_produto_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class ItensProduto : public ItensDigEmNfTeste {
protected:
    void SetUp() override
    {
        ItensDigEmNfTeste::SetUp();
        pedido();
    }
    // The clerk starts an item inclusion under an operation of that kind.
    void inclusao(const QString& Tipo = QStringLiteral("2"))
    {
        operacao(Tipo);
        abreItens();
        modo(QStringLiteral("I"));
        visao.focos.clear();
    }
};

// Enter on an empty code opens the product search once; with nothing
// chosen the code stays empty and focused.
TEST_F(ItensProduto, CodigoVazioAbreAPesquisa)
{
    inclusao();
    EXPECT_FALSE(digitaProduto({}));
    EXPECT_EQ(janelas.pesquisas, 1);
    EXPECT_EQ(visao.Focado(), QStringLiteral("CodProd"));
    EXPECT_EQ(motor->Quadro().UltimaTecla(), 0);
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    // A product chosen in the search fills the code and is accepted.
    produto(QStringLiteral("000010"));
    janelas.escolha = QPair<QString, QString>(QStringLiteral("000010"), QStringLiteral("AGUA 000010"));
    EXPECT_TRUE(digitaProduto({}));
    EXPECT_TRUE(motor->Itens().ProdutoPesquisado());
    EXPECT_EQ(visao.Texto(QStringLiteral("CodProd")), QStringLiteral("000010"));
}

// A product accepted on inclusion gets the next item id, its unit, weight,
// the default price and its stock, and the code field is closed.
TEST_F(ItensProduto, ProdutoAceitoNaInclusao)
{
    produto(QStringLiteral("000010"));
    estoque(QStringLiteral("000010"), 8);
    inclusao();
    auto dependencias = itens().Dependencias();
    dependencias.FPrecoPadrao = [](bool Converter, const QString& CodProd, const QString& CodGrade) {
        EXPECT_TRUE(Converter);
        EXPECT_EQ(CodProd, QStringLiteral("000010"));
        EXPECT_EQ(CodGrade, QStringLiteral("0000"));
        return 10.5;
    };
    dependencias.FEstoqueDisponivel = [](bool) { return 8.0; };
    itens().DefinirDependencias(std::move(dependencias));
    visao.textos[QStringLiteral("CFOPCabec")] = QStringLiteral("5102");
    EXPECT_TRUE(digitaProduto(QStringLiteral("10")));
    EXPECT_EQ(visao.Texto(QStringLiteral("CodProd")), QStringLiteral("000010"));
    EXPECT_EQ(visao.Texto(QStringLiteral("MostraProduto")), QStringLiteral("AGUA 000010"));
    EXPECT_EQ(visao.Texto(QStringLiteral("ComboGrade")), QStringLiteral("0000 - GRADE PADRÃO"));
    EXPECT_EQ(visao.Texto(QStringLiteral("Unidade")), QStringLiteral("UN"));
    EXPECT_EQ(visao.Texto(QStringLiteral("edtPesoUnit")), QStringLiteral("0,500"));
    EXPECT_EQ(visao.Texto(QStringLiteral("PrecoNf")), QStringLiteral("10,50"));
    EXPECT_EQ(visao.Texto(QStringLiteral("EstoqueAtual")), QStringLiteral("8,000"));
    EXPECT_EQ(visao.Texto(QStringLiteral("CFOPItens")), QStringLiteral("5102"));
    EXPECT_EQ(visao.Painel(1), QStringLiteral("Inclusão \\ Tecle F11 para informar medidas."));
    EXPECT_EQ(motor->Itens().IdItemAtual(), 1);
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("CodProd")));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// The register's and the operation's refusals, each leaving the code empty
// and focused.
TEST_F(ItensProduto, RecusasDoCadastro)
{
    struct Caso {
        const char* tipoOperacao;
        const char* ajuste;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"2", "", "Código não cadastrado."},
        {"2", "ATIVO = 'N'", "Produto desativado."},
        {"2", "PRODBLOQUEADO = 'S'", "Produto bloqueado para movimentação."},
        {"2", "TIPOPROD = 'S'", "Tipo de operação inválida para um produto de serviço."},
        {"1", "", "Apenas produtos de serviço podem ser informados para este tipo de operação."},
        {"3", "CODTIPOPRODUTO = '07'", "Este produto é somente para uso e consumo não podendo ser comercializado."},
        {"2", "CODCLASFIS = NULL", "Informar classificação fiscal no cadastro de produtos => aba dados tributários."},
        {"2", "CODCLASFIS = '02'", "Informar código NCM no cadastro de classificação fiscal."},
        {"4", "CODPRODBAIXA = '000098'",
         "Este produto baixa em outro que é somente para uso e consumo não podendo ser comercializado."},
        {"2", "GRADE = 0", "Este kit possui itens que são somente para uso e consumo não podendo ser comercializados."},
    };
    banco.executar(QStringLiteral("INSERT INTO CLASFISC (CODCLASFIS) VALUES ('02')"));
    for (const Caso& c : casos) {
        banco.executar(QStringLiteral("DELETE FROM KITPADRAO"));
        if (QString::fromUtf8(c.mensagem).startsWith(QStringLiteral("Este kit")))
            banco.executar(QStringLiteral("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000010', "
                                          "'000098', 1)"));
        SCOPED_TRACE(c.mensagem);
        banco.executar(QStringLiteral("DELETE FROM CDOPERC"));
        banco.executar(QStringLiteral("DELETE FROM PRODUTO"));
        const QString ajuste = QString::fromLatin1(c.ajuste);
        if (!QString::fromUtf8(c.mensagem).startsWith(QStringLiteral("Código não")))
            produto(QStringLiteral("000010"));
        produto(QStringLiteral("000098"), QStringLiteral("CODTIPOPRODUTO"), QStringLiteral("'08'"));
        if (!ajuste.isEmpty())
            banco.executar(QStringLiteral("UPDATE PRODUTO SET ") + ajuste + QStringLiteral(" WHERE CODPROD = '000010'"));
        operacao(QString::fromLatin1(c.tipoOperacao));
        TMotorDigEmNf novo(visao, cn.get());
        novo.Cabecalho().DefinirTpOperacaoAtual(QString::fromLatin1(c.tipoOperacao));
        novo.Quadro().DefinirOpcaoItem(QStringLiteral("I"));
        visao.Habilitar(QStringLiteral("CodProd"), true);
        visao.textos[QStringLiteral("CodProd")] = QStringLiteral("000010");
        novo.Quadro().DefinirUltimaTecla(13);
        dialogos.limpar();
        EXPECT_FALSE(novo.Itens().CodProdExit2(true, false));
        EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem)));
        EXPECT_EQ(visao.Texto(QStringLiteral("CodProd")), QString());
        EXPECT_EQ(visao.Focado(), QStringLiteral("CodProd"));
    }
}

// The same service is refused on a sale and taken on a conjugated note; a
// product for use and consumption passes on an entry.
TEST_F(ItensProduto, ServicoEUsoEConsumoConformeAOperacao)
{
    produto(QStringLiteral("000020"));
    banco.executar(QStringLiteral("UPDATE PRODUTO SET TIPOPROD = 'S' WHERE CODPROD = '000020'"));
    inclusao(QStringLiteral("4"));
    EXPECT_TRUE(digitaProduto(QStringLiteral("000020")));

    produto(QStringLiteral("000030"), QStringLiteral("CODTIPOPRODUTO"), QStringLiteral("'07'"));
    banco.executar(QStringLiteral("UPDATE CDOPERC SET TPOPERACAO = 'A'"));
    TMotorDigEmNf entrada(visao, cn.get());
    entrada.Quadro().DefinirOpcaoItem(QStringLiteral("I"));
    visao.Habilitar(QStringLiteral("CodProd"), true);
    visao.textos[QStringLiteral("CodProd")] = QStringLiteral("000030");
    entrada.Quadro().DefinirUltimaTecla(13);
    EXPECT_TRUE(entrada.Itens().CodProdExit2(true, false));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// Under layout 4.00 a product made without relevant scale needs a maker
// with a CNPJ other than the branch's.
TEST_F(ItensProduto, FabricanteDeProdutoSemEscalaRelevante)
{
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFE (CODEMPRESA, VERSAOLAYOUT) VALUES ('01', '4.00') "
                                  "MATCHING (CODEMPRESA)"));
    produto(QStringLiteral("000010"), QStringLiteral("ESCALARELEVANTE, CODFABRIC"), QStringLiteral("0, '0001'"));
    inclusao();
    EXPECT_FALSE(digitaProduto(QStringLiteral("000010")));
    banco.executar(QStringLiteral("INSERT INTO CADFABR (CODFABRIC, CGCCPF) VALUES ('0001', '11.222.333/0001-81')"));
    visao.Habilitar(QStringLiteral("CodProd"), true);
    EXPECT_FALSE(digitaProduto(QStringLiteral("000010")));
    banco.executar(QStringLiteral("UPDATE CADFABR SET CGCCPF = '99.888.777/0001-66'"));
    EXPECT_TRUE(digitaProduto(QStringLiteral("000010")));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Produto com escala não relevante, deve estar vinculado a um fabricante."),
                            QStringLiteral("O fabricante não pode possuir o mesmo CNPJ da filial.")));
}

// Including a product the document already has asks whether to repeat it;
// No starts a fresh inclusion, Yes goes on with the next item id.
TEST_F(ItensProduto, ProdutoRepetidoNaInclusao)
{
    produto(QStringLiteral("000010"));
    item(QStringLiteral("000010"), 4);
    inclusao();
    int inclusoes = 0;
    visao.Cliques[QStringLiteral("BtIncItem")] = [&] {
        ++inclusoes;
        modo(QStringLiteral("I"));
    };
    dialogos.responder(false);
    EXPECT_FALSE(digitaProduto(QStringLiteral("000010")));
    EXPECT_TRUE(motor->Itens().RepeticaoRecusada());
    EXPECT_EQ(inclusoes, 1);
    EXPECT_EQ(visao.Texto(QStringLiteral("CodProd")), QString());

    dialogos.responder(true);
    EXPECT_TRUE(digitaProduto(QStringLiteral("000010")));
    EXPECT_FALSE(motor->Itens().RepeticaoRecusada());
    EXPECT_EQ(motor->Itens().IdItemAtual(), 5);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Item já cadastrado. Deseja repetir o item?"),
                                               QStringLiteral("Item já cadastrado. Deseja repetir o item?")));
}

// Altering by typing the product selects its row; a product the document
// lacks is refused.
TEST_F(ItensProduto, AlteracaoPeloProdutoDigitado)
{
    operacao(QStringLiteral("2"));
    produto(QStringLiteral("000010"));
    produto(QStringLiteral("000011"));
    item(QStringLiteral("000010"), 1, 2);
    item(QStringLiteral("000011"), 2, 7);
    abreItens();
    motor->Quadro().DefinirItemSelecionado(false);
    modo(QStringLiteral("A"));
    EXPECT_FALSE(digitaProduto(QStringLiteral("000012")));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Código não cadastrado.")));

    produto(QStringLiteral("000012"));
    dialogos.limpar();
    visao.Habilitar(QStringLiteral("CodProd"), true);
    EXPECT_FALSE(digitaProduto(QStringLiteral("000012")));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Item não cadastrado.")));

    visao.Habilitar(QStringLiteral("CodProd"), true);
    EXPECT_TRUE(digitaProduto(QStringLiteral("000011")));
    EXPECT_EQ(motor->Itens().IdItemAtual(), 2);
    EXPECT_EQ(visao.Texto(QStringLiteral("Quantidade")), QStringLiteral("7,000"));
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("CodProd")));
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("Quantidade")));
    EXPECT_EQ(visao.Focado(), QStringLiteral("Quantidade"));
}

// A loose code is its letter and five digits.
TEST_F(ItensProduto, CodigoAvulsoNormalizado)
{
    produto(QStringLiteral("S00007"));
    banco.executar(QStringLiteral("UPDATE PRODUTO SET TIPOPROD = 'S'"));
    inclusao(QStringLiteral("1"));
    EXPECT_TRUE(digitaProduto(QStringLiteral("S7")));
    EXPECT_EQ(visao.Texto(QStringLiteral("CodProd")), QStringLiteral("S00007"));
    EXPECT_EQ(visao.Texto(QStringLiteral("ComboGrade")), QStringLiteral("0000 - GRADE PADRÃO"));
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("AliqISS")));
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("AliqIcm")));

    visao.Habilitar(QStringLiteral("CodProd"), true);
    EXPECT_FALSE(digitaProduto(QStringLiteral("S8")));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Código de produto avulso inválido.")));
}

// A header with two operation CFOPs turns on the CFOP per item, which then
// follows the CST the product gives the item.
TEST_F(ItensProduto, DoisCFOPsNoCabecalho)
{
    produto(QStringLiteral("000010"));
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO CST (CODTRIBUT) VALUES ('060')"));
    banco.executar(QStringLiteral("UPDATE PRODUTO SET CODTRIBUT00 = '060' WHERE CODPROD = '000010'"));
    inclusao();
    visao.textos[QStringLiteral("CFOPCabec")] = QStringLiteral("5102/5405");
    auto dependencias = itens().Dependencias();
    dependencias.CST_CFOP = [](const QString& Campo, const QString& CST) {
        EXPECT_EQ(Campo, QString());
        return CST == QLatin1String("060") ? QStringLiteral("5405") : QStringLiteral("5102");
    };
    itens().DefinirDependencias(std::move(dependencias));
    EXPECT_TRUE(digitaProduto(QStringLiteral("000010")));
    EXPECT_TRUE(motor->Cabecalho().VariosCFOP());
    EXPECT_EQ(visao.Texto(QStringLiteral("CFOPItens")), QStringLiteral("5405"));
}

// An included product becomes the item's sale object with its tax data:
// the CST and the rates its state gives reach the item's tax fields. The
// next inclusion is a new sale item; the saved one keeps its product.
TEST_F(ItensProduto, ProdutoIncluidoTrazSuaTributacao)
{
    produto(QStringLiteral("000010"));
    produto(QStringLiteral("000020"));
    banco.executar(
        QStringLiteral("UPDATE PRODUTO SET ALIQICMSREG00 = 18, BASEICMSREG00 = 61.11 WHERE CODPROD = '000010'"));
    inclusao();
    visao.textos[QStringLiteral("CFOPCabec")] = QStringLiteral("5102");
    ASSERT_TRUE(digitaProduto(QStringLiteral("000010")));

    ASSERT_TRUE(motor->VendaNF().VendaAtual());
    ASSERT_TRUE(motor->VendaNF().ItemAtual());
    const std::shared_ptr<TItem> primeiro = motor->VendaNF().ItemAtual();
    ASSERT_TRUE(primeiro->GetProduto());
    EXPECT_EQ(primeiro->GetProduto()->GetCodprod(), QStringLiteral("000010"));
    EXPECT_EQ(primeiro->GetIdItem(), 1);
    EXPECT_EQ(primeiro->GetVenda(), motor->VendaNF().VendaAtual().get());
    EXPECT_EQ(primeiro->GetImpostos()->GetICMS()->GetCST(), QStringLiteral("000"));
    EXPECT_EQ(visao.Texto(QStringLiteral("CT")), QStringLiteral("000"));
    EXPECT_EQ(visao.Texto(QStringLiteral("AliqIcm")), QStringLiteral("18,00"));
    EXPECT_EQ(visao.Texto(QStringLiteral("BaseIcm")), QStringLiteral("61,11"));
    EXPECT_EQ(primeiro->GetImpostos()->GetICMS()->GetAliquota(), 18);
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    // The item saved, the clerk includes the next one.
    motor->VendaNF().VendaAtual()->vItens->Adiciona(primeiro);
    modo(QStringLiteral("I"));
    ASSERT_TRUE(digitaProduto(QStringLiteral("000020")));
    ASSERT_TRUE(motor->VendaNF().ItemAtual());
    EXPECT_NE(motor->VendaNF().ItemAtual(), primeiro);
    EXPECT_EQ(motor->VendaNF().ItemAtual()->GetProduto()->GetCodprod(), QStringLiteral("000020"));
    EXPECT_EQ(primeiro->GetProduto()->GetCodprod(), QStringLiteral("000010"));
    EXPECT_EQ(primeiro->GetImpostos()->GetICMS()->GetAliquota(), 18);
    EXPECT_EQ(visao.Texto(QStringLiteral("AliqIcm")), QStringLiteral("0,00"));
}

}  // namespace

namespace {

class ItensProdutoRepetido : public ItensProduto {
protected:
    void SetUp() override
    {
        ItensProduto::SetUp();
        operacao(QStringLiteral("2"));
        produto(QStringLiteral("000010"));
        item(QStringLiteral("000010"), 1, 2);
        item(QStringLiteral("000010"), 3, 9);
        abreItens();
        motor->Quadro().DefinirItemSelecionado(false);
        modo(QStringLiteral("A"));
    }
};

// Altering by a product the document holds twice lets the clerk choose the
// occurrence; Cancel leaves the code empty.
TEST_F(ItensProdutoRepetido, EscolheAOcorrencia)
{
    janelas.repetido = 3;
    EXPECT_TRUE(digitaProduto(QStringLiteral("000010")));
    EXPECT_EQ(janelas.idsRepetidos, (QList<int>{1, 3}));
    // The window is given each occurrence's own data.
    ASSERT_EQ(janelas.itensRepetidos.size(), 2);
    EXPECT_DOUBLE_EQ(janelas.itensRepetidos[1].Quantidade, 9);
    EXPECT_EQ(janelas.itensRepetidos[1].CodProd, QStringLiteral("000010"));
    EXPECT_EQ(janelas.itensRepetidos[1].Grade, QStringLiteral("GRADE PADRÃO"));
    EXPECT_EQ(motor->Itens().IdItemAtual(), 3);
    EXPECT_EQ(visao.Texto(QStringLiteral("Quantidade")), QStringLiteral("9,000"));
}

TEST_F(ItensProdutoRepetido, CancelarDeixaOCodigoVazio)
{
    EXPECT_FALSE(digitaProduto(QStringLiteral("000010")));
    EXPECT_EQ(visao.Texto(QStringLiteral("CodProd")), QString());
    EXPECT_EQ(visao.Texto(QStringLiteral("ComboGrade")), QString());
    EXPECT_EQ(visao.Focado(), QStringLiteral("CodProd"));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// On a conjugated note, goods with a service activity join the ISSQN base
// when the clerk says so: their ICMS and IPI are zeroed and closed.
TEST_F(ItensProduto, ItemNaBaseDoISSQN)
{
    banco.executar(QStringLiteral("UPDATE PARANF SET PERMITEPRODBASEISSQN = 'S'"));
    produto(QStringLiteral("000010"));
    banco.executar(QStringLiteral("INSERT INTO SERVICO_CODATIVIDADE (CODPROD, CODIGOATIVIDADE) VALUES ('000010', "
                                  "'0107')"));
    inclusao(QStringLiteral("4"));
    visao.textos[QStringLiteral("AliqIcm")] = QStringLiteral("18");
    dialogos.responder(true);
    EXPECT_TRUE(digitaProduto(QStringLiteral("000010")));
    EXPECT_TRUE(motor->Itens().ItemNaBaseISSQN());
    EXPECT_EQ(visao.Texto(QStringLiteral("AliqIcm")), QStringLiteral("0,00"));
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("AliqIcm")));
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().first().startsWith(
        QStringLiteral("Para nota conjugada é necessário que ao menos um item seja de serviço.")));
}

// With three descriptions in use the memo gets all three lines and the
// description shows them under the first.
TEST_F(ItensProduto, TresDescricoes)
{
    banco.executar(QStringLiteral("UPDATE PARANF SET PRODUTO3DESCRICOES = 'S'"));
    produto(QStringLiteral("000010"));
    banco.executar(QStringLiteral("UPDATE PRODUTO SET DESCRICAO3 = 'PET 500ML  '"));
    inclusao();
    EXPECT_TRUE(digitaProduto(QStringLiteral("000010")));
    EXPECT_EQ(visao.Texto(QStringLiteral("DescLivre")), QStringLiteral("AGUA 000010\nSEM GAS\nPET 500ML"));
    EXPECT_EQ(visao.Texto(QStringLiteral("MostraProduto")), QStringLiteral("AGUA 000010\rSEM GAS\rPET 500ML  "));
}

}  // namespace

namespace {

// Goods of the technology incentive law carry PIS and COFINS "09" at 0.
TEST_F(ItensProduto, LeiDoBemZeraPisCofins)
{
    produto(QStringLiteral("000010"));
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO PRODUTODETALHE (CODPROD, INCIDEMPDOBEM) VALUES ('000010', 1) "
                                  "MATCHING (CODPROD)"));
    inclusao();
    EXPECT_TRUE(digitaProduto(QStringLiteral("000010")));
    EXPECT_EQ(visao.Texto(QStringLiteral("CSTPis")), QStringLiteral("09"));
    EXPECT_EQ(visao.Texto(QStringLiteral("CSTCofins")), QStringLiteral("09"));
    EXPECT_EQ(visao.Texto(QStringLiteral("AliqPis")), QStringLiteral("0"));
}

}  // namespace

namespace {

// Deleting by typing the product deletes its row; a deletion that does not
// happen puts the deletion mode back for another code.
TEST_F(ItensProduto, ExclusaoPeloProdutoDigitado)
{
    operacao(QStringLiteral("2"));
    produto(QStringLiteral("000010"));
    item(QStringLiteral("000010"), 1);
    abreItens();
    motor->Quadro().DefinirItemSelecionado(false);
    modo(QStringLiteral("E"));
    int exclusoes = 0;
    bool excluir = false;
    auto dependencias = itens().Dependencias();
    dependencias.FExcluiItem = [&] {
        ++exclusoes;
        return excluir;
    };
    itens().DefinirDependencias(std::move(dependencias));
    EXPECT_FALSE(digitaProduto(QStringLiteral("000010")));
    EXPECT_EQ(exclusoes, 1);
    EXPECT_EQ(visao.Texto(QStringLiteral("CodProd")), QString());
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("CodProd")));
    EXPECT_EQ(visao.Focado(), QStringLiteral("CodProd"));
    EXPECT_EQ(visao.Painel(1), QStringLiteral("Exclusão"));

    excluir = true;
    visao.focos.clear();
    EXPECT_FALSE(digitaProduto(QStringLiteral("000010")));
    EXPECT_EQ(exclusoes, 2);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

}  // namespace

namespace {

// A product found by the barcode of a sale unit takes that unit and its
// price, with the unit list closed; otherwise the clerk may pick a unit.
TEST_F(ItensProduto, CodigoDeBarrasDaUnidade)
{
    produto(QStringLiteral("000010"));
    banco.executar(QStringLiteral("INSERT INTO PRODUNID (CODPROD, UNIDADE, CODBARRA, PRECO, CODEMPRESA) VALUES ('000010', 'CX', "
                                  "'7891234567895', 55, '')"));
    inclusao();
    QString unidade;
    auto dependencias = itens().Dependencias();
    dependencias.FPrecoPadraoPorUnidade = [&](const TProdunid& Produnid) {
        unidade = Produnid.GetUnidade();
        return Produnid.GetPreco();
    };
    int cargas = 0;
    dependencias.PCarregaOutrasUnidades = [&] { ++cargas; };
    itens().DefinirDependencias(std::move(dependencias));
    EXPECT_TRUE(digitaProduto(QStringLiteral("7891234567895")));
    EXPECT_EQ(visao.Texto(QStringLiteral("CodProd")), QStringLiteral("000010"));
    EXPECT_EQ(visao.Texto(QStringLiteral("Unidade")), QStringLiteral("CX"));
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("Unidade")));
    EXPECT_EQ(visao.Texto(QStringLiteral("PrecoNf")), QStringLiteral("55,00"));
    EXPECT_EQ(unidade, QStringLiteral("CX"));
    ASSERT_TRUE(motor->Itens().ProdunidAtual());
    EXPECT_EQ(visao.Focado(), QStringLiteral("PrecoNf"));

    modo(QStringLiteral("I"));
    EXPECT_TRUE(digitaProduto(QStringLiteral("000010")));
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("Unidade")));
    EXPECT_EQ(cargas, 2);
    EXPECT_EQ(visao.Texto(QStringLiteral("Unidade")), QStringLiteral("UN"));
}

}  // namespace

namespace {

// A kit typed in inclusion is replaced by its components and the typed item
// cancelled; operations that cannot take them refuse it.
TEST_F(ItensProduto, KitNaInclusao)
{
    produto(QStringLiteral("000050"));
    produto(QStringLiteral("000051"));
    produto(QStringLiteral("000052"));
    banco.executar(QStringLiteral("UPDATE PRODUTO SET TIPOPROD = 'S' WHERE CODPROD = '000052'"));
    banco.executar(QStringLiteral("INSERT INTO KITCAB (ID_KIT, CODPROD) VALUES (1, '000050')"));
    banco.executar(QStringLiteral("INSERT INTO KITITEM (ID_KIT, CODPROD, CODGRADE, QUANTIDADE) VALUES (1, '000051', "
                                  "'0000', 2)"));
    inclusao(QStringLiteral("4"));
    QStringList kits;
    auto dependencias = itens().Dependencias();
    dependencias.FIncluiItensKit = [&](const QString& Kit) {
        kits << Kit;
        return true;
    };
    itens().DefinirDependencias(std::move(dependencias));
    int cancelamentos = 0;
    visao.Cliques[QStringLiteral("BtCancelItem")] = [&] { ++cancelamentos; };
    EXPECT_FALSE(digitaProduto(QStringLiteral("50")));
    EXPECT_EQ(kits, QStringList{QStringLiteral("000050")});
    EXPECT_EQ(cancelamentos, 1);
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("BtRightItem")));
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    // A service component refuses the kit on a sale of goods.
    banco.executar(QStringLiteral("INSERT INTO KITITEM (ID_KIT, CODPROD, CODGRADE, QUANTIDADE) VALUES (1, '000052', "
                                  "'0000', 1)"));
    banco.executar(QStringLiteral("UPDATE CDOPERC SET TPOPERACAO = '2'"));
    motor = std::make_unique<TMotorDigEmNf>(visao, cn.get());
    motor->Quadro().DefinirOpcaoItem(QStringLiteral("I"));
    visao.Habilitar(QStringLiteral("CodProd"), true);
    EXPECT_FALSE(digitaProduto(QStringLiteral("000050")));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("O produto informado é um kit e nele existe um ou mais itens que são "
                                           "serviços.\rApenas produtos podem ser informados para o tipo de operação "
                                           "informado.")));
    EXPECT_EQ(visao.Texto(QStringLiteral("CodProd")), QString());
    EXPECT_EQ(kits.size(), 1);
}

}  // namespace

namespace {

// A product without its sale unit leaves an audit row and is still taken.
TEST_F(ItensProduto, UnidadeDeSaidaAusenteFicaNoDiario)
{
    produto(QStringLiteral("000010"));
    banco.executar(QStringLiteral("UPDATE PRODUTO SET UNIDADESAIDA = NULL"));
    inclusao();
    EXPECT_TRUE(digitaProduto(QStringLiteral("000010")));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT OBSERVACAO FROM MOVLOG WHERE NOMETAB = 'PRODUTO' AND CHAVE = '01'"))
                  .toString()
                  .trimmed(),
              QStringLiteral("A unidade de saída do produto 000010 não foi carregada."));
}

}  // namespace

namespace {

// With tax profiles mandatory, a product whose profiles do not name the
// header's operation is refused; once one does, it is taken.
TEST_F(ItensProduto, PerfilDeImpostoDaOperacao)
{
    produto(QStringLiteral("000010"));
    banco.executar("INSERT INTO PERFILIMPOSTO_CONFIG (OBRIGAPERFILIMPOSTO) VALUES (1)");
    banco.executar("INSERT INTO PERFILIMPOSTO_ITENS (ID_PERFILIMPOSTO, CODPROD) VALUES (1, '000010')");
    banco.executar("INSERT INTO PERFILIMPOSTO_FILIAL (ID_PERFILIMPOSTO, CODEMPRESA) VALUES (1, '01')");
    banco.executar("INSERT INTO PERFILIMPOSTO_OPERACAO (ID_PERFILIMPOSTO, CODOPER) VALUES (1, '002')");
    TParametrosBO::destruirInstancia();
    inclusao();
    EXPECT_FALSE(digitaProduto(QStringLiteral("10")));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("O Tipo de operação informada no perfil de imposto do "
                                                              "produto está diferente do tipo de operação do pedido.")));
    EXPECT_EQ(visao.Texto(QStringLiteral("CodProd")), QString());
    EXPECT_EQ(visao.Focado(), QStringLiteral("CodProd"));

    banco.executar("INSERT INTO PERFILIMPOSTO_OPERACAO (ID_PERFILIMPOSTO, CODOPER) VALUES (1, '001')");
    dialogos.limpar();
    EXPECT_TRUE(digitaProduto(QStringLiteral("10")));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// Under serial control a product with serials may not join a document
// imported from a pre-sale whose operation took stock out; when the
// pre-sale's operation moves no stock it is taken.
TEST_F(ItensProduto, SerieEmPedidoImportadoDoPdv)
{
    banco.executar("INSERT INTO PARAFAT (CONTROLESERIE) SELECT 'S' FROM RDB$DATABASE "
                   "WHERE NOT EXISTS (SELECT 1 FROM PARAFAT)");
    banco.executar("UPDATE PARAFAT SET CONTROLESERIE = 'S'");
    TParametrosBO::destruirInstancia();
    produto(QStringLiteral("000010"), QStringLiteral("CONTROLESERIE"), QStringLiteral("'S'"));
    banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATUALEST) VALUES ('009', 'PDV', '2', 'S')");
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, ID_DAVPV) "
                   "VALUES ('01', '55', '000777', '000001', '009', ' ')");
    inclusao();
    motor->PedidoC()->SetCodEmpresaImportado(QStringLiteral("01"));
    motor->PedidoC()->SetTipopedidoimportado(QStringLiteral("55"));
    motor->PedidoC()->SetCodpedidoimportado(QStringLiteral("000777"));
    EXPECT_FALSE(digitaProduto(QStringLiteral("000010")));
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens().first().texto,
              QStringLiteral("Não é possivel inserir itens que controlam série em um pedido importado de pdv que "
                             "baixou série."));
    EXPECT_EQ(visao.Texto(QStringLiteral("CodProd")), QString());
    EXPECT_EQ(motor->Quadro().UltimaTecla(), 0);

    banco.executar("UPDATE CDOPERC SET ATUALEST = 'N' WHERE CODOPER = '009'");
    dialogos.limpar();
    EXPECT_TRUE(digitaProduto(QStringLiteral("000010")));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// A reference typed with the reference grid on opens the window of the
// products that share it: the one picked is entered by its code, none
// picked leaves the code empty; a reference no other product shares goes
// straight on.
TEST_F(ItensProduto, ReferenciaRepetidaAbreAJanela)
{
    banco.executar(QStringLiteral("INSERT INTO PARAPESQ (CHAVE1) SELECT 'X' FROM RDB$DATABASE "
                                  "WHERE NOT EXISTS (SELECT 1 FROM PARAPESQ)"));
    banco.executar(QStringLiteral("UPDATE PARAPESQ SET CHAVE1 = 'Referência', GRIDREFREP = 'S'"));
    TParametrosBO::destruirInstancia();
    produto(QStringLiteral("000010"), QStringLiteral("REFERENCIA"), QStringLiteral("'AB-1'"));
    produto(QStringLiteral("000011"), QStringLiteral("REFERENCIA"), QStringLiteral("'AB-1'"));
    inclusao();
    janelas.referencia = QStringLiteral("000011");
    EXPECT_FALSE(digitaProduto(QStringLiteral("AB-1")));
    EXPECT_THAT(janelas.referencias, ElementsAre(QStringLiteral("01/AB-1")));
    EXPECT_EQ(visao.Texto(QStringLiteral("CodProd")), QStringLiteral("000011"));
    EXPECT_EQ(visao.Texto(QStringLiteral("MostraProduto")), QStringLiteral("AGUA 000011"));
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    visao.Habilitar(QStringLiteral("CodProd"), true);
    janelas.referencia = QString();
    EXPECT_FALSE(digitaProduto(QStringLiteral("AB-1")));
    EXPECT_EQ(visao.Texto(QStringLiteral("CodProd")), QString());
    EXPECT_EQ(visao.Focado(), QStringLiteral("CodProd"));

    janelas.referencia.reset();
    EXPECT_TRUE(digitaProduto(QStringLiteral("AB-1")));
    EXPECT_EQ(janelas.referencias.size(), 3);
}

// A purchase return empties the lots chosen before as a new product is
// typed; an alteration keeps them.
TEST_F(ItensProduto, DevolucaoDeCompraEsvaziaOsLotes)
{
    produto(QStringLiteral("000010"));
    operacao(QStringLiteral("2"));
    banco.executar("UPDATE CDOPERC SET DEVCMP = 'S'");
    abreItens();
    modo(QStringLiteral("I"));
    const auto umLote = [&] {
        TClientDataSet& lotes = motor->MvLotesTmp();
        if (!lotes.Active())
            lotes.CreateDataSet();
        lotes.Append();
        lotes.FieldByName(QStringLiteral("CODLOTE")).SetValue(QStringLiteral("L1"));
        lotes.Post();
    };
    umLote();
    digitaProduto(QStringLiteral("000010"));
    EXPECT_EQ(motor->MvLotesTmp().RecordCount(), 0);

    umLote();
    motor->Quadro().DefinirOpcaoItem(QStringLiteral("A"));
    visao.Habilitar(QStringLiteral("CodProd"), true);
    digitaProduto(QStringLiteral("000010"));
    EXPECT_EQ(motor->MvLotesTmp().RecordCount(), 1);
}

}  // namespace

}  // namespace teste_invoicing_entryform_itementry_itens_produto_test
