#include "sales/dialogs/motor_altera_kit.h"

#include "kit_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_sales_dialogs_altera_kit_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;

namespace {

class AlteraKit : public KitTeste {
protected:
    std::unique_ptr<TMotorAlteraKit> motor;

    void abrir(const QList<TComponenteAlteraKit>& Componentes, bool Editavel = true, int Origem = 0,
               const QString& Kit = u"000010"_s)
    {
        motor = std::make_unique<TMotorAlteraKit>(cn.get(), Origem);
        motor->Carregar(Kit, Componentes, Editavel);
    }
    // Types Codigo into the row's code cell and leaves it with Enter.
    void digitaCodigo(int Linha, const QString& Codigo)
    {
        motor->Posicionar(TMotorAlteraKit::ColCodigo, Linha);
        motor->DefinirCelula(TMotorAlteraKit::ColCodigo, Linha, Codigo);
        motor->Enter();
    }
    QStringList linha(int L) const { return motor->Grade()[L]; }
};

const QList<TComponenteAlteraKit> kPadrao = {{u"000001"_s, 2, 10}, {u"000002"_s, 1, 5}};

// The grid shows each component with its description under the titles;
// OK without changes gives the same list back.
TEST_F(AlteraKit, CarregaEDevolveOsComponentes)
{
    abrir(kPadrao);
    EXPECT_EQ(motor->DescricaoKit(), u"CESTA"_s);
    ASSERT_EQ(motor->Grade().size(), 3);
    EXPECT_EQ(linha(0), (QStringList{u"Código"_s, u"Descrição Produto"_s, u"Quantidade"_s, u"Preço Unit."_s}));
    EXPECT_EQ(linha(1), (QStringList{u"000001"_s, u"CAFÉ"_s, u"2"_s, u"10"_s}));
    EXPECT_EQ(motor->MascQuant(), u"#,##0.000"_s);
    // OK checks every row again: each takes its current kit price (PRECO2).
    EXPECT_TRUE(motor->Confirmar());
    EXPECT_EQ(motor->Componentes(),
              (QList<TComponenteAlteraKit>{{u"000001"_s, 2, 12}, {u"000002"_s, 1, 7}}));

    // A kit without components still has one (empty) data row.
    abrir({});
    EXPECT_EQ(motor->Grade().size(), 2);
    EXPECT_TRUE(motor->Componentes().isEmpty());
}

// A typed code is padded, described and priced by the quotation's kit
// price (PRECO2); Enter walks the row and adds a new one after the last.
TEST_F(AlteraKit, CodigoDigitadoPreencheALinha)
{
    abrir(kPadrao);
    motor->Posicionar(TMotorAlteraKit::ColPreco, 2);
    motor->Enter();
    ASSERT_EQ(motor->Grade().size(), 4);
    EXPECT_EQ(motor->LinhaAtual(), 3);
    EXPECT_EQ(motor->ColunaAtual(), TMotorAlteraKit::ColCodigo);
    digitaCodigo(3, u"13"_s);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u" | "_s).toStdString();
    EXPECT_EQ(linha(3), (QStringList{u"000013"_s, u"PRATO"_s, QString(), u"0"_s}));
    EXPECT_EQ(motor->ColunaAtual(), TMotorAlteraKit::ColDescricao);

    // By reference, the second search key; the counter order's price.
    parametro(u"PARAORC"_s, u"PRECOKIT"_s, u"0"_s);
    abrir({});
    digitaCodigo(1, u"ref-cafe"_s);
    EXPECT_EQ(linha(1), (QStringList{u"000001"_s, u"CAFÉ"_s, QString(), u"10"_s}));
}

