// The grades an item offers: plain grades described by GRADE, subdivided
// ones by their two halves, in code or description order.
#include "invoicing/entryform/items/regras_item_teste.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"

#include <gmock/gmock.h>

namespace teste_invoicing_entryform_items_grades_item_test {

using ::testing::ElementsAre;

namespace {

class GradesItem : public TesteRegrasItem {
protected:
    void SetUp() override
    {
        TesteRegrasItem::SetUp();
        banco.executar("INSERT INTO PARAFAT (ORDEMEXIBICAOGRADE) SELECT 0 FROM RDB$DATABASE "
                       "WHERE NOT EXISTS (SELECT 1 FROM PARAFAT)");
        for (const char* g : {"0102", "0201", "0103"})
            banco.executar(QStringLiteral("INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA) VALUES ('000040', '%1', "
                                          "'S')")
                               .arg(QString::fromLatin1(g)));
        banco.executar("INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA) VALUES ('000040', '0909', 'N')");
        banco.executar("INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0102', 'VERDE')");
        banco.executar("INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0201', 'AZUL')");
        banco.executar("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('01', 'P', 1)");
        banco.executar("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('02', 'M', 1)");
        banco.executar("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('02', 'BRANCO', 2)");
        banco.executar("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('01', 'PRETO', 2)");
        motor->Quadro().DefinirOpcaoItem(QStringLiteral("I"));
    }
    QStringList combo() const
    {
        QStringList r;
        for (const auto& [codigo, descricao] : visao.listas.value(QStringLiteral("ComboGrade")))
            r << codigo + QLatin1Char('|') + descricao;
        return r;
    }
};

// Active grades only; a grade without a GRADE row has an empty description;
// the description order follows the billing parameter.
TEST_F(GradesItem, GradesSimplesPorCodigoOuDescricao)
{
    regras().Grades().PMontaGrade(QStringLiteral("000040"), 1);
    EXPECT_THAT(combo(), ElementsAre(QStringLiteral("0102|0102 - VERDE"), QStringLiteral("0103|0103 - "),
                                     QStringLiteral("0201|0201 - AZUL")));
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("ComboGrade")));
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("btGradeSub")));
    banco.executar("UPDATE PARAFAT SET ORDEMEXIBICAOGRADE = 1");
    TParametrosBO::destruirInstancia();
    motor->Quadro().DefinirOpcaoItem(QStringLiteral("C"));
    regras().Grades().PMontaGrade(QStringLiteral("000040"), 2);
    EXPECT_THAT(combo(), ElementsAre(QStringLiteral("0103|0103 - "), QStringLiteral("0201|0201 - AZUL"),
                                     QStringLiteral("0102|0102 - VERDE")));
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("ComboGrade")));
}

// The grade check: a product without grades passes; a blank or unknown
// grade is refused; a grade already in the document asks whether to repeat
// it; a consignment with nothing left of the product refuses it.
TEST_F(GradesItem, VerificacaoDaGradeDoItem)
{
    produto(QStringLiteral("000040"), 10);
    visao.textos[QStringLiteral("CodPedido")] = QStringLiteral("00000010");
    visao.textos[QStringLiteral("CodCliente")] = QStringLiteral("00000001");
    visao.textos[QStringLiteral("CodProd")] = QStringLiteral("000040");
    TGradesItemDigEmNf& grades = regras().Grades();
    EXPECT_TRUE(grades.FGradeExit2());
    banco.executar("UPDATE PRODUTO SET GRADE = 1 WHERE CODPROD = '000040'");
    motor->Itens().DefinirProduto({});
    struct Caso {
        const char* combo;
        bool aceita;
        const char* mensagem;
    };
    for (const Caso& c : {Caso{"", false, "Grade não pode ficar em branco."},
                          Caso{"0909 - INATIVA", false, "Esta composição de grade não existe."},
                          Caso{"0102 - VERDE", true, nullptr}}) {
        SCOPED_TRACE(c.combo);
        mensagens.limpar();
        visao.textos[QStringLiteral("ComboGrade")] = QString::fromUtf8(c.combo);
        EXPECT_EQ(grades.FGradeExit2(), c.aceita);
        if (c.mensagem)
            EXPECT_THAT(mensagens.textos(), ElementsAre(QString::fromUtf8(c.mensagem)));
        else
            EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(QStringLiteral(" | ")).toStdString();
    }
    EXPECT_EQ(motor->Itens().GradeAtual(), QStringLiteral("0102"));

    // The grade is already an item: not repeated, the entry stops.
    banco.executar("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, ID_ITEM, "
                   "QUANTIDADE, PRECOUNIT, CANCELADO) VALUES ('01', '51', '00000010', '00000001', '000040', '0102', 1, "
                   "1, 10, 'N')");
    mensagens.limpar();
    mensagens.responder(false);
    EXPECT_FALSE(grades.FGradeExit2());
    EXPECT_THAT(mensagens.textos(), ElementsAre(QStringLiteral("Item já cadastrado. Deseja repetir o item?")));
    EXPECT_TRUE(motor->Itens().RepeticaoRecusada());

    // Billing consigned goods with nothing consigned of the product.
    banco.executar("DELETE FROM PEDIDOI");
    banco.executar("UPDATE CDOPERC SET FATURAMENTOCONSIGNACAO = 'S'");
    operacao(QStringLiteral("001"));
    visao.textos[QStringLiteral("CodProd")] = QStringLiteral("000040");
    mensagens.limpar();
    EXPECT_FALSE(grades.FGradeExit2());
    EXPECT_THAT(mensagens.textos(), ElementsAre(QStringLiteral("Este produto não possui nenhuma quantidade disponível "
                                                               "em consignação com esse cliente.")));
    EXPECT_TRUE(visao.textos.value(QStringLiteral("CodProd")).isEmpty());
}

