// The counter order on the tray printer, by its page layout.
#include "sales/prints/impressao_lancamento_grafica.h"

#include "../quickorder/lancamento_teste.h"
#include "core/funcoes/excecao.h"
#include "printing/impressao_desenhada.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_sales_prints_impressao_lancamento_grafica_test {

using ::testing::Contains;
using ::testing::Not;

namespace {

// Checks the printed counter order at three levels: the page content built from the database, the
// choice of the payment-term text, and the screen's print command. The fixture stores one order
// with three items, two branches and a walk-in customer, and the page tests load it through
// Carregar and search the texts the layout produces. The screen test swaps in a recorder for the
// desktop's drawn print, so it can verify title, tray and page choice without a printer.
class ImpressaoLancamentoGrafica : public LancamentoTeste {
protected:
    void SetUp() override
    {
        LancamentoTeste::SetUp();
        banco.executar(u"INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'CURITIBA', 'PR')"_s);
        // There is no WHERE clause, so this changes every branch present at this point. Branch 02
        // has to be inserted afterwards to keep its own name and address.
        banco.executar(u"UPDATE FILIAIS SET NOMEEMPRESA = 'LOJA CENTRO', ENDERECO = 'RUA A, 1', BAIRRO = 'CENTRO', "
                       "CODCIDADE = '00001', CEP = '80000-000', TELEFONE = '4133334444'"_s);
        banco.executar(u"INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, ENDERECO, BAIRRO, CODCIDADE, CEP) VALUES "
                       "('02', 'LOJA BAIRRO', 'RUA C, 3', 'BATEL', '00001', '80400-000')"_s);
        banco.executar(u"INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO) VALUES ('99999999', 'CONSUMIDOR', 'S')"_s);
        // The customer record says CONSUMIDOR, while this row carries the buyer's own data for the
        // order. The pages are expected to join the two as "99999999 - JOSE EVENTUAL".
        banco.executar(u"INSERT INTO COMPLPEDIDO (CODEMPRESA, CODPEDIDO, TIPOPEDIDO, NOME, ENDERECO, BAIRRO, CODCIDADE, "
                       "ESTADO, CGCCPF) VALUES ('01', '00000060', '55', 'JOSE EVENTUAL', 'RUA B, 2', 'AHU', '00001', "
                       "'PR', '12345678901')"_s);
        // The stored total is 0, so the 58,50 expected on paper can only come from the value the
        // caller passes in.
        banco.executar(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODVENDEDOR, CODPRAZO, "
                       "DATAPEDIDO, FATURADO, FRETE, DESCONTOVLR, OBSERVACAO1, TOTALPEDIDO, ID_DAVPV) VALUES ('01', "
                       "'55', '00000060', '99999999', '0001', '000', '2026-12-10', 'N', 5, 2, 'ENTREGAR CEDO', 0, 0)"_s);
        // Items 000001 and 000002, then 000007 seven times.
        for (int i = 1; i <= 3; ++i)
            banco.executar(u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, NUMSERIE, "
                           "CONTRATO, SEQUENCIA, ID_ITEM, IDSEQKIT, QUANTIDADE, PRECOUNIT, DESCONTOVLR, ALIQIPI, "
                           "CANCELADO) VALUES ('01', '55', '00000060', '00000%1', '0000', '', '', %1, %1, 0, %1, 10, "
                           "0.5, 0, 'N')"_s.arg(i == 3 ? 7 : i));
    }
};

// Records each call as one text, "V" for preview or "I" for print followed by its arguments. The
// drawing callback is never run, so page content is not covered through this class.
class ImpressaoDesenhadaRegistrada : public IImpressaoDesenhada {
public:
    void Visualizar(const QString& Titulo, const Desenho&) override { chamadas << u"V|"_s + Titulo; }
    void Imprimir(const QString& Titulo, const Desenho&, const QString& Bandeja, bool Todas) override
    {
        chamadas << u"I|%1|%2|%3"_s.arg(Titulo, Bandeja, Todas ? u"todas"_s : u"primeira"_s);
    }
    QStringList chamadas;
};

// The graphic form: the head office line and the first other branch, the
// walk-in customer's own copy, the term, two items per page under their
// titles, and the totals; the plain form keeps only the values.
TEST_F(ImpressaoLancamentoGrafica, PaginasDoFormularioGraficoEDoPreImpresso)
{
    const auto dados = TImpressaoLancamentoGrafica::Carregar(cn.get(), u"00000060"_s, 58.5, 2, 2, true);
    EXPECT_EQ(dados.EnderecoEmp, u"MATRIZ: RUA A, 1 - BAIRRO CENTRO - CURITIBA - PR - CEP: 80000-000"_s);
    EXPECT_EQ(dados.EnderecoFilial1, u"FILIAL: RUA C, 3 - BAIRRO BATEL - CURITIBA - PR - CEP: 80400-000"_s);
    // 2 + (1 + 2 + 7) x 0,50.
    EXPECT_DOUBLE_EQ(dados.DescTotal, 7);
    // Three items at two per page need two pages, which is why both "1/2" and "2/2" are expected
    // below. The 70,00 among the texts is the last item, 7 x 10.
    const TImpressaoLancamentoGrafica grafica(dados, 2, true);
    EXPECT_EQ(grafica.Paginas().size(), 2);
    const QStringList texto = grafica.Texto();
    for (const QString& esperado :
         {u"LOJA CENTRO"_s, u"(41) 3333-4444"_s, u"PEDIDO"_s, u"00000060"_s, u"1ª VIA - CONTROLE DE ENTREGA"_s,
          u"1/2"_s, u"2/2"_s, u"99999999 - JOSE EVENTUAL"_s, u"RUA B, 2"_s, u"CURITIBA - PR"_s, u"12345678901"_s,
          u"A VISTA"_s, u"CARLOS"_s, u"10/12/2026"_s, u"CÓD. PRODUTO"_s, u"VALOR TOTAL"_s, u"DETERGENTE"_s,
          u"70,00"_s, u"FRETE............:"_s, u"5,00"_s, u"58,50"_s, u"ENTREGAR CEDO"_s})
        EXPECT_THAT(texto, Contains(esperado)) << esperado.toStdString();

    const QStringList simples =
        TImpressaoLancamentoGrafica(TImpressaoLancamentoGrafica::Carregar(cn.get(), u"00000060"_s, 58.5, 2, 2, false),
                                    8, false)
            .Texto();
    EXPECT_THAT(simples, Contains(u"99999999 - JOSE EVENTUAL"_s));
    EXPECT_THAT(simples, Contains(u"58,50"_s));
    // Headings, branch name and page number are absent from the plain form, while the customer and
    // total checked above remain.
    for (const QString& ausente : {u"PEDIDO"_s, u"LOJA CENTRO"_s, u"VALOR TOTAL"_s, u"1/2"_s})
        EXPECT_THAT(simples, Not(Contains(ausente))) << ausente.toStdString();
}

// The order of precedence is term, agreement, cheques, bank deposit, finance company, and
// PARCELADO when none applies. The cases clear the earlier forms one after another while later
// ones stay filled: with no term or agreement, 10 in cheques wins although deposit and financing
// hold 1 each.
TEST(CondicaoPagamentoLancamento, PrimeiraFormaQueOPedidoTem)
{
    struct Caso {
        const char* prazo;
        const char* convenio;
        double cheques, banco, financiado;
        const char* esperado;
    };
    // The accented literals are UTF-8 bytes, so both the inputs and the expected text go through
    // fromUtf8.
    for (const Caso& c : {Caso{"30 DIAS", "SINDICATO", 1, 1, 1, "30 DIAS"},
                          Caso{"", "SINDICATO", 1, 1, 1, "CONVÊNIO - SINDICATO"},
                          Caso{"", "", 10, 1, 1, "PAGAMENTO EM CHEQUE(S)"},
                          Caso{"", "", 0, 10, 1, "PAGAMENTO EM DEPÓSITO BANCÁRIO"},
                          Caso{"", "", 0, 0, 10, "PAGAMENTO POR FINANCEIRA"}, Caso{"", "", 0, 0, 0, "PARCELADO"}})
        EXPECT_EQ(TImpressaoLancamentoGrafica::CondicaoPagamento(QString::fromUtf8(c.prazo),
                                                                 QString::fromUtf8(c.convenio), c.cheques, c.banco,
                                                                 c.financiado),
                  QString::fromUtf8(c.esperado));
}

// From the screen: the tray printer's order is counted and printed through
// the desktop, every page from the parameters' tray; "V" previews; without
// the desktop's drawn print nothing is counted.
TEST_F(ImpressaoLancamentoGrafica, DaTelaPelaImpressoraDeBandeja)
{
    // The values carry their own SQL quotes inside the string.
    parametro(u"PARAPED"_s, u"UTILIZAIMPRESSORABANDEJA"_s, u"'S'"_s);
    parametro(u"PARAPED"_s, u"REIMPRIMEPEDIDO"_s, u"'S'"_s);
    parametro(u"PARAPED"_s, u"BANDEJALANCAMENTOS"_s, u"'Tray3'"_s);
    cria(false);
    visao.DefinirTexto(u"CodPedido"_s, u"00000060"_s);
    visao.DefinirTexto(u"TotalPedido"_s, u"58,50"_s);
    // A lambda, so that the counter is queried again at each check instead of being read once.
    const auto vezes = [&] { return linhas("SELECT VEZESIMPRESSO FROM PEDIDOC WHERE CODPEDIDO = '00000060'"); };
    dlg.destino = u"I"_s;
    // No drawn print is registered yet, so the command must throw before it touches the counter,
    // which stays at 0.
    EXPECT_THROW(motor->PImprimePedido(), std::exception);
    EXPECT_EQ(vezes(), 0);

    // The recorder is declared before the registration that points to it. Locals are destroyed in
    // reverse order, so the pointer is withdrawn while the recorder still exists.
    ImpressaoDesenhadaRegistrada saida;
    const Registro<IImpressaoDesenhada>::Substituicao registro(&saida);
    motor->PImprimePedido();
    dlg.destino = u"V"_s;
    motor->PImprimePedido();
    EXPECT_EQ(saida.chamadas, (QStringList{u"I|Lançamentos|Tray3|todas"_s, u"V|Lançamentos"_s}));
    // The preview counts as well as the print: 0 after the failed attempt, 1 after "I" and 2 after
    // "V".
    EXPECT_EQ(vezes(), 2);
}

}  // namespace

}  // namespace teste_sales_prints_impressao_lancamento_grafica_test
