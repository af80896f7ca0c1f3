// The installments of the detail, as the receivables generator works them
// out in memory from the payment-forms screen's values.
#include "sales/payment_forms/detalhamento_parcelas.h"

#include "access/sessao/sessao.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/sessao/valores_login.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_sales_payment_forms_detalhamento_parcelas_test {

using namespace Qt::Literals::StringLiterals;

namespace {

class DetalhamentoParcelas : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        TParametrosBO::destruirInstancia();
        Registro<TParametrosBO::TFonteConexao>::registrar([this] { return cn.get(); });
        TSessao::getInstancia()->DefineDataMovimento(QDateTime(QDate(2025, 7, 1), QTime(0, 0)));
        ValoresLogin().FilialLogada = u"01"_s;
        ValoresLogin().UsuarioLogado = u"ANA"_s;
        ValoresLogin().CodigoSistema = u"KWF"_s;
        banco.executar(u"INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, CODFORMA, NUMPARCELAS, INTERVALODIASPARCELAS, "
                       "VENCERNODIA, CARENCIA) VALUES ('003', '3X', '05', 3, 30, 0, 0)"_s);
        banco.executar(u"INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, CODFORMA, NUMPARCELAS, INTERVALODIASPARCELAS, "
                       "VENCERNODIA, CARENCIA) VALUES ('002', '2X', '05', 2, 15, 0, 0)"_s);
        banco.executar(u"INSERT INTO CDOPERC (CODOPER, TPOPERACAO, GERAREC) VALUES ('001', '1', 'S')"_s);
    }
    void TearDown() override
    {
        TSessao::destruirInstancia();
        TParametrosBO::destruirInstancia();
        Registro<TParametrosBO::TFonteConexao>::registrar({});
        ValoresLogin() = TValoresLogin();
    }

    // The payment-forms screen's call: its order, client, term and operation,
    // the document total and the value to receive.
    static std::unique_ptr<TCondicaoPagamento> condicao(const QString& Cliente, const QString& Prazo,
                                                        const QString& Oper, double Total)
    {
        return TDetalhamentoParcelas::CriarCondicaoPagamento({}, u"AV"_s, {}, u" 00000042 "_s, u"51"_s, Cliente,
                                                             Prazo, Oper, {}, u"0001"_s, QDate(2025, 7, 1), Total,
                                                             0, 0, Total);
    }

    // Each row as "number due-date value".
    static QStringList linhas(TClientDataSet& Dados)
    {
        QStringList r;
        for (Dados.First(); !Dados.Eof(); Dados.Next())
            r << u"%1 %2 %3"_s.arg(Dados.FieldByName(u"Parcelas"_s).AsInteger())
                     .arg(Dados.FieldByName(u"DataVencimento"_s).DisplayText(),
                          Dados.FieldByName(u"Valor"_s).DisplayText());
        return r;
    }
};

// 100.00 in 3 at 30 days: the last installment takes the rounding; a second
// call rewrites the rows of the first.
TEST_F(DetalhamentoParcelas, ParcelasDoPrazoEmMemoria)
{
    TDetalhamentoParcelas detalhe(cn.get());
    auto c = condicao(u"00000001"_s, u"003"_s, u"001"_s, 100);
    EXPECT_EQ(c->GetCodPedido(), u"00000042"_s);
    EXPECT_EQ(c->GetTipoPedidoParcelas(), u"51"_s);
    EXPECT_EQ(c->GetCodEmpresa(), u"01"_s);
    EXPECT_EQ(c->GetDtMovimento(), QDate(2025, 7, 1));

    ASSERT_TRUE(detalhe.Calcular(*c));
    EXPECT_EQ(linhas(detalhe.cdsParcelas()),
              (QStringList{u"1 31/07/2025 R$ 33,33"_s, u"2 30/08/2025 R$ 33,33"_s, u"3 29/09/2025 R$ 33,34"_s}));
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM DOCUREC"_s).toInt(), 0);

    auto outra = condicao(u"00000001"_s, u"002"_s, u"001"_s, 1000);
    ASSERT_TRUE(detalhe.Calcular(*outra));
    EXPECT_EQ(linhas(detalhe.cdsParcelas()),
              (QStringList{u"1 16/07/2025 R$ 500,00"_s, u"2 31/07/2025 R$ 500,00"_s}));
}

// A blank client, nothing to receive or a failed preparation leaves no row
// and nothing to show, without raising.
TEST_F(DetalhamentoParcelas, SemParcelasNaoHaoQueMostrar)
{
    const struct {
        const char* nome;
        QString cliente, prazo, oper;
        double total;
    } casos[] = {
        {"cliente em branco", u"  "_s, u"003"_s, u"001"_s, 100},
        {"nada a receber", u"00000001"_s, u"003"_s, u"001"_s, 0},
        {"prazo inexistente", u"00000001"_s, u"999"_s, u"001"_s, 100},
    };
    TDetalhamentoParcelas detalhe(cn.get());
    auto c = condicao(u"00000001"_s, u"003"_s, u"001"_s, 100);
    ASSERT_TRUE(detalhe.Calcular(*c));
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        auto sem = condicao(caso.cliente, caso.prazo, caso.oper, caso.total);
        EXPECT_FALSE(detalhe.Calcular(*sem));
        EXPECT_TRUE(detalhe.cdsParcelas().IsEmpty());
    }
    // A generation the generator raises on (financing) is swallowed too.
    auto financiada = condicao(u"00000001"_s, u"003"_s, u"001"_s, 100);
    financiada->SetTipoGeracao(2);
    ASSERT_TRUE(detalhe.Calcular(*c));
    EXPECT_FALSE(detalhe.Calcular(*financiada));
    EXPECT_TRUE(detalhe.cdsParcelas().IsEmpty());
}

}  // namespace

}  // namespace teste_sales_payment_forms_detalhamento_parcelas_test