// Altering the document's item of a grade opens the item's values but keeps
// the product, the grade and the loose description closed; the serial
// reservation and the lot follow their rules.
TEST_F(GradesItem, AlteracaoDoItemDaGradeAbreSoOsValoresDoItem)
{
    produto(QStringLiteral("000040"), 10);
    banco.executar("UPDATE PRODUTO SET GRADE = 1, CONTROLESERIE = 'S', CONTROLELOTE = 'S' WHERE CODPROD = '000040'");
    banco.executar("UPDATE PARAFAT SET CONTROLESERIE = 'S', CONTROLELOTE = 'S', BAIXARLOTENAVENDA = 'S'");
    TParametrosBO::destruirInstancia();
    banco.executar("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, ID_ITEM, "
                   "QUANTIDADE, PRECOUNIT, CANCELADO) VALUES ('01', '51', '00000010', '00000001', '000040', '0102', 1, "
                   "1, 10, 'N')");
    visao.textos[QStringLiteral("CodProd")] = QStringLiteral("000040");
    visao.textos[QStringLiteral("ComboGrade")] = QStringLiteral("0102 - VERDE");
    for (const char* c : {"BtReservaSerie", "btLote", "BtOkItem"})
        visao.Habilitar(QLatin1String(c), false);
    motor->Quadro().DefinirOpcaoItem(QStringLiteral("A"));

    EXPECT_TRUE(regras().Grades().FGradeExit2());
    for (const char* c : {"CodProd", "MostraProduto", "CodProdAgrup", "MostraProdAgrup", "btGradeSub", "lbGrade",
                          "ComboGrade", "BtIncluirProduto", "btDescAvulsa"})
        EXPECT_FALSE(visao.Habilitado(QLatin1String(c))) << c;
    for (const char* c : {"Quantidade", "PrecoNf", "BtReservaSerie", "btLote", "BtOkItem"})
        EXPECT_TRUE(visao.Habilitado(QLatin1String(c))) << c;
    EXPECT_EQ(visao.Focado(), QStringLiteral("Quantidade"));

    // An operation that moves no stock reserves no serial and takes no lot.
    banco.executar("UPDATE CDOPERC SET ATUALEST = 'N'");
    operacao(QStringLiteral("001"));
    EXPECT_TRUE(regras().Grades().FGradeExit2());
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("BtReservaSerie")));
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("btLote")));
}

// A subdivided grade reads its two halves; the halves' lists hold only the
// halves the product uses.
TEST_F(GradesItem, GradeSubdividida)
{
    regras().Grades().PMontaGrade(QStringLiteral("000040"), 3);
    EXPECT_THAT(combo(), ElementsAre(QStringLiteral("0102|0102 - P BRANCO"), QStringLiteral("0103|0103 - P"),
                                     QStringLiteral("0201|0201 - M PRETO")));
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("btGradeSub")));
    regras().Grades().PMontaSub(QStringLiteral("000040"));
    EXPECT_THAT(regras().Grades().Lista1(), ElementsAre(QStringLiteral("M - 02"), QStringLiteral("P - 01")));
    EXPECT_THAT(regras().Grades().Lista2(), ElementsAre(QStringLiteral("BRANCO - 02"), QStringLiteral("PRETO - 01")));
}

