// The origin invoice of complements and returns on the issuing form: the
// normalising of number and series, the checks against the stored exit
// invoices, the rice anticipation's entry invoice and the small look-ups.
#include "core/funcoes/excecao.h"
#include "invoicing/documents/notas_mesmo_num_bo.h"
#include "invoicing/issuing/checks/checagens_fatura.h"
#include "invoicing/issuing/setup/preparacao_fatura.h"
#include "invoicing/issuing/texts/textos_fatura.h"
#include "model/impostos/motor/venda_nf.h"
#include "invoicing/issuing/motor_fatura_teste.h"
#include "refdata/fiscal/info_importacao_nfe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace teste_invoicing_issuing_checks_nota_origem_fatura_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The choice window as a script: the row to pick (none: cancel), and the
// lists it was shown.
class EscolhaRoteirizada : public IEscolhaNotaMesmoNumero {
public:
    // Row number in the list offered, counted from 0. Without a value the window acts as if the
    // user had cancelled.
    std::optional<int> resposta;
    QList<QList<TNotaMesmoNumero>> listas;
    std::optional<int> Escolher(const QList<TNotaMesmoNumero>& Notas) override
    {
        // Recorded before the answer is given, so the size of listas is also the number of times
        // the window was opened, cancelled ones included.
        listas << Notas;
        return resposta;
    }
};

// The operation's letter, rice anticipation mark and ICMS adjustment kind.
void operacaoDaNota(DocumentoEntradaFalso& e, const QString& Letra, const QString& Arroz = u"N"_s,
                    int AjusteIcmsSt = 0)
{
    // Each call sets all three fields, so an argument left out puts the rice mark back to "N" and
    // the adjustment back to 0. It stands outside the fixture because the case lambdas use it too.
    e.cdOperc->SetTpoperacao(Letra);
    e.cdOperc->SetAntecipaicmsarroz(Arroz);
    e.cdOperc->SetNfajusteicmsst(AjusteIcmsSt);
}

// A complement (operation letter "C") of the order on the issuing form;
// the branch holds the electronic exit invoice 00000123 series "1" with
// CFOP 5102, billed from order 00000009.
class NotaOrigemFatura : public MotorFaturaTeste {
protected:
    // Number and series are stored as "00000123" and "01" but typed as "123" and "1", so the
    // invoice is found only after both were normalised.
    void SetUp() override
    {
        MotorFaturaTeste::SetUp();
        pedido(1);
        criaMotor();
        operacao(u"C"_s);
        // The same CFOP as the stored invoice's, so the two agree in direction until a case
        // changes one of them.
        entrada.campos.CFOPCabec = u"5102"_s;
        banco.executar(u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, CANCELADO, NOP) VALUES ('01', "
                       "'00000123', '01', '00000001', 'N', '5102')"_s);
        // The item is the link from the invoice to its order 00000009, from which the import
        // complement takes its declaration.
        banco.executar(u"INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, ID_ITEM, CODGRADE, CODPEDIDO) "
                       "VALUES ('01', '00000123', '01', '000001', 1, '0000', '00000009')"_s);
        // The access key is what makes the stored invoice an electronic one. Cases remove or empty
        // it to be refused.
        banco.executar(u"INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, CHAVEACESSO) VALUES ('01', '00000123', "
                       "'01', '35261200000000000000550010000001231000001235')"_s);
        visao.textos[u"NotaComplemento"_s] = u"123"_s;
        visao.textos[u"edSerieNfOrigem"_s] = u"1"_s;
    }
    void TearDown() override
    {
        // A test may register a choice window that lives in its own body, so the entry is removed
        // here and cannot reach the next test.
        Registro<IEscolhaNotaMesmoNumero>::registrar(nullptr);
        MotorFaturaTeste::TearDown();
    }
    // Repeats the default values of operacaoDaNota; the two sets must be kept the same, or leaving
    // out an argument would mean different things in the fixture and in the cases.
    void operacao(const QString& Letra, const QString& Arroz = u"N"_s, int AjusteIcmsSt = 0)
    {
        operacaoDaNota(entrada, Letra, Arroz, AjusteIcmsSt);
    }
    TChecagensFatura& checagens() { return motor->Checagens(); }
};

