// Paying with the customer's credits: what each marked credit takes of the
// open value, and what the confirmation hands to the credits.
#include "sales/payment_forms/pagamento_credito.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "model/pagamentos/titulos/creditos.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_sales_payment_forms_pagamento_credito_test {

using namespace Qt::Literals::StringLiterals;

namespace {

class PagamentoCredito : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        TParametrosBO::destruirInstancia();
        Registro<TParametrosBO::TFonteConexao>::registrar([this] { return cn.get(); });
        banco.executar(u"UPDATE FILIAIS SET NOMEEMPRESA = 'MATRIZ' WHERE CODEMPRESA = '01'"_s);
        banco.executar(u"INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('02', 'LOJA CENTRO')"_s);
    }
    void TearDown() override
    {
        TParametrosBO::destruirInstancia();
        Registro<TParametrosBO::TFonteConexao>::registrar({});
        TConexao::destruirInstancia();
    }

    // An open credit of customer 00000007.
    void credito(const char* Filial, const char* Documento, double Valor, double Usado = 0)
    {
        banco.executar(u"INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, TIPOREGISTRO, "
                       "TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, VALORMOVIMENTO, VALORAPROVEITADO, CODEMPRESAORIGEM) "
                       "VALUES ('%1', '01', '%2', '00000007', 'C', '0', '00000000', %3, %4, '%1')"_s
                           .arg(QLatin1String(Filial), QLatin1String(Documento))
                           .arg(Valor)
                           .arg(Usado));
    }

    std::unique_ptr<TPagamentoCredito> abrir(double Valor)
    {
        return std::make_unique<TPagamentoCredito>(cn.get(), u"01"_s, u"00000007"_s, Valor);
    }

    // Goes to the row of the document and marks or unmarks it.
    static bool marcar(TPagamentoCredito& P, const QString& Documento)
    {
        EXPECT_TRUE(P.cdsCreditos().Locate(u"Documento"_s, {Documento}));
        return P.MarcarCredito();
    }
    static double reservado(TPagamentoCredito& P, const QString& Documento)
    {
        P.cdsCreditos().Locate(u"Documento"_s, {Documento});
        return P.cdsCreditos().FieldByName(u"ValorReservado"_s).AsFloat();
    }
    static double utilizado(const TColCreditos& Lista, const QString& Documento)
    {
        for (const TCreditos* c : Lista.Itens())
            if (c->GetDocumento() == Documento)
                return c->ValorUtilizar;
        ADD_FAILURE() << "no credit " << Documento.toStdString();
        return -1;
    }
};

// A credit of 70.00 offered for 50.00 still open pays only 50.00.
TEST_F(PagamentoCredito, CreditoMaiorQueOAbertoUsaSoOAberto)
{
    credito("01", "00000010", 100, 30);
    auto p = abrir(50);
    ASSERT_EQ(p->cdsCreditos().RecordCount(), 1);
    EXPECT_EQ(p->cdsCreditos().FieldByName(u"ValorDisponivel"_s).AsFloat(), 70);
    EXPECT_EQ(p->cdsCreditos().FieldByName(u"Filial"_s).AsString(), u"01 - MATRIZ"_s);
    ASSERT_TRUE(marcar(*p, u"00000010"_s));
    EXPECT_EQ(reservado(*p, u"00000010"_s), 50);
    EXPECT_EQ(p->SaldoRestante(), 0);
    ASSERT_TRUE(p->Confirmar());
    const auto lista = p->RetirarCreditos();
    EXPECT_EQ(utilizado(*lista, u"00000010"_s), 50);
}

// Credits are used in the order they are marked; once nothing is open no
// further one is marked, and unmarking gives its amount back.
TEST_F(PagamentoCredito, OrdemDeMarcacaoEDesmarcacao)
{
    credito("01", "00000011", 60);
    credito("01", "00000012", 70);
    credito("01", "00000013", 25);
    auto p = abrir(100);
    ASSERT_TRUE(marcar(*p, u"00000011"_s));
    ASSERT_TRUE(marcar(*p, u"00000012"_s));
    EXPECT_EQ(reservado(*p, u"00000011"_s), 60);
    EXPECT_EQ(reservado(*p, u"00000012"_s), 40);
    EXPECT_EQ(p->TotalSelecionado(), 100);
    EXPECT_EQ(p->SaldoRestante(), 0);

    EXPECT_FALSE(marcar(*p, u"00000013"_s));
    EXPECT_EQ(p->cdsCreditos().FieldByName(u"Marcador"_s).AsString(), u"N"_s);

    ASSERT_TRUE(marcar(*p, u"00000011"_s));
    EXPECT_EQ(reservado(*p, u"00000011"_s), 0);
    EXPECT_EQ(p->SaldoRestante(), 60);
    EXPECT_EQ(p->TotalSelecionado(), 40);

    ASSERT_TRUE(p->Confirmar());
    const auto lista = p->RetirarCreditos();
    EXPECT_EQ(utilizado(*lista, u"00000011"_s), 0);
    EXPECT_EQ(utilizado(*lista, u"00000012"_s), 40);
    EXPECT_EQ(utilizado(*lista, u"00000013"_s), 0);
}

// Nothing marked: no confirmation, the credits untouched.
TEST_F(PagamentoCredito, SemSelecaoNaoConfirma)
{
    credito("01", "00000010", 30);
    auto p = abrir(50);
    EXPECT_FALSE(p->Confirmar());
    EXPECT_EQ(utilizado(*p->RetirarCreditos(), u"00000010"_s), 0);
}

// Credits that cannot be read stop the dialog before it shows, with the
// lookup's own cause under the dialog's prefix.
TEST_F(PagamentoCredito, FalhaAoCarregarImpedeODialogo)
{
    banco.executar(u"DROP TABLE CREDITOS"_s);
    try {
        abrir(50);
        FAIL() << "no failure";
    } catch (const std::exception& e) {
        EXPECT_TRUE(MensagemDe(e).startsWith(u"Erro ao criar formulário de crédito.\r"_s)) << MensagemDe(e).toStdString();
    }
}

// With the credits of every branch in use, the other branch's credit is
// listed and told apart by its branch.
TEST_F(PagamentoCredito, CreditosDeOutrasFiliais)
{
    banco.executar(u"UPDATE PARATLM SET USARCREDITOTODASFILIAIS = 'S'"_s);
    if (banco.valor(u"SELECT COUNT(*) FROM PARATLM"_s).toInt() == 0)
        banco.executar(u"INSERT INTO PARATLM (USARCREDITOTODASFILIAIS) VALUES ('S')"_s);
    credito("01", "00000010", 30);
    credito("02", "00000020", 40);
    auto p = abrir(50);
    ASSERT_TRUE(p->cdsCreditos().Locate(u"Documento"_s, {u"00000020"_s}));
    EXPECT_EQ(p->cdsCreditos().FieldByName(u"Filial"_s).AsString(), u"02 - LOJA CENTRO"_s);
}

}  // namespace

}  // namespace teste_sales_payment_forms_pagamento_credito_test
