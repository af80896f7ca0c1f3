// The rules of the export data of an invoice: checks by export kind, the
// typed keys, repeated origin keys and the save of the order's rows.
#include "invoicing/entrydialogs/invoicedata/info_exportacao_nfe_bo.h"
#include "model/fiscal/notas/info_exportacao_nfe.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_entrydialogs_invoicedata_info_exportacao_nfe_bo_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using TColuna = TInfoExportacaoNFeBO::TColuna;

namespace {

// A key of 44 digits, the length the check demands; SetUp stores it on an incoming invoice so that
// the origin lookup finds it.
const QString kChave = u"35261200000000000000550010000001231000001235"_s;

// An export row of product 000001 (10 on the invoice).
TProdutoExporta lin(const QString& D, const QString& R, double Q, const QString& C)
{
    // The invoice quantity is fixed at 10, so the quantities given for the rows of one case are
    // measured against 10.
    TProdutoExporta p;
    p.CodProd = u"000001"_s;
    p.DescProd = u"PRODUTO"_s;
    p.CFOP = u"7102"_s;
    p.QuantNota = 10;
    p.NrDrawback = D;
    p.NrRegExport = R;
    p.QuantExport = Q;
    p.ChaveNfeOrigem = C;
    return p;
}

// An order of product 000001 (10 units) under an export operation of the
// kind the case sets; an incoming invoice carries kChave.
class InfoExportacaoNFeBO : public TesteComConexao {
protected:
    DialogosRoteirizados dialogos;
    void SetUp() override
    {
        TesteComConexao::SetUp();
        // Without this invoice every case that uses kChave would be refused as an unknown origin
        // key.
        banco.executar(u"INSERT INTO NFENTRC (CODEMPRESA, NUMERONF, CHAVENFE) VALUES ('01', '00000001', '%1')"_s.arg(
            kChave));
    }
    // Writes operation 700 with the given export kind, fills info with copies of the rows and
    // returns the rules object already loaded from it. In these tests kind 2 is direct export with
    // drawback and kind 3 is indirect export.
    std::unique_ptr<TInfoExportacaoNFeBO> regras(int Tipo, const QList<TProdutoExporta>& Linhas = {})
    {
        // A test may call regras() more than once, so the operation is updated if it is already
        // there; a plain insert would add a second row or fail.
        banco.executar(u"UPDATE OR INSERT INTO CDOPERC (CODOPER, TPOPERACAO, OPERACAOEXPORTACAO) VALUES ('700', "
                       "'2', '%1') MATCHING (CODOPER)"_s.arg(Tipo));
        info.CodEmpresa = u"01"_s;
        info.TipoPedido = u"51"_s;
        info.CodPedido = u"00000001"_s;
        info.CodCliente = u"00000001"_s;
        // Drops the rows of an earlier call, which would otherwise add to the new ones.
        info.Limpa();
        for (const TProdutoExporta& l : Linhas)
            info.Add(std::make_unique<TProdutoExporta>(l));
        // The rules object receives just the operation code and not its kind, so the row in
        // CDOPERC has to be written before this point.
        auto bo = std::make_unique<TInfoExportacaoNFeBO>(cn.get(), u"700"_s);
        bo->PCarregaDados(info);
        return bo;
    }
    // Source of the rows when loading and target when saving, so a test can look here for the
    // result of FGravaDados.
    TInfoExportacaoNFE info;
};

struct CasoExportacao {
    const char* nome;
    int tipo;
    QList<TProdutoExporta> linhas;
    QString mensagem;  // empty: accepted
};

// GoogleTest finds this by name lookup and prints the case name in a failure instead of the raw
// bytes of the structure.
void PrintTo(const CasoExportacao& c, std::ostream* os) { *os << c.nome; }

class CasosExportacao : public InfoExportacaoNFeBO, public ::testing::WithParamInterface<CasoExportacao> {};

// Acceptance and message are tied together: an accepted case must raise no message at all, and a
// refused one must end with the text expected.
TEST_P(CasosExportacao, ChecagensDoOk)
{
    const CasoExportacao& c = GetParam();
    auto bo = regras(c.tipo, c.linhas);
    EXPECT_EQ(bo->FValidaDados(), c.mensagem.isEmpty());
    EXPECT_EQ(dialogos.textos().isEmpty() ? QString() : dialogos.textos().last(), c.mensagem);
}

// In the first case 4 + 6 gives the 10 of the invoice; in the second 4 + 5 gives 9 and is refused.
// Both repeat kChave on two rows, so repetition is not a matter for FValidaDados. The 43-digit key
// fails on its length, and the key of 44 nines has the right length but is on no invoice. The
// names hold just letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Casos, CasosExportacao,
    ::testing::Values(
        CasoExportacao{"indireta_4_mais_6", 3, {lin({}, {}, 4, kChave), lin({}, u"1"_s, 6, kChave)}, {}},
        CasoExportacao{"indireta_4_mais_5",
                       3,
                       {lin({}, {}, 4, kChave), lin({}, u"1"_s, 5, kChave)},
                       u"A quantidade total inserida para o item 000001, deve ser igual a quantidade informada na "
                       "nota."_s},
        CasoExportacao{"chave_de_43", 1, {lin({}, {}, 10, kChave.left(43))},
                       u"A chave de acesso NF-e de origem deve conter 44 dígitos."_s},
        CasoExportacao{"chave_desconhecida", 1, {lin({}, {}, 10, QString(44, u'9'))},
                       u"A Chave de Acesso referente ao documento fiscal de origem não foi encontrada."_s},
        CasoExportacao{"drawback_sem_numero", 2, {lin({}, {}, 0, {})},
                       u"Para operações de exportação direta com Drawback, o número do ato concessório é "
                       "obrigátorio.\rFavor preencher a coluna Drawback."_s},
        CasoExportacao{"drawback_com_registro", 2, {lin(u"123"_s, u"9"_s, 0, {})},
                       u"Para exportação direta com drawback não é permitido informar Número Registro Exportação "
                       "e/ou Chave Acesso NF-e Origem."_s},
        CasoExportacao{"indireta_sem_chave", 3, {lin({}, {}, 10, {})},
                       u"A chave de acesso da NF-e de origem é obrigatória."_s},
        CasoExportacao{"indireta_com_drawback", 3, {lin(u"1"_s, {}, 10, kChave)},
                       u"Para exportação indireta não é permitido informar Drawback."_s}),
    [](const auto& i) { return std::string(i.param.nome); });