struct CasoOrigem {
    const char* nome;
    // May be empty for a case that changes nothing. The test looks before calling it, because
    // calling an empty std::function throws.
    std::function<void(DocumentoEntradaFalso&, VisaoFaturaFalsa&, BancoDeTeste&)> prepara;
    QList<bool> respostas;
    bool aceita;
    // Compared in each case, so an empty text here demands that no dialog was shown.
    QString mensagem;   // the last message; empty: none
    // An empty value is a real expectation: the check has cleared the field. Refusals for a
    // cancelled, non-electronic or divergent invoice clear the number, while an unknown number
    // stays in its padded form.
    QString numero;     // NotaComplemento afterwards
    QString serie;      // edSerieNfOrigem afterwards
};

void PrintTo(const CasoOrigem& c, std::ostream* os) { *os << c.nome; }

class NotaOrigemCasos : public NotaOrigemFatura, public ::testing::WithParamInterface<CasoOrigem> {};

TEST_P(NotaOrigemCasos, ChecagemCompleta)
{
    const CasoOrigem& c = GetParam();
    // Preparation and answers come before the check, which reads the form and asks its questions
    // in one call.
    if (c.prepara)
        c.prepara(entrada, visao, banco);
    for (bool r : c.respostas)
        dialogos.responder(r);
    EXPECT_EQ(checagens().FValidaNotaOrigem(true), c.aceita);
    const QStringList textos = dialogos.textos();
    // last() must not be called on an empty list, so a run without dialogs is turned into an empty
    // text first.
    EXPECT_EQ(textos.isEmpty() ? QString() : textos.last(), c.mensagem);
    EXPECT_EQ(visao.textos.value(u"NotaComplemento"_s), c.numero);
    EXPECT_EQ(visao.textos.value(u"edSerieNfOrigem"_s), c.serie);
}

// The header of the invoice also under series "02", typed as "2".
void outraSerie(VisaoFaturaFalsa& v, BancoDeTeste& b)
{
    // Only the header is doubled. The items and the access key stay under "01", which is why
    // keeping series "02" ends with an invoice without items and changing to "01" succeeds.
    b.executar(u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, CANCELADO, NOP) VALUES ('01', "
               "'00000123', '02', '00000001', 'N', '5102')"_s);
    v.textos[u"edSerieNfOrigem"_s] = u"2"_s;
}

// Compared exactly, including the space before the full stop. It is defined ahead of the table
// because the table uses it.
const QString kSemItens = u"Nota Fiscal não possui itens . Verifique se a nota fiscal original informada não é uma "
                          "nota complementar."_s;