// The subdivided-grade box: each list's half goes into the composed grade
// (nothing chosen keeps the focus on the list); Cancel puts the grade
// shown before back; OK refuses a pair that is no active grade and takes
// one that is, on to the quantity.
TEST_F(GradesItem, CaixaDaGradeSubdividida)
{
    produto(QStringLiteral("000040"), 10);
    banco.executar("UPDATE PRODUTO SET GRADE = 3 WHERE CODPROD = '000040'");
    visao.textos[QStringLiteral("CodProd")] = QStringLiteral("000040");
    visao.textos[QStringLiteral("ComboGrade")] = QStringLiteral("0103 - P");
    TGradesItemDigEmNf& grades = regras().Grades();
    const auto abre = [&] {
        grades.btGradeSubClick();
        EXPECT_FALSE(visao.Habilitado(QStringLiteral("GBItems")));
        EXPECT_TRUE(visao.Visivel(QStringLiteral("gbGrade")));
        EXPECT_EQ(visao.foco, QStringLiteral("Lista1"));
    };
    const auto escolhe = [&](const char* Metade1, const char* Metade2) {
        visao.textos[QStringLiteral("Lista1")] = QString::fromUtf8(Metade1);
        grades.ListaEscolhida(QStringLiteral("Lista1"));
        visao.textos[QStringLiteral("Lista2")] = QString::fromUtf8(Metade2);
        grades.ListaEscolhida(QStringLiteral("Lista2"));
    };
    abre();
    EXPECT_THAT(visao.itens.value(QStringLiteral("Lista1")), ElementsAre(QStringLiteral("M - 02"), QStringLiteral("P - 01")));
    EXPECT_THAT(visao.itens.value(QStringLiteral("Lista2")),
                ElementsAre(QStringLiteral("BRANCO - 02"), QStringLiteral("PRETO - 01")));
    visao.foco.clear();
    grades.ListaEscolhida(QStringLiteral("Lista2"));
    EXPECT_EQ(visao.foco, QStringLiteral("Lista2"));
    EXPECT_EQ(visao.textos.value(QStringLiteral("ComboGrade")), QStringLiteral("0103 - P"));
    escolhe("P - 01", "BRANCO - 02");
    EXPECT_EQ(visao.textos.value(QStringLiteral("ComboGrade")), QStringLiteral("0102 - P BRANCO"));
    grades.btCancelSubClick(false);
    EXPECT_EQ(visao.textos.value(QStringLiteral("ComboGrade")), QStringLiteral("0103 - P"));
    EXPECT_EQ(visao.foco, QStringLiteral("ComboGrade"));
    EXPECT_FALSE(visao.Visivel(QStringLiteral("gbGrade")));
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("GBItems")));

    abre();
    escolhe("M - 02", "BRANCO - 02");
    visao.focos.clear();
    grades.btCancelSubClick(true);
    EXPECT_THAT(mensagens.textos(), ElementsAre(QStringLiteral("Esta composição de grade não existe.")));
    EXPECT_THAT(visao.focos, ElementsAre(QStringLiteral("Lista1")));
    EXPECT_FALSE(visao.Visivel(QStringLiteral("gbGrade")));

    mensagens.limpar();
    abre();
    escolhe("P - 01", "BRANCO - 02");
    grades.btCancelSubClick(true);
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(visao.foco, QStringLiteral("Quantidade"));
    EXPECT_EQ(motor->Itens().GradeAtual(), QStringLiteral("0102"));
}

// The grade combo's exit checks only when left with Enter; a blank grade
// is refused with the first grade chosen in its place.
TEST_F(GradesItem, SaidaDaGradeComEnter)
{
    produto(QStringLiteral("000040"), 10);
    banco.executar("UPDATE PRODUTO SET GRADE = 1 WHERE CODPROD = '000040'");
    visao.textos[QStringLiteral("CodProd")] = QStringLiteral("000040");
    TGradesItemDigEmNf& grades = regras().Grades();
    grades.PMontaGrade(QStringLiteral("000040"), 1);
    visao.textos[QStringLiteral("ComboGrade")].clear();
    motor->Quadro().DefinirUltimaTecla(9);
    grades.ComboGradeExit();
    EXPECT_TRUE(mensagens.textos().isEmpty());
    motor->Quadro().DefinirUltimaTecla(13);
    grades.ComboGradeExit();
    EXPECT_THAT(mensagens.textos(), ElementsAre(QStringLiteral("Grade não pode ficar em branco.")));
    EXPECT_EQ(visao.textos.value(QStringLiteral("ComboGrade")), QStringLiteral("0102 - VERDE"));
    EXPECT_EQ(visao.foco, QStringLiteral("ComboGrade"));
}

}  // namespace

}  // namespace teste_invoicing_entryform_items_grades_item_test