// Removing the last row of a product does not remove the product from the items of the order, so
// the check still asks for its export data.
TEST_F(InfoExportacaoNFeBO, ItemSemLinhaBloqueia)
{
    auto bo = regras(1, {lin({}, {}, 10, {})});
    bo->RemoveLinha(0);
    EXPECT_FALSE(bo->FValidaDados());
    EXPECT_EQ(dialogos.textos().last(), u"É necessário informar os dados de exportação para o produto código: 000001."_s);
}

// Which keys are accepted depends on the column and on the export kind: direct export with
// drawback closes the register column, and indirect export closes the drawback column.
TEST_F(InfoExportacaoNFeBO, TeclasPorTipo)
{
    auto direta = regras(2);
    EXPECT_FALSE(direta->FTeclaPermitida(TColuna::RegExport, u'1'));
    EXPECT_TRUE(direta->FTeclaPermitida(TColuna::Drawback, u'1'));
    EXPECT_FALSE(direta->FTeclaPermitida(TColuna::Drawback, u'a'));
    // Character 8 is Backspace; it passes even in a column closed to digits.
    EXPECT_TRUE(direta->FTeclaPermitida(TColuna::RegExport, QChar(8)));
    auto indireta = regras(3);
    EXPECT_FALSE(indireta->FTeclaPermitida(TColuna::Drawback, u'1'));
    // The comma is the decimal separator, so it is accepted in the quantity but not in the key,
    // which is made of digits.
    EXPECT_TRUE(indireta->FTeclaPermitida(TColuna::QuantExport, u','));
    EXPECT_FALSE(indireta->FTeclaPermitida(TColuna::ChaveNfeOrigem, u','));
    // Four keys were refused above but two messages are expected, so two of the refusals are
    // silent.
    EXPECT_EQ(dialogos.textos().size(), 2);
}

// The key is typed into row 1 after loading, as a user would do it, and then matches the key of
// row 0.
TEST_F(InfoExportacaoNFeBO, ChaveRepetidaApagaUmaLinha)
{
    auto bo = regras(3, {lin({}, u"1"_s, 4, kChave), lin({}, u"2"_s, 6, {})});
    bo->Linhas()[1].ChaveNfeOrigem = kChave;
    // True means that a repetition was found. Row 1, the one passed in, is removed and row 0 keeps
    // its data, so a caller must not go on using the old index.
    EXPECT_TRUE(bo->FVerificaChaveRepetida(1));
    ASSERT_EQ(bo->Linhas().size(), 1);
    EXPECT_EQ(bo->Linhas()[0].NrRegExport, u"1"_s);
    EXPECT_EQ(dialogos.textos().last(), u"Não é permitido repetir a Chave Acesso NF-e Origem para o mesmo produto."_s);
}

// Saving replaces the export rows of the order in the database and brings info up to date with the
// same rows.
TEST_F(InfoExportacaoNFeBO, GravarReescreveAsLinhasDoPedido)
{
    // A row from an earlier save; it must be gone afterwards, or it would add a third entry to the
    // list read at the end.
    banco.executar(u"INSERT INTO PEDIDOICOMPL (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                   "CHAVENFEORIGEM, NRDRAWBACK) VALUES ('01', '51', '00000001', '00000001', '000001', '0000', '', "
                   "'OLD')"_s);
    auto bo = regras(3, {lin({}, u"1"_s, 4, kChave), lin({}, u"2"_s, 6, {})});
    // The quantity in the rows is text with a decimal comma, which the save turns into 6.5.
    // FGravaDados does not repeat the checks of FValidaDados: 4 + 6,5 is more than the 10 on the
    // invoice and this row has no key, yet it is saved.
    bo->Linhas()[1].QuantExport = u"6,5"_s;
    bo->NovaLinha(bo->Itens()[0]);  // an empty row is dropped before saving
    bo->RemoveLinhasVazias();
    ASSERT_TRUE(bo->FGravaDados(info));
    EXPECT_EQ(info.Count(), 2);
    EXPECT_DOUBLE_EQ(info.Items(1)->QuantExport, 6.5);
    // Quantities are multiplied by ten and read as integers, so the comparison does not depend on
    // how decimals are written: 4 gives 40 and 6.5 gives 65.
    EXPECT_EQ(banco.valor(u"SELECT LIST(L, ',') FROM (SELECT NRREGEXPORT || ':' || CAST(QUANTEXPORT * 10 AS "
                          "INTEGER) AS L FROM PEDIDOICOMPL ORDER BY NRREGEXPORT)"_s)
                  .toString(),
              u"1:40,2:65"_s);
}

}  // namespace

}  // namespace teste_invoicing_entrydialogs_invoicedata_info_exportacao_nfe_bo_test
