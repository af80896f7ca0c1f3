// The entry invoices of an ICMS-ST refund over a real database: including an
// invoice, the items refunded before, the marking, the SPED checks and the
// refund handed back and shown again.
#include "invoicing/entrydialogs/selection/solicita_nf_entrada_bo.h"

#include "core/conexao/conexao.h"
#include "notas_entrada_st_teste.h"
#include "model/fiscal/notas/entrada/nfentrc.h"
#include "model/impostos/ressarcimento/nfsaidcressarcimentost.h"
#include "model/impostos/ressarcimento/nfsaidiressarcimentost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_entrydialogs_selection_solicita_nf_entrada_bo_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;

namespace {

using BO = TSolicitaNfEntradaBO;

// Branch 01. Invoice 000123/1 came from supplier 0001 with ST on its items
// 1 (000001, ICMS at 18%) and 2 (000002, no ICMS rate) and from supplier
// 0002 without ST. Item 1 of 0001's invoice was refunded by the refund
// invoice 000050/1 of 10/12/2026.
class SolicitaNfEntrada : public BancoNotasEntradaST {
protected:
    void SetUp() override
    {
        BancoNotasEntradaST::SetUp();
        banco.executar("INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('0002', 'ATACADO')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000002', 'ACUCAR', 0)");
        nota("0001", 5, "2026-12-01");
        nota("0002", 0, "2026-12-02");
        item("0001", "000001", 1, 3, 18);
        item("0001", "000002", 2, 2, 0);
        item("0002", "000001", 1, 0, 18);
        banco.executar("INSERT INTO NFSAIDCRESSARCIMENTOST (CODEMPRESA, NUMNF, SERIE, DT_EMISSAO) VALUES ('01', "
                       "'000050', '1', '2026-12-10')");
        banco.executar("INSERT INTO NFSAIDIRESSARCIMENTOST (ID, CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, "
                       "VALORICMSST, CODITEM, NUMNFENTRADA, SERIENFENTRADA, CODFORNECE) VALUES (1, '01', '000050', "
                       "'1', '000001', '0000', 3, 1, '000123', '1', '0001')");
    }
    BO bo{TConexao::get()->GetConexao(), false};
    static BO::TConfirma responde(bool Sim, QStringList* Perguntas = nullptr)
    {
        return [=](const QString& P) {
            if (Perguntas)
                *Perguntas << P;
            return Sim;
        };
    }
};

// The number exists for two suppliers, only one with ST: the other is left
// out with the warning, the one with ST listed with its ST items, its item
// refunded before marked so. The same number and series again is refused.
TEST_F(SolicitaNfEntrada, IncluiNotaDeDoisFornecedores)
{
    const BO::TInclusao r = bo.IncluiNota(u"000123"_s, QString(), u"1"_s);
    EXPECT_TRUE(r.Incluiu);
    EXPECT_EQ(r.Aviso, u"Notas que não possuem valor de ICMS ST não serão listadas."_s);
    ASSERT_EQ(bo.Notas().size(), 1);
    const BO::TNota& n = bo.Notas().at(0);
    EXPECT_EQ(n.Fornecedor, u"0001-DISTRIBUIDORA"_s);
    EXPECT_EQ(n.IdNota, u"010001230001"_s);
    EXPECT_TRUE(n.TemItemRessarcido);
    ASSERT_EQ(bo.Itens().size(), 2);
    EXPECT_TRUE(bo.Itens().at(0).Ressarcido);
    EXPECT_FALSE(bo.Itens().at(1).Ressarcido);
    EXPECT_TRUE(bo.Itens().at(1).Icmszerado);
    EXPECT_EQ(bo.Itens().at(1).Chaveacesso, u"CHAVE0001"_s);

    const BO::TInclusao de_novo = bo.IncluiNota(u"000123"_s, QString(), u"1"_s);
    EXPECT_FALSE(de_novo.Incluiu);
    EXPECT_EQ(de_novo.Aviso, u"Nota já incluída na grid."_s);
    EXPECT_TRUE(de_novo.LimpaEdits);
}

TEST_F(SolicitaNfEntrada, NotaInexistenteOuSemST)
{
    const auto inexistente = bo.IncluiNota(u"999"_s, QString(), u"1"_s);
    EXPECT_EQ(inexistente.Aviso, u"A nota fiscal indicada não foi encontrada na base de dados."_s);
    EXPECT_FALSE(inexistente.LimpaEdits);
    const auto semST = bo.IncluiNota(u"000123"_s, u"0002"_s, u"1"_s);
    EXPECT_EQ(semST.Aviso, u"A nota fiscal indicada não possui valor de ICMS ST."_s);
    EXPECT_TRUE(semST.LimpaEdits);
    EXPECT_TRUE(bo.Notas().isEmpty());
}

// A refunded item does not change and names the refund invoice with its own
// date; an item without ICMS asks first, and No leaves it and the total as
// they were; Yes marks it and its invoice.
TEST_F(SolicitaNfEntrada, MarcacaoDeItens)
{
    bo.IncluiNota(u"000123"_s, QString(), u"1"_s);
    EXPECT_EQ(bo.AlternaItem(0, responde(true)),
              u"Item ressarcido na nota fiscal \"000050/1\" emitida em: 10/12/2026."_s);
    EXPECT_EQ(bo.Itens().at(0).Marcador, u"N"_s);
    QStringList perguntas;
    bo.AlternaItem(1, responde(false, &perguntas));
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_TRUE(perguntas.at(0).startsWith(u"Atenção.\rO item selecionado não possui informação de alíquota"_s));
    EXPECT_EQ(bo.Itens().at(1).Marcador, u"N"_s);
    EXPECT_DOUBLE_EQ(bo.TotalIcmsST(), 0);
    bo.AlternaItem(1, responde(true));
    EXPECT_EQ(bo.Itens().at(1).Marcador, u"S"_s);
    EXPECT_EQ(bo.Notas().at(0).Marcador, u"S"_s);
    EXPECT_DOUBLE_EQ(bo.TotalIcmsST(), 2);
    bo.AlternaItem(1, responde(true));
    EXPECT_EQ(bo.Notas().at(0).Marcador, u"N"_s);
    EXPECT_DOUBLE_EQ(bo.TotalIcmsST(), 0);

    // Marking all asks once for the codes without ICMS, leaves the refunded.
    perguntas.clear();
    bo.MarcaItens(bo.Notas().at(0).IdNota, true, responde(true, &perguntas));
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_TRUE(perguntas.at(0).startsWith(u"Os itens selecionados (cód. 000002) não possuem"_s));
    EXPECT_EQ(bo.Itens().at(0).Marcador, u"N"_s);
    EXPECT_DOUBLE_EQ(bo.TotalIcmsST(), 2);
}

// The SPED checks in their order.
TEST_F(SolicitaNfEntrada, InformacoesDoSped)
{
    const QString outros = u"9 - Outros"_s, proprio = u"3 - Próprio declarante"_s,
                  remetente = u"1 - Remetente Direto"_s, estadual = u"0 - Documento estadual de arrecadação"_s,
                  gnre = u"1 - GNRE"_s;
    struct Caso {
        QString motivo, responsavel;
        std::optional<QString> modelo;
        QString documento, controle;
    };
    const QList<Caso> casos{
        {outros, proprio, estadual, u"123"_s, QString()},
        {outros, remetente, gnre, QString(), u"cmbModelo"_s},
        {outros, remetente, QString(), QString(), QString()},
        {QString(), proprio, estadual, QString(), u"cmbMotivo"_s},
        {outros, QString(), estadual, QString(), u"cmbResponsavel"_s},
        {outros, proprio, std::nullopt, QString(), u"cmbModelo"_s},
        {outros, proprio, gnre, u"123"_s, u"edtDocumento"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE((c.motivo + u"|"_s + c.responsavel + u"|"_s + c.modelo.value_or(u"-"_s)).toStdString());
        const auto r = bo.ValidaInformacoesSped(c.motivo, c.responsavel, c.modelo, c.documento);
        EXPECT_EQ(r ? r->Controle : QString(), c.controle);
    }
}

// The refund of the marked item, and shown again: its invoice and item
// marked, reason "9" and the blank model kept.
TEST_F(SolicitaNfEntrada, RessarcimentoDevolvidoEReaberto)
{
    bo.IncluiNota(u"000123"_s, QString(), u"1"_s);
    bo.AlternaItem(1, responde(true));
    const auto r = bo.GeraRessarcimento(u"9 - Outros"_s, u"1 - Remetente Direto"_s, QString(), u" 77 "_s);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->GetMotivo(), u"9"_s);
    EXPECT_EQ(r->GetResponsavel(), u"1"_s);
    EXPECT_EQ(r->GetModelo(), QString());
    EXPECT_EQ(r->GetNumdoctoarrecadacao(), u"77"_s);
    EXPECT_DOUBLE_EQ(r->GetValoricmsst(), 2);
    EXPECT_EQ(r->GetNumnfentrada(), u"000123"_s);
    ASSERT_EQ(r->GetItens()->Count(), 1);
    const TNfsaidiressarcimentost* i = r->GetItens()->GetItem(0);
    EXPECT_EQ(i->GetCodprod(), u"000002"_s);
    EXPECT_EQ(i->GetCoditem(), 2);
    EXPECT_EQ(i->GetCodfornece(), u"0001"_s);
    EXPECT_EQ(i->GetChaveacessonfent(), u"CHAVE0001"_s);
    EXPECT_EQ(i->GetDtEmissaoNfent().date(), QDate(2026, 12, 1));

    BO reaberto(TConexao::get()->GetConexao(), false);
    reaberto.CarregaRessarcimento(*r);
    ASSERT_EQ(reaberto.Notas().size(), 1);
    EXPECT_EQ(reaberto.Notas().at(0).Marcador, u"S"_s);
    ASSERT_EQ(reaberto.Itens().size(), 2);
    EXPECT_EQ(reaberto.Itens().at(0).Marcador, u"N"_s);
    EXPECT_EQ(reaberto.Itens().at(1).Marcador, u"S"_s);
    EXPECT_DOUBLE_EQ(reaberto.TotalIcmsST(), 2);
}

// The period listing reads the branch's headers with ST only.
TEST_F(SolicitaNfEntrada, NotasDoPeriodo)
{
    const auto notas = bo.NotasPeriodo(QDate(2026, 12, 1), QDate(2026, 12, 31));
    ASSERT_TRUE(notas);
    ASSERT_EQ(notas->Count(), 1);
    bo.CarregaItensRessarcidosPeriodo(QDate(2026, 12, 1), QDate(2026, 12, 31));
    EXPECT_EQ(bo.Ressarcidos().size(), 1);
    bo.AdicionaNotaPeriodo(*notas->GetItem(0));
    EXPECT_TRUE(bo.NotaListada(*notas->GetItem(0)));
    EXPECT_TRUE(bo.Itens().at(0).Ressarcido);
    EXPECT_FALSE(bo.NotasPeriodo(QDate(2026, 11, 1), QDate(2026, 11, 30)));
}

}  // namespace

}  // namespace teste_invoicing_entrydialogs_selection_solicita_nf_entrada_bo_test