// The case names become part of the test names through the last argument, so they must be unique
// and made of letters, digits and underscores. In the first case "123" and "1" come back as
// "00000123" and "01", which shows that an accepted check also rewrites the fields.
INSTANTIATE_TEST_SUITE_P(
    Casos, NotaOrigemCasos,
    ::testing::Values(
        CasoOrigem{"aceita_normalizando", {}, {}, true, {}, u"00000123"_s, u"01"_s},
        CasoOrigem{"sem_numero_passa",
                   [](auto&, auto& v, auto&) { v.textos[u"NotaComplemento"_s] = u"  "_s; },
                   {},
                   true,
                   {},
                   u"  "_s,
                   u"1"_s},
        CasoOrigem{"sem_serie",
                   [](auto&, auto& v, auto&) { v.textos[u"edSerieNfOrigem"_s] = u""_s; },
                   {},
                   false,
                   u"Série de nota fiscal de origem não pode ficar vazio."_s,
                   u"00000123"_s,
                   {}},
        CasoOrigem{"nao_cadastrada",
                   [](auto&, auto& v, auto&) { v.textos[u"NotaComplemento"_s] = u"999"_s; },
                   {},
                   false,
                   u"Número da nota fiscal original não cadastrada no sistema."_s,
                   u"00000999"_s,
                   u"01"_s},
        CasoOrigem{"cancelada_limpa",
                   [](auto&, auto&, auto& b) { b.executar(u"UPDATE NFSAIDC SET CANCELADO = 'S'"_s); },
                   {},
                   false,
                   u"A nota fiscal já foi cancelada."_s,
                   {},
                   u"01"_s},
        // Typed "2" but stored under "01": asked; No keeps the typed
        // series and the items are then not found under it.
        CasoOrigem{"outra_serie_nao",
                   [](auto&, auto& v, auto& b) { outraSerie(v, b); },
                   {false},
                   false,
                   kSemItens,
                   u"00000123"_s,
                   u"02"_s},
        CasoOrigem{"outra_serie_sim",
                   [](auto&, auto& v, auto& b) { outraSerie(v, b); },
                   {true},
                   true,
                   u"A Nota Fiscal \"00000123\" está no sistema com a série \"01\". Deseja alterar a série?"_s,
                   u"00000123"_s,
                   u"01"_s},
        CasoOrigem{"sem_chave_limpa",
                   [](auto&, auto&, auto& b) { b.executar(u"DELETE FROM COMPLNFE"_s); },
                   {},
                   false,
                   u"A nota fiscal informada não é uma nota eletrônica."_s,
                   {},
                   u"01"_s},
        CasoOrigem{"chave_de_nfce",
                   [](auto&, auto&, auto& b) {
                       // The NF-e row has to be gone altogether for the NFC-e table to count; the
                       // next case keeps the row with an empty key and is refused.
                       b.executar(u"DELETE FROM COMPLNFE"_s);
                       // The key is just four characters long and still accepted, so its presence
                       // decides and not its length.
                       b.executar(u"INSERT INTO COMPLNFCE (CODEMPRESA, NUMNFCE, SERIE, CHAVEACESSO) VALUES ('01', "
                                  "'00000123', '01', '3526')"_s);
                   },
                   {},
                   true,
                   {},
                   u"00000123"_s,
                   u"01"_s},
        // A COMPLNFE row without its key is not an NF-e, whatever the
        // NFC-e of that number holds.
        CasoOrigem{"chave_vazia_no_complemento",
                   [](auto&, auto&, auto& b) {
                       b.executar(u"UPDATE COMPLNFE SET CHAVEACESSO = NULL"_s);
                       // Present to show that it does not help: the same row was enough in the
                       // case before, where no COMPLNFE row existed.
                       b.executar(u"INSERT INTO COMPLNFCE (CODEMPRESA, NUMNFCE, SERIE, CHAVEACESSO) VALUES ('01', "
                                  "'00000123', '01', '3526')"_s);
                   },
                   {},
                   false,
                   u"A nota fiscal informada não é uma nota eletrônica."_s,
                   {},
                   u"01"_s},
        // An origin invoice stored without its CFOP has no direction of
        // the new invoice's.
        CasoOrigem{"origem_sem_cfop",
                   [](auto&, auto&, auto& b) { b.executar(u"UPDATE NFSAIDC SET NOP = NULL"_s); },
                   {},
                   false,
                   u"O CFOP da nota em emissão possui operação divergente do CFOP da nota referenciada.\rIsto gera "
                   "rejeição por parte da Sefaz. Favor verificar o CFOP das notas."_s,
                   {},
                   u"01"_s},
        CasoOrigem{"cfop_divergente",
                   [](auto& e, auto&, auto&) { e.campos.CFOPCabec = u"1202"_s; },
                   {},
                   false,
                   u"O CFOP da nota em emissão possui operação divergente do CFOP da nota referenciada.\rIsto gera "
                   "rejeição por parte da Sefaz. Favor verificar o CFOP das notas."_s,
                   {},
                   u"01"_s},
        // The difference invoice of a credit reversal stands on the credit
        // balance alone: option 1 passes without looking the invoice up.
        CasoOrigem{"estorno_credito_outra_opcao",
                   [](auto& e, auto& v, auto& b) {
                       // Adjustment kind 3 goes with option 1 of the credit balance. Both are set
                       // here, because the case is about the pair.
                       operacaoDaNota(e, u"C"_s, u"N"_s, 3);
                       v.indices[u"cmbSaldoCredor"_s] = 1;
                       // With no stored invoice left a look-up would refuse the number. Number and
                       // series are normalised all the same.
                       b.executar(u"DELETE FROM NFSAIDC"_s);
                   },
                   {},
                   true,
                   {},
                   u"00000123"_s,
                   u"01"_s}),
    [](const auto& info) { return std::string(info.param.nome); });