// Each reason a product may not be a component: its message, the row
// emptied, the cursor back on the code.
TEST_F(AlteraKit, ProdutosRecusados)
{
    struct Caso {
        QString codigo;
        int origem;
        QString mensagem;
    };
    const QList<Caso> casos = {
        {u"999"_s, 0, u"Produto não encontrado."_s},
        {u"12"_s, 0, u"Produto não encontrado."_s},
        {u"3"_s, 0, u"Produto bloqueado para venda."_s},
        {u"4"_s, 0, u"Este produto controla grade e não poderá fazer parte da composição de um kit."_s},
        {u"5"_s, 0, u"Este produto controla série e não poderá fazer parte da composição de um kit."_s},
        {u"6"_s, 0, u"Este produto controla lote e não poderá fazer parte da composição de um kit."_s},
        {u"7"_s, 0,
         u"O Produto 000007 - CAFÉ 500G não poderá ser utilizado, \rpois o mesmo baixa o produto 000001 - CAFÉ."_s},
        {u"11"_s, 0, u"Este produto é um kit é não poderá fazer parte da composição de um kit."_s},
        {u"8"_s, 0, u"Este produto é somente para uso e consumo não podendo ser comercializado."_s},
        {u"9"_s, 2,
         u"O produto possui fator de conversão zerado ou em branco e possui unidade de entrada\n\rdiferente da "
         "unidade de saída. O produto deve ser desativado e cadastrado novamente."_s},
        {u"10"_s, 0, u"Este produto é um kit é não poderá fazer parte da composição de um kit."_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo.toStdString());
        abrir({{u"000002"_s, 1, 5}}, true, c.origem);
        dialogos.limpar();
        motor->DefinirCelula(TMotorAlteraKit::ColQuantidade, 1, u"3"_s);
        digitaCodigo(1, c.codigo);
        EXPECT_THAT(dialogos.textos(), ElementsAre(c.mensagem));
        EXPECT_EQ(linha(1), QStringList(4));
        EXPECT_EQ(motor->ColunaAtual(), TMotorAlteraKit::ColCodigo);
    }
    // The kit's own code.
    abrir({}, true, 0, u"000002"_s);
    dialogos.limpar();
    digitaCodigo(1, u"2"_s);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Produto não pode ser o mesmo produto do kit."_s));
    EXPECT_EQ(linha(1), QStringList(4));
    // The units only count for the invoice entry form.
    abrir({}, true, 0);
    dialogos.limpar();
    digitaCodigo(1, u"9"_s);
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

// A code already listed is refused, its cell opened again, the other row
// kept; OK is refused while the code stands twice.
TEST_F(AlteraKit, CodigoRepetidoRecusado)
{
    abrir(kPadrao);
    motor->Inserir();
    ASSERT_EQ(motor->Grade().size(), 4);
    digitaCodigo(3, u"1"_s);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Produto já informado para essa listagem."_s));
    EXPECT_TRUE(motor->EdicaoPedida());
    EXPECT_EQ(motor->LinhaAtual(), 3);
    EXPECT_EQ(linha(1)[0], u"000001"_s);
    EXPECT_FALSE(motor->Confirmar());
}

// A quantity of zero is refused and cleared; an empty code row passes.
TEST_F(AlteraKit, QuantidadeZeroRecusada)
{
    abrir(kPadrao);
    motor->DefinirCelula(TMotorAlteraKit::ColQuantidade, 2, u"0"_s);
    motor->Posicionar(TMotorAlteraKit::ColQuantidade, 2);
    motor->Enter();
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Atenção! Valor não permitido.\rA quantidade deve ser maior que zero!"_s));
    EXPECT_EQ(linha(2)[TMotorAlteraKit::ColQuantidade], QString());
    EXPECT_EQ(motor->ColunaAtual(), TMotorAlteraKit::ColQuantidade);
    motor->DefinirCelula(TMotorAlteraKit::ColQuantidade, 2, u"1,5"_s);
    motor->Enter();
    EXPECT_EQ(motor->ColunaAtual(), TMotorAlteraKit::ColPreco);
    EXPECT_TRUE(motor->Confirmar());
    EXPECT_EQ(motor->Componentes()[1], (TComponenteAlteraKit{u"000002"_s, 1.5, 7}));
}

// Deleting a middle row moves the next ones up whole; the only data row is
// emptied instead; No keeps the row.
TEST_F(AlteraKit, ExclusaoDeLinha)
{
    abrir({{u"000001"_s, 2, 10}, {u"000002"_s, 1, 5}, {u"000013"_s, 4, 3}});
    motor->Posicionar(TMotorAlteraKit::ColCodigo, 2);
    dialogos.responder(false).responder(true);
    motor->Excluir(false);
    EXPECT_EQ(motor->Grade().size(), 4);
    motor->Excluir(false);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Confirma exclusão da linha?"_s, u"Confirma exclusão da linha?"_s));
    ASSERT_EQ(motor->Grade().size(), 3);
    EXPECT_EQ(linha(2), (QStringList{u"000013"_s, u"PRATO"_s, u"4"_s, u"3"_s}));

    abrir({{u"000001"_s, 2, 10}});
    dialogos.responder(true);
    motor->Excluir(false);
    EXPECT_EQ(motor->Grade().size(), 2);
    EXPECT_EQ(linha(1), QStringList(4));
}

// Read-only: the components are shown but no cell takes a text, Insert
// and Delete do nothing.
TEST_F(AlteraKit, SomenteLeitura)
{
    abrir(kPadrao, false);
    for (int c = 0; c < 4; ++c)
        EXPECT_FALSE(motor->CelulaEditavel(c));
    motor->DefinirCelula(TMotorAlteraKit::ColQuantidade, 1, u"9"_s);
    motor->Inserir();
    motor->Excluir(false);
    EXPECT_EQ(motor->Grade().size(), 3);
    EXPECT_EQ(motor->Componentes(), kPadrao);
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

}  // namespace

}  // namespace teste_sales_dialogs_altera_kit_test