// An import complement takes the origin order's import declaration in
// place of the document's own, and gives the order its complement row when
// it had none.
TEST_F(NotaOrigemFatura, ComplementoDeImportacaoCarregaADIDoPedidoDeOrigem)
{
    operacao(u"D"_s);
    // Together with letter "D" this mark makes the document an import complement, so the check
    // goes on to the order behind the origin invoice.
    entrada.cdOperc->SetNotaComplementoImportacao(1);
    // The customer code is needed for the row the check creates, and the count below looks for it
    // there.
    entrada.campos.CodCliente = u"00000001"_s;
    // A product is placed in the document's own declaration so that the count of 0 later proves
    // that the declaration was replaced and not just left empty.
    auto adicao = std::make_unique<TProdutoAdicao>();
    adicao->CodProd = u"000001"_s;
    entrada.venda->GetInfoImportacaoNFE()->AdicionaProduto(std::move(adicao));
    EXPECT_TRUE(checagens().FValidaNotaOrigem(true)) << dialogos.textos().join(u"|"_s).toStdString();
    // The first check has to create the missing row, with the order number found through the
    // invoice's item and not that of the order being issued.
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM PEDIDOCCOMPL WHERE CODPEDIDO = '00000009' AND TIPOPEDIDO = '51' "
                          "AND CODCLIENTE = '00000001'"_s)
                  .toInt(),
              1);
    EXPECT_EQ(entrada.venda->GetInfoImportacaoNFE()->QuantidadeProdutos(), 0);

    // Fills the row the first check has just created; it is the only one, so no condition is
    // needed.
    banco.executar(u"UPDATE PEDIDOCCOMPL SET NRODOCIMP = '4711', UFLOCEMB = 'SP', VIATRANSP = '1'"_s);
    // Run a second time, since the first run met a row without declaration data. The fields are
    // already normalised by now and must be accepted as they are.
    EXPECT_TRUE(checagens().FValidaNotaOrigem(true));
    const auto& di = *entrada.venda->GetInfoImportacaoNFE();
    EXPECT_EQ(di.NumeroDI, u"4711"_s);
    EXPECT_EQ(di.UFDesembaraco, u"SP"_s);
    // Stored as the text '1' and read back as a number.
    EXPECT_EQ(di.ViaTransporte, 1);
    EXPECT_EQ(di.CodPedido, u"00000009"_s);
}

TEST_F(NotaOrigemFatura, SaidasDosCamposSoNormalizam)
{
    // Left with the mouse the number stays as typed; the series is always
    // formatted; with Enter both are normalised and nothing is checked.
    visao.textos[u"edSerieNfOrigem"_s] = u"0012"_s;
    // No Enter was pressed before, so leaving the number does nothing, while the series is
    // formatted on leaving whatever the key was.
    checagens().NotaComplementoExit();
    EXPECT_EQ(visao.textos[u"NotaComplemento"_s], u"123"_s);
    checagens().edSerieNfOrigemExit();
    EXPECT_EQ(visao.textos[u"edSerieNfOrigem"_s], u"12"_s);
    motor->Preparacao().DefinirUltimaTecla(13);
    // With the invoice gone any check would complain, so the empty dialog list at the end proves
    // that leaving the fields only formats them.
    banco.executar(u"DELETE FROM NFSAIDC"_s);
    checagens().NotaComplementoExit();
    EXPECT_EQ(visao.textos[u"NotaComplemento"_s], u"00000123"_s);
    // Numeric series lose their leading zeros and are filled up to two places: "1" gives "01" and
    // "0012" gives "12". A series that is not a number, such as "U", stays as it is.
    for (const auto& [serie, formatada] :
         QList<QPair<QString, QString>>{{u"1"_s, u"01"_s}, {u"0012"_s, u"12"_s}, {u"U"_s, u"U"_s}}) {
        visao.textos[u"edSerieNfOrigem"_s] = serie;
        checagens().PFormataSerieOrigem();
        EXPECT_EQ(visao.textos[u"edSerieNfOrigem"_s], formatada) << serie.toStdString();
    }
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// The rice anticipation: the supplier's number is resolved among the
// branch's entry invoices, once until the field changes.
TEST_F(NotaOrigemFatura, AntecipacaoArrozResolveNotaEntrada)
{
    operacao(u"D"_s, u"S"_s);
    // Ties the customer to supplier 000007. The list offered still contains the entry of supplier
    // 000008, so the link does not narrow the choice.
    banco.executar(u"UPDATE CLIENTE SET CODFORNEC = '000007' WHERE CODCLIENTE = '00000001'"_s);
    banco.executar(u"INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000007', 'ARROZ SUL')"_s);
    banco.executar(u"INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000008', 'OUTRO')"_s);
    // The first two rows hold 77 with spaces and with leading zeros, and both must match the typed
    // "77". The third has the plain number but belongs to branch 02.
    for (const char* linha : {"'01', '00000500', '000007', ' 77 ', '2026-12-01'",
                              "'01', '00000501', '000008', '0000000077', '2026-12-02'",
                              "'02', '00000502', '000007', '77', '2026-12-03'"})
        banco.executar(u"INSERT INTO NFENTRC (CODEMPRESA, NUMERONF, CODFORNEC, NUMERONFORIGINAL, DT_EMISSAO) "
                       "VALUES (%1)"_s.arg(QLatin1String(linha)));
    EscolhaRoteirizada escolha;
    // Row 0 is the entry 00000500, which the values read further down belong to.
    escolha.resposta = 0;
    Registro<IEscolhaNotaMesmoNumero>::registrar(&escolha);

    visao.textos[u"NotaComplemento"_s] = u"77"_s;
    EXPECT_TRUE(checagens().FValidaNotaOrigem(false));
    ASSERT_EQ(escolha.listas.size(), 1);
    EXPECT_EQ(escolha.listas[0].size(), 2);  // the other branch's entry is not offered
    // The field takes the number as it is stored in the chosen entry, spaces included, and not the
    // one that was typed.
    EXPECT_EQ(visao.textos[u"NotaComplemento"_s], u" 77 "_s);
    // The entry's own number is kept apart from the supplier's number shown in the form.
    EXPECT_EQ(checagens().FNotaEntradaNumero(), u"00000500"_s);
    EXPECT_EQ(checagens().FNotaEntradaEmissao(), u"01/12/2026"_s);
    // The choice is also passed on to the part that writes the texts, which must name the same
    // supplier's number.
    EXPECT_EQ(motor->Textos().Vizinhos().FNotaEntradaNumeroOriginal(), u" 77 "_s);

    // Checked again before billing: no second choice.
    EXPECT_TRUE(checagens().FValidaNotaOrigem(true));
    EXPECT_EQ(escolha.listas.size(), 1);
    // A change of the field resolves it again; cancelling gives nothing.
    checagens().NotaComplementoChange();
    // From here on the window cancels. The field change just before is what makes the check ask
    // again; otherwise the earlier choice would be used.
    escolha.resposta.reset();
    EXPECT_FALSE(checagens().FValidaNotaOrigem(true));
    EXPECT_EQ(escolha.listas.size(), 2);
    EXPECT_EQ(dialogos.textos().last(), u"Informe um número de nota fiscal de entrada original válido."_s);
    EXPECT_EQ(visao.foco, u"NotaComplemento"_s);

    // An empty number has its own message, different from the one given after a cancelled choice.
    visao.textos[u"NotaComplemento"_s] = u""_s;
    EXPECT_FALSE(checagens().FValidaNotaOrigem(false));
    EXPECT_EQ(dialogos.textos().last(), u"Número de nota fiscal de entrada original não pode ficar vazio."_s);
}

TEST_F(NotaOrigemFatura, NotasDeMesmoNumero)
{
    banco.executar(u"INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000007', 'ARROZ SUL')"_s);
    banco.executar(u"INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000008', 'OUTRO')"_s);
    banco.executar(u"INSERT INTO NFENTRC (CODEMPRESA, NUMERONF, CODFORNEC, NUMERONFORIGINAL, NUMERONFSE) VALUES "
                   "('01', '00000500', '000007', '123', NULL)"_s);
    // The number is padded with zeros and must still match "123". This row also has a service
    // invoice number, which is shown in place of the supplier's number.
    banco.executar(u"INSERT INTO NFENTRC (CODEMPRESA, NUMERONF, CODFORNEC, NUMERONFORIGINAL, NUMERONFSE) VALUES "
                   "('01', '00000501', '000008', '0000000123', 'S-9')"_s);
    TNotasMesmoNumBO bo(cn.get());
    // The branch is given without its leading zero and has to find the entries of '01'.
    const auto notas = bo.NotasDoNumero(u"123"_s, u"1"_s);
    ASSERT_EQ(notas.size(), 2);
    // Code and name are joined by a hyphen with one space before it and two after, and the text is
    // compared exactly.
    EXPECT_EQ(notas[0].Fornecedor, u"000007 -  ARROZ SUL"_s);
    EXPECT_EQ(notas[1].NumeroNFOriginal, u"S-9"_s);
    // The supplier code works as a filter and may come unpadded: "7" finds 000007 and leaves out
    // 000008.
    EXPECT_EQ(bo.NotasDoNumero(u"123"_s, u"01"_s, u"7"_s).size(), 1);

    // Unregistered, a list of several cannot be shown.
    QString numero, fornecedor = u"X"_s;
    // Two entries match, so the user would have to choose. With no window registered the call
    // throws instead of picking one by itself.
    EXPECT_THROW(bo.PSelecionaNota(u"123"_s, u"01"_s, numero, fornecedor), std::exception);
    // One match of the supplier keeps the typed number; the branch-wide
    // lookup gives the entry's own.
    EXPECT_EQ(bo.PSelecionaNotaFornecedor(u"123"_s, u"000007"_s, u"01"_s), u"123"_s);
    // Nothing matches 0999: the typed number is handed back and the supplier variable keeps its
    // starting "X", so a caller sees no supplier chosen.
    bo.PSelecionaNota(u"0999"_s, u"01"_s, numero, fornecedor);
    EXPECT_EQ(numero, u"0999"_s);
    EXPECT_EQ(fornecedor, u"X"_s);
    // Leaves a single match, which is taken without a window. The result is now the entry's own
    // number 00000500 together with its supplier.
    banco.executar(u"DELETE FROM NFENTRC WHERE NUMERONF = '00000501'"_s);
    bo.PSelecionaNota(u"123"_s, u"01"_s, numero, fornecedor);
    EXPECT_EQ(numero, u"00000500"_s);
    EXPECT_EQ(fornecedor, u"000007"_s);
}

TEST_F(NotaOrigemFatura, ConsultasDoFormulario)
{
    banco.executar(u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, PRECOCUSTO) VALUES ('000001', '01', 4.5)"_s);
    EXPECT_DOUBLE_EQ(checagens().FPrecoCustoProduto(u"000001"_s, u"01"_s), 4.5);
    // A product without a cost row for the branch gives 0 and not an error.
    EXPECT_DOUBLE_EQ(checagens().FPrecoCustoProduto(u"000009"_s, u"01"_s), 0);
    EXPECT_FALSE(checagens().FOperacaoDevolucaoVenda(cenario.codoper));
    // Letter "A" is what marks the operation as a sales return; the same code was refused just
    // before the change.
    banco.executar(u"UPDATE CDOPERC SET TPOPERACAO = 'A' WHERE CODOPER = '%1'"_s.arg(cenario.codoper));
    EXPECT_TRUE(checagens().FOperacaoDevolucaoVenda(cenario.codoper));

    // The environment is read again from the table on each call, so the answer follows the change
    // from '2' to '1' within one test.
    parametros(u"PARANFE"_s, u"TIPOAMBIENTE = '2'"_s);
    EXPECT_FALSE(checagens().FAmbienteProducaoNFe());
    parametros(u"PARANFE"_s, u"TIPOAMBIENTE = '1'"_s);
    EXPECT_TRUE(checagens().FAmbienteProducaoNFe());

    // A SAT coupon of the branch; type "56" without its coupon row is not.
    entrada.pedidoC->SetTipopedidoimportado(u"56"_s);
    // The imported order number is what is looked up as the coupon's internal number, so it must
    // equal the one inserted below.
    entrada.pedidoC->SetCodpedidoimportado(u"000321"_s);
    EXPECT_FALSE(checagens().FPedidoImportadoCupomSAT());
    banco.executar(u"INSERT INTO CFESATC (CODEMPRESA, NUMEROSERIE, NUMCUPOMINTERNO) VALUES ('01', 'S1', "
                   "'000321')"_s);
    EXPECT_TRUE(checagens().FPedidoImportadoCupomSAT());
    // The coupon row is still there, so the false that follows comes from the type alone: both
    // type "56" and a matching coupon are needed.
    entrada.pedidoC->SetTipopedidoimportado(u"55"_s);
    EXPECT_FALSE(checagens().FPedidoImportadoCupomSAT());
}

}  // namespace

}  // namespace teste_invoicing_issuing_checks_nota_origem_fatura_test
